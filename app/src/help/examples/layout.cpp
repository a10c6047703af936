/*
 * Draws the figures of the layout chapter: miniature windows in which a scripted pointer works the
 * area menus, drags corners and borders, and opens or saves layouts. `draw` sends the two still
 * pictures to their own painters and the rest through the store's clock to `paint_scene`, which
 * picks the scene function for the figure. A scene keeps nothing between frames: it builds its
 * dock tree anew, applies the docking edits that the step and its fraction have reached, then
 * paints areas, previews, menus and pointer in that order. The caption lists give the number of
 * steps, so a figure's captions and the step branches of its scene have to change together.
 */
#include "help/examples/layout.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <functional>

#include "moriv/docking/tree.h"

#include "areas.h"
#include "help/examples/kit.h"
#include "help/pages/text.h"
#include "help/search.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "input/menus.h"
#include "layouts/experience.h"
#include "settings/settings.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "windows/settings/theme_tab.h"

namespace moriv::app::help::examples::layout {
namespace {

namespace dk = moriv::docking;
using areas::Editor;
using input::actions::Action;

// The height of the miniature's menu bar in figure points. `maximize_scene` shrinks it towards 0
// to show the bar going away.
constexpr float BAR = 16;
// The size of the miniature against a real window. Hit tests and split fractions are worked out in
// full-size units, so points are divided by the window's scale before they reach the docking
// functions.
constexpr float SCALE = 0.58F;
// The miniature window sits this far inside the figure's frame.
constexpr float WINDOW_INSET = 4;

// The key text of each figure's store entry and clock, by index.
constexpr std::array<std::string_view, FIGURE_COUNT> STORE_KEYS{
    "panel-menu",   "split-command", "corner-drag", "join",           "modifiers",
    "border-drag",  "fixed-size",    "add-close",   "maximize",       "duplicate",
    "save-restore", "themes",        "backgrounds", "area-background"};

// Captions and key caps take a command's label from the action texts through this, so the words in
// a figure follow the command's own label.
std::string command_name(Action a) {
    return input::actions::texts(a).first;
}

// Builds a fresh area on each call; the tree it is handed to becomes its owner.
dk::Area area(Editor editor) {
    return dk::Area(std::make_unique<areas::Area>(editor));
}

// A point by its shares of the rectangle's width and height, counted from the top left. With x
// running from 100 to 300, a share of 0.3 gives 160. The shares are not clamped, so one outside 0
// to 1 lands outside the rectangle.
ImVec2 at_share(MockRect r, float x, float y) {
    return {r.min.x + (r.max.x - r.min.x) * x, r.min.y + (r.max.y - r.min.y) * y};
}

// Takes a point of the figure back to full-size window units, measured from the content's corner.
// With the content starting at 10 and a scale of 0.58, a pointer at 68 becomes (68 - 10) / 0.58 =
// 100.
dk::Vec2 full_point(ImVec2 p, const MockWindow& w) {
    return {(p.x - w.content.min.x) / w.scale, (p.y - w.content.min.y) / w.scale};
}

// A menu's top-left corner at the point, moved back inside the figure.
ImVec2 kept_inside(ImVec2 at, ImVec2 size, MockRect figure) {
    // The far edge is applied first and the near edge last, so a menu larger than the figure keeps
    // its top left in view and runs over at the right or bottom. In a figure from 0 to 400, a menu
    // 150 wide asked for at 300 moves to 250; one 500 wide goes to 0.
    return {std::max(std::min(at.x, figure.max.x - size.x), figure.min.x),
            std::max(std::min(at.y, figure.max.y - size.y), figure.min.y)};
}

// A submenu beside the menu: on its right where the figure has room, else on its left (never
// past the figure's left edge); its top 4 above the row it opens from, kept inside.
ImVec2 submenu_at(float menu_left, float menu_right, float row_top, ImVec2 size, MockRect figure) {
    // The submenu overlaps its parent by 2 points. With a menu from 100 to 250 and a submenu 120
    // wide, a figure reaching to 400 has room on the right (248 + 120 = 368) and x is 248; one
    // reaching to 350 has not, and 100 - 120 + 2 = -18 is held at the figure's left edge.
    const float x = figure.max.x >= menu_right - 2 + size.x
                        ? menu_right - 2
                        : std::max(menu_left - size.x + 2, figure.min.x);
    const float y = std::max(std::min(row_top - 4, figure.max.y - size.y), figure.min.y);
    return {x, y};
}

// What a scene of the chapter draws with, this frame.
struct Scene {
    // The first three members are references: a scene is put together for one call of
    // `paint_scene` and must not be kept beyond that frame.
    ImDrawList& painter;
    const FigureEnv& env;
    const demo::Demo& demo;
    MockPalette palette;
    MockRect figure;
    anim::StepAt at;

    MockContext context() const { return {painter, env, demo}; }

    // Takes the painter as well as answering the geometry, so the scenes that use it call it once,
    // before their areas, previews and menus go on top.
    MockWindow window() const { return mock_menu_bar(painter, palette, figure, BAR, true, SCALE); }
};

// The figure's key in the store: its area's id with its key text.
FigureKey key_of(LayoutFigure figure) {
    // The enum value indexes `STORE_KEYS`, so the order of that array has to follow the figures'
    // order. There is no range check here: `draw` rejects an index past the end before a key is
    // asked for.
    const auto index = static_cast<std::uint8_t>(figure);
    return figure_key(figure_area_id({static_cast<std::uint8_t>(Family::Layout), index}),
                      STORE_KEYS[index]);
}

using SceneFunction = void (*)(const Scene&);

SceneFunction scene_of(LayoutFigure figure);

// The chapter's animated frame around a scene: its store entry and clock under the figure's
// key text, the palette of the theme in force, the step and its phase.
void animated(LayoutFigure figure,
              const FigureEnv& env,
              DemoStore& store,
              const std::vector<std::string>& texts) {
    // Both the demo game and the clock hang on this one key, so two figures sharing a key text
    // would share their clock as well.
    const FigureKey key = key_of(figure);
    const demo::Demo& demo = store.get_or_build<NoState>(key).demo;
    // One caption stands for one step of the clock. An empty list still counts as one step, so the
    // clock has a step to stand on.
    kit::animated_figure(
        store, key, FIGURE_HEIGHT, std::max<std::size_t>(texts.size(), 1), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            // The scene gets the frame less 4 points, not the frame's own inner rectangle, which
            // lies 8 points inside. Menus and submenus are held within this smaller rectangle,
            // clear of the outline.
            const MockRect rect{{f.min.x + WINDOW_INSET, f.min.y + WINDOW_INSET},
                                {f.max.x - WINDOW_INSET, f.max.y - WINDOW_INSET}};
            paint_scene(figure, {*ImGui::GetWindowDrawList(), env, demo}, rect, at);
        });
}

// ---- the area menu ----

void areas_menu_scene(const Scene& s) {
    // Three steps: the menu opens on the Comment area, the pointer walks down the panel list, and
    // the choice is made. The click of the last step ends just before p passes 0.2, when the menus
    // go and the area shows its new panel.
    const std::size_t step = s.at.step;
    const float p = s.at.fraction;
    // A tree of this frame's own, so replacing an area in it changes nothing elsewhere. The key
    // found here is used again after the replacement, which relies on the area keeping its key.
    dk::DockTree tree = experience::standard_layout(app::settings::Experience::Advanced).tree;
    const dk::DockNodeKey target = leaf_of(tree, Editor::Comment);
    const bool chosen = step == 2 && p > 0.2F;
    if (chosen)
        dk::tree::replace_area(tree, target, area(Editor::GraphForce));
    const MockWindow window = s.window();
    const MockAreaRects areas = paint_areas(s.context(), s.palette, nullptr, window, tree);
    const MockRect a = rect_of(areas, target);
    const MockRect& f = s.figure;

    // The rows are laid out in every step, also while no menu is painted, because the pointer's
    // path is made of their centres.
    const std::vector<MockMenuRow> rows = area_menu_rows();
    const ImVec2 size = menu_size(rows);
    const ImVec2 click = at_share(a, 0.3F, 0.3F);
    const ImVec2 menu = kept_inside(click, size, f);
    const std::vector<MockRect> rects = row_rects(menu, rows);
    const ImVec2 panel_row = centre(rects[0]);

    const std::vector<MockMenuRow> panels = panel_rows(Editor::Comment);
    const ImVec2 sub_size = menu_size(panels);
    const std::vector<MockRect> sub_rects =
        row_rects(submenu_at(menu.x, menu.x + size.x, rects[0].min.y, sub_size, f), panels);
    const ImVec2 first = centre(sub_rects[0]);
    // Row 6 has to be the `GraphForce` row of `panel_rows`, since that is the panel the last step
    // puts into the area. A change in the order of the editors, or in the one left out, moves it.
    const ImVec2 force = centre(sub_rects[6]);

    ImVec2 pointer = force;
    bool pressed = false;
    if (step == 0) {
        // Key points of the path as share of the step and place. The pointer rests on the click
        // point from 0.35 to 0.6; the press shows from 0.38 to 0.48 and the menu from 0.45, so the
        // menu is up before the pointer sets off for its first row.
        pointer = along(
            {{0, at_share(f, 0.3F, 0.45F)}, {0.35F, click}, {0.6F, click}, {0.85F, panel_row}}, p);
        pressed = p >= 0.38F && p < 0.48F;
        if (p > 0.45F)
            paint_menu(s.painter, s.palette, rects, rows, row_at(rects, pointer));
    } else if (step == 1) {
        // The parent menu keeps row 0 lit by its fixed index, because the pointer now lies over
        // the submenu and a hit test on the parent would not find it.
        pointer = along({{0, panel_row}, {0.25F, first}, {0.8F, force}}, p);
        paint_menu(s.painter, s.palette, rects, rows, 0);
        paint_menu(s.painter, s.palette, sub_rects, panels, row_at(sub_rects, pointer));
    } else if (!chosen) {
        pressed = p >= 0.08F && p < 0.18F;
        paint_menu(s.painter, s.palette, rects, rows, 0);
        paint_menu(s.painter, s.palette, sub_rects, panels, 6);
    } else {
        // The flash is strongest at the moment of the change and has gone by the end of the step:
        // at p = 0.6 the argument is 0.4 / 0.8 = 0.5, which leaves half its strength.
        paint_flash(s.painter, s.palette.accent(), a, 1 - smoothstep((p - 0.2F) / 0.8F));
    }
    paint_pointer(s.painter, pointer, pressed);
}

// ---- the split command ----

void split_command_scene(const Scene& s) {
    // Three steps: the command is chosen from the area menu, the split line follows the pointer,
    // and a click fixes it. The board is measured on the unsplit tree, so the aim and the preview
    // stay where they are when the copy is split.
    const std::size_t step = s.at.step;
    const float p = s.at.fraction;
    const dk::DockTree tree = sample_tree();
    const dk::DockNodeKey board = leaf_of(tree, Editor::Board);
    const MockWindow window = s.window();
    const MockRect b = rect_of(area_rects(window.content, window.scale, tree), board);
    const dk::Rect b_full = full_size(b, window);
    const ImVec2 aim = at_share(b, 0.34F, 0.5F);
    // The split direction is asked for in full-size units through the same call as the previews,
    // so the split made in the last step has the fraction and the side that the preview at `aim`
    // showed.
    const dk::gesture::SplitDirection aim_split = split_at(b_full, full_point(aim, window));

    // The edit goes to a copy and only once the click is over. `fresh` stays empty before that and
    // also when the split is refused; the code below then goes on showing the preview instead of a
    // new area.
    dk::DockTree copy = tree;
    std::optional<dk::DockNodeKey> fresh;
    if (step == 2 && p > 0.12F)
        fresh = dk::tree::split_duplicate(copy, board, dk::Orientation::Vertical,
                                          aim_split.fraction, aim_split.new_first);
    const MockAreaRects painted = paint_areas(s.context(), s.palette, nullptr, window, copy);
    const ImU32 accent = s.palette.accent();
    const auto highlight = [&](ImVec2 pointer) {
        const dk::gesture::SplitDirection d = split_at(b_full, full_point(pointer, window));
        paint_gesture_preview(s.painter, accent,
                              SplitPreview{b, dk::Orientation::Vertical, d.fraction, d.new_first});
    };

    if (step == 0) {
        const MockRect& f = s.figure;
        const std::vector<MockMenuRow> rows = area_menu_rows();
        const ImVec2 size = menu_size(rows);
        const ImVec2 click = at_share(b, 0.45F, 0.35F);
        const ImVec2 menu = kept_inside(click, size, f);
        const std::vector<MockRect> rects = row_rects(menu, rows);
        const std::vector<MockMenuRow> sub =
            area_submenu_rows(s.env.keymap, s.env.apple_keys, Editor::Board);
        const std::vector<MockRect> sub_rects =
            row_rects(submenu_at(menu.x, menu.x + size.x, rects[2].min.y, menu_size(sub), f), sub);
        // The pointer crosses into the submenu beside its first row and then goes down to the
        // third, the way a hand moves through a menu without leaving it.
        const ImVec2 pointer = along({{0, at_share(b, 0.7F, 0.8F)},
                                      {0.25F, click},
                                      {0.4F, click},
                                      {0.6F, centre(rects[2])},
                                      {0.7F, centre(sub_rects[0])},
                                      {0.9F, centre(sub_rects[2])}},
                                     p);
        if (p > 0.33F) {
            // Past 0.6 the pointer is on its way into the submenu and no longer over the parent
            // row, so row 2 is held lit by number; before that the hit test decides.
            const auto hovered = p > 0.6F ? std::optional<std::size_t>(2) : row_at(rects, pointer);
            paint_menu(s.painter, s.palette, rects, rows, hovered);
        }
        if (p > 0.6F)
            paint_menu(s.painter, s.palette, sub_rects, sub, row_at(sub_rects, pointer));
        paint_pointer(s.painter, pointer, p >= 0.27F && p < 0.35F);
        return;
    }
    if (step == 1) {
        // The height stays that of `aim` and only the share of the width changes. The path visits
        // both sides of the board and ends at 0.34, the share of `aim`, so the next step starts
        // without a jump.
        const auto x = [&](float share) {
            return ImVec2{at_share(b, share, 0).x, aim.y};
        };
        const ImVec2 pointer =
            along({{0, x(0.72F)}, {0.35F, x(0.24F)}, {0.65F, x(0.66F)}, {0.92F, x(0.34F)}}, p);
        highlight(pointer);
        paint_crosshair(s.painter, pointer);
        return;
    }
    if (!fresh) {
        // The moment before the split: the preview still stands, and a ring around the crosshair
        // marks the click from 0.04 until the split at 0.12.
        highlight(aim);
        if (p >= 0.04F && p < 0.12F)
            s.painter.AddCircle(aim, 9, IM_COL32(0xAA, 0xAA, 0xAA, 0xAA), 32, 2.0F);
        paint_crosshair(s.painter, aim);
        return;
    }
    // `fresh` is looked up in the rectangles of the split copy; the ones measured on the original
    // tree do not have that key.
    paint_flash(s.painter, accent, rect_of(painted, *fresh), 1 - smoothstep((p - 0.12F) / 0.88F));
    paint_pointer(s.painter, aim, false);
}

// ---- the corner drag ----

// A drop let go on the copy, as a corner drag's release applies it; the key of the area that
// holds the panel afterwards.
std::optional<dk::DockNodeKey> apply_drop(dk::DockTree& tree,
                                          dk::DockNodeKey dragged,
                                          const DropResult& drop) {
    if (const auto* d = std::get_if<DropDock>(&drop)) {
        // The fixed size is read before the move, because the move takes the leaf out of the split
        // that holds it. Asked afterwards, the old split could no longer tell whether the panel
        // kept a fixed size.
        const dk::tree::FixedSizeOf keep =
            dk::tree::fixed_size_of(tree, dragged, d->target.orientation, d->target.size);
        auto fresh = dk::tree::move_leaf(tree, dragged, d->target.span_key, d->target.orientation,
                                         d->target.fraction, d->target.new_first);
        // A panel that had a fixed size gets the size of the target on its new split; for the
        // others the fraction given to the move stands. The result is dropped on purpose: the
        // panel has landed either way.
        if (fresh && keep.fixed)
            (void)dk::tree::set_parent_split(tree, *fresh, d->target.size);
        return fresh;
    }
    // Dropped on its own area, the panel is split into two copies; dropped on another one, it
    // moves there and shares the room by the split of the target.
    if (const auto* into = std::get_if<DropInto>(&drop)) {
        if (into->target == dragged)
            return dk::tree::split_duplicate(tree, dragged, into->split.orientation,
                                             into->split.fraction, into->split.new_first);
        return dk::tree::move_leaf_keep(tree, dragged, into->target, into->split.orientation,
                                        into->split.fraction, into->split.new_first);
    }
    // A join leaves the dragged area in place under its old key, so that key is the answer. If the
    // join is refused, control falls through to the empty answer.
    if (const auto* j = std::get_if<DropJoin>(&drop)) {
        if (dk::tree::join_into_sibling(tree, dragged, j->sibling))
            return dragged;
    }
    // No target or a refused edit: the caller then paints no flash.
    return std::nullopt;
}

void corner_drag_scene(const Scene& s) {
    // Four steps: the grip appears and is taken, the panel is dragged over the board, then to the
    // board's upper edge, and let go. The pointer's path in steps 1 and 2 begins where the step
    // before ended.
    const std::size_t step = s.at.step;
    const float p = s.at.fraction;
    const dk::DockTree tree = sample_tree();
    const dk::DockNodeKey chart = leaf_of(tree, Editor::Chart);
    const dk::DockNodeKey board = leaf_of(tree, Editor::Board);
    const MockWindow window = s.window();
    // Targets are worked out on the tree and rectangles from before the drop. After the release
    // only `painted` has the new rectangles, and the flash has to use those.
    const MockAreaRects areas = area_rects(window.content, window.scale, tree);
    const MockRect c = rect_of(areas, chart);
    const MockRect b = rect_of(areas, board);
    const ImVec2 grip = corner_grip_point(c, 0);
    const ImVec2 start = at_share(c, 0.2F, 0.5F);
    const ImVec2 dock = at_share(b, 0.45F, 0.3F);
    const ImVec2 edge = at_share(b, 0.45F, 0.03F);

    dk::DockTree copy = tree;
    std::optional<dk::DockNodeKey> landed;
    const bool released = step == 3 && p > 0.1F;
    // The release asks for the target with the same tree, point and flag as the preview of the
    // steps before, so the panel lands where the preview announced it.
    if (released)
        landed = apply_drop(copy, chart, drop_target_at(tree, areas, window, chart, edge, false));
    const MockAreaRects painted = paint_areas(s.context(), s.palette, nullptr, window, copy);
    const ImU32 accent = s.palette.accent();
    if (landed)
        paint_flash(s.painter, accent, rect_of(painted, *landed),
                    1 - smoothstep((p - 0.1F) / 0.9F));
    // No target, or one without a preview, paints nothing. The last argument is false here and
    // true in `join_scene`, the scene that shows a held Shift key.
    const auto preview = [&](ImVec2 pointer) {
        if (const auto shown =
                drop_preview(drop_target_at(tree, areas, window, chart, pointer, false), window))
            paint_gesture_preview(s.painter, accent, *shown);
    };

    // The grip fades in from 0.35 to 0.55 while the pointer reaches it at 0.4. From then on the
    // pointer is drawn as a crosshair, and the first preview comes at 0.75.
    if (step == 0) {
        const ImVec2 pointer = along({{0, start}, {0.4F, grip}}, p);
        paint_corner_grip(s.painter, s.palette, c, 0, smoothstep((p - 0.35F) / 0.2F));
        if (p >= 0.75F)
            preview(pointer);
        if (p <= 0.4F)
            paint_pointer(s.painter, pointer, false);
        else
            paint_crosshair(s.painter, pointer);
        return;
    }
    if (step == 1 || step == 2) {
        const ImVec2 pointer =
            step == 1 ? along({{0, grip}, {0.6F, dock}}, p) : along({{0, dock}, {0.5F, edge}}, p);
        preview(pointer);
        paint_crosshair(s.painter, pointer);
        return;
    }
    if (!released) {
        preview(edge);
        paint_crosshair(s.painter, edge);
        return;
    }
    paint_pointer(s.painter, edge, false);
}

// ---- the join ----

void join_scene(const Scene& s) {
    // Three steps: into the band between two neighbouring areas, past it and back, and the
    // release. The middle step returns to the band, so that letting go there gives the join and
    // not the target farther on.
    const std::size_t step = s.at.step;
    const float p = s.at.fraction;
    const dk::DockTree tree = sample_tree();
    const dk::DockNodeKey candidates = leaf_of(tree, Editor::Candidates);
    const dk::DockNodeKey moves = leaf_of(tree, Editor::Moves);
    const MockWindow window = s.window();
    const MockAreaRects areas = area_rects(window.content, window.scale, tree);
    const MockRect a = rect_of(areas, candidates);
    const MockRect b = rect_of(areas, moves);
    // The band is computed from full-size rectangles, as for a real window, and then turned back
    // into figure points. Its height on the screen therefore follows the miniature's scale.
    const MockRect band =
        in_figure(dk::dock::edge_zone(full_size(a, window), full_size(b, window)), window);
    const ImVec2 band_point{at_share(a, 0.3F, 0).x, centre(band).y};
    const ImVec2 grip = corner_grip_point(a, 0);
    const ImVec2 farther = at_share(b, 0.35F, 0.3F);

    const bool released = step == 2 && p > 0.1F;
    dk::DockTree copy = tree;
    // The removal is made only while Moves is still the direct neighbour of Candidates in the
    // tree; its room then goes to Candidates. Were the sample tree arranged otherwise, the copy
    // would stay as it is instead of losing an unrelated area.
    if (released && dk::tree::sibling_leaf(copy, candidates) == moves)
        dk::tree::remove_leaf(copy, moves);
    const MockAreaRects painted = paint_areas(s.context(), s.palette, nullptr, window, copy);
    // The key cap is drawn after the areas so that it lies on top, and shows the key held down
    // until the release.
    corner_key_cap(window, s.painter, "Shift", !released);
    const ImU32 accent = s.palette.accent();
    if (released) {
        paint_flash(s.painter, accent, rect_of(painted, candidates),
                    1 - smoothstep((p - 0.1F) / 0.9F));
        paint_pointer(s.painter, band_point, false);
        return;
    }
    const auto preview = [&](ImVec2 pointer) {
        if (const auto shown = drop_preview(
                drop_target_at(tree, areas, window, candidates, pointer, true), window))
            paint_gesture_preview(s.painter, accent, *shown);
    };
    ImVec2 pointer = band_point;
    if (step == 0) {
        // The path begins at 0.25, so the pointer waits at the grip first. The grip is painted
        // until then, and the preview starts at 0.15, a little before the pointer moves.
        pointer = along({{0.25F, grip}, {0.7F, band_point}}, p);
        if (p < 0.25F)
            paint_corner_grip(s.painter, s.palette, a, 0, 1);
        if (p > 0.15F)
            preview(pointer);
    } else if (step == 1) {
        pointer =
            along({{0, band_point}, {0.35F, farther}, {0.6F, farther}, {0.9F, band_point}}, p);
        preview(pointer);
    } else {
        preview(pointer);
    }
    paint_crosshair(s.painter, pointer);
}

// ---- keys held while dragging ----

std::string command_key(bool apple) {
    // Both the key cap and the captions take the name from here, so the two cannot disagree on a
    // platform.
    return apple ? "Cmd" : "Ctrl";
}

void modifiers_scene(const Scene& s) {
    // Two pairs of steps: 0 and 1 swap Moves with the Board, 2 and 3 pull the Chart out into a
    // window. The even step of a pair drags and the odd one lets go, which is what `step % 2`
    // tells apart.
    const std::size_t step = s.at.step;
    const float p = s.at.fraction;
    const dk::DockTree tree = sample_tree();
    const dk::DockNodeKey board = leaf_of(tree, Editor::Board);
    const dk::DockNodeKey moves = leaf_of(tree, Editor::Moves);
    const dk::DockNodeKey chart = leaf_of(tree, Editor::Chart);
    const MockWindow window = s.window();
    const MockAreaRects areas = area_rects(window.content, window.scale, tree);
    const bool swapping = step < 2;
    const dk::DockNodeKey dragged = swapping ? moves : chart;
    const MockRect dragged_rect = rect_of(areas, dragged);
    // The grip sits at corner 0 for the swap and at corner 1 for the window; the grip painted
    // further down has to use the same numbers.
    const ImVec2 grip = corner_grip_point(dragged_rect, swapping ? 0 : 1);
    const MockRect b = rect_of(areas, board);
    const ImVec2 target = swapping ? at_share(b, 0.5F, 0.45F) : at_share(b, 0.6F, 0.35F);
    const bool release_step = step % 2 == 1;
    const bool released = release_step && p > 0.1F;

    dk::DockTree copy = tree;
    // The swap is the one edit made to this copy. Pulling the chart out leaves the main window's
    // tree as it was and draws the new window over it.
    if (step == 1 && released)
        dk::tree::swap_leaves(copy, moves, board);
    const MockAreaRects painted = paint_areas(s.context(), s.palette, nullptr, window, copy);
    const std::string key = command_key(s.env.apple_keys);
    corner_key_cap(window, s.painter, swapping ? key : key + "+Shift",
                   !(release_step && p >= 0.1F));
    const ImU32 accent = s.palette.accent();
    if (released && step == 1) {
        const float strength = 1 - smoothstep((p - 0.1F) / 0.9F);
        // Both areas of the swap are flashed, so it does not matter which key has ended up in
        // which place.
        paint_flash(s.painter, accent, rect_of(painted, moves), strength);
        paint_flash(s.painter, accent, rect_of(painted, board), strength);
        paint_pointer(s.painter, target, false);
        return;
    }
    if (released) {
        // The window opens at 60 % of its size and is full at p = 0.35, where (0.35 - 0.1) * 4
        // reaches 1.
        const float k = 0.6F + 0.4F * smoothstep((p - 0.1F) * 4);
        const ImVec2 FULL{208.8F, 150.8F};
        const MockRect& f = s.figure;
        // Placed for the full size and not for the growing one, so the top left corner stands
        // still while the window opens, and the finished window fits in the figure.
        const ImVec2 lo = kept_inside({target.x - 13.92F, target.y - 13.92F}, FULL, f);
        // The new window has a tree of its own with a single area, apart from the main window's
        // tree.
        dk::DockTree own = dk::tree::create(area(Editor::Chart));
        const MockWindow popout = mock_popout_window(
            s.painter, s.palette, {lo, {lo.x + FULL.x * k, lo.y + FULL.y * k}}, popout_title(own));
        paint_areas(s.context(), s.palette, nullptr, popout, own);
        paint_pointer(s.painter, target, false);
        return;
    }
    const ImVec2 pointer = release_step ? target : along({{0.2F, grip}, {0.85F, target}}, p);
    if (!release_step && p < 0.2F)
        paint_corner_grip(s.painter, s.palette, dragged_rect, swapping ? 0 : 1, 1);
    if (p > 0.1F || release_step) {
        if (swapping) {
            // Looks for the area under the pointer. The first hit ends the search; over the
            // dragged area itself nothing is previewed, since swapping an area with itself changes
            // nothing.
            for (const MockLeaf& leaf : areas.leaves) {
                const MockRect& r = leaf.rect;
                if (pointer.x < r.min.x || pointer.x > r.max.x || pointer.y < r.min.y ||
                    pointer.y > r.max.y)
                    continue;
                if (leaf.key != dragged)
                    paint_gesture_preview(s.painter, accent, SwapPreview{dragged_rect, r});
                break;
            }
        } else {
            paint_gesture_preview(s.painter, accent,
                                  PopOutPreview{dragged_rect, pointer, window.content});
        }
    }
    paint_crosshair(s.painter, pointer);
}

// ---- resizing ----

// The split whose half the leaf is.
std::optional<dk::DockNodeKey> parent_of_leaf(const dk::DockTree& tree, dk::DockNodeKey leaf) {
    // `parent_split` answers the split and the half the leaf takes in it; only the split's key
    // matters here. A leaf that is the whole tree has no parent and gives an empty answer.
    const auto parent = dk::tree::parent_split(tree, leaf);
    return parent ? std::optional<dk::DockNodeKey>(parent->first) : std::nullopt;
}

// The strip between the two halves of a split, empty if there is no split or it has no strip among
// those given. `border_drag_scene` then draws no pointer.
std::optional<MockRect> gap_of(const MockAreaRects& areas, std::optional<dk::DockNodeKey> split) {
    if (!split)
        return std::nullopt;
    for (const MockGap& gap : areas.gaps)
        if (gap.split == *split)
            return gap.rect;
    return std::nullopt;
}

void border_drag_scene(const Scene& s) {
    const std::size_t step = s.at.step;
    const float t = s.at.fraction;
    dk::DockTree tree = sample_tree();
    const auto board_split = parent_of_leaf(tree, leaf_of(tree, Editor::Board));
    const auto chart_split = parent_of_leaf(tree, leaf_of(tree, Editor::Chart));
    // One full turn in radians. A step runs through a whole sine wave, so the border ends where it
    // began and the loop closes without a jump.
    constexpr float TURN = 6.2831853F;
    if (step == 1 && board_split)
        tree.split(*board_split)->size.fraction = 0.6F + 0.16F * std::sin(-TURN * t);
    // The same swing around 0.72, here eased: the border rests for the first and last tenth of the
    // step and passes its middle value at t = 0.5.
    if (step == 2 && chart_split)
        tree.split(*chart_split)->size.fraction =
            0.72F + 0.14F * std::sin(-TURN * smoothstep((t - 0.1F) / 0.8F));
    const MockWindow window = s.window();
    // The strip is looked up in the rectangles of the edited tree, so the resize pointer rides
    // along with the moving border.
    const MockAreaRects areas = paint_areas(s.context(), s.palette, nullptr, window, tree);
    const bool across = step < 2;
    const auto gap = gap_of(areas, across ? board_split : chart_split);
    if (!gap)
        return;
    // In the middle of the strip's thickness: 40 % of the way down an upright border, 30 % along a
    // level one.
    const ImVec2 point = across ? ImVec2{(gap->min.x + gap->max.x) * 0.5F,
                                         gap->min.y + 0.4F * (gap->max.y - gap->min.y)}
                                : ImVec2{gap->min.x + 0.3F * (gap->max.x - gap->min.x),
                                         (gap->min.y + gap->max.y) * 0.5F};
    // For the first half of the opening step the plain pointer travels to the border; once there
    // it turns into the resize pointer, which is what the reader is to notice.
    if (step == 0 && t <= 0.5F) {
        const ImVec2 start = at_share(s.figure, 0.3F, 0.3F);
        paint_pointer(s.painter, along({{0, start}, {0.5F, point}}, t), false);
        return;
    }
    resize_pointer(s.painter, point, across);
}

void fixed_size_scene(const Scene& s) {
    const std::size_t step = s.at.step;
    const float t = s.at.fraction;
    const dk::DockTree tree = experience::standard_layout(app::settings::Experience::Advanced).tree;
    // How far the window is shrunk: rises from 0.1 to 0.5, rests until 0.6 and is back at 0 by
    // 0.95. At t = 0.3 the first term is at its middle and the second still 0, so m is 0.5. The
    // floor keeps m from going below 0.
    const float m = std::max(0.0F, smoothstep((t - 0.1F) / 0.4F) - smoothstep((t - 0.6F) / 0.35F));
    const MockRect& f = s.figure;
    MockRect outer = f;
    // At m = 1 the window has 60 % of its width in step 0 and 70 % of its height in step 1. A
    // figure 500 wide narrows to 300 and widens again.
    if (step == 0)
        outer.max.x = f.min.x + (f.max.x - f.min.x) * (1 - 0.4F * m);
    else
        outer.max.y = f.min.y + (f.max.y - f.min.y) * (1 - 0.3F * m);
    // Not through `Scene::window`, which would take the whole figure: here the window's outer
    // rectangle itself changes with m.
    const MockWindow window = mock_menu_bar(s.painter, s.palette, outer, BAR, true, SCALE);
    const MockAreaRects areas = paint_areas(s.context(), s.palette, nullptr, window, tree);
    for (const MockLeaf& leaf : areas.leaves) {
        const auto parent = dk::tree::parent_split(tree, leaf.key);
        const dk::Split* split = parent ? tree.split(parent->first) : nullptr;
        // Outlines an area if its parent split keeps a fixed size and the fixed half is this
        // area's half. The half has to be compared as well, or the neighbour that takes up the
        // change would be outlined too.
        if (split != nullptr && split->size.fixed && split->size.fixed->half == parent->second)
            paint_outline(s.painter, s.palette.accent(), leaf.rect, 2);
    }
    // The resize pointer stays 4 points inside the edge that is moving, so it travels with the
    // window.
    if (step == 0)
        resize_pointer(s.painter, {outer.max.x - 4, (outer.min.y + outer.max.y) * 0.5F}, true);
    else
        resize_pointer(s.painter,
                       {outer.min.x + 0.8F * (outer.max.x - outer.min.x), outer.max.y - 4}, false);
}

void add_close_scene(const Scene& s) {
    const std::size_t step = s.at.step;
    const float t = s.at.fraction;
    const MockRect& f = s.figure;
    dk::DockTree tree = sample_tree();
    std::optional<dk::DockNodeKey> column;
    // The column is there from t = 0.78 of the first step and through the start of the second. As
    // the tree is new in each frame, step 1 has to add the column again before it can be closed.
    if (step == 1 || t > 0.78F)
        column = dk::tree::add_edge_area(tree, dk::DockSide::Right, area(Editor::Blank));
    const bool closed = step == 1 && t > 0.82F;
    if (closed && column)
        dk::tree::remove_leaf(tree, *column);
    const MockWindow window = s.window();
    const MockAreaRects areas = paint_areas(s.context(), s.palette, nullptr, window, tree);
    const ImU32 accent = s.palette.accent();
    // The centre of a row that tolerates an index past the end: it then answers the centre of the
    // whole list, or the origin for an empty list. The menu rows come from the program's own
    // menus, and a shorter one should not end in a read past the end.
    const auto centre_of = [](const std::vector<MockRect>& rects, std::size_t i) {
        if (i < rects.size())
            return centre(rects[i]);
        if (rects.empty())
            return ImVec2{};
        return centre({rects.front().min, rects.back().max});
    };

    if (step == 0) {
        if (t > 0.78F && column)
            paint_flash(s.painter, accent, rect_of(areas, *column),
                        1 - smoothstep((t - 0.78F) / 0.22F));
        // The window's outer rectangle stands in if the bar has no Layout title, so the menu still
        // gets a place.
        MockRect title = window.outer;
        for (const auto& [which, r] : window.titles)
            if (which == input::menus::MenuTitle::Layout)
                title = r;
        const std::vector<MockMenuRow> rows =
            menu_rows(s.env.keymap, s.env.apple_keys,
                      input::menus::menu(input::menus::MenuTitle::Layout).rows, false);
        const ImVec2 size = menu_size(rows);
        const ImVec2 menu = kept_inside({title.min.x - 4, title.max.y + 2}, size, f);
        const std::vector<MockRect> rects = row_rects(menu, rows);
        // Takes the entries of the first Layout row. That row has to stay the submenu that holds
        // the command for a new column, with the right-hand one second, for the path below to end
        // on what the caption names.
        const std::vector<MockMenuRow> sub =
            menu_rows(s.env.keymap, s.env.apple_keys,
                      input::menus::menu(input::menus::MenuTitle::Layout).rows[0].items, false);
        const std::vector<MockRect> sub_rects =
            row_rects(submenu_at(menu.x, menu.x + size.x, rects[0].min.y, menu_size(sub), f), sub);
        const ImVec2 pointer = along({{0, centre(f)},
                                      {0.2F, centre(title)},
                                      {0.3F, centre(title)},
                                      {0.45F, centre_of(rects, 0)},
                                      {0.52F, centre_of(sub_rects, 0)},
                                      {0.68F, centre_of(sub_rects, 1)}},
                                     t);
        // The menus disappear at the same moment the column appears, at the end of the second
        // click.
        if (t <= 0.78F) {
            if (t > 0.26F)
                paint_menu(s.painter, s.palette, rects, rows,
                           t > 0.45F ? std::optional<std::size_t>(0) : std::nullopt);
            if (t > 0.45F)
                paint_menu(s.painter, s.palette, sub_rects, sub, row_at(sub_rects, pointer));
        }
        paint_pointer(s.painter, pointer, (t >= 0.22F && t < 0.3F) || (t >= 0.72F && t < 0.78F));
        return;
    }
    if (closed) {
        // The tree no longer holds the column here, so the two areas are flashed at the size they
        // have after the closing.
        const float strength = 1 - smoothstep((t - 0.82F) / 0.18F);
        paint_flash(s.painter, accent, rect_of(areas, leaf_of(tree, Editor::Moves)), strength);
        paint_flash(s.painter, accent, rect_of(areas, leaf_of(tree, Editor::Board)), strength);
        paint_pointer(s.painter, at_share(f, 0.9F, 0.5F), false);
        return;
    }
    // If the column could not be added, an empty rectangle takes its place and the menu is kept
    // inside the figure.
    const MockRect r = column ? rect_of(areas, *column) : MockRect{};
    const ImVec2 click = at_share(r, 0.3F, 0.3F);
    const std::vector<MockMenuRow> rows = area_menu_rows();
    const ImVec2 size = menu_size(rows);
    const ImVec2 menu = kept_inside(click, size, f);
    const std::vector<MockRect> rects = row_rects(menu, rows);
    const std::vector<MockMenuRow> sub =
        area_submenu_rows(s.env.keymap, s.env.apple_keys, Editor::Blank);
    const std::vector<MockRect> sub_rects =
        row_rects(submenu_at(menu.x, menu.x + size.x, rects[2].min.y, menu_size(sub), f), sub);
    // The path goes to the area entry (row 2), into its submenu and down to row 8, which has to be
    // the closing command named in the caption. The press ends at 0.82, when the column is
    // removed.
    const ImVec2 pointer = along({{0, at_share(r, 0.5F, 0.7F)},
                                  {0.2F, click},
                                  {0.3F, click},
                                  {0.45F, centre_of(rects, 2)},
                                  {0.52F, centre_of(sub_rects, 0)},
                                  {0.72F, centre_of(sub_rects, 8)}},
                                 t);
    if (t > 0.26F)
        paint_menu(s.painter, s.palette, rects, rows,
                   t > 0.45F ? std::optional<std::size_t>(2) : row_at(rects, pointer));
    if (t > 0.45F)
        paint_menu(s.painter, s.palette, sub_rects, sub, row_at(sub_rects, pointer));
    paint_pointer(s.painter, pointer, (t >= 0.22F && t < 0.3F) || (t >= 0.76F && t < 0.82F));
}

// ---- maximizing ----

// What a key cap shows for the command: its first chord, else its label.
std::string key_cap_text(const FigureEnv& env, Action a) {
    // A command the reader has given no key still gets a readable cap: its label takes the place
    // of the chord.
    return pages::first_chord({env.keymap, env.apple_keys}, a).value_or(command_name(a));
}

void maximize_scene(const Scene& s) {
    const std::size_t step = s.at.step;
    const float t = s.at.fraction;
    const dk::DockTree tree = experience::standard_layout(app::settings::Experience::Advanced).tree;
    const dk::DockNodeKey board = leaf_of(tree, Editor::Board);
    // 0 is the normal layout and 1 the area over the whole content. The growth runs from 0.3 to
    // 0.6; odd steps run it backwards, so steps 0 and 1 enlarge and restore the board, and steps 2
    // and 3 do the same with the menu bar going too.
    float m = smoothstep((t - 0.3F) / 0.3F);
    if (step % 2 == 1)
        m = 1 - m;
    // Only the second pair takes the bar away. The content grows as the bar shrinks, so the
    // enlarged area ends up covering the bar's place as well.
    const float bar = step < 2 ? BAR : BAR * (1 - m);
    const MockWindow window = mock_menu_bar(s.painter, s.palette, s.figure, bar, true, SCALE);
    const MockAreaRects areas = paint_areas(s.context(), s.palette, nullptr, window, tree);
    const MockRect b = rect_of(areas, board);
    if (m > 0) {
        const MockRect& c = window.content;
        const auto mix = [m](float from, float to) {
            return from + (to - from) * m;
        };
        // Each edge of the board moves in a straight line to the matching edge of the content. At
        // m = 0.5, an edge at 200 whose goal is 0 stands at 100.
        const MockRect g{{mix(b.min.x, c.min.x), mix(b.min.y, c.min.y)},
                         {mix(b.max.x, c.max.x), mix(b.max.y, c.max.y)}};
        // The panel is painted at 75 % opacity, so the layout underneath would show through the
        // grown area. This fill covers it first, 2 points beyond each edge.
        s.painter.AddRectFilled({g.min.x - 2, g.min.y - 2}, {g.max.x + 2, g.max.y + 2},
                                s.palette.window_fill);
        MockAreaStyle style;
        style.panel_background.opacity = 0.75F;
        style.palette = s.palette;
        // The list holds one leaf, the board at its interpolated rectangle; the other areas stay
        // as painted before.
        mock_area(s.context(), nullptr, style, tree, {{board, g}}, g);
    }
    corner_key_cap(window, s.painter,
                   key_cap_text(s.env, step < 2 ? Action::MaximizeArea : Action::FocusMode),
                   t >= 0.15F && t < 0.32F);
    paint_pointer(s.painter, at_share(b, 0.62F, 0.62F), false);
}

// ---- windows of their own ----

void duplicate_scene(const Scene& s) {
    // Three steps: the command is chosen from the area menu, the second window opens, and that
    // window is split by itself. The main window's tree is the same in all three, which is what
    // the figure is to show.
    const std::size_t step = s.at.step;
    const float t = s.at.fraction;
    const MockRect& f = s.figure;
    const dk::DockTree tree = sample_tree();
    const MockWindow window = s.window();
    const MockAreaRects areas = paint_areas(s.context(), s.palette, nullptr, window, tree);
    const MockRect r = rect_of(areas, leaf_of(tree, Editor::Chart));
    const ImU32 accent = s.palette.accent();
    if (step == 0) {
        const ImVec2 click = at_share(r, 0.2F, 0.4F);
        const std::vector<MockMenuRow> rows = area_menu_rows();
        const ImVec2 size = menu_size(rows);
        const ImVec2 menu = kept_inside(click, size, f);
        const std::vector<MockRect> rects = row_rects(menu, rows);
        const std::vector<MockMenuRow> sub =
            area_submenu_rows(s.env.keymap, s.env.apple_keys, Editor::Chart);
        const std::vector<MockRect> sub_rects =
            row_rects(submenu_at(menu.x, menu.x + size.x, rects[2].min.y, menu_size(sub), f), sub);
        // Row 5 of the submenu has to be the duplicating command the caption names. The pointer
        // arrives at 0.75 and presses from 0.85, and the next step opens the window.
        const ImVec2 pointer = along({{0, centre(r)},
                                      {0.2F, click},
                                      {0.3F, click},
                                      {0.45F, centre(rects[2])},
                                      {0.52F, centre(sub_rects[0])},
                                      {0.75F, centre(sub_rects[5])}},
                                     t);
        if (t > 0.26F)
            paint_menu(s.painter, s.palette, rects, rows,
                       t > 0.45F ? std::optional<std::size_t>(2) : row_at(rects, pointer));
        if (t > 0.45F)
            paint_menu(s.painter, s.palette, sub_rects, sub, row_at(sub_rects, pointer));
        paint_pointer(s.painter, pointer, (t >= 0.22F && t < 0.3F) || (t >= 0.85F && t < 0.95F));
        return;
    }
    // A separate tree, so the split made further down does not touch the main window.
    dk::DockTree own = dk::tree::create(area(Editor::Chart));
    const bool split = step == 2 && t > 0.3F;
    std::optional<dk::DockNodeKey> tree_area;
    if (split) {
        // `split_duplicate` gives the new half a copy of the chart, which is then exchanged for
        // the tree panel. If the split is refused, `tree_area` stays empty and neither the
        // exchange nor the flash takes place.
        tree_area =
            dk::tree::split_duplicate(own, own.root, dk::Orientation::Vertical, 0.5F, false);
        if (tree_area)
            dk::tree::replace_area(own, *tree_area, area(Editor::Tree));
    }
    const float w = f.max.x - f.min.x;
    const float h = f.max.y - f.min.y;
    // The window grows from 60 % during the first quarter of step 1 and has its full size in step
    // 2.
    const float k = step == 1 ? 0.6F + 0.4F * smoothstep(4 * t) : 1.0F;
    // Half the figure wide, with its right edge 18 points inside the figure once grown: for a
    // figure 600 wide it is 300 wide and starts 318 left of the right edge. The corner does not
    // depend on k, so it stands still during the growth.
    const ImVec2 lo{f.max.x - 0.5F * w - 18, f.min.y + 22};
    const MockWindow popout = mock_popout_window(
        s.painter, s.palette, {lo, {lo.x + 0.5F * w * k, lo.y + 0.52F * h * k}}, popout_title(own));
    const MockAreaRects inside = paint_areas(s.context(), s.palette, nullptr, popout, own);
    if (step == 1)
        paint_flash(s.painter, accent, r, 1 - smoothstep(t));
    else if (tree_area)
        paint_flash(s.painter, accent, rect_of(inside, *tree_area),
                    1 - smoothstep((t - 0.3F) / 0.7F));
}

// ---- themes and backgrounds (still pictures) ----

// The palette a theme paints its miniature with: its own chrome and colours, whatever the
// interface wears.
MockPalette theme_palette(std::size_t theme) {
    const settings_sync::ThemeColours& c = settings_sync::theme_colours(theme);
    MockPalette p;
    p.chrome_flag = true;
    // The values are given by position and share one type, so a changed order would still compile
    // and paint wrong colours. A theme without an edge colour gets a transparent one.
    p.chrome = {ui::to_draw(c.chrome.edge.value_or(ui::TRANSPARENT)),
                ui::to_draw(c.chrome.accent),
                ui::to_draw(c.chrome.sunken),
                ui::to_draw(c.chrome.raised),
                ui::to_draw(c.chrome.shadow),
                ui::to_draw(c.chrome.muted),
                ui::to_draw(c.chrome.panel)};
    p.window_fill = ui::to_draw(c.window_fill);
    p.text = ui::to_draw(c.widget_text);
    const ui::Rgba t = c.widget_text;
    const auto dim = [](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(v) * 0.6F));
    };
    // The three channels are scaled by 0.6 and the alpha is 0x99 = 153 = 0.6 * 255, so this is the
    // text colour at 60 % with the alpha already multiplied in. A channel of 200 becomes 120.
    p.weak_text = IM_COL32(dim(t.r), dim(t.g), dim(t.b), 0x99);
    p.outline = ui::to_draw(c.widget_outline);
    p.faint_fill = ui::to_draw(c.chrome.raised);
    return p;
}

void themes_still(const FigureEnv& env, DemoStore& store) {
    const demo::Demo& demo = store.get_or_build<NoState>(key_of(LayoutFigure::Themes)).demo;
    const kit::Frame f = kit::begin_frame(THEMES_HEIGHT);
    // The still pictures do not pass through `paint_scene`, so they clear an active recording
    // themselves; otherwise its entries would pile up from frame to frame.
    if (Recording* r = recording())
        *r = {};
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    // Without settings, or with a theme name that is not known, the first theme is the one marked.
    const std::size_t current =
        env.settings != nullptr
            ? app::settings::interface_theme_from_name(env.settings->display.interface_theme)
                  .value_or(0)
            : 0;
    const ImU32 accent = ui::to_draw(settings_sync::chrome_in_force().accent);
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    // Two columns and two rows with 10 points between them: an inner width of 410 gives cells of
    // 200. The placing below uses i % 2 and i / 2, so theme 3 is at the bottom right and a fifth
    // theme would fall below the frame.
    const float cw = (f.inner_max.x - f.inner_min.x - 10) / 2;
    const float ch = (f.inner_max.y - f.inner_min.y - 10) / 2;
    for (std::size_t i = 0; i < settings_sync::THEME_COUNT; ++i) {
        const ImVec2 cell{f.inner_min.x + static_cast<float>(i % 2) * (cw + 10),
                          f.inner_min.y + static_cast<float>(i / 2) * (ch + 10)};
        // The lowest 18 points of the cell are left for the theme's name.
        const MockRect window{cell, {cell.x + cw, cell.y + ch - 18}};
        mock_window_small({painter, env, demo}, theme_palette(i), window, nullptr);
        // The outline lies 3 points outside the window, so it marks the theme without covering its
        // picture; the recording gets the same rectangle.
        if (i == current) {
            const MockRect frame{{window.min.x - 3, window.min.y - 3},
                                 {window.max.x + 3, window.max.y + 3}};
            painter.AddRect(frame.min, frame.max, accent, 7, 0, 2);
            if (Recording* r = recording())
                r->outlines.push_back(frame);
        }
        const std::string name = windows::settings_window::interface_theme_label(i);
        kit::text_at(painter, 12.5F, {cell.x + cw / 2, cell.y + ch - 7}, text, name, 0.5F, 0.5F);
        if (Recording* r = recording())
            r->texts.push_back(name);
    }
    kit::end_frame();
}

void backgrounds_still(const FigureEnv& env, DemoStore& store) {
    const demo::Demo& demo = store.get_or_build<NoState>(key_of(LayoutFigure::Backgrounds)).demo;
    const kit::Frame f = kit::begin_frame(BACKGROUNDS_HEIGHT);
    if (Recording* r = recording())
        *r = {};
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const MockPalette palette = mock_palette();
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    const std::vector<BackgroundCell> cells = theme_cells();
    const float n = static_cast<float>(cells.size());
    // n cells with n - 1 gaps of 10: for three cells in 620 points, (620 - 20) / 3 = 200. The list
    // must not be empty, as its length is the divisor.
    const float width = (f.inner_max.x - f.inner_min.x - (n - 1) * 10) / n;
    const dk::DockTree tree = experience::standard_layout(app::settings::Experience::Advanced).tree;
    ImFont* font = ImGui::GetFont();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const float x = f.inner_min.x + static_cast<float>(i) * (width + 10);
        // The 34 points under the window are for the wrapped caption. A caption needing more
        // height than that is cut by the frame's clip rectangle.
        const MockRect outer{{x, f.inner_min.y}, {x + width, f.inner_max.y - 34}};
        const MockWindow window = mock_menu_bar(painter, palette, outer, 10, false, 0.18F);
        const MockAreaRects areas = area_rects(window.content, window.scale, tree);
        MockAreaStyle style;
        style.window_background = cells[i].window;
        style.panel_background = cells[i].panels;
        style.show_names = false;
        style.palette = palette;
        mock_area({painter, env, demo}, nullptr, style, tree, areas.leaves, window.content);
        const char* caption = cells[i].caption.c_str();
        // Each line centred under the window, wrapped to its width.
        float y = outer.max.y + 4;
        const char* line = caption;
        const char* end = caption + cells[i].caption.size();
        while (line < end) {
            // The wrap function takes a scale rather than a size, hence the division by the font's
            // own size; the lines are then measured and drawn at the same 11.5.
            const char* stop =
                font->CalcWordWrapPositionA(11.5F / font->FontSize, line, end, width);
            // In a cell too narrow for one character the wrap point may be the line's start. Going
            // on by at least one byte keeps the loop from standing still.
            if (stop == line)
                ++stop;
            const ImVec2 line_size = font->CalcTextSizeA(11.5F, FLT_MAX, 0, line, stop);
            painter.AddText(font, 11.5F, {x + (width - line_size.x) / 2, y}, text, line, stop);
            y += line_size.y;
            line = stop;
            // Blanks and line breaks at the wrap point are dropped; left in place, they would
            // start the next line and push its centred text aside.
            while (line < end && (*line == ' ' || *line == '\n'))
                ++line;
        }
        if (Recording* r = recording())
            r->texts.push_back(cells[i].caption);
    }
    kit::end_frame();
}

// ---- an area's own background ----

// A row of the Background submenu and the background it stands for, if it is a choice.
struct BackgroundRow {
    MockMenuRow row;
    std::optional<app::settings::Background> choice;
};

std::vector<BackgroundRow> background_rows() {
    // The opacity equals the value of the slider row further down, so the picture and the menu
    // agree.
    const auto choice = [](std::optional<std::string> colour) {
        app::settings::Background b;
        b.color = std::move(colour);
        b.opacity = 0.75F;
        return b;
    };
    const auto radio = [](std::string label, bool checked) {
        MockMenuRow r;
        r.label = std::move(label);
        r.mark = MarkKind::Radio;
        r.checked = checked;
        return r;
    };
    MockMenuRow gap;
    gap.kind = RowKind::Separator;
    // The first row is a choice without a colour, which differs from having no choice: pointing at
    // it previews the default background, while a separator or a row further down previews
    // nothing.
    std::vector<BackgroundRow> rows{{radio(i18n::tr("board-menu-panel-default"), true), choice({})},
                                    {gap, std::nullopt}};
    for (const char* shade : windows::settings_window::BACKGROUND_SHADES)
        rows.push_back(
            {radio(i18n::background_preset_name(shade), std::string_view(shade) == "theme_shade"),
             choice(windows::settings_window::shade_colour(shade))});
    MockMenuRow custom;
    custom.label = i18n::tr("board-menu-custom-color");
    custom.submenu = true;
    MockMenuRow file;
    file.label = i18n::tr("board-menu-choose-file");
    MockMenuRow tile;
    tile.label = i18n::tr("board-menu-tile");
    tile.mark = MarkKind::Check;
    MockMenuRow opacity;
    opacity.kind = RowKind::Slider;
    opacity.label = i18n::tr("board-menu-opacity");
    opacity.value = 0.75F;
    // The rows are copied from the braces into `r`, so moving out of it is harmless and the
    // separator can stand in the list twice. These rows carry no choice.
    for (MockMenuRow r : {custom, gap, file, gap, tile, opacity})
        rows.push_back({std::move(r), std::nullopt});
    return rows;
}

void area_background_scene(const Scene& s) {
    // Three steps: the way through the menus to the list, shades tried on the chart by pointing,
    // and one kept with a click. Three menus hang on each other here, and each is placed from the
    // row rectangles of the one before.
    const std::size_t step = s.at.step;
    const float t = s.at.fraction;
    const MockRect& f = s.figure;
    const dk::DockTree tree = sample_tree();
    const dk::DockNodeKey chart = leaf_of(tree, Editor::Chart);
    const MockWindow window = s.window();
    const MockAreaRects areas = area_rects(window.content, window.scale, tree);
    const MockRect r = rect_of(areas, chart);

    const std::vector<MockMenuRow> rows = area_menu_rows();
    const ImVec2 size = menu_size(rows);
    const ImVec2 menu = kept_inside(at_share(r, 0.06F, 0.3F), size, f);
    const std::vector<MockRect> rects = row_rects(menu, rows);
    MockMenuRow background_entry;
    background_entry.label = i18n::tr("board-menu-background");
    background_entry.submenu = true;
    const std::vector<MockMenuRow> theme{background_entry};
    const ImVec2 theme_size = menu_size(theme);
    const ImVec2 theme_at = submenu_at(menu.x, menu.x + size.x, rects[1].min.y, theme_size, f);
    const std::vector<MockRect> theme_rects = row_rects(theme_at, theme);
    const std::vector<BackgroundRow> choices = background_rows();
    std::vector<MockMenuRow> list;
    for (const BackgroundRow& c : choices)
        list.push_back(c.row);
    const std::vector<MockRect> list_rects = row_rects(
        submenu_at(theme_at.x, theme_at.x + theme_size.x, theme_rects[0].min.y, menu_size(list), f),
        list);
    // Finds a row by its colour rather than by a fixed number, so an added shade does not shift
    // the path. The text has to equal the shade's colour exactly; without a match the answer is
    // row 0, the default.
    const auto row_of = [&](const char* colour) {
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (choices[i].choice && choices[i].choice->color == std::optional<std::string>(colour))
                return i;
        return std::size_t{0};
    };
    const ImVec2 slate = centre(list_rects[row_of("#2e3440")]);
    const ImVec2 light = centre(list_rects[row_of("#d8d8d8")]);
    const ImVec2 black = centre(list_rects[row_of("#000000")]);
    const ImVec2 click = at_share(r, 0.06F, 0.3F);

    // The path of step 1 starts on the row where step 0 ends, and step 2 starts on the last shade
    // tried and goes back to the one that is kept.
    ImVec2 pointer;
    if (step == 0)
        pointer = along({{0, centre(r)},
                         {0.2F, click},
                         {0.3F, click},
                         {0.5F, centre(rects[1])},
                         {0.62F, centre(theme_rects[0])},
                         {0.8F, centre(theme_rects[0])},
                         {0.95F, centre(list_rects[0])}},
                        t);
    else if (step == 1)
        pointer = along({{0, centre(list_rects[0])},
                         {0.15F, slate},
                         {0.35F, slate},
                         {0.5F, light},
                         {0.7F, light},
                         {0.85F, black}},
                        t);
    else
        pointer = along({{0, black}, {0.25F, slate}}, t);

    // The click of the last step ends at 0.4. From there the menus are gone and the shade stays,
    // as it no longer depends on the pointer.
    const bool kept = step == 2 && t > 0.4F;
    std::optional<app::settings::Background> shown;
    const std::optional<std::size_t> under = row_at(list_rects, pointer);
    if (kept)
        shown = choices[row_of("#2e3440")].choice;
    else if (under && choices[*under].choice && (step != 0 || t > 0.9F))
        shown = choices[*under].choice;
    MockAreaStyle style;
    style.panel_background.opacity = 0.75F;
    style.palette = s.palette;
    // The override names the chart alone, so the other areas keep the general panel background.
    if (shown)
        style.overrides.push_back({chart, *shown});
    // Painted only now, after the pointer's place has settled which background is shown, and
    // before the menus that lie on top.
    mock_area(s.context(), nullptr, style, tree, areas.leaves, window.content);

    if (kept) {
        paint_flash(s.painter, s.palette.accent(), r, 1 - smoothstep((t - 0.4F) / 0.6F));
        paint_pointer(s.painter, pointer, false);
        return;
    }
    // In steps 1 and 2 the three menus are already open; the times below stagger their opening in
    // step 0, with the row leading to the next menu kept lit by its number.
    const bool later = step != 0;
    if (later || t > 0.26F)
        paint_menu(s.painter, s.palette, rects, rows,
                   later || t > 0.5F ? std::optional<std::size_t>(1) : row_at(rects, pointer));
    if (later || t > 0.5F)
        paint_menu(s.painter, s.palette, theme_rects, theme,
                   later || t > 0.62F ? std::optional<std::size_t>(0) : std::nullopt);
    if (later || t > 0.8F)
        paint_menu(s.painter, s.palette, list_rects, list, under);
    paint_pointer(s.painter, pointer,
                  (step == 0 && t >= 0.22F && t < 0.3F) || (step == 2 && t >= 0.32F && t < 0.4F));
}

// ---- saved layouts ----

void saved_layouts_scene(const Scene& s) {
    // Four steps: the save command, the window where the layout gets its name, the reset to the
    // standard layout, and the saved one restored. Steps 0, 2 and 3 work the Layout menu and
    // return early; what follows them is step 1.
    const std::size_t step = s.at.step;
    const float t = s.at.fraction;
    const MockRect& f = s.figure;
    const float w = f.max.x - f.min.x;
    const float h = f.max.y - f.min.y;
    // The standard layout comes with the click at 0.8 of step 2 and lasts until the click at 0.8
    // of step 3, so the picture does not change where the two steps meet.
    const bool standard = (step == 2 && t > 0.8F) || (step == 3 && t <= 0.8F);
    const dk::DockTree tree =
        standard ? experience::standard_layout(app::settings::Experience::Advanced).tree
                 : sample_tree();
    const MockWindow window = s.window();
    paint_areas(s.context(), s.palette, nullptr, window, tree);

    MockRect title = window.outer;
    for (const auto& [which, r] : window.titles)
        if (which == input::menus::MenuTitle::Layout)
            title = r;
    // The last argument turns true from step 2 on, once the layout has been saved in step 1; in
    // step 0 there is nothing to restore yet.
    const std::vector<MockMenuRow> rows =
        menu_rows(s.env.keymap, s.env.apple_keys,
                  input::menus::menu(input::menus::MenuTitle::Layout).rows, step >= 2);
    const ImVec2 size = menu_size(rows);
    const ImVec2 menu{std::max(std::min(title.min.x - 4, f.max.x - size.x), f.min.x),
                      std::max(std::min(title.max.y + 2, f.max.y - size.y), f.min.y)};
    const std::vector<MockRect> rects = row_rects(menu, rows);
    const ImVec2 start{f.min.x + 0.5F * w, f.min.y + 0.6F * h};
    const ImVec2 t_centre = centre(title);
    const std::string name = i18n::tr("help-layout-saved-sample-name");

    if (step == 0 || step == 2) {
        // Row 3 has to be the saving command and row 1 the reset, in line with the captions of the
        // two steps. The menu closes at 0.8, when the second click ends.
        const ImVec2 pointer = along({{0, start},
                                      {0.2F, t_centre},
                                      {0.3F, t_centre},
                                      {0.6F, centre(rects[step == 0 ? 3 : 1])}},
                                     t);
        if (t >= 0.26F && t < 0.8F)
            paint_menu(s.painter, s.palette, rects, rows, row_at(rects, pointer));
        paint_pointer(s.painter, pointer, (t >= 0.22F && t < 0.3F) || (t >= 0.72F && t < 0.8F));
        return;
    }
    if (step == 3) {
        // The restore submenu holds one entry, the name typed in step 1, so the reader meets it
        // again. It opens from row 4 of the menu.
        MockMenuRow entry;
        entry.label = name;
        const std::vector<MockMenuRow> sub{entry};
        const ImVec2 sub_size = menu_size(sub);
        const std::vector<MockRect> sub_rects =
            row_rects(submenu_at(menu.x, menu.x + size.x, rects[4].min.y, sub_size, f), sub);
        const ImVec2 pointer = along({{0, start},
                                      {0.15F, t_centre},
                                      {0.25F, t_centre},
                                      {0.45F, centre(rects[4])},
                                      {0.55F, centre(sub_rects[0])}},
                                     t);
        if (t >= 0.2F && t < 0.8F) {
            const auto hovered = t > 0.45F ? std::optional<std::size_t>(4) : row_at(rects, pointer);
            paint_menu(s.painter, s.palette, rects, rows, hovered);
        }
        if (t >= 0.45F && t < 0.8F)
            paint_menu(s.painter, s.palette, sub_rects, sub, row_at(sub_rects, pointer));
        paint_pointer(s.painter, pointer, (t >= 0.18F && t < 0.25F) || (t >= 0.72F && t < 0.8F));
        return;
    }

    // Step 1: the Layouts window, a name typed and saved.
    ImDrawList& painter = s.painter;
    const MockPalette& pal = s.palette;
    const std::string save = i18n::tr("files-layouts-save");
    const std::vector<std::string> buttons{save, i18n::tr("files-layouts-import"),
                                           i18n::tr("files-layouts-export-current")};
    // Room for the translated buttons with 6 points after each and 20 for the margins, but at
    // least 330 and at most the figure's width. Buttons of 80, 90 and 120 need 290 + 18 + 20 =
    // 328, so the window is 330 wide.
    float row_width = 0;
    for (const std::string& b : buttons)
        row_width += chip_size(b).x + 6;
    const float width = std::min(std::max(row_width + 20, 330.0F), w);
    const ImVec2 c = centre(f);
    const float x0 = c.x - width / 2;
    const float x1 = c.x + width / 2;
    const float y0 = c.y - 100;
    const float y1 = c.y + 100;
    painter.AddRectFilled({x0 - 2, y0 + 2}, {x1 + 2, y1 + 6}, IM_COL32(0, 0, 0, 0x5A), 8);
    painter.AddRectFilled({x0, y0}, {x1, y1}, pal.window_fill, 6);
    painter.AddRect({x0 + 0.5F, y0 + 0.5F}, {x1 - 0.5F, y1 - 0.5F}, pal.outline, 6, 0, 1);
    kit::text_at(painter, 12.5F, {(x0 + x1) / 2, y0 + 11}, pal.text,
                 i18n::tr("files-layouts-title"), 0.5F, 0.5F);
    painter.AddLine({x0, y0 + 22}, {x1, y0 + 22}, pal.outline, 1);
    const std::string intro = i18n::tr("files-layouts-intro");
    const float wrap = (x1 - 10) - (x0 + 10);
    // The intro is measured with the wrap width it is drawn with. The rows below start under its
    // real height, so a longer translation moves them down instead of running into them.
    const ImVec2 intro_size =
        ImGui::GetFont()->CalcTextSizeA(11, FLT_MAX, std::max(wrap, 1.0F), intro.c_str());
    painter.AddText(ImGui::GetFont(), 11, {x0 + 10, y0 + 28}, pal.weak_text, intro.c_str(), nullptr,
                    std::max(wrap, 1.0F));
    const float yr = y0 + 28 + intro_size.y + 8;
    const std::string name_label = i18n::tr("files-layouts-name");
    const float label_w = ImGui::GetFont()->CalcTextSizeA(11, FLT_MAX, 0, name_label.c_str()).x;
    painter.AddText(ImGui::GetFont(), 11, {x0 + 10, yr + 3}, pal.text, name_label.c_str());
    const ImVec2 box0{x0 + 10 + label_w + 8, yr};
    const ImVec2 box1{x1 - 10, yr + 18};
    painter.AddRectFilled(box0, box1, scaled_colour(pal.window_fill, 0.6F), 3);
    painter.AddRect({box0.x + 0.5F, box0.y + 0.5F}, {box1.x - 0.5F, box1.y - 0.5F}, pal.accent(), 3,
                    0, 1);
    // The name is typed between 0.08 and 0.45 of the step, cut between characters. At t = 0.265
    // the clamped share is 0.5, so half of the characters stand there.
    const std::string typed =
        typed_prefix(name, smoothstep(std::clamp((t - 0.08F) / 0.37F, 0.0F, 1.0F)));
    const ImVec2 typed_size = ImGui::GetFont()->CalcTextSizeA(11, FLT_MAX, 0, typed.c_str());
    painter.AddText(ImGui::GetFont(), 11, {box0.x + 5, yr + 9 - typed_size.y / 2}, pal.text,
                    typed.c_str());
    // The caret follows the measured width of what has been typed so far, so it moves on with the
    // text.
    const float caret = box0.x + 5 + typed_size.x + 1;
    painter.AddLine({caret, yr + 3}, {caret, yr + 15}, pal.text, 1);
    if (Recording* r = recording())
        r->texts.push_back(typed);
    const float yb = yr + 24;
    float x = x0 + 10;
    MockRect save_button{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const MockRect r = paint_chip(painter, pal.text, pal.faint_fill, {x, yb}, buttons[i]);
        // The first button is the one the pointer presses, so its rectangle is kept for the path
        // at the end.
        if (i == 0)
            save_button = r;
        x = r.max.x + 6;
    }
    painter.AddLine({x0 + 10, yb + 26}, {x1 - 10, yb + 26}, pal.outline, 1);
    const float yl = yb + 32;
    // The entry appears once the press has ended at 0.8; until then the list shows its empty text.
    // The buttons start 100 points from the window's edge, which leaves the name 90.
    if (t > 0.8F) {
        kit::text_at(painter, 11, {x0 + 10, yl + 9}, pal.text, name, 0, 0.5F);
        if (Recording* r = recording())
            r->texts.push_back(name);
        float bx = x0 + 100;
        for (const char* id : {"files-layouts-use", "files-layouts-export", "files-layouts-delete"})
            bx = paint_chip(painter, pal.text, pal.faint_fill, {bx, yl}, i18n::tr(id)).max.x + 6;
    } else {
        const std::string none = i18n::tr("files-layouts-none");
        kit::text_at(painter, 11, {x0 + 10, yl + 9}, pal.weak_text, none, 0, 0.5F);
        if (Recording* r = recording())
            r->texts.push_back(none);
    }
    // The pointer waits 40 points below and right of the button while the name is typed, so it
    // does not cover the text, and sets off at 0.5, after the typing has ended.
    const ImVec2 n0 = centre(save_button);
    const ImVec2 n1{n0.x + 40, n0.y + 40};
    paint_pointer(painter, along({{0, n1}, {0.5F, n1}, {0.72F, n0}}, t), t >= 0.74F && t < 0.8F);
}

// The one place that ties a figure to its scene. The still pictures and unknown values get a null
// pointer, and `built` and `paint_scene` both count on that.
SceneFunction scene_of(LayoutFigure figure) {
    switch (figure) {
        case LayoutFigure::AreasMenu:
            return areas_menu_scene;
        case LayoutFigure::SplitCommand:
            return split_command_scene;
        case LayoutFigure::CornerDrag:
            return corner_drag_scene;
        case LayoutFigure::Join:
            return join_scene;
        case LayoutFigure::DragModifiers:
            return modifiers_scene;
        case LayoutFigure::BorderDrag:
            return border_drag_scene;
        case LayoutFigure::FixedSize:
            return fixed_size_scene;
        case LayoutFigure::AddClose:
            return add_close_scene;
        case LayoutFigure::Maximize:
            return maximize_scene;
        case LayoutFigure::Duplicate:
            return duplicate_scene;
        case LayoutFigure::SavedLayouts:
            return saved_layouts_scene;
        case LayoutFigure::AreaBackground:
            return area_background_scene;
        default:
            return nullptr;
    }
}

}  // namespace

// Paints one scene at a given step without touching the clock. An active recording is cleared
// first, so it holds this frame's entries alone; a figure without a scene leaves it empty and
// draws nothing.
void paint_scene(LayoutFigure figure, const MockContext& context, MockRect rect, anim::StepAt at) {
    if (Recording* r = recording())
        *r = {};
    if (const SceneFunction scene = scene_of(figure))
        scene({context.painter, context.env, context.demo, mock_palette(), rect, at});
}

// The two still pictures have no scene function and are named here. An index past the last figure
// is refused first, before its cast value counts.
bool built(std::uint8_t index) {
    const auto figure = static_cast<LayoutFigure>(index);
    return index < FIGURE_COUNT && (scene_of(figure) != nullptr || figure == LayoutFigure::Themes ||
                                    figure == LayoutFigure::Backgrounds);
}

// The texts stand in step order, as in the lists that follow: text i is shown during step i of the
// scene, and the length of the list sets the number of steps.
std::vector<std::string> areas_menu_captions(const AreaMenuTexts& texts) {
    return {i18n::tr("help-layout-areas-menu-open"),
            i18n::tr("help-layout-areas-menu-panel", {{"panel", texts.panel}}),
            i18n::tr("help-layout-areas-menu-chosen")};
}

std::vector<std::string> split_command_captions(const AreaMenuTexts& texts) {
    return {i18n::tr("help-layout-split-command-choose",
                     {{"area", texts.area}, {"split", command_name(Action::SplitAreaVertical)}}),
            i18n::tr("help-layout-split-command-follow"),
            i18n::tr("help-layout-split-command-click")};
}

std::vector<std::string> corner_drag_captions() {
    return {i18n::tr("help-layout-corner-grip"), i18n::tr("help-layout-corner-dock"),
            i18n::tr("help-layout-corner-dock-edge"), i18n::tr("help-layout-corner-dock-release")};
}

std::vector<std::string> join_captions() {
    return {i18n::tr("help-layout-join-band", {{"key", std::string("Shift")}}),
            i18n::tr("help-layout-join-past"), i18n::tr("help-layout-join-release")};
}

// `captions` picks the texts at places 1 and 3 as the ones that name no key, so a text added or
// moved here needs the same change there.
std::vector<std::string> modifiers_captions(bool apple) {
    const std::string key = command_key(apple);
    return {i18n::tr("help-layout-modifiers-swap", {{"key", key}}),
            i18n::tr("help-layout-modifiers-swapped"),
            i18n::tr("help-layout-modifiers-pop", {{"key", key}, {"shift", std::string("Shift")}}),
            i18n::tr("help-layout-modifiers-opened")};
}

std::vector<std::string> border_drag_captions() {
    return {i18n::tr("help-layout-border-point"), i18n::tr("help-layout-border-drag"),
            i18n::tr("help-layout-border-other")};
}

std::vector<std::string> fixed_size_captions() {
    return {i18n::tr("help-layout-fixed-narrow"),
            i18n::tr("help-layout-fixed-short", {{"controls", areas::name(Editor::MoveControls)}})};
}

std::vector<std::string> add_close_captions(const AreaMenuTexts& texts) {
    return {i18n::tr("help-layout-add-column", {{"layout", texts.layout},
                                                {"area", texts.area},
                                                {"add", command_name(Action::AddRightColumn)}}),
            i18n::tr("help-layout-close-area",
                     {{"area", texts.area}, {"close", command_name(Action::CloseArea)}})};
}

std::vector<std::string> maximize_captions(const FigureEnv& env) {
    const auto key = [&](Action a) {
        // The key text comes with the markup of the help pages; a caption is plain text, so the
        // markup is taken off.
        return search::strip_markup(pages::shortcut_or_menu_path({env.keymap, env.apple_keys}, a));
    };
    return {i18n::tr("help-layout-maximize-on", {{"key", key(Action::MaximizeArea)}}),
            i18n::tr("help-layout-maximize-back"),
            i18n::tr("help-layout-maximize-focus", {{"key", key(Action::FocusMode)}}),
            i18n::tr("help-layout-maximize-focus-back")};
}

std::vector<std::string> duplicate_captions(const AreaMenuTexts& texts) {
    return {i18n::tr("help-layout-duplicate-choose",
                     {{"area", texts.area}, {"duplicate", command_name(Action::DuplicateArea)}}),
            i18n::tr("help-layout-duplicate-opens"), i18n::tr("help-layout-duplicate-own")};
}

std::vector<std::string> area_background_captions(const AreaMenuTexts& texts) {
    return {i18n::tr("help-layout-area-background-open",
                     {{"theme", texts.theme}, {"background", texts.background}}),
            i18n::tr("help-layout-area-background-preview"),
            i18n::tr("help-layout-area-background-keep")};
}

std::vector<std::string> saved_layouts_captions(const AreaMenuTexts& texts) {
    return {
        i18n::tr("help-layout-saved-open",
                 {{"layout", texts.layout}, {"save", command_name(Action::SaveLayout)}}),
        i18n::tr("help-layout-saved-name", {{"save", i18n::tr("files-layouts-save")}}),
        i18n::tr("help-layout-saved-reset",
                 {{"layout", texts.layout}, {"reset", command_name(Action::ResetLayout)}}),
        i18n::tr("help-layout-saved-restore",
                 {{"layout", texts.layout}, {"restore", i18n::tr("menu-restore-layout-title")}})};
}

// Uses no reader settings, so texts that would name one of the reader's keys are left out. For
// those two figures the list is shorter than the number of steps; `draw` therefore goes through
// `shown_captions`.
std::vector<std::string> captions(std::uint8_t index) {
    if (index >= FIGURE_COUNT || !built(index))
        return {};
    const AreaMenuTexts texts = area_menu_texts();
    switch (static_cast<LayoutFigure>(index)) {
        case LayoutFigure::AreasMenu:
            return areas_menu_captions(texts);
        case LayoutFigure::SplitCommand:
            return split_command_captions(texts);
        case LayoutFigure::CornerDrag:
            return corner_drag_captions();
        case LayoutFigure::Join:
            return join_captions();
        case LayoutFigure::DragModifiers: {
            // The captions that name a key are left out: the index does not know the reader's.
            const std::vector<std::string> all = modifiers_captions(false);
            return {all[1], all[3]};
        }
        case LayoutFigure::BorderDrag:
            return border_drag_captions();
        case LayoutFigure::FixedSize:
            return fixed_size_captions();
        case LayoutFigure::AddClose:
            return add_close_captions(texts);
        case LayoutFigure::Maximize:
            // As for the keys held: only the captions that name no key.
            return {i18n::tr("help-layout-maximize-back"),
                    i18n::tr("help-layout-maximize-focus-back")};
        case LayoutFigure::Duplicate:
            return duplicate_captions(texts);
        case LayoutFigure::Themes: {
            std::vector<std::string> names;
            for (std::size_t i = 0; i < settings_sync::THEME_COUNT; ++i)
                names.push_back(windows::settings_window::interface_theme_label(i));
            return names;
        }
        case LayoutFigure::Backgrounds: {
            std::vector<std::string> out;
            // The cells are a temporary that lives as long as the loop, so the captions can be
            // moved out of them instead of copied.
            for (BackgroundCell& c : theme_cells())
                out.push_back(std::move(c.caption));
            return out;
        }
        case LayoutFigure::SavedLayouts:
            return saved_layouts_captions(texts);
        case LayoutFigure::AreaBackground:
            return area_background_captions(texts);
        default:
            return {};
    }
}

// Both the still picture and the search captions come from this list, so what is drawn and what is
// found stay the same.
std::vector<BackgroundCell> theme_cells() {
    const auto cell = [](const char* preset, std::optional<std::string> colour, float panels) {
        BackgroundCell c;
        c.window.color = std::move(colour);
        c.panels.opacity = panels;
        // The share is rounded to whole percent before it is formatted: 0.4F times 100 need not be
        // exactly 40, and the caption would show the remainder.
        c.caption = i18n::tr("help-layout-themes-cell",
                             {{"window", i18n::background_preset_name(preset)},
                              {"opacity", static_cast<double>(std::lround(panels * 100))}});
        return c;
    };
    using windows::settings_window::shade_colour;
    return {cell("theme_shade", std::nullopt, 0.75F), cell("slate", shade_colour("slate"), 0.75F),
            cell("light_gray", shade_colour("light_gray"), 0.4F)};
}

// The range check comes first, because the store key is looked up by index. The still pictures are
// handled before `built`, which answers true for them although they have no scene to animate.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    if (index >= FIGURE_COUNT)
        return;
    const auto figure = static_cast<LayoutFigure>(index);
    if (figure == LayoutFigure::Themes) {
        themes_still(env, store);
        return;
    }
    if (figure == LayoutFigure::Backgrounds) {
        backgrounds_still(env, store);
        return;
    }
    if (!built(index)) {
        figure_to_come(index, env, store);
        return;
    }
    animated(figure, env, store, shown_captions(index, env));
}

// Two figures have texts that depend on the reader's keys or platform; the others show what the
// search index has.
std::vector<std::string> shown_captions(std::uint8_t index, const FigureEnv& env) {
    if (index == static_cast<std::uint8_t>(LayoutFigure::DragModifiers))
        return modifiers_captions(env.apple_keys);
    if (index == static_cast<std::uint8_t>(LayoutFigure::Maximize))
        return maximize_captions(env);
    return captions(index);
}

std::vector<MockMenuRow> panel_rows(Editor shown) {
    std::vector<MockMenuRow> rows;
    for (std::size_t i = 0; i < areas::EDITOR_COUNT; ++i) {
        const auto editor = static_cast<Editor>(i);
        // Leaving this editor out moves the ones after it up by one, so a row number is not an
        // editor's value. `areas_menu_scene` points at a row by its number.
        if (editor == Editor::Coach)
            continue;
        MockMenuRow row;
        row.label = areas::name(editor);
        row.mark = MarkKind::Radio;
        row.checked = editor == shown;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The preference for an upright split is fixed here, so the preview and the split itself in
// `split_command_scene` work from the same rule.
dk::gesture::SplitDirection split_at(const dk::Rect& area, dk::Vec2 pointer) {
    return dk::gesture::split_direction(area, pointer, dk::gesture::SplitPreference::Vertical);
}

std::string typed_prefix(const std::string& text, float share) {
    // The byte offset of each character: a UTF-8 byte of the form 10xxxxxx continues the character
    // before it and is passed over.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U)
            starts.push_back(i);
    const float count = static_cast<float>(starts.size());
    // The share is clamped and the count rounded to the nearest character. For "Böse" the offsets
    // are 0, 1, 3 and 4; a share of 0.5 gives 2 characters, and cutting at offset 3 leaves "Bö"
    // whole.
    const auto n = static_cast<std::size_t>(
        std::clamp(std::round(std::clamp(share, 0.0F, 1.0F) * count), 0.0F, count));
    // A full count has no following character to cut at, so the whole text is returned; an empty
    // text takes the same way.
    return n >= starts.size() ? text : text.substr(0, starts[n]);
}

}  // namespace moriv::app::help::examples::layout
