#pragma once
// The figures written on the board's candidate markers, and the names of the board's columns
// and rows as GTP writes them (letters without I, rows counted from the bottom).
//
// Thread contract: any thread (the catalogue locks itself).
#include <cstdint>
#include <string>

#include "moriv/review/findings.h"

#include "settings/values.h"

namespace moriv::app::i18n {

// The figure with a fixed number of decimals (0 to 255), grouped, in the active language
// ("1,234.5"; "1.234,5" in German).
std::string format_fixed(double value, int decimals);

// A forced sign with an ASCII hyphen-minus and one decimal: "+1.5", "-0.3"; a value that
// reads zero at one decimal reads "0.0", without a sign (as `format_signed_score`, whose
// minus is U+2212).
std::string format_signed(double value);

// A figure already in percent: "12.5%".
std::string format_percent(double figure, int decimals);

// Visits in full below `limit`, else short: "12.3k", "123k", "1.2M".
std::string format_visits_short(std::uint32_t visits, std::uint32_t limit);

// The text of one slot of a candidate marker; `total_visits` is the visits of all candidates.
std::string format_board_value(const review::ClassifiedCandidate& candidate,
                               settings::TextField field,
                               std::uint64_t total_visits);

namespace coordinates {

// Column letters without I; past Z two letters ("AA" for 25).
std::string gtp_column_label(std::uint8_t x);
// Rows counted from the bottom ("1" for the last row).
std::string gtp_row_label(std::uint8_t height, std::uint8_t y);

}  // namespace coordinates

}  // namespace moriv::app::i18n
