#include "app/panels/count/window.h"

#include <algorithm>

#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/board/tool_sync.h"
#include "app/input/commands.h"
#include "app/input/perform.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "panels/record_panels.h"
#include "ui/access.h"
#include "widgets/frame.h"

namespace moriv::app::count {
namespace {

using input::actions::Action;

constexpr float WINDOW_WIDTH = 300;
// Tall enough for the whole table, the buttons and two or three lines of small print: a
// window any shorter hides Set result below its edge until it is scrolled or made larger.
constexpr float WINDOW_HEIGHT = 310;

const game::Score& current_score(App& app) {
    const game::Game& g = app.doc.game();
    const std::uint64_t revision = panels::document_revision(app.doc);
    std::vector<game::Point> dead = game::territory_marks(g, app.doc.current);
    std::optional<CountCache>& cache = app.count.cache;
    if (!cache || cache->revision != revision || cache->node != app.doc.current ||
        cache->choice != app.count.choice || cache->dead != dead) {
        ++app.count.counts_made;
        cache = CountCache{revision, app.doc.current, app.count.choice, std::move(dead),
                           input::actions::final_score(g, app.doc.current, app.count.choice)};
    }
    return cache->score;
}

}  // namespace

CountContent content_of(App& app) {
    const game::Game& g = app.doc.game();
    const game::GameInfo info = game::game_info(g);
    CountContent out;
    out.rules_name = i18n::rules_name(g.rules());
    out.record_result = info.result;
    out.hover_text = app.count.hover_text;
    out.score = current_score(app);
    out.own_method = game::rules::scoring_method(g.rules());
    // The Count tool waits for the engine before it guesses the dead stones: it says so while
    // the position it would mark is still being read.
    const CommandState& cs = app.commands;
    const game::NodeKey node = app.doc.current;
    const bool marks = game::has_territory_marks(g, node);
    if (!marks && cs.counting && !cs.territory_done.contains(node) &&
        (g.entry(node).children().empty() || cs.count_start == node) &&
        review::path_backlog(app.doc.review()) != 0) {
        out.status_line = i18n::tr("board-count-reading");
        return out;
    }
    if (const auto& mark = app.commands.dead_stone_mark;
        mark && mark->node == node && cs.territory_done.contains(node)) {
        const std::vector<game::Point> now = game::territory_marks(g, app.doc.current);
        const bool same =
            now.size() == mark->points.size() &&
            std::all_of(now.begin(), now.end(), [&](game::Point p) {
                return std::find(mark->points.begin(), mark->points.end(), p) != mark->points.end();
            });
        if (same)
            out.status_line =
                i18n::tr("board-count-guessed", {{"groups", static_cast<double>(mark->chains)}});
    }
    return out;
}

void show(App& app) {
    if (!std::holds_alternative<board::tool::Score>(app.board_input.tool))
        return;
    const CountContent content = content_of(app);
    const std::string title = window_title(content.score);
    // Beside the board the main window drew in this frame, level with its top edge; pulled
    // back into the main window when the board reaches its right edge, so that the window is
    // never put out of sight.
    const CountState& c = app.count;
    windows::frame::WindowPlacement placement = windows::frame::WindowPlacement::none();
    if (c.board_context == ImGui::GetCurrentContext() && c.board_frame == ImGui::GetFrameCount()) {
        const ImGuiViewport* vp = ImGui::GetMainViewport();
        const float x =
            std::max(vp->Pos.x, std::min(c.board_right + 6, vp->Pos.x + vp->Size.x - WINDOW_WIDTH));
        placement = windows::frame::WindowPlacement::at({x, c.board_top}, {0, 0});
    }
    bool open = true;
    std::vector<Action> queued;
    // The window never takes the keyboard: the board's keys stay the board's.
    windows::frame::show_window(
        "score", title, open, WINDOW_WIDTH, WINDOW_HEIGHT, placement,
        [&]() {
            const access::NodeId node = access::add(access::Role::Window, title);
            access::Scope scope(node);
            queued = window_body(content, app.count.choice, app.shell.keymap);
        },
        false);
    if (!open) {
        // Closing leaves the Count tool: the tool before it comes back.
        board::BoardInput& input = app.board_input;
        input.tool = input.tool_after_count;
        input.tool_after_count = board::tool::Play{};
        board_tools::follow(app);
    }
    if (!queued.empty())
        input::run_commands(app, queued);
}

}  // namespace moriv::app::count
