#include "moriv/engine/manifest/signature.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "test_key.h"

namespace moriv::engine::manifest {
namespace {

using moriv_test::base64;
using moriv_test::TestKey;

const std::string ENGINES =
    R"({"manifest_version":1,"engines":[["b","1.15.3",2,"cuda","linux","x64","b.zip","s",1,"k"]]})";
const std::string MODELS =
    R"({"manifest_version":1,"models":[["m","2024-01-02",true,"m.bin.gz","s",5]]})"
    "\n";
const std::string RELEASE =
    R"({"manifest_version":1,"version":"1.2.0","artifacts":[["linux","x64","appimage","a","s"]]})";

std::string outcome(const Result<void, ManifestError>& r) {
    return r ? std::string("verified") : display(r.error());
}

TEST(Signatures, EachKindSignedByTheKeyReadsIntoItsRecords) {
    const TestKey key;
    const std::vector<PublicKey> keys{key.public_key()};
    auto engines = signed_engine_manifest(ENGINES, base64(key.sign(ENGINES)), keys);
    ASSERT_TRUE(engines) << display(engines.error());
    EXPECT_EQ(engines->engines.at(0).build, 2u);
    auto models = signed_model_manifest(MODELS, base64(key.sign(MODELS)) + "\n", keys);
    ASSERT_TRUE(models) << display(models.error());
    EXPECT_EQ(models->models.at(0).id, "m");
    auto release = signed_latest_release(RELEASE, " \t" + base64(key.sign(RELEASE)), keys);
    ASSERT_TRUE(release) << display(release.error());
    EXPECT_EQ(release->version, "1.2.0");
}

TEST(Signatures, AnyChangeOfTheBytesOrTheSignatureIsAMismatchAndNothingIsRead) {
    const TestKey key;
    const std::vector<PublicKey> keys{key.public_key()};
    const std::vector<std::uint8_t> sig = key.sign(ENGINES);

    struct Place {
        const char* name;
        bool in_signature;
        std::size_t at;
    };

    const Place places[] = {
        {"first_byte", false, 0},
        {"middle_byte", false, ENGINES.size() / 2},
        {"last_byte", false, ENGINES.size() - 1},
        {"signature_r", true, 3},
        {"signature_s", true, 40},
        {"signature_last", true, 63},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        std::string bytes = ENGINES;
        std::vector<std::uint8_t> s = sig;
        if (p.in_signature) {
            s[p.at] ^= 0x01;
        } else {
            bytes[p.at] = static_cast<char>(bytes[p.at] ^ 0x20);
        }
        auto r = signed_engine_manifest(bytes, base64(s), keys);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), ManifestError(manifest_error::SignatureMismatch{}));
    }
    // A line ending changed, a space added: the bytes differ from the signed ones.
    EXPECT_EQ(outcome(verify_signature(ENGINES + "\n", base64(sig), keys)),
              "signature does not match");
    // A catalogue that does not even parse is refused for its signature, never read.
    const std::string garbage = "{not json";
    EXPECT_EQ(signed_model_manifest(garbage, base64(sig), keys).error(),
              ManifestError(manifest_error::SignatureMismatch{}));

    // S pushed past the group order by adding it: the same point, but not canonical.
    static constexpr std::uint8_t ORDER[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58,
                                               0xd6, 0x9c, 0xf7, 0xa2, 0xde, 0xf9, 0xde, 0x14,
                                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10};
    std::vector<std::uint8_t> big = sig;
    unsigned carry = 0;
    for (std::size_t k = 0; k < 32; ++k) {
        const unsigned sum = big[32 + k] + ORDER[k] + carry;
        big[32 + k] = static_cast<std::uint8_t>(sum);
        carry = sum >> 8;
    }
    ASSERT_EQ(carry, 0u);
    EXPECT_EQ(outcome(verify_signature(ENGINES, base64(big), keys)), "signature does not match");
}

TEST(Signatures, KeysEncodingsAndLengthsGiveTheirCase) {
    const TestKey key;
    const TestKey other;
    const std::vector<std::uint8_t> sig = key.sign(ENGINES);
    const std::string good = base64(sig);
    ASSERT_EQ(good.size(), 88u);
    ASSERT_EQ(good.substr(86), "==");
    std::string url_safe = good;
    bool changed = false;
    for (char& c : url_safe) {
        if (c == '+' || c == '/') {
            c = c == '+' ? '-' : '_';
            changed = true;
        }
    }
    if (!changed)
        url_safe[0] = '-';
    std::string dirty_bits = good;
    // The last symbol before "==" carries 4 unused bits: set one.
    dirty_bits[85] = good[85] == 'B' ? 'C' : 'B';

    struct Case {
        const char* name;
        std::string signature;
        std::vector<PublicKey> keys;
        const char* outcome;
    };

    const std::vector<PublicKey> mine{key.public_key()};
    const std::vector<std::uint8_t> short_sig(sig.begin(), sig.end() - 1);
    std::vector<std::uint8_t> long_sig = sig;
    long_sig.push_back(0);
    const Case cases[] = {
        {"good", good, mine, "verified"},
        {"final_newline", good + "\n", mine, "verified"},
        {"second_of_two_keys", good, {other.public_key(), key.public_key()}, "verified"},
        {"other_key", good, {other.public_key()}, "signature does not match"},
        {"no_keys", good, {}, "signature does not match"},
        {"no_padding", good.substr(0, 86), mine, "bad signature encoding: invalid length"},
        {"url_safe", url_safe, mine, "bad signature encoding: invalid symbol at offset "},
        {"two_lines", good.substr(0, 44) + "\n" + good.substr(44), mine,
         "bad signature encoding: invalid length"},
        {"unused_bits", dirty_bits, mine,
         "bad signature encoding: invalid last symbol at offset 85"},
        {"63_bytes", base64(short_sig), mine, "bad signature encoding: signature error"},
        {"65_bytes", base64(long_sig), mine, "bad signature encoding: signature error"},
        // An encoding error stops before the second key is tried.
        {"encoding_first",
         good.substr(0, 86),
         {other.public_key(), key.public_key()},
         "bad signature encoding: invalid length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string got = outcome(verify_signature(ENGINES, c.signature, c.keys));
        EXPECT_EQ(got.substr(0, std::string_view(c.outcome).size()), c.outcome);
    }
}

TEST(Signatures, WithoutABuiltInKeyEveryCatalogueIsRefused) {
    if (release_public_key())
        GTEST_SKIP() << "built with a release key";
    const TestKey key;
    EXPECT_TRUE(release_keys().empty());
    EXPECT_EQ(outcome(verify_signature(ENGINES, base64(key.sign(ENGINES)), release_keys())),
              "signature does not match");
}

TEST(StrictBase64, DecodesOnlyCanonicalPaddedText) {
    EXPECT_EQ(*decode_base64_strict(""), std::vector<std::uint8_t>{});
    EXPECT_EQ(*decode_base64_strict("TWE="), (std::vector<std::uint8_t>{'M', 'a'}));
    EXPECT_EQ(*decode_base64_strict("TQ=="), (std::vector<std::uint8_t>{'M'}));
    EXPECT_EQ(*decode_base64_strict("+/+/"), (std::vector<std::uint8_t>{0xfb, 0xff, 0xbf}));
    for (const char* bad : {"TWE", "TR==", "TWF=", "T===", "=TWE", "TQ==TQ==", "TW E", "TQ=a"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(decode_base64_strict(bad));
    }
}

TEST(AssetAddresses, ResolveAgainstTheCatalogueOrGiveTheirUrlCase) {
    const std::string base = "https://dl.example.org/katago/stable.json";

    struct Case {
        const char* name;
        std::string base;
        const char* address;
        const char* resolved;  // nullptr: refused
    };

    const Case cases[] = {
        {"absolute_elsewhere", base, "https://cdn.other.net/a/b.zip",
         "https://cdn.other.net/a/b.zip"},
        {"bare_name", base, "b.zip", "https://dl.example.org/katago/b.zip"},
        {"rooted", base, "/files/b.zip", "https://dl.example.org/files/b.zip"},
        {"up_a_folder", base, "../b.zip", "https://dl.example.org/b.zip"},
        {"base_not_absolute", "katago/stable.json", "https://cdn.other.net/b.zip", nullptr},
        {"bad_host", base, "https://exa mple.org/b.zip", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = resolve_url(c.base, c.address);
        if (c.resolved) {
            ASSERT_TRUE(r) << display(r.error());
            EXPECT_EQ(*r, c.resolved);
        } else {
            ASSERT_FALSE(r);
            EXPECT_EQ(r.error(), ManifestError(manifest_error::Url{c.address, c.base}));
            EXPECT_EQ(display(r.error()),
                      std::string(c.address) + " does not resolve against " + c.base);
        }
    }

    ModelManifest m{1, {ModelAsset{}, ModelAsset{}}};
    m.models[0].url = "a.bin.gz";
    m.models[1].url = "https://exa mple.org/b";
    ModelManifest kept = m;
    EXPECT_FALSE(resolve_model_urls(m, base));
    EXPECT_EQ(m, kept);
    m.models[1].url = "/b.bin.gz";
    ASSERT_TRUE(resolve_model_urls(m, base));
    EXPECT_EQ(m.models[0].url, "https://dl.example.org/katago/a.bin.gz");
    EXPECT_EQ(m.models[1].url, "https://dl.example.org/b.bin.gz");
}

}  // namespace
}  // namespace moriv::engine::manifest
