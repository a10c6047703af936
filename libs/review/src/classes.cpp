#include "moriv/review/classes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace moriv::review::classes {

namespace {
constexpr std::array<std::string_view, 6> NAMES = {"Blunder", "Mistake", "Inaccuracy",
                                                   "Minor",   "Good",    "Best"};
}  // namespace

MistakeClasses defaults() {
    return from_thresholds({12.0, 6.0, 3.0, 1.5, 0.5, 0.0});
}

MistakeClasses from_thresholds(std::vector<double> thresholds) {
    MistakeClasses out;
    const std::size_t n = thresholds.size();
    out.thresholds = std::move(thresholds);
    const std::size_t named = std::min<std::size_t>(n, NAMES.size());
    for (std::size_t i = 0; i < named; ++i)
        out.names.emplace_back(NAMES[i]);
    if (n <= 5 && !out.names.empty())
        out.names.back() = "Best";
    return out;
}

std::string class_name(const MistakeClasses& classes, std::uint64_t index) {
    if (index < classes.names.size())
        return classes.names[index];
    return "Class " + std::to_string(index);
}

std::uint64_t classify(std::span<const double> thresholds, double loss) {
    const std::size_t n = thresholds.size();
    if (n < 2)
        return 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (thresholds[i] <= loss)
            return i;
    }
    return n - 1;
}

}  // namespace moriv::review::classes
