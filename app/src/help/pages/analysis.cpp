// The Analysis chapter: what the engine analyzes by itself, the analysis modes, analyzing the
// whole game, verifying findings, re-analyzing and starting over, analysis regions, guess and
// play modes, and the engine status icon.
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "panels/tool_shelf/shelf.h"

namespace moriv::app::help::pages::analysis {
namespace {

using input::actions::Action;

// Figures are numbered 0 to 10 in the order the pages below use them: how has 0, modes 1, game 2,
// verify 3, reanalyze 4 and 5, regions 6 and 7, guess 8, status 9 and 10. The index has a meaning
// only within Family::Analysis. A wrong number still compiles and asks for another page's figure,
// so check every call when one is added or moved.
HelpFigure analysis_figure(std::uint8_t index) {
    return chapter_figure(examples::Family::Analysis, index);
}

// The two text arguments differ in kind: term_text is finished text, already translated, while
// text_id is the id of a message that args fill in. Both are string-like, so passing an id first
// compiles. The usual call is term(i18n::tr(head_id), body_id).
HelpTerm term(std::string term_text, std::string_view text_id, const i18n::FluentArgs& args = {}) {
    return text_term(std::move(term_text), text_id, args);
}

}  // namespace

// Like the other pages, this one keeps no state: each call reads the messages again and returns a
// new document, so a change of language or keys shows only in documents built after it.
HelpDoc how(const PageContext& ctx) {
    // Both labels serve twice: as arguments to the sentences about the current position and the
    // line, and as the heads of the visits list further down. Taking them once keeps the words in
    // the sentences and the heads the same.
    const std::string fast = message_label("settings-budget-fast-visits");
    const std::string max = message_label("settings-budget-max-visits");
    HelpDoc doc;
    doc.lead = i18n::tr("help-analysis-how-lead");
    // The number is the count of emplace_back calls that follow, here 16, and the other pages
    // follow the same rule. It only spares the list from growing step by step: a count left behind
    // after an edit costs a reallocation or some unused room, not a wrong page.
    doc.blocks.reserve(16);
    doc.blocks.emplace_back(block::Figure{analysis_figure(0)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-how-auto-heading")});
    doc.blocks.emplace_back(block::Terms{{
        term(i18n::tr("help-analysis-how-current"), "help-analysis-how-current-text",
             {{"fast", fast}, {"max", max}}),
        term(i18n::tr("help-analysis-how-line"), "help-analysis-how-line-text", {{"fast", fast}}),
        term(i18n::tr("help-analysis-how-known"), "help-analysis-how-known-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-how-visits-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-how-visits")});
    // Here the heads are the labels of the settings themselves, not messages of this chapter, so a
    // reworded setting changes its row too. Only the explaining texts belong to the chapter.
    doc.blocks.emplace_back(block::Terms{{
        term(fast, "help-analysis-how-fast-text"),
        term(max, "help-analysis-how-max-text"),
        term(message_label("settings-budget-max-time"), "help-analysis-how-time-text"),
    }});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-analysis-how-budget-where",
                                  {{"heading", message_label("settings-budget-heading")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-how-move-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-analysis-how-move-deep"),
        i18n::tr("help-analysis-how-move-cancel"),
        i18n::tr("help-analysis-how-move-line"),
        i18n::tr("help-analysis-how-move-mode"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-how-progress-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-how-progress")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-how-stop-heading")});
    // Name and key must come from the same action, since the sentence presents them as one
    // command. This is the page's only use of ctx; everything else on it is the same for every
    // reader using the same language.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-analysis-how-stop", {{"stop", command_label(Action::StopAll)},
                                   {"key", shortcut_or_menu_path(ctx, Action::StopAll)}})});
    // Esc is written out as a literal chord and does not pass through ctx, so this sentence stays
    // the same whatever key StopAll has in the paragraph before it.
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-analysis-how-stop-esc", {{"esc", chord_span("Esc")}})});
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-analysis-how-tip", {{"setting", message_label("settings-analysis-auto-load")}})});
    // Links are enumerators, so removing a page from HelpPage stops this list from compiling. The
    // message ids above have no such check: they are plain strings, and a misspelled one shows up
    // only at run time.
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::AnalysisModes, HelpPage::AnalyzeGame, HelpPage::Numbers,
                        HelpPage::SettingsAnalysis, HelpPage::EngineStatus}});
    return doc;
}

HelpDoc modes(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-analysis-modes-lead");
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Figure{analysis_figure(1)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-modes-one")});
    // The same four actions, in the same order, fill the command table further down. A mode added
    // to or dropped from one list has to be changed in the other as well, because nothing ties the
    // two together.
    doc.blocks.emplace_back(block::Terms{{
        command_term(Action::Deeper, i18n::tr("help-analysis-modes-deeper")),
        command_term(Action::Alternatives, i18n::tr("help-analysis-modes-alternatives")),
        command_term(Action::Equalize, i18n::tr("help-analysis-modes-equalize")),
        command_term(Action::StopAll, i18n::tr("help-analysis-modes-stop")),
    }});
    // Sweep is named in a sentence of its own because it is in neither of the two lists on this
    // page; the game page describes it.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-analysis-modes-others", {{"sweep", command_label(Action::Sweep)}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-analysis-modes-grayed", {{"back", message_label("menu-bar-back-to-analysis")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-modes-keys-heading")});
    // The table receives actions only, without ctx or any key text, so a key is never written into
    // the document here. The tip below differs: its key is turned into text while the page is
    // built.
    doc.blocks.emplace_back(block::CommandTable{
        {Action::Deeper, Action::Alternatives, Action::Equalize, Action::StopAll}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-modes-settle-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-analysis-modes-settle",
                                  {{"setting", message_label("settings-analysis-stop-settled")}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-modes-settle-limits")});
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-analysis-modes-tip", {{"region", command_label(Action::Region)},
                                    {"key", shortcut_or_menu_path(ctx, Action::Region)}})});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::HowAnalysisWorks, HelpPage::AnalyzeGame, HelpPage::Regions,
                        HelpPage::GuessMode, HelpPage::SettingsAnalysis}});
    return doc;
}

HelpDoc game(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-analysis-game-lead", {{"sweep", command_label(Action::Sweep)}});
    doc.blocks.reserve(10);
    doc.blocks.emplace_back(block::Figure{analysis_figure(2)});
    // The steps are in the order the reader carries them out, so a new one goes where it happens,
    // not at the end. Sweep gets its name and its key here, while VerifyFindings gets only its
    // name; its key is in the first step of the verify page.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-analysis-game-step-line"),
        i18n::tr("help-analysis-game-step-start",
                 {{"sweep", command_label(Action::Sweep)},
                  {"key", shortcut_or_menu_path(ctx, Action::Sweep)}}),
        i18n::tr("help-analysis-game-step-review"),
        i18n::tr("help-analysis-game-step-end",
                 {{"verify", command_label(Action::VerifyFindings)}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-game-rounds-heading")});
    // These two setting ids are also used at the top of how(). They are repeated as literals, so a
    // renamed id must be changed in both functions, or one page keeps asking for the old message.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-analysis-game-rounds", {{"fast", message_label("settings-budget-fast-visits")},
                                      {"max", message_label("settings-budget-max-visits")}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-game-progress")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-game-which-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-analysis-game-which", {{"reanalyze", command_label(Action::ShowReanalyze)}})});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-analysis-game-tip")});
    // The rows follow the course of a sweep: start it, stop it, then verify what it found.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::Sweep, Action::StopAll, Action::VerifyFindings}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::VerifyFindings, HelpPage::Reanalyze, HelpPage::HowAnalysisWorks,
                        HelpPage::Findings, HelpPage::PanelChart}});
    return doc;
}

HelpDoc verify(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead =
        i18n::tr("help-analysis-verify-lead", {{"verify", command_label(Action::VerifyFindings)}});
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Figure{analysis_figure(3)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-verify-marks-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-verify-marks")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-verify-how-heading")});
    // Only the first step takes arguments. It pairs the command's name with its key from the
    // reader's context, and the two later steps are plain sentences that hold for any key map.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-analysis-verify-step-choose",
                 {{"verify", command_label(Action::VerifyFindings)},
                  {"key", shortcut_or_menu_path(ctx, Action::VerifyFindings)}}),
        i18n::tr("help-analysis-verify-step-both"),
        i18n::tr("help-analysis-verify-step-fill"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-verify-what-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-analysis-verify-what-filter"),
        i18n::tr("help-analysis-verify-what-line"),
        i18n::tr("help-analysis-verify-what-skip"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-verify-auto-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-verify-auto")});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-analysis-verify-tip")});
    // NextMistake and PrevMistake appear on this page only in this table: no sentence above
    // receives their name or key as an argument. Taking them out of the table would leave the page
    // without either command.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::VerifyFindings, Action::NextMistake, Action::PrevMistake}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Findings, HelpPage::FindingsWalk, HelpPage::AnalyzeGame,
                        HelpPage::PanelChart, HelpPage::MistakeClasses}});
    return doc;
}

HelpDoc reanalyze(const PageContext& ctx) {
    const std::string stop_key = shortcut_or_menu_path(ctx, Action::StopAll);
    HelpDoc doc;
    doc.lead = i18n::tr("help-analysis-reanalyze-lead",
                        {{"reanalyze", command_label(Action::ShowReanalyze)},
                         {"recompute", command_label(Action::RecomputeAnalysis)}});
    doc.blocks.reserve(13);
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-reanalyze-window-heading")});
    // Three different things are named here: the command that opens the window, the way to reach
    // that command, and the button inside the window that starts the work. The last is a message
    // label and not an action, so it has no key.
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-analysis-reanalyze-window",
                                  {{"reanalyze", command_label(Action::ShowReanalyze)},
                                   {"key", shortcut_or_menu_path(ctx, Action::ShowReanalyze)},
                                   {"button", message_label("files-reanalyze-start")}})});
    doc.blocks.emplace_back(block::Figure{analysis_figure(4)});
    // The heads are the window's own files-reanalyze messages and the texts are this chapter's, so
    // the reader finds the same words here as beside the fields. Changing a head here means
    // changing the window's message.
    doc.blocks.emplace_back(block::Terms{{
        term(i18n::tr("files-reanalyze-visits"), "help-analysis-reanalyze-visits"),
        term(i18n::tr("files-reanalyze-mistakes"), "help-analysis-reanalyze-mistakes"),
        term(i18n::tr("files-reanalyze-range"), "help-analysis-reanalyze-range"),
    }});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-analysis-reanalyze-tree", {{"sweep", command_label(Action::Sweep)},
                                                  {"stop", command_label(Action::StopAll)},
                                                  {"key", stop_key}})});
    // Only the re-analysis window gets a button on this page. RecomputeAnalysis is given as a menu
    // path in the next section, followed by a warning, and cannot be started from a button block
    // here.
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowReanalyze}});
    doc.blocks.emplace_back(
        block::Subheading{i18n::tr("help-analysis-reanalyze-recompute-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-analysis-reanalyze-recompute",
                                  {{"recompute", menu_path(Action::RecomputeAnalysis)}})});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-analysis-reanalyze-caution")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-reanalyze-network-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-analysis-reanalyze-network", {{"button", message_label("files-recompute")}})});
    doc.blocks.emplace_back(block::Figure{analysis_figure(5)});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::AnalyzeGame, HelpPage::HowAnalysisWorks, HelpPage::Models, HelpPage::Saving}});
    return doc;
}

HelpDoc regions(const PageContext& ctx) {
    // The modifier names the page writes itself, in the reader's platform's words.
    const std::string ctrl = chord_span(ctx.apple_keys ? "Cmd" : "Ctrl");
    // The modifier names change with the platform but the argument names do not: with Apple keys
    // the messages receive Cmd under the name ctrl and Option under the name alt. A translation
    // therefore needs one sentence for both platforms. Shift is the same on either, so it has no
    // choice to make.
    const std::string alt = chord_span(ctx.apple_keys ? "Option" : "Alt");
    const std::string shift = chord_span("Shift");
    // Joins the platform's main modifier and a letter before the whole is made into one chord. For
    // "C" the text is "Cmd+C" with Apple keys and "Ctrl+C" otherwise. It holds ctx by reference,
    // which is fine for a lambda used only inside this function.
    const auto with_ctrl = [&ctx](std::string_view letter) {
        return chord_span(std::string(ctx.apple_keys ? "Cmd+" : "Ctrl+").append(letter));
    };
    const std::string region_key = shortcut_or_menu_path(ctx, Action::Region);

    // The Tools panel's five stone transforms with their keys and icons, in this page's order.
    const std::vector<tool_shelf::ShelfItem> shelf = tool_shelf::flip_items();
    // Read below with the index of the shelf item, so the two lists must run in parallel, with one
    // entry for each item, including items that are not transform buttons. Filtering or sorting
    // one of them alone would put keys beside the wrong transforms.
    const std::vector<std::string> shelf_keys = shelf_key_chords(shelf);
    // Builds one row by looking for the shelf button whose name equals the translated label, then
    // takes that button's name, key and icon. The search lets the page keep its own order: if the
    // match is at index 2, the row gets shelf_keys[2] wherever the row itself stands in the list.
    const auto transform_row = [&](std::string_view label_id, std::string_view text_id) {
        for (std::size_t i = 0; i < shelf.size(); ++i) {
            // The pointer is null when the item holds another alternative of the variant, so it
            // has to be tested before the name is read. The test stands first in the condition
            // below for that reason.
            const auto* button = std::get_if<tool_shelf::item::TransformButton>(&shelf[i]);
            if (button != nullptr && button->name == i18n::tr(label_id))
                return HelpTerm{button->name, i18n::tr(text_id, {{"key", shelf_keys[i]}}),
                                std::nullopt, static_cast<std::uint8_t>(button->icon)};
        }
        // Reached when no button carries the label, for instance when the shelf names it through a
        // different message. The row is still shown, without an icon, and key is still passed so
        // that the message has a value for it.
        return text_term(i18n::tr(label_id), text_id, {{"key", std::string()}});
    };

    HelpDoc doc;
    doc.lead = i18n::tr("help-analysis-regions-lead");
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Figure{analysis_figure(6)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-regions-draw-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-analysis-regions-step-tool",
                 {{"region", command_label(Action::Region)}, {"key", region_key}}),
        i18n::tr("help-analysis-regions-step-drag"),
        i18n::tr("help-analysis-regions-step-add", {{"shift", shift}, {"ctrl", ctrl}}),
        i18n::tr("help-analysis-regions-step-clear",
                 {{"clear", command_label(Action::ClearRegions)},
                  {"key", shortcut_or_menu_path(ctx, Action::ClearRegions)}}),
    }});
    doc.blocks.emplace_back(block::Terms{{
        command_term(Action::Region, i18n::tr("help-analysis-regions-region")),
        command_term(Action::ExcludeRegion, i18n::tr("help-analysis-regions-exclude")),
        command_term(Action::ClearRegions, i18n::tr("help-analysis-regions-clear")),
    }});
    // The first bullet is the only one that depends on the platform or the key map. It reuses
    // region_key, so the tool's key reads the same here as in the first step.
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-analysis-regions-alt", {{"alt", alt},
                                               {"ctrl", ctrl},
                                               {"shift", shift},
                                               {"region", command_label(Action::Region)},
                                               {"key", region_key}}),
        i18n::tr("help-analysis-regions-game"),
        i18n::tr("help-analysis-regions-file"),
        i18n::tr("help-analysis-regions-kept"),
        i18n::tr("help-analysis-regions-move"),
        i18n::tr("help-analysis-regions-whole"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-regions-keys-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-regions-keys")});
    doc.blocks.emplace_back(block::Figure{analysis_figure(7)});
    // The first five rows come from the shelf and carry its icons. The last two have no button to
    // look up, so they are plain text rows with their chords written out: Delete and Backspace as
    // two separate chords, and copy, cut and paste on the platform's modifier.
    doc.blocks.emplace_back(block::Terms{{
        transform_row("board-shelf-rotate", "help-analysis-regions-rotate"),
        transform_row("board-shelf-flip-horizontal", "help-analysis-regions-flip-h"),
        transform_row("board-shelf-flip-vertical", "help-analysis-regions-flip-v"),
        transform_row("board-shelf-flip-diagonal", "help-analysis-regions-flip-d"),
        transform_row("board-shelf-invert-colors", "help-analysis-regions-invert"),
        text_term(i18n::tr("help-analysis-regions-delete"), "help-analysis-regions-delete-text",
                  {{"delete", chord_span("Delete")}, {"backspace", chord_span("Backspace")}}),
        text_term(i18n::tr("help-analysis-regions-clipboard"),
                  "help-analysis-regions-clipboard-text",
                  {{"copy", with_ctrl("C")}, {"cut", with_ctrl("X")}, {"paste", with_ctrl("V")}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-regions-undo")});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-analysis-regions-caution")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::AnalysisModes, HelpPage::SetupStones, HelpPage::MoveTool,
                        HelpPage::PanelTools, HelpPage::Candidates}});
    return doc;
}

HelpDoc guess(const PageContext& ctx) {
    // Used at both ends of the page, for leaving guess mode in the first step and for ending a
    // played game in the last bullet, so both name the same control.
    const std::string back = message_label("menu-bar-back-to-analysis");
    // Unlike term(), this takes message ids for both arguments and translates the head itself.
    // Passing it text that is already translated would look that text up as an id.
    const auto row = [](std::string_view term_id, std::string_view text_id) {
        return term(i18n::tr(term_id), text_id);
    };
    HelpDoc doc;
    // The lead and the first step give the menu path of guess mode, because there the reader has
    // to find the command. The paragraph on modes further down uses the bare label, where it is
    // only being told apart from its neighbors.
    doc.lead =
        i18n::tr("help-analysis-guess-lead", {{"guess", menu_path(Action::ToggleGuessMode)}});
    doc.blocks.reserve(16);
    doc.blocks.emplace_back(block::Figure{analysis_figure(8)});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-analysis-guess-step-on",
                 {{"guess", menu_path(Action::ToggleGuessMode)}, {"back", back}}),
        i18n::tr("help-analysis-guess-step-hidden"),
        i18n::tr("help-analysis-guess-step-click"),
        i18n::tr("help-analysis-guess-step-answer"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-guess-marks-heading")});
    doc.blocks.emplace_back(block::Terms{{
        row("help-analysis-guess-mark-guess", "help-analysis-guess-mark-guess-text"),
        row("help-analysis-guess-mark-game", "help-analysis-guess-mark-game-text"),
        row("help-analysis-guess-mark-best", "help-analysis-guess-mark-best-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-guess-score-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-guess-score")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-guess-tally")});
    doc.blocks.emplace_back(
        block::Tip{i18n::tr("help-analysis-guess-tip-mistakes",
                            {{"key", shortcut_or_menu_path(ctx, Action::NextMistake)}})});
    doc.blocks.emplace_back(
        block::Tip{i18n::tr("help-analysis-guess-tip-advance",
                            {{"setting", message_label("settings-analysis-guess-advance")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-guess-mode-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-analysis-guess-mode", {{"analysis", command_label(Action::ModeAnalysis)},
                                              {"guess", command_label(Action::ToggleGuessMode)},
                                              {"white", command_label(Action::PlayAsWhite)},
                                              {"black", command_label(Action::PlayAsBlack)}})});
    // The same four modes as in the sentence above, in the same order. The sentence gets them as
    // named arguments, so a fifth mode would need a change to the message in every language and
    // not just to this list.
    doc.blocks.emplace_back(block::CommandTable{
        {Action::ModeAnalysis, Action::ToggleGuessMode, Action::PlayAsWhite, Action::PlayAsBlack}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-guess-play-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-analysis-guess-play", {{"white", command_label(Action::PlayAsWhite)},
                                              {"black", command_label(Action::PlayAsBlack)}})});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-analysis-guess-play-turn"),
        i18n::tr("help-analysis-guess-play-visits",
                 {{"visits", message_label("settings-analysis-play-visits")},
                  {"stop", command_label(Action::StopAll)}}),
        i18n::tr("help-analysis-guess-play-click"),
        i18n::tr("help-analysis-guess-play-undo"),
        i18n::tr("help-analysis-guess-play-step"),
        i18n::tr("help-analysis-guess-play-end", {{"back", back}}),
    }});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Candidates, HelpPage::FindingsWalk, HelpPage::PanelCandidates,
                        HelpPage::MistakeClasses, HelpPage::SettingsAnalysis}});
    return doc;
}

HelpDoc status(const PageContext& ctx) {
    const auto message = [](std::string_view id) {
        return i18n::tr(id);
    };
    // These facts, not the reader's settings, select the texts below. For the busy text downloads
    // is tested first: true gives the general text whatever bundled says; false with bundled true
    // gives the bundled one; false for both gives the one for the reader's own engine.
    const EngineFacts& facts = ctx.engine;
    // What keeps the icon busy: a download only where the build downloads, an install only
    // where there is an engine to install.
    const char* busy_text = facts.downloads ? "help-analysis-status-busy-text"
                            : facts.bundled ? "help-analysis-status-busy-text-bundled"
                                            : "help-analysis-status-busy-text-own";
    HelpDoc doc;
    doc.lead = i18n::tr("help-analysis-status-lead");
    doc.blocks.reserve(14);
    doc.blocks.emplace_back(block::Figure{analysis_figure(9)});
    // The three states are listed by message id, and only the busy one varies with the build.
    // busy_text points to a string literal, so it stays valid for as long as it is needed.
    doc.blocks.emplace_back(block::Terms{{
        term(message("help-analysis-status-ready"), "help-analysis-status-ready-text"),
        term(message("help-analysis-status-busy"), busy_text),
        term(message("help-analysis-status-trouble"), "help-analysis-status-trouble-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-analysis-status-caption", {{"cancel", message_label("wizard-banner-cancel")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-status-empty-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-analysis-status-empty", {{"setup", message_label("wizard-banner-open-setup")},
                                       {"retry", message_label("wizard-banner-retry")},
                                       {"stop", command_label(Action::StopAll)}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-status-popover-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-analysis-status-popover", {{"link", message_label("wizard-indicator-configure")}})});
    doc.blocks.emplace_back(block::Figure{analysis_figure(10)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-analysis-status-trouble-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-analysis-status-opens")});
    // The failed text has two versions where the busy text has three, as only downloads decides
    // here: a build that bundles an engine but does not download shows the -own version. Both
    // versions are handed the same five labels, so either can name any of them without a change to
    // this code.
    doc.blocks.emplace_back(block::Terms{{
        // The failed popover's remedies, as this build offers them.
        term(message("wizard-indicator-failed"),
             facts.downloads ? "help-analysis-status-failed" : "help-analysis-status-failed-own",
             {{"retry", message_label("wizard-banner-retry")},
              {"cpu", message_label("wizard-banner-use-cpu")},
              {"choose", message_label("wizard-choose")},
              {"model", message_label("wizard-banner-choose-model")},
              {"output", message_label("wizard-banner-detail")}}),
        term(message("wizard-indicator-restarting"), "help-analysis-status-restarting"),
        term(message("wizard-indicator-absent"), "help-analysis-status-absent",
             {{"setup", message_label("wizard-banner-open-setup")}}),
    }});
    doc.blocks.emplace_back(
        block::Tip{i18n::tr("help-analysis-status-tip", {{"esc", chord_span("Esc")}})});
    // The page's one button opens the engine setup, the same place the failed and missing engine
    // texts above lead to by name.
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowEngineSetup}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::EngineSetup, HelpPage::Troubleshooting, HelpPage::EngineWindow,
                        HelpPage::EngineLogs, HelpPage::PanelEngineStats}});
    return doc;
}

}  // namespace moriv::app::help::pages::analysis
