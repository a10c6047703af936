/*
 * Paints a miniature of the program's window with ImGui draw calls: frame, menu bar, and the areas
 * of a docking tree with their backgrounds, a sample board and names. mock_menu_bar comes first,
 * because it works out the content rectangle in which area_rects places the tree's leaves;
 * mock_area then paints those leaves. mock_window_small runs that whole sequence at a reduced
 * size. Colours travel in a MockPalette read from the current ImGui context, so a context must be
 * current. When a recording is active, the painted windows and areas are also written to it.
 */
#include "help/examples/mock_window.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "areas.h"
#include "board/figure.h"
#include "help/examples/layout_kit.h"
#include "i18n/i18n.h"
#include "layouts/experience.h"
#include "panels/menu_bar/menu_bar.h"
#include "ui/area_draw.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"
#include "windows/settings/theme_preview.h"

namespace moriv::app::help::examples::layout {
namespace {

namespace docking = moriv::docking;

constexpr float TITLE_SIZE = 10.5F;
constexpr float AREA_ROUNDING = 6;
// An index into the sample game's main line; a shorter line shows its last node instead.
constexpr std::size_t BOARD_MOVE = 20;
constexpr float SMALL_BAR = 11;
// One full-size unit becomes 0.26 of a unit in the figure, so a content width of 260 stands for a
// window 1000 wide.
constexpr float SMALL_SCALE = 0.26F;
constexpr float SMALL_NAME_SIZE = 8.5F;
constexpr float PANEL_OPACITY = 0.75F;

// The dark theme's chrome, for a context where no theme has published its own.
constexpr std::array<ImU32, 7> DEFAULT_CHROME{
    IM_COL32(0x4E, 0x4E, 0x4E, 255), IM_COL32(0x47, 0x72, 0xB3, 255),
    IM_COL32(0x23, 0x23, 0x23, 255), IM_COL32(0x38, 0x38, 0x38, 255),
    IM_COL32(0x1E, 0x1E, 0x22, 255), IM_COL32(0x96, 0x96, 0x96, 255),
    IM_COL32(0x34, 0x34, 0x34, 255)};

ImVec2 text_size(float size, const std::string& text) {
    return ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
}

// The window as painted, told to the recording.
MockWindow told(MockWindow w) {
    if (Recording* r = recording())
        r->windows.push_back(w);
    return w;
}

}  // namespace

// chrome_flag tells whether chrome[0] holds a real edge colour. A theme without an edge leaves 0
// there and clears the flag, and mock_area then passes no border; the fallback chrome has an edge,
// so it sets the flag. The remaining colours come from the ImGui style in both cases.
MockPalette mock_palette() {
    MockPalette p;
    if (const auto c = ui_state::theme_chrome(ImGui::GetCurrentContext())) {
        p.chrome_flag = c->edge.has_value();
        p.chrome = {c->edge ? ui::to_draw(*c->edge) : 0U,
                    ui::to_draw(c->accent),
                    ui::to_draw(c->sunken),
                    ui::to_draw(c->raised),
                    ui::to_draw(c->shadow),
                    ui::to_draw(c->muted),
                    ui::to_draw(c->panel)};
    } else {
        p.chrome_flag = true;
        p.chrome = DEFAULT_CHROME;
    }
    p.window_fill = ImGui::GetColorU32(ImGuiCol_WindowBg);
    p.text = ImGui::GetColorU32(ImGuiCol_Text);
    p.weak_text = ImGui::GetColorU32(ImGuiCol_TextDisabled);
    p.outline = ImGui::GetColorU32(ImGuiCol_Border);
    p.faint_fill = ImGui::GetColorU32(ImGuiCol_TableRowBgAlt);
    return p;
}

// Scales alpha along with red, green and blue, so a k below 1 makes the colour fainter as well as
// darker. With k 0.7 a channel of 200 becomes 140; with k 2 it would be 400 and is held at 255.
ImU32 scaled_colour(ImU32 colour, float k) {
    const auto channel = [&](int shift) {
        const float v = static_cast<float>((colour >> shift) & 0xFFU) * k;
        // The finite test is needed because clamp lets NaN through, and converting NaN to an
        // integer is undefined; such a channel becomes 0.
        const float r = std::isfinite(v) ? std::clamp(std::round(v), 0.0F, 255.0F) : 0.0F;
        return static_cast<ImU32>(r) << shift;
    };
    return channel(IM_COL32_R_SHIFT) | channel(IM_COL32_G_SHIFT) | channel(IM_COL32_B_SHIFT) |
           channel(IM_COL32_A_SHIFT);
}

MockWindow mock_menu_bar(ImDrawList& painter,
                         const MockPalette& palette,
                         MockRect outer,
                         float bar_height,
                         bool show_titles,
                         float scale) {
    MockWindow w;
    w.outer = outer;
    w.scale = scale;
    // Set before the early return below, so a window without a bar still reports where its areas
    // go. An outer top of 0 with a bar of 11 puts the content top at 13.
    w.content = {{outer.min.x + 2, outer.min.y + bar_height + 2},
                 {outer.max.x - 2, outer.max.y - 2}};
    painter.AddRectFilled(outer.min, outer.max, palette.window_fill, 5);
    // The half-unit inset centres the one-unit outline on pixels when the corners lie on whole
    // coordinates, which keeps it from blurring over two.
    painter.AddRect({outer.min.x + 0.5F, outer.min.y + 0.5F},
                    {outer.max.x - 0.5F, outer.max.y - 0.5F}, palette.outline, 5, 0, 1);
    // Written as a negation so that a NaN height also counts as no bar. The frame is already
    // painted and the window is still recorded.
    if (!(bar_height > 0.5F))
        return told(std::move(w));
    painter.AddRectFilled({outer.min.x + 1, outer.min.y + 1},
                          {outer.max.x - 1, outer.min.y + bar_height - 1}, palette.menu_bar(), 4,
                          ImDrawFlags_RoundCornersTop);
    const float middle = outer.min.y + bar_height * 0.5F;
    float x = outer.min.x + 7;
    for (std::size_t i = 0; i < input::menus::MENU_COUNT; ++i) {
        const auto title = static_cast<input::menus::MenuTitle>(i);
        if (show_titles) {
            const std::string text = app::panels::menu_bar::menu_title_text(title);
            const ImVec2 size = text_size(TITLE_SIZE, text);
            const float top = middle - size.y * 0.5F;
            painter.AddText(ImGui::GetFont(), TITLE_SIZE, {x, top}, palette.text, text.c_str());
            // The rectangle reaches 4 past the text on each side and the next title starts 9 after
            // it, which leaves a gap of 1 between neighbouring rectangles.
            w.titles.push_back({title, {{x - 4, top - 1}, {x + size.x + 4, top + size.y + 1}}});
            x += size.x + 9;
        } else {
            // Short strokes stand in for the titles, sized from the bar: a height of 11 gives
            // strokes 14.4 wide with gaps of 6.3. They add nothing to w.titles.
            const float width = 1.6F * (bar_height - 2);
            painter.AddRectFilled({x, middle - 1.5F}, {x + width, middle + 1.5F},
                                  scaled_colour(palette.weak_text, 0.7F), 2);
            x += width + 0.7F * (bar_height - 2);
        }
    }
    return told(std::move(w));
}

// Lays the tree out at full size and shrinks the result, so that any fixed lengths in the layout
// shrink with the window. Content 260 wide at scale 0.26 is laid out 1000 wide; a leaf from 500 to
// 1000 then lands 130 to 260 right of the content's left edge. A scale that is zero, negative or
// not finite gives no rectangles.
MockAreaRects area_rects(MockRect content, float scale, const docking::DockTree& tree) {
    MockAreaRects out;
    if (!(scale > 0) || !std::isfinite(scale))
        return out;
    const docking::Layout full =
        docking::tree::layout(tree, {0, 0, std::max(content.max.x - content.min.x, 0.0F) / scale,
                                     std::max(content.max.y - content.min.y, 0.0F) / scale});
    const auto mapped = [&](const docking::Rect& r) {
        return MockRect{{r.min_x * scale + content.min.x, r.min_y * scale + content.min.y},
                        {r.max_x * scale + content.min.x, r.max_y * scale + content.min.y}};
    };
    for (const docking::LeafRect& leaf : full.leaves)
        out.leaves.push_back({leaf.key, mapped(leaf.rect)});
    for (const docking::SplitHandle& gap : full.handles)
        out.gaps.push_back({mapped(gap.handle), gap.key});
    return out;
}

// The painting order matters, as later layers cover earlier ones: window background, then for each
// leaf its panel, board, name and finally the border pass. The leaves must carry keys of this
// tree; a key it does not know is skipped. An area without an areas::Area record gets a background
// and a border pass, but no board, name or recording.
void mock_area(const MockContext& figure,
               background::TextureCache* textures,
               const MockAreaStyle& style,
               const docking::DockTree& tree,
               const std::vector<MockLeaf>& leaves,
               MockRect content) {
    ImDrawList& painter = figure.painter;
    const MockPalette& palette = style.palette;
    area_draw::paint_background(painter, content.min, content.max, 0, style.window_background,
                                palette.window_fill, textures);
    for (const MockLeaf& leaf : leaves) {
        const docking::Area* area = tree.area(leaf.key);
        if (area == nullptr)
            continue;
        const auto* record = area->as<areas::Area>();
        const ImVec2 lo = leaf.rect.min;
        const ImVec2 hi = leaf.rect.max;
        const float width = hi.x - lo.x;
        const float height = hi.y - lo.y;

        // The choice runs from general to specific: the style's panel background, then the area's
        // own, then an override for this leaf. The loop does not stop at a match, so the last
        // override with the key wins.
        const app::settings::Background* background = &style.panel_background;
        if (record != nullptr && record->background)
            background = &*record->background;
        for (const auto& [key, over] : style.overrides) {
            if (key == leaf.key)
                background = &over;
        }
        area_draw::paint_background(painter, lo, hi, AREA_ROUNDING, *background,
                                    palette.panel_shade(), textures);
        if (Recording* r = recording(); r != nullptr && record != nullptr)
            r->areas.push_back({leaf.key, record->editor, leaf.rect, *background});

        const bool board = record != nullptr && record->editor == areas::Editor::Board;
        // The test for an empty main line keeps size() - 1 below from wrapping round. The size
        // limits leave more than 16 units for the board once 4 are taken off each side.
        if (board && width > 24 && height > 24 && !figure.demo.main_line.empty()) {
            const std::size_t move = std::min(BOARD_MOVE, figure.demo.main_line.size() - 1);
            app::board::BoardWidget widget(figure.demo.game, figure.demo.analyses,
                                           figure.demo.node_at(move));
            app::board::FigureStyle look;
            look.board = figure.env.board_style;
            look.classes = figure.env.mistake_classes;
            // Intersects with the clip already in force, so the board stays inside both its area
            // and the figure. The pop below must stay paired with it, or later drawing would be
            // clipped too.
            painter.PushClipRect(lo, hi, true);
            app::board::paint_board_widget(painter, {lo.x + 4, lo.y + 4}, {hi.x - 4, hi.y - 4},
                                           widget, look);
            painter.PopClipRect();
        }

        if (style.show_names && record != nullptr) {
            std::string name = areas::name(record->editor);
            if (record->editor == areas::Editor::Blank) {
                std::string hint = i18n::tr("board-blank-hint");
                // The hint has to leave 8 units free, otherwise the area's ordinary name is kept.
                // In an area 100 wide, a hint of 95 is dropped, while a name of 95 still passes
                // the looser test below.
                if (text_size(style.name_size, hint).x < width - 8)
                    name = std::move(hint);
            }
            const ImVec2 size = text_size(style.name_size, name);
            if (size.x <= width - 4 && size.y <= height) {
                const float x = (lo.x + hi.x - size.x) * 0.5F;
                // A board fills its area, so its name goes near the top in white on a translucent
                // dark plate to stay readable. Other names are centred in the weak text colour.
                if (board) {
                    const float y = lo.y + 5;
                    painter.AddRectFilled({x - 3, y - 3}, {x + size.x + 3, y + size.y + 3},
                                          IM_COL32(0, 0, 0, 0x82), 3);
                    painter.AddText(ImGui::GetFont(), style.name_size, {x, y}, IM_COL32_WHITE,
                                    name.c_str());
                } else {
                    painter.AddText(ImGui::GetFont(), style.name_size,
                                    {x, (lo.y + hi.y - size.y) * 0.5F}, palette.weak_text,
                                    name.c_str());
                }
            }
        }

        const std::optional<ImU32> border =
            palette.chrome_flag ? std::optional<ImU32>(palette.chrome[0]) : std::nullopt;
        app::windows::theme_preview::paint_background(painter, lo, hi, content.min, content.max,
                                                      style.window_background, palette.window_fill,
                                                      border, textures);
    }
}

// The order of steps is fixed: the frame yields the content rectangle and scale that area_rects
// needs, and its leaves are what mock_area paints. The returned areas let the caller find the
// leaves and gaps again in figure coordinates.
SmallWindow mock_window_small(const MockContext& figure,
                              const MockPalette& palette,
                              MockRect outer,
                              background::TextureCache* textures) {
    SmallWindow out;
    out.window = mock_menu_bar(figure.painter, palette, outer, SMALL_BAR, false, SMALL_SCALE);
    const float centre = (outer.min.x + outer.max.x) * 0.5F;
    // Half of SMALL_BAR, so the accent square of 8 by 8 sits in the middle of the bar; the two
    // values must change together.
    const float middle = outer.min.y + 5.5F;
    figure.painter.AddRectFilled({centre - 4, middle - 4}, {centre + 4, middle + 4},
                                 palette.accent(), 2);
    const experience::StandardLayout standard =
        experience::standard_layout(app::settings::Experience::Advanced);
    out.areas = area_rects(out.window.content, out.window.scale, standard.tree);
    MockAreaStyle style;
    style.panel_background.opacity = PANEL_OPACITY;
    style.name_size = SMALL_NAME_SIZE;
    style.palette = palette;
    mock_area(figure, textures, style, standard.tree, out.areas.leaves, out.window.content);
    return out;
}

}  // namespace moriv::app::help::examples::layout
