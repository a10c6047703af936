// A screen reader types into the Comment area of a whole App: edits, the clipboard, a read-only
// field, the many-lined box and a password field, each as the bridge offers them.
#include <functional>
#include <string>

#include <atk/atk.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/comment.h"
#include "areas.h"
#include "platform/atk_objects.h"
#include "platform/screen_reader.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/access_typing.h"

namespace moriv::app::screen_reader {
namespace {

// GObject's cast macros are C.
#pragma GCC diagnostic ignored "-Wold-style-cast"

using atk_tree::find_object;

// A screen reader types into the Comment area of a whole App (its title and its note, the
// record's N and C) and into a read-only field beside it.
class ScreenReaderTyping : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(start(Hooks{"Moriv.AI", nullptr, nullptr, nullptr}, false));
        game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
        node = g.insert_child(g.root(), 0,
                              sgf::PropertyList{sgf::Property{"B", sgf::ValueList{"pd"}}});
        app.doc.replace_review(std::make_unique<review::Review>(review::make(g, nullptr, {})));
        app.doc.current = node;
    }

    void TearDown() override {
        stop();
        access::set_listening(false);
    }

    void frame() {
        ui.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(400, 300));
            const ImGuiWindowFlags still = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                           ImGuiWindowFlags_NoMove |
                                           ImGuiWindowFlags_NoSavedSettings;
            ImGui::Begin("area", nullptr, still);
            const areas::Area area(areas::Editor::Comment);
            area_bodies::AreaChanges changes;
            editor_bodies::comment(app, {{0, 0}, {400, 300}}, ImGui::GetID("comment"), area,
                                   changes);
            ImGui::End();
            ImGui::SetNextWindowPos(ImVec2(420, 0));
            ImGui::SetNextWindowSize(ImVec2(300, 100));
            ImGui::Begin("command", nullptr, still);
            ImGui::InputText("##command", command.data(), command.size() + 1,
                             ImGuiInputTextFlags_ReadOnly);
            access::mark_read_only(access::add(access::Role::TextInput, "Command", command));
            ImGui::End();
            ImGui::SetNextWindowPos(ImVec2(420, 120));
            ImGui::SetNextWindowSize(ImVec2(300, 100));
            ImGui::Begin("sign in", nullptr, still);
            ImGui::InputText("##password", secret, sizeof secret, ImGuiInputTextFlags_Password);
            // Handed the characters themselves, as a careless caller might: they never get out.
            access::mark_password(access::add(access::Role::TextInput, "Password", secret));
            ImGui::End();
            access::end_frame();
        });
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    }

    // Frames until the typing asked for is in, and one more that shows it.
    void settle() {
        frame();
        for (int i = 0; i < 10 && access_typing::busy(); ++i)
            frame();
        frame();
    }

    const access::Node* field(const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::TextInput && n.name == name)
                return &n;
        }
        return nullptr;
    }

    AtkObject* object_of(const std::string& name) {
        return find_object(static_cast<AtkObject*>(root_object()), [&](AtkObject* o) {
            const gchar* named = atk_object_get_name(o);
            return named != nullptr && name == named && ATK_IS_TEXT(o);
        });
    }

    std::string comment() { return game::comment_of(app.doc.game().entry(node)).value_or(""); }

    testing::HeadlessImgui ui{ImVec2(800, 600)};
    App app;
    game::NodeKey node;
    std::string command = "sudo apt install katago";
    char secret[64] = "hunter2";
};

TEST_F(ScreenReaderTyping, EditsReachTheFieldAndTheRecordAsTypingWould) {
    enum class Op { Set, Insert, Delete };

    struct Case {
        const char* what;
        const char* before;
        Op op;
        const char* text;
        gint bytes;  // Insert: how much of `text`
        gint from;   // Insert: where; Delete: the first character
        gint to;     // Delete: after the last
        const char* after;
        gint position;  // Insert: where the caret is said to be after
    };

    const Case cases[] = {
        {"an empty note filled in", "", Op::Set, "Good shape", -1, 0, 0, "Good shape", 0},
        {"a word put in the middle", "Good shape", Op::Insert, "very ", -1, 5, 0, "Good very shape",
         10},
        {"an insert past the end lands at the end", "Good", Op::Insert, "!", -1, 99, 0, "Good!", 5},
        {"a delete past the end stops at the end", "Good shape", Op::Delete, "", 0, 4, 99, "Good",
         0},
        {"a delete with no end takes the rest", "Good shape", Op::Delete, "", 0, 6, -1, "Good s",
         0},
        {"offsets count characters, not bytes", "\u00e9t\u00e9 x", Op::Delete, "", 0, 1, 3,
         "\u00e9 x", 0},
        {"bytes that end inside a character stop before it", "x", Op::Insert, "\u00e9t\u00e9", 4, 0,
         0, "\u00e9tx", 2},
        {"a set replaces the whole text", "old words", Op::Set, "\u7881", -1, 0, 0, "\u7881", 0},
        {"a set of nothing empties the note", "old words", Op::Set, "", -1, 0, 0, "", 0},
    };
    const std::string note = "Comment";
    AtkObject* first_box = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), node,
                                         game::command::SetComment{node, c.before}));
        frame();
        frame();
        ASSERT_NE(field(note), nullptr);
        ASSERT_EQ(field(note)->value, c.before);
        AtkObject* box = object_of(note);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(ATK_IS_EDITABLE_TEXT(box));
        // The note loads each case's text under another toolkit identifier: it stays one object.
        if (first_box == nullptr)
            first_box = box;
        EXPECT_EQ(box, first_box);
        gint position = c.from;
        switch (c.op) {
            case Op::Set:
                atk_editable_text_set_text_contents(ATK_EDITABLE_TEXT(box), c.text);
                break;
            case Op::Insert:
                atk_editable_text_insert_text(ATK_EDITABLE_TEXT(box), c.text, c.bytes, &position);
                EXPECT_EQ(position, c.position);
                break;
            case Op::Delete:
                atk_editable_text_delete_text(ATK_EDITABLE_TEXT(box), c.from, c.to);
                break;
        }
        settle();
        EXPECT_EQ(field(note)->value, c.after);
        EXPECT_EQ(comment(), c.after) << "the record's comment";
        gchar* read = atk_text_get_text(ATK_TEXT(object_of(note)), 0, -1);
        EXPECT_STREQ(read, c.after) << "what the screen reader reads back";
        g_free(read);
        EXPECT_NE(GImGui->ActiveId, field(note)->key) << "the note let go of the keyboard";
    }

    // The title is written when its box lets go: the typing asked for fills it and leaves it.
    AtkObject* title = object_of("Comment title");
    ASSERT_NE(title, nullptr);
    atk_editable_text_set_text_contents(ATK_EDITABLE_TEXT(title), "Joseki");
    settle();
    EXPECT_EQ(game::name_of(app.doc.game().entry(node)), "Joseki");
}

TEST_F(ScreenReaderTyping, CopyCutAndPasteGoThroughTheProgramsClipboard) {
    enum class Op { Copy, Cut, Paste };

    struct Case {
        const char* what;
        const char* before;
        Op op;
        gint from;  // Paste: where
        gint to;
        const char* clipboard_before;
        const char* after;
        const char* clipboard_after;
    };

    const Case cases[] = {
        {"a copy puts the range on the clipboard and leaves the note", "Good shape", Op::Copy, 5,
         10, "old", "Good shape", "shape"},
        {"a copy with no end takes the rest", "Good shape", Op::Copy, 0, -1, "old", "Good shape",
         "Good shape"},
        {"a copy of nothing leaves the clipboard", "Good shape", Op::Copy, 3, 3, "old",
         "Good shape", "old"},
        {"a copy from past the end leaves the clipboard", "Good", Op::Copy, 99, -1, "old", "Good",
         "old"},
        {"offsets count characters, not bytes", "\u00e9t\u00e9 x", Op::Copy, 1, 3, "old",
         "\u00e9t\u00e9 x", "t\u00e9"},
        {"a cut copies the range and takes it out", "Good very shape", Op::Cut, 4, 9, "old",
         "Good shape", " very"},
        {"a paste puts the clipboard in at the position", "Good shape", Op::Paste, 5, 0, "bad ",
         "Good bad shape", "bad "},
        {"a paste past the end lands at the end", "Good", Op::Paste, 99, 0, "!", "Good!", "!"},
        {"a paste of an empty clipboard changes nothing", "Good", Op::Paste, 0, 0, "", "Good", ""},
    };
    const std::string note = "Comment";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), node,
                                         game::command::SetComment{node, c.before}));
        frame();
        frame();
        ImGui::SetClipboardText(c.clipboard_before);
        AtkObject* box = object_of(note);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(ATK_IS_EDITABLE_TEXT(box));
        switch (c.op) {
            case Op::Copy:
                atk_editable_text_copy_text(ATK_EDITABLE_TEXT(box), c.from, c.to);
                break;
            case Op::Cut:
                atk_editable_text_cut_text(ATK_EDITABLE_TEXT(box), c.from, c.to);
                break;
            case Op::Paste:
                atk_editable_text_paste_text(ATK_EDITABLE_TEXT(box), c.from);
                break;
        }
        settle();
        EXPECT_STREQ(ImGui::GetClipboardText(), c.clipboard_after);
        EXPECT_EQ(field(note)->value, c.after);
        EXPECT_EQ(comment(), c.after) << "the record's comment";
    }

    // A read-only field offers no editing: its text reaches the screen reader to be copied, and
    // neither a cut nor a paste can reach it.
    AtkObject* command_box = object_of("Command");
    ASSERT_NE(command_box, nullptr);
    EXPECT_FALSE(ATK_IS_EDITABLE_TEXT(command_box));
    gchar* shown = atk_text_get_text(ATK_TEXT(command_box), 5, 8);
    EXPECT_STREQ(shown, "apt");
    g_free(shown);
}

TEST_F(ScreenReaderTyping, AReadOnlyFieldOffersNoTypingAndRefusesWhatIsAsked) {
    frame();
    frame();
    AtkObject* box = object_of("Command");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(ATK_IS_EDITABLE_TEXT(box));
    AtkStateSet* states = atk_object_ref_state_set(box);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_READ_ONLY));
    EXPECT_FALSE(atk_state_set_contains_state(states, ATK_STATE_EDITABLE));
    g_object_unref(states);
    const access::Node* shown = field("Command");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->read_only, true);
    ASSERT_NE(shown->key, 0u);
    // Asked through the record all the same, it is refused: the field never takes the keyboard.
    access::Request asked(shown->key, access::Action::SetText);
    asked.text = "rm -rf /";
    access::ask(asked);
    frame();
    EXPECT_FALSE(access_typing::busy());
    frame();
    EXPECT_NE(GImGui->ActiveId, shown->key);
    EXPECT_EQ(field("Command")->value, "sudo apt install katago");
    // The note beside it takes typing.
    AtkObject* note = object_of("Comment");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(ATK_IS_EDITABLE_TEXT(note));
}

TEST_F(ScreenReaderTyping, TheCommentBoxReadsAsManyLines) {
    frame();
    frame();
    // The note's box holds many lines; the title's and the command's one.
    const std::pair<const char*, bool> fields[] = {
        {"Comment", true}, {"Comment title", false}, {"Command", false}};
    for (const auto& [name, many] : fields) {
        SCOPED_TRACE(name);
        AtkObject* box = object_of(name);
        ASSERT_NE(box, nullptr);
        AtkStateSet* states = atk_object_ref_state_set(box);
        EXPECT_EQ(atk_state_set_contains_state(states, ATK_STATE_MULTI_LINE), many);
        EXPECT_EQ(atk_state_set_contains_state(states, ATK_STATE_SINGLE_LINE), !many);
        g_object_unref(states);
        ASSERT_NE(field(name), nullptr);
        EXPECT_EQ(field(name)->multi_line, many) << "the record says so too";
    }
}

TEST_F(ScreenReaderTyping, APasswordsFieldSaysWhatItIsAndNeverReadsItsCharactersOut) {
    frame();
    frame();
    // The password's field says what it is and reads one bullet a character, through every
    // way of reading it, the record and its dump included.
    const std::string bullets = "\u2022\u2022\u2022\u2022\u2022\u2022\u2022";
    AtkObject* box = object_of("Password");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(atk_object_get_role(box), ATK_ROLE_PASSWORD_TEXT);
    gchar* read = atk_text_get_text(ATK_TEXT(box), 0, -1);
    EXPECT_EQ(read, bullets);
    g_free(read);
    EXPECT_EQ(atk_text_get_character_count(ATK_TEXT(box)), 7);
    EXPECT_EQ(atk_text_get_character_at_offset(ATK_TEXT(box), 0), gunichar{0x2022});
    gint start = 0;
    gint end = 0;
    read = atk_text_get_string_at_offset(ATK_TEXT(box), 2, ATK_TEXT_GRANULARITY_WORD, &start, &end);
    EXPECT_EQ(read, bullets);
    g_free(read);
    EXPECT_EQ(field("Password")->value, bullets);
    EXPECT_EQ(access::to_json(access::last_frame()).find("hunter2"), std::string::npos);
    // Nor does a copy or a cut take its characters to the clipboard; the field keeps them.
    ImGui::SetClipboardText("old");
    atk_editable_text_copy_text(ATK_EDITABLE_TEXT(box), 0, -1);
    atk_editable_text_cut_text(ATK_EDITABLE_TEXT(box), 0, -1);
    settle();
    EXPECT_STREQ(ImGui::GetClipboardText(), "old");
    EXPECT_STREQ(secret, "hunter2");
    // A new password can still be typed in, and reads as bullets again.
    atk_editable_text_set_text_contents(ATK_EDITABLE_TEXT(box), "swordfish");
    settle();
    EXPECT_STREQ(secret, "swordfish");
    read = atk_text_get_text(ATK_TEXT(object_of("Password")), 0, -1);
    EXPECT_EQ(read, bullets + "\u2022\u2022");
    g_free(read);
}

}  // namespace
}  // namespace moriv::app::screen_reader
