#include "panels/moves/rows.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>

#include "moriv/review/findings.h"

#include "i18n/board_values.h"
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
std::optional<std::int64_t> tenths_key(double value) {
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

// The rows' texts of one build, each made once per text and shared by the rows that show it:
// a long line repeats a few hundred points and a few thousand figures, and a text in the
// language costs far more than finding it again. A figure is kept by its plain digits at the
// one decimal shown, which alone decide its text.
class RowTexts {
public:
    explicit RowTexts(const game::Game& game)
        : height_(game.height()),
          width_(game.width()),
          points_(static_cast<std::size_t>(game.width()) * game.height()) {}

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
        return kept(changes_, std::fabs(value) < 0.05 ? 0.0 : value,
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

// The shared words of each shape name met while the rows are built, looked up once a name.
using NamedWords = std::map<std::string, const ShapeWords*, std::less<>>;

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

std::vector<MoveRow> build_rows(const game::Game& game,
                                const review::Analyses& analyses,
                                const review::MistakeClasses& classes,
                                game::NodeKey line_end,
                                DescriptionCache& descriptions,
                                std::uint64_t revision,
                                Shapes shapes,
                                const review::LinePass* pass) {
    std::vector<MoveRow> rows;
    if (pass != nullptr &&
        (pass->line->empty() || pass->line->back() != line_end || pass->classes != classes))
        pass = nullptr;
    const std::vector<game::NodeKey> own =
        pass != nullptr ? std::vector<game::NodeKey>{} : game.path_to(line_end);
    const std::vector<game::NodeKey>& path = pass != nullptr ? *pass->line : own;
    rows.reserve(path.size());
    NamedWords words;
    RowTexts texts(game);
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
        MoveRow& row = rows.emplace_back();
        row.node = node;
        row.number = entry.move_number();
        row.white = move->color == game::Color::White;
        row.move = *texts.move(move->vertex);
        row.in_variation = off_main;
        const std::optional<double> loss =
            pass != nullptr
                ? (pass->moves[i].measured ? std::optional(pass->moves[i].loss) : std::nullopt)
                : review::move_loss(game, analyses, node);
        if (loss) {
            row.change = texts.change(-*loss);
            row.class_index = static_cast<std::uint8_t>(
                std::min<std::uint64_t>(review::classes::classify(classes.thresholds, *loss),
                                        std::uint64_t{std::numeric_limits<std::uint8_t>::max()}));
        }
        if (const review::NodeAnalysis* before = review::analysis_of(analyses, parent)) {
            std::uint64_t total = 0;
            for (const auto& [mv, candidate] : before->candidates)
                total += candidate.visits;
            const review::Candidate* played = review::candidate_for_move(*before, move->vertex);
            if (played != nullptr && total > 0)
                row.visits = texts.share(static_cast<double>(played->visits) * 100.0 /
                                         static_cast<double>(total));
            const review::Candidate* best = review::best_candidate(*before);
            if (best != nullptr && !(best->mv == move->vertex)) {
                row.best = texts.move(best->mv);
                row.best_point = best->mv.point();
                if (shapes == Shapes::Named)
                    row.best_shape = label_of(
                        descriptions.describe(game, revision, parent, {}, move->color, best->mv),
                        words);
            }
        }
        if (shapes == Shapes::Named)
            row.shape = label_of(
                descriptions.describe(game, revision, parent, {}, move->color, move->vertex),
                words);
    }
    return rows;
}

RowShapes describe_row(const game::Game& game,
                       const MoveRow& row,
                       DescriptionCache& descriptions,
                       std::uint64_t revision) {
    RowShapes out;
    const auto parent = game.parent(row.node);
    const std::optional<game::Move> move = game.node_move(row.node);
    if (!parent || !move)
        return out;
    NamedWords words;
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
        shapes_revision_ = description_revision;
    }
    if (const auto kept = shapes_.find(index); kept != shapes_.end())
        return kept->second;
    ++named_;
    return shapes_
        .emplace(index, describe_row(game, (*rows_)[index], descriptions, description_revision))
        .first->second;
}

std::shared_ptr<const std::vector<MoveRow>> RowsCache::rows(const game::Game& game,
                                                            const review::Analyses& analyses,
                                                            const review::MistakeClasses& classes,
                                                            game::NodeKey line_end,
                                                            DescriptionCache& descriptions,
                                                            std::uint64_t revision,
                                                            std::uint64_t description_revision,
                                                            const review::LinePass* pass) {
    // The rows hold texts: points in the coordinates' style, figures and shape names in the
    // language, which may have changed since they were written.
    const std::uint64_t texts = i18n::catalogue_generation();
    if (rows_ && line_end_ == line_end && revision_ == revision && classes_ == classes &&
        texts_ == texts)
        return rows_;
    texts_ = texts;
    rows_ = std::make_shared<const std::vector<MoveRow>>(
        build_rows(game, analyses, classes, line_end, descriptions, description_revision,
                   Shapes::Later, pass));
    shapes_.clear();
    line_end_ = line_end;
    revision_ = revision;
    classes_ = classes;
    ++builds_;
    static std::atomic<std::uint64_t> stamps{0};
    stamp_ = ++stamps;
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

}  // namespace moriv::app::panels::moves
