#include "moriv/runtime/runtime.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <pthread.h>

#include "moriv/runtime/broadcast.h"
#include "moriv/runtime/channel.h"
#include "moriv/runtime/events.h"

namespace moriv::runtime {
namespace {

using namespace std::chrono_literals;
constexpr auto LONG = 20s;  // generous: CI machines are loaded

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto built = Runtime::build(2, 2);
        ASSERT_TRUE(built);
        rt_ = std::move(*built);
    }

    Handle h() const { return rt_->handle(); }

    std::unique_ptr<Runtime> rt_;
};

std::string thread_name() {
    char buf[32] = {};
    pthread_getname_np(pthread_self(), buf, sizeof buf);
    return buf;
}

TEST_F(RuntimeTest, WorkersAndBlockingPoolAreNamedMorivIo) {
    auto [tx, rx] = unbounded<std::string>();
    auto coro = [](Sender<std::string> out) -> asio::awaitable<void> {
        out.send(thread_name());
        co_return;
    };
    auto a = spawn(h(), "name", coro(tx));
    auto b = spawn_blocking(h(), "name", [out = tx] { out.send(thread_name()); });
    ASSERT_TRUE(a.wait_for(LONG));
    ASSERT_TRUE(b.wait_for(LONG));
    EXPECT_EQ(rx.recv_for(LONG), "moriv-io");
    EXPECT_EQ(rx.recv_for(LONG), "moriv-io");
}

TEST_F(RuntimeTest, ChannelDeliversInOrderAndEndsWhenSendersGo) {
    auto [tx, rx] = unbounded<int>();
    auto [done_tx, done_rx] = unbounded<std::vector<int>>();
    auto consumer = [](Receiver<int> in, Sender<std::vector<int>> out) -> asio::awaitable<void> {
        std::vector<int> got;
        while (auto v = co_await in.recv())
            got.push_back(*v);
        out.send(got);
    };
    auto task = spawn(h(), "consumer", consumer(std::move(rx), done_tx));
    std::thread producer([tx = tx] {
        for (int i = 0; i < 1000; ++i)
            tx.send(i);
    });
    producer.join();
    tx = Sender<int>();  // the last sender goes: the consumer sees the end
    auto got = done_rx.recv_for(LONG);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ((*got)[i], i);
    EXPECT_TRUE(task.wait_for(LONG));
}

TEST_F(RuntimeTest, SendToDroppedReceiverReportsFalse) {
    auto [tx, rx] = unbounded<int>();
    EXPECT_TRUE(tx.send(1));
    { auto gone = std::move(rx); }
    EXPECT_FALSE(tx.send(2));
    EXPECT_TRUE(tx.is_closed());
}

TEST_F(RuntimeTest, AbortEndsATaskParkedOnAChannel) {
    auto [tx, rx] = unbounded<int>();
    auto waiter = [](Receiver<int> in) -> asio::awaitable<void> {
        for (;;) {
            auto v = co_await in.recv();
            if (!v)
                co_return;
        }
    };
    auto task = spawn(h(), "waiter", waiter(std::move(rx)));
    EXPECT_FALSE(task.wait_for(50ms));
    task.abort();
    ASSERT_TRUE(task.wait_for(LONG));
    EXPECT_TRUE(task.was_aborted());
    EXPECT_FALSE(task.failure());  // an abort is not a failure
    EXPECT_TRUE(tx.is_closed());   // the coroutine frame and its receiver are gone
}

TEST_F(RuntimeTest, AbortEndsASleepingTask) {
    auto task = spawn(h(), "sleeper", sleep_for(1h));
    task.abort();
    ASSERT_TRUE(task.wait_for(LONG));
}

TEST_F(RuntimeTest, ExceptionIsCaughtAndKeptAsFailure) {
    auto boom = []() -> asio::awaitable<void> {
        throw std::runtime_error("boom");
        co_return;
    };
    auto task = spawn(h(), "boom", boom());
    ASSERT_TRUE(task.wait_for(LONG));
    EXPECT_EQ(task.failure(), "boom");
    auto blocking = spawn_blocking(h(), "boom", [] { throw std::runtime_error("bang"); });
    ASSERT_TRUE(blocking.wait_for(LONG));
    EXPECT_EQ(blocking.failure(), "bang");
}

TEST_F(RuntimeTest, SpawnAfterRunsChainInOrderEvenAfterAFailure) {
    auto [tx, rx] = unbounded<int>();
    std::optional<TaskHandle> last;
    for (int i = 0; i < 5; ++i) {
        last = spawn_after(h(), "save", last, [i, tx = tx]() -> asio::awaitable<void> {
            co_await sleep_for(std::chrono::milliseconds(5 * (5 - i)));  // later ones are quicker
            tx.send(i);
            if (i == 1)
                throw std::runtime_error("member failed");
        });
    }
    ASSERT_TRUE(last->wait_for(LONG));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rx.recv_for(LONG), i);
}

TEST_F(RuntimeTest, RunBlockingReturnsToTheCoroutine) {
    auto [tx, rx] = unbounded<int>();
    auto coro = [](Handle rt, Sender<int> out) -> asio::awaitable<void> {
        auto owned = std::make_shared<int>(41);  // a capture with a destructor
        // Named, not a temporary inside the co_await: GCC 12 destroys such temporaries twice.
        auto work = [owned] {
            return *owned;
        };
        int v = co_await run_blocking(rt, std::move(work));
        out.send(v + 1);
    };
    auto task = spawn(h(), "blocking", coro(h(), tx));
    EXPECT_EQ(rx.recv_for(LONG), 42);
    EXPECT_TRUE(task.wait_for(LONG));
}

TEST_F(RuntimeTest, JoinWaitsForAnotherTask) {
    auto [tx, rx] = unbounded<int>();
    auto slow = spawn(h(), "slow", sleep_for(30ms));
    auto joiner = [](TaskHandle t, Sender<int> out) -> asio::awaitable<void> {
        co_await t.join();
        out.send(t.is_finished() ? 1 : 0);
    };
    spawn(h(), "joiner", joiner(slow, tx));
    EXPECT_EQ(rx.recv_for(LONG), 1);
}

TEST(Broadcast, EveryReceiverGetsItsCopyInOrder) {
    auto tx = broadcast<int>(8);
    auto a = tx.subscribe();
    auto b = tx.subscribe();
    EXPECT_EQ(tx.send(1), 2u);
    tx.send(2);
    for (auto* r : {&a, &b}) {
        EXPECT_EQ(r->try_recv(), BroadcastItem<int>(1));
        EXPECT_EQ(r->try_recv(), BroadcastItem<int>(2));
        EXPECT_FALSE(r->try_recv());
    }
}

TEST(Broadcast, ValuesBeforeSubscribingAreNotSeenAndNobodyMeansDropped) {
    auto tx = broadcast<int>(4);
    EXPECT_EQ(tx.send(1), 0u);
    auto r = tx.subscribe();
    tx.send(2);
    EXPECT_EQ(r.try_recv(), BroadcastItem<int>(2));
}

TEST(Broadcast, LaggingReceiverIsToldHowManyItLost) {
    auto tx = broadcast<int>(4);
    auto r = tx.subscribe();
    for (int i = 0; i < 10; ++i)
        tx.send(i);
    EXPECT_EQ(r.try_recv(), BroadcastItem<int>(Lagged{6}));
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(r.try_recv(), BroadcastItem<int>(i));
    EXPECT_FALSE(r.try_recv());
}

// A value lives in the buffer only until every receiver has read it (or gone), so a large
// value is not kept until `capacity` later values overwrite it.
TEST(Broadcast, ValuesAreReleasedOnceEveryReceiverHasReadThem) {
    using Big = std::shared_ptr<std::string>;
    auto tx = broadcast<Big>(4096);
    auto a = tx.subscribe();
    auto b = tx.subscribe();
    std::vector<std::weak_ptr<std::string>> sent;
    for (int i = 0; i < 3; ++i) {
        auto v = std::make_shared<std::string>(1000, 'x');
        sent.push_back(v);
        tx.send(std::move(v));
    }
    // a reads all three and drops its copies; b has read none, so the buffer keeps them.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(a.try_recv());
    for (const auto& w : sent)
        EXPECT_FALSE(w.expired());
    // b reads the first: that one is gone, the others stay for b.
    ASSERT_TRUE(b.try_recv());
    EXPECT_TRUE(sent[0].expired());
    EXPECT_FALSE(sent[1].expired());
    // b goes away unread: nobody needs the rest.
    { auto gone = std::move(b); }
    EXPECT_TRUE(sent[1].expired());
    EXPECT_TRUE(sent[2].expired());
    // A lagging receiver still gets what is left, in order, after its Lagged.
    auto small = broadcast<int>(4);
    auto slow = small.subscribe();
    auto fast = small.subscribe();
    for (int i = 0; i < 10; ++i) {
        small.send(i);
        ASSERT_EQ(fast.try_recv(), BroadcastItem<int>(i));
    }
    EXPECT_EQ(slow.try_recv(), BroadcastItem<int>(Lagged{6}));
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(slow.try_recv(), BroadcastItem<int>(i));
}

TEST(Broadcast, ClosesAfterBufferedValuesWhenSendersGo) {
    auto tx = std::make_optional(broadcast<int>(4));
    auto r = tx->subscribe();
    tx->send(7);
    tx.reset();
    EXPECT_EQ(r.recv_for(1s), BroadcastItem<int>(7));
    EXPECT_EQ(r.recv_for(1s), BroadcastItem<int>(Closed{}));
}

TEST_F(RuntimeTest, BroadcastWakesAParkedCoroutine) {
    auto tx = broadcast<int>(4096);
    auto [out_tx, out_rx] = unbounded<int>();
    auto reader = [](BroadcastReceiver<int> in, Sender<int> out) -> asio::awaitable<void> {
        for (;;) {
            auto item = co_await in.recv();
            if (std::holds_alternative<Closed>(item))
                co_return;
            if (auto* v = std::get_if<int>(&item))
                out.send(*v);
        }
    };
    auto task = spawn(h(), "reader", reader(tx.subscribe(), out_tx));
    std::this_thread::sleep_for(10ms);  // let it park; the test holds either way
    tx.send(5);
    EXPECT_EQ(out_rx.recv_for(LONG), 5);
    tx = BroadcastSender<int>();
    EXPECT_TRUE(task.wait_for(LONG));
}

TEST_F(RuntimeTest, EventSenderWakesEvenWhenReceiverIsGoneAndRelayEnds) {
    std::atomic<int> repaints{0};
    auto [tx, rx] = unbounded<std::string>();
    EventSender<std::string> events(tx, [&] { ++repaints; });
    send_event(events, std::string("a"));
    EXPECT_EQ(rx.try_recv(), "a");
    { auto gone = std::move(rx); }
    send_event(events, std::string("b"));
    EXPECT_EQ(repaints.load(), 2);

    auto [src_tx, src_rx] = unbounded<int>();
    auto [dst_tx, dst_rx] = unbounded<int>();
    auto relay =
        spawn(h(), "relay",
              forward_events<int>(std::move(src_rx), std::move(dst_tx), [&] { ++repaints; }));
    src_tx.send(1);
    src_tx.send(2);
    src_tx = Sender<int>();
    ASSERT_TRUE(relay.wait_for(LONG));
    EXPECT_EQ(dst_rx.recv_for(LONG), 1);
    EXPECT_EQ(dst_rx.recv_for(LONG), 2);
    EXPECT_TRUE(dst_rx.is_finished());
    EXPECT_EQ(repaints.load(), 4);
}

// A runtime dropped while its tasks still wait on channels whose senders live on: the parked
// tasks end with the runtime (their frames, and what they hold, are freed), and the senders
// can still be used and dropped afterwards without touching the gone runtime.
TEST(RuntimeShutdown, TasksParkedOnOpenChannelsEndWithTheRuntime) {
    auto tx = broadcast<int>(16);
    auto [ch_tx, ch_rx] = unbounded<int>();
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    TaskHandle first;
    TaskHandle second;
    TaskHandle joiner;
    {
        auto built = Runtime::build(2, 1);
        ASSERT_TRUE(built);
        std::unique_ptr<Runtime> rt = std::move(*built);
        auto on_broadcast = [](BroadcastReceiver<int> in,
                               std::shared_ptr<int> keep) -> asio::awaitable<void> {
            (void)co_await in.recv();
            (void)keep;
        };
        auto on_channel = [](Receiver<int> in, std::shared_ptr<int> keep) -> asio::awaitable<void> {
            (void)co_await in.recv();
            (void)keep;
        };
        first = spawn(rt->handle(), "broadcast waiter", on_broadcast(tx.subscribe(), held));
        second = spawn(rt->handle(), "channel waiter", on_channel(std::move(ch_rx), held));
        auto on_join = [](TaskHandle other, std::shared_ptr<int> keep) -> asio::awaitable<void> {
            co_await other.join();
            (void)keep;
        };
        joiner = spawn(rt->handle(), "joiner", on_join(first, held));
        held.reset();
        std::this_thread::sleep_for(50ms);  // let them park; the test holds either way
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired()) << "a parked task outlived its runtime";
    for (const TaskHandle* t : {&first, &second, &joiner}) {
        EXPECT_TRUE(t->wait_for(0s)) << t->name() << " is still waited for";
        EXPECT_TRUE(t->was_aborted()) << t->name();
    }
    EXPECT_EQ(tx.send(1), 0u) << "the parked receiver went with its task";
    EXPECT_FALSE(ch_tx.send(2));
    tx = BroadcastSender<int>();
}

// A task waiting for its blocking job when the runtime goes: the job finishes, and the task's
// frame (with what it holds) is freed with the runtime instead of keeping it alive.
TEST(RuntimeShutdown, ATaskWaitingForBlockingWorkDoesNotKeepTheRuntime) {
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    std::atomic<bool> job_started{false};
    std::atomic<bool> job_ran{false};
    {
        auto built = Runtime::build(2, 1);
        ASSERT_TRUE(built);
        std::unique_ptr<Runtime> rt = std::move(*built);
        auto body = [](WeakHandle weak, std::shared_ptr<int> keep, std::atomic<bool>* started,
                       std::atomic<bool>* ran) -> asio::awaitable<void> {
            co_await run_blocking(weak, [started, ran] {
                started->store(true);
                std::this_thread::sleep_for(100ms);
                ran->store(true);
            });
            (void)keep;
        };
        spawn(rt->handle(), "waits", body(rt->handle(), held, &job_started, &job_ran));
        held.reset();
        // The runtime goes once the pool has taken the job, however long that takes here.
        const auto deadline = std::chrono::steady_clock::now() + LONG;
        while (!job_started.load() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(job_started.load());
    }
    EXPECT_TRUE(job_ran.load()) << "the pool finishes the jobs it took";
    EXPECT_TRUE(watch.expired()) << "the waiting frame went with the runtime";
}

}  // namespace
}  // namespace moriv::runtime
