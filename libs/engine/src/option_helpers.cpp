/*
 * Turns option text into typed values, recognises certain option keys, and decides whether a
 * numbered option section can be used with a given engine and machine. section_availability does
 * the last from two machine flags, which platform_flags can supply, and from the backend lists in
 * section_backends. A default Availability is its answer where no rule stands in the way.
 */
#include "moriv/engine/option_helpers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "moriv/base/text.h"
#include "moriv/engine/gpu.h"
#include "moriv/engine/manifest/records.h"

namespace moriv::engine::options {

namespace {

using manifest::BuildBackend;

constexpr std::uint8_t num(BuildBackend b) {
    return static_cast<std::uint8_t>(b);
}

// The backends each section with a rule applies to; section 11 is any GPU build.
std::vector<std::uint8_t> section_backends(std::uint8_t section) {
    // The first entry has a second use: on a mismatch section_availability returns it as the
    // backend wanted, so section 18 names Eigen and not Eigenavx2.
    switch (section) {
        case 11:
            return {num(BuildBackend::Cuda),   num(BuildBackend::Tensorrt),
                    num(BuildBackend::Opencl), num(BuildBackend::Metal),
                    num(BuildBackend::Rocm),   num(BuildBackend::Directml)};
        case 12:
            return {num(BuildBackend::Cuda)};
        case 13:
            return {num(BuildBackend::Tensorrt)};
        case 14:
            return {num(BuildBackend::Opencl)};
        case 15:
            return {num(BuildBackend::Metal)};
        case 16:
            return {num(BuildBackend::Rocm)};
        case 17:
            return {num(BuildBackend::Directml)};
        case 18:
            return {num(BuildBackend::Eigen), num(BuildBackend::Eigenavx2)};
        default:
            return {};
    }
}

}  // namespace

bool needs_human_model(std::string_view key) {
    return key.starts_with("humanSL");
}

// Keys are compared whole and with their case: "maxVisits" matches, "maxvisits" does not. The
// array length is written out, so adding a twelfth key means raising it.
bool is_managed_key(std::string_view key) {
    static constexpr std::array<std::string_view, 11> KEYS = {"logDir",
                                                              "logFile",
                                                              "logDirDated",
                                                              "logToStdout",
                                                              "maxTime",
                                                              "maxVisits",
                                                              "numBots",
                                                              "homeDataDir",
                                                              "wideRootNoise",
                                                              "debugSkipNeuralNet",
                                                              "reportAnalysisWinratesAs"};
    for (const auto k : KEYS)
        if (k == key)
            return true;
    return false;
}

// Tries boolean, integer, floating point and then text: "true" gives a bool, "12" an unsigned
// integer, "-12" a signed one, "1.5" a double and "abc" a string.
OptionValue parse_option_value(std::string_view text) {
    const std::string_view t = text::trim(text);
    if (t == "true")
        return true;
    if (t == "false")
        return false;
    std::string_view digits = t;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    const bool all_digits =
        !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (all_digits) {
        // A negative number too small for std::int64_t, such as -9223372036854775809, is not
        // refused but falls through to the double below.
        if (negative) {
            std::int64_t v = 0;
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            if (ec == std::errc() && end == t.data() + t.size())
                return v;
        } else if (auto v = text::parse_unsigned(t)) {
            return *v;
        }
    }
    double d = 0;
    std::string_view number = t;
    // std::from_chars takes a leading minus sign but no plus sign, so the plus is removed.
    if (number.starts_with('+'))
        number.remove_prefix(1);
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), d);
    // The whole text has to be used up, so "1.5x" stays a string, and the isfinite test keeps
    // "inf" and "nan" as strings too.
    if (!number.empty() && ec == std::errc() && end == number.data() + number.size() &&
        std::isfinite(d))
        return d;
    return std::string(t);
}

// The pair is Mac first, then NVIDIA driver. It is static, so the driver is looked up once per
// process and a later change goes unnoticed.
std::pair<bool, bool> platform_flags() {
#ifdef __APPLE__
    static const std::pair<bool, bool> flags{true, false};
#else
    static const std::pair<bool, bool> flags{false, gpu::has_nvidia_driver()};
#endif
    return flags;
}

// The order of the tests decides which reason is given: the machine comes before the engine, so
// section 12 on a Mac gives NVIDIA_ON_MAC whatever the backend.
Availability section_availability(std::uint8_t section,
                                  std::uint8_t engine_backend,
                                  bool mac,
                                  bool nvidia) {
    if (section == 19)
        return {NEEDS_HUMAN_MODEL, APPLIES};
    if (section == 12 || section == 13) {
        if (mac)
            return {NVIDIA_ON_MAC, APPLIES};
        if (!nvidia)
            return {NO_NVIDIA, APPLIES};
    }
    if (section == 15 && !mac)
        return {MAC_ONLY, APPLIES};
    // Sections outside 11 to 18 have no backend list, and returning here keeps backends.front()
    // from being called on an empty one.
    if (section < 11 || section > 18)
        return {};
    // APPLIES in place of a backend skips the comparison below, but the machine tests above have
    // still been made.
    if (engine_backend == APPLIES)
        return {};
    const auto backends = section_backends(section);
    for (const auto b : backends)
        if (b == engine_backend)
            return {};
    // Section 11 accepts several backends, so no single one is named. Section 14 with an Eigen
    // engine returns the numbers of Eigen and Opencl.
    return {engine_backend, section == 11 ? APPLIES : backends.front()};
}

}  // namespace moriv::engine::options
