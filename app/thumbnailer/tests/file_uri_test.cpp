// Reading INPUT: which URIs name a local file, and what path they name.
#include "file_uri.h"

#include <gtest/gtest.h>

namespace moriv::thumbnailer {
namespace {

// Checks `path_of_input` on arguments it must accept and on ones it must refuse, then checks it
// against `file_uri`, whose output it must turn back into the same path.
TEST(FileUri, LocalFileUrisAndPathsNameTheirFile) {
    // Escapes are decoded only in URIs, so `%20` in a plain path stays as it is. Scheme and host
    // match in either case, and a colon after a slash does not make a scheme.
    const struct {
        const char* argument;
        const char* path;
    } cases[] = {
        {"file:///home/me/game.sgf", "/home/me/game.sgf"},
        {"file:///home/me/Go%20games/%E6%A3%8B%2B%25.sgf", "/home/me/Go games/\xE6\xA3\x8B+%.sgf"},
        {"FILE://LocalHost/tmp/a.gib", "/tmp/a.gib"},
        {"file:/tmp/short.ngf", "/tmp/short.ngf"},
        {"file:///a%2fb", "/a/b"},
        {"/plain/path with space%20.ugf", "/plain/path with space%20.ugf"},
        {"relative/game.sgf", "relative/game.sgf"},
        {"./odd:name.sgf", "./odd:name.sgf"},
    };

    for (const auto& c : cases) {
        const auto got = path_of_input(c.argument);
        ASSERT_TRUE(got) << c.argument << ": " << got.error();
        EXPECT_EQ(got.value(), c.path) << c.argument;
    }
}

TEST(FileUri, OtherUrisAreRefused) {
    // Among the escapes, `%2` is cut short, `%zz` is not hexadecimal, and `%00` would put a NUL
    // inside the path, where system calls would stop reading.
    for (const char* argument : {
             "",
             "sftp://host/game.sgf",
             "smb://server/share/game.sgf",
             "http://example.org/game.sgf",
             "trash:///game.sgf",
             "file://example.org/game.sgf",
             "file://",
             "file:relative.sgf",
             "file:///a%2",
             "file:///a%zz",
             "file:///a%00b",
             "file:///a?query",
             "file:///a#fragment",
         }) {
        EXPECT_FALSE(path_of_input(argument)) << argument;
    }
}

TEST(FileUri, WritingAPathAndReadingItBackGivesThePath) {
    for (const char* path :
         {"/plain", "/with space/and%/\xC3\xA9\xE6\xA3\x8B", "/#?:@!$&'()*+,;=", "/\x01\x7f\xff"}) {
        const std::string uri = file_uri(path);
        EXPECT_EQ(uri.find_first_of(" #?", 7), std::string::npos) << uri;
        const auto back = path_of_input(uri);
        ASSERT_TRUE(back) << uri;
        EXPECT_EQ(back.value(), path);
    }
}

}  // namespace
}  // namespace moriv::thumbnailer
