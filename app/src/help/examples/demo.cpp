#include "help/examples/demo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "moriv/base/assert.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

#include "i18n/i18n.h"

namespace moriv::app::help::examples::demo {
namespace {

using game::Point;
using game::Vertex;

struct Step {
    const char* point;  // SGF letters: column, then row
    double lead;        // the score lead after the move, Black's side
};

// The main line: the root's value, then each move's.
constexpr double ROOT_LEAD = 0.4;
constexpr std::array<Step, 24> MAIN_LINE{{
    {"ee", 0.6},  {"gc", 0.5},  {"gd", 0.8},  {"hd", 0.3},  {"fc", 0.9},  {"gb", 1.1},
    {"he", 1.3},  {"ce", 1.0},  {"cd", 1.2},  {"dd", 4.6},  {"dc", 4.3},  {"de", 4.7},
    {"bd", 4.2},  {"bf", 4.0},  {"eg", -3.1}, {"cg", -2.9}, {"dg", -2.4}, {"dh", -0.4},
    {"eh", -2.2}, {"ch", 10.6}, {"fb", 10.9}, {"ic", 10.4}, {"ie", 10.6}, {"hb", 10.5},
}};
constexpr std::array<Step, 3> SIDE_LINE{{{"df", 4.3}, {"cf", 4.5}, {"eg", 4.4}}};

// The better moves the review knows of: at the node after that many main-line moves.
struct Better {
    std::size_t after;
    const char* point;
};

constexpr std::array<Better, 3> BETTER{{{9, "cc"}, {14, "df"}, {19, "fh"}}};

constexpr std::array<std::uint32_t, 7> VISITS{262, 104, 58, 34, 22, 12, 8};
constexpr std::array<double, 7> PRIORS{0.41, 0.19, 0.11, 0.07, 0.04, 0.02, 0.01};
constexpr std::uint32_t ROOT_VISITS = 500;

Point letters(const char* sgf) {
    return Point{static_cast<std::uint8_t>(sgf[0] - 'a'), static_cast<std::uint8_t>(sgf[1] - 'a')};
}

std::string move_text(std::size_t index, const char* point) {
    return std::string(";") + (index % 2 == 0 ? "B" : "W") + "[" + point + "]";
}

struct Seed {
    Vertex move;
    double loss = 0;
};

// The empty points off the edge lines, nearest the centre first, then by row, then by column.
std::vector<Point> near_points(const game::Board& board, Point centre) {
    std::vector<Point> points;
    const int w = board.width();
    const int h = board.height();
    for (int y = 1; y <= h - 2; ++y) {
        for (int x = 1; x <= w - 2; ++x) {
            const Point p{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
            if (board.at(p) == 0)
                points.push_back(p);
        }
    }
    auto distance = [&](Point p) {
        const int dx = p.x - centre.x;
        const int dy = p.y - centre.y;
        return dx * dx + dy * dy;
    };
    std::stable_sort(points.begin(), points.end(), [&](Point a, Point b) {
        if (distance(a) != distance(b))
            return distance(a) < distance(b);
        if (a.y != b.y)
            return a.y < b.y;
        return a.x < b.x;
    });
    return points;
}

Point board_centre(const game::Board& board) {
    return Point{static_cast<std::uint8_t>(board.width() / 2),
                 static_cast<std::uint8_t>(board.height() / 2)};
}

std::optional<Point> own_move_point(const game::Game& g, game::NodeKey node) {
    if (auto mv = g.node_move(node))
        return mv->vertex.point();
    return std::nullopt;
}

// The moves along the first-child line from `from` on (nodes without a move passed over).
std::vector<Vertex> line_moves(const game::Game& g, game::NodeKey from, std::size_t most) {
    std::vector<Vertex> moves;
    std::optional<game::NodeKey> at = from;
    while (at && moves.size() < most) {
        if (auto mv = g.node_move(*at))
            moves.push_back(mv->vertex);
        at = g.first_child(*at);
    }
    return moves;
}

struct NodeValue {
    game::NodeKey node;
    double lead;
    std::uint32_t move_number;
    bool main_line;
};

std::optional<double> value_of(const std::vector<NodeValue>& values, game::NodeKey key) {
    // The main line is looked in first, then the side line (their entries come in that order).
    for (const NodeValue& v : values) {
        if (v.node == key)
            return v.lead;
    }
    return std::nullopt;
}

moriv::review::NodeAnalysis synthesize(const game::Game& g,
                                       const NodeValue& n,
                                       const std::vector<NodeValue>& values) {
    const double v = n.lead;
    const std::uint32_t m = n.move_number;
    const double s = g.to_play(n.node) == game::Color::Black ? 1.0 : -1.0;
    const game::Board& board = *g.position(n.node);
    const std::optional<Point> own = own_move_point(g, n.node);

    // 1. The seeds: the better move the review knows of, then the move the game played.
    std::vector<Seed> seeds;
    bool better_seeded = false;
    if (n.main_line) {
        for (const Better& b : BETTER) {
            if (b.after == m) {
                seeds.push_back({Vertex::at(letters(b.point)), -0.1});
                better_seeded = true;
            }
        }
    }
    if (auto child = g.first_child(n.node)) {
        if (auto mv = g.node_move(*child)) {
            if (auto child_value = value_of(values, *child))
                seeds.push_back({mv->vertex, s * (v - *child_value)});
        }
    }
    // 2, 3. The extra candidates on the nearest free points.
    std::vector<double> extras;
    if (n.main_line && m == 21)
        extras = {3.4, 4.8, 6.1};
    else if (better_seeded)
        extras = {1.1, 2.4};
    else
        extras = {0.7, 1.6, 2.9, 4.4};
    std::vector<Seed> all = seeds;
    {
        const std::vector<Point> near = near_points(board, own.value_or(board_centre(board)));
        std::size_t next = 0;
        for (double loss : extras) {
            while (next < near.size() &&
                   std::any_of(seeds.begin(), seeds.end(),
                               [&](const Seed& sd) { return sd.move == Vertex::at(near[next]); }))
                ++next;
            if (next >= near.size())
                break;
            all.push_back({Vertex::at(near[next]), loss});
            ++next;
        }
    }
    // 4. Smallest loss first; equal losses keep their order.
    std::stable_sort(all.begin(), all.end(),
                     [](const Seed& a, const Seed& b) { return a.loss < b.loss; });

    moriv::review::NodeAnalysis analysis;
    for (std::size_t k = 0; k < all.size(); ++k) {
        const Seed& seed = all[k];
        if (analysis.candidates.count(seed.move) != 0)
            continue;
        moriv::review::Candidate c;
        c.mv = seed.move;
        c.order = static_cast<std::uint32_t>(k);
        c.visits = VISITS[std::min<std::size_t>(k, VISITS.size() - 1)];
        c.prior = PRIORS[std::min<std::size_t>(k, PRIORS.size() - 1)];
        c.score_lead = v - s * seed.loss;
        c.winrate = win_rate_of_lead(c.score_lead);
        c.pv.push_back(seed.move);
        // The line goes on as the game went on after that move, when a child plays it: from
        // that child's own first child, since the child's move is the candidate itself.
        std::optional<game::NodeKey> same;
        for (game::NodeKey child : g.entry(n.node).children()) {
            if (auto mv = g.node_move(child); mv && mv->vertex == seed.move) {
                same = child;
                break;
            }
        }
        if (same) {
            std::vector<Vertex> follow;
            if (auto after = g.first_child(*same))
                follow = line_moves(g, *after, 6);
            for (std::size_t i = 0; i < follow.size() && i < 4; ++i)
                c.pv.push_back(follow[i]);
        } else {
            const Point around = seed.move.point().value_or(own.value_or(board_centre(board)));
            std::size_t added = 0;
            for (Point p : near_points(board, around)) {
                if (added == 4)
                    break;
                if (seed.move.is_at() && Vertex::at(p) == seed.move)
                    continue;
                c.pv.push_back(Vertex::at(p));
                ++added;
            }
        }
        analysis.candidates.emplace(seed.move, std::move(c));
    }

    moriv::review::RootInfo root;
    root.score_lead = v;
    root.winrate = win_rate_of_lead(v);
    root.visits = ROOT_VISITS;
    root.score_stdev = std::max(9.0 - 0.28 * m, 2.5);
    root.current_player = s > 0 ? "B" : "W";
    analysis.root = root;

    const int w = board.width();
    const int h = board.height();
    std::vector<float> ownership(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double value;
            if (m >= 20 && y < 4 && x >= 5) {
                value = 0.92;
            } else {
                double sum = 0;
                for (int sy = 0; sy < h; ++sy) {
                    for (int sx = 0; sx < w; ++sx) {
                        const std::uint8_t stone = board.at(
                            Point{static_cast<std::uint8_t>(sx), static_cast<std::uint8_t>(sy)});
                        if (stone == 0)
                            continue;
                        const double sigma = stone == 1 ? 1.0 : -1.0;
                        const double d2 = (sx - x) * (sx - x) + (sy - y) * (sy - y);
                        sum += sigma * std::exp(-d2 / 2.6);
                    }
                }
                value = std::tanh(v / 12 + 1.3 * sum);
            }
            ownership[static_cast<std::size_t>(y) * w + x] = static_cast<float>(value);
        }
    }
    analysis.ownership = std::move(ownership);

    std::vector<float> policy(static_cast<std::size_t>(w) * h + 1, 0.002F);
    policy.back() = 0;
    for (const auto& [mv, c] : analysis.candidates) {
        if (auto p = mv.point())
            policy[static_cast<std::size_t>(p->y) * w + p->x] = static_cast<float>(*c.prior);
    }
    analysis.policy = std::move(policy);

    analysis.visits_requested = ROOT_VISITS;
    analysis.complete = true;
    analysis.source = moriv::review::source::ENGINE;
    return analysis;
}

}  // namespace

double win_rate_of_lead(double lead) {
    return 1.0 / (1.0 + std::exp(-lead / 3.5));
}

std::string record_text(const DemoTexts& texts) {
    std::string t = "(;GM[1]FF[4]SZ[9]KM[7]RU[Japanese]";
    t += std::string("PB[") + BLACK_NAME + "]PW[" + WHITE_NAME + "]RE[B+10.5]";
    for (std::size_t i = 0; i < MAIN_LINE.size(); ++i) {
        const std::size_t number = i + 1;
        if (number == 15)
            t += "(";
        t += move_text(i, MAIN_LINE[i].point);
        if (number == 10)
            t += "C[" + sgf::escape_value(texts.comment_slow) + "]";
        if (number == 15) {
            t += "N[" + sgf::escape_value(texts.title_turning_point) + "]";
            t += "C[" + sgf::escape_value(texts.comment_turning_point) + "]";
        }
        if (number == 20)
            t += "C[" + sgf::escape_value(texts.comment_blunder) + "]";
    }
    t += ")(";
    for (std::size_t i = 0; i < SIDE_LINE.size(); ++i) {
        t += move_text(i + 14, SIDE_LINE[i].point);
        if (i == 0)
            t += "N[" + sgf::escape_value(texts.title_better) + "]";
    }
    t += "))";
    return t;
}

namespace {

// The sample game of these texts, with its analyses.
Demo build_demo(const DemoTexts& texts) {
    auto parsed = sgf::parser::parse(record_text(texts));
    MORIV_ASSERT(parsed.has_value() && "the sample game parses");
    MORIV_ASSERT(!parsed->collection.empty() && "the sample game has a game tree");
    auto loaded = game::from_sgf_first(parsed->collection.front());
    MORIV_ASSERT(loaded.has_value() && "the sample game loads");

    Demo demo{std::move(*loaded), {}, {}, {}};
    demo.main_line = demo.game.main_line();
    MORIV_ASSERT(demo.main_line.size() >= 15 && "the sample game's main line reaches the fork");
    const auto fork = demo.game.entry(demo.main_line[14]).children();
    MORIV_ASSERT(fork.size() >= 2 && "the sample game forks after move 14");
    std::optional<game::NodeKey> at = fork[1];
    while (at) {
        demo.variation.push_back(*at);
        at = demo.game.first_child(*at);
    }

    std::vector<NodeValue> values;
    for (std::size_t i = 0; i < demo.main_line.size() && i <= MAIN_LINE.size(); ++i)
        values.push_back({demo.main_line[i], i == 0 ? ROOT_LEAD : MAIN_LINE[i - 1].lead,
                          static_cast<std::uint32_t>(i), true});
    for (std::size_t i = 0; i < demo.variation.size() && i < SIDE_LINE.size(); ++i)
        values.push_back(
            {demo.variation[i], SIDE_LINE[i].lead, static_cast<std::uint32_t>(i + 15), false});
    for (const NodeValue& n : values)
        moriv::review::analysis_entry(demo.analyses, n.node) = synthesize(demo.game, n, values);
    return demo;
}

}  // namespace

Demo Demo::create() {
    DemoTexts texts{
        i18n::tr("help-demo-comment-slow"),          i18n::tr("help-demo-title-turning-point"),
        i18n::tr("help-demo-comment-turning-point"), i18n::tr("help-demo-comment-blunder"),
        i18n::tr("help-demo-title-better"),
    };
    // The texts are all the game is made from: the last one made is kept, and a store that
    // asks again with the same texts (each help window, each language change back) gets a
    // copy instead of a record read and analysed anew.
    static std::mutex lock;
    static std::optional<std::pair<DemoTexts, Demo>> last;
    {
        const std::lock_guard<std::mutex> held(lock);
        if (last && last->first == texts)
            return last->second;
    }
    Demo demo = build_demo(texts);
    const std::lock_guard<std::mutex> held(lock);
    last.emplace(std::move(texts), demo);
    return demo;
}

game::NodeKey Demo::node_at(std::size_t i) const {
    MORIV_ASSERT(!main_line.empty());
    return main_line[std::min(i, main_line.size() - 1)];
}

}  // namespace moriv::app::help::examples::demo
