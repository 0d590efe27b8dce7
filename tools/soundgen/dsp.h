#pragma once
// Building blocks of the cue synthesiser: signals, a seeded generator, envelopes, filters,
// oscillators, modal resonators and an arena reverb. Everything is plain arithmetic on doubles so
// that a cue renders to the same bytes on every build.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Signal = std::vector<double>;

std::size_t toSamples(double seconds);
Signal silence(double seconds);
// Adds `src` into `dst` from `at` seconds on, scaled by `gain`; `dst` grows when needed.
void mix(Signal& dst, const Signal& src, double at = 0.0, double gain = 1.0);
// Cuts or pads to exactly `seconds`.
void fit(Signal& s, double seconds);
double peakOf(const Signal& s);
// Scales so that the highest absolute sample is `level` (a silent signal is left alone).
void normalise(Signal& s, double level = 1.0);
double dB(double decibels);
double noteHz(double midiNote);

// splitmix64: tiny, fast and fully ours, so a seed gives the same noise everywhere.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double bipolar() { return 2.0 * uniform() - 1.0; } // [-1, 1)
    bool chance(double p) { return uniform() < p; }

  private:
    std::uint64_t state_;
};

// FNV-1a of the cue name: every cue gets a seed of its own that never changes.
std::uint64_t seedFromName(std::string_view name);

// Piecewise-linear curve over time in seconds; flat before the first and after the last point.
class Envelope {
  public:
    Envelope(std::initializer_list<std::pair<double, double>> points) : points_(points) {}
    double at(double seconds) const;

  private:
    std::vector<std::pair<double, double>> points_;
};

// A slow random wander in [-1, 1], about `rateHz` new targets a second, eased between them.
// Used for the drift of a voice, the swell of a crowd, the grain of a skate on ice.
class Wander {
  public:
    Wander(Rng& parent, double rateHz);
    double tick();

  private:
    Rng rng_;
    double step_;
    double pos_ = 0.0;
    double from_ = 0.0;
    double to_ = 0.0;
};

// Zero-delay-feedback state-variable filter: stays stable while its cutoff is swept.
class Svf {
  public:
    Svf() { set(1000.0, 0.707); }
    Svf(double hz, double q) { set(hz, q); }
    void set(double hz, double q);
    void tick(double x);
    double low() const { return low_; }
    double high() const { return high_; }
    // Band-pass with unity gain at the centre frequency.
    double band() const { return k_ * band_; }

  private:
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
    double low_ = 0.0, band_ = 0.0, high_ = 0.0;
};

// Two-pole resonator: an impulse of 1 rings as a sine of amplitude about 1 that falls by 60 dB in t60.
class Resonator {
  public:
    Resonator(double hz, double t60);
    double tick(double x);

  private:
    double b1_, b2_, gain_;
    double y1_ = 0.0, y2_ = 0.0;
};

struct Mode {
    double hz;
    double t60;
    double gain;
};
// The excitation rung through a bank of modes: how struck wood, glass, steel and rubber are made.
Signal ring(const Signal& excitation, const std::vector<Mode>& modes, double seconds);

// Band-limited sawtooth and square (polyBLEP), free of the aliasing a naive ramp would fold back.
class Saw {
  public:
    explicit Saw(double phase = 0.0) : phase_(phase) {}
    double tick(double hz);

  private:
    double phase_;
};
class Square {
  public:
    explicit Square(double phase = 0.0) : phase_(phase) {}
    double tick(double hz);

  private:
    double phase_;
};

Signal whiteNoise(Rng& rng, double seconds);
Signal pinkNoise(Rng& rng, double seconds);
// A short burst of noise falling away with time constant `tau`: the strike that excites modes.
Signal noiseBurst(Rng& rng, double seconds, double tau);

Signal lowpass(Signal s, double hz, double q = 0.707);
Signal highpass(Signal s, double hz, double q = 0.707);
Signal bandpass(Signal s, double hz, double q);
Signal bandpassSweep(Signal s, const Envelope& hz, double q);
Signal lowpassSweep(Signal s, const Envelope& hz, double q);
void shape(Signal& s, const Envelope& gain);
// Multiplies by a quick linear attack then an exponential fall with time constant `tau`.
void decay(Signal& s, double attack, double tau);

struct Space {
    double size;     // scales the delay lines: 1 is a large room, 2 an arena
    double feedback; // 0.6 (short tail) .. 0.9 (long tail)
    double damping;  // 0 bright .. 1 dull
    double wet;      // level of the reverberated sound
    double preDelay; // seconds before the first reflection
};
// Returns the dry signal plus its reverberation, the same length as the input.
Signal reverb(const Signal& in, const Space& space);

} // namespace soundgen
