// An update of the program itself in the real program, for a tarball install and for an
// AppImage: the test copy of the program (trusting the tests' own key) runs from a folder laid
// out as the install, against a loopback download server whose release document is signed
// with that key. The check offers the new version; "Update and restart" downloads and stages
// it; at Ctrl+Q the new copy takes the old one's place, a file of the user's is carried over,
// and the new copy is started with the program's arguments (here a script recording them).
// The next start clears what the swap left beside the install. The same road is taken by the
// programs `make package` made: its tarball unpacked, and its Debian package's program, which
// offers the download alone.
#include <atomic>
#include <mutex>

#include "moriv/engine/bundle.h"

#include "e2e/loopback_server.h"
#include "e2e/support.h"
#include "e2e/test_key.h"
#include "support/tarball.h"
#include "window_icon.h"

namespace {
using namespace moriv_e2e;

// Serves the release document, its signature and the one artifact.
class ReleaseServer {
public:
    // The bytes are taken by reference: the checksum is read from them before the copy the
    // server keeps is made (arguments have no order of evaluation).
    ReleaseServer(const std::string& kind,
                  const std::string& artifact_name,
                  const std::string& bytes)
        : ReleaseServer(release_of(kind, "../files/" + artifact_name, sha256_of(bytes)),
                        std::nullopt,
                        artifact_name,
                        bytes) {}

    // Serves `release` as it stands, with `signature` (the release's own when none is given).
    ReleaseServer(std::string release,
                  const std::optional<std::string>& signature,
                  const std::string& artifact_name,
                  std::string bytes)
        : artifact_(std::move(bytes)), release_(std::move(release)) {
        const auto serve = [this](const std::string& path, const std::string& body) {
            server_.routes().Get(path,
                                 [this, body](const httplib::Request&, httplib::Response& res) {
                                     ++requests_;
                                     res.set_content(body, "application/octet-stream");
                                 });
        };
        serve("/moriv/stable.json", release_);
        serve("/moriv/stable.json.sig", signature.value_or(test_key::signature_of(release_)));
        serve("/files/" + artifact_name, artifact_);
        server_.start();
    }

    static std::string sha256_of(const std::string& bytes) {
        const fs::path tmp =
            fs::temp_directory_path() / ("moriv-artifact-" + std::to_string(getpid()));
        std::ofstream(tmp, std::ios::binary) << bytes;
        std::string sha = *moriv::engine::download::sha256_file(tmp);
        fs::remove(tmp);
        return sha;
    }

    static std::string release_of(const std::string& kind,
                                  const std::string& address,
                                  const std::string& sha,
                                  int manifest_version = 1) {
        return R"({"manifest_version":)" + std::to_string(manifest_version) +
               R"(,"version":"0.7.0","artifacts":[["linux","x64",")" + kind + R"(",")" + address +
               R"(",")" + sha + R"("]]})";
    }

    std::string address() const { return server_.origin(); }

private:
    std::atomic<int> requests_{0};
    std::string artifact_;
    std::string release_;
    // Last: it stops serving before the counter it answers with is gone.
    LoopbackServer server_;
};

// The new version's program: a program of this computer that records how it was started
// ("started", then "arg=<argument>" a line) in the file MORIV_TEST_RECORD names.
std::string recording_program() {
    return read_text(MORIV_TEST_RECORDER);
}

void copy_program(const fs::path& to) {
    fs::copy_file(MORIV_TEST_KEY_PROGRAM, to, fs::copy_options::overwrite_existing);
    fs::permissions(to, fs::perms::owner_all);
}

// Starts `program` with the server and the record, waits for the offer, stages the update
// and quits (or, without `press_quit`, waits for the program to close by itself, as it does
// once the update is ready: a Ctrl+Q pressed then could reach the copy started in its place);
// answers the program's log.
void update_through_the_strip(const fs::path& dir,
                              const fs::path& program,
                              const ReleaseServer& server,
                              const std::vector<std::string>& env,
                              bool press_quit = true) {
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
    if (press_quit)
        keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
}

// Waits for the relaunched copy's record.
std::string relaunch_record(const fs::path& record) {
    for (auto end = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < end;) {
        std::string text = read_text(record);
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
                  moriv::test::tar_file("moriv-0.7.0/moriv", recording_program(), 0755),
                  moriv::test::tar_file("moriv-0.7.0/moriv.desktop", "[Desktop Entry]\n"),
                  moriv::test::tar_file("moriv-0.7.0/VERSION", "0.7.0\n")}));
    const ReleaseServer server("tarball", "moriv-0.7.0.tar.gz", read_text(tarball));

    update_through_the_strip(dir_, install / "moriv", server,
                             {"MORIV_TEST_RECORD", record.string()});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(read_text(install / "VERSION"), "0.7.0\n");
    EXPECT_EQ(read_text(install / "moriv"), recording_program());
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

// A tarball install and an AppImage alike: the user's folder under the ".old" name stays,
// the log says so, and the update's own stamped staging goes.
TEST_F(WindowE2e, AFolderBesideTheInstallThatNoUpdateMadeSurvivesAStartAndTheLogSaysSo) {
    struct Case {
        const char* name;
        bool appimage;
    };

    for (const Case c : {Case{"tarball", false}, Case{"appimage", true}}) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        const fs::path install = dir / "Moriv.AI";
        fs::create_directories(install);
        copy_program(install / "moriv");
        std::ofstream(install / "moriv.desktop") << "[Desktop Entry]\nName=Moriv.AI\n";
        // What the leftovers are named after: the install folder, or the AppImage file.
        const fs::path beside = c.appimage ? dir / "Moriv.AI.AppImage" : install;
        if (c.appimage)
            std::ofstream(beside) << "the image";
        const fs::path old = dir / (beside.filename().string() + ".old");
        const fs::path staging = dir / (beside.filename().string() + ".update");
        const fs::path mine = old / "my-games" / "mine.sgf";
        fs::create_directories(mine.parent_path());
        std::ofstream(mine) << "(;GM[1])";
        // The update's own staging folder, as a run cut off after staging leaves it.
        fs::create_directories(staging / "moriv-0.7.0");
        std::ofstream(staging / ".moriv-update-stamp") << "";

        const fs::path log = dir / "out.log";
        std::vector<std::pair<std::string, std::string>> env;
        if (c.appimage)
            env.emplace_back("APPIMAGE", beside.string());
        Program prog({"--data-dir", (dir / "data").string()}, log, "info", Welcome::Answered,
                     (install / "moriv").string(), env);
        ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
        EXPECT_EQ(read_text(mine), "(;GM[1])");
        EXPECT_FALSE(fs::exists(staging)) << read_text(log);
        EXPECT_TRUE(log_has(log, "left " + old.string() + ": no update of this program made it"))
            << read_text(log);
        kill(prog.pid(), SIGTERM);
        EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
    }
}

TEST_F(WindowE2e, AnAppImageIsReplacedAtExitAndTheNewOneStarted) {
    const fs::path image = dir_ / "Moriv.AI.AppImage";
    std::ofstream(image) << "the old image";
    const fs::path record = dir_ / "relaunched.txt";
    const ReleaseServer server("appimage", "Moriv.AI-0.7.0.AppImage", recording_program());

    update_through_the_strip(dir_, MORIV_TEST_KEY_PROGRAM, server,
                             {"APPIMAGE", image.string(), "MORIV_TEST_RECORD", record.string()});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(read_text(image), recording_program());
    EXPECT_EQ(fs::status(image).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    const std::string relaunched = relaunch_record(record);
    EXPECT_TRUE(relaunched.starts_with("started\n")) << relaunched;
}

}  // namespace

namespace {

// The Help menu's row, clicked.
void help_row(const std::string& win, const fs::path& dump, const std::string& row) {
    const auto help = dump_steady(dump, "menu", "Help");
    ASSERT_TRUE(help) << read_text(dump);
    click_node(win, *help);
    const auto item = dump_steady(dump, "menu_item", row);
    ASSERT_TRUE(item) << read_text(dump);
    click_node(win, *item);
}

// A release that is refused, at the check or when "Update and restart" downloads and stages
// it: the running copy and its folder stay as they were, the user's file with them, and Logs
// says what went wrong.
struct BadRelease {
    const char* name;
    std::string release;
    std::optional<std::string> signature;
    std::string artifact;
    bool offered;     // whether the check offers it (the refusal comes at the download)
    const char* log;  // what the line in Logs says
};

std::string tarball_of(const fs::path& dir, const std::vector<moriv::test::TarEntry>& entries) {
    const fs::path path = dir / "built.tar.gz";
    EXPECT_TRUE(moriv::test::write_tarball(path, entries));
    std::string bytes = read_text(path);
    fs::remove(path);
    return bytes;
}

TEST_F(WindowE2e, ARefusedReleaseLeavesTheInstallAsItWasAndLogsSayWhy) {
    using moriv::test::tar_file;
    using moriv::test::tar_folder;
    using moriv::test::tar_link;
    const std::string program = "#!/bin/sh\nexit 0\n";
    const std::string good =
        tarball_of(dir_, {tar_folder("moriv-0.7.0"), tar_file("moriv-0.7.0/moriv", program, 0755)});
    const std::string good_sha = ReleaseServer::sha256_of(good);
    const std::string address = "../files/moriv-0.7.0.tar.gz";
    const std::string release = ReleaseServer::release_of("tarball", address, good_sha);
    std::string flipped = test_key::signature_of(release);
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';

    const std::vector<BadRelease> cases = {
        {"a_flipped_signature_byte", release, flipped, good, false,
         "the update check's release failed: signature does not match"},
        {"manifest_version_2", ReleaseServer::release_of("tarball", address, good_sha, 2),
         std::nullopt, good, false, "unsupported manifest version 2"},
        {"a_sha256_that_differs",
         ReleaseServer::release_of("tarball", address, std::string(64, 'a')), std::nullopt, good,
         true, "update failed: the download was damaged"},
        {"an_entry_above_the_folder",
         ReleaseServer::release_of(
             "tarball", address,
             ReleaseServer::sha256_of(tarball_of(
                 dir_, {tar_file("moriv-0.7.0/moriv", program, 0755), tar_file("../x", "x")}))),
         std::nullopt,
         tarball_of(dir_, {tar_file("moriv-0.7.0/moriv", program, 0755), tar_file("../x", "x")}),
         true, "update failed: the update could not be unpacked"},
        {"a_link_out_of_the_folder",
         ReleaseServer::release_of("tarball", address,
                                   ReleaseServer::sha256_of(tarball_of(
                                       dir_, {tar_file("moriv-0.7.0/moriv", program, 0755),
                                              tar_link("moriv-0.7.0/out", "../../..")}))),
         std::nullopt,
         tarball_of(dir_, {tar_file("moriv-0.7.0/moriv", program, 0755),
                           tar_link("moriv-0.7.0/out", "../../..")}),
         true, "update failed: the update could not be unpacked"},
        {"a_top_folder_linked_to_the_archive_root",
         ReleaseServer::release_of(
             "tarball", address,
             ReleaseServer::sha256_of(tarball_of(
                 dir_, {tar_link("moriv-0.7.0", "."), tar_file("moriv", program, 0755)}))),
         std::nullopt,
         tarball_of(dir_, {tar_link("moriv-0.7.0", "."), tar_file("moriv", program, 0755)}), true,
         "update failed: the update could not be unpacked"},
        {"an_archive_without_the_program",
         ReleaseServer::release_of(
             "tarball", address,
             ReleaseServer::sha256_of(tarball_of(dir_, {tar_file("moriv-0.7.0/README", "hi")}))),
         std::nullopt, tarball_of(dir_, {tar_file("moriv-0.7.0/README", "hi")}), true,
         "update failed: the update contains no Moriv.AI program"},
        {"plain_http_to_another_host",
         ReleaseServer::release_of("tarball", "http://192.0.2.1/moriv-0.7.0.tar.gz", good_sha),
         std::nullopt, good, false,
         "the update check's release failed: the address http://192.0.2.1/moriv-0.7.0.tar.gz is "
         "neither https nor on "
         "this computer"},
    };
    for (const BadRelease& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        const fs::path install = dir / "Moriv.AI";
        fs::create_directories(install);
        // A second name of the test copy: the same program, without a copy of its bytes.
        std::error_code linked;
        fs::create_hard_link(MORIV_TEST_KEY_PROGRAM, install / "moriv", linked);
        if (linked)
            copy_program(install / "moriv");
        std::ofstream(install / "moriv.desktop") << "[Desktop Entry]\nName=Moriv.AI\n";
        std::ofstream(install / "my-notes.txt") << "kept";
        const auto size = fs::file_size(install / "moriv");
        const ReleaseServer server(c.release, c.signature, "moriv-0.7.0.tar.gz", c.artifact);

        const fs::path log = dir / "out.log";
        const fs::path dump = dir / "access.json";
        setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
        setenv("MORIV_DOWNLOAD_SERVER", server.address().c_str(), 1);
        Program prog({"--data-dir", (dir / "data").string()}, log, "info", Welcome::Answered,
                     (install / "moriv").string());
        unsetenv("MORIV_ACCESS_DUMP");
        unsetenv("MORIV_DOWNLOAD_SERVER");
        ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        help_row(win, dump, "Check for Updates…");
        if (c.offered) {
            const auto update = dump_steady(dump, "button", "Update and restart", 30s);
            ASSERT_TRUE(update) << read_text(log);
            click_node(win, *update);
            ASSERT_TRUE(
                find_node(dump, "text", "The update to Moriv.AI 0.7.0 failed: ", false, 30s))
                << read_text(log);
        } else {
            // The status line's notice.
            ASSERT_TRUE(wait_node_where(
                dump,
                [](const nlohmann::json& n) {
                    const std::string want = "Could not check for updates; Help › Logs says why";
                    return n.value("name", "").find(want) != std::string::npos ||
                           n.value("value", "").find(want) != std::string::npos;
                },
                30s))
                << read_text(log);
        }
        help_row(win, dump, "Logs");
        EXPECT_TRUE(find_node(dump, "row", c.log, true, 20s)) << read_text(log);
        screenshot(std::string("refused-") + c.name);
        EXPECT_FALSE(dump_node(dump, "button", "Update and restart", 1s));
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
        // Nothing was put in place, and nothing of the user's went.
        EXPECT_EQ(fs::file_size(install / "moriv"), size);
        EXPECT_EQ(read_text(install / "my-notes.txt"), "kept");
        EXPECT_FALSE(fs::exists(install / "VERSION"));
        EXPECT_FALSE(fs::exists(dir / "Moriv.AI.old"));
        EXPECT_FALSE(fs::exists(dir / "x"));
        fs::remove(install / "moriv");
    }
}

}  // namespace

namespace {

// Serves the release and its signature, and the artifact cut off halfway the first time it is
// asked for in whole: the connection closes with half the body sent. A request for the rest
// (a range from where the cut fell) is answered as a server that honours ranges answers it.
class CuttingServer {
public:
    explicit CuttingServer(std::string bytes) : artifact_(std::move(bytes)) {
        release_ = ReleaseServer::release_of("tarball", "../files/moriv-0.7.0.tar.gz",
                                             ReleaseServer::sha256_of(artifact_));
        server_.Get("/moriv/stable.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(release_, "application/json");
        });
        server_.Get(
            "/moriv/stable.json.sig", [this](const httplib::Request&, httplib::Response& res) {
                res.set_content(test_key::signature_of(release_), "application/octet-stream");
            });
        server_.Get("/files/moriv-0.7.0.tar.gz",
                    [this](const httplib::Request& req, httplib::Response& res) {
                        const std::string range = req.get_header_value("Range");
                        {
                            const std::lock_guard lock(mutex_);
                            ranges_.push_back(range);
                        }
                        if (!range.empty()) {
                            res.set_content(artifact_, "application/octet-stream");
                            return;
                        }
                        res.set_content_provider(
                            artifact_.size(), "application/octet-stream",
                            [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                if (offset < cut())
                                    sink.write(artifact_.data() + offset, cut() - offset);
                                return false;
                            });
                    });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~CuttingServer() {
        server_.stop();
        thread_.join();
    }

    CuttingServer(const CuttingServer&) = delete;
    CuttingServer& operator=(const CuttingServer&) = delete;

    std::size_t cut() const { return artifact_.size() / 2; }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The Range header of each request for the artifact, "" for none.
    std::vector<std::string> ranges() const {
        const std::lock_guard lock(mutex_);
        return ranges_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::string artifact_;
    std::string release_;
    mutable std::mutex mutex_;
    std::vector<std::string> ranges_;
};

// A download cut off mid-body fails with its line in Logs and leaves the install as it was;
// the next "Update and restart" asks only for the rest, checks the whole file's digest, and the
// update installs at exit.
TEST_F(WindowE2e, ADownloadCutOffIsResumedOnTheNextTryAndInstalled) {
    const fs::path install = dir_ / "Moriv.AI";
    fs::create_directories(install);
    std::error_code linked;
    fs::create_hard_link(MORIV_TEST_KEY_PROGRAM, install / "moriv", linked);
    if (linked)
        copy_program(install / "moriv");
    std::ofstream(install / "moriv.desktop") << "[Desktop Entry]\nName=Moriv.AI\n";
    std::ofstream(install / "my-notes.txt") << "kept";
    const auto size = fs::file_size(install / "moriv");
    const fs::path record = dir_ / "relaunched.txt";
    // Bytes that do not compress, so the cut falls well inside the body.
    std::string filler(64 * 1024, '\0');
    std::uint32_t x = 12345;
    for (char& c : filler) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    const CuttingServer server(
        tarball_of(dir_, {moriv::test::tar_folder("moriv-0.7.0"),
                          moriv::test::tar_file("moriv-0.7.0/moriv", recording_program(), 0755),
                          moriv::test::tar_file("moriv-0.7.0/filler.bin", filler),
                          moriv::test::tar_file("moriv-0.7.0/VERSION", "0.7.0\n")}));

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    setenv("MORIV_DOWNLOAD_SERVER", server.address().c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string()}, log, "info", Welcome::Answered,
                 (install / "moriv").string(), {{"MORIV_TEST_RECORD", record.string()}});
    unsetenv("MORIV_ACCESS_DUMP");
    unsetenv("MORIV_DOWNLOAD_SERVER");
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());

    help_row(win, dump, "Check for Updates…");
    auto update = dump_steady(dump, "button", "Update and restart", 30s);
    ASSERT_TRUE(update) << read_text(log);
    click_node(win, *update);
    ASSERT_TRUE(find_node(dump, "text", "The update to Moriv.AI 0.7.0 failed: ", false, 30s))
        << read_text(log);
    EXPECT_EQ(fs::file_size(install / "moriv"), size);
    EXPECT_FALSE(fs::exists(install / "VERSION"));
    help_row(win, dump, "Logs");
    EXPECT_TRUE(find_node(dump, "row", "update failed: ", true, 20s)) << read_text(log);
    keys(win, "Escape");

    // The next try, once the failure is dismissed and the check asked again: the offer, and
    // only the rest of the file asked for.
    const auto dismiss = dump_steady(dump, "button", "Dismiss");
    ASSERT_TRUE(dismiss) << read_text(dump);
    click_node(win, *dismiss);
    help_row(win, dump, "Check for Updates…");
    update = dump_steady(dump, "button", "Update and restart", 30s);
    ASSERT_TRUE(update) << read_text(log);
    click_node(win, *update);
    ASSERT_TRUE(
        dump_node(dump, "text", "Moriv.AI 0.7.0 is ready, and installs when Moriv.AI closes.", 30s))
        << read_text(log);
    EXPECT_EQ(server.ranges(),
              (std::vector<std::string>{"", "bytes=" + std::to_string(server.cut()) + "-"}));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
    EXPECT_EQ(read_text(install / "VERSION"), "0.7.0\n");
    EXPECT_EQ(read_text(install / "moriv"), recording_program());
    EXPECT_EQ(read_text(install / "filler.bin"), filler);
    EXPECT_EQ(read_text(install / "my-notes.txt"), "kept");
    const std::string relaunched = relaunch_record(record);
    EXPECT_TRUE(relaunched.starts_with("started\n")) << relaunched;
}

}  // namespace

namespace {

// The programs that `make package` made, as users install them: the tarball unpacked into a
// folder of one's own, and the Debian package's program. They take the update their test signs
// only when the package was made trusting the tests' key (release-key.txt beside it says which
// key it trusts); otherwise, and before there is a package, the tests are skipped.
class PackageE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        if (HasFatalFailure())
            return;
        const fs::path folder = MORIV_PACKAGE_DIR;
        const std::string version = MORIV_PACKAGE_VERSION;
        tarball_ = folder / ("moriv-" + version + "-linux-x86_64.tar.gz");
        deb_ = folder / ("moriv_" + version + "_amd64.deb");
        top_ = "moriv-" + version;
        const std::string make = "make package RELEASE_KEY=" + test_key::public_key_hex();
        if (!fs::exists(tarball_) || !fs::exists(deb_))
            GTEST_SKIP() << "no package in " << folder << " (" << make << ")";
        std::string key = read_text(folder / "release-key.txt");
        while (!key.empty() && (key.back() == '\n' || key.back() == ' '))
            key.pop_back();
        if (key != test_key::public_key_hex())
            GTEST_SKIP() << "the package in " << folder << " trusts another key (" << make << ")";
    }

    // Unpacks the tarball into `into`; answers its top folder.
    fs::path unpack(const fs::path& into) const {
        fs::create_directories(into);
        EXPECT_EQ(sh("tar xzf '" + tarball_.string() + "' -C '" + into.string() + "' && echo ok"),
                  "ok");
        return into / top_;
    }

    fs::path tarball_;
    fs::path deb_;
    std::string top_;
};

// Whether the folder carries the update's stamp.
bool has_stamp(const fs::path& folder) {
    return fs::exists(folder / ".moriv-update-stamp");
}

// The windows of the program's class on the display, with their processes.
std::vector<std::pair<std::string, pid_t>> windows_of_the_class() {
    std::vector<std::pair<std::string, pid_t>> found;
    std::istringstream lines(sh("xdotool search --onlyvisible --class '^" +
                                std::string(moriv::app::window_icon::DESKTOP_ID) +
                                "$' 2>/dev/null"));
    for (std::string window; std::getline(lines, window);) {
        const std::string pid = sh("xdotool getwindowpid " + window + " 2>/dev/null");
        if (!pid.empty())
            found.emplace_back(window, static_cast<pid_t>(std::stol(pid)));
    }
    return found;
}

// The windows of the program's class, waited for until one shows or `limit` has passed.
std::vector<std::pair<std::string, pid_t>> windows_of_the_class_within(std::chrono::seconds limit) {
    std::vector<std::pair<std::string, pid_t>> found;
    for (auto end = std::chrono::steady_clock::now() + limit;
         found.empty() && std::chrono::steady_clock::now() < end;) {
        found = windows_of_the_class();
        if (found.empty())
            std::this_thread::sleep_for(100ms);
    }
    return found;
}

// The update road of a tarball install, all of it real: the packaged program, unpacked where
// the user likes, finds the next release (the same build with a file of its own, repacked) on
// the release server, downloads and stages it, and at Quit puts it in the place of its folder,
// the user's own file carried over, and starts again from there.
TEST_F(PackageE2e, TheUnpackedTarballUpdatesItselfAndStartsAgainFromTheNewFolder) {
    const fs::path install = unpack(dir_ / "apps");
    ASSERT_TRUE(fs::exists(install / "moriv"));
    std::ofstream(install / "my-notes.txt") << "kept";
    const fs::path next = unpack(dir_ / "next");
    std::ofstream(next / "NEXT-RELEASE") << "0.7.0\n";
    std::ofstream(next / "MANIFEST", std::ios::app) << "NEXT-RELEASE\n";
    const fs::path repacked = dir_ / "moriv-0.7.0-linux-x86_64.tar.gz";
    ASSERT_EQ(sh("tar czf '" + repacked.string() + "' -C '" + (dir_ / "next").string() + "' " +
                 top_ + " && echo ok"),
              "ok");
    const ReleaseServer server("tarball", repacked.filename().string(), read_text(repacked));

    update_through_the_strip(dir_, install / "moriv", server, {});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(read_text(install / "NEXT-RELEASE"), "0.7.0\n");
    EXPECT_EQ(read_text(install / "my-notes.txt"), "kept");
    EXPECT_EQ(read_text(install / "MANIFEST"), read_text(next / "MANIFEST"));

    // The new copy's window, whose process runs the program file of the replaced folder; its
    // start cleared the old folder left beside it.
    // (It writes to the log its predecessor was started with.)
    const fs::path log = dir_ / "out.log";
    for (auto end = std::chrono::steady_clock::now() + 120s;
         log_count(log, "first frame") < 2 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(100ms);
    ASSERT_EQ(log_count(log, "first frame"), 2U) << read_text(log);
    const std::vector<std::pair<std::string, pid_t>> relaunched = windows_of_the_class_within(120s);
    ASSERT_EQ(relaunched.size(), 1U) << read_text(log);
    const pid_t pid = relaunched.front().second;
    std::error_code ec;
    EXPECT_EQ(fs::canonical("/proc/" + std::to_string(pid) + "/exe", ec),
              fs::canonical(install / "moriv"));
    EXPECT_FALSE(fs::exists(dir_ / "apps" / (top_ + ".old")));
    kill(pid, SIGTERM);
    for (auto end = std::chrono::steady_clock::now() + 60s;
         !process_ended(pid) && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(process_ended(pid)) << read_text(log);
}

// The Debian package's program has no install kind: the release it is offered is the one to
// download, never one it would put in place itself.
TEST_F(PackageE2e, TheDebianPackagesProgramOffersTheDownloadOnly) {
    const fs::path root = dir_ / "root";
    ASSERT_EQ(sh("dpkg-deb -x '" + deb_.string() + "' '" + root.string() + "' && echo ok"), "ok");
    const std::string release =
        R"({"manifest_version":1,"version":"0.7.0","artifacts":[)"
        R"(["linux","x64","tarball","../files/moriv-0.7.0.tar.gz",")" +
        std::string(64, 'a') +
        R"("],["linux","x64","appimage","../files/Moriv.AI-0.7.0.AppImage",")" +
        std::string(64, 'b') + R"("]]})";
    const ReleaseServer server(release, std::nullopt, "moriv-0.7.0.tar.gz", "never fetched");

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    Program prog(
        {"--data-dir", (dir_ / "data").string()}, log, "info", Welcome::Answered,
        (root / "usr" / "bin" / "moriv").string(),
        {{"MORIV_ACCESS_DUMP", dump.string()}, {"MORIV_DOWNLOAD_SERVER", server.address()}});
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    help_row(win, dump, "Check for Updates…");
    ASSERT_TRUE(dump_node(
        dump, "text",
        "Moriv.AI 0.7.0 is available (this is " + std::string(MORIV_PACKAGE_VERSION) + ").", 30s))
        << read_text(log);
    EXPECT_TRUE(dump_steady(dump, "button", "Download"));
    EXPECT_FALSE(dump_node(dump, "button", "Update and restart", 1s));
    screenshot("package-deb-offer");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
}

// "Update and restart" says ready, but at the exit that follows the update is not put in
// place: a folder of the user's has the ".old" name, or the release's program is a text that
// this computer cannot run. The user's folder and the working copy stay, and the copy that was
// kept starts again and says why in its first notice.
TEST_F(WindowE2e, AnUpdateThatCannotBePutInPlaceSaysSoAtTheNextStart) {
    struct Case {
        const char* name;
        std::string program;  // the release's "moriv"
        bool users_old_folder;
        const char* says;  // after "The update was not installed when Moriv.AI closed: "
    };

    const Case cases[] = {
        {"in-the-way", recording_program(), true, " was in the way"},
        {"cannot-run", "#!/bin/sh\nexit 0\n", false, "its program cannot run on this computer ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        const fs::path install = dir / "Moriv.AI";
        fs::create_directories(install);
        copy_program(install / "moriv");
        std::ofstream(install / "moriv.desktop") << "[Desktop Entry]\nName=Moriv.AI\n";
        const auto size = fs::file_size(install / "moriv");
        const fs::path tarball = dir / "moriv-0.7.0.tar.gz";
        ASSERT_TRUE(moriv::test::write_tarball(
            tarball, {moriv::test::tar_folder("moriv-0.7.0"),
                      moriv::test::tar_file("moriv-0.7.0/moriv", c.program, 0755),
                      moriv::test::tar_file("moriv-0.7.0/VERSION", "0.7.0\n")}));
        const ReleaseServer server("tarball", "moriv-0.7.0.tar.gz", read_text(tarball));
        const fs::path old = dir / "Moriv.AI.old";
        const fs::path mine = old / "my-games" / "mine.sgf";
        if (c.users_old_folder) {
            fs::create_directories(mine.parent_path());
            std::ofstream(mine) << "(;GM[1])";
        }

        update_through_the_strip(dir, install / "moriv", server, {}, false);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(fs::file_size(install / "moriv"), size);
        EXPECT_FALSE(fs::exists(install / "VERSION"));
        if (c.users_old_folder)
            EXPECT_EQ(read_text(mine), "(;GM[1])");
        else
            EXPECT_FALSE(fs::exists(old));

        // The kept copy, started again as asked, writes to its predecessor's log and dump; its
        // start raises the notice (each notice is logged as it is raised).
        const fs::path log = dir / "out.log";
        for (auto end = std::chrono::steady_clock::now() + 120s;
             log_count(log, "first frame") < 2 && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(100ms);
        ASSERT_EQ(log_count(log, "first frame"), 2U) << read_text(log);
        const std::string want = "The update was not installed when Moriv.AI closed: " +
                                 (c.users_old_folder ? old.string() : std::string()) + c.says;
        EXPECT_TRUE(log_has(log, want)) << read_text(log);
        // And the user sees it.
        EXPECT_TRUE(wait_node_where(
            dir / "access.json",
            [&](const nlohmann::json& n) {
                return n.value("name", "").find(want) != std::string::npos ||
                       n.value("value", "").find(want) != std::string::npos;
            },
            30s))
            << read_text(log);
        screenshot(std::string("update-not-installed-") + c.name);
        if (c.users_old_folder) {
            EXPECT_EQ(read_text(mine), "(;GM[1])");
        }
        // Its start removed the update's own staging, and nothing of the user's.
        EXPECT_FALSE(fs::exists(dir / "Moriv.AI.update")) << read_text(log);
        EXPECT_FALSE(has_stamp(install)) << read_text(log);
        const std::vector<std::pair<std::string, pid_t>> relaunched =
            windows_of_the_class_within(60s);
        ASSERT_EQ(relaunched.size(), 1U) << read_text(log);
        const pid_t pid = relaunched.front().second;
        kill(pid, SIGTERM);
        for (auto end = std::chrono::steady_clock::now() + 60s;
             !process_ended(pid) && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(process_ended(pid)) << read_text(log);
    }
}

}  // namespace
