#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/history.h"

#include "app/bodies/tree_area_fixture.h"
#include "panels/tree/menu.h"
#include "panels/tree_fixture.h"

namespace moriv::app::panels::tree {
namespace {

using access::Role;

// Menus opened on the Tree area by a secondary click, and rows chosen with the pointer.
class TreeMenu : public testing::TreeArea {
protected:
    // Opens the menu on whatever lies at `at` and waits for the popup to be laid out.
    void open_menu(ImVec2 at) {
        click(at, 1);
        frame();
        frame();
    }

    void open_menu(const std::string& disc) { open_menu(centre(bounds_of(disc))); }

    // Clicks the row (a menu item, a check box, the submenu) named `name`.
    void choose(Role role, const std::string& name) {
        const auto row = find(role, name);
        ASSERT_TRUE(row) << "no row named " << name;
        click(centre(*row->bounds));
    }

    bool menu_open() const { return find(Role::MenuItem, "Copy Branch").has_value(); }

    // The attached nodes, a node before its children: each with the letters of its children.
    std::string shape() const {
        const game::Game& g = app_.doc.game();
        const std::map<game::NodeKey, char> letters{
            {g.root(), 'r'}, {a_, 'a'}, {b_, 'b'}, {c_, 'c'}, {v_, 'v'}};
        const auto letter = [&](game::NodeKey k) {
            const auto it = letters.find(k);
            return it == letters.end() ? '+' : it->second;
        };
        std::string out;
        for (const game::NodeKey k : g.all_nodes()) {
            out += letter(k);
            out += ':';
            for (const game::NodeKey child : g.entry(k).children())
                out += letter(child);
            out += ' ';
        }
        return out;
    }

    // The names of the disabled and of the enabled menu rows in the last frame.
    std::pair<std::set<std::string>, std::set<std::string>> rows() const {
        std::set<std::string> off;
        std::set<std::string> on;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == Role::MenuItem)
                (n.disabled.value_or(false) ? off : on).insert(n.name);
        }
        return {off, on};
    }
};

constexpr const char* ORIGINAL = "r:a a:bv b:c c: v: ";

TEST_F(TreeMenu, EachNodeItemActsOnTheRightClickedNodeAndEachEditIsOneUndoStep) {
    enum class Current : std::uint8_t { A, B, C, V, NewChildOfC };

    struct Case {
        const char* disc;
        const char* item;
        const char* shape;
        Current current;  // where the board lands
        bool edit;        // one undo step, and the record holds unsaved edits
        const char* clipboard;
    };

    const Case cases[] = {
        {"Move 2 · W R3", "Promote to Main Line", "r:a a:vb v: b:c c: ", Current::C, true, ""},
        // The current node went with the other variations: the board lands on the kept one.
        {"Move 2 · W R3", "Delete Other Variations", "r:a a:v v: ", Current::V, true, ""},
        // Above the current node: the board lands on the deleted branch's parent.
        {"Move 2 · W Q4", "Delete Branch", "r:a a:v v: ", Current::A, true, ""},
        {"Move 2 · W R3", "Delete Branch", "r:a a:b b:c c: ", Current::C, true, ""},
        {"Move 2 · W R3", "Cut Branch", "r:a a:b b:c c: ", Current::A, true, "W[qq]"},
        {"Move 2 · W Q4", "Copy Branch", ORIGINAL, Current::B, false, "W[pp]"},
        {"Move 3 · B D4", "Paste Branch Here", "r:a a:bv b:c c:+ +: v: ", Current::NewChildOfC,
         true, ""},
        // Folding the main line's fork hides only the variation: the board stays.
        {"Move 1 · B D16", "Collapse", ORIGINAL, Current::C, false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.item) + " on " + k.disc);
        OpenDocument& doc = app_.doc;
        doc.current = c_;
        doc.document.unsaved_edits = false;
        ImGui::SetClipboardText("(;W[aa])");
        frame();
        ASSERT_EQ(shape(), ORIGINAL);
        const std::size_t steps = doc.history.undo.size();

        open_menu(k.disc);
        ASSERT_TRUE(menu_open());
        choose(Role::MenuItem, k.item);
        frame();
        EXPECT_FALSE(menu_open()) << "choosing an item closes the menu";
        EXPECT_EQ(shape(), k.shape);
        const game::Game& g = doc.game();
        switch (k.current) {
            case Current::A:
                EXPECT_EQ(doc.current, a_);
                break;
            case Current::B:
                EXPECT_EQ(doc.current, b_);
                break;
            case Current::C:
                EXPECT_EQ(doc.current, c_);
                break;
            case Current::V:
                EXPECT_EQ(doc.current, v_);
                break;
            case Current::NewChildOfC:
                EXPECT_EQ(g.parent(doc.current), c_);
                break;
        }
        EXPECT_EQ(doc.history.undo.size(), steps + (k.edit ? 1 : 0));
        EXPECT_EQ(doc.document.unsaved_edits, k.edit);
        if (*k.clipboard != '\0') {
            EXPECT_NE(std::string(ImGui::GetClipboardText()).find(k.clipboard), std::string::npos)
                << ImGui::GetClipboardText();
        }
        if (k.edit) {
            ASSERT_TRUE(game::history::undo(doc.history, doc.game()));
            EXPECT_EQ(shape(), ORIGINAL) << "one undo step takes the whole edit back";
        }
        // The next case starts from the same tree, unfolded.
        app_.record_panels.collapsed.clear();
    }
}

TEST_F(TreeMenu, RowsThatCannotActOnTheNodeAreGreyedNeverHidden) {
    const std::set<std::string> all{
        "Collapse",     "Promote to Main Line", "Delete Other Variations",
        "Cut Branch",   "Copy Branch",          "Paste Branch Here",
        "Delete Branch"};

    struct Case {
        const char* disc;
        std::set<std::string> greyed;
    };

    const Case cases[] = {
        // The root has one child here, so nothing folds either.
        {"Start of the game",
         {"Collapse", "Promote to Main Line", "Delete Other Variations", "Cut Branch",
          "Delete Branch"}},
        {"Move 1 · B D16", {"Promote to Main Line", "Delete Other Variations"}},
        // On the main line the first child never folds away.
        {"Move 2 · W Q4", {"Collapse", "Promote to Main Line"}},
        // A variation's only node, with no children.
        {"Move 2 · W R3", {"Collapse"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.disc);
        open_menu(k.disc);
        EXPECT_TRUE(find(Role::Text, k.disc)) << "the heading names the node";
        const auto [off, on] = rows();
        EXPECT_EQ(off, k.greyed);
        std::set<std::string> shown = off;
        shown.insert(on.begin(), on.end());
        for (const char* option : {"Horizontal", "Vertical", "Auto"})
            shown.erase(option);
        EXPECT_EQ(shown, all);
        // A greyed row ignores the click and the menu stays.
        if (!k.greyed.empty()) {
            choose(Role::MenuItem, *k.greyed.begin());
            EXPECT_TRUE(menu_open());
            EXPECT_TRUE(app_.doc.history.undo.empty());
            EXPECT_TRUE(app_.record_panels.collapsed.empty());
        }
        click({590, 290});  // outside the menu: it closes
        EXPECT_FALSE(menu_open());
    }

    // A folded node offers Expand in the place of Collapse, and it unfolds.
    app_.record_panels.collapsed.insert(a_);
    app_.record_panels.tree_cache.dirty = true;
    frame();
    open_menu("Move 1 · B D16");
    EXPECT_FALSE(find(Role::MenuItem, "Collapse"));
    const auto expand = find(Role::MenuItem, "Expand");
    ASSERT_TRUE(expand);
    EXPECT_FALSE(expand->disabled.value_or(false));
    choose(Role::MenuItem, "Expand");
    EXPECT_TRUE(app_.record_panels.collapsed.empty());
}

TEST_F(TreeMenu, OnEmptySpaceThePlaceholderThenThePanelsOptions) {
    options_ = {.good_colors = false, .mistake_colors = true};
    open_menu(ImVec2{500, 250});
    EXPECT_EQ(app_.record_panels.context_node, std::nullopt);
    EXPECT_TRUE(find(Role::Text, "(No Move Here)"));
    EXPECT_FALSE(find(Role::MenuItem, "Delete Branch"));
    ASSERT_TRUE(find(Role::CheckBox, "Color Good Moves"));
    EXPECT_EQ(find(Role::CheckBox, "Color Losses")->toggled, true);

    // Either check box answers both flags, the one left alone included; the menu stays.
    const auto box = find(Role::CheckBox, "Color Good Moves");
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = centre(*box->bounds);
    frame();
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
    EXPECT_EQ(requests_.tree, (areas::TreeOptions{.good_colors = true, .mistake_colors = true}));
    EXPECT_EQ(requests_.tree_orientation, std::nullopt);
    frame();
    EXPECT_EQ(requests_.tree, std::nullopt) << "asked once, on the frame of the click";
    EXPECT_TRUE(find(Role::CheckBox, "Color Good Moves"));

    // The submenu shows the orientation in force; a choice is asked for and closes the menu.
    choose(Role::Menu, "Orientation");
    frame();
    const auto horizontal = find(Role::MenuItem, "Horizontal");
    ASSERT_TRUE(horizontal);
    EXPECT_EQ(horizontal->selected, true);
    EXPECT_EQ(find(Role::MenuItem, "Vertical")->selected, false);
    EXPECT_GE(horizontal->bounds->width, 150.0F - 2 * ImGui::GetStyle().WindowPadding.x);
    const auto vertical = find(Role::MenuItem, "Vertical");
    io.MousePos = centre(*vertical->bounds);
    frame();
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
    EXPECT_EQ(requests_.tree_orientation, areas::TreeOrientation::Vertical);
    frame();
    EXPECT_FALSE(find(Role::CheckBox, "Color Good Moves")) << "the menu closed";

    // Escape lets go of the menu without a choice.
    open_menu(ImVec2{500, 250});
    ASSERT_TRUE(find(Role::CheckBox, "Color Good Moves"));
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    frame();
    EXPECT_FALSE(find(Role::CheckBox, "Color Good Moves"));
    EXPECT_EQ(requests_, areas::AreaRequests{});
}

TEST_F(TreeMenu, AMenuLeftOpenOnANodeThatAnEditRemovedShowsThePlaceholder) {
    open_menu("Move 2 · W R3");
    ASSERT_TRUE(find(Role::Text, "Move 2 · W R3"));
    OpenDocument& doc = app_.doc;
    ASSERT_TRUE(
        game::history::apply(doc.history, doc.game(), doc.current, game::command::DeleteNode{v_}));
    frame();
    frame();
    EXPECT_TRUE(find(Role::Text, "(No Move Here)"));
    EXPECT_FALSE(find(Role::MenuItem, "Delete Branch"));
}

TEST(TreeEditStep, ARefusedEditChangesNothingAndIsAnswered) {
    game::Game g = fixture::empty_game();
    const game::NodeKey a = fixture::move(g, g.root(), "B", "dd");
    game::History history = game::history::make();
    const auto refused = apply_edit(g, history, a, g.root(), EditKind::DeleteBranch);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, game::CommandError::Kind::CannotDeleteRoot);
    EXPECT_TRUE(history.undo.empty());
    EXPECT_TRUE(g.is_attached(a));
}

}  // namespace
}  // namespace moriv::app::panels::tree
