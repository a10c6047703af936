#include "panels/candidates/panel.h"

#include <algorithm>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/keyboard_nav.h"
#include "widgets/text.h"

namespace moriv::app::panels::move_info {
namespace {

constexpr float HEADER_HEIGHT = 18.0F;  // a row of headings of one line
constexpr float ROW_HEIGHT = 20.0F;
constexpr float DOT_RADIUS = 4.5F;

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

// A row's rectangle as it is seen: a table wider than its area runs on past the area's edge,
// where the area is scrolled to it, and the record places the row where it shows.
access::Bounds seen_row(ImVec2 min, ImVec2 max) {
    const ImDrawList& list = *ImGui::GetWindowDrawList();
    const float left = std::max(min.x, list.GetClipRectMin().x);
    const float right = std::max(left, std::min(max.x, list.GetClipRectMax().x));
    return bounds_of(ImVec2(left, min.y), ImVec2(right, max.y));
}

// The horizontal span of a column's cell.
std::pair<float, float> cell_span(const CandidateColumnSpec& c, float left) {
    if (c.align == widgets::Anchor::LeftCentre)
        return {left + c.x, left + c.x + c.width};
    return {left + c.x - c.width, left + c.x};
}

widgets::Colour cell_colour(CandidateColumn kind, const widgets::TableColours& colours) {
    switch (kind) {
        case CandidateColumn::Move:
            return colours.strong;
        case CandidateColumn::Visits:
            return colours.weak;
        case CandidateColumn::Change:
        case CandidateColumn::WinRate:
        case CandidateColumn::Lead:
        case CandidateColumn::VisitShare:
        case CandidateColumn::Prior:
            return colours.text;
    }
    return colours.text;
}

// The height in points of the row of headings in that many lines.
float header_height(int lines) {
    return HEADER_HEIGHT + HEADER_FONT_SIZE * static_cast<float>(std::max(lines, 1) - 1);
}

// The width the table takes: the area's, or more when its columns need more (the area then
// scrolls sideways instead of cutting the last column off).
float table_extent(const TableLayout& l) {
    float right = l.table_width;
    for (const CandidateColumnSpec& c : l.columns)
        right = std::max(right, c.align == widgets::Anchor::LeftCentre ? c.x + c.width : c.x);
    return std::max(right, 1.0F);
}

struct TableInput {
    const std::vector<CandidateRow>& rows;
    const std::vector<std::optional<std::string>>& names;
    const TableLayout& layout;  // in pixels
    const CandidatesView& view;
    float points = 1.0F;  // pixels a point, for the constants below
};

// The row of headings for a screen reader, between `min` and `max`. It is recorded after the
// rows of data, as the Moves table's is: a screen reader counts a row's place among the table's
// rows in the order they are recorded, and the engine's second choice is the second of them.
void heading_row(const TableInput& in, ImVec2 min, ImVec2 max) {
    if (!access::listening())
        return;
    const bool white = in.view.turn.white_to_play;
    const access::NodeId row = access::add(access::Role::Row, {}, {}, seen_row(min, max));
    access::set_cell(row, 0, -1);
    access::Scope scope(row);
    for (std::size_t i = 0; i < in.layout.columns.size(); ++i) {
        const auto [x0, x1] = cell_span(in.layout.columns[i], min.x);
        const access::NodeId cell =
            access::add(access::Role::Cell, column_header(in.layout.columns[i].kind, white), {},
                        bounds_of(ImVec2(x0, min.y), ImVec2(x1, max.y)));
        access::set_cell(cell, 0, static_cast<std::int32_t>(i));
    }
    access::mark_heading_row(row);
}

// Draws the headings; answers where they stand.
std::pair<ImVec2, ImVec2> header(const TableInput& in,
                                 ImDrawList& list,
                                 const widgets::TableColours& colours) {
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const float width = table_extent(in.layout);
    const float height = header_height(in.layout.heading_lines) * in.points;
    // The headings answer the pointer only; the keyboard passes them by.
    ImGui::PushItemFlag(ImGuiItemFlags_NoNav | ImGuiItemFlags_NoTabStop, true);
    ImGui::InvisibleButton("candidate-header", ImVec2(width, height));
    ImGui::PopItemFlag();
    const ImVec2 max(min.x + width, min.y + height);
    const bool white = in.view.turn.white_to_play;
    if (ImGui::IsItemHovered()) {
        const ImVec2 mouse = ImGui::GetIO().MousePos;
        std::optional<std::string> tip;
        for (const CandidateColumnSpec& c : in.layout.columns) {
            const auto [x0, x1] = cell_span(c, min.x);
            if (mouse.x >= x0 && mouse.x <= x1) {
                tip = column_tooltip(c.kind, white);
                break;
            }
        }
        ImGui::BeginTooltip();
        ImGui::PushTextWrapPos(ImGui::GetFontSize() * 24.0F);
        if (tip)
            ImGui::TextUnformatted(tip->c_str());
        ImGui::TextUnformatted(i18n::tr("board-ranked-by-visits").c_str());
        ImGui::PopTextWrapPos();
        ImGui::EndTooltip();
    }
    const float mid = min.y + height * 0.5F;
    const widgets::Measure measure = widgets::font_measure();
    for (const CandidateColumnSpec& c : in.layout.columns) {
        const std::string heading = column_header(c.kind, white);
        const std::vector<std::string> lines =
            in.layout.heading_lines > 1 ? heading_lines_in(heading, c.width / in.points, measure)
                                        : std::vector<std::string>{heading};
        const float line = HEADER_FONT_SIZE * in.points;
        float y = mid - line * 0.5F * static_cast<float>(lines.size() - 1);
        for (const std::string& text : lines) {
            widgets::anchored_text(list, HEADER_FONT_SIZE, ImVec2(min.x + c.x, y), c.align,
                                   colours.weak, text);
            y += line;
        }
    }
    list.AddLine(ImVec2(min.x, max.y - 0.5F), ImVec2(max.x, max.y - 0.5F),
                 widgets::to_draw(widgets::rgb(64, 64, 64)), in.points);
    return {min, max};
}

CandidatesResponse rows_body(const TableInput& in,
                             ImDrawList& list,
                             const widgets::TableColours& colours) {
    CandidatesResponse out;
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0F));
    const float width = table_extent(in.layout);
    const float move_width = in.layout.columns.front().width;
    const ImGuiIO& io = ImGui::GetIO();
    const float s = in.points;
    const float row_height = ROW_HEIGHT * s;
    // Each cell of the record is named by its column's heading, written once for all the rows.
    std::vector<std::string> headings;
    if (access::listening()) {
        for (const CandidateColumnSpec& c : in.layout.columns)
            headings.push_back(column_header(c.kind, in.view.turn.white_to_play));
    }
    const widgets::Measure measure = widgets::font_measure();
    // One Tab stop for the rows, the engine's first choice while none has the focus.
    keyboard_nav::ListRows tab_stop(ImGui::GetID("candidate-rows"));
    for (std::size_t i = 0; i < in.rows.size() && i < in.names.size(); ++i) {
        const CandidateRow& row = in.rows[i];
        const bool named = row.shape_key && in.names[i];
        // A shape name longer than the room the Move column leaves it after the move's text
        // (a language's longer headings take the numbers' room) goes on under the move, in a
        // second line of the row as wide as the table, so that it reads whole. A table with no
        // room for names at all (a narrow area at a large scale) shows its rows on one line
        // each, without them, so that it keeps its rows in view.
        const float name_room = move_width - in.layout.name_x;
        const bool name_below =
            named && name_room > 0 && measure(*in.names[i], CELL_FONT_SIZE) * s > name_room;
        const float height = name_below ? 2 * row_height : row_height;
        const ImVec2 min = ImGui::GetCursorScreenPos();
        ImGui::PushID(static_cast<int>(i));
        const ImGuiID row_id = ImGui::GetID("candidate-row");
        tab_stop.begin_row(row_id, i == 0);
        // Enter or Space on the row plays its move, as a double click does: a click's pin is
        // only what the pointer shows.
        const bool by_keys = ImGui::GetCurrentContext()->NavActivateId == row_id;
        const bool pressed =
            ImGui::InvisibleButton("candidate-row", ImVec2(width, height + spacing));
        tab_stop.end_row();
        const bool focused =
            keyboard_nav::last_item_focused() && !ImGui::GetCurrentContext()->NavDisableHighlight;
        const bool hovered = ImGui::IsItemHovered();
        const bool double_clicked = hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
        ImGui::PopID();
        const ImVec2 max(min.x + width, min.y + height);
        if (access::listening()) {
            const access::NodeId node = access::add(
                access::Role::Row,
                row.spoken.empty() ? row.cells[static_cast<std::size_t>(CandidateColumn::Move)]
                                   : row.spoken,
                {}, seen_row(min, max));
            access::set_cell(node, static_cast<std::int32_t>(i + 1), -1);
            if (access::Node* n = access::node(node)) {
                n->selected = in.view.pinned && *in.view.pinned == row.move;
                if (focused)
                    n->focused = true;
            }
            access::Scope scope(node);
            for (std::size_t j = 0; j < in.layout.columns.size(); ++j) {
                const CandidateColumnSpec& c = in.layout.columns[j];
                const auto [x0, x1] = cell_span(c, min.x);
                const access::NodeId cell = access::add(
                    access::Role::Cell, headings[j], row.cells[static_cast<std::size_t>(c.kind)],
                    bounds_of(ImVec2(x0, min.y), ImVec2(x1, max.y)));
                access::set_cell(cell, static_cast<std::int32_t>(i + 1),
                                 static_cast<std::int32_t>(j));
            }
        }
        // The shape name fills the rest of the Move column after the move's text, or the
        // row's second line.
        std::optional<std::pair<ImVec2, ImVec2>> name_cell;
        if (name_below)
            name_cell = std::pair{ImVec2(min.x + 16.0F * s, min.y + row_height),
                                  ImVec2(max.x, min.y + 2 * row_height)};
        else if (named && move_width > in.layout.name_x)
            name_cell = std::pair{ImVec2(min.x + 16.0F * s + in.layout.name_x, min.y),
                                  ImVec2(min.x + 16.0F * s + move_width, min.y + row_height)};
        const bool on_name = hovered && name_cell && io.MousePos.x >= name_cell->first.x &&
                             io.MousePos.x < name_cell->second.x &&
                             io.MousePos.y >= name_cell->first.y &&
                             io.MousePos.y < name_cell->second.y;
        if (hovered) {
            out.hovered = row.move;
            ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        }
        if (on_name)
            out.shape_hovered = row.move;
        if (pressed && by_keys) {
            out.double_clicked = row.move;
        } else if (pressed) {
            out.clicked = row.move;
            if (on_name && in.view.shape_help)
                out.shape_help =
                    shape_help::ClickedName{*row.shape_key, name_cell->first, name_cell->second};
        }
        if (double_clicked)
            out.double_clicked = row.move;
        if (!ImGui::IsRectVisible(min, max))
            continue;
        const bool pointed = hovered || (in.view.pinned && *in.view.pinned == row.move);
        const widgets::Colour fill = row_fill(pointed, row.best, i, in.view.accent, colours.stripe);
        if (fill.a != 0)
            list.AddRectFilled(min, max, widgets::to_draw(fill), 3.0F * s);
        list.AddCircleFilled(
            ImVec2(min.x + 9.0F * s, min.y + 10.0F * s), DOT_RADIUS * s,
            widgets::to_draw(widgets::class_colour(in.view.class_colors, row.class_index)), 16);
        const float mid = min.y + row_height * 0.5F;
        for (const CandidateColumnSpec& c : in.layout.columns)
            widgets::anchored_text(list, CELL_FONT_SIZE, ImVec2(min.x + c.x, mid), c.align,
                                   cell_colour(c.kind, colours),
                                   row.cells[static_cast<std::size_t>(c.kind)]);
        if (name_cell)
            widgets::cell_name(list, name_cell->first, name_cell->second, CELL_FONT_SIZE,
                               colours.weak, *in.names[i], in.view.shape_help, on_name);
        if (focused)
            ImGui::RenderNavHighlight(ImRect(min, max), row_id);
    }
    ImGui::PopStyleVar();
    return out;
}

CandidatesResponse table(const TableInput& in) {
    const access::NodeId node =
        access::add(access::Role::Table, i18n::tr("board-candidates-table"));
    access::set_table(node, static_cast<std::int32_t>(in.rows.size() + 1),
                      static_cast<std::int32_t>(in.layout.columns.size()));
    access::Scope scope(node);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const widgets::TableColours colours = widgets::table_colours();
    const auto [head_min, head_max] = header(in, list, colours);
    CandidatesResponse out = rows_body(in, list, colours);
    heading_row(in, head_min, head_max);
    return out;
}

// The width the table is laid out in. A table taller than its scrolling region brings a vertical
// scroll bar from the next frame on; laid out in the width that bar will leave, the table is
// never wider than the region for that frame, which would add a sideways scroll bar the program
// may rest on until the next event.
float table_room(std::size_t rows, float points, int heading_lines) {
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const ImGuiWindow& window = *ImGui::GetCurrentWindow();
    const float height =
        (header_height(heading_lines) + static_cast<float>(rows) * ROW_HEIGHT) * points +
        ImGui::GetStyle().ItemSpacing.y;
    if ((window.Flags & ImGuiWindowFlags_ChildWindow) != 0 &&
        (window.Flags & ImGuiWindowFlags_NoScrollbar) == 0 && !window.ScrollbarY &&
        height > avail.y)
        return std::max(avail.x - ImGui::GetStyle().ScrollbarSize, 1.0F);
    return avail.x;
}

}  // namespace

std::optional<std::uint8_t> engine_note(const EngineNote& note) {
    // Wrapped at the area's edge: a reason with a file's path is longer than a narrow panel,
    // and cut it would leave out what to do. The button goes under the words.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() +
                           std::max(ImGui::GetContentRegionAvail().x, 40.0F));
    weak_text(note.text);
    ImGui::PopTextWrapPos();
    if (!note.action)
        return std::nullopt;
    const std::string label = note.action_label + "###engine-note-action";
    const bool pressed = ImGui::Button(label.c_str());
    if (access::listening())
        access::add(access::Role::Button, note.action_label, {},
                    bounds_of(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));
    if (pressed)
        return note.action;
    return std::nullopt;
}

Turn turn_at(const game::Game& game, game::NodeKey node) {
    return Turn{game.to_play(node) == game::Color::White, game.handicap(), game.handicap_left(node),
                game.width(), game.height()};
}

widgets::Colour row_fill(bool pointed,
                         bool best,
                         std::size_t index,
                         std::optional<widgets::Colour> accent,
                         widgets::Colour stripe) {
    if (pointed)
        return widgets::pointed_row_fill();
    if (best)
        return accent ? widgets::scaled(*accent, 0.28F) : widgets::rgba(20, 32, 50, 71);
    if (index % 2 == 1)
        return stripe;
    return widgets::TRANSPARENT;
}

CandidatesResponse show(const CandidatesView& view,
                        const std::optional<std::vector<CandidateRow>>& rows) {
    if (view.heading) {
        ImGui::TextUnformatted(view.heading->c_str());
        if (access::listening())
            access::add(access::Role::Text, *view.heading);
    }
    if (view.note)
        weak_text(*view.note);
    const Turn& turn = view.turn;
    const std::string player = turn.white_to_play ? "white" : "black";
    if (turn.handicap_left != 0)
        weak_text(i18n::tr(
            "board-placing-handicap",
            {{"placed", i18n::FluentValue(static_cast<double>(turn.handicap - turn.handicap_left))},
             {"total", i18n::FluentValue(static_cast<double>(turn.handicap))}}));
    else
        weak_text(i18n::tr("board-to-play", {{"player", i18n::FluentValue(player)}}));
    if (view.message) {
        weak_text(*view.message);
        return {};
    }
    if (!rows) {
        weak_text(i18n::tr("board-candidates-hidden"));
        return {};
    }
    if (rows->empty()) {
        CandidatesResponse out;
        if (view.engine_note)
            out.action = engine_note(*view.engine_note);
        else
            weak_text(i18n::tr("board-candidates-none"));
        return out;
    }
    const widgets::Measure measure = widgets::font_measure();
    const auto names = shape_names(*rows, view.show_shape_names);
    // Laid out in points, drawn in pixels.
    const float s = widgets::points();
    const float widest = widest_coordinate(turn.board_width, turn.board_height, measure);
    TableLayout layout = layout_table(*rows, names, turn.white_to_play, widest,
                                      table_room(rows->size(), s, 1) / s, measure);
    // Headings in two lines make the table taller, which may bring the vertical scroll bar.
    if (layout.heading_lines > 1)
        layout = layout_table(*rows, names, turn.white_to_play, widest,
                              table_room(rows->size(), s, layout.heading_lines) / s, measure);
    layout = in_pixels(layout, s);
    return table(TableInput{*rows, names, layout, view, s});
}

bool menu(areas::CandidatesOptions& options) {
    bool changed = false;
    changed |= widgets::option_checkbox(i18n::tr("board-candidates-shape-help"),
                                        i18n::tr("board-candidates-shape-help.tooltip"),
                                        options.shape_help);
    changed |= widgets::option_checkbox(i18n::tr("board-candidates-hover-moves"),
                                        i18n::tr("board-candidates-hover-moves.tooltip"),
                                        options.hover_moves);
    return changed;
}

}  // namespace moriv::app::panels::move_info
