#include "updates/self_update_flow.h"

#include <atomic>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include "engine/tests/loopback_server.h"
#include "i18n/i18n.h"
#include "support/small_disk.h"

namespace moriv::app::self_update_flow {
namespace {

namespace fs = std::filesystem;

TEST(UpdateDownloadLimit, IsTheCataloguesSizeWithASmallMarginOrAHardCeiling) {
    EXPECT_EQ(download_limit(100'000'000), 101'000'000U);
    EXPECT_EQ(download_limit(1000), 1000U + 64 * 1024);
    EXPECT_EQ(download_limit(UINT64_MAX), UINT64_MAX);
    EXPECT_EQ(download_limit(std::nullopt), 2ULL * 1024 * 1024 * 1024);
}

// A server whose artifact never ends: it sends blocks for as long as the client reads.
class EndlessServer {
public:
    EndlessServer() {
        server_.get(
            "/files/moriv-0.7.0.tar.gz", [this](const httplib::Request&, httplib::Response& res) {
                res.set_chunked_content_provider("application/octet-stream",
                                                 [this](std::size_t, httplib::DataSink& sink) {
                                                     const std::string block(64 * 1024, 'z');
                                                     if (!sink.write(block.data(), block.size()))
                                                         return false;
                                                     sent_ += block.size();
                                                     return true;
                                                 });
            });
        server_.start();
    }

    std::string url() const { return server_.url("/files/moriv-0.7.0.tar.gz"); }

    std::uint64_t sent() const { return sent_; }

private:
    std::atomic<std::uint64_t> sent_{0};
    moriv_test::LoopbackServer server_;
};

class UpdateDownload : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("moriv-update-download-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Moriv.AI");
    }

    void TearDown() override { fs::remove_all(root_); }

    DownloadRequest request(const fs::path& data, std::optional<std::uint64_t> size) const {
        return {{updates::TargetKind::DesktopFile, root_ / "Moriv.AI" / "moriv"},
                data,
                server_.url(),
                std::string(64, 'a'),
                size};
    }

    fs::path root_;
    EndlessServer server_;
};

// A body past the size the catalogue names is cut off soon after it, deleted and said.
TEST_F(UpdateDownload, ABodyPastTheCataloguesSizeIsCutOffDeletedAndSaid) {
    const auto client = moriv::engine::http::make_client();
    const fs::path data = root_ / "data";
    const auto got = download_and_stage(*client, request(data, 256 * 1024), std::nullopt);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error(),
              "the update was larger than its catalogue says, so it was cut off and "
              "deleted");
    EXPECT_FALSE(got.error().starts_with("[")) << got.error();
    EXPECT_TRUE(fs::is_empty(data / "updates"));
    // What came before the cut: the limit and what the connection held at the time.
    EXPECT_LT(server_.sent(), 64ULL * 1024 * 1024);
}

// Where the catalogue names no size, the cut is told as the ceiling it passed: no catalogue
// said how large the update was.
TEST(UpdateTooLong, NamesTheCataloguesSizeOnlyWhereItNamesOne) {
    EXPECT_EQ(too_long_message(256 * 1024),
              "the update was larger than its catalogue says, so it was cut off and deleted");
    EXPECT_EQ(too_long_message(std::nullopt),
              "the update passed 2.0 GiB, the most a download of Moriv.AI may take, so it was cut "
              "off and deleted");
}

// Where the catalogue names no size, the download still stops before the disk's last free
// space, and gives back what it took.
TEST_F(UpdateDownload, ADownloadNeverTakesTheDisksLastFreeSpace) {
    test::SmallDisk disk(root_ / "disk", KEEP_FREE + 16 * 1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const auto client = moriv::engine::http::make_client();
    const auto got = download_and_stage(*client, request(disk.path(), std::nullopt), std::nullopt);
    ASSERT_FALSE(got);
    EXPECT_NE(got.error().find(i18n::tr("errors-io", {{"kind", std::string("storage-full")}})),
              std::string::npos)
        << got.error();
    EXPECT_TRUE(fs::is_empty(disk.path() / "updates"));
    EXPECT_GE(server_.sent(), 8ULL * 1024 * 1024);

    struct statvfs st {};

    ASSERT_EQ(::statvfs(disk.path().c_str(), &st), 0);
    EXPECT_GE(static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize, KEEP_FREE);
}

}  // namespace
}  // namespace moriv::app::self_update_flow
