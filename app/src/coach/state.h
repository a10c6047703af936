#pragma once
// The coach's state in the application: the last answer for each node, the question in
// flight, the generation that a replaced game raises (so that late answers about the old game
// are dropped, as the new game reuses node keys) and the "Automatically" switch. Shared by
// every Coach area of the window.
//
// Thread contract: UI thread only. The stop flag is shared with running questions, which only
// read it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "moriv/game/game.h"

#include "events/coach_reply.h"

namespace moriv::app {
namespace event {
struct CoachAnswer;
}

namespace coach {

struct CoachRecord {
    std::uint64_t stamp = 0;  // the analysed positions when it was asked
    CoachResult result;
};

struct CoachState {
    std::unordered_map<game::NodeKey, CoachRecord> replies;
    std::optional<game::NodeKey> asking;
    std::uint64_t generation = 0;
    bool auto_ask = false;
    // Set once when the program closes; every running question then gives up.
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
};

// Files an answer: dropped when it is of another generation; clears `asking` when it is about
// that node; a failure is logged (WARN) and stored like a reply.
void receive_answer(CoachState& state, event::CoachAnswer answer);

// A new game: no answers, nothing in flight, the next generation.
void reset(CoachState& state);

// The program closes: running questions stop.
void shutdown(CoachState& state);

}  // namespace coach
}  // namespace moriv::app
