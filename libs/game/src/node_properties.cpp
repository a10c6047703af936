#include "moriv/game/node_properties.h"

#include <algorithm>

#include "moriv/base/text.h"
#include "moriv/sgf/values.h"

namespace moriv::game {

namespace {

std::optional<std::string> first_text(const sgf::PropertyList& props, std::string_view id) {
    auto v = sgf::node_first(props, id);
    if (!v)
        return std::nullopt;
    return std::string(*v);
}

std::vector<Point> points_within(const sgf::PropertyList& props,
                                 std::string_view id,
                                 unsigned width,
                                 unsigned height) {
    std::vector<Point> out;
    const sgf::ValueList* values = sgf::node_values(props, id);
    if (values == nullptr)
        return out;
    for (sgf::Point p : sgf::parse_points(*values, width, height))
        out.push_back(Point{p.x, p.y});
    return out;
}

}  // namespace

GameInfo game_info(const Game& game) {
    const sgf::PropertyList& root = game.entry(game.root()).properties();
    GameInfo out;
    out.black_player = first_text(root, "PB");
    out.white_player = first_text(root, "PW");
    out.black_rank = first_text(root, "BR");
    out.white_rank = first_text(root, "WR");
    out.game_name = first_text(root, "GN");
    out.event = first_text(root, "EV");
    out.date = first_text(root, "DT");
    out.place = first_text(root, "PC");
    out.result = first_text(root, "RE");
    out.game_comment = first_text(root, "GC");
    out.komi = game.komi();
    out.handicap = game.handicap();
    out.rules = game.rules();
    out.width = game.width();
    out.height = game.height();
    return out;
}

Markup node_markup(const Node& node) {
    const sgf::PropertyList& props = node.properties();
    Markup out;
    constexpr std::pair<std::string_view, MarkKind> SHAPES[] = {
        {"TR", MarkKind::Triangle},
        {"SQ", MarkKind::Square},
        {"CR", MarkKind::Circle},
        {"MA", MarkKind::Cross},
    };
    for (auto [id, kind] : SHAPES) {
        for (Point p : points_within(props, id, 52, 52))
            out.push_back(Mark{kind, p, {}});
    }
    std::vector<Point> labelled;
    if (const sgf::ValueList* lb = sgf::node_values(props, "LB")) {
        for (std::string_view value : *lb) {
            auto c = sgf::parse_compose(value);
            if (!c)
                continue;
            Point p{c->point.x, c->point.y};
            out.push_back(Mark{MarkKind::Label, p, c->text});
            labelled.push_back(p);
        }
    }
    std::vector<Point> letters = points_within(props, "L", 52, 52);
    for (std::size_t i = 0; i < letters.size() && i < 26; ++i) {
        if (std::find(labelled.begin(), labelled.end(), letters[i]) != labelled.end())
            continue;
        out.push_back(
            Mark{MarkKind::Label, letters[i], std::string(1, static_cast<char>('A' + i))});
    }
    return out;
}

std::optional<std::string> name_of(const Node& node) {
    return first_text(node.properties(), "N");
}

std::optional<std::string> comment_of(const Node& node) {
    return first_text(node.properties(), "C");
}

std::vector<Drawing> drawing_of(const Node& node) {
    std::vector<Drawing> out;
    if (const sgf::ValueList* mvd = sgf::node_values(node.properties(), "MVD")) {
        for (std::string_view value : *mvd) {
            if (auto d = drawing::decode(value))
                out.push_back(std::move(*d));
        }
    }
    return out;
}

bool has_territory_marks(const Game& game, NodeKey key) {
    const sgf::PropertyList& props = game.entry(key).properties();
    return sgf::node_has(props, "TB") || sgf::node_has(props, "TW");
}

std::vector<Point> territory_marks(const Game& game, NodeKey key) {
    std::shared_ptr<const Board> board = game.position(key);
    const sgf::PropertyList& props = game.entry(key).properties();
    std::vector<Point> out;
    for (Point p : points_within(props, "TB", game.width(), game.height())) {
        if (board->at(p) == 2)
            out.push_back(p);
    }
    for (Point p : points_within(props, "TW", game.width(), game.height())) {
        if (board->at(p) == 1)
            out.push_back(p);
    }
    std::sort(out.begin(), out.end(),
              [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

namespace {

// The readings of the colours asked for, in one walk up from the node: a record without
// clocks is walked to its root, once for both colours, each node looked up once.
ClockReadings readings_above(const Game& game, NodeKey key, bool black, bool white) {
    ClockReadings out;
    for (const Node* n = &game.entry(key);;) {
        const std::optional<Move> move = n->move();
        // A move's node holds its B or W: a clock needs a property more.
        if (move && n->properties().size() > 1) {
            const bool is_black = move->color == Color::Black;
            std::optional<ClockReading>& reading = is_black ? out.black : out.white;
            if (is_black ? black : white) {
                if (auto own = own_clock(*n, move->color)) {
                    reading = own;
                    (is_black ? black : white) = false;
                    if (!black && !white)
                        break;
                }
            }
        }
        const std::optional<NodeKey> parent = n->parent();
        if (!parent)
            break;
        n = &game.entry(*parent);
    }
    return out;
}

}  // namespace

std::optional<ClockReading> time_left(const Game& game, NodeKey key, Color color) {
    const bool black = color == Color::Black;
    const ClockReadings found = readings_above(game, key, black, !black);
    return black ? found.black : found.white;
}

ClockReadings times_left(const Game& game, NodeKey key) {
    return readings_above(game, key, true, true);
}

std::optional<ClockReading> own_clock(const Node& n, Color color) {
    if (!n.move() || n.move()->color != color)
        return std::nullopt;
    const auto value = sgf::node_first(n.properties(), color == Color::Black ? "BL" : "WL");
    if (!value)
        return std::nullopt;
    if (auto seconds = sgf::parse_real(*value))
        return ClockReading{*seconds, periods_left(n)};
    return std::nullopt;
}

std::optional<std::uint32_t> periods_left(const Node& node) {
    if (!node.move())
        return std::nullopt;
    const std::string_view id = node.move()->color == Color::Black ? "OB" : "OW";
    auto value = sgf::node_first(node.properties(), id);
    if (!value)
        return std::nullopt;
    const auto count = text::parse_unsigned(text::trim(*value), UINT32_MAX);
    if (!count)
        return std::nullopt;
    return static_cast<std::uint32_t>(*count);
}

NodeSetup node_setup(const Game& game, NodeKey key) {
    const Node& n = game.entry(key);
    NodeSetup out;
    out.black.assign(n.black_setup().begin(), n.black_setup().end());
    out.white.assign(n.white_setup().begin(), n.white_setup().end());
    out.cleared.assign(n.cleared_setup().begin(), n.cleared_setup().end());
    out.player = n.player_to_move();
    return out;
}

void set_or_remove(sgf::PropertyList& properties,
                   std::string_view identifier,
                   sgf::ValueList values) {
    if (values.empty()) {
        (void)sgf::node_take(properties, identifier);
    } else {
        sgf::node_set(properties, identifier, std::move(values));
    }
}

void apply_text_change(sgf::PropertyList& properties,
                       std::string_view identifier,
                       const TextChange& change) {
    switch (change.kind) {
        case TextChange::Kind::Keep:
            return;
        case TextChange::Kind::Remove:
            (void)sgf::node_take(properties, identifier);
            return;
        case TextChange::Kind::Set:
            sgf::node_set(properties, identifier, sgf::ValueList{std::string_view(change.text)});
            return;
    }
}

std::optional<std::string> label_value(const Mark& mark) {
    if (mark.kind != MarkKind::Label)
        return std::nullopt;
    return point::sgf_text(mark.point) + ":" + mark.text;
}

}  // namespace moriv::game
