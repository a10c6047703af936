// An update of the program itself in the real program, for a tarball install and for an
// AppImage: the test copy of the program (trusting the tests' own key) runs from a folder laid
// out as the install, against a loopback download server whose release document is signed
// with that key. The check offers the new version; "Update and restart" downloads and stages
// it; at Ctrl+Q the new copy takes the old one's place, a file of the user's is carried over,
// and the new copy is started with the program's arguments (here a script recording them).
// The next start clears what the swap left beside the install.
#include <atomic>

#include <httplib.h>

#include "moriv/engine/bundle.h"

#include "e2e/support.h"
#include "e2e/test_key.h"
#include "support/tarball.h"

namespace {
using namespace moriv_e2e;

// Serves the release document, its signature and the one artifact.
class ReleaseServer {
public:
    ReleaseServer(const std::string& kind, const std::string& artifact_name, std::string bytes)
        : artifact_(std::move(bytes)) {
        const fs::path tmp =
            fs::temp_directory_path() / ("moriv-artifact-" + std::to_string(getpid()));
        std::ofstream(tmp, std::ios::binary) << artifact_;
        const std::string sha = *moriv::engine::download::sha256_file(tmp);
        fs::remove(tmp);
        release_ = R"({"manifest_version":1,"version":"0.7.0","artifacts":[["linux","x64",")" +
                   kind + R"(","../files/)" + artifact_name + R"(",")" + sha + R"("]]})";
        const auto serve = [this](const std::string& path, const std::string& body) {
            server_.Get(path, [this, body](const httplib::Request&, httplib::Response& res) {
                ++requests_;
                res.set_content(body, "application/octet-stream");
            });
        };
        serve("/moriv/stable.json", release_);
        serve("/moriv/stable.json.sig", test_key::signature_of(release_));
        serve("/files/" + artifact_name, artifact_);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~ReleaseServer() {
        server_.stop();
        thread_.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::string artifact_;
    std::string release_;
};

// The new version's program: a script that records how it was started.
std::string recording_program(const fs::path& record) {
    return "#!/bin/sh\n{ echo started; for a in \"$@\"; do echo \"arg=$a\"; done; } > '" +
           record.string() + "'\n";
}

void copy_program(const fs::path& to) {
    fs::copy_file(MORIV_TEST_KEY_PROGRAM, to, fs::copy_options::overwrite_existing);
    fs::permissions(to, fs::perms::owner_all);
}

// Starts `program` with the server and the record, waits for the offer, stages the update
// and quits; answers the program's log.
void update_through_the_strip(const fs::path& dir,
                              const fs::path& program,
                              const ReleaseServer& server,
                              const std::vector<std::string>& env) {
    const fs::path log = dir / "out.log";
    const fs::path dump = dir / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    setenv("MORIV_DOWNLOAD_SERVER", server.address().c_str(), 1);
    for (std::size_t i = 0; i + 1 < env.size(); i += 2)
        setenv(env[i].c_str(), env[i + 1].c_str(), 1);
    Program prog({"--data-dir", (dir / "data").string()}, log, "info", Welcome::Answered,
                 program.string());
    unsetenv("MORIV_ACCESS_DUMP");
    unsetenv("MORIV_DOWNLOAD_SERVER");
    for (std::size_t i = 0; i + 1 < env.size(); i += 2)
        unsetenv(env[i].c_str());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    // Without an engine the daily check waits a day: Help › Check for Updates… asks now.
    const auto help = dump_steady(dump, "menu", "Help");
    ASSERT_TRUE(help) << read_text(dump);
    click_node(win, *help);
    const auto check = dump_steady(dump, "menu_item", "Check for Updates…");
    ASSERT_TRUE(check) << read_text(dump);
    click_node(win, *check);
    ASSERT_TRUE(dump_node(dump, "text", "Moriv.AI 0.7.0 is available (this is 0.6.2).", 30s))
        << read_text(log);
    const auto update = dump_steady(dump, "button", "Update and restart");
    ASSERT_TRUE(update) << read_text(dump);
    click_node(win, *update);
    ASSERT_TRUE(
        dump_node(dump, "text", "Moriv.AI 0.7.0 is ready, and installs when Moriv.AI closes.", 30s))
        << read_text(log);
    screenshot("staged");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
}

// Waits for the relaunched copy's record.
std::string relaunch_record(const fs::path& record) {
    for (auto end = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < end;) {
        const std::string text = read_text(record);
        if (!text.empty())
            return text;
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

TEST_F(WindowE2e, ATarballInstallIsReplacedAtExitKeepsTheUsersFileAndStartsTheNewCopy) {
    const fs::path install = dir_ / "Moriv.AI";
    fs::create_directories(install);
    copy_program(install / "moriv");
    std::ofstream(install / "moriv.desktop") << "[Desktop Entry]\nName=Moriv.AI\n";
    std::ofstream(install / "my-notes.txt") << "kept";
    const fs::path record = dir_ / "relaunched.txt";
    const fs::path tarball = dir_ / "moriv-0.7.0.tar.gz";
    ASSERT_TRUE(moriv::test::write_tarball(
        tarball, {moriv::test::tar_folder("moriv-0.7.0"),
                  moriv::test::tar_file("moriv-0.7.0/moriv", recording_program(record), 0755),
                  moriv::test::tar_file("moriv-0.7.0/moriv.desktop", "[Desktop Entry]\n"),
                  moriv::test::tar_file("moriv-0.7.0/VERSION", "0.7.0\n")}));
    const ReleaseServer server("tarball", "moriv-0.7.0.tar.gz", read_text(tarball));

    update_through_the_strip(dir_, install / "moriv", server, {});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(read_text(install / "VERSION"), "0.7.0\n");
    EXPECT_EQ(read_text(install / "moriv"), recording_program(record));
    EXPECT_EQ(read_text(install / "my-notes.txt"), "kept");
    const std::string relaunched = relaunch_record(record);
    EXPECT_TRUE(relaunched.starts_with("started\n")) << relaunched;
    EXPECT_NE(relaunched.find("arg=--data-dir\n"), std::string::npos) << relaunched;

    // The next start of a real copy from the install clears the old one left beside it.
    const fs::path old = dir_ / "Moriv.AI.old";
    ASSERT_TRUE(fs::exists(old));
    copy_program(install / "moriv");
    const fs::path log = dir_ / "next.log";
    Program next({"--data-dir", (dir_ / "data").string()}, log, "info", Welcome::Answered,
                 (install / "moriv").string());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    EXPECT_FALSE(fs::exists(old)) << read_text(log);
    // A stop signal ends it as a Quit does.
    kill(next.pid(), SIGTERM);
    EXPECT_EQ(next.wait(30s), 0) << read_text(log);
}

TEST_F(WindowE2e, AnAppImageIsReplacedAtExitAndTheNewOneStarted) {
    const fs::path image = dir_ / "Moriv.AI.AppImage";
    std::ofstream(image) << "the old image";
    const fs::path record = dir_ / "relaunched.txt";
    const ReleaseServer server("appimage", "Moriv.AI-0.7.0.AppImage", recording_program(record));

    update_through_the_strip(dir_, MORIV_TEST_KEY_PROGRAM, server, {"APPIMAGE", image.string()});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(read_text(image), recording_program(record));
    EXPECT_EQ(fs::status(image).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    const std::string relaunched = relaunch_record(record);
    EXPECT_TRUE(relaunched.starts_with("started\n")) << relaunched;
}

}  // namespace
