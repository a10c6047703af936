#pragma once
// What the Count window keeps in the application while the program runs: the count-as choice
// (not a setting) and the text the board leaves for the point under the pointer.
//
// Thread contract: UI thread only.
#include <optional>
#include <string>

#include "board/action_context.h"

namespace moriv::app::count {

struct CountState {
    // None: count by the record's own rules.
    CountingChoice choice;
    std::optional<std::string> hover_text;
};

}  // namespace moriv::app::count
