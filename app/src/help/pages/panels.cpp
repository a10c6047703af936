// The Panels chapter: one page per kind of panel.
#include <array>

#include "areas.h"
#include "board/view.h"
#include "help/examples/figures.h"
#include "help/examples/lists.h"
#include "help/pages/being_written.h"
#include "help/pages/options.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "panels/area_menu/board_controls.h"
#include "panels/chart/scale.h"
#include "panels/chart/series.h"
#include "panels/graph/menu.h"
#include "panels/graph/view.h"
#include "settings/settings.h"

namespace moriv::app::help::pages::panels {
namespace {

using areas::Editor;
// The Darodavuz map's and the chart's own code (this namespace's `graph` and `chart` are
// pages).
namespace map = ::moriv::app::panels::graph;
namespace plot = ::moriv::app::panels::chart;
namespace area_menu = ::moriv::app::area_menu;
namespace board_view = ::moriv::app::board;

HelpBlock panel_figure(std::uint8_t index) {
    return block::Figure{
        HelpFigure{static_cast<std::uint8_t>(examples::Family::AnalysisPanels), index}};
}

std::string whole(double value) {
    return settings::number_text(value, 0);
}

// A count row of the map's menu: its label, the page's sentence, and the new map's value with
// the limits the menu keeps to.
HelpTerm graph_count_row(const char* label_id,
                         const char* text_id,
                         map::CountLimits limits,
                         std::uint8_t fresh) {
    return settings::option_term(
        i18n::tr(label_id), i18n::tr(text_id),
        settings::range_line(whole(fresh), whole(limits.lowest), whole(limits.highest)));
}

// A switch of the map's menu: its label, the page's sentence and how a new map starts.
HelpTerm graph_switch_row(const char* label_id, const char* text_id, bool on) {
    return settings::option_term(i18n::tr(label_id), i18n::tr(text_id), settings::on_off_line(on));
}

}  // namespace

HelpDoc board(const PageContext& ctx) {
    using input::actions::Action;
    // The board's figures in the panels' figure set: the live board, its gestures and the
    // layout with the Board's area marked.
    constexpr std::uint8_t BOARD_FIGURE = 20;
    constexpr std::uint8_t BOARD_GESTURES_FIGURE = 21;
    constexpr std::uint8_t BOARD_PLACE_FIGURE = 4;
    const ::moriv::app::settings::DisplaySection shared;
    const board_view::ViewOptions fresh;
    const std::string all = i18n::tr("board-menu-candidate-count-all");
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-board-lead");
    doc.blocks.reserve(21);
    doc.blocks.push_back(panel_figure(BOARD_FIGURE));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-board-shows-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-board-shows")});
    doc.blocks.emplace_back(block::Terms{{
        {i18n::tr("help-panels-board-stones"),
         with_labels("help-panels-board-stones-text", {{"theme", i18n::tr("board-menu-theme")},
                                                       {"stones", i18n::tr("board-menu-stones")},
                                                       {"last", i18n::tr("board-menu-last-move")}}),
         std::nullopt, 255},
        message_term("help-panels-board-markers", "help-panels-board-markers-text"),
        message_term("help-panels-board-next", "help-panels-board-next-text"),
        message_term("help-panels-board-letters", "help-panels-board-letters-text"),
        message_term("help-panels-board-maps", "help-panels-board-maps-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-board-mouse-heading")});
    doc.blocks.push_back(panel_figure(BOARD_GESTURES_FIGURE));
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-board-click", "help-panels-board-click-text"),
        {i18n::tr("help-panels-board-shift-click", {{"shift", chord_span("Shift")}}),
         i18n::tr("help-panels-board-shift-click-text"), std::nullopt, 255},
        message_term("help-panels-board-wheel", "help-panels-board-wheel-text"),
        {i18n::tr("help-panels-board-hover"),
         with_labels("help-panels-board-hover-text",
                     {{"preview", i18n::tr("board-menu-preview-playout")}}),
         std::nullopt, 255},
        message_term("help-panels-board-middle", "help-panels-board-middle-text"),
        message_term("help-panels-board-right", "help-panels-board-right-text"),
        {i18n::tr("help-panels-board-alt-drag",
                  {{"alt", chord_span(ctx.apple_keys ? "Option" : "Alt")},
                   {"ctrl", chord_span(ctx.apple_keys ? "Cmd" : "Ctrl")}}),
         i18n::tr("help-panels-board-alt-drag-text"), std::nullopt, 255},
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-panels-board-tools-tip", {{"tools", label_span(areas::name(Editor::Tools))}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-board-buttons-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-board-buttons")});
    doc.blocks.emplace_back(block::CommandTable{{Action::ToggleCandidates, Action::ToggleOwnership,
                                                 Action::TogglePolicy, Action::ToggleEvalDots,
                                                 Action::ToggleDeathMarks}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-board-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-board-menu")});
    const auto percent = [](double value) {
        return settings::unit_percent(whole(value));
    };
    const float threshold_most = static_cast<float>(area_menu::THRESHOLD_NONE_STOP - 1) / 10.0F;
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-menu-add-variation", "help-panels-board-menu-add-text"),
        message_term("help-panels-board-menu-go", "help-panels-board-menu-go-text"),
        message_term("board-menu-candidate-text", "help-panels-board-menu-text-text"),
        {i18n::tr("board-menu-candidate-count"),
         i18n::tr("help-panels-board-menu-count-text",
                  {{"highest", whole(area_menu::COUNT_ALL_STOP - 1)},
                   {"all", all},
                   {"default", shared.candidate_count == 0 ? all : whole(shared.candidate_count)}}),
         std::nullopt, 255},
        {i18n::tr("board-menu-candidate-threshold"),
         i18n::tr("help-panels-board-menu-threshold-text",
                  {{"highest", whole(threshold_most)},
                   {"all", all},
                   {"default", shared.candidate_threshold
                                   ? settings::number_text(*shared.candidate_threshold, 1)
                                   : all}}),
         std::nullopt, 255},
        {i18n::tr("board-menu-candidate-min-visits"),
         i18n::tr("help-panels-board-menu-min-visits-text",
                  {{"lowest", percent(0)},
                   {"highest", percent(area_menu::MIN_VISITS_LAST_STOP)},
                   {"default", percent(shared.candidate_min_visits)}}),
         std::nullopt, 255},
        {i18n::tr("board-menu-numbers"),
         i18n::tr("help-panels-board-menu-numbers-text",
                  {{"highest", whole(area_menu::NUMBERS_ALL_STOP - 1)},
                   {"all", all},
                   {"default", fresh.numbers == board_view::MoveNumbers::Off ? whole(0)
                               : fresh.numbers == board_view::MoveNumbers::All
                                   ? all
                                   : whole(fresh.numbers_last)}}),
         std::nullopt, 255},
        message_term("help-panels-board-menu-layers", "help-panels-board-menu-layers-text"),
        settings::option_term(i18n::tr("board-menu-preview-playout"),
                              i18n::tr("help-panels-board-menu-preview-text"),
                              settings::on_off_line(fresh.hover_pv)),
        settings::option_term(i18n::tr("board-menu-next-move"),
                              i18n::tr("help-panels-board-menu-next-text"),
                              settings::on_off_line(fresh.next_move)),
        settings::option_term(i18n::tr("board-menu-board-buttons"),
                              i18n::tr("help-panels-board-menu-buttons-text"),
                              settings::on_off_line(fresh.buttons)),
        message_term("board-menu-orientation", "help-panels-board-menu-orientation-text"),
        {i18n::tr("board-menu-margin"),
         with_labels("help-panels-board-menu-margin-text",
                     {{"theme", i18n::tr("board-menu-theme")}}) +
             " " +
             settings::range_line(percent(fresh.margin), percent(0),
                                  percent(board_view::MAX_MARGIN)),
         std::nullopt, 255},
        {i18n::tr("help-panels-menu-common"),
         i18n::tr("help-panels-board-menu-common-text",
                  {{"maximize", command_label(Action::MaximizeArea)},
                   {"focus", command_label(Action::FocusMode)},
                   {"help", label_span(i18n::tr("areas-menu-help"))}}),
         std::nullopt, 255},
    }});
    doc.blocks.emplace_back(block::CommandTable{
        {Action::ToggleCoordinates, Action::ToggleMoveNumbers, Action::ToggleVariationLetters}});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-panels-board-per-board")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-board-where")});
    doc.blocks.push_back(panel_figure(BOARD_PLACE_FIGURE));
    doc.blocks.emplace_back(block::CommandTable{{Action::FocusMode, Action::MaximizeArea}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::BoardReading, HelpPage::Candidates, HelpPage::LinePreview,
                        HelpPage::BoardMenu, HelpPage::Playing}});
    return doc;
}

HelpDoc moves(const PageContext&) {
    const std::string best = i18n::tr("board-position-column-best");
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-moves-lead");
    doc.blocks.reserve(13);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-moves-table")});
    doc.blocks.emplace_back(
        block::Paragraph{with_labels("help-panels-moves-sides", {{"best", best}})});
    doc.blocks.emplace_back(block::Paragraph{with_labels(
        "help-panels-moves-filter", {{"either", i18n::tr("menu-findings-player-either")},
                                     {"all", i18n::tr("menu-findings-kind-all")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-mouse-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-panels-moves-scroll"),
        i18n::tr("help-panels-moves-click"),
        with_labels("help-panels-moves-hover",
                    {{"option", i18n::tr("board-move-details-hover-moves")},
                     {"position", i18n::tr("board-move-details-hover-position")}}),
        with_labels("help-panels-moves-name",
                    {{"option", i18n::tr("board-move-details-shape-help")}}),
        with_labels("help-panels-moves-best", {{"best", best}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-moves-menu")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-move-details-shape-help", "help-panels-moves-menu-shape-text"),
        message_term("board-move-details-hover-moves", "help-panels-moves-menu-hover-moves-text"),
        message_term("board-move-details-hover-position",
                     "help-panels-moves-menu-hover-position-text"),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-panels-moves-guess")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Paragraph{with_labels(
        "help-panels-moves-open",
        {{"panel", i18n::tr("board-menu-panel")}, {"moves", areas::name(Editor::Moves)}})});
    doc.blocks.emplace_back(
        block::Figure{HelpFigure{static_cast<std::uint8_t>(examples::Family::AnalysisPanels),
                                 static_cast<std::uint8_t>(Editor::Moves)}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::PanelCandidates, HelpPage::Numbers, HelpPage::LinePreview}});
    return doc;
}

HelpDoc candidates(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc comment(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc tree(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc chart(const PageContext&) {
    // The chart's figures in the panels' figure set: the live chart, its gestures and the
    // layout with the Chart's area marked.
    constexpr std::uint8_t CHART_FIGURE = 24;
    constexpr std::uint8_t CHART_GESTURES_FIGURE = 25;
    constexpr std::uint8_t CHART_PLACE_FIGURE = 9;
    const std::string next = command_label(input::actions::Action::NextMistake);
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-chart-lead");
    doc.blocks.reserve(16);
    doc.blocks.push_back(panel_figure(CHART_FIGURE));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-parts-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-chart-line", "help-panels-chart-line-text"),
        message_term("help-panels-chart-shading", "help-panels-chart-shading-text"),
        message_term("help-panels-chart-band", "help-panels-chart-band-text"),
        message_term("help-panels-chart-phases", "help-panels-chart-phases-text"),
        {i18n::tr("review-legend-decided"),
         i18n::tr("help-panels-chart-decided-text",
                  {{"percent", whole(plot::DECIDED_LEVEL * 100.0)},
                   {"moves", static_cast<double>(plot::DECIDED_MIN_MOVES)}}),
         std::nullopt, 255},
        message_term("help-panels-chart-cursor", "help-panels-chart-cursor-text"),
        message_term("help-panels-chart-washing", "help-panels-chart-washing-text"),
        message_term("help-panels-chart-strip", "help-panels-chart-strip-text"),
        {i18n::tr("help-panels-chart-card"),
         with_labels("help-panels-chart-card-text",
                     {{"position", i18n::tr("review-chart-menu-hover-position")}}),
         std::nullopt, 255},
        message_term("help-panels-chart-bar", "help-panels-chart-bar-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-chart-measures-heading")});
    doc.blocks.emplace_back(block::Terms{{
        {i18n::tr("review-measure-points"),
         i18n::tr("help-panels-chart-points-text",
                  {{"points", whole(plot::render::MIN_SCORE_REACH)}}),
         std::nullopt, 255},
        message_term("review-measure-winrate", "help-panels-chart-winrate-text"),
        message_term("review-measure-territory", "help-panels-chart-territory-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-mouse-heading")});
    doc.blocks.push_back(panel_figure(CHART_GESTURES_FIGURE));
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-chart-click", "help-panels-chart-click-text"),
        {i18n::tr("help-panels-chart-strip-click"),
         i18n::tr("help-panels-chart-strip-click-text", {{"next", next}}), std::nullopt, 255},
        {i18n::tr("help-panels-chart-wheel"),
         i18n::tr("help-panels-chart-wheel-text", {{"moves", whole(plot::render::MIN_VIEW_MOVES)}}),
         std::nullopt, 255},
        {i18n::tr("help-panels-chart-pan"),
         i18n::tr("help-panels-chart-pan-text", {{"shift", chord_span("Shift")}}), std::nullopt,
         255},
        message_term("help-panels-chart-double", "help-panels-chart-double-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-chart-menu")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("review-chart-menu-measure", "help-panels-chart-menu-measure-text"),
        message_term("review-chart-menu-score-band", "help-panels-chart-menu-band-text"),
        message_term("review-chart-menu-phase-lines", "help-panels-chart-menu-phases-text"),
        message_term("review-chart-menu-plot", "help-panels-chart-menu-plot-text"),
        message_term("review-chart-menu-findings", "help-panels-chart-menu-findings-text"),
        message_term("review-chart-menu-x-axis", "help-panels-chart-menu-x-text"),
        message_term("review-chart-menu-y-axis", "help-panels-chart-menu-y-text"),
        message_term("review-chart-menu-measure-buttons", "help-panels-chart-menu-buttons-text"),
        message_term("review-chart-menu-legend", "help-panels-chart-menu-legend-text"),
        message_term("review-chart-menu-eval", "help-panels-chart-menu-eval-text"),
        message_term("review-chart-menu-hover-moves", "help-panels-chart-menu-hover-moves-text"),
        message_term("review-chart-menu-hover-position",
                     "help-panels-chart-menu-hover-position-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-panels-chart-filter",
                 {{"next", next}, {"controls", label_span(areas::name(Editor::MoveControls))}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-chart-where")});
    doc.blocks.push_back(panel_figure(CHART_PLACE_FIGURE));
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Findings, HelpPage::FindingsWalk, HelpPage::Numbers,
                        HelpPage::VerifyFindings, HelpPage::PanelMoves}});
    return doc;
}

std::optional<HelpTerm> graph_ply_text(unsigned n) {
    const std::optional<ui::Rgba> colour = map::level_colour(n);
    if (n == 0 || n > 5 || !colour)
        return std::nullopt;
    const std::uint32_t swatch = (std::uint32_t{colour->r} << 24) |
                                 (std::uint32_t{colour->g} << 16) |
                                 (std::uint32_t{colour->b} << 8) | colour->a;
    return HelpTerm{
        i18n::tr("help-panels-graph-ply", {{"n", static_cast<double>(n)}}),
        i18n::tr(n == 1 ? "help-panels-graph-ply-first" : "help-panels-graph-ply-later"), swatch,
        255};
}

HelpDoc graph(const PageContext&) {
    // The Darodavuz panels' own figure in the panels' figure set.
    constexpr std::uint8_t GRAPH_FIGURE = 26;
    static constexpr std::array<std::uint8_t, 4> ARRANGEMENTS{0, 1, 2, 3};
    const areas::ForceView fresh;
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-graph-lead");
    doc.blocks.reserve(18);
    doc.blocks.push_back(panel_figure(GRAPH_FIGURE));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-graph-panels-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-graph-panels")});
    block::Terms arrangements;
    examples::layout::graph_layout_names(ARRANGEMENTS, arrangements.entries);
    doc.blocks.emplace_back(std::move(arrangements));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-parts-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-graph-center", "help-panels-graph-center-text"),
        message_term("help-panels-graph-discs", "help-panels-graph-discs-text"),
        message_term("help-panels-graph-line-stones", "help-panels-graph-line-stones-text"),
        message_term("help-panels-graph-merged", "help-panels-graph-merged-text"),
        message_term("board-graph-note-waiting", "help-panels-graph-waiting-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-graph-colors")});
    block::Terms colours;
    for (unsigned n = 1; n <= 5; ++n) {
        if (auto row = graph_ply_text(n))
            colours.entries.push_back(std::move(*row));
    }
    doc.blocks.emplace_back(std::move(colours));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-mouse-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-graph-hover", "help-panels-graph-hover-text"),
        message_term("help-panels-graph-click", "help-panels-graph-click-text"),
        message_term("help-panels-graph-drag", "help-panels-graph-drag-text"),
        message_term("help-panels-graph-wheel", "help-panels-graph-wheel-text"),
        message_term("help-panels-graph-double", "help-panels-graph-double-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-graph-menu")});
    const auto points = [](float value) {
        return settings::unit_pts(settings::number_text(value, 1));
    };
    doc.blocks.emplace_back(block::Terms{{
        graph_count_row("board-graph-first-level", "help-panels-graph-first-text",
                        map::FIRST_LEVEL_LIMITS, fresh.first),
        graph_count_row("board-graph-second-level", "help-panels-graph-second-text",
                        map::SECOND_LEVEL_LIMITS, fresh.second),
        graph_count_row("board-graph-third-level", "help-panels-graph-third-text",
                        map::THIRD_LEVEL_LIMITS, fresh.third),
        settings::option_term(
            i18n::tr("board-graph-threshold"), i18n::tr("help-panels-graph-threshold-text"),
            settings::range_line(points(fresh.loss), points(map::THRESHOLD_LOWEST),
                                 points(map::THRESHOLD_HIGHEST))),
        graph_count_row("board-graph-line-length", "help-panels-graph-length-text",
                        map::LINE_LENGTH_LIMITS, fresh.line),
        graph_switch_row("board-graph-board-pull", "help-panels-graph-pull-text", fresh.board_pull),
        graph_switch_row("board-graph-board-stones", "help-panels-graph-stones-text",
                         fresh.board_stones),
        graph_switch_row("board-graph-zoom-to-fit", "help-panels-graph-zoom-text",
                         fresh.zoom_to_fit),
        message_term("board-graph-reset-view", "help-panels-graph-reset-text"),
    }});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-panels-graph-engine")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-panels-add-right-click"),
        with_labels("help-panels-add-choose", {{"panel", i18n::tr("board-menu-panel")},
                                               {"editor", areas::name(Editor::GraphForce)}}),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-panels-graph-tip")});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::PanelCandidates, HelpPage::LinePreview, HelpPage::Variations, HelpPage::Areas}});
    return doc;
}

HelpDoc tools(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc summary(const PageContext&) {
    // The Summary panel's own figure in the panels' figure set.
    constexpr std::uint8_t SUMMARY_FIGURE = 27;
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-summary-lead");
    doc.blocks.reserve(9);
    doc.blocks.emplace_back(block::Figure{
        HelpFigure{static_cast<std::uint8_t>(examples::Family::AnalysisPanels), SUMMARY_FIGURE}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-summary-view-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-summary-names", "help-panels-summary-names-text"),
        message_term("review-summary-accuracy", "help-panels-summary-accuracy-text"),
        message_term("review-summary-mean-loss", "help-panels-summary-mean-loss-text"),
        message_term("help-panels-summary-classes", "help-panels-summary-classes-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{
        with_labels("help-panels-summary-filter", {{"moves", areas::name(Editor::Moves)}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-summary-counted")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-summary-empty")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Paragraph{with_labels(
        "help-panels-summary-where",
        {{"panel", i18n::tr("board-menu-panel")}, {"summary", areas::name(Editor::Summary)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Accuracy, HelpPage::MistakeClasses, HelpPage::AnalyzeGame, HelpPage::Areas}});
    return doc;
}

HelpDoc properties(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc game_info(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc engine_stats(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc move_controls(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc players(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::panels
