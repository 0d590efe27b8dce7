#pragma once
#include <array>
#include <string_view>

namespace rondor {

// Every sound cue the game plays, by file name in the OffSNDSon folder beside the program.
// The game looks cues up here; tools/soundgen synthesises exactly this list at build time.
// Names are case-sensitive ("Vskboo2mn.wav" has a lower-case b).
inline constexpr std::array<std::string_view, 59> cueNames = {
    "VskBRK.wav",     "VskBS.wav",       "VskCHKCrowdBoo.wav", "VskCHKCrowdRoar.wav", "VskCHKCrowdX.wav",
    "VskCancel1.wav", "VskDNZ.wav",      "VskDOZ.wav",         "VskDS.wav",           "VskDscrd.wav",
    "VskEndT1.wav",   "VskEndT2.wav",    "VskEndT3oh.wav",     "VskFO1ohh.wav",       "VskFO2Crwd.wav",
    "VskFO3Crwd.wav", "VskFO4Crwd.wav",  "VskFrmz.wav",        "VskHP.wav",           "VskICG.wav",
    "VskITCP.wav",    "VskITCP2.wav",    "VskMN.wav",          "VskMNU.wav",          "VskMP.wav",
    "VskNZ1.wav",     "VskNZOZ.wav",     "VskOOR1.wav",        "VskOOR2.wav",         "VskOOR3.wav",
    "VskOS.wav",      "VskOZ1.wav",      "VskOZ2.wav",         "VskOpsNext.wav",      "VskPRD.wav",
    "VskPSTxxx.wav",  "VskPTYBox1.wav",  "VskPTYBox2.wav",     "VskPTYr1.wav",        "VskPTYr2.wav",
    "VskPTYr3.wav",   "VskRBD.wav",      "VskRCVR.wav",        "VskSCRS.wav",         "VskSCheer2.wav",
    "VskSLP1.wav",    "VskSLP2.wav",     "VskSPass1.wav",      "VskSPass2.wav",       "VskSVE1.wav",
    "VskSVE2.wav",    "VskScardeal.wav", "VskSshuffle.wav",    "VskTLP.wav",          "VskWA.wav",
    "VskWS1.wav",     "VskWS2.wav",      "VskZoomCrd.wav",     "Vskboo2mn.wav",
};

} // namespace rondor
