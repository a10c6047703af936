#pragma once
// Whether a command can run now, and whether a toggle or choice command is on: both decided
// for every command from one small snapshot of the application's state, built fresh for each
// use (once for the frame's command runner, once per menu frame) and never stored.
//
// Thread contract: UI thread only.
#include <cstdint>

#include "input/actions.h"
#include "record_walks.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::availability {

// The walks of the line (the next move, branches, forks, comments, findings either way) are
// the record fields kept between frames (record_walks.h).
struct CommandContext : record_walks::Walks {
    std::uint64_t area_count = 0;  // areas of the window that holds the focused area
    std::uint8_t focused_editor = 255;
    // 1: the focused area is the fixed half of its split; 0: it is a half of a split with a
    // fixed other half or no fixed half; 2: it has no parent split.
    std::uint8_t fixed_half = 2;
    bool maximized = false;
    bool focus_mode = false;
    // 2: no area has the focus; 1: the focused area is the only one of a detached window;
    // 0: any other focused area.
    std::uint8_t focus = 2;
    std::uint8_t tool_command = 255;
    std::uint8_t analysis_mode = 0;
    // 2: no record context (the record fields below are then not filled); else 1 when the
    // current node has a parent.
    std::uint8_t has_parent = 2;
    bool has_next_variation = false;
    bool has_previous_variation = false;
    bool can_search = true;
    bool has_marks = false;
    bool has_drawings = false;
    bool has_territory = false;
    bool can_guess_dead = false;
    bool has_regions = false;
    bool can_zoom_in = false;
    bool can_zoom_out = false;
    bool not_actual_size = false;
    std::uint8_t play_side = 2;  // 0 black, 1 white, 2 none
    bool can_undo = false;
    bool can_redo = false;
    bool region_tool = false;
    bool exclude_region_tool = false;
    bool autoplay = false;
    bool guessing = false;
    // The engine's opinion is held back (a game against it, an open guess): the findings,
    // which are its verdicts, cannot be walked.
    bool opinion_hidden = false;
    bool engine_ready = false;
    bool has_board = false;
};

// Every field but the record fields (has_parent is 2).
CommandContext command_context(const App& app);

// The record fields from the open record and the current node.
void fill_record(CommandContext& ctx, const App& app);

// Both of the above.
CommandContext full_context(const App& app);

// Whether the command's availability rule reads a record field (false only for the commands
// the bar's icon strip shows on every frame: the analysis modes, Back to Analysis, Stop All).
bool reads_record(input::actions::Action action);

// One frame's questions about what can run, with the record fields filled on the first
// question whose rule reads them. The menu bar asks about its icon strip on every frame but
// about its rows only while a menu is open: walking a record's line for the closed bar cost
// the first frame after a long record arrived as much as a full walk of it.
class DeferredContext {
public:
    explicit DeferredContext(const App& app);

    bool enabled(input::actions::Action action);

    // Whether a toggle is on reads no record field.
    std::uint8_t checked(input::actions::Action action) const;

    // Whether the record fields were filled (tests).
    bool record_filled() const { return filled_; }

private:
    const App* app_;
    CommandContext ctx_;
    bool filled_ = false;
};

// 0 off, 1 on, 2 not a toggle.
std::uint8_t checked(const CommandContext& ctx, input::actions::Action action);

// Whether the command may run now.
bool enabled(const CommandContext& ctx, input::actions::Action action);

// The commands that need a ready engine unless they are on (so a running mode can be
// switched off).
bool engine_gated(input::actions::Action action);

// Whether the engine rule alone lets the command run: what the frame's runner applies.
bool passes_engine_rule(const CommandContext& ctx, input::actions::Action action);

// The interface zoom after one step (+1 or -1) from z, in steps of 0.05 within 0.5 to 3.0.
float zoom_step(float z, int step);

}  // namespace moriv::app::availability
