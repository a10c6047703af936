#include "app/bodies/graph.h"

#include <algorithm>
#include <variant>

#include "moriv/base/log.h"
#include "moriv/engine/scheduler.h"
#include "moriv/game/history.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/engine_status_ui.h"
#include "app/navigation.h"
#include "app/opinion.h"
#include "i18n/i18n.h"
#include "panels/engine_status/texts.h"
#include "panels/record_panels.h"

namespace moriv::app::panels::graph {

namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::graph";
// A longer jump down a line starts a fresh map rather than walking further.
constexpr std::size_t MOST_CARRIED_MOVES = 64;

std::vector<review::CandidateMove> vertices(const MovePath& path) {
    std::vector<review::CandidateMove> out;
    out.reserve(path.size());
    for (const PathMove& m : path)
        out.push_back(vertex_of(m));
    return out;
}

// The moves from `ancestor` down to `node`, when `node` lies at most 64 moves below it.
std::optional<MovePath> path_from(const game::Game& g, game::NodeKey ancestor, game::NodeKey node) {
    MovePath reversed;
    game::NodeKey at = node;
    while (reversed.size() < MOST_CARRIED_MOVES) {
        const auto mv = g.node_move(at);
        const auto parent = g.entry(at).parent();
        if (!mv || !parent)
            return std::nullopt;
        reversed.push_back(path_move(mv->vertex));
        if (*parent == ancestor) {
            std::reverse(reversed.begin(), reversed.end());
            return reversed;
        }
        at = *parent;
    }
    return std::nullopt;
}

// Brings an area's record to the current node: carried over when the board moved forward
// along a line the map holds, fresh otherwise; held bodies are let go either way.
void follow_node(ForceState& st, const game::Game& g, game::NodeKey current) {
    if (st.node == current)
        return;
    std::optional<MovePath> path;
    if (!(st.node == game::NodeKey{}) && g.is_attached(st.node) && g.is_attached(current))
        path = path_from(g, st.node, current);
    std::optional<std::size_t> kept;
    if (path) {
        for (std::size_t i = 0; i < st.sim.paths.size() && i < st.sim.bodies.size(); ++i) {
            if (st.sim.paths[i] == *path) {
                kept = i;
                break;
            }
        }
    }
    if (kept) {
        st.sim = physics::rebase(st.sim, *path, st.sim.bodies[*kept].pos);
        st.sim.alpha = std::max(st.sim.alpha, 0.3F);
    } else {
        st.sim = Bodies{};
    }
    st.node = current;
    reset_view(st);
}

}  // namespace

GraphTree current_tree(App& app, const areas::ForceView& view, Visibility visibility) {
    const review::Review& rv = app.doc.review();
    const game::Game& g = app.doc.game();
    const game::NodeKey current = app.doc.current;
    GraphParams params;
    params.classes = rv.config.classes;
    params.to_move = g.to_play(current);
    if (const auto mv = g.node_move(current)) {
        params.root_mover = static_cast<std::uint8_t>(mv->color);
        params.root_move = path_move(mv->vertex);
    }
    if (visibility == Visibility::Shown) {
        apply_view(params, view);
        params.root_analysis = review::analysis_of(rv.analyses, current);
    }
    const Resolver resolve = [&rv, current](const MovePath& path) {
        return review::line_analysis(rv, current, vertices(path));
    };
    return tree::merge(tree::build(params, resolve));
}

const GraphTree& kept_tree(App& app,
                           ImGuiID id,
                           const areas::ForceView& view,
                           Visibility visibility) {
    const OpenDocument& doc = app.doc;
    TreeInputs inputs;
    inputs.record = document_revision(doc);
    inputs.review = doc.review_generation;
    inputs.node = doc.current;
    inputs.analyses = doc.change_counter;
    inputs.lines = app.graph.line_updates;
    inputs.visibility = visibility;
    inputs.view = view;
    inputs.classes = doc.review().config.classes;
    KeptTree& kept = app.graph.trees[id];
    if (!kept.tree || !(kept.inputs == inputs)) {
        kept.tree = std::make_shared<const GraphTree>(current_tree(app, view, visibility));
        kept.inputs = std::move(inputs);
    }
    return *kept.tree;
}

void request_reset(App& app, ImGuiID id) {
    app.graph.reset_requests.insert(id);
}

void play_path(App& app, const MovePath& path) {
    OpenDocument& doc = app.doc;
    game::NodeKey at = doc.current;
    bool stored = false;
    for (const PathMove& m : path) {
        const game::Game& g = doc.game();
        const std::size_t before = g.stored_count();
        auto result = game::history::apply(doc.history, doc.game(), at,
                                           game::command::Play{at, g.to_play(at), vertex_of(m)});
        if (!result) {
            app.shell.notices.warn(i18n::tr("errors-command-refused"));
            break;
        }
        stored = stored || doc.game().stored_count() != before;
        at = result.value();
    }
    if (stored) {
        doc.document.unsaved_edits = true;
        ++doc.change_counter;
    }
    if (at != doc.current)
        navigation::go_to(app, at);
}

GraphOutput body(App& app,
                 ImVec2 min,
                 ImVec2 max,
                 GraphLayout layout,
                 const areas::ForceView& view,
                 ImGuiID id) {
    GraphAreas& areas = app.graph;
    const bool pointer_over = ImGui::IsMouseHoveringRect(min, max);
    if (areas.preview_frame != ImGui::GetFrameCount()) {
        areas.preview_frame = ImGui::GetFrameCount();
        areas.preview.reset();
        areas.repaint = false;
    }
    const game::NodeKey current = app.doc.current;
    auto [it, fresh] = areas.states.try_emplace(id);
    ForceState& st = it->second;
    if (fresh)
        st.node = current;
    follow_node(st, app.doc.game(), current);
    if (areas.reset_requests.erase(id) > 0)
        reset_view(st);

    const Visibility visibility = [&] {
        switch (opinion::hidden(app)) {
            case opinion::Hidden::Play:
                return Visibility::HiddenPlay;
            case opinion::Hidden::Guess:
                return Visibility::HiddenGuess;
            case opinion::Hidden::Visible:
                break;
        }
        return Visibility::Shown;
    }();
    const GraphTree& tree = kept_tree(app, id, view, visibility);

    review::Review& rv = app.doc.review();
    if (visibility == Visibility::Shown) {
        for (const MovePath& line : tree.requests) {
            auto sent = review::request_graph_line(rv, current, vertices(line));
            if (!sent) {
                moriv::log::debug(
                    LOG_TARGET, "exploring a line failed: " + moriv::engine::display(sent.error()));
                break;
            }
        }
    }

    GraphInput input;
    input.tree = &tree;
    input.layout = layout;
    input.board_pull = view.board_pull;
    input.zoom_to_fit = view.zoom_to_fit;
    input.style = app.sync.board_style;
    const std::shared_ptr<const game::Board> position = app.doc.game().position(current);
    input.board_width = position->width();
    input.board_height = position->height();
    // Before the engine's first answer the area says what the engine is doing; the board asks.
    const bool own_message = visibility == Visibility::Shown && tree.nodes.size() == 1 &&
                             engine_status_ui::empty_text(app, false).text.has_value();
    input.note =
        own_message ? std::nullopt : note_text(visibility, tree.nodes.size() == 1, std::nullopt);
    if (layout == GraphLayout::Board && view.board_stones) {
        for (std::uint8_t y = 0; y < position->height(); ++y) {
            for (std::uint8_t x = 0; x < position->width(); ++x) {
                const std::uint8_t v = position->at(game::Point{x, y});
                if (v == 1 || v == 2)
                    input.stones.push_back(BoardStone{x, y, static_cast<std::uint8_t>(v - 1)});
            }
        }
    }
    if (tree.waiting && rv.scheduler)
        input.root_pending = rv.scheduler->is_pending(current);

    GraphOutput out = show(min, max, id, input, st);
    if (own_message)
        engine_status_ui::show_empty_message(app, id, min, max, false, false);
    areas.repaint = areas.repaint || out.repaint;
    if (pointer_over)
        areas.preview =
            out.preview ? std::optional(BoardLinePreview{current, *out.preview}) : std::nullopt;
    if (out.clicked) {
        areas.preview.reset();
        play_path(app, *out.clicked);
    }
    return out;
}

}  // namespace moriv::app::panels::graph
