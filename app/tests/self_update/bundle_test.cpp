#include "self_update/bundle.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace moriv::app {
namespace {

namespace fs = std::filesystem;

void touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

TEST(UpdateBundleLookup, FindsTheBundleOrFolderThatHoldsTheProgram) {
    const fs::path dir = fs::temp_directory_path() / "moriv-update-lookup";
    fs::remove_all(dir);
    fs::create_directories(dir / "empty");
    touch(dir / "unpacked" / "notes.txt");
    touch(dir / "unpacked" / "moriv.app" / "Contents" / "MacOS" / "moriv");
    touch(dir / "unpacked" / "Other.app" / "Contents" / "Info.plist");
    touch(dir / "unpacked" / "Shouting.APP" / "Contents" / "MacOS" / "moriv");
    // A folder named like the program is not the program.
    fs::create_directories(dir / "unpacked" / "linux" / "moriv");
    touch(dir / "unpacked" / "linux-x64" / "moriv");

    EXPECT_EQ(self_update::find_app_bundle(fs::directory_iterator(dir / "unpacked")),
              dir / "unpacked" / "moriv.app");
    EXPECT_EQ(self_update::find_program_folder(fs::directory_iterator(dir / "unpacked")),
              dir / "unpacked" / "linux-x64");
    EXPECT_EQ(self_update::find_app_bundle(fs::directory_iterator(dir / "empty")), std::nullopt);
    EXPECT_EQ(self_update::find_program_folder(fs::directory_iterator(dir / "empty")),
              std::nullopt);

    // A link is never the program folder, even to a folder that holds the program (the
    // unpacking folder itself, say).
    fs::create_directories(dir / "linked");
    touch(dir / "linked" / "moriv");
    fs::create_symlink(".", dir / "linked" / "moriv-0.7.0");
    EXPECT_EQ(self_update::find_program_folder(fs::directory_iterator(dir / "linked")),
              std::nullopt);

    fs::remove_all(dir / "unpacked" / "moriv.app");
    EXPECT_EQ(self_update::find_app_bundle(fs::directory_iterator(dir / "unpacked")), std::nullopt);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app
