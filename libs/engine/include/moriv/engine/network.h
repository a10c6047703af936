#pragma once
// Whether the internet connection is metered, asked on a short-lived thread within a time
// limit so that a slow system query never holds the caller for long.
//
// Safe on any thread; each call starts its own thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "moriv/base/result.h"

namespace moriv::engine::network {

inline constexpr std::uint8_t METERED = 0;
inline constexpr std::uint8_t NOT_METERED = 1;
inline constexpr std::uint8_t UNDETERMINED = 2;

// The system's answer: 0 metered, 1 not metered, or the system's error. On Linux it is GIO's
// network monitor, read through from_monitor. Probes run one at a time; the monitor's change
// notices are taken in by each probe before it reads, so the answer follows the system.
Result<std::uint8_t, std::string> unmetered();

// What the system's network monitor reports.
struct MonitorReport {
    std::string backend;  // GIO's name for the monitor: "networkmanager", "portal", "netlink", ...
    bool network_available = false;
    bool network_metered = false;
};

// The answer from a monitor's report. Only the monitors that learn a connection's cost from
// the system ("networkmanager", "portal") can tell; the others call every network unmetered
// because they do not know, so their report is an error, as is a report of no network.
Result<std::uint8_t, std::string> from_monitor(const MonitorReport& report);

// 0, 1 or 2 (undetermined: an error, no answer within `limit`, or no thread). A late answer
// is dropped. `query` replaces the system query (tests).
std::uint8_t metered_probe(std::chrono::nanoseconds limit,
                           std::function<Result<std::uint8_t, std::string>()> query = unmetered);

// The decision from a connection's cost: cost type 2 (fixed) or 3 (variable), roaming, or
// over the data limit mean metered.
std::uint8_t metered_from_cost(int network_cost_type, bool roaming, bool over_data_limit);

}  // namespace moriv::engine::network
