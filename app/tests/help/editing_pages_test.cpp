// The pages of the Editing a game chapter: each page's blocks in their kinds, order and sizes
// with no message missing, the reader's own keys in the prose while the fixed keys stay fixed,
// the numbers and names the prose states tied to the program's own, and the search finding
// words of the bodies.
#include <algorithm>

#include <gtest/gtest.h>

#include "moriv/game/rules.h"

#include "board/labels.h"
#include "help/book.h"
#include "help/page_checks.h"
#include "help/pages/text.h"
#include "help/search.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "panels/tool_shelf/shelf.h"
#include "ui/icons.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::help::editing_pages {
namespace {

using input::actions::Action;
using input::keymap::Keymap;
using input::keymap::KeyPreset;
using DrawingKind = ::moriv::app::board::DrawingKind;

using page_checks::page_text;

// The ids a page shows in their missing form ("[help-editing-…]"), and "an empty text" for a
// text left empty.
std::vector<std::string> missing_of(const HelpDoc& doc) {
    std::vector<std::string> out;
    for (const std::string& t : page_checks::texts_of(doc)) {
        if (t.empty())
            out.emplace_back("an empty text");
        // Each opening bracket is tried in turn, so several missing messages in one text are all
        // reported.
        for (std::size_t at = t.find('['); at != std::string::npos; at = t.find('[', at + 1)) {
            // For "a [bc]" the brackets are at 2 and 5, and substr(3, 2) gives "bc". A bracket
            // that is never closed gives an empty string, which the next test drops.
            const std::size_t end = t.find(']', at);
            const std::string inside =
                end == std::string::npos ? "" : t.substr(at + 1, end - at - 1);
            // Only lower-case letters, digits and hyphens make a message id. Bracketed prose with
            // a capital or a space in it is left alone.
            if (!inside.empty() && std::ranges::all_of(inside, [](char c) {
                    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
                }))
                out.push_back(inside);
        }
    }
    return out;
}

TEST(HelpEditingPages, EachPageHasItsBlocksInOrderAndNoMessageIsMissing) {
    // What one page must look like. kinds has one letter a block, among them F for the figure, T
    // for terms, N for steps and S for the closing see-also; lists has the sizes of the blocks
    // that hold a list, in page order.
    struct Case {
        HelpPage page;
        std::string kinds;
        std::vector<std::size_t> lists;
        std::uint8_t figure;
        std::vector<HelpPage> see_also;
    };

    // Read the SetupStones row like this: block 1 is T with 3 entries, block 3 is B with 4, block
    // 8 is C with 3, and the closing S has 5, the length of see_also. Adding a block or a list
    // entry to a page means changing both strings of numbers here.
    const Case cases[] = {
        {HelpPage::Playing,
         "FHNHBHPHPHBCIWWS",
         {3, 4, 4, 3, 5},
         0,
         {HelpPage::Variations, HelpPage::TreeEdits, HelpPage::LinePreview, HelpPage::UndoRedo,
          HelpPage::GuessMode}},
        {HelpPage::SetupStones,
         "FTHBHPWPCS",
         {3, 4, 3, 5},
         1,
         {HelpPage::MoveTool, HelpPage::Regions, HelpPage::PanelTools, HelpPage::PanelProperties,
          HelpPage::UndoRedo}},
        {HelpPage::Marks,
         "FHBPHNPPPHPCS",
         {3, 3, 6, 4},
         2,
         {HelpPage::Drawings, HelpPage::VariationLetters, HelpPage::PanelTools,
          HelpPage::PanelProperties}},
        {HelpPage::Drawings,
         "FTPHPPHBCIS",
         {6, 3, 7, 4},
         3,
         {HelpPage::Marks, HelpPage::MoveTool, HelpPage::PanelTools, HelpPage::Saving}},
        {HelpPage::MoveTool,
         "FNHPPPHPWCS",
         {3, 2, 4},
         4,
         {HelpPage::SetupStones, HelpPage::Regions, HelpPage::Drawings, HelpPage::UndoRedo}},
        {HelpPage::Scoring,
         "FNHTHPPPIWCS",
         {4, 6, 4, 4},
         5,
         {HelpPage::GameInfo, HelpPage::Ownership, HelpPage::PanelTools, HelpPage::UndoRedo}},
        {HelpPage::TreeEdits,
         "FPCHTWIS",
         {6, 6, 4},
         6,
         {HelpPage::Variations, HelpPage::PanelTree, HelpPage::Clipboard, HelpPage::UndoRedo}},
        {HelpPage::Comments,
         "FNHBHPHCPPS",
         {3, 4, 3, 4},
         7,
         {HelpPage::PanelComment, HelpPage::Find, HelpPage::PanelTree, HelpPage::PanelProperties}},
        {HelpPage::GameInfo,
         "NUFHTHBPIS",
         {3, 1, 6, 4, 4},
         8,
         {HelpPage::Scoring, HelpPage::PanelGameInfo, HelpPage::PanelProperties, HelpPage::Saving}},
    };
    const Keymap preset = input::keymap::keymap_for(KeyPreset::Katrain, {});
    // A keymap without a single binding. The pages must keep the same blocks and list sizes when
    // there is no key to name.
    const Keymap none{{}, KeyPreset::Katrain};
    const std::string being_written = i18n::tr("help-page-being-written");
    // Two keymaps and two platforms make four builds of each of the nine pages. The shape of a
    // page may not depend on either of them.
    for (const Keymap* keys : {&preset, &none}) {
        for (const bool mac : {false, true}) {
            const PageContext ctx{keys, mac};
            for (const Case& c : cases) {
                SCOPED_TRACE(page_title(c.page));
                const HelpDoc doc = build_page(c.page, ctx);
                EXPECT_NE(doc.lead, being_written);
                EXPECT_EQ(page_checks::kinds_of(doc), c.kinds);
                EXPECT_EQ(page_checks::list_sizes(doc), c.lists);
                std::vector<HelpFigure> figures;
                for (const HelpBlock& b : doc.blocks) {
                    if (const auto* f = std::get_if<block::Figure>(&b))
                        figures.push_back(f->figure);
                }
                // Comparing whole lists demands exactly one figure on the page, not merely that
                // the right one is among them.
                EXPECT_EQ(figures, (std::vector<HelpFigure>{{8, c.figure}}));
                EXPECT_EQ(std::get<block::SeeAlso>(doc.blocks.back()).pages, c.see_also);
                EXPECT_EQ(missing_of(doc), std::vector<std::string>{});
                // A second build gives an equal document, so a page depends on its context alone
                // and keeps nothing between calls.
                EXPECT_EQ(doc, build_page(c.page, ctx));
            }
        }
    }
    // The check finds a missing message, also inside a label span.
    HelpDoc broken;
    // Asking for an unknown id yields the bracketed form. This guards the check itself: a
    // missing_of() that found nothing would let all the pages above pass.
    broken.lead = "a " + pages::label_span(i18n::tr("help-editing-no-such-name"));
    EXPECT_EQ(missing_of(broken), std::vector<std::string>{"help-editing-no-such-name"});
}

TEST(HelpEditingPages, TheToolRowsCarryTheShelfsIconsAndTheTermsTheWindowsOwnLabels) {
    const Keymap km = input::keymap::keymap_for(KeyPreset::Katrain, {});
    const PageContext ctx{&km, false};
    // The entries are returned by value because the page they come from is a temporary. The block
    // number counts from 0 and must be that of a terms block, since std::get throws on any other
    // kind; block 1 of SetupStones is the T in its string of kinds.
    const auto terms_of = [&](HelpPage page, std::size_t block) {
        return std::get<block::Terms>(build_page(page, ctx).blocks[block]).entries;
    };
    // Setup: the three stone tools as the shelf paints them.
    const std::vector<HelpTerm> setup = terms_of(HelpPage::SetupStones, 1);
    const std::pair<const char*, ui::Icon> stones[] = {
        {"board-shelf-add-black", ui::Icon::BlackStone},
        {"board-shelf-add-white", ui::Icon::WhiteStone},
        {"board-shelf-erase", ui::Icon::NoEntry}};
    // The loop uses one index for both lists, so a difference in length has to stop the test here.
    ASSERT_EQ(setup.size(), std::size(stones));
    for (std::size_t i = 0; i < setup.size(); ++i) {
        EXPECT_EQ(setup[i].term, i18n::tr(stones[i].first));
        EXPECT_EQ(setup[i].icon, static_cast<std::uint8_t>(stones[i].second));
        EXPECT_FALSE(setup[i].swatch);
    }
    // Drawings: the shelf's own drawing buttons, name and icon, in the shelf's order.
    constexpr std::array<DrawingKind, 6> KINDS{DrawingKind::Pen,   DrawingKind::Line,
                                               DrawingKind::Arrow, DrawingKind::Rect,
                                               DrawingKind::Shade, DrawingKind::Text};
    // The expected names and icons come from the shelf itself, so renaming a tool or giving it a
    // new icon there must show on the page too.
    const std::vector<tool_shelf::ShelfItem> buttons = tool_shelf::drawing_tools(KINDS);
    const std::vector<HelpTerm> drawings = terms_of(HelpPage::Drawings, 1);
    ASSERT_EQ(drawings.size(), buttons.size());
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const auto& b = std::get<tool_shelf::item::ToolButton>(buttons[i]);
        EXPECT_EQ(drawings[i].term, b.name);
        EXPECT_EQ(drawings[i].icon, static_cast<std::uint8_t>(b.icon));
        // 255 is the value of a row without an icon, so it is ruled out here.
        EXPECT_NE(drawings[i].icon, 255);
        EXPECT_FALSE(drawings[i].swatch);
    }
    // Composed terms: each part its own message, joined as the window shows them.
    const auto term_at = [&](HelpPage page, std::size_t block, std::size_t row) {
        // Rows count from 0, so the terms checked below are the second of Scoring's block and the
        // fourth of the other two.
        return terms_of(page, block)[row].term;
    };
    EXPECT_EQ(term_at(HelpPage::Scoring, 3, 1), i18n::tr("board-count-as") + " " +
                                                    i18n::tr("board-count-territory") + " / " +
                                                    i18n::tr("board-count-area"));
    EXPECT_EQ(term_at(HelpPage::TreeEdits, 4, 3),
              i18n::tr("board-tree-cut-branch") + " / " + i18n::tr("board-tree-copy-branch"));
    EXPECT_EQ(term_at(HelpPage::GameInfo, 4, 3), i18n::tr("files-game-info-date") + " / " +
                                                     i18n::tr("files-game-info-event") + " / " +
                                                     i18n::tr("files-game-info-place") + " / " +
                                                     i18n::tr("files-game-info-game-name"));
    // No other row of these pages carries an icon or a swatch.
    for (const auto& [page, block] :
         {std::pair{HelpPage::Scoring, 3}, std::pair{HelpPage::TreeEdits, 4},
          std::pair{HelpPage::GameInfo, 4}}) {
        for (const HelpTerm& t : terms_of(page, static_cast<std::size_t>(block))) {
            EXPECT_EQ(t.icon, 255) << t.term;
            EXPECT_FALSE(t.swatch) << t.term;
        }
    }
}

TEST(HelpEditingPages, TheProseNamesTheReadersOwnKeysAndTheFixedKeysStayFixed) {
    // The nine chords all differ, so finding one on a page shows that the page reads the key of
    // that very command and not a preset key written into its prose.
    const Keymap rebound =
        input::keymap::keymap_for(KeyPreset::Katrain, {{"pass", {"Alt+F7"}},
                                                       {"clear_marks", {"Ctrl+F8"}},
                                                       {"clear_drawings", {"Shift+F8"}},
                                                       {"region", {"Alt+F6"}},
                                                       {"set_result", {"Ctrl+F9"}},
                                                       {"clear_dead", {"Alt+F9"}},
                                                       {"copy_sgf", {"Ctrl+F10"}},
                                                       {"undo", {"Alt+F10"}},
                                                       {"show_game_info", {"Ctrl+F11"}}});
    // The same nine commands with an empty list each, which takes their keys away. The prose then
    // has to name a menu instead.
    const Keymap unbound = input::keymap::keymap_for(KeyPreset::Katrain, {{"pass", {}},
                                                                          {"clear_marks", {}},
                                                                          {"clear_drawings", {}},
                                                                          {"region", {}},
                                                                          {"set_result", {}},
                                                                          {"clear_dead", {}},
                                                                          {"copy_sgf", {}},
                                                                          {"undo", {}},
                                                                          {"show_game_info", {}}});

    struct Case {
        HelpPage page;
        Action command;
        const char* chord;      // as written off a Mac
        const char* mac_chord;  // as written on one
    };

    // The two columns differ only for chords with Alt, which is written Option on a Mac. Ctrl and
    // Shift keep their names there.
    const Case cases[] = {
        {HelpPage::Playing, Action::Pass, "Alt+F7", "Option+F7"},
        {HelpPage::Marks, Action::ClearMarks, "Ctrl+F8", "Ctrl+F8"},
        {HelpPage::Drawings, Action::ClearDrawings, "Shift+F8", "Shift+F8"},
        {HelpPage::MoveTool, Action::Region, "Alt+F6", "Option+F6"},
        {HelpPage::Scoring, Action::SetResult, "Ctrl+F9", "Ctrl+F9"},
        {HelpPage::Scoring, Action::ClearDead, "Alt+F9", "Option+F9"},
        {HelpPage::TreeEdits, Action::CopySgf, "Ctrl+F10", "Ctrl+F10"},
        {HelpPage::TreeEdits, Action::Undo, "Alt+F10", "Option+F10"},
        {HelpPage::GameInfo, Action::ShowGameInfo, "Ctrl+F11", "Ctrl+F11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chord);
        // The chord is looked for in the form that chord_span gives it, so the same letters in
        // plain prose would not count.
        EXPECT_NE(page_text(c.page, {&rebound, false}).find(pages::chord_span(c.chord)),
                  std::string::npos);
        EXPECT_NE(page_text(c.page, {&rebound, true}).find(pages::chord_span(c.mac_chord)),
                  std::string::npos);
        // Without a key the command's place in the menu bar stands there.
        const std::optional<pages::MenuPlace> place = pages::menu_of_command(c.command);
        // Each command in the table needs a place in the menu bar, because that place is read in
        // the next check.
        ASSERT_TRUE(place);
        EXPECT_NE(page_text(c.page, {&unbound, false})
                      .find(pages::label_span(place->title + " \u203a " + place->label)),
                  std::string::npos);
    }
    // Game info's first step names the menu path twice when the command has no key.
    const std::string open_step =
        std::get<block::Steps>(build_page(HelpPage::GameInfo, {&unbound, false}).blocks[0])
            .items[0];
    const std::string path = pages::menu_path(Action::ShowGameInfo);
    // The first and last positions differ only if the path occurs at least twice. If it is
    // missing, both are npos, they are equal, and the check fails as it should.
    EXPECT_NE(open_step.find(path), open_step.rfind(path)) << open_step;

    // The fixed keys read the same for every reader, and pages that name no bound key are the
    // same whatever the keys and the platform.
    for (const HelpPage page : {HelpPage::SetupStones, HelpPage::Comments})
        EXPECT_EQ(build_page(page, {&rebound, true}), build_page(page, {&unbound, false}));

    struct Fixed {
        HelpPage page;
        std::vector<const char*> keys;
    };

    for (const Fixed& f :
         {Fixed{HelpPage::Playing, {"Shift"}}, Fixed{HelpPage::SetupStones, {"Shift"}},
          Fixed{HelpPage::Drawings, {"Shift", "Enter", "Esc"}},
          Fixed{HelpPage::MoveTool, {"R", "H", "V", "D", "I", "Delete", "Backspace", "Shift"}},
          Fixed{HelpPage::Scoring, {"Esc"}}, Fixed{HelpPage::Comments, {"Esc"}}}) {
        // A fixed key must be there both when the reader has rebound the commands and when they
        // have no keys at all. The pages are built as for a Mac, where these names read the same.
        for (const Keymap* keys : {&rebound, &unbound}) {
            const std::string text = page_text(f.page, {keys, true});
            for (const char* key : f.keys)
                EXPECT_NE(text.find(pages::chord_span(key)), std::string::npos) << key;
        }
    }
    const std::string turn = page_text(HelpPage::MoveTool, {&rebound, false});
    // Looks for the five keys as one run joined by commas, so their order counts and not just
    // their presence.
    EXPECT_NE(turn.find(pages::chord_span("R") + ", " + pages::chord_span("H") + ", " +
                        pages::chord_span("V") + ", " + pages::chord_span("D") + ", " +
                        pages::chord_span("I")),
              std::string::npos);
}

// The numbers and names the pages state, each beside the constant or the behaviour it tells of.
TEST(HelpEditingPages, TheNumbersAndNamesThePagesStateAreTheProgramsOwn) {
    namespace df = windows::dialog_fields;
    const Keymap km = input::keymap::keymap_for(KeyPreset::Katrain, {});
    const PageContext ctx{&km, false};
    // Searches the page as a reader with the preset keys sees it. Each phrase below stands next to
    // a check of the program's behaviour, so when one of them changes the other has to follow.
    const auto says = [&](HelpPage page, const std::string& phrase) {
        return page_text(page, ctx).find(phrase) != std::string::npos;
    };

    // Komi: a drag keeps the half point, whole under New Zealand and Ing; typed stays; the
    // bounds.
    const df::NumberEdit drag{true, true, false};
    const df::NumberEdit typed{true, false, false};
    // Starting from 6.5, a drag to 7.2 goes to 7.5, the nearest value with a half point. Under the
    // next two rule sets the same drag from 6.0 gives the whole number 7.0.
    EXPECT_EQ(df::corrected_komi(6.5, 7.2, game::Rules(game::RulesKind::Japanese), drag), 7.5);
    EXPECT_EQ(df::corrected_komi(6.0, 7.2, game::Rules(game::RulesKind::NewZealand), drag), 7.0);
    EXPECT_EQ(df::corrected_komi(6.0, 7.2, game::Rules(game::RulesKind::Ing), drag), 7.0);
    // A typed 7.25 is neither a half nor a whole point and still stays. Typed numbers are changed
    // only at the bounds, as 1000 becoming 150 shows.
    EXPECT_EQ(df::corrected_komi(6.5, 7.25, game::Rules(game::RulesKind::Japanese), typed), 7.25);
    EXPECT_EQ(df::corrected_komi(0, 1000, game::Rules(game::RulesKind::Japanese), typed), 150.0);
    EXPECT_EQ(df::corrected_komi(0, -1000, game::Rules(game::RulesKind::Japanese), typed), -150.0);
    EXPECT_TRUE(says(HelpPage::GameInfo, "keeps the half point (6.5, 7.5)"));
    // The page writes a true minus sign, U+2212, so a plain hyphen in the phrase would not be
    // found.
    EXPECT_TRUE(says(HelpPage::GameInfo, "between \u2212150 and 150"));

    // The rule sets the window offers, by their own names, in the window's order.
    std::string rules;
    for (const game::RulesKind kind :
         {game::RulesKind::Japanese, game::RulesKind::Chinese, game::RulesKind::Korean,
          game::RulesKind::AGA, game::RulesKind::TrompTaylor, game::RulesKind::NewZealand,
          game::RulesKind::StoneScoring}) {
        // The separator goes in front of each name except the first, so the text has no comma left
        // over at its end. Ing is added after the loop because the sentence joins its last name
        // with "and".
        rules += (rules.empty() ? "" : ", ") + i18n::rules_name(game::Rules(kind));
    }
    rules += " and " + i18n::rules_name(game::Rules(game::RulesKind::Ing));
    EXPECT_TRUE(says(HelpPage::GameInfo, "Choose among " + rules + ".")) << rules;

    // A repeated position is refused under AGA and Tromp-Taylor, not under Japanese rules.
    EXPECT_TRUE(game::rules::uses_superko(game::Rules(game::RulesKind::AGA)));
    EXPECT_TRUE(game::rules::uses_superko(game::Rules(game::RulesKind::TrompTaylor)));
    EXPECT_FALSE(game::rules::uses_superko(game::Rules(game::RulesKind::Japanese)));
    EXPECT_TRUE(says(HelpPage::Playing, "such as AGA and Tromp-Taylor"));

    // The label box moves on as the marks page says.
    const std::pair<const char*, const char*> steps[] = {{"A", "B"},           {"a", "b"},
                                                         {"\u30A4", "\u30ED"}, {"\uAC00", "\uB098"},
                                                         {"9", "10"},          {"ko", "ko"}};
    for (const auto& [from, to] : steps)
        EXPECT_EQ(labels::next_label(from), to) << from;
    EXPECT_TRUE(says(HelpPage::Marks, "\u30A4 to \u30ED, \uAC00 to \uB098"));

    // The menus the pages send the reader to hold those commands.
    const auto menu_title = [](Action a) {
        // A command without a menu gives a readable text instead of reading an empty optional, so
        // the comparison fails with a clear message.
        const auto place = pages::menu_of_command(a);
        return place ? place->title : std::string("no menu");
    };
    for (const Action a : {Action::PromoteToMain, Action::PruneSiblings, Action::DeleteNode,
                           Action::CutSubtree, Action::CopySubtree, Action::PasteSubtree})
        EXPECT_EQ(menu_title(a), i18n::tr("menu-title-edit"));
    EXPECT_TRUE(says(HelpPage::TreeEdits, "in the " + i18n::tr("menu-title-edit") + " menu"));
    EXPECT_EQ(menu_title(Action::SetResult), i18n::tr("menu-title-game"));
    EXPECT_TRUE(says(HelpPage::GameInfo, "in the " + i18n::tr("menu-title-game") + " menu"));
}

TEST(HelpEditingPages, AWordOfAPageBodyFindsThePageWithASnippet) {
    // One word for each of the nine pages of the chapter. A word has to stay in the body of its
    // page, so rewording the prose may call for a new word here.
    page_checks::expect_body_words_find_their_pages({{"joseki", HelpPage::SetupStones},
                                                     {"seki", HelpPage::Scoring},
                                                     {"KaTrain", HelpPage::Comments},
                                                     {"resignation", HelpPage::GameInfo},
                                                     {"swatch", HelpPage::Drawings},
                                                     {"suicide", HelpPage::Playing},
                                                     {"exclusions", HelpPage::MoveTool},
                                                     {"fork", HelpPage::TreeEdits},
                                                     {"patch", HelpPage::Marks}});
}

}  // namespace
}  // namespace moriv::app::help::editing_pages
