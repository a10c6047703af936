/*
 * Splits the regions into eyes, tests which edge points of an eye are false, and values each eye
 * from 0 to 2. The first stage records links in both directions: an eye maps each bordering
 * macrochain to the eye points that touch it, and a macrochain maps each eye to its own stones
 * that touch it. The false eye search walks from macrochain to eye and back over those links, so
 * it needs both maps complete. Valuing then takes the false points, stores the remaining real
 * points and the value in the eye, and a later false eye pass reads both. Ids are positions in the
 * vectors, so the vectors must not be reordered between stages.
 */
#include "eyes.h"

#include <algorithm>
#include <deque>
#include <map>

#include "walk.h"

namespace moriv::goscorer::eyes {

// ---- potential eyes ----

void mark_potential_eyes(const Context& ctx,
                         const Grid<int>& region_ids,
                         std::vector<ScoringRegion>& regions,
                         const Grid<int>& macrochain_ids,
                         std::vector<Macrochain>& macrochains,
                         Grid<int>& eye_ids,
                         std::vector<Eye>& eyes) {
    Grid<bool> visited(ctx.height(), ctx.width(), false);
    for (int y = 0; y < ctx.height(); ++y) {
        for (int x = 0; x < ctx.width(); ++x) {
            const Point start{y, x};
            if (visited[start] || eye_ids[start] != NO_ID || ctx.is_live_stone(start) ||
                region_ids[start] == NO_ID) {
                continue;
            }
            // The id is the position the eye takes when it is pushed after the walk. The
            // macrochains record it during the walk, so nothing else may be added to eyes before
            // then.
            const int id = static_cast<int>(eyes.size());
            Eye eye;
            eye.region = region_ids[start];
            eye.owner = regions[static_cast<std::size_t>(eye.region)].color;
            walk_from_with_origin(start, [&](Point q, Point from, bool has_from) {
                if (!ctx.on_board(q) || visited[q] || region_ids[q] != eye.region)
                    return false;
                // A living stone gets recorded here and is refused below without being marked
                // visited. It can therefore be met again from another eye point, and each such
                // point is added to the macrochain's entry.
                const int m = macrochain_ids[q];
                if (m != NO_ID) {
                    // Only living stones carry a macrochain, and the walk never starts on one.
                    MORIV_ASSERT(has_from);
                    eye.neighbours.entry(m).insert(from);
                    macrochains[static_cast<std::size_t>(m)].eyes.entry(id).insert(q);
                }
                if (ctx.is_live_stone(q))
                    return false;
                visited[q] = true;
                eye_ids[q] = id;
                eye.points.insert(q);
                return true;
            });
            regions[static_cast<std::size_t>(eye.region)].eyes.push_back(id);
            eyes.push_back(std::move(eye));
        }
    }
}

// ---- false eye points ----

bool links_all_neighbours(const Context& ctx,
                          const Grid<int>& region_ids,
                          const std::vector<Macrochain>& macrochains,
                          const std::vector<Eye>& eyes,
                          int eye,
                          Point p,
                          int start) {
    const Eye& own = eyes[static_cast<std::size_t>(eye)];
    // The number of neighbours of p that must be reached: stones and empty points alike, as long
    // as they share the eye's region.
    int target = 0;
    for (Point n : neighbours(p)) {
        if (ctx.on_board(n) && region_ids[n] == own.region)
            ++target;
    }

    PointSet reached;
    // Starts with p, so no flood can pass through the point under test. Finished floods are added
    // later, which keeps a part of the eye from being searched twice.
    PointSet blocked{p};
    std::vector<bool> visited_macrochains(macrochains.size(), false);
    std::vector<bool> visited_eyes(eyes.size(), false);

    // The reached set is shared by the whole search, so links found through different macrochains
    // add up. With a target of 2, a stone beside p found through one chain and an eye point beside
    // p found by a flood are together enough.
    auto reach_beside_p = [&](const PointSet& points) {
        for (Point q : points) {
            if (adjacent(q, p))
                reached.insert(q);
        }
        return static_cast<int>(reached.size()) >= target;
    };

    // One frame per macrochain being searched; a frame resumes where its last call into a
    // neighbouring macrochain left it. Any link found ends the whole search.
    enum class Stage { Eyes, OwnEyeLinks, OtherEyeLinks };

    struct Frame {
        int macrochain = NO_ID;
        std::size_t next_eye = 0;
        Stage stage = Stage::Eyes;
        PointSet flood;
        int other_eye = NO_ID;
        std::size_t next_link = 0;
    };

    std::vector<Frame> stack;
    // Pushing can reallocate the stack and invalidate references to its frames. The callers below
    // therefore advance next_link before the call and go straight to the next turn after it.
    auto enter = [&](int m) {
        const auto index = static_cast<std::size_t>(m);
        if (visited_macrochains[index])
            return;
        visited_macrochains[index] = true;
        Frame frame;
        frame.macrochain = m;
        stack.push_back(std::move(frame));
    };
    enter(start);

    while (!stack.empty()) {
        Frame& frame = stack.back();
        // Follows the macrochains that touch the part of the eye just flooded. One that borders
        // the same eye only elsewhere is not linked by this flood, hence the test against it.
        if (frame.stage == Stage::OwnEyeLinks) {
            if (frame.next_link < own.neighbours.size()) {
                const auto& [m2, touching] = own.neighbours[frame.next_link++];
                if (touching.intersects(frame.flood))
                    enter(m2);
            } else {
                frame.stage = Stage::Eyes;
            }
            continue;
        }
        // A different eye is connected in itself and does not hold p, so every macrochain on its
        // border is linked without a flood.
        if (frame.stage == Stage::OtherEyeLinks) {
            const Eye& other = eyes[static_cast<std::size_t>(frame.other_eye)];
            if (frame.next_link < other.neighbours.size()) {
                enter(other.neighbours[frame.next_link++].first);
            } else {
                frame.stage = Stage::Eyes;
            }
            continue;
        }
        const Macrochain& chain = macrochains[static_cast<std::size_t>(frame.macrochain)];
        // This macrochain has no eyes left to try. Popping it lets the frame that entered it
        // continue from its saved stage and link index.
        if (frame.next_eye >= chain.eyes.size()) {
            stack.pop_back();
            continue;
        }
        const auto& [e, stones] = chain.eyes[frame.next_eye++];
        // The examined eye is never marked in visited_eyes, because each macrochain may enter it
        // from its own side and reach another part of it. Other eyes are handled once.
        if (visited_eyes[static_cast<std::size_t>(e)])
            continue;
        if (e == eye) {
            if (reach_beside_p(stones))
                return true;
            const PointSet* entry = own.neighbours.find(frame.macrochain);
            if (entry == nullptr) {
                invariant_failed("a macrochain bordering an eye is among the eye's neighbors");
            }
            // Flood the examined eye from the points this macrochain touches, without p. The queue
            // may hold repeats and points outside the eye; they are dropped when taken out.
            PointSet flood;
            std::deque<Point> work(entry->begin(), entry->end());
            while (!work.empty()) {
                const Point q = work.front();
                work.pop_front();
                if (blocked.contains(q) || flood.contains(q) || !own.points.contains(q))
                    continue;
                flood.insert(q);
                for (Point n : neighbours(q))
                    work.push_back(n);
            }
            // A later macrochain that touches only this part gets an empty flood, which loses
            // nothing, since the links of the part are followed from the frame that flooded it.
            for (Point q : flood)
                blocked.insert(q);
            // In an eye with a value, touching one of its real points is enough, even if not all
            // neighbours of p were reached. A flood that holds only false points does not qualify.
            if (own.eye_value != 0 && flood.intersects(own.real_points))
                return true;
            if (reach_beside_p(flood))
                return true;
            frame.flood = std::move(flood);
            frame.stage = Stage::OwnEyeLinks;
            frame.next_link = 0;
            continue;
        }
        visited_eyes[static_cast<std::size_t>(e)] = true;
        // Linking to another eye that has a value also ends the search with success, whatever the
        // count of reached neighbours.
        if (eyes[static_cast<std::size_t>(e)].eye_value != 0)
            return true;
        frame.other_eye = e;
        frame.stage = Stage::OtherEyeLinks;
        frame.next_link = 0;
    }
    return false;
}

// Tests the eye points that touch a living stone, once for each macrochain they touch. One failed
// search is enough to set the point, and nothing here clears it again, so the caller has to pass a
// grid filled with false to get the result of this pass alone.
void mark_false_eye_points(const Context& ctx,
                           const Grid<int>& region_ids,
                           const std::vector<Macrochain>& macrochains,
                           const std::vector<Eye>& eyes,
                           Grid<bool>& false_eyes) {
    for (std::size_t id = 0; id < eyes.size(); ++id) {
        const Eye& eye = eyes[id];
        for (const auto& [m, touching] : eye.neighbours) {
            for (Point p : touching) {
                int inside = 0;
                for (Point n : neighbours(p)) {
                    if (ctx.on_board(n) && eye.points.contains(n))
                        ++inside;
                }
                // A point with two neighbours inside the eye cannot be cut off by itself.
                if (inside > 1)
                    continue;
                if (!links_all_neighbours(ctx, region_ids, macrochains, eyes, static_cast<int>(id),
                                          p, m)) {
                    false_eyes[p] = true;
                }
            }
        }
    }
}

// ---- pieces and playability ----

std::vector<PointSet> split_pieces(const PointSet& points, const PointSet& excluded) {
    // Pieces come out in the iteration order of the points. Three points in a row with the middle
    // one excluded give two pieces; a single point with itself excluded gives none.
    std::vector<PointSet> pieces;
    PointSet seen;
    for (Point start : points) {
        if (excluded.contains(start) || seen.contains(start))
            continue;
        PointSet piece;
        walk_from(start, [&](Point q) {
            if (!points.contains(q) || excluded.contains(q) || seen.contains(q))
                return false;
            seen.insert(q);
            piece.insert(q);
            return true;
        });
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Stones off the board do not count as neighbours, so a corner point is refused when its two
// neighbours are opponent stones whose chains each have two or more liberties. One such chain with
// a single liberty makes the point playable, because the move captures it.
bool is_playable(const Context& ctx,
                 const Grid<int>& chain_ids,
                 const std::vector<Chain>& chains,
                 Point p,
                 Color owner) {
    if (ctx.stone(p) != 0)
        return false;
    const Color o = opponent(owner);
    for (Point n : neighbours(p)) {
        if (!ctx.on_board(n))
            continue;
        if (ctx.stone(n) != o)
            return true;
        const int chain = chain_ids[n];
        if (chain == NO_ID)
            invariant_failed("every point is in a chain");
        if (chains[static_cast<std::size_t>(chain)].liberties.size() < 2)
            return true;
    }
    return false;
}

// ---- eye values ----

namespace {

// Counts about one real point, taken from its neighbours on the board. They are filled in two
// passes: moves_to_block depends on the counts and the poke flag of neighbouring points, so it has
// to wait until those exist for the whole eye.
struct EyePointStats {
    std::vector<Point> neighbours;
    std::vector<Point> eye_neighbours;
    int empty_false_neighbours = 0;
    int empty_real_neighbours = 0;
    int opponent_false_neighbours = 0;
    int moves_to_block = 0;
    bool poke = false;
};

using StatsMap = std::map<Point, EyePointStats>;

// Uses find because operator[] would quietly add an empty entry. Asking for a point that is not a
// real point of the eye counts as a broken invariant.
const EyePointStats& stats_of(const StatsMap& stats, Point p) {
    auto it = stats.find(p);
    if (it == stats.end())
        invariant_failed("no entry found for key");
    return it->second;
}

EyePointStats& own_stats(StatsMap& stats, Point p) {
    auto it = stats.find(p);
    if (it == stats.end())
        invariant_failed("a real point");
    return it->second;
}

bool on_outer_line(const Context& ctx, Point p) {
    return p.y == 0 || p.y == ctx.height() - 1 || p.x == 0 || p.x == ctx.width() - 1;
}

int count_with_blocks(const std::vector<PointSet>& pieces,
                      const StatsMap& stats,
                      int at_least,
                      bool also_one) {
    // Pieces holding at least `at_least` points that are secured (0 moves to block, or 1 when
    // `also_one`).
    int count = 0;
    // With pieces holding 1 and 2 secured points, the count is 2 for at_least 1 and 1 for at_least
    // 2. The two-point cuts below use both numbers.
    for (const PointSet& piece : pieces) {
        int secured = 0;
        for (Point r : piece) {
            const int m = stats_of(stats, r).moves_to_block;
            if (m == 0 || (also_one && m == 1))
                ++secured;
        }
        if (secured >= at_least)
            ++count;
    }
    return count;
}

// Runs a series of tests from cheap to costly. v holds the best value shown so far, and a test
// that proves two eyes returns 2 at once. An eye without real points passes through them all and
// gets 0.
std::int32_t value_of_eye(const Context& ctx,
                          const Grid<int>& chain_ids,
                          const std::vector<Chain>& chains,
                          const Grid<bool>& false_eyes,
                          Eye& eye) {
    const Color p = eye.owner;
    const Color o = opponent(p);

    // Real points: the eye without its false eye points.
    PointSet& real = eye.real_points;
    // Rebuilt from nothing, so valuing an eye again leaves no points from an earlier call.
    real = PointSet{};
    for (Point q : eye.points) {
        if (!false_eyes[q])
            real.insert(q);
    }

    StatsMap stats;
    for (Point q : real) {
        EyePointStats s;
        for (Point a : neighbours(q)) {
            if (!ctx.on_board(a))
                continue;
            s.neighbours.push_back(a);
            if (real.contains(a))
                s.eye_neighbours.push_back(a);
        }
        for (Point a : s.neighbours) {
            if (ctx.stone(a) == 0) {
                if (real.contains(a))
                    ++s.empty_real_neighbours;
                if (false_eyes[a])
                    ++s.empty_false_neighbours;
            } else if (ctx.stone(a) == o) {
                if (false_eyes[a])
                    ++s.opponent_false_neighbours;
            }
        }
        // An opponent stone pokes when it stands beside another opponent stone on a false eye
        // point, or beside at least two empty false eye points.
        s.poke = ctx.stone(q) == o &&
                 (s.opponent_false_neighbours >= 1 || s.empty_false_neighbours >= 2);
        stats.emplace(q, std::move(s));
    }

    // Second pass: how many moves the owner needs to close the point off. One empty neighbour
    // outside the real points costs 1 and still leaves the point usable; two cost 2, which the
    // tests below no longer accept.
    for (Point q : real) {
        int moves = 0;
        for (Point a : own_stats(stats, q).neighbours) {
            const std::uint8_t stone = ctx.stone(a);
            if (stone == 0) {
                if (!real.contains(a)) {
                    moves += 1;
                } else if (stats_of(stats, a).opponent_false_neighbours >= 1) {
                    moves += 1;
                }
            } else if (stone == o) {
                if (false_eyes[a]) {
                    // Far above the limits of 0 and 1 used below, so a point with such a neighbour
                    // can never count as secured, whatever else is beside it.
                    moves += 1000;
                } else if (real.contains(a)) {
                    const EyePointStats& sa = stats_of(stats, a);
                    if (sa.poke) {
                        moves += 1000;
                    } else if (sa.empty_false_neighbours >= 1) {
                        moves += 1;
                    }
                }
            }
        }
        own_stats(stats, q).moves_to_block = moves;
    }

    int v = 0;
    // One real point that needs at most one move is enough for a value of 1.
    for (Point q : real) {
        if (stats_of(stats, q).moves_to_block < 2) {
            v = 1;
            break;
        }
    }

    // Cut points: a playable point whose loss splits the eye into secured pieces.
    for (Point q : real) {
        if (!is_playable(ctx, chain_ids, chains, q, p))
            continue;
        // Three secured empty points in a row split at the middle one into two pieces with a
        // secured point each, so v becomes 2. Two in a row leave a single piece and v stays 1.
        const auto pieces = split_pieces(real, PointSet{q});
        if (pieces.size() < 2)
            continue;
        // Points beside q were charged one move because q touches an opponent stone on a false eye
        // point. Playing q answers that, so points that need one move are accepted here too.
        const bool also_one = stats_of(stats, q).opponent_false_neighbours == 1;
        v = std::max(v, count_with_blocks(pieces, stats, 1, also_one));
    }

    // Counts dead opponent stones on real points only. Eight settle the value at 2 whatever the
    // shape; five to seven guarantee at least 1.
    int dead_inside = 0;
    for (Point q : real) {
        if (ctx.stone(q) == o && ctx.is_dead(q))
            ++dead_inside;
    }
    if (dead_inside >= 8)
        return 2;
    if (dead_inside >= 5)
        v = std::max(v, 1);
    if (v >= 2)
        return 2;

    // Size: enough secured room for two eyes whatever the shape.
    {
        int at_least_one = 0;
        int at_least_two = 0;
        int opponent_joined = 0;
        for (Point q : real) {
            const EyePointStats& s = stats_of(stats, q);
            if (s.moves_to_block >= 1)
                ++at_least_one;
            if (s.moves_to_block >= 2)
                ++at_least_two;
            if (ctx.stone(q) == o && s.eye_neighbours.size() >= 2)
                ++opponent_joined;
        }
        // A point that needs two or more moves is in both counters and so lowers the room by one
        // overall. Seven secured points, one of them an opponent stone with two eye neighbours,
        // leave 7 - 0 - 0 - 1 = 6 and the eye is worth 2.
        const int room =
            static_cast<int>(real.size()) - at_least_one - at_least_two - opponent_joined;
        if (room >= 6)
            return 2;
    }

    // Bulk: many well-connected empty points.
    {
        // A point with four eye neighbours is counted in both numbers and weighs double: three of
        // them give 3 + 3 = 6, as do six points with exactly three.
        int four = 0;
        int three = 0;
        for (Point q : real) {
            if (ctx.stone(q) != 0)
                continue;
            const std::size_t n = stats_of(stats, q).eye_neighbours.size();
            if (n >= 4)
                ++four;
            if (n >= 3)
                ++three;
        }
        if (four + three >= 6)
            return 2;
    }

    // Two-point cuts: removing a point and one of its neighbours leaves two secured pieces.
    for (Point q : real) {
        const EyePointStats& sq = stats_of(stats, q);
        if (ctx.stone(q) != 0 || on_outer_line(ctx, q) ||
            !is_playable(ctx, chain_ids, chains, q, p) || sq.moves_to_block > 1 ||
            sq.eye_neighbours.size() < 3) {
            continue;
        }
        for (Point a : sq.eye_neighbours) {
            const EyePointStats& sa = stats_of(stats, a);
            const bool a_stone = ctx.stone(a) != 0;
            if (sa.eye_neighbours.size() < 3 || sa.moves_to_block > 1 ||
                (a_stone && sa.empty_real_neighbours < 2)) {
                continue;
            }
            const auto pieces = split_pieces(real, PointSet{q, a});
            if (pieces.size() < 2)
                continue;
            // Secured counts of 1 and 2 in the two pieces give i = 2 and j = 1. That suffices when
            // the neighbour is empty; when it holds a stone, two pieces must each have two secured
            // points.
            const int i = count_with_blocks(pieces, stats, 1, false);
            const int j = count_with_blocks(pieces, stats, 2, false);
            if (i < 2 || j < 1)
                continue;
            if (a_stone && j < 2)
                continue;
            return 2;
        }
    }

    // Dead-stone shapes: the opponent's stones inside, with the points the owner cannot
    // play, must stay too cut up to live whichever single such point is left out.
    PointSet dead_points;
    // Also takes in dead stones of the owner's own colour, because is_playable refuses any
    // occupied point.
    std::vector<Point> unplayable;
    for (Point q : real) {
        if (ctx.stone(q) == o && ctx.is_dead(q)) {
            dead_points.insert(q);
        } else if (!is_playable(ctx, chain_ids, chains, q, p)) {
            unplayable.push_back(q);
        }
    }
    if (dead_points.empty())
        return std::min(v, 2);
    int dead_in_eye = 0;
    for (Point q : eye.points) {
        if (ctx.stone(q) == o && ctx.is_dead(q))
            ++dead_in_eye;
    }
    const std::size_t candidates = unplayable.size() + 1;  // each unplayable point, then none
    // With two unplayable points the loop tries three shapes: without the first, without the
    // second, and with both. A single shape that scores 1 or less returns v, so reaching 2 takes a
    // pass on all of them.
    for (std::size_t c = 0; c < candidates; ++c) {
        PointSet t = dead_points;
        for (std::size_t i = 0; i < unplayable.size(); ++i) {
            if (i != c)
                t.insert(unplayable[i]);
        }
        const int pieces = static_cast<int>(split_pieces(t, PointSet{}).size());
        int cuts = 0;
        int fulls = 0;
        for (Point z : t) {
            // A cut is a point whose removal leaves more pieces than before. Taking away an
            // isolated point leaves fewer, so it is not one.
            if (static_cast<int>(split_pieces(t, PointSet{z}).size()) > pieces) {
                ++cuts;
            } else {
                int inside = 0;
                for (Point n : neighbours(z)) {
                    if (t.contains(n))
                        ++inside;
                }
                if (inside >= 3)
                    ++fulls;
            }
        }
        const int big = t.size() >= 7 ? 1 : 0;
        const int score = pieces - dead_in_eye + (cuts + fulls + big) / 2;
        if (score <= 1)
            return std::min(v, 2);
    }
    return 2;
}

}  // namespace

// Needs the false eye points of the first pass. An eye's value does not depend on the values of
// other eyes, so the order of the loop does not matter.
void mark_eye_values(const Context& ctx,
                     const Grid<int>& chain_ids,
                     const std::vector<Chain>& chains,
                     const Grid<bool>& false_eyes,
                     std::vector<Eye>& eyes) {
    for (Eye& eye : eyes)
        eye.eye_value = value_of_eye(ctx, chain_ids, chains, false_eyes, eye);
}

}  // namespace moriv::goscorer::eyes
