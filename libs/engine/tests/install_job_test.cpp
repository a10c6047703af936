// Install plans carried out against a loopback server: the stand-in as the program inside a
// zip, a tar.xz component and a model; hostile archives and names; retries on an injected
// clock; smoke failures; and the test of the job's own pair.
#include "moriv/engine/install_job.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/engine/catalog.h"
#include "moriv/engine/http.h"
#include "moriv/engine/resolve.h"
#include "moriv/engine/unpack.h"
#include "moriv/testing/self_spawn.h"

#include "archive_builder.h"
#include "loopback_server.h"

namespace moriv::engine::install {
namespace {

namespace fs = std::filesystem;
using moriv_test::ArchiveEntry;
using moriv_test::LoopbackServer;

std::string sha_of(std::string_view bytes) {
    unsigned char digest[32] = {};
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_sha256(), nullptr);
    return download::hex_digest(digest);
}

// Where a child run of the kill test finds the install it is to carry out (a file of lines:
// the data folder, then the archive's address, digest and size, then the component's).
constexpr const char* INSTALL_CHILD_ORDER = "MORIV_INSTALL_CHILD_ORDER";

// The child's part: the install its order file names, into the data folder that names; exits 0 when
// the install succeeded.
[[noreturn]] void run_install_child(const char* order_path,
                                    CatalogSource source,
                                    manifest::EngineAsset asset) {
    std::ifstream order(order_path);
    std::string data_dir, size, component_size;
    std::getline(order, data_dir);
    std::getline(order, asset.url);
    std::getline(order, asset.sha256);
    std::getline(order, size);
    std::getline(order, asset.components.at(0).url);
    std::getline(order, asset.components.at(0).sha256);
    std::getline(order, component_size);
    if (!order)
        std::_Exit(3);
    asset.size = std::stoull(size);
    asset.components.at(0).size = std::stoull(component_size);
    source.data_dir = data_dir;
    char byte = 0;
    if (::read(3, &byte, 1) != 1)
        std::_Exit(2);
    const auto r = install_engine(source, asset, std::nullopt, nullptr);
    std::_Exit(r ? 0 : 1);
}

// Bytes that do not compress, so that an archive of them is as large as they are.
std::string noise(std::size_t n) {
    std::string out(n, '\0');
    std::uint32_t x = 2463534242u;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return out;
}

// Read in one piece: the stand-in every test reads is tens of megabytes in the sanitized
// build, and a character at a time takes seconds there.
std::string file_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

// The stand-in engine's bytes, read at the first test that asks for them and kept for the rest
// of the run: in the sanitized build it is tens of megabytes, and reading it in every test's
// set-up (the kill test's child runs too, which never use it) cost a copy and its page faults
// each time.
const std::string& standin_bytes() {
    static const std::string bytes = file_bytes(MORIV_STANDIN_PATH);
    return bytes;
}

// The job's events as lines: "progress engine", "engine done", "engine failed: …",
// "finished", "finished failed".
struct Outcome {
    std::vector<std::string> seen;
    std::optional<InstallError> step_error;
    std::optional<JobFailure> failure;

    const std::vector<std::string>& lines() const { return seen; }
};

class Recorder final : public JobEvents {
public:
    void progress(AssetKind kind, const DownloadProgress&) override {
        std::lock_guard lock(mutex_);
        const std::string line = "progress " + std::string(asset_name(kind));
        if (out.seen.empty() || out.seen.back() != line)
            out.seen.push_back(line);
    }

    void step_done(AssetKind kind, const Result<fs::path, InstallError>& r) override {
        std::lock_guard lock(mutex_);
        out.seen.push_back(std::string(asset_name(kind)) +
                           (r ? " done" : " failed: " + fmt_install_error(r.error())));
        if (!r)
            out.step_error = r.error();
    }

    void finished(const Result<smoke::SmokeReport, JobFailure>& r) override {
        std::lock_guard lock(mutex_);
        out.seen.push_back(r ? "finished" : "finished failed");
        if (!r)
            out.failure = r.error();
    }

    // A copy taken under the lock, for tests that watch a running job.
    std::vector<std::string> seen() {
        std::lock_guard lock(mutex_);
        return out.seen;
    }

    Outcome out;

private:
    std::mutex mutex_;
};

class InstallJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto built = runtime::Runtime::build(2, 2);
        ASSERT_TRUE(built);
        rt_ = std::move(*built);
        dir_ = folder_of(::getpid());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "serve");
    }

    void TearDown() override {
        rt_.reset();
        fs::remove_all(dir_);
    }

    fs::path data() const { return dir_ / "data"; }

    // The test's own folder in the process `pid` (a child run of this test has one too).
    static fs::path folder_of(pid_t pid) {
        return fs::temp_directory_path() /
               ("moriv-job-" + std::to_string(pid) + "-" +
                std::to_string(std::hash<std::string>{}(
                    ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    }

    // Serves the file's bytes at /<name>; a handler of its own when one is given.
    void put(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }

    std::string zip_of(const std::vector<ArchiveEntry>& entries) {
        const fs::path p = dir_ / "serve" / "tmp.zip";
        moriv_test::write_archive(p, entries, true);
        return file_bytes(p);
    }

    std::string tar_xz_of(const std::vector<ArchiveEntry>& entries) {
        const fs::path p = dir_ / "serve" / "tmp.tar.xz";
        moriv_test::write_archive(p, entries, false);
        return file_bytes(p);
    }

    void start_server() {
        for (const auto& [name, bytes] : files_)
            server_.get("/" + name, LoopbackServer::scripted(200, {}, {bytes}));
        server_.start();
    }

    manifest::EngineAsset build(const std::string& id, const std::string& file) const {
        manifest::EngineAsset a;
        a.id = id;
        a.version = "1.16.0";
        a.backend = manifest::BuildBackend::Eigen;
        a.os = "linux";
        a.arch = "x64";
        a.url = server_.url("/" + file);
        a.sha256 = sha_of(files_.at(file));
        a.size = files_.at(file).size();
        a.executable = "katago";
        a.env = {{"standinTimeScale", "0.05"}};
        return a;
    }

    // The runtime served as rt.tar.xz, its one library taken out as libkata.so.
    manifest::Component runtime_component() const {
        manifest::Component c;
        c.id = "kata-rt";
        c.name = "Runtime";
        c.url = server_.url("/rt.tar.xz");
        c.sha256 = sha_of(files_.at("rt.tar.xz"));
        c.size = files_.at("rt.tar.xz").size();
        c.files = {{"pkg/lib/libkata.so", "libkata.so", sha_of("runtime")}};
        return c;
    }

    manifest::ModelAsset model() const {
        manifest::ModelAsset m;
        m.id = "b18";
        m.url = server_.url("/nets/b18.bin.gz");
        m.sha256 = sha_of(files_.at("nets/b18.bin.gz"));
        m.size = files_.at("nets/b18.bin.gz").size();
        return m;
    }

    JobInput input() const {
        JobInput in;
        in.source = CatalogSource{data(),
                                  server_.url("/katago/stable.json"),
                                  server_.url("/katago/models.json"),
                                  {},
                                  http::make_client()};
        in.smoke_timeout = std::chrono::seconds(60);
        return in;
    }

    Outcome run(const JobInput& in) {
        Recorder r;
        run_job(
            rt_->handle(), in, r, [this](std::chrono::milliseconds d) { sleeps_.push_back(d); },
            nullptr);
        return r.out;
    }

    std::unique_ptr<runtime::Runtime> rt_;
    fs::path dir_;
    std::map<std::string, std::string> files_;
    LoopbackServer server_;
    std::vector<std::chrono::milliseconds> sleeps_;
};

TEST_F(InstallJobTest, APlanInstallsTheBuildItsComponentAndTheModelThenVerifiesThePair) {
    put("katago-eigen.zip", zip_of({{"katago", standin_bytes()},
                                    {"docs/", "", ArchiveEntry::Kind::Folder},
                                    {"docs/readme.txt", "read me"}}));
    put("rt.tar.xz", tar_xz_of({{"pkg/lib/libkata.so", "runtime"}, {"pkg/other", "x"}}));
    put("nets/b18.bin.gz", "model bytes");
    start_server();
    auto in = input();
    in.engine = build("eigen-1", "katago-eigen.zip");
    const manifest::Component c = runtime_component();
    in.engine->components = {c};
    in.model = model();
    EXPECT_EQ(plan_download_size(data(), *in.engine), in.engine->size + c.size);

    const auto events = run(in);
    EXPECT_EQ(events.lines(),
              (std::vector<std::string>{"progress engine", "engine done", "progress model",
                                        "model done", "finished"}));
    const fs::path folder = resolve::engine_dir(data(), "eigen-1");
    const auto record = read_engine_record(folder);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->verified);
    EXPECT_EQ(record->executable, folder / "katago.exe");
    EXPECT_EQ(record->components, std::vector<std::string>{"kata-rt"});

    struct stat st {};

    ASSERT_EQ(::stat(record->executable.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(file_bytes(folder / "libkata.so"), "runtime");
    EXPECT_EQ(file_bytes(folder / "docs" / "readme.txt"), "read me");
    EXPECT_FALSE(fs::exists(folder / "download.zip"));
    EXPECT_TRUE(component::is_installed(data(), c));
    EXPECT_FALSE(fs::exists(data() / "components" / "kata-rt" / "download.tar.xz"));
    EXPECT_EQ(resolve::installed_models(data()).at(0).file, data() / "models" / "b18.bin.gz");
    EXPECT_EQ(plan_download_size(data(), *in.engine), in.engine->size);
    EXPECT_TRUE(sleeps_.empty());

    // The same model again is found in place, and a plan without a build tests the active
    // engine with it.
    auto again = input();
    again.model = model();
    again.active_engine = record->executable;
    EXPECT_EQ(run(again).lines(), (std::vector<std::string>{"model done", "finished"}));
}

TEST_F(InstallJobTest, AProgramDownloadedDirectlyCanStart) {
    put("katago", standin_bytes());
    put("nets/b18.bin.gz", "model bytes");
    start_server();
    auto in = input();
    in.engine = build("direct", "katago");
    in.model = model();
    const auto events = run(in);
    EXPECT_EQ(events.lines().back(), "finished");

    struct stat st {};

    ASSERT_EQ(::stat((resolve::engine_dir(data(), "direct") / "katago.exe").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

TEST_F(InstallJobTest, HostileArchivesAndNamesFailTheEngineStepAndWriteNothingOutside) {
    using Kind = ArchiveEntry::Kind;
    put("good.zip", zip_of({{"katago", standin_bytes()}, {"kept.txt", "mine"}}));
    put("escape.zip", zip_of({{"katago", "p"}, {"../../outside.txt", "x"}}));
    put("absolute.zip", zip_of({{"katago", "p"}, {"/tmp/moriv-absolute.txt", "x"}}));
    put("drive.zip", zip_of({{"katago", "p"}, {"C:/x.txt", "x"}}));
    put("symlink.zip", zip_of({{"katago", "p"}, {"link", "/etc", Kind::Symlink}}));
    put("reserved.zip", zip_of({{"katago", "p"}, {"install.json", "{}"}}));
    put("noprogram.zip", zip_of({{"bin/katago", "p"}}));
    put("link.tar.xz", tar_xz_of({{"lib.so", "/etc/passwd", Kind::Symlink}}));
    // Twenty MiB of one byte pack into a few KiB: far past what its size allows.
    put("bomb.zip", zip_of({{"katago", "p"}, {"zeros", std::string(20 * 1024 * 1024, '\0')}}));
    put("nets/b18.bin.gz", "model bytes");
    start_server();
    auto first = input();
    first.engine = build("kept", "good.zip");
    first.model = model();
    ASSERT_EQ(run(first).lines().back(), "finished");
    const std::string kept_record =
        file_bytes(resolve::engine_dir(data(), "kept") / "install.json");

    struct Case {
        std::string archive;
        std::string id;
        std::string error;
    };

    const Case cases[] = {
        {"escape.zip", "e1", "unsafe asset name ../../outside.txt"},
        {"absolute.zip", "e2", "unsafe asset name /tmp/moriv-absolute.txt"},
        {"drive.zip", "e3", "unsafe asset name C:/x.txt"},
        {"symlink.zip", "e4", "unsafe asset name link"},
        {"reserved.zip", "e5", "unsafe asset name install.json"},
        {"noprogram.zip", "e6", "archive has no executable named katago"},
        {"bomb.zip", "e7", "zip: it unpacks to more than its download allows"},
        {"good.zip", "a/b", "unsafe asset name a/b"},
        {"good.zip", "kept-too", "unsafe asset name lib.so"},  // its component's tar member
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive + " " + c.id);
        auto in = input();
        in.engine = build(c.id, c.archive);
        if (c.id == "kept-too") {
            manifest::Component comp;
            comp.id = "linked";
            comp.url = server_.url("/link.tar.xz");
            comp.sha256 = sha_of(files_.at("link.tar.xz"));
            comp.files = {{"lib.so", "lib.so", "00"}};
            in.engine->components = {comp};
        }
        in.model = model();
        const auto events = run(in);
        EXPECT_EQ(events.lines().back(), "engine failed: " + c.error);
        EXPECT_EQ(classify(*events.step_error), StepErrorKind::Install);
        EXPECT_FALSE(read_engine_record(resolve::engine_dir(data(), c.id)));
    }
    EXPECT_FALSE(fs::exists(dir_ / "outside.txt"));
    EXPECT_FALSE(fs::exists(data() / "outside.txt"));
    EXPECT_FALSE(fs::exists("/tmp/moriv-absolute.txt"));
    EXPECT_EQ(file_bytes(resolve::engine_dir(data(), "kept") / "install.json"), kept_record);
    EXPECT_EQ(file_bytes(resolve::engine_dir(data(), "kept") / "kept.txt"), "mine");
    // Nothing of the refused builds is left in the engines folder: no staging folder, no
    // download, and the next start has nothing to sweep there.
    std::vector<std::string> engines;
    for (const auto& e : fs::directory_iterator(resolve::engines_dir(data())))
        engines.push_back(e.path().filename().string());
    EXPECT_EQ(engines, std::vector<std::string>{"kept"});
    EXPECT_EQ(resolve::find_installed_katago(data()),
              resolve::engine_dir(data(), "kept") / "katago.exe");
}

TEST_F(InstallJobTest, AnInstallKilledAtAnyMomentLeavesAnEngineOrNothingAndTheNextRunCompletesIt) {
    // The program is never started here: any bytes will do, and few are quick to move.
    const std::string program = noise(256 * 1024);
    put("katago-eigen.zip", zip_of({{"katago", program}, {"docs/readme.txt", "read me"}}));
    put("rt.tar.xz", tar_xz_of({{"pkg/lib/libkata.so", "runtime"}}));
    start_server();
    const auto b = [&] {
        auto a = build("eigen-1", "katago-eigen.zip");
        a.components = {runtime_component()};
        return a;
    }();
    const auto source = input().source;
    const auto install = [&] {
        return install_engine(source, b, std::nullopt, nullptr);
    };
    const fs::path folder = resolve::engine_dir(data(), "eigen-1");
    const fs::path staging = resolve::staging_dir(data(), "eigen-1");
    const fs::path download = resolve::engine_download(data(), "eigen-1", true);
    const fs::path store = resolve::components_dir(data()) / "kata-rt";
    const auto write = [](const fs::path& p, std::string_view bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    };
    // One finished install, whose folder each moment's debris is made from.
    ASSERT_TRUE(install());
    const fs::path done = dir_ / "done";
    fs::rename(folder, done);
    fs::remove_all(data());
    const auto staged = [&](bool record) {
        fs::copy(done, staging, fs::copy_options::recursive);
        if (!record)
            fs::remove(staging / "install.json");
    };
    const std::string archive = files_.at("katago-eigen.zip");

    struct Moment {
        const char* name;
        std::function<void()> leave;  // what a kill -9 at that moment leaves
        bool installed;               // the next start finds the engine
    };

    const Moment moments[] = {
        {"folders made", [&] { fs::create_directories(staging); }, false},
        {"download begun", [&] { write(download::part_path(download), archive.substr(0, 100)); },
         false},
        {"download done", [&] { write(download, archive); }, false},
        {"unpacking, program not yet executable",
         [&] {
             write(download, archive);
             write(staging / "katago.exe", program.substr(0, 1000));
             fs::permissions(staging / "katago.exe", fs::perms(0644));
         },
         false},
        {"component downloading",
         [&] {
             staged(false);
             write(store / "download.tar.xz.part", "xz");
         },
         false},
        {"component unpacking",
         [&] {
             staged(false);
             write(store / "download.tar.xz", files_.at("rt.tar.xz"));
             write(store / "libkata.so.tmp", "run");
         },
         false},
        {"record being written",
         [&] {
             staged(false);
             write(staging / "install.json.tmp", "{\"id\":");
         },
         false},
        {"record written, not yet in place", [&] { staged(true); }, false},
        {"in place, smoke test running",
         [&] { fs::copy(done, folder, fs::copy_options::recursive); }, true},
        {"marked verified, its file not yet moved",
         [&] {
             fs::copy(done, folder, fs::copy_options::recursive);
             write(folder / "install.json.tmp", "{");
         },
         true},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.name);
        fs::remove_all(data());
        fs::create_directories(resolve::engines_dir(data()));
        fs::create_directories(resolve::models_dir(data()));
        m.leave();
        // The next start: the debris goes, and only a whole install counts.
        resolve::sweep_unfinished(data());
        EXPECT_FALSE(fs::exists(staging));
        EXPECT_FALSE(fs::exists(download));
        EXPECT_FALSE(fs::exists(download::part_path(download)));
        EXPECT_EQ(resolve::find_installed_katago(data()),
                  m.installed ? std::optional(folder / "katago.exe") : std::nullopt);
        if (m.installed)
            continue;
        EXPECT_FALSE(fs::exists(folder));
        // Set Up Analysis offers the download again, and it completes.
        ASSERT_TRUE(install());
        EXPECT_EQ(resolve::find_installed_katago(data()), folder / "katago.exe");
        EXPECT_TRUE(resolve::sweep_unfinished(data()).empty());
    }
}

TEST_F(InstallJobTest, NetworkFailuresAreRetriedAfterOneTwoAndFourSecondsAndChecksumsAreNot) {
    const std::string bytes = "model bytes that arrive at last";
    put("nets/b18.bin.gz", bytes);
    std::atomic<int> calls{0};
    server_.get("/flaky/b18.bin.gz", [&](const httplib::Request& req, httplib::Response& res) {
        const int n = calls++;
        if (n < 3) {
            res.status = 503;
            return;
        }
        LoopbackServer::scripted(200, {}, {bytes})(req, res);
    });
    start_server();
    auto in = input();
    in.model = model();
    in.model->url = server_.url("/flaky/b18.bin.gz");
    in.active_engine = dir_ / "none";  // the pair test is not this case's business
    auto events = run(in);
    EXPECT_EQ(events.lines().at(events.lines().size() - 2), "model done");
    EXPECT_EQ(sleeps_,
              (std::vector<std::chrono::milliseconds>{
                  std::chrono::seconds(1), std::chrono::seconds(2), std::chrono::seconds(4)}));

    // A fourth failure ends the step as a message; a wrong digest is not retried.
    sleeps_.clear();
    calls = -1;
    fs::remove_all(data() / "models");
    events = run(in);
    EXPECT_EQ(events.lines().back(),
              "model failed: http 503 Service Unavailable for " + in.model->url);
    EXPECT_EQ(classify(*events.step_error), StepErrorKind::Message);
    EXPECT_EQ(sleeps_.size(), 3u);
    sleeps_.clear();
    auto damaged = input();
    damaged.model = model();
    damaged.model->sha256 = sha_of("other");
    events = run(damaged);
    EXPECT_EQ(classify(*events.step_error), StepErrorKind::Download);
    EXPECT_TRUE(sleeps_.empty());
    EXPECT_EQ(retry_delay(RetryPolicy{std::chrono::milliseconds::max(), 3}, 2),
              std::chrono::milliseconds::max());
}

// A signed download address, a token in a catalogue's address and a password in an address's
// user part reach no log line at any level and no message: the downloads of a model (with the
// retries the job logs), of a catalogue (the update check's) and of a program refused at once.
TEST_F(InstallJobTest, ASignatureATokenOrAPasswordInAnAddressReachesNoLogLineAndNoMessage) {
    const std::vector<std::string> secrets = {"S1GNATURE-x9", "T0KEN-q7", "PA55WORD-k3"};
    std::mutex mutex;
    std::vector<std::string> lines;
    const log::Sink before = log::set_sink([&](const log::Record& r) {
        std::lock_guard lock(mutex);
        lines.push_back(std::string(r.target) + ": " + std::string(r.message));
    });
    put("katago.zip", "a program");
    put("nets/b18.bin.gz", "a network");
    server_.get("/signed/b18.bin.gz",
                [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    server_.get("/refused/katago.zip",
                [](const httplib::Request&, httplib::Response& res) { res.status = 403; });
    server_.get("/private/stable.json",
                [](const httplib::Request&, httplib::Response& res) { res.status = 401; });
    start_server();
    std::vector<std::string> messages;

    auto in = input();
    in.active_engine = dir_ / "none";
    in.model = model();
    in.model->url = server_.url("/signed/b18.bin.gz?X-Amz-Signature=S1GNATURE-x9&x=1#T0KEN-q7");
    const Outcome model_run = run(in);
    ASSERT_TRUE(model_run.step_error);
    messages.push_back(fmt_install_error(*model_run.step_error));
    EXPECT_EQ(sleeps_.size(), 3u) << "each retry was logged";
    // The address stays named, without its query.
    EXPECT_NE(messages.back().find(server_.url("/signed/b18.bin.gz")), std::string::npos)
        << messages.back();

    auto program = input();
    program.active_engine = dir_ / "none";
    program.engine = build("kata", "katago.zip");
    std::string with_user = server_.url("/refused/katago.zip?token=T0KEN-q7");
    with_user.insert(with_user.find("//") + 2, "ann:PA55WORD-k3@");
    program.engine->url = with_user;
    const Outcome program_run = run(program);
    ASSERT_TRUE(program_run.step_error);
    messages.push_back(fmt_install_error(*program_run.step_error));

    CatalogSource catalogue = input().source;
    catalogue.engine_manifest_url = server_.url("/private/stable.json?access_token=T0KEN-q7");
    const auto manifest = fetch_engine_manifest(catalogue);
    ASSERT_FALSE(manifest);
    messages.push_back(fmt_install_error(manifest.error()));

    log::set_sink(before);
    std::lock_guard lock(mutex);
    EXPECT_FALSE(lines.empty());
    for (const std::string& secret : secrets) {
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const std::string& m : messages)
            EXPECT_EQ(m.find(secret), std::string::npos) << m;
    }
    EXPECT_EQ(http::address_shown("https://ann:pw@host:8/a/b.bin?sig=x#y"),
              "https://host:8/a/b.bin");
    EXPECT_EQ(http::address_shown("https://host/a@b/c"), "https://host/a@b/c");
    EXPECT_EQ(http::address_shown("file:///tmp/m.bin.gz"), "file:///tmp/m.bin.gz");
}

TEST_F(InstallJobTest, AFailedSmokeTestLeavesTheBuildUnverifiedAndTheOldPairInPlace) {
    put("katago-eigen.zip", zip_of({{"katago", standin_bytes()}}));
    put("nets/b18.bin.gz", "model bytes");
    start_server();
    const std::pair<std::string, std::string> faults[] = {
        {"standinHangBeforeReady", "engine did not answer within 1s"},
        {"standinVersionError", "engine error: simulated version error"},
    };
    for (const auto& [fault, text] : faults) {
        SCOPED_TRACE(fault);
        auto in = input();
        in.engine = build("eigen-" + fault, "katago-eigen.zip");
        in.engine->env[fault] = "1";
        in.model = model();
        in.smoke_timeout = std::chrono::seconds(1);
        const auto events = run(in);
        EXPECT_EQ(events.lines().back(), "finished failed");
        const auto* smoke = std::get_if<job_failure::Smoke>(&*events.failure);
        ASSERT_TRUE(smoke);
        EXPECT_EQ(smoke::fmt_smoke_error(smoke->error), text);
        const auto record = read_engine_record(resolve::engine_dir(data(), in.engine->id));
        ASSERT_TRUE(record);
        EXPECT_FALSE(record->verified);
    }
}

TEST_F(InstallJobTest, ThePairTestedIsTheJobsOwnOrTheJobFails) {
    put("katago-eigen.zip", zip_of({{"katago", standin_bytes()}}));
    put("nets/b18.bin.gz", "model bytes");
    start_server();
    auto first = input();
    first.engine = build("eigen-1", "katago-eigen.zip");
    first.model = model();
    ASSERT_EQ(run(first).lines().back(), "finished");

    // The active engine's file is gone: the installed one would be found instead.
    auto in = input();
    in.installed_model = data() / "models" / "b18.bin.gz";
    in.active_engine = dir_ / "gone" / "katago";
    auto events = run(in);
    ASSERT_TRUE(events.failure);
    EXPECT_EQ(*events.failure, JobFailure(job_failure::Command{"no KataGo binary found"}));

    in.active_engine = resolve::engine_dir(data(), "eigen-1") / "katago.exe";
    in.installed_model = data() / "models" / "gone.bin.gz";
    events = run(in);
    ASSERT_TRUE(events.failure);
    EXPECT_EQ(*events.failure, JobFailure(job_failure::Command{"no model found"}));

    in.active_engine.reset();
    events = run(in);
    EXPECT_EQ(*events.failure, JobFailure(job_failure::NoPair{}));
}

TEST_F(InstallJobTest, ANewJobStartsOnlyOnceTheStoppedOneHasEndedAndTheStoppedOneSaysNothing) {
    put("nets/b18.bin.gz", "model bytes");
    std::atomic<bool>& released = server_.released();
    server_.get("/slow/b18.bin.gz", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/octet-stream", [&](size_t, httplib::DataSink& sink) {
                sink.write("partial", 7);
                while (!released)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
    });
    start_server();
    auto slow = input();
    slow.model = model();
    slow.model->url = server_.url("/slow/b18.bin.gz");
    auto first = std::make_shared<Recorder>();
    JobRunner runner;
    runner.start(rt_->handle(), slow, first);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (first->seen().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(runner.running());

    auto quick = input();
    quick.model = model();
    auto second = std::make_shared<Recorder>();
    runner.start(rt_->handle(), quick, second);
    // The first job ended before the second began: it said nothing after its progress, and
    // its partial file was left for a later attempt, not shared.
    EXPECT_EQ(first->seen(), std::vector<std::string>{"progress model"});
    released = true;
    while (runner.running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto lines = second->seen();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "model done");
}

TEST_F(InstallJobTest, AKillNineAtTenMomentsOfARealInstallLeavesTheEngineOrNothing) {
    // A real install in a child process, against an archive served piece by piece, killed
    // by the server at chosen pieces or by the test when the staging folder reaches a state.
    const std::string program = noise(1024 * 1024);
    const std::string archive = zip_of({{"katago", program}, {"docs/readme.txt", "read me"}});
    put("slow.zip", archive);
    put("rt.tar.xz", tar_xz_of({{"pkg/lib/libkata.so", "runtime"}}));
    constexpr std::size_t PIECE = 16 * 1024;
    const int pieces = static_cast<int>((archive.size() + PIECE - 1) / PIECE);
    std::atomic<pid_t> child{0};
    std::atomic<int> kill_at_piece{-1};
    std::atomic<bool> kill_at_component{false};
    const auto kill_child = [&] {
        if (const pid_t pid = child.exchange(0); pid > 0)
            ::kill(pid, SIGKILL);
    };
    server_.get("/slow/slow.zip", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/zip", [&](size_t, httplib::DataSink& sink) {
            for (int i = 0; i < pieces; ++i) {
                if (i == kill_at_piece) {
                    kill_child();
                    return false;
                }
                const std::size_t at = static_cast<std::size_t>(i) * PIECE;
                if (!sink.write(archive.data() + at, std::min(PIECE, archive.size() - at)))
                    return false;
            }
            LoopbackServer::end_chunks(sink);
            return true;
        });
    });
    server_.get("/slow/rt.tar.xz", [&](const httplib::Request& req, httplib::Response& res) {
        if (kill_at_component)
            kill_child();
        LoopbackServer::scripted(200, {}, {files_.at("rt.tar.xz")})(req, res);
    });
    start_server();
    auto in = input();
    auto b = build("eigen-1", "slow.zip");
    b.url = server_.url("/slow/slow.zip");
    b.components = {runtime_component()};
    b.components[0].url = server_.url("/slow/rt.tar.xz");
    if (const char* order = std::getenv(INSTALL_CHILD_ORDER))
        run_install_child(order, in.source, b);
    const fs::path folder = resolve::engine_dir(data(), "eigen-1");
    const fs::path staging = resolve::staging_dir(data(), "eigen-1");
    const fs::path order = dir_ / "install-child.txt";
    std::ofstream(order) << data().string() << '\n'
                         << b.url << '\n'
                         << b.sha256 << '\n'
                         << b.size << '\n'
                         << b.components[0].url << '\n'
                         << b.components[0].sha256 << '\n'
                         << b.components[0].size << '\n';

    struct Moment {
        const char* name;
        int piece;          // the server kills before this piece; -1: not by a piece
        bool at_component;  // the server kills when the component is asked for
        fs::path appears;   // the test kills once this path exists; empty: not so
    };

    const Moment moments[] = {
        {"asked for the archive", 0, false, {}},
        {"first piece in", 1, false, {}},
        {"half the archive in", pieces / 2, false, {}},
        {"all but the last piece", pieces - 1, false, {}},
        {"program unpacking", -1, false, staging / "katago.exe"},
        {"asked for the component", -1, true, {}},
        {"component linked", -1, false, staging / "libkata.so"},
        {"record written", -1, false, staging / "install.json"},
        {"in place", -1, false, folder / "install.json"},
        {"after the end", -1, false, {}},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.name);
        fs::remove_all(data());
        kill_at_piece = m.piece;
        kill_at_component = m.at_component;
        // The child starts once its number is known to the server's handlers.
        int go[2];
        ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
        // This test program started afresh runs one install, held until a byte comes on `go`.
        const pid_t pid =
            moriv::fixtures::spawn_current_test(INSTALL_CHILD_ORDER, order.string(), {go[0]});
        ASSERT_GT(pid, 0);
        child = pid;
        ::close(go[0]);
        ASSERT_EQ(::write(go[1], "g", 1), 1);
        ::close(go[1]);
        int status = 0;
        bool ended = false;
        if (!m.appears.empty()) {
            std::error_code ec;
            while (!fs::exists(m.appears, ec) && !ended)
                if (::waitpid(pid, &status, WNOHANG) == pid) {
                    ended = true;
                    child = 0;  // reaped: its number may be another's now
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            kill_child();
        }
        if (!ended)
            ::waitpid(pid, &status, 0);
        child = 0;
        fs::remove_all(folder_of(pid));  // the child's own, left by the kill
        kill_at_piece = -1;
        kill_at_component = false;

        // The next start: what is left is a whole engine or nothing, and no debris.
        resolve::sweep_unfinished(data());
        const auto found = resolve::find_installed_katago(data());
        if (found) {
            EXPECT_EQ(*found, folder / "katago.exe");
            EXPECT_EQ(file_bytes(*found), program);
            EXPECT_EQ(file_bytes(folder / "libkata.so"), "runtime");
        } else {
            EXPECT_FALSE(fs::exists(folder));
        }
        for (const auto& e : fs::directory_iterator(resolve::engines_dir(data())))
            EXPECT_EQ(e.path(), folder);
        // Set Up Analysis installs it (again), and nothing is left to sweep.
        const auto again = install_engine(in.source, b, std::nullopt, nullptr);
        ASSERT_TRUE(again) << fmt_install_error(again.error());
        EXPECT_EQ(resolve::find_installed_katago(data()), folder / "katago.exe");
        EXPECT_TRUE(resolve::sweep_unfinished(data()).empty());
    }
}

}  // namespace
}  // namespace moriv::engine::install
