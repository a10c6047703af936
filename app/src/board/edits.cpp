#include "board/edits.h"

#include <utility>

#include "moriv/game/node_properties.h"

#include "i18n/i18n.h"
#include "notices.h"

namespace moriv::app {

bool apply_edit(ActionContext& context, game::Command command) {
    const ActionContext::Steps before = context.steps();
    auto result =
        game::history::apply(context.history, context.game, context.cursor, std::move(command));
    if (!result) {
        context.notices.warn(board_edits::command_error_text(result.error()));
        return false;
    }
    context.applied(before, result.value());
    return true;
}

}  // namespace moriv::app

namespace moriv::app::board_edits {

std::optional<game::Command> region_command(const game::Game& game,
                                            game::NodeKey node,
                                            const RegionEdit& edit) {
    std::vector<game::Command> commands;
    if (edit.regions && (*edit.regions != game.analysis_regions() ||
                         edit.exclusions != game.analysis_exclusions())) {
        commands.emplace_back(game::command::SetRegions{*edit.regions, edit.exclusions, node});
    }
    if (!edit.points.empty()) {
        game::command::SetSetupPoints set{node, {}};
        set.entries.reserve(edit.points.size());
        for (const PointEdit& p : edit.points)
            set.entries.emplace_back(game::Point{p.x, p.y}, p.value);
        commands.emplace_back(std::move(set));
    }
    if (commands.empty())
        return std::nullopt;
    if (commands.size() == 1)
        return std::move(commands.front());
    return game::Command(game::command::Batch{std::move(commands)});
}

void remove_drawing(ActionContext& context, std::size_t index) {
    std::vector<game::Drawing> drawings = game::drawing_of(context.game.entry(context.cursor));
    if (index >= drawings.size())
        return;
    drawings.erase(drawings.begin() + static_cast<std::ptrdiff_t>(index));
    apply_edit(context, game::command::SetDrawings{context.cursor, std::move(drawings)});
}

std::string command_error_text(const game::CommandError& error) {
    using Kind = game::CommandError::Kind;
    std::string reason;
    switch (error.kind) {
        case Kind::TooLarge:
            return game_error_text(game::game_error::BoardTooLarge{});
        case Kind::IllegalMove:
            reason = std::string(game::kind_word(error.reason));
            break;
        case Kind::NoSuchNode:
        case Kind::CannotDeleteRoot:
        case Kind::InvalidShift:
        case Kind::HasMoves:
        case Kind::InvalidIdentifier:
            break;
    }
    const i18n::FluentArgs args{{"kind", std::string(game::kind_word(error))},
                                {"reason", std::move(reason)}};
    return i18n::lookup("errors-command", args).value_or("[errors-command]");
}

std::string game_error_text(const game::GameError& error) {
    // The largest side is an identifier in the message, not a number for the locale to format.
    const i18n::FluentArgs args{{"kind", std::string(game::kind_word(error))},
                                {"max", std::to_string(game::GAME_MAX_SIDE)}};
    return i18n::lookup("errors-game", args).value_or("[errors-game]");
}

}  // namespace moriv::app::board_edits
