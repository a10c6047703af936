// A player's own KataGo in the real program, on a data folder with no engine: the Engine &
// Model window's "My own KataGo" → Browse… picks the stand-in in the program's own browser, the
// Engine tab then names the missing network, the Model tab's one Add… picks a model file, the
// engine starts with the pair and the board shows its candidates. The settings file keeps both, and
// the next launch starts the same pair (the stand-in's transcript shows each command line).
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

class EngineOwnKataGoE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        fs::create_directories(dir_ / "data");
        fs::create_directories(dir_ / "nets");
        record_ = dir_ / "records" / "g.sgf";
        std::ofstream(record_) << "(;GM[1]FF[4]SZ[9];B[cc];W[gg])";
        // A gzip file with a model's header lines: the browser reads it as a 10-block model.
        model_ = dir_ / "nets" / "kata1-b10c128-s1-d2.bin.gz";
        sh("printf 'kata1-b10c128-s1-d2\\n8\\ntrunk\\n10\\n128\\n' | gzip -c > '" +
           model_.string() + "'");
        dump_ = dir_ / "access.json";
        transcript_ = dir_ / "transcript.txt";
    }

    std::unique_ptr<Program> start(const std::string& log_name) {
        return std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string(), record_.string()},
            dir_ / log_name, "info", Welcome::Answered, MORIV_PROGRAM,
            std::vector<std::pair<std::string, std::string>>{
                {"MORIV_ACCESS_DUMP", dump_.string()},
                // The stand-in reads its switches from the environment it inherits.
                {"standinTranscript", transcript_.string()},
                {"standinTimeScale", "0.05"}});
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

    // Types the file's whole path into the open browser's path field, then presses its
    // Choose once the browser has selected (and, for a model, read) the file.
    ::testing::AssertionResult choose_in_browser(const std::string& title, const fs::path& file) {
        if (!dump_node(dump_, "window", title, 10s))
            return ::testing::AssertionFailure() << "no browser " << title << read_text(dump_);
        if (!click("text_input", "Folder path"))
            return ::testing::AssertionFailure() << "no path field " << read_text(dump_);
        keys(win_, "ctrl+a BackSpace");
        type_text(win_, file.string(), 15);
        keys(win_, "Return");
        const auto choose = wait_node_where(
            dump_,
            [](const nlohmann::json& n) {
                return n.value("role", "") == "button" && n.value("name", "") == "Choose" &&
                       !n.value("disabled", false);
            },
            20s);
        if (!choose)
            return ::testing::AssertionFailure() << "Choose stays disabled " << read_text(dump_);
        if (!click("button", "Choose"))
            return ::testing::AssertionFailure() << "no Choose " << read_text(dump_);
        if (!window_gone(dump_, title))
            return ::testing::AssertionFailure() << "the browser stays " << read_text(dump_);
        return ::testing::AssertionSuccess();
    }

    // The command lines the stand-in was started with, in order.
    std::vector<std::string> launches() const { return standin_launches(transcript_); }

    bool launched(std::size_t count) const { return standin_launched(transcript_, count, 600); }

    nlohmann::json engine_settings() const {
        const auto j =
            nlohmann::json::parse(read_text(dir_ / "data" / "settings.json"), nullptr, false);
        if (!j.is_object() || !j.contains("engine") || !j["engine"].is_object())
            return nlohmann::json::object();
        return j["engine"];
    }

    // Waits until the settings file's engine section holds the pair as the user's own.
    bool settings_hold_the_pair() const {
        for (int i = 0; i < 200; ++i) {
            const auto e = engine_settings();
            if (e.value("executable", "") == MORIV_STANDIN_PATH &&
                e.value("own_executable", "") == MORIV_STANDIN_PATH &&
                e.value("model", "") == model_.string() && e.contains("added_models") &&
                e["added_models"] == nlohmann::json::array({model_.string()}))
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // The candidates' rows of the table in the dump (not its header row), once it shows some.
    std::vector<nlohmann::json> candidate_rows() const {
        for (int i = 0; i < 300; ++i) {
            const auto nodes = dump_nodes(dump_);
            std::optional<std::uint64_t> table;
            std::vector<nlohmann::json> rows;
            for (const auto& n : nodes) {
                if (n.value("role", "") == "table" && n.value("name", "") == "Candidate moves")
                    table = n.value("id", std::uint64_t{0});
                else if (table && n.value("role", "") == "row" &&
                         n.value("parent", std::uint64_t{0}) == *table && n.value("row", 0) > 0)
                    rows.push_back(n);
            }
            if (!rows.empty())
                return rows;
            std::this_thread::sleep_for(100ms);
        }
        return {};
    }

    fs::path record_;
    fs::path model_;
    fs::path dump_;
    fs::path transcript_;
    std::string win_;
};

TEST_F(EngineOwnKataGoE2e, BrowseAndAddPutThePairInUseAndTheNextLaunchStartsIt) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    auto prog = start("out.log");
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame")) << read_text(dir_ / "out.log");
    win_ = window_of(prog->pid());
    ASSERT_FALSE(win_.empty());
    // No engine anywhere: a first run may offer its set-up; the window here is the one asked.
    if (dump_node(dump_, "window", "Set Up Analysis", 3s)) {
        keys(win_, "Escape");
        EXPECT_TRUE(window_gone(dump_, "Set Up Analysis")) << read_text(dump_);
    }

    ASSERT_TRUE(click("menu", "Analysis")) << read_text(dump_);
    ASSERT_TRUE(click("menu_item", "Engine & Model…")) << read_text(dump_);
    ASSERT_TRUE(dump_node(dump_, "window", "Engine & Model", 10s)) << read_text(dir_ / "out.log");
    const auto own = dump_node(dump_, "radio_button", "My own KataGo", 10s);
    ASSERT_TRUE(own) << read_text(dump_);
    EXPECT_FALSE(own->value("toggled", false));

    // Browse… opens the program's browser for KataGo programs; the stand-in is chosen.
    ASSERT_TRUE(click("button", "Browse…")) << read_text(dump_);
    ASSERT_TRUE(choose_in_browser("Choose the KataGo Executable", MORIV_STANDIN_PATH));
    // The field of My own KataGo now holds the program, and the option is the chosen one.
    EXPECT_TRUE(dump_shows(dump_, "text_input", "My own KataGo", MORIV_STANDIN_PATH, 10s))
        << read_text(dump_);
    EXPECT_TRUE(wait_until(dump_, "radio_button", "My own KataGo",
                           [](const Widget& w) { return w.toggled.value_or(false); })
                    .found)
        << read_text(dump_);

    // KataGo is chosen and no network yet: the tab names what is missing, as the board does,
    // not that nothing is set up.
    EXPECT_TRUE(find_node(dump_, "text", "The engine has no network file.", false, 30s))
        << read_text(dump_);
    EXPECT_EQ(read_text(dump_).find("Not set up yet"), std::string::npos);
    screenshot("own_katago_no_network");

    // The Model tab's one Add… (this build has no catalogue to search or filter) picks the
    // model; it is put in use.
    ASSERT_TRUE(click("list_item", "Model")) << read_text(dump_);
    ASSERT_TRUE(dump_node(dump_, "button", "Add…", 10s)) << read_text(dump_);
    const auto nodes = dump_nodes(dump_);
    EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(),
                            [](const nlohmann::json& n) { return n.value("name", "") == "Add…"; }),
              1)
        << read_text(dump_);
    EXPECT_EQ(read_text(dump_).find("Show only suggested"), std::string::npos);
    ASSERT_TRUE(click("button", "Add…")) << read_text(dump_);
    ASSERT_TRUE(choose_in_browser("Choose a KataGo Model", model_));
    EXPECT_TRUE(dump_node(dump_, "text", "In use: " + model_.string(), 10s)) << read_text(dump_);

    // The engine starts with the pair: the status line says it runs the user's own KataGo.
    ASSERT_TRUE(launched(1)) << read_text(dir_ / "out.log");
    EXPECT_NE(launches()[0].find(model_.string()), std::string::npos) << launches()[0];
    ASSERT_TRUE(click("list_item", "Engine")) << read_text(dump_);
    EXPECT_TRUE(find_node(dump_, "text", "Running — KataGo 1.17.2 · your own KataGo", false, 60s))
        << read_text(dump_);
    screenshot("own_katago_running");
    keys(win_, "Escape");
    ASSERT_TRUE(window_gone(dump_, "Engine & Model")) << read_text(dump_);

    // The board shows the candidates: the table lists them, and the first one's disc is drawn
    // on the board in the first choice's blue, where before the engine there was none.
    const auto rows = candidate_rows();
    ASSERT_FALSE(rows.empty()) << read_text(dump_);
    wait_for_quiet_analysis(dir_ / "out.log");
    screenshot("own_katago_candidates");
    const Screen screen = load_screen(screenshot_path("own_katago_candidates"));
    ASSERT_GT(screen.width, 0);
    const moriv::app::board::BoardStyle style;
    const auto rect = board_on_screen(screen, style.board);
    ASSERT_TRUE(rect);
    auto g = moriv::game::geometry::fit(*rect, 9, 9, moriv::app::board::ViewOptions{}.coordinates);
    ASSERT_TRUE(g);
    // A row is read by its move first, its figures after it.
    const std::string named = rows.front().value("name", "");
    const std::string first = named.substr(0, named.find(", "));
    auto point = moriv::game::point::parse_point(first, 9, 9);
    ASSERT_TRUE(point) << rows.front().dump();
    const auto centre = moriv::game::geometry::point_center(*g, *point);
    const auto shown = ring_colour(screen, centre, 0.22F * g->cell, 0.36F * g->cell);
    EXPECT_FALSE(near(shown, rgb_of(style.board), 30)) << "no disc at " << first;
    EXPECT_GT(shown[2], shown[0] + 60) << "the disc at " << first << " is " << text_of(shown);

    // The settings keep the pair as the user's own.
    EXPECT_TRUE(settings_hold_the_pair()) << read_text(dir_ / "data" / "settings.json");
    keys(win_, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");

    // The next launch starts the same pair at once.
    const std::size_t before = launches().size();
    fs::remove(dump_);
    prog = start("out2.log");
    win_ = window_of(prog->pid());
    ASSERT_FALSE(win_.empty());
    ASSERT_TRUE(launched(before + 1)) << read_text(dir_ / "out2.log");
    EXPECT_NE(launches()[before].find("-model " + model_.string()), std::string::npos)
        << launches()[before];
    EXPECT_FALSE(candidate_rows().empty()) << read_text(dump_);
    EXPECT_TRUE(settings_hold_the_pair()) << read_text(dir_ / "data" / "settings.json");
    keys(win_, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out2.log");
}

}  // namespace
