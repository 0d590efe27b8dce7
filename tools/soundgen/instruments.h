#pragma once
// The sound sources of the rink, the stands and the card table. Each returns a signal whose peak
// is 1, so that a cue mixes them by ear in decibels.
#include "dsp.h"

#include <vector>

namespace soundgen {

// Vowel formants (Hz) of an adult voice; a crowd shouts "ah", "yeah", "oh", "ooh" and "boo".
struct Vowel {
    double f1, f2, f3;
};
inline constexpr Vowel kAh{730.0, 1090.0, 2440.0};
inline constexpr Vowel kEh{530.0, 1840.0, 2480.0};
inline constexpr Vowel kOh{570.0, 840.0, 2410.0};
inline constexpr Vowel kOo{300.0, 870.0, 2240.0};
inline constexpr Vowel kUh{640.0, 1190.0, 2390.0};

struct CrowdMood {
    double seconds = 1.0;
    int voices = 40;
    double pitchLo = 110.0, pitchHi = 330.0; // spread of the voices, low men to high children
    Vowel from = kAh, to = kAh;              // vowel at the start and at the end of every voice
    double glideSemis = 0.0;                 // pitch change over a voice (+ rises, - falls)
    double onsetSpread = 0.2;                // seconds over which the voices come in
    double attack = 0.08;                    // seconds for a voice to reach full strength
    double holdLo = 0.6, holdHi = 1.0;       // length of a voice
    double breath = 0.25;                    // share of noise in the voice: shouting is breathy
    double bed = 0.5;                        // the hubbub under the voices
    double clapsPerSecond = 0.0;
    int fanWhistles = 0;
    Envelope level{{0.0, 1.0}}; // overall swell of the stands
};
Signal crowd(Rng& rng, const CrowdMood& mood);

// Referee's pea whistle: the pea rattling in the chamber gives the trill.
struct Blast {
    double start, length, strength = 1.0;
};
Signal refereeWhistle(Rng& rng, const std::vector<Blast>& blasts, double seconds, double pitchHz = 3150.0);

// Arena organ: drawbar registration, percussion on the third harmonic, key click, rotary speaker.
struct OrganNote {
    double start, length;
    std::vector<int> keys; // MIDI note numbers sounding together
    double velocity = 1.0;
};
Signal organ(Rng& rng, const std::vector<OrganNote>& notes, double seconds);

Signal goalHorn(Rng& rng, double length, double seconds);
Signal periodBuzzer(Rng& rng, double length, double seconds);

// Sticks, puck, skates, goal and rink.
Signal stickOnPuck(Rng& rng, double hardness); // 0 soft cradle .. 1 hard snap
Signal shotCrack(Rng& rng, double power);      // wrist (0.4) to slap shot (1)
Signal swish(Rng& rng, double seconds, double fromHz, double toHz);
Signal skateStride(Rng& rng, double seconds);
Signal skateStop(Rng& rng, double seconds);
Signal boardHit(Rng& rng, double strength); // puck or body against the boards, glass rattling
Signal glassHit(Rng& rng);
Signal postPing(Rng& rng);
Signal padThump(Rng& rng);
Signal gloveCatch(Rng& rng);
Signal puckSlide(Rng& rng, double seconds);
Signal puckOnIce(Rng& rng); // the drop at a face-off, a bounce
Signal bladeTick(Rng& rng); // the puck off a skate blade
Signal netRustle(Rng& rng);
Signal seatClatter(Rng& rng, int bounces); // a puck bouncing among the seats
Signal doorSlam(Rng& rng, double strength);
Signal hingeCreak(Rng& rng, double seconds);
Signal heartbeat(Rng& rng);

// The card table.
Signal cardFlick(Rng& rng, double brightness);
Signal cardSlide(Rng& rng, double seconds);
Signal riffle(Rng& rng, double seconds);

// Menu sounds.
Signal bell(double hz, double seconds, double ratio, double index);
Signal blip(double hz, double seconds, double glideSemis = 0.0);
Signal bonk(double hz, double seconds);
Signal whoosh(Rng& rng, double seconds, double fromHz, double toHz);

} // namespace soundgen
