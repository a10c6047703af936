#pragma once
// The log records a test's code writes while one of these lives, each as "target: message",
// for tests that look for a line; the sink in place before is put back when it goes. Records
// may come from any thread.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moriv/base/log.h"

namespace moriv::app::testing {

class LogLines {
public:
    LogLines() {
        previous_ = moriv::log::set_sink([this](const moriv::log::Record& r) {
            std::lock_guard lock(mutex_);
            lines_.push_back(std::string(r.target) + ": " + std::string(r.message));
        });
    }

    ~LogLines() { moriv::log::set_sink(std::move(previous_)); }

    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // How many records hold `part`.
    std::size_t count(std::string_view part) const {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const auto& l : lines_)
            n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    // The messages of one target, a line each.
    std::string messages_of(std::string_view target) const {
        std::lock_guard lock(mutex_);
        const std::string head = std::string(target) + ": ";
        std::string out;
        for (const auto& l : lines_) {
            if (l.rfind(head, 0) == 0)
                out += l.substr(head.size()) + "\n";
        }
        return out;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    moriv::log::Sink previous_;
};

}  // namespace moriv::app::testing
