#include "self_update/registry.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::app::self_update {
namespace {

namespace fs = std::filesystem;

void file_of(const fs::path& p, std::size_t bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
}

// Writes down what it was asked, in order.
class RecordingRegistry final : public RegistryWriter {
public:
    explicit RecordingRegistry(bool entry) : entry_(entry) {}

    bool open_uninstall_entry() override {
        steps.push_back("open uninstall");
        // A false answer plays a machine without the uninstall entry.
        return entry_;
    }

    void set_estimated_size(std::uint32_t kib) override {
        steps.push_back("EstimatedSize " + std::to_string(kib));
    }

    bool open_maker_key() override {
        steps.push_back("open maker");
        return true;
    }

    void set_data_dir(const fs::path& dir) override { steps.push_back("DataDir " + dir.string()); }

    std::vector<std::string> steps;

private:
    bool entry_;
};

TEST(InstallRegistry, SizesRoundUpAndLinksAddNothing) {
    EXPECT_EQ(kibibytes(0), 0u);
    EXPECT_EQ(kibibytes(1024), 1u);
    EXPECT_EQ(kibibytes(1025), 2u);
    // 5 TiB is 5 * 2^30 KiB, more than 32 bits hold, so the count stops at 2^32 - 1 instead of
    // wrapping.
    EXPECT_EQ(kibibytes(std::uint64_t{5} << 40), 4294967295u);

    const fs::path dir = fs::temp_directory_path() / "moriv-registry-test";
    fs::remove_all(dir);
    file_of(dir / "data" / "a", 1000);
    file_of(dir / "data" / "deep" / "er" / "b", 25);
    file_of(dir / "big" / "c", 100000);
    fs::create_directory_symlink(dir / "big", dir / "data" / "link-to-big");
    fs::create_symlink(dir / "big" / "c", dir / "data" / "link-to-c");
    // 1000 + 25; following either link would add 100000.
    EXPECT_EQ(folder_size(dir / "data"), 1025u);
    EXPECT_EQ(folder_size(dir / "missing"), 0u);

    file_of(dir / "program" / "moriv", 2048);
    RecordingRegistry windows(true);
    // 2048 + 1025 is 3073 bytes, which rounds up to 4 KiB.
    record_install_registry(windows, dir / "program" / "moriv", dir / "data");
    EXPECT_EQ(windows.steps,
              (std::vector<std::string>{"open uninstall", "EstimatedSize 4", "open maker",
                                        "DataDir " + (dir / "data").string()}));

    RecordingRegistry none(false);
    record_install_registry(none, std::nullopt, dir / "data");
    // Neither size nor data folder is written once the entry fails to open.
    EXPECT_EQ(none.steps, std::vector<std::string>{"open uninstall"});
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app::self_update
