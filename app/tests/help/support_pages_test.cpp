// The Help and feedback chapter's pages: the Shortcuts page's command groups, its Esc item and
// its platform's variants, and the Settings-tab breadcrumb.
#include <gtest/gtest.h>

#include "help/book.h"
#include "help/page_checks.h"
#include "help/pages/support.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "logs.h"

namespace moriv::app::help::support_pages_test {
namespace {

using input::actions::Action;
namespace km = input::keymap;

// Dereferences the result without a check, so it is only for literals known to parse.
km::KeyChord chord_of(const char* text) {
    return *km::parse_shortcut(text);
}

class SupportPages : public ::testing::Test {
protected:
    // The tests compare English wording, so the language is set anew before each of them, whatever
    // an earlier test left.
    void SetUp() override { i18n::set_locales({"en"}); }

    // Static, so that lambdas which capture nothing can call it too. The context holds the
    // keymap's address, so the keymap has to live through the call.
    static HelpDoc shortcuts(const km::Keymap& keys, bool apple = false) {
        return build_page(HelpPage::Shortcuts, PageContext{&keys, apple});
    }
};

TEST_F(SupportPages, TheBreadcrumbNamesTheTabByTheMenuThatHoldsSettings) {
    EXPECT_EQ(pages::menu_breadcrumb("Shortcuts"),
              "\uE002Edit \u203a Settings\u2026 \u203a Shortcuts\uE003");
}

TEST_F(SupportPages, ShortcutsListsEveryCommandGroupInOrderAndSkipsAnEmptyOne) {
    const km::Keymap keys = km::keymap_for(km::KeyPreset::Katrain, {});
    const HelpDoc doc = shortcuts(keys);
    const std::vector<input::actions::CommandGroup> groups = input::actions::command_groups();
    ASSERT_EQ(groups.size(), 13u);
    // Twenty-six fixed blocks, two for each group and the closing links: 26 + 26 + 1 = 53. Group g
    // has its heading at 26 + 2g and its table at 27 + 2g, so the last group, 12, stands at 50 and
    // 51 and the links at 52. A block added to the fixed part moves all of these.
    ASSERT_EQ(doc.blocks.size(), 26u + 2 * groups.size() + 1);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(std::get<block::Subheading>(doc.blocks.at(26 + 2 * g)).text, groups[g].title);
        EXPECT_EQ(std::get<block::CommandTable>(doc.blocks.at(27 + 2 * g)).commands,
                  input::actions::group_actions(groups[g]));
    }
    // One entry for each preset, so a new preset without a description on this page fails here.
    EXPECT_EQ(std::get<block::Terms>(doc.blocks.at(2)).entries.size(), km::PRESET_COUNT);
    EXPECT_EQ(std::get<block::Terms>(doc.blocks.at(2)).entries.at(9).term, "AI Sensei");
    EXPECT_EQ(
        std::get<block::SeeAlso>(doc.blocks.back()).pages,
        (std::vector<HelpPage>{HelpPage::SettingsKeys, HelpPage::UsingHelp, HelpPage::Stepping}));
    EXPECT_EQ(std::get<block::CommandButtons>(doc.blocks.at(7)).commands,
              (std::vector<Action>{Action::ShowShortcuts, Action::ShowSettings}));

    // A group of separators alone gives no heading and no table.
    const std::vector<input::actions::CommandGroup> sample = {
        {"First", {Action::Undo, std::nullopt, Action::Redo}},
        {"Empty", {std::nullopt}},
        {"Last", {Action::Pass}},
    };
    const std::vector<HelpBlock> blocks = pages::support::command_group_blocks(sample);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(std::get<block::Subheading>(blocks[0]).text, "First");
    EXPECT_EQ(std::get<block::CommandTable>(blocks[1]).commands,
              (std::vector<Action>{Action::Undo, Action::Redo}));
    EXPECT_EQ(std::get<block::Subheading>(blocks[2]).text, "Last");
}

TEST_F(SupportPages, TheEscItemFollowsTheFirstPlainEscBinding) {
    // The Esc list is block 16. Its first five items are there for any keymap, and a sixth is
    // added when a command is bound to Esc alone.
    const auto esc_items = [](const km::Keymap& keys) {
        return std::get<block::Bullets>(shortcuts(keys).blocks.at(16)).items;
    };

    struct Case {
        const char* name;
        std::vector<km::KeyBinding> bindings;
        std::optional<std::string> command;  // the label the sixth item names
    };

    // In the last case Ctrl+Esc comes first but is passed over for its modifier. Of the two plain
    // Esc bindings the earlier one wins, so the item names Stop All and not Focus Mode.
    const std::vector<Case> cases = {
        {"nothing on Esc", {{chord_of("F1"), Action::ShowHelp}}, std::nullopt},
        {"Shift+Esc only", {{chord_of("Shift+Escape"), Action::StopAll}}, std::nullopt},
        {"Ctrl+Esc then Esc",
         {{chord_of("Ctrl+Escape"), Action::ShowHelp},
          {chord_of("Escape"), Action::StopAll},
          {chord_of("Escape"), Action::FocusMode}},
         i18n::tr("menu-stop-all")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        km::Keymap keys;
        keys.bindings = c.bindings;
        const std::vector<std::string> items = esc_items(keys);
        // An ASSERT, because items[5] is read below only when a sixth item is expected.
        ASSERT_EQ(items.size(), c.command ? 6u : 5u);
        if (c.command) {
            EXPECT_NE(items[5].find("\uE002" + *c.command + "\uE003"), std::string::npos)
                << items[5];
        }
    }
}

TEST_F(SupportPages, TheAreaKeysSayWhichOfThemACommandTakes) {
    // The paragraphs of the page that name F6, in order.
    const auto f6_paragraphs = [](const km::Keymap& keys) {
        // Found by their text and not by block number, because the note is there for some keymaps
        // only.
        std::vector<std::string> out;
        for (const HelpBlock& b : shortcuts(keys).blocks) {
            if (const auto* p = std::get_if<block::Paragraph>(&b);
                p != nullptr && p->text.find("F6") != std::string::npos)
                out.push_back(p->text);
        }
        return out;
    };

    struct Case {
        const char* name;
        km::Keymap keys;
        const char* taken;  // the keys the note names; none: no note
    };

    // Both area keys are taken, so the note has to name the two of them, in this order.
    km::Keymap both;
    both.bindings = {{chord_of("F6"), Action::ShowHelp}, {chord_of("Shift+F6"), Action::Undo}};
    // F6 with Ctrl is a different chord from F6 or Shift+F6, so it takes nothing away and brings
    // no note.
    km::Keymap ctrl;
    ctrl.bindings = {{chord_of("Ctrl+F6"), Action::ShowHelp}};
    for (const Case& c :
         {Case{"KaTrain's keys", km::keymap_for(km::KeyPreset::Katrain, {}), nullptr},
          Case{"F6 with Ctrl only", ctrl, nullptr},
          Case{"CGoban's circle tool on F6", km::keymap_for(km::KeyPreset::Cgoban, {}), "F6"},
          Case{"both", both, "F6, Shift+F6"}}) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> texts = f6_paragraphs(c.keys);
        // Where Tab goes in the main window, then what F6 and Shift+F6 do, then the note.
        ASSERT_EQ(texts.size(), c.taken != nullptr ? 3U : 2U);
        EXPECT_NE(texts[1].find("Shift+F6"), std::string::npos) << texts[1];
        if (c.taken != nullptr) {
            // The marks around key caps lie outside ASCII, so each of their UTF-8 bytes is 0x80 or
            // more. Dropping those bytes turns two marked caps with a comma between them into "F6,
            // Shift+F6". The cast matters where char is signed, since such bytes would be negative
            // there and pass the test.
            std::string plain;
            for (const char ch : texts[2]) {
                if (static_cast<unsigned char>(ch) < 0x80)
                    plain += ch;
            }
            EXPECT_NE(plain.find(c.taken), std::string::npos) << texts[2];
        }
    }
}

TEST_F(SupportPages, ShortcutsFollowsARebindingAndTheMacFlag) {
    km::Keymap keys;
    // Cmd and Ctrl are one modifier in a stored chord, and the platform flag decides how it is
    // written: the same binding reads Ctrl+K on a PC and Cmd+K on a Mac.
    keys.bindings = {{chord_of("Cmd+K"), Action::ShowShortcuts}};
    const auto window_text = [](const HelpDoc& doc) {
        return std::get<block::Paragraph>(doc.blocks.at(6)).text;
    };
    EXPECT_NE(window_text(shortcuts(keys)).find("\uE000Ctrl+K\uE001"), std::string::npos);
    EXPECT_NE(window_text(shortcuts(keys, true)).find("\uE000Cmd+K\uE001"), std::string::npos)
        << window_text(shortcuts(keys, true));
    keys.bindings = {{chord_of("F7"), Action::ShowShortcuts}};
    EXPECT_NE(window_text(shortcuts(keys)).find("\uE000F7\uE001"), std::string::npos);
    // Without a key the page names the menu row.
    keys.bindings.clear();
    EXPECT_NE(window_text(shortcuts(keys)).find("\uE002Help \u203a Keyboard Shortcuts\uE003"),
              std::string::npos)
        << window_text(shortcuts(keys));

    // Both pages are built from the same keymap, empty by now, so every difference between them
    // comes from the platform flag alone.
    const HelpDoc pc = shortcuts(keys, false);
    const HelpDoc mac = shortcuts(keys, true);
    const auto typing = [](const HelpDoc& d) {
        // get throws if the block is of another kind and at throws past the end, so a page whose
        // blocks have moved fails the test instead of reading the wrong one.
        return std::get<block::Bullets>(d.blocks.at(10)).items.at(0);
    };
    const auto menus = [](const HelpDoc& d) {
        return std::get<block::Paragraph>(d.blocks.at(13)).text;
    };
    EXPECT_NE(typing(pc).find("Ctrl or Alt"), std::string::npos);
    EXPECT_NE(typing(mac).find("Cmd, Ctrl or Option"), std::string::npos);
    EXPECT_NE(menus(pc).find("F10"), std::string::npos);
    // A Mac's menus are in the window's bar too, without the access keys.
    EXPECT_NE(menus(mac).find("no access letters"), std::string::npos);
    EXPECT_EQ(menus(mac).find("F10"), std::string::npos);
    // The Esc key cap is the same on both.
    EXPECT_EQ(std::get<block::Paragraph>(pc.blocks.at(15)),
              std::get<block::Paragraph>(mac.blocks.at(15)));
    // The lead, the paragraphs and the bullets of both platforms' pages are searched for a
    // bracket; blocks of other kinds are not looked at here.
    for (const HelpDoc* d : {&pc, &mac}) {
        EXPECT_EQ(d->lead.find('['), std::string::npos);
        for (const HelpBlock& b : d->blocks) {
            if (const auto* p = std::get_if<block::Paragraph>(&b)) {
                EXPECT_EQ(p->text.find('['), std::string::npos) << p->text;
            }
            if (const auto* l = std::get_if<block::Bullets>(&b)) {
                for (const std::string& item : l->items)
                    EXPECT_EQ(item.find('['), std::string::npos) << item;
            }
        }
    }
}

TEST_F(SupportPages, TheLogPageStatesTheRingsSizeAndTheFilterVariable) {
    const km::Keymap keys = km::keymap_for(km::KeyPreset::Katrain, {});
    const HelpDoc doc = build_page(HelpPage::Logs, PageContext{&keys, false});
    ASSERT_EQ(doc.blocks.size(), 8u);
    EXPECT_EQ(doc.lead.rfind("\uE002Help \u203a Logs\uE003", 0), 0u) << doc.lead;
    // The page writes the number out in its text, so the constant is pinned beside the sentence:
    // changing the ring's size means changing the wording as well.
    EXPECT_EQ(logs::RING_CAPACITY, 2000u);
    EXPECT_NE(std::get<block::Paragraph>(doc.blocks.at(3)).text.find("last 2,000 lines"),
              std::string::npos);
    // The variable's name comes from the logging code, so renaming it there without changing the
    // page fails here.
    EXPECT_NE(std::get<block::Paragraph>(doc.blocks.at(4)).text.find(logs::LEVEL_VARIABLE),
              std::string::npos);
    EXPECT_EQ(std::get<block::Terms>(doc.blocks.at(2)).entries.at(1).term, "Copy");
    EXPECT_EQ(std::get<block::CommandButtons>(doc.blocks.at(6)).commands,
              (std::vector<Action>{Action::ShowLogs, Action::ReportBug}));
    EXPECT_EQ(std::get<block::SeeAlso>(doc.blocks.at(7)).pages,
              (std::vector<HelpPage>{HelpPage::EngineLogs, HelpPage::Feedback,
                                     HelpPage::Troubleshooting}));
}

TEST_F(SupportPages, TheScreenReaderPageQuotesTheNamesAndTheReadersKeys) {
    km::Keymap keys;
    // Only one command has a key, so a single paragraph can show both forms: a key cap for the
    // bound command and a menu path for the unbound one.
    keys.bindings = {{chord_of("Left"), Action::StepBack}};
    const HelpDoc doc = build_page(HelpPage::ScreenReaders, PageContext{&keys, false});
    ASSERT_EQ(doc.blocks.size(), 12u);
    const auto text = [&doc](std::size_t i) {
        return std::get<block::Paragraph>(doc.blocks.at(i)).text;
    };
    EXPECT_NE(text(0).find("\uE002Board area\uE003"), std::string::npos) << text(0);
    EXPECT_NE(text(0).find("\uE002Comment area\uE003"), std::string::npos);
    EXPECT_NE(text(2).find("\uE002" + i18n::tr("board-access-name") + "\uE003"), std::string::npos);
    // The bound key as a key cap, the unbound one by its menu row.
    EXPECT_NE(text(5).find("\uE000Left\uE001"), std::string::npos) << text(5);
    EXPECT_NE(text(5).find("\uE002Navigate \u203a"), std::string::npos) << text(5);
    // This page is made of headings and running text alone; a table, a list or buttons would fail
    // here.
    for (const HelpBlock& b : doc.blocks) {
        EXPECT_TRUE(std::holds_alternative<block::Subheading>(b) ||
                    std::holds_alternative<block::Paragraph>(b));
    }
}

// The feedback and translation pages: their blocks in kinds, order and sizes, every text in the
// English catalogue, what a report carries as the report code makes it, and their buttons.
TEST_F(SupportPages, FeedbackAndTranslateHaveTheirBlocksAndSayWhatAReportCarries) {
    // kinds has one letter for each block, in order, so its length is also the number of blocks:
    // 15 for Feedback and 11 for Translate. The block numbers read after the loop can be checked
    // against it: letter 10 of the Feedback string is T, its Terms, and letter 9 is P, a
    // Paragraph, both counted from 0.
    struct Case {
        HelpPage page;
        const char* kinds;
        std::vector<std::size_t> lists;
        std::vector<Action> buttons;
    };

    const Case cases[] = {
        {HelpPage::Feedback,
         "PFHNPHTIHPTPWUS",
         {4, 3, 3, 2, 3},
         {Action::ReportBug, Action::MakeSuggestion}},
        {HelpPage::Translate, "PFTHNPHTIUS", {5, 4, 5, 1, 2}, {Action::ShowTranslate}},
    };
    const km::Keymap keys = km::keymap_for(km::KeyPreset::Katrain, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(page_title(c.page));
        const HelpDoc doc = build_page(c.page, PageContext{&keys, false});
        EXPECT_EQ(page_checks::kinds_of(doc), c.kinds);
        EXPECT_EQ(page_checks::list_sizes(doc), c.lists);
        // The lead must not be the text shown for a page that is still to be written.
        EXPECT_NE(doc.lead, i18n::tr("help-page-being-written"));
        for (const std::string& t : page_checks::texts_of(doc)) {
            EXPECT_FALSE(t.empty());
            EXPECT_EQ(t.find('['), std::string::npos) << t;
        }
        for (const HelpBlock& b : doc.blocks) {
            if (const auto* k = std::get_if<block::CommandButtons>(&b)) {
                EXPECT_EQ(k->commands, c.buttons);
            }
        }
        // No key chord: another keymap on another platform builds the same page.
        const km::Keymap other = km::keymap_for(km::KeyPreset::Sabaki, {});
        EXPECT_EQ(build_page(c.page, PageContext{&other, true}), doc);
    }
    const HelpDoc feedback = build_page(HelpPage::Feedback, PageContext{&keys, false});
    // The engine report masks every path, and the settings path is the General tab's.
    const auto& automatic = std::get<block::Terms>(feedback.blocks.at(10)).entries;
    EXPECT_NE(automatic.at(0).description.find("\"<path>\""), std::string::npos);
    EXPECT_NE(std::get<block::Paragraph>(feedback.blocks.at(9))
                  .text.find("\uE002Edit \u203a Settings\u2026 \u203a General\uE003"),
              std::string::npos);
    const HelpDoc translate = build_page(HelpPage::Translate, PageContext{&keys, false});
    // The parts are numbered from 1, each number followed by two spaces, so entry 0 has to begin
    // with "1  ". Moving a part means renumbering the terms.
    const auto& parts = std::get<block::Terms>(translate.blocks.at(2)).entries;
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i].term.rfind(std::to_string(i + 1) + "  ", 0), 0u) << parts[i].term;
    // The placeholder stands in the page's text as it is written in a message, braces and all, so
    // it must not be taken for one to fill in.
    EXPECT_NE(std::get<block::Paragraph>(translate.blocks.at(5)).text.find("{ $count }"),
              std::string::npos);
}

}  // namespace
}  // namespace moriv::app::help::support_pages_test
