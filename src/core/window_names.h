#pragma once
// The names of the game's windows, each written once. A window class takes its
// name from here, and whoever loads, finds or unloads a window by name uses the
// same constant.

namespace rondor::window_names {

inline constexpr const char* start = "Form1";
inline constexpr const char* rink = "HockeyRDForm";
inline constexpr const char* countdown = "FormCountDown";
inline constexpr const char* intermission = "FrmPeriod";
inline constexpr const char* menu = "MenuPage2";
inline constexpr const char* exitConfirmation = "FormSortie";
inline constexpr const char* cardTable = "FrmCRDlist";
inline constexpr const char* cardViewer = "FormViewCrds";
inline constexpr const char* cardDetails = "FrmActualCards";
inline constexpr const char* instructions = "FrmHlpRDHI";
inline constexpr const char* htmlInstructions = "FrmHTMLInstr";
inline constexpr const char* htmlCardList = "FrmCardListHTML";
inline constexpr const char* spotPictures = "RinkSPOTSetYLW";
inline constexpr const char* agedIcePictures = "RinkFormAGE";
inline constexpr const char* colouredIcePictures = "RinkArcEnCiel";
inline constexpr const char* bilan = "FrmBilan";
inline constexpr const char* notice = "FrmAvis";
// The skin's window that shows every kind of control.
inline constexpr const char* demo = "DemoForm";

} // namespace rondor::window_names
