#pragma once
// The rink's message banner `LblPeriodOver` and its timer `TimerPeriod`: "JOUÉZ, "
// with a team's name, the messages of the shuffle and the deal, the end of the
// period. A message stays until the timer's tick takes it down; what happens
// then is remembered with the message, never read back from the banner, and
// so is whose "JOUÉZ, " it says (`prompts`).

#include "core/rink_context.h"
#include "core/rink_layout.h"

#include <string>
#include <string_view>

namespace rondor {

// What taking a message down does besides.
enum class AfterMessage {
    nothing,
    // "Les Joueurs sont sur la Patinoire": the deal can start.
    dealMayStart,
    // The discard request: the teammates are free again.
    teammatesFree,
};

class RinkMessage {
  public:
    explicit RinkMessage(RinkContext& ctx);

    // Claims the banner's timer and gives it its usual interval and its tick.
    void build();

    Control& banner() const;
    bool shown() const;

    // Writes the text on the banner and shows it across the rink (or the
    // window, while the rink is hidden for a show).
    void show(std::string_view text, AfterMessage then = AfterMessage::nothing,
              double top = rink_layout::messageTop);
    // Writes the text without showing the banner: a message nobody sees.
    void write(std::string_view text, AfterMessage then = AfterMessage::nothing);
    // "JOUÉZ, " and the team name across the rink, 16-point, on the ice colour.
    void showPrompt(std::string_view teamName, Colour textColour);
    // The same words in the banner's present look.
    void showPromptText(std::string_view teamName);
    // Writes and shows a text that leaves the message's follow-up as it was.
    void showText(std::string_view text, double top = rink_layout::messageTop);
    // The last text written on the banner, shown or not, is "JOUÉZ, " with the
    // name this side's team bears now.
    bool prompts(PlaySide side) const;

    // The timer that takes the message down: started with the interval it
    // has (whoever set one last), or re-timed; stopped (the message stays).
    void startTimer();
    void startTimer(int ms);
    void setTimerInterval(int ms);
    void stopTimer();
    // The banner says the period is over: its timer's next tick opens the
    // intermission, and stopTimer leaves it running until then.
    void keepUntilTheIntermission();

    // The tick: the message comes down, with the options panel, and the
    // message's own follow-up; once the period is over, the intermission.
    void TimerPeriodTick();

  private:
    RinkContext& ctx_;
    TimerHandle timer_;
    bool periodEnd_ = false;
    AfterMessage then_ = AfterMessage::nothing;
    // The banner says "JOUÉZ, " to the team of that name.
    bool prompting_ = false;
    std::string promptedTeam_;
};

} // namespace rondor
