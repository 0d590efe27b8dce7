/*
 * Supplies the sample-level building blocks the cue recipes draw on: time and level conversions, a
 * seeded random generator, breakpoint envelopes, filters, oscillators, noise sources and a reverb.
 * Signals are sample buffers at kRate, and toSamples sets their length from seconds. Randomness
 * flows only through Rng objects passed in, and Wander derives its own generator from one parent
 * draw, so the same seed reproduces the same samples. The stateful pieces (Svf, Resonator, Saw,
 * Square and Wander) advance one sample per tick and must be ticked in sample order.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

std::size_t toSamples(double seconds) {
    // Rounds to the nearest sample; zero or negative durations give a length of 0.
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}

Signal silence(double seconds) {
    return Signal(toSamples(seconds), 0.0);
}

void mix(Signal& dst, const Signal& src, double at, double gain) {
    // Pads dst with zeros when src would run past its end, so afterwards dst holds at least offset
    // + src.size() samples. src is added to the existing samples, never written over them.
    const std::size_t offset = toSamples(at);
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[offset + i] += gain * src[i];
}

void fit(Signal& s, double seconds) {
    // Truncates or zero-pads to exactly the given duration.
    s.resize(toSamples(seconds), 0.0);
}

double peakOf(const Signal& s) {
    double p = 0.0;
    for (double x : s)
        p = std::max(p, std::abs(x));
    return p;
}

void normalise(Signal& s, double level) {
    const double p = peakOf(s);
    // An empty or all-zero signal has peak 0 and is left untouched instead of being divided by
    // zero.
    if (p <= 0.0) return;
    const double g = level / p;
    for (double& x : s)
        x *= g;
}

double dB(double decibels) {
    // Amplitude ratio: 0 dB gives 1, -6 dB about 0.501, and -20 dB exactly 0.1.
    return std::pow(10.0, decibels / 20.0);
}

double noteHz(double midiNote) {
    // Equal temperament with note 69 at 440 Hz: note 81 gives 880 Hz and note 76 about 659.3 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

std::uint64_t Rng::next() {
    // Each call adds a fixed increment to state_ and then scrambles the sum with shift-xor and
    // multiply steps. The state itself is only ever incremented.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits and scales them by 2^-53, giving values in [0, 1) spaced 2^-53 apart;
    // 1.0 is never returned.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

std::uint64_t seedFromName(std::string_view name) {
    // Xors each byte into the hash and multiplies by a fixed constant, so the same name always
    // gives the same seed. Bytes are read as unsigned, so chars with the high bit set hash the
    // same whether char is signed or not.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

// Points are expected in time order. With no points the gain is 1, and before the first or after
// the last point the end value holds. Between points the value is linear: for
// {{0,0.2},{0.5,0.5},{1.2,1.0}}, t = 0.85 lies 0.35 into a 0.7 span, giving 0.5 + 0.5 × 0.5 =
// 0.75.
double Envelope::at(double t) const {
    if (points_.empty()) return 1.0;
    if (t <= points_.front().first) return points_.front().second;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        if (t <= t1) {
            const auto& [t0, v0] = points_[i - 1];
            const double span = t1 - t0;
            // Two points at the same time make a step: the later value is used instead of dividing
            // by a zero span.
            return span <= 0.0 ? v1 : v0 + (v1 - v0) * (t - t0) / span;
        }
    }
    return points_.back().second;
}

// Takes exactly one draw from the parent to seed its own generator, so the parent's later draws do
// not depend on how long this runs. step_ is the part of a segment covered per sample, so each
// segment lasts 1/rateHz seconds.
Wander::Wander(Rng& parent, double rateHz) : rng_(parent.next()), step_(rateHz / kRate) {
    from_ = rng_.bipolar();
    to_ = rng_.bipolar();
}

double Wander::tick() {
    pos_ += step_;
    if (pos_ >= 1.0) {
        pos_ -= 1.0;
        from_ = to_;
        to_ = rng_.bipolar();
    }
    // A raised-cosine ease that is 0 at a segment's start, 0.5 halfway and 1 at its end, so the
    // value glides between random targets without corners.
    const double ease = 0.5 - 0.5 * std::cos(kPi * pos_);
    return from_ + (to_ - from_) * ease;
}

void Svf::set(double hz, double q) {
    // Keeps the cutoff between 10 Hz and 0.45 × kRate, below Nyquist, where tan(pi × hz / kRate)
    // would grow without bound.
    hz = std::clamp(hz, 10.0, 0.45 * kRate);
    const double g = std::tan(kPi * hz / kRate);
    // Damping is 1/q, with q floored at 0.05, so k_ never exceeds 20.
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void Svf::tick(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Each integrator state is refreshed as twice the new value minus the old one; these two
    // states are all the filter carries between samples.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    low_ = v2;
    band_ = v1;
    // By construction, low + k_ × band + high adds back to the input sample.
    high_ = x - k_ * v1 - v2;
}

Resonator::Resonator(double hz, double t60) {
    hz = std::min(hz, 0.45 * kRate);
    // 6.907755 is ln 1000, so after t60 seconds (t60 × kRate samples) the pole radius compounds to
    // 1/1000, a 60 dB fall. t60 is floored at 1 ms.
    const double r = std::exp(-6.907755 / (std::max(t60, 1e-3) * kRate));
    const double w = kTwoPi * hz / kRate;
    // A two-pole recursion with poles at radius r and angle w; the input is scaled by sin(w).
    b1_ = 2.0 * r * std::cos(w);
    b2_ = -r * r;
    gain_ = std::sin(w);
}

double Resonator::tick(double x) {
    const double y = b1_ * y1_ + b2_ * y2_ + gain_ * x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

Signal ring(const Signal& excitation, const std::vector<Mode>& modes, double seconds) {
    Signal out = silence(seconds);
    for (const Mode& m : modes) {
        // Modes at or above 0.45 × kRate are skipped entirely, whereas the Resonator constructor
        // would clamp them.
        if (m.hz >= 0.45 * kRate) continue;
        Resonator r(m.hz, m.t60);
        for (std::size_t i = 0; i < out.size(); ++i) {
            // The excitation drives only its own length. After that the resonators get zeros and
            // ring down, and anything past `seconds` is dropped.
            const double x = i < excitation.size() ? excitation[i] : 0.0;
            out[i] += m.gain * r.tick(x);
        }
    }
    return out;
}

namespace {
// A polynomial correction around the wrap of a phase in [0, 1). t < dt means just after the jump
// and t > 1 - dt just before it; elsewhere it adds nothing.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
} // namespace

double Saw::tick(double hz) {
    // Capping dt at 0.45 keeps the two correction windows from overlapping, and the floor keeps
    // the phase moving.
    const double dt = std::clamp(hz / kRate, 1e-6, 0.45);
    const double v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
}

double Square::tick(double hz) {
    const double dt = std::clamp(hz / kRate, 1e-6, 0.45);
    // A square wave has two jumps per cycle, up at phase 0 and down at 0.5. The correction is
    // therefore added at the phase and subtracted at the phase shifted by half.
    double v = phase_ < 0.5 ? 1.0 : -1.0;
    v += polyBlep(phase_, dt);
    double half = phase_ + 0.5;
    if (half >= 1.0) half -= 1.0;
    v -= polyBlep(half, dt);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
}

Signal whiteNoise(Rng& rng, double seconds) {
    Signal s = silence(seconds);
    for (double& x : s)
        x = rng.bipolar();
    return s;
}

Signal pinkNoise(Rng& rng, double seconds) {
    // Paul Kellet's economy filter: within a decibel of -3 dB/octave across the audio band.
    Signal s = silence(seconds);
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    for (double& x : s) {
        const double w = rng.bipolar();
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        x = (b0 + b1 + b2 + w * 0.1848) * 0.25;
    }
    return s;
}

Signal noiseBurst(Rng& rng, double seconds, double tau) {
    Signal s = whiteNoise(rng, seconds);
    // A 0.4 ms linear rise, then exponential decay with time constant tau.
    decay(s, 0.0004, tau);
    return s;
}

namespace {
enum class Tap { Low, Band, High };
// Takes the signal by value and filters it in place, so callers that move a signal in avoid a
// copy.
Signal filterWith(Signal s, const Envelope& hz, double q, Tap tap, bool sweep) {
    Svf f(hz.at(0.0), q);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A sweep recomputes the coefficients every 16 samples, holding the cutoff between
        // updates. Fixed filters use hz.at(0) once.
        if (sweep && i % 16 == 0) f.set(hz.at(static_cast<double>(i) / kRate), q);
        f.tick(s[i]);
        s[i] = tap == Tap::Low ? f.low() : tap == Tap::Band ? f.band() : f.high();
    }
    return s;
}
} // namespace

Signal lowpass(Signal s, double hz, double q) {
    // A one-point envelope is a constant cutoff.
    return filterWith(std::move(s), {{0.0, hz}}, q, Tap::Low, false);
}
Signal highpass(Signal s, double hz, double q) {
    return filterWith(std::move(s), {{0.0, hz}}, q, Tap::High, false);
}
Signal bandpass(Signal s, double hz, double q) {
    return filterWith(std::move(s), {{0.0, hz}}, q, Tap::Band, false);
}
Signal bandpassSweep(Signal s, const Envelope& hz, double q) {
    return filterWith(std::move(s), hz, q, Tap::Band, true);
}
Signal lowpassSweep(Signal s, const Envelope& hz, double q) {
    return filterWith(std::move(s), hz, q, Tap::Low, true);
}

void shape(Signal& s, const Envelope& gain) {
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= gain.at(static_cast<double>(i) / kRate);
}

void decay(Signal& s, double attack, double tau) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A linear rise over `attack` seconds, times exp(-t/tau). With tau = 0.1 s the level at
        // 0.1 s is 1/e, about 0.37. A zero attack means no rise.
        const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        s[i] *= rise * std::exp(-t / tau);
    }
}

namespace {
// Lowpass-feedback comb and Schroeder all-pass, the two cells of the reverb.
struct Comb {
    std::vector<double> buf;
    std::size_t idx = 0;
    double store = 0.0;
    double tick(double x, double feedback, double damp) {
        // Reads before writing, so the delay equals the buffer length.
        const double y = buf[idx];
        // A one-pole lowpass in the feedback path: a larger damp keeps more of the previous store,
        // so high frequencies die away faster in the tail.
        store = y * (1.0 - damp) + store * damp;
        buf[idx] = x + store * feedback;
        if (++idx == buf.size()) idx = 0;
        return y;
    }
};
struct AllPass {
    std::vector<double> buf;
    std::size_t idx = 0;
    double tick(double x) {
        const double b = buf[idx];
        buf[idx] = x + b * 0.5;
        if (++idx == buf.size()) idx = 0;
        // An all-pass with a fixed feedback of 0.5; the output is the delayed sample minus the
        // input.
        return b - x;
    }
};
} // namespace

Signal reverb(const Signal& in, const Space& space) {
    // Mutually prime delay lengths (in samples at 44.1 kHz) keep the echoes from piling up.
    static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int kAllPasses[] = {556, 441, 341, 225};
    std::vector<Comb> combs;
    for (int len : kCombs)
        combs.push_back({std::vector<double>(static_cast<std::size_t>(len * space.size), 0.0)});
    std::vector<AllPass> passes;
    for (int len : kAllPasses)
        passes.push_back({std::vector<double>(static_cast<std::size_t>(len), 0.0)});
    // At least one sample, so preLine is never empty; a preDelay of 0 still gives a one-sample
    // delay.
    const std::size_t pre = std::max<std::size_t>(1, toSamples(space.preDelay));
    std::vector<double> preLine(pre, 0.0);
    std::size_t preIdx = 0;
    // Damping is clamped to [0, 1] and then scaled, so the comb's lowpass coefficient never
    // exceeds 0.4.
    const double damp = std::clamp(space.damping, 0.0, 1.0) * 0.4;

    Signal out(in.size(), 0.0);
    for (std::size_t i = 0; i < in.size(); ++i) {
        const double delayed = preLine[preIdx];
        preLine[preIdx] = in[i];
        if (++preIdx == pre) preIdx = 0;
        // The delayed signal enters the eight parallel combs at 0.015 of its level. Their sum then
        // passes through the four all-passes in series and comes back scaled by 3 × wet.
        const double x = delayed * 0.015;
        double acc = 0.0;
        for (Comb& c : combs)
            acc += c.tick(x, space.feedback, damp);
        for (AllPass& a : passes)
            acc = a.tick(acc);
        // The dry input passes through unchanged and undelayed. The output stops where the input
        // does, so any reverb tail beyond it is dropped.
        out[i] = in[i] + acc * 3.0 * space.wet;
    }
    return out;
}

} // namespace soundgen
