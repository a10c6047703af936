#pragma once
// What a passed smoke test measured; kept apart from the test itself so that the report
// travels without the runtime's headers.
//
// Thread contract: a value; any thread.
#include <cstdint>
#include <string>

namespace moriv::engine::smoke {

struct SmokeReport {
    std::uint64_t startup_ms = 0;
    std::uint64_t query_ms = 0;
    std::string version;  // "unknown" when the engine did not say
    bool tuned = false;   // it tuned itself to the GPU while starting
    bool operator==(const SmokeReport&) const = default;
};

}  // namespace moriv::engine::smoke
