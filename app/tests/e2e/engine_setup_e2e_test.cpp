// A new player's engine setup in the real program: with no KataGo anywhere, "Set Up Analysis"
// comes alone and names the build, what it was chosen for, the model and the size; Download
// fetches from a loopback download server whose catalogues are signed with the tests' own key
// (trusted only by the test copy of the program), the overlay follows the install, the pair
// is tested and the board analyses; the records are in the data folder, Ctrl+Q leaves no
// engine behind, and the next launch starts that pair without a window or a download. Engine
// & Model then tells the downloaded build in use and keeps the player's own KataGo path typed
// before, and opening and closing it changes no setting. When the catalogue lists a newer
// build, the update strip offers it at the next launch and Install… sets it up. KataGo on the
// search path, or named in the settings, analyses at once with no First Run.
#include <atomic>
#include <memory>
#include <mutex>

#include "moriv/engine/bundle.h"

#include "e2e/loopback_server.h"
#include "e2e/support.h"
#include "e2e/test_key.h"

namespace {
using namespace moriv_e2e;

// The catalogues are signed with the tests' own key (e2e/test_key.h).
using moriv_e2e::test_key::signature_of;

// The download server: the two signed catalogues, the stand-in as the build's program and a
// model file, each request counted.
class DownloadServer {
public:
    explicit DownloadServer(const fs::path& dir) {
        const std::string program = read_text(MORIV_STANDIN_PATH);
        const std::string net(4096, 'n');
        std::ofstream(dir / "served-program", std::ios::binary) << program;
        std::ofstream(dir / "served-net", std::ios::binary) << net;
        const std::string net_sha = *moriv::engine::download::sha256_file(dir / "served-net");
        program_sha_ = *moriv::engine::download::sha256_file(dir / "served-program");
        program_size_ = program.size();
        engines_ = engines_of("1.15.3");
        models_ = R"({"manifest_version":1,"models":[{"id":"kata1-b6c96-test","upload_time":"t",)"
                  R"("recommended":true,"url":"../files/kata1-b6c96-test.bin.gz","sha256":")" +
                  net_sha + R"(","size":)" + std::to_string(net.size()) + "}]}\n";
        const auto serve = [this](const std::string& path, const std::string& body,
                                  const char* type) {
            const bool file = path.starts_with("/files/");
            server_.routes().Get(
                path, [this, body, type, file](const httplib::Request&, httplib::Response& res) {
                    ++requests_;
                    if (file)
                        ++downloads_;
                    res.set_content(body, type);
                });
        };
        // The engine catalogue is the one the test offers now.
        const auto serve_engines = [this](const std::string& path, bool signature) {
            server_.routes().Get(
                path, [this, signature](const httplib::Request&, httplib::Response& res) {
                    ++requests_;
                    std::lock_guard lock(mutex_);
                    res.set_content(signature ? signature_of(engines_) : engines_,
                                    signature ? "text/plain" : "application/json");
                });
        };
        serve_engines("/katago/stable.json", false);
        serve_engines("/katago/stable.json.sig", true);
        serve("/katago/models.json", models_, "application/json");
        serve("/katago/models.json.sig", signature_of(models_), "text/plain");
        serve("/files/katago", program, "application/octet-stream");
        serve("/files/kata1-b6c96-test.bin.gz", net, "application/octet-stream");
        server_.start();
    }

    std::string address() const { return server_.origin(); }

    int requests() const { return requests_; }

    // The requests for a program or a model (not a catalogue).
    int downloads() const { return downloads_; }

    const std::string& models() const { return models_; }

    // From now on the catalogue's one build is KataGo `version` (the same program).
    void offer_build(const std::string& version) {
        std::lock_guard lock(mutex_);
        engines_ = engines_of(version);
    }

private:
    std::string engines_of(const std::string& version) const {
        return R"({"manifest_version":1,"engines":[{"id":"katago-)" + version +
               R"(-eigen","version":")" + version +
               R"(","backend":"eigen","os":"linux","arch":"x64","url":"../files/katago",)"
               R"("sha256":")" +
               program_sha_ + R"(","size":)" + std::to_string(program_size_) +
               R"(,"executable":"katago","recommended":true,"components":[]}]})";
    }

    std::mutex mutex_;
    std::string program_sha_;
    std::uint64_t program_size_ = 0;
    std::atomic<int> requests_{0};
    std::atomic<int> downloads_{0};
    std::string engines_;
    std::string models_;
    // Last: it stops serving before the counters it answers with are gone.
    LoopbackServer server_;
};

// Waits until the log holds `text` after the first `marker`.
bool log_after(const fs::path& log,
               const std::string& marker,
               const std::string& text,
               std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const std::string all = read_text(log);
        const auto at = all.find(marker);
        if (at != std::string::npos && all.find(text, at) != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// No process runs that program. Its name's first letter is written as a class, so that the
// pattern does not find the shell that runs pgrep.
bool no_process_runs(const fs::path& program) {
    const std::string name = program.filename().string();
    const std::string pattern =
        (program.parent_path() / ("[" + name.substr(0, 1) + "]" + name.substr(1))).string();
    return sh("pgrep -f '" + pattern + "' || true").empty();
}

class EngineSetupE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        record_ = dir_ / "records" / "g.sgf";
        ASSERT_TRUE(moriv::files::write_atomic(record_, "(;GM[1]FF[4]SZ[9];B[cc];W[gg])"));
        fs::create_directories(dir_ / "data");
        fs::create_directories(dir_ / "empty");
        dump_ = dir_ / "access.json";
    }

    // The program with `search_path` as its PATH (this process keeps its own, which finds
    // xdotool).
    std::unique_ptr<Program> start(const fs::path& search_path,
                                   const std::string& program = MORIV_TEST_KEY_PROGRAM) {
        const WithVariable path("PATH", search_path.string());
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        auto prog = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string(), record_.string()},
            dir_ / "out.log", "debug", Welcome::Answered, program);
        unsetenv("MORIV_ACCESS_DUMP");
        return prog;
    }

    fs::path record_;
    fs::path dump_;
};

TEST_F(EngineSetupE2e, SetUpAnalysisDownloadsTestsAndSwitchesToThePairWhichTheNextLaunchStarts) {
    DownloadServer server(dir_);
    const WithVariable where("MORIV_DOWNLOAD_SERVER", server.address());
    // A program of the player's own typed earlier, which is not there: it stays theirs.
    const std::string typed_before = (dir_ / "my-katago").string();
    const fs::path settings = dir_ / "data" / "settings.json";
    {
        nlohmann::json j;
        j["engine"]["own_executable"] = typed_before;
        std::ofstream(settings) << j.dump();
    }
    auto prog = start(dir_ / "empty");
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(dump_node(dump_, "window", "Set Up Analysis", 30s)) << read_text(dir_ / "out.log");
    EXPECT_TRUE(dump_node(dump_, "text", "KataGo 1.15.3 (eigen)", 30s)) << read_text(dump_);
    // Set Up Analysis comes alone: the engine status popover stays closed under it.
    for (const auto& n : dump_nodes(dump_))
        EXPECT_FALSE(n.value("role", "") == "window" && n.value("name", "") == "Engine status")
            << read_text(dump_);
    EXPECT_TRUE(dump_node(dump_, "text", "Chosen for"));
    EXPECT_TRUE(dump_node(dump_, "text", "kata1-b6c96-test"));
    const auto download = dump_steady(dump_, "button", "Download");
    ASSERT_TRUE(download) << read_text(dump_);
    screenshot("engine-setup-first-run");
    click_node(win, *download);

    // The overlay follows the install to its end.
    EXPECT_TRUE(dump_node(dump_, "window", "Engine install", 30s)) << read_text(dir_ / "out.log");
    ASSERT_TRUE(log_has(dir_ / "out.log", "the installed engine and model passed their test", 120s))
        << read_text(dir_ / "out.log");
    // The switched engine analyses the position: its candidates are on the board.
    ASSERT_TRUE(log_after(dir_ / "out.log", "passed their test", "the engine is ready", 60s))
        << read_text(dir_ / "out.log");
    ASSERT_TRUE(
        log_after(dir_ / "out.log", "the engine is ready", "current node analysis updated", 60s))
        << read_text(dir_ / "out.log");
    wait_for_quiet_analysis(dir_ / "out.log");
    screenshot("engine-setup-ready");

    const fs::path engine_dir = dir_ / "data" / "engines" / "katago-1.15.3-eigen";
    const auto record =
        nlohmann::json::parse(read_text(engine_dir / "install.json"), nullptr, false);
    ASSERT_TRUE(record.is_object()) << read_text(engine_dir / "install.json");
    EXPECT_EQ(record.value("verified", false), true);
    EXPECT_TRUE(fs::is_regular_file(dir_ / "data" / "models" / "kata1-b6c96-test.json"));
    EXPECT_EQ(read_text(dir_ / "data" / "models.json"), server.models());

    // The settings name the downloaded build once their writer has run, and keep the own path.
    const auto engine_setting = [&](const char* key) {
        const auto j = nlohmann::json::parse(read_text(settings), nullptr, false);
        return j.is_object() && j.contains("engine") && j["engine"].contains(key) &&
                       j["engine"][key].is_string()
                   ? j["engine"][key].get<std::string>()
                   : std::string();
    };
    for (int i = 0; i < 100 && !engine_setting("executable").starts_with(engine_dir.string()); ++i)
        std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(engine_setting("executable").starts_with(engine_dir.string()))
        << read_text(settings);
    EXPECT_EQ(engine_setting("own_executable"), typed_before);
    const std::string saved = read_text(settings);

    // Engine & Model tells the downloaded build in use, not the player's own KataGo, and its
    // field keeps the path typed before; opening and closing the window changes no setting.
    const auto menu = dump_steady(dump_, "menu", "Analysis");
    ASSERT_TRUE(menu) << read_text(dump_);
    click_node(win, *menu);
    const auto item = dump_steady(dump_, "menu_item", "Engine & Model…");
    ASSERT_TRUE(item) << read_text(dump_);
    click_node(win, *item);
    // The build's name comes once the window has found the installed builds.
    const auto status = wait_node_where(
        dump_,
        [](const nlohmann::json& n) {
            const std::string name = n.value("name", "");
            return n.value("role", "") == "text" && name.starts_with("● Running") &&
                   name.find("Eigen") != std::string::npos;
        },
        30s);
    ASSERT_TRUE(status) << read_text(dump_);
    EXPECT_EQ(status->value("name", "").find("your own KataGo"), std::string::npos) << *status;
    const auto field = dump_node(dump_, "text_input", "My own KataGo");
    ASSERT_TRUE(field) << read_text(dump_);
    EXPECT_EQ(field->value("value", ""), typed_before);
    screenshot("engine-setup-window-after-install");
    ASSERT_TRUE(dump_node(dump_, "window", "Engine & Model")) << read_text(dump_);
    keys(win, "Escape");
    EXPECT_TRUE(window_gone(dump_, "Engine & Model")) << read_text(dump_);

    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
    EXPECT_TRUE(no_process_runs(engine_dir / "katago.exe"));
    EXPECT_EQ(read_text(settings), saved);

    // The next launch starts the pair: no window, nothing downloaded. The daily update check,
    // due at once since none ran yet, reads the catalogues, which now list a newer build: the
    // update strip offers it.
    const int downloaded = server.downloads();
    server.offer_build("1.15.4");
    fs::remove(dump_);
    auto again = start(dir_ / "empty");
    const std::string win2 = window_of(again->pid());
    ASSERT_FALSE(win2.empty());
    EXPECT_TRUE(log_has(dir_ / "out.log", "the engine is ready", 60s))
        << read_text(dir_ / "out.log");
    EXPECT_FALSE(dump_node(dump_, "window", "Set Up Analysis", 2s));
    EXPECT_EQ(server.downloads(), downloaded);
    const std::string offer = "An update is available: KataGo 1.15.4 build 0 (eigen).";
    ASSERT_TRUE(dump_node(dump_, "text", offer, 60s)) << read_text(dir_ / "out.log");
    EXPECT_TRUE(dump_node(dump_, "button", "Ignore this build"));
    wait_for_quiet_analysis(dir_ / "out.log");
    screenshot("engine-setup-update-offered");

    // Install…: once the metered-connection probe has answered, the build downloads at once
    // on an unmetered connection, else Set Up Analysis asks first; either way it is tested,
    // switched to, and the row goes.
    const auto install = dump_steady(dump_, "button", "Install…");
    ASSERT_TRUE(install) << read_text(dump_);
    click_node(win2, *install);
    const auto asked = wait_node_where(
        dump_,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "window" && n.value("name", "") == "Set Up Analysis";
        },
        10s);
    if (asked) {
        EXPECT_TRUE(dump_node(dump_, "text", "KataGo 1.15.4 (eigen)", 30s)) << read_text(dump_);
        const auto confirm = dump_steady(dump_, "button", "Download");
        ASSERT_TRUE(confirm) << read_text(dump_);
        click_node(win2, *confirm);
    }
    ASSERT_TRUE(log_has(dir_ / "out.log", "the installed engine and model passed their test", 120s))
        << read_text(dir_ / "out.log");
    EXPECT_TRUE(
        fs::is_regular_file(dir_ / "data" / "engines" / "katago-1.15.4-eigen" / "install.json"));
    // The row goes once the install has finished.
    bool gone = false;
    for (auto end = std::chrono::steady_clock::now() + 10s;
         !gone && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms)) {
        const nlohmann::json nodes = dump_nodes(dump_);
        gone = std::none_of(nodes.begin(), nodes.end(), [](const nlohmann::json& n) {
            return n.value("name", "") == "Ignore this build";
        });
    }
    EXPECT_TRUE(gone) << read_text(dump_);
    keys(win2, "ctrl+q");
    EXPECT_EQ(again->wait(20s), 0) << read_text(dir_ / "out.log");
}

TEST_F(EngineSetupE2e, KatagoOnTheSearchPathOrNamedInTheSettingsAnalysesAtOnceWithoutFirstRun) {
    struct Case {
        const char* name;
        bool on_path;
    };

    for (const Case& c : {Case{"on the search path", true}, Case{"named in the settings", false}}) {
        SCOPED_TRACE(c.name);
        DownloadServer server(dir_);
        const WithVariable where("MORIV_DOWNLOAD_SERVER", server.address());
        fs::remove_all(dir_ / "data");
        fs::remove_all(dir_ / "bin");
        fs::create_directories(dir_ / "data");
        fs::create_directories(dir_ / "bin");
        fs::create_symlink(MORIV_STANDIN_PATH, dir_ / "bin" / "katago");
        std::ofstream(dir_ / "net.bin.gz") << "not a real model";
        nlohmann::json settings;
        settings["engine"]["model"] = (dir_ / "net.bin.gz").string();
        if (!c.on_path)
            settings["engine"]["executable"] = MORIV_STANDIN_PATH;
        std::ofstream(dir_ / "data" / "settings.json") << settings.dump();
        fs::remove(dump_);
        auto prog = start(dir_ / (c.on_path ? "bin" : "empty"));
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        EXPECT_TRUE(log_has(dir_ / "out.log", "current node analysis updated", 60s))
            << read_text(dir_ / "out.log");
        EXPECT_FALSE(dump_node(dump_, "window", "Set Up Analysis", 2s));
        EXPECT_EQ(server.requests(), 0);
        keys(win, "ctrl+q");
        EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
    }
}

}  // namespace
