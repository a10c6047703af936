#include "board/access.h"

#include <algorithm>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "i18n/coordinates.h"
#include "i18n/i18n.h"

namespace moriv::app::board_access {
namespace {

std::string colour_word(std::uint8_t colour) {
    return colour == 1 ? "white" : "black";
}

std::string join(std::string_view message, std::string first, std::string second) {
    if (first.empty())
        return second;
    if (second.empty())
        return first;
    return i18n::tr(message, {{"first", std::move(first)}, {"second", std::move(second)}});
}

std::string_view mark_kind(game::MarkKind kind) {
    switch (kind) {
        case game::MarkKind::Triangle:
            return "triangle";
        case game::MarkKind::Square:
            return "square";
        case game::MarkKind::Circle:
            return "circle";
        case game::MarkKind::Cross:
            return "cross";
        case game::MarkKind::Label:
            return "label";
    }
    return "label";
}

access::Bounds square(const game::BoardGeometry& g, game::Point p) {
    const game::Vec2 c = game::geometry::point_center(g, p);
    return access::Bounds{c.x - g.cell / 2, c.y - g.cell / 2, g.cell, g.cell};
}

}  // namespace

std::uint32_t cell_key(std::uint32_t base, game::Point point) {
    // The toolkit's hash of the point's number under the board's id; never 0.
    const int number = point.y * 256 + point.x;
    const ImGuiID key = ImHashData(&number, sizeof(number), base);
    return key != 0 ? key : 1;
}

std::string summary_text(const Record& record) {
    return i18n::tr("board-access-summary",
                    {{"width", static_cast<double>(record.board->width())},
                     {"height", static_cast<double>(record.board->height())},
                     {"player", colour_word(record.to_play)}});
}

std::string announcement(const Record& record) {
    const auto number = static_cast<double>(record.move_number);
    std::string text;
    if (record.move_colour > 1) {
        text = i18n::tr("board-access-no-move", {{"number", number}});
    } else {
        const std::string vertex =
            record.places_stone
                ? i18n::coordinates::vertex_name(i18n::coordinates::style(), record.move_point.x,
                                                 record.move_point.y, record.board->height())
                : std::string();
        text = i18n::tr("board-access-move",
                        {{"number", number},
                         {"player", colour_word(record.move_colour)},
                         {"is_pass", std::string(record.places_stone ? "no" : "yes")},
                         {"vertex", vertex}});
    }
    if (record.verdict) {
        const Verdict& v = *record.verdict;
        text = join(
            "board-access-join-sentences", std::move(text),
            i18n::tr("board-access-verdict",
                     {{"class", v.class_key}, {"name", v.name}, {"n", v.n}, {"loss", v.loss}}));
    }
    if (record.branches >= 2)
        text = join(
            "board-access-join-sentences", std::move(text),
            i18n::tr("board-access-branches", {{"count", static_cast<double>(record.branches)}}));
    return text;
}

std::string point_text(const Record& record, game::Point point) {
    const game::Board& board = *record.board;
    const std::uint8_t stone = board.at(point);
    const bool last = record.move_colour <= 1 && record.places_stone && record.move_point == point;
    std::string text =
        i18n::tr("board-access-point",
                 {{"point", i18n::coordinates::vertex_name(i18n::coordinates::style(), point.x,
                                                           point.y, board.height())},
                  {"stone", std::string(stone == 1   ? "black"
                                        : stone == 2 ? "white"
                                                     : "empty")},
                  {"last", std::string(last ? "yes" : "no")}});
    const auto mark = std::find_if(record.marks.begin(), record.marks.end(),
                                   [&](const game::Mark& m) { return m.point == point; });
    if (mark != record.marks.end())
        text = join("board-access-join-clauses", std::move(text),
                    i18n::tr("board-access-mark",
                             {{"kind", std::string(mark_kind(mark->kind))}, {"text", mark->text}}));
    return text;
}

std::optional<game::Point> add_board_node(const Record& record,
                                          const game::BoardGeometry& geometry,
                                          std::string_view name,
                                          std::string_view value,
                                          const access::Bounds& bounds) {
    if (!access::listening() || record.board == nullptr)
        return std::nullopt;
    const game::Board& board = *record.board;
    const access::NodeId node = access::add(access::Role::Board, name, value, bounds);
    access::set_table(node, board.height(), board.width());
    // The cells' keys come from the board widget's place in the window, so they stay the same
    // from frame to frame while the nodes' own ids follow the frame's drawing order.
    const ImGuiID base = ImGui::GetCurrentContext() != nullptr ? ImGui::GetID("board_access") : 1;
    std::optional<game::Point> asked;
    const access::Scope inside(node);
    // The summary first, then the announcement of this frame's step, each a text of its own.
    access::add(access::Role::Text, summary_text(record));
    if (record.announce) {
        if (access::Node* status =
                access::node(access::add(access::Role::Text, announcement(record), {}, bounds)))
            status->live = true;
    }
    for (std::uint8_t y = 0; y < board.height(); ++y) {
        const game::Vec2 a = game::geometry::point_center(geometry, {0, y});
        const game::Vec2 b = game::geometry::point_center(
            geometry, {static_cast<std::uint8_t>(board.width() - 1), y});
        const float half = geometry.cell / 2;
        const float x0 = std::min(a.x, b.x) - half;
        const float y0 = std::min(a.y, b.y) - half;
        const access::NodeId row = access::add(
            access::Role::Row, {}, {},
            access::Bounds{x0, y0, std::max(a.x, b.x) + half - x0, std::max(a.y, b.y) + half - y0});
        const access::Scope cells(row);
        for (std::uint8_t x = 0; x < board.width(); ++x) {
            const game::Point p{x, y};
            const access::NodeId cell =
                access::add(access::Role::Cell, point_text(record, p), {}, square(geometry, p));
            access::set_cell(cell, y, x);
            const std::uint32_t key = cell_key(base, p);
            access::offer(cell, key, static_cast<std::uint8_t>(access::Action::Click));
            if (access::requested(key, access::Action::Click))
                asked = p;
        }
    }
    return asked;
}

}  // namespace moriv::app::board_access
