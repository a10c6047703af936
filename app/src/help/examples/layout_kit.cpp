/*
 * Builds and paints the shared pieces of the miniature window: menus, gesture previews, pointers,
 * chips, a pop-out window and the sample dock tree. A menu goes from rows to sizes to rectangles,
 * and the same rectangles serve both painting and hit testing. A drop is worked out at full size
 * by the docking library, turned into a preview in figure coordinates, then painted. Several
 * painters also report what they drew to the recording of the innermost RecordingScope, through
 * one pointer shared by the whole file.
 */
#include "help/examples/layout_kit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "moriv/docking/draw.h"

#include "areas.h"
#include "help/examples/anim.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "panels/menu_bar/menu_bar.h"
#include "ui/icons.h"
#include "ui/premul_colour.h"
#include "widgets/hints.h"

namespace moriv::app::help::examples::layout {
namespace {

namespace dk = moriv::docking;
using input::actions::Action;
using input::menus::ItemKind;
using input::menus::MenuItem;

// Menu labels and shortcuts are both measured and painted at this size; if the two differed, the
// column widths from menu_size would no longer fit the text.
constexpr float MENU_TEXT = 11.5F;
constexpr float CHIP_TEXT = 11;
constexpr ImU32 SHADOW = IM_COL32(0, 0, 0, 0x50);
constexpr ImU32 DARKENED = IM_COL32(0, 0, 0, 0x6E);
constexpr ImU32 MARK_FILL = IM_COL32(0x1D, 0x1D, 0x1D, 255);
constexpr ImU32 MARK_RING = IM_COL32(0x5A, 0x5A, 0x5A, 255);

// Where painters report what they draw, or null when nothing records. It doesn't own the
// recording: a RecordingScope sets it and puts the former value back. It has no lock, so scopes
// and painters must stay on one thread.
Recording* listening = nullptr;

// Uses the current ImGui font with no width limit and no wrapping, so a label comes out as one
// line. It needs a live ImGui context.
ImVec2 measured(float size, const std::string& text) {
    return ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
}

// The text is placed by its vertical middle, so texts of different heights line up with the marks
// of the same row.
void text_centred_y(
    ImDrawList& painter, float size, float x, float middle, ImU32 colour, const std::string& text) {
    const ImVec2 s = measured(size, text);
    painter.AddText(ImGui::GetFont(), size, {x, middle - s.y * 0.5F}, colour, text.c_str());
}

// Scales red, green and blue by k and keeps alpha. The clamp stops a bright channel from spilling
// into its neighbour's bits: at k = 1.4 a channel of 128 becomes 179, and one of 200 would be 280
// but stops at 255.
ImU32 brightened(ImU32 colour, float k) {
    const auto channel = [&](int shift) {
        const float v = static_cast<float>((colour >> shift) & 0xFFU) * k;
        return static_cast<ImU32>(std::clamp(std::round(v), 0.0F, 255.0F)) << shift;
    };
    return channel(IM_COL32_R_SHIFT) | channel(IM_COL32_G_SHIFT) | channel(IM_COL32_B_SHIFT) |
           (colour & IM_COL32_A_MASK);
}

// Without a keymap the row has no shortcut. An empty shortcut text is dropped too, because
// menu_size would otherwise reserve the gap for a shortcut that shows nothing.
MockMenuRow command_row(const input::keymap::Keymap* keymap, bool apple, Action action) {
    MockMenuRow row;
    row.label = input::actions::texts(action).first;
    if (keymap != nullptr) {
        row.shortcut = app::panels::widgets::shortcut_text(keymap->bindings, action, apple);
        if (row.shortcut && row.shortcut->empty())
            row.shortcut.reset();
    }
    // The check box is chosen before the icon is looked up, so this command shows a box even if it
    // has an icon. An icon index of 255 means the command has none.
    if (action == Action::ToggleFixedSize) {
        row.mark = MarkKind::Check;
    } else if (const std::uint8_t glyph = input::actions::icon(action); glyph != 255) {
        row.mark = MarkKind::Icon;
        row.glyph = glyph;
    }
    return row;
}

// The message is looked up at each call, so rows have to be rebuilt for a change of language to
// show.
MockMenuRow titled(const char* message, bool submenu) {
    MockMenuRow row;
    row.label = i18n::tr(message);
    row.submenu = submenu;
    return row;
}

MockMenuRow separator() {
    MockMenuRow row;
    row.kind = RowKind::Separator;
    return row;
}

}  // namespace

AreaMenuTexts area_menu_texts() {
    return {i18n::tr("board-menu-panel"), i18n::tr("board-menu-theme"),
            i18n::tr("board-menu-background"), i18n::tr("menu-group-area"),
            app::panels::menu_bar::menu_title_text(input::menus::MenuTitle::Layout)};
}

// Both menu_size and row_rects take heights from here, which keeps the box and the stacked rows in
// agreement.
float row_height(const MockMenuRow& row) {
    switch (row.kind) {
        case RowKind::Slider:
            return SLIDER_HEIGHT;
        case RowKind::Separator:
            return SEPARATOR_HEIGHT;
        case RowKind::Item:
            break;
    }
    return ITEM_HEIGHT;
}

std::vector<MockMenuRow> area_menu_rows() {
    std::vector<MockMenuRow> rows{titled("board-menu-panel", true),
                                  titled("board-menu-theme", true), titled("menu-group-area", true),
                                  separator(), titled("areas-menu-help", false)};
    // The help entry must stay last in the list above, since its mark is set through back().
    rows.back().mark = MarkKind::Icon;
    rows.back().glyph = input::actions::icon(Action::ShowHelp);
    return rows;
}

// Keeps the order of the items and resolves shortcuts for the action rows only. The restore flag
// says whether the Restore Layout row is enabled; when false the row is still there but dimmed, so
// the indices of the rows below don't move.
std::vector<MockMenuRow> menu_rows(const input::keymap::Keymap* keymap,
                                   bool apple,
                                   std::span<const MenuItem> items,
                                   bool restore) {
    std::vector<MockMenuRow> rows;
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case ItemKind::Separator:
                rows.push_back(separator());
                break;
            case ItemKind::RestoreLayout:
                rows.push_back(titled("menu-restore-layout-title", true));
                rows.back().dimmed = !restore;
                break;
            case ItemKind::OpenRecent:
                rows.push_back(titled("menu-open-recent-title", true));
                rows.back().mark = MarkKind::Icon;
                rows.back().glyph = 69;
                break;
            case ItemKind::Panels:
                rows.push_back(titled("menu-panels-title", true));
                break;
            case ItemKind::Findings:
            case ItemKind::Submenu:
                rows.push_back(titled(item.submenu == input::menus::SubmenuTitle::StandardLayout
                                          ? "menu-standard-layout-title"
                                          : "menu-group-area",
                                      true));
                break;
            case ItemKind::Action:
                rows.push_back(command_row(keymap, apple, item.action));
                break;
        }
    }
    return rows;
}

// Focus Mode is added for the board alone, which makes ten rows there and nine for another panel,
// separators included. Code that points at a later row must therefore not assume a fixed index.
// The last argument has no effect here, as the list holds no Restore Layout row.
std::vector<MockMenuRow> area_submenu_rows(const input::keymap::Keymap* keymap,
                                           bool apple,
                                           areas::Editor editor) {
    using input::menus::row;
    using input::menus::SEPARATOR;
    std::vector<MenuItem> items{row(Action::MoveSplitArea), row(Action::SplitAreaHorizontal),
                                row(Action::SplitAreaVertical), SEPARATOR,
                                row(Action::MaximizeArea)};
    if (editor == areas::Editor::Board)
        items.push_back(row(Action::FocusMode));
    for (const MenuItem& item : {row(Action::DuplicateArea), row(Action::ToggleFixedSize),
                                 SEPARATOR, row(Action::CloseArea)})
        items.push_back(item);
    return menu_rows(keymap, apple, items, false);
}

// The height starts at 8 for the 4 pixels of padding above and below the rows that row_rects
// leaves. Separators add height but don't affect the width, which never falls below 120.
ImVec2 menu_size(const std::vector<MockMenuRow>& rows) {
    float width = 120;
    float height = 8;
    for (const MockMenuRow& row : rows) {
        height += row_height(row);
        const float label = measured(MENU_TEXT, row.label).x;
        if (row.kind == RowKind::Slider) {
            // The slider's label starts 86 pixels into its row, after the track, so more room is
            // needed than for a plain item.
            width = std::max(width, label + 120);
        } else if (row.kind == RowKind::Item) {
            // The width inside the padding: 24 pixels for the mark column before the label and 8
            // after it. With a label of 60 and a shortcut of 40 this gives 92 + 58 = 150, so the
            // menu is 158 wide; the label ends at 84 and the shortcut starts at 106, which leaves
            // 22 between them.
            float w = label + 32;
            if (row.shortcut)
                w += measured(MENU_TEXT, *row.shortcut).x + 18;
            if (row.submenu)
                w += 14;
            width = std::max(width, w + 8);
        }
    }
    return {width, height};
}

// The point is the menu's top left corner, outside the padding. The result has one rectangle per
// row in the same order, separators included, so an index into it is also an index into the rows.
// Neighbouring rows share an edge with no gap.
std::vector<MockRect> row_rects(ImVec2 at, const std::vector<MockMenuRow>& rows) {
    const float width = menu_size(rows).x;
    std::vector<MockRect> out;
    float y = at.y + 4;
    for (const MockMenuRow& row : rows) {
        const float h = row_height(row);
        out.push_back({{at.x + 4, y}, {at.x + width - 4, y + h}});
        y += h;
    }
    return out;
}

ImVec2 centre(MockRect r) {
    return {(r.min.x + r.max.x) * 0.5F, (r.min.y + r.max.y) * 0.5F};
}

// Edges count as inside, so a point on the edge shared by two rows gives the upper one. Separators
// and dimmed rows are found as well; it is paint_menu that declines to light them.
std::optional<std::size_t> row_at(const std::vector<MockRect>& rects, ImVec2 p) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const MockRect& r = rects[i];
        if (p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y)
            return i;
    }
    return std::nullopt;
}

// The rectangles should come from row_rects for the same rows. If the lists differ in length, the
// surplus entries of the longer one are ignored.
void paint_menu(ImDrawList& painter,
                const MockPalette& palette,
                const std::vector<MockRect>& rects,
                const std::vector<MockMenuRow>& rows,
                std::optional<std::size_t> hovered) {
    const std::size_t n = std::min(rects.size(), rows.size());
    Recording::Menu record;
    record.hovered = hovered;
    if (n > 0) {
        // The menu's box is recovered from the first and last rows by adding back the 4 pixels of
        // padding, so the caller need not pass it.
        const ImVec2 lo{rects.front().min.x - 4, rects.front().min.y - 4};
        const ImVec2 hi{rects[n - 1].max.x + 4, rects[n - 1].max.y + 4};
        record.box = {lo, hi};
        // The shadow is 1.5 pixels larger than the box and moved down by 3, so it shows 4.5 pixels
        // below the box and nothing above it.
        painter.AddRectFilled({lo.x - 1.5F, lo.y + 3 - 1.5F}, {hi.x + 1.5F, hi.y + 3 + 1.5F},
                              SHADOW, 6);
        painter.AddRectFilled(lo, hi, palette.window_fill, 4);
        painter.AddRect({lo.x + 0.5F, lo.y + 0.5F}, {hi.x - 0.5F, hi.y - 0.5F}, palette.outline, 4,
                        0, 1);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const MockRect& r = rects[i];
        const MockMenuRow& row = rows[i];
        const float middle = (r.min.y + r.max.y) * 0.5F;
        // Recorded before the separator and slider branches leave the loop, so positions in the
        // record match row indices and the hovered index.
        record.labels.push_back(row.label);
        record.checked.push_back(row.checked);
        if (row.kind == RowKind::Separator) {
            painter.AddLine({r.min.x, middle}, {r.max.x, middle}, brightened(palette.outline, 1.4F),
                            1);
            continue;
        }
        if (row.kind == RowKind::Slider) {
            // The track is 70 pixels long, from 6 to 76. The value is clamped to 0..1 so the fill
            // can't leave it: 0.75 fills 52.5 pixels.
            const float top = middle - 2;
            painter.AddRectFilled({r.min.x + 6, top}, {r.min.x + 76, top + 4}, palette.faint_fill,
                                  2);
            painter.AddRectFilled({r.min.x + 6, top},
                                  {r.min.x + 6 + 70 * std::clamp(row.value, 0.0F, 1.0F), top + 4},
                                  palette.accent(), 2);
            text_centred_y(painter, MENU_TEXT, r.min.x + 86, middle, palette.text, row.label);
            continue;
        }
        // An empty hovered index equals no row, so nothing lights up then. A dimmed row stays
        // unlit even under the pointer.
        const bool lit = hovered == i && !row.dimmed;
        ImU32 label = row.dimmed ? scaled_colour(palette.weak_text, 0.6F) : palette.text;
        ImU32 shortcut = palette.weak_text;
        if (lit) {
            painter.AddRectFilled(r.min, r.max, palette.accent(), 3);
            label = IM_COL32_WHITE;
            shortcut = IM_COL32_WHITE;
        }
        const ImVec2 cell{r.min.x + 11, middle};
        switch (row.mark) {
            case MarkKind::Radio:
                if (row.checked) {
                    painter.AddCircleFilled(cell, 6, palette.accent(), 16);
                    painter.AddCircleFilled(cell, 2.5F, IM_COL32_WHITE, 12);
                } else {
                    painter.AddCircleFilled(cell, 6, MARK_FILL, 16);
                    painter.AddCircle(cell, 5.5F, MARK_RING, 16, 1);
                }
                break;
            case MarkKind::Check:
                painter.AddRectFilled({cell.x - 6, cell.y - 6}, {cell.x + 6, cell.y + 6},
                                      row.checked ? palette.accent() : MARK_FILL, 3);
                if (!row.checked)
                    painter.AddRect({cell.x - 5.5F, cell.y - 5.5F}, {cell.x + 5.5F, cell.y + 5.5F},
                                    MARK_RING, 3, 0, 1);
                break;
            case MarkKind::Icon:
                // The icon takes the label's colour, so it dims with a disabled row and turns
                // white on a lit one. The submenu arrow below follows the same colour.
                ui::paint(painter, {cell.x - 6, cell.y - 6}, {cell.x + 6, cell.y + 6},
                          static_cast<ui::Icon>(row.glyph), ui::from_straight(label));
                break;
            case MarkKind::None:
                break;
        }
        text_centred_y(painter, MENU_TEXT, r.min.x + 24, middle, label, row.label);
        // The shortcut is right-aligned to this edge. An arrow takes the last 10 pixels before the
        // margin, so the edge then moves left to leave 6 pixels between them.
        float shortcut_end = r.max.x - 4;
        if (row.submenu) {
            painter.AddTriangleFilled({r.max.x - 10, middle - 4}, {r.max.x - 4, middle},
                                      {r.max.x - 10, middle + 4}, label);
            shortcut_end = r.max.x - 16;
        }
        if (row.shortcut) {
            const float w = measured(MENU_TEXT, *row.shortcut).x;
            text_centred_y(painter, MENU_TEXT, shortcut_end - w, middle, shortcut, *row.shortcut);
        }
    }
    if (listening != nullptr)
        listening->menus.push_back(std::move(record));
}

// ---- gestures ----

void paint_split_highlight(ImDrawList& painter, ImU32 accent, const SplitPreview& split) {
    // A vertical orientation means a vertical line, dividing the width; a horizontal one divides
    // the height. The fraction is measured from the left or top edge: across x from 100 to 300,
    // 0.6 puts the line at 220.
    const bool vertical = split.orientation == dk::Orientation::Vertical;
    const MockRect r = split.rect;
    const float line = vertical ? r.min.x + (r.max.x - r.min.x) * split.fraction
                                : r.min.y + (r.max.y - r.min.y) * split.fraction;
    // Cut down to the part the new area would take. In the example above that is 100 to 220 when
    // the new area comes first, and 220 to 300 otherwise.
    MockRect half = r;
    if (vertical)
        (split.new_first ? half.max.x : half.min.x) = line;
    else
        (split.new_first ? half.max.y : half.min.y) = line;
    painter.AddRectFilled(half.min, half.max, scaled_colour(accent, 0.25F));
    painter.AddRect({half.min.x + 1, half.min.y + 1}, {half.max.x - 1, half.max.y - 1}, accent, 0,
                    0, 2);
    // The dividing line is drawn last so it covers the outline's inner edge. It is 2.8 pixels
    // thick, centred on the split.
    if (vertical)
        painter.AddRectFilled({line - 1.4F, r.min.y}, {line + 1.4F, r.max.y}, accent);
    else
        painter.AddRectFilled({r.min.x, line - 1.4F}, {r.max.x, line + 1.4F}, accent);
}

// The preview is recorded before its kind is examined, so a recording holds it even when little is
// painted. Rectangles must already be in figure coordinates.
void paint_gesture_preview(ImDrawList& painter, ImU32 accent, const GesturePreview& preview) {
    if (listening != nullptr)
        listening->previews.push_back(preview);
    if (const auto* split = std::get_if<SplitPreview>(&preview)) {
        paint_split_highlight(painter, accent, *split);
    } else if (const auto* join = std::get_if<JoinPreview>(&preview)) {
        const MockRect b = join->band;
        painter.AddRectFilled(b.min, b.max, DARKENED);
        painter.AddRect({b.min.x + 1, b.min.y + 1}, {b.max.x - 1, b.max.y - 1}, accent, 0, 0, 2);
        const ImVec2 c = centre(b);
        // Half the arrow's length and half its base, taken from the band's shorter side so the
        // arrow fits a narrow band: a band of 50 by 200 gives 9, an arrow 18 long and 18 wide.
        const float s = 0.18F * std::min(b.max.x - b.min.x, b.max.y - b.min.y);
        ImVec2 towards{0, 0};
        switch (join->side) {
            case dk::DockSide::Left:
                towards = {-1, 0};
                break;
            case dk::DockSide::Right:
                towards = {1, 0};
                break;
            case dk::DockSide::Top:
                towards = {0, -1};
                break;
            case dk::DockSide::Bottom:
                towards = {0, 1};
                break;
        }
        // The direction turned by a quarter, used to spread the two base corners. It works for the
        // four sides without a case for each.
        const ImVec2 across{-towards.y, towards.x};
        const ImVec2 tip{c.x + towards.x * s, c.y + towards.y * s};
        const ImVec2 base{c.x - towards.x * s, c.y - towards.y * s};
        painter.AddTriangleFilled(tip, {base.x + across.x * s, base.y + across.y * s},
                                  {base.x - across.x * s, base.y - across.y * s}, accent);
    } else if (const auto* swap = std::get_if<SwapPreview>(&preview)) {
        for (const MockRect& r : {swap->a, swap->b})
            painter.AddRect({r.min.x + 1, r.min.y + 1}, {r.max.x - 1, r.max.y - 1}, accent, 0, 0,
                            2);
        const ImVec2 a = centre(swap->a);
        const ImVec2 b = centre(swap->b);
        const float d = std::hypot(b.x - a.x, b.y - a.y);
        // With the centres less than a pixel apart the direction can't be computed reliably and
        // the division below could be by zero. The two outlines are already drawn by then.
        if (d < 1)
            return;
        painter.AddLine(a, b, accent, 3);
        // The head is 8 % of the distance, kept between 6 and 18 pixels: 200 apart gives 16, 50
        // apart gives 6, 300 apart gives 18.
        const float head = std::clamp(0.08F * d, 6.0F, 18.0F);
        const ImVec2 u{(b.x - a.x) / d, (b.y - a.y) / d};
        const ImVec2 n{-u.y, u.x};
        // One head at each end, each pointing outwards along the line, to show that the panels
        // trade places.
        for (const auto& [tip, dir] : {std::pair{b, u}, std::pair{a, ImVec2{-u.x, -u.y}}}) {
            const ImVec2 back{tip.x - dir.x * head, tip.y - dir.y * head};
            painter.AddTriangleFilled(tip, {back.x + n.x * head * 0.5F, back.y + n.y * head * 0.5F},
                                      {back.x - n.x * head * 0.5F, back.y - n.y * head * 0.5F},
                                      accent);
        }
    } else if (const auto* pop = std::get_if<PopOutPreview>(&preview)) {
        painter.AddRectFilled(pop->source.min, pop->source.max, DARKENED);
        constexpr float W = 104.4F;
        constexpr float H = 75.4F;
        ImVec2 lo{pop->pointer.x - W / 2, pop->pointer.y - H / 2};
        // The box is centred on the pointer, then pushed back inside the bounds. With bounds from
        // 0 to 300 and the pointer at 280, the left edge moves from 227.8 to 195.6. The lower
        // limit is applied last, so in bounds smaller than the box the top left corner stays in
        // view; std::clamp would not allow such crossed limits.
        lo.x = std::max(std::min(lo.x, pop->bounds.max.x - W), pop->bounds.min.x);
        lo.y = std::max(std::min(lo.y, pop->bounds.max.y - H), pop->bounds.min.y);
        const ImVec2 hi{lo.x + W, lo.y + H};
        painter.AddRectFilled(lo, hi, scaled_colour(accent, 0.25F), 4);
        painter.AddRect({lo.x + 1, lo.y + 1}, {hi.x - 1, hi.y - 1}, accent, 4, 0, 2);
        painter.AddRectFilled(lo, {hi.x, lo.y + 6}, accent, 4, ImDrawFlags_RoundCornersTop);
    }
}

void paint_corner_grip(
    ImDrawList& painter, const MockPalette& palette, MockRect area, int corner, float fade) {
    // The fade is recorded even when it is zero or the corner is out of range, so a recording can
    // tell a hidden grip from one that was never asked for.
    if (listening != nullptr)
        listening->grips.push_back(fade);
    // The corner indexes the zone array below, so it has to be checked first. The negated
    // comparison also turns away a fade that is not a number.
    if (corner < 0 || corner > 3 || !(fade > 0))
        return;
    const auto zone = dk::draw::corner_zones({area.min.x, area.min.y, area.max.x, area.max.y});
    const dk::draw::Triangle& t = zone[static_cast<std::size_t>(corner)];
    // The sum of the triangle's two legs points from the corner into the area. Scaled to 2.5
    // pixels, it moves the grip lines off the border; a triangle with no size leaves it at zero
    // instead of dividing by zero.
    ImVec2 inward{t.along_x.x + t.along_y.x - 2 * t.corner.x,
                  t.along_x.y + t.along_y.y - 2 * t.corner.y};
    const float length = std::hypot(inward.x, inward.y);
    if (length > 0)
        inward = {inward.x / length * 2.5F, inward.y / length * 2.5F};
    const ImU32 colour = scaled_colour(palette.text, fade);
    // Two parallel strokes join the legs at 45 % and 85 % of their length, the shorter one nearer
    // the corner.
    for (const float f : {0.45F, 0.85F}) {
        const ImVec2 a{t.corner.x + f * (t.along_x.x - t.corner.x) + inward.x,
                       t.corner.y + f * (t.along_x.y - t.corner.y) + inward.y};
        const ImVec2 b{t.corner.x + f * (t.along_y.x - t.corner.x) + inward.x,
                       t.corner.y + f * (t.along_y.y - t.corner.y) + inward.y};
        painter.AddLine(a, b, colour, 1.5F);
    }
}

// The centroid of the corner's triangle, a point well inside the zone to aim a pointer at. An
// index out of range is clamped to the nearest corner here, whereas paint_corner_grip draws
// nothing for it.
ImVec2 corner_grip_point(MockRect area, int corner) {
    const auto zone = dk::draw::corner_zones({area.min.x, area.min.y, area.max.x, area.max.y});
    const dk::draw::Triangle& t = zone[static_cast<std::size_t>(std::clamp(corner, 0, 3))];
    return {(t.corner.x + t.along_x.x + t.along_y.x) / 3,
            (t.corner.y + t.along_x.y + t.along_y.y) / 3};
}

// From figure to full-size coordinates, relative to the content's top left corner. With the
// content at x = 20 and a scale of 0.5, a figure x of 120 becomes 200. The scale must not be zero.
dk::Rect full_size(MockRect r, const MockWindow& window) {
    const ImVec2 o = window.content.min;
    const float k = window.scale;
    return {(r.min.x - o.x) / k, (r.min.y - o.y) / k, (r.max.x - o.x) / k, (r.max.y - o.y) / k};
}

// The inverse of full_size: 200 × 0.5 + 20 gives 120 again. Both must use the same window, or
// previews land beside the areas.
MockRect in_figure(const dk::Rect& r, const MockWindow& window) {
    const ImVec2 o = window.content.min;
    const float k = window.scale;
    return {{r.min_x * k + o.x, r.min_y * k + o.y}, {r.max_x * k + o.x, r.max_y * k + o.y}};
}

// Decides what letting go at the point would do. Without join it is a dock or nothing; with join
// it is a join with the sibling or a move into the area. Mind the units of the result: a dock's
// zone is in figure coordinates, while the join band and the target area's rectangle stay at full
// size until drop_preview converts them.
DropResult drop_target_at(const dk::DockTree& tree,
                          const MockAreaRects& areas,
                          const MockWindow& window,
                          dk::DockNodeKey dragged,
                          ImVec2 point,
                          bool join) {
    // Points into the caller's list, so it is valid only while that list is unchanged. On a border
    // shared by two areas the first leaf in the list wins.
    const MockLeaf* under = nullptr;
    for (const MockLeaf& leaf : areas.leaves) {
        const MockRect& r = leaf.rect;
        if (point.x >= r.min.x && point.x <= r.max.x && point.y >= r.min.y && point.y <= r.max.y) {
            under = &leaf;
            break;
        }
    }
    // The scale is checked here because the lines below divide by it.
    if (under == nullptr || !(window.scale > 0))
        return DropNothing{};
    const dk::Vec2 p{(point.x - window.content.min.x) / window.scale,
                     (point.y - window.content.min.y) / window.scale};
    // The dragged key must be one of the listed leaves, since rect_of answers an unknown key with
    // an empty rectangle and the size and side tests rely on this one.
    const dk::Rect source = full_size(rect_of(areas, dragged), window);
    if (!join) {
        const dk::Rect content = full_size(window.content, window);
        const auto target =
            dk::dock::drop_target(tree, content, p, dragged, source.width(), source.height());
        if (!target)
            return DropNothing{};
        return DropDock{*target, in_figure(target->span_rect, window)};
    }
    const dk::Rect leaf = full_size(under->rect, window);
    // A join is offered only when the area under the pointer is the dragged one's sibling, and
    // only within the band along their common edge. Farther inside the sibling the code falls
    // through to the move into it.
    if (dk::tree::sibling_leaf(tree, dragged) == under->key) {
        const dk::Rect band = dk::dock::edge_zone(source, leaf);
        if (band.contains(p))
            return DropJoin{under->key, band, dk::dock::side_of(source, leaf)};
    }
    return DropInto{under->key, leaf,
                    dk::gesture::split_direction(leaf, p, dk::gesture::SplitPreference::ByPointer)};
}

// Brings the three drop kinds to the previews that paint_gesture_preview takes. The dock's zone is
// passed on as it is, because it was already converted; converting it again would shift and shrink
// it. Nothing to drop gives no preview.
std::optional<GesturePreview> drop_preview(const DropResult& drop, const MockWindow& window) {
    if (const auto* d = std::get_if<DropDock>(&drop))
        return SplitPreview{d->zone, d->target.orientation, d->target.fraction,
                            d->target.new_first};
    if (const auto* into = std::get_if<DropInto>(&drop))
        return SplitPreview{in_figure(into->rect, window), into->split.orientation,
                            into->split.fraction, into->split.new_first};
    if (const auto* j = std::get_if<DropJoin>(&drop))
        return JoinPreview{in_figure(j->band, window), j->side};
    return std::nullopt;
}

void paint_crosshair(ImDrawList& painter, ImVec2 at) {
    // The wide dark stroke goes first and the thin white one over it, leaving a dark rim one pixel
    // wide that keeps the cross visible on light and dark areas.
    for (const auto& [width, colour] :
         {std::pair{3.5F, IM_COL32(0, 0, 0, 0xBE)}, std::pair{1.5F, IM_COL32_WHITE}}) {
        painter.AddLine({at.x - 9, at.y}, {at.x + 9, at.y}, colour, width);
        painter.AddLine({at.x, at.y - 9}, {at.x, at.y + 9}, colour, width);
    }
    // A recording keeps a single pointer, so the last one painted replaces any before it,
    // whichever of the three pointer functions drew it.
    if (listening != nullptr)
        listening->pointer = Recording::Pointer{at, false, true, std::nullopt};
}

void paint_pointer(ImDrawList& painter, ImVec2 at, bool pressed) {
    anim::draw_pointer(painter, at.x, at.y, pressed);
    if (listening != nullptr)
        listening->pointer = Recording::Pointer{at, pressed, false, std::nullopt};
}

void resize_pointer(ImDrawList& painter, ImVec2 at, bool across) {
    // The shape is described once, for the left-right arrow. For the up-down one the two offsets
    // trade places, so the tip at (11, 0) moves to (0, 11).
    const auto p = [&](float dx, float dy) {
        return across ? ImVec2{at.x + dx, at.y + dy} : ImVec2{at.x + dy, at.y + dx};
    };
    painter.AddTriangleFilled(p(-11, 0), p(-5, -6), p(-5, 6), IM_COL32_WHITE);
    painter.AddTriangleFilled(p(11, 0), p(5, 6), p(5, -6), IM_COL32_WHITE);
    const ImVec2 a = p(-5, -2);
    const ImVec2 b = p(5, 2);
    painter.AddRectFilled({std::min(a.x, b.x), std::min(a.y, b.y)},
                          {std::max(a.x, b.x), std::max(a.y, b.y)}, IM_COL32_WHITE);
    // The contour in order around both heads and the shaft. The count given to AddPolyline must
    // match the number of points here.
    const ImVec2 outline[] = {p(-11, 0), p(-5, -6), p(-5, -2), p(5, -2), p(5, -6),
                              p(11, 0),  p(5, 6),   p(5, 2),   p(-5, 2), p(-5, 6)};
    painter.AddPolyline(outline, 10, IM_COL32(0x14, 0x14, 0x14, 255), ImDrawFlags_Closed, 1.2F);
    if (listening != nullptr)
        listening->pointer = Recording::Pointer{at, false, false, across};
}

void paint_outline(ImDrawList& painter, ImU32 colour, MockRect r, float width) {
    if (listening != nullptr)
        listening->outlines.push_back(r);
    // Moves the stroke in by half its width so it stays within the rectangle and doesn't run over
    // a neighbouring area.
    const float in = width * 0.5F;
    painter.AddRect({r.min.x + in, r.min.y + in}, {r.max.x - in, r.max.y - in}, colour, 6, 0,
                    width);
}

void paint_flash(ImDrawList& painter, ImU32 accent, MockRect r, float strength) {
    // Recorded at any strength, including zero, so a recording can follow the fade to its end
    // although nothing is painted by then.
    if (listening != nullptr)
        listening->flashes.push_back({r, strength});
    if (!(strength > 0))
        return;
    const float in = 1.25F;
    painter.AddRect({r.min.x + in, r.min.y + in}, {r.max.x - in, r.max.y - in},
                    scaled_colour(accent, strength), 6, 0, 2.5F);
}

// ---- small pieces ----

ImVec2 chip_size(const std::string& text) {
    // Adds 6 pixels on either side and 2.5 above and below. paint_chip takes its size from here
    // and centres the text in it, so a caller can lay out chips before painting them.
    const ImVec2 s = measured(CHIP_TEXT, text);
    return {s.x + 12, s.y + 5};
}

// Returns the rectangle it filled, so that the caller can place something next to the chip without
// measuring again.
MockRect paint_chip(ImDrawList& painter, ImU32 text, ImU32 fill, ImVec2 at, const std::string& s) {
    const ImVec2 size = chip_size(s);
    const MockRect r{at, {at.x + size.x, at.y + size.y}};
    painter.AddRectFilled(r.min, r.max, fill, 4);
    const ImVec2 t = measured(CHIP_TEXT, s);
    painter.AddText(ImGui::GetFont(), CHIP_TEXT,
                    {at.x + (size.x - t.x) * 0.5F, at.y + (size.y - t.y) * 0.5F}, text, s.c_str());
    if (listening != nullptr)
        listening->texts.push_back(s);
    return r;
}

void corner_key_cap(const MockWindow& window,
                    ImDrawList& painter,
                    const std::string& label,
                    bool pressed) {
    // The centre is set back by half the cap's width, so the right edge stays 34 pixels from the
    // window's edge however long the key's name is.
    const float width = anim::key_cap_width(measured(13, label).x);
    anim::draw_key_cap(painter, window.outer.max.x - 34 - width * 0.5F, window.outer.min.y + 30,
                       label.c_str(), pressed);
    // The suffix is only in the recording, where the pressed state could not otherwise be told
    // from the label.
    if (listening != nullptr)
        listening->texts.push_back(label + (pressed ? " (pressed)" : ""));
}

// Paints the frame and title bar only and returns the geometry; the caller fills the content, for
// instance through paint_areas.
MockWindow mock_popout_window(ImDrawList& painter,
                              const MockPalette& palette,
                              MockRect outer,
                              const std::string& title) {
    const ImVec2 lo = outer.min;
    const ImVec2 hi = outer.max;
    painter.AddRectFilled({lo.x - 2, lo.y + 4 - 2}, {hi.x + 2, hi.y + 4 + 2},
                          IM_COL32(0, 0, 0, 0x46), 7);
    painter.AddRectFilled(lo, hi, palette.window_fill, 5);
    painter.AddRect({lo.x + 0.5F, lo.y + 0.5F}, {hi.x - 0.5F, hi.y - 0.5F}, palette.outline, 5, 0,
                    1);
    painter.AddRectFilled({lo.x + 1, lo.y + 1}, {hi.x - 1, lo.y + 15}, palette.menu_bar(), 4,
                          ImDrawFlags_RoundCornersTop);
    const ImVec2 t = measured(10, title);
    painter.AddText(ImGui::GetFont(), 10, {(lo.x + hi.x - t.x) * 0.5F, lo.y + 8 - t.y * 0.5F},
                    palette.text, title.c_str());
    MockWindow w;
    w.outer = outer;
    // The content starts below the 14 pixel title bar. The outer rectangle must be more than 4
    // wide and 20 high, or the content turns inside out.
    w.content = {{lo.x + 2, lo.y + 18}, {hi.x - 2, hi.y - 2}};
    // The scale is fixed and doesn't follow the outer size, so a larger window shows more rather
    // than larger content: 116 pixels of content width stand for 200 at full size.
    w.scale = 0.58F;
    if (listening != nullptr) {
        listening->windows.push_back(w);
        listening->texts.push_back(title);
    }
    return w;
}

std::string popout_title(const dk::DockTree& tree) {
    return i18n::tr("help-layout-popout-title", {{"panels", areas::panel_names(tree)}});
}

// Computes the rectangles from the tree, paints with them and returns them, so hit tests and
// gesture previews use exactly what was drawn. Call it again after changing the tree, as the old
// rectangles don't follow.
MockAreaRects paint_areas(const MockContext& figure,
                          const MockPalette& palette,
                          background::TextureCache* textures,
                          const MockWindow& window,
                          const dk::DockTree& tree) {
    MockAreaRects areas = area_rects(window.content, window.scale, tree);
    MockAreaStyle style;
    style.panel_background.opacity = 0.75F;
    style.palette = palette;
    mock_area(figure, textures, style, tree, areas.leaves, window.content);
    return areas;
}

dk::DockTree sample_tree() {
    dk::DockTree tree =
        dk::tree::create(dk::Area(std::make_unique<areas::Area>(areas::Editor::Board)));
    // Taken before the first split, while the root is still the board's own leaf; afterwards the
    // root stands for the split and can't be used to find the board.
    const dk::DockNodeKey board = tree.root;
    // A split makes a copy of the area it divides, and this gives the copy its own panel. It hands
    // the key back so the new area can be split in turn; a failed split passes through as an empty
    // key and that panel is left out.
    const auto set = [&](std::optional<dk::DockNodeKey> key, areas::Editor editor) {
        if (key)
            dk::tree::replace_area(tree, *key, dk::Area(std::make_unique<areas::Area>(editor)));
        return key;
    };
    set(dk::tree::split_duplicate(tree, board, dk::Orientation::Horizontal, 0.72F, false),
        areas::Editor::Chart);
    // The chart was split off while the board filled the window, so it keeps the full width. This
    // split divides only the part above it, and the candidates then come out of the moves' share.
    // Changing the order would give another arrangement.
    const auto moves =
        set(dk::tree::split_duplicate(tree, board, dk::Orientation::Vertical, 0.6F, false),
            areas::Editor::Moves);
    if (moves)
        set(dk::tree::split_duplicate(tree, *moves, dk::Orientation::Horizontal, 0.45F, false),
            areas::Editor::Candidates);
    return tree;
}

dk::DockNodeKey leaf_of(const dk::DockTree& tree, areas::Editor editor) {
    // A throwaway area serves as the pattern to search for. If the tree has no such panel the root
    // is returned, which may be a split rather than a leaf; rect_of then gives an empty rectangle.
    const dk::Area like(std::make_unique<areas::Area>(editor));
    return dk::tree::find_leaf_of_kind(tree, like).value_or(tree.root);
}

MockRect rect_of(const MockAreaRects& areas, dk::DockNodeKey key) {
    for (const MockLeaf& leaf : areas.leaves)
        if (leaf.key == key)
            return leaf.rect;
    // A key that isn't among the leaves gives an empty rectangle at the origin, not an error, so
    // callers must treat that as not found.
    return {};
}

// Eases in and out with zero speed at both ends: 0.25 gives 0.0625 × 2.5 = 0.156, and 0.5 gives
// 0.5. Input outside 0..1 is clamped, so the result never overshoots.
float smoothstep(float u) {
    u = std::clamp(u, 0.0F, 1.0F);
    return u * u * (3 - 2 * u);
}

ImVec2 along(const std::vector<KeyFrame>& frames, float t) {
    if (frames.empty())
        return {};
    if (t <= frames.front().time)
        return frames.front().at;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const KeyFrame& a = frames[i - 1];
        const KeyFrame& b = frames[i];
        if (t <= b.time) {
            // The floor on the duration keeps the division finite when two frames lie extremely
            // close together.
            const float s = smoothstep((t - a.time) / std::max(b.time - a.time, 0.001F));
            return {a.at.x + (b.at.x - a.at.x) * s, a.at.y + (b.at.y - a.at.y) * s};
        }
    }
    return frames.back().at;
}

// ---- the recording ----

Recording* recording() {
    // Null outside a RecordingScope, so callers must check before they use it.
    return listening;
}

// Remembers the recording in force, so scopes can be nested. While an inner one lives, painters
// report to it alone and the outer one receives nothing.
RecordingScope::RecordingScope() : previous_(listening) {
    listening = &recording_;
}

RecordingScope::~RecordingScope() {
    // Scopes must end in the reverse order of their creation; otherwise this would bring back a
    // pointer to a recording that is already gone.
    listening = previous_;
}

}  // namespace moriv::app::help::examples::layout
