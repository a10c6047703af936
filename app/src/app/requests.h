#pragma once
// What commands do to the application as a whole (their rows' App handlers call these, in
// app/input/commands.cpp), and the batch's board context: the branch clipboard and Copy SGF,
// analysis stops, dead stones, findings, tools and modes, the layout history, zoom and the
// windows.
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

namespace moriv::app {
struct App;
}

namespace moriv::docking {
enum class AreaCommand : std::uint8_t;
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
// Cut Branch: copies the branch, then deletes it.
void copy_and_cut_branch(App& app);
// Starts the "copy" task: the whole record with its analysis, as a save writes it.
void copy_sgf(App& app);
// The "copy" task's answer: the text goes to the clipboard, a failure becomes a warning.
void record_copied(App& app,
                   std::optional<std::string> text,
                   const std::optional<std::string>& failure);
// The clipboard's SGF as a variation from the current node.
void paste_branch(App& app);
// The clipboard's SGF as the open record.
void paste_sgf(App& app);

// Sets the node's dead stones to the points (remembering them as the last marking when they
// cover a chain) and moves the application to the node.
void mark_dead_stones(App& app, game::NodeKey node, std::vector<game::Point> points);

void stop_all(App& app);
// Stop All: the analysis and the training drills.
void stop_all_work(App& app);
void auto_mark_dead(App& app);
// The node before the next (forward) or previous finding along the line: where the losing
// move is about to be played.
std::optional<game::NodeKey> step_to_finding(const App& app, bool forward);
void step_finding(App& app, bool forward);

// Score while another tool is in hand remembers it; Score again gives it back.
void select_tool(App& app, input::actions::Action tool);
// A tool command: the tool, and any region drag half made is dropped.
void choose_tool(App& app, input::actions::Action tool);
// Region or ExcludeRegion; the same again puts the Play tool back.
void start_region_tool(App& app, input::actions::Action tool);

void set_guess_mode(App& app, bool on);
void stop_playing(App& app);
void start_playing(App& app, game::Color colour, game::NodeKey node);
// Guess mode on or off; a game against the engine ends.
void toggle_guess_mode(App& app);
// Analysis mode: neither guessing nor playing the engine.
void back_to_analysis(App& app);
// Play as White or Black against the engine; the same side again stops the game.
void play_as(App& app, game::Color colour);
// Autoplay on or off.
void toggle_autoplay(App& app);
// To the previous (forward false) or next variation at the nearest fork.
void tree_step(App& app, bool forward);

void layout_undo(App& app);
void layout_redo(App& app);
// Makes the first board area of the main window the focused one when the focus is elsewhere.
void focus_board_area(App& app);

// A layout command on the focused area or the whole layout, as one layout history step.
void area_operation(App& app, moriv::docking::AreaCommand command);

// The interface zoom after a zoom step: +1, -1, or 0 for 100%.
float zoomed(float scale, int step);
void zoom(App& app, int step);

// Help › Check for Updates…: the check thread wakes and the answer is shown even when it
// finds nothing. A run without the thread (no download server) says so.
void check_for_updates(App& app);
// Opens the engine window at the tab it was left on, or closes it.
void toggle_engine_setup(App& app);
// Recompute Analysis: at once, or after "Discard all analysis?" when there is analysis to lose.
void recompute_analysis(App& app);

// Closes the window in front: the pop-out window whose keys pressed it, else the one that has
// the focus (its OS window's, or for pop-outs drawn inside the main window the one holding
// the main window's keyboard), else the first open window of the requests' own. A pop-out
// closes as one step of the layout history.
void close_window(App& app);

}  // namespace moriv::app::requests
