#pragma once
// Miniature main windows for the layout chapter's figures: the window with its menu bar (the
// menus' titles, or placeholder bars at small sizes), the areas of a layout tree fitted into it
// at a scale, each painted with its background, the board's position on a Board area and the
// area's name, and the small window of the standard layout the themes figure shows once per
// interface theme.
//
// Thread contract: `area_rects` is pure; the rest paints, UI thread only.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/docking/tree.h"

#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "input/menus.h"
#include "settings/values.h"
#include "ui/backgrounds.h"

namespace moriv::app::help::examples::layout {

// The colours of a miniature (straight alpha, as the toolkit paints): the theme's chrome —
// 0 area outlines (used when `chrome_flag`), 1 accent, 2 menu bar, 3 to 5 carried, 6 the
// panel shade — and five of the interface style.
struct MockPalette {
    bool chrome_flag = true;
    std::array<ImU32, 7> chrome{};
    ImU32 window_fill = 0;
    ImU32 text = 0;
    ImU32 weak_text = 0;
    ImU32 outline = 0;
    ImU32 faint_fill = 0;

    ImU32 accent() const { return chrome[1]; }

    ImU32 menu_bar() const { return chrome[2]; }

    ImU32 panel_shade() const { return chrome[6]; }
};

// The palette of the theme in force (its published chrome, else the dark theme's defaults)
// and of the current style.
MockPalette mock_palette();

// Every channel, alpha included, times k (rounded, clamped).
ImU32 scaled_colour(ImU32 colour, float k);

struct MockRect {
    ImVec2 min;
    ImVec2 max;
};

struct MockWindow {
    std::vector<std::pair<input::menus::MenuTitle, MockRect>> titles;  // left to right
    MockRect outer;
    MockRect content;  // what the areas fill
    float scale = 1;   // one point of the full-size layout is `scale` points here
};

// The window rounded 5 in window fill with its outline; the bar across its top (when taller
// than half a point) with the nine menus' titles at 10.5 points or, without titles,
// placeholder bars.
MockWindow mock_menu_bar(ImDrawList& painter,
                         const MockPalette& palette,
                         MockRect outer,
                         float bar_height,
                         bool show_titles,
                         float scale);

struct MockLeaf {
    moriv::docking::DockNodeKey key;
    MockRect rect;
};

struct MockGap {
    MockRect rect;
    moriv::docking::DockNodeKey split;
};

struct MockAreaRects {
    std::vector<MockLeaf> leaves;
    std::vector<MockGap> gaps;
};

// The tree laid out at full size in the content's size over the scale, then brought back
// into the content: fixed sizes and the gaps between areas keep their full-size lengths.
MockAreaRects area_rects(MockRect content, float scale, const moriv::docking::DockTree& tree);

struct MockAreaStyle {
    std::vector<std::pair<moriv::docking::DockNodeKey, app::settings::Background>> overrides;
    app::settings::Background window_background;
    app::settings::Background panel_background;
    bool show_names = true;
    float name_size = 11;
    MockPalette palette;
};

// What a miniature is painted with.
struct MockContext {
    ImDrawList& painter;
    const FigureEnv& env;
    const demo::Demo& demo;
};

// The window background over the content, then every area still a leaf of the tree: its
// background rounded 6, the sample position after move 20 on a Board area, its name, and the
// corners rounded off on the window background with the chrome's outline.
void mock_area(const MockContext& figure,
               background::TextureCache* textures,
               const MockAreaStyle& style,
               const moriv::docking::DockTree& tree,
               const std::vector<MockLeaf>& leaves,
               MockRect content);

// What the small window painted.
struct SmallWindow {
    MockWindow window;
    MockAreaRects areas;
};

// The standard advanced layout in a small window over `outer`: an 11-point bar with
// placeholders at scale 0.26, an 8 × 8 accent square in the middle of the bar, the areas with
// their names at 8.5 points over panels at three quarters' opacity.
SmallWindow mock_window_small(const MockContext& figure,
                              const MockPalette& palette,
                              MockRect outer,
                              background::TextureCache* textures);

}  // namespace moriv::app::help::examples::layout
