#include "docking_state.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/base/log.h"
#include "moriv/docking/tree.h"

#include "layouts/experience.h"
#include "layouts/layout_files.h"

namespace moriv::app::docking_state {
namespace {

namespace dk = moriv::docking;

std::size_t layouts_limit() {
    return layouts::MAX_LAYOUT_SPLIT_DEPTH;
}

// The warnings logged while it lives.
class LoggedWarnings {
public:
    LoggedWarnings() {
        old_ = moriv::log::set_sink([this](const moriv::log::Record& r) {
            if (r.level == moriv::log::Level::Warn)
                lines_.emplace_back(r.message);
        });
    }

    ~LoggedWarnings() { moriv::log::set_sink(std::move(old_)); }

    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    moriv::log::Sink old_;
    std::vector<std::string> lines_;
};

settings::UiSection ui_of(const std::string& ui_json) {
    auto s = settings::parse(R"({"ui": )" + ui_json + "}");
    EXPECT_TRUE(s);
    return s ? s->ui : settings::UiSection{};
}

areas::Editor editor_of(const dk::DockTree& tree, dk::DockNodeKey key) {
    return tree.area(key)->as<areas::Area>()->editor;
}

TEST(DockingState, TheMainWindowShowsTheStoredLayout) {
    auto ui = ui_of(R"({"layout": {"split": "vertical", "fraction": 0.25,
                                   "first": {"editor": "board", "view": {"margin": 5}},
                                   "second": {"editor": "blank"}}})");
    const settings::LayoutNode stored = ui.layout;
    Docking docking = restore(ui);
    const auto leaves = dk::tree::leaves(docking.layout);
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(editor_of(docking.layout, leaves[0]), areas::Editor::Board);
    EXPECT_EQ(editor_of(docking.layout, leaves[1]), areas::Editor::Blank);
    EXPECT_EQ(docking.layout.split(docking.layout.root)->size.fraction, 0.25F);

    // Nothing changed: the stored form stays as the file had it, options and all.
    store(docking, ui);
    EXPECT_EQ(ui.layout, stored);

    // A change in the window goes back into the settings, and from there into the next start.
    ASSERT_TRUE(dk::tree::remove_leaf(docking.layout, leaves[1]));
    store(docking, ui);
    EXPECT_NE(ui.layout, stored);
    Docking single = restore(ui);
    ASSERT_EQ(dk::tree::leaf_count(single.layout), 1u);
    EXPECT_TRUE(dk::tree::layout_eq(single.layout, docking.layout));
    ASSERT_TRUE(dk::tree::insert_beside(docking.layout, docking.layout.root,
                                        areas::make_area(areas::Editor::Blank),
                                        dk::Orientation::Horizontal, 0.4F, false));
    store(docking, ui);
    settings::Settings s;
    s.ui = ui;
    auto next = settings::parse(settings::to_file_text(s));
    ASSERT_TRUE(next);
    Docking again = restore(next->ui);
    EXPECT_TRUE(dk::tree::layout_eq(again.layout, docking.layout));
}

TEST(DockingState, ALayoutThatDoesNotBuildGivesTheAdvancedLayoutInTheSettingsToo) {
    LoggedWarnings warnings;
    for (const char* stored : {"42", R"({"split": "Vertical", "fraction": 0.5, "first":
                                         {"editor": "board"}, "second": {"editor": "board"}})"}) {
        SCOPED_TRACE(stored);
        auto ui = ui_of(std::string(R"({"layout": )") + stored + "}");
        Docking docking = restore(ui);
        EXPECT_TRUE(dk::tree::layout_eq(
            docking.layout, experience::standard_layout(settings::Experience::Advanced).tree));
        EXPECT_EQ(ui.layout.json, settings::advanced_layout_node().json);
    }
    EXPECT_EQ(warnings.lines(),
              (std::vector<std::string>{
                  "stored layout ignored: not an area or a split; using the default layout",
                  "stored layout ignored: unknown split Vertical; using the default layout"}));

    // A saved layout that does not build keeps its name with the Advanced layout.
    auto saved = ui_of(R"({"saved_layouts": [{"name": "Old", "layout": 42}]})");
    (void)restore(saved);
    ASSERT_EQ(saved.saved_layouts.size(), 1u);
    EXPECT_EQ(saved.saved_layouts[0].name, "Old");
    EXPECT_EQ(saved.saved_layouts[0].layout.json, settings::advanced_layout_node().json);
    EXPECT_EQ(warnings.lines().size(), 3u);

    // An editor that no kind has: the area opens blank, as in any layout file, and the log
    // says so.
    auto ui = ui_of(R"({"layout": {"editor": "no such editor"}})");
    Docking docking = restore(ui);
    ASSERT_EQ(dk::tree::leaf_count(docking.layout), 1u);
    EXPECT_EQ(editor_of(docking.layout, dk::tree::leaves(docking.layout)[0]), areas::Editor::Blank);
    ASSERT_EQ(warnings.lines().size(), 4u);
    EXPECT_EQ(warnings.lines()[3],
              "stored layout damaged: unknown area \"no such editor\" (shown blank)");
}

TEST(DockingState, StoredPopoutsAreRestoredAsFarAsTheyBuild) {
    LoggedWarnings warnings;
    auto ui = ui_of(R"({"windows": [
        {"key": 3, "layout": {"editor": "board"}},
        {"key": 3, "layout": {"editor": "blank"}, "width": -5, "height": 0, "x": 4, "y": 8},
        {"key": 9},
        {"key": 0, "layout": {"editor": "board"}, "width": 300}
    ]})");
    Docking docking = restore(ui);
    ASSERT_EQ(docking.popouts.size(), 3u);
    EXPECT_EQ(docking.popouts[0].number, 3u);
    EXPECT_EQ(docking.popouts[1].number, 4u);  // 3 was taken
    EXPECT_EQ(docking.popouts[2].number, 5u);  // no window is numbered 0
    EXPECT_EQ(docking.popouts[0].width, 720.0F);
    EXPECT_EQ(docking.popouts[0].height, 520.0F);
    EXPECT_FALSE(docking.popouts[0].position_x);
    EXPECT_EQ(docking.popouts[1].width, 720.0F);
    EXPECT_EQ(docking.popouts[1].height, 520.0F);
    EXPECT_EQ(docking.popouts[1].position_x, 4.0F);
    EXPECT_EQ(docking.popouts[2].width, 300.0F);
    EXPECT_EQ(editor_of(docking.popouts[1].tree, docking.popouts[1].tree.root),
              areas::Editor::Blank);
    EXPECT_EQ(docking.ui.next_popout_number, 6u);
    EXPECT_EQ(warnings.lines(),
              std::vector<std::string>{"stored popout ignored: not an area or a split"});

    // Closing one is written back; the others keep their numbers.
    const auto before = ui.windows;
    store(docking, ui);
    EXPECT_EQ(ui.windows, before);
    docking.popouts.erase(docking.popouts.begin());
    store(docking, ui);
    ASSERT_EQ(ui.windows.list.size(), 2u);
    EXPECT_EQ(ui.windows.list[0].key, 4u);
    EXPECT_EQ(ui.windows.list[0].x, 4.0F);
    EXPECT_EQ(ui.windows.list[1].key, 5u);
}

// A stored layout nesting more splits than a layout may would start into slivers with no
// board to see: the default layout stands in its place, in the settings too, and the start-up
// notice says why; a pop-out window that deep is not opened. A layout at the limit is used.
TEST(DockingState, AStoredLayoutDeeperThanTheLimitGivesTheDefaultLayout) {
    auto nested = [](std::size_t depth) {
        std::string node = R"({"editor": "board"})";
        for (std::size_t i = 0; i < depth; ++i)
            node = R"({"split": "vertical", "fraction": 0.5, "first": )" + node +
                   R"(, "second": {"editor": "blank"}})";
        return node;
    };
    for (const std::size_t depth : {std::size_t{110}, layouts_limit()}) {
        SCOPED_TRACE(depth);
        const std::string layout = nested(depth);
        auto ui =
            ui_of(R"({"layout": )" + layout + R"(, "windows": [{"key": 1, "layout": )" + layout +
                  R"(}], "saved_layouts": [{"name": "Deep", "layout": )" + layout + "}]}");
        const settings::LayoutNode stored = ui.layout;
        LoggedWarnings warnings;
        Docking docking = restore(ui);
        if (depth == layouts_limit()) {
            EXPECT_FALSE(docking.too_deep);
            EXPECT_EQ(ui.layout, stored);
            EXPECT_EQ(docking.popouts.size(), 1u);
            EXPECT_EQ(ui.saved_layouts[0].layout, stored);
            EXPECT_TRUE(warnings.lines().empty()) << ::testing::PrintToString(warnings.lines());
            continue;
        }
        EXPECT_EQ(docking.too_deep, std::optional<std::size_t>(110));
        EXPECT_TRUE(dk::tree::layout_eq(
            docking.layout, experience::standard_layout(settings::Experience::Advanced).tree));
        EXPECT_EQ(ui.layout.json, settings::advanced_layout_node().json);
        EXPECT_TRUE(docking.popouts.empty());
        ASSERT_EQ(ui.saved_layouts.size(), 1u);
        EXPECT_EQ(ui.saved_layouts[0].name, "Deep");
        EXPECT_EQ(ui.saved_layouts[0].layout.json, settings::advanced_layout_node().json);
        EXPECT_EQ(warnings.lines(),
                  (std::vector<std::string>{
                      "stored layout ignored: it nests 110 splits, more than 100; using the "
                      "default layout",
                      "stored popout ignored: it nests 110 splits, more than 100",
                      "stored layout ignored: it nests 110 splits, more than 100; using the "
                      "default layout"}));
        // The next start meets the default layout and says nothing more.
        EXPECT_FALSE(restore(ui).too_deep);
    }
}

// Damaged layouts that still build are used as they read, each with one warning that says
// what is wrong (panels this program does not have); a sound layout warns of nothing.
TEST(DockingState, DamagedStoredLayoutsAreUsedWithAWarning) {
    struct Case {
        std::string layout;
        std::vector<std::string> warnings;
    };

    const Case cases[] = {
        {R"({"editor": "board"})", {}},
        {R"({"split": "horizontal", "fraction": 0.5, "first": {"editor": "hologram"},
             "second": {"split": "vertical", "fraction": 0.5, "first": {"editor": "hologram"},
                        "second": {"editor": "board"}}})",
         {"stored layout damaged: unknown area \"hologram\" (shown blank)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.substr(0, 60));
        auto ui = ui_of(R"({"layout": )" + c.layout + R"(, "windows": [{"key": 1, "layout": )" +
                        c.layout + "}]}");
        const settings::LayoutNode stored = ui.layout;
        LoggedWarnings warnings;
        Docking docking = restore(ui);
        EXPECT_EQ(ui.layout, stored) << ::testing::PrintToString(warnings.lines());
        ASSERT_EQ(docking.popouts.size(), 1u);
        std::vector<std::string> expected = c.warnings;
        for (const std::string& w : c.warnings)
            expected.push_back("stored popout" + w.substr(std::string("stored layout").size()));
        EXPECT_EQ(warnings.lines(), expected);
    }
}

// A settings file listing thousands of pop-out windows opens the first few dozen, drops the
// rest with one warning and keeps only what it opened; a list at the limit is untouched.
TEST(DockingState, StoredPopoutsAreCappedWithOneWarning) {
    struct Case {
        std::size_t stored;
        std::size_t restored;
        std::size_t warned;
    };

    const Case cases[] = {{MAX_RESTORED_POPOUTS, MAX_RESTORED_POPOUTS, 0},
                          {MAX_RESTORED_POPOUTS + 1, MAX_RESTORED_POPOUTS, 1},
                          {5000, MAX_RESTORED_POPOUTS, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string list;
        for (std::size_t i = 0; i < c.stored; ++i) {
            list += (i == 0 ? "" : ",") + std::string(R"({"key": )") + std::to_string(i + 1) +
                    R"(, "layout": {"editor": "board"}})";
        }
        LoggedWarnings warnings;
        auto ui = ui_of(R"({"windows": [)" + list + "]}");
        ASSERT_EQ(ui.windows.list.size(), c.stored);
        Docking docking = restore(ui);
        ASSERT_EQ(docking.popouts.size(), c.restored);
        EXPECT_EQ(docking.popouts.front().number, 1u);
        EXPECT_EQ(docking.popouts.back().number, c.restored);
        EXPECT_EQ(ui.windows.list.size(), c.restored);
        ASSERT_EQ(warnings.lines().size(), c.warned);
        if (c.warned > 0) {
            EXPECT_EQ(warnings.lines()[0], std::to_string(c.stored - c.restored) +
                                               " stored popouts dropped: at most 32 are restored");
        }
        // Nothing changed since: nothing is written back.
        const auto before = ui.windows;
        store(docking, ui);
        EXPECT_EQ(ui.windows, before);
    }
}

}  // namespace
}  // namespace moriv::app::docking_state
