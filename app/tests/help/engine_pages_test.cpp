// The engine chapter's pages: each page's blocks in their kinds and order, every text found in
// the English catalogue, the limits the pages state against the program's own constants, and
// the buttons of the pages that have them handing their commands back to the program.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "moriv/engine/engine_log.h"
#include "moriv/engine/process.h"

#include "help/book.h"
#include "help/examples/figures.h"
#include "help/page_checks.h"
#include "help/pages/text.h"
#include "help/window.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "windows/engine_setup/engine_tab.h"

namespace moriv::app::help::engine_pages_test {
namespace {

using input::actions::Action;
namespace km = input::keymap;

// The kinds of a page's blocks in order, as the variant's indices: S(ubheading), P(aragraph),
// N (steps), B(ullets), T(erms), C(ommand table), I (tip), W(arning), F(igure), K (command
// buttons), A (see also).
std::string kinds(const HelpDoc& doc) {
    static constexpr char LETTERS[] = "SPNBTCIWFKA";
    std::string out;
    for (const HelpBlock& b : doc.blocks)
        out += LETTERS[b.index()];
    return out;
}

using page_checks::texts_of;

template <typename T>
const T& nth(const HelpDoc& doc, std::size_t i) {
    return std::get<T>(doc.blocks.at(i));
}

struct PageCase {
    HelpPage page;
    const char* kinds;
    std::vector<std::size_t>
        list_sizes;  // the sizes of its lists (terms, steps, buttons), in order
    std::vector<HelpPage> see_also;
};

class EnginePages : public ::testing::Test {
protected:
    void SetUp() override { i18n::set_locales({"en"}); }

    // A build whose installer brings an engine and that can download others: the engine
    // pages in their fullest form.
    HelpDoc build(HelpPage page) const {
        return build_page(page, PageContext{&keys_, false, {true, true}});
    }

    km::Keymap keys_ = km::keymap_for(km::KeyPreset::Katrain, {});
};

TEST_F(EnginePages, EachPageHasItsBlocksInOrderAndEveryTextIsInTheCatalogue) {
    const std::vector<PageCase> cases = {
        {HelpPage::EngineWindow,
         "KSTSPSPFTSNPSPTSTSPFIA",
         {1, 4, 7, 3, 7, 7},
         {HelpPage::Models, HelpPage::KatagoOptions, HelpPage::EngineLogs,
          HelpPage::Troubleshooting, HelpPage::EngineStatus, HelpPage::Updates}},
        {HelpPage::Models,
         "PPFSTSNSTIA",
         {7, 3, 5},
         {HelpPage::EngineWindow, HelpPage::Reanalyze, HelpPage::Updates,
          HelpPage::Troubleshooting}},
        {HelpPage::KatagoOptions,
         "PFSTSNWIA",
         {6, 3},
         {HelpPage::EngineWindow, HelpPage::SettingsAnalysis, HelpPage::EngineLogs}},
        {HelpPage::EngineLogs,
         "PFTSTPSNWA",
         {3, 4, 3},
         {HelpPage::Troubleshooting, HelpPage::Logs, HelpPage::Feedback}},
        {HelpPage::Troubleshooting,
         "PFSTSNKA",
         {13, 2, 2},
         {HelpPage::EngineStatus, HelpPage::EngineWindow, HelpPage::EngineLogs,
          HelpPage::EngineSetup}},
        {HelpPage::Updates,
         "PPPFSPTSTPIA",
         {3, 3},
         {HelpPage::EngineWindow, HelpPage::Models, HelpPage::Troubleshooting}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(page_title(c.page));
        const HelpDoc doc = build(c.page);
        EXPECT_EQ(kinds(doc), c.kinds);
        std::vector<std::size_t> sizes;
        for (const HelpBlock& b : doc.blocks) {
            if (const auto* t = std::get_if<block::Terms>(&b))
                sizes.push_back(t->entries.size());
            else if (const auto* s = std::get_if<block::Steps>(&b))
                sizes.push_back(s->items.size());
            else if (const auto* k = std::get_if<block::CommandButtons>(&b))
                sizes.push_back(k->commands.size());
        }
        EXPECT_EQ(sizes, c.list_sizes);
        EXPECT_EQ(std::get<block::SeeAlso>(doc.blocks.back()).pages, c.see_also);
        for (const std::string& t : texts_of(doc)) {
            EXPECT_EQ(t.find('['), std::string::npos) << t;
            EXPECT_FALSE(t.empty());
        }
        // Not the being-written stand-in, and every term plain.
        EXPECT_EQ(doc.lead.find("being written"), std::string::npos);
        for (const HelpBlock& b : doc.blocks) {
            if (const auto* t = std::get_if<block::Terms>(&b)) {
                for (const HelpTerm& e : t->entries) {
                    EXPECT_FALSE(e.swatch);
                    EXPECT_EQ(e.icon, 255);
                }
            }
        }
    }
}

// The limits the pages state are the program's own.
TEST_F(EnginePages, TheLimitsThePagesStateAreTheProgramsOwn) {
    const HelpDoc logs = build(HelpPage::EngineLogs);
    EXPECT_NE(nth<block::Paragraph>(logs, 5).text.find("last 5,000 lines"), std::string::npos)
        << nth<block::Paragraph>(logs, 5).text;
    EXPECT_EQ(moriv::engine::EngineLog::MAX_LINES, 5000u);
    const HelpDoc trouble = build(HelpPage::Troubleshooting);
    const std::string restarts = nth<block::Terms>(trouble, 3).entries.at(2).description;
    EXPECT_NE(
        restarts.find("up to " + std::to_string(moriv::engine::RESTART_BUDGET) + " times in " +
                      std::to_string(moriv::engine::RESTART_WINDOW.count() / 60) + " minutes"),
        std::string::npos)
        << restarts;

    // The memory row: a quarter of the memory, at most 16 GB, from 1 GB to four fifths.
    constexpr std::uint64_t GIB = std::uint64_t{1} << 30;
    namespace es = windows::engine_setup;
    EXPECT_EQ(es::memory_bounds(8 * GIB).fallback, 2 * GIB);
    EXPECT_EQ(es::memory_bounds(8 * GIB).maximum, 4 * (8 * GIB / 5));
    EXPECT_EQ(es::memory_bounds(8 * GIB).minimum, GIB);
    EXPECT_EQ(es::memory_bounds(256 * GIB).fallback, 16 * GIB);
    const HelpDoc window = build(HelpPage::EngineWindow);
    const std::string memory = nth<block::Terms>(window, 16).entries.at(5).description;
    EXPECT_NE(memory.find("a quarter of the computer's memory, at most 16 GB"), std::string::npos)
        << memory;
    EXPECT_NE(memory.find("from 1 GB to four fifths"), std::string::npos) << memory;
}

TEST_F(EnginePages, TroubleshootingNamesTheWindowsOwnControlsAndASampleVersion) {
    const HelpDoc doc = build(HelpPage::Troubleshooting);
    const auto& problems = nth<block::Terms>(doc, 3).entries;
    EXPECT_EQ(problems.at(0).term, "No engine");
    EXPECT_NE(problems.at(0).description.find("\uE002Set up an engine…\uE003"), std::string::npos);
    EXPECT_NE(problems.at(1).description.find("\uE002Use the CPU backend\uE003"),
              std::string::npos);
    // A start that stays silent is stopped at the limit the program keeps, with the popover's
    // own buttons.
    EXPECT_EQ(problems.at(3).term, "The engine does not answer");
    EXPECT_NE(problems.at(3).description.find("for 120 seconds after it starts"), std::string::npos)
        << problems.at(3).description;
    EXPECT_NE(problems.at(3).description.find("\uE002Choose…\uE003 opens the Engine tab"),
              std::string::npos);
    EXPECT_NE(problems.at(3).description.find("\uE002Try again\uE003"), std::string::npos);
    EXPECT_EQ(problems.at(9).term, "Needs KataGo 1.18.2 or later");
    EXPECT_EQ(nth<block::CommandButtons>(doc, 6).commands,
              (std::vector<Action>{Action::ShowEngineSetup, Action::ReportBug}));
    // The page has no key chords: another keymap builds the same page.
    const km::Keymap other = km::keymap_for(km::KeyPreset::Sabaki, {});
    EXPECT_EQ(build_page(HelpPage::Troubleshooting, PageContext{&other, true, {true, true}}), doc);
}

TEST_F(EnginePages, UpdatesNamesTheStripsOwnButtonsAndWhereItsSettingsAre) {
    const HelpDoc doc = build(HelpPage::Updates);
    const auto terms = [&](std::size_t i) {
        std::vector<std::string> out;
        for (const HelpTerm& e : nth<block::Terms>(doc, i).entries)
            out.push_back(e.term);
        return out;
    };
    EXPECT_EQ(terms(6), (std::vector<std::string>{"Install…", "Ignore this build", "Dismiss"}));
    EXPECT_EQ(terms(8),
              (std::vector<std::string>{"Update and restart", "Download", "Ignore this version"}));
    for (const std::string& label :
         {std::string("\uE002Check for updates automatically\uE003"),
          std::string("\uE002Engine\uE003"), pages::menu_path(Action::ShowEngineSetup)})
        EXPECT_NE(doc.lead.find(label), std::string::npos) << label << " in " << doc.lead;
    const std::string& now = nth<block::Paragraph>(doc, 0).text;
    EXPECT_NE(now.find(pages::menu_path(Action::CheckForUpdates)), std::string::npos) << now;
    EXPECT_NE(now.find(pages::menu_path(Action::ShowLogs)), std::string::npos) << now;
    const std::string& channel = nth<block::Paragraph>(doc, 1).text;
    for (const char* label : {"\uE002Channel\uE003", "\uE002Stable\uE003", "\uE002Beta\uE003"})
        EXPECT_NE(channel.find(label), std::string::npos) << label << " in " << channel;
    EXPECT_EQ(nth<block::Figure>(doc, 3).figure,
              (HelpFigure{static_cast<std::uint8_t>(examples::Family::Engine), 6}));
    // The page has no key chords: another keymap builds the same page.
    const km::Keymap other = km::keymap_for(km::KeyPreset::Sabaki, {});
    EXPECT_EQ(build_page(HelpPage::Updates, PageContext{&other, true, {true, true}}), doc);
}

// The reader clicks each button of a page with command buttons; the window hands each command
// back, in the order clicked, and stays on the page.
TEST_F(EnginePages, EachPagesButtonsHandTheirCommandsBack) {
    struct Case {
        HelpPage page;
        std::vector<Action> buttons;
    };

    const Case cases[] = {
        {HelpPage::Troubleshooting, {Action::ShowEngineSetup, Action::ReportBug}},
        {HelpPage::SavedLayouts, {Action::SaveLayout}},
        {HelpPage::PanelGameInfo, {Action::ShowGameInfo}},
        {HelpPage::Feedback, {Action::ReportBug, Action::MakeSuggestion}},
        {HelpPage::Translate, {Action::ShowTranslate}},
    };
    access::set_listening(true);
    // Tall enough that the whole page shows without scrolling.
    testing::HeadlessImgui ui{{1100, 6000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(page_title(c.page));
        HelpWindow w;
        bool open = false;
        open_at(w, open, c.page);
        std::vector<Action> handed;
        const auto frame = [&] {
            ui.frame([&] {
                access::begin_frame();
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize({1100, 6000});
                ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
                for (const Action a : show(w, keys_, false))
                    handed.push_back(a);
                ImGui::End();
                access::end_frame();
            });
        };
        const auto click = [&](const std::string& name) {
            frame();
            for (const access::Node& n : access::last_frame()) {
                if (n.role != access::Role::Button || n.name != name || !n.bounds)
                    continue;
                const ImVec2 at{n.bounds->x + n.bounds->width / 2,
                                n.bounds->y + n.bounds->height / 2};
                ui.pointer(at, false);
                frame();
                ui.pointer(at, true);
                frame();
                ui.pointer(at, false);
                frame();
                return true;
            }
            return false;
        };
        frame();
        for (const Action a : c.buttons)
            ASSERT_TRUE(click(input::actions::texts(a).first));
        EXPECT_EQ(handed, c.buttons);
        EXPECT_EQ(w.page, c.page);
    }
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app::help::engine_pages_test
