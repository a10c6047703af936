/*
 * Drives the accessibility record frame by frame: nodes are added between begin_frame and
 * end_frame, and the finished frame is read back through last_frame, to_json, the dump file or the
 * heard file. Listening, the dump file and pending requests are state shared by the whole process,
 * so a test turns on what it needs and puts it back afterwards. A node's id is its place in the
 * frame counted from one, which is why checks index with id - 1, and id 0 means no node. Tests
 * about focus or window placement also run headless ImGui frames, because those answers come from
 * the toolkit. The request parser and the row-name rule are tested on plain values, with no frame
 * at all.
 */
#include "ui/access.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "moriv/base/text.h"

#include "support/headless_imgui.h"
#include "ui/access_plugins.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::access {
namespace {

class AccessRecord : public ::testing::Test {
protected:
    // GoogleTest runs this even after a failed ASSERT has left the test body early, so listening
    // does not leak into the next test.
    void TearDown() override { set_listening(false); }
};

TEST_F(AccessRecord, NothingIsRecordedWhileNobodyListens) {
    set_listening(false);
    begin_frame();
    EXPECT_EQ(add(Role::Button, "Pass"), 0u);
    // With id 0 giving a null node, code that writes through node() without a check is right only
    // while listening is on.
    EXPECT_EQ(node(0), nullptr);
    { Scope s(0); }
    end_frame();
    EXPECT_TRUE(last_frame().empty());
}

// The ids come out as area 1, table 2, cell 3 and button 4. A node's parent is the innermost scope
// open when it is added, so the chain is 0, 1, 2 and then 0 again for the button.
TEST_F(AccessRecord, ScopesNestTablesAndFramesReplaceEachOther) {
    set_listening(true);
    begin_frame();
    const NodeId area = add(Role::Area, "Moves area", {}, Bounds{1, 2, 300, 400});
    {
        Scope in_area(area);
        const NodeId table = add(Role::Table, "Moves");
        // One row and two columns; the cell below is placed at row 0, column 1, so places count
        // from zero and this is the second column.
        set_table(table, 1, 2);
        Scope in_table(table);
        const NodeId cell = add(Role::Cell, "Move", "B Q16");
        set_cell(cell, 0, 1);
    }
    const NodeId after = add(Role::Button, "Pass");
    end_frame();

    // This is a reference to the finished frame, which the next frame replaces; the last check
    // therefore calls last_frame() again instead of using it.
    const auto& nodes = last_frame();
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].parent, 0u);
    EXPECT_EQ(nodes[1].parent, area);
    EXPECT_EQ(nodes[2].parent, nodes[1].id);
    EXPECT_EQ(nodes[2].row, 0);
    EXPECT_EQ(nodes[2].column, 1);
    EXPECT_EQ(nodes[after - 1].parent, 0u) << "the scope ended with its block";

    const auto json = nlohmann::json::parse(to_json(nodes));
    EXPECT_EQ(json["nodes"][0]["role"], "area");
    EXPECT_EQ(json["nodes"][0]["bounds"][2], 300.0);
    EXPECT_EQ(json["nodes"][1]["rows"], 1);
    // The button was given no place in a table, so the key is left out altogether and not written
    // as a negative number.
    EXPECT_FALSE(json["nodes"][3].contains("row"));

    begin_frame();
    add(Role::Text, "only");
    end_frame();
    // One node, not five: a frame starts empty and does not add to the one before.
    ASSERT_EQ(last_frame().size(), 1u);
}

// A window of its own stands at the root whatever is open around it: the window's own node
// when it was just added for it, else one of its own; what it draws goes under it, and what
// comes after it goes where it would have gone.
TEST_F(AccessRecord, AWindowOfItsOwnHoldsWhatItDrawsAtTheRoot) {
    set_listening(true);
    begin_frame();
    const NodeId area = add(Role::Area, "Board area");
    {
        const Scope in_area(area);
        // Drawn with the area's scope open: a pop-out, with no node of its own.
        {
            // The node added last is the area, not a window, so this scope makes a Window node
            // itself. That node is second in the record with parent 0, and the button goes under
            // it.
            const WindowScope own(7, "Moriv.AI — Board", true, Bounds{100, 50, 400, 300});
            add(Role::Button, "Pass");
        }
        // Added while the area's scope is open, yet expected at the root: the WindowScope below
        // adopts this node and takes it out from under the area.
        const NodeId help = add(Role::Window, "Help");
        const Scope in_help(help);
        {
            const WindowScope own(9, "Help", false);
            add(Role::Text, "Welcome");
        }
        // The WindowScope has ended and the Help scope is the innermost again, so this text goes
        // under Help and not under the area or the root.
        add(Role::Text, "after");
    }
    end_frame();
    const auto& nodes = last_frame();
    // Area, pop-out window, Pass, Help, Welcome and after. A seventh node would mean that the
    // second WindowScope made a new window instead of using the Help node.
    ASSERT_EQ(nodes.size(), 6u);
    const auto is = [&](std::size_t i, Role role, std::string_view name, NodeId parent) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nodes[i].role, role);
        EXPECT_EQ(nodes[i].name, name);
        EXPECT_EQ(nodes[i].parent, parent);
    };
    is(1, Role::Window, "Moriv.AI — Board", 0);
    EXPECT_EQ(nodes[1].os_window, 7u);
    EXPECT_TRUE(nodes[1].window_focused);
    EXPECT_EQ(nodes[1].bounds, (Bounds{100, 50, 400, 300}));
    is(2, Role::Button, "Pass", nodes[1].id);
    is(3, Role::Window, "Help", 0);
    EXPECT_EQ(nodes[3].os_window, 9u);
    EXPECT_FALSE(nodes[3].window_focused);
    is(4, Role::Text, "Welcome", nodes[3].id);
    is(5, Role::Text, "after", nodes[3].id);
    // A node outside any WindowScope keeps window number 0, which the JSON leaves out.
    EXPECT_EQ(nodes[0].os_window, 0u);

    set_listening(false);
    // With listening off, the window scope must add no node and leave no parent behind, so the
    // button after it still gets id 0.
    begin_frame();
    { const WindowScope own(7, "Moriv.AI — Board", true); }
    EXPECT_EQ(add(Role::Button, "Pass"), 0u);
    end_frame();
}

TEST_F(AccessRecord, AFramesNodesCarryNothingOfTheFramesBeforeIt) {
    set_listening(true);
    // Three frames, so that the third is built over the storage of the first.
    const std::string long_name(100, 'x');
    for (int i = 0; i < 2; ++i) {
        begin_frame();
        const NodeId box =
            add(Role::CheckBox, long_name, "a long value of the first frames", Bounds{1, 2, 3, 4});
        // These marks, the long strings and the drop-down data are what a reused node could
        // wrongly keep.
        node(box)->toggled = true;
        node(box)->selected = true;
        mark_drop_down(box, 7);
        add(Role::Button, "Pass");
        end_frame();
    }
    begin_frame();
    const NodeId text = add(Role::Text, "short");
    end_frame();
    const auto& nodes = last_frame();
    ASSERT_EQ(nodes.size(), 1U);
    // A fresh Node with only three fields set makes the comparison cover the others at their
    // defaults, so leftovers show up without each field being named here.
    Node expected;
    expected.id = text;
    expected.role = Role::Text;
    expected.name = "short";
    EXPECT_EQ(nodes[0], expected) << to_json(nodes);
}

// Bullets count characters, not bytes: the last case has 6 characters in 9 bytes of UTF-8 and must
// give 6 bullets. The empty password must stay empty.
TEST_F(AccessRecord, APasswordsFieldIsRecordedAsOneBulletACharacter) {
    set_listening(true);
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"hunter2", "\u2022\u2022\u2022\u2022\u2022\u2022\u2022"},
        {"caf\u00e9 \u7881", "\u2022\u2022\u2022\u2022\u2022\u2022"},
    };
    for (const auto& [typed, shown] : cases) {
        begin_frame();
        mark_password(add(Role::TextInput, "Password", typed));
        end_frame();
        ASSERT_EQ(last_frame().size(), 1U);
        EXPECT_EQ(last_frame()[0].value, shown) << typed;
        EXPECT_TRUE(last_frame()[0].password);
    }
    mark_password(0);  // no node: nothing
}

TEST_F(AccessRecord, BrokenUtf8InARecordsTextStillDumps) {
    set_listening(true);
    begin_frame();
    // The byte 0xC3 opens a two-byte sequence that never finishes. Written out as it is, it would
    // make the JSON invalid, so the dump must put U+FFFD in its place.
    add(Role::Text, "comment", "caf\xc3");
    end_frame();
    // With exceptions turned off, a failed parse gives a discarded value, which the next line can
    // report as an ordinary test failure.
    const auto json = nlohmann::json::parse(to_json(last_frame()), nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_EQ(json["nodes"][0]["value"], "caf\xef\xbf\xbd");
}

// The record's JSON as a JSON library writes it, field by field: what the hand-written dump
// must read back as.
nlohmann::json expected_json(const std::vector<Node>& nodes) {
    // Made an array explicitly, so that a record without nodes reads as an empty list and not as
    // null.
    nlohmann::json list = nlohmann::json::array();
    // JSON has no NaN or infinity, so such a number becomes null under its key, whereas a number
    // that was not set has no key at all.
    const auto real = [](double v) {
        return std::isfinite(v) ? nlohmann::json(v) : nullptr;
    };
    for (const Node& n : nodes) {
        nlohmann::json j;
        j["id"] = n.id;
        j["parent"] = n.parent;
        j["role"] = std::string(role_name(n.role));
        j["name"] = n.name;
        j["value"] = n.value;
        if (n.bounds)
            j["bounds"] = {n.bounds->x, n.bounds->y, n.bounds->width, n.bounds->height};
        // A negative value means not set. Zero is a real place, the first row or column, and has
        // to be written.
        const std::pair<const char*, std::int32_t> places[] = {
            {"rows", n.rows}, {"columns", n.columns}, {"row", n.row}, {"column", n.column}};
        for (const auto& [name, v] : places) {
            if (v >= 0)
                j[name] = v;
        }
        // These flags have three states: true and false are both written, and only an unset one is
        // left out, so false must not be treated as missing.
        const std::pair<const char*, std::optional<bool>> flags[] = {
            {"toggled", n.toggled}, {"selected", n.selected},  {"disabled", n.disabled},
            {"busy", n.busy},       {"expanded", n.expanded},  {"focused", n.focused},
            {"hidden", n.hidden},   {"read_only", n.read_only}};
        for (const auto& [name, v] : flags) {
            if (v)
                j[name] = *v;
        }
        if (n.list_popup)
            j["has_popup"] = "list_box";
        if (n.key != 0)
            j["key"] = n.key;
        if (n.actions != 0) {
            j["actions"] = nlohmann::json::array();
            // JSON arrays compare in order, so the dump has to list actions in this same order.
            // Bits without a name here add nothing: a mask of 0xff gives exactly these five names.
            for (const Action a : {Action::Click, Action::Increment, Action::Decrement,
                                   Action::SetValue, Action::SetText}) {
                if ((n.actions & static_cast<std::uint8_t>(a)) != 0)
                    j["actions"].push_back(std::string(action_name(a)));
            }
        }
        const std::pair<const char*, std::optional<double>> numbers[] = {
            {"number", n.number}, {"min", n.minimum}, {"max", n.maximum}, {"step", n.step}};
        for (const auto& [name, v] : numbers) {
            if (v)
                j[name] = real(*v);
        }
        if (n.labelled_by != 0)
            j["labelled_by"] = n.labelled_by;
        if (n.monospace)
            j["font"] = "monospace";
        if (n.multi_line)
            j["multi_line"] = true;
        if (n.password)
            j["password"] = true;
        // The focus of a window is written only beside its number, so window_focused on a node
        // with os_window 0 does not appear in the dump.
        if (n.os_window != 0) {
            j["os_window"] = n.os_window;
            j["window_focused"] = n.window_focused;
        }
        list.push_back(std::move(j));
    }
    // The library reads a braced list of pairs that start with a string as an object, so this is
    // an object with the one key "nodes".
    return {{"nodes", std::move(list)}};
}

// Every field, and texts and numbers that JSON must escape or cannot hold as they are.
TEST_F(AccessRecord, TheDumpReadsBackAsEveryFieldOfEveryNode) {
    std::vector<Node> nodes;
    Node plain;
    plain.id = 1;
    plain.role = Role::Window;
    plain.name = "Moriv.AI";
    // Above 2147483647, so a dump that went through a signed 32-bit number would show it as
    // negative.
    plain.os_window = 4000000000u;
    plain.window_focused = true;
    nodes.push_back(plain);

    Node full;
    full.id = 2;
    full.parent = 1;
    full.role = Role::Slider;
    // The quote, backslash, tab, line break and bell must be escaped in JSON; the slash and the
    // 0x7f byte may stand as they are, and either form reads back the same.
    full.name = "quote \" back \\ slash / tab \t line \n bell \x07 del \x7f";
    // Holds UTF-8 sequences of three, two and four bytes, which must all come through unharmed.
    full.value = "\xe5\x9b\xb2\xe7\xa2\x81 caf\xc3\xa9 \xf0\x9f\x98\x80";
    // The floats widen to double for the comparison: 0.1F becomes about 0.10000000149, so a dump
    // that printed a short 0.1 would not compare equal. The other values cover a negative, a very
    // small and a nearly largest float.
    full.bounds = Bounds{0.1F, -2.5F, 1e-7F, 3.4e38F};
    // Zero here and in column checks that the first place is written and not taken for unset.
    full.rows = 0;
    full.columns = 7;
    full.row = 2;
    full.column = 0;
    full.toggled = true;
    full.selected = false;
    full.disabled = true;
    full.busy = false;
    full.expanded = true;
    full.list_popup = true;
    full.focused = true;
    full.hidden = false;
    full.key = 4294967295u;
    full.actions =
        static_cast<std::uint8_t>(Action::Click) | static_cast<std::uint8_t>(Action::SetValue);
    // The sum is 0.30000000000000004 as a double and needs 17 digits to read back exactly.
    full.number = 0.1 + 0.2;
    full.minimum = -1e300;
    full.maximum = 5;
    full.step = std::numeric_limits<double>::quiet_NaN();
    full.labelled_by = 1;
    full.monospace = true;
    full.read_only = true;
    full.multi_line = true;
    full.password = true;
    nodes.push_back(full);

    Node odd;
    odd.id = 3;
    odd.role = Role::Text;
    // The length is given because the string would otherwise end at the zero byte; the 12 bytes
    // include it, and the dump must carry on past it.
    odd.name = std::string("nul \0 inside", 12);
    // Three kinds of ill-formed UTF-8: a sequence cut short, bytes that cannot occur in UTF-8, and
    // a surrogate code point encoded as if it were a character.
    odd.value = "broken \xc3 and \xff\xfe and \xed\xa0\x80 surrogate";
    odd.number = std::numeric_limits<double>::infinity();
    // Sets bits that belong to no named action, to check that they are passed over.
    odd.actions = 0xff;
    nodes.push_back(odd);

    const std::string dumped = to_json(nodes);
    const auto read = nlohmann::json::parse(dumped, nullptr, false);
    ASSERT_FALSE(read.is_discarded()) << dumped;
    nlohmann::json expected = expected_json(nodes);
    // Ill-formed UTF-8 reads back as replacement characters.
    expected["nodes"][2]["value"] = moriv::text::sanitize_utf8(nodes[2].value);
    EXPECT_EQ(read, expected) << dumped;
    EXPECT_EQ(read["nodes"][1]["bounds"][0].get<float>(), 0.1F);
    // The library counts 5 and 5.0 as equal, so the comparison above cannot tell a whole number
    // from a real one; this checks that 5 was written in a form that reads as floating point.
    EXPECT_TRUE(read["nodes"][1]["max"].is_number_float()) << dumped;
}

// The dump file holds the last frame written; a frame whose nodes are those written last is
// not written again (the file, taken away, stays away), and one that differs in any written
// field is.
TEST_F(AccessRecord, OnlyAFrameThatDiffersFromTheLastWrittenIsDumped) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const fs::path dir =
        fs::temp_directory_path() / ("moriv-access-dump-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "access.json";
    set_dump_file(file);
    set_listening(true);
    const auto frame = [](float width, bool toggled) {
        begin_frame();
        const NodeId box = add(Role::CheckBox, "Show coordinates", {}, Bounds{1, 2, width, 4});
        node(box)->toggled = toggled;
        end_frame();
    };
    // Reads the file afresh on each call. A missing or half-written file gives a discarded value,
    // not an exception.
    const auto dumped = [&] {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str(), nullptr, false);
    };

    frame(3, true);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(dumped()["nodes"][0]["toggled"], true);
    // With the file removed, its existence after the next frame shows by itself whether that frame
    // was written.
    fs::remove(file);
    frame(3, true);
    EXPECT_FALSE(fs::exists(file)) << "an unchanged frame is written again";

    struct Case {
        float width;
        bool toggled;
    };

    // The last frame written was width 3, toggled. The first case changes only the flag and the
    // second only the width, so each shows that one field alone is enough for a new dump.
    for (const Case c : {Case{3, false}, Case{5, false}}) {
        fs::remove(file);
        frame(c.width, c.toggled);
        ASSERT_TRUE(fs::exists(file)) << c.width << " " << c.toggled;
        EXPECT_EQ(dumped()["nodes"][0]["toggled"], c.toggled);
        EXPECT_EQ(dumped()["nodes"][0]["bounds"][2], c.width);
    }

    // A file named again is written at the next frame, even one like the last.
    const fs::path other = dir / "other.json";
    // The next frame equals the last one written, so only the change of file can cause the write.
    set_dump_file(other);
    frame(5, false);
    EXPECT_TRUE(fs::exists(other));
    // The fixture resets listening but not the dump file, so it is cleared here before its
    // directory goes away.
    set_dump_file(std::nullopt);
    fs::remove_all(dir);
}

// Each announcement is added to the heard file once, in the frame it appears: one held over
// frames is not added again, one that comes back after a frame without it is, and a hidden one
// never is.
TEST_F(AccessRecord, EachAnnouncementIsHeardOnceWhenItAppears) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("moriv-access-heard-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    set_dump_file(dir / "access.json");
    set_listening(true);
    const auto frame = [](std::initializer_list<const char*> said, bool hidden) {
        begin_frame();
        // An ordinary text in each frame, without the live mark, which must not turn up among the
        // announcements.
        add(Role::Text, "Move 3 of 9");
        for (const char* text : said) {
            Node* n = node(add(Role::Text, text));
            n->live = true;
            if (hidden)
                n->hidden = true;
        }
        end_frame();
    };
    // Frame by frame: the first adds move 1, the second holds it and adds nothing, the third drops
    // it, the fourth adds move 1 again and move 2, and the fifth is hidden. That makes three
    // lines.
    frame({"Move 1: Black at Q16."}, false);
    frame({"Move 1: Black at Q16."}, false);
    frame({}, false);
    frame({"Move 1: Black at Q16.", "Move 2: White at D4."}, false);
    frame({"Move 3: Black at C3."}, true);
    std::ifstream in(*heard_file());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Move 1: Black at Q16.\nMove 1: Black at Q16.\nMove 2: White at D4.\n");
    set_dump_file(std::nullopt);
    // The heard file exists only alongside a dump file: with that one cleared, there is no path
    // for it either.
    EXPECT_FALSE(heard_file());
    fs::remove_all(dir);
}

// The record's nodes of one toolkit frame.
std::vector<Node> recorded(testing::HeadlessImgui& ui, const std::function<void()>& body) {
    // The record's frame encloses the toolkit's, so nodes are settled only after ImGui has
    // finished its own frame. The result is a copy and outlives later frames.
    begin_frame();
    ui.frame(body);
    end_frame();
    return last_frame();
}

// Gives the first node with that name, or null. The pointer leads into the given vector, so it
// must be looked up again once that vector is assigned a new frame.
const Node* named(const std::vector<Node>& nodes, const std::string& name) {
    for (const Node& n : nodes) {
        if (n.name == name)
            return &n;
    }
    return nullptr;
}

// A window that sizes itself is only measured in its first frame and placed in the next: its
// nodes are hidden in that frame and shown from the next, where they stay; a text field being
// edited is the one focused node, in the record and its JSON.
TEST_F(AccessRecord, AWindowIsRecordedOnceShownAndTheFieldBeingEditedIsFocused) {
    set_listening(true);
    testing::HeadlessImgui ui;
    std::string text = "game.sgf";
    bool focus = true;
    const auto body = [&] {
        // The pivot of one half centres the window on the point, so its corner depends on its
        // size, which ImGui knows only after measuring the contents once.
        ImGui::SetNextWindowPos(ImVec2(640, 400), ImGuiCond_Always, ImVec2(0.5F, 0.5F));
        ImGui::Begin("Save", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        if (focus)
            ImGui::SetKeyboardFocusHere();
        windows::dialog_fields::text_box("##name", text, "Name", {}, 300);
        ImGui::Button("Save");
        // An ImGui button adds nothing to the record by itself, so its node is added by hand, with
        // a token box of 1 by 1 at the button's corner.
        add(Role::Button, "Save", {},
            Bounds{ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y, 1, 1});
        ImGui::End();
    };
    auto nodes = recorded(ui, body);
    ASSERT_NE(named(nodes, "Name"), nullptr);
    EXPECT_EQ(named(nodes, "Name")->hidden, std::optional<bool>(true)) << "the measuring frame";
    EXPECT_EQ(nlohmann::json::parse(to_json(nodes))["nodes"][0]["hidden"], true);
    // The keyboard is asked for in the first frame only; later frames show that the field keeps
    // the focus without asking again.
    focus = false;
    nodes = recorded(ui, body);
    const Node* field = named(nodes, "Name");
    ASSERT_NE(field, nullptr);
    // This tests that the flag is unset: a shown node carries no hidden mark at all, rather than
    // one set to false. The focused checks below work the same way.
    EXPECT_FALSE(field->hidden);
    ASSERT_TRUE(field->bounds);
    // Copied by value, because the next frame overwrites the vector the field points into.
    const Bounds placed = *field->bounds;
    EXPECT_EQ(field->focused, std::optional<bool>(true));
    ASSERT_NE(named(nodes, "Save"), nullptr);
    EXPECT_FALSE(named(nodes, "Save")->focused);
    // Placed, it keeps its place.
    nodes = recorded(ui, body);
    ASSERT_NE(named(nodes, "Name"), nullptr);
    EXPECT_EQ(named(nodes, "Name")->bounds, placed);
    const auto json = nlohmann::json::parse(to_json(nodes));
    int focused = 0;
    // Nodes without the focus have no such key, so the lookup needs false as its default.
    for (const auto& n : json["nodes"])
        focused += n.value("focused", false) ? 1 : 0;
    EXPECT_EQ(focused, 1);

    // Let go of, the field is no longer focused.
    ImGui::ClearActiveID();
    nodes = recorded(ui, body);
    ASSERT_NE(named(nodes, "Name"), nullptr);
    EXPECT_FALSE(named(nodes, "Name")->focused);
}

TEST_F(AccessRecord, ARequestReachesOnlyTheFrameAfterItWasAsked) {
    set_listening(true);
    begin_frame();
    const NodeId cell = add(Role::Cell, "C3, empty");
    offer(cell, 77, static_cast<std::uint8_t>(Action::Click));
    // Asked in the middle of a frame, the request waits for the next begin_frame, so widgets drawn
    // early and late in one frame see the same requests.
    ask(Request{77, Action::Click, std::nullopt});
    EXPECT_FALSE(requested(77, Action::Click)) << "not in the frame it was asked in";
    end_frame();
    const auto json = nlohmann::json::parse(to_json(last_frame()));
    EXPECT_EQ(json["nodes"][0]["key"], 77);
    EXPECT_EQ(json["nodes"][0]["actions"], nlohmann::json::array({"click"}));

    begin_frame();
    EXPECT_TRUE(requested(77, Action::Click));
    EXPECT_FALSE(requested(77, Action::Increment)) << "another action";
    EXPECT_FALSE(requested(78, Action::Click)) << "another node";
    end_frame();
    begin_frame();
    EXPECT_TRUE(requests().empty()) << "a request lives one frame";
    end_frame();

    set_listening(false);
    // Asked with listening off, the request is dropped at once and not kept, so turning listening
    // on again does not bring it back.
    ask(Request{77, Action::Click, std::nullopt});
    set_listening(true);
    begin_frame();
    EXPECT_TRUE(requests().empty()) << "nothing is asked while nobody listens";
    end_frame();
}

TEST(AccessRequests, ALineIsAKeyAnActionAndForSettingANumberAndTheRestIsSkipped) {
    std::size_t skipped = 0;
    const auto got = parse_requests(
        "12 click\n"
        "\n"
        "7 set_value 90.5\r\n"
        "  3   increment  \n"
        "0 click\n"          // no node has key 0
        "5 push\n"           // no such action
        "6 click 1\n"        // a number for an action that takes none
        "8 set_value\n"      // a value to set is missing
        "9 set_value nan\n"  // and must be a number
        "-4 decrement\n"
        "4x decrement\n"
        "10 decrement extra\n"
        "11 set_text  two  spaces \u00e9\r\n"  // the rest of the line after one space
        "13 set_text\n"                        // nothing: the field is emptied
        "14 set_text \xc3\n",                  // text that is not UTF-8
        skipped);
    // Only well-formed lines come through, in their order in the text. The requests with keys 11
    // and 13 carry no number, as their action takes text.
    std::vector<Request> expected{{12, Action::Click, std::nullopt},
                                  {7, Action::SetValue, 90.5},
                                  {3, Action::Increment, std::nullopt},
                                  {11, Action::SetText},
                                  {13, Action::SetText}};
    // One space parts the action from its text; the second space belongs to the text, as do the
    // two inside it, while the carriage return at the end is dropped.
    expected[3].text = " two  spaces \u00e9";
    EXPECT_EQ(got, expected);
    // The bad lines are those with keys 0, 5, 6, 8, 9, -4, 4x, 10 and 14. The blank line is
    // neither a request nor counted as skipped.
    EXPECT_EQ(skipped, 9u);
}

// The controls that take their row's name: a missing, blank or value-repeating name gives way
// to the row's label; a distinct name, or another node's naming, is kept.
TEST(AccessNames, AControlWithoutAUsableNameTakesItsRowsLabel) {
    struct Case {
        const char* what;
        Role role;
        const char* name;
        const char* value;
        NodeId labelled_by;
        bool needs;
    };

    // A name equal to the value counts as missing for a text field or a slider, where it only
    // repeats the content, but not for a button. Texts, groups and images never take a row's
    // label.
    const Case cases[] = {
        {"an unnamed button", Role::Button, "", "", 0, true},
        {"a button named with spaces only", Role::Button, "  \t", "", 0, true},
        {"a named button", Role::Button, "Copy", "", 0, false},
        {"a button another node names", Role::Button, "  ", "", 4, false},
        {"a search box named by what was typed", Role::TextInput, "go", "go", 0, true},
        {"a search box with a name of its own", Role::TextInput, "Search", "go", 0, false},
        {"a slider named by its figure", Role::Slider, "12", "12", 0, true},
        {"a button that shows its name as value", Role::Button, "OK", "OK", 0, false},
        {"a text", Role::Text, "", "", 0, false},
        {"a group", Role::Group, "", "", 0, false},
        {"an image", Role::Image, "", "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node n;
        n.role = c.role;
        n.name = c.name;
        n.value = c.value;
        n.labelled_by = c.labelled_by;
        EXPECT_EQ(accessibility::needs_row_name(n), c.needs);
    }
}

TEST_F(AccessRecord, ARowsLabelNamesOnlyItsOwnUnnamedControls) {
    set_listening(true);
    begin_frame();
    const NodeId before = add(Role::Button, "");
    const NodeId label = add(Role::Text, "Komi");
    // The name only repeats the value 6.5, so the field counts as unnamed and takes the label
    // Komi.
    const NodeId field = add(Role::TextInput, "6.5", "6.5");
    const NodeId reset = add(Role::Button, "Reset");
    // The second argument is the first id that belongs to the row. The ids here are 1 to 4 with
    // the label at 2, so nodes 3 and 4 are looked at and the button at 1 is left alone.
    accessibility::label_row(label, label + 1);
    end_frame();
    const auto& nodes = last_frame();
    EXPECT_EQ(nodes[field - 1].labelled_by, label);
    EXPECT_EQ(nodes[reset - 1].labelled_by, 0u) << "it has a name of its own";
    EXPECT_EQ(nodes[before - 1].labelled_by, 0u) << "drawn before the row began";
    EXPECT_FALSE(accessibility::named(nodes[before - 1]));
    // A node counts as named when another node labels it, even though its own name is still the
    // repeated value.
    EXPECT_TRUE(accessibility::named(nodes[field - 1]));
    EXPECT_EQ(nlohmann::json::parse(to_json(nodes))["nodes"][field - 1]["labelled_by"], label);
}

}  // namespace
}  // namespace moriv::app::access

namespace moriv::app::access {
namespace {

// A text field being typed in is the focus, though no focus mark shows on it (a window that
// comes up with the keyboard in its field), while the window it is drawn in has the desktop's
// keyboard; a window of its own that lost the keyboard keeps its field active but not focused.
TEST(AccessFocus, AFieldBeingTypedInIsTheFocusWhileItsWindowHasTheKeyboard) {
    testing::HeadlessImgui ui;
    set_listening(true);
    std::string text;
    bool first = true;
    // Without a value the field is drawn outside any WindowScope; with one, it stands in a window
    // of its own that has the keyboard or not.
    const auto frame = [&](std::optional<bool> own_window_focused) {
        ui.frame([&] {
            begin_frame();
            {
                // Declared inside this block so that the window scope closes before end_frame is
                // called.
                std::optional<WindowScope> own;
                if (own_window_focused)
                    own.emplace(7U, "Moriv.AI Help", *own_window_focused);
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(400, 200));
                ImGui::Begin("w", nullptr, ImGuiWindowFlags_NoSavedSettings);
                // True in the first frame only, so the later frames test a field that stays active
                // and not one that is focused anew.
                if (std::exchange(first, false))
                    ImGui::SetKeyboardFocusHere();
                // The buffer has room for the terminating zero alone, which is enough because
                // nothing is typed.
                ImGui::InputText("##field", &text[0], 1);
                // ImGui reports the rectangle of the last item drawn, so it has to be read before
                // another widget follows.
                const ImVec2 a = ImGui::GetItemRectMin();
                const ImVec2 b = ImGui::GetItemRectMax();
                add(Role::TextInput, "Search the help", {}, Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
                ImGui::End();
            }
            end_frame();
        });
    };
    const auto field_focused = [] {
        for (const Node& n : last_frame()) {
            if (n.role == Role::TextInput)
                return n.focused.value_or(false);
        }
        return false;
    };
    // Must come before the first frame, since the input field is handed the address and size of
    // this one byte.
    text.resize(1);
    // The focus asked for in one frame may reach the field only in the next, so two frames run
    // before the check.
    frame(std::nullopt);
    frame(std::nullopt);
    EXPECT_TRUE(field_focused());
    frame(true);
    EXPECT_TRUE(field_focused());
    // The field stays active in ImGui; only the keyboard state of its window differs from the
    // frame before, and that alone must take the focus away.
    frame(false);
    EXPECT_FALSE(field_focused());
    // This test does not use the fixture, so it turns listening off itself.
    set_listening(false);
}

}  // namespace
}  // namespace moriv::app::access
