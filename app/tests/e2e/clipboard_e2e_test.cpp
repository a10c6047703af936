// The real program and the system clipboard on a virtual display, through xclip: a whole
// record pasted with Ctrl+Shift+V opens in place of the game, moves pasted with Ctrl+V are
// added as a variation, Copy SGF (Ctrl+Shift+C) puts the record on the clipboard as a save
// writes it, and a GIB record pasted over the edited game opens once Replace is chosen; a link
// pasted opens Open from URL and its game is downloaded from a loopback server, and a
// file-transfer link warns. Tree rows, the address field and the notice are found through the
// program's accessibility record.
#include "e2e/support.h"
#include "support/record_server.h"

namespace {
using namespace moriv_e2e;

// The names of every node of a role in the accessibility record.
std::vector<std::string> names_of(const fs::path& dump, const std::string& role) {
    std::vector<std::string> out;
    const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
    if (j.is_discarded() || !j.contains("nodes"))
        return out;
    for (const auto& n : j["nodes"]) {
        if (n.value("role", "") == role)
            out.push_back(n.value("name", ""));
    }
    return out;
}

// Waits until some tree row's name ends with the text.
bool row_appears(const fs::path& dump, const std::string& ending) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        for (const std::string& name : names_of(dump, "list_item")) {
            if (name.size() >= ending.size() &&
                name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
                return true;
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

std::string clipboard_text() {
    return sh("timeout 5 xclip -selection clipboard -o 2>/dev/null");
}

class ClipboardE2e : public BranchesE2e {};

TEST_F(ClipboardE2e, RecordsAndBranchesGoThroughTheSystemClipboard) {
    const fs::path log = dir_ / "clipboard.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record_.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(row_appears(dump_, "W H3")) << read_text(log);

    // A whole record in place of the unedited game: the 9 × 9 game's moves are the tree's.
    set_clipboard(dir_, "(;GM[1]FF[4]SZ[9]PB[Paste];B[ee];W[cc])");
    keys(win, "ctrl+shift+v");
    ASSERT_TRUE(row_appears(dump_, "W C7")) << read_text(log);
    EXPECT_TRUE(row_appears(dump_, "B E5"));

    // Bare moves with Ctrl+V (bound to Paste Branch) are a variation of the current node.
    keys(win, "Home");
    set_clipboard(dir_, "(;B[dd];W[ff])");
    keys(win, "ctrl+v");
    ASSERT_TRUE(row_appears(dump_, "B D6")) << read_text(log);
    EXPECT_TRUE(row_appears(dump_, "W F4"));
    screenshot("clipboard-branch-pasted");

    // Copy SGF: the record with both lines, as a save writes it.
    keys(win, "ctrl+shift+c");
    std::string copied;
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        // The branch just pasted is still on the clipboard until the copy lands: only the
        // whole record names its players.
        copied = clipboard_text();
        if (copied.find("PB[Paste]") != std::string::npos)
            break;
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_NE(copied.find("PB[Paste]"), std::string::npos) << copied;
    EXPECT_NE(copied.find("B[ee]"), std::string::npos) << copied;
    EXPECT_NE(copied.find("W[ff]"), std::string::npos) << copied;
    EXPECT_NE(copied.find("AP["), std::string::npos) << copied;
    EXPECT_EQ(tree_shape(copied), "/2 B4,4/1 W2,2/0 B3,3/1 W5,5/0 ") << copied;

    // A GIB record over the game just edited waits behind "Replace this game?"; Replace
    // opens it.
    set_clipboard(dir_,
                  "\\HS\n\\[GAMEBLACKNAME=Alpha (9D)\\]\n\\[GAMEWHITENAME=Beta (8D)\\]\n"
                  "\\HE\n\\GS\nSTO 0 1 1 15 3\nSTO 0 2 2 3 15\n\\GE\n");
    keys(win, "ctrl+shift+v");
    ASSERT_TRUE(dump_node(dump_, "window", "Replace this game?")) << read_text(log);
    const auto replace = dump_steady(dump_, "button", "Replace");
    ASSERT_TRUE(replace) << read_text(dump_);
    click_node(win, *replace);
    ASSERT_TRUE(row_appears(dump_, "W D4")) << read_text(log);
    EXPECT_TRUE(row_appears(dump_, "B Q16"));
    screenshot("clipboard-gib-opened");

    // The pasted record is unsaved, so the quit would ask first; the fixture ends the program.
}

TEST_F(ClipboardE2e, ALinkFillsOpenFromUrlAndOpensItsGameWhileFileTransferWarns) {
    using moriv_test::RecordServer;
    RecordServer server(
        {{"/g.sgf", RecordServer::record("(;GM[1]FF[4]SZ[19]PB[Lee]PW[Kim];B[pd];W[dp])")},
         {"/h.sgf", RecordServer::record("(;GM[1]FF[4]SZ[19]PB[Ann]PW[Bo];B[dd];W[qq])")}});
    const fs::path log = dir_ / "links.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record_.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(row_appears(dump_, "W H3")) << read_text(log);

    // File › Open from URL… with a link on the clipboard: the blank field takes it, and Open
    // downloads its game in place of the unedited one.
    const std::string link = server.url("/g.sgf");
    set_clipboard(dir_, link);
    keys(win, "alt+f");
    const auto row = dump_node(dump_, "menu_item", "Open from URL\u2026");
    ASSERT_TRUE(row) << read_text(log);
    click_node(win, *row);
    ASSERT_TRUE(dump_shows(dump_, "text_input", "Paste a link to the game", link))
        << read_text(log);
    screenshot("open-from-url-filled");
    const auto open = dump_node(dump_, "button", "Open");
    ASSERT_TRUE(open);
    click_node(win, *open);
    ASSERT_TRUE(row_appears(dump_, "W D4")) << read_text(log);
    EXPECT_TRUE(row_appears(dump_, "B Q16"));
    const auto cancel = dump_node(dump_, "button", "Cancel");
    ASSERT_TRUE(cancel);
    click_node(win, *cancel);

    // A link of another scheme is not downloaded: a notice says where links are opened.
    set_clipboard(dir_, "ftp://127.0.0.1/g.sgf");
    keys(win, "ctrl+shift+v");
    EXPECT_TRUE(dump_node(dump_, "group",
                          "Could not paste: ftp://127.0.0.1/g.sgf is not a link Moriv.AI can open; "
                          "Open from URL\u2026 in the File menu opens links to games on the web"))
        << read_text(log);

    // A link pasted fills Open from URL, and its game replaces the unedited one.
    const std::string other = server.url("/h.sgf");
    set_clipboard(dir_, other);
    keys(win, "ctrl+shift+v");
    EXPECT_TRUE(dump_shows(dump_, "text_input", "Paste a link to the game", other))
        << read_text(log);
    ASSERT_TRUE(row_appears(dump_, "W R3")) << read_text(log);
    screenshot("clipboard-link-opened");
}

}  // namespace
