/*
 * Checks both roads by which a file is asked for: the desktop portal and the dialog the program
 * draws itself. The portal's side is tested as plain text and values, without a bus: the request
 * path, the options sent and the reading of a reply. The built-in dialog is tested first through
 * its listing and its accept step on a real temporary folder, then as a whole through FileDialogs.
 * There a request is asked, frames are shown while keys are pressed, and the answer is taken once,
 * under the ticket that ask gave.
 */
#include "platform/file_dialogs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "platform/file_dialogs_builtin.h"
#include "platform/file_dialogs_portal.h"
#include "support/headless_imgui.h"
#include "support/scoped_variable.h"
#include "ui/access.h"

namespace moriv::app::file_dialogs {
namespace {

namespace fs = std::filesystem;

TEST(PortalRequest, TheRequestPathIsTheSendersNameWithItsTokenAndTheOptionsCarryTheDialog) {
    // The sender's leading colon is dropped and its dot becomes an underscore, since neither may
    // stand in an element of a D-Bus object path: ":1.42" gives "1_42".
    EXPECT_EQ(request_path(":1.42", "moriv3"),
              "/org/freedesktop/portal/desktop/request/1_42/moriv3");

    DialogRequest save;
    save.kind = DialogKind::Save;
    save.title = "Save As";
    save.suggested_name = "Aki vs Ben.sgf";
    save.filters = {FileFilter{"SGF", {"sgf"}}, FileFilter{"Images", {"png", "jpg"}}};
    save.start_folder = fs::path("/tmp/records");
    // Each extension is sent in small and in capital letters, because the patterns tell case
    // apart. The first filter is also sent as the current one, the folder goes as a byte string,
    // and the title is not among the options.
    EXPECT_EQ(options_text(save, "moriv3"),
              "{'handle_token': <'moriv3'>, 'modal': <true>, 'current_name': <'Aki vs Ben.sgf'>, "
              "'current_folder': <b'/tmp/records'>, 'filters': <[('SGF', [(uint32 0, '*.sgf'), (0, "
              "'*.SGF')]), ('Images', [(0, '*.png'), (0, '*.PNG'), (0, '*.jpg'), (0, "
              "'*.JPG')])]>, 'current_filter': <('SGF', [(uint32 0, '*.sgf'), (0, '*.SGF')])>}");

    // A picker takes no proposed name; an empty start folder lets the desktop choose.
    DialogRequest pick = save;
    pick.kind = DialogKind::Open;
    // With no filters both 'filters' and 'current_filter' are left out, rather than sent empty.
    pick.filters.clear();
    pick.start_folder = fs::path();
    EXPECT_EQ(options_text(pick, "t"), "{'handle_token': <'t'>, 'modal': <true>}");
}

TEST(PortalResponse, ZeroChoosesTheFirstLocalFileAndEveryOtherAnswerCancels) {
    struct Case {
        const char* name;
        std::uint32_t code;
        const char* results;
        PortalOutcome outcome;
        std::optional<fs::path> path;
    };

    // Codes 1 and 2 cancel. Code 0 still depends on the results: of two files the first is taken
    // and its %20 becomes a space, an empty list counts as cancelled, and a web address or text
    // that can't be parsed counts as failed. The empty list is written with its type, @as, because
    // GVariant can't infer one from no elements.
    const Case cases[] = {
        {"chosen", 0, "{'uris': <['file:///tmp/a%20b.sgf', 'file:///tmp/c.sgf']>}",
         PortalOutcome::Chosen, fs::path("/tmp/a b.sgf")},
        {"cancelled by the user", 1, "{}", PortalOutcome::Cancelled, std::nullopt},
        {"ended otherwise", 2, "{}", PortalOutcome::Cancelled, std::nullopt},
        {"yes without a file", 0, "{'uris': <@as []>}", PortalOutcome::Cancelled, std::nullopt},
        {"not a local file", 0, "{'uris': <['https://example.org/a.sgf']>}", PortalOutcome::Failed,
         std::nullopt},
        {"unreadable results", 0, "{'uris': ", PortalOutcome::Failed, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PortalReply r = reply_of(7, c.code, c.results);
        // The ticket passes through unchanged whatever the outcome, so that an answer can be
        // matched to its question.
        EXPECT_EQ(r.ticket, 7u);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.path, c.path);
    }
}

// Gives each test a folder of its own with one subfolder and three files, two of which the SGF
// filter keeps. The leading :: is needed: inside moriv::app a plain testing finds the program's
// own test helpers instead of GoogleTest.
class BuiltInDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture don't meet in one
        // folder. What an interrupted run left there is removed first, or a stray file would turn
        // up in the listing.
        dir_ = fs::temp_directory_path() /
               ("moriv-dialog-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sub");
        for (const char* name : {"exists.sgf", "LOUD.SGF", "notes.txt"})
            std::ofstream(dir_ / name) << "(;)";
    }

    void TearDown() override { fs::remove_all(dir_); }

    // Opens a new dialog on the test folder each time, so a changed name or folder doesn't carry
    // over from one case to the next.
    BuiltInDialog dialog(DialogKind kind) {
        DialogRequest r;
        r.kind = kind;
        r.suggested_name = "proposed.sgf";
        r.filters = {FileFilter{"SGF", {"sgf"}}};
        r.start_folder = dir_;
        return open_builtin(std::move(r));
    }

    fs::path dir_;
};

TEST_F(BuiltInDialogs, TheListingKeepsFoldersFirstAndTheFilesTheFilterKeeps) {
    const BuiltInDialog d = dialog(DialogKind::Save);
    EXPECT_EQ(d.folder, dir_);
    EXPECT_EQ(d.name, "proposed.sgf");
    std::vector<std::string> names;
    for (const auto& e : d.entries)
        names.push_back(e.name);
    // The subfolder comes first and notes.txt is dropped. LOUD.SGF passes the filter for "sgf", so
    // extensions are matched without regard to case, and so is the order: by plain bytes a capital
    // L would come before a small e.
    EXPECT_EQ(names, (std::vector<std::string>{"sub", "exists.sgf", "LOUD.SGF"}));

    // A start folder that is gone falls back to the home folder.
    const testing::ScopedVariable home("HOME", dir_.c_str());
    EXPECT_EQ(builtin_start_folder(dir_ / "gone"), dir_);
    EXPECT_EQ(builtin_start_folder(fs::path()), dir_);
}

TEST_F(BuiltInDialogs, AcceptingANameEntersFoldersAsksBeforeReplacingAndChoosesFiles) {
    struct Case {
        const char* name;
        DialogKind kind;
        std::string typed;
        std::string step;  // Nothing, Enter, AskReplace or Choose
        fs::path path;
    };

    const fs::path d = dir_;
    // The extension is added before the file is looked for: "exists" becomes exists.sgf, which is
    // there, so saving asks first. An extension that was typed stays, even one outside the filter.
    // A name of blanks counts as empty, an absolute path leaves the shown folder aside, and a save
    // into a missing folder does nothing. Opening needs the file to exist and doesn't ask.
    const Case cases[] = {
        {"empty name", DialogKind::Save, "  ", "Nothing", {}},
        {"a folder", DialogKind::Save, "sub", "Enter", d / "sub"},
        {"a new file", DialogKind::Save, "new.sgf", "Choose", d / "new.sgf"},
        {"no extension gets the filter's", DialogKind::Save, "new", "Choose", d / "new.sgf"},
        {"another extension stays", DialogKind::Save, "new.txt", "Choose", d / "new.txt"},
        {"an existing file", DialogKind::Save, "exists", "AskReplace", d / "exists.sgf"},
        {"an absolute path", DialogKind::Save, (d / "sub" / "x.sgf").string(), "Choose",
         d / "sub" / "x.sgf"},
        {"into a folder that is not there", DialogKind::Save, "gone/x.sgf", "Nothing", {}},
        {"open: an existing file", DialogKind::Open, "exists.sgf", "Choose", d / "exists.sgf"},
        {"open: a missing file", DialogKind::Open, "missing.sgf", "Nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuiltInDialog dlg = dialog(c.kind);
        dlg.name = c.typed;
        const AcceptStep step = accept_name(dlg);
        // The step is flattened into a word and a path so that one table can hold every kind.
        // Nothing leaves the path empty, which matches the {} in its rows.
        std::string kind;
        fs::path path;
        if (std::holds_alternative<accept::Nothing>(step)) {
            kind = "Nothing";
        } else if (const auto* e = std::get_if<accept::Enter>(&step)) {
            kind = "Enter";
            path = e->folder;
        } else if (const auto* r = std::get_if<accept::AskReplace>(&step)) {
            kind = "AskReplace";
            path = r->path;
        } else {
            kind = "Choose";
            // An alternative not handled above would make std::get throw here, so a new kind of
            // step can't pass for Choose.
            path = std::get<accept::Choose>(step).path;
        }
        EXPECT_EQ(kind, c.step);
        EXPECT_EQ(path, c.path);
    }
}

TEST_F(BuiltInDialogs, WithoutAPortalTheServiceDrawsItsOwnDialogAndAnswersOnALaterFrame) {
    testing::HeadlessImgui ui;
    FileDialogs dialogs;
    // Never attached to a window: no bus is tried.
    DialogRequest r;
    r.kind = DialogKind::Save;
    r.suggested_name = "exists.sgf";
    r.filters = {FileFilter{"SGF", {"sgf"}}};
    r.start_folder = dir_;
    const auto ticket = dialogs.ask(r);
    ASSERT_TRUE(ticket);
    EXPECT_EQ(dialogs.road(), DialogRoad::BuiltIn);
    EXPECT_FALSE(dialogs.ask(r)) << "one dialog at a time";

    // Showing the dialog is not an answer in itself: after three frames without a key there is
    // still nothing to take.
    for (int i = 0; i < 3; ++i)
        ui.frame([&]() { dialogs.show(); });
    EXPECT_FALSE(dialogs.take_answer());
    // Enter on the proposed name of an existing file asks first; Escape goes back to the
    // dialog, a second Enter asks again and Enter replaces.
    const auto press_and_frame = [&](int key) {
        ui.press(key);
        // The name box takes the focus back a frame or two after the question goes.
        for (int i = 0; i < 3; ++i)
            ui.frame([&]() { dialogs.show(); });
    };
    press_and_frame(GLFW_KEY_ENTER);
    EXPECT_FALSE(dialogs.take_answer());
    press_and_frame(GLFW_KEY_ESCAPE);
    EXPECT_TRUE(dialogs.busy()) << "Escape answers the replace question, not the dialog";
    press_and_frame(GLFW_KEY_ENTER);
    press_and_frame(GLFW_KEY_ENTER);
    const auto answer = dialogs.take_answer();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ticket, *ticket);
    EXPECT_EQ(answer->path, dir_ / "exists.sgf");
    EXPECT_FALSE(dialogs.busy());
    // Taking the answer has already ended the request, which is why the same one can be asked
    // again below.
    EXPECT_FALSE(dialogs.take_answer()) << "an answer is handed over once";

    // Escape cancels: the answer holds no path.
    ASSERT_TRUE(dialogs.ask(r));
    // The dialog is drawn once before the key, so that Escape meets an open dialog.
    ui.frame([&]() { dialogs.show(); });
    press_and_frame(GLFW_KEY_ESCAPE);
    const auto cancelled = dialogs.take_answer();
    ASSERT_TRUE(cancelled);
    // Two levels are told apart: no answer yet gives an empty optional, while a cancelled dialog
    // gives an answer whose path is empty.
    EXPECT_FALSE(cancelled->path);
}

// The entries by keys: one stop of the dialog's Tab round, each row it reaches read by its
// name, what it is and the day it changed; the arrows go from row to row; Return on a folder's
// row enters the folder, the focus going on to its first row, and Return on a file's row takes
// that file.
TEST_F(BuiltInDialogs, TheEntriesAreOneTabStopAndReturnOnARowEntersItsFolderOrTakesItsFile) {
    std::ofstream(dir_ / "sub" / "inner.sgf") << "(;)";
    testing::HeadlessImgui ui;
    ui.keyboard_navigation();
    // Rows are found through the accessibility record, so it has to be on before the first frame.
    access::set_listening(true);
    FileDialogs dialogs;
    DialogRequest r;
    r.kind = DialogKind::Open;
    r.filters = {FileFilter{"SGF", {"sgf"}}};
    r.start_folder = dir_;
    ASSERT_TRUE(dialogs.ask(r));
    const auto frame = [&]() {
        ui.frame([&]() {
            access::begin_frame();
            dialogs.show();
            access::end_frame();
        });
    };
    const auto press = [&](int key) {
        ui.press(key);
        for (int i = 0; i < 2; ++i)
            frame();
    };
    // Returns a copy of the node, so the caller doesn't depend on a record that the next frame
    // replaces.
    const auto focused_row = []() -> std::optional<access::Node> {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::ListItem && n.focused.value_or(false))
                return n;
        }
        return std::nullopt;
    };
    // Counts the Tab presses until a row has the focus. It gives 0 when 20 were not enough, so a
    // focus that never arrives fails the test instead of looping for ever.
    const auto tab_to_rows = [&]() {
        for (int tab = 1; tab <= 20; ++tab) {
            press(GLFW_KEY_TAB);
            if (focused_row())
                return tab;
        }
        return 0;
    };
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_GT(tab_to_rows(), 0) << "Tab never reaches the entries";
    EXPECT_EQ(focused_row()->name, "sub/");
    EXPECT_TRUE(focused_row()->value.starts_with("sub · folder · ")) << focused_row()->value;
    // One Tab from the first row must leave the list, not go to the second row. More than one
    // further Tab is then needed to return, so the dialog has other stops in between.
    press(GLFW_KEY_TAB);
    EXPECT_FALSE(focused_row()) << "the rows are one stop";
    EXPECT_GT(tab_to_rows(), 1) << "Tab comes back to the entries";
    // Starts from "sub/", where the Tab round came back in, goes down two rows and up again.
    // notes.txt is not on the way because the filter hides it.
    for (const auto& [key, name] :
         {std::pair{GLFW_KEY_DOWN, "exists.sgf"}, std::pair{GLFW_KEY_DOWN, "LOUD.SGF"},
          std::pair{GLFW_KEY_UP, "exists.sgf"}, std::pair{GLFW_KEY_UP, "sub/"}}) {
        press(key);
        ASSERT_TRUE(focused_row()) << name;
        EXPECT_EQ(focused_row()->name, name);
    }
    press(GLFW_KEY_ENTER);
    ASSERT_TRUE(focused_row()) << "the focus goes on in the folder entered";
    EXPECT_EQ(focused_row()->name, "inner.sgf");
    // Entering a folder must not end the dialog; only the Return on the file does.
    EXPECT_FALSE(dialogs.take_answer());
    press(GLFW_KEY_ENTER);
    const auto answer = dialogs.take_answer();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->path, dir_ / "sub" / "inner.sgf");
    access::set_listening(false);
}

TEST(FileDialogsPortal, NoSessionBusNamedMeansTheBuiltInDialog) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The value is copied before the variable is removed, since the pointer from getenv may not
    // outlive the change.
    const std::string keep = saved != nullptr ? saved : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(PortalClient::connect([]() {}), nullptr);
    FileDialogs dialogs;
    // A window is attached here, unlike in the test above, so it is the missing bus address that
    // leads to the built-in dialog.
    dialogs.attach_window("x11:1", []() {});
    testing::HeadlessImgui ui;
    ASSERT_TRUE(dialogs.ask(DialogRequest{}));
    EXPECT_EQ(dialogs.road(), DialogRoad::BuiltIn);
    // Put back only if it was set before: an empty variable is not the same as none.
    if (saved != nullptr)
        setenv("DBUS_SESSION_BUS_ADDRESS", keep.c_str(), 1);
    // The window's number is written in hexadecimal without the 0x, the form the portal expects
    // for a parent window.
    EXPECT_EQ(x11_parent(0x2a00007), "x11:2a00007");
}

}  // namespace
}  // namespace moriv::app::file_dialogs
