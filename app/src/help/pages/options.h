#pragma once
// The settings pages' option rows: one Terms row per option of a Settings tab, whose term is
// the option's label as the window shows it and whose text is the page's sentence about it
// followed by one closing sentence that states how the option starts and, for a number, its
// range, or, for a choice, the choices.
//
// The numbers come from the program, never from the catalogue: the default from a default
// settings record built afresh for each page (never the user's own settings), the lowest and
// highest value from the same limits the Settings window's field keeps to. `number_text`
// writes them for the current language; the unit builders put the window's own unit after
// them ("75%", "8.0 s").
//
// Thread contract: UI thread only, while a page or the search index is built (catalogue
// lookups take its read lock one message at a time).
#include <cstdint>
#include <string>
#include <vector>

#include "help/book.h"

namespace moriv::app::help::pages::settings {

// The value with exactly `decimals` decimals, grouped and separated as the current language
// writes numbers ("1,000", "0.2", "0,2" in German).
std::string number_text(double value, std::uint8_t decimals);

// The number text followed straight by the unit message `unit_id` (a Settings window unit,
// such as a number field's own); the number alone when there is none.
std::string with_unit(std::string number, const char* unit_id);

// The fewest decimals, up to 2, that write a field's limit exactly (3600, 0.1, 0.05).
std::uint8_t limit_decimals(double value);

// The number text followed straight by the unit message the Settings window puts after its
// fields ("settings-unit-ms" and the others; each carries its own leading space or none).
std::string unit_ms(std::string number);
std::string unit_percent(std::string number);
std::string unit_pts(std::string number);
std::string unit_seconds(std::string number);
std::string unit_visits(std::string number);

// "help-settings-range" with $default, $min and $max: "Default 25; from 1 to 100,000."
std::string range_line(std::string default_value, std::string lowest, std::string highest);

// "help-settings-choices" with the choices joined by the list separator and the default.
std::string choices_line(const std::vector<std::string>& choices, std::string default_choice);

// "help-settings-on" or "help-settings-off", by the checkbox's default.
std::string on_off_line(bool on_by_default);

// The row: term = the label unchanged, text = the description and the closing line run
// together as two sentences, no swatch, no icon.
HelpTerm option_term(std::string label, std::string description, std::string closing);

}  // namespace moriv::app::help::pages::settings
