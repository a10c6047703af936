// The Getting started chapter: what the program is, a first review, setting up the engine and
// how to use this help.
#include <array>

#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "settings/values.h"

namespace moriv::app::help::pages::start {
namespace {

using input::actions::Action;

// Picks a figure from the Start family by its index. The pages below use 0 in welcome, 1 in tour
// and 2 in engine, while help has no figure, so renumbering the family means changing those calls
// too.
HelpFigure start_figure(std::uint8_t index) {
    return chapter_figure(examples::Family::Start, index);
}

// Looks up the term's name here, without arguments, and hands args on to text_term together with
// text_id. A placeholder therefore gets its value through the explaining text, not through the
// name. Both ids are string views, so swapping them still compiles and would put the long text
// where the name belongs.
HelpTerm plain_term(std::string_view term_id,
                    const i18n::FluentArgs& args,
                    std::string_view text_id) {
    return text_term(i18n::tr(term_id), text_id, args);
}

}  // namespace

// Builds the whole page anew on each call, with blocks in the order they are appended. ctx matters
// in just two places: the menu bar term, which depends on apple_keys, and the closing tip, which
// names the way to ShowHelp.
HelpDoc welcome(const PageContext& ctx) {
    using ::moriv::app::settings::Experience;
    // The levels explained further down, in the order they are passed to experience_terms. A level
    // missing from this array gets no entry from this page.
    static constexpr std::array<Experience, 3> LEVELS{Experience::Simple, Experience::Advanced,
                                                      Experience::Developer};
    HelpDoc doc;
    doc.lead = i18n::tr("help-start-welcome-lead");
    // Matches the 14 blocks appended below. It only sets capacity, so a block added later still
    // works, at the cost of a reallocation if the number is not raised.
    doc.blocks.reserve(14);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-start-welcome-what")});
    doc.blocks.emplace_back(block::Figure{start_figure(0)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-welcome-window-heading")});
    // The name of the control is looked up by its own id and passed in as an argument, so the
    // sentence keeps quoting the current label when that label is reworded or translated.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-start-welcome-window", {{"advanced", message_label("welcome-advanced")}})});
    // The mac argument is the text "yes" or "no", not a bool, because a Fluent message can select
    // a variant by matching a string. Translations must use those exact two words as variant keys.
    // The other three terms take no arguments.
    doc.blocks.emplace_back(block::Terms{{
        plain_term("help-start-welcome-menu-bar",
                   {{"mac", std::string(ctx.apple_keys ? "yes" : "no")}},
                   "help-start-welcome-menu-bar-text"),
        plain_term("help-start-welcome-progress", {}, "help-start-welcome-progress-text"),
        plain_term("help-start-welcome-areas", {}, "help-start-welcome-areas-text"),
        plain_term("help-start-welcome-toasts", {}, "help-start-welcome-toasts-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-welcome-first-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-start-welcome-first", {{"advanced", message_label("welcome-advanced")},
                                              {"start", message_label("welcome-start")}})});
    doc.blocks.emplace_back(block::Terms{experience_terms(LEVELS)});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-start-welcome-first-privacy",
                                  {{"crash", message_label("welcome-crash-reports")},
                                   {"statistics", message_label("welcome-statistics")}})});
    // The experience argument is a path made of the settings tab and the setting's name, both
    // looked up by id, whereas layout and standard are single labels.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-start-welcome-first-later",
        {{"experience",
          setting_path(i18n::tr("settings-tab-general"), i18n::tr("settings-general-experience"))},
         {"layout", message_label("menu-title-layout")},
         {"standard", message_label("menu-standard-layout-title")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-welcome-can-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-start-welcome-can-review"),
        i18n::tr("help-start-welcome-can-explore"),
        i18n::tr("help-start-welcome-can-annotate"),
        i18n::tr("help-start-welcome-can-count"),
        i18n::tr("help-start-welcome-can-servers"),
        i18n::tr("help-start-welcome-can-layout"),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-start-welcome-tip", {{"key", shortcut_or_menu_path(ctx, Action::ShowHelp)}})});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::QuickTour, HelpPage::EngineSetup, HelpPage::Areas,
                        HelpPage::SavedLayouts, HelpPage::UsingHelp, HelpPage::Feedback}});
    return doc;
}

// Sets out the tour as steps, then repeats the keys as a table. The table also lists commands that
// no step names, such as Deeper and StopAll.
HelpDoc tour(const PageContext& ctx) {
    // Captures ctx by reference, which is fine because the lambda is used only while this function
    // runs.
    const auto key = [&ctx](Action a) {
        return shortcut_or_menu_path(ctx, a);
    };
    HelpDoc doc;
    doc.lead = i18n::tr("help-start-tour-lead");
    doc.blocks.reserve(6);
    doc.blocks.emplace_back(block::Figure{start_figure(1)});
    // Arguments are matched by name, so open, key and server must stay the names the message uses.
    // Open is passed twice on purpose: once as the command's label and once as the way to reach
    // it.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-start-tour-step-open", {{"open", command_label(Action::Open)},
                                               {"key", key(Action::Open)},
                                               {"server", command_label(Action::OpenFromServer)}}),
        i18n::tr("help-start-tour-step-reads"),
        i18n::tr("help-start-tour-step-sweep",
                 {{"sweep", command_label(Action::Sweep)}, {"key", key(Action::Sweep)}}),
        i18n::tr("help-start-tour-step-jump", {{"key", key(Action::NextMistake)}}),
        i18n::tr("help-start-tour-step-explore"),
        i18n::tr("help-start-tour-step-save", {{"key", key(Action::Save)}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-tour-keys-heading")});
    doc.blocks.emplace_back(block::CommandTable{
        {Action::StepForward, Action::StepBack, Action::NextMistake, Action::PrevMistake,
         Action::Sweep, Action::Deeper, Action::StopAll, Action::Save}});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-start-tour-tip")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::FindingsWalk, HelpPage::Candidates, HelpPage::MistakeClasses,
                        HelpPage::HowAnalysisWorks, HelpPage::Saving}});
    return doc;
}

namespace {

// The first start as this build meets it: the installer's engine set up, else a download
// offered, else KataGo and a network brought by hand, as the setup windows say.
void first_start(HelpDoc& doc, const EngineFacts& engine) {
    // Appends three blocks to doc: the steps, the paragraph on other choices and the licence
    // warning. Only the first step differs between callers, so its message id is the parameter.
    const auto setup_window = [&doc](const char* opens_id) {
        doc.blocks.emplace_back(
            block::Steps{{i18n::tr(opens_id), i18n::tr("help-start-engine-first-download")}});
        doc.blocks.emplace_back(block::Paragraph{i18n::tr(
            "help-start-engine-first-other", {{"choose", message_label("wizard-choose")},
                                              {"not_now", message_label("wizard-not-now")}})});
        doc.blocks.emplace_back(block::Warning{i18n::tr("help-start-engine-licence")});
    };
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-engine-first-heading")});
    // Both branches here return, so everything after this block can rely on an engine being
    // bundled. With downloads the setup window is described; without them engine_by_hand fills in
    // the rest.
    if (!engine.bundled) {
        if (engine.downloads) {
            setup_window("help-start-engine-first-offer");
            return;
        }
        engine_by_hand(doc);
        return;
    }
    doc.blocks.emplace_back(block::Steps{
        {i18n::tr("help-start-engine-first-bundle"), i18n::tr("help-start-engine-first-test")}});
    // The bundled case with downloads is the longest: heading, steps, this paragraph, a second
    // heading and three blocks from setup_window, seven in all.
    if (engine.downloads)
        doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-start-engine-first-faster")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-engine-prompt-heading")});
    if (engine.downloads) {
        setup_window("help-start-engine-first-prompt");
        return;
    }
    // Reached only when an engine is bundled and downloads are off. The second paragraph reuses a
    // wizard message, so editing that text changes this page as well.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-start-engine-prompt-none")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("wizard-no-server-how")});
}

}  // namespace

// Three choices below depend on the same two facts, bundled and downloads, but they do not split
// the cases alike: the lead has four variants, the status paragraph three and the window text two.
HelpDoc engine(const PageContext& ctx) {
    const EngineFacts& facts = ctx.engine;
    HelpDoc doc;
    // Each pair of facts has its own lead. For example, bundled false with downloads true gives
    // help-start-engine-lead-download, and both false gives help-start-engine-lead-own.
    doc.lead = i18n::tr(
        facts.bundled
            ? (facts.downloads ? "help-start-engine-lead" : "help-start-engine-lead-bundled")
            : (facts.downloads ? "help-start-engine-lead-download" : "help-start-engine-lead-own"));
    // Sized for the longest case: ten blocks appended here plus seven from first_start when the
    // engine is bundled and downloads are on. Bundled without downloads needs only 15.
    doc.blocks.reserve(17);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-start-engine-what")});
    // Appends straight into doc, so its place between the introduction and the status heading
    // decides where the section appears.
    first_start(doc, facts);
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-engine-status-heading")});
    // downloads is tested first, so a bundled engine with downloads gets the general status text.
    // The bundled text is used only when downloads are off.
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr(facts.downloads ? "help-start-engine-status"
                                  : facts.bundled ? "help-start-engine-status-bundled"
                                                  : "help-start-engine-status-own")});
    doc.blocks.emplace_back(block::Figure{start_figure(2)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-engine-later-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-start-engine-later", {{"window", command_label(Action::ShowEngineSetup)}})});
    // The first term takes its name from the command itself, and the paragraph above and the
    // button below use the same action, so the three stay in step.
    doc.blocks.emplace_back(block::Terms{{
        command_term(Action::ShowEngineSetup,
                     i18n::tr(facts.downloads ? "help-start-engine-window-text"
                                              : "help-start-engine-window-text-own")),
        plain_term("help-start-engine-own", {}, "help-start-engine-own-text"),
    }});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowEngineSetup}});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-start-engine-without")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::EngineStatus, HelpPage::EngineWindow, HelpPage::Models,
                        HelpPage::Updates, HelpPage::Troubleshooting}});
    return doc;
}

// The page does not vary with the engine facts. ctx is used only to tell how to reach ShowHelp and
// ShowShortcuts.
HelpDoc help(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead =
        i18n::tr("help-start-help-lead", {{"key", shortcut_or_menu_path(ctx, Action::ShowHelp)}});
    // Equals the number of blocks appended below, none of which is conditional.
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-help-search-heading")});
    doc.blocks.emplace_back(block::Steps{{i18n::tr("help-start-help-search-type"),
                                          i18n::tr("help-start-help-search-pick"),
                                          i18n::tr("help-start-help-search-lit")}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-help-browse-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-start-help-browse")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-start-help-live")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-help-context-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-start-help-context", {{"item", message_label("areas-menu-help")}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-start-help-tooltips")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-help-keys-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-start-help-keys", {{"key", shortcut_or_menu_path(ctx, Action::ShowShortcuts)}})});
    // Offers the same action that the paragraph above describes, so change both together.
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowShortcuts}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Shortcuts, HelpPage::Welcome, HelpPage::Areas}});
    return doc;
}

}  // namespace moriv::app::help::pages::start
