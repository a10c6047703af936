#pragma once
// StallWatch: whether a ready engine is still there, from how long it has said nothing. With
// queries in flight their stall bound decides; with nothing asked, an engine quiet for a while
// is asked for its version, and one that says nothing for the stall floor of its last word has
// stopped answering (it died behind a launcher that lives on, or was stopped by the system).
// Kept apart from process.h so that light headers (the program's picture of the engine) can
// hold one without the runtime's headers.
//
// Thread contract: a value; one thread at a time.
#include <chrono>
#include <cstdint>
#include <optional>

namespace moriv::engine {

// How long an engine with nothing asked may say nothing before it is asked for its version.
inline constexpr std::chrono::seconds IDLE_QUESTION_AFTER{10};
// The least time the question is given to be answered, however late it went (a frame that came
// late): a working engine answers it at once, from its reading thread, even while it searches.
inline constexpr std::chrono::seconds QUESTION_GRACE{20};

struct StallLook {
    enum class Act : std::uint8_t {
        Wait,  // nothing to do before `left` has passed
        Ask,   // ask the engine for its version now, then look again within `left`
        End,   // it has stopped answering: `left` is how long it has said nothing
    };
    Act act = Act::Wait;
    std::chrono::steady_clock::duration left{};
    bool operator==(const StallLook&) const = default;
};

class StallWatch {
public:
    // One look at `now` (any monotonic clock, the same at every look): `said` counts the lines
    // the engine has said so far on both streams, `bound` is the stall bound of the queries in
    // flight (none when nothing is asked). A change of either starts the quiet again. After
    // End the watch starts afresh.
    StallLook look(std::chrono::steady_clock::time_point now,
                   std::uint64_t said,
                   std::optional<std::chrono::steady_clock::duration> bound);

    // Forgets what it saw (the engine is not ready, or another one runs).
    void reset() { *this = StallWatch{}; }

private:
    std::optional<std::chrono::steady_clock::time_point> quiet_since_;
    std::optional<std::chrono::steady_clock::time_point> asked_at_;
    std::uint64_t said_ = 0;
    bool busy_ = false;
};

}  // namespace moriv::engine
