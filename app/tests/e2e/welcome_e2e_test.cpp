// A first launch of the real program on a fresh data folder: the welcome screen is all the
// window shows and the zoom keys work; Get started with the Simple card puts the menus and
// areas in place, and the answer is in settings.json at exit, so the next start on that folder
// goes straight to them. Zooming step by step lays the window out as a start at that scale. A
// settings file that does not read whole is said at the start, over the welcome screen too.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, AFirstLaunchShowsTheWelcomeAndItsSavedAnswerKeepsTheNextStartFromIt) {
    const fs::path data = dir_ / "data";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    {
        const fs::path log = dir_ / "first.log";
        Program prog({"--data-dir", data.string()}, log, "info", Welcome::AsTheTestLeftThem);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        const auto started = dump_node(dump, "button", "Get started", 60s);
        ASSERT_TRUE(started) << read_text(log);
        EXPECT_FALSE(dump_node(dump, "menu", "File", 100ms));
        screenshot("welcome_first_launch");

        // Only the zoom keys: Quit is not one of them.
        keys(win, "ctrl+q ctrl+equal");
        EXPECT_EQ(prog.wait(1s), -1) << read_text(log);
        const auto simple = dump_node(dump, "button", "Simple");
        ASSERT_TRUE(simple);
        click_node(win, *simple);
        // Zoomed in, the button has moved: take its place from a dump after the click.
        const auto get_started = dump_node(dump, "button", "Get started");
        ASSERT_TRUE(get_started);
        click_node(win, *get_started);
        ASSERT_TRUE(dump_node(dump, "menu", "File")) << read_text(log);
        EXPECT_FALSE(dump_node(dump, "window", "Welcome to Moriv.AI", 100ms));
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    }
    const auto stored = nlohmann::json::parse(read_text(data / "settings.json"), nullptr, false);
    ASSERT_TRUE(stored.is_object()) << read_text(data / "settings.json");
    EXPECT_EQ(stored["ui"].value("experience", ""), "simple") << stored.dump(2);
    EXPECT_EQ(stored["privacy"].value("crash_reports", false), true) << stored.dump(2);
    EXPECT_EQ(stored["privacy"].value("statistics", false), true) << stored.dump(2);
    EXPECT_GT(stored["display"].value("interface_scale", 0.0), 1.0) << stored.dump(2);

    // The next start reads the answer: the menus at once, no welcome screen.
    fs::remove(dump);
    const fs::path log = dir_ / "second.log";
    Program again({"--data-dir", data.string()}, log, "info", Welcome::AsTheTestLeftThem);
    const std::string win = window_of(again.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(dump_node(dump, "menu", "File", 60s)) << read_text(log);
    EXPECT_FALSE(dump_node(dump, "button", "Get started", 100ms));

    // Zoomed on from 105 % to 150 %, the move bar at the bottom of the 1280×820 window grows
    // with the scale: its buttons stay whole inside the window.
    keys(win,
         "ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal "
         "ctrl+equal ctrl+equal");
    const auto tall_button = [](const nlohmann::json& n) {
        return n.value("role", "") == "button" && n.value("name", "") == "Next Move" &&
               n.contains("bounds") && n["bounds"][3].get<float>() > 29.0F;
    };
    const auto next =
        steady_node([&] { return wait_node_where(dump, tall_button, 1s); }, 20s, &dump);
    ASSERT_TRUE(next) << read_text(log);
    const auto bar = dump_node(dump, "area", "Move Controls area");
    ASSERT_TRUE(bar && bar->contains("bounds"));
    const auto& b = (*next)["bounds"];
    const auto& a = (*bar)["bounds"];
    // bounds: x, y, width, height
    EXPECT_LE(b[1].get<float>() + b[3].get<float>(), a[1].get<float>() + a[3].get<float>() + 0.5F)
        << b.dump() << " in " << a.dump();
    EXPECT_LE(a[1].get<float>() + a[3].get<float>(), 820.0F) << a.dump();
    screenshot("welcome_next_start_at_150");
    keys(win, "ctrl+q");
    EXPECT_EQ(again.wait(20s), 0) << read_text(log);
    unsetenv("MORIV_ACCESS_DUMP");
}

// A settings file the program cannot read whole: one too large to read gives the welcome
// screen, with the notice saying why over it; one with a byte-order mark and a byte that is
// not UTF-8 in one value keeps every other setting (no welcome) and names the one it lost.
TEST_F(WindowE2e, ASettingsFileThatDoesNotReadWholeIsSaidAtTheStart) {
    struct Case {
        const char* name;
        std::string settings;
        bool welcome;
        const char* says;
    };

    const Case cases[] = {
        {"too-large", R"({"ui": {"experience": "simple"}})" + std::string(5 << 20, ' '), true,
         "settings.json: larger than 4 MiB; using the default settings for this session"},
        {"one-bad-byte",
         "\xEF\xBB\xBF{\"ui\": {\"experience\": \"simple\"}, \"display\": {\"board_theme\": "
         "\"sl\xff\"}}",
         false, "could not be read and is back to its default: Theme › Board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir_ / c.name / "data";
        fs::create_directories(data);
        std::ofstream(data / "settings.json", std::ios::binary) << c.settings;
        const fs::path dump = dir_ / c.name / "access.json";
        const fs::path log = dir_ / c.name / "out.log";
        Program prog({"--data-dir", data.string()}, log, "info", Welcome::AsTheTestLeftThem,
                     MORIV_PROGRAM, {{"MORIV_ACCESS_DUMP", dump.string()}});
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        EXPECT_TRUE(wait_node_where(
            dump,
            [&](const nlohmann::json& n) {
                return n.value("name", "").find(c.says) != std::string::npos;
            },
            60s))
            << read_text(log);
        EXPECT_EQ(dump_node(dump, "button", "Get started", 100ms).has_value(), c.welcome);
        screenshot(std::string("settings-") + c.name);
        if (c.welcome) {
            const auto started = dump_node(dump, "button", "Get started");
            ASSERT_TRUE(started);
            click_node(win, *started);
            ASSERT_TRUE(dump_node(dump, "menu", "File")) << read_text(log);
        }
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    }
}

}  // namespace

namespace {

using namespace moriv_e2e;

// The bounds of the first node of the dump with this role and name, once it shows.
std::optional<nlohmann::json> bounds_of(const fs::path& dump,
                                        const std::string& role,
                                        const std::string& name) {
    const auto node = dump_steady(dump, role, name);
    if (!node || !node->contains("bounds"))
        return std::nullopt;
    return (*node)["bounds"];
}

// Zoomed out step by step from 175 % to 150 % in the 1280×820 window, the window is laid out
// as a start at 150 % lays it out: the menu bar at the top, the Players strip in its place,
// with nothing of the style scaled twice on the way (the scroll bars were huge grey ovals).
TEST_F(BranchesE2e, ZoomingOutStepByStepLaysTheWindowOutAsAStartAtThatScale) {
    const auto settings_at = [&](double scale) {
        nlohmann::json j;
        j["ui"]["experience"] = "advanced";
        j["display"]["interface_scale"] = scale;
        std::ofstream(dir_ / "data" / "settings.json") << j.dump(2);
    };
    const std::vector<std::pair<std::string, std::string>> nodes = {
        {"menu", "File"}, {"area", "Players area"}, {"area", "Board area"}};
    std::vector<nlohmann::json> at_once;
    {
        settings_at(1.5);
        auto prog = start("at_once.log");
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        for (const auto& [role, name] : nodes) {
            const auto b = bounds_of(dump_, role, name);
            ASSERT_TRUE(b) << name << "\n" << read_text(log_);
            at_once.push_back(*b);
        }
        drawn(win, 1s);
        screenshot("started_at_150");
        keys(win, "ctrl+q");
        ASSERT_EQ(prog->wait(20s), 0) << read_text(log_);
    }
    settings_at(1.75);
    auto prog = start("stepped.log");
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(dump_node(dump_, "menu", "File", 60s)) << read_text(log_);
    keys(win, "ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus");
    // Once the menu bar has the height of the start at 150 %, every node stands where it stood.
    const float height = at_once[0][3].get<float>();
    ASSERT_TRUE(wait_node_where(
        dump_,
        [&](const nlohmann::json& n) {
            return n.value("role", "") == "menu" && n.value("name", "") == "File" &&
                   n.contains("bounds") && std::fabs(n["bounds"][3].get<float>() - height) < 0.5F;
        },
        30s))
        << read_text(log_);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(nodes[i].second);
        const auto b = bounds_of(dump_, nodes[i].first, nodes[i].second);
        ASSERT_TRUE(b);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR((*b)[k].get<float>(), at_once[i][k].get<float>(), 1.0F)
                << b->dump() << " against " << at_once[i].dump();
    }
    drawn(win, 1s);
    screenshot("zoomed_out_to_150");
    // The picture is the start's at 150 %: wholly in the menu bar and the strips under it, and
    // but for what the panels kept from the way there (a table's scroll) below them. Doubly
    // scaled scroll bars and corners would differ everywhere.
    const Screen once = load_screen(screenshot_path("started_at_150"));
    const Screen stepped = load_screen(screenshot_path("zoomed_out_to_150"));
    ASSERT_EQ(once.width, stepped.width);
    ASSERT_EQ(once.height, stepped.height);
    const auto differing = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom && y < once.height; y += 2)
            for (int x = 0; x < 1280 && x < once.width; x += 2)
                n += !near(once.at(x, y), stepped.at(x, y), 24);
        return n;
    };
    const int strips = static_cast<int>(at_once[1][1].get<float>() + at_once[1][3].get<float>());
    EXPECT_LT(differing(0, strips), 640 * strips / 2 / 200);
    EXPECT_LT(differing(0, 820), 640 * 410 / 25);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(log_);
}

}  // namespace
