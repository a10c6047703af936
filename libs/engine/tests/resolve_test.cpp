// Finding the program and the model, the prepared launch, the cache size and the stand-by
// engine that takes the place of one that cannot run.
#include "moriv/engine/resolve.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/engine/null_engine.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ResolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-resolve-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data" / "models");
    }

    void TearDown() override { fs::remove_all(dir_); }

    fs::path touch(const fs::path& p, fs::file_time_type when = fs::file_time_type::clock::now()) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
        fs::last_write_time(p, when);
        return p;
    }

    fs::path data() const { return dir_ / "data"; }

    fs::path dir_;
};

TEST(NnCacheSizePower, FollowsTheBudgetWithinItsBounds) {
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
    const std::string path_text = (dir_ / "nothing").string() + ":" + (dir_ / "bin").string();
    EXPECT_EQ(resolve::find_katago(mine, data(), path_text), mine);
    // A folder is not a program.
    EXPECT_EQ(resolve::find_katago(dir_ / "mine", data(), path_text), on_path);
    EXPECT_EQ(resolve::find_katago(std::nullopt, data(), path_text), on_path);
    EXPECT_EQ(resolve::search_path((dir_ / "nothing").string()),
              resolve::search_path(std::nullopt));
}

TEST_F(ResolveTest, TheNewestModelFileOfTheFolderIsFoundWhenNoneIsConfigured) {
    const auto now = fs::file_time_type::clock::now();
    touch(data() / "models" / "a.bin.gz", now - 1h);
    const fs::path newer = touch(data() / "models" / "b.txt.gz", now);
    touch(data() / "models" / "c.BIN.GZ", now + 1h);  // letter case counts
    touch(data() / "models" / "d.gz", now + 1h);
    EXPECT_EQ(resolve::find_model(std::nullopt, data()), newer);
    EXPECT_EQ(resolve::find_model(dir_ / "absent.bin.gz", data()), newer);
    const fs::path mine = touch(dir_ / "my.bin.gz", now - 2h);
    EXPECT_EQ(resolve::find_model(mine, data()), mine);
    EXPECT_EQ(resolve::find_model(std::nullopt, dir_ / "elsewhere"), std::nullopt);
}

TEST_F(ResolveTest, APreparedLaunchNamesTheProgramTheModelTheConfigAndTheOverrides) {
    EngineRunConfig config;
    config.executable = touch(dir_ / "kata");
    config.model = touch(dir_ / "net.bin.gz");
    config.overrides = {{"standinTimeScale", "0.05"}, {"standinLoadDelay", " 0 "}};
    config.nn_cache_power = 19;
    auto spec = resolve::prepare_launch(config, data());
    ASSERT_TRUE(spec) << display(spec.error());
    EXPECT_EQ(spec->program, config.executable->string());
    const fs::path cfg = data() / "configs" / "analysis.cfg";
    ASSERT_EQ(spec->args.size(), 7u);
    EXPECT_EQ(spec->args[0], "analysis");
    EXPECT_EQ(spec->args[2], config.model->string());
    EXPECT_EQ(spec->args[4], cfg.string());
    EXPECT_EQ(spec->args[6], "homeDataDir=" + (data() / "katago-home").string() +
                                 ",logDir=" + (data() / "logs").string() +
                                 ",standinTimeScale=0.05,standinLoadDelay=0");
    std::ifstream in(cfg);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("nnCacheSizePowerOfTwo = 19"), std::string::npos) << text;
}

TEST_F(ResolveTest, PreparingFailsWithTheFirstMissingPiece) {
    EngineRunConfig config;
    config.executable = dir_ / "absent";
    ::setenv("PATH", (dir_ / "empty").c_str(), 1);
    auto r = resolve::prepare_launch(config, data());
    // /usr/local/bin is searched too; on these machines it holds no KataGo.
    ASSERT_FALSE(r);
    EXPECT_EQ(display(r.error()), "no KataGo binary found");

    config.executable = touch(dir_ / "kata");
    fs::remove_all(data() / "models");
    r = resolve::prepare_launch(config, data());
    ASSERT_FALSE(r);
    EXPECT_EQ(display(r.error()), "no model found");

    touch(dir_ / "file-not-folder");
    r = resolve::prepare_launch(config, dir_ / "file-not-folder");
    ASSERT_FALSE(r);
    EXPECT_EQ(display(r.error()).rfind("io: ", 0), 0u) << display(r.error());
}

TEST(NullEngine, RefusesEverythingWithItsReasonAndSaysNothing) {
    for (std::string reason : {"no KataGo binary found", ""}) {
        SCOPED_TRACE(reason);
        auto engine = null_engine::make(reason);
        EXPECT_EQ(engine->status(), EngineStatus(status::Failed{reason}));
        engine->shutdown();
        auto sent = engine->terminate_all("x");
        ASSERT_FALSE(sent);
        EXPECT_EQ(display(sent.error()), "engine is not running: " + reason);
        EXPECT_EQ(engine->stats().responses, 0u);
        EXPECT_EQ(engine->stats().uptime, 0us);
        EXPECT_FALSE(engine->version_info());
        EXPECT_FALSE(engine->process_id());
        EXPECT_EQ(engine->generation(), 0u);
        auto a = engine->subscribe();
        auto b = engine->subscribe();
        EXPECT_FALSE(a.try_recv());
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
    auto [scheduler, results] = null_engine::start((*rt)->handle(), "no model found");
    Query q;
    q.board_x_size = 9;
    q.board_y_size = 9;
    auto sent = scheduler->submit(game::NodeKey{}, RequestTag{}, PriorityClass::Sweep, q);
    ASSERT_FALSE(sent);
    EXPECT_EQ(display(sent.error()), "engine is not running: no model found");
}

}  // namespace
}  // namespace moriv::engine
