// When the main loop runs its frames, on a clock the test moves: answers and animations at the
// pace, input and timers at once, a minimised window at the idle beat.
#include "frame_pacing.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "panels/chart/activity.h"

namespace moriv::app::frame_pacing {
namespace {

using std::chrono::milliseconds;

const Time T0{std::chrono::seconds(1000)};

Time at(int ms) {
    return T0 + milliseconds(ms);
}

TEST(FramePacing, EachWakeRunsItsFrameWhenWhatWokeItMayBeShown) {
    struct Case {
        const char* what;
        LastFrame last;
        int woken_ms;  // after the last unasked frame began at 0
        bool input;
        int frame_ms;
    };

    const Case cases[] = {
        {"an answer soon after a frame waits for the pace",
         {at(0), {}, false, false},
         10,
         false,
         100},
        {"an answer after the pace is drawn at once", {at(0), {}, false, false}, 150, false, 150},
        {"input is drawn at once", {at(0), {}, true, false}, 10, true, 10},
        {"a timer due before the pace runs its frame",
         {at(0), at(40), false, false},
         40,
         false,
         40},
        {"before any frame no pace holds an answer", {{}, {}, false, false}, 5, false, 5},
        {"a minimised window takes an answer at the idle beat",
         {at(0), at(40), true, true},
         10,
         false,
         500},
        {"a minimised window draws input at once", {at(0), {}, true, true}, 10, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(frame_at(c.last, at(c.woken_ms), c.input), at(c.frame_ms));
    }
}

TEST(FramePacing, TheLoopSleepsToTheFirstThingAskedForAndNoLonger) {
    struct Case {
        const char* what;
        LastFrame last;
        int now_ms;
        int until_ms;
    };

    const Case cases[] = {
        {"nothing asked for: the idle beat", {at(0), {}, false, false}, 20, 520},
        {"an animation asked again: the pace", {at(0), {}, true, false}, 20, 100},
        {"a timer sooner than the pace", {at(0), at(60), true, false}, 20, 60},
        {"a timer already past", {at(0), at(10), false, false}, 20, 20},
        {"minimised, whatever is asked for", {at(0), at(60), true, true}, 20, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sleep_until(c.last, at(c.now_ms)), at(c.until_ms));
    }
}

// The loop on a moved clock for two seconds: an engine answers every 30 ms and an animation
// asks for a frame after each one (the wash wakes the loop its FRAME_INTERVAL after the frame
// ends). Each frame takes 5 ms. Returns the frames' times and, for each answer, when the frame that
// took it ran.
struct PacedRun {
    std::vector<Time> frames;
    std::vector<milliseconds> answer_waits;
};

PacedRun simulate(bool hidden) {
    PacedRun run;
    LastFrame last;
    last.hidden = hidden;
    Time now = T0;
    Time next_answer = T0 + milliseconds(7);
    std::vector<Time> waiting;  // answers not yet taken by a frame
    const Time end = T0 + std::chrono::seconds(2);
    while (now < end) {
        // The sleep ends at its time or at the next answer, whichever comes first; then the
        // frame runs when frame_at says, the answers that came meanwhile waiting with it.
        Time woken = std::min(sleep_until(last, now), next_answer);
        Time due = frame_at(last, woken, false);
        while (next_answer <= due) {
            waiting.push_back(next_answer);
            next_answer += milliseconds(30);
        }
        now = std::max(now, due);
        run.frames.push_back(now);
        for (Time a : waiting)
            run.answer_waits.push_back(std::chrono::duration_cast<milliseconds>(now - a));
        waiting.clear();
        last.unasked = now;
        last.asked_again = true;
        last.wake_at = now + milliseconds(5) +
                       std::chrono::duration_cast<milliseconds>(
                           std::chrono::duration<double>(panels::chart::activity::FRAME_INTERVAL));
        now += milliseconds(5);
    }
    return run;
}

TEST(FramePacing, AnEngineAnsweringOftenCostsTenFramesASecondAndEachAnswerIsShownInTheNext) {
    const PacedRun shown = simulate(false);
    // Ten frames a second at most, and the animation still moves at about that rate.
    EXPECT_LE(shown.frames.size(), 21u);
    EXPECT_GE(shown.frames.size(), 18u);
    for (std::size_t i = 1; i < shown.frames.size(); ++i)
        EXPECT_GE(shown.frames[i] - shown.frames[i - 1], PACE);
    // Every answer reaches the screen in the frame after it arrived, within a pace.
    ASSERT_FALSE(shown.answer_waits.empty());
    for (milliseconds wait : shown.answer_waits)
        EXPECT_LE(wait, PACE);

    // Minimised: the idle beat only, answers and animation alike.
    const PacedRun hidden = simulate(true);
    EXPECT_LE(hidden.frames.size(), 5u);
}

}  // namespace
}  // namespace moriv::app::frame_pacing
