// The Layouts window on a whole App: saving under a typed name (or replacing), using,
// deleting with the notice's Undo, importing and exporting through the file dialog (under a
// free name), the error line, and the Layout menu's import and export commands.
#include "app/windows/layouts_window.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/docking/tree.h"

#include "app/app.h"
#include "app/input/save_dialogs.h"
#include "app/layouts/experience.h"
#include "layouts/experience.h"
#include "layouts/layout_files.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::windows::layouts {
namespace {

namespace fs = std::filesystem;
namespace dk = moriv::docking;
namespace lf = app::layouts;
using experience::Experience;

class LayoutsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        fs::remove_all(dir);
        fs::create_directories(dir);
        experience::apply_standard_layout(app, Experience::Developer);
        open(app);
        frame();
        frame();
    }

    void TearDown() override {
        access::set_listening(false);
        fs::remove_all(dir);
    }

    void frame() {
        ui.frame([&] {
            access::begin_frame();
            show(app);
            input::dialog_step(app);
            access::end_frame();
        });
    }

    const access::Node* find(access::Role role,
                             const std::string& name,
                             access::NodeId parent = 0) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name && (parent == 0 || n.parent == parent))
                return &n;
        }
        return nullptr;
    }

    void click_at(const access::Node* n) {
        ASSERT_NE(n, nullptr);
        const ImVec2 at(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2);
        ui.pointer(at, false);
        frame();
        ui.pointer(at, true);
        frame();
        ui.pointer(at, false);
        frame();
    }

    void click(const std::string& button) { click_at(find(access::Role::Button, button)); }

    // A button of the saved layout's row.
    void click_row(const std::string& layout, const std::string& button) {
        const access::Node* row = find(access::Role::ListItem, layout);
        ASSERT_NE(row, nullptr) << layout;
        click_at(find(access::Role::Button, button, row->id));
    }

    void type_name(const std::string& text) {
        app.editors.layouts.name = text;
        frame();
    }

    std::vector<std::string> names() { return lf::saved_layout_names(app.shell.settings.ui); }

    // Answers the open file dialog as its user would: the path typed into its name box and
    // Enter, or Escape (none). The answer is carried out in the frame it arrives.
    void answer_dialog(const std::optional<fs::path>& path) {
        ASSERT_TRUE(app.dialogs.files.busy());
        // The dialog's name box takes the keyboard in the frame after it first shows.
        frame();
        frame();
        if (path) {
            ui.type(path->c_str());
            frame();
            ui.press(GLFW_KEY_ENTER);
        } else {
            ui.press(GLFW_KEY_ESCAPE);
        }
        frame();
        frame();
        ASSERT_FALSE(app.dialogs.files.busy());
    }

    testing::HeadlessImgui ui{ImVec2(900, 700)};
    App app;
    fs::path dir = fs::temp_directory_path() / ("moriv-layouts-window-" + std::to_string(getpid()));
};

// Escape closes the window like any other; inside the name box it belongs to the box.
TEST_F(LayoutsWindow, EscapeClosesTheWindowButNotWhileTheNameBoxIsEdited) {
    const access::Node* box = find(access::Role::TextInput, "Name");
    ASSERT_NE(box, nullptr);
    click_at(box);
    ui.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_TRUE(app.editors.layouts.open);
    frame();
    ui.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_FALSE(app.editors.layouts.open);
}

TEST_F(LayoutsWindow, SavesUnderTheTrimmedNameAndReplacesByName) {
    EXPECT_NE(find(access::Role::Text, "No saved layouts yet."), nullptr);
    type_name("   ");
    EXPECT_EQ(find(access::Role::Button, "Save current layout")->disabled, true);
    type_name("  Study ");
    click("Save current layout");
    EXPECT_EQ(names(), std::vector<std::string>{"Study"});
    EXPECT_EQ(app.editors.layouts.name, "  Study ") << "saving keeps the name box";
    EXPECT_EQ(find(access::Role::Text, "No saved layouts yet."), nullptr);

    // The same name replaces the saved tree in place.
    experience::apply_standard_layout(app, Experience::Simple);
    const dk::DockTree simple = app.docking.layout;
    frame();
    ASSERT_NE(find(access::Role::Button, "Replace saved layout"), nullptr);
    click("Replace saved layout");
    EXPECT_EQ(names(), std::vector<std::string>{"Study"});
    experience::apply_standard_layout(app, Experience::Developer);
    frame();
    click_row("Study", "Use layout");
    EXPECT_TRUE(dk::tree::layout_eq(app.docking.layout, simple));
}

TEST_F(LayoutsWindow, DeleteHandsTheLayoutToANoticeWhoseUndoPutsItBack) {
    for (const char* n : {"one", "two", "three"})
        lf::save_current(app.shell.settings.ui, app.docking.layout, n);
    frame();
    click_row("two", "Delete");
    EXPECT_EQ(names(), (std::vector<std::string>{"one", "three"}));
    ASSERT_EQ(app.shell.notices.items().size(), 1u);
    const Notice& notice = app.shell.notices.items().back();
    EXPECT_EQ(notice.text, "Deleted layout “two”");
    const auto* undo = std::get_if<NoticeUndo>(&notice.action);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->label, "Undo");

    // What the notice's button does when pressed.
    apply_undo(app.shell.settings, undo->state);
    app.shell.notices.remove(0);
    frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(LayoutsWindow, ImportsThroughTheDialogUnderAFreeNameAndShowsAndClearsFailures) {
    const fs::path file = dir / "study.json";
    std::ofstream(file) << lf::layout_file_text("Study", app.docking.layout);
    lf::save_current(app.shell.settings.ui, app.docking.layout, "Study");
    experience::apply_standard_layout(app, Experience::Simple);
    frame();
    click("Import layout…");
    frame();
    // While the dialog is open the window's file buttons wait for it.
    EXPECT_EQ(find(access::Role::Button, "Import layout…")->disabled, true);
    answer_dialog(file);
    click("Import layout…");
    answer_dialog(file);
    EXPECT_EQ(names(), (std::vector<std::string>{"Study", "Study (2)", "Study (3)"}));
    EXPECT_EQ(app.shell.settings.ui.last_directory, dir);

    const fs::path bad = dir / "bad.json";
    std::ofstream(bad) << "{";
    click("Import layout…");
    answer_dialog(bad);
    ASSERT_TRUE(app.editors.layouts.error);
    EXPECT_EQ(app.editors.layouts.error->rfind("Invalid layout file: ", 0), 0u);
    EXPECT_NE(find(access::Role::Text, *app.editors.layouts.error), nullptr);
    click("Import layout…");
    answer_dialog(std::nullopt);
    EXPECT_FALSE(app.editors.layouts.error) << "a cancelled import clears the line";
    EXPECT_EQ(names().size(), 3u);
}

TEST_F(LayoutsWindow, ExportingTheCurrentLayoutWithoutANameWritesLayout) {
    const fs::path out = dir / "out.json";
    click("Export current layout…");
    answer_dialog(out);
    const auto back = lf::parse_layout_file([&] {
        std::ifstream in(out);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->name, "Layout");
    EXPECT_TRUE(dk::tree::layout_eq(back->tree, app.docking.layout));
    EXPECT_EQ(app.shell.settings.ui.last_directory, dir);
}

// The Layout menu's commands: the dialog proposes "layout.json"; the outcome is a notice.
TEST_F(LayoutsWindow, TheLayoutCommandsGoThroughTheDialogAndSayWhatTheyDid) {
    app.editors.layouts.open = false;
    app.shell.settings.ui.last_directory = dir;
    export_command(app);
    frame();
    frame();
    const access::Node* box = find(access::Role::TextInput, "Name");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->value, "layout.json");
    answer_dialog(dir / "mine.json");
    ASSERT_FALSE(app.shell.notices.items().empty());
    EXPECT_EQ(app.shell.notices.items().back().text,
              "Exported layout to " + (dir / "mine.json").string());

    experience::apply_standard_layout(app, Experience::Simple);
    import_command(app);
    answer_dialog(dir / "mine.json");
    EXPECT_EQ(app.shell.notices.items().back().text, "Imported layout “mine”");
    EXPECT_EQ(names(), std::vector<std::string>{"mine"});

    // A file that is not a layout: a warning, nothing kept.
    std::ofstream(dir / "bad.json") << "{";
    import_command(app);
    answer_dialog(dir / "bad.json");
    EXPECT_EQ(app.shell.notices.items().back().text.rfind("Invalid layout file: ", 0), 0u);
    EXPECT_EQ(names(), std::vector<std::string>{"mine"});
}

}  // namespace
}  // namespace moriv::app::windows::layouts
