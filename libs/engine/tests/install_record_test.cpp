// Install records read back, the rules by which a folder or file counts as installed, the
// verified mark, removals and the temporary-file write.
#include "moriv/engine/install_record.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace moriv::engine::install {
namespace {

namespace fs = std::filesystem;

// Gives each test its own root folder, holding the `engines` and `models` subfolders that the
// calls under test expect below the root passed to them. The process id and test name in the path
// keep test binaries that run side by side apart.
class InstallRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-record-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that died before TearDown may have left a folder of
        // this very name; stale records in it would change the results.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "engines");
        fs::create_directories(dir_ / "models");
    }

    // Runs even when a failed ASSERT leaves the test body early, so a failure leaves no folder
    // behind.
    void TearDown() override { fs::remove_all(dir_); }

    // Creates missing parents and replaces any earlier content. The stream is a temporary, closed
    // at the end of its statement, so the bytes are on file before the next call reads them.
    void put(const fs::path& p, std::string_view bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // A file that can't be opened reads as an empty string, so comparing with non-empty text also
    // proves that the file exists.
    std::string text_of(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

TEST(InstallRecordRead, RefusesRecordsThatLackAFieldOrHoldTheWrongKind) {
    // Leaves out build, priority, requires, config, env and components: these may be absent and
    // then take their defaults, as the checks on build and components show.
    const std::string_view minimal =
        R"({"id":"a","version":"1.0.0","backend":"cuda","executable":"/e/a/katago.exe",)"
        R"("installed_at":5,"verified":false})";
    const auto ok = installed_engine_from_slice(minimal);
    ASSERT_TRUE(ok) << moriv::json::display(ok.error());
    EXPECT_EQ(ok->build, 0u);
    EXPECT_TRUE(ok->components.empty());

    struct Case {
        std::string_view name;
        std::string text;
        bool reads;
    };

    // Left without its closing brace so that each case can append further keys and close the
    // object itself.
    const std::string head = R"({"id":"a","version":"1.0.0","backend":"vulkan","executable":"x",)"
                             R"("installed_at":5)";
    // The unknown backend must stay first, since `cases[0]` is read again below. An optional key
    // may be absent but not null, as build shows. 3000000000 would fit 32 unsigned bits but
    // exceeds the signed maximum of 2147483647. The array form lists the values by position, in
    // the order in which the keys are written back.
    const Case cases[] = {
        {"an unknown backend and key", head + R"(,"verified":true,"extra":[1]})", true},
        {"verified missing", head + "}", false},
        {"verified null", head + R"(,"verified":null})", false},
        {"build null", head + R"(,"verified":true,"build":null})", false},
        {"verified twice", head + R"(,"verified":true,"verified":true})", false},
        {"priority out of range", head + R"(,"verified":true,"priority":3000000000})", false},
        {"text after the value", head + R"(,"verified":true} x)", false},
        {"array form",
         R"(["a","1.0.0",0,0,"eigen",[],"x",5,true,{},{"P":"{engine_dir}/lib"},["c"]])", true},
        {"not a record", "[]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(installed_engine_from_slice(c.text).has_value(), c.reads) << c.name;
    EXPECT_EQ(installed_engine_from_slice(cases[0].text)->backend, manifest::BuildBackend::Unknown);
    // Of a model record's four fields the last is absent here, and it has no default.
    EXPECT_FALSE(installed_model_from_slice(R"({"id":"m","file":"f","installed_at":1})"));
}

TEST_F(InstallRecordTest, SetVerifiedWritesEveryKeyBackWithTheMarkOn) {
    put(dir_ / "engines" / "b1" / "install.json",
        R"({"id":"b1","version":"1.2.3","backend":"vulkan","executable":"/x/katago.exe",)"
        R"("installed_at":7,"verified":false,"dropped":1})");
    ASSERT_TRUE(set_verified(dir_, "b1"));
    // Compares the whole text, so key order, indentation and the missing final newline are all
    // fixed. "vulkan" isn't a known backend: it reads as Unknown and goes back as "unknown", while
    // the key "dropped" is lost.
    EXPECT_EQ(text_of(dir_ / "engines" / "b1" / "install.json"),
              "{\n"
              "  \"id\": \"b1\",\n"
              "  \"version\": \"1.2.3\",\n"
              "  \"build\": 0,\n"
              "  \"priority\": 0,\n"
              "  \"backend\": \"unknown\",\n"
              "  \"requires\": [],\n"
              "  \"executable\": \"/x/katago.exe\",\n"
              "  \"installed_at\": 7,\n"
              "  \"verified\": true,\n"
              "  \"config\": {},\n"
              "  \"env\": {},\n"
              "  \"components\": []\n"
              "}");
    EXPECT_FALSE(fs::exists(dir_ / "engines" / "b1" / "install.json.tmp"));

    // A record that does not parse is left as it is.
    put(dir_ / "engines" / "b2" / "install.json", "{broken");
    EXPECT_FALSE(set_verified(dir_, "b2"));
    EXPECT_EQ(text_of(dir_ / "engines" / "b2" / "install.json"), "{broken");
    EXPECT_FALSE(set_verified(dir_, "absent"));
    const auto unsafe = set_verified(dir_, "..");
    ASSERT_FALSE(unsafe);
    EXPECT_EQ(unsafe.error().message, "unsafe engine id ..");
}

TEST_F(InstallRecordTest, AFolderOrFileCountsAsInstalledOnlyWithAMatchingRecord) {
    InstalledEngine e;
    e.id = "good";
    e.version = "1.0.0";
    // This executable is never created, yet the record reads back below: a missing executable
    // doesn't stop a folder from counting.
    e.executable = dir_ / "engines" / "good" / "katago.exe";
    fs::create_directories(dir_ / "engines" / "good");
    ASSERT_TRUE(write_engine_record(dir_, e));
    EXPECT_EQ(read_engine_record(dir_ / "engines" / "good"), e);
    // The record's bytes stay the same; only the folder name stops matching the id "good".
    fs::rename(dir_ / "engines" / "good", dir_ / "engines" / "renamed");
    EXPECT_EQ(read_engine_record(dir_ / "engines" / "renamed"), std::nullopt);

    const fs::path file = dir_ / "models" / "net.bin.gz";
    put(file, "net");
    InstalledModel m{"net", file, 3, "ab"};
    ASSERT_TRUE(write_model_record(dir_, m));
    EXPECT_EQ(read_model_record(dir_ / "models" / "net.json"), m);
    // The extension differs only in case, which needs a case-sensitive file system; elsewhere both
    // names are one file and copy_file throws.
    fs::copy_file(dir_ / "models" / "net.json", dir_ / "models" / "net.JSON");
    // Still holds the id "net", which no longer matches the file name.
    fs::copy_file(dir_ / "models" / "net.json", dir_ / "models" / "other.json");
    EXPECT_EQ(read_model_record(dir_ / "models" / "net.JSON"), std::nullopt);
    EXPECT_EQ(read_model_record(dir_ / "models" / "other.json"), std::nullopt);
    fs::remove(file);
    EXPECT_EQ(read_model_record(dir_ / "models" / "net.json"), std::nullopt);
}

TEST_F(InstallRecordTest, RemovalsStayInsideTheirFolders) {
    put(dir_ / "engines" / "e" / "katago.exe", "x");
    ASSERT_TRUE(remove_engine(dir_, "e"));
    EXPECT_FALSE(fs::exists(dir_ / "engines" / "e"));
    const auto missing = remove_engine(dir_, "e");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, std::errc::no_such_file_or_directory);
    // Joined to the engines folder, ".." would name the root, "a/b" a nested folder and "" the
    // engines folder itself.
    for (const std::string_view id : {"..", "a/b", ""}) {
        const auto r = remove_engine(dir_, id);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().message, "unsafe engine id " + std::string(id));
    }
    EXPECT_TRUE(fs::exists(dir_ / "engines"));

    const fs::path inside = dir_ / "models" / "in.bin.gz";
    const fs::path outside = dir_ / "elsewhere.bin.gz";
    put(inside, "in");
    put(outside, "out");
    ASSERT_TRUE(write_model_record(dir_, InstalledModel{"in", inside, 1, "a"}));
    ASSERT_TRUE(write_model_record(dir_, InstalledModel{"out", outside, 1, "a"}));
    ASSERT_TRUE(remove_model(dir_, "in"));
    // Succeeds although the model file lies outside `models`: the record goes and the file stays.
    ASSERT_TRUE(remove_model(dir_, "out"));
    EXPECT_FALSE(fs::exists(inside));
    EXPECT_TRUE(fs::exists(outside));  // not ours to delete
    EXPECT_FALSE(fs::exists(dir_ / "models" / "in.json"));
    EXPECT_FALSE(fs::exists(dir_ / "models" / "out.json"));
    EXPECT_FALSE(remove_model(dir_, "out"));
}

TEST_F(InstallRecordTest, WriteAtomicReplacesWholeOrLeavesTheOldRecordAndNoTemporaryFile) {
    put(dir_ / "r.json", "old");
    // A record its owner made read-only is refused, even for root, before anything moves.
    fs::permissions(dir_ / "r.json", fs::perms::owner_read | fs::perms::group_read);
    const auto refused = write_atomic(dir_ / "r.json", "new");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("r.json"), std::string::npos) << refused.error().message;
    EXPECT_EQ(text_of(dir_ / "r.json"), "old");
    fs::permissions(dir_ / "r.json", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(write_atomic(dir_ / "r.json", "new"));
    EXPECT_EQ(text_of(dir_ / "r.json"), "new");
    // Looks once after both writes, so it covers the refused one as well as the successful one.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
    // std::filesystem gives ".." as the filename() of this path, so a test for an empty name alone
    // wouldn't refuse it.
    const auto nameless = write_atomic(dir_ / "..", "x");
    ASSERT_FALSE(nameless);
    EXPECT_TRUE(nameless.error().message.starts_with("no file name in "))
        << nameless.error().message;
}

}  // namespace
}  // namespace moriv::engine::install
