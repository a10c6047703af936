/*
 * Labels a mistake class by comparing its configured name with the catalogue's built-in name at
 * the time of the call, so the key can change with the language while the configured name stays
 * the same.
 */
#include "i18n/class_label.h"

#include <array>
#include <string_view>

#include "i18n/choices.h"

namespace moriv::app::engine {
namespace {

constexpr std::array<std::string_view, 6> BUILT_IN_KEYS = {"blunder", "mistake", "inaccuracy",
                                                           "slight",  "good",    "best"};
constexpr std::size_t BEST = BUILT_IN_KEYS.size() - 1;

}  // namespace

ClassLabel class_label(const review::MistakeClasses& classes, std::uint64_t index) {
    const std::string built_in = i18n::review_class_name(index);
    ClassLabel out;
    out.n = std::to_string(index + 1);
    out.name = index < classes.names.size() ? classes.names[index] : built_in;
    // With four configured names, index 3 compares with the "slight" name first; if it carries the
    // built-in best name instead, the second test gives "best".
    if (out.name == built_in)
        out.key = index < BUILT_IN_KEYS.size() ? std::string(BUILT_IN_KEYS[index]) : "extra";
    else if (index + 1 == classes.names.size() && index < BEST &&
             out.name == i18n::review_class_name(BEST))
        out.key = "best";
    else
        out.key = "custom";
    return out;
}

}  // namespace moriv::app::engine
