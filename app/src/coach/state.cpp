/*
 * Changes the coach's shared state: files an answer, starts afresh for a new game, or stops at
 * exit. The generation number ties the first two together: reset raises it, and receive_answer
 * then ignores answers that carry the old number.
 */
#include "coach/state.h"

#include <string>
#include <variant>

#include "moriv/base/log.h"

#include "coach/exchange.h"
#include "events/app_event.h"

namespace moriv::app::coach {

void receive_answer(CoachState& state, event::CoachAnswer answer) {
    if (answer.generation != state.generation)
        return;
    if (state.asking == answer.node)
        state.asking.reset();
    // Logged before the move below, which takes the result out of `answer`.
    if (const auto* error = std::get_if<std::string>(&answer.result))
        moriv::log::warn(LOG_TARGET, "the coach did not answer: " + *error);
    state.replies.insert_or_assign(answer.node,
                                   CoachRecord{answer.stamp, std::move(answer.result)});
}

void reset(CoachState& state) {
    state.replies.clear();
    state.asking.reset();
    ++state.generation;
}

void shutdown(CoachState& state) {
    state.stop->store(true);
}

}  // namespace moriv::app::coach
