// Which build and model are offered when fresh catalogues arrive.
#include "moriv/engine/pending_update.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/engine/install_record.h"
#include "moriv/engine/resolve.h"

namespace moriv::engine::install {
namespace {

namespace fs = std::filesystem;
using manifest::BuildBackend;

// Each test gets its own data folder, named by process and test, so parallel runs do not see each
// other's install records.
class PendingUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-pending-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "models");
        // These match the os and arch that offer() writes, so the platform never decides a case
        // here.
        machine_.os = "linux";
        machine_.arch = "x64";
    }

    void TearDown() override { fs::remove_all(dir_); }

    // Puts a build on disk as an install would leave it: a program file and a record that points
    // to it. With program false the record is still written but its executable does not exist.
    void installed(const std::string& id,
                   const std::string& version,
                   std::uint32_t build,
                   std::int32_t priority,
                   BuildBackend backend = BuildBackend::Eigen,
                   bool program = true) {
        InstalledEngine e;
        e.id = id;
        e.version = version;
        e.build = build;
        e.priority = priority;
        e.backend = backend;
        e.verified = true;
        e.executable = resolve::engine_dir(dir_, id) / "katago.exe";
        fs::create_directories(e.executable.parent_path());
        if (program)
            std::ofstream(e.executable) << "p";
        ASSERT_TRUE(write_engine_record(dir_, e));
    }

    static manifest::EngineAsset offer(const std::string& id,
                                       const std::string& version,
                                       std::uint32_t build,
                                       std::int32_t priority,
                                       BuildBackend backend = BuildBackend::Eigen) {
        manifest::EngineAsset a;
        a.id = id;
        a.version = version;
        a.build = build;
        a.priority = priority;
        a.backend = backend;
        a.os = "linux";
        a.arch = "x64";
        return a;
    }

    // Runs the check with an engine catalogue only and reduces the answer to the id of the offered
    // build, or none.
    std::optional<std::string> offered(const std::vector<manifest::EngineAsset>& builds,
                                       UpdatePrefs prefs = {}) {
        const auto u = pending_engine_update(dir_, manifest::EngineManifest{1, builds},
                                             std::nullopt, machine_, prefs);
        return u.engine ? std::optional(u.engine->id) : std::nullopt;
    }

    fs::path dir_;
    Machine machine_;
};

TEST_F(PendingUpdateTest, ABuildIsOfferedOnlyWhenNewerByVersionThenBuildThenPriority) {
    EXPECT_EQ(offered({offer("fresh", "1.0.0", 1, 0)}), "fresh");  // nothing installed
    installed("cur", "1.15.3", 2, 5);

    struct Case {
        manifest::EngineAsset build;
        bool offered;
    };

    // Compared with the installed 1.15.3, build 2, priority 5. Build 3 wins although its priority
    // is 0, and priority counts only when version and build are equal, so 6 wins and 3 does not.
    // 1.15.2 loses despite build 9 and priority 9. "v1.16.0" and "1.16" do not read as versions
    // and are not offered, nor is a build with the installed id, even at 9.0.0.
    const Case cases[] = {
        {offer("b3", "1.15.3", 3, 0), true},   {offer("p3", "1.15.3", 2, 3), false},
        {offer("p6", "1.15.3", 2, 6), true},   {offer("beta", "1.16.0-beta", 0, 0), true},
        {offer("old", "1.15.2", 9, 9), false}, {offer("v", "v1.16.0", 0, 0), false},
        {offer("two", "1.16", 0, 0), false},   {offer("cur", "9.0.0", 0, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offered({c.build}).has_value(), c.offered) << c.build.id;

    // An installed version that does not read lets the catalogue's build through; one whose
    // program has gone no longer counts.
    fs::remove_all(dir_ / "engines");
    // Read as a number, 1.2 would be ahead of the 1.0.0 offered next, so the offer shows that no
    // comparison took place.
    installed("odd", "1.2", 0, 0);
    EXPECT_EQ(offered({offer("b", "1.0.0", 0, 0)}), "b");
    fs::remove_all(dir_ / "engines");
    // The offer below has this same id and version, which would hold it back if the program file
    // were there.
    installed("gone", "1.0.0", 0, 0, BuildBackend::Eigen, false);
    EXPECT_EQ(offered({offer("gone", "1.0.0", 0, 0)}), "gone");
}

TEST_F(PendingUpdateTest, AnotherBackendIsOfferedOnlyForAGpuWorthMovingTo) {
    gpu::Device integrated;
    integrated.name = "Integrated";
    integrated.integrated = true;
    machine_.devices = {integrated};
    installed("cuda-cur", "1.15.0", 0, 0, BuildBackend::Cuda);
    // The best build is for OpenCL on an integrated GPU: the best cuda build is compared.
    const auto opencl = offer("cl", "1.16.0", 0, 10, BuildBackend::Opencl);
    EXPECT_EQ(offered({opencl}), std::nullopt);
    // The OpenCL build still ranks first by priority, 10 against 0, yet the answer is the newer
    // build of the installed backend. No device with an nvidia pair is needed for that, since the
    // backend does not change.
    EXPECT_EQ(offered({opencl, offer("cuda-new", "1.16.0", 0, 0, BuildBackend::Cuda)}), "cuda-new");

    fs::remove_all(dir_ / "engines");
    // Now the installed build runs on the CPU, so a cuda build means a change of backend, which
    // the discrete GPU below justifies.
    installed("eigen-cur", "1.15.0", 0, 0);
    gpu::Device nvidia;
    nvidia.name = "RTX";
    nvidia.integrated = false;
    nvidia.nvidia = std::pair{8, 6};
    machine_.devices = {nvidia};
    // Called directly because offered() keeps only the id, and this case also checks the device
    // named with the offer.
    const auto u = pending_engine_update(
        dir_, manifest::EngineManifest{1, {offer("cuda", "1.16.0", 0, 0, BuildBackend::Cuda)}},
        std::nullopt, machine_, {});
    ASSERT_TRUE(u.engine);
    EXPECT_EQ(u.device, "RTX");
}

TEST_F(PendingUpdateTest, TheRecommendedModelIsOfferedUnlessInstalledOrOfferedBefore) {
    manifest::ModelManifest models;
    // The recommended model stands second, so picking it shows that the flag decides and not the
    // catalogue's order.
    models.models.resize(2);
    models.models[0].id = "first";
    models.models[1].id = "rec";
    models.models[1].recommended = true;
    const auto model_offer = [&](UpdatePrefs prefs) {
        const auto u = pending_engine_update(dir_, std::nullopt, models, machine_, prefs);
        return u.model ? std::optional(u.model->id) : std::nullopt;
    };
    EXPECT_EQ(model_offer({}), "rec");
    // The first preference is the id of the model offered before. Once it matches, nothing is
    // offered; the other model does not take its place.
    EXPECT_EQ(model_offer({"rec", std::nullopt}), std::nullopt);
    std::ofstream(dir_ / "models" / "rec.bin.gz") << "m";
    // The record points to the model file written just above. The preferences are empty again in
    // the next check, so the installed model alone holds back the offer.
    ASSERT_TRUE(write_model_record(dir_, {"rec", dir_ / "models" / "rec.bin.gz", 1, "s"}));
    EXPECT_EQ(model_offer({}), std::nullopt);
}

}  // namespace
}  // namespace moriv::engine::install
