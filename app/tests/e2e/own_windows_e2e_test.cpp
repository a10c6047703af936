// OS windows of their own in the real program on the virtual display: with "separate windows"
// on, the Logs window is an X window of inner size 720×420 with the program's icon, closed by
// the desktop, by Escape and by the Close Window chord; Settings is one of 660×620 closed by
// Escape and the file browser one of 820×560 closed by the desktop; a stored pop-out area is
// an X window of its own, closing it through the desktop is one step that Undo takes back, and
// full screen asked in it fills the screen with it alone.
#include "e2e/support.h"
#include "e2e/x_close.h"

// Last: Xlib's macros (None, Bool, Status…) must not reach the headers above.
#include <X11/Xlib.h>

namespace moriv_e2e {

void ask_to_close(const std::string& window) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = std::stoul(window);
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", 0);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", 0));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, e.xclient.window, 0, NoEventMask, &e);
    XFlush(display);
    XCloseDisplay(display);
}

}  // namespace moriv_e2e

namespace {
using namespace moriv_e2e;

// The program's visible X windows and their names.
std::map<std::string, std::string> windows_of(pid_t pid) {
    std::map<std::string, std::string> out;
    std::istringstream ids(
        sh("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
    std::string id;
    while (ids >> id)
        out[id] = sh("xdotool getwindowname " + id + " 2>/dev/null");
    return out;
}

// The program's visible window named `name`, once there is one.
std::string wait_window(pid_t pid, const std::string& name, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& [id, n] : windows_of(pid)) {
            if (n == name)
                return id;
        }
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

// The main window: the one that is neither a pop-out area nor the Logs window.
std::string main_window(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& [id, n] : windows_of(pid)) {
            if (n.rfind("Moriv.AI \u2014", 0) != 0 && n != "Logs")
                return id;
        }
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

// Whether the X window is gone within the time given.
bool window_gone(pid_t pid, const std::string& id, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (windows_of(pid).count(id) == 0)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// The window's icon size as "W, H" (the first two numbers of _NET_WM_ICON), polled a little:
// it is set just after the window appears.
std::string icon_size(const std::string& id) {
    std::string icon;
    for (int i = 0; i < 30 && icon.find("= 256, 256") == std::string::npos; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(100ms);
        icon = sh("xprop -id " + id + " -f _NET_WM_ICON 32c ' = $0, $1' _NET_WM_ICON");
    }
    return icon;
}

class OwnWindowsE2e : public WindowE2e {
protected:
    std::unique_ptr<Program> start() {
        fs::create_directories(dir_ / "data");
        nlohmann::json j;
        j["display"]["separate_windows"] = true;
        // Placed away from the main window's menus: with no window manager on the virtual
        // display, a window would cover them at the screen's corner.
        j["ui"]["windows"] = nlohmann::json::array({{{"key", 1},
                                                     {"layout", {{"editor", "comment"}}},
                                                     {"width", 400},
                                                     {"height", 300},
                                                     {"x", 850},
                                                     {"y", 500}}});
        std::ofstream(dir_ / "data" / "settings.json") << j.dump();
        const fs::path record = dir_ / "records" / "game.sgf";
        std::ofstream(record) << "(;GM[1]FF[4]SZ[9];B[ee];W[cc])";
        dump_ = dir_ / "access.json";
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        auto prog = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string(), record.string()},
            dir_ / "out.log");
        unsetenv("MORIV_ACCESS_DUMP");
        return prog;
    }

    // Help › Logs, clicked in the main window's menu.
    void open_logs(const std::string& main) {
        keys(main, "alt+h");
        std::optional<nlohmann::json> item;
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!item && std::chrono::steady_clock::now() < end) {
            for (const auto& n : dump_nodes(dump_)) {
                if (n.value("role", "") == "menu_item" && n.value("name", "") == "Logs" &&
                    n.contains("bounds"))
                    item = n;
            }
            if (!item)
                std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(item) << dump_nodes(dump_).dump(1);
        const auto& b = (*item)["bounds"];
        sh("xdotool mousemove --window " + main + " " +
           std::to_string(static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2)) + " " +
           std::to_string(static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2)));
        std::this_thread::sleep_for(200ms);
        sh("xdotool click --window " + main + " 1");
    }

    fs::path dump_;
};

TEST_F(OwnWindowsE2e, TheLogsWindowAndAPopOutAreaAreXWindowsOfTheirOwn) {
    auto prog = start();
    const pid_t pid = prog->pid();
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame")) << read_text(dir_ / "out.log");
    const std::string main = main_window(pid);
    ASSERT_FALSE(main.empty());

    // The stored pop-out area comes up in a window of its own, at its stored size.
    const std::string popout = wait_window(pid, "Moriv.AI \u2014 Comment");
    ASSERT_FALSE(popout.empty()) << testing::PrintToString(windows_of(pid));
    const std::string popout_geometry = sh("xwininfo -id " + popout);
    EXPECT_NE(popout_geometry.find("Absolute upper-left X:  850"), std::string::npos)
        << popout_geometry;
    EXPECT_NE(popout_geometry.find("Width: 400"), std::string::npos) << popout_geometry;
    EXPECT_NE(popout_geometry.find("Height: 300"), std::string::npos) << popout_geometry;
    // Closed through the desktop, it goes; one Undo in the main window brings it back.
    ask_to_close(popout);
    ASSERT_TRUE(window_gone(pid, popout));
    keys(main, "ctrl+z");
    const std::string again = wait_window(pid, "Moriv.AI \u2014 Comment");
    ASSERT_FALSE(again.empty()) << testing::PrintToString(windows_of(pid));

    // Full screen, asked in the pop-out that has the focus, fills the screen with the pop-out
    // and leaves the main window as it was; asked again, the pop-out is as it was.
    const std::string main_before = sh("xwininfo -id " + main);
    sh("xdotool windowfocus --sync " + again);
    std::this_thread::sleep_for(300ms);
    keys(again, "F11");
    std::string full;
    for (int i = 0; i < 50 && full.find("Width: 1280") == std::string::npos; ++i) {
        std::this_thread::sleep_for(100ms);
        full = sh("xwininfo -id " + again);
    }
    EXPECT_NE(full.find("Width: 1280"), std::string::npos) << full;
    EXPECT_NE(full.find("Height: 1024"), std::string::npos) << full;
    EXPECT_EQ(sh("xwininfo -id " + main), main_before);
    keys(again, "F11");
    std::string back;
    for (int i = 0; i < 50 && back.find("Width: 400") == std::string::npos; ++i) {
        std::this_thread::sleep_for(100ms);
        back = sh("xwininfo -id " + again);
    }
    EXPECT_NE(back.find("Width: 400"), std::string::npos) << back;
    EXPECT_NE(back.find("Height: 300"), std::string::npos) << back;

    // Logs: 720×420 with the icon, closed in each of the three ways.
    open_logs(main);
    std::string logs = wait_window(pid, "Logs");
    ASSERT_FALSE(logs.empty()) << testing::PrintToString(windows_of(pid));
    const std::string geometry = sh("xwininfo -id " + logs);
    EXPECT_NE(geometry.find("Width: 720"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Height: 420"), std::string::npos) << geometry;
    EXPECT_NE(icon_size(logs).find("= 256, 256"), std::string::npos);
    screenshot("own_windows_logs");
    ask_to_close(logs);
    EXPECT_TRUE(window_gone(pid, logs));

    for (const char* key : {"Escape", "ctrl+w"}) {
        SCOPED_TRACE(key);
        open_logs(main);
        logs = wait_window(pid, "Logs");
        ASSERT_FALSE(logs.empty());
        std::this_thread::sleep_for(300ms);
        keys(logs, key);
        EXPECT_TRUE(window_gone(pid, logs));
    }

    // Settings comes up larger in a window of its own, and Escape there closes it; the file
    // browser is one of its own too, closed by the desktop.
    struct Own {
        const char* chord;
        const char* name;
        const char* width;
        const char* height;
        bool by_escape;
    };

    for (const Own& w : {Own{"ctrl+comma", "Settings", "Width: 660", "Height: 620", true},
                         Own{"ctrl+o", "Open a Game", "Width: 820", "Height: 560", false}}) {
        SCOPED_TRACE(w.name);
        keys(main, w.chord);
        const std::string own = wait_window(pid, w.name);
        ASSERT_FALSE(own.empty()) << testing::PrintToString(windows_of(pid));
        const std::string size = sh("xwininfo -id " + own);
        EXPECT_NE(size.find(w.width), std::string::npos) << size;
        EXPECT_NE(size.find(w.height), std::string::npos) << size;
        screenshot(std::string("own_windows_") + (w.by_escape ? "settings" : "file_browser"));
        if (w.by_escape) {
            std::this_thread::sleep_for(300ms);
            keys(own, "Escape");
        } else {
            ask_to_close(own);
        }
        EXPECT_TRUE(window_gone(pid, own));
    }
    keys(main, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

}  // namespace
