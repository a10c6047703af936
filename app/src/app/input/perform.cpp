/*
 * Moves the cursor through a game record and edits the record, with everything it works on carried
 * by an ActionContext: the game, its history, the cursor and the notices. An edit is built as a
 * game command and applied through the history, which is what makes it undoable. After a
 * successful edit the context is told which node to show, or none to keep the cursor; a refused
 * edit becomes a warning and leaves the cursor alone. Following a move that already exists only
 * moves the cursor and records nothing.
 */
#include "app/input/perform.h"

#include <algorithm>
#include <cstdlib>

#include "moriv/game/board.h"
#include "moriv/game/node_properties.h"

#include "app/input/commands.h"
#include "i18n/i18n.h"
#include "notices.h"

namespace moriv::app::input::actions {
namespace {

// A node without a move matches nothing. Colour counts only on request, which is the one
// difference between child_with_move and find_child_move.
bool same_move(std::optional<game::Move> a, game::Move b, bool compare_colour) {
    if (!a)
        return false;
    if (compare_colour && a->color != b.color)
        return false;
    return a->vertex == b.vertex;
}

// The rules' white bonus for N handicap stones, in points.
double handicap_bonus(const game::Rules& rules, std::uint32_t stones) {
    if (stones < 2)
        return 0;
    const double n = stones;
    // With 3 stones, Chinese and Ing rules give 3 points, AGA gives 2, and Japanese rules give 0.
    // Custom rules name their own choice among the same three amounts.
    switch (rules.kind()) {
        case game::RulesKind::Chinese:
        case game::RulesKind::Ing:
            return n;
        case game::RulesKind::AGA:
            return n - 1;
        case game::RulesKind::Custom:
            switch (rules.custom_fields()->white_handicap_bonus) {
                case game::KataHandicapBonus::Zero:
                    return 0;
                case game::KataHandicapBonus::N:
                    return n;
                case game::KataHandicapBonus::NMinus1:
                    return n - 1;
            }
            return 0;
        case game::RulesKind::Japanese:
        case game::RulesKind::Korean:
        case game::RulesKind::TrompTaylor:
        case game::RulesKind::NewZealand:
        case game::RulesKind::StoneScoring:
            return 0;
    }
    return 0;
}

// After an undo or redo that answered `node`, of the step now last on `moved` (the list the
// step went to): a region step changes only what is analysed, so the cursor stays and nothing
// is unsaved; a game-information step edits the root, which the board does not show, so the
// board stays where it stands, as it did when the step was applied.
void walked(ActionContext& ctx,
            const std::vector<game::HistoryEntry>& moved,
            std::optional<game::NodeKey> node) {
    // No node means there was no step to take, and the empty check guards back() below.
    if (!node || moved.empty())
        return;
    // The forward command is read after an undo as well: only its kind matters here, and it tells
    // which sort of edit the step was.
    const game::Command& step = moved.back().forward;
    if (step.is<game::command::SetRegions>())
        return;
    ctx.edited(step.is<game::command::SetGameInfo>() ? std::nullopt : node);
}

void undo(ActionContext& ctx) {
    // The history call has to come first, since it moves the step to the redo list, whose last
    // entry walked then reads.
    const std::optional<game::NodeKey> back = game::history::undo(ctx.history, ctx.game);
    walked(ctx, ctx.history.redo, back);
}

void redo(ActionContext& ctx) {
    const std::optional<game::NodeKey> again = game::history::redo(ctx.history, ctx.game);
    walked(ctx, ctx.history.undo, again);
}

}  // namespace

void move_to(ActionContext& ctx, std::optional<game::NodeKey> node) {
    if (node)
        ctx.cursor = *node;
}

std::optional<game::NodeKey> forward_step(const ActionContext& ctx) {
    if (ctx.preferred_child) {
        // There is a step only when the preferred child lies below the cursor; otherwise the first
        // child is taken.
        if (auto n = ctx.game.step_toward(ctx.cursor, *ctx.preferred_child))
            return n;
    }
    return ctx.game.first_child(ctx.cursor);
}

std::optional<game::NodeKey> next_fork(const ActionContext& ctx) {
    // Only this first step heeds the preferred child; from there the search runs down the first
    // children. The cursor's own node is not tested, so repeating the command moves on from a
    // fork.
    auto at = forward_step(ctx);
    while (at) {
        if (ctx.game.entry(*at).children().size() >= 2)
            return at;
        at = ctx.game.first_child(*at);
    }
    return std::nullopt;
}

std::optional<game::NodeKey> previous_fork(const game::Game& game, game::NodeKey node) {
    // The search starts at the parent, so a node that is itself a fork is not its own answer.
    for (auto at = game.parent(node); at; at = game.parent(*at)) {
        if (game.entry(*at).children().size() >= 2)
            return at;
    }
    return std::nullopt;
}

std::optional<game::NodeKey> next_comment(const game::Game& game, game::NodeKey node) {
    // Only the chain of first children is searched; a comment in another variation is not found
    // from here.
    for (auto at = game.first_child(node); at; at = game.first_child(*at)) {
        if (game::comment_of(game.entry(*at)))
            return at;
    }
    return std::nullopt;
}

std::optional<game::NodeKey> previous_comment(const game::Game& game, game::NodeKey node) {
    for (auto at = game.parent(node); at; at = game.parent(*at)) {
        if (game::comment_of(game.entry(*at)))
            return at;
    }
    return std::nullopt;
}

void go_to_line_end(ActionContext& ctx) {
    const game::Game& g = ctx.game;
    // The preferred child serves as a waypoint only when the cursor is on it or above it.
    // Otherwise the cursor is its own waypoint, and the line simply runs on from there.
    const game::NodeKey via =
        ctx.preferred_child && (ctx.cursor == *ctx.preferred_child ||
                                g.contains_below(*ctx.preferred_child, ctx.cursor))
            ? *ctx.preferred_child
            : ctx.cursor;
    ctx.cursor = g.line_end_via(ctx.cursor, via);
}

BoardResult undo_or_layout(ActionContext& ctx) {
    const bool record = !ctx.history.undo.empty();
    // The higher number is the newer step: with the record's last step at 7 and the layout's at 9,
    // the layout goes first. An empty record list is tested before back() is read. With both
    // histories empty, undo runs and changes nothing.
    if (ctx.layout_undo_top &&
        (!record || *ctx.layout_undo_top > ctx.history.undo.back().sequence)) {
        return BoardResult::ToApp;
    }
    undo(ctx);
    return BoardResult::Done;
}

BoardResult redo_or_layout(ActionContext& ctx) {
    const bool record = !ctx.history.redo.empty();
    // The comparison is the reverse of undo's, because steps come back in the order they were
    // made: with 7 and 9 both undone, 7 is redone first.
    if (ctx.layout_redo_top &&
        (!record || *ctx.layout_redo_top < ctx.history.redo.back().sequence)) {
        return BoardResult::ToApp;
    }
    redo(ctx);
    return BoardResult::Done;
}

std::string refusal_text(const game::CommandError& error) {
    // Only an illegal move has a further reason; for other errors the argument is still passed,
    // but empty.
    const std::string reason = error.kind == game::CommandError::Kind::IllegalMove
                                   ? std::string(game::kind_word(error.reason))
                                   : std::string();
    return i18n::tr("errors-command",
                    {{"kind", std::string(game::kind_word(error))}, {"reason", reason}});
}

BoardResult perform(Action action, ActionContext& ctx) {
    const BoardHandler handler = input::command(action).on_board;
    // A row without a board handler is handed to the App, and so is a value that no row names,
    // whose row has no handler at all.
    return handler != nullptr ? handler(ctx) : BoardResult::ToApp;
}

void play_move(ActionContext& ctx, game::Move move) {
    game::Game& g = ctx.game;
    // A pass has no point, so it skips the handicap setup and the occupied check and is played as
    // a move.
    if (const auto p = move.point()) {
        // Handicap stones go in only while the node has no children, since changing its setup
        // later would alter the position under moves already played.
        if (g.handicap_left(ctx.cursor) != 0 && g.entry(ctx.cursor).children().empty()) {
            // Handicap stones are set up on the node before the first move.
            const auto position = g.position(ctx.cursor);
            // The value toggles the point: 1 on an empty one, 0 on an occupied one, so clicking a
            // placed stone again takes it off.
            const std::uint8_t value = position->at(*p) == 0 ? 1 : 0;
            apply_command(ctx, game::command::SetSetupPoint{ctx.cursor, *p, value}, false);
            return;
        }
        // A click on an occupied point is dropped here without a notice, before the command could
        // be refused with one.
        if (g.position(ctx.cursor)->at(*p) != 0)
            return;
    }
    // The side to move decides the colour; the colour carried by the move is ignored.
    const game::Color colour = g.to_play(ctx.cursor);
    // A move that is already a child is followed, not played again, so no duplicate variation
    // arises and no undo step is recorded.
    if (auto child = child_with_move(g, ctx.cursor, colour, move)) {
        ctx.cursor = *child;
        return;
    }
    apply_command(ctx, game::command::Play{ctx.cursor, colour, move.vertex}, false);
}

game::NodeKey play_line(ActionContext& ctx, const std::vector<game::Move>& moves) {
    for (const game::Move& m : moves) {
        // Read again for each move, as the cursor has moved on and the side to move with it.
        const game::Color colour = ctx.game.to_play(ctx.cursor);
        if (auto child = child_with_move(ctx.game, ctx.cursor, colour, m)) {
            ctx.cursor = *child;
            continue;
        }
        // Each new move is applied separately and not joined, so undo takes the line back one move
        // at a time.
        auto applied = game::history::apply(ctx.history, ctx.game, ctx.cursor,
                                            game::command::Play{ctx.cursor, colour, m.vertex});
        if (!applied) {
            ctx.notices.warn(
                i18n::tr("files-variation-failed", {{"reason", refusal_text(applied.error())}}));
            // The moves played before the refusal stay in the record, and the cursor rests on the
            // last of them.
            break;
        }
        ctx.edited(*applied);
    }
    return ctx.cursor;
}

bool apply_command(ActionContext& ctx, game::Command command, bool joined) {
    // This must be read before the edit, because applying changes the history that the steps
    // describe.
    const ActionContext::Steps before = ctx.steps();
    auto applied =
        joined ? game::history::apply_joined(ctx.history, ctx.game, ctx.cursor, std::move(command))
               : game::history::apply(ctx.history, ctx.game, ctx.cursor, std::move(command));
    if (!applied) {
        ctx.notices.warn(refusal_text(applied.error()));
        return false;
    }
    ctx.applied(before, *applied);
    return true;
}

void tree_edit(ActionContext& ctx, game::Command command) {
    auto applied = game::history::apply(ctx.history, ctx.game, ctx.cursor, std::move(command));
    if (!applied) {
        ctx.notices.warn(refusal_text(applied.error()));
        return;
    }
    // Tested after the edit, which may have cut off the branch that holds the cursor. The cursor
    // then goes to the node the history answered, as its own no longer hangs in the tree.
    ctx.edited(ctx.game.is_attached(ctx.cursor) ? std::optional<game::NodeKey>(ctx.cursor)
                                                : std::optional<game::NodeKey>(*applied));
}

void set_dead_stones(ActionContext& ctx, std::optional<std::vector<game::Point>> dead) {
    // Clearing where nothing is marked would record an empty undo step. An empty list is not the
    // same as none: it is applied, as a node with no dead stones.
    if (!dead && !game::has_territory_marks(ctx.game, ctx.cursor))
        return;
    apply_command(ctx, game::command::SetDeadStones{ctx.cursor, std::move(dead)}, false);
}

void toggle_dead_group(ActionContext& ctx, game::Point point, bool chain_only) {
    const auto position = ctx.game.position(ctx.cursor);
    // The bounds are tested before the point is read, and an empty point has no group to toggle.
    if (point.x >= position->width() || point.y >= position->height() || position->at(point) == 0)
        return;
    const std::vector<game::Point> old = game::territory_marks(ctx.game, ctx.cursor);
    const std::vector<game::Point> concerned =
        chain_only ? game::board::chain_at(*position, point)
                   : game::board::region_stones_at(*position, point);
    const auto contains = [](const std::vector<game::Point>& list, game::Point p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    // A live point kills every stone concerned (those already dead stay dead); a dead point
    // brings them all back.
    std::vector<game::Point> next;
    // The clicked point alone decides for the whole group. With A and B dead and the group being B
    // and C, a click on B leaves A dead, while a click on C leaves A, B and C dead.
    if (contains(old, point)) {
        for (const game::Point p : old) {
            if (!contains(concerned, p))
                next.push_back(p);
        }
    } else {
        next = old;
        for (const game::Point p : concerned) {
            if (!contains(old, p))
                next.push_back(p);
        }
    }
    // A list is passed even when it has become empty, so reviving the last dead stone does not
    // take the clearing path.
    set_dead_stones(ctx, std::move(next));
}

game::Score final_score(const game::Game& game, game::NodeKey node, CountingChoice counting) {
    const auto position = game.position(node);
    const std::vector<game::Point> dead = game::territory_marks(game, node);
    // Without a chosen method the record's rules decide everything, so the number of handicap
    // stones is passed and not a bonus.
    if (!counting)
        return game::board::score(*position, dead, game.rules(), game.komi(), game.handicap());
    // The chosen method overrides only area or territory; the handicap bonus still follows the
    // record's rules and is passed in points.
    return game::board::score_with(*position, dead, *counting == game::ScoringMethod::Territory,
                                   game.komi(), handicap_bonus(game.rules(), game.handicap()));
}

void set_result(ActionContext& ctx) {
    const std::string result =
        game::board::result_text(final_score(ctx.game, ctx.cursor, ctx.counting));
    game::command::SetGameInfo info;
    info.result = game::TextChange::set(result);
    game::Command edit = std::move(info);
    // A node not yet counted also gets an empty dead list, so it carries marks that match the
    // result. The batch makes both changes one undo step.
    if (!game::has_territory_marks(ctx.game, ctx.cursor)) {
        game::command::Batch batch;
        batch.commands.push_back(std::move(edit));
        batch.commands.push_back(
            game::command::SetDeadStones{ctx.cursor, std::vector<game::Point>{}});
        edit = std::move(batch);
    }
    auto applied = game::history::apply(ctx.history, ctx.game, ctx.cursor, std::move(edit));
    if (!applied) {
        ctx.notices.warn(refusal_text(applied.error()));
        return;
    }
    // The result is written as game information, not to the cursor's node, so no node is given and
    // the board stays where it is.
    ctx.edited(std::nullopt);
    ctx.notices.info(i18n::tr("files-result-set", {{"result", result}}));
}

std::optional<game::NodeKey> main_line_node(const game::Game& game, game::NodeKey node) {
    if (game.is_main_line(node))
        return std::nullopt;
    const std::vector<game::NodeKey> line = game.main_line();
    const std::uint32_t number = game.entry(node).move_number();
    for (const game::NodeKey n : line) {
        // The first main-line node with the number wins. From move 50 in a variation, a main line
        // of 30 moves has no match and its last node is answered.
        if (game.entry(n).move_number() == number)
            return n;
    }
    return line.back();
}

void step_moves(ActionContext& ctx, int count) {
    for (int i = 0; i < std::abs(count); ++i) {
        // The step is worked out anew each time, so going forward follows the preferred child
        // until it is reached and first children after that. A count of -3 takes three parents,
        // and 0 does nothing.
        const auto next = count > 0 ? forward_step(ctx) : ctx.game.parent(ctx.cursor);
        if (!next)
            break;
        ctx.cursor = *next;
    }
}

std::optional<game::NodeKey> child_with_move(const game::Game& game,
                                             game::NodeKey node,
                                             game::Color colour,
                                             game::Move move) {
    // The caller's colour replaces the one in the move, which is a copy, so the caller's move is
    // unchanged.
    move.color = colour;
    for (const game::NodeKey child : game.entry(node).children()) {
        if (same_move(game.node_move(child), move, true))
            return child;
    }
    return std::nullopt;
}

std::optional<game::NodeKey> find_child_move(const game::Game& game,
                                             game::NodeKey node,
                                             game::Move move) {
    for (const game::NodeKey child : game.entry(node).children()) {
        // Colour is left out of the match, so the first child at that point wins whichever side
        // played it.
        if (same_move(game.node_move(child), move, false))
            return child;
    }
    return std::nullopt;
}

std::optional<game::NodeKey> branch_step(const game::Game& game, game::NodeKey node, bool forward) {
    // The nearest node at or above this one that has a neighbouring variation that way.
    for (std::optional<game::NodeKey> at = node; at; at = game.parent(*at)) {
        // The answer is the sibling where the lines part, not a node as deep as the starting one.
        // The node's own siblings are tried before those of its parents.
        if (auto sibling = forward ? game.next_sibling(*at) : game.previous_sibling(*at))
            return sibling;
    }
    return std::nullopt;
}

}  // namespace moriv::app::input::actions

namespace moriv::app::input::board_edits {

void clear_marks(ActionContext& ctx) {
    const game::Markup marks = game::node_markup(ctx.game.entry(ctx.cursor));
    // Returning here keeps an empty batch out of the history.
    if (marks.empty())
        return;
    game::command::Batch batch;
    // No mark for a point removes the one there. Batching the removals lets one undo bring back
    // all the marks.
    for (const game::Mark& m : marks)
        batch.commands.push_back(game::command::SetMark{ctx.cursor, m.point, std::nullopt});
    actions::apply_command(ctx, std::move(batch), false);
}

void clear_drawings(ActionContext& ctx) {
    if (game::drawing_of(ctx.game.entry(ctx.cursor)).empty())
        return;
    actions::apply_command(ctx, game::command::SetDrawings{ctx.cursor, {}}, false);
}

// This does not go through apply_command, which would report the step to the context as an edit.
// The undo and redo of a region step stay silent in the same way, in walked.
void clear_regions(ActionContext& ctx) {
    // Recorded in the history, but the document keeps its saved state: only what the engine
    // looks at changes.
    auto applied = game::history::apply(ctx.history, ctx.game, ctx.cursor,
                                        game::command::SetRegions{{}, {}, ctx.cursor});
    if (!applied)
        ctx.notices.warn(actions::refusal_text(applied.error()));
}

}  // namespace moriv::app::input::board_edits
