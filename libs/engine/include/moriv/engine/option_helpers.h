#pragma once
// Small helpers of the KataGo options window and the per-query options: the keys the program
// sets itself, a value text read as a typed value, the platform facts that decide which
// option sections apply, and whether a section applies to an engine build.
//
// Pure apart from platform_flags (computed once per process); safe on any thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace moriv::engine::options {

// The keys the program sets itself and does not take from the user (case-sensitive).
bool is_managed_key(std::string_view key);

// The human-imitation options (humanSL…): KataGo refuses every query that sets one unless it
// was started with a human model, and the program starts it with none.
bool needs_human_model(std::string_view key);

using OptionValue = std::variant<bool, std::int64_t, std::uint64_t, double, std::string>;
// "true"/"false", then an integer (signed when negative), then a finite number, else the
// trimmed text.
OptionValue parse_option_value(std::string_view text);

// (running on a Mac, an NVIDIA driver is present).
std::pair<bool, bool> platform_flags();

// What section_availability answers: APPLIES in `first`, or a reason code 9 to 12 alone, or
// (the engine's backend, the section's backend; 255 for "any GPU build").
inline constexpr std::uint8_t APPLIES = 255;
inline constexpr std::uint8_t NEEDS_HUMAN_MODEL = 9;
inline constexpr std::uint8_t MAC_ONLY = 10;
inline constexpr std::uint8_t NVIDIA_ON_MAC = 11;
inline constexpr std::uint8_t NO_NVIDIA = 12;

struct Availability {
    std::uint8_t first = APPLIES;
    std::uint8_t second = APPLIES;
    bool operator==(const Availability&) const = default;
};

// `engine_backend`: a manifest::BuildBackend's number, 255 when no engine is known.
Availability section_availability(std::uint8_t section,
                                  std::uint8_t engine_backend,
                                  bool mac,
                                  bool nvidia);

}  // namespace moriv::engine::options
