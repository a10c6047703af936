#include "moriv/game/history.h"

#include <algorithm>
#include <optional>
#include <string>

#include "moriv/base/log.h"

namespace moriv::game {

namespace {
constexpr std::string_view LOG_TARGET = "moriv_game::history";
}  // namespace

namespace history {

namespace {

HistoryClock::time_point now(const History& h) {
    return h.clock();
}

bool is_comment_of(const Command& c, NodeKey node) {
    const auto* comment = c.get_if<command::SetComment>();
    return comment != nullptr && comment->node == node;
}

// A comment's edit (a whole text or a part of it) and its node.
std::optional<NodeKey> comment_node(const Command& c) {
    if (const auto* set = c.get_if<command::SetComment>())
        return set->node;
    if (const auto* edit = c.get_if<command::EditComment>())
        return edit->node;
    return std::nullopt;
}

// Whether a step is the part edits of one node's comment: one, or a batch of them.
bool is_comment_edits_of(const Command& c, NodeKey node) {
    if (const auto* edit = c.get_if<command::EditComment>())
        return edit->node == node;
    const auto* batch = c.get_if<command::Batch>();
    if (batch == nullptr || batch->commands.empty())
        return false;
    return std::all_of(batch->commands.begin(), batch->commands.end(), [&](const Command& e) {
        const auto* edit = e.get_if<command::EditComment>();
        return edit != nullptr && edit->node == node;
    });
}

bool merges(const History& h, const Command& command, HistoryClock::time_point at) {
    if (h.undo.empty())
        return false;
    const std::optional<NodeKey> node = comment_node(command);
    if (!node)
        return false;
    const HistoryEntry& last = h.undo.back();
    const bool same_kind = command.is<command::SetComment>()
                               ? is_comment_of(last.forward, *node)
                               : is_comment_edits_of(last.forward, *node);
    if (!same_kind || !last.time)
        return false;
    const auto elapsed = at > *last.time ? at - *last.time : HistoryClock::duration::zero();
    return elapsed < h.merge_window;
}

Command reversed_batch(const std::vector<Command>& inverses) {
    command::Batch batch;
    batch.commands.reserve(inverses.size());
    for (auto it = inverses.rbegin(); it != inverses.rend(); ++it)
        batch.commands.push_back(*it);
    return batch;
}

void empty_all(History& h, std::string_view what, const CommandError& error) {
    log::warn(LOG_TARGET, std::string(what) + " failed (" + std::string(kind_word(error)) +
                              "); the undo history of this game was emptied");
    h.undo.clear();
    h.redo.clear();
}

// Joins an edit to the step before it: the step's commands run as one batch and its
// inverses are undone last first.
void join_into(HistoryEntry& last, Command forward, Command inverse) {
    last.inverses.push_back(std::move(inverse));
    if (auto* batch = last.forward.get_if<command::Batch>()) {
        batch->commands.push_back(std::move(forward));
        return;
    }
    command::Batch joined;
    joined.commands.push_back(std::move(last.forward));
    joined.commands.push_back(std::move(forward));
    last.forward = std::move(joined);
}

}  // namespace

History make() {
    return History{};
}

Result<NodeKey, CommandError> apply(History& h, Game& game, NodeKey cursor, Command command) {
    Command forward = command;
    auto result = execute(game, std::move(command));
    if (!result)
        return fail(result.error());
    if (result->inverse.is<command::NoChange>())
        return result->select;

    h.redo.clear();
    const auto at = now(h);
    if (merges(h, forward, at)) {
        HistoryEntry& last = h.undo.back();
        if (forward.is<command::EditComment>()) {
            // Each part edit keeps its own inverse, undone last first: the step holds what
            // was typed, never the comment.
            join_into(last, std::move(forward), std::move(result->inverse));
        } else {
            // Undo must bring back the comment from before the first merged edit, so the
            // step keeps its first inverse and cursor.
            last.forward = std::move(forward);
        }
        last.time = at;
        last.sequence = h.numbering();
        return result->select;
    }
    HistoryEntry entry;
    entry.forward = std::move(forward);
    entry.inverses.push_back(std::move(result->inverse));
    entry.time = at;
    entry.cursor = cursor;
    entry.sequence = h.numbering();
    h.undo.push_back(std::move(entry));
    if (h.undo.size() > h.limit)
        h.undo.erase(h.undo.begin());
    return result->select;
}

Result<NodeKey, CommandError> apply_joined(History& h,
                                           Game& game,
                                           NodeKey cursor,
                                           Command command) {
    if (h.undo.empty())
        return apply(h, game, cursor, std::move(command));
    Command forward = command;
    auto result = execute(game, std::move(command));
    if (!result)
        return fail(result.error());
    if (result->inverse.is<command::NoChange>())
        return result->select;

    h.redo.clear();
    HistoryEntry& last = h.undo.back();
    join_into(last, std::move(forward), std::move(result->inverse));
    last.time = now(h);
    last.sequence = h.numbering();
    return result->select;
}

std::optional<NodeKey> undo(History& h, Game& game) {
    if (h.undo.empty())
        return std::nullopt;
    HistoryEntry step = std::move(h.undo.back());
    h.undo.pop_back();
    auto result = execute(game, reversed_batch(step.inverses));
    if (!result) {
        empty_all(h, "undo", result.error());
        return std::nullopt;
    }
    if (!h.undo.empty())
        h.undo.back().time.reset();
    const NodeKey select = game.is_attached(step.cursor) ? step.cursor : result->select;
    HistoryEntry back;
    back.forward = std::move(step.forward);
    back.inverses.push_back(std::move(result->inverse));
    back.cursor = step.cursor;
    back.sequence = step.sequence;
    h.redo.push_back(std::move(back));
    return select;
}

std::optional<NodeKey> redo(History& h, Game& game) {
    if (h.redo.empty())
        return std::nullopt;
    HistoryEntry step = std::move(h.redo.back());
    h.redo.pop_back();
    auto result = execute(game, reversed_batch(step.inverses));
    if (!result) {
        empty_all(h, "redo", result.error());
        return std::nullopt;
    }
    HistoryEntry forward;
    forward.forward = std::move(step.forward);
    forward.inverses.push_back(std::move(result->inverse));
    forward.cursor = step.cursor;
    forward.sequence = step.sequence;
    h.undo.push_back(std::move(forward));
    return result->select;
}

void clear_redo(History& h) {
    h.redo.clear();
}

}  // namespace history

}  // namespace moriv::game
