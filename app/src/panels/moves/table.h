#pragma once
// The Moves table's data and geometry: one row per move of the line, the widths its columns
// need, the choice between one move per line and Black's and White's moves side by side, the
// columns of each, the lines of the paired layout, the tint of a row and what the list scrolls
// to. Pure over the rows' texts and a text measure, so that all of it is tested without a
// window.
//
// Thread contract: UI thread (marker texts read the catalogue); no state but the shared words
// of shape names, which any thread may ask for.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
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
// a small allocation each. Sixteen bytes: the points, and in the last byte their count or the
// mark of a list on the heap, whose address the first eight bytes then hold.
class PointList {
public:
    PointList() { bytes_[COUNT] = 0; }

    PointList(std::span<const game::Point> points) {  // NOLINT: implicit, as a vector's
        if (points.size() <= LOCAL) {
            std::memcpy(bytes_.data(), points.data(), points.size() * sizeof(game::Point));
            bytes_[COUNT] = static_cast<std::uint8_t>(points.size());
            return;
        }
        auto* heap = new std::vector<game::Point>(points.begin(), points.end());
        // The pointer's own bytes are what the list keeps.
        std::memcpy(bytes_.data(), &heap, sizeof heap);  // NOLINT(bugprone-sizeof-expression)
        bytes_[COUNT] = ON_HEAP;
    }

    PointList(const PointList& other) : PointList(other.view()) {}

    PointList(PointList&& other) noexcept : bytes_(other.bytes_) { other.bytes_[COUNT] = 0; }

    PointList& operator=(const PointList& other) {
        if (this != &other)
            *this = PointList(other.view());
        return *this;
    }

    PointList& operator=(PointList&& other) noexcept {
        if (this != &other) {
            release();
            bytes_ = other.bytes_;
            other.bytes_[COUNT] = 0;
        }
        return *this;
    }

    ~PointList() { release(); }

    std::span<const game::Point> view() const {
        if (const std::vector<game::Point>* heap = on_heap())
            return *heap;
        // Points are two bytes with no other alignment: the bytes in place are read as them.
        return {reinterpret_cast<const game::Point*>(bytes_.data()), bytes_[COUNT]};
    }

    operator std::span<const game::Point>() const { return view(); }  // NOLINT

    std::size_t size() const { return view().size(); }

    friend bool operator==(const PointList& a, const PointList& b) {
        const auto x = a.view();
        const auto y = b.view();
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    }

private:
    static constexpr std::size_t LOCAL = 7;
    static constexpr std::size_t COUNT = 15;
    static constexpr std::uint8_t ON_HEAP = 0xFF;
    static_assert(sizeof(game::Point) == 2 && alignof(game::Point) == 1);

    const std::vector<game::Point>* on_heap() const {
        if (bytes_[COUNT] != ON_HEAP)
            return nullptr;
        const std::vector<game::Point>* heap = nullptr;
        std::memcpy(&heap, bytes_.data(), sizeof heap);  // NOLINT(bugprone-sizeof-expression)
        return heap;
    }

    void release() {
        delete on_heap();
        bytes_[COUNT] = 0;
    }

    alignas(8) std::array<std::uint8_t, 16> bytes_;
};

// A short text kept in place: up to 15 bytes (a point's name, a pass in any language) in the
// 16 bytes a row gives it, a longer one on the heap. A line of a million moves would otherwise
// hold a million 32-byte strings.
class ShortText {
public:
    ShortText() { bytes_[LOCAL] = 0; }

    ShortText(std::string_view text) { assign(text); }  // NOLINT: implicit, as a string's

    ShortText(const std::string& text) : ShortText(std::string_view(text)) {}  // NOLINT

    ShortText(const char* text) : ShortText(std::string_view(text)) {}  // NOLINT

    ShortText(const ShortText& other) : ShortText(other.view()) {}

    ShortText(ShortText&& other) noexcept : bytes_(other.bytes_) { other.bytes_[LOCAL] = 0; }

    ShortText& operator=(const ShortText& other) {
        if (this != &other)
            *this = ShortText(other);
        return *this;
    }

    ShortText& operator=(ShortText&& other) noexcept {
        if (this != &other) {
            release();
            bytes_ = other.bytes_;
            other.bytes_[LOCAL] = 0;
        }
        return *this;
    }

    ~ShortText() { release(); }

    std::string_view view() const {
        if (!on_heap())
            return {bytes_.data(), static_cast<std::size_t>(bytes_[LOCAL])};
        const char* data = nullptr;
        std::uint32_t size = 0;
        std::memcpy(&data, bytes_.data(), sizeof data);
        std::memcpy(&size, bytes_.data() + sizeof data, sizeof size);
        return {data, size};
    }

    operator std::string_view() const { return view(); }  // NOLINT: implicit, as a string's

    std::string str() const { return std::string(view()); }

    bool empty() const { return view().empty(); }

    friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }

private:
    static constexpr std::size_t LOCAL = 15;
    // The last byte: the length of a text in place, or this mark for one on the heap, whose
    // address and length the first twelve bytes hold.
    static constexpr char ON_HEAP = static_cast<char>(LOCAL + 1);

    bool on_heap() const { return bytes_[LOCAL] == ON_HEAP; }

    void assign(std::string_view text) {
        if (text.size() <= LOCAL) {
            std::memcpy(bytes_.data(), text.data(), text.size());
            bytes_[LOCAL] = static_cast<char>(text.size());
            return;
        }
        char* data = new char[text.size()];
        std::memcpy(data, text.data(), text.size());
        const auto size = static_cast<std::uint32_t>(text.size());
        std::memcpy(bytes_.data(), &data, sizeof data);
        std::memcpy(bytes_.data() + sizeof data, &size, sizeof size);
        bytes_[LOCAL] = ON_HEAP;
    }

    void release() {
        if (!on_heap())
            return;
        char* data = nullptr;
        std::memcpy(&data, bytes_.data(), sizeof data);
        delete[] data;
        bytes_[LOCAL] = 0;
    }

    alignas(8) std::array<char, LOCAL + 1> bytes_;
};

// An optional text that many rows share (a figure, a point's name): one word pointing at a
// counted copy, which a copy of the row points at too. A line of a hundred thousand analysed
// moves repeats a few thousand figures; a copy of the text in each row cost an allocation a
// move. Compared by the text, as std::optional<std::string> is.
class SharedText {
    template <typename U>
    static constexpr bool makes_text = !std::is_same_v<std::remove_cvref_t<U>, SharedText> &&
                                       !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t> &&
                                       std::is_constructible_v<std::string, U&&>;

    template <typename U>
    static constexpr bool compares_with =
        !std::is_same_v<U, SharedText> && !std::is_same_v<U, std::nullopt_t> &&
        requires(const std::string& t, const U& u) {
        { t == u } -> std::convertible_to<bool>;
    };

public:
    SharedText() = default;

    SharedText(std::nullopt_t) {}  // NOLINT: implicit, as for std::optional

    template <typename U, typename = std::enable_if_t<makes_text<U>>>
    SharedText(U&& text) : held_(new Held{std::string(std::forward<U>(text))}) {}  // NOLINT

    SharedText(const SharedText& other) : held_(other.held_) {
        if (held_ != nullptr)
            held_->owners.fetch_add(1, std::memory_order_relaxed);
    }

    SharedText(SharedText&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}

    SharedText& operator=(const SharedText& other) {
        SharedText(other).swap(*this);
        return *this;
    }

    SharedText& operator=(SharedText&& other) noexcept {
        SharedText(std::move(other)).swap(*this);
        return *this;
    }

    ~SharedText() {
        if (held_ != nullptr && held_->owners.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete held_;
    }

    explicit operator bool() const { return held_ != nullptr; }

    bool has_value() const { return held_ != nullptr; }

    const std::string& operator*() const { return held_->text; }

    const std::string* operator->() const { return &held_->text; }

    friend bool operator==(const SharedText& a, const SharedText& b) {
        return a.held_ == b.held_ || (a.held_ && b.held_ && a.held_->text == b.held_->text);
    }

    friend bool operator==(const SharedText& a, std::nullopt_t) { return !a.held_; }

    // As std::optional compares with a value: equal only when it holds an equal text.
    template <typename U, typename = std::enable_if_t<compares_with<U>>>
    friend bool operator==(const SharedText& a, const U& b) {
        return a.held_ && a.held_->text == b;
    }

private:
    struct Held {
        explicit Held(std::string t) : text(std::move(t)) {}

        std::atomic<std::uint32_t> owners{1};
        std::string text;
    };

    void swap(SharedText& other) noexcept { std::swap(held_, other.held_); }

    Held* held_ = nullptr;
};

// The words of a shape's name: the catalogue's English name, which the shape help is opened
// for, and the name in the interface's language.
struct ShapeWords {
    std::string name;
    std::string title;
    auto operator<=>(const ShapeWords&) const = default;
};

// The one copy of these words in the process, which every row that names the shape points at:
// a line of a million moves names a few dozen shapes, and a copy of the words in each row cost
// a hundred bytes a move. The words of every language shown stay; they are a few thousand at
// most (the catalogue's entries and the board's point names).
const ShapeWords& shape_words(std::string_view name, std::string_view title);

// The name of the shape a move makes, and the stones that name covers.
class ShapeLabel {
public:
    ShapeLabel(const ShapeWords& words, PointList stones)
        : words_(&words), stones_(std::move(stones)) {}

    ShapeLabel(std::string_view name, std::string_view title, PointList stones = {})
        : ShapeLabel(shape_words(name, title), std::move(stones)) {}

    const std::string& name() const { return words_->name; }

    const std::string& title() const { return words_->title; }

    std::span<const game::Point> stones() const { return stones_.view(); }

    friend bool operator==(const ShapeLabel& a, const ShapeLabel& b) {
        return a.words_ == b.words_ && a.stones_ == b.stones_;
    }

private:
    const ShapeWords* words_;  // never null; words are never freed
    PointList stones_;
};

// One row of the table, laid out for size: the texts that only an analysis brings are boxed,
// the shape most moves have is kept in place, and the small fields share words.
struct MoveRow {
    std::optional<std::uint32_t> number;
    bool white = false;
    bool in_variation = false;
    std::optional<game::Point> best_point;
    std::optional<std::uint8_t> class_index;  // classes are a handful
    game::NodeKey node;
    ShortText move;
    SharedText change;  // the points the move changed its player's score by
    SharedText visits;  // its share of the visits where it was played
    SharedText best;    // the engine's first choice, when another move
    std::optional<ShapeLabel> shape;
    Boxed<ShapeLabel> best_shape;
    bool operator==(const MoveRow&) const = default;
};

// A row's shape names: its move's and the engine's choice's.
struct RowShapes {
    std::optional<ShapeLabel> shape;
    Boxed<ShapeLabel> best_shape;

    bool operator==(const RowShapes&) const = default;
};

struct MovesWidths {
    float number = 0;
    float change = 0;  // includes the class dot's 16 points
    float visits = 0;
    float name = 0;
    float move = 0;
    float best = 0;
    float shape_room = 0;  // after a move's text, for its shape's name; 0 without names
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

// The columns' widths as the texts of their cells are met, in any order and as often as not:
// each column is as wide as its heading and the widest of its texts. `measure_widths` meets
// every row's texts; the rows of a long line meet each distinct text once.
class ColumnWidths {
public:
    // `texts`: about how many texts will be met, which sizes the table of texts measured.
    ColumnWidths(const Headings& headings,
                 float widest_coordinate,
                 const widgets::Measure& measure,
                 std::size_t texts);
    ~ColumnWidths();
    ColumnWidths(const ColumnWidths&) = delete;
    ColumnWidths& operator=(const ColumnWidths&) = delete;

    // Whether the font's digits are all of one width: then a number is no wider than a larger
    // one, and only the largest number needs meeting.
    bool even_digits() const;

    void number(std::uint32_t number);

    void in_variation() { variation_ = true; }

    // A change or a share; none: the dash that stands in for it.
    void change(const SharedText& text);
    void visits(const SharedText& text);
    void move(std::string_view text);
    void best(std::string_view text);

    MovesWidths widths() const;

private:
    class Measures;
    std::unique_ptr<Measures> measures_;
    MovesWidths w_;
    float change_ = 0.0F;
    bool variation_ = false;
};

// Offsets from the left edge of a half (paired) or of the line (single).
struct MovesLayout {
    bool best_shown = true;
    float number_right = 0;
    float stone_x = 0;
    float name_x = 0;
    float name_width = 0;
    float best_width = 0;  // the best-move column's: the last, which gives way first
    float change_x = 0;
    float visits_x = 0;
    float best_x = 0;
    float move_shape_x = 0;
    float best_shape_x = 0;
    float half_width = 0;
    bool operator==(const MovesLayout&) const = default;
};

// The names the program can give a move's shape, in the language in force: the shape
// catalogue's, the star points' and the centre's, and the points' own ("4-4 Point").
std::vector<std::string> shape_titles();

// The room shape names take after a move's text in a name column: the widest of `titles`, at
// most ten font sizes (a longer name is cut there).
float shape_name_room(const std::vector<std::string>& titles, const widgets::Measure& measure);

// The widths with `room` for a shape name after each move's and each best move's text: the
// move's column takes it first; the best move's column, the last, gives way when the panel is
// short of room.
MovesWidths with_shape_names(MovesWidths widths, float room);

// Paired when the move's column, its shape names' room included, fits half the panel beside
// the fixed columns; a width that is not a number gives the single layout.
bool use_paired(const MovesWidths& widths, float available);
MovesLayout single_layout(const MovesWidths& widths, float available);
MovesLayout paired_layout(const MovesWidths& widths, float available);

// The layout's offsets and widths, laid out in points, in pixels at `points` pixels a point.
MovesLayout in_pixels(MovesLayout layout, float points);

// A line of the paired layout: a Black row on the left, a White row on the right.
struct MoveLine {
    std::optional<std::uint32_t> black;  // rows of one line, which a record's size bounds
    std::optional<std::uint32_t> white;
    bool operator==(const MoveLine&) const = default;
};

std::vector<MoveLine> pair_lines(std::span<const MoveRow> rows);

// The same lines of `count` rows, whose players `white(row)` tells.
template <typename White>
std::vector<MoveLine> pair_lines_of(std::size_t count, White white) {
    std::vector<MoveLine> lines;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!white(i)) {
            lines.push_back(MoveLine{i, std::nullopt});
        } else if (!lines.empty() && lines.back().black && !lines.back().white) {
            lines.back().white = i;
        } else {
            lines.push_back(MoveLine{std::nullopt, i});
        }
    }
    return lines;
}

// The line holding the row, in the paired lines.
std::optional<std::size_t> line_of(const std::vector<MoveLine>& lines, std::size_t row);

// The lines of the paired layout as `pair_lines` makes them, each found when asked from where
// the lines open: a row opens a line unless it is White's right after Black's. A long line
// keeps a bit a row and a count each 64 rows, not a line each two moves.
class PairedLines {
public:
    PairedLines() = default;

    // `white`: bit i % 64 of word i / 64 set when row i is White's, for `rows` rows.
    PairedLines(std::vector<std::uint64_t> white, std::size_t rows);

    // The lines of `rows` rows, whose players `white(row)` tells.
    template <typename White>
    static PairedLines of(std::size_t rows, White white) {
        std::vector<std::uint64_t> bits((rows + 63) / 64, 0);
        for (std::size_t i = 0; i < rows; ++i) {
            if (white(i))
                bits[i / 64] |= std::uint64_t{1} << (i % 64);
        }
        return PairedLines(std::move(bits), rows);
    }

    std::size_t size() const { return lines_; }

    // Line `line`, below size().
    MoveLine operator[](std::size_t line) const;

    // The line holding the row; none past the last row.
    std::optional<std::size_t> line_of(std::size_t row) const;

private:
    bool white(std::size_t row) const { return (white_[row / 64] >> (row % 64) & 1) != 0; }

    std::vector<std::uint64_t> white_;
    std::vector<std::uint64_t> opens_;   // bit set where a row opens a line
    std::vector<std::uint32_t> before_;  // the lines opened before each word's first row
    std::size_t rows_ = 0;
    std::size_t lines_ = 0;
};

// The scroll offset that puts the current line in the middle of a viewport of that height.
float centring_offset(std::optional<std::size_t> line, float pitch, float viewport_height);

// The line in the middle of a viewport of that height scrolled to `scroll`, of `lines` lines:
// the one that centring_offset would bring there. None without lines.
std::optional<std::size_t> middle_line(float scroll,
                                       float pitch,
                                       float viewport_height,
                                       std::size_t lines);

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
