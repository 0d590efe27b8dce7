/*
 * Builds each of the game's sound cues from synthesized sources and pairs it with its file name in
 * a table that is checked against the game's cue-name list at compile time. Each cue function
 * opens a Take of fixed length and adds sources at chosen times and dB levels. It then passes the
 * trimmed mix through the reverb of one of three spaces. Crowd settings come from small preset
 * builders, which some cues copy and adjust before handing them to crowd(). All randomness comes
 * through the Rng passed in, and render() seeds it from the recipe's name, so a cue's samples
 * depend only on its name and the code that builds it.
 */
#include "cues.h"

#include "instruments.h"

#include <algorithm>
#include <vector>

namespace soundgen {
namespace {

// Where a sound is heard from: the whole arena, close to the ice, or the card table at home.
constexpr Space kArena{1.7, 0.80, 0.45, 0.30, 0.025};
constexpr Space kIce{1.3, 0.74, 0.50, 0.18, 0.012};
constexpr Space kTable{0.5, 0.55, 0.60, 0.07, 0.003};

// A cue being mixed: sources placed in time at a level in dB, then the room.
class Take {
  public:
    // Starts from silence of the cue's full length. length_ is kept separately because mixing can
    // grow the buffer past it.
    explicit Take(double seconds) : length_(seconds), s_(silence(seconds)) {}
    // Sources are summed, so the order of add calls never changes the result; only `at` places
    // them. A source running past the end lengthens the buffer until dry() trims it. Levels are dB
    // gains on the source: -6 scales by about 0.5 and 0 leaves it unchanged. Nothing here rescales
    // the total, so overlapping loud sources add up.
    Take& add(const Signal& x, double at, double db) {
        mix(s_, x, at, dB(db));
        return *this;
    }
    // Reverb returns a signal of its input's length, so the room's tail stops at the take's length
    // instead of ringing past it.
    Signal in(const Space& space) { return reverb(dry(), space); }
    Signal dry() {
        // Cuts anything mixed past length_, or zero-pads if the buffer is shorter, so every cue
        // comes out exactly its stated length. It trims s_ in place, so later adds start from the
        // trimmed buffer.
        fit(s_, length_);
        // Returns by value, so the caller gets its own copy and the take can still be added to.
        return s_;
    }

  private:
    // The stated duration in seconds, applied only by fit() inside dry().
    double length_;
    Signal s_;
};

// ---- the stands ------------------------------------------------------------------------------

CrowdMood roar(double seconds, Envelope level) {
    // Unlike cheer(), the onset spread is a fixed 0.25 s here, while holdLo and holdHi scale with
    // the length: for 1.4 s they are 0.98 s and 1.4 s. The same vowel at both ends leaves only the
    // 2-semitone glide to move the sound.
    CrowdMood c;
    c.seconds = seconds;
    c.voices = 60;
    c.pitchLo = 110.0;
    c.pitchHi = 440.0;
    c.from = kAh;
    c.to = kAh;
    c.glideSemis = 2.0;
    c.onsetSpread = 0.25;
    c.attack = 0.12;
    c.holdLo = 0.7 * seconds;
    c.holdHi = seconds;
    c.breath = 0.35;
    c.bed = 0.9;
    c.clapsPerSecond = 10.0;
    c.fanWhistles = 2;
    c.level = level;
    return c;
}

// "Yeah!": short shouts one after another, hands and whistles.
CrowdMood cheer(double seconds, Envelope level) {
    // Here it is the other way round. onsetSpread grows with the cue (0.55 × 1.1 s = 0.605 s in
    // cueFO2Crwd), while holdLo and holdHi stay at 0.35 s and 0.8 s whatever the length.
    CrowdMood c;
    c.seconds = seconds;
    c.voices = 55;
    c.pitchLo = 130.0;
    c.pitchHi = 450.0;
    c.from = kEh;
    c.to = kAh;
    c.glideSemis = 4.0;
    c.onsetSpread = 0.55 * seconds;
    c.attack = 0.06;
    c.holdLo = 0.35;
    c.holdHi = 0.8;
    c.breath = 0.3;
    c.bed = 0.6;
    c.clapsPerSecond = 30.0;
    c.fanWhistles = 3;
    c.level = level;
    return c;
}

// glideSemis is negative, and clapsPerSecond is never set, so it keeps CrowdMood's starting value,
// unlike roar() and cheer().
CrowdMood boo(double seconds, Envelope level) {
    CrowdMood c;
    c.seconds = seconds;
    c.voices = 45;
    c.pitchLo = 85.0;
    c.pitchHi = 210.0;
    c.from = kOo;
    c.to = kOo;
    c.glideSemis = -1.5;
    c.onsetSpread = 0.25;
    c.attack = 0.05;
    c.holdLo = 0.65 * seconds;
    c.holdHi = 0.95 * seconds;
    c.breath = 0.15;
    c.bed = 0.35;
    c.fanWhistles = 2;
    c.level = level;
    return c;
}

// The falling "ohhh" of a chance gone begging.
CrowdMood ohh(double seconds) {
    // Sets neither clapsPerSecond nor fanWhistles, so both keep CrowdMood's starting values unless
    // a caller such as cueSVE1 sets them.
    CrowdMood c;
    c.seconds = seconds;
    c.voices = 40;
    c.pitchLo = 120.0;
    c.pitchHi = 340.0;
    c.from = kOh;
    c.to = kOo;
    c.glideSemis = -5.0;
    c.onsetSpread = 0.1;
    c.attack = 0.07;
    c.holdLo = 0.6 * seconds;
    c.holdHi = 0.9 * seconds;
    c.breath = 0.2;
    c.bed = 0.3;
    // With a single point, Envelope::at returns 1.0 at every time, giving a flat level.
    c.level = Envelope{{0.0, 1.0}};
    return c;
}

// The rising "oooh" when something is about to happen.
CrowdMood ooh(double seconds) {
    // Starting from ohh() shares its voices, pitch range, onset spread, breath, bed and flat
    // level. Only the vowels swap, the glide turns upward and the holds shorten slightly.
    CrowdMood c = ohh(seconds);
    c.from = kOo;
    c.to = kOh;
    c.glideSemis = 4.0;
    c.attack = 0.06;
    c.holdLo = 0.55 * seconds;
    c.holdHi = 0.85 * seconds;
    return c;
}

// Talk in the stands between plays.
CrowdMood murmur(double seconds) {
    // Onsets spread over half the cue while the holds stay at fixed seconds, so the voices scatter
    // and overlap.
    CrowdMood c;
    c.seconds = seconds;
    c.voices = 30;
    c.pitchLo = 100.0;
    c.pitchHi = 300.0;
    c.from = kUh;
    c.to = kEh;
    c.glideSemis = 1.0;
    c.onsetSpread = 0.5 * seconds;
    c.attack = 0.2;
    c.holdLo = 0.4;
    c.holdHi = 0.9;
    c.breath = 0.3;
    c.bed = 1.0;
    c.level = Envelope{{0.0, 1.0}};
    return c;
}

// The stands come up as the attack builds.
CrowdMood building(double seconds) {
    // Keeps murmur's pitch range, attack and breath, and replaces the voices, vowels, glide, onset
    // spread and bed.
    CrowdMood c = murmur(seconds);
    c.voices = 40;
    c.from = kUh;
    c.to = kAh;
    c.glideSemis = 3.0;
    c.onsetSpread = 0.6 * seconds;
    c.holdLo = 0.5;
    c.holdHi = 0.9;
    c.bed = 0.7;
    // Rises linearly from 0.2 at the start to 1.0 at the end; Envelope::at gives 0.6 halfway
    // through.
    c.level = Envelope{{0.0, 0.2}, {seconds, 1.0}};
    return c;
}

// ---- pieces shared by several cues ---------------------------------------------------------------

// Skater drives an opponent into the boards: last stride, stop, shoulder, boards and glass.
Signal bodyCheck(Rng& r) {
    // Returned dry, so the calling cue applies its room once rather than twice. The board hit at
    // 0.11 s is the loudest layer at 0 dB.
    Take t(0.7);
    t.add(skateStride(r, 0.14), 0.0, -12)
        .add(skateStop(r, 0.2), 0.06, -10)
        .add(padThump(r), 0.1, -4)
        .add(boardHit(r, 1.0), 0.11, 0);
    return t.dry();
}

// Linesman drops the puck, the two centres fight for it.
Signal faceOff(Rng& r) {
    // Three stick contacts at 0.05, 0.075 and 0.13 s, each quieter than the last (-2, -4, -8 dB).
    // A stride starts at 0.12 s, just before the final contact.
    Take t(0.4);
    t.add(puckOnIce(r), 0.0, -6)
        .add(stickOnPuck(r, 0.9), 0.05, -2)
        .add(stickOnPuck(r, 0.8), 0.075, -4)
        .add(stickOnPuck(r, 0.6), 0.13, -8)
        .add(skateStride(r, 0.2), 0.12, -14);
    return t.dry();
}

// Strides with the puck on the blade: `strides` pushes, two taps of stick-handling after each.
Signal carry(Rng& r, const std::vector<double>& strides, double seconds) {
    Take t(seconds);
    for (std::size_t i = 0; i < strides.size(); ++i) {
        // The last stride has no following push, so its gap runs to the end of the take.
        const double next = i + 1 < strides.size() ? strides[i + 1] : seconds;
        // The stride lasts until the next push, capped at 0.3 s. Strides are expected in ascending
        // order and below `seconds`, so the gap stays positive. In cueBRK the first gap is 0.27 s
        // and the last is 1.25 - 1.05 = 0.2 s.
        const double len = std::min(0.3, next - strides[i]);
        // Each later stride is 1 dB louder: in cueBRK the first is at -6 dB and the sixth at -1
        // dB.
        t.add(skateStride(r, len), strides[i], -6 + static_cast<double>(i));
        // The two taps fall at 45% and 65% of the stride; for a 0.27 s stride starting at 0 that
        // is 0.1215 s and 0.1755 s.
        t.add(stickOnPuck(r, 0.25), strides[i] + 0.45 * len, -10);
        t.add(stickOnPuck(r, 0.2), strides[i] + 0.65 * len, -12);
    }
    return t.dry();
}

// The rumble of a puck rimming round the boards behind the net.
Signal rim(Rng& r, double seconds) {
    // White noise lowpassed at 350 Hz, leaving only the low rumble.
    Signal s = lowpass(whiteNoise(r, seconds), 350.0);
    // Rises to full in 30 ms, sags to half by 70% of the length, then fades to silence at the end.
    shape(s, {{0.0, 0.0}, {0.03, 1.0}, {0.7 * seconds, 0.5}, {seconds, 0.0}});
    // Brought to normalise's default peak after shaping, so the dB level given to Take::add alone
    // sets its loudness in the mix.
    normalise(s);
    return s;
}

// ---- the cues ----------------------------------------------------------------------------------

Signal cueBRK(Rng& r) {
    // The carry ends at 1.25 s while the crowd envelope keeps climbing (0.2, 0.5, then 1.0 at 1.2
    // s), so the roar has the last moment to itself.
    Take t(1.4);
    t.add(carry(r, {0.0, 0.27, 0.5, 0.7, 0.88, 1.05}, 1.25), 0.0, 0)
        .add(crowd(r, roar(1.4, {{0.0, 0.2}, {0.5, 0.5}, {1.2, 1.0}})), 0.0, -5);
    return t.in(kArena);
}

Signal cueBS(Rng& r) {
    Take t(0.8);
    // The stick contact and the crack both land at 0.11 s, just before the end of the 0.12 s
    // swish.
    t.add(swish(r, 0.12, 600.0, 2200.0), 0.0, -10)
        .add(stickOnPuck(r, 0.7), 0.11, 0)
        .add(shotCrack(r, 0.35), 0.11, -6)
        .add(whoosh(r, 0.15, 3000.0, 1500.0), 0.13, -16);
    return t.in(kIce);
}

Signal cueCHKCrowdBoo(Rng& r) {
    Take t(1.5);
    // The boo starts 0.25 s in, after the board hit at 0.11 s inside bodyCheck, and its 1.2 s end
    // at 1.45 s, inside the 1.5 s take.
    t.add(bodyCheck(r), 0.0, 0)
        .add(crowd(r, boo(1.2, {{0.0, 0.3}, {0.2, 1.0}, {1.0, 0.9}, {1.2, 0.6}})), 0.25, -3);
    return t.in(kArena);
}

Signal cueCHKCrowdRoar(Rng& r) {
    Take t(1.5);
    t.add(bodyCheck(r), 0.0, 0).add(crowd(r, roar(1.25, {{0.0, 0.4}, {0.25, 1.0}, {1.25, 0.8}})), 0.2, -3);
    return t.in(kArena);
}

Signal cueCHKCrowdX(Rng& r) {
    Take t(1.3);
    // The glass and board hits are extra layers on top of those already inside bodyCheck.
    t.add(bodyCheck(r), 0.0, 0)
        .add(glassHit(r), 0.13, -8)
        .add(boardHit(r, 0.7), 0.2, -6)
        .add(crowd(r, ooh(1.0)), 0.22, -6);
    return t.in(kArena);
}

// Like cueFrmz, cueOpsNext and cueBip, this cue makes no random draws, so its output does not
// depend on the seed.
Signal cueCancel1(Rng&) {
    Take t(0.3);
    t.add(blip(880.0, 0.14, -1.0), 0.0, 0).add(blip(660.0, 0.16, -1.0), 0.1, -2);
    return t.in(kTable);
}

Signal cueDNZ(Rng& r) {
    Take t(1.0);
    t.add(swish(r, 0.1, 500.0, 1800.0), 0.0, -12)
        .add(stickOnPuck(r, 0.8), 0.08, 0)
        .add(puckSlide(r, 0.55), 0.1, -14)
        .add(boardHit(r, 0.35), 0.7, -7);
    return t.in(kIce);
}

Signal cueDOZ(Rng& r) {
    Take t(1.3);
    // The rim rumble starts 10 ms after the first board hit, and two quieter hits at 0.62 s and
    // 0.82 s follow it around the boards.
    t.add(swish(r, 0.12, 500.0, 1900.0), 0.0, -12)
        .add(shotCrack(r, 0.5), 0.1, -2)
        .add(boardHit(r, 0.5), 0.35, -6)
        .add(rim(r, 0.75), 0.36, -10)
        .add(boardHit(r, 0.35), 0.62, -11)
        .add(boardHit(r, 0.3), 0.82, -13);
    return t.in(kIce);
}

Signal cueDS(Rng& r) {
    // The roar starts 0.15 s in and lasts 1.45 s, ending exactly at the take's 1.6 s.
    Take t(1.6);
    t.add(stickOnPuck(r, 1.0), 0.0, -3)
        .add(stickOnPuck(r, 0.6), 0.03, -8)
        .add(netRustle(r), 0.09, -6)
        .add(goalHorn(r, 1.05, 1.4), 0.16, -2)
        .add(crowd(r, roar(1.45, {{0.0, 0.3}, {0.3, 1.0}, {1.45, 0.9}})), 0.15, -4);
    return t.in(kArena);
}

Signal cueDscrd(Rng& r) {
    Take t(0.4);
    t.add(cardSlide(r, 0.14), 0.0, -4).add(cardFlick(r, 0.8), 0.15, -2);
    return t.in(kTable);
}

// End of a turn: a dominant chord resolving home.
Signal cueEndT1(Rng& r) {
    Take t(0.85);
    t.add(organ(r, {{0.0, 0.12, {67, 71, 74}}, {0.16, 0.5, {72, 76, 79}}}, 0.85), 0.0, 0);
    return t.in(kArena);
}

// End of a longer turn: three steps down to the tonic.
Signal cueEndT2(Rng& r) {
    Take t(0.95);
    t.add(organ(r, {{0.0, 0.09, {76}}, {0.11, 0.09, {74}}, {0.22, 0.09, {72}}, {0.33, 0.5, {67, 72, 76}}},
                0.95),
          0.0, 0);
    return t.in(kArena);
}

Signal cueEndT3oh(Rng& r) {
    Take t(1.1);
    t.add(crowd(r, ohh(1.1)), 0.0, 0);
    return t.in(kArena);
}

Signal cueFO1ohh(Rng& r) {
    Take t(1.3);
    // A copy of ohh() with a gentler fall of 3 semitones instead of 5.
    CrowdMood c = ohh(1.0);
    c.glideSemis = -3.0;
    t.add(faceOff(r), 0.0, 0).add(crowd(r, c), 0.2, -5);
    return t.in(kArena);
}

Signal cueFO2Crwd(Rng& r) {
    Take t(1.3);
    t.add(faceOff(r), 0.0, 0).add(crowd(r, cheer(1.1, {{0.0, 0.5}, {0.2, 1.0}, {1.1, 0.7}})), 0.15, -5);
    return t.in(kArena);
}

Signal cueFO3Crwd(Rng& r) {
    Take t(1.3);
    // murmur() sets no fanWhistles, so two are added here.
    CrowdMood c = murmur(1.25);
    c.fanWhistles = 2;
    t.add(faceOff(r), 0.0, 0).add(crowd(r, c), 0.05, -7);
    return t.in(kArena);
}

Signal cueFO4Crwd(Rng& r) {
    Take t(1.4);
    // Starts from cheer() but holds one vowel, halves the glide to 2 semitones, cuts claps from 30
    // to 8 per second and drops the fan whistles, so nothing competes with the referee's whistle
    // at 0 s.
    CrowdMood c = cheer(1.05, {{0.0, 0.4}, {0.3, 0.8}, {1.05, 0.6}});
    c.from = kEh;
    c.to = kEh;
    c.glideSemis = 2.0;
    c.clapsPerSecond = 8.0;
    c.fanWhistles = 0;
    t.add(refereeWhistle(r, {{0.0, 0.13}}, 0.2, 3300.0), 0.0, -4)
        .add(faceOff(r), 0.25, 0)
        .add(crowd(r, c), 0.3, -8);
    return t.in(kArena);
}

// "Your move": a two-note chime, soft enough to hear many times a match.
Signal cueFrmz(Rng&) {
    Take t(0.55);
    t.add(bell(noteHz(76), 0.35, 2.0, 1.2), 0.0, 0).add(bell(noteHz(83), 0.4, 2.0, 1.0), 0.11, -1);
    return t.in(kTable);
}

Signal cueHP(Rng& r) {
    Take t(1.5);
    // The ooh runs from 0.25 s to 1.45 s, inside the 1.5 s take.
    t.add(shotCrack(r, 0.6), 0.0, -4).add(postPing(r), 0.06, 0).add(crowd(r, ooh(1.2)), 0.25, -8);
    return t.in(kArena);
}

// Icing: one long blast.
Signal cueICG(Rng& r) {
    Take t(1.0);
    t.add(refereeWhistle(r, {{0.0, 0.85}}, 1.0, 3150.0), 0.0, 0);
    return t.in(kArena);
}

Signal cueITCP(Rng& r) {
    Take t(0.7);
    t.add(skateStop(r, 0.22), 0.0, -6)
        .add(stickOnPuck(r, 0.5), 0.06, -1)
        .add(puckOnIce(r), 0.09, -12)
        .add(stickOnPuck(r, 0.3), 0.25, -8);
    return t.in(kIce);
}

Signal cueITCP2(Rng& r) {
    Take t(0.7);
    t.add(stickOnPuck(r, 1.0), 0.0, 0)
        .add(stickOnPuck(r, 0.6), 0.09, -5)
        .add(skateStride(r, 0.25), 0.15, -10)
        .add(boardHit(r, 0.25), 0.4, -12);
    return t.in(kIce);
}

Signal cueMN(Rng& r) {
    Take t(1.3);
    t.add(shotCrack(r, 0.7), 0.0, 0)
        .add(whoosh(r, 0.18, 2500.0, 1200.0), 0.02, -14)
        .add(boardHit(r, 0.7), 0.22, -2)
        .add(crowd(r, ohh(1.0)), 0.3, -8);
    return t.in(kArena);
}

// The menu opens: air and a rising arpeggio.
Signal cueMNU(Rng& r) {
    Take t(0.45);
    t.add(whoosh(r, 0.25, 600.0, 3500.0), 0.0, -8)
        .add(blip(noteHz(84), 0.12), 0.03, -4)
        .add(blip(noteHz(88), 0.12), 0.09, -4)
        .add(blip(noteHz(91), 0.25), 0.15, -3);
    return t.in(kTable);
}

Signal cueMP(Rng& r) {
    Take t(1.0);
    t.add(stickOnPuck(r, 0.7), 0.0, -2)
        .add(puckSlide(r, 0.25), 0.03, -16)
        .add(bladeTick(r), 0.24, -6)
        .add(puckSlide(r, 0.3), 0.26, -18)
        .add(boardHit(r, 0.4), 0.6, -6);
    return t.in(kIce);
}

Signal cueNZ1(Rng& r) {
    Take t(1.0);
    t.add(carry(r, {0.0, 0.32, 0.62}, 0.95), 0.0, 0).add(crowd(r, murmur(1.0)), 0.0, -14);
    return t.in(kIce);
}

Signal cueNZOZ(Rng& r) {
    Take t(1.2);
    // building() rises over the whole 1.2 s take, while the four strides are confined to the first
    // 1.1 s.
    t.add(carry(r, {0.0, 0.28, 0.54, 0.78}, 1.1), 0.0, 0).add(crowd(r, building(1.2)), 0.0, -8);
    return t.in(kArena);
}

// A puck flipped out: off the glass and into the seats.
Signal cueOOR1(Rng& r) {
    Take t(1.3);
    t.add(stickOnPuck(r, 0.9), 0.0, -2)
        .add(glassHit(r), 0.16, 0)
        .add(seatClatter(r, 5), 0.5, -6)
        .add(crowd(r, ooh(0.9)), 0.35, -10);
    return t.in(kArena);
}

// A puck lifted clean over the glass: the fans in its way duck, then scramble for it.
Signal cueOOR2(Rng& r) {
    Take t(1.3);
    // ooh() ends on kOh. Ending on kAh instead and adding claps changes the held sound after the
    // puck leaves the rink.
    CrowdMood c = ooh(1.1);
    c.to = kAh;
    c.clapsPerSecond = 6.0;
    t.add(shotCrack(r, 0.6), 0.0, -1)
        .add(whoosh(r, 0.3, 1500.0, 3500.0), 0.02, -12)
        .add(crowd(r, c), 0.2, -6)
        .add(seatClatter(r, 4), 0.55, -9);
    return t.in(kArena);
}

// Off the top of the glass twice and into the netting.
Signal cueOOR3(Rng& r) {
    Take t(1.1);
    t.add(stickOnPuck(r, 1.0), 0.0, -1)
        .add(glassHit(r), 0.12, -1)
        .add(glassHit(r), 0.3, -6)
        .add(netRustle(r), 0.45, -8)
        .add(crowd(r, murmur(1.0)), 0.1, -14);
    return t.in(kArena);
}

// Off-side: two sharp blasts.
Signal cueOS(Rng& r) {
    Take t(0.9);
    t.add(refereeWhistle(r, {{0.0, 0.16}, {0.26, 0.55}}, 0.9, 3300.0), 0.0, 0);
    return t.in(kArena);
}

Signal cueOZ1(Rng& r) {
    Take t(1.0);
    // building() with fewer voices, kept at -12 dB under the skating.
    CrowdMood c = building(1.0);
    c.voices = 25;
    t.add(skateStride(r, 0.25), 0.0, -6)
        .add(skateStop(r, 0.18), 0.3, -6)
        .add(stickOnPuck(r, 0.4), 0.45, -4)
        .add(stickOnPuck(r, 0.3), 0.55, -7)
        .add(crowd(r, c), 0.0, -12);
    return t.in(kIce);
}

Signal cueOZ2(Rng& r) {
    Take t(1.1);
    t.add(skateStride(r, 0.25), 0.0, -6)
        .add(skateStride(r, 0.22), 0.25, -5)
        .add(stickOnPuck(r, 0.8), 0.45, -2)
        .add(puckSlide(r, 0.2), 0.47, -16)
        .add(stickOnPuck(r, 0.3), 0.68, -5)
        .add(crowd(r, ooh(0.6)), 0.5, -9);
    return t.in(kArena);
}

// A card that cannot be played: a low double bump.
Signal cueOpsNext(Rng&) {
    Take t(0.35);
    t.add(bonk(300.0, 0.12), 0.0, 0).add(bonk(225.0, 0.18), 0.13, 0);
    return t.in(kTable);
}

// End of the period: the buzzer, then the organ sends the crowd to the concourse.
Signal cuePRD(Rng& r) {
    Take t(2.9);
    // The fanfare's times begin at 1.00 s, leaving the first second to the buzzer that starts at
    // 0.
    const std::vector<OrganNote> fanfare = {
        {1.00, 0.12, {69}},         {1.15, 0.12, {73}},         {1.30, 0.12, {76}},
        {1.45, 0.25, {81, 76, 73}}, {1.75, 0.12, {78, 74, 69}}, {1.90, 0.85, {81, 76, 73, 69}},
    };
    t.add(periodBuzzer(r, 0.95, 1.1), 0.0, 0)
        .add(organ(r, fanfare, 2.9), 0.0, -3)
        .add(crowd(r, roar(2.9, {{0.0, 0.6}, {1.0, 1.0}, {2.9, 0.5}})), 0.0, -12);
    return t.in(kArena);
}

// The penalty shot and the skaters' parade: the shooter's strides over a hushed house.
Signal cuePSTxxx(Rng& r) {
    Take t(0.65);
    // murmur() with its bed raised from 1.0 to 1.5, mixed at -16 dB under the heartbeat and
    // strides.
    CrowdMood hush = murmur(0.65);
    hush.bed = 1.5;
    t.add(heartbeat(r), 0.0, -4)
        .add(skateStride(r, 0.28), 0.02, -6)
        .add(skateStride(r, 0.26), 0.32, -6)
        .add(crowd(r, hush), 0.0, -16);
    return t.in(kArena);
}

// The penalty-box door slams behind the player, who bangs his stick on the boards.
Signal cuePTYBox1(Rng& r) {
    Take t(1.0);
    t.add(doorSlam(r, 1.0), 0.0, 0).add(boardHit(r, 0.3), 0.38, -10).add(boardHit(r, 0.3), 0.52, -12);
    return t.in(kArena);
}

// The box door creaks open, shuts, and the player drops onto the bench.
Signal cuePTYBox2(Rng& r) {
    Take t(1.1);
    t.add(hingeCreak(r, 0.35), 0.0, -6).add(doorSlam(r, 0.6), 0.38, -1).add(padThump(r), 0.6, -10);
    return t.in(kArena);
}

Signal cuePTYr1(Rng& r) {
    Take t(1.3);
    // The boo comes in at 0.45 s and lasts 0.85 s, ending at 1.3 s, the take's end.
    t.add(refereeWhistle(r, {{0.0, 0.7}}, 0.8), 0.0, 0)
        .add(crowd(r, boo(0.85, {{0.0, 0.5}, {0.2, 1.0}, {0.85, 0.7}})), 0.45, -6);
    return t.in(kArena);
}

Signal cuePTYr2(Rng& r) {
    Take t(1.3);
    // The ooh starts at 0.5 s and lasts 0.8 s, again ending exactly at 1.3 s.
    t.add(refereeWhistle(r, {{0.0, 0.14}, {0.22, 0.55}}, 0.8, 3050.0), 0.0, 0)
        .add(crowd(r, ooh(0.8)), 0.5, -7);
    return t.in(kArena);
}

Signal cuePTYr3(Rng& r) {
    Take t(1.3);
    // A cheer held on one vowel, with few claps and one fan whistle. It enters at 0.45 s, after
    // the three referee blasts have begun.
    CrowdMood hey = cheer(0.85, {{0.0, 0.6}, {0.2, 1.0}, {0.85, 0.6}});
    hey.from = kEh;
    hey.to = kEh;
    hey.clapsPerSecond = 5.0;
    hey.fanWhistles = 1;
    t.add(refereeWhistle(r, {{0.0, 0.12}, {0.18, 0.12}, {0.36, 0.4}}, 0.8, 3250.0), 0.0, 0)
        .add(crowd(r, hey), 0.45, -8);
    return t.in(kArena);
}

Signal cueRBD(Rng& r) {
    Take t(1.0);
    t.add(shotCrack(r, 0.5), 0.0, -2)
        .add(padThump(r), 0.06, 0)
        .add(puckOnIce(r), 0.16, -10)
        .add(skateStride(r, 0.15), 0.22, -14)
        .add(stickOnPuck(r, 1.0), 0.38, -2)
        .add(crowd(r, ooh(0.7)), 0.3, -10);
    return t.in(kArena);
}

Signal cueRCVR(Rng& r) {
    Take t(0.8);
    t.add(skateStop(r, 0.3), 0.0, -3)
        .add(stickOnPuck(r, 0.25), 0.16, -4)
        .add(stickOnPuck(r, 0.2), 0.3, -9)
        .add(skateStride(r, 0.25), 0.45, -10);
    return t.in(kIce);
}

Signal cueSCRS(Rng& r) {
    Take t(1.6);
    t.add(shotCrack(r, 0.8), 0.0, 0)
        .add(netRustle(r), 0.07, -4)
        .add(goalHorn(r, 1.1, 1.45), 0.12, -2)
        .add(crowd(r, roar(1.5, {{0.0, 0.3}, {0.25, 1.0}, {1.5, 0.9}})), 0.1, -4);
    return t.in(kArena);
}

Signal cueSCheer2(Rng& r) {
    Take t(1.5);
    CrowdMood c = cheer(1.5, {{0.0, 0.3}, {0.15, 1.0}, {1.2, 0.9}, {1.5, 0.5}});
    // Claps go from cheer's 30 to 35 per second.
    c.clapsPerSecond = 35.0;
    t.add(crowd(r, c), 0.0, 0);
    return t.in(kArena);
}

Signal cueSLP1(Rng& r) {
    Take t(1.1);
    t.add(swish(r, 0.2, 400.0, 1600.0), 0.0, -8)
        .add(shotCrack(r, 1.0), 0.2, 0)
        .add(whoosh(r, 0.15, 3000.0, 1800.0), 0.21, -16);
    return t.in(kArena);
}

Signal cueSLP2(Rng& r) {
    Take t(1.2);
    t.add(swish(r, 0.18, 500.0, 1900.0), 0.0, -9).add(shotCrack(r, 1.0), 0.18, 0).add(glassHit(r), 0.36, -4);
    return t.in(kArena);
}

Signal cueSPass1(Rng& r) {
    Take t(0.6);
    t.add(swish(r, 0.08, 800.0, 2000.0), 0.0, -14)
        .add(stickOnPuck(r, 0.7), 0.05, -1)
        .add(puckSlide(r, 0.25), 0.06, -15)
        .add(stickOnPuck(r, 0.3), 0.33, -4);
    return t.in(kIce);
}

// A saucer pass: snapped off the ice, lands flat, taken on the tape.
Signal cueSPass2(Rng& r) {
    Take t(0.55);
    t.add(stickOnPuck(r, 0.9), 0.0, 0)
        .add(whoosh(r, 0.12, 2500.0, 1800.0), 0.01, -18)
        .add(puckOnIce(r), 0.15, -10)
        .add(stickOnPuck(r, 0.4), 0.24, -3)
        .add(skateStride(r, 0.18), 0.28, -14);
    return t.in(kIce);
}

Signal cueSVE1(Rng& r) {
    Take t(1.0);
    CrowdMood c = ooh(0.8);
    c.clapsPerSecond = 15.0;
    t.add(gloveCatch(r), 0.02, 0).add(crowd(r, c), 0.15, -8);
    return t.in(kArena);
}

Signal cueSVE2(Rng& r) {
    Take t(0.9);
    t.add(shotCrack(r, 0.6), 0.0, -2)
        .add(padThump(r), 0.07, 0)
        .add(puckOnIce(r), 0.2, -12)
        .add(crowd(r, ohh(0.6)), 0.25, -12);
    return t.in(kArena);
}

Signal cueScardeal(Rng& r) {
    Take t(0.65);
    // Four cards 0.13 s apart, at 0, 0.13, 0.26 and 0.39 s. Each slide starts 5 ms after its
    // flick, and the slides alternate between -1 and -2 dB, so the deal is not perfectly even.
    for (int card = 0; card < 4; ++card) {
        const double at = 0.13 * card;
        t.add(cardFlick(r, 0.8), at, -8).add(cardSlide(r, 0.1), at + 0.005, card % 2 == 0 ? -1 : -2);
    }
    return t.in(kTable);
}

Signal cueSshuffle(Rng& r) {
    Take t(1.0);
    t.add(riffle(r, 1.0), 0.0, 0);
    return t.in(kTable);
}

// Two-line pass: a short tweet, another, then the long call.
Signal cueTLP(Rng& r) {
    Take t(1.0);
    t.add(refereeWhistle(r, {{0.0, 0.11}, {0.18, 0.11}, {0.36, 0.5}}, 1.0, 3000.0), 0.0, 0);
    return t.in(kArena);
}

// Round the back of the net and a backhand jammed at the post.
Signal cueWA(Rng& r) {
    Take t(1.1);
    t.add(skateStride(r, 0.5), 0.0, -4)
        .add(skateStride(r, 0.3), 0.25, -6)
        .add(stickOnPuck(r, 0.3), 0.12, -10)
        .add(stickOnPuck(r, 0.3), 0.2, -10)
        .add(stickOnPuck(r, 0.8), 0.58, -1)
        .add(padThump(r), 0.64, -3)
        .add(crowd(r, ooh(0.65)), 0.4, -10);
    return t.in(kArena);
}

Signal cueWS1(Rng& r) {
    Take t(0.8);
    t.add(swish(r, 0.09, 700.0, 2400.0), 0.0, -10)
        .add(shotCrack(r, 0.45), 0.08, 0)
        .add(stickOnPuck(r, 0.8), 0.08, -4)
        .add(whoosh(r, 0.12, 3200.0, 2000.0), 0.09, -16);
    return t.in(kArena);
}

Signal cueWS2(Rng& r) {
    Take t(0.9);
    t.add(swish(r, 0.08, 800.0, 2600.0), 0.0, -10).add(shotCrack(r, 0.5), 0.07, 0).add(glassHit(r), 0.3, -4);
    return t.in(kArena);
}

// A card flies up to be looked at closely.
Signal cueZoomCrd(Rng& r) {
    Take t(0.45);
    t.add(whoosh(r, 0.3, 400.0, 4000.0), 0.0, -2)
        .add(cardFlick(r, 0.9), 0.28, -4)
        .add(blip(noteHz(91), 0.12, 2.0), 0.27, -10);
    return t.in(kTable);
}

// Table hockey: the puck against a board or a stick.
Signal cueBip(Rng&) {
    Take t(0.12);
    t.add(blip(noteHz(93), 0.06, 2.0), 0.0, -8);
    return t.in(kTable);
}

Signal cueBoo2mn(Rng& r) {
    Take t(1.6);
    // Three fan whistles instead of boo()'s two.
    CrowdMood c = boo(1.6, {{0.0, 0.4}, {0.25, 1.0}, {1.2, 0.9}, {1.6, 0.6}});
    c.fanWhistles = 3;
    t.add(crowd(r, c), 0.0, 0);
    return t.in(kArena);
}

// The array's size comes from rondor::cueNames, and each entry must sit at the same index as its
// name in that list. A new cue goes where the game's list puts it, not in alphabetical order.
constexpr std::array<Recipe, rondor::cueNames.size()> kRecipes = {{
    {"VskBRK.wav", cueBRK},
    {"VskBS.wav", cueBS},
    {"VskBip.wav", cueBip},
    {"VskCHKCrowdBoo.wav", cueCHKCrowdBoo},
    {"VskCHKCrowdRoar.wav", cueCHKCrowdRoar},
    {"VskCHKCrowdX.wav", cueCHKCrowdX},
    {"VskCancel1.wav", cueCancel1},
    {"VskDNZ.wav", cueDNZ},
    {"VskDOZ.wav", cueDOZ},
    {"VskDS.wav", cueDS},
    {"VskDscrd.wav", cueDscrd},
    {"VskEndT1.wav", cueEndT1},
    {"VskEndT2.wav", cueEndT2},
    {"VskEndT3oh.wav", cueEndT3oh},
    {"VskFO1ohh.wav", cueFO1ohh},
    {"VskFO2Crwd.wav", cueFO2Crwd},
    {"VskFO3Crwd.wav", cueFO3Crwd},
    {"VskFO4Crwd.wav", cueFO4Crwd},
    {"VskFrmz.wav", cueFrmz},
    {"VskHP.wav", cueHP},
    {"VskICG.wav", cueICG},
    {"VskITCP.wav", cueITCP},
    {"VskITCP2.wav", cueITCP2},
    {"VskMN.wav", cueMN},
    {"VskMNU.wav", cueMNU},
    {"VskMP.wav", cueMP},
    {"VskNZ1.wav", cueNZ1},
    {"VskNZOZ.wav", cueNZOZ},
    {"VskOOR1.wav", cueOOR1},
    {"VskOOR2.wav", cueOOR2},
    {"VskOOR3.wav", cueOOR3},
    {"VskOS.wav", cueOS},
    {"VskOZ1.wav", cueOZ1},
    {"VskOZ2.wav", cueOZ2},
    {"VskOpsNext.wav", cueOpsNext},
    {"VskPRD.wav", cuePRD},
    {"VskPSTxxx.wav", cuePSTxxx},
    {"VskPTYBox1.wav", cuePTYBox1},
    {"VskPTYBox2.wav", cuePTYBox2},
    {"VskPTYr1.wav", cuePTYr1},
    {"VskPTYr2.wav", cuePTYr2},
    {"VskPTYr3.wav", cuePTYr3},
    {"VskRBD.wav", cueRBD},
    {"VskRCVR.wav", cueRCVR},
    {"VskSCRS.wav", cueSCRS},
    {"VskSCheer2.wav", cueSCheer2},
    {"VskSLP1.wav", cueSLP1},
    {"VskSLP2.wav", cueSLP2},
    {"VskSPass1.wav", cueSPass1},
    {"VskSPass2.wav", cueSPass2},
    {"VskSVE1.wav", cueSVE1},
    {"VskSVE2.wav", cueSVE2},
    {"VskScardeal.wav", cueScardeal},
    {"VskSshuffle.wav", cueSshuffle},
    {"VskTLP.wav", cueTLP},
    {"VskWA.wav", cueWA},
    {"VskWS1.wav", cueWS1},
    {"VskWS2.wav", cueWS2},
    {"VskZoomCrd.wav", cueZoomCrd},
    {"Vskboo2mn.wav", cueBoo2mn},
}};

// Runs at compile time and compares string contents. It returns false at the first index whose
// name differs, so a misspelled or misplaced recipe fails the build through the static_assert
// below.
constexpr bool sameOrderAsGame() {
    for (std::size_t i = 0; i < kRecipes.size(); ++i)
        if (kRecipes[i].name != rondor::cueNames[i]) return false;
    return true;
}
static_assert(sameOrderAsGame(), "every cue the game names needs its recipe, in the game's order");

} // namespace

// Returns the table itself, which has static storage duration, so callers can keep the reference.
const std::array<Recipe, rondor::cueNames.size()>& recipes() {
    return kRecipes;
}

Signal render(const Recipe& recipe) {
    // A fresh generator per call, seeded from the file name, so rendering cues in any order, or
    // only one, gives the same samples for each.
    Rng rng(seedFromName(recipe.name));
    return recipe.make(rng);
}

} // namespace soundgen
