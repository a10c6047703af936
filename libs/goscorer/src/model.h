#pragma once
// The working records of one scoring call: points, grids, point sets and the chains,
// regions, macrochains and eyes built from them. Everything here lives for one call.
#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "moriv/base/assert.h"
#include "moriv/goscorer/goscorer.h"

namespace moriv::goscorer {

// Ends the computation: a broken invariant of the library, never a result of bad input.
[[noreturn]] void invariant_failed(std::string_view message);

// A point (row y, column x). Signed, so that a step off the board stays representable.
struct Point {
    int y = 0;
    int x = 0;

    bool operator==(const Point&) const = default;
    auto operator<=>(const Point&) const = default;  // row-major
};

// The four neighbours in the order every walk visits them: up, down, left, right.
inline std::array<Point, 4> neighbours(Point p) {
    return {Point{p.y - 1, p.x}, Point{p.y + 1, p.x}, Point{p.y, p.x - 1}, Point{p.y, p.x + 1}};
}

inline bool adjacent(Point a, Point b) {
    const int dy = a.y > b.y ? a.y - b.y : b.y - a.y;
    const int dx = a.x > b.x ? a.x - b.x : b.x - a.x;
    return dy + dx == 1;
}

inline constexpr int NO_ID = -1;

// An H x W grid with checked access. Booleans are stored as bytes so that elements can be
// referenced.
template <typename T>
class Grid {
    using Stored = std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T>;

public:
    Grid(int height, int width, T fill = T{})
        : height_(height),
          width_(width),
          cells_(static_cast<std::size_t>(height) * static_cast<std::size_t>(width),
                 static_cast<Stored>(fill)) {}

    int height() const { return height_; }

    int width() const { return width_; }

    bool contains(Point p) const { return p.y >= 0 && p.y < height_ && p.x >= 0 && p.x < width_; }

    Stored& operator[](Point p) { return cells_[index(p)]; }

    const Stored& operator[](Point p) const { return cells_[index(p)]; }

private:
    std::size_t index(Point p) const {
        MORIV_ASSERT(contains(p));
        return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(p.x);
    }

    int height_;
    int width_;
    std::vector<Stored> cells_;
};

// A set of points kept sorted in row-major order, so that iterating it is deterministic.
class PointSet {
public:
    PointSet() = default;

    PointSet(std::initializer_list<Point> points) {
        for (Point p : points)
            insert(p);
    }

    bool insert(Point p) {
        auto it = std::lower_bound(points_.begin(), points_.end(), p);
        if (it != points_.end() && *it == p)
            return false;
        points_.insert(it, p);
        return true;
    }

    bool erase(Point p) {
        auto it = std::lower_bound(points_.begin(), points_.end(), p);
        if (it == points_.end() || *it != p)
            return false;
        points_.erase(it);
        return true;
    }

    bool contains(Point p) const { return std::binary_search(points_.begin(), points_.end(), p); }

    bool intersects(const PointSet& other) const {
        auto a = points_.begin();
        auto b = other.points_.begin();
        while (a != points_.end() && b != other.points_.end()) {
            if (*a == *b)
                return true;
            if (*a < *b) {
                ++a;
            } else {
                ++b;
            }
        }
        return false;
    }

    std::size_t size() const { return points_.size(); }

    bool empty() const { return points_.empty(); }

    auto begin() const { return points_.begin(); }

    auto end() const { return points_.end(); }

    bool operator==(const PointSet&) const = default;

private:
    std::vector<Point> points_;
};

// An ordered list of (identifier, point set) pairs, in the order of first use.
class IdPointSets {
public:
    // The set of the identifier, appended empty when the identifier is new.
    PointSet& entry(int id) {
        for (auto& item : items_) {
            if (item.first == id)
                return item.second;
        }
        items_.emplace_back(id, PointSet{});
        return items_.back().second;
    }

    const PointSet* find(int id) const {
        for (const auto& item : items_) {
            if (item.first == id)
                return &item.second;
        }
        return nullptr;
    }

    std::size_t size() const { return items_.size(); }

    const std::pair<int, PointSet>& operator[](std::size_t i) const { return items_[i]; }

    auto begin() const { return items_.begin(); }

    auto end() const { return items_.end(); }

private:
    std::vector<std::pair<int, PointSet>> items_;
};

struct ScoringRegion {
    Color color = NONE;
    std::vector<int> eyes;  // identifiers of the eyes inside, in creation order
};

struct Chain {
    int common_region = NO_ID;  // the region all its points share, or none
    std::vector<Point> points;  // in the order the fill reached them
    PointSet liberties;
    std::uint8_t stone = 0;
    bool dead = false;
};

struct Macrochain {
    IdPointSets eyes;  // eye identifier -> this macrochain's stones touching that eye
};

struct Eye {
    IdPointSets neighbours;  // macrochain identifier -> eye points touching it
    PointSet points;
    PointSet real_points;  // filled when the eye is valued
    int region = NO_ID;
    std::int32_t eye_value = 0;
    Color owner = NONE;
};

// The two input grids, read only, with the board's size.
struct Context {
    Grid<std::uint8_t> stones;
    Grid<bool> dead;

    int height() const { return stones.height(); }

    int width() const { return stones.width(); }

    bool on_board(Point p) const { return stones.contains(p); }

    std::uint8_t stone(Point p) const { return stones[p]; }

    bool is_dead(Point p) const { return dead[p] != 0; }

    bool is_live(Point p, Color c) const { return stones[p] == c && dead[p] == 0; }

    bool is_live_stone(Point p) const { return stones[p] != 0 && dead[p] == 0; }
};

// Builds the context from grids that passed the shape check.
Context make_context(const StoneGrid& stones, const DeadGrid& dead);

}  // namespace moriv::goscorer
