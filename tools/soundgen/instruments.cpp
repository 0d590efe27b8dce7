/*
 * Builds the game and table cues out of the dsp.h primitives, each function returning a Signal
 * normalised to a peak of 1 unless it came out silent. Most percussive cues take one path: a short
 * noise burst or impulse excites a bank of modes through ring, the result is normalised, and
 * further layers such as thumps, rattles or stick hits are mixed in at fixed gains and offsets
 * before a final normalise. Sustained cues (crowd, whistles, organ, horn, buzzer) run oscillators
 * sample by sample, then filter, saturate with tanh and normalise. Every random choice draws from
 * the caller's Rng in a fixed order, so reordering draws changes every later cue drawn from that
 * generator.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Cubic ease 3x² − 2x³ with the input clamped first: 0 for x ≤ 0, 1 for x ≥ 1 and 0.5 at x = 0.5,
// so callers can pass ratios such as t / attack without guarding their range.
double smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// Time of sample index i at kRate; sample 44100 is 1.0 s.
double seconds(std::size_t i) {
    return static_cast<double>(i) / kRate;
}

// A crowd voice's pitch, vowel and loudness move slowly: they are worked out once a block of this
// many samples, the voice itself sample by sample.
constexpr std::size_t kVoiceBlock = 32;

// A sine whose pitch slides exponentially from `fromHz` to `toHz` while it dies away: the boom of a
// body, a pad or a drum.
Signal thump(double fromHz, double toHz, double tau, double length) {
    Signal s = silence(length);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        // Pitch falls from fromHz toward toHz with time constant tau/2, twice as fast as the
        // amplitude; for thump(140, 85, 0.03, …) at 15 ms it is 85 + 55·e⁻¹ ≈ 105 Hz.
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / (tau * 0.5));
        // Phase is accumulated rather than taken as hz·t, so the sweep stays continuous; it is
        // never wrapped, which sin tolerates.
        phase += hz / kRate;
        // A 2 ms linear fade-in stops a click at the first sample before the exponential decay
        // takes over.
        s[i] = std::sin(kTwoPi * phase) * std::min(1.0, t / 0.002) * std::exp(-t / tau);
    }
    return s;
}

// A noise burst with an extra spike of height `click` on its first sample, giving the excitation a
// sharp front.
Signal impulse(Rng& rng, double length, double tau, double click) {
    Signal s = noiseBurst(rng, length, tau);
    s[0] += click;
    return s;
}

// Takes the signal by value and returns it normalised, so a temporary can be normalised inline
// inside a mix call.
Signal normalised(Signal s) {
    normalise(s);
    return s;
}

// Loose glass in its frame chattering after a hit on the boards.
Signal rattle(Rng& rng, double length, double tau) {
    // The band centre is drawn per call, so no two rattles sit at the same pitch.
    Signal s = bandpass(whiteNoise(rng, length), rng.range(1700.0, 2300.0), 1.4);
    Wander chatter(rng, 45.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The gate is fully open only while the wander is above 0.1 and otherwise drops to 0.12,
        // so the glass chatters on and off instead of fading smoothly.
        const double open = chatter.tick() > 0.1 ? 1.0 : 0.12;
        s[i] *= open * std::exp(-seconds(i) / tau);
    }
    return normalised(std::move(s));
}

Signal clap(Rng& rng) {
    // Drawn in this order: burst time constant, the burst's noise, then the band centre between
    // 900 and 2400 Hz.
    Signal s = noiseBurst(rng, 0.05, rng.range(0.005, 0.011));
    s = bandpass(std::move(s), rng.range(900.0, 2400.0), 1.1);
    return normalised(std::move(s));
}

// A fan's two-finger whistle: up to the note, held, then a fall.
Signal fanWhistle(Rng& rng, double length) {
    Signal s = silence(length);
    const double hz = rng.range(1900.0, 3000.0);
    const double rise = rng.range(1.0, 4.0);
    const double fall = rng.range(3.0, 7.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double x = seconds(i) / length;
        // Semitone offset against position x: it starts `rise` below hz and eases up over the
        // first quarter, holds, then from x = 0.6 eases down to `fall` below at the end. With rise
        // 2 and x = 0.125, smoothstep(0.5) = 0.5 gives one semitone flat.
        const double semis = -rise * (1.0 - smoothstep(x / 0.25)) - fall * smoothstep((x - 0.6) / 0.4);
        phase += hz * std::pow(2.0, semis / 12.0) / kRate;
        // Eased fade-in over the first 8% of the length and fade-out over the last 20%.
        const double env = smoothstep(x / 0.08) * smoothstep((1.0 - x) / 0.2);
        // Six percent noise for breath; this draws from rng once per sample, so the length changes
        // every later draw.
        s[i] = env * (std::sin(kTwoPi * phase) + 0.06 * rng.bipolar());
    }
    return normalised(std::move(s));
}

} // namespace

Signal crowd(Rng& rng, const CrowdMood& mood) {
    Signal voices = silence(mood.seconds);
    const std::size_t n = voices.size();
    // Voices are spread evenly in log pitch: with pitchLo 100 and pitchHi 400, pitchPos 0.5 gives
    // f0 = 200 Hz, the geometric mean.
    const double spread = std::log(mood.pitchHi / mood.pitchLo);
    for (int v = 0; v < mood.voices; ++v) {
        // Each voice seeds its own generator from a single parent draw, so the parent advances one
        // value per voice however many samples the voice renders, and the bed, claps and whistles
        // below see the same parent state whatever the voice lengths.
        Rng vr(rng.next());
        const double pitchPos = vr.uniform();
        const double f0 = mood.pitchLo * std::exp(spread * pitchPos);
        // Higher voices come from smaller throats: their formants sit higher too.
        const double throat = 0.9 + 0.22 * pitchPos + vr.range(-0.05, 0.05);
        // The 1.5 power bunches onsets toward the start: the median onset is 0.5^1.5 ≈ 0.35 of
        // onsetSpread.
        const double onset = mood.onsetSpread * std::pow(vr.uniform(), 1.5);
        const double length = vr.range(mood.holdLo, mood.holdHi);
        const double attack = mood.attack * vr.range(0.6, 1.6);
        // Release is capped at 40% of the voice, so a short voice never spends most of its time
        // fading out.
        const double release = std::min(0.4 * length, vr.range(0.12, 0.3));
        const double loud = vr.range(0.45, 1.0);
        const double vibRate = vr.range(4.0, 6.5);
        const double vibDepth = vr.range(0.004, 0.014);
        const double glide = mood.glideSemis * vr.range(0.6, 1.3);
        // The vowel morph from mood.from to mood.to begins only once the voice's progress passes
        // vowelLag.
        const double vowelLag = vr.range(0.0, 0.3);
        // Drift and swell are ticked once a block, so their rates are scaled by the block length.
        Wander drift(vr, 2.5 * kVoiceBlock), swell(vr, 4.0 * kVoiceBlock);
        // Saw phase and vibrato phase start at random, so voices of equal pitch do not sum in
        // phase.
        Saw saw(vr.uniform());
        Svf f1, f2, f3;
        double vib = vr.uniform() * kTwoPi;
        double hz = f0;
        double level = 0.0, levelStep = 0.0;
        const std::size_t start = toSamples(onset);
        // The voice is cut at the buffer's end; a voice starting at or after n renders nothing
        // since stop then falls below start.
        const std::size_t stop = std::min(n, start + toSamples(length));
        for (std::size_t i = start; i < stop; ++i) {
            const double t = seconds(i - start);
            // Formants, pitch and target level are updated only on the first sample of each
            // 32-sample block, counted from the voice's own start.
            if ((i - start) % kVoiceBlock == 0) {
                const double progress = t / length;
                // m eases from 0 to 1 over the part of the voice after vowelLag and stays 0 before
                // it thanks to the clamp; vowelLag 0.2 at progress 0.6 gives smoothstep(0.5) =
                // 0.5, half way between the vowels.
                const double m = smoothstep((progress - vowelLag) / (1.0 - vowelLag));
                const double a = throat * (mood.from.f1 + (mood.to.f1 - mood.from.f1) * m);
                const double b = throat * (mood.from.f2 + (mood.to.f2 - mood.from.f2) * m);
                const double c = throat * (mood.from.f3 + (mood.to.f3 - mood.from.f3) * m);
                // Q is the centre over a fixed width, so each formant keeps a bandwidth of about
                // 90, 110 or 160 Hz wherever it moves.
                f1.set(a, a / 90.0);
                f2.set(b, b / 110.0);
                f3.set(c, c / 160.0);
                // Vibrato phase jumps by a whole block's worth because it is only touched once a
                // block.
                vib += kTwoPi * vibRate * kVoiceBlock / kRate;
                // Pitch glides by `glide` semitones over the voice, with vibrato and a ±2% drift
                // on top.
                hz = f0 * std::pow(2.0, glide * progress / 12.0) *
                     (1.0 + vibDepth * std::sin(vib) + 0.02 * drift.tick());
                const double rise = smoothstep(t / attack);
                const double fall = smoothstep((length - t) / release);
                // mood.level is read at absolute time seconds(i), so the mood's loudness curve
                // applies across the whole cue regardless of the voice's onset.
                const double target =
                    rise * fall * loud * (1.0 + 0.3 * swell.tick()) * mood.level.at(seconds(i));
                // The change to the new target is spread linearly over the block, so loudness
                // never steps at block edges.
                levelStep = (target - level) / kVoiceBlock;
            }
            level += levelStep;
            const double source = (1.0 - mood.breath) * saw.tick(hz) + mood.breath * 1.6 * vr.bipolar();
            f1.tick(source);
            f2.tick(source);
            f3.tick(source);
            // Three parallel band-passes weighted 1, 0.55 and 0.3 form the vowel.
            voices[i] += level * (f1.band() + 0.55 * f2.band() + 0.3 * f3.band());
        }
    }
    // Voices are normalised as a group before the bed joins, so mood.bed sets the bed against a
    // voice peak of 1.
    normalise(voices);

    // The hubbub: thousands of people too far away to be told apart.
    Signal bed = bandpass(pinkNoise(rng, mood.seconds), 650.0, 0.55);
    bed = lowpass(std::move(bed), 2800.0);
    Wander flutter(rng, 7.0), surge(rng, 1.5);
    // Two wanders, fast and slow, swing the bed's loudness by up to about ±55% under the mood's
    // level curve.
    for (std::size_t i = 0; i < bed.size(); ++i)
        bed[i] *= (1.0 + 0.35 * flutter.tick() + 0.2 * surge.tick()) * mood.level.at(seconds(i));
    normalise(bed);

    Signal out = voices;
    mix(out, bed, 0.0, mood.bed);

    if (mood.clapsPerSecond > 0.0) {
        for (double t = 0.0;;) {
            // Exponential gaps with mean 1/clapsPerSecond make the claps a Poisson stream; 1 −
            // uniform lies in (0, 1], so the log stays finite. At 4 claps a second, a draw of 0.5
            // gives a gap of ln 2 / 4 ≈ 0.17 s.
            t += -std::log(1.0 - rng.uniform()) / mood.clapsPerSecond;
            // Stops 50 ms before the end, the length of one clap burst.
            if (t > mood.seconds - 0.05) break;
            mix(out, clap(rng), t, 0.45 * rng.range(0.3, 1.0) * mood.level.at(t));
        }
    }
    for (int w = 0; w < mood.fanWhistles; ++w) {
        const double length = rng.range(0.3, 0.6);
        // The max keeps the upper bound from dropping below the lower one when the cue is too
        // short for a whistle.
        const double at = rng.range(0.1, std::max(0.1, mood.seconds - length - 0.05));
        mix(out, fanWhistle(rng, length), at, 0.22 * mood.level.at(at));
    }
    // Claps and whistles may have grown out past mood.seconds; this trims back to the exact
    // length.
    fit(out, mood.seconds);
    return normalised(std::move(out));
}

Signal refereeWhistle(Rng& rng, const std::vector<Blast>& blasts, double length, double pitchHz) {
    Signal out = silence(length);
    for (const Blast& b : blasts) {
        // Each blast has its own generator from one parent draw, so the parent advances once per
        // blast.
        Rng br(rng.next());
        Wander jitter(br, 9.0), breathing(br, 15.0);
        const double trillHz = br.range(27.0, 36.0);
        const double pitch = pitchHz * br.range(0.985, 1.015);
        Svf air(pitch, 4.0);
        double phase = 0.0;
        double trill = br.uniform();
        const std::size_t start = toSamples(b.start);
        const std::size_t len = toSamples(b.length);
        // A blast reaching past the end of out is cut there.
        for (std::size_t j = 0; j < len && start + j < out.size(); ++j) {
            const double t = seconds(j);
            const double attack = smoothstep(t / 0.02);
            // Eased fade-out over the blast's last 45 ms.
            const double release = smoothstep((b.length - t) / 0.045);
            // The note climbs as the breath builds and sags as it dies.
            const double bend = 1.0 - 0.06 * (1.0 - attack) - 0.04 * (1.0 - release);
            // The pea's rotation runs at 27–36 Hz with ±12% jitter and wraps at 1.
            trill += trillHz * (1.0 + 0.12 * jitter.tick()) / kRate;
            if (trill >= 1.0) trill -= 1.0;
            const double pea = std::sin(kTwoPi * trill);
            // The pea also swings the pitch by ±2.2% in step with the trill.
            phase += pitch * bend * (1.0 + 0.022 * pea) / kRate;
            if (phase >= 1.0) phase -= 1.0;
            const double tone = std::sin(kTwoPi * phase) + 0.22 * std::sin(2.0 * kTwoPi * phase) +
                                0.06 * std::sin(3.0 * kTwoPi * phase);
            // When the pea covers the slot the tone dips: the "rrrr" of a referee's whistle.
            const double open = 0.5 + 0.5 * pea;
            // gate falls from 1 with the pea away (open 0) to 0.5 when open is 1, halving the tone
            // once per trill cycle.
            const double gate = 1.0 - 0.5 * open * open;
            air.tick(br.bipolar());
            // Breath is white noise through a Q 4 band-pass at the whistle's pitch, with a slow
            // swell.
            const double breath = air.band() * (0.8 + 0.2 * breathing.tick());
            out[start + j] += b.strength * attack * release * (tone * gate + breath + 0.04 * br.bipolar());
        }
    }
    return normalised(std::move(out));
}

Signal organ(Rng& rng, const std::vector<OrganNote>& notes, double length) {
    struct Bar {
        double ratio, gain;
    };
    // A bright, full registration that carries to the top of the stands.
    static constexpr Bar kBars[] = {{0.5, 0.5},  {1.0, 1.0}, {1.5, 0.3},  {2.0, 0.8},
                                    {3.0, 0.45}, {4.0, 0.5}, {6.0, 0.18}, {8.0, 0.3}};
    // Rotor rate shared by the pitch vibrato below and the final tremolo.
    constexpr double kRotorHz = 6.4;
    Signal out = silence(length);
    for (const OrganNote& note : notes) {
        const std::size_t start = toSamples(note.start);
        for (int key : note.keys) {
            const double f = noteHz(key);
            // One phase per drawbar, drawn at random for each key.
            double phases[std::size(kBars)];
            for (double& p : phases)
                p = rng.uniform();
            // Each key sounds 60 ms past note.length so the gate's release ramp fits.
            const std::size_t len = toSamples(note.length + 0.06);
            for (std::size_t j = 0; j < len && start + j < out.size(); ++j) {
                const double t = seconds(j);
                // A 5 ms linear attack, and a 60 ms linear release that reaches 0 exactly at
                // note.length + 0.06.
                const double gate =
                    std::min(1.0, t / 0.005) * std::clamp((note.length + 0.06 - t) / 0.06, 0.0, 1.0);
                // Vibrato uses absolute time start + j, so every key shares one rotor phase.
                const double rotor = 1.0 + 0.0022 * std::sin(kTwoPi * kRotorHz * seconds(start + j));
                double sum = 0.0;
                for (std::size_t b = 0; b < std::size(kBars); ++b) {
                    const double hz = f * kBars[b].ratio * rotor;
                    // Bars above 12 kHz are skipped and their phases frozen; the 8× bar drops out
                    // for keys above about 1500 Hz.
                    if (hz > 12000.0) continue;
                    phases[b] += hz / kRate;
                    if (phases[b] >= 1.0) phases[b] -= 1.0;
                    // Percussion: the third harmonic struck and fading at each new key.
                    const double gain =
                        kBars[b].gain + (kBars[b].ratio == 3.0 ? 0.7 * std::exp(-t / 0.18) : 0.0);
                    // The third-harmonic boost restarts with each key because t counts from the
                    // note's start.
                    sum += gain * std::sin(kTwoPi * phases[b]);
                }
                out[start + j] += note.velocity * gate * sum;
            }
            // Each key adds its own click at the note's start, scaled by velocity.
            Signal click = bandpass(noiseBurst(rng, 0.008, 0.0012), 3000.0, 0.8);
            mix(out, click, note.start, 1.2 * note.velocity);
        }
    }
    // ±10% tremolo at the rotor rate, 1.3 rad off the vibrato.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= 1.0 + 0.1 * std::sin(kTwoPi * kRotorHz * seconds(i) + 1.3);
    // Normalising first fixes the drive, so peaks land at tanh(1.6) ≈ 0.92 however many keys were
    // stacked.
    normalise(out);
    // The preamp driven a little: the edge of an arena organ.
    for (double& x : out)
        x = std::tanh(1.6 * x);
    return normalised(std::move(out));
}

Signal goalHorn(Rng& rng, double length, double total) {
    struct Reed {
        double hz, gain;
    };
    // Two pairs of beating reeds a minor third apart over the octave below.
    static constexpr Reed kReeds[] = {{155.0, 1.0}, {155.9, 0.7}, {184.5, 0.8}, {185.3, 0.6}, {77.6, 0.5}};
    // One sawtooth per reed, each at a random starting phase.
    std::vector<Saw> saws;
    for (std::size_t r = 0; r < std::size(kReeds); ++r)
        saws.emplace_back(rng.uniform());
    Wander wobble(rng, 3.0);
    Signal raw = silence(total);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double t = seconds(i);
        const double attack = std::min(1.0, t / 0.09);
        const double release = std::clamp((length - t) / 0.25, 0.0, 1.0);
        // The pitch starts 2 semitones flat and rises on a squared curve through the 90 ms attack,
        // then sags 2% in the release; at 45 ms attack is 0.5, so it is half a semitone flat.
        const double bend =
            std::pow(2.0, -2.0 * (1.0 - attack) * (1.0 - attack) / 12.0) * (1.0 - 0.02 * (1.0 - release));
        const double w = 1.0 + 0.002 * wobble.tick();
        double sum = 0.0;
        for (std::size_t r = 0; r < std::size(kReeds); ++r)
            sum += kReeds[r].gain * saws[r].tick(kReeds[r].hz * bend * w);
        // Squaring attack and release curves both ramps. Sound stops at `length`; the rest of
        // `total` stays silent in raw, though the filters below can carry energy into it.
        raw[i] = sum * attack * attack * release * release;
    }
    // A 1.7 kHz low-pass of the reeds, plus a 480 Hz band-pass of the same reeds at 0.7.
    Signal out = lowpass(raw, 1700.0, 1.0);
    mix(out, bandpass(raw, 480.0, 1.5), 0.0, 0.7);
    normalise(out);
    // Normalised peaks drive tanh to about 0.96, squaring off the horn.
    for (double& x : out)
        x = std::tanh(2.0 * x);
    return normalised(std::move(out));
}

Signal periodBuzzer(Rng& rng, double length, double total) {
    Square a(rng.uniform()), b(rng.uniform());
    Saw low(rng.uniform());
    Signal raw = silence(total);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double t = seconds(i);
        // A 4 ms attack and a 30 ms release ending at `length`; the rest of `total` stays silent.
        const double gate = std::min(1.0, t / 0.004) * std::clamp((length - t) / 0.03, 0.0, 1.0);
        // The coil chatters at twice the mains frequency.
        const double coil = 0.75 + 0.25 * std::sin(kTwoPi * 120.0 * t);
        // 349.2 is about 1.5 times 233.1, and 116.5 is half of it.
        raw[i] = gate * coil * (a.tick(233.1) + 0.7 * b.tick(349.2) + 0.5 * low.tick(116.5));
    }
    Signal out = bandpass(raw, 900.0, 0.8);
    mix(out, lowpass(raw, 3500.0), 0.0, 0.5);
    normalise(out);
    // Normalised peaks drive tanh to about 0.99, close to a hard clip.
    for (double& x : out)
        x = std::tanh(2.5 * x);
    return normalised(std::move(out));
}

Signal stickOnPuck(Rng& rng, double hardness) {
    // k shifts all mode frequencies by up to ±8%, so successive hits differ in pitch.
    const double k = rng.range(0.92, 1.08);
    // Harder hits give a shorter excitation: a 0.4 ms time constant at hardness 1, 1.2 ms at
    // hardness 0.
    Signal exc = impulse(rng, 0.004, 0.0004 + 0.0008 * (1.0 - hardness), 1.0);
    // Hardness raises the three upper modes; at hardness 0 the top mode is silent.
    Signal body = ring(exc,
                       {{360.0 * k, 0.05, 0.6},
                        {780.0 * k, 0.07, 1.0},
                        {1620.0 * k, 0.05, 0.35 + 0.7 * hardness},
                        {2870.0 * k, 0.035, 0.1 + 0.45 * hardness},
                        {4300.0 * k, 0.02, 0.3 * hardness}},
                       0.16);
    normalise(body);
    // A noise crack above 2.5 kHz, at a gain from 0.25 to 0.75 as hardness goes from 0 to 1.
    mix(body, normalised(highpass(noiseBurst(rng, 0.01, 0.0006), 2500.0)), 0.0, 0.25 + 0.5 * hardness);
    return normalised(std::move(body));
}

Signal shotCrack(Rng& rng, double power) {
    // A fixed 0.5 s canvas; every layer after the slap starts 8 ms in.
    Signal out = silence(0.5);
    // The blade slaps the ice a hair before it meets the puck.
    mix(out, normalised(highpass(noiseBurst(rng, 0.03, 0.003), 1200.0)), 0.0, 0.5 * power);
    // The stick's flex modes, excited with a click of 2.0 on top of the noise.
    Signal flex = ring(impulse(rng, 0.006, 0.0008, 2.0),
                       {{430.0, 0.09, 0.8},
                        {1150.0, 0.07, 1.0},
                        {2350.0, 0.05, 0.8},
                        {3750.0, 0.035, 0.6},
                        {5600.0, 0.02, 0.4}},
                       0.3);
    mix(out, normalised(highpass(noiseBurst(rng, 0.02, 0.0015 + 0.001 * power), 500.0)), 0.008, 1.0);
    mix(out, normalised(std::move(flex)), 0.008, 0.6);
    // The body thump is the only layer besides the slap whose gain follows power.
    mix(out, normalised(thump(140.0, 85.0, 0.03, 0.2)), 0.008, 0.5 * power);
    return normalised(std::move(out));
}

Signal swish(Rng& rng, double length, double fromHz, double toHz) {
    Signal s = bandpassSweep(whiteNoise(rng, length), {{0.0, fromHz}, {length, toHz}}, 1.4);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double x = seconds(i) / length;
        // sin(π·x^0.7) peaks at x = 0.5^(1/0.7) ≈ 0.37 of the length, so the swish swells quickly
        // and fades more slowly; squaring it softens both ends.
        const double bell = std::sin(kPi * std::pow(x, 0.7));
        s[i] *= bell * bell;
    }
    return normalised(std::move(s));
}

Signal skateStride(Rng& rng, double length) {
    Signal noise = whiteNoise(rng, length);
    // Both bands filter the same noise signal, so they carry one grain.
    Signal hiss = bandpass(noise, rng.range(4200.0, 5200.0), 0.9);
    mix(hiss, bandpass(noise, 1800.0, 0.7), 0.0, 0.35);
    Wander grit(rng, 180.0);
    for (std::size_t i = 0; i < hiss.size(); ++i) {
        // The envelope rises as (x/0.75)^1.5 to 1 at three quarters of the length (0.35 at x =
        // 0.375), then falls as ((1 − x)/0.25)^0.6 to 0 at the end.
        const double x = seconds(i) / length;
        // The blade bites, pushes harder and harder, then leaves the ice.
        const double env = x < 0.75 ? std::pow(x / 0.75, 1.5) : std::pow((1.0 - x) / 0.25, 0.6);
        // The absolute value of the wander keeps the grit factor between 0.55 and 1.
        hiss[i] *= env * (0.55 + 0.45 * std::abs(grit.tick()));
    }
    return normalised(std::move(hiss));
}

Signal skateStop(Rng& rng, double length) {
    Signal noise = whiteNoise(rng, length);
    // The spray sweeps down from 5500 to 2200 Hz over the stop, with a 300 Hz rumble of the same
    // noise underneath.
    Signal spray = bandpassSweep(noise, {{0.0, 5500.0}, {length, 2200.0}}, 0.7);
    mix(spray, lowpass(noise, 300.0), 0.0, 0.3);
    Wander grit(rng, 250.0);
    for (std::size_t i = 0; i < spray.size(); ++i) {
        const double t = seconds(i);
        // A 15 ms eased attack, then a fall reaching 0 at `length`; the max keeps std::pow from a
        // negative base, which would give NaN.
        const double env = smoothstep(t / 0.015) * std::pow(std::max(0.0, 1.0 - t / length), 1.3);
        spray[i] *= env * (0.5 + 0.5 * std::abs(grit.tick()));
    }
    return normalised(std::move(spray));
}

Signal boardHit(Rng& rng, double strength) {
    constexpr double kLength = 0.5;
    // Harder hits widen the burst's time constant from 2 ms to 5 ms, low-passed at 2.5 kHz, then a
    // spike of 1.5 is put on the first sample.
    Signal exc = lowpass(noiseBurst(rng, 0.02, 0.002 + 0.003 * strength), 2500.0);
    exc[0] += 1.5;
    Signal out = normalised(ring(exc,
                                 {{120.0, 0.25, 1.0},
                                  {205.0, 0.22, 0.8},
                                  {330.0, 0.18, 0.7},
                                  {540.0, 0.13, 0.5},
                                  {890.0, 0.09, 0.35},
                                  {1400.0, 0.06, 0.2}},
                                 kLength));
    // Modes are brought to 0.8 before the thump and rattle are added at their own gains.
    for (double& x : out)
        x *= 0.8;
    mix(out, normalised(thump(95.0, 55.0, 0.05 + 0.05 * strength, kLength)), 0.0, 0.5 + 0.5 * strength);
    // The rattle starts 10 ms in and is 10 ms shorter, so it ends at kLength; at strength 0 it is
    // mixed at zero gain but is still drawn, so rng advances the same.
    mix(out, rattle(rng, kLength - 0.01, 0.06 + 0.1 * strength), 0.01, 0.35 * strength);
    return normalised(std::move(out));
}

Signal glassHit(Rng& rng) {
    constexpr double kLength = 0.7;
    // Seven low, long-ringing modes for the pane, the slowest lasting 0.4 s.
    Signal glass = ring(impulse(rng, 0.005, 0.0006, 1.0),
                        {{92.0, 0.4, 0.8},
                         {240.0, 0.35, 1.0},
                         {455.0, 0.28, 0.8},
                         {800.0, 0.22, 0.6},
                         {1330.0, 0.15, 0.45},
                         {2150.0, 0.1, 0.3},
                         {3300.0, 0.06, 0.2}},
                        kLength);
    // The pane flexes in its frame: a wobble a few times a second.
    for (std::size_t i = 0; i < glass.size(); ++i)
        glass[i] *= 1.0 + 0.35 * std::sin(kTwoPi * 9.0 * seconds(i));
    normalise(glass);
    // A stick hit at hardness 0.7 marks the puck meeting the glass, and a rattle follows 12 ms
    // later.
    mix(glass, stickOnPuck(rng, 0.7), 0.0, 0.4);
    mix(glass, rattle(rng, 0.4, 0.12), 0.012, 0.25);
    return normalised(std::move(glass));
}

Signal postPing(Rng& rng) {
    // The mode at f0·1.0045 beats against f0 at about 5 to 6 Hz across this range.
    const double f0 = rng.range(1150.0, 1300.0);
    // A steel tube rings with the inharmonic partials of a free bar.
    Signal out = normalised(ring(impulse(rng, 0.003, 0.0003, 1.0),
                                 {{f0, 1.3, 1.0},
                                  {f0 * 1.0045, 1.2, 0.6},
                                  {f0 * 0.52, 0.6, 0.25},
                                  {f0 * 2.76, 0.8, 0.55},
                                  {f0 * 5.40, 0.5, 0.35},
                                  {f0 * 8.93, 0.3, 0.2}},
                                 1.3));
    mix(out, stickOnPuck(rng, 0.9), 0.0, 0.35);
    return normalised(std::move(out));
}

Signal padThump(Rng& rng) {
    // A low-passed noise body, a thump falling from 130 to 95 Hz, and a faint hiss above 3 kHz,
    // all starting together.
    Signal out = normalised(lowpass(noiseBurst(rng, 0.15, 0.022), 700.0));
    mix(out, normalised(thump(130.0, 95.0, 0.04, 0.15)), 0.0, 0.8);
    mix(out, normalised(highpass(noiseBurst(rng, 0.05, 0.008), 3000.0)), 0.0, 0.15);
    return normalised(std::move(out));
}

Signal gloveCatch(Rng& rng) {
    // A mid band-passed slap with a low thud and a short thump beneath it.
    Signal out = normalised(bandpass(noiseBurst(rng, 0.1, 0.014), 1100.0, 1.1));
    mix(out, normalised(lowpass(noiseBurst(rng, 0.12, 0.02), 400.0)), 0.0, 0.7);
    mix(out, normalised(thump(260.0, 200.0, 0.025, 0.1)), 0.0, 0.5);
    // The puck settles in the pocket a moment later.
    mix(out, normalised(bandpass(noiseBurst(rng, 0.04, 0.006), 1500.0, 1.5)), 0.014, 0.3);
    return normalised(std::move(out));
}

Signal puckSlide(Rng& rng, double length) {
    // A fixed 3.8 kHz band whose level falls by 70% over the slide, with a ±30% flutter.
    Signal s = bandpass(whiteNoise(rng, length), 3800.0, 1.2);
    Wander flutter(rng, 30.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double x = seconds(i) / length;
        s[i] *= smoothstep(x / 0.05) * (1.0 - 0.7 * x) * smoothstep((1.0 - x) / 0.15) *
                (1.0 + 0.3 * flutter.tick());
    }
    return normalised(std::move(s));
}

Signal puckOnIce(Rng& rng) {
    Signal out = silence(0.2);
    double at = 0.0, gain = 1.0;
    for (int bounce = 0; bounce < 3; ++bounce) {
        // The same four modes for each bounce, excited by a fresh impulse.
        Signal hit =
            ring(impulse(rng, 0.002, 0.0003, 1.0),
                 {{700.0, 0.03, 0.5}, {1850.0, 0.025, 1.0}, {3300.0, 0.018, 0.6}, {5200.0, 0.01, 0.3}}, 0.12);
        mix(out, normalised(std::move(hit)), at, gain);
        // The next gap shrinks with gain: 30–40 ms after the first hit, 12–16 ms after the second;
        // gains run 1, 0.4 and 0.16.
        at += rng.range(0.03, 0.04) * gain;
        gain *= 0.4;
    }
    return normalised(std::move(out));
}

Signal bladeTick(Rng& rng) {
    // Four short steel modes, the strongest at 2.2 kHz.
    Signal steel =
        ring(impulse(rng, 0.002, 0.0003, 1.0),
             {{700.0, 0.04, 0.6}, {2200.0, 0.08, 1.0}, {3400.0, 0.05, 0.6}, {5200.0, 0.03, 0.3}}, 0.15);
    normalise(steel);
    mix(steel, padThump(rng), 0.0, 0.4); // the boot behind the blade
    return normalised(std::move(steel));
}

Signal netRustle(Rng& rng) {
    Signal mesh = bandpass(whiteNoise(rng, 0.3), 2600.0, 0.6);
    // A 4 ms attack and a 70 ms fall, then a faint two-mode ring at 0.2.
    decay(mesh, 0.004, 0.07);
    normalise(mesh);
    mix(mesh,
        normalised(ring(impulse(rng, 0.002, 0.0004, 1.0), {{880.0, 0.18, 1.0}, {2300.0, 0.1, 0.5}}, 0.3)),
        0.0, 0.2);
    return normalised(std::move(mesh));
}

Signal seatClatter(Rng& rng, int bounces) {
    // Starts empty; each mix grows out to fit the hit, so the length follows the bounce count.
    Signal out;
    double at = 0.0, gap = rng.range(0.11, 0.15), gain = 1.0;
    for (int b = 0; b < bounces; ++b) {
        Signal hit = ring(impulse(rng, 0.003, 0.0005, 1.0),
                          {{rng.range(550.0, 800.0), 0.06, 1.0},
                           {rng.range(1500.0, 2000.0), 0.04, 0.6},
                           {rng.range(2700.0, 3100.0), 0.02, 0.3}},
                          0.15);
        mix(out, normalised(std::move(hit)), at, gain);
        at += gap;
        // Gaps and gains shrink by 0.72 per bounce: with a first gap of 0.13 s, hits land at 0,
        // 0.13, 0.224 and 0.291 s.
        gap *= 0.72;
        gain *= 0.72;
    }
    return normalised(std::move(out));
}

Signal doorSlam(Rng& rng, double strength) {
    Signal exc = lowpass(noiseBurst(rng, 0.03, 0.004), 1800.0);
    exc[0] += 2.0;
    // strength sets only the lowest mode's gain and the rattle's level; the other modes are fixed.
    Signal out = normalised(ring(exc,
                                 {{82.0, 0.32, strength},
                                  {155.0, 0.28, 0.9},
                                  {270.0, 0.22, 0.8},
                                  {430.0, 0.16, 0.6},
                                  {690.0, 0.11, 0.45},
                                  {1100.0, 0.07, 0.3},
                                  {1750.0, 0.04, 0.2}},
                                 0.7));
    // The latch catches just after the wood meets the frame.
    Signal latch = ring(impulse(rng, 0.002, 0.0002, 1.0),
                        {{2650.0, 0.05, 1.0}, {4150.0, 0.04, 0.7}, {6100.0, 0.025, 0.4}}, 0.1);
    mix(out, normalised(std::move(latch)), 0.022, 0.3);
    mix(out, rattle(rng, 0.4, 0.1), 0.01, 0.2 * strength);
    return normalised(std::move(out));
}

Signal hingeCreak(Rng& rng, double length) {
    // Stick-slip: the hinge catches and lets go a few hundred times a second, each slip ringing the door.
    Signal pulses = silence(length);
    // The slip rate wanders about 250 Hz by ±70 Hz and climbs another 60 Hz over the creak.
    Wander rate(rng, 5.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < pulses.size(); ++i) {
        const double x = seconds(i) / length;
        phase += (250.0 + 70.0 * rate.tick() + 60.0 * x) / kRate;
        if (phase >= 1.0) {
            phase -= 1.0;
            // Each slip is a single sample of 0.7 to 1.3, which ring turns into a short burst of
            // the three modes.
            pulses[i] = 1.0 + 0.3 * rng.bipolar();
        }
    }
    Signal out = ring(pulses, {{950.0, 0.03, 1.0}, {1900.0, 0.02, 0.6}, {2850.0, 0.015, 0.3}}, length);
    // Swells in over 8% of the length, sags to 0.8, then fades to 0 at the end.
    shape(out, {{0.0, 0.0}, {0.08 * length, 1.0}, {0.8 * length, 0.8}, {length, 0.0}});
    return normalised(std::move(out));
}

Signal heartbeat(Rng& rng) {
    Signal out = silence(0.5);
    // Two thumps, the second 170 ms later at 0.7, with a low noise thud under the first.
    mix(out, normalised(thump(75.0, 55.0, 0.07, 0.35)), 0.0, 1.0);
    mix(out, normalised(lowpass(noiseBurst(rng, 0.05, 0.02), 200.0)), 0.0, 0.3);
    mix(out, normalised(thump(85.0, 62.0, 0.06, 0.3)), 0.17, 0.7);
    return normalised(std::move(out));
}

Signal cardFlick(Rng& rng, double brightness) {
    // brightness from 0 to 1 shortens the burst and raises both the high-pass corner (800–2000 Hz)
    // and the band centre (2500–4000 Hz).
    Signal burst = noiseBurst(rng, 0.03, 0.0012 + 0.0015 * (1.0 - brightness));
    Signal out = normalised(lowpass(highpass(burst, 800.0 + 1200.0 * brightness), 7000.0));
    // burst was copied into the first filter chain and is moved only here, so both layers use the
    // same noise.
    mix(out, normalised(bandpass(std::move(burst), 2500.0 + 1500.0 * brightness, 2.0)), 0.0, 0.6);
    return normalised(std::move(out));
}

Signal cardSlide(Rng& rng, double length) {
    Signal noise = whiteNoise(rng, length);
    Signal out = bandpass(noise, 2600.0, 0.6);
    mix(out, lowpass(noise, 700.0), 0.0, 0.3);
    Wander grain(rng, 120.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = seconds(i) / length;
        // Rises as a 1.5 power to 1 at 85% of the length, then falls linearly to 0.
        const double env = x < 0.85 ? std::pow(x / 0.85, 1.5) : (1.0 - x) / 0.15;
        out[i] *= env * (0.8 + 0.2 * grain.tick());
    }
    normalise(out);
    // The card lands on the felt.
    Signal tap = ring(impulse(rng, 0.002, 0.0003, 1.0),
                      {{300.0, 0.03, 1.0}, {850.0, 0.02, 0.5}, {2200.0, 0.01, 0.3}}, 0.06);
    // The landing tap and a flick start 4 ms before the end; mix grows out past `length` for their
    // tails.
    mix(out, normalised(std::move(tap)), length - 0.004, 0.6);
    mix(out, cardFlick(rng, 0.6), length - 0.004, 0.4);
    return normalised(std::move(out));
}

Signal riffle(Rng& rng, double length) {
    Signal out = silence(length);
    // The thumbs let the cards go, slowly at first, faster as the halves empty.
    const double riffleEnd = 0.7 * length;
    for (double t = 0.005; t < riffleEnd;) {
        mix(out, cardFlick(rng, rng.range(0.4, 1.0)), t, rng.range(0.35, 1.0));
        const double x = t / riffleEnd;
        // The gap shrinks geometrically from about 28 ms at the start to 7 ms at riffleEnd, a
        // quarter of the first, each gap jittered ±20%.
        t += 0.028 * std::pow(0.25, x) * rng.range(0.8, 1.2);
    }
    Signal purr = bandpass(whiteNoise(rng, riffleEnd), 3500.0, 0.8);
    // The purr swells to 0.5 over the first fifth of the riffle and to full at its end.
    shape(purr, {{0.0, 0.0}, {0.2 * riffleEnd, 0.5}, {riffleEnd, 1.0}});
    normalise(purr);
    mix(out, purr, 0.0, 0.15);
    // The bridge: the cards cascade back together.
    for (double t = 0.75 * length; t < 0.93 * length; t += rng.range(0.004, 0.006))
        mix(out, cardFlick(rng, rng.range(0.1, 0.4)), t, rng.range(0.3, 0.6));
    // The final thump of the deck squared up, 60 ms before the end; fit then trims any tail past
    // `length`.
    Signal square = ring(impulse(rng, 0.004, 0.0008, 1.0),
                         {{190.0, 0.05, 1.0}, {520.0, 0.03, 0.6}, {1300.0, 0.02, 0.3}}, 0.08);
    mix(out, normalised(std::move(square)), length - 0.06, 0.8);
    fit(out, length);
    return normalised(std::move(out));
}

Signal bell(double hz, double length, double ratio, double index) {
    Signal s = silence(length);
    // With tau a 3.5th of the length, the tone is down to e^-3.5 ≈ 3% at the end.
    const double tau = length / 3.5;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        // The FM index decays twice as fast as the amplitude, so the bell starts bright and
        // settles toward a plain sine at hz.
        const double depth = index * std::exp(-t / (0.5 * tau));
        s[i] = std::min(1.0, t / 0.002) * std::exp(-t / tau) *
               std::sin(kTwoPi * hz * t + depth * std::sin(kTwoPi * hz * ratio * t));
    }
    return normalised(std::move(s));
}

Signal blip(double hz, double length, double glideSemis) {
    Signal s = silence(length);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        // The pitch glides exponentially by glideSemis over the length: with a glide of 12, half
        // way is 6 semitones, about 1.41 × hz.
        phase += hz * std::pow(2.0, glideSemis * t / length / 12.0) / kRate;
        const double tone = std::sin(kTwoPi * phase) + 0.25 * std::sin(2.0 * kTwoPi * phase) +
                            0.08 * std::sin(3.0 * kTwoPi * phase);
        // A 3 ms attack, then a fall with a time constant of a quarter of the length.
        s[i] = std::min(1.0, t / 0.003) * std::exp(-t / (length / 4.0)) * tone;
    }
    return normalised(std::move(s));
}

Signal bonk(double hz, double length) {
    Square sq;
    Signal s = silence(length);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        // The pitch falls 8% linearly over the length, and the low-pass below closes from 2400 to
        // 600 Hz.
        s[i] = sq.tick(hz * (1.0 - 0.08 * t / length)) * std::min(1.0, t / 0.003) *
               std::exp(-t / (length / 3.0));
    }
    return normalised(lowpassSweep(std::move(s), {{0.0, 2400.0}, {length, 600.0}}, 1.2));
}

Signal whoosh(Rng& rng, double length, double fromHz, double toHz) {
    Signal noise = whiteNoise(rng, length);
    // A narrower band than swish (Q 2.2), with a low-passed copy of the same noise swept along at
    // 0.3.
    Signal s = bandpassSweep(noise, {{0.0, fromHz}, {length, toHz}}, 2.2);
    mix(s, lowpassSweep(noise, {{0.0, fromHz}, {length, toHz}}, 0.7), 0.0, 0.3);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double bellShape = std::sin(kPi * std::pow(seconds(i) / length, 0.7));
        s[i] *= bellShape * bellShape;
    }
    return normalised(std::move(s));
}

} // namespace soundgen
