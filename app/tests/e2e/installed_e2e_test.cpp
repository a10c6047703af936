// The program installed as a packager installs it (`cmake --install` into a prefix of the
// test's own) and met as the desktop meets it: the entry and the metadata pass the desktop's
// validators, the desktop's lookup of the program for a game record names the entry, the
// window carries the entry's class and the icon the installed theme holds, and a record the
// file manager opens through the entry goes to the window already open.
#include <sstream>

#include <stb/stb_image.h>

#include "e2e/support.h"
#include "window_icon.h"

namespace moriv_e2e {
namespace {

namespace icon = moriv::app::window_icon;

// The window's icon as the window manager reads it: width, height, then each pixel as ARGB.
std::vector<unsigned long> net_wm_icon(const std::string& window) {
    std::string text = sh("xprop -id " + window + " -len 1000000 -notype 32c _NET_WM_ICON");
    std::vector<unsigned long> values;
    const auto eq = text.find('=');
    if (eq == std::string::npos)
        return values;
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text.substr(eq + 1));
    for (unsigned long v = 0; in >> v;)
        values.push_back(v);
    return values;
}

// The PNG's pixels as ARGB, as the icon property holds them, after its width and height.
std::vector<unsigned long> png_as_icon(const fs::path& png) {
    int w = 0;
    int h = 0;
    int channels = 0;
    unsigned char* px = stbi_load(png.c_str(), &w, &h, &channels, 4);
    std::vector<unsigned long> values;
    if (px == nullptr)
        return values;
    values = {static_cast<unsigned long>(w), static_cast<unsigned long>(h)};
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = px + static_cast<std::ptrdiff_t>(i) * 4;
        values.push_back((static_cast<unsigned long>(p[3]) << 24) |
                         (static_cast<unsigned long>(p[0]) << 16) |
                         (static_cast<unsigned long>(p[1]) << 8) | p[2]);
    }
    stbi_image_free(px);
    return values;
}

TEST_F(WindowE2e, TheInstalledProgramComesUpUnderItsDesktopEntryAndTakesTheRecordsItIsGiven) {
    const fs::path prefix = dir_ / "prefix";
    const fs::path share = prefix / "share";
    const std::string id = icon::DESKTOP_ID;
    ASSERT_EQ(
        sh(std::string(MORIV_CMAKE_COMMAND) + " --install " + MORIV_BUILD_DIR + " --prefix '" +
           prefix.string() + "' > '" + (dir_ / "install.log").string() + "' 2>&1 && echo ok"),
        "ok")
        << read_text(dir_ / "install.log");
    const fs::path entry = share / "applications" / (id + ".desktop");
    EXPECT_EQ(sh("desktop-file-validate '" + entry.string() + "' 2>&1 && echo ok"), "ok");
    EXPECT_EQ(sh("appstreamcli validate --no-net '" +
                 (share / "metainfo" / (id + ".metainfo.xml")).string() + "' >&2 && echo ok"),
              "ok");

    // The desktop's own lookup, in data folders of the test's alone.
    ASSERT_EQ(
        sh("update-desktop-database '" + (share / "applications").string() +
           "' 2>/dev/null && update-mime-database '" + (share / "mime").string() + "' && echo ok"),
        "ok");
    const std::string desktop = "env XDG_DATA_HOME='" + share.string() + "' XDG_DATA_DIRS='" +
                                share.string() + ":/usr/share' XDG_CONFIG_HOME='" +
                                (dir_ / "config").string() + "' XDG_CURRENT_DESKTOP= ";
    for (const char* type : {"application/x-go-sgf", "application/x-go-gib", "application/x-go-ngf",
                             "application/x-go-ugf"})
        EXPECT_EQ(sh(desktop + "xdg-mime query default " + type), id + ".desktop") << type;

    // The installed program, with its folders where its desktop puts them (its settings, past
    // the first launch's welcome, in the configuration folder).
    const fs::path settings = dir_ / "config" / "kelvara" / "moriv";
    fs::create_directories(settings);
    std::ofstream(settings / "settings.json") << R"({"ui": {"experience": "advanced"}})";
    const fs::path log = dir_ / "out.log";
    Program prog(
        {}, log, "info", Welcome::AsTheTestLeftThem, (prefix / "bin" / "moriv").string(),
        {{"XDG_DATA_HOME", share.string()}, {"XDG_CONFIG_HOME", (dir_ / "config").string()}});
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    EXPECT_EQ(sh("xprop -id " + win + " WM_CLASS"), "WM_CLASS(STRING) = \"moriv\", \"" + id + "\"");
    const std::vector<unsigned long> shown = net_wm_icon(win);
    const fs::path themed = share / "icons" / "hicolor" / "256x256" / "apps" / (id + ".png");
    ASSERT_EQ(shown.size(), 2U + 256U * 256U);
    EXPECT_TRUE(shown == png_as_icon(themed)) << "the window's icon is the theme's " << themed;

    // Opened through the entry, as a file manager opens a record: the running window takes it.
    const fs::path record = dir_ / "records" / "handed.sgf";
    std::ofstream(record) << SMALL_RECORD;
    EXPECT_EQ(sh(desktop + "ASAN_OPTIONS=detect_leaks=0 PATH='" + (prefix / "bin").string() +
                 ":/usr/bin:/bin' gio launch '" + entry.string() + "' '" + record.string() +
                 "' && echo ok"),
              "ok");
    EXPECT_TRUE(title_shows(win, title_of(record))) << window_name(win) << "\n" << read_text(log);
    EXPECT_EQ(sh("xdotool search --onlyvisible --class '^" + id + "$' | wc -l"), "1");
    // (The hand-over gave the window the keyboard focus by hand: a stop signal ends it as a Quit
    // does.)
    kill(prog.pid(), SIGTERM);
    EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
}

}  // namespace
}  // namespace moriv_e2e
