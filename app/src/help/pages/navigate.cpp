// The Moving through a game chapter: stepping through the moves, variations and the tree,
// jumping to the findings, autoplay, and finding a move or a comment.
#include "areas.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"

namespace moriv::app::help::pages::navigate {
namespace {

using input::actions::Action;

// Returns the bare HelpFigure, so callers wrap it in block::Figure themselves, unlike
// layout_figure in the Layout chapter. The index counts within the Navigate family and does not
// follow page order throughout: variations() shows figure 3 at its top and figure 2 further down.
// The chapter uses 0 to 6.
HelpFigure navigate_figure(std::uint8_t index) {
    return chapter_figure(examples::Family::Navigate, index);
}

// A panel's name as the area shows it, inside a sentence or as a term.
std::string panel_label(areas::Editor editor) {
    // The name comes from areas::name, so a renamed panel changes in the help text without
    // touching the messages. The result already carries its label span and must not be wrapped a
    // second time.
    return label_span(areas::name(editor));
}

}  // namespace

// Takes no name for the context because the text uses command labels and one fixed chord, Shift,
// and looks up no shortcut. The signature still matches the other pages.
HelpDoc stepping(const PageContext&) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-navigate-stepping-lead");
    doc.blocks.reserve(13);
    doc.blocks.emplace_back(block::Figure{navigate_figure(0)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-stepping-keys-heading")});
    // Six actions in three pairs: one move, ten moves, and the two ends of the game. Two of them,
    // GoEnd and StepForward10, are named again in the paragraph about new lines below.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::StepForward, Action::StepBack, Action::StepForward10,
                             Action::StepBack10, Action::GoStart, Action::GoEnd}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-stepping-other-heading")});
    // The rows are built in two ways. message_term takes the ids of term and text; text_term takes
    // a finished term, such as a panel label, followed by the id of the text and optional
    // arguments for it. Passing an id as the first argument of text_term would show the id itself
    // as the term.
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-navigate-stepping-wheel", "help-navigate-stepping-wheel-text"),
        text_term(panel_label(areas::Editor::MoveControls), "help-navigate-stepping-controls-text"),
        text_term(panel_label(areas::Editor::Tree), "help-navigate-stepping-tree-text"),
        text_term(panel_label(areas::Editor::Chart), "help-navigate-stepping-chart-text"),
        text_term(i18n::tr("help-navigate-stepping-stone"), "help-navigate-stepping-stone-text",
                  {{"shift", chord_span("Shift")}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-stepping-line-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-navigate-stepping-line")});
    doc.blocks.emplace_back(block::Figure{navigate_figure(1)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-navigate-stepping-line-new",
        {{"end", command_label(Action::GoEnd)}, {"ten", command_label(Action::StepForward10)}})});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-navigate-stepping-box-main")});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-navigate-stepping-typing")});
    // Combines a command with the menu that holds it: StepForward is named by its action, the menu
    // by its title message. Moving the command to another menu would call for a different title
    // here.
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-navigate-stepping-grayed",
        {{"next", command_label(Action::StepForward)}, {"menu", message_label("menu-title-go")}})});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Variations, HelpPage::FindingsWalk, HelpPage::Autoplay,
                        HelpPage::PanelMoveControls, HelpPage::BoardReading}});
    return doc;
}

HelpDoc variations(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-navigate-variations-lead");
    doc.blocks.reserve(13);
    doc.blocks.emplace_back(block::Figure{navigate_figure(3)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-variations-what-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-navigate-variations-what")});
    // The column is named through board-position-column-best, the message for the column heading,
    // so the help keeps the wording of the table it refers to.
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-navigate-variations-engine",
                                  {{"moves", panel_label(areas::Editor::Moves)},
                                   {"best", message_label("board-position-column-best")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-variations-tree-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-navigate-variations-tree", {{"tree", panel_label(areas::Editor::Tree)}})});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-navigate-variations-tree-disc"),
        i18n::tr("help-navigate-variations-tree-ring"),
        i18n::tr("help-navigate-variations-tree-note"),
        i18n::tr("help-navigate-variations-tree-letters"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-variations-keys-heading")});
    doc.blocks.emplace_back(block::Figure{navigate_figure(2)});
    // Lists nine actions: four pairs and ReturnToMainLine. The terms below explain them in five
    // rows, one per pair and one for the main line, though there the main line comes before the
    // comments as it does here. Adding a pair to the table calls for a row in the terms.
    doc.blocks.emplace_back(block::CommandTable{{
        Action::NextSibling,
        Action::PrevSibling,
        Action::TreeDown,
        Action::TreeUp,
        Action::NextFork,
        Action::PrevFork,
        Action::ReturnToMainLine,
        Action::NextComment,
        Action::PrevComment,
    }});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-navigate-variations-sibling", "help-navigate-variations-sibling-text"),
        message_term("help-navigate-variations-rows", "help-navigate-variations-rows-text"),
        message_term("help-navigate-variations-forks", "help-navigate-variations-forks-text"),
        message_term("help-navigate-variations-main", "help-navigate-variations-main-text"),
        message_term("help-navigate-variations-comments", "help-navigate-variations-comments-text"),
    }});
    // The one place on this page that needs the context. PromoteToMain is not in the table above,
    // so the tip gives both its label and its shortcut or menu path.
    doc.blocks.emplace_back(
        block::Tip{i18n::tr("help-navigate-variations-promote",
                            {{"promote", command_label(Action::PromoteToMain)},
                             {"key", shortcut_or_menu_path(ctx, Action::PromoteToMain)}})});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Stepping, HelpPage::Playing, HelpPage::TreeEdits,
                        HelpPage::PanelTree, HelpPage::VariationLetters}});
    return doc;
}

HelpDoc walk(const PageContext& ctx) {
    // Built once because the filter paragraph and the box paragraph both name this panel.
    const std::string controls = panel_label(areas::Editor::MoveControls);
    // The Findings submenu as one name: the Navigate menu's title and the submenu's.
    const std::string findings_menu = label_span(
        i18n::tr("menu-title-go") + std::string(PATH_SEPARATOR) + i18n::tr("menu-findings-title"));
    HelpDoc doc;
    doc.lead = i18n::tr("help-navigate-walk-lead");
    doc.blocks.reserve(14);
    doc.blocks.emplace_back(block::Figure{navigate_figure(4)});
    // The steps form a round trip: go to the next finding, read it, step onto the move, go back.
    // Three different actions supply the keys, NextMistake, StepForward and PrevMistake, and each
    // key is looked up for this context, so rebinding one changes its own step alone.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-navigate-walk-step-next",
                 {{"key", shortcut_or_menu_path(ctx, Action::NextMistake)}}),
        i18n::tr("help-navigate-walk-step-read"),
        i18n::tr("help-navigate-walk-step-onto",
                 {{"key", shortcut_or_menu_path(ctx, Action::StepForward)},
                  {"moves", panel_label(areas::Editor::Moves)}}),
        i18n::tr("help-navigate-walk-step-back",
                 {{"key", shortcut_or_menu_path(ctx, Action::PrevMistake)}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-walk-why-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-navigate-walk-why", {{"next", command_label(Action::NextMistake)}})});
    doc.blocks.emplace_back(block::CommandTable{{Action::NextMistake, Action::PrevMistake}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-walk-filter-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-navigate-walk-filter", {{"menu", findings_menu}, {"controls", controls}})});
    // The terms are the headings of the three filters and the arguments are their choices. In the
    // class row the numbers given to review_class_name matter: 5 fills the argument best and 0
    // fills blunder. If that function's numbering changes, the message would name the wrong
    // classes, and nothing here would fail to compile.
    doc.blocks.emplace_back(block::Terms{{
        text_term(message_label("menu-findings-player-heading"), "help-navigate-walk-filter-player",
                  {{"either", message_label("menu-findings-player-either")},
                   {"black", message_label("menu-findings-player-black")},
                   {"white", message_label("menu-findings-player-white")}}),
        text_term(message_label("menu-findings-kind-heading"), "help-navigate-walk-filter-kind",
                  {{"mistakes", message_label("menu-findings-kind-mistakes")},
                   {"highlights", message_label("menu-findings-kind-highlights")},
                   {"all", message_label("menu-findings-kind-all")}}),
        text_term(message_label("menu-findings-class-heading"), "help-navigate-walk-filter-class",
                  {{"best", label_span(i18n::review_class_name(5))},
                   {"blunder", label_span(i18n::review_class_name(0))}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-navigate-walk-filter-start")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-walk-box-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-navigate-walk-box", {{"controls", controls}})});
    // Names the Chart panel and not the controls panel used in the blocks above, so the controls
    // string cannot be reused here.
    doc.blocks.emplace_back(block::Tip{
        i18n::tr("help-navigate-walk-strip", {{"chart", panel_label(areas::Editor::Chart)}})});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-navigate-walk-line")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Findings, HelpPage::PanelMoves, HelpPage::VerifyFindings,
                        HelpPage::PanelChart, HelpPage::PanelMoveControls}});
    return doc;
}

HelpDoc autoplay(const PageContext& ctx) {
    // Starting and stopping are one action, ToggleAutoplay, so the first and third steps are given
    // the same string. Looking it up once keeps them equal.
    const std::string key = shortcut_or_menu_path(ctx, Action::ToggleAutoplay);
    HelpDoc doc;
    doc.lead = i18n::tr("help-navigate-autoplay-lead");
    doc.blocks.reserve(8);
    doc.blocks.emplace_back(block::Figure{navigate_figure(5)});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-navigate-autoplay-step-start",
                 {{"key", key},
                  {"button", command_label(Action::ToggleAutoplay)},
                  {"controls", panel_label(areas::Editor::MoveControls)}}),
        i18n::tr("help-navigate-autoplay-step-steps",
                 {{"next", command_label(Action::StepForward)}}),
        i18n::tr("help-navigate-autoplay-step-stop", {{"key", key}}),
        i18n::tr("help-navigate-autoplay-step-end"),
    }});
    doc.blocks.emplace_back(block::CommandTable{{Action::ToggleAutoplay}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-autoplay-speed-heading")});
    // The setting is named by its own label from the settings messages, and the way there by the
    // menu path of ShowSettings. The button block after it is built from that same action.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-navigate-autoplay-speed",
                 {{"setting", message_label("settings-analysis-autoplay-interval")},
                  {"settings", menu_path(Action::ShowSettings)}})});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowSettings}});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-navigate-autoplay-tip")});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Stepping, HelpPage::PanelMoveControls, HelpPage::SettingsAnalysis}});
    return doc;
}

HelpDoc find(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-navigate-find-lead");
    doc.blocks.reserve(9);
    doc.blocks.emplace_back(block::Figure{navigate_figure(6)});
    // The first step receives Search twice, as a shortcut or menu path and as a plain menu path,
    // for two places in the sentence. Shift+Enter is passed as one chord, unlike pages that pass
    // Shift on its own, because it is a complete key combination here.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-navigate-find-step-open",
                 {{"key", shortcut_or_menu_path(ctx, Action::Search)},
                  {"path", menu_path(Action::Search)}}),
        i18n::tr("help-navigate-find-step-type", {{"tree", panel_label(areas::Editor::Tree)}}),
        // The find bar's own keys, which the keymap does not hold.
        i18n::tr("help-navigate-find-step-enter",
                 {{"enter", chord_span("Enter")}, {"shift_enter", chord_span("Shift+Enter")}}),
        i18n::tr("help-navigate-find-step-close", {{"esc", chord_span("Esc")}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-find-what-heading")});
    // Three kinds of query, each with its own explanation. The last pair of ids looks like a slip
    // but is regular: the term is find-text, and its explanation adds the usual -text ending,
    // giving find-text-text.
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-navigate-find-coordinate", "help-navigate-find-coordinate-text"),
        message_term("help-navigate-find-number", "help-navigate-find-number-text"),
        message_term("help-navigate-find-text", "help-navigate-find-text-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-navigate-find-order")});
    // Search, SearchNext and SearchPrev are keymap actions and so can be listed here, whereas
    // Enter, Shift+Enter and Esc from the steps above are fixed chords and have no Action to list.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::Search, Action::SearchNext, Action::SearchPrev}});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-navigate-find-reopen")});
    // Passes the Tree panel's name again, as in the second step, because both messages refer to
    // that panel.
    doc.blocks.emplace_back(block::Warning{
        i18n::tr("help-navigate-find-collapsed", {{"tree", panel_label(areas::Editor::Tree)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Variations, HelpPage::Comments, HelpPage::PanelTree, HelpPage::Stepping}});
    return doc;
}

}  // namespace moriv::app::help::pages::navigate
