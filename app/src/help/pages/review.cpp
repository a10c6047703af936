// The Reading the review chapter: what the engine's figures mean and whose side each is from,
// the mistake classes, the findings, and accuracy and the summary.
#include "areas.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "settings/settings.h"

namespace moriv::app::help::pages::review {
namespace {

using input::actions::Action;

// The index counts within the Review family for the whole chapter, not per page: numbers takes 0,
// classes 1, findings 2 and 3, accuracy 4 and 5. A figure added to one page needs a number the
// others don't use.
HelpFigure review_figure(std::uint8_t index) {
    return chapter_figure(examples::Family::Review, index);
}

std::string panel(areas::Editor editor) {
    return label_span(areas::name(editor));
}

// A Terms row whose term is another window's column or setting, styled as it is named.
HelpTerm label_row(std::string_view label_id, std::string_view text_id) {
    // The description is looked up without arguments. A text with placeholders has to call
    // text_term directly with its arguments, as findings does for the margin and the prior rank.
    return text_term(message_label(label_id), text_id);
}

// The built-in colour of a class as a swatch (red, green, blue, alpha from the high byte down):
// the page shows the classes as they come, whatever the reader has made of them.
std::optional<std::uint32_t> builtin_swatch(std::size_t class_index) {
    // Made on the first call and kept, so the six rows of classes read their colours from one
    // defaults record instead of building a section each.
    static const ::moriv::app::settings::AnalysisSection defaults;
    // An index past the colour list gives no swatch instead of a read out of range; the row itself
    // still appears, with its name and text.
    if (class_index >= defaults.class_colors.size())
        return std::nullopt;
    // The colours are stored as text, so one that doesn't parse also ends as a row without a
    // swatch.
    const auto c = ::moriv::app::settings::parse_hex_color(defaults.class_colors[class_index]);
    if (!c)
        return std::nullopt;
    // Each channel is widened to 32 bits before its shift, since a narrower one would be promoted
    // to signed int, where 0xFF moved up 24 bits doesn't fit. Red 0x12, green 0x34, blue 0x56 and
    // alpha 0xFF pack to 0x123456FF.
    return (std::uint32_t{c->r} << 24) | (std::uint32_t{c->g} << 16) | (std::uint32_t{c->b} << 8) |
           std::uint32_t{c->a};
}

}  // namespace

// The context goes unnamed because nothing on this page depends on the reader's key bindings. A
// text that is to show a shortcut would need it, as in findings and accuracy.
HelpDoc numbers(const PageContext&) {
    // Made once because two messages name this panel: the bullet on the mover's side and the
    // paragraph on a candidate's loss.
    const std::string candidates = panel(areas::Editor::Candidates);
    HelpDoc doc;
    doc.lead = i18n::tr("help-review-numbers-lead");
    // Matches the 16 blocks added below, so the vector doesn't grow by moving its blocks. It is
    // only a capacity: a further block still fits, at the cost of one reallocation.
    doc.blocks.reserve(16);
    doc.blocks.emplace_back(block::Figure{review_figure(0)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-numbers-score-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-numbers-score")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-numbers-winrate-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-numbers-winrate")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-numbers-side-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-numbers-side")});
    // The argument names, such as chart and candidates, are what the translated messages refer to.
    // Renaming one here has to go together with the messages in each language.
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-review-numbers-side-position", {{"chart", panel(areas::Editor::Chart)}}),
        i18n::tr("help-review-numbers-side-mover", {{"candidates", candidates}}),
        i18n::tr("help-review-numbers-side-loss"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-numbers-more-heading")});
    // The sigma term is passed as plain translated text, while the other four go through label_row
    // and so take the label styling. Three of those reuse the board's column messages, which keeps
    // the terms in step with the column names; the rank has a message of this page's own.
    doc.blocks.emplace_back(block::Terms{{
        text_term(i18n::tr("help-review-numbers-sigma"), "help-review-numbers-sigma-text"),
        label_row("board-column-visit-count", "help-review-numbers-visits-text"),
        label_row("board-column-prior", "help-review-numbers-prior-text"),
        label_row("help-review-numbers-rank", "help-review-numbers-rank-text"),
        label_row("board-column-loss", "help-review-numbers-loss-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-numbers-lost-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-numbers-lost")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-review-numbers-lost-candidate", {{"candidates", candidates}})});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-review-numbers-visits-tip")});
    doc.blocks.emplace_back(block::Warning{
        i18n::tr("help-review-numbers-rules", {{"info", panel(areas::Editor::GameInfo)}})});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::MistakeClasses, HelpPage::HowAnalysisWorks, HelpPage::PanelMoves,
                        HelpPage::PanelCandidates, HelpPage::Candidates}});
    return doc;
}

// Shows the built-in scale only: names come from review_class_name and colours from
// builtin_swatch, so classes renamed or recoloured in the reader's settings don't change the
// table.
HelpDoc classes(const PageContext&) {
    // Best first: the class index counts from the worst class.
    static constexpr std::array<std::pair<std::size_t, std::string_view>, 6> ROWS{{
        {5, "help-review-classes-best"},
        {4, "help-review-classes-good"},
        {3, "help-review-classes-slight"},
        {2, "help-review-classes-inaccuracy"},
        {1, "help-review-classes-mistake"},
        {0, "help-review-classes-blunder"},
    }};
    std::vector<HelpTerm> rows;
    rows.reserve(ROWS.size());
    // One index picks both the name and the colour, and the text is paired with it in ROWS, so the
    // three can't drift apart when rows are reordered. The first row takes class 5 with the sixth
    // built-in colour, the last takes class 0 with the first.
    for (const auto& [index, text_id] : ROWS)
        rows.push_back(HelpTerm{i18n::review_class_name(index), i18n::tr(text_id),
                                builtin_swatch(index), 255});

    HelpDoc doc;
    doc.lead = i18n::tr("help-review-classes-lead");
    doc.blocks.reserve(14);
    doc.blocks.emplace_back(block::Figure{review_figure(1)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-classes-default-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-classes-default")});
    // The rows are handed over here and must not be read afterwards; anything else that needs them
    // belongs above this line.
    doc.blocks.emplace_back(block::Terms{std::move(rows)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-classes-edge")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-classes-where-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-review-classes-where-board"),
        i18n::tr("help-review-classes-where-panels",
                 {{"candidates", panel(areas::Editor::Candidates)},
                  {"moves", panel(areas::Editor::Moves)}}),
        i18n::tr("help-review-classes-where-tree", {{"tree", panel(areas::Editor::Tree)}}),
        i18n::tr("help-review-classes-where-chart", {{"chart", panel(areas::Editor::Chart)}}),
        i18n::tr("help-review-classes-where-summary", {{"summary", panel(areas::Editor::Summary)}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-classes-change-heading")});
    // The steps are read in order, so opening the window and finding the tab must stay first. Tab,
    // heading and column names come from the Settings window's own messages, which lets the
    // instructions follow a renamed label without a change here.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-review-classes-change-open",
                 {{"settings", menu_path(Action::ShowSettings)},
                  {"tab", message_label("settings-tab-analysis")},
                  {"scale", message_label("settings-analysis-heading")}}),
        i18n::tr("help-review-classes-change-name",
                 {{"column", message_label("settings-analysis-column-name")}}),
        i18n::tr("help-review-classes-change-threshold",
                 {{"column", message_label("settings-analysis-column-threshold")}}),
        i18n::tr("help-review-classes-change-color",
                 {{"column", message_label("settings-analysis-column-color")}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-classes-change-now")});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowSettings}});
    // The 2 is a class index counted from the worst class and has to stay the one ROWS gives to
    // the inaccuracy text. If classes were inserted below it, both places would need the new
    // number.
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-review-classes-mistakes", {{"inaccuracy", label_span(i18n::review_class_name(2))},
                                         {"only", message_label("files-reanalyze-mistakes")}})});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-review-classes-extra")});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Numbers, HelpPage::Findings, HelpPage::Candidates, HelpPage::SettingsAnalysis}});
    return doc;
}

// Needs the context for a single spot, the way to the next mistake. The page names the four
// findings settings by the same message ids in its explanations and in the table near its end, so
// both parts show the same labels.
HelpDoc findings(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-review-findings-lead");
    doc.blocks.reserve(18);
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-findings-mistakes-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-review-findings-mistakes", {{"wanted", message_label("settings-findings-wanted")},
                                          {"floor", message_label("settings-findings-floor")}})});
    doc.blocks.emplace_back(block::Figure{review_figure(2)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-findings-mistakes-why")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-findings-highlights-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-findings-highlights")});
    // These two call text_term directly because their descriptions name a setting, margin or prior
    // rank, and label_row has no way to pass that argument.
    doc.blocks.emplace_back(block::Terms{{
        text_term(i18n::tr("help-review-findings-only"), "help-review-findings-only-text",
                  {{"margin", message_label("settings-findings-margin")}}),
        text_term(i18n::tr("help-review-findings-prior"), "help-review-findings-prior-text",
                  {{"rank", message_label("settings-findings-prior-rank")}}),
    }});
    doc.blocks.emplace_back(block::Figure{review_figure(3)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-findings-both")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-findings-confidence-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-review-findings-confidence", {{"verify", command_label(Action::VerifyFindings)}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-findings-where-heading")});
    // The context is what lets the answer differ between readers: shortcut_or_menu_path takes it
    // along with the action, while menu_path and command_label take the action alone.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-review-findings-where", {{"chart", panel(areas::Editor::Chart)},
                                       {"key", shortcut_or_menu_path(ctx, Action::NextMistake)}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-findings-settings-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-review-findings-settings",
                                  {{"settings", menu_path(Action::ShowSettings)},
                                   {"tab", message_label("settings-tab-analysis")},
                                   {"heading", message_label("settings-findings-heading")}})});
    // The descriptions here carry no arguments and no default values; the Settings chapter's
    // analysis page is where the defaults and ranges of the same four settings are stated.
    doc.blocks.emplace_back(block::Terms{{
        label_row("settings-findings-wanted", "help-review-findings-wanted-text"),
        label_row("settings-findings-floor", "help-review-findings-floor-text"),
        label_row("settings-findings-margin", "help-review-findings-margin-text"),
        label_row("settings-findings-prior-rank", "help-review-findings-rank-text"),
    }});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-review-findings-line")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::FindingsWalk, HelpPage::VerifyFindings, HelpPage::MistakeClasses,
                        HelpPage::PanelChart, HelpPage::SettingsAnalysis}});
    return doc;
}

// The summary panel's name is made once, for the lead and for the tip on adding the panel. The
// context is used only by the warning, to show how to start a sweep.
HelpDoc accuracy(const PageContext& ctx) {
    const std::string summary = panel(areas::Editor::Summary);
    HelpDoc doc;
    doc.lead = i18n::tr("help-review-accuracy-lead", {{"summary", summary}});
    doc.blocks.reserve(13);
    doc.blocks.emplace_back(block::Figure{review_figure(4)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-accuracy-figure-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-accuracy-figure")});
    doc.blocks.emplace_back(block::Figure{review_figure(5)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-accuracy-weights")});
    // The label is the one under the summary's own message id, so the paragraph and the figure it
    // speaks of keep the same name in each language.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-review-accuracy-mean", {{"mean", message_label("review-summary-mean-loss")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-accuracy-counted-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-review-accuracy-counted-main"),
        i18n::tr("help-review-accuracy-counted-both"),
        i18n::tr("help-review-accuracy-counted-gain"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-review-accuracy-counts-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-review-accuracy-counts")});
    doc.blocks.emplace_back(
        block::Tip{i18n::tr("help-review-accuracy-add",
                            {{"summary", summary}, {"panel", message_label("board-menu-panel")}})});
    // The command appears twice on purpose: once by its name, and once by the key or menu path
    // that this reader has for it.
    doc.blocks.emplace_back(block::Warning{i18n::tr(
        "help-review-accuracy-sweep", {{"sweep", command_label(Action::Sweep)},
                                       {"key", shortcut_or_menu_path(ctx, Action::Sweep)}})});
    doc.blocks.emplace_back(block::SeeAlso{{HelpPage::PanelSummary, HelpPage::MistakeClasses,
                                            HelpPage::AnalyzeGame, HelpPage::Numbers}});
    return doc;
}

}  // namespace moriv::app::help::pages::review
