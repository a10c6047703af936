/*
 * Sizes and arranges the moves table and decides how its rows are paired, found, scrolled to and
 * tinted. Texts are first measured into MovesWidths, through ColumnWidths directly or through
 * measure_widths over written rows; with_shape_names may then add room for shape names, and
 * use_paired, single_layout and paired_layout turn those widths and the space available into a
 * MovesLayout. PairedLines answers the same row-to-line questions as pair_lines and line_of, but
 * from bit words with running counts instead of a list of lines. The remaining functions keep no
 * state, apart from shape_words, which holds its entries for the life of the process behind a
 * lock.
 */
#include "panels/moves/table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "moriv/game/shapes.h"

#include "i18n/i18n.h"
#include "panels/shape_help/shape_help.h"

namespace moriv::app::panels::moves {
namespace {

// Caps both the room kept for shape names and how far a name column grows beyond its own need.
constexpr float SHAPE_NAME_LIMIT = 10.0F * CELL_FONT_SIZE;
constexpr std::string_view EMPTY_CELL = "—";

const widgets::Colour AMBER_TEXT = widgets::rgb(214, 150, 40);
const widgets::Colour MATCH = widgets::rgb(130, 95, 175);
const widgets::Colour NEXT_MATCH = widgets::rgb(170, 90, 255);

// The columns every layout has, beside the name columns.
float fixed_part(const MovesWidths& w) {
    // Must agree with `columns`: 6 before the stone, 16 for the stone, and four gaps of 10. So
    // `best_x` there comes to this sum plus the name width, and the layouts can subtract it from
    // the space to find what the names share.
    return w.number + 6.0F + 16.0F + w.change + w.visits + 40.0F;
}

// The move's column's width with its shape names whole.
float move_need(const MovesWidths& w) {
    // A shape room of 0 means that no shape names are shown, so the 6 before them is not counted
    // either.
    return w.shape_room > 0.0F ? std::max(w.name, w.move + 6.0F + w.shape_room) : w.name;
}

// The best move's column takes what is left of `rest`, as much as the move's column at most
// (its own names whole, when more), and never less than its move's text and heading.
float best_width(const MovesWidths& w, float name_width, float rest) {
    const float need =
        w.shape_room > 0.0F ? std::max(w.name, w.best + 6.0F + w.shape_room) : w.name;
    // The outer maximum wins when `rest` is too small, even below zero. The column then overruns
    // its share, and the layouts widen `half_width` to hold it.
    return std::max(w.name, std::min(rest, std::max(need, name_width)));
}

MovesLayout columns(const MovesWidths& w, float name_width, bool best_shown) {
    MovesLayout l;
    l.best_shown = best_shown;
    l.number_right = w.number;
    l.stone_x = w.number + 6.0F;
    l.name_x = w.number + 32.0F;
    l.name_width = name_width;
    l.change_x = l.name_x + name_width + 10.0F;
    l.visits_x = l.change_x + w.change + 10.0F;
    l.best_x = l.visits_x + w.visits + 10.0F;
    l.move_shape_x = w.move + 6.0F;
    l.best_shape_x = w.best + 6.0F;
    return l;
}

// The widths of the rows' numbers. The interface fonts' digits are all of one width (their
// texts' widths are the sums of their glyphs'), so every number of n digits is as wide as n
// zeros, which is measured once per length; digits of unequal widths are measured number by
// number.
class NumberWidths {
public:
    NumberWidths(const widgets::Measure& measure, float size) : measure_(measure), size_(size) {
        const float zero = measure_("0", size_);
        // Stops at the first digit whose width differs from zero's; one such digit is enough to
        // turn off the shortcuts below.
        for (char digit = '1'; digit <= '9' && even_; ++digit)
            even_ = measure_(std::string_view(&digit, 1), size_) == zero;
        by_length_.fill(-1.0F);
    }

    bool even() const { return even_; }

    // With even digits the answer is for a running maximum, not for the number itself: after 120,
    // asking for 7 returns the width of "000". ColumnWidths::number only keeps the largest, so the
    // result is the same.
    float operator()(std::uint32_t number) {
        if (!even_)
            return measure_(std::to_string(number), size_);
        // No more digits than the largest number met: no wider than it (most rows of a line).
        if (largest_ && number <= *largest_)
            return largest_width_;
        // Counts decimal digits by dividing: 120 leaves 12, then 1, then 0, giving a length of 3.
        // Zero itself counts as one digit.
        std::size_t length = 1;
        for (std::uint32_t rest = number / 10; rest != 0; rest /= 10)
            ++length;
        float& width = by_length_[length];
        if (width < 0.0F)
            width = measure_(std::string(length, '0'), size_);
        // Reached only by the first number or one above the largest so far, so it can be stored
        // without comparing again.
        largest_ = number;
        largest_width_ = width;
        return width;
    }

private:
    // Held by reference, as in CellWidths, so the measure passed in must outlive the object.
    const widgets::Measure& measure_;
    float size_;
    bool even_ = true;
    std::optional<std::uint32_t> largest_;
    float largest_width_ = 0.0F;
    std::array<float, 11> by_length_{};  // by digit count: a 32-bit number has at most 10
};

// The widths of the cells' texts, each text measured once: a long line's rows repeat a few
// hundred points and figures. A short text (a point, a figure) is found again by its bytes in
// a small table of the last ones met before the map, which would hash every row's texts.
class CellWidths {
public:
    // `texts`: about how many texts will be asked for, which sizes the table.
    CellWidths(const widgets::Measure& measure, float size, std::size_t texts)
        : measure_(measure), size_(size) {
        // Picks the smallest power of two that holds `texts`, between 16 and 8192 slots: 300 texts
        // give 512. At least 4 bits also keeps the shift by `64 - bits_` below 64, where it would
        // be undefined.
        while (bits_ < MAX_BITS && (std::size_t{1} << bits_) < texts)
            ++bits_;
        slots_.resize(std::size_t{1} << bits_);
    }

    // Texts of up to 16 bytes try the table first; longer ones go straight to the map. Two texts
    // that share a slot replace each other there, but the map still holds both widths, so neither
    // is measured again.
    float operator()(std::string_view text) {
        if (text.size() > sizeof(Slot::words))
            return measured(text);
        // The words start as zeros, so the bytes after a short text compare equal. The size is
        // compared too, since a text could itself end in zero bytes.
        Slot probe;
        std::memcpy(probe.words.data(), text.data(), text.size());
        probe.size = static_cast<std::uint8_t>(text.size());
        const std::uint64_t hash = (probe.words[0] * 0x9E3779B97F4A7C15ULL) ^
                                   ((probe.words[1] + probe.size) * 0xC2B2AE3D27D4EB4FULL);
        // The top bits choose the slot, as a multiplication mixes the input best into those. The
        // reference stays valid across `measured`, which touches the map and never resizes the
        // slots.
        Slot& slot = slots_[hash >> (64 - bits_)];
        if (slot.filled && slot.size == probe.size && slot.words[0] == probe.words[0] &&
            slot.words[1] == probe.words[1])
            return slot.width;
        probe.filled = true;
        probe.width = measured(text);
        slot = probe;
        return slot.width;
    }

private:
    // A text's bytes, zero after its end.
    struct Slot {
        std::array<std::uint64_t, 2> words{};
        std::uint8_t size = 0;
        // Tells an untouched slot from one that holds a text of no bytes, which would otherwise
        // look the same.
        bool filled = false;
        float width = 0;
    };

    // Enough for the points of a board and a few thousand figures.
    static constexpr unsigned MAX_BITS = 13;

    float measured(std::string_view text) {
        if (const auto at = widths_.find(text); at != widths_.end())
            return at->second;
        return widths_.emplace(std::string(text), measure_(text, size_)).first->second;
    }

    // Being transparent, it lets the map be searched with a string_view; a string is built only
    // when a new text is stored.
    struct Hash {
        using is_transparent = void;

        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    const widgets::Measure& measure_;
    float size_;
    unsigned bits_ = 4;
    std::vector<Slot> slots_;
    std::unordered_map<std::string, float, Hash, std::equal_to<>> widths_;
};

}  // namespace

Headings headings() {
    return Headings{i18n::tr("board-position-move-name"), i18n::tr("board-position-column-loss"),
                    i18n::tr("board-position-column-visits"),
                    i18n::tr("board-position-column-best")};
}

class ColumnWidths::Measures {
public:
    Measures(const widgets::Measure& measure, std::size_t texts)
        : cell(measure, CELL_FONT_SIZE, texts), number(measure, CELL_FONT_SIZE) {}

    CellWidths cell;
    NumberWidths number;
};

ColumnWidths::ColumnWidths(const Headings& h,
                           float widest_coordinate,
                           const widgets::Measure& measure,
                           std::size_t texts)
    : measures_(std::make_unique<Measures>(measure, texts)) {
    // Two digits at the least, so with even digits the column keeps one width for all move numbers
    // up to 99.
    w_.number = measure("99", CELL_FONT_SIZE);
    w_.change = measure(h.change, HEADER_FONT_SIZE);
    w_.visits = measure(h.visits, HEADER_FONT_SIZE);
    // `name` is the least width of both name columns, so it takes in both headings and, later, the
    // texts of moves and best moves alike.
    w_.name = std::max({measure(h.move_name, HEADER_FONT_SIZE), measure(h.best, HEADER_FONT_SIZE),
                        widest_coordinate});
    w_.move = widest_coordinate;
    w_.best = widest_coordinate;
}

// Defined here because Measures is complete only in this file, and its owner needs the full type
// to destroy it.
ColumnWidths::~ColumnWidths() = default;

// When true, numbers of equal length are equally wide, so the largest number alone settles the
// column.
bool ColumnWidths::even_digits() const {
    return measures_->number.even();
}

void ColumnWidths::number(std::uint32_t number) {
    w_.number = std::max(w_.number, measures_->number(number));
}

// Kept apart from the heading's width in `w_.change`, because only the cells' texts get the extra
// 16 in `widths`. A null text is measured as the dash.
void ColumnWidths::change(const SharedText& text) {
    change_ = std::max(change_, measures_->cell(text ? std::string_view(*text) : EMPTY_CELL));
}

void ColumnWidths::visits(const SharedText& text) {
    w_.visits = std::max(w_.visits, measures_->cell(text ? std::string_view(*text) : EMPTY_CELL));
}

void ColumnWidths::move(std::string_view text) {
    const float move = measures_->cell(text);
    w_.move = std::max(w_.move, move);
    w_.name = std::max(w_.name, move);
}

void ColumnWidths::best(std::string_view text) {
    const float best = measures_->cell(text);
    w_.best = std::max(w_.best, best);
    w_.name = std::max(w_.name, best);
}

// Works on a copy, so the additions are not piled up when it is called again, and more rows can be
// fed in between.
MovesWidths ColumnWidths::widths() const {
    MovesWidths w = w_;
    if (variation_)
        w.number += 11.0F;
    w.change = std::max(w.change, change_ + 16.0F);
    return w;
}

MovesWidths measure_widths(std::span<const MoveRow> rows,
                           const Headings& h,
                           float widest_coordinate,
                           const widgets::Measure& measure) {
    ColumnWidths widths(h, widest_coordinate, measure, rows.size());
    bool unchanged = false;  // a row without a change: the dash stands in its column
    bool unvisited = false;
    for (const MoveRow& row : rows) {
        if (row.number)
            widths.number(*row.number);
        if (row.in_variation)
            widths.in_variation();
        if (row.change)
            widths.change(row.change);
        else
            unchanged = true;
        if (row.visits)
            widths.visits(row.visits);
        else
            unvisited = true;
        widths.move(row.move.view());
        if (row.best)
            widths.best(*row.best);
    }
    // The dash has one width however many rows show it, so it is measured once after the loop
    // instead of for each empty cell.
    if (unchanged)
        widths.change({});
    if (unvisited)
        widths.visits({});
    return widths.widths();
}

std::vector<std::string> shape_titles() {
    std::vector<std::string> out;
    for (const game::ShapeEntry& entry : game::shapes::catalogue())
        out.push_back(shape_help::texts(entry.name).title);
    for (const char* name : {"Hoshi", "Tengen"})
        out.push_back(shape_help::texts(name).title);
    // A point is named by its distances from the two nearest edges: the nearer at most 6, the
    // farther at most 13 on the largest board.
    for (int near = 1; near <= 6; ++near) {
        for (int far = near; far <= 13; ++far)
            out.push_back(
                shape_help::texts(std::to_string(near) + "-" + std::to_string(far) + " Point")
                    .title);
    }
    return out;
}

// No titles give 0, which the layouts read as no shape names. A title wider than the limit does
// not widen the room.
float shape_name_room(const std::vector<std::string>& titles, const widgets::Measure& measure) {
    float widest = 0.0F;
    for (const std::string& title : titles)
        widest = std::max(widest, measure(title, CELL_FONT_SIZE));
    return std::min(widest, SHAPE_NAME_LIMIT);
}

MovesWidths with_shape_names(MovesWidths w, float room) {
    w.shape_room = room;
    return w;
}

// Half the space, less 12 and the fixed columns, must hold the move's column with its names whole;
// the best move's column is not required. With 800 available and 200 fixed, the room is 400 - 12 -
// 200 = 188. An infinite or NaN width answers false.
bool use_paired(const MovesWidths& w, float available) {
    const float room = available * 0.5F - 12.0F - fixed_part(w);
    return std::isfinite(room) && move_need(w) <= room;
}

MovesLayout single_layout(const MovesWidths& w, float available) {
    const float both = available - 12.0F - fixed_part(w);  // what the two name columns share
    const float u = both * 0.5F;
    const float wanted = std::max(move_need(w), std::min(u, SHAPE_NAME_LIMIT));
    // Holds back `w.name` for the best move's column. With 200 to share, a move need of 160 and a
    // `w.name` of 60, the move's column gets 140 and the best move's 60.
    const float name_width = std::max(w.name, std::min(wanted, both - w.name));
    MovesLayout l = columns(w, name_width, true);
    l.best_width = best_width(w, name_width, both - name_width);
    // Here this is the width of the whole table. It exceeds `available` when the columns at their
    // least widths do not fit.
    l.half_width = std::max(l.best_x + l.best_width, available);
    return l;
}

MovesLayout paired_layout(const MovesWidths& w, float available) {
    const float h = available * 0.5F;
    const float c = h - 12.0F - fixed_part(w);
    // The best move's column is dropped when it would get less than its least width: of 188, a
    // move need of 140 leaves 48, too little for a `w.name` of 60. The move's column may then grow
    // into all of `c`, up to the limit.
    const bool best_shown = c - move_need(w) >= w.name;
    const float name_width =
        std::max(move_need(w), std::min(best_shown ? c / 2.0F : c, SHAPE_NAME_LIMIT));
    MovesLayout l = columns(w, name_width, best_shown);
    l.best_width = best_shown ? best_width(w, name_width, c - name_width) : 0.0F;
    l.half_width = std::max(h, best_shown ? l.best_x + l.best_width : l.best_x);
    return l;
}

// Each length has to be in this list; a field added to the layout and left out here would stay in
// points while the others are scaled.
MovesLayout in_pixels(MovesLayout l, float points) {
    for (float* x :
         {&l.number_right, &l.stone_x, &l.name_x, &l.name_width, &l.best_width, &l.change_x,
          &l.visits_x, &l.best_x, &l.move_shape_x, &l.best_shape_x, &l.half_width})
        *x *= points;
    return l;
}

// Returns the entry already stored when an equal one exists. Set nodes do not move and nothing is
// erased, so the reference stays good after the lock is released, whatever is inserted later.
const ShapeWords& shape_words(std::string_view name, std::string_view title) {
    static std::mutex lock;
    static std::set<ShapeWords, std::less<>> words;
    const std::lock_guard hold(lock);
    return *words.insert(ShapeWords{std::string(name), std::string(title)}).first;
}

std::vector<MoveLine> pair_lines(std::span<const MoveRow> rows) {
    return pair_lines_of(rows.size(), [&](std::size_t i) { return rows[i].white; });
}

std::optional<std::size_t> line_of(const std::vector<MoveLine>& lines, std::size_t row) {
    // Lines hold rows in order, so the line is found by bisection on the rows they hold.
    auto first_row = [](const MoveLine& l) {
        // Relies on a line holding at least one row: without a black row, the white one is read
        // unchecked.
        return l.black ? *l.black : *l.white;
    };
    // Finds the first line that starts after `row`; the one before it is the only line that can
    // hold the row. The check that follows rejects a row past the end of the last line.
    auto it = std::upper_bound(lines.begin(), lines.end(), row,
                               [&](std::size_t r, const MoveLine& l) { return r < first_row(l); });
    if (it == lines.begin())
        return std::nullopt;
    --it;
    if (it->black == row || it->white == row)
        return static_cast<std::size_t>(it - lines.begin());
    return std::nullopt;
}

PairedLines::PairedLines(std::vector<std::uint64_t> white, std::size_t rows)
    : white_(std::move(white)), rows_(rows) {
    const std::size_t words = (rows + 63) / 64;
    // Missing words become zeros, which stand for black rows, and surplus words are dropped.
    white_.resize(words, 0);
    opens_.resize(words);
    before_.resize(words);
    // Row 0 opens the first line, as if a White row came before it.
    std::uint64_t carry = 1;
    std::size_t lines = 0;
    for (std::size_t w = 0; w < words; ++w) {
        const std::size_t left = rows - w * 64;
        // Masks off the bits past the last row, which would otherwise count as black rows and open
        // lines. A full word is handled apart because shifting by 64 is undefined.
        const std::uint64_t used = left >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
        const std::uint64_t white_rows = white_[w] & used;
        white_[w] = white_rows;
        // A row opens a line if it is black, or white after another white. For black, white,
        // white, black the white bits are 0110 and the opening bits 1101, lowest bit first row:
        // rows 0, 2 and 3 open lines, and row 1 joins row 0.
        const std::uint64_t opens = (~white_rows | (white_rows << 1 | carry)) & used;
        // Passes the colour of the word's last row on, so a white row at the start of the next
        // word knows whether it follows a white one.
        carry = white_rows >> 63;
        before_[w] = static_cast<std::uint32_t>(lines);
        opens_[w] = opens;
        lines += static_cast<std::size_t>(std::popcount(opens));
    }
    lines_ = lines;
}

// `line` must be below the number of lines. The bisection takes the last word with no more than
// `line` lines opened before it.
MoveLine PairedLines::operator[](std::size_t line) const {
    // The word where the line opens, then its opening row among the word's.
    const auto word =
        static_cast<std::size_t>(std::upper_bound(before_.begin(), before_.end(), line) -
                                 before_.begin()) -
        1;
    std::uint64_t opens = opens_[word];
    for (std::size_t skip = line - before_[word]; skip > 0; --skip)
        opens &= opens - 1;
    const std::size_t row = word * 64 + static_cast<std::size_t>(std::countr_zero(opens));
    const auto at = static_cast<std::uint32_t>(row);
    // A white row that opens a line has no black partner, so it stands alone; a black one takes
    // the next row in if that is white.
    if (white(row))
        return MoveLine{std::nullopt, at};
    if (row + 1 < rows_ && white(row + 1))
        return MoveLine{at, at + 1};
    return MoveLine{at, std::nullopt};
}

std::optional<std::size_t> PairedLines::line_of(std::size_t row) const {
    if (row >= rows_)
        return std::nullopt;
    const std::size_t word = row / 64;
    const std::size_t bit = row % 64;
    const std::uint64_t upto = bit == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << bit) - 1;
    // Counts the openings up to and including this row, less one for a place from 0. If a word
    // starts with the white half of a pair, its own count is 0 and the result is the last line of
    // the word before.
    return before_[word] + static_cast<std::size_t>(std::popcount(opens_[word] & upto)) - 1;
}

float centring_offset(std::optional<std::size_t> line, float pitch, float viewport_height) {
    if (!line)
        return 0.0F;
    return std::max(0.0F,
                    static_cast<float>(*line) * pitch - (viewport_height - LINE_HEIGHT) * 0.5F);
}

std::optional<std::size_t> middle_line(float scroll,
                                       float pitch,
                                       float viewport_height,
                                       std::size_t lines) {
    if (lines == 0)
        return std::nullopt;
    const float at = (scroll + (viewport_height - LINE_HEIGHT) * 0.5F) / pitch;
    // Written as a negation so that NaN, which fails every comparison, is caught here too and
    // never reaches the cast.
    if (!(at > 0.0F))  // before the first line, and no pitch or offset to tell
        return 0;
    // Capped before the cast, since converting a float too large for the integer type is
    // undefined; then held to the last line.
    return std::min(static_cast<std::size_t>(std::min(std::round(at), 1e9F)), lines - 1);
}

std::size_t trailing_lines(float viewport_height, float pitch) {
    if (!(pitch > 0.0F) || !(viewport_height > 0.0F))
        return 0;
    // Half a viewport of lines, rounded up: a height of 410 at a pitch of 20 gives 10.25, so 11.
    return static_cast<std::size_t>(std::ceil(viewport_height * 0.5F / pitch));
}

// The first state that holds sets the fill, so hovering does not hide the current row or the next
// match, but does cover a plain match, a variation and the stripe. The outline is chosen
// separately and ignores hovering.
RowTint row_tint(const RowState& s, widgets::Colour accent, widgets::Colour stripe) {
    RowTint t;
    const widgets::Colour base = s.in_variation ? AMBER_TEXT : accent;
    if (s.current)
        t.fill = widgets::scaled(base, 0.35F);
    else if (s.next_match)
        t.fill = widgets::scaled(NEXT_MATCH, 0.60F);
    else if (s.hovered)
        t.fill = widgets::pointed_row_fill();
    else if (s.matching)
        t.fill = widgets::scaled(MATCH, s.striped ? 0.24F : 0.17F);
    else if (s.in_variation)
        t.fill = widgets::scaled(AMBER_TEXT, s.striped ? 0.20F : 0.13F);
    else if (s.striped)
        t.fill = stripe;
    if (s.current)
        t.outline = base;
    else if (s.next_match)
        t.outline = NEXT_MATCH;
    return t;
}

// The current row is never marked as the next match, but can still be marked as matching.
// `striped` and `hovered` are left for the caller to set.
RowState marks_of(const MoveRow& row,
                  bool current,
                  const std::set<game::NodeKey>* matches,
                  std::optional<game::NodeKey> next_match) {
    RowState s;
    s.current = current;
    s.in_variation = row.in_variation;
    s.next_match = !current && next_match == row.node;
    s.matching = !s.next_match && matches != nullptr && matches->contains(row.node);
    return s;
}

// One line per mark, with no newline at the end, and empty when nothing applies. The next match's
// text takes the place of the plain match's, even if both flags are set.
std::string marker_text(const RowState& s) {
    std::vector<std::string> parts;
    if (s.in_variation)
        parts.push_back(i18n::tr("board-position-branch"));
    if (s.next_match)
        parts.push_back(i18n::tr("board-position-next-match"));
    else if (s.matching)
        parts.push_back(i18n::tr("board-position-match"));
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty())
            out += '\n';
        out += p;
    }
    return out;
}

}  // namespace moriv::app::panels::moves
