/*
 * Flattens a player's optional fields into plain string arguments for one catalogue message.
 */
#include "panels/summary/player_text.h"

#include "i18n/i18n.h"

namespace moriv::app::report {

std::string player_text(const PlayerLabel& player) {
    // Absent name or rank is passed as empty text, so "who" and "has_rank" carry the difference
    // from a present but empty one.
    return i18n::tr("report-player", {{"who", player.name ? std::string("named") : player.colour},
                                      {"player", player.name.value_or("")},
                                      {"has_rank", std::string(player.rank ? "yes" : "no")},
                                      {"rank", player.rank.value_or("")}});
}

}  // namespace moriv::app::report
