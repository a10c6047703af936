/*
 * Draws the board menu's leading rows for what was right-clicked and carries out the row picked.
 * Drawing and acting are kept apart: rows only reads the application and answers a Choice that
 * owns its moves or node key, and apply alone acts on it. Without a usable line the variation row
 * stays visible but disabled, while the go-to row appears only when a placing move is found.
 */
#include "app/board/menu.h"

#include <imgui.h>

#include "moriv/base/overloaded.h"

#include "app/app.h"
#include "app/engine.h"
#include "app/input/perform.h"
#include "app/requests.h"
#include "board/placement.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "ui/access.h"

namespace moriv::app::board_menu {

std::optional<std::vector<game::Move>> candidate_line(const board::BoardView& view,
                                                      const game::Game& game,
                                                      game::NodeKey node,
                                                      game::Vertex vertex) {
    if (!view.candidates)
        return std::nullopt;
    for (const review::ClassifiedCandidate& c : view.candidates->candidates) {
        if (c.mv != vertex)
            continue;
        // An empty line ends the search with no answer; a later candidate at the same vertex is
        // not tried.
        if (c.pv.empty())
            return std::nullopt;
        std::vector<game::Move> moves;
        // Colours come from alternation alone, so a pass in the line uses up a turn too: with
        // Black to play, three vertices become Black, White, Black.
        game::Color colour = game.to_play(node);
        for (const game::Vertex v : c.pv) {
            moves.push_back(game::Move{colour, v});
            colour = game::opponent(colour);
        }
        return moves;
    }
    return std::nullopt;
}

namespace {

// Takes its bounds from the item ImGui submitted last, so the call belongs with its own row,
// before the next row is drawn. ImGui gives two corners, which become a position and a size.
void add_access(access::Role role, const std::string& name, bool disabled) {
    if (!access::listening())
        return;
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    const access::NodeId n =
        access::add(role, name, {}, access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    if (access::Node* node = access::node(n); node != nullptr && disabled)
        node->disabled = true;
}

}  // namespace

Choice rows(const App& app, const board::BoardView& view, const Target& target) {
    const game::Game& game = app.doc.game();
    const game::NodeKey node = app.doc.current;
    const std::uint8_t height = game.position(node)->height();
    Choice out;
    std::optional<std::vector<game::Move>> line;
    if (target.candidate)
        line = candidate_line(view, game, node, *target.candidate);
    if (line) {
        // The candidate is surely set here, because only a set one can have filled the line. A
        // pass has no point: it gives is_pass "yes" and an empty vertex name.
        const std::optional<game::Point> p = target.candidate->point();
        const std::string vertex =
            p ? i18n::coordinates::vertex_name(i18n::coordinates::style(), p->x, p->y, height)
              : std::string();
        const std::string text =
            i18n::tr("board-menu-add-variation-of",
                     {{"is_pass", std::string(p ? "no" : "yes")}, {"vertex", vertex}});
        if (ImGui::MenuItem(text.c_str()))
            out = choice::AddVariation{*line};
        add_access(access::Role::MenuItem, text, false);
    } else {
        const std::string text = i18n::tr("board-menu-add-variation");
        ImGui::MenuItem(text.c_str(), nullptr, false, false);
        // ImGui answers false for hovering a disabled item unless this flag is given, so without
        // it the tooltip would not show.
        if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ImGui::SetTooltip("%s", i18n::tr("board-menu-add-variation.tooltip").c_str());
        add_access(access::Role::MenuItem, text, true);
    }
    if (target.stone) {
        if (const auto placed = board::move_of_stone(game, node, *target.stone)) {
            const std::string text =
                i18n::tr("board-menu-go-to-move",
                         {{"move", std::to_string(game.entry(*placed).move_number())},
                          {"vertex", i18n::coordinates::vertex_name(i18n::coordinates::style(),
                                                                    target.stone->x,
                                                                    target.stone->y, height)}});
            if (ImGui::MenuItem(text.c_str()))
                out = choice::GoTo{*placed};
            add_access(access::Role::MenuItem, text, false);
        }
    }
    return out;
}

// The empty choice, which rows answers in a frame without a pick, does nothing here, so each
// frame's answer can be handed straight on.
void apply(App& app, const Choice& chosen) {
    std::visit(overloaded{
                   [](const std::monostate&) {},
                   [&](const choice::GoTo& go) { engine::go_to_node(app, go.node); },
                   [&](const choice::AddVariation& add) {
                       requests::BoardContext board(app);
                       // The cursor ends on the line's last move, where the user lands.
                       input::actions::play_line(board.ctx, add.moves);
                       board.finish();
                   },
               },
               chosen);
}

}  // namespace moriv::app::board_menu
