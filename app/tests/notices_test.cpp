/*
 * Checks the list of notices and the undo states some of them carry. Adding a notice equal to one
 * already listed removes the old one and appends it with a new id, where equality takes in level,
 * text, label and any action or undo state. apply_undo then uses such a state to change live
 * settings: it reinserts a deleted layout, or copies back just the settings of one tab.
 */
#include "notices.h"

#include <gtest/gtest.h>

namespace moriv::app {
namespace {

using input::actions::Action;

TEST(Notices, IdsRiseAndEqualNoticesMoveToTheEnd) {
    Notices n;
    n.warn("a");
    n.error("b");
    n.warn("a");
    ASSERT_EQ(n.items().size(), 2u);
    EXPECT_EQ(n.items()[0].text, "b");
    EXPECT_EQ(n.items()[1].text, "a");
    // The ids 0 and 1 went to the first two notices. The repeated "a" takes a fresh id, 2, and
    // does not keep its old one.
    EXPECT_EQ(n.items()[1].id, 2u);
    n.error("a");
    n.error_with_action("a", "Save as…", Action::SaveAs);
    n.error_with_action("a", "Save as…", Action::Save);
    // The two left above, plus an error "a", which differs from the warning by level, plus two
    // that differ from it and from each other by their action.
    EXPECT_EQ(n.items().size(), 5u);
    n.info("only logged");
    EXPECT_EQ(n.items().size(), 5u);
    // An id that is not in the list is ignored.
    n.remove(99);
    EXPECT_EQ(n.items().size(), 5u);
}

TEST(Notices, DismissingTheNewestErrorAndDroppingCommands) {
    Notices n;
    n.error("first");
    n.warn("warning");
    n.error("second");
    // Takes away only the newest error, "second"; the older error and the warning remain.
    EXPECT_TRUE(n.dismiss_last_error());
    ASSERT_EQ(n.items().size(), 2u);
    EXPECT_EQ(n.items()[0].text, "first");
    EXPECT_EQ(n.items()[1].text, "warning");
    n.warn_with_action("w", "Again", Action::RecomputeAnalysis);
    n.error_with_action("e", "Again", Action::RecomputeAnalysis);
    n.error_with_action("s", "Save", Action::Save);
    // Goes by the action alone, so the warning and the error that offer it both go, while the one
    // offering Save stays.
    n.drop_command(Action::RecomputeAnalysis);
    ASSERT_EQ(n.items().size(), 3u);
    EXPECT_EQ(n.items()[2].text, "s");
    Notices none;
    none.warn("x");
    EXPECT_FALSE(none.dismiss_last_error());
}

// The index is the place the layout had in the saved list, which apply_undo uses to put it back.
undo::SavedLayout deleted_layout(std::string name, std::size_t index) {
    settings::SavedLayout layout{std::move(name), settings::advanced_layout_node()};
    return undo::SavedLayout{std::move(layout), index};
}

TEST(Notices, UndoNoticesAreEqualOnlyWithEqualStates) {
    settings::Settings base;
    settings::Settings other = base;
    other.analysis.low_visits += 1;
    // The return type is spelled out so that the lambda yields the variant and not the bare
    // settings alternative.
    const auto undo_of = [](settings::Settings s, SettingsTab tab) -> UndoState {
        return undo::Settings{std::move(s), tab};
    };

    struct Case {
        const char* name;
        UndoState a;
        UndoState b;
        bool equal;
    };

    const Case cases[] = {
        {"same tab, equal copies", undo_of(base, SettingsTab::Display),
         undo_of(base, SettingsTab::Display), true},
        {"copies differ in one field", undo_of(base, SettingsTab::Display),
         undo_of(other, SettingsTab::Display), false},
        {"other tab", undo_of(base, SettingsTab::Display), undo_of(base, SettingsTab::Theme),
         false},
        {"same layout", deleted_layout("Mine", 1), deleted_layout("Mine", 1), true},
        {"layout at another index", deleted_layout("Mine", 1), deleted_layout("Mine", 2), false},
        {"layout by another name", deleted_layout("Mine", 1), deleted_layout("Yours", 1), false},
        {"settings against a layout", undo_of(base, SettingsTab::Display),
         deleted_layout("Mine", 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Notices n;
        n.warn_with_undo("t", "Undo", c.a);
        n.warn_with_undo("t", "Undo", c.b);
        EXPECT_EQ(n.items().size(), c.equal ? 1u : 2u);
        // The second notice has id 1 in either case, because a repeat uses up a new id just as a
        // different notice does.
        EXPECT_EQ(n.items().back().id, 1u);
    }
    // An Undo never equals a plain notice or a command with the same text and label.
    Notices n;
    n.warn("t");
    n.warn_with_action("t", "Undo", Action::Save);
    n.warn_with_undo("t", "Undo", deleted_layout("Mine", 0));
    EXPECT_EQ(n.items().size(), 3u);
    EXPECT_EQ(n.items().back().level, NoticeLevel::Warning);
}

TEST(Notices, UndoPutsALayoutBackAtItsIndexOrAtTheEnd) {
    settings::Settings live;
    auto& list = live.ui.saved_layouts;
    list.push_back(deleted_layout("A", 0).layout);
    list.push_back(deleted_layout("C", 0).layout);
    // Index 1 puts "B" between "A" and "C". Index 9 is past the end of the list by then, so "Z" is
    // appended.
    apply_undo(live, deleted_layout("B", 1));
    apply_undo(live, deleted_layout("Z", 9));
    std::vector<std::string> names;
    for (const auto& s : list)
        names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "Z"}));
}

TEST(Notices, SettingsUndoPutsBackOnlyItsTab) {
    // Both tabs' values are set in the old copy, so each undo below shows what it restores and
    // what it leaves alone.
    settings::Settings before;
    before.display.language = "de";
    before.display.coordinates = "sgf";
    before.display.board_theme = "bamboo";
    before.analysis.low_visits = 77;
    before.engine.max_visits = 1234;
    settings::Settings live;  // restored to defaults, then changed on other tabs
    live.display.board_theme = "slate";
    live.display.candidate_threshold = 3.0F;

    settings::Settings display = live;
    apply_undo(display, undo::Settings{before, SettingsTab::Display});
    EXPECT_EQ(display.display.language, "de");
    EXPECT_EQ(display.display.coordinates, "sgf");
    // The board theme is stored in the display section but belongs to the Theme tab, so undoing
    // the Display tab leaves the live "slate".
    EXPECT_EQ(display.display.board_theme, "slate");
    EXPECT_EQ(display.analysis.low_visits, settings::Settings{}.analysis.low_visits);

    settings::Settings theme = live;
    apply_undo(theme, undo::Settings{before, SettingsTab::Theme});
    EXPECT_EQ(theme.display.board_theme, "bamboo");
    EXPECT_TRUE(theme.display.language.empty());

    settings::Settings analysis = live;
    apply_undo(analysis, undo::Settings{before, SettingsTab::Analysis});
    EXPECT_EQ(analysis.analysis.low_visits, 77u);
    // The Analysis tab also covers engine settings, so its undo reaches into two sections.
    EXPECT_EQ(analysis.engine.max_visits, 1234u);
    // Keys that belong to no tab are never restored.
    EXPECT_EQ(analysis.display.candidate_threshold, 3.0F);
}

}  // namespace
}  // namespace moriv::app
