// The name tests every catalogue and archive name passes, the program's file name, and the
// plain texts of installation failures.
#include "moriv/engine/install_error.h"

#include <gtest/gtest.h>

namespace moriv::engine::install {
namespace {

// The stricter two checks do not contain one another: "download.zip" passes only as a model file,
// ".json" only as an archive file.
TEST(InstallNames, EachCheckRefusesWhatWouldLeaveItsFolderOrTakeAnInstallersName) {
    using Check = Result<std::string, InstallError> (*)(std::string_view);

    struct Case {
        std::string_view name;
        bool safe, file, model;
    };

    // The file check compares reserved names exactly, so "Install.json" passes it, while the model
    // check refuses that spelling too. For models the ending decides: "model.json.gz" passes
    // although ".json" is inside it. The name with a NUL byte is given its length, 3, because a
    // plain literal would be read as just "a".
    const Case cases[] = {
        {"katago.exe", true, true, true},
        {"", false, false, false},
        {".", false, false, false},
        {"..", false, false, false},
        {"C:", false, false, false},
        {"c:evil", false, false, false},
        {"a/b", false, false, false},
        {"a\\b", false, false, false},
        {std::string_view("a\0b", 3), false, false, false},
        {"trailing. ", true, true, true},
        {"install.json", true, false, false},
        {"Install.json", true, true, false},
        {"download.zip", true, false, true},
        {"DOWNLOAD.ZIP", true, true, true},
        {"install.json.tmp", true, false, false},
        {"download.tar.xz", true, true, true},
        {".json", true, true, false},
        {"model.json.gz", true, true, true},
        {"model.bin.gz.tmp", true, true, false},
    };
    for (const auto& c : cases) {
        // The three checks share one signature, so each name runs through all of them in one loop.
        const std::pair<Check, bool> checks[] = {
            {check_safe_name, c.safe}, {check_file_name, c.file}, {check_model_file_name, c.model}};
        for (const auto& [check, accepted] : checks) {
            const auto r = check(c.name);
            EXPECT_EQ(r.has_value(), accepted) << "'" << c.name << "'";
            if (!r) {
                // The error must carry the refused name whole, even when it is empty or has a NUL
                // inside.
                EXPECT_EQ(r.error(), InstallError(install_error::UnsafeName{std::string(c.name)}));
            }
        }
    }
}

TEST(InstallNames, ProgramAndAddressFileNames) {
    EXPECT_EQ(exe_name("katago.exe"), "katago.exe");
    EXPECT_EQ(exe_name("katago"), "katago.exe");
    // The ending is compared with case, so "katago.EXE" does not count as having it and gains a
    // second one.
    EXPECT_EQ(exe_name("katago.EXE"), "katago.EXE.exe");
    EXPECT_EQ(url_file_name("https://h/m/b18.bin.gz"), "b18.bin.gz");
    EXPECT_EQ(url_file_name("b18.bin.gz"), "b18.bin.gz");
    EXPECT_EQ(url_file_name("https://h/m/"), "");
    // An address ending in a slash yields an empty name, which the name check then refuses, so
    // url_file_name needs no error of its own.
    EXPECT_FALSE(check_model_file_name(url_file_name("https://h/m/")));
}

TEST(InstallErrorText, EachVariantHasItsPlainText) {
    // Digests appear in the case they were given, "AB" and "cd". Io and Manifest texts stand
    // without a prefix, while Zip and Http put theirs in front.
    const std::pair<InstallError, std::string> cases[] = {
        {install_error::Download{download_error::Checksum{"AB", "cd"}},
         "checksum mismatch: expected AB, got cd"},
        {install_error::Manifest{manifest::manifest_error::SignatureMismatch{}},
         "signature does not match"},
        {install_error::Io{io_other("disk full")}, "disk full"},
        {install_error::Zip{"truncated"}, "zip: truncated"},
        {install_error::NoExecutable{"katago"}, "archive has no executable named katago"},
        {install_error::Http{"404 Not Found for u"}, "http 404 Not Found for u"},
        {install_error::UnsafeName{"../x"}, "unsafe asset name ../x"},
    };
    for (const auto& [e, text] : cases)
        EXPECT_EQ(fmt_install_error(e), text);
}

}  // namespace
}  // namespace moriv::engine::install
