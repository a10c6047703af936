// What a screen reader says of every node of the record, over the whole App drawn headlessly:
// the main window, each window the commands open and each page of the help book. A name is a
// word a person says: never an identifier of the code's ("engine_status_line"), and never the
// same as a sibling's of the same role, so that a listener can tell the two apart.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/docking/tree.h"
#include "moriv/game/game.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/frame.h"
#include "areas.h"
#include "help/book.h"
#include "help/window.h"
#include "i18n/i18n.h"
#include "layouts/experience.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "translate/editor.h"
#include "ui/access.h"
#include "windows/settings/state.h"

namespace moriv::app {
namespace {

// Lower case, digits and underscores with at least one underscore, and no space: how the
// code names things, not how a person does.
bool looks_like_id(const std::string& name) {
    if (name.find('_') == std::string::npos)
        return false;
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-'))
            return false;
    }
    return true;
}

// Whether a listener moves among nodes of this role and chooses one: two of one name and value
// side by side leave no way to tell which is which. (Two labels of one text read in their order
// say what the page says twice; a cell is told apart by its row.)
bool chosen_among(const access::Node& n) {
    using access::Role;
    switch (n.role) {
        case Role::Button:
        case Role::CheckBox:
        case Role::TextInput:
        case Role::Slider:
        case Role::MenuItem:
        case Role::ListItem:
        case Role::Row:
        case Role::Menu:
        case Role::Area:
        case Role::Window:
            return true;
        case Role::Cell:
            return n.row < 0;
        default:
            return false;
    }
}

// The faults of one frame's record, one line each.
std::vector<std::string> faults(const std::vector<access::Node>& nodes) {
    std::vector<std::string> out;
    std::map<std::tuple<access::NodeId, access::Role, std::string, std::string>, int> siblings;
    for (const access::Node& n : nodes) {
        const std::string role(access::role_name(n.role));
        if (looks_like_id(n.name))
            out.push_back(role + " named like an identifier: '" + n.name + "'");
        if (!n.name.empty() && chosen_among(n) &&
            ++siblings[{n.parent, n.role, n.name, n.value}] == 2)
            out.push_back("two " + role + "s side by side named '" + n.name + "' ('" + n.value +
                          "')");
    }
    return out;
}

class AccessibleNames : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // A few frames, so that what sizes itself is measured and shown; the faults of the last.
    std::vector<std::string> frames() {
        for (int i = 0; i < 4; ++i) {
            ImGui::GetIO().DeltaTime = 1.0F / 60;
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
        }
        return faults(access::last_frame());
    }

    testing::HeadlessImgui ui{ImVec2(1400, 900)};
    App app;
};

TEST_F(AccessibleNames, EveryNameInEveryWindowAndHelpPageIsAWordAndTellsItsSiblingsApart) {
    std::vector<std::string> found;
    const auto check = [&](const std::string& where) {
        for (const std::string& f : frames())
            found.push_back(where + ": " + f);
    };
    // The advanced layout, with a gap between each two of its areas.
    app.docking.layout = experience::standard_layout(experience::Experience::Advanced).tree;
    check("main window");
    // Each gap between two areas says which two it divides.
    int gaps = 0;
    for (const access::Node& n : access::last_frame()) {
        EXPECT_NE(n.name, "Resize panel");
        gaps += n.role == access::Role::Button && n.name.starts_with("Resize between ") ? 1 : 0;
    }
    EXPECT_GE(gaps, 10);

    using Flags = WindowFlags;
    const std::pair<const char*, bool Flags::*> opened[] = {
        {"New Game", &Flags::new_game},
        {"Open from Server", &Flags::open_from_server},
        {"Open from URL", &Flags::open_from_url},
        {"Engine", &Flags::engine_setup},
        {"Game Info", &Flags::game_info},
        {"Re-analyze", &Flags::reanalyze},
        {"Shortcuts", &Flags::shortcuts},
        {"Logs", &Flags::logs},
        {"Credits", &Flags::credits},
        {"Report a bug", &Flags::report_bug},
        {"Suggestion", &Flags::suggestion},
        {"Find bar", &Flags::find_bar},
    };
    for (const auto& [name, flag] : opened) {
        app.commands.windows.*flag = true;
        check(name);
        app.commands.windows.*flag = false;
        frames();
    }
    for (std::size_t tab = 0; tab < app::windows::settings_window::TAB_COUNT; ++tab) {
        app.commands.windows.settings = true;
        app.commands.windows.settings_tab = static_cast<std::uint8_t>(tab);
        check("Settings tab " + std::to_string(tab));
        app.commands.windows.settings = false;
        frames();
    }
    for (const help::HelpPage page : help::all_pages()) {
        help::open_at(app.help, app.commands.windows.help, page);
        check("help page " + std::to_string(static_cast<int>(page)));
    }
    std::string all;
    for (const std::string& f : found)
        all += f + "\n";
    EXPECT_TRUE(found.empty()) << all;
}

// Every box of many lines says so, whichever window or area draws it, so that a screen reader
// tells its user that Enter starts a new line there; the one-line boxes beside them say they
// hold one.
TEST_F(AccessibleNames, EveryBoxOfManyLinesSaysSo) {
    app.docking.layout = experience::standard_layout(experience::Experience::Advanced).tree;
    ASSERT_TRUE(moriv::docking::tree::insert_beside(
        app.docking.layout, app.docking.layout.root, areas::make_area(areas::Editor::Properties),
        moriv::docking::Orientation::Vertical, 0.5F, true));
    game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
    const game::NodeKey node = g.insert_child(
        g.root(), 0,
        sgf::PropertyList{sgf::Property{"B", sgf::ValueList{"pd"}},
                          sgf::Property{"C", sgf::ValueList{"A first line\nand a second"}}});
    app.doc.replace_review(std::make_unique<review::Review>(review::make(g, nullptr, {})));
    app.doc.current = node;
    app.commands.windows.report_bug = true;
    const std::filesystem::path folder = testing::test_folder("moriv-many-lines-");
    auto editor = translate::TranslateEditor::create(folder, "9.9.9", "de");
    ASSERT_TRUE(editor);
    app.translation.editor.emplace(std::move(*editor));
    app.translation.editor->select(0);
    // A text with a line feed is edited in a box of many lines.
    app.translation.editor->buffer.value = "Eine Zeile\nund noch eine";
    app.translation.window.open = true;
    frames();
    const std::string language = translate::own_name("de");

    struct Box {
        std::string name;
        bool many;
    };

    const Box boxes[] = {
        {i18n::tr("board-comment-note-name"), true},
        {i18n::tr("board-comment-title-name"), false},
        // The SGF Properties area's field of the node's comment, named by its property.
        {"C ", true},
        {i18n::tr("files-feedback-bug-question"), true},
        {language, true},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        const auto& nodes = access::last_frame();
        const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const access::Node& n) {
            return n.role == access::Role::TextInput &&
                   (n.name == box.name || (box.name == "C " && n.name.starts_with("C ")));
        });
        ASSERT_NE(found, nodes.end());
        EXPECT_EQ(found->multi_line, box.many);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace moriv::app
