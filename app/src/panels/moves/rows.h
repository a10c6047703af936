#pragma once
// The Moves table's rows: one per move of the line from the root to its end, with the move's
// change and class from the review, its visit share where it was played, the engine's own
// first choice there when that was another move, and the shapes both make. Built once per
// change of the line or of the document and shared by every Moves area.
//
// Thread contract: UI thread only (the texts read the catalogue; the caches are plain state).
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/line_pass.h"

#include "panels/moves/descriptions.h"
#include "panels/moves/table.h"

namespace moriv::app::panels::moves {

// Whether the rows are built with their shape names, or without, for the table to ask only
// for the rows it draws (RowsCache::shapes).
enum class Shapes : std::uint8_t { Named, Later };

// What one row's texts are made of: its node and move, and the figures the review gives of
// the move (none where a flag says so). A line of a hundred thousand moves holds these, and
// the texts of the few dozen rows on screen.
struct RowFigures {
    game::NodeKey node;
    double change = 0.0;  // the points the move changed its player's score by
    double share = 0.0;   // its share of the visits where it was played, in percent
    std::uint32_t number = 0;
    game::Vertex move;
    game::Vertex best;  // the engine's first choice, when another move
    std::uint8_t class_index = 0;
    std::uint8_t flags = 0;

    static constexpr std::uint8_t WHITE = 1;
    static constexpr std::uint8_t IN_VARIATION = 2;
    static constexpr std::uint8_t CHANGED = 4;  // change and class_index hold figures
    static constexpr std::uint8_t SHARED = 8;   // share holds one
    static constexpr std::uint8_t BEST = 16;    // best holds a move

    bool has(std::uint8_t flag) const { return (flags & flag) != 0; }

    friend bool operator==(const RowFigures&, const RowFigures&) = default;
};

// The figures of the rows of the path from the root to `line_end`, as `build_rows` makes its
// rows of them (see there).
std::vector<RowFigures> line_figures(const game::Game& game,
                                     const review::Analyses& analyses,
                                     const review::MistakeClasses& classes,
                                     game::NodeKey line_end,
                                     const review::LinePass* pass = nullptr);

// The rows of one line, each row's texts made the first time the row is asked for and kept
// with the rows: the table draws the rows in view and the screen reader hears those, so a
// long line's first frame writes the texts of a screenful, not of every move. The rows are
// either figures made beforehand or the moves of a pass over the line, read from the pass as
// they are asked for. The columns' widths are measured from what one pass over the figures
// gathers (the largest number, the extremes of each column's figures, the points played), kept
// with the rows for every language and size after; they are `measure_widths` of the rows all
// written.
//
// Thread contract: UI thread only. A row's texts are written in the language and coordinates
// in force when the row is first asked for, and kept; RowsCache answers new rows when either
// changes, so the rows it answers are written in the ones in force.
class LineRows {
public:
    LineRows(const game::Game& game, std::vector<RowFigures> figures);
    // The rows of the pass's line (root first): `line_figures` of the pass, never copied out.
    LineRows(const game::Game& game, std::shared_ptr<const review::LinePass> pass);
    // The rows of `pass`, made again after answers from the pass `before` reads
    // (`follows(before)`): the rows at the places it read again are written when asked, every
    // other row keeps the texts `before` wrote (or writes for either, shared), and the texts of
    // figures are found among those `before` made.
    LineRows(std::shared_ptr<const review::LinePass> pass, const LineRows& before);
    ~LineRows();
    LineRows(const LineRows&) = delete;
    LineRows& operator=(const LineRows&) = delete;

    std::size_t size() const { return size_; }

    bool empty() const { return size_ == 0; }

    RowFigures figures(std::size_t index) const;

    game::NodeKey node(std::size_t index) const;

    // The row with its texts (no shape names: RowsCache::shapes names them).
    const MoveRow& operator[](std::size_t index) const;

    const MoveRow& front() const { return (*this)[0]; }

    // How many rows have had their texts written (tests).
    std::size_t written() const { return written_; }

    MovesWidths widths(const Headings& headings,
                       float widest_coordinate,
                       const widgets::Measure& measure) const;

    // The lines of the paired layout, found in the same pass as the widths' figures.
    const PairedLines& lines() const;

    // Whether `pass` was made again after answers from the pass these rows read, over the
    // same line under the same classes.
    bool follows(const review::LinePass& pass) const;

    // Made from rows before (the constructor above): whether these rows' columns are as wide
    // as those rows' were when last measured, whatever the font. Their widths were taken from
    // the figures' extremes alone, and every figure that reads is the same here.
    bool measures_kept() const { return measured_by_extremes_; }

    // The rows at these places of the pass's line (tests: those read again after an answer).
    std::vector<std::size_t> rows_at(std::span<const std::size_t> places) const;

    // The rows in order, each written as it is reached.
    class Iterator {
    public:
        using value_type = MoveRow;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;

        Iterator(const LineRows* rows, std::size_t at) : rows_(rows), at_(at) {}

        const MoveRow& operator*() const { return (*rows_)[at_]; }

        const MoveRow* operator->() const { return &(*rows_)[at_]; }

        Iterator& operator++() {
            ++at_;
            return *this;
        }

        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }

        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const LineRows* rows_ = nullptr;
        std::size_t at_ = 0;
    };

    Iterator begin() const { return {this, 0}; }

    Iterator end() const { return {this, size_}; }

    // The texts a row shows, each made once and shared by the rows that show it.
    class Texts;

    // What the widths and the lines need of every row.
    struct Summary;

private:
    const Summary& summary() const;

    // The place on the pass's line of the row's move.
    std::size_t place(std::size_t index) const {
        return places_.empty() ? index + 1 : places_[index];
    }

    // The summary with the line's played moves gathered, however long the line.
    const Summary& moves_met() const;

    static constexpr std::size_t BLOCK = 64;
    using Block = std::array<std::optional<MoveRow>, BLOCK>;

    std::vector<RowFigures> figures_;               // the rows, when made beforehand
    std::shared_ptr<const review::LinePass> pass_;  // or the pass they are read from
    std::vector<std::uint32_t> places_;  // their places on its line; none: every place after
                                         // the root holds a move
    std::size_t size_ = 0;
    std::shared_ptr<Texts> texts_;  // shared with the rows made again from these
    // Made when a row of theirs is asked. A block holds the same rows in the rows made again
    // from these after an answer that read none of its places again, and is shared with them.
    mutable std::vector<std::shared_ptr<Block>> blocks_;
    mutable std::size_t written_ = 0;
    mutable std::unique_ptr<Summary> summary_;  // made when the widths or lines are first asked
    // The widths last measured were taken from the extremes of the figures alone.
    mutable bool measured_by_extremes_ = false;
};

// The rows of the path from the root to `line_end`: nodes with a move, in path order. A move
// off the main line marks its row and every later one as in a variation. The shapes come from
// the description cache, asked with the document's revision. A pass over the same line under
// the same classes, when given, gives the line and the moves' losses.
std::vector<MoveRow> build_rows(const game::Game& game,
                                const review::Analyses& analyses,
                                const review::MistakeClasses& classes,
                                game::NodeKey line_end,
                                DescriptionCache& descriptions,
                                std::uint64_t revision,
                                Shapes shapes = Shapes::Named,
                                const review::LinePass* pass = nullptr);

// The shared words of each shape name met, looked up once a name (they are in the language).
using NamedWords = std::map<std::string, const ShapeWords*, std::less<>>;

// A row's shape names, as `build_rows` names them; `words` keeps the words of the names met.
RowShapes describe_row(const game::Game& game,
                       const MoveRow& row,
                       DescriptionCache& descriptions,
                       std::uint64_t revision,
                       NamedWords& words);

// The shared rows and what they were built for (the line's end, a revision that moves with
// the document and its analyses, the classes and the texts' generation, which a change of
// language or coordinates moves); replaced, never edited. The rows are named by `shapes`,
// row by row.
class RowsCache {
public:
    std::shared_ptr<const LineRows> rows(const game::Game& game,
                                         const review::Analyses& analyses,
                                         const review::MistakeClasses& classes,
                                         game::NodeKey line_end,
                                         std::uint64_t revision,
                                         std::shared_ptr<const review::LinePass> pass = nullptr);

    std::size_t builds() const { return builds_; }

    // How many of the answered rows were made again from the rows before after an answer,
    // rather than built whole (tests).
    std::size_t follows() const { return follows_; }

    // The shape names of the last answered rows' row `index`, worked out the first time a row
    // is asked for: a line of a hundred thousand moves names the few dozen rows on screen, not
    // every move whenever its analysis moves.
    const RowShapes& shapes(const game::Game& game,
                            std::size_t index,
                            DescriptionCache& descriptions,
                            std::uint64_t description_revision);

    // How many rows were named since the cache was made (tests).
    std::size_t named() const { return named_; }

    // A number naming the rows last answered, never given to other rows in this process
    // (0 before the first): what is derived from the rows alone is kept by it.
    std::uint64_t stamp() const { return stamp_; }

    // A number naming what the columns' widths of the rows last answered are measured from:
    // the rows' stamp, kept by the rows made again after an answer that moved none of the
    // figures the widths were taken from.
    std::uint64_t measure_stamp() const { return measure_stamp_; }

private:
    std::shared_ptr<const LineRows> rows_;
    std::uint64_t stamp_ = 0;
    std::uint64_t measure_stamp_ = 0;
    std::size_t follows_ = 0;
    game::NodeKey line_end_;
    std::uint64_t revision_ = 0;
    std::uint64_t texts_ = 0;  // the texts' generation (i18n/generation.h)
    review::MistakeClasses classes_;
    std::size_t builds_ = 0;
    // The named rows of the answered rows, by row; emptied with every new list, and when it
    // holds SHAPES_KEPT rows (a player scrolling a whole long line).
    std::unordered_map<std::size_t, RowShapes> shapes_;
    NamedWords words_;  // of the names in shapes_
    std::uint64_t shapes_revision_ = 0;
    std::size_t named_ = 0;
    static constexpr std::size_t SHAPES_KEPT = 4096;
};

// The moves a findings filter marks on the line, shared like the rows and rebuilt when the
// line's end, the revision, the filter, the classes or the findings settings change; none
// while the filter does not narrow. The findings list of the filter on the line, when given,
// is not made again.
class FindingsCache {
public:
    const std::set<game::NodeKey>* nodes(const game::Game& game,
                                         const review::Analyses& analyses,
                                         const review::MistakeClasses& classes,
                                         const review::FindingSettings& settings,
                                         const review::FindingsFilter& filter,
                                         game::NodeKey line_end,
                                         std::uint64_t revision,
                                         const std::vector<review::Finding>* found = nullptr);

    std::size_t builds() const { return builds_; }

private:
    std::optional<std::set<game::NodeKey>> nodes_;
    std::optional<review::FindingsFilter> filter_;
    game::NodeKey line_end_;
    std::uint64_t revision_ = 0;
    review::MistakeClasses classes_;
    review::FindingSettings settings_;
    std::size_t builds_ = 0;
};

// The first row at the node; none when the node has no row.
std::optional<std::size_t> row_of(const std::vector<MoveRow>& rows, game::NodeKey node);
std::optional<std::size_t> row_of(const LineRows& rows, game::NodeKey node);

// The next move after `current` on the rows when the findings set holds it.
std::optional<game::NodeKey> coming_finding(const game::Game& game,
                                            const std::vector<MoveRow>& rows,
                                            game::NodeKey current,
                                            const std::set<game::NodeKey>* findings);
std::optional<game::NodeKey> coming_finding(const game::Game& game,
                                            const LineRows& rows,
                                            game::NodeKey current,
                                            const std::set<game::NodeKey>* findings);

}  // namespace moriv::app::panels::moves
