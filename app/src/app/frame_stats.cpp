/*
 * Keeps timings in one shared record and turns them into a text report of name and value lines.
 * The file path is the switch: without it neither a frame start nor the opening instant is stored,
 * and the later calls stop at those empty optionals. Frames count only once the opening instant is
 * set, and the listing and probe times are measured from it.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"

namespace moriv::app::frame_stats {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view LOG_TARGET = "moriv_app::app::frame_stats";

struct Stats {
    std::optional<std::filesystem::path> file;
    std::optional<Clock::time_point> opened;
    std::optional<Clock::time_point> frame_start;
    std::optional<double> listing_ms;
    std::optional<double> last_probe_ms;
    std::vector<double> frame_ms;
};

Stats& stats() {
    static Stats s;
    return s;
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The value below which the given share of the sorted values lies (nearest rank).
double percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty())
        return 0;
    // For 10 values a share of 0.50 gives rank 5, index 4; 0.99 gives 9.9, rounded up to rank 10,
    // index 9.
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    // Ranks start at 1, so the lower bound keeps a share of 0 from wrapping the index below zero.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string figure(std::optional<double> ms) {
    return ms ? std::to_string(*ms) : std::string("none");
}

}  // namespace

void configure_from_environment() {
    const char* v = std::getenv("MORIV_FRAME_STATS");
    // An empty value counts as unset.
    if (v != nullptr && *v != '\0')
        stats().file = std::filesystem::path(v);
}

void frame_began() {
    Stats& s = stats();
    if (s.file)
        s.frame_start = Clock::now();
}

void frame_worked() {
    Stats& s = stats();
    if (!s.frame_start)
        return;
    // The frame that opened the browser counts too.
    if (s.opened)
        s.frame_ms.push_back(ms_since(*s.frame_start));
    // A second call without a new frame_began then adds no frame.
    s.frame_start.reset();
}

void browser_opened() {
    Stats& s = stats();
    // Only the first opening sets the clock; reopening the browser leaves it running.
    if (!s.file || s.opened)
        return;
    s.opened = Clock::now();
}

void listing_arrived() {
    Stats& s = stats();
    if (s.opened && !s.listing_ms)
        s.listing_ms = ms_since(*s.opened);
}

void probes_done() {
    Stats& s = stats();
    // Later calls neither move the figure nor log again.
    if (!s.opened || s.last_probe_ms)
        return;
    s.last_probe_ms = ms_since(*s.opened);
    moriv::log::info(LOG_TARGET,
                     "every listed file probed after " + figure(s.last_probe_ms) + " ms");
}

void write_report() {
    Stats& s = stats();
    if (!s.file)
        return;
    std::vector<double> sorted = s.frame_ms;
    std::sort(sorted.begin(), sorted.end());
    std::string text;
    text += "listing_ms " + figure(s.listing_ms) + "\n";
    text += "last_probe_ms " + figure(s.last_probe_ms) + "\n";
    text += "frames " + std::to_string(sorted.size()) + "\n";
    text += "frame_p50_ms " + std::to_string(percentile(sorted, 0.50)) + "\n";
    text += "frame_p99_ms " + std::to_string(percentile(sorted, 0.99)) + "\n";
    text += "frame_max_ms " + std::to_string(sorted.empty() ? 0.0 : sorted.back()) + "\n";
    // Strictly over: a frame of exactly 16.0 ms is not counted.
    text += "frames_over_16ms " +
            std::to_string(
                std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 16.0; })) +
            "\n";
    if (auto written = moriv::files::write_atomic(*s.file, text); !written)
        moriv::log::warn(LOG_TARGET, "the frame figures could not be written");
}

}  // namespace moriv::app::frame_stats
