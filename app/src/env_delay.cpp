#include "env_delay.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "moriv/base/log.h"

namespace moriv::app {

std::chrono::milliseconds milliseconds_from_environment(const char* name,
                                                        std::chrono::milliseconds fallback,
                                                        std::chrono::milliseconds cap) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0')
        return fallback;
    char* end = nullptr;
    errno = 0;
    const unsigned long long ms = std::strtoull(v, &end, 10);
    if (errno != 0 || end == v || *end != '\0') {
        moriv::log::warn("moriv_app::env",
                         std::string(name) + " is not a number of milliseconds: " + v);
        return fallback;
    }
    const auto limit = static_cast<unsigned long long>(cap.count());
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::min(ms, limit)));
}

}  // namespace moriv::app
