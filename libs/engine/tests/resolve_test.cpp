// Finding the program and the model, the prepared launch, the cache size and the stand-by
// engine that takes the place of one that cannot run.
#include "moriv/engine/resolve.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "moriv/engine/install_record.h"
#include "moriv/engine/null_engine.h"
#include "moriv/engine/semver.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives each test a folder of its own, removed before and after it. The data folder handed to the
// code under test is dir_/data; programs and models put beside it in dir_ stand for files the user
// configured, outside the folders that get searched. touch() makes those files, with a chosen time
// where age decides the outcome.
class ResolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name both go into the path, so tests run at the same time
        // in separate processes do not share a folder.
        dir_ = fs::temp_directory_path() /
               ("moriv-resolve-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a killed run may have left a folder of this very name; its
        // files would otherwise count as found programs or models.
        fs::remove_all(dir_);
        // Just the models folder is made ahead. Tests that need engines, components or configs get
        // them from the helpers or from the code under test.
        fs::create_directories(dir_ / "data" / "models");
    }

    void TearDown() override { fs::remove_all(dir_); }

    // Makes a small file with its parent folders and returns its path, so a call can stand where
    // the path is wanted. Without a time the file counts as modified now.
    fs::path touch(const fs::path& p, fs::file_time_type when = fs::file_time_type::clock::now()) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
        // The time is set after the temporary stream has closed at the end of its statement; a
        // write after this would move the time back to now and spoil the tests that compare ages.
        fs::last_write_time(p, when);
        return p;
    }

    fs::path data() const { return dir_ / "data"; }

    fs::path dir_;
};

TEST(NnCacheSizePower, FollowsTheBudgetWithinItsBounds) {
    // The rows fit the largest power p for which 2^p times 3088 bytes stays within the budget,
    // held between 10 and 40. 2048 * 3088 is 6'324'224, so one byte less drops from 11 to 10. For
    // 1 GiB, 2^18 * 3088 is about 810 million and fits, while 2^19 needs about 1.6 billion. A
    // budget of zero still gives 10.
    const std::pair<std::uint64_t, std::uint32_t> cases[] = {
        {0, 10},          {6'324'223, 10},  {6'324'224, 11},  {1ULL << 30, 18},
        {2ULL << 30, 19}, {8ULL << 30, 21}, {1ULL << 62, 40},
    };
    for (auto [bytes, power] : cases)
        EXPECT_EQ(resolve::nn_cache_size_power(bytes), power) << bytes;
}

TEST_F(ResolveTest, AConfiguredProgramWinsAndOneThatIsNoFileFallsToTheSearchPath) {
    const fs::path mine = touch(dir_ / "mine" / "kata");
    const fs::path on_path = touch(dir_ / "bin" / std::string(resolve::KATAGO_FILE));
    // The first part does not exist and must be passed over without ending the search; the program
    // lies in the second.
    const std::string path_text = (dir_ / "nothing").string() + ":" + (dir_ / "bin").string();
    EXPECT_EQ(resolve::find_katago(mine, data(), path_text), mine);
    // A folder is not a program.
    EXPECT_EQ(resolve::find_katago(dir_ / "mine", data(), path_text), on_path);
    EXPECT_EQ(resolve::find_katago(std::nullopt, data(), path_text), on_path);
    // Compared with the result for no path at all rather than with nothing, because a fixed folder
    // is searched as well and what it holds depends on the machine.
    EXPECT_EQ(resolve::search_path((dir_ / "nothing").string()),
              resolve::search_path(std::nullopt));
}

TEST_F(ResolveTest, TheNewestModelFileOfTheFolderIsFoundWhenNoneIsConfigured) {
    const auto now = fs::file_time_type::clock::now();
    touch(data() / "models" / "a.bin.gz", now - 1h);
    const fs::path newer = touch(data() / "models" / "b.txt.gz", now);
    // Both this file and the next are an hour newer than b.txt.gz, so either would win if its name
    // were accepted. That shows the name is filtered before the ages are compared.
    touch(data() / "models" / "c.BIN.GZ", now + 1h);  // letter case counts
    touch(data() / "models" / "d.gz", now + 1h);
    EXPECT_EQ(resolve::find_model(std::nullopt, data()), newer);
    // A configured model that is absent does not end the search here; the newest file of the
    // folder takes its place.
    EXPECT_EQ(resolve::find_model(dir_ / "absent.bin.gz", data()), newer);
    // Two hours old, so older than everything in the folder: it can win only by being configured,
    // not by its age.
    const fs::path mine = touch(dir_ / "my.bin.gz", now - 2h);
    EXPECT_EQ(resolve::find_model(mine, data()), mine);
    EXPECT_EQ(resolve::find_model(std::nullopt, dir_ / "elsewhere"), std::nullopt);
}

TEST_F(ResolveTest, APreparedLaunchNamesTheProgramTheModelTheConfigAndTheOverrides) {
    EngineRunConfig config;
    config.executable = touch(dir_ / "kata");
    config.model = touch(dir_ / "net.bin.gz");
    // The second value carries spaces on both sides, and the expected argument below has it
    // trimmed to 0.
    config.overrides = {{"standinTimeScale", "0.05"}, {"standinLoadDelay", " 0 "}};
    config.nn_cache_power = 19;
    auto spec = resolve::prepare_launch(config, data());
    ASSERT_TRUE(spec) << display(spec.error());
    EXPECT_EQ(spec->program, config.executable->string());
    const fs::path cfg = data() / "configs" / "analysis.cfg";
    // Fatal on purpose: the checks below index up to args[6], which would read past the end of a
    // shorter list.
    ASSERT_EQ(spec->args.size(), 7u);
    EXPECT_EQ(spec->args[0], "analysis");
    EXPECT_EQ(spec->args[2], config.model->string());
    EXPECT_EQ(spec->args[4], cfg.string());
    // All overrides travel in one argument joined by commas: the home folder, the log folder, then
    // the user's pairs in the order given.
    EXPECT_EQ(spec->args[6], "homeDataDir=" + (data() / "katago-home").string() +
                                 ",logDir=" + (data() / "logs").string() +
                                 ",standinTimeScale=0.05,standinLoadDelay=0");
    std::ifstream in(cfg);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cache power goes into the written config file rather than into the override argument, so
    // the file has to be read back to see it.
    EXPECT_NE(text.find("nnCacheSizePowerOfTwo = 19"), std::string::npos) << text;
}

TEST_F(ResolveTest, PreparingFailsWithTheFirstMissingPiece) {
    EngineRunConfig config;
    config.executable = dir_ / "absent";
    // Put back afterwards: the later tests' launchers find `env` and `sleep` on it.
    const char* path = std::getenv("PATH");
    // Copied into a string because the pointer from getenv may no longer hold the old value once
    // setenv has replaced it.
    const std::string saved = path != nullptr ? path : "/usr/bin:/bin";
    ::setenv("PATH", (dir_ / "empty").c_str(), 1);
    // Only this call runs with the changed PATH. The result is checked after PATH is back, since a
    // failing ASSERT returns at once and would leave the changed value to the tests that follow.
    auto r = resolve::prepare_launch(config, data());
    ::setenv("PATH", saved.c_str(), 1);
    // /usr/local/bin is searched too; on these machines it holds no KataGo.
    ASSERT_FALSE(r);
    EXPECT_EQ(display(r.error()), "no KataGo binary found");

    config.executable = touch(dir_ / "kata");
    // The program is now found, so the next missing piece comes to light: with the models folder
    // gone and no model configured, the message names no path.
    fs::remove_all(data() / "models");
    r = resolve::prepare_launch(config, data());
    ASSERT_FALSE(r);
    EXPECT_EQ(display(r.error()), "no model found");
    // A configured network file that is gone is named.
    config.model = dir_ / "gone.bin.gz";
    r = resolve::prepare_launch(config, data());
    ASSERT_FALSE(r);
    EXPECT_EQ(display(r.error()), "no model found at " + (dir_ / "gone.bin.gz").string());
    config.model.reset();

    // A plain file where the data folder should be. There is no model under it either, yet the
    // failure must come out as an io error; just the prefix is compared.
    touch(dir_ / "file-not-folder");
    r = resolve::prepare_launch(config, dir_ / "file-not-folder");
    ASSERT_FALSE(r);
    EXPECT_EQ(display(r.error()).rfind("io: ", 0), 0u) << display(r.error());
}

// Adds engines and models that carry an install record, as opposed to the bare files touch()
// makes. Both helpers write under data(). Calling engine() again with the same id writes that
// engine's record anew, which tests use to change one after the fact.
class InstalledResolveTest : public ResolveTest {
protected:
    // An engine folder with its record and, when `program` is set, the program beside it.
    install::InstalledEngine engine(const std::string& id,
                                    std::uint64_t installed_at,
                                    bool verified,
                                    const std::string& version = "1.0.0",
                                    bool program = true) {
        install::InstalledEngine e;
        e.id = id;
        e.version = version;
        e.backend = manifest::BuildBackend::Eigen;
        // By default the record points into the folder of its own id. Tests that need a mismatch
        // change the path or rename the folder afterwards.
        e.executable = resolve::engine_dir(data(), id) / "katago.exe";
        e.installed_at = installed_at;
        e.verified = verified;
        // Made here as well as by touch(), so the folder is there when the record is written
        // without a program.
        fs::create_directories(resolve::engine_dir(data(), id));
        if (program)
            touch(e.executable);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void and this one returns the engine.
        EXPECT_TRUE(install::write_engine_record(data(), e));
        return e;
    }

    // The file's own time is now, whatever installed_at says, so a test where the file's age
    // matters sets it afterwards. The hash is recorded in capitals, which the comparison with a
    // catalogue's lower-case hash relies on.
    fs::path model(const std::string& id, std::uint64_t installed_at) {
        fs::path file = touch(data() / "models" / (id + ".bin.gz"));
        EXPECT_TRUE(install::write_model_record(data(), {id, file, installed_at, "ABCD"}));
        return file;
    }
};

TEST(SemVer, ReadsStrictlyAndOrdersByPrecedenceThenBuild) {
    // Strict reading: a leading zero is refused in the core (01.2.3) and in a numeric pre-release
    // part (1.2.3-01), and so are empty parts, a v in front, and too few or too many numbers.
    for (const std::string_view bad : {"1.2", "01.2.3", "1.2.3-", "1.2.3-01", "1.2.3+", "v1.2.3",
                                       "1.2.3.4", "1..3", "1.2.3-a..b"})
        EXPECT_FALSE(semver::parse(bad)) << bad;
    // Numeric parts compare as numbers, so beta.2 comes before beta.11 and 1.9.0 before 1.10.0. A
    // pre-release comes before its release. Builds, which precedence alone would leave equal, are
    // ordered here too, giving two different versions a settled order.
    const std::string_view ascending[] = {"1.0.0-alpha",  "1.0.0-alpha.1", "1.0.0-alpha.beta",
                                          "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1",
                                          "1.0.0",        "1.0.0+build.1", "1.0.0+build.2",
                                          "1.9.0",        "1.10.0",        "2.0.0"};
    // Neighbours are compared in both directions, so a comparison that answers "less" whichever
    // way round it is asked fails.
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        const auto a = semver::parse(ascending[i]), b = semver::parse(ascending[i + 1]);
        ASSERT_TRUE(a && b) << ascending[i];
        EXPECT_TRUE(semver::compare(*a, *b) < 0) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_TRUE(semver::compare(*b, *a) > 0) << ascending[i];
    }
}

// Install time decides first, then version, then id, each from high to low. Of the four installed
// at 20, z-same and v-high share 1.10.0 and are split by id, 1.9.0 follows, and 1.2, which does
// not parse as a version, comes last.
TEST_F(InstalledResolveTest, EnginesAreListedNewestFirstThenByVersionAndId) {
    engine("old", 10, true);
    engine("v-text", 20, false, "1.2");
    engine("v-low", 20, false, "1.9.0");
    engine("v-high", 20, false, "1.10.0");
    engine("z-same", 20, false, "1.10.0");
    // Has a record but no program: the scan still lists it, first by its time of 30, while
    // installed_engines() leaves it out.
    engine("gone", 30, true, "1.0.0", false);
    std::vector<std::string> ids;
    for (const auto& e : resolve::scan_engines(data()))
        ids.push_back(e.id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"gone", "z-same", "v-high", "v-low", "v-text", "old"}));
    EXPECT_EQ(resolve::installed_engines(data()).front().id, "z-same");  // its program exists
}

TEST_F(InstalledResolveTest, TheInstalledProgramIsTheVerifiedLatestInItsOwnFolder) {
    const auto older = engine("older", 10, true);
    // Installed later but not verified, so the verified engine of time 10 is still the one chosen.
    engine("newer-unverified", 20, false);
    EXPECT_EQ(resolve::find_installed_katago(data()), older.executable);
    const auto newest = engine("newest", 30, true);
    EXPECT_EQ(resolve::find_katago(std::nullopt, data(), std::nullopt), newest.executable);

    // A record naming a program in another folder is no candidate, nor is a folder whose
    // record names another id, nor a program with no record beside it (what a killed install
    // leaves): a folder counts only by its record.
    fs::remove_all(data() / "engines");
    // First written as a good engine, then given a record that points elsewhere. Both programs
    // exist, so the refusal can come only from where the record points.
    auto stray = engine("stray", 40, true);
    stray.executable = touch(dir_ / "elsewhere" / "katago.exe");
    ASSERT_TRUE(install::write_engine_record(data(), stray));
    engine("moved", 40, true);
    // The record inside still says "moved" while the folder is now called moved-aside, so the two
    // ids disagree.
    fs::rename(resolve::engine_dir(data(), "moved"), data() / "engines" / "moved-aside");
    touch(resolve::engine_dir(data(), "half-unpacked") / "katago.exe");
    // Makes sure the stray folder still holds a program; otherwise finding nothing below could be
    // owed to a missing file and not to the record.
    ASSERT_TRUE(fs::exists(resolve::engine_dir(data(), "stray") / "katago.exe"));
    EXPECT_EQ(resolve::find_installed_katago(data()), std::nullopt);
    EXPECT_EQ(resolve::find_katago(std::nullopt, data(), std::nullopt), std::nullopt);
}

TEST_F(InstalledResolveTest, WhatUnfinishedInstallsLeftIsSweptAndInstalledEnginesStay) {
    auto kept = engine("kept", 10, true);
    // Listing the component is what keeps its folder; the orphan folder below is listed by no
    // engine.
    kept.components = {"cudnn"};
    ASSERT_TRUE(install::write_engine_record(data(), kept));
    touch(data() / "components" / "cudnn" / "lib.so");
    // A leftover inside a component folder that is in use: the partial download must go while
    // lib.so beside it stays.
    touch(data() / "components" / "cudnn" / "download.tar.xz.part");
    touch(data() / "components" / "orphan" / "lib.so");
    // A half-unpacked folder, a staging folder with its record, an install set aside for a
    // replacement, the engine downloads, a model's partial file.
    touch(resolve::engine_dir(data(), "half") / "katago.exe");
    engine("staged", 20, false);
    // The rename takes install.json along, so a complete record does not save a folder that lies
    // under a staging name. The same holds for the replaced folder below.
    fs::rename(resolve::engine_dir(data(), "staged"), resolve::staging_dir(data(), "staged"));
    engine("old", 5, true);
    fs::rename(resolve::engine_dir(data(), "old"), resolve::replaced_dir(data(), "old"));
    touch(data() / "engines" / ".download-b.zip.part");
    touch(data() / "engines" / ".download-c.zip");
    touch(data() / "engines" / ".download-d");
    touch(data() / "models" / "b18.bin.gz.part");
    touch(data() / "models" / "b18.bin.gz");
    // Fits none of the leftover names, so the sweep must leave it alone.
    touch(data() / "engines" / "notes.txt");

    const auto removed = resolve::sweep_unfinished(data());
    // The eight are the component's partial download, the folder without a record, the staging
    // folder, the replaced folder, the three .download- files and the model's partial file.
    EXPECT_EQ(removed.size(), 8u);  // the orphaned component goes by the pruning
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(data()))
        left.push_back(fs::relative(e.path(), data()).generic_string());
    // A directory iterator gives its entries in no set order, so they are sorted before being
    // compared with the sorted list.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{
                        "components", "components/cudnn", "components/cudnn/lib.so", "engines",
                        "engines/kept", "engines/kept/install.json", "engines/kept/katago.exe",
                        "engines/notes.txt", "models", "models/b18.bin.gz"}));
    EXPECT_EQ(resolve::find_installed_katago(data()), kept.executable);
    // A second sweep finds nothing more to remove, so it can be repeated at will.
    EXPECT_TRUE(resolve::sweep_unfinished(data()).empty());
}

TEST_F(InstalledResolveTest, TheSearchPathSkipsEmptyAndRelativeParts) {
    // The working folder belongs to the whole process. It is put back before the checks and before
    // TearDown removes the folder, or later tests would run from one that no longer exists.
    const fs::path here = fs::current_path();
    fs::create_directories(dir_ / "cwd" / "bin");
    touch(dir_ / "cwd" / std::string(resolve::KATAGO_FILE));
    touch(dir_ / "cwd" / "bin" / std::string(resolve::KATAGO_FILE));
    // From here an empty part or "." would lead to the first planted program and "bin" to the
    // second, so following a part that is not absolute would show in the result.
    fs::current_path(dir_ / "cwd");
    // A program planted in the working folder is not run.
    const auto found = resolve::search_path(std::string("::bin:.:") + (dir_ / "nothing").string());
    // The same planted program is found when its folder is given in full, and the empty part after
    // the last colon does no harm.
    const auto absolute = resolve::search_path((dir_ / "cwd" / "bin").string() + ":");
    fs::current_path(here);
    EXPECT_EQ(found, resolve::search_path(std::nullopt));
    EXPECT_EQ(absolute, dir_ / "cwd" / "bin" / std::string(resolve::KATAGO_FILE));
}

TEST_F(InstalledResolveTest, ComponentFoldersNoEngineListsArePrunedUnlessTheEnginesAreUnreadable) {
    auto e = engine("e", 1, true);
    e.components = {"cudnn"};
    ASSERT_TRUE(install::write_engine_record(data(), e));
    touch(data() / "components" / "cudnn" / "lib.so");
    touch(data() / "components" / "old" / "lib.so");
    // A plain file among the component folders is not a component, so pruning passes over it.
    touch(data() / "components" / "stray-file");
    ASSERT_TRUE(resolve::prune_components(data()));
    EXPECT_TRUE(fs::exists(data() / "components" / "cudnn"));
    EXPECT_FALSE(fs::exists(data() / "components" / "old"));
    EXPECT_TRUE(fs::exists(data() / "components" / "stray-file"));

    // With the engines folder replaced by a file, nothing can be known: nothing goes.
    fs::remove_all(data() / "engines");
    touch(data() / "engines");
    // Pruning still reports success. Without a readable engines folder, "no engine lists it"
    // cannot be told from "the lists could not be read", so cudnn stays although its record is
    // gone.
    ASSERT_TRUE(resolve::prune_components(data()));
    EXPECT_TRUE(fs::exists(data() / "components" / "cudnn"));
}

TEST_F(InstalledResolveTest, TheKeptCataloguesRecommendedModelWinsWhenInstalled) {
    const auto now = fs::file_time_type::clock::now();
    const fs::path rec = model("rec", 5);
    // Made two hours older than the other model, so a choice by age would pick the wrong file and
    // only the recommendation can explain the result.
    fs::last_write_time(rec, now - 2h);
    touch(data() / "models" / "newer.bin.gz", now);
    std::ofstream(data() / "models.json")
        << R"({"manifest_version":1,"models":[{"id":"other","upload_time":"t","url":"u",)"
           R"("sha256":"s","size":1},{"id":"rec","upload_time":"t","recommended":true,)"
           R"("url":"u","sha256":"abcd","size":1}]})";
    EXPECT_EQ(resolve::find_model(std::nullopt, data()), rec);
    // newer.bin.gz has no record, so it is usable as a model file but not counted as an installed
    // one.
    EXPECT_EQ(resolve::installed_models(data()).size(), 1u);

    manifest::ModelAsset asset;
    asset.id = "rec";
    asset.sha256 = "abcd";  // the record says ABCD
    // A match needs both the path and the hash to agree, the hash without regard to letter case.
    // The two checks after it change one of them at a time.
    EXPECT_TRUE(resolve::matching_installed_model(data(), asset, rec));
    EXPECT_FALSE(resolve::matching_installed_model(data(), asset, dir_ / "other.bin.gz"));
    asset.sha256 = "abce";
    EXPECT_FALSE(resolve::matching_installed_model(data(), asset, rec));

    // A catalogue of another version falls back to the newest file.
    std::ofstream(data() / "models.json") << R"({"manifest_version":2,"models":[]})";
    EXPECT_EQ(resolve::find_model(std::nullopt, data()), data() / "models" / "newer.bin.gz");
}

TEST_F(InstalledResolveTest,
       AnInstalledEnginesOwnSettingsComeBeforeTheUsersAndItsEnvironmentIsSet) {
    auto e = engine("e", 1, true);
    // The record and the user set the same key. Both stay in the argument, the record's 4 first
    // and the user's 2 last; for repeated thread keys it is the last value that the launch
    // reports.
    e.config = {{"nnMaxBatchSize", "4"}};
    // The placeholder appears twice, so the expansion has to replace each occurrence and not just
    // the first.
    e.env = {{"LD_LIBRARY_PATH", "{engine_dir}/lib:{engine_dir}"}};
    ASSERT_TRUE(install::write_engine_record(data(), e));
    model("net", 1);
    EngineRunConfig config;
    config.overrides = {{"nnMaxBatchSize", "2"}};
    auto spec = resolve::prepare_launch(config, data());
    ASSERT_TRUE(spec) << display(spec.error());
    EXPECT_EQ(spec->program, e.executable.string());
    EXPECT_TRUE(spec->args.back().ends_with(",nnMaxBatchSize=4,nnMaxBatchSize=2"))
        << spec->args.back();
    const std::string folder = resolve::engine_dir(data(), "e").string();
    EXPECT_EQ(spec->envs, (std::vector<std::pair<std::string, std::string>>{
                              {"LD_LIBRARY_PATH", folder + "/lib:" + folder}}));
}

TEST(ThreadFit, ACpuBuildSpreadsItsCoresOverPositionsWithFewThreadsEach) {
    // Each row gives positions, then threads for each. 13 cores give 4 positions of 3 threads,
    // using 12 and leaving one over, and 64 give 16 of 4. Zero cores still give one of each, which
    // is why the bound below uses at least 1.
    const std::pair<std::uint32_t, config::Threads> cases[] = {
        {0, {1, 1}},  {1, {1, 1}},  {2, {2, 1}},  {4, {4, 1}},   {8, {4, 2}},
        {13, {4, 3}}, {16, {4, 4}}, {24, {6, 4}}, {64, {16, 4}},
    };
    for (const auto& [cores, threads] : cases) {
        EXPECT_EQ(config::fit_threads(cores), threads) << cores;
        EXPECT_LE(threads.analysis * threads.search, std::max(1U, cores)) << cores;
    }
    EXPECT_GE(config::usable_cores(), 1U);
}

// A container's CPU quota (cgroup v2 cpu.max, its own group's or one above it) holds the cores
// below the affinity mask's; no quota, or none that reads, leaves the mask's.
TEST_F(ResolveTest, TheCoresAreHeldToTheControlGroupsQuota) {
    // A made-up control group tree inside the test's folder; the reader takes its root as a
    // parameter, so the machine's own limits do not matter.
    const fs::path root = dir_ / "cgroup";

    struct Case {
        const char* name;
        const char* own;     // cpu.max of the process's group; none: no file
        const char* parent;  // of the group above it
        const char* self;    // /proc/self/cgroup
        std::uint32_t cores;
    };

    // A quota line holds the allowed time and the period. 150000 over 100000 is 1.5 cores and
    // rounds up to 2, 50000 gives 0.5 and rounds up to 1, and 1600000 gives 16, which the mask
    // cuts to 8. In the last row the file would give 2, but without a "0::" line the group's place
    // is unknown and 8 stays.
    const Case cases[] = {
        {"no quota", nullptr, nullptr, "0::/box/app\n", 8},
        {"unlimited", "max 100000\n", nullptr, "0::/box/app\n", 8},
        {"one and a half cores", "150000 100000\n", nullptr, "0::/box/app\n", 2},
        {"half a core", "50000 100000\n", nullptr, "0::/box/app\n", 1},
        {"the group above holds it", "max 100000\n", "300000 100000\n", "0::/box/app\n", 3},
        {"more than the mask", "1600000 100000\n", nullptr, "0::/box/app\n", 8},
        {"unreadable", "lots\n", nullptr, "0::/box/app\n", 8},
        {"no unified hierarchy", "150000 100000\n", nullptr, "4:cpu:/box/app\n", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a cpu.max written by an earlier row would still be there for a row that
        // wants no file.
        fs::remove_all(root);
        fs::create_directories(root / "box" / "app");
        if (c.own)
            std::ofstream(root / "box" / "app" / "cpu.max") << c.own;
        if (c.parent)
            std::ofstream(root / "box" / "cpu.max") << c.parent;
        // The 8 is the count the affinity mask is taken to allow; a quota can lower it but not
        // raise it.
        EXPECT_EQ(config::cores_within_quota(8, root, c.self), c.cores);
    }
}

TEST(ThreadFit, StartUpLinesTellTheCpuBackendFromAGraphicsCardsOne) {
    // There are three answers: CPU, graphics card, or nothing said. The last must stay apart from
    // false, since most start-up lines name no backend and must not be read as a graphics card's.
    // The thread number and the text after it make no difference.
    const std::pair<std::string_view, std::optional<bool>> cases[] = {
        {"2026-12-29 06:31:05+0000: Eigen (CPU) backend thread 1: Model version 8", true},
        {"2026-12-29 06:31:05+0000: Eigen (CPU) backend thread 14: Model name: g170 (convnet)",
         true},
        {"2026-12-29 06:31:05+0000: CUDA backend thread 0: Found GPU NVIDIA RTX 3080", false},
        {"2026-12-29 06:31:05+0000: OpenCL backend thread 0: Model version 8", false},
        {"2026-12-29 06:31:05+0000: Analyzing up to 1 positions at a time in parallel",
         std::nullopt},
        {"numSearchThreads = 32", std::nullopt},
    };
    for (const auto& [line, cpu] : cases)
        EXPECT_EQ(config::names_cpu_backend(line), cpu) << line;
}

// The launch's thread keys after the home and log folders, and the threads it reports.
struct ThreadCase {
    std::string name;
    manifest::BuildBackend backend;
    std::vector<std::pair<std::string, std::string>> record;  // the install record's settings
    std::vector<std::pair<std::string, std::string>> user;
    // Without a count there is nothing to fit to, and the launch keeps the threads of the config
    // file.
    std::optional<std::uint32_t> cores;
    // What follows the two folders in the override argument: fitted threads if any, then the
    // record's settings, then the user's.
    std::string tail;
    LaunchThreads threads;
};

// Fitting takes a CPU build, a known core count and no thread key chosen by the record or the
// user. One chosen key is enough to stop it for both, so a half-chosen pair is not topped up.
// Chosen threads are reported with 0 cores, because no fit was made.
TEST_F(InstalledResolveTest, ACpuBuildIsFittedToTheCoresAndAnyOtherLaunchKeepsItsThreads) {
    using Source = LaunchThreads::Source;
    // A key left unset is reported with the config file's value, 1 position or 32 threads:
    // choosing 2 positions gives {2, 32}. When a key is given twice, 6 then 5, the last counts.
    // The value "many" is dropped from the argument and does not count as a choice, so the fit
    // goes ahead.
    const ThreadCase cases[] = {
        {"eigen",
         manifest::BuildBackend::Eigen,
         {},
         {},
         13,
         ",numAnalysisThreads=4,numSearchThreadsPerAnalysisThread=3",
         {Source::Fitted, {4, 3}, 13}},
        {"eigen avx2 with other settings",
         manifest::BuildBackend::Eigenavx2,
         {{"nnMaxBatchSize", "4"}},
         {{"nnMaxBatchSize", "2"}},
         4,
         ",numAnalysisThreads=4,numSearchThreadsPerAnalysisThread=1,nnMaxBatchSize=4,"
         "nnMaxBatchSize=2",
         {Source::Fitted, {4, 1}, 4}},
        {"cuda", manifest::BuildBackend::Cuda, {}, {}, 13, "", {}},
        {"opencl", manifest::BuildBackend::Opencl, {}, {}, 13, "", {}},
        {"the user's positions",
         manifest::BuildBackend::Eigen,
         {},
         {{"numAnalysisThreads", "2"}},
         13,
         ",numAnalysisThreads=2",
         {Source::Chosen, {2, 32}, 0}},
        {"the user's threads",
         manifest::BuildBackend::Eigen,
         {},
         {{"numSearchThreadsPerAnalysisThread", "6"}, {"numSearchThreadsPerAnalysisThread", "5"}},
         13,
         ",numSearchThreadsPerAnalysisThread=6,numSearchThreadsPerAnalysisThread=5",
         {Source::Chosen, {1, 5}, 0}},
        {"the record's threads",
         manifest::BuildBackend::Eigen,
         {{"numSearchThreadsPerAnalysisThread", "8"}},
         {},
         13,
         ",numSearchThreadsPerAnalysisThread=8",
         {Source::Chosen, {1, 8}, 0}},
        {"a refused value is no choice",
         manifest::BuildBackend::Eigen,
         {},
         {{"numAnalysisThreads", "many"}},
         8,
         ",numAnalysisThreads=4,numSearchThreadsPerAnalysisThread=2",
         {Source::Fitted, {4, 2}, 8}},
        {"no cores to fit", manifest::BuildBackend::Eigen, {}, {}, std::nullopt, "", {}},
    };
    model("net", 1);
    const std::string folders = "homeDataDir=" + (data() / "katago-home").string() +
                                ",logDir=" + (data() / "logs").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same id in each round, so the record is replaced and there is one engine to choose
        // from.
        auto e = engine("e", 1, true);
        e.backend = c.backend;
        e.config = {c.record.begin(), c.record.end()};
        ASSERT_TRUE(install::write_engine_record(data(), e));
        EngineRunConfig config;
        config.overrides = c.user;
        config.cores = c.cores;
        auto prepared = resolve::prepare_analysis(config, data());
        ASSERT_TRUE(prepared) << display(prepared.error());
        // The whole argument is compared, so a thread key added where none is expected fails as
        // well as one that is missing.
        EXPECT_EQ(prepared->spec.args.back(), folders + c.tail);
        EXPECT_EQ(prepared->threads, c.threads);
        std::ifstream in(data() / "configs" / "analysis.cfg");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The file keeps 1 and 32 in each case: fitted threads are laid over it by the override
        // argument, not written into it.
        EXPECT_NE(text.find("numAnalysisThreads = 1\r\nnumSearchThreadsPerAnalysisThread = 32\r\n"),
                  std::string::npos);
    }
}

TEST_F(ResolveTest, AnOwnProgramIsFittedOnceItsStartUpNamedTheCpuBackendAndUntilItIsReplaced) {
    EngineRunConfig config;
    config.executable = touch(dir_ / "kata");
    config.model = touch(dir_ / "net.bin.gz");
    config.cores = 8;
    // Prepares the launch afresh at each call, so it shows what the notes on disk say at that
    // moment. On failure it returns the default value after reporting, as a fatal assertion is not
    // possible in a lambda that returns something.
    const auto threads = [&] {
        auto prepared = resolve::prepare_analysis(config, data());
        EXPECT_TRUE(prepared);
        return prepared ? prepared->threads : LaunchThreads{};
    };
    const LaunchThreads rendered;
    const LaunchThreads fitted{LaunchThreads::Source::Fitted, {4, 2}, 8};
    EXPECT_EQ(threads(), rendered);
    ASSERT_TRUE(resolve::note_backend_seen(data(), *config.executable, true));
    EXPECT_EQ(threads(), fitted);
    // Another program is not the one seen, nor is a new build put at the same path.
    EXPECT_FALSE(resolve::seen_cpu_backend(data(), touch(dir_ / "other")));
    // Noting something about another program must leave this one's note as it was.
    ASSERT_TRUE(resolve::note_backend_seen(data(), dir_ / "other", false));
    EXPECT_EQ(threads(), fitted);
    // Same path, other content: the note is tied to more than the path, so it no longer applies
    // and the launch goes back to the rendered threads.
    std::ofstream(*config.executable) << "a graphics card build";
    EXPECT_EQ(threads(), rendered);
    ASSERT_TRUE(resolve::note_backend_seen(data(), *config.executable, true));
    EXPECT_EQ(threads(), fitted);
    ASSERT_TRUE(resolve::note_backend_seen(data(), *config.executable, false));
    EXPECT_EQ(threads(), rendered);
    // One line a program, whatever it said last.
    std::ifstream in(data() / "configs" / "backends.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Four notes were taken, three for the first program and one for the other, yet two lines
    // remain: a new note replaces the program's earlier one.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

// A program the program did not install is asked its backend before its first start, once:
// `katago version` names it without loading a network. A CPU build starts fitted at once; a
// graphics card's build, or one whose answer names no backend, keeps the rendered threads,
// and the latter is left for its start-up lines to name.
TEST_F(ResolveTest, AnOwnProgramIsAskedItsBackendOnceBeforeItsFirstStart) {
    struct Case {
        const char* name;
        // Set in this process just for the launches of the case, because the program started
        // inherits them.
        std::vector<std::pair<const char*, const char*>> env;
        LaunchThreads threads;
        // What is on record after both starts; nothing when the answer named no backend.
        std::optional<bool> noted;
    };

    const Case cases[] = {
        {"a CPU build", {}, {LaunchThreads::Source::Fitted, {4, 2}, 8}, true},
        {"a graphics card's", {{"standinBackend", "CUDA"}}, {}, false},
        {"no backend named", {{"standinVersionQuiet", "1"}}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the notes of the case before. The program's path is the same in each case, so an
        // old note would keep it from being asked at all.
        fs::remove_all(data() / "configs");
        const fs::path transcript = dir_ / (std::string(c.name) + ".txt");
        ::setenv("standinTranscript", transcript.c_str(), 1);
        for (const auto& [k, v] : c.env)
            ::setenv(k, v, 1);
        EngineRunConfig config;
        config.executable = fs::path(MORIV_STANDIN_PATH);
        config.model = touch(dir_ / "net.bin.gz");
        config.cores = 8;
        // Two launches in a row: the first may ask, and the second shows whether the answer was
        // remembered.
        for (int start = 0; start < 2; ++start) {
            auto prepared = resolve::prepare_analysis(config, data());
            ASSERT_TRUE(prepared) << display(prepared.error());
            EXPECT_EQ(prepared->threads, c.threads);
        }
        for (const auto& [k, v] : c.env)
            ::unsetenv(k);
        ::unsetenv("standinTranscript");
        EXPECT_EQ(resolve::noted_backend(data(), *config.executable), c.noted);
        // Asked once when its answer was noted; every time while nothing could be.
        std::ifstream in(transcript);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t asked = 0;
        for (std::size_t at = text.find("version asked"); at != std::string::npos;
             at = text.find("version asked", at + 1))
            ++asked;
        EXPECT_EQ(asked, c.noted ? 1u : 2u) << text;
    }
    // A program that never answers is ended at the limit, and tells nothing.
    const fs::path silent = dir_ / "silent";
    std::ofstream(silent) << "#!/bin/sh\nexec sleep 60\n";
    fs::permissions(silent, fs::perms::owner_all);
    // The script would sleep for 60 seconds, so coming back with nothing is the work of the 50 ms
    // limit.
    EXPECT_EQ(resolve::ask_backend(silent, std::chrono::milliseconds(50)), std::nullopt);
    // Nor is one that answers, closes its output and lives on waited for: it is ended.
    const fs::path closing = dir_ / "closing";
    const fs::path pid_file = dir_ / "closing-pid";
    // The shell writes its own process id first. exec keeps that id, so the file also names the
    // sleep that follows, which holds no output open but is still running.
    std::ofstream(closing) << "#!/bin/sh\necho $$ > \"" << pid_file.string()
                           << "\"\necho 'Using Eigen(CPU) backend'\nexec 1>&-\nexec sleep 300\n";
    fs::permissions(closing, fs::perms::owner_all);
    // Run on another thread so the test can bound the wait itself: the limit passed is an hour,
    // and 30 seconds without an answer already counts as a failure.
    auto asked = std::async(std::launch::async,
                            [&] { return resolve::ask_backend(closing, std::chrono::hours(1)); });
    const bool prompt = asked.wait_for(30s) == std::future_status::ready;
    std::ifstream in(pid_file);
    long pid = 0;
    in >> pid;
    if (!prompt && pid > 0)
        ::kill(static_cast<pid_t>(pid), SIGKILL);  // so the wait ends, and the test with it
    EXPECT_TRUE(prompt);
    // get() blocks until the call returns, as would the destructor of a future from std::async, so
    // the process must have ended by now, by the call itself or by the kill above.
    EXPECT_EQ(asked.get(), true);
}

// Asked through a launcher whose helper holds the output open, the answer is taken as soon as
// its backend line is whole, and an answer that names none as soon as the program ends: the
// limit (far beyond the wait here) is not waited for.
TEST_F(ResolveTest, TheBackendAnswerIsTakenWithoutWaitingForAHelperHeldOutput) {
    struct Case {
        const char* name;
        // Pasted into the script right after `env`, hence the space at the end of each assignment.
        const char* env;
        std::optional<bool> want;
    };

    const Case cases[] = {
        {"a CPU build", "", true},
        {"a graphics card's", "standinBackend=CUDA ", false},
        {"no backend named", "standinVersionQuiet=1 ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path launcher = dir_ / "launcher.sh";
        const fs::path helper = dir_ / "helper";
        // The script's path for the process id is the same in each case; a stale file would name
        // the helper of the case before.
        fs::remove(helper);
        // The sleep in the background inherits the script's output and keeps it open long after
        // the program has finished, so waiting for the end of output would take 300 seconds. The
        // shell then becomes the program through exec, passing on its arguments.
        std::ofstream(launcher) << "#!/bin/sh\nsleep 300 &\necho $! > \"" << helper.string()
                                << "\"\nexec env " << c.env << "\"" << MORIV_STANDIN_PATH
                                << "\" \"$@\"\n";
        fs::permissions(launcher, fs::perms::owner_all);
        auto asked = std::async(std::launch::async, [&] {
            return resolve::ask_backend(launcher, std::chrono::hours(1));
        });
        const bool prompt = asked.wait_for(30s) == std::future_status::ready;
        std::ifstream in(helper);
        long pid = 0;
        in >> pid;
        if (!prompt && pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGKILL);  // the output ends, and so does the wait
        EXPECT_TRUE(prompt);
        EXPECT_EQ(asked.get(), c.want);
        // The helper went with the launcher's group.
        ASSERT_GT(pid, 0);
        // In this file the state letter follows the name in brackets, so ") Z" marks a process
        // that has ended but has not been collected by its parent yet. That counts as gone.
        const fs::path stat = "/proc/" + std::to_string(pid) + "/stat";
        std::string line;
        // The helper may take a moment to die, so it is looked at every 10 ms, for about 30
        // seconds at most.
        for (int i = 0; i < 3000; ++i) {
            std::ifstream st(stat);
            // If the file is gone, getline leaves the string as it was. Without the clear, the
            // line of a helper last seen alive would remain and fail the check below.
            line.clear();
            if (!std::getline(st, line) || line.find(") Z") != std::string::npos)
                break;
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_TRUE(line.empty() || line.find(") Z") != std::string::npos) << line;
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

// The question asked away from the thread that wants its answer: a cancel ends its wait at
// once, however long its limit, and the launcher's helper with it; after a cancel an ask starts
// nothing. It is there to ask only of an own KataGo with threads to fit, none chosen and nothing
// noted of it, and a launch prepared not to ask it asks nothing.
TEST_F(ResolveTest, ABackendQuestionEndsAtItsCancelAndIsAskedOnlyWhereNeeded) {
    const fs::path launcher = dir_ / "launcher.sh";
    const fs::path helper = dir_ / "helper";
    // The id is written under another name and then renamed, so once the helper file exists its
    // content is complete. The test polls for that file and must not read a half-written number.
    std::ofstream(launcher) << "#!/bin/sh\nsleep 300 &\necho $! > \"" << helper.string()
                            << ".tmp\"\nmv \"" << helper.string() << ".tmp\" \"" << helper.string()
                            << "\"\nexec sleep 300\n";
    fs::permissions(launcher, fs::perms::owner_all);
    resolve::BackendQuestion question;
    auto asked = std::async(std::launch::async, [&] { return question.ask(launcher, 1h); });
    // Waits until the launcher really runs and has its helper, so the cancel below meets a
    // question in progress and not one that has yet to start.
    for (int i = 0; i < 3000 && !fs::exists(helper); ++i)
        std::this_thread::sleep_for(10ms);
    long pid = 0;
    std::ifstream(helper) >> pid;
    ASSERT_GT(pid, 0);
    question.cancel();
    const bool prompt = asked.wait_for(30s) == std::future_status::ready;
    if (!prompt)
        ::kill(static_cast<pid_t>(pid), SIGKILL);  // the output ends, and so does the wait
    ASSERT_TRUE(prompt);
    // A cancelled question gives no answer, the same as a program that names no backend.
    EXPECT_EQ(asked.get(), std::nullopt);
    std::string line;
    for (int i = 0; i < 3000; ++i) {
        std::ifstream st("/proc/" + std::to_string(pid) + "/stat");
        line.clear();
        if (!std::getline(st, line) || line.find(") Z") != std::string::npos)
            break;
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(line.empty() || line.find(") Z") != std::string::npos) << line;
    ::kill(static_cast<pid_t>(pid), SIGKILL);

    const fs::path standin(MORIV_STANDIN_PATH);
    const fs::path transcript = dir_ / "transcript.txt";
    // Counts the questions the program itself wrote down. A transcript that does not exist reads
    // as empty and gives 0, which is the wanted result while nothing has been started.
    const auto asked_count = [&] {
        std::ifstream in(transcript);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        std::size_t n = 0;
        for (auto at = text.find("version asked"); at != std::string::npos;
             at = text.find("version asked", at + 1))
            ++n;
        return n;
    };
    ::setenv("standinTranscript", transcript.c_str(), 1);
    // The same object that was cancelled above: a cancel lasts, so a new question needs a new
    // object.
    EXPECT_EQ(question.ask(standin, 1h), std::nullopt);  // cancelled before: nothing runs
    EXPECT_EQ(asked_count(), 0u);

    EngineRunConfig config;
    config.executable = standin;
    config.model = touch(dir_ / "net.bin.gz");
    config.cores = 8;
    // Each variant differs from config in one point, so each shows that this point alone is enough
    // for there to be nothing to ask.
    EngineRunConfig chosen = config;
    chosen.overrides = {{"numSearchThreadsPerAnalysisThread", "2"}};
    EngineRunConfig unfitted = config;
    unfitted.cores.reset();
    EngineRunConfig no_model = config;
    // The models folder is empty as well, so there is no other model to fall back on.
    no_model.model = dir_ / "absent.bin.gz";
    const std::pair<const char*, const EngineRunConfig*> none[] = {
        {"chosen threads", &chosen},
        {"no cores to fit", &unfitted},
        {"no model", &no_model},
    };
    EXPECT_EQ(resolve::backend_to_ask(config, data()), standin);
    for (const auto& [name, c] : none)
        EXPECT_EQ(resolve::backend_to_ask(*c, data()), std::nullopt) << name;
    EngineRunConfig quiet = config;
    // The launch is still prepared, with the threads of the config file, and the program is not
    // started for it.
    quiet.ask_backend = false;
    auto prepared = resolve::prepare_analysis(quiet, data());
    ASSERT_TRUE(prepared) << display(prepared.error());
    EXPECT_EQ(prepared->threads, LaunchThreads{});
    EXPECT_EQ(asked_count(), 0u);
    // Once answered, and so noted, there is nothing more to ask.
    ASSERT_EQ(resolve::BackendQuestion().ask(standin, 1h), std::optional<bool>(true));
    EXPECT_EQ(asked_count(), 1u);
    // Asking by itself takes no data folder and keeps nothing; the caller notes the answer, and it
    // is the note that settles the next check.
    ASSERT_TRUE(resolve::note_backend_seen(data(), standin, true));
    EXPECT_EQ(resolve::backend_to_ask(config, data()), std::nullopt);
    ::unsetenv("standinTranscript");
}

TEST(NullEngine, RefusesEverythingWithItsReasonAndSaysNothing) {
    for (std::string reason : {"no KataGo binary found", ""}) {
        SCOPED_TRACE(reason);
        // The reason given here is all this engine knows: it comes back in the status and in each
        // refusal.
        auto engine = null_engine::make(reason);
        EXPECT_EQ(engine->status(), EngineStatus(status::Failed{reason}));
        // Shutting down something that never ran must be harmless, and the refusal after it still
        // carries the original reason.
        engine->shutdown();
        auto sent = engine->terminate_all("x");
        ASSERT_FALSE(sent);
        EXPECT_EQ(display(sent.error()), "engine is not running: " + reason);
        EXPECT_EQ(engine->stats().responses, 0u);
        EXPECT_EQ(engine->stats().uptime, 0us);
        EXPECT_FALSE(engine->version_info());
        EXPECT_FALSE(engine->process_id());
        EXPECT_EQ(engine->generation(), 0u);
        // Two subscribers, to show that the end reaches both and not just the first.
        auto a = engine->subscribe();
        auto b = engine->subscribe();
        // Nothing is sent while the engine lives, not even a note of its failure; a subscriber has
        // to look at the status for that.
        EXPECT_FALSE(a.try_recv());
        // Destroying the engine is what closes the subscriptions. The receivers outlive it and
        // must each get Closed rather than wait on; the one-second limit turns a missed close into
        // a failure.
        engine.reset();
        for (auto* rx : {&a, &b}) {
            auto item = rx->recv_for(1s);
            ASSERT_TRUE(item);
            EXPECT_TRUE(std::holds_alternative<runtime::Closed>(*item));
        }
    }
}

TEST(NullEngine, ItsSchedulerFailsEveryRequestWithTheReason) {
    auto rt = runtime::Runtime::build(1, 1);
    ASSERT_TRUE(rt);
    // The scheduler is the ordinary way in for requests, started here over an engine that cannot
    // run, so callers need no special path for a missing program or model.
    auto [scheduler, results] = null_engine::start((*rt)->handle(), "no model found");
    Query q;
    q.board_x_size = 9;
    q.board_y_size = 9;
    // The refusal comes back from submit itself, so the caller learns the reason at once and does
    // not have to wait on the results.
    auto sent = scheduler->submit(game::NodeKey{}, RequestTag{}, PriorityClass::Sweep, q);
    ASSERT_FALSE(sent);
    EXPECT_EQ(display(sent.error()), "engine is not running: no model found");
}

}  // namespace
}  // namespace moriv::engine
