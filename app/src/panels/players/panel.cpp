#include "panels/players/panel.h"

#include <algorithm>
#include <string>

#include "moriv/base/text.h"
#include "moriv/game/board.h"
#include "moriv/game/node_properties.h"

#include "i18n/i18n.h"
#include "i18n/units.h"
#include "panels/summary/player_text.h"
#include "ui/access.h"
#include "widgets/text.h"

namespace moriv::app::panels::players {
namespace {

constexpr float INSET = 4.0F;
constexpr float HALF_GAP = 2.0F;
constexpr float SIDE_PADDING = 8.0F;
constexpr float ITEM_GAP = 6.0F;
constexpr float STACK_BELOW_WIDTH = 360.0F;
constexpr float STACK_FROM_HEIGHT = 56.0F;
constexpr float ROUNDING = 4.0F;
constexpr float STONE_W = 16.0F;
constexpr float STONE_RADIUS = 7.0F;
constexpr float FILL_FACTOR = 0.18F;

TimeLeft clock_of(const std::optional<game::ClockReading>& reading) {
    if (!reading)
        return {};
    if (reading->periods)
        return {TimeLeft::Kind::TimeWithPeriods, *reading->periods, reading->seconds};
    return {TimeLeft::Kind::Time, 0, reading->seconds};
}

std::optional<std::string> named(const std::optional<std::string>& text) {
    if (!text || text::trim(*text).empty())
        return std::nullopt;
    return text;
}

// A text of the strip's row, with its tooltip while hovered.
void row_text(ImDrawList* draw,
              ImVec2 at,
              const std::string& text,
              ImU32 colour,
              const char* tooltip_message,
              float clip_right) {
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    const ImVec4 clip(at.x, at.y, clip_right, at.y + size.y);
    draw->AddText(nullptr, 0.0F, at, colour, text.c_str(), nullptr, 0.0F, &clip);
    const ImVec2 end(std::min(at.x + size.x, clip_right), at.y + size.y);
    if (tooltip_message != nullptr && ImGui::IsMouseHoveringRect(at, end))
        ImGui::SetTooltip("%s", i18n::tr(tooltip_message).c_str());
}

access::Bounds bounds_of(ImVec2 min, ImVec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The sides with the clocks given.
PlayersInput sides(const game::Game& game,
                   game::NodeKey node,
                   const TimeLeft& black_clock,
                   const TimeLeft& white_clock) {
    const game::GameInfo info = game::game_info(game);
    const auto position = game.position(node);
    PlayersInput in;
    in.black = {named(info.black_player), named(info.black_rank), "black", black_clock,
                position->captures_of(game::Color::Black)};
    in.white = {named(info.white_player), named(info.white_rank), "white", white_clock,
                position->captures_of(game::Color::White)};
    in.to_play = game.to_play(node);
    return in;
}

}  // namespace

std::array<TimeLeft, 2> ClockMemo::clocks(const game::Game& game,
                                          game::NodeKey node,
                                          std::uint64_t revision) {
    // A record without a BL or WL anywhere has no clock to find: nothing is read, and what
    // the memo knew of the record before stays for its revision.
    if (game.time_left_nodes() == 0)
        return {};
    if (!valid_ || revision_ != revision || slots_ != game.stored_count()) {
        valid_ = true;
        revision_ = revision;
        slots_ = game.stored_count();
        known_.assign(slots_, 0);
        // The nodes holding readings are kept only once a reading is found: a long record
        // without clocks never needs them.
        for (auto& h : holder_)
            h.clear();
    }
    // One walk up for both colours, to the nearest node with each one's reading or known
    // answer: a node holds at most the reading of its own mover, so each node on the way is
    // read once, and every node below where a colour's answer was found gets that answer.
    chain_.clear();
    std::array<Found, 2> answer{Found::Unknown, Found::Unknown};
    std::array<game::NodeKey, 2> at_holder{};
    std::array<std::size_t, 2> below{0, 0};  // how many of the chain's nodes get the answer
    for (std::optional<game::NodeKey> at = node; at;) {
        if (const std::uint8_t known = known_[at->index]; known != 0) {
            for (std::size_t c = 0; c < 2; ++c) {
                const Found f = found_of(known, c);
                if (answer[c] == Found::Unknown && f != Found::Unknown) {
                    answer[c] = f;
                    at_holder[c] = f == Found::At ? holder_[c][at->index] : game::NodeKey{};
                    below[c] = chain_.size();
                }
            }
            if (answer[0] != Found::Unknown && answer[1] != Found::Unknown)
                break;
        }
        chain_.push_back(*at);
        ++nodes_read_;
        const game::Node& n = game.entry(*at);
        // A move's node holds its B or W: a clock needs a property more.
        if (const std::optional<game::Move> move = n.move(); move && n.properties().size() > 1) {
            const std::size_t c = move->color == game::Color::Black ? 0 : 1;
            if (answer[c] == Found::Unknown && game::own_clock(n, move->color)) {
                answer[c] = Found::At;
                at_holder[c] = *at;
                below[c] = chain_.size();
                if (answer[1 - c] != Found::Unknown)
                    break;
            }
        }
        at = n.parent();
    }
    std::array<TimeLeft, 2> out{};
    for (std::size_t c = 0; c < 2; ++c) {
        if (answer[c] == Found::Unknown) {  // the walk reached the top of the tree
            answer[c] = Found::None;
            below[c] = chain_.size();
        }
        const auto bits = static_cast<std::uint8_t>(static_cast<unsigned>(answer[c]) << (2 * c));
        for (std::size_t k = 0; k < below[c]; ++k)
            known_[chain_[k].index] |= bits;
        if (answer[c] != Found::At)
            continue;
        std::vector<game::NodeKey>& holders = holder_[c];
        if (holders.size() != slots_)
            holders.assign(slots_, game::NodeKey{});
        for (std::size_t k = 0; k < below[c]; ++k)
            holders[chain_[k].index] = at_holder[c];
        out[c] = clock_of(game::own_clock(game.entry(at_holder[c]),
                                          c == 0 ? game::Color::Black : game::Color::White));
    }
    return out;
}

PlayersInput players_input(const game::Game& game, game::NodeKey node) {
    const game::ClockReadings clocks = game::times_left(game, node);
    return sides(game, node, clock_of(clocks.black), clock_of(clocks.white));
}

PlayersInput players_input(const game::Game& game,
                           game::NodeKey node,
                           ClockMemo& clocks,
                           std::uint64_t revision) {
    const std::array<TimeLeft, 2> both = clocks.clocks(game, node, revision);
    return sides(game, node, both[0], both[1]);
}

std::string clock_text(const TimeLeft& clock) {
    switch (clock.kind) {
        case TimeLeft::Kind::None:
            return {};
        case TimeLeft::Kind::Time:
            return i18n::format_clock(clock.seconds);
        case TimeLeft::Kind::TimeWithPeriods:
            return i18n::tr("board-players-clock-periods",
                            {{"time", i18n::format_clock(clock.seconds)},
                             {"periods", std::to_string(clock.periods)}});
    }
    return {};
}

std::string captures_text(const PlayerSide& player, bool count_alone) {
    if (count_alone)
        return i18n::format_count(player.captures);
    return i18n::tr("board-players-captures", {{"count", static_cast<double>(player.captures)}});
}

float side_need(const PlayerSide& player, bool count_alone) {
    const float pt = widgets::points();
    const float gap = ITEM_GAP * pt;
    const std::string captures = captures_text(player, count_alone);
    const std::string clock = clock_text(player.clock);
    const std::string name = report::player_text({player.name, player.rank, player.colour_word});
    float need = 2 * SIDE_PADDING * pt + STONE_W * pt + gap + ImGui::CalcTextSize(name.c_str()).x +
                 gap + ImGui::CalcTextSize(captures.c_str()).x;
    if (!clock.empty())
        need += ImGui::CalcTextSize(clock.c_str()).x + gap;
    return need;
}

Strips strips(ImVec2 min, ImVec2 max, std::optional<std::array<float, 2>> needs) {
    // The strip's measures are points: they grow with the interface scale, as its text does.
    const float pt = widgets::points();
    const ImVec2 lo(min.x + INSET * pt, min.y + INSET * pt);
    const ImVec2 hi(std::max(lo.x, max.x - INSET * pt), std::max(lo.y, max.y - INSET * pt));
    Strips s;
    s.stacked = hi.x - lo.x < STACK_BELOW_WIDTH * pt && hi.y - lo.y >= STACK_FROM_HEIGHT * pt;
    if (s.stacked) {
        const float mid = (lo.y + hi.y) * 0.5F;
        s.black_min = lo;
        s.black_max = {hi.x, mid - HALF_GAP * pt};
        s.white_min = {lo.x, mid + HALF_GAP * pt};
        s.white_max = hi;
    } else {
        float mid = (lo.x + hi.x) * 0.5F;
        if (needs) {
            // The halves, unless one side needs less than its half and the other more: then
            // the one takes what it needs and the other the rest, both whole where they fit.
            const float room = hi.x - lo.x - 2 * HALF_GAP * pt;
            const float half = room / 2;
            const auto [black, white] = *needs;
            float black_width = half;
            if (black + white <= room && (black > half || white > half))
                black_width = black + (room - black - white) / 2;
            else if (black > half && white < half)
                black_width = room - white;
            else if (white > half && black < half)
                black_width = black;
            mid = lo.x + black_width + HALF_GAP * pt;
        }
        s.black_min = lo;
        s.black_max = {mid - HALF_GAP * pt, hi.y};
        s.white_min = {mid + HALF_GAP * pt, lo.y};
        s.white_max = hi;
    }
    return s;
}

void show(ImVec2 min, ImVec2 max, const PlayersInput& input) {
    std::array needs{side_need(input.black), side_need(input.white)};
    Strips s = strips(min, max, needs);
    // Side by side in a bar too short for both sides whole, the captures give up their word
    // and keep their count (the tooltip and a screen reader still say what it counts): a long
    // name beside a short one then stands whole where it would be cut.
    const float room = s.black_max.x - s.black_min.x + s.white_max.x - s.white_min.x;
    const bool count_alone = !s.stacked && needs[0] + needs[1] > room;
    if (count_alone) {
        needs = {side_need(input.black, true), side_need(input.white, true)};
        s = strips(min, max, needs);
    }
    side(s.black_min, s.black_max, game::Color::Black, input.black,
         input.to_play == game::Color::Black, input.accent, count_alone);
    side(s.white_min, s.white_max, game::Color::White, input.white,
         input.to_play == game::Color::White, input.accent, count_alone);
}

void side(ImVec2 min,
          ImVec2 max,
          game::Color colour,
          const PlayerSide& player,
          bool to_play,
          ui::Rgba accent,
          bool count_alone) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const float pt = widgets::points();
    if (to_play) {
        draw->AddRectFilled(min, max, ui::to_draw(ui::scaled(accent, FILL_FACTOR)), ROUNDING * pt);
        // The outline sits inside the strip.
        const float w = 1.5F * pt;
        draw->AddRect(ImVec2(min.x + w / 2, min.y + w / 2), ImVec2(max.x - w / 2, max.y - w / 2),
                      ui::to_draw(accent), ROUNDING * pt, 0, w);
    }
    const access::NodeId group =
        access::add(access::Role::Group, player.colour_word, {}, bounds_of(min, max));
    if (access::Node* n = access::node(group))
        n->selected = to_play;
    access::Scope in_strip(group);

    const float left = min.x + SIDE_PADDING * pt;
    const float right = max.x - SIDE_PADDING * pt;
    const float gap = ITEM_GAP * pt;
    const float centre_y = (min.y + max.y) * 0.5F;
    const float line = ImGui::GetTextLineHeight();
    const float text_y = centre_y - line * 0.5F;

    // The stone.
    const bool black = colour == game::Color::Black;
    const ImVec2 stone(left + STONE_W * pt * 0.5F, centre_y);
    draw->AddCircleFilled(stone, STONE_RADIUS * pt,
                          black ? IM_COL32(18, 18, 18, 255) : IM_COL32(236, 236, 236, 255));
    draw->AddCircle(stone, STONE_RADIUS * pt,
                    black ? IM_COL32(140, 140, 140, 255) : IM_COL32(20, 20, 20, 255), 0, pt);

    // From the right end: the captures, then the clock, each whole.
    float x = right;
    const std::string captures = captures_text(player, count_alone);
    x -= ImGui::CalcTextSize(captures.c_str()).x;
    row_text(draw, {x, text_y}, captures, ImGui::GetColorU32(ImGuiCol_TextDisabled),
             "board-players-captures-tooltip", right);
    access::add(access::Role::Text, captures_text(player, false), {},
                bounds_of({x, text_y}, {right, text_y + line}));
    const std::string clock = clock_text(player.clock);
    if (!clock.empty()) {
        const float end = x - gap;
        x = end - ImGui::CalcTextSize(clock.c_str()).x;
        row_text(draw, {x, text_y}, clock, ImGui::GetColorU32(ImGuiCol_Text),
                 "board-players-clock-tooltip", end);
        access::add(access::Role::Text, clock, {}, bounds_of({x, text_y}, {end, text_y + line}));
    }

    // The name takes what is left between the stone and the clock: whole where it fits, else
    // up to an ellipsis, whole in its tooltip and for a screen reader.
    const std::string name = report::player_text({player.name, player.rank, player.colour_word});
    const float name_left = left + STONE_W * pt + gap;
    const float name_right = std::max(name_left, x - gap);
    const std::string shown =
        widgets::fitting(name, ImGui::GetFontSize() / pt, name_right - name_left);
    const float shown_right =
        std::min(name_left + ImGui::CalcTextSize(shown.c_str()).x, name_right);
    row_text(draw, {name_left, text_y}, shown, ImGui::GetColorU32(ImGuiCol_Text), nullptr,
             name_right);
    if (shown != name &&
        ImGui::IsMouseHoveringRect({name_left, text_y}, {shown_right, text_y + line}))
        ImGui::SetTooltip("%s", name.c_str());
    access::add(access::Role::Text, name, to_play ? i18n::tr("board-players-to-play") : "",
                bounds_of({name_left, text_y}, {shown_right, text_y + line}));
}

}  // namespace moriv::app::panels::players
