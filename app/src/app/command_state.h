#pragma once
// What running commands keeps between frames: the tool in hand, the analysis mode, guess mode,
// the game against the engine, autoplay, the open flags of the windows the requests open, the
// window requests the frame carries out, and the chart series cache's key.
//
// Light on purpose (no runtime headers): App holds it.
//
// Thread contract: UI thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/game/point.h"
#include "moriv/review/classes.h"
#include "moriv/review/settle.h"

#include "board/guess.h"
#include "input/actions.h"

namespace moriv::engine {
class Scheduler;
}

namespace moriv::app {

// The analysis modes of the Analysis menu; one runs at a time.
enum class AnalysisMode : std::uint8_t {
    None = 0,
    Deeper = 1,
    Equalize = 2,
    Sweep = 3,
    Alternatives = 4
};

// Why a mode ended by itself.
enum class ModeStopReason : std::uint8_t { Refused = 0, Done = 1, Unanswered = 2 };

struct ModeState {
    AnalysisMode mode = AnalysisMode::None;
    game::NodeKey node;       // where the mode works
    std::uint32_t steps = 0;  // passes at that node, saturating
    review::SettleWindow settle;
};

// The search the engine's move waits for at one position of a game against it, and what
// became of it since it was asked.
struct ReplySearch {
    game::NodeKey node;
    // The scheduler it was asked of, and that engine's restarts by then: another one, or a
    // restart since, took the search along.
    std::weak_ptr<moriv::engine::Scheduler> scheduler;
    std::uint32_t restarts = 0;
    bool failed = false;  // it was not sent, or a query of the position failed since
    bool reset = false;   // the scheduler has let go of what it had in flight since (a restart)
    bool ready = false;   // the engine said it was ready, after that reset if one came
    bool again = false;   // asked a second time, after the first was lost
};

// Playing a colour against the engine.
struct PlayState {
    std::optional<game::Color> colour;
    std::optional<game::NodeKey> start;
    std::optional<ReplySearch> reply;
    std::set<game::NodeKey> replied;  // positions the engine has played at
    // Positions where the engine could not choose its move: the player may play it there.
    std::set<game::NodeKey> left_to_player;
};

// The open flags of the windows the requests open. A window whose drawing is not in this
// build says so when its flag is raised.
struct WindowFlags {
    bool new_game = false;
    bool open_from_server = false;
    bool open_from_url = false;
    bool settings = false;
    std::uint8_t settings_tab = 0;
    bool engine_setup = false;
    std::uint8_t engine_setup_tab = 0;
    bool game_info = false;
    bool reanalyze = false;
    bool help = false;
    bool shortcuts = false;
    bool logs = false;
    bool credits = false;
    bool report_bug = false;
    bool suggestion = false;
    bool layout_name_prompt = false;
    bool find_bar = false;
    bool find_bar_focus = false;
    bool recompute_question = false;
    bool updates_asked = false;
    std::optional<std::uint8_t> standard_layout_switch;  // the experience asked for
};

// The chart series cache's bookkeeping: the series is rebuilt when its key changes or a flag
// asks for it; the version tells readers that it was.
struct ChartCache {
    struct Key {
        review::FindingsFilter filter;
        // The Game's own kept list where it can be: a long line is held, not copied.
        std::shared_ptr<const std::vector<game::NodeKey>> path;
        std::optional<game::NodeKey> node;

        // Paths compare by their nodes.
        bool operator==(const Key& other) const {
            const bool same_path =
                path == other.path || (path && other.path && *path == *other.path);
            return filter == other.filter && same_path && node == other.node;
        }
    };

    std::optional<Key> key;
    // The record's revision the key's path was walked at: the same end under the same one is
    // the same path, not walked again.
    std::uint64_t path_revision = 0;
    bool dirty = false;
    bool recompute = false;
    std::uint64_t version = 0;
    // Builds the series for a key (set by the chart panel); none keeps only the key.
    std::function<void(const Key&)> rebuild;
};

// The last dead-stone marking the application made: the points, the node and the number of
// distinct chains they cover.
struct DeadStoneMark {
    std::vector<game::Point> points;
    game::NodeKey node;
    std::size_t chains = 0;
};

struct CommandState {
    // The tool in hand as the command that selects it (region and exclude_region for the region
    // tools), and the tool the Count tool gives back.
    input::actions::Action tool = input::actions::Action::ToolPlay;
    input::actions::Action tool_before_count = input::actions::Action::ToolPlay;

    ModeState mode;
    PlayState play;
    // Guess mode: switched here, taken up by the boards, read by every panel that hides the
    // answer.
    board::GuessState guess;

    // Autoplay: the next step's deadline while it runs. The step marker names the node that
    // autoplay or the step after a guess is moving to itself, set just before the move and
    // cleared by it; a move anywhere else stops both.
    std::optional<std::chrono::steady_clock::time_point> autoplay_deadline;
    std::optional<game::NodeKey> autoplay_last_step;

    WindowFlags windows;
    // Window requests the frame carries out.
    bool fullscreen_request = false;
    bool close_window_request = false;
    // A branch paste asked for in this frame number, delivered from the clipboard.
    std::optional<std::uint64_t> paste_branch_frame;

    // Nodes whose dead stones were decided (the Count tool's own guess leaves them alone).
    std::set<game::NodeKey> territory_done;
    std::optional<DeadStoneMark> dead_stone_mark;
    // The Count tool: held last frame, and the node it was taken up on.
    bool counting = false;
    std::optional<game::NodeKey> count_start;
    ChartCache chart;
    // Verify Findings goes on deepening the findings once the focus path is analysed: a pass
    // can change which moves are findings. At most three passes per start.
    bool findings_deepen_pending = false;
    std::uint32_t findings_deepen_tries = 0;
    // The review's model label and the other models of its analyses as last seen; a change
    // asks for the focus node again. None until the first frame has looked.
    std::optional<std::pair<std::optional<std::string>, std::set<std::string>>> model_lists;
    // The node last shown, under the record it belongs to (node keys are reused by the next
    // record), and its position then: a position that changed under the same node drops the
    // node's analysis. The rows' revision then (panels::rows_revision): while it stays, no
    // edit can have changed the stones, and the position is not looked at again.
    std::optional<std::pair<std::uint64_t, game::NodeKey>> last_node;
    std::shared_ptr<const game::Board> last_board;
    std::uint64_t last_board_revision = 0;
    // The second change counter of the record (edits only).
    std::uint64_t edit_revision = 0;
    bool tree_stale = false;
    bool board_changed = false;
};

}  // namespace moriv::app
