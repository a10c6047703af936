// The signed catalogues fetched from a loopback server, signed at test time with a throwaway
// key: accepted only when verified, addresses made absolute, the model catalogue kept.
#include "moriv/engine/catalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "loopback_server.h"
#include "test_key.h"

namespace moriv::engine::install {
namespace {

namespace fs = std::filesystem;
using moriv_test::LoopbackServer;

// The two addresses are relative in different ways: "katago-eigen.zip" belongs beside the
// catalogue, under /katago/, while "/c/c1.tar.xz" starts at the server's root.
const std::string ENGINE_CATALOG =
    R"({"manifest_version":1,"engines":[{"id":"b1","version":"1.15.3","backend":"eigen",)"
    R"("os":"linux","arch":"x64","url":"katago-eigen.zip","sha256":"00","size":1,)"
    R"("executable":"katago","components":[{"id":"c1","name":"C","url":"/c/c1.tar.xz",)"
    R"("sha256":"11","size":2,"license":{"name":"L","url":"https://l"},"files":[]}]}]})";
// The line break at the end is part of the signed bytes, so a copy that was parsed and written out
// again would not compare equal to it.
const std::string MODEL_CATALOG =
    R"({"manifest_version":1,"models":[{"id":"m1","upload_time":"t","recommended":true,)"
    R"("url":"nets/m1.bin.gz","sha256":"22","size":3}]})"
    "\n";

class CatalogTest : public ::testing::Test {
protected:
    // A folder per process and test, emptied first, so that a models.json found later can only
    // come from the test itself.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-catalog-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override { fs::remove_all(dir_); }

    // Serves each (path, body) pair and, unless told otherwise, its signature at path.sig.
    void serve(LoopbackServer& server,
               const std::vector<std::pair<std::string, std::string>>& files) {
        // Just the listed paths are registered, so a signature is served only when the caller
        // lists it as a file of its own; leaving it out is how the tests get a 404. Each handler
        // takes a copy of its body, because it answers from the server's threads while the list
        // may be a temporary of the caller.
        for (const auto& [path, body] : files)
            server.get(path, [body = body](const httplib::Request&, httplib::Response& res) {
                res.set_content(body, "application/json");
            });
        server.start();
    }

    // Points both catalogue addresses at the test server, with "stable" as the engine channel, and
    // trusts the fixture's key alone. Tests that need other keys or limits change the returned
    // copy.
    CatalogSource source(const LoopbackServer& server) const {
        auto s = CatalogSource::make(dir_, engine_catalog_url(server.url(""), "stable"),
                                     model_catalog_url(server.url("")));
        s.keys = {key_.public_key()};
        return s;
    }

    std::string sig(std::string_view bytes) const {
        return moriv_test::signature_text(key_, bytes);
    }

    // The raw bytes of the kept model catalogue, with nothing translated; a file that isn't there
    // reads as an empty string.
    std::string kept() const {
        std::ifstream in(dir_ / "models.json", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
    moriv_test::TestKey key_;
};

// Fetches the engines first and checks that this writes no models.json, which has to happen before
// the model fetch creates it.
TEST_F(CatalogTest, VerifiedCataloguesComeBackWithAbsoluteAddressesAndTheModelsAreKept) {
    LoopbackServer server;
    serve(server, {{"/katago/stable.json", ENGINE_CATALOG},
                   {"/katago/stable.json.sig", sig(ENGINE_CATALOG)},
                   {"/katago/models.json", MODEL_CATALOG},
                   // a trailing line break in the signature file is allowed
                   {"/katago/models.json.sig", sig(MODEL_CATALOG) + "\n"}});
    const auto src = source(server);
    const auto engines = fetch_engine_manifest(src);
    ASSERT_TRUE(engines) << fmt_install_error(engines.error());
    EXPECT_EQ(engines->engines.at(0).url, server.url("/katago/katago-eigen.zip"));
    EXPECT_EQ(engines->engines.at(0).components.at(0).url, server.url("/c/c1.tar.xz"));
    EXPECT_FALSE(fs::exists(dir_ / "models.json"));

    const auto models = fetch_model_manifest(src);
    ASSERT_TRUE(models) << fmt_install_error(models.error());
    EXPECT_EQ(models->models.at(0).url, server.url("/katago/nets/m1.bin.gz"));
    EXPECT_EQ(kept(), MODEL_CATALOG);  // the bytes as served, addresses as written
}

// Each case spoils one thing about an otherwise good model catalogue, and each must end with an
// error and no file kept.
TEST_F(CatalogTest, HostileOrMissingSignaturesRefuseTheCatalogueAndKeepNothing) {
    std::string flipped = sig(MODEL_CATALOG);
    // Picks a letter that differs from the one in place, so the signature is changed whatever it
    // held there.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    std::string changed = MODEL_CATALOG;
    // Only a file name inside a string changes, so the text is still well-formed JSON and the
    // signature is what must refuse it.
    changed.replace(changed.find("m1.bin.gz"), 9, "evil.bin");

    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> files;
        // False empties the list of trusted keys after the source is built, which leaves a correct
        // signature with no key to match.
        bool trusted = true;
        // Only the start is compared because a 404 message goes on with the address, and that
        // contains the server's own address.
        std::string error;  // the start of the plain text
    };

    const std::vector<Case> cases = {
        {"a flipped signature byte",
         {{"/katago/models.json", MODEL_CATALOG}, {"/katago/models.json.sig", flipped}},
         true,
         "signature"},
        {"changed after signing",
         {{"/katago/models.json", changed}, {"/katago/models.json.sig", sig(MODEL_CATALOG)}},
         true,
         "signature does not match"},
        {"no .sig", {{"/katago/models.json", MODEL_CATALOG}}, true, "http 404 Not Found for "},
        {"no trusted key",
         {{"/katago/models.json", MODEL_CATALOG}, {"/katago/models.json.sig", sig(MODEL_CATALOG)}},
         false,
         "signature does not match"},
        {"no catalogue", {}, true, "http 404 Not Found for "},
    };
    // Every case gets its own server, but the folder is shared, so a file kept by one case would
    // also fail the cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        serve(server, c.files);
        auto src = source(server);
        if (!c.trusted)
            src.keys.clear();
        const auto r = fetch_model_manifest(src);
        ASSERT_FALSE(r);
        EXPECT_TRUE(fmt_install_error(r.error()).starts_with(c.error))
            << fmt_install_error(r.error());
        EXPECT_FALSE(fs::exists(dir_ / "models.json"));
    }
}

TEST_F(CatalogTest, AModelCatalogueIsStillAcceptedWhenItCannotBeKept) {
    LoopbackServer server;
    serve(server, {{"/katago/models.json", MODEL_CATALOG},
                   {"/katago/models.json.sig", sig(MODEL_CATALOG)}});
    // Writing the kept copy can't succeed over a folder of that name, yet the fetch must still
    // give its result: keeping the catalogue is an extra, not a condition.
    fs::create_directories(dir_ / "models.json");  // a folder where the file would go
    EXPECT_TRUE(fetch_model_manifest(source(server)));
}

// One fetch asks for the models alone and one for both, with the engine side failing, to show that
// neither result holds back or spoils the other.
TEST_F(CatalogTest, BothCataloguesAreFetchedSideBySideAndEachResultStandsAlone) {
    // Notes each result as one line of text. The vector has no lock, so this relies on the two
    // calls not overlapping and on both being over when fetch_catalogs returns.
    struct Sink final : CatalogSink {
        void engines(Result<manifest::EngineManifest, InstallError> r) override {
            seen.push_back(r ? "engines" : "engines failed: " + fmt_install_error(r.error()));
        }

        void models(Result<manifest::ModelManifest, InstallError> r) override {
            seen.push_back(r ? "models" : "models failed");
        }

        std::vector<std::string> seen;
    };

    LoopbackServer server;
    // The engine catalogue's signature is missing; the models' is good.
    serve(server, {{"/katago/stable.json", ENGINE_CATALOG},
                   {"/katago/models.json", MODEL_CATALOG},
                   {"/katago/models.json.sig", sig(MODEL_CATALOG)}});
    const auto src = source(server);
    Sink alone;
    // With the engines switched off their callback isn't called at all, not even with an error, so
    // one line is expected.
    fetch_catalogs(src, false, true, alone);
    EXPECT_EQ(alone.seen, std::vector<std::string>{"models"});
    Sink both;
    fetch_catalogs(src, true, true, both);
    // Either fetch may finish first, so the lines are sorted before comparing; "engines failed"
    // then comes ahead of "models".
    std::sort(both.seen.begin(), both.seen.end());
    EXPECT_EQ(both.seen, (std::vector<std::string>{"engines failed: http 404 Not Found for " +
                                                       server.url("/katago/stable.json.sig"),
                                                   "models"}));
}

// Two ways for an answer never to finish: data that keeps coming is stopped by its size, and a
// connection that goes quiet is stopped by time.
TEST_F(CatalogTest, AnswersWithoutEndAreCutAtTheLimitAndSilentOnesAtTheIdleLimit) {
    // Declared ahead of the server so that they are destroyed after it, as its handlers hold
    // references to them.
    std::atomic<std::uint64_t> sent{0}, quiet{0};  // written by the server's threads until it goes
    LoopbackServer server;
    server.get("/katago/stable.json", server.endless(64 * 1024, false, sent));
    server.get("/katago/models.json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(MODEL_CATALOG, "application/json");
    });
    server.get("/katago/models.json.sig", server.endless(10, true, quiet));
    server.start();
    auto s = source(server);
    // Limits of seconds take the place of the default half minute of silence, so the quiet
    // signature fails quickly.
    s.client =
        http::make_client({}, http::TimeLimits{std::chrono::seconds(5), std::chrono::seconds(1)});
    // The endless catalogue: nothing past the limit is held, and the answer says why.
    const auto engines = fetch_engine_manifest(s);
    ASSERT_FALSE(engines);
    // The error carries the limit itself, so the message can tell the user how much was allowed.
    EXPECT_EQ(engines.error(), InstallError(install_error::TooLarge{ANSWER_LIMIT}));
    // A signature that starts and then falls silent ends within the idle limit.
    const auto models = fetch_model_manifest(s);
    ASSERT_FALSE(models);
    EXPECT_TRUE(std::holds_alternative<install_error::Http>(models.error()))
        << fmt_install_error(models.error());
    EXPECT_FALSE(fs::exists(dir_ / "models.json"));
    server.released() = true;
}

// Stops a transfer that is already under way from another thread, well before the default time
// limit would end it.
TEST_F(CatalogTest, TheProgramsExitEndsAFetchThatWaitsOnASilentServer) {
    LoopbackServer server;
    std::atomic<bool> asked{false};
    server.get("/katago/stable.json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [&](size_t, httplib::DataSink&) {
            // Tells the test that the request has reached the server. Stopping before that would
            // not show that a waiting fetch is interrupted.
            asked = true;
            while (!server.released())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return false;
        });
    });
    server.start();
    const auto s = source(server);  // the default limits: half a minute of silence
    // Empty until the fetching thread fills it; it is read only after the join, so it needs no
    // lock.
    std::optional<Result<std::string, InstallError>> got;
    std::thread fetch([&] { got.emplace(fetch_bytes(s, s.engine_manifest_url)); });
    while (!asked)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The switch applies to the whole process. The join comes before it is turned off again, since
    // a fetch that had not yet noticed it would go on waiting for the silent server, and leaving
    // it on would stop the fetches of later tests.
    http::stop_transfers(true);
    fetch.join();
    http::stop_transfers(false);
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got);
    // Later fetches run again.
    server.released() = true;
}

TEST(DownloadServer, OnlyHttpsOrAPlainLoopbackAddressIsAccepted) {
    const std::pair<std::string_view, bool> cases[] = {
        {"https://downloads.example.org", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:80/", true},
        {"http://[::1]:9000", true},
        {"http://example.org:80", false},
        {"http://127.0.0.1", false},
        {"http://127.0.0.1.evil.org:80", false},
        {"ftp://127.0.0.1:21", false},
        {"https://", false},
        {"http://128.0.0.1:80", false},
    };
    for (const auto& [address, ok] : cases)
        EXPECT_EQ(acceptable_server(address), ok) << address;
    ::setenv("MORIV_DOWNLOAD_SERVER", "http://127.0.0.1:4000/", 1);
    // The trailing slash is dropped, so that adding "/katago/beta.json" doesn't give a double one.
    EXPECT_EQ(download_server(), "http://127.0.0.1:4000");
    EXPECT_EQ(engine_catalog_url(*download_server(), "beta"),
              "http://127.0.0.1:4000/katago/beta.json");
    ::setenv("MORIV_DOWNLOAD_SERVER", "http://example.org:80", 1);
    // An address that isn't acceptable is not used even when the environment sets it. The variable
    // is shared by the whole process, so it is removed afterwards.
    EXPECT_NE(download_server(), "http://example.org:80");
    ::unsetenv("MORIV_DOWNLOAD_SERVER");
}

}  // namespace
}  // namespace moriv::engine::install
