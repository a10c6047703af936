#pragma once
// The editing chapter's figures: small games edited before the reader's eyes through the game
// model's own commands and undo history (playing, setup stones, marks, tree edits, undo and
// redo), the Move tool on plain boards, and two live figures over games of their own: a board
// the reader counts with the Count window's body, and the real game-information form. Every
// edit lands on the figure's copy; the open record, the settings and the key map are only read.
//
// Thread contract: UI thread only (the figures draw; the captions read the catalogue). The
// scene, the stages, the moved boards and the count helpers are pure.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/command.h"
#include "moriv/game/drawing.h"
#include "moriv/game/game.h"
#include "moriv/game/geometry.h"
#include "moriv/game/history.h"
#include "moriv/game/score.h"

#include "board/move_tool.h"
#include "board_style.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "input/actions.h"
#include "panels/count/window.h"
#include "panels/tree/cache.h"
#include "panels/tree/panel.h"
#include "ui/icons.h"
#include "windows/game_info/form.h"

namespace moriv::app::help::examples::editing {

// The chapter's figures, by the index a figure block carries.
enum class EditingFigure : std::uint8_t {
    Play = 0,
    Setup = 1,
    Marks = 2,
    Drawings = 3,
    MoveTool = 4,
    Count = 5,
    TreeEdits = 6,
    Comment = 7,
    GameInfo = 8,
    Undo = 9,
};

inline constexpr std::uint8_t FIGURE_COUNT = 10;

// The frames' heights (the scripted ones without their play strip).
inline constexpr float PLAY_HEIGHT = 270;
inline constexpr float SETUP_HEIGHT = 270;
inline constexpr float MARKS_HEIGHT = 260;
inline constexpr float DRAWINGS_HEIGHT = 270;
inline constexpr float MOVE_HEIGHT = 270;
inline constexpr float COUNT_HEIGHT = 300;
inline constexpr float COMMENT_HEIGHT = 280;
inline constexpr float TREE_EDITS_HEIGHT = 250;
inline constexpr float INFO_HEIGHT = 440;
inline constexpr float UNDO_HEIGHT = 260;

// Draws the figure of that index at the full available width and its own height; a figure not
// drawn yet shows the frame that says so, and an index past the last draws nothing.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's caption texts in the interface language, in step order (a live figure's one
// hint); none for an index past the last.
std::vector<std::string> captions(std::uint8_t index);

// ---- The scripted edit scene.

enum class StepKind : std::uint8_t {
    GoTo = 0,
    Select = 1,
    Play = 2,
    Setup = 3,
    Mark = 4,
    ClearMarks = 5,
    TreeEdit = 6,
    Collapse = 7,
    SetName = 8,
    SetComment = 9,
    Undo = 10,
    Redo = 11,
};

// The tree edits of the node menu.
enum class TreeEditKind : std::uint8_t { DeleteBranch = 0, DeleteOthers = 1, Promote = 2 };

// One step of a figure's script. Points are two SGF letters (column then row, "a" the first);
// a path is the child indices from the root, 0 the first child.
struct EditStep {
    StepKind kind = StepKind::GoTo;
    std::size_t n = 0;                 // GoTo: the index along the main line
    std::vector<std::uint8_t> path{};  // Select, TreeEdit, Collapse, SetName, SetComment
    std::string_view point{};          // Play, Setup, Mark
    std::uint8_t stone = 0;            // Setup: 0 takes off, 1 black, 2 white
    std::optional<game::command::MarkValue> mark{};  // Mark: none takes the mark off
    TreeEditKind edit = TreeEditKind::DeleteBranch;
    std::string text{};  // SetName, SetComment
};

// The working scene: the figure's game, its own undo history, the node shown and the nodes
// whose later variations its tree hides.
struct EditScene {
    game::Game game;
    game::History history;
    game::NodeKey current;
    app::panels::tree::CollapsedNodes collapsed;

    // Applies one step in place through the game model's commands and the scene's history. A
    // step the game refuses leaves everything as it was.
    void apply(const EditStep& step);
};

// The scene of a figure's record: its game, an empty history, the root current, nothing folded.
EditScene kit_game(std::string_view sgf);

// The node at the end of the path; an index past a node's children ends the walk there.
game::NodeKey walk_path(const game::Game& game, std::span<const std::uint8_t> path);

// A scene after its first k steps, as a figure draws it.
struct SceneStage {
    game::Game game;
    app::panels::tree::TreeLayout layout;
    game::NodeKey current;
};

// Stages 0 … last: stage k is a fresh scene with the first k steps applied (no stage shares
// anything with another). Asking for more steps than the list holds is a programming error.
std::vector<SceneStage> build_stages(std::string_view sgf,
                                     std::span<const EditStep> steps,
                                     std::size_t last);

// ---- Scene parts.

// What a board scene paints besides the position.
struct BoardSceneOptions {
    std::vector<game::Drawing> drawings{};
    std::vector<game::Point> dead{};
    const game::Board* board = nullptr;  // painted in place of the node's position
    const game::Score* score = nullptr;  // whose territory is marked
    bool letters = false;                // the variation letters
};

// The node's position fitted into the rectangle with the program's board painter and its
// marks; none (and nothing painted) when no board fits.
std::optional<game::BoardGeometry> board_scene(ImDrawList& painter,
                                               ImVec2 min,
                                               ImVec2 max,
                                               const game::Game& game,
                                               game::NodeKey node,
                                               const BoardSceneOptions& options,
                                               const FigureEnv& env);

// The 18-point title strip across the top of the rectangle with the text.
void title_strip(ImVec2 min, ImVec2 max, const std::string& text);

// The Tree area of a stage: its title strip, and 22 points below its top the program's Tree
// panel, horizontal, the current line lit; what the reader does in it is dropped. Answers the
// panel's grid origin and orientation; none when the rectangle holds no tree.
std::optional<app::panels::tree::TreeResponse> tree_panel(
    ImVec2 min, ImVec2 max, ImGuiID id, const SceneStage& stage, const FigureEnv& env);

// The chip of the tool in hand: its icon and name on the accent, and under it a badge with the
// text a Label tool would place.
void tool_chip(ImDrawList& painter,
               ImVec2 min,
               ImVec2 max,
               ui::Icon icon,
               const std::string& label,
               const std::optional<std::string>& badge);

// A cross over a point of the board, in the mark colour of the stone there.
void draw_cross(ImDrawList& painter,
                const game::BoardGeometry& g,
                const app::board::BoardStyle& style,
                const game::Board& board,
                std::uint8_t x,
                std::uint8_t y);

// One point of the pointer's path: where it is at fraction t, and whether it is pressed from
// there to the next point.
struct PointerKey {
    ImVec2 at;
    float t = 0;
    bool pressed = false;
};

struct PointerAt {
    ImVec2 at;
    bool pressed = false;
};

// The pointer at t along the keys (in order): it glides, eased, from each key to the next, and
// a key whose time lies before its predecessor's is reached at once. An empty list is a
// programming error.
PointerAt pointer_at(std::span<const PointerKey> keys, float t);

// The pen stroke of the drawings figure drawn to `progress` (0 to 1): points 0 … last on an
// arc of 0.97 of a turn round the stones at E3 and F3, those past the progress on its tip.
std::vector<game::DrawPoint> pen_stroke(float progress, std::size_t last);

// The text's first n characters (all of it when it has fewer), never part of one.
std::string first_characters(const std::string& text, std::size_t n);

// A text as typed by fraction t of a step: its first n characters (never part of one), n being
// its character count times min((t − 0.15) / d, 1) to the nearest whole; nothing before 0.15.
std::string typed_text(const std::string& text, float t, float d);

// The smoothstep u²(3 − 2u) of u clamped to [0, 1].
float ease(float u);

// ---- The Move tool figure.

// A copy of the board with the selected stones (and the regions carried with them) moved by
// the offset as the Move tool moves them: the offset is first kept so that every stone and
// region corner stays on the board (an axis the selection spans wider than the board does not
// move), then the tool's own change list is applied. A selected stone off the board is
// refused: it neither leaves nor lands anywhere.
game::Board moved_board(const game::Board& board,
                        std::span<const app::move_tool::LiftedStone> stones,
                        std::span<const game::Region> regions,
                        std::int32_t dx,
                        std::int32_t dy);

// ---- The Count figure.

struct CountFigureState {
    std::vector<game::Point> dead;
    std::optional<game::Game> game;
    std::optional<game::Score> score;
    std::optional<std::string> result;
    app::CountingChoice choice;  // none: by the game's rules
    std::uint64_t counts_made = 0;
};

// The figure's game and its preset dead stones (a fresh state's first use).
void count_setup(CountFigureState& state);

// The count of the position, counted once per change of the dead stones or the method; none
// while the state has no game.
const game::Score* count_score(CountFigureState& state);

// Turns the group at the point (or its chain alone) dead or alive; nothing on an empty point.
void toggle_dead(CountFigureState& state, game::Point point, bool chain_alone);

// The Count window's answers acted on, as the program's commands would on the figure's copy.
void count_commands(CountFigureState& state, std::span<const input::actions::Action> commands);

// ---- The game information figure.

struct GameInfoFigureState {
    std::string language;
    app::windows::game_info::GameInfoForm form;
    std::optional<game::Game> game;
};

// The sample game's record for the language in force, the Game Info panel figure's record with
// these players and the catalogue's event: every text escaped as an SGF value.
std::string info_record(std::string_view black, std::string_view white);

// Brings the state to the language in force (a fresh sample and form when it changed).
void info_sync(GameInfoFigureState& state);

}  // namespace moriv::app::help::examples::editing
