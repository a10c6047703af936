#include "app/availability.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "moriv/docking/tree.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/input/commands.h"
#include "app/input/perform.h"
#include "app/opinion.h"
#include "app/requests.h"
#include "areas.h"

namespace moriv::app::availability {
namespace {

namespace dk = moriv::docking;
using input::actions::Action;

std::optional<areas::Editor> editor_of(const dk::DockTree& tree, dk::DockNodeKey key) {
    const dk::Area* area = tree.area(key);
    const auto* record = area != nullptr ? area->as<areas::Area>() : nullptr;
    if (record == nullptr)
        return std::nullopt;
    return record->editor;
}

bool main_has_board(const App& app) {
    const dk::DockTree& tree = app.docking.layout;
    for (const dk::DockNodeKey key : dk::tree::leaves(tree)) {
        if (editor_of(tree, key) == areas::Editor::Board)
            return true;
    }
    return false;
}

void fill_focus(CommandContext& ctx, const App& app) {
    ctx.has_board = main_has_board(app);
    const auto& current = app.docking.ui.current_area;
    if (!current)
        return;
    const dk::DockTree* tree = docking_state::tree_of(app.docking, current->window);
    if (tree == nullptr || !tree->is_leaf(current->key))
        return;
    ctx.area_count = dk::tree::leaves(*tree).size();
    const auto editor = editor_of(*tree, current->key);
    ctx.focused_editor = editor ? static_cast<std::uint8_t>(*editor) : 255;
    if (editor == areas::Editor::Board)
        ctx.has_board = true;
    ctx.maximized = tree->maximised == current->key;
    ctx.focus_mode = ctx.maximized && tree->focus;
    ctx.focus = current->window && ctx.area_count == 1 ? 1 : 0;
    if (const auto parent = dk::tree::parent_split(*tree, current->key)) {
        const dk::Split* split = tree->split(parent->first);
        ctx.fixed_half =
            split != nullptr && split->size.fixed && split->size.fixed->half == parent->second ? 1
                                                                                               : 0;
    }
}

bool can_redo(const App& app) {
    const auto& record = app.doc.history;
    const auto& layout = app.docking.ui.history;
    std::optional<std::uint64_t> newest;
    if (!record.undo.empty())
        newest = record.undo.back().sequence;
    if (const auto n = layout.newest_undo())
        newest = std::max(newest.value_or(0), *n);
    if (!newest)
        return !record.redo.empty() || layout.newest_redo().has_value();
    return (!record.redo.empty() && record.redo.back().sequence >= *newest) ||
           (layout.newest_redo() && *layout.newest_redo() >= *newest);
}

}  // namespace

float zoom_step(float z, int step) {
    const long k = std::isfinite(z) ? std::lround(z / 0.05F) : 20;
    const double next = static_cast<double>(k + step) * 0.05;
    return static_cast<float>(std::clamp(next, 0.5, 3.0));
}

CommandContext command_context(const App& app) {
    CommandContext ctx;
    fill_focus(ctx, app);
    const CommandState& cs = app.commands;
    ctx.tool_command = static_cast<std::uint8_t>(cs.tool);
    ctx.region_tool = cs.tool == Action::Region;
    ctx.exclude_region_tool = cs.tool == Action::ExcludeRegion;
    ctx.analysis_mode = static_cast<std::uint8_t>(cs.mode.mode);
    ctx.play_side = cs.play.colour ? static_cast<std::uint8_t>(*cs.play.colour) : 2;
    ctx.can_undo =
        !app.doc.history.undo.empty() || app.docking.ui.history.newest_undo().has_value();
    ctx.can_redo = can_redo(app);
    ctx.autoplay = cs.autoplay_deadline.has_value();
    ctx.guessing = cs.guess.on;
    ctx.opinion_hidden = opinion::hidden(app) != opinion::Hidden::Visible;
    ctx.engine_ready = std::holds_alternative<engine::indicator::Ready>(app.shell.engine.indicator);
    const float z = app.shell.settings.display.interface_scale;
    ctx.can_zoom_in = zoom_step(z, 1) != z;
    ctx.can_zoom_out = zoom_step(z, -1) != z;
    ctx.not_actual_size = z != 1.0F;
    return ctx;
}

void fill_record(CommandContext& ctx, const App& app) {
    const OpenDocument& doc = app.doc;
    const game::Game& g = doc.game();
    const game::NodeKey at = doc.current;
    ctx.has_parent = g.parent(at) ? 1 : 0;
    ctx.has_next_variation = g.next_sibling(at).has_value();
    ctx.has_previous_variation = g.previous_sibling(at).has_value();
    static_cast<record_walks::Walks&>(ctx) =
        app.record_walks.walks(doc, app.record_panels.findings_filter);
    ctx.can_search = true;
    ctx.has_marks = !game::node_markup(g.entry(at)).empty();
    ctx.has_drawings = !game::drawing_of(g.entry(at)).empty();
    ctx.has_territory = game::has_territory_marks(g, at);
    ctx.can_guess_dead = requests::node_territory(app, at).has_value();
    ctx.has_regions = !g.analysis_regions().empty() || !g.analysis_exclusions().empty();
}

CommandContext full_context(const App& app) {
    CommandContext ctx = command_context(app);
    fill_record(ctx, app);
    return ctx;
}

bool reads_record(Action action) {
    constexpr Action RECORD_FREE[] = {Action::Deeper,       Action::Equalize,     Action::Sweep,
                                      Action::Alternatives, Action::ModeAnalysis, Action::StopAll};
    return std::find(std::begin(RECORD_FREE), std::end(RECORD_FREE), action) ==
           std::end(RECORD_FREE);
}

DeferredContext::DeferredContext(const App& app) : app_(&app), ctx_(command_context(app)) {}

bool DeferredContext::enabled(Action action) {
    if (!filled_ && reads_record(action)) {
        fill_record(ctx_, *app_);
        filled_ = true;
    }
    return availability::enabled(ctx_, action);
}

std::uint8_t DeferredContext::checked(Action action) const {
    return availability::checked(ctx_, action);
}

std::uint8_t checked(const CommandContext& ctx, Action action) {
    const auto on = [](bool b) -> std::uint8_t {
        return b ? 1 : 0;
    };
    const std::uint8_t value = static_cast<std::uint8_t>(action);
    if (value >= static_cast<std::uint8_t>(Action::ToolPlay) &&
        value <= static_cast<std::uint8_t>(Action::ToolScore)) {
        return on(ctx.tool_command == value);
    }
    const bool area = ctx.focus != 2;
    // The toggles and choices; every other command is no toggle.
    const std::pair<Action, bool> rows[] = {
        {Action::ToggleAutoplay, ctx.autoplay},
        {Action::ToggleGuessMode, ctx.guessing},
        {Action::ModeAnalysis, !ctx.guessing && ctx.play_side == 2},
        {Action::PlayAsWhite, ctx.play_side == 1},
        {Action::PlayAsBlack, ctx.play_side == 0},
        {Action::Deeper, ctx.analysis_mode == 1},
        {Action::Equalize, ctx.analysis_mode == 2},
        {Action::Sweep, ctx.analysis_mode == 3},
        {Action::Alternatives, ctx.analysis_mode == 4},
        {Action::Region, ctx.region_tool},
        {Action::ExcludeRegion, ctx.exclude_region_tool},
        {Action::MaximizeArea, area && ctx.maximized},
        {Action::FocusMode, area && ctx.focus_mode},
        {Action::ToggleFixedSize, area && ctx.fixed_half == 1},
    };
    for (const auto& [a, is_on] : rows) {
        if (a == action)
            return on(is_on);
    }
    return 2;
}

bool engine_gated(Action action) {
    constexpr Action GATED[] = {Action::ToggleGuessMode, Action::PlayAsWhite,
                                Action::PlayAsBlack,     Action::VerifyFindings,
                                Action::Deeper,          Action::Equalize,
                                Action::Sweep,           Action::Alternatives,
                                Action::ShowReanalyze,   Action::RecomputeAnalysis};
    return std::find(std::begin(GATED), std::end(GATED), action) != std::end(GATED);
}

bool passes_engine_rule(const CommandContext& ctx, Action action) {
    return ctx.engine_ready || !engine_gated(action) || checked(ctx, action) == 1;
}

bool enabled(const CommandContext& ctx, Action action) {
    if (!passes_engine_rule(ctx, action))
        return false;
    return input::command(action).available(ctx);
}

}  // namespace moriv::app::availability
