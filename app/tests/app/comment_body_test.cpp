// The Comment area on a whole App: typed words reach the node they were typed on and undo as
// one step, a review program's words survive every note, titles are stored trimmed, and a
// refused edit is said in a warning.
#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"
#include "moriv/game/record.h"
#include "moriv/review/comment.h"
#include "moriv/review/review.h"
#include "moriv/sgf/node.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

#include "app/app.h"
#include "app/bodies/comment.h"
#include "areas.h"
#include "panels/comment/panel.h"
#include "support/drawn_text.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::editor_bodies {
namespace {

namespace rc = moriv::review::comment;

// A review program's piece as it writes one into C.
const std::string REVIEW_PIECE = std::string(rc::REVIEW_TAG) + "Engine: W+3.5";

class CommentArea : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
        first = g.insert_child(g.root(), 0,
                               sgf::PropertyList{sgf::Property{"B", sgf::ValueList{"pd"}}});
        second =
            g.insert_child(first, 0, sgf::PropertyList{sgf::Property{"W", sgf::ValueList{"dp"}}});
        app.doc.replace_review(std::make_unique<review::Review>(review::make(g, nullptr, {})));
        app.doc.current = first;
        // Typing frames a sixtieth of a second apart.
        app.doc.history.clock = [this] {
            return now;
        };
    }

    void TearDown() override { access::set_listening(false); }

    void frame(ImVec2 size = ImVec2(400, 300)) {
        now += std::chrono::milliseconds(16);
        ui.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(size);
            ImGui::Begin("area", nullptr,
                         ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
            const areas::Area area(areas::Editor::Comment);
            area_bodies::AreaChanges changes;
            comment(app, {{0, 0}, size}, ImGui::GetID("comment"), area, changes);
            ImGui::End();
            access::end_frame();
        });
    }

    const access::Node* find(access::Role role, const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    // Clicks into the box of that name.
    void click(const std::string& name) {
        const access::Node* box = find(access::Role::TextInput, name);
        ASSERT_NE(box, nullptr) << name;
        const ImVec2 at(box->bounds->x + 10, box->bounds->y + box->bounds->height / 2);
        ui.pointer(at, true);
        frame();
        ui.pointer(at, false);
        frame();
    }

    void type(const std::string& text) {
        for (char c : text) {
            const char one[2] = {c, 0};
            ui.type(one);
            frame();
        }
    }

    void press(int key) {
        ui.press(key);
        frame();
    }

    std::optional<std::string> c_of(game::NodeKey n) {
        return game::comment_of(app.doc.game().entry(n));
    }

    std::optional<std::string> n_of(game::NodeKey n) {
        return game::name_of(app.doc.game().entry(n));
    }

    void set_comment(game::NodeKey n, std::string text) {
        ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), n,
                                         game::command::SetComment{n, std::move(text)}));
    }

    testing::HeadlessImgui ui{ImVec2(800, 600)};
    App app;
    game::NodeKey first;
    game::NodeKey second;
    game::HistoryClock::time_point now{};
};

// In an area narrower than the boxes' hints (the default window's at 150 % and 200 %), the
// note's hint wraps whole inside its box and the title's ends after a whole word: no word of
// either is shown cut ("A name for this posi").
TEST_F(CommentArea, TheHintsOfANarrowAreaShowNoWordCut) {
    const std::set<std::string> words = {"A",        "name", "for",  "this",
                                         "position", "Your", "note", "move"};
    for (const float zoom : {1.5F, 2.0F}) {
        SCOPED_TRACE(zoom);
        ImGui::GetIO().FontGlobalScale = zoom;
        frame(ImVec2(190, 300));
        frame(ImVec2(190, 300));
        std::string text = moriv::app::testing::drawn_text(*ImGui::GetDrawData());
        std::replace(text.begin(), text.end(), '\n', ' ');
        std::istringstream tokens(text);
        std::set<std::string> seen;
        for (std::string t; tokens >> t;) {
            // The ellipsis, which the test's font lacks, is drawn as its stand-in glyph.
            while (!t.empty() && std::isalpha(static_cast<unsigned char>(t.back())) == 0)
                t.pop_back();
            if (t.empty())
                continue;
            EXPECT_TRUE(words.count(t) == 1) << "cut: " << t << " in " << text;
            seen.insert(t);
        }
        for (const char* w : {"Your", "note", "for", "this", "move"})
            EXPECT_TRUE(seen.count(w) == 1) << w << " in " << text;
    }
    ImGui::GetIO().FontGlobalScale = 1.0F;
}

// In an area so short that the note's box is a line or a line and a half high (the default
// window's at 150 % and 200 % in 1280 x 800), its hint is one line that ends after a whole
// word with an ellipsis: no second line runs under the box's edge ("Your note for this" with
// "move" out of sight, or cut in half).
TEST_F(CommentArea, TheNotesHintInAShortBoxIsOneLineEndingInAnEllipsis) {
    for (const float zoom : {1.5F, 2.0F}) {
        ImGui::GetIO().FontGlobalScale = zoom;
        const float line = ImGui::GetIO().Fonts->Fonts[0]->FontSize * zoom;
        for (float height = 60; height <= 160; height += 4) {
            SCOPED_TRACE(std::to_string(zoom) + " at " + std::to_string(height));
            frame(ImVec2(190, height));
            frame(ImVec2(190, height));
            const std::string text = moriv::app::testing::drawn_text(*ImGui::GetDrawData());
            const access::Node* box = find(access::Role::TextInput, "Comment");
            ASSERT_NE(box, nullptr);
            const std::size_t start = text.find("Your");
            ASSERT_NE(start, std::string::npos) << text;
            const std::size_t end = text.find("move", start);
            if (end == std::string::npos)
                continue;
            // The whole hint is drawn: the box holds each of its lines whole.
            const auto lines = 1 + std::count(text.begin() + static_cast<long>(start),
                                              text.begin() + static_cast<long>(end), '\n');
            EXPECT_LE(static_cast<float>(lines) * line,
                      box->bounds->height - 2 * ImGui::GetStyle().FramePadding.y + 0.5F)
                << text;
        }
    }
    ImGui::GetIO().FontGlobalScale = 1.0F;
}

TEST_F(CommentArea, TypedWordsStayOnTheirNodeAndOneUndoTakesThemBack) {
    frame();
    frame();
    click("Comment");
    type("Good shape");
    EXPECT_EQ(c_of(first), "Good shape") << "the note is written as it is typed";
    click("Comment title");
    type("Joseki");
    // Another node is shown before the title box lets go of the keyboard.
    app.doc.current = second;
    frame();
    EXPECT_EQ(n_of(first), "Joseki");
    EXPECT_EQ(c_of(second), std::nullopt);
    EXPECT_EQ(n_of(second), std::nullopt);
    EXPECT_TRUE(app.doc.document.unsaved_edits);
    EXPECT_GE(app.areas.bodies.comment_revision, 2u);

    ASSERT_TRUE(game::history::undo(app.doc.history, app.doc.game()));
    EXPECT_EQ(n_of(first), std::nullopt);
    EXPECT_EQ(c_of(first), "Good shape");
    ASSERT_TRUE(game::history::undo(app.doc.history, app.doc.game()));
    EXPECT_EQ(c_of(first), std::nullopt) << "the typed sentence is one step";
}

TEST_F(CommentArea, EscapeLeavesTheNoteWithItsText) {
    frame();
    click("Comment");
    type("Thick");
    press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_EQ(c_of(first), "Thick");
    EXPECT_FALSE(app.editors.comment.note_focused);
    EXPECT_EQ(find(access::Role::TextInput, "Comment")->value, "Thick");
}

// A letter and Escape that reach the same frame (a slow frame, a fast typist): the letter is
// written before the box lets go, and nothing typed is taken back.
TEST_F(CommentArea, ALetterTypedInTheFrameOfTheEscapeIsKept) {
    frame();
    click("Comment");
    type("Thic");
    ui.type("k");
    press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_EQ(c_of(first), "Thick");
    EXPECT_FALSE(app.editors.comment.note_focused);
    EXPECT_EQ(find(access::Role::TextInput, "Comment")->value, "Thick");
}

TEST_F(CommentArea, AReviewsWordsStayAfterTheMarkerAndShowUnderTheNote) {
    set_comment(first, "Mine" + std::string(rc::MARKER) + REVIEW_PIECE);
    frame();
    frame();
    EXPECT_EQ(find(access::Role::TextInput, "Comment")->value, "Mine");
    const access::Node* words = find(access::Role::Text, "From the review:");
    ASSERT_NE(words, nullptr);
    click("Comment");
    type("!");
    EXPECT_EQ(c_of(first), "Mine!" + std::string(rc::MARKER) + REVIEW_PIECE);
    bool shown = false;
    for (const access::Node& n : access::last_frame())
        shown = shown || (n.name == "From the review:" && n.value == "Engine: W+3.5");
    EXPECT_TRUE(shown);

    // Cleared notes: the review's pieces stay alone; without them the comment goes.
    const CommentEdit clear{CommentEdit::Kind::Note, "  "};
    ASSERT_TRUE(apply_comment_edit(app.doc.game(), app.doc.history, first, clear));
    EXPECT_EQ(c_of(first), REVIEW_PIECE);
    set_comment(second, "plain");
    ASSERT_TRUE(apply_comment_edit(app.doc.game(), app.doc.history, second, clear));
    EXPECT_EQ(c_of(second), std::nullopt);
}

TEST_F(CommentArea, ANodeWithoutReviewWordsHasNoReviewBlock) {
    set_comment(first, "plain");
    frame();
    frame();
    EXPECT_EQ(find(access::Role::Text, "From the review:"), nullptr);
    const access::Node* note = find(access::Role::TextInput, "Comment");
    // The note reaches down to the area's margin.
    EXPECT_NEAR(note->bounds->y + note->bounds->height, 294.0F, 1.0F);
}

TEST_F(CommentArea, TitlesAreStoredTrimmedAndBlanksRemoveTheName) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // N before
        const char* typed;
        std::optional<std::string> after;  // N after
        bool changed;
    };

    const Case cases[] = {
        {"spaces around a new name", std::nullopt, "  Joseki ", "Joseki", true},
        {"spaces only", "Joseki", "   ", std::nullopt, true},
        {"spaces around the same name", "Joseki", " Joseki  ", "Joseki", false},
        {"nothing on a node without a name", std::nullopt, "", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored) {
            ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), first,
                                             game::command::SetProperty{first, "N", {*c.stored}}));
        } else if (n_of(first)) {
            ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), first,
                                             game::command::RemoveProperty{first, "N"}));
        }
        const std::size_t steps = app.doc.history.undo.size();
        const auto applied = apply_comment_edit(app.doc.game(), app.doc.history, first,
                                                CommentEdit{CommentEdit::Kind::Title, c.typed});
        ASSERT_TRUE(applied);
        EXPECT_EQ(*applied, c.changed);
        EXPECT_EQ(n_of(first), c.after);
        EXPECT_EQ(app.doc.history.undo.size(), steps + (c.changed ? 1 : 0));
    }
}

TEST_F(CommentArea, AnUndoUnderAFocusedTitleCommitsTheTitleFirst) {
    set_comment(second, "earlier");
    frame();
    click("Comment title");
    type("Tesuji");
    EXPECT_EQ(n_of(first), std::nullopt) << "not yet: the box has the keyboard";
    // The last step (the comment of the other node) is undone under the typing.
    ASSERT_TRUE(game::history::undo(app.doc.history, app.doc.game()));
    frame();
    EXPECT_EQ(n_of(first), "Tesuji");
    EXPECT_EQ(c_of(second), std::nullopt);
    EXPECT_EQ(find(access::Role::TextInput, "Comment title")->value, "Tesuji");
}

TEST_F(CommentArea, ARefusedEditIsSaidInAWarningAndChangesNothing) {
    frame();
    click("Comment");
    // The node leaves the tree behind the area's back while its note is being typed.
    app.doc.game().detach(first);
    type("x");
    ASSERT_FALSE(app.shell.notices.items().empty());
    const Notice& warning = app.shell.notices.items().back();
    EXPECT_EQ(warning.level, NoticeLevel::Warning);
    EXPECT_EQ(warning.text, "That move is no longer in the game");
    EXPECT_EQ(c_of(first), std::nullopt);
    EXPECT_FALSE(app.doc.document.unsaved_edits);
}

// A paste far longer than a comment holds goes in cut to fit, and a warning says how many
// characters were left out; a key typed into the full box is left out and said too.
TEST_F(CommentArea, APasteLongerThanACommentHoldsIsCutToFitAndSaidSo) {
    using panels::comment::NOTE_LIMIT;
    frame();
    frame();
    click("Comment");
    type("Joseki: ");
    std::string pasted;
    for (int i = 0; i < 300'000; ++i)
        pasted += "\xC3\xA9";  // é, two bytes
    ImGui::SetClipboardText(pasted.c_str());
    ImGuiIO& io = ImGui::GetIO();
    io.KeyMap[ImGuiKey_V] = GLFW_KEY_V;
    io.KeyCtrl = true;
    press(GLFW_KEY_V);
    io.KeyCtrl = false;
    frame();
    const auto comment = c_of(first);
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->size(), NOTE_LIMIT);
    EXPECT_EQ(*comment, "Joseki: " + pasted.substr(0, NOTE_LIMIT - 8));
    ASSERT_FALSE(app.shell.notices.items().empty());
    EXPECT_EQ(app.shell.notices.items().back().level, NoticeLevel::Warning);
    EXPECT_EQ(app.shell.notices.items().back().text,
              "A comment holds up to 65,536 bytes of text: 267,236 characters did not fit and "
              "were left out.");

    type("y");
    EXPECT_EQ(c_of(first), comment);
    EXPECT_EQ(app.shell.notices.items().back().text,
              "A comment holds up to 65,536 bytes of text: 1 character did not fit and was left "
              "out.");
}

// Keys typed into a long comment: each step of undo holds what its keys changed, never the
// comment, and undoing the steps brings the comment back as it was.
TEST_F(CommentArea, EachStepOfTypingHoldsTheKeysNotTheComment) {
    const std::string stored(60'000, 'a');
    set_comment(first, stored);
    frame();
    frame();
    click("Comment");
    const std::size_t before = app.doc.history.undo.size();
    // Three keys a second apart, then two in quick succession: four steps.
    for (const char* key : {"x", "y", "z"}) {
        now += std::chrono::seconds(1);
        type(key);
    }
    now += std::chrono::seconds(1);
    type("pq");
    ASSERT_EQ(app.doc.history.undo.size(), before + 4);
    for (std::size_t i = before; i < app.doc.history.undo.size(); ++i) {
        const game::HistoryEntry& step = app.doc.history.undo[i];
        for (const game::Command& inverse : step.inverses) {
            const auto* edit = inverse.get_if<game::command::EditComment>();
            ASSERT_NE(edit, nullptr) << inverse.name();
            EXPECT_LE(edit->inserted.size(), 1u);
        }
    }
    const auto typed = c_of(first);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->size(), stored.size() + 5);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(game::history::undo(app.doc.history, app.doc.game()));
    EXPECT_EQ(c_of(first), stored);
    // And forward again, key for key.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(game::history::redo(app.doc.history, app.doc.game()));
    EXPECT_EQ(c_of(first), typed);
}

// A comment read from a record that is longer than the box holds is shown in part, read only,
// with a line saying how much more it holds: keys, a paste and leaving the node change nothing,
// and the record written out holds the comment byte for byte as it was read.
TEST_F(CommentArea, AStoredCommentLongerThanTheBoxIsShownInPartAndWrittenBackAsItWas) {
    using panels::comment::NOTE_LIMIT;
    std::string note = "Joseki: ";
    while (note.size() < 3 * NOTE_LIMIT)
        note += "\xC3\xA9 [a\\b] line\n";  // é, brackets and a backslash, line ends
    const std::string text = "(;GM[1]FF[4]SZ[19];B[pd]C[" + sgf::escape_value(note) + "];W[dp])";
    auto parsed = sgf::parser::parse(text);
    ASSERT_TRUE(parsed);
    auto read = game::from_sgf(parsed->collection.front(), false);
    ASSERT_TRUE(read);
    app.doc.replace_review(std::make_unique<review::Review>(review::make(*read, nullptr, {})));
    const game::NodeKey node = *app.doc.game().first_child(app.doc.game().root());
    ASSERT_EQ(c_of(node), note);
    const std::string written = sgf::to_text(game::to_sgf(app.doc.game()));
    app.doc.current = node;
    frame();
    frame();
    const access::Node* box = find(access::Role::TextInput, "Comment");
    ASSERT_NE(box, nullptr);
    EXPECT_LE(box->value.size(), NOTE_LIMIT);
    EXPECT_GT(box->value.size(), NOTE_LIMIT - 4);
    EXPECT_EQ(box->value, note.substr(0, box->value.size()));
    // The characters left out, written as English groups them.
    std::string hidden =
        std::to_string(panels::comment::characters(note.substr(box->value.size())));
    for (std::size_t at = hidden.size(); at > 3; at -= 3)
        hidden.insert(at - 3, ",");
    const std::string partial =
        "This comment is longer than the box holds: it shows the first 65,536 bytes and cannot "
        "change them. " +
        hidden + " more characters stay in the record as they are.";
    EXPECT_TRUE(find(access::Role::Text, partial)) << partial;

    const std::size_t steps = app.doc.history.undo.size();
    click("Comment");
    type("xy");
    press(GLFW_KEY_BACKSPACE);
    ImGui::SetClipboardText("pasted");
    ImGuiIO& io = ImGui::GetIO();
    io.KeyMap[ImGuiKey_V] = GLFW_KEY_V;
    io.KeyCtrl = true;
    press(GLFW_KEY_V);
    io.KeyCtrl = false;
    app.doc.current = *app.doc.game().first_child(node);
    frame();
    app.doc.current = node;
    frame();
    EXPECT_EQ(c_of(node), note);
    EXPECT_EQ(app.doc.history.undo.size(), steps);
    EXPECT_FALSE(app.doc.document.unsaved_edits);
    EXPECT_EQ(sgf::to_text(game::to_sgf(app.doc.game())), written);
}

}  // namespace
}  // namespace moriv::app::editor_bodies
