#pragma once
// Running what commands ask of the application as a whole (AppRequest), and the handlers
// behind the requests: the branch clipboard and Copy SGF, analysis stops, dead stones,
// findings, tools and modes, the layout history, zoom and the window requests.
//
// Windows and dialogs this build does not draw yet still get their open flag in
// CommandState::windows, and the user is told in a notice that the window is not there yet.
//
// Thread contract: UI thread only. Copy SGF hands the record to the background task "copy",
// whose text comes back in an event and goes to the clipboard on the UI thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/point.h"

#include "board/action_context.h"
#include "input/actions.h"
#include "input/requests.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::requests {

// The action context of the current board area on the application's current node, for one
// batch of commands. Building it ties the record's history to the step numbers of the layout
// history before board_views::action_context prunes stale redo steps. finish() hands the
// marks the batch left to the frame and moves the application to the context's node.
class BoardContext {
public:
    explicit BoardContext(App& app);
    // The same on another node of the record.
    BoardContext(App& app, game::NodeKey node);
    BoardContext(const BoardContext&) = delete;
    BoardContext& operator=(const BoardContext&) = delete;
    void finish();

    App& app;
    // Where the batch stands; the context moves it.
    game::NodeKey cursor;
    ActionContext ctx;
};

// The record's history numbers its steps from the layout history's counter, so that Undo and
// Redo can tell which change came last. Run before any edit of a frame (a new record comes
// with a history of its own).
void link_histories(App& app);

// Runs one request to its end, or hands it to a window or a background task.
void run_request(App& app, const input::AppRequest& request);

// The least search on a position whose ownership marks its dead stones.
inline constexpr std::uint32_t DEAD_STONE_MIN_VISITS = 40;

// The dead stones the engine's ownership gives the node: it needs at least
// DEAD_STONE_MIN_VISITS visits and an ownership map; chains whose mean ownership from their own
// side is below -0.55.
std::optional<std::vector<game::Point>> node_territory(const App& app, game::NodeKey node);

// Puts the current node's branch on the clipboard as SGF.
void copy_branch(App& app);
// Deletes the current node's branch (Cut Branch copies it first).
void cut_branch(App& app);
// Starts the "copy" task: the whole record with its analysis, as a save writes it.
void copy_sgf(App& app);
// The "copy" task's answer: the text goes to the clipboard, a failure becomes a warning.
void record_copied(App& app, std::optional<std::string> text, std::optional<std::string> failure);
// The clipboard's SGF as a variation from the current node.
void paste_branch(App& app);
// The clipboard's SGF as the open record.
void paste_sgf(App& app);

// Sets the node's dead stones to the points (remembering them as the last marking when they
// cover a chain) and moves the application to the node.
void mark_dead_stones(App& app, game::NodeKey node, std::vector<game::Point> points);

void stop_all(App& app);
void auto_mark_dead(App& app);
// The node before the next (forward) or previous finding along the line: where the losing
// move is about to be played.
std::optional<game::NodeKey> step_to_finding(const App& app, bool forward);
void step_finding(App& app, bool forward);

// The tool a tool command selects (its own value); none for any other command.
std::optional<input::actions::Action> tool_of_action(input::actions::Action action);
// Score while another tool is in hand remembers it; Score again gives it back.
void select_tool(App& app, input::actions::Action tool);
// Region or ExcludeRegion; the same again puts the Play tool back.
void start_region_tool(App& app, input::actions::Action tool);

void set_guess_mode(App& app, bool on);
void stop_playing(App& app);
void start_playing(App& app, game::Color colour, game::NodeKey node);

void layout_undo(App& app);
void layout_redo(App& app);
// Makes the first board area of the main window the focused one when the focus is elsewhere.
void focus_board_area(App& app);

// The interface zoom after a Zoom request: +1, -1, or 0 for 100%.
float zoomed(float scale, int step);

}  // namespace moriv::app::requests
