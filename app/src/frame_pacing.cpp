#include "frame_pacing.h"

#include <algorithm>

namespace moriv::app::frame_pacing {

namespace {

// A hidden window's frames keep the idle beat from the last one.
Time next_beat(const LastFrame& last, Time now) {
    return std::max(now, last.unasked.value_or(now) + IDLE_BEAT);
}

}  // namespace

Time sleep_until(const LastFrame& last, Time now) {
    if (last.hidden)
        return next_beat(last, now);
    Time until = now + IDLE_BEAT;
    if (last.wake_at)
        until = std::min(until, std::max(now, *last.wake_at));
    if (last.asked_again)
        until = std::min(until, std::max(now, last.unasked.value_or(now) + PACE));
    return until;
}

Time frame_at(const LastFrame& last, Time now, bool input) {
    if (input)
        return now;
    if (last.hidden)
        return next_beat(last, now);
    if (!last.unasked)
        return now;
    Time at = std::max(now, *last.unasked + PACE);
    if (last.wake_at)
        at = std::min(at, std::max(now, *last.wake_at));
    return at;
}

}  // namespace moriv::app::frame_pacing
