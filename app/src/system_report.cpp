#include "system_report.h"

#include <atomic>

namespace moriv::app::system_report {
namespace {

// Process-wide by nature: the hook that reads it runs wherever a crash happens.
std::atomic<bool> consent{false};

}  // namespace

void set_enabled(bool on) {
    consent.store(on, std::memory_order_relaxed);
}

bool enabled() {
    return consent.load(std::memory_order_relaxed);
}

}  // namespace moriv::app::system_report
