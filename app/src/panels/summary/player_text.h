#pragma once
// A player as the review's summary names them: the record's name, or the colour's word when the
// record names nobody, with the rank in parentheses when the record gives one. The wording
// (the parentheses and the space before them included) belongs to the message "report-player",
// so that each language arranges name and rank its own way.
//
// Thread contract: reads only its argument and the message catalogue; any thread.
#include <optional>
#include <string>

namespace moriv::app::report {

struct PlayerLabel {
    std::optional<std::string> name;  // as the record gives it; an empty text is still a name
    std::optional<std::string> rank;
    std::string colour;  // "black" or "white"
};

std::string player_text(const PlayerLabel& player);

}  // namespace moriv::app::report
