/*
 * Draws the column of tool, colour and command buttons beside the board and turns clicks into
 * changes of the caller's ShelfContext or requests in a ShelfResult. show builds the item lists
 * anew each frame and passes them through button_rows to draw_item, which handles each kind of
 * item by visiting its variant. Tools and colours are changed in the context at once; commands,
 * transforms and, without the shelf's own question, a colour reset are only reported for the
 * caller to carry out. A Frame carries the context and the result through the helpers. The style
 * spacing that show pushes holds for all the rows and is popped at its end.
 */
#include "panels/tool_shelf/shelf.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <imgui_stdlib.h>

#include "moriv/base/overloaded.h"

#include "board/transforms.h"
#include "i18n/i18n.h"
#include "input/text_edit_menu.h"
#include "panels/tool_shelf/swatches.h"
#include "ui/access.h"
#include "widgets/hints.h"
#include "widgets/text.h"

namespace moriv::app::tool_shelf {
namespace {

using board::DrawingKind;
using input::actions::Action;

// Points; drawn at the interface scale in force.
constexpr float BUTTON = 30.0F;
// With the button's 30 points this makes a column step of 32, a number that columns_for_width and
// label_box write out themselves. Changing either size means changing them too.
constexpr float SPACING = 2.0F;

// The scale is read at each call, so sizes follow a change of interface scale without anything
// being stored.
float px(float points) {
    return points * panels::widgets::points();
}

ui::Icon drawing_icon(DrawingKind kind) {
    switch (kind) {
        case DrawingKind::Pen:
            return ui::Icon::Wave;
        case DrawingKind::Line:
            return ui::Icon::Line;
        case DrawingKind::Arrow:
            return ui::Icon::Arrow;
        case DrawingKind::Rect:
            return ui::Icon::Rectangle;
        case DrawingKind::Shade:
            return ui::Icon::Shade;
        case DrawingKind::Text:
            return ui::Icon::Text;
    }
    return ui::Icon::Wave;
}

// The message id of the kind's name; its tooltip is found by adding ".tooltip". Both the shelf's
// buttons and tool_texts take the id from here, so the two can't differ in wording.
std::string_view drawing_id(DrawingKind kind) {
    switch (kind) {
        case DrawingKind::Pen:
            return "board-shelf-pen";
        case DrawingKind::Line:
            return "board-shelf-line";
        case DrawingKind::Arrow:
            return "board-shelf-arrow";
        case DrawingKind::Rect:
            return "board-shelf-rectangle";
        case DrawingKind::Shade:
            return "board-shelf-shade";
        case DrawingKind::Text:
            return "board-shelf-text";
    }
    return "board-shelf-pen";
}

item::ToolButton tool_button(std::string_view id, board::Tool tool, ui::Icon icon) {
    return item::ToolButton{i18n::tr(id), i18n::tr(std::string(id) + ".tooltip"), std::move(tool),
                            icon};
}

ui::Rgba theme(ImGuiCol col) {
    return ui::from_style(ImGui::GetStyleColorVec4(col));
}

// Records a node only while a screen reader listens. `toggled` is set on the node after it is
// added; nullopt is for a control with no on or off state, such as the label's text box.
void add_access(access::Role role,
                const std::string& name,
                ImVec2 lo,
                ImVec2 hi,
                std::optional<bool> toggled,
                const std::string& value = {}) {
    if (!access::listening())
        return;
    const access::NodeId n =
        access::add(role, name, value, access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    // The node is looked up by its id and may not be found, hence the test.
    if (access::Node* node = access::node(n))
        node->toggled = toggled;
}

// A square icon button whose accessible name is its name (not written on it).
bool icon_button(const char* id,
                 const std::string& name,
                 ui::Icon icon,
                 bool selected,
                 ImVec2* lo_out = nullptr,
                 ImVec2* hi_out = nullptr) {
    // Taken before the button is submitted, because InvisibleButton moves the cursor on. The same
    // corner then serves the painting, the accessibility bounds and the callers' rectangle.
    const ImVec2 lo = ImGui::GetCursorScreenPos();
    const float side = px(BUTTON);
    const bool clicked = ImGui::InvisibleButton(id, {side, side});
    const ImVec2 hi{lo.x + side, lo.y + side};
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    // These queries are about the last submitted item, so they must come before any other item.
    // The hints and the context menu that draw_item adds afterwards depend on the same rule.
    const bool hovered = ImGui::IsItemHovered();
    const bool held = ImGui::IsItemActive();
    // A button past the panel's edge (a short window's shelf) is not painted: its icon's
    // triangles would all be clipped away, at the renderer's cost, every frame.
    const bool visible = ImGui::IsItemVisible();
    if (visible && (selected || hovered)) {
        // Held and selected share one colour, so pressing a selected button doesn't change its
        // look; only a button that is merely hovered gets the lighter treatment of its own style
        // colour.
        const ImGuiCol col = held       ? ImGuiCol_ButtonActive
                             : selected ? ImGuiCol_ButtonActive
                                        : ImGuiCol_ButtonHovered;
        dl.AddRectFilled(lo, hi, ui::to_draw(theme(col)), px(3.0F));
    }
    const float inset = px(6.0F);
    if (visible)
        ui::paint(dl, {lo.x + inset, lo.y + inset}, {hi.x - inset, hi.y - inset}, icon,
                  theme(ImGuiCol_Text));
    // Added even when the button is scrolled or clipped out of sight, so a screen reader still
    // finds every button of the shelf.
    add_access(access::Role::Button, name, lo, hi, selected);
    if (lo_out != nullptr)
        *lo_out = lo;
    if (hi_out != nullptr)
        *hi_out = hi;
    return clicked;
}

void separator() {
    const ImVec2 lo = ImGui::GetCursorScreenPos();
    // The space is taken before the visibility test, so the layout below is the same whether or
    // not the line is painted. The line lies halfway down the 9 points, 6 points in from either
    // side of a 30-point button.
    ImGui::Dummy({px(30.0F), px(9.0F)});
    if (!ImGui::IsItemVisible())
        return;
    const float y = lo.y + px(4.5F);
    ImGui::GetWindowDrawList()->AddLine({lo.x + px(6.0F), y}, {lo.x + px(24.0F), y},
                                        ui::to_draw(ui::rgb(70, 70, 70)), 1.0F);
}

// What one call of show gathers. The context is the caller's own and is changed in place;
// colour_chosen is acted on only after all the rows are drawn.
struct Frame {
    ShelfContext& context;
    ShelfResult result;
    bool colour_chosen = false;
};

// The Label button's right-click menu: the five label sequences.
void label_menu(Frame& f) {
    // The popup opens on a right click on the last submitted item, so this must directly follow
    // the Label button. EndPopup may be called only when this returned true.
    if (!ImGui::BeginPopupContextItem("label-sequences"))
        return;
    constexpr std::array<std::pair<settings::LabelSequence, std::string_view>, 5> ENTRIES{{
        {settings::LabelSequence::Upper, "settings-display-labels-upper"},
        {settings::LabelSequence::Lower, "settings-display-labels-lower"},
        {settings::LabelSequence::Iroha, "settings-display-labels-iroha"},
        {settings::LabelSequence::Hangul, "settings-display-labels-hangul"},
        {settings::LabelSequence::Numbers, "settings-display-labels-numbers"},
    }};
    for (const auto& [sequence, id] : ENTRIES) {
        const std::string text = i18n::tr(id);
        const bool current = f.context.label_sequence == sequence;
        if (access::listening()) {
            const access::NodeId n = access::add(access::Role::MenuItem, text);
            if (access::Node* node = access::node(n))
                node->toggled = current;
        }
        if (ImGui::Selectable(text.c_str(), current)) {
            // Choosing a sequence also takes the Label tool in hand, so the next click on the
            // board can use it. previous_tool is left alone, just as press_tool leaves it for a
            // tool other than Score. The button's icon was built earlier in the frame and follows
            // in the next one.
            f.context.label_sequence = sequence;
            f.context.tool = board::tool::Label{};
        }
    }
    ImGui::EndPopup();
}

void draw_item(Frame& f, const ShelfItem& shelf_item, std::size_t index) {
    // Buttons of one kind share an id string such as "tool", so the index, inside the group's id
    // from button_rows, is what tells them apart.
    ImGui::PushID(static_cast<int>(index));
    // Worked out before the click is handled, so a newly pressed button is shown as selected from
    // the next frame.
    const bool selected = is_selected(shelf_item, f.context.tool);
    std::visit(
        overloaded{
            [&](const item::ToolButton& b) {
                ImVec2 lo;
                ImVec2 hi;
                if (icon_button("tool", b.name, b.icon, selected, &lo, &hi))
                    press_tool(f.context.tool, f.context.previous_tool, b.tool);
                panels::widgets::hover_hint(b.name, b.tooltip);
                // Reported every frame, clicked or not, so the caller can place something by the
                // Score button.
                if (std::holds_alternative<board::tool::Score>(b.tool))
                    f.result.count_button = ScreenRect{lo, hi};
                if (std::holds_alternative<board::tool::Label>(b.tool))
                    label_menu(f);
            },
            [&](const item::CommandButton& b) {
                const std::string name = input::actions::label(b.action);
                // The command is only noted here; the caller performs it once show has returned.
                if (icon_button("command", name, b.icon, selected))
                    f.result.command = b.action;
                panels::widgets::shortcut_hint(f.context.keymap.bindings, b.action);
            },
            [&](const item::TransformButton& b) {
                if (icon_button("transform", b.name, b.icon, false))
                    f.result.transform = b.transform;
                // The key is named in the hint only with the Move tool in hand and regions on the
                // board. At other times the button still works by a click, but the hint shows no
                // key.
                const bool keyed = std::holds_alternative<board::tool::Move>(f.context.tool) &&
                                   f.context.has_regions;
                panels::widgets::hover_hint(
                    b.name, b.tooltip, keyed ? std::optional<std::string>(b.key) : std::nullopt);
            },
        },
        shelf_item);
    ImGui::PopID();
}

void button_rows(Frame& f,
                 std::string_view group,
                 const std::vector<ShelfItem>& items,
                 int columns) {
    // A string_view need not end in a zero byte, so the id is given by its two ends.
    ImGui::PushID(group.data(), group.data() + group.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Every item but a row's first stays on the line. With 5 items and 2 columns SameLine is
        // called for items 1 and 3, giving rows of 2, 2 and 1. columns must be at least 1, which
        // show sees to.
        if (i % static_cast<std::size_t>(columns) != 0)
            ImGui::SameLine();
        draw_item(f, items[i], i);
    }
    ImGui::PopID();
}

void label_box(Frame& f, int columns) {
    // 12 points narrower than the row of buttons: for 2 columns the row takes 62 points and the
    // box 50.
    ImGui::SetNextItemWidth(px(static_cast<float>(columns) * 32.0F - 14.0F));
    // While the box is empty it shows the first label of the sequence in force. A string is made
    // because the toolkit needs text that ends in a zero byte.
    const std::string hint(sequence_glyph(f.context.label_sequence));
    ImGui::InputTextWithHint("##label-text", hint.c_str(), &f.context.label_text);
    if (f.context.text_menu)
        text_edit_menu::note_box();
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    const std::string tip = i18n::tr("board-shelf-label-text");
    // The translated text goes through "%s" so that a percent sign in it is not taken for a
    // format.
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", tip.c_str());
    add_access(access::Role::TextInput, tip, lo, hi, std::nullopt, f.context.label_text);
}

bool is_drawing(const board::Tool& tool) {
    return std::holds_alternative<board::tool::Draw>(tool);
}

}  // namespace

int columns_for_width(float width) {
    // n columns take 32n - 2 points, as the last one has no gap after it; adding 2 makes the
    // division exact. 62 points hold 2 columns and 61 hold 1. A width too small for one button, or
    // a negative one, still gives 1.
    const int n = static_cast<int>(std::floor((width + 2.0F) / 32.0F));
    return std::clamp(n, 1, MAX_COLUMNS);
}

std::string_view sequence_glyph(settings::LabelSequence sequence) {
    switch (sequence) {
        case settings::LabelSequence::Upper:
            return "A";
        case settings::LabelSequence::Lower:
            return "a";
        case settings::LabelSequence::Iroha:
            return "イ";
        case settings::LabelSequence::Hangul:
            return "가";
        case settings::LabelSequence::Numbers:
            return "1";
    }
    return "A";
}

// Makes one button for each kind, in the order given. The sequence matters only to the icon of the
// Label button.
std::vector<ShelfItem> mark_tools(std::span<const game::MarkKind> kinds,
                                  settings::LabelSequence sequence) {
    std::vector<ShelfItem> out;
    for (const game::MarkKind kind : kinds) {
        // The mark carries empty text; is_selected therefore compares marks by kind alone.
        const board::Tool mark = board::tool::Mark{game::command::MarkValue{kind, {}}};
        switch (kind) {
            case game::MarkKind::Triangle:
            case game::MarkKind::Square:
            case game::MarkKind::Circle:
            case game::MarkKind::Cross: {
                constexpr std::array<std::string_view, 4> IDS{
                    "board-shelf-triangle", "board-shelf-square", "board-shelf-circle",
                    "board-shelf-cross"};
                constexpr std::array<ui::Icon, 4> ICONS{ui::Icon::Triangle, ui::Icon::Square,
                                                        ui::Icon::Circle, ui::Icon::Cross};
                // The kind's own value is the index into both arrays, so they must stay in the
                // enum's order and these four kinds must keep the values 0 to 3.
                const auto i = static_cast<std::size_t>(kind);
                out.emplace_back(item::ToolButton{
                    i18n::tr(IDS[i]), i18n::tr("board-shelf-mark-tooltip"), mark, ICONS[i]});
                break;
            }
            case game::MarkKind::Label:
                // This kind gives the Label tool, not a Mark tool. The sequence itself is
                // converted to the icon, so the button shows which sequence is in force.
                out.emplace_back(tool_button("board-shelf-label", board::tool::Label{},
                                             static_cast<ui::Icon>(sequence)));
                break;
        }
    }
    return out;
}

std::vector<ShelfItem> drawing_tools(std::span<const DrawingKind> kinds) {
    std::vector<ShelfItem> out;
    for (const DrawingKind kind : kinds)
        out.emplace_back(
            tool_button(drawing_id(kind), board::tool::Draw{kind}, drawing_icon(kind)));
    return out;
}

// The key in each entry is only text for the hint that draw_item shows; nothing is bound to it
// here.
std::vector<ShelfItem> flip_items() {
    struct Entry {
        std::string_view id;
        std::string_view key;
        StoneTransform transform;
        ui::Icon icon;
    };

    constexpr std::array<Entry, 5> ENTRIES{{
        {"board-shelf-flip-horizontal", "H", StoneTransform::FlipHorizontal,
         ui::Icon::FlipHorizontal},
        {"board-shelf-flip-vertical", "V", StoneTransform::FlipVertical, ui::Icon::FlipVertical},
        {"board-shelf-flip-diagonal", "D", StoneTransform::FlipDiagonal, ui::Icon::FlipDiagonal},
        {"board-shelf-rotate", "R", StoneTransform::Rotate, ui::Icon::Rotate},
        {"board-shelf-invert-colors", "I", StoneTransform::InvertColors, ui::Icon::HalfDisc},
    }};
    std::vector<ShelfItem> out;
    out.reserve(ENTRIES.size());
    for (const Entry& e : ENTRIES) {
        out.emplace_back(item::TransformButton{i18n::tr(e.id),
                                               i18n::tr(std::string(e.id) + ".tooltip"),
                                               std::string(e.key), e.transform, e.icon});
    }
    return out;
}

// Tells whether a button is drawn as selected, by comparing it with the tool in hand. Transforms
// act once and are never selected.
bool is_selected(const ShelfItem& shelf_item, const board::Tool& in_hand) {
    return std::visit(
        overloaded{
            [&](const item::ToolButton& b) {
                if (std::holds_alternative<board::tool::Mark>(b.tool)) {
                    // A plain comparison would also weigh the mark's text, so a mark in hand that
                    // carries some would leave its button unlit.
                    const auto* held = std::get_if<board::tool::Mark>(&in_hand);
                    return held != nullptr &&
                           held->mark.kind == std::get<board::tool::Mark>(b.tool).mark.kind;
                }
                // Draw compares its kind; every other tool has no fields.
                return b.tool == in_hand;
            },
            [&](const item::CommandButton& b) {
                // The two region tools are taken up through commands, so their buttons hold no
                // tool to compare and the action is matched to the tool by hand. The other
                // commands, such as clearing marks, have no lasting state to show.
                if (b.action == Action::Region)
                    return std::holds_alternative<board::tool::Region>(in_hand);
                if (b.action == Action::ExcludeRegion)
                    return std::holds_alternative<board::tool::ExcludeRegion>(in_hand);
                return false;
            },
            [](const item::TransformButton&) { return false; },
        },
        shelf_item);
}

// The name and tooltip of any tool, including ones that no button of the shelf holds directly. The
// region tools take theirs from the actions, so they read the same as the commands.
std::pair<std::string, std::string> tool_texts(const board::Tool& tool) {
    const auto button = [](std::string_view id) {
        return std::pair{i18n::tr(id), i18n::tr(std::string(id) + ".tooltip")};
    };
    return std::visit(
        overloaded{
            [&](const board::tool::Play&) { return button("board-shelf-play"); },
            [&](const board::tool::SetupBlack&) { return button("board-shelf-add-black"); },
            [&](const board::tool::SetupWhite&) { return button("board-shelf-add-white"); },
            [&](const board::tool::Erase&) { return button("board-shelf-erase"); },
            [&](const board::tool::Mark& m) {
                // A mark of a label's text is the label mark, not the Label tool.
                if (m.mark.kind == game::MarkKind::Label)
                    return std::pair{i18n::tr("board-shelf-label"),
                                     i18n::tr("board-shelf-mark-tooltip")};
                // The shape's texts are read off the button that mark_tools would make for it,
                // which keeps them in one place. The sequence passed is of no account, since a
                // label has already returned above.
                const std::array<game::MarkKind, 1> kind{m.mark.kind};
                const auto b = std::get<item::ToolButton>(
                    mark_tools(kind, settings::LabelSequence::Upper).front());
                return std::pair{b.name, b.tooltip};
            },
            [&](const board::tool::Label&) { return button("board-shelf-label"); },
            [&](const board::tool::Move&) { return button("board-shelf-move"); },
            [&](const board::tool::Draw& d) { return button(drawing_id(d.kind)); },
            [&](const board::tool::Score&) { return button("board-shelf-score"); },
            [&](const board::tool::Region&) { return input::actions::texts(Action::Region); },
            [&](const board::tool::ExcludeRegion&) {
                return input::actions::texts(Action::ExcludeRegion);
            },
        },
        tool);
}

// Score works as a switch, other tools simply replace the one in hand. With the pen in hand,
// pressing Score stores the pen in `previous`; pressing it again brings the pen back and resets
// `previous` to Play.
void press_tool(board::Tool& tool, board::Tool& previous, const board::Tool& pressed) {
    const bool counting = std::holds_alternative<board::tool::Score>(tool);
    const bool count = std::holds_alternative<board::tool::Score>(pressed);
    if (counting && count) {
        // The stored tool must be taken before it is reset on the next line, or the user would be
        // left with Play.
        tool = previous;
        previous = board::tool::Play{};
    } else if (count) {
        previous = tool;
        tool = pressed;
    } else {
        // Leaving Score for another tool keeps the old `previous`. That does no harm to the
        // switch, as the next press of Score overwrites it.
        tool = pressed;
    }
}

ShelfResult show(ShelfContext& context, int columns) {
    // button_rows takes a remainder by this number, so 0 must not get through.
    columns = std::max(columns, 1);
    Frame f{context, {}, false};
    // The kind is remembered while a drawing tool is in hand, before a button can replace it in
    // this frame. It is what a later choice of colour returns to.
    if (const auto* draw = std::get_if<board::tool::Draw>(&context.tool))
        context.last_drawing_kind = draw->kind;
    // Read before the buttons run, so both groups of swatches get the same answer even if a tool
    // is pressed in between.
    const bool drawing_at_start = is_drawing(context.tool);

    constexpr std::array<game::MarkKind, 5> MARKS{game::MarkKind::Triangle, game::MarkKind::Square,
                                                  game::MarkKind::Circle, game::MarkKind::Cross,
                                                  game::MarkKind::Label};
    constexpr std::array<DrawingKind, 6> DRAWINGS{DrawingKind::Pen,   DrawingKind::Line,
                                                  DrawingKind::Arrow, DrawingKind::Rect,
                                                  DrawingKind::Shade, DrawingKind::Text};
    std::vector<ShelfItem> marks = mark_tools(MARKS, context.label_sequence);
    marks.emplace_back(item::CommandButton{Action::ClearMarks, ui::Icon::ClearMarks});
    std::vector<ShelfItem> drawings = drawing_tools(DRAWINGS);
    drawings.emplace_back(item::CommandButton{Action::ClearDrawings, ui::Icon::ClearDrawings});

    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {px(SPACING), px(SPACING)});
    // The item spacing adds its own 2 points below this, so the first row starts 4 points down.
    ImGui::Dummy({0.0F, px(4.0F - SPACING)});
    button_rows(f, "hand",
                {tool_button("board-shelf-play", board::tool::Play{}, ui::Icon::Stones),
                 tool_button("board-shelf-move", board::tool::Move{}, ui::Icon::MoveArrows)},
                columns);
    separator();
    button_rows(
        f, "stones",
        {tool_button("board-shelf-add-black", board::tool::SetupBlack{}, ui::Icon::BlackStone),
         tool_button("board-shelf-add-white", board::tool::SetupWhite{}, ui::Icon::WhiteStone),
         tool_button("board-shelf-erase", board::tool::Erase{}, ui::Icon::NoEntry)},
        columns);
    separator();
    button_rows(f, "count",
                {tool_button("board-shelf-score", board::tool::Score{}, ui::Icon::LinkedRings)},
                columns);
    separator();
    button_rows(f, "marks", marks, columns);
    label_box(f, columns);
    separator();
    button_rows(f, "drawings", drawings, columns);
    SwatchFrame swatches{context.palette, context.drawing_colour, drawing_at_start};
    // With |= the call on the right is made even if a colour was already chosen; || would skip
    // drawing the rest of the colour controls in that frame.
    f.colour_chosen |= swatch_rows(swatches, "palette-swatch", columns);
    SwatchFrame recent{context.recent, context.drawing_colour, drawing_at_start};
    f.colour_chosen |= swatch_rows(recent, "recent-swatch", columns);
    // Read only after both groups are drawn, because either may ask for the reset while it runs.
    bool reset = swatches.reset_asked || recent.reset_asked;
    f.colour_chosen |= pick_color_button(context.drawing_colour, reset);
    // The shelf either puts the question itself, and a colour chosen through it counts like a
    // click on a swatch, or hands the request to the caller.
    if (context.reset_question)
        f.colour_chosen |=
            reset_colors_dialog(reset, context.palette, context.recent, context.drawing_colour);
    else
        f.result.reset_asked = reset;
    separator();
    button_rows(f, "regions",
                {item::CommandButton{Action::Region, ui::Icon::Region},
                 item::CommandButton{Action::ExcludeRegion, ui::Icon::ExcludeRegion},
                 item::CommandButton{Action::ClearRegions, ui::Icon::ClearRegions}},
                columns);
    separator();
    button_rows(f, "transforms", flip_items(), columns);
    ImGui::PopStyleVar();

    // Choosing a colour takes up drawing. If the arrow was used last and Play is in hand, a click
    // on a swatch gives the arrow again. The tool is tested as it is now, not as it was at the
    // start, so a drawing tool already in hand keeps its kind.
    if (f.colour_chosen && !is_drawing(context.tool))
        context.tool = board::tool::Draw{context.last_drawing_kind};
    return f.result;
}

}  // namespace moriv::app::tool_shelf
