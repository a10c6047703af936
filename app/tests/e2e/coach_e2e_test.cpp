// The real program's Coach area with the stand-in engine and a loopback coaching service: the
// area's count rises while the engine reads the lines, then Ask sends one POST of the request
// (no names, no paths), and the advice, its model and a closed fact sheet show; with the
// switch on, one question goes out by itself. A service that never answers fails in time while
// the frames keep coming, and quitting meanwhile exits at once.
#include <regex>

#include "e2e/support.h"
#include "support/coach_server.h"

namespace {
using namespace moriv_e2e;
using moriv_test::CoachServer;

// The first node of the latest dump whose name starts with `start`.
std::optional<nlohmann::json> node_named(const fs::path& dump, const std::string& start) {
    for (const auto& n : dump_nodes(dump)) {
        if (n.value("name", "").rfind(start, 0) == 0)
            return n;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> wait_for(const fs::path& dump,
                                       const std::string& start,
                                       std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (auto n = node_named(dump, start))
            return n;
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

class CoachE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        record_ = dir_ / "records" / "private-game.sgf";
        ASSERT_TRUE(moriv::files::write_atomic(
            record_, "(;GM[1]FF[4]SZ[9]KM[7]PB[Secret Black]PW[Secret White];B[cc];W[gg])"));
        std::ofstream(dir_ / "net.bin.gz") << "not a real model";
        fs::create_directories(dir_ / "data");
        dump_ = dir_ / "access.json";
    }

    // With the stand-in engine, or none (a program that only waits on the coach).
    void write_settings(const std::string& coach_url, bool engine = true) {
        nlohmann::json j;
        j["engine"]["executable"] = engine ? MORIV_STANDIN_PATH : (dir_ / "no-engine").string();
        j["engine"]["model"] = (dir_ / "net.bin.gz").string();
        j["engine"]["launch_options"] = {{"standinTimeScale", "0.05"},
                                         {"standinVisitsPerSecond", "2000"}};
        j["ui"]["layout"] = {{"split", "horizontal"},
                             {"fraction", 0.55},
                             {"first", {{"editor", "board"}}},
                             {"second", {{"editor", "coach"}}}};
        j["coach"]["url"] = coach_url;
        std::ofstream(dir_ / "data" / "settings.json") << j.dump();
    }

    // With a time limit on the coach's exchange when one is given.
    std::unique_ptr<Program> start(const char* limit_ms = nullptr) {
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        if (limit_ms != nullptr)
            setenv("MORIV_COACH_LIMIT_MS", limit_ms, 1);
        auto prog = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string(), record_.string()},
            dir_ / "out.log");
        unsetenv("MORIV_ACCESS_DUMP");
        unsetenv("MORIV_COACH_LIMIT_MS");
        return prog;
    }

    fs::path record_;
    fs::path dump_;
};

TEST_F(CoachE2e, TheCountRisesThenAskSendsOnePostAndTheAdviceShows) {
    CoachServer server([](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"advice":"Your 3-3 invasion came too early.","model":"coach-7b",)"
                        R"("sheet":"Black to play"})",
                        "application/json");
    });
    write_settings(server.url());
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(wait_for(dump_, "Coach area")) << read_text(dump_);
    // The count, while it is shown, only rises; the reading ends with every position read.
    const std::regex counts("Reading the position: (\\d+) of (\\d+) positions analyzed");
    int first = -1;
    int last = -1;
    int positions = 0;
    bool done = false;
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < end && !done) {
        const auto reading = node_named(dump_, "Reading the position: ");
        std::smatch m;
        const std::string name = reading ? reading->value("name", "") : "";
        if (reading && std::regex_match(name, m, counts)) {
            const int a = std::stoi(m[1]);
            positions = std::stoi(m[2]);
            EXPECT_GE(a, last) << name;
            if (first < 0)
                first = a;
            last = a;
        } else if (first >= 0) {
            done = true;
        }
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(done) << read_text(dump_);
    EXPECT_GT(positions, 1);
    EXPECT_LT(first, positions);
    screenshot("coach-read");
    EXPECT_TRUE(server.seen().empty());
    const auto ask = wait_for(dump_, "Ask the coach");
    ASSERT_TRUE(ask);
    click_node(win, *ask);
    ASSERT_TRUE(wait_for(dump_, "Your 3-3 invasion came too early.")) << read_text(dump_);
    EXPECT_TRUE(wait_for(dump_, "Written by coach-7b", 2s));
    const auto sheet = wait_for(dump_, "Fact sheet", 2s);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->value("toggled", true), false);
    screenshot("coach-answer");
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].content_type, "application/json");
    const std::string& body = seen[0].body;
    const auto j = nlohmann::ordered_json::parse(body, nullptr, false);
    ASSERT_TRUE(j.is_object()) << body;
    std::vector<std::string> keys_seen;
    for (const auto& [k, v] : j.items())
        keys_seen.push_back(k);
    const std::vector<std::string> keys_wanted = {
        "language",    "width",           "height", "komi",      "rules",         "handicap",
        "ranks",       "move_number",     "moves",  "to_play",   "board",         "before",
        "captures",    "before_captures", "ko",     "last_move", "previous_move", "analysis",
        "explorations"};
    EXPECT_EQ(keys_seen, keys_wanted);
    EXPECT_NE(body.find("\"komi\":7.0,"), std::string::npos);
    EXPECT_NE(body.find("\"last_move\":[\"W\",\"G3\"]"), std::string::npos);
    EXPECT_FALSE(j["analysis"]["current"].is_null());
    EXPECT_FALSE(j["explorations"].empty());
    for (const char* private_text : {"Secret", "private-game", "records"})
        EXPECT_EQ(body.find(private_text), std::string::npos) << private_text;
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

TEST_F(CoachE2e, WithTheSwitchOnOneQuestionGoesOutAfterReading) {
    CoachServer server([](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"advice":"Asked by itself.","model":"coach-7b"})", "application/json");
    });
    write_settings(server.url());
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    const auto on = wait_for(dump_, "Automatically");
    ASSERT_TRUE(on);
    click_node(win, *on);
    ASSERT_TRUE(wait_for(dump_, "Asked by itself.", 60s)) << read_text(dump_);
    // Reading on, and more frames, send nothing more: the node has its answer.
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(server.seen().size(), 1u);
    EXPECT_FALSE(node_named(dump_, "Reading the position: "));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

TEST_F(CoachE2e, AServiceThatNeverAnswersFailsInTimeAndQuittingMeanwhileExitsAtOnce) {
    std::atomic<bool> release{false};
    CoachServer server([&release](const httplib::Request&, httplib::Response& res) {
        while (!release)
            std::this_thread::sleep_for(10ms);
        res.set_content("{}", "application/json");
    });
    // The address carries a user name and password: they reach neither the log nor the screen.
    const std::string url =
        "http://coachuser:s3cret@127.0.0.1:" + std::to_string(server.port()) + "/coach";
    write_settings(url);
    auto prog = start("3000");
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    const auto ask = wait_for(dump_, "Ask the coach");
    ASSERT_TRUE(ask);
    click_node(win, *ask);
    const auto failed = wait_for(dump_, "The coach could not answer: POST http://127.0.0.1:");
    ASSERT_TRUE(failed) << read_text(dump_);
    const std::string text = failed->value("name", "");
    EXPECT_NE(text.find(": no answer: "), std::string::npos) << text;
    EXPECT_TRUE(log_has(dir_ / "out.log", "the coach did not answer: POST "));
    // Ask again, and quit while the question waits.
    const auto again = wait_for(dump_, "Ask the coach");
    ASSERT_TRUE(again);
    click_node(win, *again);
    ASSERT_TRUE(wait_for(dump_, "Asking"));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(5s), 0) << read_text(dir_ / "out.log");
    release = true;
    const std::string all = read_text(dir_ / "out.log") + read_text(dump_);
    EXPECT_EQ(all.find("s3cret"), std::string::npos);
    EXPECT_EQ(all.find("coachuser"), std::string::npos);
}

// The peak resident memory of a process, in KiB (VmHWM); 0 when it cannot be read.
long peak_kib(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

TEST_F(CoachE2e, A100MegabyteAnswerIsCutAt8MiBAndThePeakMemoryStaysLow) {
    CoachServer server([](const httplib::Request&, httplib::Response& res) {
        constexpr std::size_t SIZE = std::size_t{100} << 20;
        res.set_content_provider(
            SIZE, "application/json", [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                const std::string chunk(std::min<std::size_t>(length, 1 << 16), ' ');
                return sink.write(chunk.data(), chunk.size());
            });
    });
    write_settings(server.url(), false);
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    const auto ask = wait_for(dump_, "Ask the coach");
    ASSERT_TRUE(ask);
    std::this_thread::sleep_for(1s);
    const long before = peak_kib(prog->pid());
    click_node(win, *ask);
    const auto failed = wait_for(dump_, "The coach could not answer: POST ");
    ASSERT_TRUE(failed) << read_text(dump_);
    EXPECT_NE(
        failed->value("name", "").find("; the body did not arrive: the body is longer than 8 MiB"),
        std::string::npos);
    const long after = peak_kib(prog->pid());
    ASSERT_GT(before, 0);
    // A whole body held in memory would raise the peak by 100 MB and more. The 8 MiB read
    // and the buffers it outgrew stay resident under the sanitizer's quarantine of freed
    // memory, and a loaded machine's late first-frame work lands in the same window, so the
    // bound leaves room for both and still stands far below a whole body.
    EXPECT_LT(after - before, 64 * 1024) << before << " KiB, then " << after << " KiB";
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

}  // namespace
