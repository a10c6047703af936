#pragma once
// The tool shelf: the narrow column of icon buttons beside a board that puts a board tool in
// hand, holds the Label tool's text and sequence, shows the drawing colours and offers the
// region commands, the clear commands and the Move tool's five stone transforms. It keeps
// nothing of its own between frames beyond the toolkit's per-identifier store (the reset
// request and the pickers); what it cannot do itself comes back in the `ShelfResult`.
//
// Thread contract: UI thread only, inside the toolkit's frame (the item builders and
// `press_tool` are pure).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <imgui.h>

#include "moriv/game/drawing.h"
#include "moriv/game/node_properties.h"

#include "board/tool.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "panels/tool_shelf/colour.h"
#include "settings/values.h"
#include "ui/icons.h"

// Only named here, with the type of its values: the transforms themselves (board/transforms.h)
// bring the board's edits, which the shelf's readers do not need.
namespace moriv::app::board_transforms {
enum class Transform : std::uint8_t;
}

namespace moriv::app::tool_shelf {

// The stone transforms of the Move tool, in their fixed values (the keys R, H, V, D, I).
using StoneTransform = board_transforms::Transform;

// What the caller lends the shelf for one frame.
struct ShelfContext {
    board::Tool& tool;
    // The tool the Count button gives back when pressed again.
    board::Tool& previous_tool;
    std::string& label_text;
    settings::LabelSequence& label_sequence;
    std::vector<Swatch>& palette;
    std::vector<Swatch>& recent;
    game::Rgb& drawing_colour;
    // The kind of the drawing tool held last (written).
    board::DrawingKind& last_drawing_kind;
    const input::keymap::Keymap& keymap;
    // The open record has a region or an excluded region.
    bool has_regions = false;
    // Whether Reset Colours asks its question; without it the request is only reported (a
    // shelf shown as an example, whose colours are its own).
    bool reset_question = true;
    // Whether the label box offers the area menu's text rows (Cut, Copy, Paste...); a shelf
    // shown as an example has no area, so its box keeps out of the program's menu.
    bool text_menu = true;
};

// A rectangle in screen points.
struct ScreenRect {
    ImVec2 min;
    ImVec2 max;
};

struct ShelfResult {
    // Drawn every frame the shelf is shown: the Count window opens beside it.
    std::optional<ScreenRect> count_button;
    std::optional<StoneTransform> transform;
    // Run by the caller as if chosen from a menu.
    std::optional<input::actions::Action> command;
    // Reset Colours was chosen on a shelf that asks no question.
    bool reset_asked = false;
};

namespace item {
struct ToolButton {
    std::string name;
    std::string tooltip;
    board::Tool tool;
    ui::Icon icon;
    bool operator==(const ToolButton&) const = default;
};

struct CommandButton {
    input::actions::Action action;
    ui::Icon icon;
    bool operator==(const CommandButton&) const = default;
};

struct TransformButton {
    std::string name;
    std::string tooltip;
    std::string key;
    StoneTransform transform;
    ui::Icon icon;
    bool operator==(const TransformButton&) const = default;
};
}  // namespace item

using ShelfItem = std::variant<item::ToolButton, item::CommandButton, item::TransformButton>;

// The most buttons the shelf puts side by side.
inline constexpr int MAX_COLUMNS = 7;
// The shelf's width in buttons for an area of that width: ⌊(width + 2) / 32⌋ in 1..MAX_COLUMNS.
int columns_for_width(float width);

// The glyph of a label sequence: "A", "a", "イ", "가", "1".
std::string_view sequence_glyph(settings::LabelSequence sequence);

// One tool button per mark kind (the Label's icon is the sequence's glyph).
std::vector<ShelfItem> mark_tools(std::span<const game::MarkKind> kinds,
                                  settings::LabelSequence sequence);
// One tool button per drawing kind.
std::vector<ShelfItem> drawing_tools(std::span<const board::DrawingKind> kinds);
// Flip horizontally, flip vertically, flip diagonally, rotate, invert colours.
std::vector<ShelfItem> flip_items();

// Whether the item shows as selected with that tool in hand: a tool button for the same tool
// (a drawing's kind and a mark's kind too; the Label whatever the sequence), Region and
// Exclude Region while their tool is in hand, nothing else.
bool is_selected(const ShelfItem& item, const board::Tool& in_hand);

// The name and the hover text a tool's button shows (for Region and Exclude Region, their
// commands' label and description).
std::pair<std::string, std::string> tool_texts(const board::Tool& tool);

// A tool button pressed: the Count tool toggles with the tool held before it, every other
// tool is simply put in hand.
void press_tool(board::Tool& tool, board::Tool& previous, const board::Tool& pressed);

// Draws the whole shelf at the cursor of the current window, top to bottom, in rows of
// `columns` (at least 1); tool choices take effect at once.
ShelfResult show(ShelfContext& context, int columns);

}  // namespace moriv::app::tool_shelf
