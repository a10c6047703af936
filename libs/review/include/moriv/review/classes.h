#pragma once
// The mistake scale: classes of moves by the points they lost, their names, and the settings
// that choose what the findings list shows.
//
// Thread contract: plain values; no shared state.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace moriv::review {

// Class i covers point losses of at least thresholds[i] (expected in descending order);
// class 0 is the worst. Nothing checks the order or that names and thresholds match.
struct MistakeClasses {
    std::vector<double> thresholds;
    std::vector<std::string> names;

    bool operator==(const MistakeClasses&) const = default;
};

// What the findings list aims for.
struct FindingSettings {
    std::uint64_t findings_target = 10;
    std::uint64_t findings_floor_class = 3;
    double highlight_margin = 2.0;
    std::uint64_t highlight_prior_rank = 5;

    bool operator==(const FindingSettings&) const = default;
};

enum class FindingsKind : std::uint64_t { Mistakes = 0, Highlights = 1, All = 2, Class = 3 };

// Player bytes of a filter: 0 Black, 1 White, 2 either.
inline constexpr std::uint8_t PLAYER_EITHER = 2;

struct FindingsFilter {
    FindingsKind kind = FindingsKind::Mistakes;
    std::uint64_t class_index = 0;  // used by kind Class
    std::uint8_t player = PLAYER_EITHER;

    bool operator==(const FindingsFilter&) const = default;
};

namespace classes {

// Thresholds 12, 6, 3, 1.5, 0.5 and 0 points: "Blunder" to "Best".
MistakeClasses defaults();

// Keeps the thresholds as given and names the classes: the first min(n, 6) of "Blunder",
// "Mistake", "Inaccuracy", "Minor", "Good", "Best", the last of them renamed "Best" when
// n is at most 5.
MistakeClasses from_thresholds(std::vector<double> thresholds);

// The class's name, or "Class <index>" past the names.
std::string class_name(const MistakeClasses& classes, std::uint64_t index);

// The class of a point loss: the first i whose threshold is at most the loss, else the last
// class; the last threshold is never compared. 0 with fewer than two thresholds.
std::uint64_t classify(std::span<const double> thresholds, double loss);

}  // namespace classes

}  // namespace moriv::review
