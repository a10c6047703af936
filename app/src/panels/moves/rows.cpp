#include "panels/moves/rows.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <unordered_map>

#include "moriv/review/findings.h"

#include "i18n/board_values.h"
#include "i18n/coordinates.h"
#include "i18n/generation.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "panels/candidates/table_layout.h"
#include "panels/shape_help/shape_help.h"

namespace moriv::app::panels::moves {
namespace {

std::string move_text(const game::Vertex& v, std::uint8_t height) {
    if (auto p = v.point())
        return move_info::vertex_name(*p, height);
    return i18n::tr("units-pass");
}

// The digits a figure shows at one decimal, as a number: its tenths rounded, and the sign,
// which a negative figure that rounds to zero keeps ("-0.0"). None where ten times the figure
// lies so near a half that its rounding could differ from the decimal's; those figures, and
// those too large, are kept by their digits as text.
[[gnu::always_inline]] inline std::optional<std::int64_t> tenths_key(double value) {
    const double tenths = value * 10.0;
    const double size = std::fabs(tenths);
    if (!(size < 1e15))
        return std::nullopt;
    const auto whole = static_cast<std::int64_t>(tenths);  // toward zero
    const double part = tenths - static_cast<double>(whole);
    if (std::fabs(std::fabs(part) - 0.5) <= size * 1e-12 + 1e-12)
        return std::nullopt;
    const std::int64_t rounded = whole + (part > 0.5 ? 1 : part < -0.5 ? -1 : 0);
    return rounded * 2 + (std::signbit(value) ? 1 : 0);
}

// What a change's text is kept by: a change below 0.05 either way reads as no change.
[[gnu::always_inline]] inline double change_figure(double value) {
    return std::fabs(value) < 0.05 ? 0.0 : value;
}

std::optional<ShapeLabel> label_of(const std::optional<ShapeDiagram>& diagram, NamedWords& words) {
    if (!diagram)
        return std::nullopt;
    const game::ShapeName& d = diagram->description;
    auto known = words.find(d.name);
    if (known == words.end())
        known = words.emplace(d.name, &shape_words(d.name, shape_help::texts(d.name).title)).first;
    return ShapeLabel{*known->second, PointList(d.stones)};
}

}  // namespace

// The rows' texts of one build, each made once per text and shared by the rows that show it:
// a long line repeats a few hundred points and a few thousand figures, and a text in the
// language costs far more than finding it again. A figure is kept by its plain digits at the
// one decimal shown, which alone decide its text.
class LineRows::Texts {
public:
    explicit Texts(const game::Game& game)
        : height_(game.height()),
          width_(game.width()),
          points_(static_cast<std::size_t>(game.width()) * game.height()) {}

    std::uint8_t width() const { return width_; }

    std::uint8_t height() const { return height_; }

    const SharedText& move(const game::Vertex& v) {
        const auto p = v.point();
        SharedText& kept = !p ? pass_
                              : (p->x < width_ && p->y < height_
                                     ? points_[static_cast<std::size_t>(p->y) * width_ + p->x]
                                     : off_board_);
        if (!kept || &kept == &off_board_)
            kept = move_text(v, height_);
        return kept;
    }

    // The change of the mover's score: `format_signed_score`'s text, whose sign and digits
    // follow the value's plain digits (zero below 0.05 either way).
    SharedText change(double value) {
        if (!std::isfinite(value))
            return i18n::format_signed_score(value);
        return kept(changes_, change_figure(value),
                    [&]() { return i18n::format_signed_score(value); });
    }

    SharedText share(double percent) {
        if (!std::isfinite(percent))
            return i18n::format_percent(percent, 1);
        return kept(shares_, percent, [&]() { return i18n::format_percent(percent, 1); });
    }

private:
    struct Kept {
        std::unordered_map<std::int64_t, SharedText> by_tenths;
        std::unordered_map<std::string, SharedText> by_digits;
    };

    template <typename Make>
    static const SharedText& kept(Kept& texts, double value, Make make) {
        if (const auto key = tenths_key(value)) {
            const auto [at, fresh] = texts.by_tenths.try_emplace(*key);
            if (fresh)
                at->second = make();
            return at->second;
        }
        char digits[400];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1).ptr;
        const auto [at, fresh] = texts.by_digits.try_emplace(std::string(digits, end));
        if (fresh)
            at->second = make();
        return at->second;
    }

    std::uint8_t height_;
    std::uint8_t width_;
    std::vector<SharedText> points_;
    SharedText pass_;
    SharedText off_board_;  // named again each time: never met in a record
    Kept changes_;
    Kept shares_;
};

namespace {

// The row's change and class, from a move's point loss and its class.
void set_change(RowFigures& row, double loss, std::uint64_t class_index) {
    row.change = -loss;
    row.class_index = static_cast<std::uint8_t>(std::min<std::uint64_t>(
        class_index, std::uint64_t{std::numeric_limits<std::uint8_t>::max()}));
    row.flags |= RowFigures::CHANGED;
}

std::uint8_t row_flags(game::Color mover, bool off_main) {
    return static_cast<std::uint8_t>((mover == game::Color::White ? RowFigures::WHITE : 0) |
                                     (off_main ? RowFigures::IN_VARIATION : 0));
}

void set_played(RowFigures& row, const review::PlayedFigures& played) {
    if (played.share) {
        row.share = *played.share;
        row.flags |= RowFigures::SHARED;
    }
    if (played.best) {
        row.best = *played.best;
        row.flags |= RowFigures::BEST;
    }
}

// The figures of a move of a pass over the line, at `node`.
RowFigures figures_of(const review::LineMove& m, game::NodeKey node) {
    using review::LineMove;
    RowFigures row;
    row.node = node;
    row.number = m.move_number;
    row.move = m.mv.vertex;
    row.flags = row_flags(m.mv.color, m.has(LineMove::OFF_MAIN));
    if (m.measured)
        set_change(row, m.loss, m.class_index);
    if (m.has(LineMove::SHARED)) {
        row.share = m.share;
        row.flags |= RowFigures::SHARED;
    }
    if (m.has(LineMove::BEST)) {
        row.best = m.best;
        row.flags |= RowFigures::BEST;
    }
    return row;
}

// Whether the pass measured the moves of `line_end`'s line under the classes.
bool pass_fits(const review::LinePass* pass,
               const review::MistakeClasses& classes,
               game::NodeKey line_end) {
    return pass != nullptr && !pass->line->empty() && pass->line->back() == line_end &&
           pass->classes == classes;
}

// The figures as the pass over the line holds them: one read of each node's values.
std::vector<RowFigures> pass_figures(const review::LinePass& pass) {
    const std::vector<game::NodeKey>& path = *pass.line;
    std::vector<RowFigures> rows;
    rows.reserve(path.size());
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (pass.moves[i].has(review::LineMove::MOVED))
            rows.push_back(figures_of(pass.moves[i], path[i]));
    }
    return rows;
}

}  // namespace

std::vector<RowFigures> line_figures(const game::Game& game,
                                     const review::Analyses& analyses,
                                     const review::MistakeClasses& classes,
                                     game::NodeKey line_end,
                                     const review::LinePass* pass) {
    if (pass_fits(pass, classes, line_end))
        return pass_figures(*pass);
    std::vector<RowFigures> rows;
    const std::vector<game::NodeKey> path = game.path_to(line_end);
    rows.reserve(path.size());
    bool off_main = false;
    // Each node is the next one's parent: its entry is looked up once.
    const game::Node* parent_entry = path.empty() ? nullptr : &game.entry(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        const game::NodeKey node = path[i];
        const game::NodeKey parent = path[i - 1];
        const auto children = parent_entry->children();
        off_main = off_main || children.empty() || children.front() != node;
        const game::Node& entry = game.entry(node);
        parent_entry = &entry;
        const std::optional<game::Move> move = entry.move();
        if (!move)
            continue;
        RowFigures& row = rows.emplace_back();
        row.node = node;
        row.number = entry.move_number();
        row.move = move->vertex;
        row.flags = row_flags(move->color, off_main);
        if (const auto loss = review::move_loss(game, analyses, node))
            set_change(row, *loss, review::classes::classify(classes.thresholds, *loss));
        const review::NodeAnalysis* before = review::analysis_of(analyses, parent);
        if (before != nullptr)
            set_played(row, review::played_figures(*before, move->vertex));
    }
    return rows;
}

namespace {

// The row's texts, as its figures make them (no shape names).
void write_row(const RowFigures& f, LineRows::Texts& texts, MoveRow& row) {
    row.node = f.node;
    row.number = f.number;
    row.white = f.has(RowFigures::WHITE);
    row.in_variation = f.has(RowFigures::IN_VARIATION);
    row.move = *texts.move(f.move);
    if (f.has(RowFigures::CHANGED)) {
        row.change = texts.change(f.change);
        row.class_index = f.class_index;
    }
    if (f.has(RowFigures::SHARED))
        row.visits = texts.share(f.share);
    if (f.has(RowFigures::BEST)) {
        row.best = texts.move(f.best);
        row.best_point = f.best.point();
    }
}

}  // namespace

std::vector<MoveRow> build_rows(const game::Game& game,
                                const review::Analyses& analyses,
                                const review::MistakeClasses& classes,
                                game::NodeKey line_end,
                                DescriptionCache& descriptions,
                                std::uint64_t revision,
                                Shapes shapes,
                                const review::LinePass* pass) {
    const std::vector<RowFigures> figures = line_figures(game, analyses, classes, line_end, pass);
    std::vector<MoveRow> rows;
    rows.reserve(figures.size());
    NamedWords words;
    LineRows::Texts texts(game);
    for (const RowFigures& f : figures) {
        MoveRow& row = rows.emplace_back();
        write_row(f, texts, row);
        if (shapes != Shapes::Named)
            continue;
        const game::NodeKey parent = *game.parent(f.node);
        const game::Color mover = row.white ? game::Color::White : game::Color::Black;
        if (f.has(RowFigures::BEST))
            row.best_shape =
                label_of(descriptions.describe(game, revision, parent, {}, mover, f.best), words);
        row.shape =
            label_of(descriptions.describe(game, revision, parent, {}, mover, f.move), words);
    }
    return rows;
}

namespace {

// Keys met before: a table of open addressing, which a long line's rows ask once each.
class SeenKeys {
public:
    // True when the key is met for the first time.
    [[gnu::always_inline]] bool insert(std::int64_t key) {
        if (key == last_)
            return false;  // a line repeats its figures from row to row
        last_ = key;
        if ((size_ + 1) * 2 > slots_.size())
            grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = place(key, mask);; at = (at + 1) & mask) {
            if (slots_[at] == key)
                return false;
            if (slots_[at] == EMPTY) {
                slots_[at] = key;
                ++size_;
                return true;
            }
        }
    }

private:
    // No figure's key: they are twice a count of tenths below 1e15, and a sign.
    static constexpr std::int64_t EMPTY = std::numeric_limits<std::int64_t>::min();

    static std::size_t place(std::int64_t key, std::size_t mask) {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >>
                                        32) &
               mask;
    }

    [[gnu::noinline]] void grow() {
        std::vector<std::int64_t> old(std::max<std::size_t>(slots_.size() * 2, 256), EMPTY);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const std::int64_t key : old) {
            if (key == EMPTY)
                continue;
            std::size_t at = place(key, mask);
            while (slots_[at] != EMPTY)
                at = (at + 1) & mask;
            slots_[at] = key;
        }
    }

    std::vector<std::int64_t> slots_;
    std::size_t size_ = 0;
    std::int64_t last_ = EMPTY;
};

// The distinct figures of a column, each by the first value met: the values its texts are
// kept by (see LineRows::Texts), and every value that has no key.
class DistinctFigures {
public:
    // `key_of(value)`: the value's key, none for a value kept by its digits or not kept.
    template <typename KeyOf>
    [[gnu::always_inline]] void add(double value, KeyOf key_of) {
        // The same figure as the row before, to the bit (-0.0 and 0.0 may read apart).
        const auto bits = std::bit_cast<std::uint64_t>(value);
        if (met_ && bits == last_)
            return;
        last_ = bits;
        met_ = true;
        const std::optional<std::int64_t> key = key_of(value);
        if (!key || seen_.insert(*key))
            values_.push_back(value);
    }

    const std::vector<double>& values() const { return values_; }

private:
    SeenKeys seen_;
    std::vector<double> values_;
    std::uint64_t last_ = 0;
    bool met_ = false;
};

[[gnu::always_inline]] inline std::optional<std::int64_t> change_key(double value) {
    return std::isfinite(value) ? tenths_key(change_figure(value)) : std::nullopt;
}

[[gnu::always_inline]] inline std::optional<std::int64_t> share_key(double value) {
    return std::isfinite(value) ? tenths_key(value) : std::nullopt;
}

// The widths of the figures' columns from each distinct figure of the rows, whatever the
// font's digits.
void measure_each_figure(const LineRows& rows, LineRows::Texts& texts, ColumnWidths& widths) {
    DistinctFigures changes;
    DistinctFigures shares;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowFigures f = rows.figures(i);
        if (f.has(RowFigures::CHANGED))
            changes.add(f.change, [](double v) { return change_key(v); });
        if (f.has(RowFigures::SHARED))
            shares.add(f.share, [](double v) { return share_key(v); });
    }
    for (const double value : changes.values())
        widths.change(texts.change(value));
    for (const double value : shares.values())
        widths.visits(texts.share(value));
}

}  // namespace

// What the widths and the lines need of every row, gathered in one pass over the figures.
// Nothing of it hangs on the language or the font, so it serves every size and language the
// rows are measured in.
struct LineRows::Summary {
    // The lowest and highest of a column's figures, and whether each is a number.
    class Extremes {
    public:
        Extremes() = default;

        // Of figures already gone through.
        Extremes(double low, double high, bool finite)
            : low_(low), high_(high), spread_(finite ? 0.0 : 1.0) {}

        [[gnu::always_inline]] void add(double value) {
            low_ = std::min(low_, value);
            high_ = std::max(high_, value);
            spread_ += value - value;  // zero while every figure is finite, else not a number
        }

        bool met() const { return low_ <= high_; }

        // The same figures met, to the bit where they are numbers.
        bool same(const Extremes& other) const {
            return std::bit_cast<std::uint64_t>(low_) == std::bit_cast<std::uint64_t>(other.low_) &&
                   std::bit_cast<std::uint64_t>(high_) ==
                       std::bit_cast<std::uint64_t>(other.high_) &&
                   finite() == other.finite();
        }

        bool finite() const { return spread_ == 0.0; }

        double low() const { return low_; }

        double high() const { return high_; }

    private:
        double low_ = std::numeric_limits<double>::infinity();
        double high_ = -std::numeric_limits<double>::infinity();
        double spread_ = 0.0;
    };

    std::uint32_t largest = 0;
    std::uint8_t some = 0;      // the flags some row has
    std::uint8_t every = 0xFF;  // the flags every row has
    Extremes changes;
    Extremes shares;
    bool share_signed = false;  // a share has a minus sign (-0.0 included)
    // Each distinct move and engine's choice once, when gathered; a long line's played moves
    // are gathered only when a point's name reads wider than the widest coordinate, which the
    // column holds anyway (a pass is told by `passed`).
    bool played_gathered = false;
    bool passed = false;  // a move is a pass
    std::vector<game::Vertex> played;
    std::vector<game::Vertex> chosen;
    PairedLines lines;

    // Whether the engine's figures that the widths read are those of `other`, a summary of
    // the same line's moves (its numbers, moves and sides are the same in both).
    bool measures_as(const Summary& other) const {
        return some == other.some && every == other.every && changes.same(other.changes) &&
               shares.same(other.shares) && share_signed == other.share_signed &&
               chosen == other.chosen;
    }
};

namespace {

// The moves a table of marks holds: the board's points in order, then a pass.
std::vector<game::Vertex> marked_moves(const std::vector<std::uint8_t>& marks, std::uint8_t width) {
    std::vector<game::Vertex> out;
    const std::size_t points = marks.size() - 2;
    for (std::size_t i = 0; i < points; ++i) {
        if (marks[i] != 0)
            out.push_back(game::Vertex::at(game::Point{static_cast<std::uint8_t>(i % width),
                                                       static_cast<std::uint8_t>(i / width)}));
    }
    if (marks[points] != 0)
        out.push_back(game::Vertex::pass());
    return out;
}

// The place of a move among a table of marks by point: the board's points row by row, then a
// pass, then any point off the board.
[[gnu::always_inline]] inline std::size_t move_slot(const game::Vertex& v,
                                                    std::uint8_t width,
                                                    std::uint8_t height,
                                                    std::size_t pass) {
    // Read before the test: the optional's copy otherwise goes through memory in every row.
    const game::Point p = v.point().value_or(game::Point{});
    if (v.is_pass())
        return pass;
    return p.x < width && p.y < height ? static_cast<std::size_t>(p.y) * width + p.x : pass + 1;
}

// Whether no figure on one side of a column, from nothing out to `farthest`, reads wider than
// `farthest` itself, whose text is `farthest_width` wide. With the digits of one width, a
// figure's text is as wide as any other of its sign and count of whole digits; so it holds when
// each count's text, from `nearest` (none: the side's texts begin with one digit) out, is no
// narrower than the count's before, and the farthest's own no narrower than the last.
template <typename TextOf>
bool widens_outwards(std::optional<std::string_view> nearest,
                     double sign,
                     double farthest,
                     float farthest_width,
                     TextOf text_of,
                     const widgets::Measure& measure) {
    const double reach = std::fabs(farthest);
    if (!(reach < 1e15))
        return false;
    float before =
        nearest ? measure(*nearest, CELL_FONT_SIZE) : -std::numeric_limits<float>::infinity();
    for (double step = 1.0; step <= reach; step *= 10.0) {
        const float width = measure(text_of(sign * step), CELL_FONT_SIZE);
        if (!(width >= before))
            return false;
        before = width;
    }
    return farthest_width >= before;
}

// The widths of the figures' columns from their extremes alone, when the font's digits are of
// one width: a change reads zero, or its sign and digits, and the texts of more digits are the
// wider, so the widest of a side is its farthest figure's. False, and nothing measured into
// `widths`, where that does not hold of the font or the figures (a figure that is not a
// number, a share with a minus sign).
bool measure_extremes(const LineRows::Summary& s,
                      LineRows::Texts& texts,
                      ColumnWidths& widths,
                      const widgets::Measure& measure) {
    const auto& changes = s.changes;
    const auto& shares = s.shares;
    if (!widths.even_digits() || !changes.finite() || !shares.finite() || s.share_signed)
        return false;
    const auto width = [&](const SharedText& text) {
        return measure(*text, CELL_FONT_SIZE);
    };
    const auto change_text = [](double value) {
        return i18n::format_signed_score(value);
    };
    const auto share_text = [](double value) {
        return i18n::format_percent(value, 1);
    };
    // A change reads with a sign where it does not read as zero (format_signed_score).
    const auto signed_text = [](double value) {
        return !(std::fabs(value) < 0.05);
    };
    SharedText low;
    SharedText high;
    if (changes.met()) {
        low = texts.change(changes.low());
        high = texts.change(changes.high());
        if (changes.high() > 0 && signed_text(changes.high()) &&
            !widens_outwards(change_text(0.0), 1.0, changes.high(), width(high), change_text,
                             measure))
            return false;
        if (changes.low() < 0 && signed_text(changes.low()) &&
            !widens_outwards(std::nullopt, -1.0, changes.low(), width(low), change_text, measure))
            return false;
    }
    SharedText share;
    if (shares.met()) {
        share = texts.share(shares.high());
        if (!widens_outwards(std::nullopt, 1.0, shares.high(), width(share), share_text, measure))
            return false;
    }
    if (changes.met()) {
        widths.change(low);
        widths.change(high);
    }
    if (shares.met())
        widths.visits(share);
    return true;
}

}  // namespace

namespace {

// The flags of the rows a pass's flags give (those of the rows' figures).
std::uint8_t row_flags_of(std::uint8_t line_flags) {
    using review::LineMove;
    return static_cast<std::uint8_t>(
        ((line_flags & LineMove::OFF_MAIN) != 0 ? RowFigures::IN_VARIATION : 0) |
        ((line_flags & LineMove::SHARED) != 0 ? RowFigures::SHARED : 0) |
        ((line_flags & LineMove::BEST) != 0 ? RowFigures::BEST : 0));
}

// The distinct moves of `count` rows, each once: the board's points in order, then a pass,
// then every point off the board as met (none in a record). `move_of(row, move)` gives a row's
// move, false where the row has none to count.
template <typename MoveOf>
std::vector<game::Vertex> distinct_moves(std::size_t count,
                                         std::uint8_t width,
                                         std::uint8_t height,
                                         MoveOf move_of) {
    const std::size_t pass = static_cast<std::size_t>(width) * height;
    std::vector<std::uint8_t> marks(pass + 2, 0);
    game::Vertex v;
    for (std::size_t i = 0; i < count; ++i) {
        if (move_of(i, v))
            marks[move_slot(v, width, height, pass)] = 1;
    }
    std::vector<game::Vertex> out = marked_moves(marks, width);
    if (marks[pass + 1] != 0) {
        for (std::size_t i = 0; i < count; ++i) {
            if (move_of(i, v) && move_slot(v, width, height, pass) == pass + 1)
                out.push_back(v);
        }
    }
    return out;
}

// Below this many rows a line's played moves are gathered with the rest of the summary: fewer
// than it takes to measure the board's points' names.
constexpr std::size_t GATHERED_ROWS = 4096;

// The word with its bits in the other order.
std::uint64_t reversed_bits(std::uint64_t v) {
    v = ((v >> 1) & 0x5555555555555555ULL) | ((v & 0x5555555555555555ULL) << 1);
    v = ((v >> 2) & 0x3333333333333333ULL) | ((v & 0x3333333333333333ULL) << 2);
    v = ((v >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((v & 0x0F0F0F0F0F0F0F0FULL) << 4);
    return __builtin_bswap64(v);
}

// The summary of a pass whose every move after the root is measured, as a long analysed
// line's is: one tight walk of the moves for their flags, losses, players and passes (the
// largest number is the last move's, for the numbers count the moves from the root, and a
// move off the main line leaves every later one off it), and walks of their own for the shares
// and the engine's choices where the line has any.
std::unique_ptr<LineRows::Summary> measured_summary(const review::LinePass& pass,
                                                    std::uint8_t width,
                                                    std::uint8_t height) {
    using review::LineMove;
    using Summary = LineRows::Summary;
    auto s = std::make_unique<Summary>();
    const std::span<const LineMove> moves = std::span(pass.moves).subspan(1);
    const std::size_t rows = moves.size();
    std::vector<std::uint64_t> white((rows + 63) / 64, 0);
    std::uint8_t some = 0;
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    double sum = 0.0;  // finite only while every loss is
    std::uint8_t passed = 0;
    std::uint64_t any_white = 0;
    std::uint64_t all_white = ~std::uint64_t{0};
    const LineMove* m = moves.data();
    for (std::size_t first = 0; first < rows; first += 64) {
        const std::size_t count = std::min<std::size_t>(64, rows - first);
        // The players from the word's top bit down, turned round after.
        std::uint64_t bits = 0;
        const LineMove* const end = m + count;
#pragma GCC unroll 4
        for (; m != end; ++m) {
            some |= m->flags;
            // Kept in place where a loss is not a number: the sum tells of it.
            low = low < m->loss ? low : m->loss;
            high = high > m->loss ? high : m->loss;
            sum += m->loss;
            bits = bits << 1 | static_cast<std::uint64_t>(m->mv.color);
            passed |= static_cast<std::uint8_t>(m->mv.is_pass());
        }
        bits = reversed_bits(bits) >> (64 - count);
        white[first / 64] = bits;
        any_white |= bits;
        all_white &= bits | (count == 64 ? 0 : ~std::uint64_t{0} << count);
    }
    s->largest = moves.back().move_number;
    s->some = static_cast<std::uint8_t>(row_flags_of(some) | RowFigures::CHANGED |
                                        (any_white != 0 ? RowFigures::WHITE : 0));
    s->every = static_cast<std::uint8_t>(
        (moves.front().has(LineMove::OFF_MAIN) ? RowFigures::IN_VARIATION : 0) |
        RowFigures::CHANGED | (all_white == ~std::uint64_t{0} ? RowFigures::WHITE : 0));
    // A change is the loss with the other sign.
    s->changes = Summary::Extremes(-high, -low, std::isfinite(sum));
    if ((some & LineMove::SHARED) != 0) {
        std::uint64_t signs = 0;
        std::uint8_t every = RowFigures::SHARED;
        for (const LineMove& x : moves) {
            if (x.has(LineMove::SHARED)) {
                s->shares.add(x.share);
                signs |= std::bit_cast<std::uint64_t>(x.share);
            } else {
                every = 0;
            }
        }
        s->share_signed = (signs >> 63) != 0;
        s->every |= every;
    }
    if ((some & LineMove::BEST) != 0) {
        std::uint8_t every = RowFigures::BEST;
        s->chosen = distinct_moves(rows, width, height, [&](std::size_t i, game::Vertex& v) {
            v = moves[i].best;
            const bool best = moves[i].has(LineMove::BEST);
            every = best ? every : 0;
            return best;
        });
        s->every |= every;
    }
    s->passed = passed != 0;
    if (rows < GATHERED_ROWS) {
        s->played = distinct_moves(rows, width, height, [&](std::size_t i, game::Vertex& v) {
            v = moves[i].mv.vertex;
            return true;
        });
        s->played_gathered = true;
    }
    s->lines = PairedLines(std::move(white), rows);
    return s;
}

// Whether a point of the board has a name that reads wider than the widest coordinate.
bool wider_point(std::uint8_t width,
                 std::uint8_t height,
                 float widest_coordinate,
                 const widgets::Measure& measure) {
    const i18n::coordinates::CoordinateStyle style = i18n::coordinates::style();
    for (std::uint8_t y = 0; y < height; ++y) {
        for (std::uint8_t x = 0; x < width; ++x) {
            if (measure(i18n::coordinates::vertex_name(style, x, y, height), CELL_FONT_SIZE) >
                widest_coordinate)
                return true;
        }
    }
    return false;
}

}  // namespace

LineRows::LineRows(const game::Game& game, std::vector<RowFigures> figures)
    : figures_(std::move(figures)),
      size_(figures_.size()),
      texts_(std::make_shared<Texts>(game)),
      blocks_((size_ + BLOCK - 1) / BLOCK) {}

LineRows::LineRows(const game::Game& game, std::shared_ptr<const review::LinePass> pass)
    : pass_(std::move(pass)), texts_(std::make_shared<Texts>(game)) {
    const std::vector<review::LineMove>& moves = pass_->moves;
    const std::size_t after_root = moves.empty() ? 0 : moves.size() - 1;
    // A move measured at every place after the root: each of them holds a move, and the rows
    // are those places in order.
    const bool every_measured = pass_->measured.size() == after_root;
    if (!every_measured) {
        for (std::size_t i = 1; i < moves.size(); ++i) {
            if (moves[i].has(review::LineMove::MOVED))
                places_.push_back(static_cast<std::uint32_t>(i));
        }
    }
    const bool every_place = every_measured || places_.size() == after_root;
    if (every_place)
        places_.clear();
    size_ = every_place ? after_root : places_.size();
    blocks_.resize((size_ + BLOCK - 1) / BLOCK);
}

LineRows::LineRows(std::shared_ptr<const review::LinePass> pass, const LineRows& before)
    : pass_(std::move(pass)),
      places_(before.places_),
      size_(before.size_),
      texts_(before.texts_),
      blocks_(before.blocks_) {
    // The answers moved the figures of the rows at the places read again: each block that
    // holds one is copied and the row emptied, to be written again when asked.
    std::size_t copied = blocks_.size();
    for (const std::size_t index : rows_at(pass_->reread)) {
        std::shared_ptr<Block>& block = blocks_[index / BLOCK];
        if (!block)
            continue;
        if (copied != index / BLOCK) {
            block = std::make_shared<Block>(*block);
            copied = index / BLOCK;
        }
        (*block)[index % BLOCK].reset();
    }
    measured_by_extremes_ = before.measured_by_extremes_ && summary().measures_as(before.summary());
}

LineRows::~LineRows() = default;

bool LineRows::follows(const review::LinePass& pass) const {
    return pass_ && pass.base != 0 && pass.base == pass_->serial;
}

std::vector<std::size_t> LineRows::rows_at(std::span<const std::size_t> places) const {
    std::vector<std::size_t> rows;
    for (const std::size_t at : places) {
        if (places_.empty()) {
            if (at >= 1 && at <= size_)
                rows.push_back(at - 1);
            continue;
        }
        const auto found = std::lower_bound(places_.begin(), places_.end(), at);
        if (found != places_.end() && *found == at)
            rows.push_back(static_cast<std::size_t>(found - places_.begin()));
    }
    return rows;
}

RowFigures LineRows::figures(std::size_t index) const {
    if (!pass_)
        return figures_[index];
    const std::size_t at = place(index);
    return figures_of(pass_->moves[at], (*pass_->line)[at]);
}

game::NodeKey LineRows::node(std::size_t index) const {
    return pass_ ? (*pass_->line)[place(index)] : figures_[index].node;
}

const MoveRow& LineRows::operator[](std::size_t index) const {
    std::shared_ptr<Block>& block = blocks_[index / BLOCK];
    if (!block)
        block = std::make_shared<Block>();
    std::optional<MoveRow>& row = (*block)[index % BLOCK];
    if (!row) {
        write_row(figures(index), *texts_, row.emplace());
        ++written_;
    }
    return *row;
}

const LineRows::Summary& LineRows::summary() const {
    if (summary_)
        return *summary_;
    const std::uint8_t width = texts_->width();
    const std::uint8_t height = texts_->height();
    if (pass_ && places_.empty() && size_ > 0 && pass_->measured.size() == size_) {
        summary_ = measured_summary(*pass_, width, height);
        return *summary_;
    }
    auto s = std::make_unique<Summary>();
    std::uint32_t largest = 0;
    std::uint8_t some = 0;
    std::uint8_t every = 0xFF;
    Summary::Extremes changes;
    Summary::Extremes shares;
    std::uint64_t share_signs = 0;
    std::vector<std::uint64_t> white((size_ + 63) / 64, 0);
    for (std::size_t first = 0; first < size_; first += 64) {
        const std::size_t end = std::min(first + 64, size_);
        std::uint64_t bits = 0;
        for (std::size_t i = first; i < end; ++i) {
            const RowFigures f = figures(i);
            largest = std::max(largest, f.number);
            some |= f.flags;
            every &= f.flags;
            bits |= static_cast<std::uint64_t>(f.flags & RowFigures::WHITE) << (i - first);
            if (f.has(RowFigures::CHANGED))
                changes.add(f.change);
            if (f.has(RowFigures::SHARED)) {
                shares.add(f.share);
                share_signs |= std::bit_cast<std::uint64_t>(f.share);
            }
        }
        white[first / 64] = bits;
    }
    s->largest = largest;
    s->some = some;
    s->every = every;
    s->changes = changes;
    s->shares = shares;
    s->share_signed = (share_signs >> 63) != 0;
    s->played = distinct_moves(size_, width, height, [&](std::size_t i, game::Vertex& v) {
        v = figures(i).move;
        return true;
    });
    s->chosen = distinct_moves(size_, width, height, [&](std::size_t i, game::Vertex& v) {
        const RowFigures f = figures(i);
        v = f.best;
        return f.has(RowFigures::BEST);
    });
    s->played_gathered = true;
    s->lines = PairedLines(std::move(white), size_);
    summary_ = std::move(s);
    return *summary_;
}

const LineRows::Summary& LineRows::moves_met() const {
    const Summary& s = summary();
    if (!s.played_gathered) {
        summary_->played = distinct_moves(size_, texts_->width(), texts_->height(),
                                          [&](std::size_t i, game::Vertex& v) {
                                              v = pass_->moves[place(i)].mv.vertex;
                                              return true;
                                          });
        summary_->played_gathered = true;
    }
    return *summary_;
}

MovesWidths LineRows::widths(const Headings& headings,
                             float widest_coordinate,
                             const widgets::Measure& measure) const {
    // A long line's played moves are looked for only when a point's name reads wider than the
    // widest coordinate, which the columns are as wide as anyway; a pass is known.
    const Summary& s = summary().played_gathered || !wider_point(texts_->width(), texts_->height(),
                                                                 widest_coordinate, measure)
                           ? summary()
                           : moves_met();
    ColumnWidths widths(headings, widest_coordinate, measure,
                        s.played.size() + s.chosen.size() + 1);
    if (widths.even_digits()) {
        if (size_ > 0)
            widths.number(s.largest);
    } else {
        for (std::size_t i = 0; i < size_; ++i)
            widths.number(figures(i).number);
    }
    if ((s.some & RowFigures::IN_VARIATION) != 0)
        widths.in_variation();
    measured_by_extremes_ = measure_extremes(s, *texts_, widths, measure);
    if (!measured_by_extremes_)
        measure_each_figure(*this, *texts_, widths);
    if ((s.every & RowFigures::CHANGED) == 0)
        widths.change({});
    if ((s.every & RowFigures::SHARED) == 0)
        widths.visits({});
    if (s.played_gathered) {
        for (const game::Vertex& v : s.played)
            widths.move(*texts_->move(v));
    } else if (s.passed) {
        widths.move(*texts_->move(game::Vertex::pass()));
    }
    for (const game::Vertex& v : s.chosen)
        widths.best(*texts_->move(v));
    return widths.widths();
}

const PairedLines& LineRows::lines() const {
    return summary().lines;
}

RowShapes describe_row(const game::Game& game,
                       const MoveRow& row,
                       DescriptionCache& descriptions,
                       std::uint64_t revision,
                       NamedWords& words) {
    RowShapes out;
    const auto parent = game.parent(row.node);
    const std::optional<game::Move> move = game.node_move(row.node);
    if (!parent || !move)
        return out;
    out.shape = label_of(
        descriptions.describe(game, revision, *parent, {}, move->color, move->vertex), words);
    if (row.best && row.best_point)
        out.best_shape = label_of(descriptions.describe(game, revision, *parent, {}, move->color,
                                                        game::Vertex::at(*row.best_point)),
                                  words);
    return out;
}

const RowShapes& RowsCache::shapes(const game::Game& game,
                                   std::size_t index,
                                   DescriptionCache& descriptions,
                                   std::uint64_t description_revision) {
    static const RowShapes NONE;
    if (!rows_ || index >= rows_->size())
        return NONE;
    if (shapes_revision_ != description_revision || shapes_.size() >= SHAPES_KEPT) {
        shapes_.clear();
        words_.clear();
        shapes_revision_ = description_revision;
    }
    if (const auto kept = shapes_.find(index); kept != shapes_.end())
        return kept->second;
    ++named_;
    return shapes_
        .emplace(index,
                 describe_row(game, (*rows_)[index], descriptions, description_revision, words_))
        .first->second;
}

std::shared_ptr<const LineRows> RowsCache::rows(const game::Game& game,
                                                const review::Analyses& analyses,
                                                const review::MistakeClasses& classes,
                                                game::NodeKey line_end,
                                                std::uint64_t revision,
                                                std::shared_ptr<const review::LinePass> pass) {
    // The rows hold texts: points in the coordinates' style, figures and shape names in the
    // language, which may have changed since they were written.
    const std::uint64_t texts = i18n::catalogue_generation();
    if (rows_ && line_end_ == line_end && revision_ == revision && classes_ == classes &&
        texts_ == texts)
        return rows_;
    static std::atomic<std::uint64_t> stamps{0};
    // A pass made again after answers from the one the rows read, over the same line in the
    // same texts: the rows at the places it read again are written again, the others stay.
    if (rows_ && line_end_ == line_end && classes_ == classes && texts_ == texts && pass &&
        pass_fits(pass.get(), classes, line_end) && rows_->follows(*pass)) {
        const std::vector<std::size_t> moved = rows_->rows_at(pass->reread);
        rows_ = std::make_shared<const LineRows>(std::move(pass), *rows_);
        // A row's shape names read its engine's choice, which may have moved with its figures.
        for (const std::size_t index : moved)
            shapes_.erase(index);
        revision_ = revision;
        ++follows_;
        stamp_ = ++stamps;
        if (!rows_->measures_kept())
            measure_stamp_ = stamp_;
        return rows_;
    }
    texts_ = texts;
    // The pass over the same line under the same classes gives the rows' figures as they are
    // read, not all at once.
    rows_ = pass_fits(pass.get(), classes, line_end)
                ? std::make_shared<const LineRows>(game, std::move(pass))
                : std::make_shared<const LineRows>(game,
                                                   line_figures(game, analyses, classes, line_end));
    shapes_.clear();
    words_.clear();
    line_end_ = line_end;
    revision_ = revision;
    classes_ = classes;
    ++builds_;
    stamp_ = ++stamps;
    measure_stamp_ = stamp_;
    return rows_;
}

const std::set<game::NodeKey>* FindingsCache::nodes(const game::Game& game,
                                                    const review::Analyses& analyses,
                                                    const review::MistakeClasses& classes,
                                                    const review::FindingSettings& settings,
                                                    const review::FindingsFilter& filter,
                                                    game::NodeKey line_end,
                                                    std::uint64_t revision,
                                                    const std::vector<review::Finding>* found) {
    if (!review::filter_narrows(filter))
        return nullptr;
    if (filter_ != filter || line_end_ != line_end || revision_ != revision ||
        classes_ != classes || settings_ != settings) {
        if (found != nullptr && filter.kind != review::FindingsKind::All) {
            nodes_.emplace();
            for (const review::Finding& f : *found)
                nodes_->insert(f.node);
        } else {
            nodes_ = review::filter_nodes(game, analyses, line_end, classes, settings, filter);
        }
        filter_ = filter;
        line_end_ = line_end;
        revision_ = revision;
        classes_ = classes;
        settings_ = settings;
        ++builds_;
    }
    return nodes_ ? &*nodes_ : nullptr;
}

std::optional<std::size_t> row_of(const std::vector<MoveRow>& rows, game::NodeKey node) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].node == node)
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> row_of(const LineRows& rows, game::NodeKey node) {
    // A record read or played in order stores its main line's nodes one after the other from
    // the root, so a move's row is most often its node's place less the root's.
    if (const std::size_t guess = node.index - std::size_t{1};
        node.index > 0 && guess < rows.size() && rows.node(guess) == node)
        return guess;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows.node(i) == node)
            return i;
    }
    return std::nullopt;
}

std::optional<game::NodeKey> coming_finding(const game::Game& game,
                                            const std::vector<MoveRow>& rows,
                                            game::NodeKey current,
                                            const std::set<game::NodeKey>* findings) {
    if (findings == nullptr)
        return std::nullopt;
    for (const MoveRow& row : rows) {
        if (game.parent(row.node) == current)
            return findings->contains(row.node) ? std::optional(row.node) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<game::NodeKey> coming_finding(const game::Game& game,
                                            const LineRows& rows,
                                            game::NodeKey current,
                                            const std::set<game::NodeKey>* findings) {
    if (findings == nullptr)
        return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const game::NodeKey node = rows.node(i);
        if (game.parent(node) == current)
            return findings->contains(node) ? std::optional(node) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace moriv::app::panels::moves
