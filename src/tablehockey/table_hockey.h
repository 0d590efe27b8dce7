#pragma once
// Table hockey on the rink picture between periods: the player's stick on the
// pointer, the computer's stick, the puck, the goals and their banner, the
// three commands ("Jouez au HOCKEY de Table", "PAUSE", "Terminez HOCKEY de
// Table"). The physics runs only while a game is being played, at a fixed
// step of `tickMs`, on the rink's table-hockey timer.

#include "core/ports.h"
#include "core/rink_context.h"
#include "platform/scheduler.h"
#include "tablehockey/table_physics.h"

namespace rondor {

class TableHockey final : public TableHockeyPort {
  public:
    // One physics step. The table's speeds are per step; at this step the puck
    // at its starting speed crosses the table in about two thirds of a second.
    static constexpr Millis tickMs = 16;
    // After a slow frame the game catches up by at most this many steps.
    static constexpr int mostStepsAtOnce = 4;

    explicit TableHockey(RinkContext& ctx) : ctx_(ctx) {}

    // Lays out the table's pieces (hidden) and wires its commands.
    void build();

    // The intermission offers the game: the commands come on the rink.
    void Offer();
    // "Jouez au HOCKEY de Table": a game starts, or a paused one goes on.
    void StartOrResume();
    void Pause();
    // "Terminez HOCKEY de Table": back to the intermission.
    void End();
    // The pointer over the rink picture, in its own twips.
    void PointerAt(double x, double y);

    // TableHockeyPort
    bool playing() const override;
    void physicsTick() override;
    void rimLight(bool running) override;

    const tablehockey::Table& table() const { return table_; }

  private:
    void step();
    void placePieces();

    RinkContext& ctx_;
    tablehockey::Table table_;
    Millis lastStep_ = 0;
    Colour startFace_ = 0;       // the start command's own colour, between blinks
    bool paused_ = false;        // a game is paused: the start command resumes it
    bool piecesOnTable_ = false; // the puck, the sticks and the goals are on the table
};

} // namespace rondor
