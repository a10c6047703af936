#pragma once
// The on-screen names of stored choices: board and stone themes, last-move marks, the text
// fields and slots of candidate markers, background presets, mistake classes and rule sets.
// Each value has one message; a value the catalogue does not know shows as its stored text.
//
// Thread contract: any thread (the catalogue locks itself).
#include <cstdint>
#include <string>
#include <string_view>

#include "moriv/game/rules.h"

#include "settings/values.h"

// The mark is only named here (its values are in board_style.h), so that the users of these
// names do not recompile with every change of the board style.
namespace moriv::app::board {
enum class LastMoveMark : std::uint8_t;
}

namespace moriv::app::i18n {

// The seven text slots of a candidate marker, in the order of settings::CandidateText.
enum class CandidateSlot : std::uint8_t {
    Line1,
    Line2,
    Line3,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// A board theme by its stored text ("kaya", "light_wood", "walnut", "slate", "paper",
// "night"); any other text is returned as it is.
std::string board_theme_name(std::string_view key);

// A stone theme by its stored text ("flat", "worn", "glossy", "night"); others as they are.
std::string stone_theme_name(std::string_view key);

std::string last_move_mark_name(board::LastMoveMark mark);

std::string board_field_name(settings::TextField field);

std::string board_slot_name(CandidateSlot slot);

// A background preset by its key, matched exactly ("light_gray"; "Light_gray" is no preset and
// reads as itself).
std::string background_preset_name(std::string_view key);

// A mistake class from 0, the worst: the six built-in names, then "Class 7" and on.
std::string review_class_name(std::size_t index);

// A preset rule set by name; custom rules by their record text, the same in every language.
std::string rules_name(const game::Rules& rules);

}  // namespace moriv::app::i18n
