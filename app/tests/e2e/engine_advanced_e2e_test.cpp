// The Advanced tab in the real program with the stand-in engine: a launch option added there
// under Other keys starts the engine again with the option in its -override-config, the next
// launch passes it again, its row shows the option's name and what it does, and Reset takes
// it out of settings.json. A value the option cannot take is shown with what it must be, in
// the warning colour, kept as typed and left out of the engine's command line, which still
// starts. The Logs tab shows the stand-in's own lines through the engine's log, narrowed by
// its stream boxes and its search, and Copy all puts the lines shown on the system clipboard.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The points of a rectangle of the screen whose colour differs from the rectangle's commonest
// one: the strokes of the text written there.
int inked_points(const Screen& screen, float x, float y, float w, float h) {
    std::map<std::array<int, 3>, int> counts;
    std::vector<std::array<int, 3>> seen;
    for (int py = static_cast<int>(y); py < static_cast<int>(y + h) && py < screen.height; ++py) {
        for (int px = static_cast<int>(x); px < static_cast<int>(x + w) && px < screen.width;
             ++px) {
            if (px < 0 || py < 0)
                continue;
            seen.push_back(screen.at(px, py));
            ++counts[seen.back()];
        }
    }
    if (counts.empty())
        return 0;
    const auto ground =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    return static_cast<int>(std::count_if(seen.begin(), seen.end(),
                                          [&](const auto& c) { return !near(c, ground, 24); }));
}

class EngineAdvancedE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        fs::create_directories(dir_ / "data");
        std::ofstream(dir_ / "net.bin.gz") << "not a real model";
        dump_ = dir_ / "access.json";
        transcript_ = dir_ / "transcript.txt";
        nlohmann::json j;
        j["engine"]["executable"] = MORIV_STANDIN_PATH;
        j["engine"]["model"] = (dir_ / "net.bin.gz").string();
        // One backend thread and no config echo: the Logs tab then shows the whole start-up on
        // one screen, on a machine of any number of cores.
        j["engine"]["launch_options"] = {{"standinTimeScale", "0.05"},
                                         {"standinBackendThreads", "1"},
                                         {"standinQuietStartup", "1"},
                                         {"standinTranscript", transcript_.string()}};
        std::ofstream(dir_ / "data" / "settings.json") << j.dump();
    }

    std::unique_ptr<Program> start(const std::string& log_name) {
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        auto prog = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string()}, dir_ / log_name);
        unsetenv("MORIV_ACCESS_DUMP");
        return prog;
    }

    bool click(const std::string& role, const std::string& name) {
        if (!dump_node(dump_, role, name, 10s))
            return false;
        const auto n = dump_steady(dump_, role, name);
        if (!n)
            return false;
        click_node(win_, *n);
        return true;
    }

    // The command lines the stand-in was started with, in order.
    std::vector<std::string> launches() const { return standin_launches(transcript_); }

    bool launched(std::size_t count) const { return standin_launched(transcript_, count, 400); }

    nlohmann::json launch_options() const {
        const auto j =
            nlohmann::json::parse(read_text(dir_ / "data" / "settings.json"), nullptr, false);
        if (!j.is_object() || !j.contains("engine") || !j["engine"].contains("launch_options"))
            return nlohmann::json::object();
        return j["engine"]["launch_options"];
    }

    fs::path dump_;
    fs::path transcript_;
    std::string win_;
};

TEST_F(EngineAdvancedE2e, ALaunchOptionAddedInTheTabIsAppliedKeptAndReset) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    auto prog = start("out.log");
    win_ = window_of(prog->pid());
    ASSERT_FALSE(win_.empty());
    ASSERT_TRUE(launched(1)) << read_text(dir_ / "out.log");
    EXPECT_EQ(launches()[0].find("nnRandSeed"), std::string::npos);

    ASSERT_TRUE(click("menu", "Analysis")) << read_text(dump_);
    ASSERT_TRUE(click("menu_item", "Engine & Model…")) << read_text(dump_);
    ASSERT_TRUE(click("list_item", "Advanced")) << read_text(dump_);
    const auto apply = dump_node(dump_, "button", "Apply", 10s);
    ASSERT_TRUE(apply) << read_text(dump_);
    EXPECT_TRUE(apply->value("disabled", false));

    // A search that matches no option leaves Other keys right under the search row.
    ASSERT_TRUE(click("text_input", "Search")) << read_text(dump_);
    type_text(win_, "zzz", 30);
    ASSERT_TRUE(dump_node(dump_, "text", "No options match", 10s));
    ASSERT_TRUE(click("button", "Other keys")) << read_text(dump_);
    ASSERT_TRUE(click("text_input", "Any KataGo key")) << read_text(dump_);
    type_text(win_, "nnRandSeed", 30);
    ASSERT_TRUE(click("text_input", "Value"));
    type_text(win_, "seed7", 30);
    ASSERT_TRUE(click("button", "Add"));
    // A launch option waits for Apply: the engine keeps running until it is pressed.
    std::optional<nlohmann::json> apply_now;
    for (int i = 0; i < 100; ++i) {
        apply_now = dump_node(dump_, "button", "Apply", 5s);
        if (apply_now && !apply_now->value("disabled", false))
            break;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(apply_now && !apply_now->value("disabled", false)) << read_text(dump_);
    EXPECT_EQ(launches().size(), 1U);
    screenshot("advanced_added");
    ASSERT_TRUE(click("button", "Apply")) << read_text(dump_);
    ASSERT_TRUE(launched(2)) << read_text(dir_ / "out.log");
    EXPECT_NE(launches()[1].find("nnRandSeed=seed7"), std::string::npos) << launches()[1];
    // The settings file follows once its writer has run.
    bool saved = false;
    for (int i = 0; i < 100 && !saved; ++i) {
        saved = launch_options().value("nnRandSeed", "") == "seed7";
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(saved) << read_text(dir_ / "data" / "settings.json");
    keys(win_, "Escape ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");

    // The next launch passes it again; Reset takes it out of the settings.
    prog = start("out2.log");
    win_ = window_of(prog->pid());
    ASSERT_FALSE(win_.empty());
    ASSERT_TRUE(launched(3)) << read_text(dir_ / "out2.log");
    EXPECT_NE(launches()[2].find("nnRandSeed=seed7"), std::string::npos) << launches()[2];
    ASSERT_TRUE(click("menu", "Analysis")) << read_text(dump_);
    ASSERT_TRUE(click("menu_item", "Engine & Model…")) << read_text(dump_);
    ASSERT_TRUE(click("list_item", "Advanced")) << read_text(dump_);
    ASSERT_TRUE(click("text_input", "Search")) << read_text(dump_);
    type_text(win_, "nnRandSeed", 30);
    // The row names the option and says what it does, in text one can see, once the whole
    // search has been typed.
    ASSERT_TRUE(wait_node_where(
        dump_,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "text_input" && n.value("name", "") == "Search" &&
                   n.value("value", "") == "nnRandSeed";
        },
        10s))
        << read_text(dump_);
    const auto name = dump_steady(dump_, "text", "Random seed");
    ASSERT_TRUE(name) << read_text(dump_);
    const std::string summary =
        "The seed of the random choices; the same seed makes the same choices.";
    const auto line = dump_steady(dump_, "text", summary);
    ASSERT_TRUE(line) << read_text(dump_);
    EXPECT_EQ(name->value("value", ""), "at the next start");
    screenshot("advanced_row");
    const Screen row = load_screen(screenshot_path("advanced_row"));
    ASSERT_GT(row.width, 0);
    float wx = 0;
    float wy = 0;
    std::istringstream geometry(sh("xdotool getwindowgeometry --shell " + win_));
    for (std::string g; std::getline(geometry, g);) {
        if (g.rfind("X=", 0) == 0)
            wx = std::stof(g.substr(2));
        if (g.rfind("Y=", 0) == 0)
            wy = std::stof(g.substr(2));
    }
    for (const nlohmann::json* n : {&*name, &*line}) {
        const auto& b = (*n)["bounds"];
        EXPECT_GT(inked_points(row, wx + b[0].get<float>(), wy + b[1].get<float>(),
                               b[2].get<float>(), b[3].get<float>()),
                  30)
            << n->dump();
    }
    ASSERT_TRUE(click("button", "Reset")) << read_text(dump_);
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        gone = !launch_options().contains("nnRandSeed");
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(gone) << read_text(dir_ / "data" / "settings.json");
    keys(win_, "Escape ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out2.log");
}

TEST_F(EngineAdvancedE2e, AQueryOptionReachesTheNextQueryWithoutARestart) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    auto prog = start("out.log");
    win_ = window_of(prog->pid());
    ASSERT_FALSE(win_.empty());
    ASSERT_TRUE(launched(1)) << read_text(dir_ / "out.log");
    ASSERT_TRUE(click("menu", "Analysis")) << read_text(dump_);
    ASSERT_TRUE(click("menu_item", "Engine & Model…")) << read_text(dump_);
    ASSERT_TRUE(click("list_item", "Advanced")) << read_text(dump_);
    ASSERT_TRUE(click("text_input", "Search")) << read_text(dump_);
    type_text(win_, "zzz", 30);
    ASSERT_TRUE(click("button", "Other keys")) << read_text(dump_);
    // The second new-key row is the query route's.
    std::vector<nlohmann::json> fields;
    for (int i = 0; i < 100 && fields.size() < 4; ++i) {
        fields.clear();
        for (const auto& n : dump_nodes(dump_)) {
            const std::string name = n.value("name", "");
            if (n.value("role", "") == "text_input" &&
                (name == "Any KataGo key" || name == "Value"))
                fields.push_back(n);
        }
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_EQ(fields.size(), 4U) << read_text(dump_);
    click_node(win_, fields[2]);
    type_text(win_, "rootPolicyTemperature", 30);
    click_node(win_, fields[3]);
    type_text(win_, "1.5", 30);
    std::vector<nlohmann::json> adds;
    for (const auto& n : dump_nodes(dump_))
        if (n.value("role", "") == "button" && n.value("name", "") == "Add")
            adds.push_back(n);
    ASSERT_EQ(adds.size(), 2U);
    const std::size_t before = transcript_queries(transcript_).size();
    click_node(win_, adds[1]);
    keys(win_, "Escape");
    // A move on the board asks the engine again.
    const auto point = dump_steady(dump_, "cell", "D4, empty");
    ASSERT_TRUE(point) << read_text(dump_);
    click_node(win_, *point);
    bool seen = false;
    for (int i = 0; i < 300 && !seen; ++i) {
        const auto queries = transcript_queries(transcript_);
        for (std::size_t q = before; q < queries.size() && !seen; ++q) {
            const auto& o = queries[q].value("overrideSettings", nlohmann::json::object());
            seen = o.contains("rootPolicyTemperature") && o["rootPolicyTemperature"].is_number() &&
                   o["rootPolicyTemperature"].get<double>() == 1.5;
        }
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(seen) << read_text(transcript_);
    EXPECT_EQ(launches().size(), 1U);  // no restart
    // The move is an edit of the record: the quit asks first.
    keys(win_, "ctrl+q");
    ASSERT_TRUE(click("button", "Discard and quit")) << read_text(dump_);
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

TEST_F(EngineAdvancedE2e, ARefusedLaunchValueIsShownKeptAndLeftOutWhileTheEngineStarts) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    {
        auto j = nlohmann::json::parse(read_text(dir_ / "data" / "settings.json"));
        // Out of its range, and a whole number holding a comma.
        j["engine"]["launch_options"]["numAnalysisThreads"] = "0";
        j["engine"]["launch_options"]["analysisPVLen"] = "1,5";
        std::ofstream(dir_ / "data" / "settings.json") << j.dump();
    }
    auto prog = start("out.log");
    win_ = window_of(prog->pid());
    ASSERT_FALSE(win_.empty());
    ASSERT_TRUE(launched(1)) << read_text(dir_ / "out.log");
    // The refused value is not passed on (the stand-in, a CPU build, is fitted to the cores
    // from its first start, which names the key with a value of its own).
    EXPECT_EQ(launches()[0].find("numAnalysisThreads=0"), std::string::npos) << launches()[0];
    EXPECT_EQ(launches()[0].find("analysisPVLen"), std::string::npos) << launches()[0];
    EXPECT_NE(launches()[0].find("standinTimeScale=0.05"), std::string::npos) << launches()[0];
    EXPECT_TRUE(log_has(dir_ / "out.log", "the engine is ready", 60s))
        << read_text(dir_ / "out.log");

    ASSERT_TRUE(click("menu", "Analysis")) << read_text(dump_);
    ASSERT_TRUE(click("menu_item", "Engine & Model…")) << read_text(dump_);
    ASSERT_TRUE(click("list_item", "Advanced")) << read_text(dump_);

    const struct {
        const char* key;
        const char* sentence;
    } cases[] = {{"analysisPVLen", "must be a whole number"},
                 {"numAnalysisThreads", "must be between 1 and 16,384"}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(click("text_input", "Search")) << read_text(dump_);
        keys(win_, "ctrl+a BackSpace");
        type_text(win_, c.key, 30);
        // Each key reaches a frame of its own: the rows narrow as the search grows, so the
        // sentence's place is read once the whole key is in the field.
        const std::string key = c.key;
        ASSERT_TRUE(wait_node_where(
            dump_,
            [&](const nlohmann::json& n) {
                return n.value("role", "") == "text_input" && n.value("name", "") == "Search" &&
                       n.value("value", "") == key;
            },
            10s))
            << read_text(dump_);
        const auto line = dump_steady(dump_, "text", c.sentence);
        ASSERT_TRUE(line) << read_text(dump_);
        // The frame that laid the sentence out, on the screen.
        drawn(win_, 300ms);
        screenshot(std::string("refused_") + c.key);
        const Screen screen = load_screen(screenshot_path(std::string("refused_") + c.key));
        ASSERT_GT(screen.width, 0);
        // The window's place on the screen, then the sentence's pixels in the warning colour.
        int wx = 0;
        int wy = 0;
        std::istringstream geometry(sh("xdotool getwindowgeometry --shell " + win_));
        for (std::string l; std::getline(geometry, l);) {
            if (l.rfind("X=", 0) == 0)
                wx = std::stoi(l.substr(2));
            if (l.rfind("Y=", 0) == 0)
                wy = std::stoi(l.substr(2));
        }
        const auto& b = (*line)["bounds"];
        int warning = 0;
        for (int y = 0; y < static_cast<int>(b[3].get<float>()); ++y) {
            for (int x = 0; x < static_cast<int>(b[2].get<float>()); ++x) {
                const int px = wx + static_cast<int>(b[0].get<float>()) + x;
                const int py = wy + static_cast<int>(b[1].get<float>()) + y;
                if (px < screen.width && py < screen.height &&
                    near(screen.at(px, py), {235, 92, 77}, 24))
                    ++warning;
            }
        }
        EXPECT_GT(warning, 20) << "the sentence is not in the warning colour: " << b.dump()
                               << " in a window at " << wx << "," << wy;
    }
    keys(win_, "Escape ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
    // Both stay as typed.
    EXPECT_EQ(launch_options().value("numAnalysisThreads", ""), "0");
    EXPECT_EQ(launch_options().value("analysisPVLen", ""), "1,5");
    EXPECT_EQ(launches().size(), 1U);
}

// Waits until no node of the role has a name holding the text.
bool no_node_holds(const fs::path& dump, const std::string& role, const std::string& text) {
    for (int i = 0; i < 100; ++i) {
        bool seen = false;
        for (const auto& n : dump_nodes(dump))
            seen = seen || (n.value("role", "") == role &&
                            n.value("name", "").find(text) != std::string::npos);
        if (!seen)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST_F(EngineAdvancedE2e, TheLogsTabShowsTheEnginesLinesFilteredSearchedAndCopied) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    auto prog = start("out.log");
    win_ = window_of(prog->pid());
    ASSERT_FALSE(win_.empty());
    ASSERT_TRUE(log_has(dir_ / "out.log", "the engine is ready", 60s))
        << read_text(dir_ / "out.log");
    ASSERT_TRUE(click("menu", "Analysis")) << read_text(dump_);
    ASSERT_TRUE(click("menu_item", "Engine & Model…")) << read_text(dump_);
    ASSERT_TRUE(click("list_item", "Logs")) << read_text(dump_);

    // The command line the program started, and the engine's own lines on its error stream.
    const std::string started = "started: ";
    const std::string ready = "Started, ready to begin handling requests";
    const std::string loading = "nnModelFile0 = " + (dir_ / "net.bin.gz").string();
    ASSERT_TRUE(find_node(dump_, "list_item", started, false, 10s)) << read_text(dump_);
    ASSERT_TRUE(find_node(dump_, "list_item", ready, false, 10s)) << read_text(dump_);
    ASSERT_TRUE(find_node(dump_, "list_item", loading, false, 10s)) << read_text(dump_);

    // Without the error stream the engine's lines go; the program's own stay.
    ASSERT_TRUE(click("check_box", "stderr")) << read_text(dump_);
    EXPECT_TRUE(no_node_holds(dump_, "list_item", ready)) << read_text(dump_);
    EXPECT_TRUE(find_node(dump_, "list_item", started, false, 5s)) << read_text(dump_);
    ASSERT_TRUE(click("check_box", "stderr")) << read_text(dump_);
    ASSERT_TRUE(find_node(dump_, "list_item", ready, false, 10s)) << read_text(dump_);

    // The search keeps the lines that hold its words.
    ASSERT_TRUE(click("text_input", "Search")) << read_text(dump_);
    type_text(win_, "nnModelFile0", 30);
    EXPECT_TRUE(no_node_holds(dump_, "list_item", started)) << read_text(dump_);
    EXPECT_TRUE(no_node_holds(dump_, "list_item", ready)) << read_text(dump_);
    ASSERT_TRUE(find_node(dump_, "list_item", loading, false, 5s)) << read_text(dump_);

    // Copy all: the lines shown, on the system clipboard.
    ASSERT_TRUE(click("button", "Copy all")) << read_text(dump_);
    std::string copied;
    for (int i = 0; i < 50 && copied.find(loading) == std::string::npos; ++i) {
        copied = sh("timeout 5 xclip -selection clipboard -o 2>/dev/null");
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_NE(copied.find(" stderr "), std::string::npos) << copied;
    EXPECT_NE(copied.find(loading), std::string::npos) << copied;
    EXPECT_EQ(copied.find(ready), std::string::npos) << copied;
    EXPECT_EQ(copied.find(started), std::string::npos) << copied;

    keys(win_, "Escape");
    EXPECT_TRUE(window_gone(dump_, "Engine & Model")) << read_text(dump_);
    keys(win_, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

}  // namespace
