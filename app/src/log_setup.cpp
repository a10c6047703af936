#include "log_setup.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace moriv::app::log_setup {
namespace {

spdlog::level::level_enum to_spdlog(moriv::log::Level level) {
    switch (level) {
        case moriv::log::Level::Trace:
            return spdlog::level::trace;
        case moriv::log::Level::Debug:
            return spdlog::level::debug;
        case moriv::log::Level::Info:
            return spdlog::level::info;
        case moriv::log::Level::Warn:
            return spdlog::level::warn;
        case moriv::log::Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::err;
}

}  // namespace

bool install(const logs::SharedLogRing& ring) {
    const char* no_color = std::getenv("NO_COLOR");
    const bool colour = no_color == nullptr || no_color[0] == '\0';
    std::shared_ptr<spdlog::logger> logger;
    try {
        spdlog::sink_ptr sink;
        if (colour) {
            sink = std::make_shared<spdlog::sinks::stdout_color_sink_mt>();
        } else {
            sink = std::make_shared<spdlog::sinks::stdout_sink_mt>();
        }
        logger = std::make_shared<spdlog::logger>("moriv", sink);
        logger->set_level(spdlog::level::trace);
        logger->set_pattern("%Y-%m-%dT%H:%M:%S.%fZ %^%5l%$ %v", spdlog::pattern_time_type::utc);
        logger->flush_on(spdlog::level::trace);
    } catch (...) {
        return false;
    }
    const char* env = std::getenv("SPDLOG_LEVEL");
    auto filter =
        std::make_shared<const logs::LogFilter>(logs::LogFilter::parse(env != nullptr ? env : ""));
    moriv::log::set_sink([logger, filter, ring](const moriv::log::Record& r) {
        const bool passes = filter->enabled(r.level, r.target);
        if (passes) {
            try {
                logger->log(to_spdlog(r.level), "{}: {}", r.target, r.message);
            } catch (...) {
                // A log line that cannot be written must not take the program down with it.
            }
        }
        // The Logs window lists every warning and error whatever the filter lets through to
        // standard output: the notices that send the player there count on finding why.
        if (ring && (passes || r.level >= moriv::log::Level::Warn))
            logs::record_event(*ring, r.level, r.target, r.message);
    });
    return true;
}

void uninstall() {
    moriv::log::set_sink(nullptr);
}

}  // namespace moriv::app::log_setup
