#include "i18n/units.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "i18n/i18n.h"
#include "i18n/numbers.h"

namespace moriv::app::i18n {
namespace {

std::string fmt(double value, std::uint8_t decimals) {
    return numbers::format_number(current_langid(), value, decimals);
}

FluentValue text(std::string s) {
    return FluentValue(std::move(s));
}

template <class Items>
std::string join(std::string_view separator_id, const Items& items) {
    std::string out;
    if (items.empty())
        return out;
    const std::string sep = tr(separator_id);
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out += sep;
        out += item;
        first = false;
    }
    return out;
}

std::string two_digits(std::uint64_t n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// x rounded half away from zero to a whole number; not-a-number counts as 0.
double rounded(double x) {
    return std::isnan(x) ? 0.0 : std::round(x);
}

// Durations and clocks stop at 99,999 hours 59 minutes 59 seconds and rates at 10^15 a
// second: past those a value is only a broken reading, and no whole number could hold an
// infinity. Not-a-number counts as 0.
constexpr double MAX_SECONDS = 99'999.0 * 3600 + 59 * 60 + 59;
constexpr double MAX_RATE = 1e15;

double saturate(double x, double limit) {
    if (std::isnan(x))
        return 0.0;
    return std::clamp(x, -limit, limit);
}

}  // namespace

namespace render {

std::string list(const std::vector<std::string>& items) {
    return join("units-list-separator", items);
}

std::string list(std::span<const std::string_view> items) {
    return join("units-list-separator", items);
}

std::string details(const std::vector<std::string>& items) {
    return join("units-detail-separator", items);
}

std::string clauses(const std::vector<std::string>& items) {
    return join("units-clause-separator", items);
}

std::string sentences(const std::vector<std::string>& items) {
    return join("units-sentence-separator", items);
}

}  // namespace render

std::string format_size(std::uint64_t bytes) {
    if (bytes < 1000) {
        return tr("units-size",
                  {{"unit", text("b")}, {"value", text(fmt(static_cast<double>(bytes), 0))}});
    }
    constexpr std::array<const char*, 4> UNITS = {"kb", "mb", "gb", "tb"};
    double q = static_cast<double>(bytes) / 1000.0;
    std::size_t unit = 0;
    while (q >= 1000.0 && unit + 1 < UNITS.size()) {
        q /= 1000.0;
        ++unit;
    }
    return tr("units-size", {{"unit", text(UNITS[unit])}, {"value", text(fmt(q, 1))}});
}

std::string format_byte_size(std::uint64_t bytes, bool per_second) {
    constexpr double KIB = 1024.0;
    const double n = static_cast<double>(bytes);
    std::string unit = "b";
    std::string value;
    if (bytes >= (1ULL << 30)) {
        unit = "gib";
        value = fmt(n / (KIB * KIB * KIB), 1);
    } else if (bytes >= (1ULL << 20)) {
        unit = "mib";
        value = fmt(n / (KIB * KIB), 1);
    } else if (bytes >= 1024) {
        unit = "kib";
        value = fmt(n / KIB, 1);
    } else {
        value = fmt(n, 0);
    }
    return tr("units-size-binary", {{"per_second", text(per_second ? "yes" : "no")},
                                    {"unit", text(unit)},
                                    {"value", text(value)}});
}

std::string format_count(std::uint64_t count) {
    const double n = static_cast<double>(count);
    if (count >= 1'000'000'000)
        return tr("units-count-b", {{"n", text(fmt(n / 1e9, 1))}});
    if (count >= 1'000'000)
        return tr("units-count-m", {{"n", text(fmt(n / 1e6, 1))}});
    if (count >= 1'000)
        return tr("units-count-k", {{"n", text(fmt(n / 1e3, 1))}});
    return fmt(n, 0);
}

std::string format_lead(double lead) {
    if (std::fabs(lead) < 0.05)
        return tr("units-lead-even");
    return tr(lead > 0 ? "units-lead-black" : "units-lead-white",
              {{"pts", text(fmt(std::fabs(lead), 1))}});
}

std::string format_lead_stdev(double lead, std::optional<double> stdev) {
    if (!stdev || !std::isfinite(*stdev) || !(*stdev > 0))
        return format_lead(lead);
    std::string leader = "even";
    std::string pts;
    if (std::fabs(lead) >= 0.05) {
        leader = lead > 0 ? "black" : "white";
        pts = fmt(lead > 0 ? lead : -lead, 1);
    }
    return tr("units-lead-stdev",
              {{"leader", text(leader)}, {"pts", text(pts)}, {"stdev", text(fmt(*stdev, 1))}});
}

std::string minus_sign() {
    // Only the two signs a number form writes are taken: a catalogue that holds anything else
    // (or lacks the message) gives the minus sign.
    std::string sign = tr("units-minus-sign");
    if (sign == "-" || sign == "\u2212")
        return sign;
    return "\u2212";
}

std::string format_signed_score(double value) {
    if (std::fabs(value) < 0.05)
        return fmt(0.0, 1);
    if (value < 0)
        return minus_sign() + fmt(-value, 1);
    return "+" + fmt(value, 1);
}

std::string format_duration(double seconds) {
    seconds = std::max(saturate(seconds, MAX_SECONDS), 0.0);
    if (!(seconds >= 1)) {
        return tr("units-duration-ms", {{"ms", rounded(seconds * 1000.0)}});
    }
    if (seconds < 60)
        return tr("units-duration-s", {{"value", text(fmt(seconds, 1))}});
    const double whole = std::floor(seconds);
    if (seconds < 3600) {
        const auto w = static_cast<std::uint64_t>(whole);
        return tr("units-duration-m-s",
                  {{"m", static_cast<double>(w / 60)}, {"s", text(two_digits(w % 60))}});
    }
    const double hours = std::floor(whole / 3600);
    const double minutes = std::floor(std::fmod(whole, 3600) / 60);
    return tr("units-duration-h-m", {{"h", hours}, {"m", minutes}});
}

std::string format_clock(double seconds_left) {
    const double t = std::max(saturate(seconds_left, MAX_SECONDS), 0.0);
    const double whole = std::floor(t);
    if (whole < 3600) {
        const auto w = static_cast<std::uint64_t>(whole);
        return tr("units-clock-m-s",
                  {{"m", static_cast<double>(w / 60)}, {"s", text(two_digits(w % 60))}});
    }
    const double hours = std::floor(whole / 3600);
    const double rest = std::fmod(whole, 3600);
    const auto minutes = static_cast<std::uint64_t>(rest / 60);
    const auto secs = static_cast<std::uint64_t>(std::fmod(rest, 60));
    return tr("units-clock-h-m-s",
              {{"h", hours}, {"m", text(two_digits(minutes))}, {"s", text(two_digits(secs))}});
}

std::string format_visit_rate(double visits_per_second) {
    const double r = rounded(saturate(visits_per_second, MAX_RATE));
    if (r > 0)
        return tr("units-visits-per-second", {{"n", r}});
    return tr("units-visits-idle");
}

std::string pass_text() {
    return tr("units-pass");
}

}  // namespace moriv::app::i18n
