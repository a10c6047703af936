#pragma once
// Boards: one position of a game, with captures, ko and a position hash; playing moves on them.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/game/point.h"
#include "moriv/game/rules.h"

namespace moriv::game {

// The largest side of a board the game model holds.
inline constexpr std::uint8_t MAX_BOARD_SIZE = 25;
inline constexpr std::size_t MAX_BOARD_POINTS = MAX_BOARD_SIZE * MAX_BOARD_SIZE;

// Why a move is refused.
enum class IllegalMove : std::uint8_t { Occupied, Suicide, Ko, Superko, OffBoard };

// "occupied", "suicide", "ko", "superko", "off-board": what the localisation matches on.
std::string_view kind_word(IllegalMove m);
// "Occupied", ...: for logs.
std::string display(IllegalMove m);

// Hashes of earlier positions, handed to play() for the repeated-position check.
using PositionHashes = std::unordered_set<std::uint64_t>;

// One position. Points are bytes: 0 empty, 1 black, 2 white (stone_value), width * height of
// them (a 19 x 19 board holds 361, not room for the largest board). The hash is always the
// XOR of the zobrist keys of the stones on the board: every change of a point goes through
// put(), which keeps it so. Captures, ko and the player to move are not hashed.
class Board {
public:
    // An empty 19 x 19 board.
    Board() : Board(19, 19) {}

    // An empty board; each side at most MAX_BOARD_SIZE (a programming error otherwise).
    Board(std::uint8_t width, std::uint8_t height);

    std::uint8_t width() const { return width_; }

    std::uint8_t height() const { return height_; }

    bool on_board(Point p) const { return p.x < width_ && p.y < height_; }

    // The index of a point in points(): width * y + x.
    std::size_t index(Point p) const { return static_cast<std::size_t>(width_) * p.y + p.x; }

    // The byte at a point of the board (reading off the board is a programming error).
    std::uint8_t at(Point p) const;

    // All points, width * height bytes, rows from the top, each row from the left.
    std::span<const std::uint8_t> points() const { return {points_.data(), points_.size()}; }

    std::uint64_t hash() const { return hash_; }

    // Stones credited to each colour as taken, Black's first.
    const std::array<std::uint32_t, 2>& captures() const { return captures_; }

    std::uint32_t captures_of(Color c) const { return captures_[static_cast<std::size_t>(c)]; }

    // Where an immediate recapture is forbidden (set by a one-stone capture making a ko).
    std::optional<Point> ko() const { return ko_; }

    // Sets a point of the board to 0, 1 or 2, keeping the hash. Does not touch ko or captures.
    void put(Point p, std::uint8_t value);

    void set_ko(std::optional<Point> ko) { ko_ = ko; }

    void add_captures(Color c, std::uint32_t n) { captures_[static_cast<std::size_t>(c)] += n; }

    void set_captures(Color c, std::uint32_t n) { captures_[static_cast<std::size_t>(c)] = n; }

    bool operator==(const Board&) const = default;

private:
    std::vector<std::uint8_t> points_;  // width * height
    std::uint64_t hash_ = 0;
    std::array<std::uint32_t, 2> captures_{};
    std::optional<Point> ko_;
    std::uint8_t width_ = 0;
    std::uint8_t height_ = 0;
};

namespace board {

// An empty board: all points 0, hash 0, no captures, no ko.
Board empty(std::uint8_t width, std::uint8_t height);

// A copy without its ko; every other field equal.
Board clone(const Board& b);

// Plays c at p under the rules. `earlier` holds the hashes of the line's earlier positions
// (checked only under repeated-position rules; an empty set turns the check off). Returns the
// new board or the reason for refusing, in this order: OffBoard, Occupied, Ko, Suicide, Superko.
Result<Board, IllegalMove> play(
    const Board& b, Color c, Point p, const Rules& rules, const PositionHashes& earlier);

// Places the stone whatever the rules say (for recorded moves that play() refuses): replaces
// what is on p, removes opponent chains left without liberties, then its own chain if it has
// none. Captures counts do not change; the ko is cleared. p must be on the board.
Board force_play(const Board& b, Color c, Point p);

// A copy with the point set to 0, 1 or 2: hash updated, ko cleared, captures kept.
Board set_point(const Board& b, Point p, std::uint8_t value);

// Clears every listed point in place (points on the board only).
void remove_points(Board& b, std::span<const Point> points);

// Removes, in place, the opponent chains next to p (a stone of colour c) that have no liberty
// left; returns their points. Neighbours are looked at left, right, up, down.
std::vector<Point> capture_around(Board& b, Point p, Color c);

// The points of the chain on p, in the order a depth-first search pops them; empty when p is
// empty.
std::vector<Point> chain_at(const Board& b, Point p);

// The number of distinct empty points next to the chain on p.
std::size_t liberties(const Board& b, Point p);

// The stones of p's colour reachable from p through stones of that colour and empty points.
std::vector<Point> region_stones_at(const Board& b, Point p);

bool is_empty(const Board& b);

// The distinct points of both lists (first list first) that lie on the board and hold a stone.
std::vector<Point> stones_among(const Board& b,
                                std::span<const Point> first,
                                std::span<const Point> second);

// The points of the list that hold a stone, in list order, repeats kept (board points only).
std::vector<Point> occupied_among(const Board& b, std::span<const Point> points);

// The SGF texts of the points holding a stone of that colour, in index order (for AB and AW).
std::vector<std::string> stones_of_color(const Board& b, Color c);

// Reads a diagram: one row per non-blank line, top first; "#", "X", "x" black, "O", "o" white,
// anything else empty. Refuses no rows, unequal rows and diagrams over 25 x 25 with a message.
Result<Board, std::string> from_ascii(std::string_view diagram);

// The diagram of a board: "X" black, "O" white, "." empty, one line per row.
std::string to_ascii(const Board& b);

// The fixed handicap points of square 9, 13 and 19 boards for 2 to 9 stones, in placing order;
// empty for any other size or count.
std::vector<Point> handicap_points(std::uint8_t width, std::uint8_t height, std::uint32_t stones);

}  // namespace board

}  // namespace moriv::game
