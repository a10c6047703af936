/*
 * Turns one-byte panel codes into editors and back through a single table, and paints a map of the
 * advanced standard layout with one kind of panel picked out. The painter opens a figure frame,
 * takes a strip off the top when a menu bar is wanted, and has the docking tree laid out in what
 * remains. It then walks the resulting leaves, looks up the area record behind each, and asks
 * `lit` how to colour it.
 */
#include "help/examples/panels_place.h"

#include <array>
#include <cfloat>
#include <span>
#include <string>

#include <imgui.h>

#include "areas.h"
#include "help/examples/kit.h"
#include "help/examples/mock_window.h"
#include "layouts/experience.h"

namespace moriv::app::help::examples::panels {
namespace {

using areas::Editor;

// The help book's code of each panel kind, by byte; 10 names none.
constexpr std::array<std::optional<Editor>, PLACE_BYTES> BY_BYTE{
    Editor::GraphForce,  Editor::GraphLayered, Editor::GraphRadial, Editor::GraphBoard,
    Editor::Board,       Editor::Moves,        Editor::Candidates,  Editor::Comment,
    Editor::Tree,        Editor::Chart,        std::nullopt,        Editor::Coach,
    Editor::Tools,       Editor::Summary,      Editor::Properties,  Editor::GameInfo,
    Editor::EngineStats, Editor::MoveControls, Editor::Players,     Editor::Blank,
};

constexpr float MENU_BAR_HEIGHT = 10;
constexpr float AREA_INSET = 1.5F;

ImVec2 label_size(float size, const std::string& text) {
    return ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
}

}  // namespace

// The range test comes before the index, so a byte of 20 or more never reads past the table. It
// gives none, just as the empty entry at 10 does.
std::optional<Editor> place_editor(std::uint8_t byte) {
    return byte < PLACE_BYTES ? BY_BYTE[byte] : std::nullopt;
}

// The inverse of `place_editor`, found by scanning the same table so that the two cannot disagree.
// An empty optional never equals an editor, so 10 is never returned.
std::uint8_t place_byte(Editor editor) {
    for (std::uint8_t b = 0; b < PLACE_BYTES; ++b)
        if (BY_BYTE[b] == editor)
            return b;
    return PLACE_BYTES;  // every editor has a byte: not reached
}

bool lit(Editor shown, Editor wanted) {
    // A graph kind's arrangement is part of its editor, so the same editor is the same kind.
    return shown == wanted;
}

void place_scene(Editor editor, const PlaceLook& look) {
    const kit::Frame f = kit::begin_frame(look.height);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const layout::MockPalette palette = layout::mock_palette();
    float top = f.inner_min.y;
    if (look.menu_bar) {
        painter.AddRectFilled(f.inner_min, {f.inner_max.x, top + MENU_BAR_HEIGHT},
                              palette.menu_bar(), 2);
        // With the bar drawn, the areas start 13 below the inner top: 10 for the bar and 3 of gap.
        top += MENU_BAR_HEIGHT + 3;
    }
    const experience::StandardLayout standard =
        experience::standard_layout(app::settings::Experience::Advanced);
    const layout::MockRect content{{f.inner_min.x, top}, f.inner_max};
    const layout::MockAreaRects rects = layout::area_rects(content, look.scale, standard.tree);
    const ImU32 accent = palette.accent();
    const ImU32 highlight = layout::scaled_colour(accent, 0.4F);
    for (const layout::MockLeaf& leaf : rects.leaves) {
        const moriv::docking::Area* area = standard.tree.area(leaf.key);
        // A leaf whose key finds no area, or whose area holds no `areas::Area` record, has no
        // editor to name and is left undrawn.
        const auto* record = area != nullptr ? area->as<areas::Area>() : nullptr;
        if (record == nullptr)
            continue;
        const ImVec2 lo{leaf.rect.min.x + AREA_INSET, leaf.rect.min.y + AREA_INSET};
        const ImVec2 hi{leaf.rect.max.x - AREA_INSET, leaf.rect.max.y - AREA_INSET};
        // The insets take 3 off each dimension, so a leaf 3 or less across has nothing left to
        // paint.
        if (hi.x <= lo.x || hi.y <= lo.y)
            continue;
        const bool on = lit(record->editor, editor);
        if (on) {
            painter.AddRectFilled(lo, hi, highlight, 3);
            painter.AddRect(lo, hi, accent, 3, 0, 2);
        } else {
            painter.AddRectFilled(lo, hi, palette.faint_fill, 3);
            painter.AddRect(lo, hi, palette.outline, 3, 0, 1);
        }
        // The name at the first size that fits; a name too wide for a narrow area is left
        // out rather than spilling over its neighbours.
        const std::string name = areas::name(record->editor);
        static constexpr std::array<float, 3> LIT_SIZES{12.5F, 10, 8.5F};
        static constexpr std::array<float, 2> OTHER_SIZES{10.5F, 8.5F};
        const std::span<const float> sizes =
            on ? std::span<const float>(LIT_SIZES) : std::span<const float>(OTHER_SIZES);
        // Sizes run from large to small and the loop stops at the first fit. In a box 57 wide the
        // name must measure under 53; in height it may exceed the box by just under 2.
        for (const float size : sizes) {
            const ImVec2 s = label_size(size, name);
            if (s.x < hi.x - lo.x - 4 && s.y < hi.y - lo.y + 2) {
                painter.AddText(ImGui::GetFont(), size,
                                {(lo.x + hi.x - s.x) * 0.5F, (lo.y + hi.y - s.y) * 0.5F},
                                on ? palette.text : palette.weak_text, name.c_str());
                break;
            }
        }
    }
    kit::end_frame();
}

}  // namespace moriv::app::help::examples::panels
