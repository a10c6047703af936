#pragma once
// The sizes a benchmark measures at. ctest's smoke run of a benchmark file (MORIV_BENCH_SMOKE
// set) only shows that each benchmark runs to its end, and under the sanitizers a million
// nodes take a minute or more; `make bench` measures at the full size.
#include <cstdlib>

namespace moriv::bench {

inline bool smoke_run() {
    const char* v = std::getenv("MORIV_BENCH_SMOKE");
    return v != nullptr && *v != '\0' && *v != '0';
}

// `full`, or `smoke` in a smoke run.
template <typename T>
T full_or_smoke(T full, T smoke) {
    return smoke_run() ? smoke : full;
}

}  // namespace moriv::bench
