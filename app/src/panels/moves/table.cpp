#include "panels/moves/table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "i18n/i18n.h"

namespace moriv::app::panels::moves {
namespace {

constexpr float SHAPE_NAME_LIMIT = 10.0F * CELL_FONT_SIZE;
constexpr std::string_view EMPTY_CELL = "—";

const widgets::Colour AMBER_TEXT = widgets::rgb(214, 150, 40);
const widgets::Colour MATCH = widgets::rgb(130, 95, 175);
const widgets::Colour NEXT_MATCH = widgets::rgb(170, 90, 255);

// The columns every layout has, beside the name columns.
float fixed_part(const MovesWidths& w) {
    return w.number + 6.0F + 16.0F + w.change + w.visits + 40.0F;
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
        for (char digit = '1'; digit <= '9' && even_; ++digit)
            even_ = measure_(std::string_view(&digit, 1), size_) == zero;
        by_length_.fill(-1.0F);
    }

    float operator()(std::uint32_t number) {
        if (!even_)
            return measure_(std::to_string(number), size_);
        std::size_t length = 1;
        for (std::uint32_t rest = number / 10; rest != 0; rest /= 10)
            ++length;
        float& width = by_length_[length];
        if (width < 0.0F)
            width = measure_(std::string(length, '0'), size_);
        return width;
    }

private:
    const widgets::Measure& measure_;
    float size_;
    bool even_ = true;
    std::array<float, 11> by_length_{};  // by digit count: a 32-bit number has at most 10
};

}  // namespace

Headings headings() {
    return Headings{i18n::tr("board-position-move-name"), i18n::tr("board-position-column-loss"),
                    i18n::tr("board-position-column-visits"),
                    i18n::tr("board-position-column-best")};
}

MovesWidths measure_widths(std::span<const MoveRow> rows,
                           const Headings& h,
                           float widest_coordinate,
                           const widgets::Measure& measure) {
    MovesWidths w;
    const float cell = CELL_FONT_SIZE;
    w.number = measure("99", cell);
    w.change = measure(h.change, HEADER_FONT_SIZE);
    w.visits = measure(h.visits, HEADER_FONT_SIZE);
    w.name = std::max({measure(h.move_name, HEADER_FONT_SIZE), measure(h.best, HEADER_FONT_SIZE),
                       widest_coordinate});
    w.move = widest_coordinate;
    w.best = widest_coordinate;
    bool variation = false;
    float change = 0.0F;
    // A long line's rows repeat a few hundred points and figures: each text is measured once.
    std::unordered_map<std::string_view, float> measured;
    const auto cell_width = [&](std::string_view text) {
        const auto [at, fresh] = measured.try_emplace(text, 0.0F);
        if (fresh)
            at->second = measure(text, cell);
        return at->second;
    };
    NumberWidths number_width(measure, cell);
    for (const MoveRow& row : rows) {
        if (row.number)
            w.number = std::max(w.number, number_width(*row.number));
        variation = variation || row.in_variation;
        change =
            std::max(change, cell_width(row.change ? std::string_view(*row.change) : EMPTY_CELL));
        w.visits =
            std::max(w.visits, cell_width(row.visits ? std::string_view(*row.visits) : EMPTY_CELL));
        const float move = cell_width(row.move.view());
        w.move = std::max(w.move, move);
        w.name = std::max(w.name, move);
        if (row.best) {
            const float best = cell_width(*row.best);
            w.best = std::max(w.best, best);
            w.name = std::max(w.name, best);
        }
    }
    if (variation)
        w.number += 11.0F;
    w.change = std::max(w.change, change + 16.0F);
    return w;
}

bool use_paired(const MovesWidths& w, float available) {
    const float room = available * 0.5F - 12.0F - fixed_part(w);
    return std::isfinite(room) && w.name <= room;
}

MovesLayout single_layout(const MovesWidths& w, float available) {
    const float u = (available - 12.0F - fixed_part(w)) * 0.5F;
    const float name_width = std::max(w.name, std::min(u, SHAPE_NAME_LIMIT));
    MovesLayout l = columns(w, name_width, true);
    l.half_width = std::max(l.best_x + name_width, available);
    return l;
}

MovesLayout paired_layout(const MovesWidths& w, float available) {
    const float h = available * 0.5F;
    const float c = h - 12.0F - fixed_part(w);
    const bool best_shown = c * 0.5F >= w.name;
    const float name_width =
        std::max(w.name, std::min(best_shown ? c / 2.0F : c, SHAPE_NAME_LIMIT));
    MovesLayout l = columns(w, name_width, best_shown);
    l.half_width = std::max(h, best_shown ? l.best_x + name_width : l.best_x);
    return l;
}

MovesLayout in_pixels(MovesLayout l, float points) {
    for (float* x : {&l.number_right, &l.stone_x, &l.name_x, &l.name_width, &l.change_x,
                     &l.visits_x, &l.best_x, &l.move_shape_x, &l.best_shape_x, &l.half_width})
        *x *= points;
    return l;
}

const ShapeWords& shape_words(std::string_view name, std::string_view title) {
    static std::mutex lock;
    static std::set<ShapeWords, std::less<>> words;
    const std::lock_guard hold(lock);
    return *words.insert(ShapeWords{std::string(name), std::string(title)}).first;
}

std::vector<MoveLine> pair_lines(std::span<const MoveRow> rows) {
    std::vector<MoveLine> lines;
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].white) {
            lines.push_back(MoveLine{i, std::nullopt});
        } else if (!lines.empty() && lines.back().black && !lines.back().white) {
            lines.back().white = i;
        } else {
            lines.push_back(MoveLine{std::nullopt, i});
        }
    }
    return lines;
}

std::optional<std::size_t> line_of(const std::vector<MoveLine>& lines, std::size_t row) {
    // Lines hold rows in order, so the line is found by bisection on the rows they hold.
    auto first_row = [](const MoveLine& l) {
        return l.black ? *l.black : *l.white;
    };
    auto it = std::upper_bound(lines.begin(), lines.end(), row,
                               [&](std::size_t r, const MoveLine& l) { return r < first_row(l); });
    if (it == lines.begin())
        return std::nullopt;
    --it;
    if (it->black == row || it->white == row)
        return static_cast<std::size_t>(it - lines.begin());
    return std::nullopt;
}

float centring_offset(std::optional<std::size_t> line, float pitch, float viewport_height) {
    if (!line)
        return 0.0F;
    return std::max(0.0F,
                    static_cast<float>(*line) * pitch - (viewport_height - LINE_HEIGHT) * 0.5F);
}

std::size_t trailing_lines(float viewport_height, float pitch) {
    if (!(pitch > 0.0F) || !(viewport_height > 0.0F))
        return 0;
    return static_cast<std::size_t>(std::ceil(viewport_height * 0.5F / pitch));
}

RowTint row_tint(const RowState& s, widgets::Colour accent, widgets::Colour stripe) {
    RowTint t;
    const widgets::Colour base = s.in_variation ? AMBER_TEXT : accent;
    if (s.current)
        t.fill = widgets::scaled(base, 0.35F);
    else if (s.next_match)
        t.fill = widgets::scaled(NEXT_MATCH, 0.60F);
    else if (s.hovered)
        t.fill = widgets::rgb(68, 68, 68);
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
