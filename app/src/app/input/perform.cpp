#include "app/input/perform.h"

#include <algorithm>
#include <cstdlib>

#include "moriv/game/board.h"
#include "moriv/game/node_properties.h"

#include "i18n/i18n.h"
#include "notices.h"

namespace moriv::app::input::actions {
namespace {

void move_to(ActionContext& ctx, std::optional<game::NodeKey> node) {
    if (node)
        ctx.cursor = *node;
}

std::optional<game::NodeKey> forward_step(const ActionContext& ctx) {
    if (ctx.preferred_child) {
        if (auto n = ctx.game.step_toward(ctx.cursor, *ctx.preferred_child))
            return n;
    }
    return ctx.game.first_child(ctx.cursor);
}

std::optional<game::NodeKey> next_fork(const ActionContext& ctx) {
    auto at = forward_step(ctx);
    while (at) {
        if (ctx.game.entry(*at).children().size() >= 2)
            return at;
        at = ctx.game.first_child(*at);
    }
    return std::nullopt;
}

std::optional<game::NodeKey> previous_fork(const game::Game& game, game::NodeKey node) {
    for (auto at = game.parent(node); at; at = game.parent(*at)) {
        if (game.entry(*at).children().size() >= 2)
            return at;
    }
    return std::nullopt;
}

std::optional<game::NodeKey> next_comment(const game::Game& game, game::NodeKey node) {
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

void undo(ActionContext& ctx) {
    const std::optional<game::NodeKey> back = game::history::undo(ctx.history, ctx.game);
    // A region step changes only what is analysed: the cursor stays and nothing is unsaved.
    const bool regions = !ctx.history.redo.empty() &&
                         ctx.history.redo.back().forward.is<game::command::SetRegions>();
    if (back && !regions)
        ctx.edited(back);
}

void redo(ActionContext& ctx) {
    const std::optional<game::NodeKey> again = game::history::redo(ctx.history, ctx.game);
    const bool regions = !ctx.history.undo.empty() &&
                         ctx.history.undo.back().forward.is<game::command::SetRegions>();
    if (again && !regions)
        ctx.edited(again);
}

std::optional<AppRequest> undo_or_layout(ActionContext& ctx) {
    const bool record = !ctx.history.undo.empty();
    if (ctx.layout_undo_top &&
        (!record || *ctx.layout_undo_top > ctx.history.undo.back().sequence)) {
        return AppRequest{RequestKind::LayoutUndo};
    }
    undo(ctx);
    return std::nullopt;
}

std::optional<AppRequest> redo_or_layout(ActionContext& ctx) {
    const bool record = !ctx.history.redo.empty();
    if (ctx.layout_redo_top &&
        (!record || *ctx.layout_redo_top < ctx.history.redo.back().sequence)) {
        return AppRequest{RequestKind::LayoutRedo};
    }
    redo(ctx);
    return std::nullopt;
}

}  // namespace

std::string refusal_text(const game::CommandError& error) {
    const std::string reason = error.kind == game::CommandError::Kind::IllegalMove
                                   ? std::string(game::kind_word(error.reason))
                                   : std::string();
    return i18n::tr("errors-command",
                    {{"kind", std::string(game::kind_word(error))}, {"reason", reason}});
}

std::optional<AppRequest> request_of(Action action) {
    using K = RequestKind;
    auto r = [](K kind, std::int32_t arg = 0) {
        return std::optional<AppRequest>(AppRequest{kind, arg});
    };
    switch (action) {
        case Action::NewGame:
            return r(K::NewGame);
        case Action::Open:
            return r(K::Open);
        case Action::OpenFromServer:
            return r(K::OpenFromServer);
        case Action::OpenFromUrl:
            return r(K::OpenFromUrl);
        case Action::Save:
            return r(K::Save);
        case Action::SaveAs:
            return r(K::SaveAs);
        case Action::SaveWithoutAnalysis:
            return r(K::SaveWithoutAnalysis);
        case Action::CopySgf:
            return r(K::CopySgf);
        case Action::Deeper:
            return r(K::Deeper);
        case Action::Equalize:
            return r(K::Equalize);
        case Action::Sweep:
            return r(K::Sweep);
        case Action::Alternatives:
            return r(K::Alternatives);
        case Action::Region:
            return r(K::RegionTool);
        case Action::ExcludeRegion:
            return r(K::ExcludeRegionTool);
        case Action::StopAll:
            return r(K::StopAll);
        case Action::NextMistake:
            return r(K::NextFinding);
        case Action::PrevMistake:
            return r(K::PrevFinding);
        case Action::VerifyFindings:
            return r(K::VerifyFindings);
        case Action::ToggleAutoplay:
            return r(K::ToggleAutoplay);
        case Action::ToggleGuessMode:
            return r(K::ToggleGuessMode);
        case Action::ModeAnalysis:
            return r(K::AnalysisMode);
        case Action::PlayAsWhite:
            return r(K::PlayAs, 1);
        case Action::PlayAsBlack:
            return r(K::PlayAs, 0);
        case Action::ShowSettings:
            return r(K::ShowSettings);
        case Action::ShowEngineSetup:
            return r(K::EngineSetup);
        case Action::ShowGameInfo:
            return r(K::GameInfo);
        case Action::ShowReanalyze:
            return r(K::Reanalyze);
        case Action::RecomputeAnalysis:
            return r(K::RecomputeAnalysis);
        case Action::ShowHelp:
            return r(K::Help);
        case Action::ShowShortcuts:
            return r(K::Shortcuts);
        case Action::ShowTranslate:
            return r(K::Translate);
        case Action::ShowLogs:
            return r(K::Logs);
        case Action::ShowCredits:
            return r(K::Credits);
        case Action::CheckForUpdates:
            return r(K::CheckForUpdates);
        case Action::ShowAbout:
            return r(K::About);
        case Action::ReportBug:
            return r(K::ReportBug);
        case Action::MakeSuggestion:
            return r(K::MakeSuggestion);
        case Action::SaveLayout:
            return r(K::SaveLayout);
        case Action::ImportLayout:
            return r(K::ImportLayout);
        case Action::ExportLayout:
            return r(K::ExportLayout);
        case Action::Search:
            return r(K::Search);
        case Action::SearchNext:
            return r(K::SearchNext);
        case Action::SearchPrev:
            return r(K::SearchPrev);
        case Action::Quit:
            return r(K::Quit);
        case Action::CloseWindow:
            return r(K::CloseWindow);
        case Action::ToggleFullscreen:
            return r(K::FullScreen);
        case Action::LayoutSimple:
            return r(K::StandardLayout, 0);
        case Action::LayoutAdvanced:
            return r(K::StandardLayout, 1);
        case Action::LayoutDeveloper:
            return r(K::StandardLayout, 2);
        case Action::ToolPlay:
        case Action::ToolMove:
        case Action::ToolSetupBlack:
        case Action::ToolSetupWhite:
        case Action::ToolErase:
        case Action::ToolTriangle:
        case Action::ToolSquare:
        case Action::ToolCircle:
        case Action::ToolCross:
        case Action::ToolLabel:
        case Action::ToolPen:
        case Action::ToolLine:
        case Action::ToolArrow:
        case Action::ToolRect:
        case Action::ToolShade:
        case Action::ToolText:
        case Action::ToolScore:
            return r(K::SelectTool, static_cast<std::int32_t>(action));
        case Action::TreeUp:
            return r(K::TreeUp);
        case Action::TreeDown:
            return r(K::TreeDown);
        case Action::CutSubtree:
            return r(K::CutBranch);
        case Action::CopySubtree:
            return r(K::CopyBranch);
        case Action::PasteSubtree:
            return r(K::PasteBranch);
        case Action::AutoMarkDead:
            return r(K::AutoMarkDead);
        case Action::AddLeftColumn:
            return r(K::AreaOperation, 0);
        case Action::AddRightColumn:
            return r(K::AreaOperation, 1);
        case Action::AddTopRow:
            return r(K::AreaOperation, 2);
        case Action::AddBottomRow:
            return r(K::AreaOperation, 3);
        case Action::MaximizeArea:
            return r(K::AreaOperation, 4);
        case Action::FocusMode:
            return r(K::AreaOperation, 5);
        case Action::MoveSplitArea:
            return r(K::AreaOperation, 6);
        case Action::SplitAreaHorizontal:
            return r(K::AreaOperation, 7);
        case Action::SplitAreaVertical:
            return r(K::AreaOperation, 8);
        case Action::CloseArea:
            return r(K::AreaOperation, 9);
        case Action::DuplicateArea:
            return r(K::AreaOperation, 10);
        case Action::ToggleFixedSize:
            return r(K::AreaOperation, 11);
        case Action::ResetLayout:
            return r(K::AreaOperation, 12);
        case Action::ZoomIn:
            return r(K::Zoom, 1);
        case Action::ZoomOut:
            return r(K::Zoom, -1);
        case Action::ActualSize:
            return r(K::Zoom, 0);
        case Action::StepForward:
        case Action::StepBack:
        case Action::StepForward10:
        case Action::StepBack10:
        case Action::GoStart:
        case Action::GoEnd:
        case Action::NextSibling:
        case Action::PrevSibling:
        case Action::PrevFork:
        case Action::NextFork:
        case Action::NextComment:
        case Action::PrevComment:
        case Action::ReturnToMainLine:
        case Action::ToggleCandidates:
        case Action::ToggleOwnership:
        case Action::TogglePolicy:
        case Action::ToggleEvalDots:
        case Action::ToggleDeathMarks:
        case Action::ToggleMoveNumbers:
        case Action::ToggleCoordinates:
        case Action::ClearRegions:
        case Action::Undo:
        case Action::Redo:
        case Action::ClearMarks:
        case Action::ClearDrawings:
        case Action::PasteSgf:
        case Action::Pass:
        case Action::ToggleVariationLetters:
        case Action::DeleteNode:
        case Action::PruneSiblings:
        case Action::PromoteToMain:
        case Action::ClearDead:
        case Action::SetResult:
        case Action::RotateView:
        case Action::FlipView:
        case Action::ResetView:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<AppRequest> perform(Action action, ActionContext& ctx) {
    const game::Game& g = ctx.game;
    board::ViewOptions& v = ctx.view;
    switch (action) {
        case Action::StepForward:
            move_to(ctx, forward_step(ctx));
            return std::nullopt;
        case Action::StepBack:
            move_to(ctx, g.parent(ctx.cursor));
            return std::nullopt;
        case Action::StepForward10:
            step_moves(ctx, 10);
            return std::nullopt;
        case Action::StepBack10:
            step_moves(ctx, -10);
            return std::nullopt;
        case Action::GoStart:
            ctx.cursor = g.root();
            return std::nullopt;
        case Action::GoEnd: {
            const game::NodeKey via =
                ctx.preferred_child && (ctx.cursor == *ctx.preferred_child ||
                                        g.contains_below(*ctx.preferred_child, ctx.cursor))
                    ? *ctx.preferred_child
                    : ctx.cursor;
            ctx.cursor = g.line_end_via(ctx.cursor, via);
            return std::nullopt;
        }
        case Action::NextSibling:
            move_to(ctx, g.next_sibling(ctx.cursor));
            return std::nullopt;
        case Action::PrevSibling:
            move_to(ctx, g.previous_sibling(ctx.cursor));
            return std::nullopt;
        case Action::NextFork:
            move_to(ctx, next_fork(ctx));
            return std::nullopt;
        case Action::PrevFork:
            move_to(ctx, previous_fork(g, ctx.cursor));
            return std::nullopt;
        case Action::NextComment:
            move_to(ctx, next_comment(g, ctx.cursor));
            return std::nullopt;
        case Action::PrevComment:
            move_to(ctx, previous_comment(g, ctx.cursor));
            return std::nullopt;
        case Action::ReturnToMainLine:
            move_to(ctx, main_line_node(g, ctx.cursor));
            return std::nullopt;
        case Action::ToggleCandidates:
            v.candidates = !v.candidates;
            return std::nullopt;
        case Action::ToggleEvalDots:
            v.eval_dots = !v.eval_dots;
            return std::nullopt;
        case Action::ToggleCoordinates:
            v.coordinates = !v.coordinates;
            return std::nullopt;
        case Action::ToggleVariationLetters:
            v.variation_letters = !v.variation_letters;
            return std::nullopt;
        case Action::ToggleOwnership:
            v.ownership = !v.ownership;
            ctx.views_stale = true;
            return std::nullopt;
        case Action::TogglePolicy:
            v.policy = !v.policy;
            ctx.views_stale = true;
            return std::nullopt;
        case Action::ToggleDeathMarks:
            v.death_marks = !v.death_marks;
            ctx.views_stale = true;
            return std::nullopt;
        case Action::ToggleMoveNumbers:
            v.numbers = v.numbers == board::MoveNumbers::Off    ? board::MoveNumbers::Last
                        : v.numbers == board::MoveNumbers::Last ? board::MoveNumbers::All
                                                                : board::MoveNumbers::Off;
            return std::nullopt;
        case Action::RotateView:
            v.turns = static_cast<std::uint8_t>((v.turns + 1) % 4);
            return std::nullopt;
        case Action::FlipView:
            v.mirrored = !v.mirrored;
            v.turns = static_cast<std::uint8_t>((4 - v.turns) % 4);
            return std::nullopt;
        case Action::ResetView:
            v.mirrored = false;
            v.turns = 0;
            return std::nullopt;
        case Action::Undo:
            return undo_or_layout(ctx);
        case Action::Redo:
            return redo_or_layout(ctx);
        case Action::Pass:
            play_move(ctx, game::Move{g.to_play(ctx.cursor), game::Vertex::pass()});
            return std::nullopt;
        case Action::DeleteNode:
            tree_edit(ctx, game::command::DeleteNode{ctx.cursor});
            return std::nullopt;
        case Action::PruneSiblings:
            tree_edit(ctx, game::command::PruneSiblings{ctx.cursor});
            return std::nullopt;
        case Action::PromoteToMain:
            tree_edit(ctx, game::command::PromoteToMain{ctx.cursor});
            return std::nullopt;
        case Action::ClearDead:
            set_dead_stones(ctx, std::nullopt);
            return std::nullopt;
        case Action::SetResult:
            set_result(ctx);
            return std::nullopt;
        case Action::ClearMarks:
            board_edits::clear_marks(ctx);
            return std::nullopt;
        case Action::ClearDrawings:
            board_edits::clear_drawings(ctx);
            return std::nullopt;
        case Action::ClearRegions:
            board_edits::clear_regions(ctx);
            return std::nullopt;
        // The caller asks the window for the clipboard's text instead.
        case Action::PasteSgf:
            return std::nullopt;
        case Action::TreeUp:
        case Action::TreeDown:
        case Action::ToggleAutoplay:
        case Action::ToggleGuessMode:
        case Action::ModeAnalysis:
        case Action::PlayAsWhite:
        case Action::PlayAsBlack:
        case Action::NextMistake:
        case Action::PrevMistake:
        case Action::VerifyFindings:
        case Action::Deeper:
        case Action::Equalize:
        case Action::Sweep:
        case Action::Alternatives:
        case Action::Region:
        case Action::ExcludeRegion:
        case Action::StopAll:
        case Action::NewGame:
        case Action::Open:
        case Action::OpenFromServer:
        case Action::OpenFromUrl:
        case Action::Save:
        case Action::SaveAs:
        case Action::SaveWithoutAnalysis:
        case Action::CopySgf:
        case Action::ShowEngineSetup:
        case Action::ShowSettings:
        case Action::ShowGameInfo:
        case Action::ShowReanalyze:
        case Action::RecomputeAnalysis:
        case Action::ShowHelp:
        case Action::ShowShortcuts:
        case Action::ShowTranslate:
        case Action::ShowLogs:
        case Action::ShowCredits:
        case Action::CheckForUpdates:
        case Action::ShowAbout:
        case Action::ReportBug:
        case Action::MakeSuggestion:
        case Action::Search:
        case Action::SearchNext:
        case Action::SearchPrev:
        case Action::Quit:
        case Action::CloseWindow:
        case Action::CutSubtree:
        case Action::CopySubtree:
        case Action::PasteSubtree:
        case Action::AutoMarkDead:
        case Action::ToolPlay:
        case Action::ToolMove:
        case Action::ToolSetupBlack:
        case Action::ToolSetupWhite:
        case Action::ToolErase:
        case Action::ToolTriangle:
        case Action::ToolSquare:
        case Action::ToolCircle:
        case Action::ToolCross:
        case Action::ToolLabel:
        case Action::ToolPen:
        case Action::ToolLine:
        case Action::ToolArrow:
        case Action::ToolRect:
        case Action::ToolShade:
        case Action::ToolText:
        case Action::ToolScore:
        case Action::MaximizeArea:
        case Action::FocusMode:
        case Action::MoveSplitArea:
        case Action::SplitAreaHorizontal:
        case Action::SplitAreaVertical:
        case Action::CloseArea:
        case Action::DuplicateArea:
        case Action::ToggleFixedSize:
        case Action::ResetLayout:
        case Action::LayoutSimple:
        case Action::LayoutAdvanced:
        case Action::LayoutDeveloper:
        case Action::ToggleFullscreen:
        case Action::SaveLayout:
        case Action::ImportLayout:
        case Action::ExportLayout:
        case Action::AddLeftColumn:
        case Action::AddRightColumn:
        case Action::AddBottomRow:
        case Action::AddTopRow:
        case Action::ZoomIn:
        case Action::ZoomOut:
        case Action::ActualSize:
            return request_of(action);
    }
    return std::nullopt;
}

void play_move(ActionContext& ctx, game::Move move) {
    game::Game& g = ctx.game;
    if (const auto p = move.point()) {
        if (g.handicap_left(ctx.cursor) != 0 && g.entry(ctx.cursor).children().empty()) {
            // Handicap stones are set up on the node before the first move.
            const auto position = g.position(ctx.cursor);
            const std::uint8_t value = position->at(*p) == 0 ? 1 : 0;
            apply_command(ctx, game::command::SetSetupPoint{ctx.cursor, *p, value}, false);
            return;
        }
        if (g.position(ctx.cursor)->at(*p) != 0)
            return;
    }
    const game::Color colour = g.to_play(ctx.cursor);
    if (auto child = child_with_move(g, ctx.cursor, colour, move)) {
        ctx.cursor = *child;
        return;
    }
    apply_command(ctx, game::command::Play{ctx.cursor, colour, move.vertex}, false);
}

game::NodeKey play_line(ActionContext& ctx, const std::vector<game::Move>& moves) {
    for (const game::Move& m : moves) {
        const game::Color colour = ctx.game.to_play(ctx.cursor);
        if (auto child = child_with_move(ctx.game, ctx.cursor, colour, m)) {
            ctx.cursor = *child;
            continue;
        }
        auto applied = game::history::apply(ctx.history, ctx.game, ctx.cursor,
                                            game::command::Play{ctx.cursor, colour, m.vertex});
        if (!applied) {
            ctx.notices.warn(
                i18n::tr("files-variation-failed", {{"reason", refusal_text(applied.error())}}));
            break;
        }
        ctx.edited(*applied);
    }
    return ctx.cursor;
}

bool apply_command(ActionContext& ctx, game::Command command, bool joined) {
    auto applied =
        joined ? game::history::apply_joined(ctx.history, ctx.game, ctx.cursor, std::move(command))
               : game::history::apply(ctx.history, ctx.game, ctx.cursor, std::move(command));
    if (!applied) {
        ctx.notices.warn(refusal_text(applied.error()));
        return false;
    }
    ctx.edited(*applied);
    return true;
}

void tree_edit(ActionContext& ctx, game::Command command) {
    auto applied = game::history::apply(ctx.history, ctx.game, ctx.cursor, std::move(command));
    if (!applied) {
        ctx.notices.warn(refusal_text(applied.error()));
        return;
    }
    ctx.edited(ctx.game.is_attached(ctx.cursor) ? std::optional<game::NodeKey>(ctx.cursor)
                                                : std::optional<game::NodeKey>(*applied));
}

void set_dead_stones(ActionContext& ctx, std::optional<std::vector<game::Point>> dead) {
    if (!dead && !game::has_territory_marks(ctx.game, ctx.cursor))
        return;
    apply_command(ctx, game::command::SetDeadStones{ctx.cursor, std::move(dead)}, false);
}

void toggle_dead_group(ActionContext& ctx, game::Point point, bool chain_only) {
    const auto position = ctx.game.position(ctx.cursor);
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
    set_dead_stones(ctx, std::move(next));
}

game::Score final_score(const game::Game& game, game::NodeKey node, CountingChoice counting) {
    const auto position = game.position(node);
    const std::vector<game::Point> dead = game::territory_marks(game, node);
    if (!counting)
        return game::board::score(*position, dead, game.rules(), game.komi(), game.handicap());
    return game::board::score_with(*position, dead, *counting == game::ScoringMethod::Territory,
                                   game.komi(), handicap_bonus(game.rules(), game.handicap()));
}

void set_result(ActionContext& ctx) {
    const std::string result =
        game::board::result_text(final_score(ctx.game, ctx.cursor, ctx.counting));
    game::command::SetGameInfo info;
    info.result = game::TextChange::set(result);
    game::Command edit = std::move(info);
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
    ctx.edited(std::nullopt);
    ctx.notices.info(i18n::tr("files-result-set", {{"result", result}}));
}

std::optional<game::NodeKey> main_line_node(const game::Game& game, game::NodeKey node) {
    if (game.is_main_line(node))
        return std::nullopt;
    const std::vector<game::NodeKey> line = game.main_line();
    const std::uint32_t number = game.entry(node).move_number();
    for (const game::NodeKey n : line) {
        if (game.entry(n).move_number() == number)
            return n;
    }
    return line.back();
}

void step_moves(ActionContext& ctx, int count) {
    for (int i = 0; i < std::abs(count); ++i) {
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
        if (same_move(game.node_move(child), move, false))
            return child;
    }
    return std::nullopt;
}

std::optional<game::NodeKey> branch_step(const game::Game& game, game::NodeKey node, bool forward) {
    // The nearest node at or above this one that has a neighbouring variation that way.
    for (std::optional<game::NodeKey> at = node; at; at = game.parent(*at)) {
        if (auto sibling = forward ? game.next_sibling(*at) : game.previous_sibling(*at))
            return sibling;
    }
    return std::nullopt;
}

}  // namespace moriv::app::input::actions

namespace moriv::app::input::board_edits {

void clear_marks(ActionContext& ctx) {
    const game::Markup marks = game::node_markup(ctx.game.entry(ctx.cursor));
    if (marks.empty())
        return;
    game::command::Batch batch;
    for (const game::Mark& m : marks)
        batch.commands.push_back(game::command::SetMark{ctx.cursor, m.point, std::nullopt});
    actions::apply_command(ctx, std::move(batch), false);
}

void clear_drawings(ActionContext& ctx) {
    if (game::drawing_of(ctx.game.entry(ctx.cursor)).empty())
        return;
    actions::apply_command(ctx, game::command::SetDrawings{ctx.cursor, {}}, false);
}

void clear_regions(ActionContext& ctx) {
    // Recorded in the history, but the document keeps its saved state: only what the engine
    // looks at changes.
    auto applied = game::history::apply(ctx.history, ctx.game, ctx.cursor,
                                        game::command::SetRegions{{}, {}, ctx.cursor});
    if (!applied)
        ctx.notices.warn(actions::refusal_text(applied.error()));
}

}  // namespace moriv::app::input::board_edits
