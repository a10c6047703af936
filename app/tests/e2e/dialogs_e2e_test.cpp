// The save dialogs and the find bar in the real program on the virtual display: the program's
// own dialog where no session bus is named, the desktop's portal dialog under a session bus of
// the test's own, and the find bar walking to a comment deep in a variation.
#include <cstdlib>

#include <dlfcn.h>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// Plays a move on the point in the middle of the board.
void click_board_centre(const std::string& window, const nlohmann::json& board) {
    const auto& b = board["bounds"];
    const int x = static_cast<int>(std::lround(b[0].get<float>() + b[2].get<float>() / 2));
    const int y = static_cast<int>(std::lround(b[1].get<float>() + b[3].get<float>() / 2));
    click_at(window, x, y);
}

// Whether the save dialog's Name field comes to take typed keys (it is given the keyboard a
// frame after it shows, and Enter accepts the dialog only from there).
bool name_takes_keys(const fs::path& dump) {
    return wait_node_where(
               dump,
               [](const nlohmann::json& n) {
                   return n.value("role", "") == "text_input" && n.value("name", "") == "Name" &&
                          n.value("focused", false);
               },
               10s)
        .has_value();
}

TEST_F(WindowE2e, SaveAndQuitOnANewGameAsksForTheFileInTheProgramsOwnDialog) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string()}, log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    const auto board = dump_node(dump, "board", "Board");
    ASSERT_TRUE(board) << read_text(dump);
    click_board_centre(win, *board);
    ASSERT_TRUE(dump_shows(dump, "board", "Board", "19×19 board, move 1")) << read_text(log);

    // Quit asks; Enter is Save and quit, which first asks for a file name.
    keys(win, "ctrl+q");
    ASSERT_TRUE(dump_node(dump, "button", "Save and quit", 10s)) << read_text(dump);
    keys(win, "Return");
    ASSERT_TRUE(dump_shows(dump, "text_input", "Name", "game.sgf")) << read_text(log);
    EXPECT_TRUE(log_has(log, "file dialog of the program's own", 1s));
    // Cancelled, the dialog gives the question back, and the program still runs.
    keys(win, "Escape");
    const auto question_back = [&]() {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            bool button = false;
            bool name = false;
            for (const auto& n : dump_nodes(dump)) {
                button = button || (n.value("role", "") == "button" &&
                                    n.value("name", "") == "Save and quit");
                name =
                    name || (n.value("role", "") == "text_input" && n.value("name", "") == "Name");
            }
            if (button && !name)
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    };
    ASSERT_TRUE(question_back()) << read_text(dump);
    EXPECT_EQ(prog.wait(200ms), -1);
    // Save and quit again: the dialog once more, and this time a name.
    keys(win, "Return");
    ASSERT_TRUE(dump_shows(dump, "text_input", "Name", "game.sgf")) << read_text(log);
    ASSERT_TRUE(name_takes_keys(dump)) << read_text(dump);
    // The proposed name is selected: typing replaces it.
    const fs::path saved = dir_ / "records" / "tengen.sgf";
    type_text(win, saved.string(), 40);
    keys(win, "Return");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(tree_shape(read_text(saved)), "/1 B9,9/0 ");
}

// Clicks the dump's node once it is there and stands still (a window that has just come up is
// placed in its next frames); false when it never shows.
bool click_named(const std::string& window,
                 const fs::path& dump,
                 const std::string& role,
                 const std::string& name) {
    if (!dump_node(dump, role, name, 10s))
        return false;
    const auto n = dump_steady(dump, role, name);
    if (!n)
        return false;
    click_node(window, *n);
    return true;
}

// A new game whose players and date are typed into Game Info: Aki, Ben, 2024-05-01.
void new_game_of_aki_and_ben(const std::string& win, const fs::path& dump, const fs::path& log) {
    keys(win, "ctrl+n");
    ASSERT_TRUE(click_named(win, dump, "button", "Create")) << read_text(log);
    ASSERT_TRUE(dump_shows(dump, "board", "Board", "19×19 board, move 0")) << read_text(log);
    keys(win, "ctrl+i");
    ASSERT_TRUE(dump_node(dump, "window", "Game Info", 10s)) << read_text(log);
    for (const auto& [field, text] : {std::pair<const char*, const char*>{"Black", "Aki"},
                                      {"White", "Ben"},
                                      {"Date", "2024-05-01"}}) {
        ASSERT_TRUE(click_named(win, dump, "text_input", field)) << field;
        // The new game's date is there already: the click leaves the caret at its end.
        // One key a frame: the toolkit misses a press and release that fall in one frame.
        keys(win,
             "End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace "
             "BackSpace BackSpace BackSpace BackSpace BackSpace");
        type_text(win, text, 40);
        keys(win, "Tab");
        ASSERT_TRUE(dump_shows(dump, "text_input", field, text, 10s))
            << field << " " << dump_node(dump, "text_input", field, 1s).value_or(nullptr).dump();
    }
    ASSERT_TRUE(click_named(win, dump, "button", "Apply"));
    ASSERT_TRUE(log_has(log, "Game information updated", 5s)) << read_text(log);
    keys(win, "Escape");
    settle(win, INPUT_FRAMES, 300ms);
}

TEST_F(WindowE2e, TheProgramsOwnSaveDialogProposesTheGamesNameAndSavesACopyWithoutAnalysis) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string()}, log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    new_game_of_aki_and_ben(win, dump, log);
    if (HasFatalFailure())
        return;

    // Save As proposes the players and the date; Escape cancels and nothing is written.
    keys(win, "ctrl+shift+s");
    ASSERT_TRUE(dump_shows(dump, "text_input", "Name", "Aki vs Ben 2024-05-01.sgf"))
        << read_text(log);
    screenshot("dialogs_builtin_proposal");
    keys(win, "Escape");
    const auto closed_by = std::chrono::steady_clock::now() + 5s;
    while (dump_node(dump, "text_input", "Name", 200ms) &&
           std::chrono::steady_clock::now() < closed_by)
        std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(dump_node(dump, "text_input", "Name", 300ms)) << "Escape closes the dialog";
    EXPECT_TRUE(fs::is_empty(dir_ / "records"));

    // Accepted, the game is saved where the user chose and becomes the window's file.
    keys(win, "ctrl+shift+s");
    ASSERT_TRUE(dump_shows(dump, "text_input", "Name", "Aki vs Ben 2024-05-01.sgf"));
    ASSERT_TRUE(name_takes_keys(dump)) << read_text(dump);
    const fs::path saved = dir_ / "records" / "aki-ben.sgf";
    type_text(win, saved.string(), 40);
    keys(win, "Return");
    ASSERT_TRUE(log_has(log, "Saved " + saved.string())) << read_text(log);
    EXPECT_NE(read_text(saved).find("PB[Aki]"), std::string::npos) << read_text(saved);
    const auto title_by = std::chrono::steady_clock::now() + 5s;
    while (window_name(win) != "aki-ben.sgf — Moriv.AI" &&
           std::chrono::steady_clock::now() < title_by)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(window_name(win), "aki-ben.sgf — Moriv.AI");

    // Save Without Analysis proposes "<stem>-no-analysis.sgf" in the record's folder; the
    // window keeps its own file.
    keys(win, "alt+f");
    ASSERT_TRUE(click_named(win, dump, "menu_item", "Save Without Analysis…")) << read_text(dump);
    ASSERT_TRUE(dump_shows(dump, "text_input", "Name", "aki-ben-no-analysis.sgf"))
        << read_text(log);
    EXPECT_TRUE(dump_shows(dump, "text", "Folder", (dir_ / "records").string()));
    ASSERT_TRUE(name_takes_keys(dump)) << read_text(dump);
    keys(win, "Return");
    const fs::path copy = dir_ / "records" / "aki-ben-no-analysis.sgf";
    const auto copy_by = std::chrono::steady_clock::now() + 10s;
    while (read_text(copy).empty() && std::chrono::steady_clock::now() < copy_by)
        std::this_thread::sleep_for(100ms);
    EXPECT_NE(read_text(copy).find("PW[Ben]"), std::string::npos) << read_text(log);
    // The save's result has reached the window, and a frame has drawn after it.
    EXPECT_TRUE(log_has(log, "Saved " + copy.string() + " without analysis", 10s))
        << read_text(log);
    next_frame(win, 300ms);
    EXPECT_EQ(window_name(win), "aki-ben.sgf — Moriv.AI");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

// Gives the keyboard back to the window under the pointer, as the virtual display starts.
// Focusing a window by hand (the portal's dialog, then the program's window) leaves the focus
// fixed where it was put, and the programs of later tests would not get their keys.
class PointerRootFocus {
public:
    PointerRootFocus() = default;
    PointerRootFocus(const PointerRootFocus&) = delete;
    PointerRootFocus& operator=(const PointerRootFocus&) = delete;

    ~PointerRootFocus() {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW);
        if (x11 == nullptr)
            return;
        using Open = void* (*)(const char*);
        using SetFocus = int (*)(void*, unsigned long, int, unsigned long);
        using Close = int (*)(void*);
        auto* open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
        auto* set_focus = reinterpret_cast<SetFocus>(dlsym(x11, "XSetInputFocus"));
        auto* close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
        if (open != nullptr && set_focus != nullptr && close != nullptr) {
            if (void* display = open(nullptr)) {
                // PointerRoot, RevertToPointerRoot, CurrentTime; closing sends it.
                set_focus(display, 1, 1, 0);
                close(display);
            }
        }
        dlclose(x11);
    }
};

TEST_F(WindowE2e, SaveAsThroughTheDesktopPortalWritesTheChosenFile) {
    if (sh("command -v dbus-daemon").empty() ||
        !fs::exists("/usr/share/dbus-1/services/org.freedesktop.portal.Desktop.service") ||
        !fs::exists("/usr/share/xdg-desktop-portal/portals/gtk.portal")) {
        GTEST_SKIP() << "no session bus daemon or desktop portal installed";
    }
    const SessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    const PointerRootFocus give_focus_back;
    const fs::path log = dir_ / "out.log";
    const fs::path record = dir_ / "records" / "start.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9]PB[Aki]PW[Ben];B[ee])"));
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());

    const auto portal_window = [&](std::chrono::milliseconds limit = 20s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            std::string w = sh("xdotool search --onlyvisible --name '^Save As$' | head -1");
            if (!w.empty())
                return w;
            std::this_thread::sleep_for(200ms);
        }
        return std::string();
    };
    // Escape cancels (the portal answers 2): nothing is written.
    keys(win, "ctrl+shift+s");
    ASSERT_TRUE(log_has(log, "file dialog through the desktop's portal", 5s)) << read_text(log);
    std::string dialog = portal_window();
    ASSERT_FALSE(dialog.empty()) << read_text(log);
    // The dialog has the keyboard once the server says so; its keys come after.
    sh("xdotool windowfocus --sync " + dialog);
    sh("xdotool key Escape");
    const auto gone = std::chrono::steady_clock::now() + 10s;
    while (!portal_window(200ms).empty() && std::chrono::steady_clock::now() < gone)
        std::this_thread::sleep_for(200ms);

    // Without a window manager the focus does not come back by itself.
    sh("xdotool windowfocus --sync " + win);
    settle(win, POINTER_FRAMES, 300ms);
    // Return accepts the typed path.
    keys(win, "ctrl+shift+s");
    dialog = portal_window();
    ASSERT_FALSE(dialog.empty()) << read_text(log);
    screenshot("dialogs_portal");
    // The dialog has the keyboard once the server says so; its keys come after.
    sh("xdotool windowfocus --sync " + dialog);
    const fs::path saved = dir_ / "records" / "through-portal.sgf";
    sh("xdotool key ctrl+a");
    sh("xdotool type --delay 30 '" + saved.string() + "'");
    std::this_thread::sleep_for(300ms);
    sh("xdotool key Return");
    ASSERT_TRUE(log_has(log, "Saved " + saved.string())) << read_text(log);
    EXPECT_EQ(log_count(log, "the desktop's file dialog was cancelled"), 1u);
    EXPECT_EQ(tree_shape(read_text(saved)), "/1 B4,4/0 ");
    EXPECT_FALSE(log_has(log, "program's own", 1s)) << "the portal answered, no fallback";
    sh("xdotool windowfocus --sync " + win);
    settle(win, POINTER_FRAMES, 300ms);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, TheDesktopPortalIsAskedForTheNewGamesNameAndItsCancelWritesNothing) {
    if (sh("command -v dbus-daemon").empty() ||
        !fs::exists("/usr/share/dbus-1/services/org.freedesktop.portal.Desktop.service") ||
        !fs::exists("/usr/share/xdg-desktop-portal/portals/gtk.portal")) {
        GTEST_SKIP() << "no session bus daemon or desktop portal installed";
    }
    const SessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    const PointerRootFocus give_focus_back;
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string()}, log,
                 "info,moriv_app::platform::file_dialogs=debug");
    unsetenv("MORIV_ACCESS_DUMP");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    new_game_of_aki_and_ben(win, dump, log);
    if (HasFatalFailure())
        return;

    keys(win, "ctrl+shift+s");
    ASSERT_TRUE(log_has(log, "file dialog through the desktop's portal", 5s)) << read_text(log);
    EXPECT_TRUE(log_has(log, "'current_name': <'Aki vs Ben 2024-05-01.sgf'>", 5s))
        << read_text(log);
    std::string dialog;
    const auto shown_by = std::chrono::steady_clock::now() + 20s;
    while (dialog.empty() && std::chrono::steady_clock::now() < shown_by) {
        dialog = sh("xdotool search --onlyvisible --name '^Save As$' | head -1");
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_FALSE(dialog.empty()) << read_text(log);
    screenshot("dialogs_portal_proposal");
    // The dialog has the keyboard once the server says so; its keys come after.
    sh("xdotool windowfocus --sync " + dialog);
    sh("xdotool key Escape");
    ASSERT_TRUE(log_has(log, "the desktop's file dialog was cancelled", 10s)) << read_text(log);
    EXPECT_TRUE(fs::is_empty(dir_ / "records"));
    sh("xdotool windowfocus --sync " + win);
    settle(win, POINTER_FRAMES, 300ms);
    EXPECT_EQ(window_name(win).find(".sgf"), std::string::npos) << "the game has no file yet";
    kill(prog.pid(), SIGTERM);
    prog.wait(10s);
}

// A word that only one node of the record holds, in a comment off the main line: the word, the
// node's move number and the board's size.
struct Hidden {
    std::string word;
    std::uint32_t move = 0;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
};

std::optional<Hidden> word_only_in_a_variation(const std::string& record) {
    auto parsed = moriv::sgf::parser::parse(record);
    if (!parsed || parsed->collection.empty())
        return std::nullopt;
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    if (!game)
        return std::nullopt;
    const auto main = game->main_line();
    const auto lower = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // Every node's values, lower-cased, joined.
    std::vector<std::pair<moriv::game::NodeKey, std::string>> texts;
    for (const auto key : game->all_nodes()) {
        std::string all;
        for (const auto& p : game->entry(key).properties()) {
            for (const std::string_view v : p.values)
                all += lower(std::string(v)) + "\n";
        }
        texts.emplace_back(key, std::move(all));
    }
    for (const auto& [key, text] : texts) {
        if (std::find(main.begin(), main.end(), key) != main.end())
            continue;
        const auto comment = moriv::sgf::node_first(game->entry(key).properties(), "C");
        if (!comment)
            continue;
        std::istringstream words{lower(std::string(*comment))};
        for (std::string w; words >> w;) {
            if (w.size() < 7 ||
                !std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                continue;
            std::size_t holders = 0;
            for (const auto& other : texts)
                holders += other.second.find(w) != std::string::npos ? 1 : 0;
            if (holders == 1)
                return Hidden{w, game->entry(key).move_number(), game->width(), game->height()};
        }
    }
    return std::nullopt;
}

TEST_F(WindowE2e, TheFindBarGoesToAWordInAVariationsComment) {
    const fs::path record = dir_ / "records" / "complex.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "complex.sgf", record);
    const auto hidden = word_only_in_a_variation(read_text(record));
    ASSERT_TRUE(hidden) << "the record has a word found only in a variation's comment";
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    const std::string size = std::to_string(hidden->width) + "×" + std::to_string(hidden->height);
    const auto start = dump_node(dump, "board", "Board");
    ASSERT_TRUE(start);
    ASSERT_NE(start->value("value", ""), size + " board, move " + std::to_string(hidden->move))
        << "the record opens elsewhere than the match";

    keys(win, "ctrl+f");
    ASSERT_TRUE(dump_node(dump, "text_input", "Find in comments, names, moves", 10s))
        << read_text(log);
    type_text(win, hidden->word, 40);
    EXPECT_TRUE(dump_shows(dump, "text", "Find bar", "1/1")) << hidden->word;
    keys(win, "Return");
    EXPECT_TRUE(
        dump_shows(dump, "board", "Board", size + " board, move " + std::to_string(hidden->move)))
        << hidden->word << "\n"
        << read_text(log);
    EXPECT_TRUE(dump_shows(dump, "text", "Find bar", "1/1"));
    screenshot("find_bar");
    keys(win, "Escape");
    const auto until = std::chrono::steady_clock::now() + 5s;
    bool closed = false;
    while (!closed && std::chrono::steady_clock::now() < until) {
        closed = !dump_node(dump, "text", "Find bar", 200ms);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(closed) << "Escape closes the bar";
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
