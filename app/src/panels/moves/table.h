#pragma once
// The Moves table's data and geometry: one row per move of the line, the widths its columns
// need, the choice between one move per line and Black's and White's moves side by side, the
// columns of each, the lines of the paired layout, the tint of a row and what the list scrolls
// to. Pure over the rows' texts and a text measure, so that all of it is tested without a
// window.
//
// Thread contract: UI thread (marker texts read the catalogue); no state.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "moriv/game/game.h"

#include "widgets/colour.h"
#include "widgets/text.h"

namespace moriv::app::panels::moves {

inline constexpr float HEADER_FONT_SIZE = 11.5F;
inline constexpr float CELL_FONT_SIZE = 13.0F;
inline constexpr float HEADER_HEIGHT = 18.0F;
inline constexpr float LINE_HEIGHT = 20.0F;

// An optional value held on the heap, compared and copied by value: one word where it is
// absent, as most of a row's texts are without an analysis, instead of the value's bytes in
// place on every row (a line of a million moves has a million rows).
template <typename T>
class Boxed {
    // What a value is made of and compared with, as for std::optional.
    template <typename U>
    static constexpr bool makes_value = !std::is_same_v<std::remove_cvref_t<U>, Boxed> &&
                                        !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t> &&
                                        !std::is_same_v<std::remove_cvref_t<U>, std::optional<T>> &&
                                        std::is_constructible_v<T, U&&>;

    template <typename U>
    static constexpr bool compares_with =
        !std::is_same_v<U, Boxed> && !std::is_same_v<U, std::nullopt_t> &&
        requires(const T& t, const U& u) {
        { t == u } -> std::convertible_to<bool>;
    };

public:
    Boxed() = default;

    Boxed(std::nullopt_t) {}  // NOLINT: implicit, as for std::optional

    // From anything a T is made of, as std::optional is.
    template <typename U, typename = std::enable_if_t<makes_value<U>>>
    Boxed(U&& value) : value_(std::make_unique<T>(std::forward<U>(value))) {}  // NOLINT

    Boxed(std::optional<T> value) {  // NOLINT
        if (value)
            value_ = std::make_unique<T>(std::move(*value));
    }

    Boxed(const Boxed& other)
        : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}

    Boxed(Boxed&&) noexcept = default;

    Boxed& operator=(const Boxed& other) {
        if (this != &other)
            value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
        return *this;
    }

    Boxed& operator=(Boxed&&) noexcept = default;
    ~Boxed() = default;

    explicit operator bool() const { return value_ != nullptr; }

    bool has_value() const { return value_ != nullptr; }

    const T& operator*() const { return *value_; }

    const T* operator->() const { return value_.get(); }

    friend bool operator==(const Boxed& a, const Boxed& b) {
        return a.value_ ? (b.value_ && *a.value_ == *b.value_) : !b.value_;
    }

    friend bool operator==(const Boxed& a, std::nullopt_t) { return !a.value_; }

    // As std::optional compares with a value: equal only when it holds an equal one.
    template <typename U, typename = std::enable_if_t<compares_with<U>>>
    friend bool operator==(const Boxed& a, const U& b) {
        return a.value_ && *a.value_ == b;
    }

private:
    std::unique_ptr<T> value_;
};

// A short list of points kept in place (a shape covers a few stones; a name of the move's
// point alone covers one), on the heap only past seven: a million labels would otherwise cost
// a small allocation each.
class PointList {
public:
    PointList() = default;

    PointList(std::span<const game::Point> points) {  // NOLINT: implicit, as a vector's
        if (points.size() <= local_.size()) {
            std::copy(points.begin(), points.end(), local_.begin());
            count_ = static_cast<std::uint8_t>(points.size());
        } else {
            heap_ = std::make_unique<std::vector<game::Point>>(points.begin(), points.end());
        }
    }

    PointList(const PointList& other) : PointList(other.view()) {}

    PointList(PointList&&) noexcept = default;

    PointList& operator=(const PointList& other) {
        if (this != &other)
            *this = PointList(other.view());
        return *this;
    }

    PointList& operator=(PointList&&) noexcept = default;
    ~PointList() = default;

    std::span<const game::Point> view() const {
        return heap_ ? std::span<const game::Point>(*heap_)
                     : std::span<const game::Point>(local_.data(), count_);
    }

    operator std::span<const game::Point>() const { return view(); }  // NOLINT

    std::size_t size() const { return view().size(); }

    friend bool operator==(const PointList& a, const PointList& b) {
        const auto x = a.view();
        const auto y = b.view();
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    }

private:
    std::array<game::Point, 7> local_{};
    std::uint8_t count_ = 0;
    std::unique_ptr<std::vector<game::Point>> heap_;
};

// The name of the shape a move makes, and the stones that name covers.
struct ShapeLabel {
    std::string name;   // the catalogue's English name, which the shape help is opened for
    std::string title;  // the name in the interface's language
    Boxed<std::string> page;
    PointList stones;
    bool operator==(const ShapeLabel&) const = default;
};

// One row of the table, laid out for size: the texts that only an analysis brings are boxed,
// and the small fields share words.
struct MoveRow {
    std::optional<std::uint32_t> number;
    bool white = false;
    bool in_variation = false;
    std::optional<game::Point> best_point;
    game::NodeKey node;
    std::string move;
    Boxed<std::string> change;  // the points the move changed its player's score by
    Boxed<std::string> visits;  // its share of the visits where it was played
    Boxed<std::string> best;    // the engine's first choice, when another move
    std::optional<std::uint64_t> class_index;
    Boxed<ShapeLabel> shape;
    Boxed<ShapeLabel> best_shape;
    bool operator==(const MoveRow&) const = default;
};

struct MovesWidths {
    float number = 0;
    float change = 0;  // includes the class dot's 16 points
    float visits = 0;
    float name = 0;
    float move = 0;
    float best = 0;
    bool operator==(const MovesWidths&) const = default;
};

// The headings measured in the header font.
struct Headings {
    std::string move_name;
    std::string change;
    std::string visits;
    std::string best;
    bool operator==(const Headings&) const = default;
};

Headings headings();

MovesWidths measure_widths(std::span<const MoveRow> rows,
                           const Headings& headings,
                           float widest_coordinate,
                           const widgets::Measure& measure);

// Offsets from the left edge of a half (paired) or of the line (single).
struct MovesLayout {
    bool best_shown = true;
    float number_right = 0;
    float stone_x = 0;
    float name_x = 0;
    float name_width = 0;
    float change_x = 0;
    float visits_x = 0;
    float best_x = 0;
    float move_shape_x = 0;
    float best_shape_x = 0;
    float half_width = 0;
    bool operator==(const MovesLayout&) const = default;
};

// Paired when the name column fits half the panel beside the fixed columns; a width that is
// not a number gives the single layout.
bool use_paired(const MovesWidths& widths, float available);
MovesLayout single_layout(const MovesWidths& widths, float available);
MovesLayout paired_layout(const MovesWidths& widths, float available);

// The layout's offsets and widths, laid out in points, in pixels at `points` pixels a point.
MovesLayout in_pixels(MovesLayout layout, float points);

// A line of the paired layout: a Black row on the left, a White row on the right.
struct MoveLine {
    std::optional<std::size_t> black;
    std::optional<std::size_t> white;
    bool operator==(const MoveLine&) const = default;
};

std::vector<MoveLine> pair_lines(std::span<const MoveRow> rows);

// The line holding the row, in the paired lines.
std::optional<std::size_t> line_of(const std::vector<MoveLine>& lines, std::size_t row);

// The scroll offset that puts the current line in the middle of a viewport of that height.
float centring_offset(std::optional<std::size_t> line, float pitch, float viewport_height);

// The blank lines after the last so that it too can reach the middle.
std::size_t trailing_lines(float viewport_height, float pitch);

// How a row is tinted and outlined.
struct RowTint {
    widgets::Colour fill = widgets::TRANSPARENT;
    std::optional<widgets::Colour> outline;
    bool operator==(const RowTint&) const = default;
};

struct RowState {
    bool current = false;
    bool next_match = false;
    bool matching = false;
    bool hovered = false;
    bool striped = false;
    bool in_variation = false;
};

RowTint row_tint(const RowState& state, widgets::Colour accent, widgets::Colour stripe);

// What a row is marked as: in a variation, then the next match or a match.
RowState marks_of(const MoveRow& row,
                  bool current,
                  const std::set<game::NodeKey>* matches,
                  std::optional<game::NodeKey> next_match);

// The marker texts of a row joined by line breaks (empty when unmarked).
std::string marker_text(const RowState& state);

}  // namespace moriv::app::panels::moves
