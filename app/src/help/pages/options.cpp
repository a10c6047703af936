/*
 * Builds the translated strings of a settings row from plain values, one stage feeding the next. A
 * number becomes text in number_text, a unit builder may append its unit, and the finished pieces
 * go into range_line; choices and switches have closing lines of their own. option_term then joins
 * a closing line to the option's description.
 */
#include "help/pages/options.h"

#include <cmath>

#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "i18n/units.h"

namespace moriv::app::help::pages::settings {

std::string with_unit(std::string number, const char* unit_id) {
    if (unit_id != nullptr)
        number += i18n::tr(unit_id);
    return number;
}

std::uint8_t limit_decimals(double value) {
    // Tries 0 decimals, then 1, and settles for 2: 3600 stops at once, 0.1 scales to 1 and stops
    // at 1, while 0.05 gives 0.05 and 0.5 and falls through. The tolerance absorbs binary rounding
    // in the scaled product. A value that needs more decimals, such as 0.125, also gets 2.
    for (std::uint8_t d = 0; d < 2; ++d) {
        const double scaled = value * std::pow(10.0, d);
        if (std::abs(scaled - std::round(scaled)) < 1e-9)
            return d;
    }
    return 2;
}

std::string number_text(double value, std::uint8_t decimals) {
    return i18n::numbers::format_number(i18n::current_langid(), value, decimals);
}

std::string unit_ms(std::string number) {
    return with_unit(std::move(number), "settings-unit-ms");
}

std::string unit_percent(std::string number) {
    return with_unit(std::move(number), "settings-unit-percent");
}

std::string unit_pts(std::string number) {
    return with_unit(std::move(number), "settings-unit-pts");
}

std::string unit_seconds(std::string number) {
    return with_unit(std::move(number), "settings-unit-seconds");
}

std::string unit_visits(std::string number) {
    return with_unit(std::move(number), "settings-unit-visits");
}

std::string range_line(std::string default_value, std::string lowest, std::string highest) {
    i18n::FluentArgs args;
    args.emplace_back("default", std::move(default_value));
    args.emplace_back("min", std::move(lowest));
    args.emplace_back("max", std::move(highest));
    return i18n::tr("help-settings-range", args);
}

std::string choices_line(const std::vector<std::string>& choices, std::string default_choice) {
    i18n::FluentArgs args;
    args.emplace_back("choices", i18n::render::list(choices));
    args.emplace_back("default", std::move(default_choice));
    return i18n::tr("help-settings-choices", args);
}

std::string on_off_line(bool on_by_default) {
    return i18n::tr(on_by_default ? "help-settings-on" : "help-settings-off");
}

HelpTerm option_term(std::string label, std::string description, std::string closing) {
    std::string text = i18n::render::sentences({std::move(description), std::move(closing)});
    return HelpTerm{std::move(label), std::move(text), std::nullopt, 255};
}

}  // namespace moriv::app::help::pages::settings
