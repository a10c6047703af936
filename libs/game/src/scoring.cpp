/*
 * Turns a board, its dead marks and a rule set into a Score, and a Score into result text such as
 * "B+6.5". Both counting methods share one path: goscorer gives each point an owner, then a second
 * pass splits the owned points into territory lists and counts stones as living or dead. Komi and
 * the white bonus travel in the Score but stay out of the totals; result_text is where they are
 * subtracted.
 */
#include <charconv>
#include <cmath>
#include <vector>

#include "moriv/game/score.h"
#include "moriv/goscorer/goscorer.h"

namespace moriv::game::board {

namespace {

// The dead marks as a grid the size of the board. Marks off the board are dropped here, so
// nothing past the board is ever read; marks on empty points carry no stone and are dropped
// too.
std::vector<bool> dead_mask(const Board& b, std::span<const Point> dead) {
    std::vector<bool> mask(b.points().size(), false);
    for (Point p : dead) {
        if (b.on_board(p) && b.at(p) != 0)
            mask[b.index(p)] = true;
    }
    return mask;
}

}  // namespace

Score score(const Board& b,
            std::span<const Point> dead,
            const Rules& rules,
            double komi,
            std::uint32_t handicap) {
    const bool territory = rules::scoring_method(rules) == ScoringMethod::Territory;
    return score_with(b, dead, territory, komi, rules::white_handicap_bonus(rules, handicap));
}

Score score_with(const Board& b,
                 std::span<const Point> dead,
                 bool territory_method,
                 double komi,
                 double white_bonus) {
    Score out;
    out.komi = komi;
    out.white_bonus = white_bonus;
    out.territory_method = territory_method;

    const std::uint8_t width = b.width();
    const std::uint8_t height = b.height();
    const std::vector<bool> is_dead = dead_mask(b, dead);

    // The goscorer grids are addressed row first, [y][x], while is_dead and owner are flat and go
    // through b.index(p).
    goscorer::StoneGrid stones(height, std::vector<std::uint8_t>(width, 0));
    goscorer::DeadGrid marks(height, std::vector<bool>(width, false));
    for (std::uint8_t y = 0; y < height; ++y) {
        for (std::uint8_t x = 0; x < width; ++x) {
            const Point p{x, y};
            stones[y][x] = b.at(p);
            marks[y][x] = is_dead[b.index(p)];
        }
    }

    // Owner per point, in board index order; 0 when nobody owns it.
    std::vector<std::uint8_t> owner(b.points().size(), 0);
    if (territory_method) {
        auto grid = goscorer::territory_scoring(stones, marks, false);
        // Without a grid the owners stay 0, so both territory lists end up empty and the totals
        // hold prisoners alone.
        if (grid) {
            for (std::uint8_t y = 0; y < height; ++y) {
                for (std::uint8_t x = 0; x < width; ++x) {
                    const Point p{x, y};
                    const goscorer::PointScore& s = (*grid)[y][x];
                    owner[b.index(p)] = s.territory;
                    if (b.at(p) != 0)
                        continue;
                    // Seki is tested before dame, so an empty point flagged as both is listed
                    // once, under seki.
                    if (s.seki != 0) {
                        out.seki.push_back(p);
                    } else if (s.dame) {
                        out.dame.push_back(p);
                    }
                }
            }
        }
    } else {
        auto grid = goscorer::area_scoring(stones, marks);
        if (grid) {
            for (std::uint8_t y = 0; y < height; ++y) {
                for (std::uint8_t x = 0; x < width; ++x)
                    owner[b.index(Point{x, y})] = (*grid)[y][x];
            }
        }
    }

    double living[2] = {0, 0};
    double dead_count[2] = {0, 0};
    for (std::uint8_t y = 0; y < height; ++y) {
        for (std::uint8_t x = 0; x < width; ++x) {
            const Point p{x, y};
            const std::size_t i = b.index(p);
            const std::uint8_t stone = b.at(p);
            const std::uint8_t living_stone = is_dead[i] ? 0 : stone;
            // A living stone of the owner is left out of the list because area counting adds it
            // through `living`. Ten points owned by White with six living white stones on them
            // give 4 + 6 = 10, not 16.
            if (owner[i] == 2) {
                if (living_stone != 2)
                    out.white_territory.push_back(p);
            } else if (owner[i] != 0) {
                if (living_stone != 1)
                    out.black_territory.push_back(p);
            }
            if (stone == 1 || stone == 2) {
                (is_dead[i] ? dead_count : living)[stone - 1] += 1;
            }
        }
    }

    // Each side gains the other's dead stones. A dead white stone on a point owned by Black
    // therefore brings two points: its place in black_territory and one prisoner from
    // dead_count[1].
    if (territory_method) {
        out.black_stones_or_prisoners = dead_count[1] + b.captures_of(Color::Black);
        out.white_stones_or_prisoners = dead_count[0] + b.captures_of(Color::White);
    } else {
        out.black_stones_or_prisoners = living[0];
        out.white_stones_or_prisoners = living[1];
    }
    out.black_total =
        static_cast<double>(out.black_territory.size()) + out.black_stones_or_prisoners;
    out.white_total =
        static_cast<double>(out.white_territory.size()) + out.white_stones_or_prisoners;
    return out;
}

std::string result_text(const Score& score) {
    // Black's lead after komi and bonus. Totals of 50 and 45 with komi 6.5 and no bonus give -1.5,
    // hence "W+1.5".
    const double d = score.black_total - score.white_total - score.komi - score.white_bonus;
    // The tolerance absorbs floating-point rounding, so a tie reached through fractional komi
    // still reads as a tie.
    if (std::fabs(d) < 1e-9)
        return "Jigo";
    const double margin = d > 0 ? d : -d;
    // Shortest fixed form that reads back as the same number: "7", "6.5", "0.25".
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, margin, std::chars_format::fixed);
    // to_chars reports an error when the digits do not fit in 64 characters; to_string then
    // supplies the text with six decimals.
    std::string text = ec == std::errc{} ? std::string(buffer, end) : std::to_string(margin);
    return (d > 0 ? "B+" : "W+") + text;
}

}  // namespace moriv::game::board
