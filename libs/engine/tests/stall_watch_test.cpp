// The watch over a ready engine's silence, on a clock the test moves: when a quiet engine with
// nothing asked is asked for its version, when one that does not answer has stopped answering,
// and that queries in flight have their own bound with no question.
#include "moriv/engine/stall_watch.h"

#include <vector>

#include <gtest/gtest.h>

#include "moriv/engine/scheduler.h"

namespace moriv::engine {
namespace {

using namespace std::chrono_literals;
using Act = StallLook::Act;
using Duration = std::chrono::steady_clock::duration;

// One look: at this many milliseconds, with this many lines said and this bound in flight, and
// what the watch answers.
struct StallStep {
    int at_ms;
    std::uint64_t said;
    std::optional<Duration> bound;
    StallLook want;
};

struct StallCase {
    const char* name;
    std::vector<StallStep> steps;
};

constexpr std::optional<Duration> IDLE;

StallLook wait(Duration left) {
    return {Act::Wait, left};
}

TEST(StallWatch, AQuietEngineIsAskedAndOneThatDoesNotAnswerIsEndedWithinTheFloor) {
    const Duration floor = scheduler::STALL_FLOOR;
    const std::vector<StallCase> cases = {
        {"an idle engine that answers the question is left alone, and asked again later",
         {{0, 5, IDLE, wait(10s)},
          {9'000, 5, IDLE, wait(1s)},
          {10'000, 5, IDLE, {Act::Ask, 20s}},
          {10'200, 6, IDLE, wait(10s)},
          {20'199, 6, IDLE, wait(1ms)},
          {20'200, 6, IDLE, {Act::Ask, 20s}},
          {3'600'000, 7, IDLE, wait(10s)}}},
        {"an idle engine that does not answer is ended the floor after its last word",
         {{0, 5, IDLE, wait(10s)},
          {10'000, 5, IDLE, {Act::Ask, 20s}},
          {29'999, 5, IDLE, wait(1ms)},
          {30'000, 5, IDLE, {Act::End, floor}},
          // Started afresh: a new engine's quiet runs from here.
          {30'001, 5, IDLE, wait(10s)}}},
        {"a question asked late still has its grace",
         {{0, 5, IDLE, wait(10s)},
          {45'000, 5, IDLE, {Act::Ask, 20s}},
          {64'999, 5, IDLE, wait(1ms)},
          {65'000, 5, IDLE, {Act::End, 65s}}}},
        {"queries in flight have their bound and no question",
         {{0, 5, 90s, wait(90s)},
          {60'000, 5, 90s, wait(30s)},
          {89'999, 5, 90s, wait(1ms)},
          {90'000, 5, 90s, {Act::End, 90s}}}},
        {"the pace of queries just sent runs from their sending, not from the idle quiet",
         {{0, 5, IDLE, wait(10s)},
          {9'000, 5, floor, wait(floor)},
          {38'999, 5, floor, wait(1ms)},
          {39'000, 5, floor, {Act::End, floor}}}},
        {"a line said while queries are in flight starts the quiet again",
         {{0, 5, floor, wait(floor)},
          {29'000, 6, floor, wait(floor)},
          {58'999, 6, floor, wait(1ms)},
          {59'000, 6, floor, {Act::End, floor}}}},
        {"a question still unanswered when a query goes gives way to the query's bound",
         {{0, 5, IDLE, wait(10s)},
          {10'000, 5, IDLE, {Act::Ask, 20s}},
          {15'000, 5, 90s, wait(90s)},
          {105'000, 5, 90s, {Act::End, 90s}}}},
    };
    for (const StallCase& c : cases) {
        SCOPED_TRACE(c.name);
        StallWatch watch;
        const std::chrono::steady_clock::time_point t0{1h};
        for (const StallStep& s : c.steps) {
            SCOPED_TRACE(s.at_ms);
            EXPECT_EQ(watch.look(t0 + std::chrono::milliseconds(s.at_ms), s.said, s.bound), s.want);
        }
    }
}

}  // namespace
}  // namespace moriv::engine
