// The real program's layouts on a virtual display: a first start opens the Advanced layout; an
// untouched standard layout switches at once; after a split is dragged the "Replace your
// layout?" question comes, and Save and switch keeps the arrangement as "My layout"; the level
// and the layout survive a restart; a stored layout that does not build gives the Advanced one
// with a warning. The areas are found through the program's accessibility record.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

struct AreaOnScreen {
    std::string name;
    float x = 0, y = 0, width = 0, height = 0;
};

// The areas of the last frame dumped, in drawing order.
std::vector<AreaOnScreen> areas_in(const fs::path& dump) {
    std::vector<AreaOnScreen> out;
    const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
    if (j.is_discarded() || !j.contains("nodes"))
        return out;
    for (const auto& n : j["nodes"]) {
        if (n.value("role", "") != "area" || !n.contains("bounds"))
            continue;
        const auto& b = n["bounds"];
        out.push_back({n.value("name", ""), b[0].get<float>(), b[1].get<float>(), b[2].get<float>(),
                       b[3].get<float>()});
    }
    return out;
}

// The names in order of name: the board areas are drawn first, whatever their place.
std::vector<std::string> names_of(const std::vector<AreaOnScreen>& areas) {
    std::vector<std::string> out;
    for (const auto& a : areas)
        out.push_back(a.name);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

const AreaOnScreen& named(const std::vector<AreaOnScreen>& areas, const std::string& name) {
    for (const auto& a : areas) {
        if (a.name == name)
            return a;
    }
    static const AreaOnScreen none;
    return none;
}

const std::vector<std::string> ADVANCED = {
    "Tools area",   "Players area",         "Board area",           "Chart area",
    "Summary area", "Candidates area",      "Moves area",           "Tree area",
    "Comment area", "Darodavuz Board area", "Darodavuz Graph area", "Move Controls area"};
const std::vector<std::string> SIMPLE = {"Players area", "Tools area",        "Board area",
                                         "Chart area",   "Tree area",         "Summary area",
                                         "Comment area", "Move Controls area"};

// Waits until the dumped areas are these.
bool shows(const fs::path& dump,
           const std::vector<std::string>& names,
           std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (names_of(areas_in(dump)) == sorted(names))
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

bool dump_has(const fs::path& dump,
              const std::string& text,
              std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (read_text(dump).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

std::string dump_names(const fs::path& dump) {
    std::string out;
    for (const auto& n : names_of(areas_in(dump)))
        out += n + "; ";
    return out;
}

class LayoutsE2e : public BranchesE2e {
protected:
    // settings.json with the level keys bound (F6 Simple, F7 Developer) and `ui` as given.
    void write_settings(const std::string& ui) {
        std::ofstream(dir_ / "data" / "settings.json")
            << R"({"keys": {"custom": {"layout_simple": ["F6"], "layout_developer": ["F7"]}},)"
            << R"("ui": )" << ui << "}";
    }
};

TEST_F(LayoutsE2e, AnUntouchedLayoutSwitchesAtOnceAndTheLevelSurvivesARestart) {
    write_settings("{}");
    {
        auto prog = start("first.log");
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        ASSERT_TRUE(shows(dump_, ADVANCED)) << dump_names(dump_);
        screenshot("layouts-advanced");
        keys(win, "F6");
        ASSERT_TRUE(shows(dump_, SIMPLE)) << dump_names(dump_);
        EXPECT_EQ(read_text(dump_).find("Replace your layout?"), std::string::npos);
        keys(win, "ctrl+q");
        EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "first.log");
    }
    const auto ui = stored_ui();
    EXPECT_EQ(ui["experience"], "simple");
    EXPECT_TRUE(ui["saved_layouts"].empty());
    {
        auto prog = start("second.log");
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        EXPECT_TRUE(shows(dump_, SIMPLE)) << dump_names(dump_);
        keys(win, "ctrl+q");
        EXPECT_EQ(prog->wait(20s), 0);
    }
}

TEST_F(LayoutsE2e, AfterASplitIsDraggedTheQuestionComesAndSaveAndSwitchKeepsMyLayout) {
    write_settings("{}");
    auto prog = start("run.log");
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(shows(dump_, ADVANCED)) << dump_names(dump_);
    // The border between the Tree and the Comment areas, dragged 40 pixels to the left.
    const auto areas = areas_in(dump_);
    const AreaOnScreen& tree = named(areas, "Tree area");
    const AreaOnScreen& comment = named(areas, "Comment area");
    ASSERT_GT(tree.width, 0.0F);
    const int x = static_cast<int>((tree.x + tree.width + comment.x) / 2);
    const int y = static_cast<int>(tree.y + tree.height / 2);
    sh("xdotool mousemove --window " + win + " " + std::to_string(x) + " " + std::to_string(y));
    settle(win, POINTER_FRAMES, 200ms);
    sh("xdotool mousedown 1");
    for (int step = 1; step <= 4; ++step) {
        settle(win, POINTER_FRAMES, 100ms);
        sh("xdotool mousemove --window " + win + " " + std::to_string(x - 10 * step) + " " +
           std::to_string(y));
    }
    settle(win, POINTER_FRAMES, 200ms);
    sh("xdotool mouseup 1");
    // On a loaded machine a frame can take longer than the pauses above: wait for the frame
    // that shows the drag.
    auto dragged = areas_in(dump_);
    const auto moved_by = std::chrono::steady_clock::now() + 15s;
    while (
        std::chrono::steady_clock::now() < moved_by &&
        !(dragged.size() == areas.size() && named(dragged, "Tree area").width < tree.width - 20)) {
        std::this_thread::sleep_for(100ms);
        dragged = areas_in(dump_);
    }
    ASSERT_EQ(dragged.size(), areas.size());
    EXPECT_LT(named(dragged, "Tree area").width, tree.width - 20) << "the split did not move";

    keys(win, "F6");
    ASSERT_TRUE(dump_has(dump_, "Replace your layout?")) << read_text(dir_ / "run.log");
    EXPECT_TRUE(dump_has(dump_, "\"value\":\"My layout\""));
    screenshot("layouts-question");
    EXPECT_EQ(names_of(areas_in(dump_)).size(), ADVANCED.size());
    // Enter in the name box, once it has the keys (a frame after the question appears): Save
    // and switch.
    ASSERT_TRUE(field_focused(dump_, "Save as")) << read_text(dump_);
    keys(win, "Return");
    ASSERT_TRUE(shows(dump_, SIMPLE)) << dump_names(dump_);
    EXPECT_TRUE(log_has(dir_ / "run.log", "Saved your layout as “My layout”"));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0);
    const auto ui = stored_ui();
    EXPECT_EQ(ui["experience"], "simple");
    ASSERT_EQ(ui["saved_layouts"].size(), 1u);
    EXPECT_EQ(ui["saved_layouts"][0]["name"], "My layout");
}

TEST_F(LayoutsE2e, AStoredLayoutThatDoesNotBuildGivesTheAdvancedOneAndAWarning) {
    write_settings(R"({"experience": "simple", "layout": {"split": "diagonal", "fraction": 0.5,
                        "first": {"editor": "board"}, "second": {"editor": "chart"}}})");
    auto prog = start("bad.log");
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    EXPECT_TRUE(shows(dump_, ADVANCED)) << dump_names(dump_);
    EXPECT_TRUE(log_has(dir_ / "bad.log",
                        "stored layout ignored: unknown split diagonal; using the default layout"));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0);
}

}  // namespace
