#pragma once
// Semantic versions (semver.org 2.0.0): major.minor.patch with optional pre-release and build
// parts, read strictly ("1.2" and "01.2.3" do not read), ordered by precedence and then by
// the build part as a final tie-break.
//
// Pure functions; safe on any thread.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace moriv::engine::semver {

struct Version {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> pre;  // dot-separated identifiers
    std::vector<std::string> build;
    bool operator==(const Version&) const = default;
};

std::optional<Version> parse(std::string_view text);

// Precedence: numbers, then a release above its pre-releases, then the pre-release
// identifiers (numeric ones numerically and below alphanumeric ones, a longer list above its
// prefix); equal precedence is ordered by the build identifiers the same way.
std::strong_ordering compare(const Version& a, const Version& b);

}  // namespace moriv::engine::semver
