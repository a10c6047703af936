// The Panels chapter: one page per kind of panel.
#include "areas.h"
#include "help/examples/figures.h"
#include "help/pages/being_written.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"

namespace moriv::app::help::pages::panels {
namespace {

using areas::Editor;

}  // namespace

HelpDoc board(const PageContext& ctx) {
    return being_written(ctx);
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

HelpDoc chart(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc graph(const PageContext& ctx) {
    return being_written(ctx);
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
