/*
 * Decides what the pointer previews and which candidates glow, one step per call on state the
 * caller owns. For a preview, hover_wait measures the rest on a candidate, set_preview plays the
 * candidate's line out through play_line and stores the result, and preview_applies tells each
 * board whether to show it. For activity, halos_step compares visit counts with those of the
 * previous call. Stored node keys are matched together with their document id throughout.
 */
#include "board/hover.h"

#include <algorithm>

#include "board/line_preview.h"
#include "i18n/i18n.h"

namespace moriv::app::board {
PlayedLine play_line(const game::Game& game,
                     game::NodeKey from,
                     const std::vector<game::Vertex>& line) {
    line_preview::LinePreview played = line_preview::position_after_line(game, from, line);
    PlayedLine out;
    // Taken over here, so the colour check further down has to read out.moves and no longer
    // played.moves.
    out.moves = std::move(played.moves);
    const game::Board& board = played.position;
    // The latest move at each point, so that a stone captured and played again carries only
    // its newer number; numbers of captured stones go.
    std::vector<std::uint32_t> latest(static_cast<std::size_t>(board.width()) * board.height(), 0);
    // Indexed row by row, with 0 for points that carry no number; the last entry for a point wins.
    // If moves 3 and 7 share a point, it holds 7 and the entry for 3 is dropped below.
    for (const auto& [p, k] : played.numbered)
        latest[static_cast<std::size_t>(p.y) * board.width() + p.x] = k;
    for (const auto& [p, k] : played.numbered) {
        const std::size_t i = static_cast<std::size_t>(p.y) * board.width() + p.x;
        // Move numbers start at 1, hence k - 1. The colour test drops a stone that was captured,
        // since its point no longer holds that colour.
        if (latest[i] == k && board.at(p) == game::stone_value(out.moves[k - 1].color))
            out.numbered.emplace_back(p, k);
    }
    // A copy of its own, because the played position ends with this function; copies of the
    // PlayedLine then share the one board.
    out.board = std::make_shared<const game::Board>(board);
    return out;
}

std::vector<game::Vertex> line_of(const review::ClassifiedCandidate& candidate,
                                  std::size_t prefix) {
    // Limited to the moves there are: a prefix of 9 on a variation of 5 moves gives all 5, and an
    // empty variation gives an empty line.
    const std::size_t n = std::min(candidate.pv.size(), prefix + 1);
    return std::vector<game::Vertex>(candidate.pv.begin(),
                                     candidate.pv.begin() + static_cast<std::ptrdiff_t>(n));
}

double hover_wait(HoverTimer& timer, std::optional<game::Vertex> rested_on, double now) {
    // Reports the full delay, not 0, so a caller cannot mistake resting on nothing for a finished
    // wait.
    if (!rested_on) {
        timer.candidate.reset();
        return PREVIEW_DELAY_SECONDS;
    }
    // Only the latest candidate is remembered, so coming back to an earlier one starts the wait
    // again.
    if (timer.candidate != rested_on) {
        timer.candidate = rested_on;
        timer.since = now;
        return PREVIEW_DELAY_SECONDS;
    }
    // With a rest begun at 10.0, a call at 10.15 returns about 0.05 and one at 10.3 returns 0. All
    // calls must use the same clock.
    return std::max(timer.since + PREVIEW_DELAY_SECONDS - now, 0.0);
}

void set_preview(std::optional<LinePreview>& preview,
                 const game::Game& game,
                 std::uint64_t document,
                 std::uint64_t revision,
                 game::NodeKey shown_at,
                 game::NodeKey from,
                 const review::ClassifiedCandidate& candidate,
                 std::size_t prefix,
                 bool hover_pv) {
    std::vector<game::Vertex> line = line_of(candidate, prefix);
    // The line is compared move by move as well, since the variation of a candidate can change
    // while its first move stays the same. A match avoids playing the line out again.
    if (preview && preview->document == document && preview->shown_at == shown_at &&
        preview->from == from && preview->first == candidate.mv && preview->prefix == prefix &&
        preview->revision == revision && preview->line == line) {
        preview->hover_pv = hover_pv;
        return;
    }
    LinePreview next;
    next.document = document;
    next.shown_at = shown_at;
    next.from = from;
    next.first = candidate.mv;
    next.prefix = prefix;
    next.revision = revision;
    // Must come before the next line, which moves the line away.
    next.played = play_line(game, from, line);
    next.line = std::move(line);
    next.hover_pv = hover_pv;
    next.source = PreviewSource::Board;
    preview = std::move(next);
}

bool preview_applies(const LinePreview& preview,
                     std::uint64_t document,
                     game::NodeKey current,
                     bool view_hover_pv,
                     bool pointer_over) {
    // The node that shows the preview is compared, not the one its line starts from, as the two
    // may differ. A line with no playable move has nothing to show.
    if (preview.document != document || preview.shown_at != current || preview.played.moves.empty())
        return false;
    return preview.source != PreviewSource::Board || preview.replaces || view_hover_pv ||
           (pointer_over && preview.hover_pv);
}

// The flag in the result is true for setup stones. Shift has no effect on Play.
std::optional<std::pair<game::Color, bool>> tool_stone(const Tool& tool,
                                                       game::Color to_play,
                                                       bool shift) {
    if (std::holds_alternative<tool::Play>(tool))
        return std::pair{to_play, false};
    if (std::holds_alternative<tool::SetupBlack>(tool))
        return std::pair{shift ? game::Color::White : game::Color::Black, true};
    if (std::holds_alternative<tool::SetupWhite>(tool))
        return std::pair{shift ? game::Color::Black : game::Color::White, true};
    return std::nullopt;
}

std::vector<std::pair<game::Vertex, float>> halos_step(
    HaloState& state,
    std::uint64_t document,
    game::NodeKey node,
    const std::vector<std::pair<game::Vertex, std::uint32_t>>& visits,
    bool searching,
    const std::vector<review::ClassifiedCandidate>& shown) {
    // Worked out before the state is overwritten, because the loop below needs to know whether the
    // old counts belonged to this node.
    const bool same_node = state.document == document && state.node == node;
    if (!same_node) {
        state.document = document;
        state.node = node;
        state.last_visits.clear();
        state.halos.clear();
    }
    std::vector<std::pair<game::Vertex, std::uint32_t>> gains;
    for (const auto& [mv, seen] : visits) {
        auto found = std::find_if(state.last_visits.begin(), state.last_visits.end(),
                                  [&wanted = mv](const auto& e) { return e.first == wanted; });
        // Read before the record is updated. A candidate new to a known node starts from 0, so all
        // its visits count as growth.
        const std::uint32_t before = found == state.last_visits.end() ? 0 : found->second;
        if (found == state.last_visits.end())
            state.last_visits.emplace_back(mv, seen);
        else
            found->second = seen;
        // On a new node the counts only set the baseline; otherwise visits gathered earlier would
        // light up as fresh growth. A count that fell is recorded but is no gain.
        if (same_node && seen > before)
            gains.emplace_back(mv, seen - before);
    }
    if (!gains.empty()) {
        std::uint32_t largest = 0;
        for (const auto& [mv, gain] : gains)
            largest = std::max(largest, gain);
        state.halos.clear();
        // Gains of 40, 10 and 4 give 1.0, 0.3 and 0.3, as 0.25 and 0.1 are raised to the minimum.
        // The largest gain is at least 1, so the division holds.
        for (const auto& [mv, gain] : gains)
            state.halos.emplace_back(
                mv, std::max(static_cast<float>(gain) / static_cast<float>(largest), 0.3F));
    }
    // Comes after the gains, so growth arriving with the end of the search leaves no halo behind,
    // though its visits are recorded.
    if (!searching)
        state.halos.clear();
    // Filters the result alone; a hidden candidate keeps its halo in the state and gets it back if
    // it is shown again before the halos change.
    std::vector<std::pair<game::Vertex, float>> out;
    for (const auto& [mv, strength] : state.halos) {
        const bool is_shown = std::any_of(
            shown.begin(), shown.end(),
            [&wanted = mv](const review::ClassifiedCandidate& c) { return c.mv == wanted; });
        if (is_shown)
            out.emplace_back(mv, strength);
    }
    return out;
}

// The node must belong to the given game, as it is looked up there directly.
std::optional<std::string> pass_notice(const game::Game& game,
                                       game::NodeKey node,
                                       std::uint64_t document,
                                       const FrameState& state) {
    const auto mv = game.entry(node).move();
    if (!mv || !mv->is_pass())
        return std::nullopt;
    // Only one dismissal is remembered, so clicking away the notice of another pass lets this one
    // appear again.
    if (state.dismissed_notice && state.dismissed_notice->first == document &&
        state.dismissed_notice->second == node)
        return std::nullopt;
    return i18n::tr("board-pass-notice",
                    {{"player", std::string(mv->color == game::Color::Black ? "black" : "white")}});
}

}  // namespace moriv::app::board
