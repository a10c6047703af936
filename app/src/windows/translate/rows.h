#pragma once
// Two rows of the Help Translate window's foot on their own, for copies of the window that
// work on texts of their own: the translator's name and contact, and the row of the folder,
// Reload, Reset and Submit buttons.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace moriv::app::windows::translate {

// "Your name (optional)" and a field 140 points wide on `name`, then "Contact (optional)"
// and one on `contact`, on one row.
void identity_row(std::string& name, std::string& contact);

enum class FootButton : std::uint8_t { OpenFolder, Reload, Reset, Submit };

// Open folder, Reload, Reset… and Submit… on one row; Submit is greyed and inert while
// `edited` (the number of edited messages) is 0. Answers the button clicked in this frame.
std::optional<FootButton> button_row(const std::size_t& edited);

}  // namespace moriv::app::windows::translate
