/*
 * Feeds parse_release whole catalogue texts together with the address they came from, and checks
 * that one text yields either a complete release or an error. Artifacts given as positional arrays
 * and as keyed objects must end up in the same fields, with their addresses resolved against the
 * catalogue's own.
 */
#include <gtest/gtest.h>

#include "updates/offers.h"

namespace moriv::app::updates {
namespace {

// Resolving drops the last segment, so "files/x" lands under /moriv/files/, while "/w/x" starts
// again at the host's root.
constexpr std::string_view ADDRESS = "https://dl.example.org/moriv/stable.json";

TEST(ReleaseDocument, ReadsVersionOneWithEveryAddressMadeAbsolute) {
    const auto r =
        parse_release(R"({"manifest_version":1,"version":"0.7.0","artifacts":[)"
                      R"(["linux","x86_64","appimage","files/Moriv-0.7.0.AppImage","aa"],)"
                      R"(["linux","x86_64","tarball","https://mirror.example.org/m.tar.gz","bb",)"
                      R"(null,52428800],)"
                      R"({"os":"windows","arch":"x64","kind":"setup","url":"/w/setup.exe",)"
                      R"("sha256":"cc","size":7}]})",
                      ADDRESS);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->version, "0.7.0");
    ASSERT_EQ(r->artifacts.size(), 3u);
    EXPECT_EQ(r->artifacts[0].url, "https://dl.example.org/moriv/files/Moriv-0.7.0.AppImage");
    EXPECT_EQ(r->artifacts[1].url, "https://mirror.example.org/m.tar.gz");
    EXPECT_EQ(r->artifacts[2].url, "https://dl.example.org/w/setup.exe");
    // The size, where the catalogue names one, in either form of a record.
    EXPECT_EQ(r->artifacts[0].size, std::nullopt);
    // In the array form the size stands seventh, after a null; in the object form it has its own
    // key.
    EXPECT_EQ(r->artifacts[1].size, 52'428'800U);
    EXPECT_EQ(r->artifacts[2].size, 7U);
}

TEST(ReleaseDocument, RefusesTheWholeReleaseWithTheReason) {
    struct Case {
        const char* what;
        const char* body;
        // Just the beginning is compared: the catalogue's address where the document is at fault,
        // or the artifact address that did not resolve.
        const char* starts;
    };

    const Case cases[] = {
        {"not JSON", "{", "https://dl.example.org/moriv/stable.json: "},
        {"a repeated key",
         R"({"manifest_version":1,"manifest_version":1,"version":"1","artifacts":[]})",
         "https://dl.example.org/moriv/stable.json: "},
        {"version 2 even with fitting artifacts",
         R"({"manifest_version":2,"version":"9.0.0","artifacts":[["linux","x86_64","appimage","a","s"]]})",
         "https://dl.example.org/moriv/stable.json: unsupported manifest version 2"},
        {"one address that does not resolve",
         R"({"manifest_version":1,"version":"0.7.0","artifacts":[["linux","x86_64","appimage","a","s"],)"
         R"(["linux","x86_64","tarball","http://[bad","s"]]})",
         "http://[bad"},
    };
    for (const auto& c : cases) {
        const auto r = parse_release(c.body, ADDRESS);
        // Ends the test here on a release that was accepted, since error() below needs a refused
        // one.
        ASSERT_FALSE(r) << c.what;
        EXPECT_TRUE(r.error().starts_with(c.starts)) << c.what << ": " << r.error();
    }
}

}  // namespace
}  // namespace moriv::app::updates
