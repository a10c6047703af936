/*
 * Turns the open document into a copy of a live training game and keeps that copy in step.
 * open_live_game offers the replacement, and open_copy, run from the offer's callback, installs
 * it. After that follow_moves extends the copy and follow_result closes it. Following rests on two
 * pieces of state that are set and cleared together: the document's live_game id and the
 * controller's followed_line, whose index n is the node for turn n.
 */
#include "app/training/follow.h"

#include <algorithm>
#include <memory>

#include "moriv/engine/contribute_run.h"
#include "moriv/game/command.h"

#include "app/engine.h"
#include "app/record_loads.h"
#include "app/windows/requests.h"
#include "app/windows/state.h"
#include "events/app_event.h"
#include "open_document.h"
#include "training/controller.h"
#include "training/state.h"
#include "training/training_game.h"

namespace moriv::app::training {
namespace {

// The host name of the training site, as a downloaded game names its server.
std::string training_host() {
    std::string_view site = moriv::engine::contribute::TRAINING_SERVER;
    if (const auto scheme = site.find("://"); scheme != std::string_view::npos)
        site.remove_prefix(scheme + 3);
    if (const auto slash = site.find('/'); slash != std::string_view::npos)
        site = site.substr(0, slash);
    return std::string(site);
}

// The document stays open with the moves it has; only the link to the live game goes.
void stop_following(App& app) {
    app.doc.document.live_game.reset();
    if (app.training)
        app.training->followed_line.clear();
}

// The copy becomes the open game; its main line is what the live game's line matches.
void open_copy(App& app, const std::string& id) {
    if (!app.training)
        return;
    // Looked up and copied afresh by id, so moves played between the offer and its acceptance are
    // included.
    const LiveGame* live = find_game(*app.training, id);
    if (live == nullptr)
        return;
    auto copy = live_game::copy_game(*live);
    if (!copy)
        return;
    document::Document doc = document::new_document();
    doc.live_game = id;
    // Read before the line is moved into followed_line below.
    const game::NodeKey end = copy->second.back();
    engine::replace_game(app, std::move(copy->first), {}, std::move(doc), end);
    app.training->followed_line = std::move(copy->second);
    const auto& line = app.training->followed_line;
    for (const auto& [turn, analysis] : live->turns)
        if (turn < line.size())
            live_game::record_turn_analysis(app.doc.review(), line[turn], analysis);
}

// The followed nodes still stand in the main view for the first `count` nodes of the live
// game's line, the last showing the same position.
bool still_matches(const App& app, const LiveGame& live, std::size_t count) {
    // Callers check follows() first, which guarantees app.training here.
    const auto& line = app.training->followed_line;
    if (line.size() != count || count == 0 || count > live.line.size())
        return false;
    const game::Game& shown = app.doc.game();
    // The player may have removed a followed node, so attachment is checked before any position is
    // read.
    for (const auto key : line)
        if (!shown.is_attached(key))
            return false;
    return *shown.position(line.back()) == *live.game.position(live.line[count - 1]);
}

}  // namespace

bool follows(const App& app, std::string_view id) {
    return app.training && app.doc.document.live_game == id && !app.training->followed_line.empty();
}

void open_live_game(App& app, std::string_view id) {
    if (!app.training)
        return;
    const LiveGame* live = find_game(*app.training, id);
    if (live == nullptr)
        return;
    if (live->sgf_path) {
        record_loads::start(app, OpenRequest{*live->sgf_path});
        return;
    }
    // Checked after the ended-game branch, so a game with a record file goes to the loading task
    // even while it is followed.
    if (follows(app, id) || app.window_requests.replacement)
        return;
    // This copy only feeds the counts in the question; open_copy makes the one that is installed.
    const auto copy = live_game::copy_game(*live);
    if (!copy)
        return;
    windows::ReplaceSource source;
    source.origin = windows::ReplaceOrigin::TrainingGame;
    source.server = training_host();
    source.black = live->black;
    source.white = live->white;
    source = windows::count_game(std::move(source), copy->first);
    windows::offer(app,
                   windows::PendingReplacement{std::move(source), [key = std::string(id)](App& a) {
                                                   open_copy(a, key);
                                               }});
}

void follow_moves(App& app, const LiveGame& live, const live_game::Applied& applied) {
    if (!follows(app, live.id))
        return;
    // The live game already holds the new moves, so the comparison stops before them: with from =
    // 10, both lines are compared at 11 nodes, index 10 being the last.
    if (!still_matches(app, live, applied.from + 1)) {
        stop_following(app);
        return;
    }
    auto& line = app.training->followed_line;
    // Read before the line grows; a player who has stepped back to an earlier node is not pulled
    // forward.
    const bool at_end = app.doc.current == line.back();
    game::Game& shown = app.doc.game();
    for (const game::Move& move : applied.moves) {
        const game::NodeKey parent = line.back();
        const auto added = live_game_position(shown, parent, move.color, move.vertex);
        if (!added) {
            stop_following(app);
            return;
        }
        // The followed line is the main line's continuation: the new move goes first.
        const auto children = shown.entry(parent).children();
        // A variation the player tried here may stand ahead of the new move: found at index 2, it
        // is shifted by -2 to index 0.
        const auto place = std::find(children.begin(), children.end(), *added) - children.begin();
        if (place > 0)
            (void)game::execute(
                shown, game::command::ShiftVariation{*added, -static_cast<std::int32_t>(place)});
        line.push_back(*added);
    }
    // Starts at `from` itself, the position the first new move was played from: from = 10 with two
    // moves covers turns 10, 11 and 12.
    for (auto it = live.turns.lower_bound(static_cast<std::uint32_t>(applied.from));
         it != live.turns.end() && it->first < line.size(); ++it)
        live_game::record_turn_analysis(app.doc.review(), line[it->first], it->second);
    // Changed, but not unsaved edits of the player's: KataGo uploads the game's record, and
    // quitting while watching asks nothing.
    ++app.doc.change_counter;
    ++app.doc.record_edits;
    if (at_end)
        engine::go_to_node(app, line.back());
}

void follow_result(App& app, const LiveGame& live) {
    if (!follows(app, live.id) || !live.result)
        return;
    game::Game& shown = app.doc.game();
    (void)game::execute(shown, game::command::SetProperty{shown.root(), "RE", {*live.result}});
    ++app.doc.change_counter;
    ++app.doc.record_edits;
    // Comes last; from here follows() is false and later calls for this game do nothing.
    stop_following(app);
}

}  // namespace moriv::app::training
