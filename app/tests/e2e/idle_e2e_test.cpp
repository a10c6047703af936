// The idle watcher on the virtual display: the start-up probe finds the query, the watcher
// goes idle after the threshold without input, back on a real pointer move, and the stop flag
// ends its thread without another report.
#include <condition_variable>
#include <mutex>

#include "e2e/support.h"
#include "platform/idle.h"

namespace {
using namespace moriv_e2e;
namespace idle = moriv::app::platform::idle;

struct Reports {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<bool> seen;

    bool wait_for_count(std::size_t n, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, limit, [&]() { return seen.size() >= n; });
    }
};

TEST(IdleWatcher, GoesIdleAfterTheThresholdAndComesBackOnInput) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    // This connection stays open for the whole test: a virtual display whose last client goes
    // resets itself, and a query made while it starts again can fail.
    const auto held = idle::LastInput::open();
    ASSERT_NE(held, nullptr) << "the display lacks the screen-saver extension";
    // The start-up probe: this display answers, one that cannot be opened does not.
    EXPECT_TRUE(idle::query_works());
    EXPECT_FALSE(idle::query_works(":4711"));
    auto threshold = std::make_shared<std::atomic<std::uint32_t>>(1);
    Reports reports;
    sh("xdotool mousemove 5 5");
    const auto start = std::chrono::steady_clock::now();
    auto watcher = idle::watch(threshold, [&](bool now_idle) {
        std::lock_guard lock(reports.mutex);
        reports.seen.push_back(now_idle);
        reports.cv.notify_all();
    });
    // Deadlines far beyond the threshold and a poll: a busy machine only makes them later.
    ASSERT_TRUE(reports.wait_for_count(1, 30s));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 700ms) << "not before the threshold";
    sh("xdotool mousemove 50 60");
    ASSERT_TRUE(reports.wait_for_count(2, 30s));
    {
        std::lock_guard lock(reports.mutex);
        EXPECT_EQ(reports.seen, (std::vector<bool>{true, false}));
    }

    // Stopped: the thread ends at its next poll (bounded far above one poll, so only a thread
    // that misses the stop fails), without another report. The reports come on that thread
    // alone, so once it has ended none can follow: the count read now is the last.
    watcher.stop->store(true);
    const auto stopping = std::chrono::steady_clock::now();
    watcher.thread.join();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 20s);
    std::lock_guard lock(reports.mutex);
    EXPECT_EQ(reports.seen.size(), 2U);
}

}  // namespace
