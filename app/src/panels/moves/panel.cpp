#include "panels/moves/panel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include <imgui_internal.h>

#include "i18n/generation.h"
#include "i18n/i18n.h"
#include "panels/candidates/table_layout.h"
#include "ui/access.h"
#include "ui/keyboard_nav.h"
#include "ui/ui_state.h"
#include "widgets/stone.h"
#include "widgets/text.h"

namespace moriv::app::panels::moves {
namespace {

constexpr std::string_view DASH = "—";
const widgets::Colour DEFAULT_ACCENT = widgets::rgb(71, 114, 179);
const widgets::Colour AMBER = widgets::rgb(214, 150, 40);

access::Bounds bounds_of(ImVec2 min, ImVec2 max) {
    return access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y};
}

void weak_text(const std::string& text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopStyleColor();
    if (access::listening())
        access::add(access::Role::Text, text, {},
                    bounds_of(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));
}

std::size_t row_count(const MovesView& view) {
    return view.line_rows != nullptr ? view.line_rows->size() : view.rows.size();
}

const MoveRow& row_at(const MovesView& view, std::size_t index) {
    return view.line_rows != nullptr ? (*view.line_rows)[index] : view.rows[index];
}

bool inside(ImVec2 p, ImVec2 min, ImVec2 max) {
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
}

// The row style: what every row of the frame shares.
struct RowStyle {
    const MovesView& view;
    const MovesLayout& layout;
    const Headings& headings;
    widgets::TableColours colours;
    widgets::Colour accent;
    float height = LINE_HEIGHT;
    float points = 1.0F;  // pixels a point: the layout is in pixels, the constants in points
    keyboard_nav::ListRows* tab_stop = nullptr;  // the rows as one Tab stop
};

struct NameCell {
    ImVec2 min;
    ImVec2 max;
};

// A shape name in its cell, the whole row `height` tall (so that it is centred on the row's
// other texts, with the room a tall script needs); none when the cell has no width.
std::optional<NameCell> name_cell(float left, float right, float top, float height) {
    if (right <= left)
        return std::nullopt;
    return NameCell{ImVec2(left, top), ImVec2(right, top + height)};
}

access::NodeId publish_row(std::int32_t row_number,
                           const std::string& name,
                           const std::string& value,
                           bool selected,
                           ImVec2 min,
                           ImVec2 max,
                           const std::vector<AccessCell>& row_cells) {
    const access::NodeId node = access::add(access::Role::Row, name, value, bounds_of(min, max));
    access::set_cell(node, row_number, -1);
    if (access::Node* n = access::node(node))
        n->selected = selected;
    access::Scope scope(node);
    for (std::size_t i = 0; i < row_cells.size(); ++i) {
        const AccessCell& c = row_cells[i];
        const access::NodeId cell =
            access::add(access::Role::Cell, c.name, c.text, bounds_of(c.min, c.max));
        access::set_cell(cell, row_number, static_cast<std::int32_t>(i));
    }
    return node;
}

// The row as the player sees it while the engine's view is hidden: the move alone.
MoveRow without_engine(const MoveRow& r) {
    MoveRow out = r;
    out.change = {};
    out.visits = {};
    out.best = {};
    out.best_point.reset();
    out.best_shape = {};
    out.class_index.reset();
    return out;
}

// The row as it is drawn: with its shape names when the view asks for them row by row, and
// without the engine's figures while the engine is hidden; `plain` holds the copy then made.
const MoveRow& shown_row(const MovesView& view, std::size_t index, std::optional<MoveRow>& plain) {
    const MoveRow& written = row_at(view, index);
    if (view.shapes) {
        plain = written;
        const RowShapes& named = view.shapes(index);
        plain->shape = named.shape;
        plain->best_shape = named.best_shape;
    }
    if (view.engine_hidden)
        plain = without_engine(plain ? *plain : written);
    return plain ? *plain : written;
}

// The class a row's move falls in, as the record says it.
std::string class_text(const MoveRow& r, const std::vector<std::string>& class_names) {
    if (r.class_index && !class_names.empty())
        return class_names[std::min<std::size_t>(*r.class_index, class_names.size() - 1)];
    if (r.class_index)
        return std::to_string(*r.class_index);
    return {};
}

// What a screen reader says of a row, as a step names the move: "Move 20, White Q17", with
// the points it changed its player's score by when known, then the marks of the findings
// filter when it matches.
std::string spoken_row(const MoveRow& r, const RowState& state) {
    std::string text = r.move.str();
    if (r.number)
        text = i18n::tr("board-tree-node-spoken",
                        {{"move", std::to_string(*r.number)},
                         {"player", std::string(r.white ? "white" : "black")},
                         {"is_pass", std::string("no")},
                         {"vertex", r.move.str()}});
    const auto clause = [&](std::string second) {
        text = i18n::tr("board-access-join-clauses",
                        {{"first", std::move(text)}, {"second", std::move(second)}});
    };
    if (r.change && !r.change->empty() && *r.change != DASH)
        clause(*r.change);
    if (state.matching)
        clause(marker_text(state));
    return text;
}

// What a frame's table says of its rows, kept for the rows it does not draw.
struct UnseenKey {
    const LineRows* line_rows = nullptr;
    const MoveRow* rows = nullptr;
    std::size_t count = 0;
    std::uint64_t rows_stamp = 0;
    std::optional<std::size_t> current;
    const std::set<game::NodeKey>* matches = nullptr;
    std::optional<game::NodeKey> next_match;
    bool engine_hidden = false;
    std::vector<std::string> class_names;
    bool best_shown = false;
    Headings headings;
    std::uint64_t texts = 0;  // the texts' generation

    bool operator==(const UnseenKey&) const = default;
};

// The rows out of view, each written when a reader asks for it, as a drawn row writes itself:
// its name and class, and its cells' texts from the same `cells`, the engine's columns blank
// while the engine's view is hidden.
class UnseenMoves final : public access::RowSource {
public:
    UnseenMoves(const MovesView& view, const UnseenKey& key, const MovesLayout& layout)
        : key_(key), line_(view.kept_rows), layout_(layout) {
        if (view.line_rows == nullptr)
            rows_.assign(view.rows.begin(), view.rows.end());
        if (view.matches != nullptr)
            matches_ = *view.matches;
    }

    std::optional<access::UnseenRow> row(std::int32_t number) const override {
        if (number < 1 || static_cast<std::size_t>(number) > key_.count)
            return std::nullopt;
        const auto index = static_cast<std::size_t>(number - 1);
        MoveRow r = key_.line_rows != nullptr ? (*key_.line_rows)[index] : rows_[index];
        if (key_.engine_hidden)
            r = without_engine(r);
        const bool current = key_.current == index;
        const RowState state =
            marks_of(r, current, key_.matches != nullptr ? &matches_ : nullptr, key_.next_match);
        access::UnseenRow out;
        out.name = spoken_row(r, state);
        out.value = class_text(r, key_.class_names);
        out.selected = current;
        for (AccessCell& c : cells(layout_, ImVec2(0, 0), LINE_HEIGHT, &r, key_.headings))
            out.cells.emplace_back(std::move(c.name), std::move(c.text));
        return out;
    }

    // Whether it says what a frame of `view` would: the same rows, marked alike.
    bool says(const MovesView& view, const UnseenKey& key) const {
        if (!(key_ == key) || (view.line_rows == nullptr && view.rows_stamp == 0))
            return false;
        return view.matches == nullptr || *view.matches == matches_;
    }

private:
    UnseenKey key_;
    std::shared_ptr<const LineRows> line_;  // keeps `key_.line_rows`
    std::vector<MoveRow> rows_;             // the rows given without `line_rows`
    std::set<game::NodeKey> matches_;
    MovesLayout layout_;
};

// The table's source of the rows it does not draw: the frame before's while what the rows say
// is the same, so that a reader's cells of them stay good, else one made anew (never the rows'
// texts themselves, which wait for a reader to ask).
std::shared_ptr<const access::RowSource> unseen_rows(const MovesView& view,
                                                     const MovesLayout& layout,
                                                     const Headings& headings) {
    UnseenKey key;
    key.line_rows = view.line_rows;
    key.rows = view.rows.data();
    key.count = row_count(view);
    key.rows_stamp = view.rows_stamp;
    key.current = view.current;
    key.matches = view.matches;
    key.next_match = view.next_match;
    key.engine_hidden = view.engine_hidden;
    key.class_names = view.class_names;
    key.best_shown = layout.best_shown;
    key.headings = headings;
    key.texts = i18n::catalogue_generation();
    static std::unordered_map<ImGuiID, std::shared_ptr<const UnseenMoves>> kept;
    std::shared_ptr<const UnseenMoves>& source = kept[view.id];
    // (Rows given without a stamp may change under the same pointer: made anew each frame.)
    if (!source || !source->says(view, key))
        source = std::make_shared<const UnseenMoves>(view, key, layout);
    return source;
}

struct RowPress {
    bool pressed = false;
    bool hovered = false;
};

// The row's button, at the cursor. Tab comes into the list on the current row (the first
// while there is none).
RowPress row_button(const RowStyle& style, std::size_t index, float width, bool current) {
    ImGui::PushID("moves-row");
    ImGui::PushID(static_cast<int>(index));
    const bool chosen = current || (!style.view.current && index == 0);
    if (style.tab_stop != nullptr)
        style.tab_stop->begin_row(ImGui::GetID("row"), chosen);
    RowPress out;
    out.pressed = ImGui::InvisibleButton("row", ImVec2(width, style.height));
    if (style.tab_stop != nullptr)
        style.tab_stop->end_row();
    out.hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    ImGui::PopID();
    return out;
}

void row(const RowStyle& style,
         std::size_t index,
         ImVec2 min,
         float width,
         bool striped,
         bool current,
         MovesResponse& response) {
    std::optional<MoveRow> plain;
    const MoveRow& r = shown_row(style.view, index, plain);
    const MovesLayout& l = style.layout;
    const float s = style.points;
    const ImVec2 max(min.x + width, min.y + style.height);
    ImGui::SetCursorScreenPos(min);
    const RowPress button = row_button(style, index, width, current);
    const bool pressed = button.pressed;
    const bool hovered = button.hovered;

    const RowState state = [&] {
        RowState marks = marks_of(r, current, style.view.matches, style.view.next_match);
        marks.hovered = hovered;
        marks.striped = striped;
        return marks;
    }();
    const std::string markers = marker_text(state);
    if (access::listening())
        publish_row(static_cast<std::int32_t>(index + 1), spoken_row(r, state),
                    class_text(r, style.view.class_names), current, min, max,
                    cells(l, min, style.height, &r, style.headings, s));
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    if (hovered)
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    const bool best_zone =
        hovered && l.best_shown && r.best && r.best_point && mouse.x >= min.x + l.best_x - 5.0F * s;

    const bool names = style.view.show_shape_names;
    std::optional<NameCell> move_name;
    if (names && r.shape)
        move_name = name_cell(min.x + l.name_x + l.move_shape_x, min.x + l.name_x + l.name_width,
                              min.y, style.height);
    std::optional<NameCell> best_name;
    if (names && l.best_shown && r.best && r.best_shape)
        best_name = name_cell(min.x + l.best_x + l.best_shape_x, min.x + l.best_x + l.best_width,
                              min.y, style.height);
    const bool on_move_name = hovered && move_name && inside(mouse, move_name->min, move_name->max);
    const bool on_best_name = hovered && best_name && inside(mouse, best_name->min, best_name->max);

    if (pressed) {
        if (best_zone)
            response.best_click = std::pair{r.node, *r.best_point};
        else
            response.go_to = r.node;
        if (style.view.options.shape_help) {
            if (on_move_name)
                response.shape_help =
                    shape_help::ClickedName{r.shape->name(), move_name->min, move_name->max};
            else if (on_best_name)
                response.shape_help =
                    shape_help::ClickedName{r.best_shape->name(), best_name->min, best_name->max};
        }
    }
    if (hovered) {
        MovesHover h{index, HoverKind::Row, std::nullopt};
        if (best_zone) {
            h.kind = on_best_name ? HoverKind::BestShape : HoverKind::Best;
            h.best_point = r.best_point;
        } else if (on_move_name) {
            h.kind = HoverKind::MoveShape;
        }
        response.hover = h;
    }
    if (!markers.empty() && hovered && mouse.x < min.x + l.number_right) {
        ImGui::BeginTooltip();
        ImGui::TextUnformatted(markers.c_str());
        ImGui::EndTooltip();
    }
    if (!ImGui::IsRectVisible(min, max))
        return;

    ImDrawList& list = *ImGui::GetWindowDrawList();
    const RowTint tint = row_tint(state, style.accent, style.colours.stripe);
    if (tint.fill.a != 0)
        list.AddRectFilled(min, max, widgets::to_draw(tint.fill), 3.0F * s);
    if (tint.outline)
        list.AddRect(min, max, widgets::to_draw(*tint.outline), 3.0F * s, 0, 1.5F * s);
    const float mid = min.y + style.height * 0.5F;
    if (r.in_variation) {
        const ImU32 amber = widgets::to_draw(AMBER);
        list.AddLine(ImVec2(min.x + 3.5F * s, mid - 5.0F * s),
                     ImVec2(min.x + 3.5F * s, mid + 5.0F * s), amber, 1.3F * s);
        list.AddLine(ImVec2(min.x + 3.5F * s, mid + 2.0F * s),
                     ImVec2(min.x + 8.5F * s, mid - 4.0F * s), amber, 1.3F * s);
        list.AddCircleFilled(ImVec2(min.x + 8.5F * s, mid - 4.0F * s), 0.85F * s, amber, 8);
    }
    const widgets::TableColours& c = style.colours;
    if (r.number)
        widgets::anchored_text(list, CELL_FONT_SIZE, ImVec2(min.x + l.number_right, mid),
                               widgets::Anchor::RightCentre, c.weak, std::to_string(*r.number));
    widgets::table_stone(list, ImVec2(min.x + l.stone_x + 8.0F * s, mid), r.white, s);
    widgets::anchored_text(list, CELL_FONT_SIZE, ImVec2(min.x + l.name_x, mid),
                           widgets::Anchor::LeftCentre, c.strong, r.move);
    if (r.change && r.class_index) {
        list.AddCircleFilled(
            ImVec2(min.x + l.change_x + 5.0F * s, mid), 4.0F * s,
            widgets::to_draw(widgets::class_colour(style.view.class_colors, *r.class_index)), 16);
        widgets::anchored_text(list, CELL_FONT_SIZE, ImVec2(min.x + l.change_x + 16.0F * s, mid),
                               widgets::Anchor::LeftCentre, c.text, *r.change);
    } else {
        widgets::anchored_text(list, CELL_FONT_SIZE, ImVec2(min.x + l.change_x + 16.0F * s, mid),
                               widgets::Anchor::LeftCentre, c.weak, DASH);
    }
    widgets::anchored_text(list, CELL_FONT_SIZE, ImVec2(min.x + l.visits_x, mid),
                           widgets::Anchor::LeftCentre, r.visits ? c.text : c.weak,
                           r.visits ? std::string_view(*r.visits) : DASH);
    if (l.best_shown && r.best)
        widgets::anchored_text(list, CELL_FONT_SIZE, ImVec2(min.x + l.best_x, mid),
                               widgets::Anchor::LeftCentre, c.text, *r.best);
    if (move_name)
        widgets::cell_name(list, move_name->min, move_name->max, CELL_FONT_SIZE, c.weak,
                           r.shape->title(), style.view.options.shape_help, on_move_name);
    if (best_name)
        widgets::cell_name(list, best_name->min, best_name->max, CELL_FONT_SIZE, c.weak,
                           r.best_shape->title(), style.view.options.shape_help, on_best_name);
}

void header_half(const RowStyle& style,
                 const Headings& headings,
                 ImDrawList& list,
                 ImVec2 min,
                 std::optional<bool> stone_white) {
    const MovesLayout& l = style.layout;
    const float s = style.points;
    const float mid = min.y + HEADER_HEIGHT * s * 0.5F;
    auto heading = [&](float x, const std::string& text) {
        widgets::anchored_text(list, HEADER_FONT_SIZE, ImVec2(min.x + x, mid),
                               widgets::Anchor::LeftCentre, style.colours.weak, text);
    };
    heading(l.name_x, headings.move_name);
    heading(l.change_x, headings.change);
    heading(l.visits_x, headings.visits);
    if (l.best_shown)
        heading(l.best_x, headings.best);
    if (stone_white)
        widgets::table_stone(list, ImVec2(min.x + l.stone_x + 8.0F * s, mid), *stone_white, s);
}

void header(const RowStyle& style, bool paired) {
    const MovesLayout& l = style.layout;
    // The engine's columns stay where they are, empty, under the note of why.
    Headings shown = style.headings;
    if (style.view.engine_hidden && !style.view.hidden_note.empty()) {
        shown.change = style.view.hidden_note;
        shown.visits.clear();
        shown.best.clear();
    }
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const float width = std::max(paired ? 2.0F * l.half_width : l.half_width, 1.0F);
    const float height = HEADER_HEIGHT * style.points;
    // The headings explain their columns under the pointer; the keyboard passes them by, as a
    // list's headings are no control of it.
    ImGui::PushItemFlag(ImGuiItemFlags_NoNav | ImGuiItemFlags_NoTabStop, true);
    ImGui::InvisibleButton("moves-header", ImVec2(width, height));
    ImGui::PopItemFlag();
    const ImVec2 max(min.x + width, min.y + height);
    if (access::listening())
        access::mark_heading_row(publish_row(0, {}, {}, false, min, max,
                                             cells(l, min, height, nullptr, shown, style.points)));
    if (ImGui::IsItemHovered()) {
        // The heading under the pointer explains its column; the move name's has no tooltip.
        const float x = std::fmod(ImGui::GetIO().MousePos.x - min.x, l.half_width);
        std::optional<std::string> tip;
        if (l.best_shown && x >= l.best_x)
            tip = i18n::tr("board-position-column-best.tooltip");
        else if (x >= l.visits_x)
            tip = i18n::tr("board-position-column-visits.tooltip");
        else if (x >= l.change_x)
            tip = i18n::tr("board-position-column-loss.tooltip");
        if (tip) {
            ImGui::BeginTooltip();
            ImGui::PushTextWrapPos(ImGui::GetFontSize() * 24.0F);
            ImGui::TextUnformatted(tip->c_str());
            ImGui::PopTextWrapPos();
            ImGui::EndTooltip();
        }
    }
    ImDrawList& list = *ImGui::GetWindowDrawList();
    header_half(style, shown, list, min, paired ? std::optional(false) : std::nullopt);
    if (paired)
        header_half(style, shown, list, ImVec2(min.x + l.half_width, min.y), true);
    list.AddLine(ImVec2(min.x, max.y - 0.5F), ImVec2(max.x, max.y - 0.5F),
                 widgets::to_draw(widgets::rgb(64, 64, 64)), style.points);
}

// The row in the middle of the list's view as the last frame left it, whether its lines were
// paired then and how tall a line was. A resize that pairs the rows two to a line, or parts
// them again, moves every row to another line, and a zoom step makes every line taller or
// shorter, so that the scroll offset of before shows another part of the game: the list then
// brings that row back to the middle, and shows the moves it showed.
struct MiddleRow {
    bool paired = false;
    std::size_t row = 0;
    float pitch = 0.0F;
    bool operator==(const MiddleRow&) const = default;

    bool same_lines(bool now_paired, float now_pitch) const {
        return paired == now_paired && std::fabs(pitch - now_pitch) < 0.01F;
    }
};

// What the list was last centred on, where the pointer was then, and the row in the middle of
// its view, kept per area in the interface store.
using CentredNode = std::pair<std::uint32_t, std::uint32_t>;  // index, version
using PointerAt = std::optional<std::pair<float, float>>;     // none while away

struct Centred {
    ImGuiContext* ctx;
    ui_state::Id node_key;
    ui_state::Id pointer_key;
    ui_state::Id middle_key;

    // Ids inside the area's id scope (pushed by the caller).
    Centred()
        : ctx(ImGui::GetCurrentContext()),
          node_key(ImGui::GetID("moves_centered")),
          pointer_key(ImGui::GetID("moves_pointer_at_center")),
          middle_key(ImGui::GetID("moves_middle")) {}

    bool centred_on(game::NodeKey node) const {
        return ui_state::read<CentredNode>(ctx, node_key) == CentredNode{node.index, node.version};
    }

    void remember(game::NodeKey node, ImVec2 mouse) {
        ui_state::store(ctx, node_key, CentredNode{node.index, node.version});
        ui_state::store(ctx, pointer_key, at(mouse));
    }

    bool pointer_still(ImVec2 mouse) const {
        return ui_state::read<PointerAt>(ctx, pointer_key).value_or(PointerAt{}) == at(mouse);
    }

    std::optional<MiddleRow> middle() const { return ui_state::read<MiddleRow>(ctx, middle_key); }

    void remember_middle(const MiddleRow& row) const { ui_state::store(ctx, middle_key, row); }

    static PointerAt at(ImVec2 mouse) {
        if (!ImGui::IsMousePosValid(&mouse))
            return std::nullopt;
        return std::pair{mouse.x, mouse.y};
    }
};

// The row shown on line `line` of these lines.
std::size_t row_on(std::size_t line, bool paired, const PairedLines& lines) {
    if (!paired)
        return line;
    const MoveLine pair = lines[line];
    return pair.black.value_or(pair.white.value_or(0));
}

// The widths and pairs of the rows last shown, with what they were measured for. A long
// game's rows are too many to measure on every frame; named rows are measured once per font,
// headings and board.
struct Measured {
    std::uint64_t stamp = 0;
    const ImGuiContext* context = nullptr;
    const ImFont* font = nullptr;
    float font_size = 0;
    float widest = 0;
    Headings headings;
    MovesWidths widths;
    // The rows' pairs when the rows are given as a list and the layout pairs the moves (the
    // program's rows keep their own).
    std::optional<PairedLines> lines;
};

Measured& measured(const MovesView& view, const Headings& h, const widgets::Measure& m) {
    static Measured kept;
    const float widest = move_info::widest_coordinate(view.board_width, view.board_height, m);
    const std::uint64_t stamp = view.widths_stamp != 0 ? view.widths_stamp : view.rows_stamp;
    const bool same = stamp != 0 && kept.stamp == stamp &&
                      kept.context == ImGui::GetCurrentContext() && kept.font == ImGui::GetFont() &&
                      kept.font_size == ImGui::GetFontSize() && kept.widest == widest &&
                      kept.headings == h;
    if (!same) {
        kept.stamp = stamp;
        kept.context = ImGui::GetCurrentContext();
        kept.font = ImGui::GetFont();
        kept.font_size = ImGui::GetFontSize();
        kept.widest = widest;
        kept.headings = h;
        kept.widths = view.line_rows != nullptr ? view.line_rows->widths(h, widest, m)
                                                : measure_widths(view.rows, h, widest, m);
        kept.lines.reset();
    }
    return kept;
}

// The room of the shape names the program can show, measured again only for another language
// or font: the name columns keep it whichever shapes the rows drawn name, so the columns stand
// still while the list scrolls.
float shape_room(const widgets::Measure& m) {
    static struct {
        std::uint64_t generation = 0;
        const ImGuiContext* context = nullptr;
        const ImFont* font = nullptr;
        float font_size = 0;
        float room = -1;
    } kept;

    const std::uint64_t generation = i18n::catalogue_generation();
    if (kept.room < 0 || kept.generation != generation ||
        kept.context != ImGui::GetCurrentContext() || kept.font != ImGui::GetFont() ||
        kept.font_size != ImGui::GetFontSize()) {
        kept.generation = generation;
        kept.context = ImGui::GetCurrentContext();
        kept.font = ImGui::GetFont();
        kept.font_size = ImGui::GetFontSize();
        kept.room = shape_name_room(shape_titles(), m);
    }
    return kept.room;
}

const PairedLines& paired_lines(Measured& kept, const MovesView& view) {
    if (view.line_rows != nullptr)
        return view.line_rows->lines();
    if (!kept.lines)
        kept.lines =
            PairedLines::of(view.rows.size(), [&](std::size_t i) { return view.rows[i].white; });
    return *kept.lines;
}

}  // namespace

namespace {

// The texts the cells of every row share, written once for each language rather than for each
// row of each frame.
struct SharedCellTexts {
    std::uint64_t generation = 0;
    bool written = false;
    std::string number;
    std::string player;
    std::string black;
    std::string white;
};

const SharedCellTexts& shared_cell_texts() {
    static SharedCellTexts t;
    const std::uint64_t generation = i18n::catalogue_generation();
    if (!t.written || t.generation != generation) {
        t.generation = generation;
        t.written = true;
        t.number = i18n::tr("board-details-column-number");
        t.player = i18n::tr("board-details-column-player");
        t.black = i18n::tr("board-details-player", {{"player", std::string("black")}});
        t.white = i18n::tr("board-details-player", {{"player", std::string("white")}});
    }
    return t;
}

}  // namespace

std::vector<AccessCell> cells(const MovesLayout& l,
                              ImVec2 o,
                              float height,
                              const MoveRow* r,
                              const Headings& h,
                              float points) {
    auto cell = [&](float x0, float x1, std::string name, std::string text) {
        return AccessCell{ImVec2(o.x + x0, o.y), ImVec2(o.x + x1, o.y + height), std::move(name),
                          std::move(text)};
    };
    auto or_dash = [](const SharedText& s) {
        return s ? *s : std::string(DASH);
    };
    const float change_right = l.visits_x - 10.0F * points;
    const float visits_right = l.best_x - 10.0F * points;
    const float stone = 16.0F * points;
    std::vector<AccessCell> out;
    out.reserve(6);
    const SharedCellTexts& t = shared_cell_texts();
    const std::string& number = t.number;
    const std::string& player = t.player;
    if (r == nullptr) {
        out.push_back(cell(0, l.number_right, number, {}));
        out.push_back(cell(l.stone_x, l.stone_x + stone, player, {}));
        out.push_back(cell(l.name_x, l.name_x + l.name_width, h.move_name, {}));
        out.push_back(cell(l.change_x, change_right, h.change, {}));
        out.push_back(cell(l.visits_x, visits_right, h.visits, {}));
        if (l.best_shown)
            out.push_back(cell(l.best_x, l.best_x + l.best_width, h.best, {}));
        return out;
    }
    out.push_back(cell(0, l.number_right, number, r->number ? std::to_string(*r->number) : ""));
    out.push_back(cell(l.stone_x, l.stone_x + stone, player, r->white ? t.white : t.black));
    out.push_back(cell(l.name_x, l.name_x + l.name_width, h.move_name, r->move.str()));
    out.push_back(cell(l.change_x, change_right, h.change, or_dash(r->change)));
    out.push_back(cell(l.visits_x, visits_right, h.visits, or_dash(r->visits)));
    if (l.best_shown)
        out.push_back(cell(l.best_x, l.best_x + l.best_width, h.best, or_dash(r->best)));
    return out;
}

// The width the lines are laid out in: the region's, less the scroll bar the list showed in its
// last frame. Lines as wide as the region would run under that bar, and the list would scroll
// sideways, its move numbers cut off on the left.
float lines_room(ImGuiID table) {
    const float available = ImGui::GetContentRegionAvail().x;
    const ImGuiWindow& parent = *ImGui::GetCurrentWindow();
    // The list's window is named as the toolkit names a child window.
    ImGui::PushID(static_cast<int>(table));
    const ImGuiID id = ImGui::GetID("moves_scroll");
    ImGui::PopID();
    char name[256];
    ImFormatString(name, IM_ARRAYSIZE(name), "%s/%s_%08X", parent.Name, "moves_scroll", id);
    const ImGuiWindow* list = ImGui::FindWindowByName(name);
    if (list != nullptr && list->ScrollbarY)
        return std::max(available - ImGui::GetStyle().ScrollbarSize, 1.0F);
    return available;
}

MovesResponse show(const MovesView& view) {
    const std::size_t rows = row_count(view);
    if (rows == 0) {
        ImGui::Dummy(ImVec2(0.0F, 4.0F));
        weak_text(i18n::tr("board-move-details-none"));
        return {};
    }
    const widgets::Measure measure = widgets::font_measure();
    const Headings h = headings();
    Measured& kept = measured(view, h, measure);

    const MovesWidths widths =
        view.show_shape_names ? with_shape_names(kept.widths, shape_room(measure)) : kept.widths;
    const float available = lines_room(view.id);
    // Laid out in points, drawn in pixels.
    const float s = widgets::points();
    const bool paired = use_paired(widths, available / s);
    const MovesLayout layout = in_pixels(
        paired ? paired_layout(widths, available / s) : single_layout(widths, available / s), s);
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    RowStyle style{view,
                   layout,
                   h,
                   widgets::table_colours(),
                   view.accent.value_or(DEFAULT_ACCENT),
                   LINE_HEIGHT * s + spacing,
                   s};

    const access::NodeId table = access::add(access::Role::Table, i18n::tr("board-details-table"));
    access::set_table(table, static_cast<std::int32_t>(rows + 1), layout.best_shown ? 6 : 5);
    if (table != 0)
        access::set_unseen_rows(table, unseen_rows(view, layout, h));
    access::Scope scope(table);

    ImGui::PushID(static_cast<int>(view.id));
    header(style, paired);

    static const PairedLines none;
    const PairedLines& lines = paired ? paired_lines(kept, view) : none;
    const std::size_t line_count = paired ? lines.size() : rows;
    std::optional<std::size_t> current_line;
    if (view.current)
        current_line = paired ? lines.line_of(*view.current) : view.current;

    const float pitch = LINE_HEIGHT * s + spacing;
    const float viewport = std::max(ImGui::GetContentRegionAvail().y, 0.0F);
    Centred centred;
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const bool recentre = !centred.centred_on(view.current_node);
    if (recentre)
        centred.remember(view.current_node, mouse);
    const std::optional<MiddleRow> middle = centred.middle();
    std::optional<float> scroll_to;
    if (recentre) {
        scroll_to = centring_offset(current_line, pitch, viewport);
    } else if (middle && !middle->same_lines(paired, pitch) && middle->row < rows) {
        scroll_to =
            centring_offset(paired ? lines.line_of(middle->row) : middle->row, pitch, viewport);
    }

    MovesResponse response;
    const float line_width = paired ? 2.0F * layout.half_width : layout.half_width;
    // Part of its area for the keyboard: Tab reaches the list among the area's other controls.
    // Never sideways: a line wider than a narrow area gives up its last columns on the right,
    // never its move numbers on the left.
    ImGui::BeginChild("moves_scroll", ImVec2(0.0F, 0.0F), false, ImGuiWindowFlags_NavFlattened);
    ImGui::SetScrollX(0.0F);
    keyboard_nav::ListRows tab_stop(ImGui::GetID("rows"));
    style.tab_stop = &tab_stop;
    if (scroll_to)
        ImGui::SetScrollY(*scroll_to);
    if (const auto line =
            middle_line(scroll_to.value_or(ImGui::GetScrollY()), pitch, viewport, line_count)) {
        const MiddleRow now{paired, row_on(*line, paired, lines), pitch};
        if (now != middle)
            centred.remember_middle(now);
    }
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0F));
    const std::size_t total = line_count + trailing_lines(viewport, pitch);
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(total), pitch);
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const auto line = static_cast<std::size_t>(i);
            const ImVec2 top = ImGui::GetCursorScreenPos();
            const bool striped = line % 2 == 1;
            if (line < line_count) {
                if (paired) {
                    const MoveLine pair = lines[line];
                    if (auto b = pair.black)
                        row(style, *b, top, layout.half_width, striped, view.current == b,
                            response);
                    if (auto w = pair.white)
                        row(style, *w, ImVec2(top.x + layout.half_width, top.y), layout.half_width,
                            striped, view.current == w, response);
                } else {
                    row(style, line, top, layout.half_width, striped, view.current == line,
                        response);
                }
            }
            ImGui::SetCursorScreenPos(top);
            ImGui::Dummy(ImVec2(line_width, pitch));
        }
    }
    clipper.End();
    style.tab_stop = nullptr;
    ImGui::PopStyleVar();
    ImGui::EndChild();
    ImGui::PopID();

    // A row that scrolled under a pointer that has not moved since is not pointed at.
    if (centred.pointer_still(mouse))
        response.hover.reset();
    return response;
}

bool menu(areas::MovesOptions& options) {
    bool changed = false;
    changed |= widgets::option_checkbox(i18n::tr("board-move-details-shape-help"),
                                        i18n::tr("board-move-details-shape-help.tooltip"),
                                        options.shape_help);
    changed |= widgets::option_checkbox(i18n::tr("board-move-details-hover-moves"),
                                        i18n::tr("board-move-details-hover-moves.tooltip"),
                                        options.hover_moves);
    changed |= widgets::option_checkbox(i18n::tr("board-move-details-hover-position"),
                                        i18n::tr("board-move-details-hover-position.tooltip"),
                                        options.hover_position);
    return changed;
}

}  // namespace moriv::app::panels::moves
