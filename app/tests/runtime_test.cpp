/*
 * Runs small tasks on a real runtime and checks what comes out of the event channel. A task's
 * return value or exception is turned into an AppEvent by one of two converter functions, sent
 * through the channel, and followed by the repaint callback. Passing the previous task's handle to
 * the next spawn chains them, and that is what fixes their order.
 */
#include "runtime.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/poll.h"

namespace moriv::app::runtime {
namespace {

using namespace std::chrono_literals;

// The events carry the task's values; a result is passed through an IoError's text here.
AppEvent saved_with(int v) {
    // The value goes into both fields of the error, so 7 comes back as IoError{7, "7"} and can be
    // told from a task failure.
    return event::SettingsSaved{IoError{v, std::to_string(v)}};
}

AppEvent saved_after_failure(TaskFailure f) {
    return event::SettingsSaved{std::move(f)};
}

TEST(NamedTasks, ResultsArriveAsEventsAndFailuresAsTheTaskAndItsFault) {
    auto rt = build();
    ASSERT_TRUE(rt);
    std::atomic<int> repaints{0};
    auto [tx, rx] = event_channel([&]() { ++repaints; });
    spawn_named<int>((*rt)->handle(), "settings save", std::nullopt, tx, []() { return 7; },
                     saved_with, saved_after_failure);
    spawn_named<int>((*rt)->handle(), "settings save", std::nullopt, tx,
                     []() -> int { throw std::runtime_error("disk on fire"); }, saved_with,
                     saved_after_failure);
    std::vector<event::SettingsSaveFailure> got;
    for (int i = 0; i < 2; ++i) {
        auto ev = rx.recv_for(10s);
        ASSERT_TRUE(ev);
        got.push_back(*std::get<event::SettingsSaved>(*ev).failure);
    }
    // The two tasks are not chained, so either event may arrive first; index 0 is the IoError
    // alternative.
    if (got[0].index() != 0)
        std::swap(got[0], got[1]);
    EXPECT_EQ(got[0], event::SettingsSaveFailure(IoError{7, "7"}));
    EXPECT_EQ(got[1], event::SettingsSaveFailure(TaskFailure{"settings save", "disk on fire"}));
    // The repaint follows the event into the channel; give the second one its moment.
    testing::poll_until([&] { return repaints.load() >= 2; });
    EXPECT_EQ(repaints.load(), 2);
}

TEST(NamedTasks, ChainedTasksRunInStartOrderEvenAfterAFailure) {
    auto rt = build();
    ASSERT_TRUE(rt);
    auto [tx, rx] = event_channel([]() {});
    std::vector<int> order;
    std::mutex m;
    std::optional<TaskHandle> last;
    for (int i = 0; i < 5; ++i) {
        last = spawn_named<int>(
            (*rt)->handle(), "save", last, tx,
            [i, &order, &m]() -> int {
                // Earlier tasks sleep longer (25 ms for the first, 5 ms for the last), so without
                // chaining they would tend to finish in reverse.
                std::this_thread::sleep_for(std::chrono::milliseconds(5 * (5 - i)));
                std::lock_guard lock(m);
                order.push_back(i);
                // The throw comes after the push, so 1 is still recorded and task 2 has a failed
                // predecessor.
                if (i == 1)
                    throw std::runtime_error("failed write");
                return i;
            },
            [](int) -> AppEvent { return event::SettingsSaved{}; }, saved_after_failure);
    }
    // The last handle ends the whole chain, so order can then be read without the mutex.
    ASSERT_TRUE(last->wait_for(10s));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(EventChannel, PostingAfterTheReceiverIsGoneStillWakesTheUi) {
    std::atomic<int> repaints{0};
    auto [tx, rx] = event_channel([&]() { ++repaints; });
    { auto gone = std::move(rx); }
    // The receiver died with the block above, so nobody can read this event.
    std::thread other([&tx = tx]() { send_event(tx, event::SettingsSaved{}); });
    other.join();
    EXPECT_EQ(repaints.load(), 1);
}

}  // namespace
}  // namespace moriv::app::runtime
