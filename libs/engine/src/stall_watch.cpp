#include "moriv/engine/stall_watch.h"

#include <algorithm>

#include "moriv/engine/scheduler.h"

namespace moriv::engine {

StallLook StallWatch::look(std::chrono::steady_clock::time_point now,
                           std::uint64_t said,
                           std::optional<std::chrono::steady_clock::duration> bound) {
    using Duration = std::chrono::steady_clock::duration;
    const bool busy = bound.has_value();
    // A word from the engine, or queries that came or went: the quiet starts again. The pace
    // of queries just sent runs from their sending, as their bound was made for.
    if (!quiet_since_ || said != said_ || busy != busy_) {
        quiet_since_ = now;
        asked_at_.reset();
        said_ = said;
        busy_ = busy;
    }
    const Duration quiet = now - *quiet_since_;
    if (!busy && !asked_at_) {
        if (quiet < IDLE_QUESTION_AFTER)
            return {StallLook::Act::Wait, Duration(IDLE_QUESTION_AFTER) - quiet};
        asked_at_ = now;
        return {StallLook::Act::Ask, QUESTION_GRACE};
    }
    // Asked while idle, the engine has the stall floor from its last word, so that one dead
    // while nothing was asked is found as soon as one with a query in flight.
    auto deadline = *quiet_since_ + (busy ? *bound : Duration(scheduler::STALL_FLOOR));
    if (asked_at_)
        deadline = std::max(deadline, *asked_at_ + Duration(QUESTION_GRACE));
    if (now < deadline)
        return {StallLook::Act::Wait, deadline - now};
    reset();
    return {StallLook::Act::End, quiet};
}

}  // namespace moriv::engine
