// The installer's bundle: signed catalogues and checked files come out as records with
// "file:" addresses, a file of the wrong size or digest is set aside, and the rest install
// through the job with no network at all.
#include "moriv/engine/bundle.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include "moriv/engine/install_job.h"
#include "moriv/engine/resolve.h"

#include "archive_builder.h"
#include "test_key.h"

namespace moriv::engine::install {
namespace {

namespace fs = std::filesystem;

// Gives the SHA-256 of the bytes as hex text, the form the catalogues' "sha256" fields are written
// in here.
std::string bundle_sha(std::string_view bytes) {
    unsigned char digest[32] = {};
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_sha256(), nullptr);
    return download::hex_digest(digest);
}

// Read whole through the stream's buffer: the stand-in is tens of megabytes, which a
// character-by-character read takes seconds over in a sanitized build.
std::string bundle_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

// Keeps the job's milestones as short lines so that a test can compare the whole sequence at once.
// Download progress is dropped, since how often it is reported is no part of what is compared.
class BundleEvents final : public JobEvents {
public:
    void progress(AssetKind, const DownloadProgress&) override {}

    void step_done(AssetKind kind, const Result<fs::path, InstallError>& r) override {
        lines.push_back(std::string(asset_name(kind)) + (r ? " done" : " failed"));
    }

    void finished(const Result<smoke::SmokeReport, JobFailure>& r) override {
        lines.push_back(r ? "finished" : "finished failed");
    }

    std::vector<std::string> lines;
};

class BundleTest : public ::testing::Test {
protected:
    // The process id and the test's name make the folder unique, so tests run in parallel don't
    // share files, and leftovers under the same name are removed first. The zip has to be written
    // before the catalogue text is put together, because its size and digest go into that text.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-bundle-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(bundle() / "engines");
        fs::create_directories(bundle() / "models");
        const fs::path zip = bundle() / "engines" / "eigen-1.zip";
        // The single entry is called "katago" to agree with the "executable" that build() writes
        // into the catalogue.
        moriv_test::write_archive(zip, {{"katago", bundle_bytes(MORIV_STANDIN_PATH)}}, true);
        const std::string archive = bundle_bytes(zip);
        std::ofstream(bundle() / "engines" / "short.zip") << "short";
        std::ofstream(bundle() / "models" / "b18.bin.gz") << "model";
        // The digest given for "short" is right but the size is not: the file holds 5 bytes and
        // the catalogue says 6, so the size alone sets it aside.
        engines_ = R"({"manifest_version":1,"engines":[)" +
                   build("eigen-1", archive.size(), bundle_sha(archive)) + "," +
                   build("short", 6, bundle_sha("short")) + "]}";
        models_ = R"({"manifest_version":1,"models":[{"id":"b18","upload_time":"t","url":)"
                  R"("https://h/v1.16.0-moriv.2/b18.bin.gz","sha256":")" +
                  bundle_sha("model") + R"(","size":5}]})";
        write_bundle();
    }

    void TearDown() override { fs::remove_all(dir_); }

    // One engine record as catalogue JSON. The address ends in the id plus ".zip", the name the
    // file has under engines/, and its folder segment is the release tag the first test expects
    // back.
    static std::string build(const std::string& id, std::size_t size, const std::string& sha) {
        return R"({"id":")" + id +
               R"(","version":"1.16.0","backend":"eigen","os":"linux","arch":"x64",)"
               R"("url":"https://h/v1.16.0-moriv.3/)" +
               id + R"(.zip","sha256":")" + sha + R"(","size":)" + std::to_string(size) +
               R"(,"executable":"katago","env":{"standinTimeScale":"0.05"}})";
    }

    // Writes the index and both catalogues, each with a signature over exactly the bytes written.
    // A second call overwrites all five files, so a test can swap in another index and later
    // return to the default one. The default index names "absent", which no catalogue lists.
    void write_bundle(const std::string& index = R"({"channel":"stable","katago_tag":"t0",)"
                                                 R"("engines":["eigen-1","short","absent"],)"
                                                 R"("model":"b18"})") {
        std::ofstream(bundle() / "bundle.json") << index;
        std::ofstream(bundle() / "engines.json") << engines_;
        std::ofstream(bundle() / "engines.json.sig") << moriv_test::signature_text(key_, engines_);
        std::ofstream(bundle() / "models.json") << models_;
        std::ofstream(bundle() / "models.json.sig") << moriv_test::signature_text(key_, models_);
    }

    fs::path bundle() const { return dir_ / "bundle"; }

    std::vector<manifest::PublicKey> keys() const { return {key_.public_key()}; }

    fs::path dir_;
    // Signs the catalogues and is also what keys() trusts, so a bundle verifies unless a test
    // passes some other key.
    moriv_test::TestKey key_;
    std::string engines_;
    std::string models_;
};

// Follows one bundle from checking through choosing a build to a complete install, and expects
// exactly one of the three listed engines to survive.
TEST_F(BundleTest, CheckedFilesInstallWithNoNetworkAndTheOthersAreSetAside) {
    auto setup = prepare_bundle(bundle(), keys());
    ASSERT_TRUE(setup) << fmt_bundle_error(setup.error());
    ASSERT_EQ(setup->engines.size(), 1u);
    EXPECT_TRUE(setup->engines[0].url.starts_with("file:///")) << setup->engines[0].url;
    ASSERT_EQ(setup->set_aside.size(), 2u);
    // Engines set aside keep the order of the index, so "short" comes before "absent".
    EXPECT_EQ(fmt_bundle_error(setup->set_aside[0].second),
              "short does not match the signed manifest");
    EXPECT_EQ(fmt_bundle_error(setup->set_aside[1].second), "absent is not in the signed manifest");
    // The index says "t0", yet the tag comes from the address of the usable engine; the model's
    // address carries a different one, ending in ".2".
    EXPECT_EQ(setup->katago_tag, "v1.16.0-moriv.3");
    ASSERT_TRUE(setup->model);

    auto machine = detect_machine();
    // Pinned to the system and architecture build() writes, so the choice doesn't depend on the
    // computer running the test.
    machine.os = "linux";
    machine.arch = "x64";
    const auto builds = bundle_builds_for_machine(*setup, machine);
    ASSERT_EQ(builds.size(), 1u);

    JobInput in;
    in.engine = builds[0];
    in.model = setup->model;
    // No server anywhere: a network download would fail.
    in.source = CatalogSource{dir_ / "data",
                              "https://127.0.0.1:1/e.json",
                              "https://127.0.0.1:1/m.json",
                              {},
                              http::make_client()};
    in.smoke_timeout = std::chrono::seconds(60);
    auto rt = runtime::Runtime::build(2, 2);
    ASSERT_TRUE(rt);
    BundleEvents events;
    // The wait callback returns at once, so no pause asked for through it costs time. The events
    // are read straight after the call, which relies on the job being over when run_job returns.
    run_job((*rt)->handle(), in, events, [](std::chrono::milliseconds) {}, nullptr);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"engine done", "model done", "finished"}));
    EXPECT_TRUE(read_engine_record(resolve::engine_dir(dir_ / "data", "eigen-1"))->verified);
}

// Three variations of the same bundle: a malformed index and an untrusted key each refuse it
// whole, while a missing model file costs only the model.
TEST_F(BundleTest, AnUnsignedOrUnreadableBundleOffersNothing) {
    // "engines" is a string here instead of a list, so the index itself is refused, and the error
    // names that file.
    write_bundle(R"({"channel":"stable","katago_tag":"t0","engines":"eigen-1","model":"b18"})");
    auto setup = prepare_bundle(bundle(), keys());
    ASSERT_FALSE(setup);
    EXPECT_TRUE(fmt_bundle_error(setup.error()).starts_with("bundle.json: "));

    // The good index goes back first, so that the unknown key is the only thing left to object to.
    write_bundle();
    const moriv_test::TestKey stranger;
    setup = prepare_bundle(bundle(), std::vector<manifest::PublicKey>{stranger.public_key()});
    ASSERT_FALSE(setup);
    EXPECT_EQ(fmt_bundle_error(setup.error()), "signature does not match");

    fs::remove(bundle() / "models" / "b18.bin.gz");
    setup = prepare_bundle(bundle(), keys());
    ASSERT_TRUE(setup);
    EXPECT_FALSE(setup->model);
    EXPECT_EQ(setup->engines.size(), 1u);
}

// The tag is the segment right before the file name, and it counts only in the "-moriv." form:
// "1.16.0" gives nothing, nor does a bare file name without a folder.
TEST(BundleReleaseTag, IsTheFolderSegmentOfAMorivRelease) {
    EXPECT_EQ(release_tag_of_url("https://h/v1.16.0-moriv.2/k.zip"), "v1.16.0-moriv.2");
    EXPECT_EQ(release_tag_of_url("https://h/1.16.0/k.zip"), std::nullopt);
    EXPECT_EQ(release_tag_of_url("k.zip"), std::nullopt);
}

}  // namespace
}  // namespace moriv::engine::install
