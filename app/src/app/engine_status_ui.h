#pragma once
// The engine's status in the menu bar and its figures: what the App keeps for them between
// frames (the state kind last seen, the chosen action, the statistics history), the frame's
// steps that draw the icon, caption and popover, the sampler, and the engine buttons' effects.
//
// Thread contract: UI thread only.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <imgui.h>

#include "engine_stats.h"
#include "panels/engine_stats/view.h"
#include "panels/engine_status/texts.h"
#include "panels/node_props/state.h"

namespace moriv::app {

struct App;

struct EngineStatusUi {
    // The kind of the indicator state last seen (its variant index); none before the first
    // frame, so that a program started without an engine opens the popover at once.
    std::optional<std::size_t> remembered_kind;
    // The button pressed in the popover this frame, carried out after the menu bar.
    std::optional<panels::engine_status::BannerAction> chosen;
    engine_stats::StatsState stats;
    // Set when a sample was taken this frame: the frame then wakes for the next one.
    bool sampled = false;
    // Opens (true) or closes (false) the popover in the next menu bar step.
    std::optional<bool> popover_request;
    // The popover was up in the last menu bar step: it asks, and the board's message does not.
    bool popover_shown = false;
    // The popover opened by itself for a change of the engine's state and was not touched
    // since: it closes by itself once the engine is ready again.
    bool opened_itself = false;
};

// The status and record-detail panels' memory: the engine status icon and statistics, and the
// SGF Properties areas' edits.
struct StatusPanels {
    EngineStatusUi engine;
    panels::node_props::NodePropsState props;
};

namespace engine_status_ui {

// Draws the icon (`side` pixels wide, 0: its own size) at the cursor of the menu bar, opens the
// popover by itself when the engine became absent, restarting or failed (and closes it again
// when it opened so and the engine is ready again), draws the caption while the popover is
// closed and the popover while it is open; the icon's hint shows only while it is closed. The
// chosen button waits in `app.status_panels.engine.chosen`.
void engine_status_step(App& app, bool& repaint, float side = 0);

// Carries out the button chosen in the menu bar's step or an area's message, if any.
void after_menu_bar(App& app);

// At the end of the frame: while something samples the figures, wake for the next sample.
void end_frame(App& app, std::optional<std::chrono::steady_clock::time_point>& wake_at);

// The tabs of the Engine & Model window, in its order.
enum class EngineTab : std::uint8_t { Engine, Model, Logs, Advanced, Training };

// Opens the Engine & Model window at `tab`, asks for the catalogues it lacks and works out
// afresh which engine and model are in use (the resolution comes back as an event).
void open_engine_window(App& app, EngineTab tab);

// Carries out an engine button: Retry relaunches the engine; Configure and Set up open the
// Engine & Model window at its Engine tab, Set up KataGo Training at its Training tab; the CPU
// back-end choice and the training contribution, which this build does not have, say so.
void handle_engine_action(App& app, const panels::engine_status::BannerAction& action);

// What a failed start offers besides Try again: in a build that downloads nothing, Choose…
// for another KataGo; else a CPU build in place of a graphics-card build the program
// installed (the player's own KataGo has none); else nothing.
panels::engine_status::FailedRemedy failed_remedy(const App& app);

// Takes a sample when one is due (every 250 ms); answers whether it took one.
bool refresh_stats(App& app, std::chrono::steady_clock::time_point now);

EngineStatsView board_stats_status(const App& app);

// The number of positions the open record holds an analysis for.
std::size_t positions_analyzed(const App& app);

// The key bound to a command, as the board's empty message names it.
std::optional<std::string> key_text(const App& app, bool whole_game);

// The empty message of an area about the game or the position, from the engine's state.
panels::engine_status::EmptyBoardText empty_text(const App& app, bool whole_game);

// Whether the board's message carries the engine's button (set one up, try again): one place
// asks at a time, and the other areas only say what the engine is doing. Not while the status
// popover or Set Up Analysis is up, which ask themselves.
bool board_asks(const App& app);

// The empty message of a board or graph area (about the position: at the foot of the area;
// about the game: in its middle); with `asks`, its button beside it, a click carried out
// after the frame's areas. Draws nothing when the engine is ready and busy.
void show_empty_message(App& app, ImGuiID id, ImVec2 min, ImVec2 max, bool whole_game, bool asks);

}  // namespace engine_status_ui
}  // namespace moriv::app
