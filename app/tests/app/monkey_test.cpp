// The monkey (support/monkey.h) for a minute of wall time, on seeds drawn anew at each run:
// each seed is printed before its run, so that a failure replays with MORIV_MONKEY_SEED (and
// MORIV_MONKEY_SECONDS runs it longer). The seeds of the faults it found replay first. A
// frame that does not end within a generous bound is a hang: the watchdog names the seed and
// stops the program.
#include "support/monkey.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace moriv::app::testing::monkey {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// How many bytes a seed's run decodes: a few hundred events.
constexpr std::size_t SEED_BYTES = 2048;

// Stops the process when no frame has ended for `limit`, naming the seed that ran.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}

    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void running(std::uint64_t seed) {
        seed_ = seed;
        beat();
    }

    void beat() { ++beats_; }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        std::uint64_t seen = beats_;
        while (!wake_.wait_for(lock, limit_, [this] { return stop_; })) {
            if (beats_ == seen) {
                std::fprintf(stderr, "monkey: no frame ended for %lld s with seed %llu: a hang\n",
                             static_cast<long long>(limit_.count()),
                             static_cast<unsigned long long>(seed_.load()));
                std::abort();
            }
            seen = beats_;
        }
    }

    const std::chrono::seconds limit_;
    std::atomic<std::uint64_t> beats_{0};
    std::atomic<std::uint64_t> seed_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

std::optional<std::uint64_t> seed_from_environment() {
    const char* text = std::getenv("MORIV_MONKEY_SEED");
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    return std::strtoull(text, nullptr, 10);
}

std::chrono::seconds seconds_from_environment() {
    const char* text = std::getenv("MORIV_MONKEY_SECONDS");
    const long n = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
    return std::chrono::seconds(n > 0 ? n : 60);
}

// The seeds whose runs once found a fault, each kept with what it found.
// 12478166146352672127: a title of the bar clicked while another menu was open (its menu
// comes up a frame later) and Focus Mode at once, which draws no bar: the menu stayed asked
// open, never shown, and every key went to it.
// (A tooltip that came up in the first frame of a question stopped the program on the
// toolkit's assert; the run that found it laid its folder's path out otherwise and replays no
// more: QuestionModal holds that fault.)
constexpr std::uint64_t KEPT_SEEDS[] = {12478166146352672127ULL};

TEST(Monkey, RandomInputForAMinuteEndsNoRunInACrashAHangOrAStuckPopup) {
    const fs::path root = process_folder();
    const Isolated isolated(root);
    Watchdog watchdog(120s);
    std::size_t runs = 0;
    Outcome total;
    const auto run_seed = [&](std::uint64_t seed, std::chrono::steady_clock::time_point until) {
        std::printf("monkey: seed %llu\n", static_cast<unsigned long long>(seed));
        std::fflush(stdout);
        watchdog.running(seed);
        const std::vector<std::uint8_t> bytes = bytes_of_seed(seed, SEED_BYTES);
        Monkey monkey(root / "run", bytes);
        const auto began = std::chrono::steady_clock::now();
        const Outcome o = monkey.run([&] { watchdog.beat(); }, until);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        std::printf("monkey: %zu events, %zu frames in %.1f s%s\n", o.events, o.frames,
                    took.count(), o.quit ? ", ended by a quit" : "");
        total.events += o.events;
        total.frames += o.frames;
        ++runs;
    };
    constexpr auto whole = std::chrono::steady_clock::time_point::max();
    const auto began = std::chrono::steady_clock::now();
    if (const auto given = seed_from_environment()) {
        run_seed(*given, whole);
    } else {
        const auto end = began + seconds_from_environment();
        for (const std::uint64_t kept : KEPT_SEEDS)
            run_seed(kept, whole);
        std::random_device device;
        std::mt19937_64 draw((static_cast<std::uint64_t>(device()) << 32U) ^ device());
        // The last run is cut at the deadline: its seed replays it whole.
        while (std::chrono::steady_clock::now() < end)
            run_seed(draw(), end);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf("monkey: %zu runs, %zu events, %zu frames in %.0f s\n", runs, total.events,
                total.frames, took.count());
    EXPECT_GT(total.frames, 0U);
    fs::remove_all(root);
}

}  // namespace
}  // namespace moriv::app::testing::monkey
