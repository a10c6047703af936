// Engine archives into their folders, superseded builds pruned, and component archives into
// the store, each over archives the test writes itself.
#include "moriv/engine/unpack.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/engine/download.h"
#include "moriv/engine/install_record.h"
#include "moriv/engine/resolve.h"

#include "archive_builder.h"

namespace moriv::engine {
namespace {

namespace fs = std::filesystem;
using moriv_test::ArchiveEntry;
using Kind = ArchiveEntry::Kind;

// Lower-level twin of the check under test: the SHA-256 of the bytes through hex_digest, so the
// expected digests have the same text form as those in the checksum error.
std::string digest_of(std::string_view bytes) {
    unsigned char digest[32] = {};
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_sha256(), nullptr);
    return download::hex_digest(digest);
}

// Gives each test its own scratch folder with an empty engine folder inside. The store and data
// folders are left to the tests that need them.
class UnpackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // processes apart. Process ids come round again, so whatever an aborted run left under the
        // same name is removed first.
        dir_ = fs::temp_directory_path() /
               ("moriv-unpack-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "engine");
    }

    void TearDown() override { fs::remove_all(dir_); }

    std::string contents(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Each format has one fixed file name, so a second call with the same format writes to the
    // same path. Unpack an archive before building the next one.
    fs::path archive(const std::vector<ArchiveEntry>& entries, bool zip = true) {
        const fs::path p = dir_ / (zip ? "a.zip" : "a.tar.xz");
        moriv_test::write_archive(p, entries, zip);
        return p;
    }

    fs::path dir_;
};

TEST_F(UnpackTest, TheBuildLandsInItsFolderWithAnExecutableProgram) {
    // Already there before unpacking, to show that an entry of the same name replaces it.
    std::ofstream(dir_ / "engine" / "kept.txt") << "mine";
    // The program is stored as "katago" but lands as "katago.exe". The install.json here sits in a
    // subfolder, where the name is allowed; at the top level it is refused, as the next test
    // shows.
    const auto zip = archive({{"katago", "program"},
                              {"lib/", "", Kind::Folder},
                              {"lib/libz.so", "lib"},
                              {"empty/", "", Kind::Folder},
                              {"sub/install.json", "{}"},
                              {"kept.txt", "theirs"}});
    ASSERT_TRUE(install::unpack_engine(zip, dir_ / "engine", "katago"));
    const fs::path program = dir_ / "engine" / "katago.exe";
    EXPECT_EQ(contents(program), "program");

    struct stat st {};

    ASSERT_EQ(::stat(program.c_str(), &st), 0);
    // The mask leaves only the permission bits, without the file type that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(contents(dir_ / "engine" / "lib" / "libz.so"), "lib");
    EXPECT_TRUE(fs::is_directory(dir_ / "engine" / "empty"));
    EXPECT_EQ(contents(dir_ / "engine" / "sub" / "install.json"), "{}");
    EXPECT_EQ(contents(dir_ / "engine" / "kept.txt"), "theirs");
    // The program is found under its new name alone, not under both.
    EXPECT_FALSE(fs::exists(dir_ / "engine" / "katago"));
}

TEST_F(UnpackTest, EntriesThatWouldLeaveTheFolderOrTakeAnInstallersNameAreRefused) {
    struct Case {
        std::vector<ArchiveEntry> entries;
        InstallError error;
    };

    const auto unsafe = [](std::string n) {
        return InstallError(install_error::UnsafeName{n});
    };
    // All but the last case start with a valid program, so only the second entry can cause the
    // refusal. In the last case every name is acceptable, but the program lies in bin/ and does
    // not count as the one at the top level.
    const Case cases[] = {
        {{{"katago", "p"}, {"../escape", "x"}}, unsafe("../escape")},
        {{{"katago", "p"}, {"/abs/x", "x"}}, unsafe("/abs/x")},
        {{{"katago", "p"}, {"C:/x", "x"}}, unsafe("C:/x")},
        {{{"katago", "p"}, {"a//b", "x"}}, unsafe("a//b")},
        {{{"katago", "p"}, {"./a", "x"}}, unsafe("./a")},
        // libarchive's zip reader hands backslash separators over as "/".
        {{{"katago", "p"}, {"a\\..\\..\\b", "x"}}, unsafe("a/../../b")},
        {{{"katago", "p"}, {"link", "/etc/passwd", Kind::Symlink}}, unsafe("link")},
        {{{"katago", "p"}, {"install.json", "{}"}}, unsafe("install.json")},
        {{{"katago", "p"}, {"download.zip", "x"}}, unsafe("download.zip")},
        {{{"bin/katago", "p"}}, InstallError(install_error::NoExecutable{"katago"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(install::fmt_install_error(c.error));
        // A fresh folder for each case, so a program or link from an earlier one cannot affect the
        // result.
        fs::remove_all(dir_ / "engine");
        fs::create_directories(dir_ / "engine");
        const auto r = install::unpack_engine(archive(c.entries), dir_ / "engine", "katago");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), c.error);
        // Where "../escape" would land when resolved from the engine folder.
        EXPECT_FALSE(fs::exists(dir_ / "escape"));
        EXPECT_FALSE(fs::exists(dir_ / "engine" / "link"));
    }
    // The entries before the refused one are in place.
    EXPECT_TRUE(fs::exists(dir_ / "engine" / "bin" / "katago"));

    // A file that exists but cannot be read as an archive gives a Zip error; a file that is not
    // there gives Io below.
    std::ofstream(dir_ / "junk.zip") << "not an archive";
    const auto junk = install::unpack_engine(dir_ / "junk.zip", dir_ / "engine", "katago");
    ASSERT_FALSE(junk);
    EXPECT_TRUE(std::holds_alternative<install_error::Zip>(junk.error()));
    const auto missing = install::unpack_engine(dir_ / "absent.zip", dir_ / "engine", "katago");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(std::holds_alternative<install_error::Io>(missing.error()));
}

TEST_F(UnpackTest, AnArchiveThatUnpacksPastItsLimitIsRefusedAndLeavesNoTemporaryFile) {
    // 4 MiB of zeros compress to a small file, so the limit has to be held against the unpacked
    // bytes, not the archive's size.
    const std::string zeros(4 * 1024 * 1024, '\0');
    const std::string refused = "zip: it unpacks to more than its download allows";
    // Its bytes, or its entries: each costs what an empty file does on disk.
    std::vector<ArchiveEntry> many = {{"katago", "p"}};
    // With the program that makes 301 entries but a single byte of content. To pass 1 MiB, each
    // entry must be charged about 3,484 bytes or more; at 4,096 each the sum is 1,232,896.
    for (int i = 0; i < 300; ++i)
        many.push_back({"e" + std::to_string(i), ""});
    const std::pair<std::vector<ArchiveEntry>, std::uint64_t> engines[] = {
        {{{"katago", "p"}, {"zeros", zeros}}, 1024 * 1024},
        {many, 1024 * 1024},
    };
    for (const auto& [entries, limit] : engines) {
        const auto r = install::unpack_engine(archive(entries), dir_ / "engine", "katago", limit);
        ASSERT_FALSE(r);
        EXPECT_EQ(install::fmt_install_error(r.error()), refused);
    }
    // The same zeros fit under 8 MiB, which shows that the limit caused the refusal and not the
    // content.
    EXPECT_TRUE(install::unpack_engine(archive({{"katago", "p"}, {"zeros", zeros}}),
                                       dir_ / "engine", "katago", 8 * 1024 * 1024));
    // Eight times the download's size plus 1 MiB: 1,000 bytes allow 1,056,576. Where the
    // multiplication would overflow, as in the next line, the result stays at the largest value
    // instead of wrapping to a small one.
    EXPECT_EQ(install::unpack_limit(1000), 8000u + 1024 * 1024);
    EXPECT_EQ(install::unpack_limit(UINT64_MAX / 4), UINT64_MAX);

    // The digest is the right one for the zeros, so the size limit is the only reason left to
    // refuse the file.
    const std::vector<manifest::ComponentFile> files = {{"lib.so", "lib.so", digest_of(zeros)}};
    for (const bool zip : {true, false}) {
        SCOPED_TRACE(zip ? "zip" : "tar.xz");
        fs::create_directories(dir_ / "store");
        const auto r = component::unpack_files(zip, archive({{"lib.so", zeros}}, zip), files,
                                               dir_ / "store", 1024 * 1024);
        ASSERT_FALSE(r);
        EXPECT_EQ(install::fmt_install_error(r.error()), refused);
        // The refusal comes in the middle of writing, so both the temporary name and the final one
        // are looked for.
        EXPECT_FALSE(fs::exists(dir_ / "store" / "lib.so.tmp"));
        EXPECT_FALSE(fs::exists(dir_ / "store" / "lib.so"));
    }
}

TEST_F(UnpackTest, PruningKeepsTheLatestBuildsOfTheBackendAndOthersBackends) {
    const fs::path data = dir_ / "data";
    // Writes a program file and an install record for one build; `at` sets its place in the order
    // of age. The ASSERT leaves only this lambda, so the test itself goes on after a failed write.
    const auto add = [&](const std::string& id, std::uint64_t at, bool verified,
                         manifest::BuildBackend backend = manifest::BuildBackend::Cuda) {
        install::InstalledEngine e;
        e.id = id;
        e.version = "1.0.0";
        e.backend = backend;
        e.installed_at = at;
        e.verified = verified;
        e.executable = resolve::engine_dir(data, id) / "katago.exe";
        fs::create_directories(e.executable.parent_path());
        std::ofstream(e.executable) << "p";
        ASSERT_TRUE(install::write_engine_record(data, e));
    };
    // The ids in the order of the scan, which the expected lists below show as newest first.
    const auto ids = [&] {
        std::vector<std::string> out;
        for (const auto& e : resolve::scan_engines(data))
            out.push_back(e.id);
        return out;
    };
    add("eigen-old", 1, true, manifest::BuildBackend::Eigen);
    add("cuda-1", 2, true);
    add("cuda-2", 3, true);
    add("cuda-3", 4, true);
    // The newest build, cuda-3, is verified and so stays alone. eigen-old is older than every
    // removed build, yet stays because its backend is not the one being pruned.
    auto removed = install::prune_superseded(data, manifest::BuildBackend::Cuda);
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, (std::vector<std::string>{"cuda-2", "cuda-1"}));
    EXPECT_EQ(ids(), (std::vector<std::string>{"cuda-3", "eigen-old"}));

    // The latest unverified: it, the next one and the latest verified one stay.
    add("cuda-4", 5, false);
    add("cuda-5", 6, false);
    add("cuda-6", 7, false);
    // cuda-6 and cuda-5 are the two newest and cuda-3 is the latest verified one. That leaves
    // cuda-4, which goes although it is newer than cuda-3: age alone does not decide.
    removed = install::prune_superseded(data, manifest::BuildBackend::Cuda);
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, std::vector<std::string>{"cuda-4"});
    EXPECT_EQ(ids(), (std::vector<std::string>{"cuda-6", "cuda-5", "cuda-3", "eigen-old"}));
}

TEST(ComponentArchiveKind, IsTheAddressesLastBytes) {
    using component::ArchiveKind;
    // The comparison is exact: capitals do not match, a query after the suffix hides it, and the
    // dot is part of it. An address that is nothing but the suffix still counts.
    const std::pair<std::string_view, ArchiveKind> cases[] = {
        {"https://h/cuda.tar.xz", ArchiveKind::TarXz},
        {"https://h/lib.zip", ArchiveKind::Zip},
        {".zip", ArchiveKind::Zip},
        {"https://h/c.TAR.XZ", ArchiveKind::Other},
        {"https://h/lib.zip?x=1", ArchiveKind::Other},
        {"zip", ArchiveKind::Other},
    };
    for (const auto& [url, kind] : cases)
        EXPECT_EQ(component::archive_kind(url), kind) << url;
}

TEST_F(UnpackTest, ListedComponentFilesAreTakenOutCheckedAndNamed) {
    const std::string dll = "runtime library";
    // Each entry gives the path inside the archive, the name in the store and the digest. The
    // folders of the path are dropped, so pkg/bin/cudnn.so becomes cudnn.so directly in the store.
    const std::vector<manifest::ComponentFile> files = {
        {"pkg/bin/cudnn.so", "cudnn.so", digest_of(dll)},
        {"pkg/lib/other.so", "other.so", digest_of("other")},
    };
    for (const bool zip : {true, false}) {
        SCOPED_TRACE(zip ? "zip" : "tar.xz");
        // Without this the files of the zip round would satisfy the checks of the tar round.
        fs::remove_all(dir_ / "store");
        fs::create_directories(dir_ / "store");
        // Tar entries written with backslashes still match paths with forward slashes.
        const std::string other = zip ? "pkg/lib/other.so" : "pkg\\lib\\other.so";
        const auto a =
            archive({{"pkg/readme", "r"}, {"pkg/bin/cudnn.so", dll}, {other, "other"}}, zip);
        ASSERT_TRUE(component::unpack_files(zip, a, files, dir_ / "store"));
        EXPECT_EQ(contents(dir_ / "store" / "cudnn.so"), dll);
        EXPECT_EQ(contents(dir_ / "store" / "other.so"), "other");
        // An entry that is not listed is passed over without an error.
        EXPECT_FALSE(fs::exists(dir_ / "store" / "readme"));
        EXPECT_FALSE(fs::exists(dir_ / "store" / "cudnn.so.tmp"));
    }
}

TEST_F(UnpackTest, ComponentArchivesThatLieOrHideFilesAreRefused) {
    const std::vector<manifest::ComponentFile> one = {{"lib.so", "lib.so", digest_of("good")}};

    struct Case {
        std::string name;
        bool zip;
        std::vector<ArchiveEntry> entries;
        std::vector<manifest::ComponentFile> files;
        std::string error;
    };

    // The hard link points at an entry holding "good", whose digest is the expected one, so it is
    // refused for being a link and not for its content. The folder case lists its path with the
    // slash so that it matches the entry; its digest "00" is never reported as a mismatch, so the
    // kind of entry is judged first.
    const std::vector<Case> cases = {
        {"wrong digest",
         true,
         {{"lib.so", "evil"}},
         one,
         "checksum mismatch: expected " + digest_of("good") + ", got " + digest_of("evil")},
        {"missing", false, {{"other.so", "x"}}, one, "zip: lib.so is not in the archive"},
        {"tar symlink",
         false,
         {{"lib.so", "/etc/passwd", Kind::Symlink}},
         one,
         "unsafe asset name lib.so"},
        {"tar hard link",
         false,
         {{"x", "good"}, {"lib.so", "x", Kind::HardLink}},
         one,
         "unsafe asset name lib.so"},
        {"zip symlink",
         true,
         {{"lib.so", "/etc/passwd", Kind::Symlink}},
         one,
         "unsafe asset name lib.so"},
        {"zip folder",
         true,
         {{"lib.so/", "", Kind::Folder}},
         {{"lib.so/", "lib.so", "00"}},
         "unsafe asset name lib.so/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_ / "store");
        fs::create_directories(dir_ / "store");
        // The whole error text is compared below, so each case must fail for its own reason and
        // not merely fail.
        const auto r =
            component::unpack_files(c.zip, archive(c.entries, c.zip), c.files, dir_ / "store");
        ASSERT_FALSE(r);
        EXPECT_EQ(install::fmt_install_error(r.error()), c.error);
        EXPECT_FALSE(fs::exists(dir_ / "store" / "lib.so"));
        EXPECT_FALSE(fs::exists(dir_ / "store" / "lib.so.tmp"));
    }
}

TEST_F(UnpackTest, AStoredComponentMatchesOnlyWithItsRecordAndFilesAndLinksBesideTheEngine) {
    manifest::Component c;
    c.id = "cudnn";
    c.url = "https://h/cudnn.zip";
    c.files = {{"a.so", "a.so", digest_of("a")}};
    const fs::path store = dir_ / "data" / "components" / "cudnn";
    // The folder alone, with neither record nor files, does not count as installed.
    fs::create_directories(store);
    EXPECT_FALSE(component::is_installed(dir_ / "data", c));
    std::ofstream(store / "a.so") << "a";
    ASSERT_TRUE(component::write_record(store, c));
    EXPECT_TRUE(component::is_installed(dir_ / "data", c));
    auto changed = c;
    // The files on disk are unchanged; the component now differs from what the record was written
    // for, and that is enough to fail the match.
    changed.sha256 = "new";
    EXPECT_FALSE(component::folder_matches(store, changed));

    // An older file of the same name beside the engine has to give way to the stored one.
    std::ofstream(dir_ / "engine" / "a.so") << "old";
    ASSERT_TRUE(component::link_files(store, c.files, dir_ / "engine"));
    EXPECT_EQ(contents(dir_ / "engine" / "a.so"), "a");
    // The record is still there, but a listed file is gone from the store, so the match fails. The
    // one beside the engine does not make up for it.
    fs::remove(store / "a.so");
    EXPECT_FALSE(component::folder_matches(store, c));

    // Names that a component may not take in the engine's folder: the install record, the program
    // with and without its .exe, a path leading out, and one with a drive colon. Only the stored
    // name is changed; the path in the archive stays a.so.
    for (const std::string_view bad : {"install.json", "katago.exe", "katago", "../x", "C:"}) {
        auto hostile = c;
        hostile.files = {{"a.so", std::string(bad), "00"}};
        EXPECT_FALSE(component::check_names(hostile, "katago")) << bad;
    }
    auto bad_id = c;
    // The id names the component's folder under components, so a slash would put it one level
    // deeper.
    bad_id.id = "a/b";
    EXPECT_FALSE(component::check_names(bad_id, "katago"));
    // The unchanged component passes, so each refusal above comes from the one field that was
    // altered.
    EXPECT_TRUE(component::check_names(c, "katago"));
}

}  // namespace
}  // namespace moriv::engine
