/*
 * Turns a candidate's figures into the short texts of its board marker. format_board_value picks
 * the figure for a slot and passes it to the signed, percent or visits formatter, which in turn
 * write their digits through format_fixed in the active language. Units come from catalogue
 * messages, so their wording and placing follow the translation.
 */
#include "i18n/board_values.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "settings/candidate_text.h"

namespace moriv::app::i18n {
namespace {

// The number goes in as finished text, which the catalogue inserts unchanged; passed as a double,
// it would be formatted again and lose its fixed decimals.
std::string with_value(std::string_view message, std::string_view key, std::string text) {
    return tr(message, FluentArgs{{std::string(key), FluentValue(std::move(text))}});
}

}  // namespace

std::string format_fixed(double value, int decimals) {
    // Clamped before the narrowing cast, where 256 would wrap to 0 and -1 to 255.
    const int d = decimals < 0 ? 0 : (decimals > 255 ? 255 : decimals);
    return numbers::format_number(current_langid(), value, static_cast<std::uint8_t>(d));
}

std::string format_signed(double value) {
    // A figure that reads zero at one decimal has no sign, so a loss of nothing never reads
    // as a negative one.
    if (!(std::fabs(value) >= 0.05))
        return format_fixed(0.0, 1);
    // The sign is written here and the digits come from the absolute value, so a minus cannot
    // appear twice.
    return (value < 0 ? "-" : "+") + format_fixed(std::fabs(value), 1);
}

std::string format_percent(double figure, int decimals) {
    return with_value("units-percent", "value", format_fixed(figure, decimals));
}

std::string format_visits_short(std::uint32_t visits, std::uint32_t limit) {
    const double v = visits;
    if (visits < limit)
        return format_fixed(v, 0);
    // With a limit of 1000, 12,345 visits become 12.3 thousands here, and 123,456 become 123 in
    // the next step. A limit above these bounds wins, since it is tested first.
    if (visits < 100'000)
        return with_value("units-visits-short-k", "n", format_fixed(v / 1000.0, 1));
    if (visits < 1'000'000)
        return with_value("units-visits-short-k", "n", format_fixed(v / 1000.0, 0));
    return with_value("units-visits-short-m", "n", format_fixed(v / 1e6, 1));
}

std::string format_board_value(const review::ClassifiedCandidate& c,
                               settings::TextField field,
                               std::uint64_t total_visits) {
    using settings::TextField;
    switch (field) {
        case TextField::None:
            return {};
        case TextField::ScoreDelta:
            // A loss counts points given up, so it is negated: a loss of 1.5 reads "-1.5".
            return format_signed(-c.loss);
        case TextField::WinrateDelta:
            // Win rates are fractions: a loss of 0.034 becomes -3.4 before the percent message
            // wraps it.
            return with_value("units-percent", "value", format_signed(-100.0 * c.winrate_loss));
        case TextField::Score:
            return format_signed(c.score);
        case TextField::Winrate:
            return format_percent(100.0 * c.winrate, 1);
        case TextField::Visits:
            return format_visits_short(c.visits, 1000);
        case TextField::VisitShare:
            // Without visits there is no share to show, and the division below would be by zero.
            if (total_visits == 0)
                return "-";
            return format_percent(
                static_cast<double>(c.visits) * 100.0 / static_cast<double>(total_visits), 1);
        case TextField::BehindBest:
            return format_signed(0.0 - c.behind_best);
        case TextField::Prior:
            if (!c.prior)
                return "-";
            return format_percent(100.0 * *c.prior, 1);
        case TextField::Rank:
            // Orders count from 0, so the first candidate reads "R1" here and "0" under Order.
            if (c.order >= review::UNRANKED)
                return "-";
            return "R" + std::to_string(c.order + 1);
        case TextField::Order:
            if (c.order >= review::UNRANKED)
                return "-";
            return std::to_string(c.order);
    }
    return {};
}

namespace coordinates {

std::string gtp_column_label(std::uint8_t x) {
    return column_label(CoordinateStyle::Gtp, x);
}

std::string gtp_row_label(std::uint8_t height, std::uint8_t y) {
    return row_label(CoordinateStyle::Gtp, height, y);
}

}  // namespace coordinates

}  // namespace moriv::app::i18n
