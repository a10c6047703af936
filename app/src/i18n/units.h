#pragma once
// Quantities with their units, signs and separators in the active language: every unit, sign
// and separator is a message of the units group, and these functions only choose the message,
// the unit and the rounding. Numbers go through numbers::format_number (grouped, a fixed count
// of decimals) unless a message takes them as numbers.
//
// Thread contract: any thread (the catalogue locks itself); no state is kept.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace moriv::app::i18n {

namespace render {

// Independent items joined by "units-list-separator" (", "). None gives the empty text; one
// item is returned unchanged.
std::string list(const std::vector<std::string>& items);
std::string list(std::span<const std::string_view> items);

// The facts of a details strip, joined by "units-detail-separator" (" · ").
std::string details(const std::vector<std::string>& items);

// Whole clauses, which may hold commas of their own, joined by "units-clause-separator" ("; ").
std::string clauses(const std::vector<std::string>& items);

// Whole sentences run into one paragraph with "units-sentence-separator" (" ").
std::string sentences(const std::vector<std::string>& items);

}  // namespace render

// Bytes in units of 1,000: "999 B", "1.0 kB", up to TB (1,500.0 TB past that). The unit is
// chosen before rounding, so 999,999 bytes read "1,000.0 kB".
std::string format_size(std::uint64_t bytes);

// Bytes in units of 1,024 up to GiB: "1,023 B", "1.0 KiB", and "5.0 GiB/s" per second.
std::string format_byte_size(std::uint64_t bytes, bool per_second);

// A count written short from a thousand on: "999", "1.5K", "175.4M", "10.0B".
std::string format_count(std::uint64_t count);

// A score lead from Black's point of view: "B+3.5", "W+0.1", "Even" below 0.05 points.
std::string format_lead(double lead);

// format_lead with " ±" and the deviation when it is finite and above 0: "B+3.5 ±7.2".
std::string format_lead_stdev(double lead, std::optional<double> stdev);

// The minus sign of the language's number form, as its catalogue chooses it: U+2212 ("−", in
// English, German, Spanish and Japanese) or the hyphen-minus ("-", in Korean and Chinese).
std::string minus_sign();

// A score change with the language's minus sign and a plus: "+1.3", "−1.3", "0.0" below 0.05.
std::string format_signed_score(double value);

// A span of time: "250ms" below a second, "12.3s" below a minute, "2m 05s" below an hour,
// then "1h 2m".
std::string format_duration(double seconds);

// A game clock: "5:07", "1:05:07"; time below zero or not a number reads "0:00".
std::string format_clock(double seconds_left);

// The engine's speed: "1,234/s", or "Idle" when it rounds to 0 visits a second.
std::string format_visit_rate(double visits_per_second);

// The word for a pass where a point's name would stand.
std::string pass_text();

}  // namespace moriv::app::i18n
