// The Engine and model chapter: the Engine & Model window, models, KataGo's options, the engine
// log, troubleshooting and updates.

#include <string>
#include <vector>

#include "moriv/engine/engine_log.h"
#include "moriv/engine/process.h"

#include "engine_state.h"
#include "help/examples/figures.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "windows/engine_setup/engine_tab.h"

namespace moriv::app::help::pages::engine {
namespace {

using input::actions::Action;

// A size in whole gibibytes, as the Engine tab's memory slider counts them.
double whole_gib(std::uint64_t bytes) {
    // GIB is 2 to the power of 30, or 1,073,741,824 bytes. The division works on integers and so
    // rounds down: 5,000,000,000 bytes give 4, and a size below one gibibyte gives 0. The result
    // is a double because that is the type in which this chapter passes numbers to its messages.
    constexpr std::uint64_t GIB = std::uint64_t{1} << 30;
    const std::uint64_t whole = bytes / GIB;
    return static_cast<double>(whole);
}

// The window page uses figures 0 and 1, models 2, options 3, logs 4, trouble 5 and updates 6.
// These are positions in the Engine family, so a change in its order has to be repeated at the
// calls. Some calls stand behind a condition, so a build without downloads does not show figures
// 1, 2 and 6.
HelpFigure engine_figure(std::uint8_t index) {
    return HelpFigure{static_cast<std::uint8_t>(examples::Family::Engine), index};
}

// The looked-up control name, wrapped as a label span.
std::string label_of(const char* id) {
    // Callers pass a message id, not a text: the lookup happens here, before the wrapping. A name
    // that is already translated, or that needs arguments, goes to label_span directly, as the
    // folded list's name does on the window page.
    return label_span(i18n::tr(id));
}

// A Terms row of two plain messages: no swatch, no icon.
HelpTerm plain_term(std::string term, const char* text_id) {
    // The term comes in as a finished string, but the text is looked up here without arguments. A
    // row whose text has values to fill in therefore builds its HelpTerm in place, as the channel
    // and memory rows do, and has to repeat the empty swatch and the 255 itself.
    return HelpTerm{std::move(term), i18n::tr(text_id), std::nullopt, 255};
}

// A Terms row whose term and text are the two messages, the term plain.
HelpTerm row(const char* term_id, const char* text_id) {
    // Fits only where the term is one message without arguments; a term with a number in front or
    // with values in it goes to plain_term as a finished string.
    return plain_term(i18n::tr(term_id), text_id);
}

// The first engine as this build sets it up: the installer's, else one offered for download,
// else KataGo and a network brought by hand.
void first_engine(HelpDoc& doc, const EngineFacts& facts) {
    // A bundled engine is decided on first, whatever downloads says. With bundled and downloads
    // both false, the reader gets the instructions for doing it by hand; with only downloads true,
    // the paragraph on the setup; with bundled true, the bundled section, where downloads merely
    // picks between two messages.
    if (!facts.bundled) {
        doc.blocks.emplace_back(block::Subheading{i18n::tr("help-start-engine-first-heading")});
        // engine_by_hand is given the same document, so what it adds comes under the heading just
        // appended. The return keeps the paragraph about downloading from following it.
        if (!facts.downloads) {
            engine_by_hand(doc);
            return;
        }
        doc.blocks.emplace_back(block::Paragraph{i18n::tr(
            "help-engine-window-first-download", {{"setup", label_of("wizard-first-run-title")}})});
        return;
    }
    // Only a bundled build gets this far, since both branches above return. Both messages receive
    // the setup's name, so the choice between them needs no second set of arguments.
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-window-bundled-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr(facts.downloads ? "help-engine-window-bundled" : "help-engine-window-bundled-only",
                 {{"setup", label_of("wizard-first-run-title")}})});
}

}  // namespace

// The longest page of the chapter, made of sections that come and go with the build. With
// downloads it has 22 blocks, which is the number reserved. A build that is only bundled has 18,
// as the four on installing drop out, and a build with neither also loses the ten blocks about the
// list of builds.
HelpDoc window(const PageContext& ctx) {
    const EngineFacts& facts = ctx.engine;
    // The Engine tab lists builds from the catalogue or from the installer's folder; a build
    // with neither lists none, only the way to bring KataGo by hand.
    const bool lists_builds = facts.bundled || facts.downloads;
    // The memory row's figures, as the Engine tab bounds its slider on a computer with plenty
    // of memory: the largest default and the smallest choice.
    const windows::engine_setup::MemoryBounds memory =
        windows::engine_setup::memory_bounds(std::uint64_t{1} << 40);
    // The term of a numbered part of the figure: its number, two spaces and its name.
    const auto part = [](int number, const char* name_id, const char* text_id) {
        // part(1, ...) gives "1", two spaces and the looked-up name as the term. The numbers are
        // typed in at the calls and not counted, so they have to agree with the ones drawn in the
        // figure.
        return plain_term(std::to_string(number) + "  " + i18n::tr(name_id), text_id);
    };

    HelpDoc doc;
    doc.lead = i18n::tr("help-engine-window-lead", {{"path", menu_path(Action::ShowEngineSetup)}});
    doc.blocks.reserve(22);
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowEngineSetup}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-window-tabs-heading")});
    // The rows for the first two tabs depend on different facts: the Engine tab's text on
    // lists_builds, the Model tab's on downloads. A build that is bundled but downloads nothing
    // therefore gets the full engine text together with the model text for own files. The other
    // two rows are the same everywhere.
    doc.blocks.emplace_back(block::Terms{{
        plain_term(i18n::tr("wizard-tab-engine"), lists_builds
                                                      ? "help-engine-window-tab-engine"
                                                      : "help-engine-window-tab-engine-own"),
        plain_term(i18n::tr("wizard-tab-model"), facts.downloads
                                                     ? "help-engine-window-tab-model"
                                                     : "help-engine-window-tab-model-own"),
        plain_term(i18n::tr("wizard-tab-logs"), "help-engine-window-tab-logs"),
        plain_term(i18n::tr("wizard-tab-advanced"), "help-engine-window-tab-advanced"),
    }});
    // Appends to doc directly, so the position of this call decides where the section on the first
    // engine is read: after the tabs and before the list of builds.
    first_engine(doc, facts);
    if (lists_builds) {
        doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-window-builds-heading")});
        doc.blocks.emplace_back(block::Paragraph{i18n::tr(
            "help-engine-window-builds", {{"heading", label_of("wizard-heading-which-engine")}})});
        doc.blocks.emplace_back(block::Figure{engine_figure(0)});
        // These seven rows explain figure 0, which stands just above them. A part added to or
        // taken out of the figure means renumbering the rows here.
        doc.blocks.emplace_back(block::Terms{{
            part(1, "help-engine-window-part-backend", "help-engine-window-part-backend-text"),
            part(2, "help-engine-window-part-note", "help-engine-window-part-note-text"),
            part(3, "help-engine-window-part-description",
                 "help-engine-window-part-description-text"),
            part(4, "help-engine-window-part-version", "help-engine-window-part-version-text"),
            part(5, "help-engine-window-part-status", "help-engine-window-part-status-text"),
            part(6, "help-engine-window-part-in-use", "help-engine-window-part-in-use-text"),
            part(7, "help-engine-window-part-remove", "help-engine-window-part-remove-text"),
        }});
        doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-window-switch-heading")});
        // Collected in a vector because the middle step is conditional: with downloads the list
        // reads choose, download, test, and without them choose, test.
        std::vector<std::string> steps{i18n::tr("help-engine-window-switch-choose")};
        if (facts.downloads)
            steps.push_back(i18n::tr("help-engine-window-switch-download",
                                     {{"button", label_of("wizard-download")}}));
        steps.push_back(i18n::tr("help-engine-window-switch-test"));
        doc.blocks.emplace_back(block::Steps{std::move(steps)});
        doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-engine-window-switch-pin")});
        doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-window-backends-heading")});
        // A sample count: the folded list's name as it reads for two builds.
        doc.blocks.emplace_back(block::Paragraph{i18n::tr(
            "help-engine-window-backends",
            {{"folded", label_span(i18n::tr("wizard-wont-run-here", {{"count", 2.0}}))}})});
        // Names and descriptions are both wizard messages, so this table has no wording of its own
        // to keep up to date. The two Eigen rows differ only in their name and share one
        // description.
        doc.blocks.emplace_back(block::Terms{{
            row("wizard-backend-cuda", "wizard-backend-desc-cuda"),
            row("wizard-backend-rocm", "wizard-backend-desc-rocm"),
            row("wizard-backend-opencl", "wizard-backend-desc-opencl"),
            row("wizard-backend-directml", "wizard-backend-desc-directml"),
            row("wizard-backend-metal", "wizard-backend-desc-metal"),
            row("wizard-backend-eigen-avx2", "wizard-backend-desc-cpu"),
            row("wizard-backend-eigen", "wizard-backend-desc-cpu"),
        }});
    }
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-window-more-heading")});
    // The number of rows depends on the build: seven with downloads, five when an engine is only
    // bundled, four with neither. They are gathered first because a braced list inside the block
    // could not leave single rows out.
    std::vector<HelpTerm> more{
        plain_term(i18n::tr("help-engine-window-status"), "help-engine-window-status-text")};
    // The channel and the update check stand only where there are releases to follow.
    if (facts.downloads) {
        // Written out in full because plain_term cannot pass arguments, and this text takes the
        // labels of both channels.
        more.push_back(HelpTerm{i18n::tr("wizard-field-channel"),
                                i18n::tr("help-engine-window-channel-text",
                                         {{"stable", label_of("wizard-channel-stable")},
                                          {"beta", label_of("wizard-channel-beta")}}),
                                std::nullopt, 255});
        more.push_back(
            plain_term(i18n::tr("wizard-check-updates"), "help-engine-window-check-updates-text"));
    }
    more.push_back(plain_term(i18n::tr("wizard-own-katago"), "help-engine-window-own-text"));
    // The test is for lists_builds and not for downloads, since a build that only has the
    // installer's engine also shows a list of builds.
    if (lists_builds)
        more.push_back(plain_term(i18n::tr("help-engine-window-wont-run"),
                                  "help-engine-window-wont-run-text"));
    // The bounds were worked out above for a computer with 2 to the power of 40 bytes, that is
    // 1,024 GiB, and not for the reader's own. The page therefore quotes the same two figures on
    // every computer, and the text must not present them as the limits of this one.
    more.push_back(HelpTerm{
        i18n::tr("wizard-field-cache-memory"),
        i18n::tr("help-engine-window-memory-text",
                 {{"cap", whole_gib(memory.fallback)}, {"least", whole_gib(memory.minimum)}}),
        std::nullopt, 255});
    more.push_back(
        plain_term(i18n::tr("wizard-this-computer"), "help-engine-window-computer-text"));
    doc.blocks.emplace_back(block::Terms{std::move(more)});
    // Having a bundled engine is not enough for this section: its text, figure and tip are about
    // installing a download, so downloads alone decides.
    if (facts.downloads) {
        doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-window-install-heading")});
        doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-engine-window-install")});
        doc.blocks.emplace_back(block::Figure{engine_figure(1)});
        doc.blocks.emplace_back(block::Tip{i18n::tr("help-engine-window-tip")});
    }
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Models, HelpPage::KatagoOptions, HelpPage::EngineLogs,
                        HelpPage::Troubleshooting, HelpPage::EngineStatus, HelpPage::Updates}});
    return doc;
}

// Only downloads matters on this page; whether an engine is bundled changes nothing. The flag
// picks the lead, adds the figure, chooses between two column lists, and picks the heading and the
// rows on managing models.
HelpDoc models(const PageContext& ctx) {
    const bool downloads = ctx.engine.downloads;
    HelpDoc doc;
    doc.lead = i18n::tr(downloads ? "help-engine-models-lead" : "help-engine-models-lead-own");
    // Eleven blocks are appended with downloads and ten without, so this capacity covers both.
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-engine-models-why")});
    // The figure is a copy of the tab over a catalog, which a build that downloads nothing
    // never has: there every column but the name and the architecture shows a dash.
    if (downloads) {
        doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-engine-models-figure")});
        doc.blocks.emplace_back(block::Figure{engine_figure(2)});
    }
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-models-columns-heading")});
    // The full list has seven columns. The short one explains two and leaves the others to the
    // paragraph after it. The architecture row uses the same text in both, while the name row has
    // a version for each, so an edit to the name text has to be considered twice.
    if (downloads) {
        doc.blocks.emplace_back(block::Terms{{
            row("wizard-column-name", "help-engine-models-name-text"),
            row("wizard-column-architecture", "help-engine-models-architecture-text"),
            row("wizard-column-elo", "help-engine-models-elo-text"),
            row("wizard-column-speed", "help-engine-models-speed-text"),
            row("wizard-column-size", "help-engine-models-size-text"),
            row("wizard-column-date", "help-engine-models-date-text"),
            row("wizard-column-min-katago", "help-engine-models-min-text"),
        }});
    } else {
        doc.blocks.emplace_back(block::Terms{{
            row("wizard-column-name", "help-engine-models-name-text-own"),
            row("wizard-column-architecture", "help-engine-models-architecture-text"),
        }});
        doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-engine-models-columns-own")});
    }
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-models-switch-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-engine-models-switch-select"),
        i18n::tr("help-engine-models-switch-use",
                 {{"button", label_of("wizard-use-selected-model")}}),
        i18n::tr("help-engine-models-switch-analysis"),
    }});
    // Heading and rows go by the same flag, so the heading for own models always stands over the
    // shorter list that follows.
    doc.blocks.emplace_back(
        block::Subheading{i18n::tr(downloads ? "help-engine-models-manage-heading"
                                             : "help-engine-models-manage-heading-own")});
    // With downloads the rows are download, remove, add, filter and search; without them, remove
    // and add. The flag is tested twice in order to keep this sequence, because the two rows that
    // are always there stand between the conditional ones.
    std::vector<HelpTerm> manage;
    // A build with no download server offers no model to download, and over no catalog the
    // tab has no filter and no search.
    if (downloads)
        manage.push_back(row("wizard-download", "help-engine-models-download-text"));
    manage.push_back(row("wizard-remove", "help-engine-models-remove-text"));
    manage.push_back(row("wizard-add-model", "help-engine-models-add-text"));
    if (downloads) {
        manage.push_back(row("wizard-filter-suggested-only", "help-engine-models-filter-text"));
        manage.push_back(row("help-engine-models-search", "help-engine-models-search-text"));
    }
    doc.blocks.emplace_back(block::Terms{std::move(manage)});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-engine-models-tip")});
    doc.blocks.emplace_back(block::SeeAlso{{HelpPage::EngineWindow, HelpPage::Reanalyze,
                                            HelpPage::Updates, HelpPage::Troubleshooting}});
    return doc;
}

// Neither fact about the engine alters this page, so the context is unnamed and the nine blocks
// are the same in every build.
HelpDoc options(const PageContext&) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-engine-options-lead", {{"tab", label_of("wizard-tab-advanced")}});
    doc.blocks.reserve(9);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-engine-options-figure")});
    doc.blocks.emplace_back(block::Figure{engine_figure(3)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-options-row-heading")});
    // The terms come from three groups of messages. Names that exist as settings or wizard
    // messages are reused, and only the locked row has a help message for its term, so renaming
    // one of the others changes this page too.
    doc.blocks.emplace_back(block::Terms{{
        row("settings-katago-when-launch", "help-engine-options-launch-text"),
        row("settings-katago-when-query", "help-engine-options-query-text"),
        row("settings-katago-set", "help-engine-options-set-text"),
        // The options tab's Reset button.
        row("wizard-option-reset", "help-engine-options-reset-text"),
        row("help-engine-options-locked", "help-engine-options-locked-text"),
        row("settings-katago-other-heading", "help-engine-options-other-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-options-use-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-engine-options-use-find"),
        i18n::tr("help-engine-options-use-set"),
        i18n::tr("help-engine-options-use-apply", {{"button", label_of("wizard-apply")}}),
    }});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-engine-options-caution")});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-engine-options-tip")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::EngineWindow, HelpPage::SettingsAnalysis, HelpPage::EngineLogs}});
    return doc;
}

// The context is not used here either: the log's page is the same for a bundled, a downloaded and
// a hand-installed engine.
HelpDoc logs(const PageContext&) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-engine-logs-lead", {{"tab", label_of("wizard-tab-logs")}});
    doc.blocks.reserve(10);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-engine-logs-figure")});
    doc.blocks.emplace_back(block::Figure{engine_figure(4)});
    // The terms are the stream names themselves. Those of stderr and stdout are used again inside
    // the filter's term below, so both places show the same words.
    doc.blocks.emplace_back(block::Terms{{
        plain_term(i18n::tr("wizard-stream-stderr"), "help-engine-logs-stderr-text"),
        plain_term(i18n::tr("wizard-stream-stdout"), "help-engine-logs-stdout-text"),
        plain_term(i18n::tr("wizard-stream-note"), "help-engine-logs-note-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-logs-controls-heading")});
    // The filter's term takes arguments, so it is translated first and handed to plain_term as a
    // finished string; row could not build it. The stream names go in as plain text and not as
    // label spans, in keeping with terms being plain.
    doc.blocks.emplace_back(block::Terms{{
        plain_term(
            i18n::tr("help-engine-logs-filter", {{"stdout", i18n::tr("wizard-stream-stdout")},
                                                 {"stderr", i18n::tr("wizard-stream-stderr")}}),
            "help-engine-logs-filter-text"),
        plain_term(i18n::tr("wizard-search"), "help-engine-logs-search-text"),
        plain_term(i18n::tr("wizard-copy-all"), "help-engine-logs-copy-text"),
        plain_term(i18n::tr("wizard-open-log-folder"), "help-engine-logs-folder-text"),
    }});
    // The limit is read from the log class, so the sentence stays true when MAX_LINES is changed.
    // The full path from the global namespace matters: inside this namespace a bare engine:: would
    // mean the help pages' own namespace.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-engine-logs-keeps",
                 {{"count", static_cast<double>(::moriv::engine::EngineLog::MAX_LINES)}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-logs-failed-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-engine-logs-failed-open", {{"button", label_of("wizard-see-log")}}),
        i18n::tr("help-engine-logs-failed-read"),
        i18n::tr("help-engine-logs-failed-send", {{"report", command_label(Action::ReportBug)}}),
    }});
    // The path given here is that of ShowLogs, which is a different place from the Logs tab named
    // in the lead.
    doc.blocks.emplace_back(block::Warning{
        i18n::tr("help-engine-logs-other", {{"logs", menu_path(Action::ShowLogs)}})});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Troubleshooting, HelpPage::Logs, HelpPage::Feedback}});
    return doc;
}

// The facts about the build act in two ways here: they choose between texts for a symptom that is
// always listed, and they decide whether the rows on downloading are added at all.
HelpDoc trouble(const PageContext& ctx) {
    const EngineFacts& facts = ctx.engine;
    // Only a build with builds to list (the installer's or a catalog's) has one to pick.
    const bool lists_builds = facts.bundled || facts.downloads;
    using std::chrono::minutes;
    // duration_cast cuts off to whole minutes, so a window of 150 seconds would be shown as 2. The
    // sentence is exact only while RESTART_WINDOW is a whole number of minutes.
    const double restart_minutes = static_cast<double>(
        std::chrono::duration_cast<minutes>(::moriv::engine::RESTART_WINDOW).count());
    HelpDoc doc;
    doc.lead =
        i18n::tr(facts.downloads ? "help-engine-trouble-lead" : "help-engine-trouble-lead-own");
    doc.blocks.reserve(8);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-engine-trouble-popover")});
    doc.blocks.emplace_back(block::Figure{engine_figure(5)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-trouble-heading")});
    // Ten rows that stand in every build; only their texts vary. The row on slowness asks for
    // bundled first, so after that lists_builds can only mean downloads: the three texts go to
    // bundled, download-only and hand-installed engines. The restart budget and the answer limit
    // are read from the engine's constants. count() converts nothing, so ANSWER_LIMIT has to be
    // kept in seconds for the text to be right.
    std::vector<HelpTerm> problems{
        HelpTerm{i18n::tr("wizard-indicator-absent"),
                 i18n::tr(lists_builds ? "help-engine-trouble-absent-text"
                                       : "help-engine-trouble-absent-text-own",
                          {{"button", label_of("wizard-banner-open-setup")}}),
                 std::nullopt, 255},
        // The popover's remedies for a failed start, as this build offers them.
        HelpTerm{i18n::tr("wizard-indicator-failed"),
                 i18n::tr(facts.downloads ? "help-engine-trouble-failed-text"
                                          : "help-engine-trouble-failed-text-own",
                          {{"retry", label_of("wizard-banner-retry")},
                           {"cpu", label_of("wizard-banner-use-cpu")},
                           {"choose", label_of("wizard-choose")},
                           {"model", label_of("wizard-banner-choose-model")}}),
                 std::nullopt, 255},
        HelpTerm{i18n::tr("help-engine-trouble-restarting"),
                 i18n::tr("help-engine-trouble-restarting-text",
                          {{"count", static_cast<double>(::moriv::engine::RESTART_BUDGET)},
                           {"minutes", restart_minutes}}),
                 std::nullopt, 255},
        HelpTerm{i18n::tr("help-engine-trouble-silent"),
                 i18n::tr("help-engine-trouble-silent-text",
                          {{"seconds", static_cast<double>(app::engine::ANSWER_LIMIT.count())},
                           {"choose", label_of("wizard-choose")},
                           {"retry", label_of("wizard-banner-retry")}}),
                 std::nullopt, 255},
        HelpTerm{i18n::tr("wizard-indicator-tuning"),
                 i18n::tr("help-engine-trouble-tuning-text",
                          {{"retry", label_of("wizard-banner-retry")},
                           {"cancel", label_of("wizard-banner-cancel")}}),
                 std::nullopt, 255},
        plain_term(i18n::tr("help-engine-trouble-slow"),
                   facts.bundled  ? "help-engine-trouble-slow-text"
                   : lists_builds ? "help-engine-trouble-slow-text-own"
                                  : "help-engine-trouble-slow-text-by-hand"),
        plain_term(i18n::tr("help-engine-trouble-memory"), "help-engine-trouble-memory-text"),
        plain_term(i18n::tr("help-engine-trouble-amd"), "help-engine-trouble-amd-text"),
        plain_term(i18n::tr("help-engine-trouble-mac"), "help-engine-trouble-mac-text"),
        // A sample version: the warning as the model table shows it, not any model's own.
        plain_term(i18n::tr("wizard-needs-katago", {{"min", std::string("1.18.2")}}),
                   facts.downloads ? "help-engine-trouble-too-new-text"
                                   : "help-engine-trouble-too-new-text-own"),
    };
    // Downloads, their connection and the catalogue they come from: only where there is a
    // server to fetch from.
    if (facts.downloads) {
        // Added at the end, so the ten common rows keep the same order in every build and these
        // three make thirteen.
        problems.push_back(plain_term(i18n::tr("help-engine-trouble-metered"),
                                      "help-engine-trouble-metered-text"));
        problems.push_back(HelpTerm{i18n::tr("help-engine-trouble-download"),
                                    i18n::tr("help-engine-trouble-download-text",
                                             {{"resume", label_of("wizard-resume")},
                                              {"details", label_of("wizard-details")}}),
                                    std::nullopt, 255});
        problems.push_back(plain_term(i18n::tr("help-engine-trouble-catalog"),
                                      "help-engine-trouble-catalog-text"));
    }
    doc.blocks.emplace_back(block::Terms{std::move(problems)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-trouble-ask-heading")});
    // The two steps refer to ShowEngineSetup and then ReportBug, and the buttons below offer the
    // same two actions in the same order. A change to the steps should be carried over to the
    // buttons.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-engine-trouble-ask-copy", {{"path", menu_path(Action::ShowEngineSetup)}}),
        i18n::tr("help-engine-trouble-ask-report", {{"report", command_label(Action::ReportBug)}}),
    }});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowEngineSetup, Action::ReportBug}});
    doc.blocks.emplace_back(block::SeeAlso{{HelpPage::EngineStatus, HelpPage::EngineWindow,
                                            HelpPage::EngineLogs, HelpPage::EngineSetup}});
    return doc;
}

namespace {

// Updates in a build without a download server: none are looked for, and new versions come by
// hand.
HelpDoc updates_by_hand() {
    // Takes no context because updates has already looked at the one fact that matters. With only
    // three blocks to append, it reserves nothing.
    HelpDoc doc;
    doc.lead =
        i18n::tr("help-engine-updates-lead-own", {{"check", menu_path(Action::CheckForUpdates)}});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-engine-updates-own")});
    // The button opens the engine setup and not the update check, although the lead names the
    // check's menu path: in this build new versions are brought in by hand.
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowEngineSetup}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::EngineWindow, HelpPage::Models, HelpPage::Troubleshooting}});
    return doc;
}

}  // namespace

// Unlike the window and models pages, which switch single blocks on and off, this one is replaced
// as a whole when the build downloads nothing.
HelpDoc updates(const PageContext& ctx) {
    // This has to come before the page is built: everything after it, from the channel to the
    // restart button, assumes a build that can fetch releases, and no later line tests for that
    // again.
    if (!ctx.engine.downloads)
        return updates_by_hand();
    HelpDoc doc;
    // In the lead, check is the label of the control on the Engine tab; in the next paragraph the
    // same argument name holds the menu path of CheckForUpdates. They are two ways to start a
    // check, so the values should not be swapped.
    doc.lead = i18n::tr("help-engine-updates-lead", {{"check", label_of("wizard-check-updates")},
                                                     {"tab", label_of("wizard-tab-engine")},
                                                     {"path", menu_path(Action::ShowEngineSetup)}});
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-engine-updates-now",
        {{"check", menu_path(Action::CheckForUpdates)}, {"logs", menu_path(Action::ShowLogs)}})});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-engine-updates-channel", {{"channel", label_of("wizard-field-channel")},
                                                 {"tab", label_of("wizard-tab-engine")},
                                                 {"stable", label_of("wizard-channel-stable")},
                                                 {"beta", label_of("wizard-channel-beta")}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-engine-updates-figure", {{"restart", label_of("wizard-update-and-restart")}})});
    doc.blocks.emplace_back(block::Figure{engine_figure(6)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-updates-engine-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-engine-updates-engine")});
    // The section on the engine and the one on the application below have the same shape: a row
    // with a button label in its text, then two plain rows. The ids look alike but are not
    // interchangeable, as wizard-ignore-build belongs here and wizard-ignore-version to the
    // application.
    doc.blocks.emplace_back(block::Terms{{
        HelpTerm{i18n::tr("wizard-install-ellipsis"),
                 i18n::tr("help-engine-updates-install-text",
                          {{"setup", label_of("wizard-first-run-title")}}),
                 std::nullopt, 255},
        row("wizard-ignore-build", "help-engine-updates-ignore-build-text"),
        row("wizard-dismiss", "help-engine-updates-dismiss-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-engine-updates-app-heading")});
    doc.blocks.emplace_back(block::Terms{{
        HelpTerm{i18n::tr("wizard-update-and-restart"),
                 i18n::tr("help-engine-updates-restart-text",
                          {{"restart", label_of("wizard-restart-now")}}),
                 std::nullopt, 255},
        row("wizard-download-button", "help-engine-updates-download-text"),
        row("wizard-ignore-version", "help-engine-updates-ignore-version-text"),
    }});
    // Both buttons are named through the same messages as the rows above, so the paragraph and the
    // table cannot come to use different words for them.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-engine-updates-in-place", {{"update", label_of("wizard-update-and-restart")},
                                         {"download", label_of("wizard-download-button")}})});
    doc.blocks.emplace_back(block::Tip{
        i18n::tr("help-engine-updates-tip", {{"download", label_of("wizard-download-button")}})});
    // The same three pages are listed in updates_by_hand, so a link added or removed here usually
    // belongs there as well.
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::EngineWindow, HelpPage::Models, HelpPage::Troubleshooting}});
    return doc;
}

}  // namespace moriv::app::help::pages::engine
