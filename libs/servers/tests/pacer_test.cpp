#include "moriv/servers/pacer.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/use_awaitable.hpp>
#include <gtest/gtest.h>

#include "one_shot.h"

namespace moriv::servers {
namespace {

using namespace std::chrono_literals;

// A paced world on one thread: an io_context run by hand and a clock that moves only when
// every ready handler has run and someone still sleeps.
struct Paced {
    asio::io_context io;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Pacer pacer{clock, 700ms};
    Clock::time_point t0 = clock->now();

    struct Start {
        std::string name;
        std::chrono::milliseconds at;
        bool operator==(const Start&) const = default;
    };

    std::vector<Start> starts;
    int finished = 0;
    int abandoned = 0;

    // A request that notes its start and then holds the turn until its gate opens (when one
    // is given), as an HTTP exchange holds it until the answer's head is in.
    void request(const std::string& name,
                 const std::string& host,
                 bool priority,
                 std::shared_ptr<detail::Signal> gate = nullptr,
                 asio::cancellation_signal* cancel = nullptr) {
        auto done = [this](const std::exception_ptr& e) {
            if (e)
                ++abandoned;
        };
        if (cancel) {
            asio::co_spawn(io, paced(this, name, host, priority, gate),
                           asio::bind_cancellation_slot(cancel->slot(), done));
        } else {
            asio::co_spawn(io, paced(this, name, host, priority, gate), done);
        }
        io.poll();
    }

    // A free coroutine with its arguments by value: a lambda coroutine would refer to the
    // lambda object, gone when `request` returns.
    static asio::awaitable<void> paced(Paced* p,
                                       std::string name,
                                       std::string host,
                                       bool priority,
                                       std::shared_ptr<detail::Signal> gate) {
        co_await pacer::run(p->pacer, host, priority, [&]() -> asio::awaitable<void> {
            p->starts.push_back({name, std::chrono::duration_cast<std::chrono::milliseconds>(
                                           p->clock->now() - p->t0)});
            if (gate)
                (void)co_await gate->async_receive(asio::use_awaitable);
        });
        ++p->finished;
    }

    std::shared_ptr<detail::Signal> gate() {
        return std::make_shared<detail::Signal>(io.get_executor(), 1);
    }

    void open(const std::shared_ptr<detail::Signal>& g) {
        (void)g->try_send(asio::error_code(), 0);
        settle();
    }

    // Runs everything that can run, moving the clock to each next wake-up.
    void settle() {
        for (int guard = 0; guard < 1000; ++guard) {
            io.restart();
            io.poll();
            if (clock->sleepers() == 0)
                return;
            clock->advance(clock->next_wake() - clock->now());
        }
        FAIL() << "the paced requests never settled";
    }
};

TEST(Pacer, OneHostStartsInOrderSpacedWithPriorityFirst) {
    Paced p;
    auto gate = p.gate();
    p.request("a", "h.example", false, gate);
    p.request("b", "h.example", false);
    p.request("c", "h.example", false);
    p.request("urgent1", "h.example", true);
    p.request("urgent2", "h.example", true);
    EXPECT_EQ(p.starts.size(), 1u) << "one request at a time";
    p.clock->advance(2s);  // the head is slow: the next start waits for it, not for the clock
    p.io.poll();
    EXPECT_EQ(p.starts.size(), 1u);
    p.open(gate);
    const std::vector<Paced::Start> want = {
        {"a", 0ms}, {"urgent1", 2000ms}, {"urgent2", 2700ms}, {"b", 3400ms}, {"c", 4100ms}};
    EXPECT_EQ(p.starts, want);
    EXPECT_EQ(p.finished, 5);

    // After a pause the host is free, and the spacing counts from the last start.
    p.clock->advance(300ms);
    p.request("later", "h.example", false);
    p.settle();
    EXPECT_EQ(p.starts.back(), (Paced::Start{"later", 4800ms}));
}

TEST(Pacer, OtherHostsAndPortsAreNotHeldBack) {
    Paced p;
    auto gate = p.gate();
    p.request("a", "h.example", false, gate);
    p.request("other", "other.example", false);
    p.request("port", "h.example:8443", false);
    const std::vector<Paced::Start> want = {{"a", 0ms}, {"other", 0ms}, {"port", 0ms}};
    EXPECT_EQ(p.starts, want);
    p.open(gate);
}

TEST(Pacer, AnAbandonedWaiterBlocksNoOneAndReleasesOnce) {
    Paced p;
    auto gate = p.gate();
    asio::cancellation_signal cancel_b;
    asio::cancellation_signal cancel_c;
    p.request("a", "h.example", false, gate);
    p.request("b", "h.example", false, nullptr, &cancel_b);
    p.request("c", "h.example", false, nullptr, &cancel_c);
    p.request("d", "h.example", false);
    cancel_b.emit(asio::cancellation_type::terminal);
    p.io.poll();
    EXPECT_EQ(p.abandoned, 1);
    // c is handed the turn and given up before it can take it: the turn goes on to d.
    (void)gate->try_send(asio::error_code(), 0);
    p.io.run_one();  // a finishes and hands the turn to c
    cancel_c.emit(asio::cancellation_type::terminal);
    p.settle();
    const std::vector<Paced::Start> want = {{"a", 0ms}, {"d", 700ms}};
    EXPECT_EQ(p.starts, want);
    EXPECT_EQ(p.abandoned, 2);
    // Released exactly once: the host is free, and a new request goes straight through.
    p.request("e", "h.example", false);
    p.settle();
    EXPECT_EQ(p.starts.back(), (Paced::Start{"e", 1400ms}));
    EXPECT_FALSE(p.pacer.host_slot("h.example")->busy);
}

TEST(Pacer, ARequestAbandonedWhileHoldingTheTurnHandsItOn) {
    Paced p;
    auto gate = p.gate();
    asio::cancellation_signal cancel_a;
    p.request("a", "h.example", false, gate, &cancel_a);
    p.request("b", "h.example", false);
    cancel_a.emit(asio::cancellation_type::terminal);
    p.settle();
    const std::vector<Paced::Start> want = {{"a", 0ms}, {"b", 700ms}};
    EXPECT_EQ(p.starts, want);
    EXPECT_EQ(p.abandoned, 1);
}

TEST(Pacer, ClosedItSendsTheWaitersAwayHandsNoTurnOnAndTakesNoOneNew) {
    Paced p;
    auto gate = p.gate();
    p.request("a", "h.example", false, gate);
    p.request("b", "h.example", false);
    p.request("urgent", "h.example", true);
    p.pacer.close();
    p.settle();
    EXPECT_EQ(p.abandoned, 2);
    p.request("later", "other.example", false);
    p.settle();
    EXPECT_EQ(p.abandoned, 3) << "a host first asked after the close";
    // The holder finishes; its turn goes to no one and the host is free.
    p.open(gate);
    const std::vector<Paced::Start> want = {{"a", 0ms}};
    EXPECT_EQ(p.starts, want);
    EXPECT_EQ(p.finished, 1);
    EXPECT_FALSE(p.pacer.host_slot("h.example")->busy);
}

}  // namespace
}  // namespace moriv::servers
