#include "board/access.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "i18n/coordinates.h"
#include "i18n/generation.h"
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

// What a cell's text says of its point besides the point's name.
struct CellFacts {
    std::uint8_t stone = 0xff;  // none yet: every cell is written the first time
    bool last = false;
    std::int8_t mark = -1;  // the first mark's kind, -1 for none
    std::string mark_text;

    friend bool operator==(const CellFacts&, const CellFacts&) = default;
};

// The cells' texts of a board as written last, with what each says: a frame formats again only
// the cells whose point changed (a step changes two or three), since formatting each of a
// 19×19 board's 361 texts in every frame cost more than the rest of the screen reader's work.
struct CellTexts {
    std::uint64_t generation = 0;  // of the texts' languages and coordinate style
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::vector<CellFacts> facts;
    std::vector<std::string> texts;
    std::vector<std::uint32_t> keys;  // each cell's `cell_key`, hashed once
    // Each cell's square and each row's band on the screen, for the geometry they were
    // measured in (the board moves and turns seldom).
    std::optional<game::BoardGeometry> measured;
    std::vector<access::Bounds> squares;
    std::vector<access::Bounds> bands;
};

// By the key base of each board drawn; a few boards at most, so the whole store goes when it
// grows past a handful (boards drawn once, as in the help's figures).
std::unordered_map<std::uint32_t, CellTexts>& cell_texts() {
    static std::unordered_map<std::uint32_t, CellTexts> boards;
    return boards;
}

constexpr std::size_t MOST_BOARDS = 16;

CellFacts facts_of(const Record& record, game::Point point) {
    CellFacts f;
    f.stone = record.board->at(point);
    f.last = record.move_colour <= 1 && record.places_stone && record.move_point == point;
    const auto mark = std::find_if(record.marks.begin(), record.marks.end(),
                                   [&](const game::Mark& m) { return m.point == point; });
    if (mark != record.marks.end()) {
        f.mark = static_cast<std::int8_t>(mark->kind);
        f.mark_text = mark->text;
    }
    return f;
}

std::string cell_text(const Record& record, game::Point point, const CellFacts& f) {
    std::string text =
        i18n::tr("board-access-point",
                 {{"point", i18n::coordinates::vertex_name(i18n::coordinates::style(), point.x,
                                                           point.y, record.board->height())},
                  {"stone", std::string(f.stone == 1   ? "black"
                                        : f.stone == 2 ? "white"
                                                       : "empty")},
                  {"last", std::string(f.last ? "yes" : "no")}});
    if (f.mark >= 0)
        text = join("board-access-join-clauses", std::move(text),
                    i18n::tr("board-access-mark",
                             {{"kind", std::string(mark_kind(static_cast<game::MarkKind>(f.mark)))},
                              {"text", f.mark_text}}));
    return text;
}

std::uint32_t point_key(std::uint32_t base, game::Point point);

// The board's cell texts, brought up to this frame's record.
CellTexts& current_cell_texts(const Record& record, std::uint32_t base) {
    auto& boards = cell_texts();
    if (boards.size() > MOST_BOARDS && !boards.contains(base))
        boards.clear();
    CellTexts& cells = boards[base];
    const game::Board& board = *record.board;
    const std::uint64_t generation = i18n::catalogue_generation();
    const std::size_t count = static_cast<std::size_t>(board.width()) * board.height();
    if (cells.generation != generation || cells.width != board.width() ||
        cells.height != board.height() || cells.texts.size() != count) {
        cells.generation = generation;
        cells.width = board.width();
        cells.height = board.height();
        cells.facts.assign(count, CellFacts{});
        cells.texts.assign(count, std::string());
        cells.keys.resize(count);
        for (std::uint8_t y = 0; y < board.height(); ++y) {
            for (std::uint8_t x = 0; x < board.width(); ++x)
                cells.keys[static_cast<std::size_t>(y) * board.width() + x] =
                    point_key(base, game::Point{x, y});
        }
    }
    for (std::uint8_t y = 0; y < board.height(); ++y) {
        for (std::uint8_t x = 0; x < board.width(); ++x) {
            const game::Point p{x, y};
            const std::size_t at = static_cast<std::size_t>(y) * board.width() + x;
            CellFacts f = facts_of(record, p);
            if (f == cells.facts[at])
                continue;
            cells.texts[at] = cell_text(record, p, f);
            cells.facts[at] = std::move(f);
        }
    }
    return cells;
}

std::uint32_t point_key(std::uint32_t base, game::Point point) {
    // The toolkit's hash of the point's number under the board's id; never 0.
    const int number = point.y * 256 + point.x;
    const ImGuiID key = ImHashData(&number, sizeof(number), base);
    return key != 0 ? key : 1;
}

access::Bounds square(const game::BoardGeometry& g, game::Point p) {
    const game::Vec2 c = game::geometry::point_center(g, p);
    return access::Bounds{c.x - g.cell / 2, c.y - g.cell / 2, g.cell, g.cell};
}

// The band of the board's row `y`: its first to its last cell.
access::Bounds band(const game::BoardGeometry& geometry, std::uint8_t width, std::uint8_t y) {
    const game::Vec2 a = game::geometry::point_center(geometry, {0, y});
    const game::Vec2 b =
        game::geometry::point_center(geometry, {static_cast<std::uint8_t>(width - 1), y});
    const float half = geometry.cell / 2;
    const float x0 = std::min(a.x, b.x) - half;
    const float y0 = std::min(a.y, b.y) - half;
    return access::Bounds{x0, y0, std::max(a.x, b.x) + half - x0, std::max(a.y, b.y) + half - y0};
}

// The cells' squares and the rows' bands, measured again only when the geometry changed.
void measure(CellTexts& cells, const game::Board& board, const game::BoardGeometry& geometry) {
    if (cells.measured == geometry && cells.squares.size() == cells.texts.size() &&
        cells.bands.size() == board.height())
        return;
    cells.measured = geometry;
    cells.squares.clear();
    cells.bands.clear();
    for (std::uint8_t y = 0; y < board.height(); ++y) {
        cells.bands.push_back(band(geometry, board.width(), y));
        for (std::uint8_t x = 0; x < board.width(); ++x)
            cells.squares.push_back(square(geometry, game::Point{x, y}));
    }
}

}  // namespace

std::uint32_t cell_key(std::uint32_t base, game::Point point) {
    return point_key(base, point);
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
    if (record.captured > 0)
        text = join(
            "board-access-join-sentences", std::move(text),
            i18n::tr("board-access-captures", {{"count", static_cast<double>(record.captured)}}));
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

std::string guess_mode_text(bool on) {
    return i18n::tr(on ? "board-access-guess-on" : "board-access-guess-off");
}

std::string play_text(std::optional<std::uint8_t> colour) {
    if (!colour)
        return i18n::tr("board-access-play-off");
    return i18n::tr("board-access-play-on", {{"player", colour_word(*colour)}});
}

std::string guess_result_text(const std::string& outcome, const std::string& tally) {
    return i18n::tr("board-access-guess-result", {{"outcome", outcome}, {"tally", tally}});
}

std::vector<std::string> mode_announcements(const ModeState& before,
                                            const ModeState& now,
                                            const std::string& guess_result) {
    std::vector<std::string> out;
    // The mode left first, then the one taken.
    if (before.guess_on && !now.guess_on)
        out.push_back(guess_mode_text(false));
    if (before.play_colour != now.play_colour)
        out.push_back(play_text(now.play_colour));
    if (!before.guess_on && now.guess_on)
        out.push_back(guess_mode_text(true));
    if (now.guess_on && now.guesses_scored > before.guesses_scored && !guess_result.empty())
        out.push_back(guess_result);
    return out;
}

void announce(const std::vector<std::string>& texts) {
    if (texts.empty())
        return;
    // One live text: a screen reader's live region keeps the last text of a frame, which would
    // leave the others unheard.
    std::string text = texts.front();
    for (std::size_t i = 1; i < texts.size(); ++i)
        text = join("board-access-join-sentences", std::move(text), texts[i]);
    if (access::Node* n = access::node(access::add(access::Role::Text, text)))
        n->live = true;
}

std::string point_text(const Record& record, game::Point point) {
    return cell_text(record, point, facts_of(record, point));
}

namespace {

// The summary as written last, written again only when what it says changes (it says the same
// in nearly every frame).
const std::string& kept_summary(const Record& record) {
    struct Kept {
        std::uint64_t generation = 0;
        std::uint8_t width = 0;
        std::uint8_t height = 0;
        std::uint8_t to_play = 0;
        std::string text;
    };

    static Kept kept;
    const std::uint64_t generation = i18n::catalogue_generation();
    const game::Board& board = *record.board;
    if (kept.text.empty() || kept.generation != generation || kept.width != board.width() ||
        kept.height != board.height() || kept.to_play != record.to_play) {
        kept =
            Kept{generation, board.width(), board.height(), record.to_play, summary_text(record)};
    }
    return kept.text;
}

}  // namespace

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
    access::add(access::Role::Text, kept_summary(record));
    if (record.announce) {
        if (access::Node* status =
                access::node(access::add(access::Role::Text, announcement(record), {}, bounds)))
            status->live = true;
    }
    CellTexts& kept = current_cell_texts(record, base);
    measure(kept, board, geometry);
    for (std::uint8_t y = 0; y < board.height(); ++y) {
        const access::NodeId row = access::add(access::Role::Row, {}, {}, kept.bands[y]);
        const access::Scope cells(row);
        for (std::uint8_t x = 0; x < board.width(); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * board.width() + x;
            const access::NodeId cell =
                access::add(access::Role::Cell, kept.texts[at], {}, kept.squares[at]);
            access::set_cell(cell, y, x);
            const std::uint32_t key = kept.keys[at];
            access::offer(cell, key, static_cast<std::uint8_t>(access::Action::Click));
            if (access::requested(key, access::Action::Click))
                asked = game::Point{x, y};
        }
    }
    return asked;
}

}  // namespace moriv::app::board_access
