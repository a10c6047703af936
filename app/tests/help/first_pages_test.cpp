// The written pages of the Getting started, The board, Moving through a game, Analysis and
// Reading the review chapters: each page's
// blocks in their kinds, order and sizes with no message missing, the reader's own keys and
// platform in the prose, the numbers the prose states tied to the program's constants, and the
// search finding words of the bodies.
#include <cctype>
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "moriv/docking/history.h"
#include "moriv/engine/scheduler_types.h"
#include "moriv/game/geometry.h"
#include "moriv/game/history.h"

#include "board/guess.h"
#include "board/layers.h"
#include "board/view.h"
#include "help/book.h"
#include "help/page_checks.h"
#include "help/pages/text.h"
#include "help/search.h"
#include "i18n/board_values.h"
#include "i18n/choices.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "input/keymap.h"
#include "panels/area_menu/board_controls.h"
#include "panels/toasts/toasts.h"
#include "settings/settings.h"
#include "windows/settings/analysis_limits.h"

namespace moriv::app::help {
namespace {

using input::actions::Action;
using input::keymap::Keymap;
using input::keymap::KeyPreset;

using page_checks::kinds_of;
using page_checks::list_sizes;

// Collects the page's figure ids in block order and drops everything else. The order is part of
// the check: the Variations page shows {4, 3} before {4, 2}, and a case listing them the other way
// round would fail. A page without figures, such as UsingHelp, gives an empty list.
std::vector<HelpFigure> figures_of(const HelpDoc& doc) {
    std::vector<HelpFigure> out;
    for (const HelpBlock& b : doc.blocks) {
        // get_if gives null for a block of another kind, so those blocks are passed over without
        // an exception.
        if (const auto* f = std::get_if<block::Figure>(&b))
            out.push_back(f->figure);
    }
    return out;
}

// Every text of the page joined by line feeds: the lead, each block's text, list item, term and
// explanation.
std::string text_of(const HelpDoc& doc) {
    // The lead comes first and without a line feed before it, so an empty lead leaves the result
    // starting with a line feed. faults relies on this to notice it.
    std::string out = doc.lead;
    // The feed goes before each text rather than after it. An empty text between two others
    // therefore leaves two feeds in a row, and an empty last one leaves a feed at the end.
    const auto add = [&out](const std::string& t) {
        out += '\n' + t;
    };
    for (const HelpBlock& b : doc.blocks) {
        // The generic lambda picks its branch at compile time by the member a block type has:
        // text, then items, then entries. The first match wins. A type with none of the three, as
        // a figure's block, adds nothing, so a new block type that keeps its words under another
        // member name would compile here and its words would go unchecked by faults.
        std::visit(
            [&add](const auto& v) {
                if constexpr (requires { v.text; })
                    add(v.text);
                else if constexpr (requires { v.items; }) {
                    for (const std::string& t : v.items)
                        add(t);
                } else if constexpr (requires { v.entries; }) {
                    // Term and explanation are added as two separate texts, so a row missing
                    // either one shows up as an empty line.
                    for (const HelpTerm& t : v.entries) {
                        add(t.term);
                        add(t.description);
                    }
                }
            },
            b);
    }
    return out;
}

// The message ids the text shows in their missing form, "[" + id + "]", and any text left
// empty (a blank line).
std::vector<std::string> faults(const std::string& text) {
    // The pattern takes a lower-case letter followed by lower-case letters, digits or hyphens, so
    // "[help-start-x]" is a fault while "[1]" or "[B]" in the prose is not. Prose that puts a
    // plain lower-case word in square brackets would be reported too. Being static, the expression
    // is compiled once for the many pages checked.
    static const std::regex bracketed(R"(\[([a-z][a-z0-9-]*)\])");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), bracketed);
         it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    // The three conditions stand for an empty text in the middle, an empty lead and an empty last
    // text. The lead "a" with the texts "" and "b" joins to "a\n\nb" and meets the first. One
    // entry is added however many texts are empty, and a text that itself holds a blank line
    // counts as well.
    if (text.find("\n\n") != std::string::npos || text.starts_with('\n') || text.ends_with('\n'))
        out.emplace_back("an empty text");
    return out;
}

// Wraps a chord in the private-use characters that mark a key in the prose. Searching with both
// marks finds a whole key and no part of one: keycap("R") does not match the letter R in a word,
// and keycap("Ctrl") does not match the span for Ctrl+C, because the closing mark must follow at
// once.
std::string keycap(std::string_view s) {
    return "\uE000" + std::string(s) + "\uE001";
}

// Labels have a pair of marks of their own, so a menu path written as a key, or a key written as a
// label, is not found by the other's search.
std::string label(std::string_view s) {
    return "\uE002" + std::string(s) + "\uE003";
}

// A number as the English prose writes it: a whole number with its thousands set off by commas
// ("500,000"), a fraction as its shortest decimal ("0.1").
std::string number(double v) {
    // The cast to long cuts the fraction off, so a value that changes is a fraction: 0.1 becomes 0
    // and takes this branch, 500000 stays equal and goes on to the commas. The value must fit in a
    // long.
    if (v != static_cast<double>(static_cast<long>(v))) {
        // A stream writes six significant digits by default and drops trailing zeros. That also
        // hides the tail a float gains when widened to double: 0.1F is about 0.10000000149 and
        // still comes out as "0.1".
        std::ostringstream out;
        out << v;
        return out.str();
    }
    std::string digits = std::to_string(static_cast<long>(v));
    // Commas go in from the right, so an insertion does not move the places still to come.
    // "1234567" gets one at 4 and then at 1, giving "1,234,567"; "500000" gets one at 3 and stops
    // at 0, so no comma leads the number. The index is signed because a number of one or two
    // digits starts below zero.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// Lets a class name that the program writes with a capital be looked for in the middle of a
// sentence. It works byte by byte, which suits the English names used here.
std::string lowered(std::string text) {
    // tolower is undefined for a negative value other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char before the call.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A figure is its family's number and its index within that family. The cases below write other
// families out in place, as {3, 0} or {4, 1}.
HelpFigure analysis_figure(std::uint8_t i) {
    return {5, i};
}

// The same for family 2, from which the Welcome, QuickTour and EngineSetup pages take their
// figures.
HelpFigure start_figure(std::uint8_t i) {
    return {2, i};
}

// The expected structure is one and the same for every combination of keys and platform built
// below. A page may choose its words by the reader's keys or system, but a block, list row, figure
// or link that appears for some readers alone would fail here.
TEST(HelpFirstPages, EachPageHasItsBlocksFiguresAndLinksAndNoMessageIsMissing) {
    struct Case {
        HelpPage page;
        // One letter for each block, in page order. F is a figure, T a table of terms, B a
        // bulleted list and S the links that end the page, so "FPTICS" has its terms in blocks[2].
        // Other tests in this file reach blocks by such positions, and a changed string here is a
        // sign that those indexes need a look.
        std::string kinds;
        // The lengths of the blocks that hold rows, in page order. The links at the end count as
        // well, so the last number equals the size of see_also.
        std::vector<std::size_t> lists;
        std::vector<HelpFigure> figures;
        std::vector<HelpPage> see_also;
    };

    // One change to a page usually touches several fields of its row. A sixth link on QuickTour
    // turns the lists {6, 8, 5} into {6, 8, 6} and adds an entry to see_also. A new figure adds an
    // F to the kinds and an id to the figures, at the matching place.
    const Case cases[] = {
        {HelpPage::Welcome,
         "PFHPTHPTPPHBIS",
         {4, 3, 6, 6},
         {start_figure(0)},
         {HelpPage::QuickTour, HelpPage::EngineSetup, HelpPage::Areas, HelpPage::SavedLayouts,
          HelpPage::UsingHelp, HelpPage::Feedback}},
        {HelpPage::QuickTour,
         "FNHCIS",
         {6, 8, 5},
         {start_figure(1)},
         {HelpPage::FindingsWalk, HelpPage::Candidates, HelpPage::MistakeClasses,
          HelpPage::HowAnalysisWorks, HelpPage::Saving}},
        {HelpPage::EngineSetup,
         "PHNPHNPWHPFHPTUIS",
         {2, 2, 2, 1, 5},
         {start_figure(2)},
         {HelpPage::EngineStatus, HelpPage::EngineWindow, HelpPage::Models, HelpPage::Updates,
          HelpPage::Troubleshooting}},
        {HelpPage::UsingHelp,
         "HNHPPHPPHPUS",
         {3, 1, 3},
         {},
         {HelpPage::Shortcuts, HelpPage::Welcome, HelpPage::Areas}},
        {HelpPage::BoardReading,
         "FHTHPTPHFBCIS",
         {6, 4, 3, 4, 5},
         {{3, 0}, {3, 1}},
         {HelpPage::Candidates, HelpPage::BoardMenu, HelpPage::BoardThemes, HelpPage::Stepping,
          HelpPage::SettingsDisplay}},
        {HelpPage::Candidates,
         "FHTPHPFTHBCS",
         {7, 10, 5, 1, 5},
         {{3, 2}, {3, 3}},
         {HelpPage::LinePreview, HelpPage::Numbers, HelpPage::MistakeClasses,
          HelpPage::PanelCandidates, HelpPage::SettingsAnalysis}},
        {HelpPage::LinePreview,
         "FHNPHPBPHTIS",
         {3, 2, 3, 5},
         {{3, 4}},
         {HelpPage::Candidates, HelpPage::Variations, HelpPage::PanelMoves, HelpPage::PanelGraph,
          HelpPage::UndoRedo}},
        {HelpPage::Ownership,
         "FHPTHPBWCS",
         {2, 3, 2, 3},
         {{3, 5}},
         {HelpPage::Scoring, HelpPage::PanelChart, HelpPage::SettingsAnalysis}},
        {HelpPage::Policy,
         "FPBHPWCS",
         {3, 1, 4},
         {{3, 6}},
         {HelpPage::Candidates, HelpPage::Numbers, HelpPage::Findings, HelpPage::GuessMode}},
        {HelpPage::EvalDots,
         "FPTICS",
         {3, 1, 4},
         {{3, 7}},
         {HelpPage::MistakeClasses, HelpPage::Accuracy, HelpPage::FindingsWalk,
          HelpPage::PanelChart}},
        {HelpPage::VariationLetters,
         "FPBPCS",
         {4, 3, 3},
         {{3, 8}},
         {HelpPage::Variations, HelpPage::PanelTree, HelpPage::Playing}},
        {HelpPage::BoardMenu,
         "HFPTPHFPTHPCHPCIS",
         {5, 17, 8, 3, 5},
         {{3, 9}, {3, 10}},
         {HelpPage::PanelBoard, HelpPage::Candidates, HelpPage::LinePreview, HelpPage::BoardThemes,
          HelpPage::Areas}},
        {HelpPage::BoardThemes,
         "FHNPHTHPTHFTHPFTIS",
         {3, 6, 2, 4, 4, 3},
         {{3, 11}, {3, 12}, {3, 13}},
         {HelpPage::Themes, HelpPage::SettingsTheme, HelpPage::MistakeClasses}},
        {HelpPage::Stepping,
         "FHCHTHPFPWIIS",
         {6, 5, 5},
         {{4, 0}, {4, 1}},
         {HelpPage::Variations, HelpPage::FindingsWalk, HelpPage::Autoplay,
          HelpPage::PanelMoveControls, HelpPage::BoardReading}},
        {HelpPage::Variations,
         "FHPPHPBHFCTIS",
         {4, 9, 5, 5},
         {{4, 3}, {4, 2}},
         {HelpPage::Stepping, HelpPage::Playing, HelpPage::TreeEdits, HelpPage::PanelTree,
          HelpPage::VariationLetters}},
        {HelpPage::FindingsWalk,
         "FNHPCHPTPHPIWS",
         {4, 2, 3, 5},
         {{4, 4}},
         {HelpPage::Findings, HelpPage::PanelMoves, HelpPage::VerifyFindings, HelpPage::PanelChart,
          HelpPage::PanelMoveControls}},
        {HelpPage::Find,
         "FNHTPCIWS",
         {4, 3, 3, 4},
         {{4, 6}},
         {HelpPage::Variations, HelpPage::Comments, HelpPage::PanelTree, HelpPage::Stepping}},
        {HelpPage::Autoplay,
         "FNCHPUIS",
         {4, 1, 1, 3},
         {{4, 5}},
         {HelpPage::Stepping, HelpPage::PanelMoveControls, HelpPage::SettingsAnalysis}},
        {HelpPage::UndoRedo,
         "FCHBHBWIS",
         {2, 6, 3, 4},
         {{8, 9}},
         {HelpPage::Saving, HelpPage::TreeEdits, HelpPage::Comments, HelpPage::Playing}},
        {HelpPage::HowAnalysisWorks,
         "FHTHPTPHBHPHPPIS",
         {3, 3, 4, 5},
         {analysis_figure(0)},
         {HelpPage::AnalysisModes, HelpPage::AnalyzeGame, HelpPage::Numbers,
          HelpPage::SettingsAnalysis, HelpPage::EngineStatus}},
        {HelpPage::AnalysisModes,
         "FPTPPHCHPPIS",
         {4, 4, 5},
         {analysis_figure(1)},
         {HelpPage::HowAnalysisWorks, HelpPage::AnalyzeGame, HelpPage::Regions, HelpPage::GuessMode,
          HelpPage::SettingsAnalysis}},
    };
    // The preset with no changes by the reader, so the prose is built with the keys a new user
    // has.
    const Keymap km = input::keymap::keymap_for(KeyPreset::Katrain, {});
    // A map with no bindings whatever. Each command then has to be named in another way, which
    // brings out the messages a page uses when there is no key to print; a missing one among them
    // would go unnoticed with the preset alone.
    const Keymap none{{}, KeyPreset::Katrain};
    // The lead of a page that has no text yet. It is a proper message, so faults would not report
    // it, and the loop compares each lead with it instead.
    const std::string being_written = i18n::tr("help-page-being-written");
    for (const Keymap* keys : {&km, &none}) {
        for (const bool mac : {false, true}) {
            // A build whose installer brings an engine and that can download others: the
            // engine page in its fullest form.
            const PageContext ctx{keys, mac, {true, true}};
            for (const Case& c : cases) {
                SCOPED_TRACE(page_title(c.page));
                const HelpDoc doc = build_page(c.page, ctx);
                EXPECT_NE(doc.lead, being_written);
                EXPECT_EQ(kinds_of(doc), c.kinds);
                EXPECT_EQ(list_sizes(doc), c.lists);
                EXPECT_EQ(figures_of(doc), c.figures);
                // std::get throws if the last block is not the links, which ends the whole test at
                // that page. The kinds are compared earlier with an EXPECT, so their mismatch is
                // already in the output by then.
                EXPECT_EQ(std::get<block::SeeAlso>(doc.blocks.back()).pages, c.see_also);
                // Compared with an empty list rather than tested for emptiness, so that a failure
                // prints the ids that are missing.
                EXPECT_EQ(faults(text_of(doc)), std::vector<std::string>{});
                // A second build from the same context must be equal: a page depends on what it is
                // given and carries nothing over from the build before.
                EXPECT_EQ(doc, build_page(c.page, ctx));
            }
        }
    }
    // The engine pages of the other builds name no missing message either.
    for (const EngineFacts facts :
         {EngineFacts{false, false}, EngineFacts{false, true}, EngineFacts{true, false}}) {
        // With the {true, true} context above, these three make up the four combinations of the
        // two facts. The blocks may differ between such builds, so the texts alone are checked,
        // not kinds or list sizes.
        for (const HelpPage page : {HelpPage::EngineSetup, HelpPage::EngineWindow, HelpPage::Models,
                                    HelpPage::Troubleshooting}) {
            const HelpDoc doc = build_page(page, {&km, false, facts});
            EXPECT_EQ(faults(text_of(doc)), std::vector<std::string>{});
        }
    }
    // The check finds a missing message, also inside a label span.
    EXPECT_EQ(faults("a\n" + label(i18n::tr("help-start-no-such-name"))),
              std::vector<std::string>{"help-start-no-such-name"});
}

// Each case builds one page for one keymap and platform and looks for a single phrase in its
// joined text. Three maps are used: the preset as it is, one with commands moved to other keys,
// and one with commands that have lost theirs.
TEST(HelpFirstPages, TheProseNamesTheReadersOwnKeysForTheirPlatform) {
    const Keymap preset = input::keymap::keymap_for(KeyPreset::Katrain, {});
    // Overrides go by command name, and a command not listed keeps the preset's chord. The
    // replacements use chords unlike the preset's usual ones, so that finding one in the prose
    // shows it came from this map.
    const Keymap rebound =
        input::keymap::keymap_for(KeyPreset::Katrain, {{"show_help", {"Alt+F9"}},
                                                       {"open", {"Ctrl+Shift+F2"}},
                                                       {"stop_all", {"Shift+F5"}},
                                                       {"region", {"Alt+F7"}},
                                                       {"sweep", {"Ctrl+F6"}},
                                                       {"toggle_autoplay", {"Shift+P"}},
                                                       {"toggle_ownership", {"Alt+F3"}},
                                                       {"toggle_policy", {"Shift+F4"}},
                                                       {"search", {"Ctrl+F7"}}});
    // An empty list takes a command's key away, which differs from leaving the command out.
    // toggle_ownership is not listed and so keeps its key, and the ownership check further down
    // depends on that.
    const Keymap unbound =
        input::keymap::keymap_for(KeyPreset::Katrain, {{"show_help", {}},
                                                       {"save", {}},
                                                       {"next_mistake", {}},
                                                       {"show_shortcuts", {}},
                                                       {"region", {}},
                                                       {"verify_findings", {}},
                                                       {"toggle_death_marks", {}},
                                                       {"toggle_eval_dots", {}},
                                                       {"toggle_variation_letters", {}},
                                                       {"promote_to_main", {}},
                                                       {"search", {}}});

    struct Case {
        const char* name;
        const Keymap* keys;
        bool mac;
        HelpPage page;
        std::string shown;
    };

    // Put together from the menu's own messages, so renaming the menu or its item moves the
    // expectation along with the program. Several cases share it because several pages send the
    // reader to this command.
    const std::string next_finding_path =
        label(i18n::tr("menu-title-go") + " \u203a " + i18n::tr("menu-next-mistake"));
    // The platform changes the two sources of keys differently. The preset's Open reads Ctrl+O and
    // becomes Cmd+O on a Mac, while a reader's own Ctrl+Shift+F2 stays Ctrl there; Alt is written
    // Option in either case. Without a key most commands are named by menu path, but the board's
    // layers by their checkbox in the right-click menu. The Find page names its key twice, so its
    // phrase holds the path twice.
    const Case cases[] = {
        {"the preset's Open", &preset, false, HelpPage::QuickTour, keycap("Ctrl+O")},
        {"the preset's Open on a Mac", &preset, true, HelpPage::QuickTour, keycap("Cmd+O")},
        {"Open rebound", &rebound, true, HelpPage::QuickTour, keycap("Ctrl+Shift+F2")},
        {"Help rebound", &rebound, false, HelpPage::Welcome, keycap("Alt+F9")},
        {"Help rebound on a Mac", &rebound, true, HelpPage::UsingHelp, keycap("Option+F9")},
        {"Help without a key", &unbound, false, HelpPage::Welcome,
         label("Help \u203a Moriv.AI Help")},
        {"Next Finding without a key", &unbound, false, HelpPage::QuickTour, next_finding_path},
        {"Shortcuts without a key", &unbound, true, HelpPage::UsingHelp,
         label("Help \u203a Keyboard Shortcuts")},
        {"Stop rebound", &rebound, false, HelpPage::HowAnalysisWorks, keycap("Shift+F5")},
        {"Region rebound on a Mac", &rebound, true, HelpPage::AnalysisModes, keycap("Option+F7")},
        {"Region without a key", &unbound, false, HelpPage::AnalysisModes,
         label("Analysis \u203a Region")},
        {"Verify Findings without a key", &unbound, false, HelpPage::VerifyFindings,
         label("Analysis \u203a Verify Findings")},
        {"Next Finding without a key, on the findings page", &unbound, true, HelpPage::Findings,
         next_finding_path},
        {"Analyze Whole Game rebound, on the accuracy page", &rebound, false, HelpPage::Accuracy,
         keycap("Ctrl+F6")},
        {"Next Finding without a key, on the guess page", &unbound, false, HelpPage::GuessMode,
         next_finding_path},
        {"Autoplay rebound", &rebound, true, HelpPage::Autoplay, keycap("Shift+P")},
        {"Save without a key", &unbound, false, HelpPage::UndoRedo, label("File \u203a Save")},
        {"Stop rebound, on the re-analyze page", &rebound, true, HelpPage::Reanalyze,
         keycap("Shift+F5")},
        {"Ownership rebound on a Mac", &rebound, true, HelpPage::Ownership, keycap("Option+F3")},
        {"the dead stones without a key", &unbound, false, HelpPage::Ownership,
         "or the checkbox in the board's right-click menu,"},
        {"Policy rebound", &rebound, false, HelpPage::Policy, keycap("Shift+F4")},
        {"the Move tool's R whatever the keys", &rebound, false, HelpPage::Policy, keycap("R")},
        {"Loss Dots without a key", &unbound, false, HelpPage::EvalDots,
         "or their checkbox in the board's right-click menu"},
        {"Variation Letters without a key", &unbound, true, HelpPage::VariationLetters,
         "Use the letters' checkbox in the board's right-click menu"},
        {"Promote without a key", &unbound, false, HelpPage::Variations,
         "Its key is " + pages::menu_path(Action::PromoteToMain)},
        {"Next Finding without a key, on the walk page", &unbound, false, HelpPage::FindingsWalk,
         next_finding_path},
        {"Find rebound", &rebound, true, HelpPage::Find, keycap("Ctrl+F7")},
        {"Find without a key", &unbound, false, HelpPage::Find,
         pages::menu_path(Action::Search) + " or " + pages::menu_path(Action::Search)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = text_of(build_page(c.page, {c.keys, c.mac}));
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    }
    // The regions page names the modifiers itself, by platform, and the shelf's letters whatever
    // the keys; every transform row has its key and the Tools panel's icon.
    const std::string regions_mac = text_of(build_page(HelpPage::Regions, {&preset, true}));
    // The two builds differ in keymap as well as platform, so the chords looked for below cannot
    // come from the reader's bindings.
    const std::string regions_other = text_of(build_page(HelpPage::Regions, {&rebound, false}));
    // A bare modifier and its chords are listed separately since a key span matches as a whole: a
    // page with Cmd+C alone would not satisfy the search for Cmd.
    for (const char* chord : {"Cmd", "Option", "Cmd+C", "Cmd+X", "Cmd+V", "Shift", "R", "I"})
        EXPECT_NE(regions_mac.find(keycap(chord)), std::string::npos) << chord;
    for (const char* chord : {"Ctrl", "Alt", "Ctrl+C", "Ctrl+X", "Ctrl+V", "Shift", "R", "I"})
        EXPECT_NE(regions_other.find(keycap(chord)), std::string::npos) << chord;
    // This rules out Alt as a key by itself. A span such as Alt+F7 would not be caught, because
    // its closing mark does not follow Alt directly.
    EXPECT_EQ(regions_mac.find(keycap("Alt")), std::string::npos);
    EXPECT_EQ(regions_other.find(keycap("Option")), std::string::npos);
    const HelpDoc regions = build_page(HelpPage::Regions, {&preset, false});
    // The transform rows are the first five entries of the page's ninth block. A block added
    // before it shifts the index, and std::get then throws unless another table of terms happens
    // to stand there.
    for (std::size_t i = 0; i < 5; ++i) {
        const HelpTerm& row = std::get<block::Terms>(regions.blocks[8]).entries[i];
        // 255 is the value of a row that has no icon.
        EXPECT_NE(row.icon, 255) << row.term;
        // U+E000 is the mark that opens a key span, so the explanation has to begin with the key
        // itself and not mention it later on.
        EXPECT_TRUE(row.description.starts_with("\uE000")) << row.description;
    }

    // The preset's Ctrl+O is not on a Mac page, nor Cmd+O elsewhere.
    EXPECT_EQ(text_of(build_page(HelpPage::QuickTour, {&preset, true})).find(keycap("Ctrl+O")),
              std::string::npos);
    EXPECT_EQ(text_of(build_page(HelpPage::QuickTour, {&preset, false})).find(keycap("Cmd+O")),
              std::string::npos);

    // The menu bar row follows the platform, and nothing else on the page does.
    const std::string mac = text_of(build_page(HelpPage::Welcome, {&preset, true}));
    // Both Welcome pages are built with the same keymap, so a difference between the two texts
    // comes from the platform.
    const std::string other = text_of(build_page(HelpPage::Welcome, {&preset, false}));
    // The program draws its menus in the window on every system, so the Mac reader is told
    // that they are not in the system's menu bar, and that the status icon ends the bar.
    EXPECT_NE(mac.find("not in the system's menu bar"), std::string::npos);
    EXPECT_NE(other.find("menus on the left"), std::string::npos);
    EXPECT_EQ(other.find("system's menu bar"), std::string::npos);
    EXPECT_NE(mac.find("game's name (followed by a dot while there are unsaved changes) and the "
                       "engine's status icon"),
              std::string::npos)
        << mac;
    EXPECT_NE(other.find("and the engine's status icon."), std::string::npos);
    // Nor do a Mac's menus come from the keyboard as the system bar's would.
    const std::string mac_keys = text_of(build_page(HelpPage::Shortcuts, {&preset, true}));
    EXPECT_EQ(mac_keys.find("belongs to the system"), std::string::npos);
    EXPECT_NE(mac_keys.find("have no access letters"), std::string::npos);
    // The engine pages and the board's own pages name no key of the reader's and are the same
    // for every reader.
    for (const HelpPage page : {HelpPage::EngineSetup, HelpPage::EngineStatus,
                                HelpPage::BoardReading, HelpPage::Candidates, HelpPage::LinePreview,
                                HelpPage::BoardMenu, HelpPage::BoardThemes, HelpPage::Stepping})
        EXPECT_EQ(build_page(page, {&preset, true}), build_page(page, {&rebound, false}));
    // The two layer paragraphs of the ownership page choose their wording each on its own: a key
    // for Ownership, none for the dead stones.
    const std::string ownership = text_of(build_page(HelpPage::Ownership, {&unbound, false}));
    // The chord is asked of the same keymap the page was built with, not written out, so a changed
    // preset key does not break the test.
    const auto ownership_key = pages::first_chord({&unbound, false}, Action::ToggleOwnership);
    // An ASSERT, because the next line reads the optional's value and that is undefined when it is
    // empty.
    ASSERT_TRUE(ownership_key);
    EXPECT_NE(ownership.find("Press " + keycap(*ownership_key)), std::string::npos) << ownership;
    // The find bar's own keys stay as they are when Find is rebound.
    const std::string find = text_of(build_page(HelpPage::Find, {&rebound, false}));
    // The map used here has moved the search command to Ctrl+F7, yet these three must still be
    // named, as they belong to the open bar and not to the keymap.
    for (const char* chord : {"Enter", "Shift+Enter", "Esc"})
        EXPECT_NE(find.find(keycap(chord)), std::string::npos) << chord;
    // The layer buttons' rows carry the buttons' icons; no other row of the board's pages has
    // an icon or a swatch, but the engine's blue of the candidates page.
    const HelpDoc menu = build_page(HelpPage::BoardMenu, {&preset, false});
    // blocks[3] is the first T in the page's kinds, with 5 rows, and blocks[8] is the second, with
    // 17. Both loops depend on those positions.
    for (const HelpTerm& row : std::get<block::Terms>(menu.blocks[3]).entries)
        EXPECT_NE(row.icon, 255) << row.term;
    for (const HelpTerm& row : std::get<block::Terms>(menu.blocks[8]).entries)
        EXPECT_EQ(row.icon, 255) << row.term;
}

// The numbers the pages state, each written from the constant the program uses.
TEST(HelpFirstPages, TheNumbersThePagesStateAreTheProgramsOwn) {
    // A number is its own index into this table, so WORDS[3] is "three". "none" fills place 0 to
    // keep the rest in step.
    constexpr std::array<const char*, 6> WORDS{"none", "one", "two", "three", "four", "five"};
    // Stops the build when the limit outgrows the words, where the lookup in the facts below would
    // otherwise read past the end. A higher limit needs more words here.
    static_assert(panels::toasts::DRAWN_AT_MOST < WORDS.size());
    // Default-constructed sections hold the values of a reader who has changed nothing, which is
    // what the pages mean by "by default".
    const settings::EngineSection engine;
    const settings::AnalysisSection analysis;
    const settings::DisplaySection display;
    const settings::UiSection ui;
    // The undo limit and the merge window are members of a history, so a new one is made to read
    // them. The depth for the layout is a constant of its own.
    const ::moriv::game::History game_history;
    // The facts below use value_or(0). Without this stop, a default with no threshold would make
    // them look for a limit of 0 and hide the real change.
    ASSERT_TRUE(display.candidate_threshold);
    // Re-analyze's Only losses keeps the moves whose loss reaches the fourth threshold from the
    // best class's end.
    ASSERT_GE(analysis.thresholds.size(), 4U);
    // The last class is the best one, so with six thresholds this is class 2, reached by counting
    // 5, 4, 3, 2. The subtraction is unsigned and would wrap with fewer than four, which the
    // assertion before it prevents.
    const std::size_t reanalyze_floor = analysis.thresholds.size() - 4;

    // The phrase carries words from around the number, so that a figure such as 500 has to stand
    // in its own sentence and is not satisfied by the same digits elsewhere on the page. The first
    // field appears in the failure's trace.
    struct Fact {
        const char* what;
        HelpPage page;
        std::string phrase;
    };

    namespace limits = windows::settings_window::analysis_limits;
    namespace stops = area_menu;
    const board::ViewOptions board_view;
    // A changed constant changes the phrase while the prose stays as it was, so the test fails
    // until the page is rewritten. Where the prose spells a number in words, as "a quarter" or
    // "half a second", the constant is compared instead, and a mismatch looks for a sentence that
    // says which limit changed. On the sliders the last stop means ∞, so the largest real number
    // is one less; the threshold's stops are tenths of a point, hence the division by 10.
    const Fact facts[] = {
        {"the boards with star points", HelpPage::BoardReading,
         "The dots on a 19×19, 13×13 or 9×9 board. Boards of other sizes have none."},
        {"how many recent moves are numbered at first", HelpPage::BoardReading,
         "how many recent moves are numbered, " + number(board_view.numbers_last) + " at first"},
        {"the widest margin", HelpPage::BoardReading,
         std::string(board::MAX_MARGIN == 25 ? "up to a quarter of the area on each side"
                                             : "the margin's limit changed")},
        {"the widest margin, on the menu page", HelpPage::BoardMenu,
         std::string(board::MAX_MARGIN == 25 ? "at most a quarter of the area on each side"
                                             : "the margin's limit changed")},
        {"the ownership shading's threshold", HelpPage::Ownership,
         "on a scale from " + number(limits::TERRITORY_SHOWN.min) + " to " +
             number(limits::TERRITORY_SHOWN.max) +
             ", a point must be before it is tinted at all; " +
             number(analysis.ownership_threshold) + " by default"},
        {"the ownership shading's strength", HelpPage::Ownership,
         "from " + number(limits::TERRITORY_STRENGTH.min) + " (invisible) to " +
             number(limits::TERRITORY_STRENGTH.max) + " (opaque). The default, " +
             number(analysis.ownership_max_alpha) + ", leaves"},
        {"when a stone is crossed", HelpPage::Ownership,
         "by more than " + i18n::format_fixed(board::DEAD_STONE_MARGIN, 2) + "."},
        {"the visits before crosses", HelpPage::Ownership,
         "with " + number(static_cast<double>(board::DEAD_STONE_VISITS)) + " visits or more"},
        {"when a cross goes", HelpPage::Ownership,
         "falls back under " + i18n::format_fixed(board::DEAD_STONE_KEEP, 2) + ","},
        {"the policy's floor", HelpPage::Policy,
         "less than " + number(board::POLICY_FLOOR * 100.0) + "% draw nothing"},
        {"the candidates a board shows", HelpPage::BoardMenu,
         "1 to " + number(stops::COUNT_ALL_STOP - 1) + ", or ∞ (the default)"},
        {"the candidate threshold", HelpPage::BoardMenu,
         "0 to " + number((stops::THRESHOLD_NONE_STOP - 1) / 10.0) + ", or ∞ for no limit; " +
             number(static_cast<double>(display.candidate_threshold.value_or(0))) + " by default"},
        {"the minimum visits", HelpPage::BoardMenu,
         "0% (draw them all) to " + number(stops::MIN_VISITS_LAST_STOP) + "%; " +
             number(display.candidate_min_visits) + "% by default"},
        {"the move numbers slider", HelpPage::BoardMenu,
         "any number from 1 to " + number(stops::NUMBERS_ALL_STOP - 1) + ", or ∞ for every move"},
        {"autoplay's range", HelpPage::Autoplay,
         "from " + number(limits::AUTOPLAY_INTERVAL.min) + " to " +
             number(limits::AUTOPLAY_INTERVAL.max) + " milliseconds"},
        {"a plain notice's lifetime", HelpPage::Welcome,
         "goes away after " + number(panels::toasts::LIFETIME_SECONDS) + " seconds"},
        {"how many notices show", HelpPage::Welcome,
         std::string("Only the ") + WORDS[panels::toasts::DRAWN_AT_MOST] + " newest show"},
        {"the quick pass", HelpPage::HowAnalysisWorks, number(engine.fast_visits) + " by default"},
        {"the full search", HelpPage::HowAnalysisWorks,
         number(engine.max_visits) + " visits by default"},
        {"the time limit", HelpPage::HowAnalysisWorks,
         "in seconds: " + number(engine.max_time) + " by default"},
        {"the settle change", HelpPage::AnalysisModes,
         number(analysis.settle_winrate_percent) + "% or " + number(analysis.settle_score) +
             " points"},
        {"the settle time and visits", HelpPage::AnalysisModes,
         "at least " + number(analysis.settle_seconds) + " seconds and at least " +
             number(analysis.settle_visits) + " visits"},
        {"the modes' hard limits", HelpPage::AnalysisModes,
         "after " + number(analysis.settle_max_seconds / 60) + " minutes or " +
             number(analysis.settle_max_visits) + " visits"},
        {"what Only losses covers", HelpPage::Reanalyze,
         "classed as an " + lowered(i18n::review_class_name(reanalyze_floor)) + " or worse"},
        {"findings wanted", HelpPage::Findings,
         number(static_cast<double>(analysis.findings_target)) + " by default"},
        {"the lowest class", HelpPage::Findings,
         "may take in. " + i18n::review_class_name(analysis.findings_floor_class) + " by default"},
        {"the only-move margin", HelpPage::Findings,
         number(analysis.highlight_margin) + " points by default"},
        {"the surprise rank", HelpPage::Findings,
         "hard to see: " + number(static_cast<double>(analysis.highlight_prior_rank)) +
             " by default"},
        {"a lead as the program writes it", HelpPage::Numbers,
         i18n::format_lead(3.5) + " means Black is ahead by three and a half points"},
        {"sigma as the program writes it", HelpPage::Numbers,
         "as in " + i18n::format_lead_stdev(3.5, 7.2) + "."},
        {"a loss as the program writes it", HelpPage::Numbers,
         i18n::format_signed_score(-3.0) + " means the player gave away three points, " +
             i18n::format_signed_score(0.4)},
        {"the visits of the engine's moves", HelpPage::GuessMode,
         number(analysis.play_visits) + " unless you change it"},
        {"a guess that finds the best move", HelpPage::GuessMode,
         "less than " + number(board::GUESS_BEST_MARGIN) + " points counts as finding"},
        {"the low-visit cutoff", HelpPage::Candidates,
         number(analysis.low_visits) + " by default, is drawn as a small dot"},
        {"the faintest circle", HelpPage::Candidates,
         number(analysis.candidate_min_opacity_percent) + "% by default"},
        {"the candidate cap", HelpPage::Candidates,
         "(" + number(display.candidate_count) + ", the default, means no cap)"},
        {"the loss filter", HelpPage::Candidates,
         "losing more than " +
             number(static_cast<double>(display.candidate_threshold.value_or(0))) + " points"},
        {"the visits filter", HelpPage::Candidates,
         "less than " + number(display.candidate_min_visits) + "% of the visits"},
        {"the visits as a marker writes them", HelpPage::Candidates,
         "(" + i18n::format_count(1500) + " stands for 1,500)"},
        {"autoplay's pause at first", HelpPage::Autoplay,
         "5,000 milliseconds, " + number(static_cast<double>(ui.autoplay_interval_ms)) +
             " at first"},
        {"the undo depths", HelpPage::UndoRedo,
         "The last " + std::to_string(game_history.limit) + " changes to the game and the last " +
             std::to_string(::moriv::docking::LAYOUT_HISTORY_LIMIT) + " changes to the layout"},
        {"the typing burst", HelpPage::UndoRedo,
         std::string(game_history.merge_window == std::chrono::milliseconds(500)
                         ? "less than half a second apart"
                         : "the merge window changed")},
    };
    // The star points: the three sizes the reading page names, and no other square board.
    std::vector<int> starred;
    // The sizes are collected as int, since a vector of uint8_t would print as characters when the
    // comparison fails. Both ends, 2 and 25, are tried.
    for (std::uint8_t size = 2; size <= 25; ++size) {
        ::moriv::game::BoardGeometry g;
        // Rows and columns get the same size, so square boards alone are covered here.
        g.columns = g.rows = size;
        if (!::moriv::game::geometry::star_points(g).empty())
            starred.push_back(size);
    }
    EXPECT_EQ(starred, (std::vector<int>{9, 13, 19}));
    // The board menu's cap reads ∞ at its default, and the layers the pages call on at first
    // are the board's defaults.
    EXPECT_EQ(stops::candidate_count_stop(display.candidate_count), stops::COUNT_ALL_STOP);
    EXPECT_TRUE(board_view.candidates && board_view.coordinates && board_view.variation_letters);
    // The values are joined by "or", so one layer that is on at first is enough to fail the line.
    EXPECT_FALSE(board_view.ownership || board_view.policy || board_view.eval_dots ||
                 board_view.death_marks);
    EXPECT_EQ(board_view.numbers, board::MoveNumbers::Off);
    EXPECT_TRUE(board_view.next_move && board_view.buttons);
    EXPECT_FALSE(board_view.hover_pv);
    // A lead under one twentieth of a point is Even, as the score lead paragraph says.
    EXPECT_EQ(i18n::format_lead(0.049), i18n::tr("units-lead-even"));
    // The limit itself is already a lead: 0.049 reads as even and 0.05 does not.
    EXPECT_NE(i18n::format_lead(0.05), i18n::tr("units-lead-even"));
    // The class rows, best first: each names its class and states its bounds, the built-in
    // thresholds in words.
    const std::map<double, std::string> in_words{{0.5, "half a point"},
                                                 {1.5, "one and a half"},
                                                 {3.0, "three"},
                                                 {6.0, "six"},
                                                 {12.0, "twelve"}};
    // The class table needs a keymap only because every page is built from one; its terms and
    // bounds do not come from the keys.
    const Keymap preset = input::keymap::keymap_for(KeyPreset::Katrain, {});
    const HelpDoc classes = build_page(HelpPage::MistakeClasses, {&preset, false});
    const auto& rows = std::get<block::Terms>(classes.blocks[3]).entries;
    // The loop uses the row count to index the thresholds, so a difference in size has to end the
    // test here and not read outside the array.
    ASSERT_EQ(rows.size(), analysis.thresholds.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The page lists the best class first and the settings the worst first, so the index runs
        // backwards: of six rows, row 0 is class 5 and row 5 is class 0.
        const std::size_t index = rows.size() - 1 - row;
        SCOPED_TRACE(rows[row].term);
        EXPECT_EQ(rows[row].term, i18n::review_class_name(index));
        const double lower = analysis.thresholds[index];
        // A class starts at its own threshold. The best row is left out, as its lower bound is not
        // among the amounts listed in words.
        if (index + 1 < rows.size()) {
            // The lookup is by exact double, which works because halves and whole numbers are
            // stored exactly. A default outside the table stops here and prints its value, where
            // at() would throw without saying which one it was.
            ASSERT_TRUE(in_words.contains(lower)) << lower;
            EXPECT_NE(rows[row].description.find(in_words.at(lower)), std::string::npos);
        }
        // A class ends where the next worse one starts, and the worst has no upper end. A row
        // between 6 and 12 must therefore contain both "six" and "twelve".
        if (index > 0) {
            const double upper = analysis.thresholds[index - 1];
            ASSERT_TRUE(in_words.contains(upper)) << upper;
            EXPECT_NE(rows[row].description.find(in_words.at(upper)), std::string::npos);
        }
        // Every class row needs a swatch, while the exact colour is compared just for the first
        // and the last row, further down.
        EXPECT_TRUE(rows[row].swatch);
    }
    // The engine's choice is the board's blue.
    const HelpDoc candidates = build_page(HelpPage::Candidates, {&preset, false});
    EXPECT_EQ(std::get<block::Terms>(candidates.blocks[2]).entries[0].swatch, 0x3287F5FFU);
    // The swatches are the built-in colours: Best teal, Blunder red.
    EXPECT_EQ(rows.front().swatch, 0x1C968CFFU);
    EXPECT_EQ(rows.back().swatch, 0xD82D2DFFU);

    // The scheduler's own defaults are the settings' defaults the pages state.
    const ::moriv::engine::SchedulerSettings scheduler;
    // The scheduler and the settings each carry defaults of their own, and the pages quote those
    // of the settings. If one side changed alone, the prose could agree with the settings and
    // still not describe the scheduler. full_visits and max_visits are the same limit under two
    // names.
    EXPECT_EQ(scheduler.fast_visits, engine.fast_visits);
    EXPECT_EQ(scheduler.full_visits, engine.max_visits);
    EXPECT_EQ(scheduler.max_time, engine.max_time);
    const Keymap km = input::keymap::keymap_for(KeyPreset::Katrain, {});
    for (const Fact& f : facts) {
        SCOPED_TRACE(f.what);
        // An EXPECT in the loop, so one run reports every phrase that no longer matches. The pages
        // are built with the preset's keys and not for a Mac; a phrase here must not depend on
        // either.
        EXPECT_NE(text_of(build_page(f.page, {&km, false})).find(f.phrase), std::string::npos)
            << f.phrase;
    }
}

// The line page's menu row names its sample point, D4 of a 9×9 board, as the reader's board
// edges write it; the rest of the page stays the same.
TEST(HelpFirstPages, TheLinePageNamesItsSamplePointInTheReadersCoordinateStyle) {
    const Keymap km = input::keymap::keymap_for(KeyPreset::Katrain, {});

    struct Case {
        // The name under which the style is set. D4 is the fourth column and the fourth row from
        // the bottom of nine, which is the sixth from the top (9 - 4 + 1), hence D6. The kanji
        // style writes the column as a digit and that same row as the character for six.
        const char* setting;
        const char* point;
    };

    std::vector<std::string> others;
    for (const Case& c :
         {Case{"", "D4"}, Case{"gtp", "D4"}, Case{"from-top", "D6"}, Case{"kanji", "4-\u516d"}}) {
        SCOPED_TRACE(c.setting);
        // Has to come before build_page, which writes the point into the text while building. The
        // page context has no field for the style, so it is passed through this program-wide
        // setting.
        i18n::coordinates::set_style_setting(c.setting);
        const HelpDoc doc = build_page(HelpPage::LinePreview, {&km, false});
        // The page's one bulleted list is its seventh block, the B in its kinds, and has two
        // items, of which this is the second.
        const auto& item = std::get<block::Bullets>(doc.blocks[6]).items[1];
        EXPECT_NE(item.find(label("Add " + std::string(c.point) + "'s Variation")),
                  std::string::npos)
            << item;
        // The item that is meant to differ is cut out so that what remains can be compared between
        // styles. text_of copies each list item unchanged, so find is sure to meet it; erase would
        // throw if it did not.
        std::string rest = text_of(doc);
        rest.erase(rest.find(item), item.size());
        others.push_back(rest);
    }
    // The setting outlives the loop, so it goes back to the first case's value; otherwise pages
    // built by later tests would carry the last style tried.
    i18n::coordinates::set_style_setting("");
    // Comparing with the first result is enough, since texts equal to the same one are equal to
    // each other. A second place on the page that followed the coordinate style would show up
    // here.
    for (const std::string& rest : others)
        EXPECT_EQ(rest, others.front());
}

// The words are taken from the pages' prose, so rewriting a page can drop the one listed for it;
// the entry then needs another word from the new text. A word may also belong to another page's
// subject, as ownership does here for the line page.
TEST(HelpFirstPages, AWordOfAPageBodyFindsThePageWithASnippet) {
    page_checks::expect_body_words_find_their_pages({{"metered", HelpPage::EngineSetup},
                                                     {"notices", HelpPage::Welcome},
                                                     {"middle-click", HelpPage::QuickTour},
                                                     {"lit", HelpPage::UsingHelp},
                                                     {"ko", HelpPage::BoardReading},
                                                     {"ownership", HelpPage::LinePreview},
                                                     {"tesuji", HelpPage::Policy},
                                                     {"walnut", HelpPage::BoardThemes},
                                                     {"fork", HelpPage::Variations},
                                                     {"collapsed", HelpPage::Find},
                                                     {"wheel", HelpPage::Stepping}});
}

}  // namespace
}  // namespace moriv::app::help
