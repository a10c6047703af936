#include "ui/frame_stats.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>
#include <time.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"

#include "ui/kept_geometry.h"

namespace moriv::app::frame_stats {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view LOG_TARGET = "moriv_app::app::frame_stats";
constexpr double BUDGET_MS = 16.0;
constexpr std::size_t SLOWEST_SHOWN = 14;

struct Frame {
    double wall_ms = 0;
    double cpu_ms = 0;  // the UI thread's own CPU time
    std::array<double, PART_COUNT> part_ms{};
    int uploads = 0;
    int vertices = 0;
    int commands = 0;
    int discarded = 0;  // frames thrown away and laid out again before this one
    bool listing = false;

    // The UI thread's CPU time less the GL driver's share of it: the program's own work.
    double own_ms() const { return cpu_ms - part_ms[static_cast<int>(Part::Render)]; }
};

struct Stats {
    std::optional<std::filesystem::path> file;
    std::optional<Clock::time_point> opened;
    std::optional<Clock::time_point> from;  // when timing starts without a browser
    std::optional<Clock::time_point> frame_start;
    std::int64_t frame_cpu_start_ns = 0;
    Frame current;
    std::optional<double> listing_ms;
    std::optional<double> last_probe_ms;
    std::vector<Frame> frames;
};

Stats& stats() {
    static Stats s;
    return s;
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::int64_t thread_cpu_ns() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The value below which the given share of the sorted values lies (nearest rank).
double percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty())
        return 0;
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string figure(std::optional<double> ms) {
    return ms ? std::to_string(*ms) : std::string("none");
}

std::string fixed(double ms) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", ms);
    return buf;
}

// "<name>_p50_ms …", p99, max and the frames over budget of one measure of every frame.
std::string distribution(const std::string& name,
                         const std::vector<Frame>& frames,
                         const std::function<double(const Frame&)>& of) {
    std::vector<double> v;
    v.reserve(frames.size());
    for (const Frame& f : frames)
        v.push_back(of(f));
    std::sort(v.begin(), v.end());
    std::string text;
    text += name + "_p50_ms " + std::to_string(percentile(v, 0.50)) + "\n";
    text += name + "_p99_ms " + std::to_string(percentile(v, 0.99)) + "\n";
    text += name + "_max_ms " + std::to_string(v.empty() ? 0.0 : v.back()) + "\n";
    text += name + "s_over_16ms ";
    text +=
        std::to_string(std::count_if(v.begin(), v.end(), [](double ms) { return ms > BUDGET_MS; }));
    text += "\n";
    return text;
}

}  // namespace

void configure_from_environment() {
    const char* v = std::getenv("MORIV_FRAME_STATS");
    if (v != nullptr && *v != '\0')
        stats().file = std::filesystem::path(v);
    const char* from = std::getenv("MORIV_FRAME_STATS_FROM_MS");
    if (stats().file && from != nullptr && *from != '\0')
        stats().from = Clock::now() + std::chrono::milliseconds(std::strtol(from, nullptr, 10));
}

void frame_began() {
    Stats& s = stats();
    if (!s.file)
        return;
    if (s.from && !s.opened && Clock::now() >= *s.from)
        s.opened = Clock::now();
    s.frame_start = Clock::now();
    s.frame_cpu_start_ns = thread_cpu_ns();
}

void frame_discarded() {
    Stats& s = stats();
    if (!s.frame_start)
        return;
    // The thrown-away frame's work is waited for as part of the frame that replaces it.
    s.current.wall_ms += ms_since(*s.frame_start);
    s.current.cpu_ms += static_cast<double>(thread_cpu_ns() - s.frame_cpu_start_ns) / 1e6;
    s.current.discarded += 1;
    s.frame_start.reset();
}

void frame_worked() {
    Stats& s = stats();
    if (!s.frame_start)
        return;
    s.current.wall_ms += ms_since(*s.frame_start);
    s.current.cpu_ms += static_cast<double>(thread_cpu_ns() - s.frame_cpu_start_ns) / 1e6;
    // The frame that opened the browser counts too.
    if (s.opened)
        s.frames.push_back(s.current);
    s.current = Frame{};
    s.frame_start.reset();
}

PartTimer::PartTimer(Part part) : part_(part), on_(stats().frame_start.has_value()) {
    if (on_)
        start_ns_ = thread_cpu_ns();
}

PartTimer::~PartTimer() {
    if (on_)
        stats().current.part_ms[static_cast<int>(part_)] +=
            static_cast<double>(thread_cpu_ns() - start_ns_) / 1e6;
}

void count_upload() {
    Stats& s = stats();
    if (s.frame_start)
        s.current.uploads += 1;
}

void count_drawn(const ImDrawData& data) {
    Stats& s = stats();
    if (!s.frame_start)
        return;
    int commands = 0;
    for (int i = 0; i < data.CmdListsCount; ++i)
        commands += data.CmdLists[i]->CmdBuffer.Size;
    // Kept geometry is drawn though its vertices are not in the lists.
    s.current.vertices = ui::drawn_vertices(data);
    s.current.commands = commands;
}

void browser_opened() {
    Stats& s = stats();
    if (!s.file)
        return;
    if (s.opened) {
        s.frames.back().listing = true;
        return;
    }
    s.opened = Clock::now();
}

void listing_arrived() {
    Stats& s = stats();
    if (!s.opened)
        return;
    s.listing_ms = ms_since(*s.opened);
    s.current.listing = true;
}

void probes_done() {
    Stats& s = stats();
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
    std::string text;
    text += "listing_ms " + figure(s.listing_ms) + "\n";
    text += "last_probe_ms " + figure(s.last_probe_ms) + "\n";
    text += "frames " + std::to_string(s.frames.size()) + "\n";
    // Wall clock, the UI thread's CPU time, and that less the GL draw calls (the parts are
    // timed in the thread's CPU time too, so that a loaded machine's waits count in none).
    text += distribution("frame", s.frames, [](const Frame& f) { return f.wall_ms; });
    text += distribution("cpu_frame", s.frames, [](const Frame& f) { return f.cpu_ms; });
    text += distribution("own_frame", s.frames, [](const Frame& f) { return f.own_ms(); });
    // The slowest frames on the wall clock and in the program's own work, with their parts.
    static constexpr std::array<const char*, PART_COUNT> NAMES = {"atlas", "events", "browser",
                                                                  "uploads", "render"};
    const auto slowest = [&](const std::string& title,
                             const std::function<double(const Frame&)>& of) {
        std::vector<std::size_t> order(s.frames.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return of(s.frames[a]) > of(s.frames[b]); });
        order.resize(std::min(order.size(), SLOWEST_SHOWN));
        for (std::size_t i : order) {
            const Frame& f = s.frames[i];
            text += title + " frame " + std::to_string(i) + ": wall " + fixed(f.wall_ms) + " cpu " +
                    fixed(f.cpu_ms) + " own " + fixed(f.own_ms());
            for (std::size_t p = 0; p < PART_COUNT; ++p)
                text += std::string(" ") + NAMES[p] + " " + fixed(f.part_ms[p]);
            text += " textures " + std::to_string(f.uploads) + " vertices " +
                    std::to_string(f.vertices) + " draws " + std::to_string(f.commands);
            if (f.discarded > 0)
                text += " relaid " + std::to_string(f.discarded);
            if (f.listing)
                text += " listing";
            text += "\n";
        }
    };
    slowest("wall", [](const Frame& f) { return f.wall_ms; });
    slowest("own", [](const Frame& f) { return f.own_ms(); });
    if (auto written = moriv::files::write_atomic(*s.file, text); !written)
        moriv::log::warn(LOG_TARGET, "the frame figures could not be written");
}

}  // namespace moriv::app::frame_stats
