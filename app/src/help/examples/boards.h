#pragma once
// The board figures that show a real position: the small games written into the program as
// record text, the reading of record point texts, the states those figures keep in the store,
// and the still board scenes of the board chapter — the board with its layer buttons and the
// three theme galleries (board themes, stone themes, last-move marks), each previewing every
// choice side by side on one position with the reader's own choice outlined. Everything is
// painted by the board's own painters, so a preview looks exactly like a board area.
//
// Thread contract: the point readers and the game builders are pure (any thread); the
// scenes and the figure entries draw, UI thread only.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/game/geometry.h"

#include "board/view.h"
#include "board_style.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "input/actions.h"
#include "panels/tree/layout.h"

namespace moriv::app::help::examples {

namespace kit {

// The board chapter's stones example: seven moves on 9 × 9, the last Black at bf.
inline constexpr std::string_view STONES_EXAMPLE =
    "(;GM[1]FF[4]SZ[9];B[cc];W[dc];B[cd];W[dd];B[ce];W[de];B[bf])";
// After the first move four answers, the first with a fork of its own.
inline constexpr std::string_view VARIATIONS_EXAMPLE =
    "(;GM[1]SZ[9];B[ee](;W[gc];B[gd];W[hd](;B[hc])(;B[fc]))(;W[cc];B[dc])(;W[gg];B[fg])(;W[cg];"
    "B[dg]))";

// A record point text, column letter first ("a" is 0). A text shorter than two characters is
// a programming error.
game::Point sgf_point(std::string_view text);
std::vector<game::Point> sgf_points(std::span<const std::string_view> texts);

// A stone of a figure's own drawing: column, row and a third byte the figure gives meaning to
// (0 as read).
using PointTriple = std::array<std::uint8_t, 3>;
std::vector<PointTriple> sgf_point_triples(std::span<const std::string_view> texts);

// A point text with a figure's value for it (visits, a weight).
using ValuedText = std::pair<std::string_view, std::uint32_t>;

struct FreePoint {
    game::Point point;
    std::uint32_t value = 0;
    bool operator==(const FreePoint&) const = default;
};

// The next pair of `rest` whose point has no stone on the board and is no point of the items
// collected so far; the pairs up to it (and it) are taken off the front of `rest`. None when
// the list runs out. A point off the board is a programming error.
std::optional<FreePoint> next_free_point(std::span<const ValuedText>& rest,
                                         const game::Board& board,
                                         std::span<const FreePoint> collected);

// The stone-theme and last-move figures' state: the stones example, parsed on first use.
struct KitBoard {
    std::optional<game::Game> game;
};

// The game the stones figures show, parsed into the state when it has none yet.
const game::Game& kit_game(KitBoard& state);

// A tree figure's state: a game, its tree laid out with nothing folded, each laid-out node's
// grid cell (column, row), the folded nodes, the current node, and four values that belong to
// the figure using the state (zero at first).
struct TreeFigureState {
    std::optional<game::Game> game;
    app::panels::tree::Layout layout;
    std::map<game::NodeKey, std::pair<std::uint32_t, std::uint32_t>> cells;
    app::panels::tree::CollapsedNodes collapsed;
    game::NodeKey current{};
    std::array<std::uint64_t, 4> extra{};
};

// The node-to-cell map of a layout.
std::map<game::NodeKey, std::pair<std::uint32_t, std::uint32_t>> cell_map(
    const app::panels::tree::Layout& layout);

// The variations example as a tree figure's state; its current node ends the first line of
// play (the first answer, then the first branch of its fork: Black at hc, move 5).
TreeFigureState variation_game();

// ---- The still scenes. Each takes the full available width and the given height at the
// cursor, paints its frame and its previews, and answers what it laid out (for the reader's
// hover, and for checking the layout).

struct Gallery {
    std::vector<ImVec2> cell_min;  // each cell, in choice order
    std::vector<ImVec2> cell_max;
    // The rectangle of each preview's board (its window for the stone and mark galleries);
    // none where the cell had no room.
    std::vector<std::optional<std::pair<ImVec2, ImVec2>>> board;
    std::optional<std::size_t> outlined;  // the choice outlined as current
    bool shadows = false;                 // the boards were drawn with their shadows
};

// The stone themes (flat, worn, glossy, night) side by side on the position.
struct StoneThemeRow {
    const game::Board* board = nullptr;
    app::board::BoardStyle style;
    std::uint8_t current = 1;
};

Gallery stone_theme_row(float height, const StoneThemeRow& state);

// The four last-move marks (ring, corner flag, number, none) in a grid of three columns, on
// the position's last move, which carries its move number for the number mark.
struct LastMoveMarkGrid {
    const game::Board* board = nullptr;
    app::board::BoardStyle style;
    game::Point last{};
    std::uint32_t number = 0;
    std::uint8_t current = 0;
};

Gallery last_move_mark_grid(float height, const LastMoveMarkGrid& state);

// The six board themes in a grid of three columns and two rows, the position fitted into each
// cell; with a picture of the user's own in place of the wood no theme is outlined.
struct BoardThemeGrid {
    const game::Board* board = nullptr;
    std::optional<game::Point> last_move;
    std::uint32_t last_move_number = 0;
    app::board::BoardStyle style;
    std::uint8_t current = 0;
    bool custom_picture = false;
};

Gallery board_theme_grid(float height, const BoardThemeGrid& state);

}  // namespace kit

namespace board {

// The board with its corner panel of layer buttons: the sample game after move 20 with the
// layers the view turns on; the buttons work as on a board area and each is labelled with
// its command's name. Answers whether a button flipped a layer.
struct LayerButtons {
    const demo::Demo* demo = nullptr;
    app::board::ViewOptions view;
    const input::keymap::Keymap* keymap = nullptr;
};

bool layer_buttons_scene(float height, LayerButtons& state, const FigureEnv& env);

}  // namespace board

namespace kit {

// The stone-theme figure: the stones example after its last move in every stone theme, the
// reader's own outlined; 170 high.
Gallery sgf_board(std::uint32_t area_id, const FigureEnv& env, DemoStore& store);
// The last-move-mark figure: the same position with every last-move mark on its last move;
// 170 high. Nothing is drawn when the last node plays no stone.
std::optional<Gallery> sgf_board_alt(std::uint32_t area_id, const FigureEnv& env, DemoStore& store);

// The stored theme names as their choice numbers: a name no choice has reads as kaya, worn
// and ring respectively.
std::uint8_t board_theme_index(std::string_view name);
std::uint8_t stone_theme_index(std::string_view name);
std::uint8_t last_move_mark_index(std::string_view name);

}  // namespace kit

namespace demo {

// The board-themes figure: the sample game after move 12 (its last move when shorter) with
// that move marked, in every board theme; 290 high.
kit::Gallery position_at_12(const FigureEnv& env, DemoStore& store);

}  // namespace demo

}  // namespace moriv::app::help::examples
