/*
 * Draws the settings chapter's figures in immediate mode: `draw` turns an index into one figure
 * function, which opens a kit frame, paints into the window's draw list and closes the frame
 * again. The reader's settings come in through `FigureEnv`, while what has to last between frames
 * (the slider copy, the example tree, the key columns) lives in the `DemoStore` under a key made
 * of the figure and a short text. Where a figure compares styles or presets, the reader's own one
 * is marked. `captions` gives the texts for the same indices, so its cases have to follow what the
 * figures show.
 */
#include "help/examples/settings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include <imgui.h>

#include "moriv/review/analyses.h"

#include "board/figure.h"
#include "fonts/fonts.h"
#include "help/examples/analysis.h"
#include "help/examples/board_views.h"
#include "help/examples/boards.h"
#include "help/examples/kit.h"
#include "help/examples/regions.h"
#include "help/examples/review.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "panels/chart/activity.h"
#include "panels/tree/cache.h"
#include "panels/tree/panel.h"
#include "settings/settings.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "widgets/text.h"
#include "windows/settings/rows.h"
#include "windows/settings/tabs.h"
#include "windows/settings/theme_tab.h"

namespace moriv::app::help::examples::settings_figures {

namespace rv = moriv::review;
namespace keymap = input::keymap;
namespace tree = app::panels::tree;
namespace rows = windows::settings_window;
using kit::text_at;

namespace {

// A class name is written dark on a class colour lighter than this (its luma in bytes).
constexpr float LIGHT_CELL = 150;
constexpr float LABEL_SIZE = 11.5F;
constexpr float KEY_ROW = 19;
// Used both for the tree area inside the frame and for the frame's height in `tree_lines_height`,
// so the two change together.
constexpr std::uint32_t TREE_ROW = 16;

// Family and figure both go into the id, so an index that another family also uses still gives a
// different id.
std::uint32_t area_id(SettingsFigure figure) {
    return figure_area_id(
        {static_cast<std::uint8_t>(Family::Settings), static_cast<std::uint8_t>(figure)});
}

FigureKey key_of(SettingsFigure figure, std::string_view text) {
    return figure_key(area_id(figure), text);
}

// Asked for afresh at each use and not kept, so a changed interface style shows in the next frame
// drawn.
ImU32 accent() {
    return ui::to_draw(settings_sync::chrome_in_force().accent);
}

ImU32 text_colour() {
    return ImGui::GetColorU32(ImGuiCol_Text);
}

ImU32 weak_text() {
    return ImGui::GetColorU32(ImGuiCol_TextDisabled);
}

// The outline round the reader's own choice.
void outline(ImDrawList& painter, ImVec2 min, ImVec2 max, float rounding) {
    painter.AddRect(min, max, accent(), rounding, ImDrawFlags_None, 1.5F);
}

// A choice of a setting as a screen reader has it: its name, and "yours" for the reader's.
void choice_node(const std::string& name, bool mine, ImVec2 min, ImVec2 max) {
    // With no screen reader listening, the translated text and the bounds are not even worked out;
    // the drawing is the same either way.
    if (!access::listening())
        return;
    // `Bounds` takes a corner and a size, so the two corners are turned into a width and a height
    // here.
    access::add(access::Role::Image, name, mine ? i18n::tr("help-settings-yours") : std::string(),
                access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y});
}

// ---- The loss scale.

void loss_scale(const FigureEnv& env) {
    // The cells come with the last threshold first. Since thresholds are stored worst first, the
    // scale reads from the mildest class on the left to the worst on the right.
    const std::vector<ScaleCell> cells =
        scale_cells(env.mistake_classes, env.board_style.class_colours);
    // Leaving before `begin_frame` means no frame is left open, and the division by the number of
    // cells below never meets zero.
    if (cells.empty())
        return;
    const kit::Frame f = kit::begin_frame(LOSS_SCALE_HEIGHT);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float l = f.inner_min.x;
    const float t = f.inner_min.y;
    text_at(painter, 10.5F, {l, t}, weak_text(), i18n::tr("help-settings-scale-axis"), 0, 0);
    const float y0 = t + 18;
    const float y1 = y0 + 32;
    // Each class gets the same width whatever its span in points. An inner width of 600 with five
    // classes gives 120 each, filled from x + 1 to x + 119, which leaves a gap of 2 between
    // neighbours.
    const float w = (f.inner_max.x - l) / static_cast<float>(cells.size());
    const std::string unit = i18n::tr("settings-unit-pts");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const ScaleCell& c = cells[i];
        const float x = l + w * static_cast<float>(i);
        painter.AddRectFilled({x + 1, y0}, {x + w - 1, y1}, c.fill, 3);
        const std::string name = elide_to_width(
            rv::classes::class_name(env.mistake_classes, c.class_index), LABEL_SIZE, w - 8);
        // In a narrow frame the cut name can come back empty; the cell then keeps its colour and
        // its threshold.
        if (!name.empty())
            text_at(painter, LABEL_SIZE, {x + w / 2, y0 + 16}, c.name_colour, name, 0.5F, 0.5F);
        // The tick stands at the cell's left edge because the threshold is the loss at which the
        // class begins.
        painter.AddLine({x + 1, y1}, {x + 1, y1 + 5}, weak_text(), 1);
        const std::string threshold = i18n::numbers::points_text(c.threshold) + unit;
        text_at(painter, 10.5F, {x + 3, y1 + 6}, text_colour(), threshold, 0, 0);
        if (access::listening())
            access::add(access::Role::Image,
                        rv::classes::class_name(env.mistake_classes, c.class_index), threshold,
                        access::Bounds{x + 1, y0, w - 2, y1 - y0});
    }
    kit::end_frame();
}

// ---- The ownership sliders.

// A complete copy of the live settings, made on the figure's first frame; the sliders edit
// it and nothing else.
struct TerritoryState {
    std::optional<app::settings::Settings> copy;
};

// Shows one position twice, on the left with the live settings and on the right with the copy. The
// sliders run before the boards are drawn, so a drag already shows on the right board in the same
// frame.
void territory(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<TerritoryState>(key_of(SettingsFigure::Territory, "territory"));
    // The live settings are read only while the copy is empty. Later frames keep what the sliders
    // made of it, so a later change in the settings window reaches the left board but not the
    // copy.
    app::settings::Settings& copy =
        found.state.copy ? *found.state.copy : found.state.copy.emplace(*env.settings);
    const demo::Demo& demo = found.demo;
    const game::NodeKey node = demo.main_line.back();
    // The second environment differs from the first in its settings pointer alone, so a difference
    // between the boards can only come from the settings.
    FigureEnv sliders = env;
    sliders.settings = &copy;

    const kit::Frame f = kit::begin_frame(TERRITORY_HEIGHT);
    // Placing the child window moves the layout cursor. It is put back after `EndChild`, so that
    // what follows starts where `begin_frame` left it.
    const ImVec2 after = ImGui::GetCursorScreenPos();
    const float inner_w = std::max(f.inner_max.x - f.inner_min.x, 1.0F);
    // Top of the boards' titles. It stays at the frame's top unless the child is laid out, which
    // then moves it below the sliders.
    float y = f.inner_min.y;
    ImGui::SetCursorScreenPos(f.inner_min);
    // The size is kept at 1 or more because ImGui reads a zero child size as the remaining room
    // and a negative one as a distance from the far edge.
    if (ImGui::BeginChild("territory", {inner_w, std::max(f.inner_max.y - f.inner_min.y, 1.0F)},
                          false,
                          ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                              ImGuiWindowFlags_NoScrollWithMouse)) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        // A wrap position of 0 means the window's right edge, here the child's, so the hint wraps
        // within the frame.
        ImGui::PushTextWrapPos(0.0F);
        ImGui::TextUnformatted(i18n::tr("help-settings-territory-hint").c_str());
        ImGui::PopTextWrapPos();
        ImGui::PopStyleColor();
        if (rows::begin_grid("sliders")) {
            const std::string shown = rows::row_label("settings-analysis-territory-shown");
            rows::slider_field(shown, copy.analysis.ownership_threshold, 0.0F, 1.0F);
            const std::string strength = rows::row_label("settings-analysis-territory-strength");
            rows::slider_field(strength, copy.analysis.ownership_max_alpha, 0, 255);
            rows::end_grid();
        }
        // Has to be read before `EndChild`, while the cursor still belongs to the child and stands
        // under its last row.
        y = ImGui::GetCursorScreenPos().y + 6;
    }
    // ImGui wants `EndChild` after every `BeginChild`, also when that returned false, so the call
    // stands outside the condition.
    ImGui::EndChild();
    ImGui::SetCursorScreenPos(after);

    // Fetched only after the child has ended; inside it the call would give the child's own list,
    // with the child's clipping.
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float l = f.inner_min.x;
    const float h = (f.inner_max.x - l) / 2;
    const float b = f.inner_max.y;

    const struct {
        const char* title;
        const FigureEnv* env;
        float left;
    } halves[] = {{"help-settings-territory-yours", &env, l},
                  {"help-settings-territory-sliders", &sliders, l + h}};

    for (const auto& half : halves) {
        text_at(painter, LABEL_SIZE, {half.left + h / 2, y}, weak_text(), i18n::tr(half.title),
                0.5F, 0);
        // The board gets the room between its title and the frame's bottom, so a hint that wraps
        // to more lines makes both boards smaller by the same amount.
        board::figure_board({half.left + 6, y + 18}, {half.left + h - 6, b}, demo.game,
                            demo.analyses, node, *half.env, false, false, {}, true);
    }
    kit::end_frame();
}

// ---- The tree lines.

struct TreeLinesState {
    kit::TreeFigureState figure = kit::variation_game();
    tree::TreeCache cache;
    rv::Analyses analyses;  // the example tree has none
};

// Draws the same small tree four times side by side, once per line style. One cache and one layout
// serve all four, as only the line style differs between the inputs.
void tree_lines(const FigureEnv& env, DemoStore& store) {
    auto found =
        store.get_or_build<TreeLinesState>(key_of(SettingsFigure::TreeLines, "tree-lines"));
    TreeLinesState& s = found.state;
    const game::Game& game = *s.figure.game;
    // Comes before the layout is taken, because the next line dereferences the optional that this
    // call fills.
    tree::refresh(s.cache, game, s.figure.collapsed, s.figure.current, std::nullopt);
    const tree::TreeLayout& laid = *s.cache.layout;
    // Five rows give 16 × 5 + 12 = 92. `tree_lines_height` adds 34 to the same sum, and that strip
    // holds the style's name and the reader's mark.
    const float area = static_cast<float>(TREE_ROW * s.figure.layout.rows + 12);

    const kit::Frame f = kit::begin_frame(tree_lines_height(s.figure.layout.rows));
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float l = f.inner_min.x;
    const float t = f.inner_min.y;
    const float c = (f.inner_max.x - l) / 4;
    const auto mine = env.settings->display.tree_line_style;
    // The casts rely on the line styles having the values 0 to 3; `captions` walks the same range
    // and has to be changed along with this loop.
    for (std::uint8_t i = 0; i < 4; ++i) {
        const auto style = static_cast<app::settings::TreeLineStyle>(i);
        const float x = l + c * static_cast<float>(i);
        const tree::TreeInput input{.game = game,
                                    .analyses = s.analyses,
                                    .layout = laid,
                                    .current = s.figure.current,
                                    .matches = {},
                                    .active_match = std::nullopt,
                                    .reveal = std::nullopt,
                                    .hidden_move = std::nullopt,
                                    .thresholds = env.mistake_classes.thresholds,
                                    .style = env.board_style,
                                    .line_style = style,
                                    .orientation = areas::TreeOrientation::Horizontal,
                                    .options = areas::TreeOptions{},
                                    .recentre = false,
                                    .accent = settings_sync::chrome_in_force().accent};
        // What a click in a figure's tree asks for goes nowhere.
        const std::string id = "tree" + std::to_string(i);
        (void)tree_region({x + 4, t}, {x + c - 4, t + area}, ImGui::GetID(id.c_str()), input);
        // The whole name goes to the screen reader, while the drawn one is cut to the column.
        const std::string whole = rows::tree_line_style_label(style);
        text_at(painter, LABEL_SIZE, {x + c / 2, t + area + 8}, text_colour(),
                elide_to_width(whole, LABEL_SIZE, c - 8), 0.5F, 0);
        choice_node(whole, style == mine, {x + 2, t - 2}, {x + c - 2, t + area + 2});
        if (style == mine) {
            outline(painter, {x + 2, t - 2}, {x + c - 2, t + area + 2}, 4);
            yours_label(painter, {x + c - 6, t + area + 16}, accent());
        }
    }
    kit::end_frame();
}

// ---- The activity styles.

void activity_chart(const FigureEnv& env, DemoStore& store) {
    // Lays the styles out in two columns of five rows, each row with a name, a running strip and,
    // for the reader's choice, the mark at its right end.
    const kit::Frame f = kit::begin_frame(ACTIVITY_HEIGHT);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float l = f.inner_min.x;
    const float t = f.inner_min.y;
    const float column = (f.inner_max.x - l) / 2;
    // The strips are the progress bar's own, each with one style in place of the reader's.
    app::settings::Settings shown = *env.settings;
    // Taken from the live settings, since the style in `shown` is overwritten on each turn of the
    // loop and could not tell which one is the reader's.
    const auto mine = env.settings->display.animation_style;
    for (std::size_t d = 0; d < std::size(ACTIVITY_ORDER); ++d) {
        const auto style = ACTIVITY_ORDER[d];
        // Whole-number division picks the column and the remainder the row: entry 7 goes to column
        // 1, row 2, at t + 4 + 52. An eleventh style would land in a third column, outside the
        // frame.
        const float x0 = l + column * static_cast<float>(d / 5);
        const float y = t + 4 + 26 * static_cast<float>(d % 5);
        const float m = y + 13;
        const float x1 = x0 + column - 12;
        const std::string whole = app::panels::chart::activity::style_label(style);
        text_at(painter, LABEL_SIZE, {x0, m}, text_colour(), elide_to_width(whole, LABEL_SIZE, 104),
                0, 0.5F);
        choice_node(whole, style == mine, {x0 - 4, y + 2}, {x1 + 4, y + 24});
        shown.display.animation_style = style;
        // The strip starts clear of the name, which is cut at 104, and ends 48 short of the row
        // for the mark. In a column of 150 that end would be x0 + 90, left of the start, so the
        // maximum turns it into an empty strip at x0 + 110. The store is handed over only while
        // the frame is visible.
        analysis::progress_strip({x0 + 110, m - 2.5F}, {std::max(x1 - 48, x0 + 110), m + 2.5F},
                                 true, 1.0F, shown, f.visible ? &store : nullptr);
        if (style == mine) {
            outline(painter, {x0 - 4, y + 2}, {x1 + 4, y + 24}, 4);
            yours_label(painter, {x1, m}, accent());
        }
    }
    kit::end_frame();
}

// ---- The coordinate styles.

void board_sample(const FigureEnv& env, DemoStore& store) {
    const demo::Demo& demo = store.demo_only();
    // The root is entry 0, so this is the position after move 8, or the last one on a shorter
    // line. The line must hold at least one node, or the subtraction wraps.
    const game::NodeKey node = demo.main_line[std::min<std::size_t>(demo.main_line.size() - 1, 8)];
    const std::uint8_t h = demo.game.height();
    // On a board 19 high this is row 16. Below a height of 3 the difference would be negative and
    // wrap in a byte (2 − 3 becomes 255), so row 0 is taken.
    const game::Point ringed{2, static_cast<std::uint8_t>(h < 3 ? 0 : h - 3)};
    // The style in force comes from the coordinates module itself and not from `env.settings`.
    const auto in_effect = i18n::coordinates::style();

    const kit::Frame f = kit::begin_frame(COORDINATES_HEIGHT);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float l = f.inner_min.x;
    const float t = f.inner_min.y;
    const float a = (f.inner_max.x - l) / 3;
    // The square is limited by the column or by the height, whichever is less; the 44 kept free
    // below it hold the point's name and the style's name.
    const float side = std::min(a - 12, f.inner_max.y - t - 44);
    for (std::uint8_t i = 0; i < 3; ++i) {
        const auto style = static_cast<i18n::coordinates::CoordinateStyle>(i);
        const float x0 = l + a * static_cast<float>(i);
        const float xc = x0 + a / 2;
        // The board is inset by 14 on each side, the same margin that the coordinate names are
        // given below.
        const auto geometry =
            board::figure_board({xc - side / 2 + 14, t + 14}, {xc + side / 2 - 14, t + side - 14},
                                demo.game, demo.analyses, node, env, false, false);
        // Without a geometry there is nothing to place names or a ring on, so this column is left
        // out whole; the loop goes on and the frame is still closed.
        if (!geometry)
            continue;
        // The names stand in a margin of 14 round the board, on the figure's own ground.
        game::BoardGeometry margin = *geometry;
        margin.rect = {geometry->rect.min_x - 14, geometry->rect.min_y - 14,
                       geometry->rect.max_x + 14, geometry->rect.max_y + 14};
        board::coordinate_labels(painter, margin, env.board_style, style, text_colour());
        // Uses the board's own geometry, not the widened one, so the ring sits on the drawn
        // intersection.
        const game::Vec2 p = game::geometry::point_center(*geometry, ringed);
        painter.AddCircle({p.x, p.y}, geometry->cell * 0.42F, accent(), 0, 2.5F);
        // The ringed point is the same on all three boards, so the names under them can be
        // compared directly.
        text_at(painter, 14, {xc, t + side + 4}, text_colour(),
                i18n::coordinates::vertex_name(style, ringed.x, ringed.y, h), 0.5F, 0);
        const std::string whole = rows::coordinates_label(style);
        text_at(painter, 11, {xc, t + side + 24}, text_colour(), elide_to_width(whole, 11, a - 8),
                0.5F, 0);
        choice_node(whole, style == in_effect, {x0 + 2, t + 2}, {x0 + a - 2, f.inner_max.y - 2});
        if (style == in_effect) {
            outline(painter, {x0 + 2, t + 2}, {x0 + a - 2, f.inner_max.y - 2}, 5);
            yours_label(painter, {x0 + a - 8, t + side + 13}, accent());
        }
    }
    kit::end_frame();
}

// ---- The key preset table.

void key_table(const FigureEnv& env, DemoStore& store) {
    // The columns are kept in the store, because building them makes a whole keymap per preset;
    // `refresh_table` renews them when the reader's preset changes.
    auto found = store.get_or_build<KeyTableState>(key_of(SettingsFigure::KeyPresets, "presets"));
    KeyTableState& state = found.state;
    const keymap::KeyPreset user = env.keymap->preset;
    refresh_table(state, user);

    const kit::Frame f = kit::begin_frame(KEY_TABLE_HEIGHT);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float l = f.inner_min.x;
    const float r = f.inner_max.x;
    const float t = f.inner_min.y;
    const float w = r - l;
    const float command_w = 0.34F * w;
    const float p = l + command_w;
    // The commands take 34 % of the width and the presets share the rest: a width of 600 with four
    // presets gives 204 and then 99 for each. The lower limit of 1 keeps an empty table from
    // dividing by zero.
    const float o =
        (w - command_w) / static_cast<float>(std::max<std::size_t>(state.columns.size(), 1));
    // The reader's column under the accent at 18 % (the draw lists blend straight alpha).
    ImVec4 tint = ImGui::ColorConvertU32ToFloat4(accent());
    // Only the alpha is scaled, so the tint keeps the accent's hue and follows an accent that is
    // itself translucent.
    tint.w *= 0.18F;
    const ImU32 lit = ImGui::ColorConvertFloat4ToU32(tint);
    for (std::size_t j = 0; j < state.columns.size(); ++j) {
        const float x = p + o * static_cast<float>(j);
        // The tint is painted before the texts and the stripes, since a draw list puts later
        // shapes on top.
        if (state.columns[j].preset == user)
            painter.AddRectFilled({x, t}, {x + o - 4, f.inner_max.y}, lit, 4);
        text_at(painter, 12, {x + 6, t + 10}, text_colour(),
                elide_to_width(keymap::preset_name(state.columns[j].preset), 12, o - 8), 0, 0.5F);
    }
    painter.AddLine({l, t + 20}, {r, t + 20}, weak_text(), 1);
    // The table as a screen reader has it: a cell a preset and command, read as drawn.
    const access::NodeId table =
        access::listening()
            ? access::add(access::Role::Table, i18n::tr("help-settings-keys-presets-table"), {},
                          access::Bounds{f.min.x, f.min.y, f.max.x - f.min.x, f.max.y - f.min.y})
            : 0;
    // Rows are commands and columns are presets, the same order in which `set_cell` gets its two
    // indices below.
    access::set_table(table, static_cast<std::int32_t>(std::size(TABLE_COMMANDS)),
                      static_cast<std::int32_t>(state.columns.size()));
    const access::Scope cells(table);
    ImFont* mono = fonts::mono(ImGui::GetIO());
    constexpr float KEY_SIZE = 10.5F;
    const ImU32 stripe = ImGui::GetColorU32(ImGuiCol_TableRowBgAlt);
    for (std::size_t k = 0; k < std::size(TABLE_COMMANDS); ++k) {
        // Rows start 2 under the header line: row 3 begins at t + 22 + 57.
        const float top = t + 22 + KEY_ROW * static_cast<float>(k);
        const float mid = top + KEY_ROW / 2;
        if (k % 2 == 1)
            painter.AddRectFilled({l, top}, {r, top + KEY_ROW}, stripe, 2);
        text_at(painter, LABEL_SIZE, {l + 4, mid}, text_colour(),
                elide_to_width(input::actions::texts(TABLE_COMMANDS[k]).first, LABEL_SIZE,
                               command_w - 10),
                0, 0.5F);
        for (std::size_t j = 0; j < state.columns.size(); ++j) {
            std::string cell =
                key_cell_text(state.columns[j].keys, TABLE_COMMANDS[k], env.apple_keys);
            // Remembered before the dash replaces the empty text, because the weak colour is
            // chosen from it further down.
            const bool none = cell.empty();
            if (none)
                cell = "\u2014";
            const std::string shown = elide_to_width(cell, KEY_SIZE, o - 12);
            const ImVec2 at{p + o * static_cast<float>(j) + 6, mid};
            if (table != 0) {
                // The node carries the uncut keys, and its left edge takes back the text's indent
                // of 6 so that it covers the whole column.
                const access::NodeId node =
                    access::add(access::Role::Cell, keymap::preset_name(state.columns[j].preset),
                                cell, access::Bounds{at.x - 6, top, o, KEY_ROW});
                access::set_cell(node, static_cast<std::int32_t>(k), static_cast<std::int32_t>(j));
            }
            if (mono != nullptr) {
                // `AddText` places a text by its top-left corner, so the height is measured to
                // centre the keys on the row as `text_at` does in the other branch.
                const ImVec2 size = mono->CalcTextSizeA(KEY_SIZE, FLT_MAX, 0, shown.c_str());
                painter.AddText(mono, KEY_SIZE, {at.x, at.y - size.y / 2},
                                none ? weak_text() : text_colour(), shown.c_str());
            } else {
                text_at(painter, KEY_SIZE, at, none ? weak_text() : text_colour(), shown, 0, 0.5F);
            }
        }
    }
    kit::end_frame();
    // Placed after the frame is closed, so the note takes its own room under the table.
    app::board::figure_caption(i18n::tr("help-settings-keys-table-note"));
}

}  // namespace

// Five rows make 16 × 5 + 12 + 34 = 126. The first two terms must match the tree area in
// `tree_lines`, or the names under the trees lose their room.
float tree_lines_height(std::uint32_t rows) {
    return static_cast<float>(TREE_ROW * rows + 12 + 34);
}

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    // Checked before the cast, so the switch below sees only indices of known figures.
    if (index >= FIGURE_COUNT)
        return;
    switch (static_cast<SettingsFigure>(index)) {
        case SettingsFigure::LossScale:
            loss_scale(env);
            return;
        case SettingsFigure::Territory:
            territory(env, store);
            return;
        case SettingsFigure::TreeLines:
            tree_lines(env, store);
            return;
        case SettingsFigure::Activity:
            activity_chart(env, store);
            return;
        case SettingsFigure::Coordinates:
            board_sample(env, store);
            return;
        case SettingsFigure::KeyPresets:
            key_table(env, store);
            return;
    }
}

// Collects the texts without drawing, from the same keys and label functions as the figures, so a
// text changed in a figure has to be changed here too.
std::vector<std::string> captions(std::uint8_t index) {
    if (index >= FIGURE_COUNT)
        return {};
    std::vector<std::string> out;
    switch (static_cast<SettingsFigure>(index)) {
        case SettingsFigure::LossScale:
            return {i18n::tr("help-settings-scale-axis")};
        case SettingsFigure::Territory:
            return {i18n::tr("help-settings-territory-hint"),
                    i18n::tr("help-settings-territory-yours"),
                    i18n::tr("help-settings-territory-sliders")};
        case SettingsFigure::TreeLines:
            for (std::uint8_t s = 0; s < 4; ++s)
                out.push_back(
                    rows::tree_line_style_label(static_cast<app::settings::TreeLineStyle>(s)));
            return out;
        case SettingsFigure::Activity:
            // Walks the same list as `activity_chart`, so the names come in the order in which
            // they are drawn.
            for (const auto style : ACTIVITY_ORDER)
                out.push_back(app::panels::chart::activity::style_label(style));
            return out;
        case SettingsFigure::Coordinates:
            for (std::uint8_t s = 0; s < 3; ++s)
                out.push_back(
                    rows::coordinates_label(static_cast<i18n::coordinates::CoordinateStyle>(s)));
            return out;
        case SettingsFigure::KeyPresets:
            return {i18n::tr("help-settings-keys-table-note")};
    }
    return {};
}

// Draws the mark as a filled label that grows to the left from `anchor`, the middle of its right
// edge. Callers can therefore fix it to a right border without knowing how long the translated
// word is.
void yours_label(ImDrawList& painter, ImVec2 anchor, ImU32 fill) {
    constexpr float SIZE = 10;
    const std::string text = i18n::tr("help-settings-yours");
    ImFont* font = fonts::for_size(ImGui::GetIO(), SIZE);
    const ImVec2 extent = font->CalcTextSizeA(SIZE, FLT_MAX, 0, text.c_str());
    // A text of 30 by 10 with its anchor at (200, 50) gives a box from (162, 43) to (200, 57): 4
    // of padding at each side and 2 above and below.
    const ImVec2 min{anchor.x - extent.x - 8, anchor.y - extent.y / 2 - 2};
    painter.AddRectFilled(min, {anchor.x, anchor.y + extent.y / 2 + 2}, fill, 3);
    painter.AddText(font, SIZE, {min.x + 4, min.y + 2}, IM_COL32_WHITE, text.c_str());
}

std::string elide_to_width(std::string_view text, float size, float width) {
    // Callers subtract padding from a column width, which can go below zero in a narrow frame.
    // Written as a negation, the test also turns away a NaN width.
    if (!(width > 0))
        return {};
    // The tables' own cutting, measured at the figure's pixel size whatever the interface
    // scale (the figures draw their texts at fixed sizes).
    return app::panels::widgets::fitting(text, size / app::panels::widgets::points(), width);
}

// Turns the thresholds, stored worst first, into cells with the mildest class first. Thresholds of
// 12, 6 and 3 give cells for the classes 2, 1 and 0, with 3, 6 and 12 points.
std::vector<ScaleCell> scale_cells(const rv::MistakeClasses& classes,
                                   std::span<const ImU32> class_colours) {
    const std::size_t n = classes.thresholds.size();
    std::vector<ScaleCell> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The cell keeps the index into the thresholds and not its place on the scale, because
        // names and colours are looked up by that index.
        const std::size_t k = n - 1 - i;
        // A style with fewer colours than classes still fills each cell: `class_colour` repeats
        // the last colour, or gives grey when there are none.
        const ImU32 fill = review::class_colour(class_colours, k);
        out.push_back({k, classes.thresholds[k], fill, review::name_colour_on(fill, LIGHT_CELL)});
    }
    return out;
}

// Picks up to four presets in their declared order, the reader's always among them. With six
// presets, a reader on 4 gets 0, 1, 2, 4, and one on 1 gets 0, 1, 2, 3.
std::vector<keymap::KeyPreset> table_presets(keymap::KeyPreset user) {
    std::vector<keymap::KeyPreset> out;
    for (std::size_t p = 0; p < keymap::PRESET_COUNT && out.size() < 3; ++p)
        if (static_cast<keymap::KeyPreset>(p) != user)
            out.push_back(static_cast<keymap::KeyPreset>(p));
    // The place never lies past the end: for a valid preset, up to three of those before it are
    // already in the list, so the list is at least this long.
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(user), 3);
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), user);
    return out;
}

void refresh_table(KeyTableState& state, keymap::KeyPreset user) {
    // The second test matters on first use, when `built_for` could happen to equal the reader's
    // preset although no column has been built.
    if (state.built_for == static_cast<std::uint8_t>(user) && !state.columns.empty())
        return;
    state.columns.clear();
    // The second argument is empty and takes nothing from the reader's keymap, so the columns
    // depend on the preset alone and `built_for` is enough to tell when they are out of date.
    for (const keymap::KeyPreset p : table_presets(user))
        state.columns.push_back({p, keymap::keymap_for(p, {})});
    state.built_for = static_cast<std::uint8_t>(user);
}

// Joins the first chords bound to the action, in the keymap's order and at most two, with two
// spaces between them. An action without a binding gives an empty text, which `key_table` shows as
// a dash.
std::string key_cell_text(const keymap::Keymap& keys,
                          input::actions::Action action,
                          bool apple_keys) {
    std::string out;
    int shown = 0;
    for (const keymap::KeyBinding& b : keys.bindings) {
        if (b.action != action)
            continue;
        const std::string chord = keymap::format_shortcut(b.chord, apple_keys);
        if (chord.empty())
            break;
        if (shown > 0)
            out += "  ";
        out += chord;
        // Counts the chord just added and stops at the second, so a third binding never widens the
        // cell.
        if (++shown == 2)
            break;
    }
    return out;
}

}  // namespace moriv::app::help::examples::settings_figures
