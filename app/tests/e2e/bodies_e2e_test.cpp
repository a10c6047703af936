// The real program's Layouts window and Comment area on a virtual display: an area made a
// Comment area by its right-click menu, in a layout saved as "Study", survives a restart and,
// used after a switch to Simple, brings back the same tree, which Undo takes back again;
// a note typed into the Comment area is saved with the record and shown again when it is
// opened anew. Widgets are found through the program's accessibility record.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// Waits until the widget reads `want` (typed keys reach it over the next frames) and gives its
// last value, so that a failure shows what the field held.
std::string wait_value(const fs::path& dump,
                       const std::string& role,
                       const std::string& name,
                       const std::string& want) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    std::string last;
    while (std::chrono::steady_clock::now() < end) {
        last = widget_in(dump, role, name).value;
        if (last == want)
            break;
        std::this_thread::sleep_for(100ms);
    }
    return last;
}

void click(const std::string& window, const Widget& w) {
    click_at(window, static_cast<int>(w.x + std::min(w.width / 2, 20.0F)),
             static_cast<int>(w.y + w.height / 2));
}

void type(const std::string& window, const std::string& text) {
    type_text(window, text, 80);
}

class BodiesE2e : public BranchesE2e {
protected:
    void SetUp() override {
        BranchesE2e::SetUp();
        // F6 switches to Simple, F8 opens the Layouts window.
        std::ofstream(dir_ / "data" / "settings.json")
            << R"({"keys": {"custom": {"layout_simple": ["F6"], "save_layout": ["F8"]}}})";
    }
};

TEST_F(BodiesE2e, AnAreaMadeCommentByItsPanelMenuIsSavedAsStudyAndUsedAgainAfterARestart) {
    {
        auto prog = start("first.log");
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        // The Summary area becomes a second Comment area through its right-click menu.
        const Widget summary = wait_for(dump_, "area", "Summary area");
        ASSERT_TRUE(summary.found) << read_text(dir_ / "first.log");
        sh("xdotool mousemove --window " + win + " " +
           std::to_string(static_cast<int>(summary.x + summary.width / 2)) + " " +
           std::to_string(static_cast<int>(summary.y + summary.height / 2)));
        settle(win, POINTER_FRAMES, 200ms);
        sh("xdotool click --window " + win + " 3");
        const Widget panel = wait_for(dump_, "menu", "Panel");
        ASSERT_TRUE(panel.found) << read_text(dir_ / "first.log");
        sh("xdotool mousemove --window " + win + " " +
           std::to_string(static_cast<int>(panel.x + 40)) + " " +
           std::to_string(static_cast<int>(panel.y + panel.height / 2)));
        click(win, wait_steady(dump_, "menu_item", "Comment"));
        screenshot("bodies-panel-menu-comment");
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < end &&
               widget_in(dump_, "area", "Summary area").found)
            std::this_thread::sleep_for(100ms);
        ASSERT_FALSE(widget_in(dump_, "area", "Summary area").found)
            << read_text(dir_ / "first.log");

        keys(win, "F8");
        const Widget name = wait_for(dump_, "text_input", "Name");
        ASSERT_TRUE(name.found) << read_text(dir_ / "first.log");
        click(win, name);
        type(win, "Study");
        ASSERT_EQ(wait_value(dump_, "text_input", "Name", "Study"), "Study");
        click(win, wait_for(dump_, "button", "Save current layout"));
        ASSERT_TRUE(wait_for(dump_, "list_item", "Study").found);
        screenshot("bodies-layouts-saved");
        keys(win, "ctrl+q");
        EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "first.log");
    }
    const auto saved = stored_ui();
    ASSERT_EQ(saved["saved_layouts"].size(), 1u);
    EXPECT_EQ(saved["saved_layouts"][0]["name"], "Study");
    EXPECT_EQ(saved["saved_layouts"][0]["layout"], saved["layout"]);
    const std::string study = saved["saved_layouts"][0]["layout"].dump();
    EXPECT_EQ(study.find("\"summary\""), std::string::npos) << study;
    {
        auto prog = start("second.log");
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        ASSERT_TRUE(wait_for(dump_, "area", "Comment area").found) << read_text(dir_ / "first.log");
        // The arrangement is a saved one, so Simple replaces it without asking.
        keys(win, "F6");
        ASSERT_TRUE(wait_for(dump_, "area", "Summary area").found)
            << read_text(dir_ / "second.log");
        keys(win, "F8");
        click(win, wait_for(dump_, "button", "Use layout",
                            {.parent_name = "Study", .shown_only = false}));
        ASSERT_TRUE(wait_for(dump_, "area", "Darodavuz Graph area").found)
            << read_text(dir_ / "second.log");
        EXPECT_FALSE(widget_in(dump_, "area", "Summary area").found);
        EXPECT_TRUE(widget_in(dump_, "area", "Comment area").found);
        // The arrangement in use is the saved one, as settings.json holds it.
        auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end && stored_ui()["layout"].dump() != study)
            std::this_thread::sleep_for(100ms);
        EXPECT_EQ(stored_ui()["layout"].dump(), study);
        // Undo takes the layout step back: Simple again.
        keys(win, "Escape ctrl+z");
        end = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < end &&
               widget_in(dump_, "area", "Darodavuz Graph area").found)
            std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(widget_in(dump_, "area", "Darodavuz Graph area").found)
            << read_text(dir_ / "second.log");
        EXPECT_TRUE(widget_in(dump_, "area", "Summary area").found);
        keys(win, "ctrl+q");
        EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "second.log");
    }
    EXPECT_NE(stored_ui()["layout"].dump(), study);
}

TEST_F(BodiesE2e, ANoteTypedInTheCommentAreaIsSavedAndReadBack) {
    {
        auto prog = start("first.log");
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        const Widget note = wait_for(dump_, "text_input", "Comment");
        ASSERT_TRUE(note.found) << read_text(dir_ / "first.log");
        click(win, note);
        type(win, "Solid shape");
        ASSERT_EQ(wait_value(dump_, "text_input", "Comment", "Solid shape"), "Solid shape");
        keys(win, "Escape ctrl+s");
        ASSERT_TRUE(log_has(dir_ / "first.log", "Saved " + record_.string()))
            << read_text(dir_ / "first.log");
        keys(win, "ctrl+q");
        EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "first.log");
    }
    EXPECT_NE(read_text(record_).find("C[Solid shape]"), std::string::npos) << read_text(record_);
    {
        auto prog = start("second.log");
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        const auto end = std::chrono::steady_clock::now() + 20s;
        std::string shown;
        while (std::chrono::steady_clock::now() < end && shown != "Solid shape") {
            shown = widget_in(dump_, "text_input", "Comment").value;
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(shown, "Solid shape");
        keys(win, "ctrl+q");
        EXPECT_EQ(prog->wait(20s), 0);
    }
}

}  // namespace
