#pragma once
// The engine's state in words: the status text under the engine icon (its tooltip and the
// popover's first line), the banner the popover shows with its buttons, the message of an
// empty board, chart or graph area, the buttons' labels and the analysis progress line.
//
// Thread contract: pure functions of their arguments; UI thread (they read the catalogue).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_state.h"

namespace moriv::app::panels::engine_status {

enum class Progress : std::uint8_t { None, Spinner, Fraction };
enum class Tone : std::uint8_t { Ready, Working, Problem };

struct IndicatorText {
    std::optional<std::string> text;  // none when the engine is ready
    Progress progress = Progress::None;
    float fraction = 0.0F;  // the share done, with Progress::Fraction
    Tone tone = Tone::Ready;
};

// An engine button of the popover and of the empty areas; the frame carries it out.
struct BannerAction {
    enum class Kind : std::uint8_t {
        Retry,
        UseCpu,
        Configure,
        OpenSetup,
        TrainingToggle,
        TrainingSetUp,
        // Ends an engine that is tuning itself.
        Cancel,
        // Opens the Model tab, for an engine that could not load its network file.
        ChooseModel,
        // Retry under the words for an engine whose tuning the player cancelled.
        StartAgain,
        // ChooseModel under the words for a network file that is missing.
        PickModel,
        // Opens the Engine tab, under "Choose…", for an engine that did not answer.
        ChooseEngine,
        // Retry under the words for an engine that stopped answering mid-session.
        Restart,
    };
    Kind kind = Kind::Retry;
    bool on = false;  // TrainingToggle: start (true) or stop a contribution run
    bool operator==(const BannerAction&) const = default;
};

// What the popover shows about a problem.
struct Banner {
    std::string text;
    std::vector<std::string> detail;  // the newest output lines, at most 20, oldest first
    std::vector<BannerAction> actions;
};

struct EmptyBoardText {
    std::optional<std::string> text;
    std::optional<BannerAction> action;
};

IndicatorText indicator_text(const engine::IndicatorState& state);

// The indicator's text, or "Engine ready" where it has none.
std::string caption(const engine::IndicatorState& state);

// The reason or failure text the state carries, for the caption's tooltip; none otherwise.
std::optional<std::string> reason(const engine::IndicatorState& state);

// The last min(20, n) lines, oldest first.
std::vector<std::string> recent_lines(const std::deque<std::string>& lines);

// True when the engine's report says KataGo could not load its network file ("Error loading
// or parsing model file …"): another model, not another backend, is the remedy.
bool model_unreadable(std::string_view report);

// True when the engine's death report says the program ended it for saying nothing past its
// queries' pace.
bool stopped_answering(std::string_view report);

// The reason an Absent engine carries when only its network file is missing; with the path
// the settings name, when they name one.
struct MissingModel {
    std::optional<std::string> path;
};

std::optional<MissingModel> missing_model(std::string_view reason);

// What a failed start offers after Try again when its model is not the cause: a CPU build set
// up in place of the graphics-card build the program installed, or, in a build that downloads
// nothing, Choose… for another KataGo; or nothing more.
enum class FailedRemedy : std::uint8_t { None, UseCpu, ChooseEngine };

// What a failed graphics-card build the program installed is offered: a CPU build where the
// build downloads, else Choose….
FailedRemedy graphics_build_remedy(bool downloads);

// The buttons of a failed start whose report is `message`: Try again, then another model for a
// network file KataGo could not load, else the remedy.
std::vector<BannerAction> failed_actions(std::string_view message, FailedRemedy remedy);

// The banner of an Absent (no setup job running), Restarting, Failed or tuning engine; none
// otherwise. `remedy`: what a failed start offers besides Try again (`failed_actions`).
std::optional<Banner> banners(const engine::IndicatorState& state,
                              const std::deque<std::string>& lines,
                              bool setup_running,
                              FailedRemedy remedy);

// What an empty board, chart or graph area says instead of analysis. `busy`: the scheduler
// has queries in flight; `whole_game`: the area is about the game, not the position; `key`:
// the key bound to the command that would analyse it.
EmptyBoardText empty_board_text(const engine::IndicatorState& state,
                                bool busy,
                                bool whole_game,
                                const std::optional<std::string>& key);

std::string banner_action_label(const BannerAction& action);

// "Analysis idle", "Continuous analysis" or "Analysis: 3 of 5 tasks complete".
std::string progress_line(bool active, bool continuous, std::uint64_t done, std::uint64_t total);

}  // namespace moriv::app::panels::engine_status
