#include "moriv/game/game_settings.h"

#include "moriv/sgf/values.h"

namespace moriv::game {

std::optional<GameSettings> root_settings(const sgf::PropertyList& root_properties) {
    GameSettings out;
    sgf::BoardSize size = sgf::node_size(root_properties);
    if (size.width > 25 || size.height > 25)
        return std::nullopt;
    // A side past what SGF letters can name is a board too large all the same, not a 19×19.
    if (const auto sz = sgf::node_first(root_properties, "SZ");
        sz && sgf::size_kind(*sz) == sgf::SizeKind::Large)
        return std::nullopt;
    out.width = size.width;
    out.height = size.height;
    if (auto ru = sgf::node_first(root_properties, "RU")) {
        out.rules = rules::parse_ru(*ru);
    }
    out.handicap = sgf::node_handicap(root_properties).value_or(0);
    if (auto km = sgf::node_komi(root_properties)) {
        out.komi = *km;
    } else if (out.handicap != 0) {
        out.komi = 0.0;
    } else {
        out.komi = rules::default_komi(out.rules);
    }
    return out;
}

}  // namespace moriv::game
