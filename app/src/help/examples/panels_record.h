#pragma once
// The record panels' figures of the Panels chapter: where each record panel sits, and the live
// Tree panel on a private copy of the sample game with its own undo history, so that the
// reader can go, fold, delete, prune and promote without touching the open record.
//
// A figure byte below 20 is a place map (panels_place.h); 20 and on are the live figures.
//
// Thread contract: `demo_tree`, `relayout`, `apply_tree_action` and `captions` run on the UI
// thread (the copy's texts come from the catalogue); `draw` draws, UI thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/game/history.h"
#include "moriv/review/classes.h"

#include "area_options.h"
#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/navigate.h"
#include "help/examples/store.h"
#include "panels/move_controls/panel.h"
#include "panels/tree/cache.h"
#include "panels/tree/panel.h"

namespace moriv::app::help::examples::panels::record {

// The live figures, by their byte.
enum class RecordPanelFigure : std::uint8_t {
    Tree = 20,
    TreeStory = 21,
    Comment = 22,
    Tools = 23,
    Properties = 24,
    GameInfo = 25,
    EngineStats = 26,
    MoveControls = 27,
};

inline constexpr std::uint8_t FIGURE_END = 28;

inline constexpr float PLACE_HEIGHT = 190;
inline constexpr float TREE_HEIGHT = 290;
// The Tree panel's strip at the top of the tree figure, and the gap to the board under it.
inline constexpr float STRIP_HEIGHT = 46;
inline constexpr float STRIP_GAP = 8;
// The move the copy starts on.
inline constexpr std::size_t COPY_START = 15;
inline constexpr float FIND_WIDTH = 180;

// The sample game copied for one figure: its own game, undo history and tree layout, and what
// the Tree panel keeps for an area (the node shown, the folded nodes, the orientation and the
// ring options).
struct FigureRecordCopy {
    std::string language;  // the copy's texts are in this language
    demo::Demo demo;
    // Numbered from a counter of the copy's own, so no step of the program's is taken here.
    game::History history;
    app::panels::tree::TreeCache tree;
    app::panels::tree::CollapsedNodes collapsed;
    game::NodeKey current;
    areas::TreeOrientation orientation = areas::TreeOrientation::Auto;
    areas::TreeOptions options{.good_colors = false, .mistake_colors = true};
    bool recentre = true;  // a one-shot: bring the current disc into view
};

// An empty undo history whose steps are numbered from a counter of its own, so that a figure's
// edits take no number of the program's.
game::History own_history();

// A fresh copy in the interface language: on move 15 (the last move of a shorter line),
// nothing folded, an empty history.
FigureRecordCopy demo_tree();

// The state key of a record panel figure: its place on the page with the key text.
FigureKey record_key(RecordPanelFigure figure, std::string_view text);

// The copy for this frame: built when there is none, or when it is in another language (its
// comments and names are translated, and the sample game's keys are rebuilt with them).
FigureRecordCopy& current_copy(std::optional<FigureRecordCopy>& copy);

// Lays the copy's tree out again from its game and folded nodes.
void relayout(FigureRecordCopy& copy);

// What the reader did in the copy's Tree panel, applied to the copy alone: go to a node; fold
// or unfold (a fold that hides the node shown brings the board to the folded node); delete a
// branch, delete the other variations or promote, each one step of the copy's history (a
// refused edit changes nothing); an orientation or the ring options. The clipboard commands
// do nothing: a figure never touches the clipboard.
void apply_tree_action(FigureRecordCopy& copy, const app::panels::tree::TreeAction& action);

// The tree figure's state: the find box's text (kept over Reset example) and the copy.
struct TreeLive {
    std::string find;
    std::optional<FigureRecordCopy> copy;
};

// The copy's Tree panel in the strip [min, max] with the find matches lit; applies what the
// reader did there.
void tree_strip(FigureRecordCopy& copy,
                ImVec2 min,
                ImVec2 max,
                ImGuiID id,
                const FigureEnv& env,
                std::span<const game::NodeKey> matches,
                std::optional<game::NodeKey> current_match);

// The copy's nodes the find text lights, in the tree's order (none for a blank text).
std::vector<game::NodeKey> tree_matches(const FigureRecordCopy& copy, const std::string& find);

// ---- The tree story: the shared sample game's tree with a pointer acting out four gestures.

inline constexpr float STORY_HEIGHT = 290;

// The story's two pictures of the sample game's tree, built once a language: as it is, and
// with the move its side line branches from folded.
struct StoryLayouts {
    std::string language;
    app::panels::tree::TreeCache open;
    app::panels::tree::TreeCache folded;
};

// What the story shows at a step and its fraction: which picture, the node on the board,
// where the pointer stands in tree cells (column, row) and whether it is pressed.
struct StoryFrame {
    bool folded = false;
    game::NodeKey shown;
    ImVec2 cell;
    bool pressed = false;
};

// Step 0 drags along the main line from move 3 to move 12; step 1 clicks the side line's
// first disc and then its last; step 2 goes back to the branch disc and right-clicks it (the
// menu opens at 40 %); step 3 shows the side line folded behind the branch disc.
StoryFrame story_frame(const demo::Demo& demo,
                       const StoryLayouts& layouts,
                       std::size_t step,
                       float fraction);

// The move the sample game's side line branches from.
game::NodeKey story_branch(const demo::Demo& demo);

// The story's four step captions.
std::vector<std::string> tree_story_captions();

// ---- The Move Controls figure: the real row over the sample game at the figure's own move.

inline constexpr float CONTROLS_HEIGHT = 280;
inline constexpr float CONTROLS_STRIP = 30;
inline constexpr std::size_t CONTROLS_START = 14;

struct ControlsLive {
    moriv::review::FindingsFilter filter;
    navigate::SeriesCache series;
    std::size_t move = CONTROLS_START;  // an index of the main line, the start 0
    double last_step = 0;               // when autoplay last stepped, on the toolkit's clock
    bool autoplay = false;
};

// What the row asked, applied to the figure's move: each button from the move the row was
// drawn for (so of two in one frame the later wins), then a typed move number, then a chosen
// finding (the position before it); Autoplay starts or stops at `now`. `findings` are the main
// line's indices of the findings kept, ascending.
void apply_controls(ControlsLive& state,
                    const app::panels::move_controls::MoveControlsRequests& asked,
                    std::span<const std::size_t> findings,
                    std::size_t last,
                    double now);

// One autoplay step when the interval has passed since the last: the next move, or off at the
// end of the line.
void autoplay_step(ControlsLive& state, std::size_t last, double now, double interval_seconds);

// The language the copies are built in.
std::string language_tag();

// Draws the figure of that byte at the full available width; a byte of no figure draws nothing
// and takes no room.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's texts in the interface language, for the search index; none for a byte of no
// figure or of a figure still to come.
std::vector<std::string> captions(std::uint8_t index);

}  // namespace moriv::app::help::examples::panels::record
