#pragma once
// The engine's figures over time: samples of its counters four times a second while
// something shows them, the rates and intervals the rows read from them, and the short
// names of the engine's version and model.
//
// Thread contract: values and pure functions; the App's history belongs to the UI thread.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace moriv::app::engine_stats {

// The engine's own counters at one moment (its statistics record, copied so that this header
// stays free of the engine's process headers).
struct EngineCounters {
    std::uint64_t stdout_bytes = 0;
    std::uint64_t stdout_lines = 0;
    std::uint64_t stdin_bytes = 0;
    std::uint64_t stdin_lines = 0;
    std::uint64_t stderr_bytes = 0;
    std::uint64_t stderr_lines = 0;
    std::uint64_t responses = 0;
    std::uint64_t partial_responses = 0;
    std::uint64_t unparsed_lines = 0;
    std::uint64_t gap_total_us = 0;
    std::uint64_t gap_count = 0;
    std::uint64_t visits_searched = 0;     // what the engine's answers said it searched
    std::chrono::microseconds elapsed{0};  // the time base of every rate
    std::chrono::microseconds uptime{0};   // of the current child process
};

// One sample of the engine and the analysis queue.
struct StatsSample {
    bool memory_known = false;
    std::uint64_t memory = 0;  // bytes, when memory_known
    EngineCounters engine;
    std::uint64_t visits = 0;     // of every analysis the review holds
    std::uint64_t in_flight = 0;  // queries sent and not answered
    std::uint64_t queued = 0;     // work held back until the engine has room
    std::uint64_t positions = 0;  // distinct positions of the in-flight queries
};

inline constexpr std::size_t HISTORY_SIZE = 120;
// A windowed figure compares the newest sample with the fifth from last (one second).
inline constexpr std::size_t WINDOW = 5;
inline constexpr auto SAMPLE_PERIOD = std::chrono::milliseconds(250);

// Oldest first, at most HISTORY_SIZE samples.
struct StatsHistory {
    std::deque<StatsSample> samples;
};

// Appends, dropping the oldest sample of a full history first.
void add(StatsHistory& history, StatsSample sample);

// What the App keeps: the history and when the next sample is due.
struct StatsState {
    StatsHistory history;
    std::optional<std::chrono::steady_clock::time_point> next_due;
};

// A quantity of a sample that rates are taken of.
using Quantity = std::uint64_t (*)(const StatsSample&);

std::uint64_t reports(const StatsSample& s);
// The visits the engine searched (not the stored analyses' sum, which a deeper analysis of a
// position replaces and so barely grows).
std::uint64_t visits(const StatsSample& s);
std::uint64_t bytes_in(const StatsSample& s);  // standard output and standard error
std::uint64_t bytes_out(const StatsSample& s);

// Per second of the engine's clock from `old` to `newest`; none when the quantity went down,
// the clock went back or did not move.
std::optional<double> rate(const StatsSample& old, const StatsSample& newest, Quantity q);

// Milliseconds between consecutive responses over the pair; none when the interval counters
// went down or no interval was added.
std::optional<double> interval_ms(const StatsSample& old, const StatsSample& newest);

// The windowed figure of the history (newest against the fifth from last); none with fewer
// than WINDOW samples.
std::optional<double> window_rate(const StatsHistory& h, Quantity q);
std::optional<double> window_interval_ms(const StatsHistory& h);

// The figure of each consecutive pair, 0 where it is absent: one value fewer than samples.
std::vector<float> rate_trend(const StatsHistory& h, Quantity q);
std::vector<float> interval_trend(const StatsHistory& h);

// "1.16.0 (01234567)": the commit cut to 8 bytes when longer (and the cut falls between
// characters), the version alone without a commit (or with KataGo's "<omitted>").
std::string version_text(const std::string& version, const std::optional<std::string>& commit);

// The model file's name with every extension taken off ("net.bin.gz" gives "net"); none when
// the path ends in no file name or the name is not valid UTF-8.
std::optional<std::string> model_name(const std::filesystem::path& path);

// The k-th made-up sample of a busy engine, k quarter seconds in, for examples of the panel:
// each counter grows at a steady rate that swings slowly about it. Every value saturates at
// its type's limit, so a sample however late holds the largest value rather than a wrapped or
// undefined one.
StatsSample demo_sample(std::uint64_t k);

// The first 120 made-up samples.
StatsState demo_history();

}  // namespace moriv::app::engine_stats
