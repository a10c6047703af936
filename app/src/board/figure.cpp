#include "board/figure.h"

#include <algorithm>

#include <imgui.h>

#include "fonts/fonts.h"
#include "ui/access.h"

namespace moriv::app::board {
namespace {
constexpr float CAPTION_GAP = 2.0F;
}

PlayedOut position_after_moves(const game::Game& game,
                               game::NodeKey node,
                               std::span<const FigureMove> moves,
                               std::size_t count) {
    PlayedOut out{*game.position(node), {}};
    game::Color mover = game.to_play(node);
    // A figure's line is short and shown once: repeated positions are not looked for.
    const game::PositionHashes no_history;
    const std::size_t n = std::min(count, moves.size());
    for (std::size_t i = 0; i < n; ++i) {
        const FigureMove& m = moves[i];
        if ((m.flags & 1U) != 0) {
            auto played = game::board::play(out.board, mover, game::Point{m.column, m.row},
                                            game.rules(), no_history);
            if (!played)
                break;
            out.board = std::move(*played);
            out.numbered.push_back({m.column, m.row, static_cast<std::uint32_t>(i + 1)});
        }
        mover = game::opponent(mover);
    }
    return out;
}

void figure_caption(std::string_view caption) {
    // The gap is measured from the figure drawn last, not from the toolkit's item spacing.
    const float figure_bottom = ImGui::GetItemRectMax().y;
    ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, figure_bottom + CAPTION_GAP));
    // In italics where the atlas has the face (upright otherwise), in the weak colour.
    ImFont* slanted = fonts::italic(ImGui::GetIO());
    if (slanted != nullptr)
        ImGui::PushFont(slanted);
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::PushTextWrapPos(0.0F);
    ImGui::TextUnformatted(caption.data(), caption.data() + caption.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    if (slanted != nullptr)
        ImGui::PopFont();
    if (access::listening()) {
        const ImVec2 lo = ImGui::GetItemRectMin();
        const ImVec2 hi = ImGui::GetItemRectMax();
        access::add(access::Role::Text, caption, {},
                    access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
}

}  // namespace moriv::app::board
