/*
 * Checks decode against a table of inputs and exact error texts, then checks encode by feeding its
 * output back to decode. The table fixes which offset an error names and how UnusedBits changes
 * the verdict on the last symbol before the padding. Bytes that aren't printable are compared
 * through text_of, so both sides of a comparison are strings.
 */
#include "moriv/base/base64.h"

#include <gtest/gtest.h>

namespace moriv::base64 {
namespace {

std::string text_of(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(Base64, DecodesPaddedTextsAndNamesWhatIsWrong) {
    struct Case {
        const char* name;
        std::string_view input;
        UnusedBits unused;
        std::string decoded;  // empty when `error` is set
        std::string error;
    };

    // In "TWF=" the F is 5 (000101) and its low two bits belong to no byte; they are 01, so
    // MustBeZero rejects offset 2, while "TWE=" has E as 4 (000100) and passes. With two pads four
    // bits are spare: R is 17 (010001), Q is 16 (010000).
    const Case cases[] = {
        {"empty", "", UnusedBits::MustBeZero, "", ""},
        {"one group", "TWFu", UnusedBits::MustBeZero, "Man", ""},
        {"one pad", "TWE=", UnusedBits::MustBeZero, "Ma", ""},
        {"two pads", "TQ==", UnusedBits::MustBeZero, "M", ""},
        {"both extra symbols", "+/8=", UnusedBits::MustBeZero, "\xfb\xff", ""},
        {"no padding", "TWE", UnusedBits::MustBeZero, "", "invalid length"},
        {"url-safe alphabet", "TW-u", UnusedBits::MustBeZero, "", "invalid symbol at offset 2"},
        {"white space", "TW u", UnusedBits::MustBeZero, "", "invalid symbol at offset 2"},
        {"pad before the last group", "TQ==TWFu", UnusedBits::MustBeZero, "",
         "invalid symbol at offset 2"},
        {"pad then a symbol", "TQ=u", UnusedBits::MustBeZero, "", "invalid symbol at offset 2"},
        {"pad in first place", "=WFu", UnusedBits::MustBeZero, "", "invalid symbol at offset 0"},
        {"set unused bits, one pad", "TWF=", UnusedBits::MustBeZero, "",
         "invalid last symbol at offset 2"},
        {"set unused bits, two pads", "TR==", UnusedBits::MustBeZero, "",
         "invalid last symbol at offset 1"},
        {"set unused bits read as zero", "TWF=", UnusedBits::Ignored, "Ma", ""},
        {"two pads read as zero", "TR==", UnusedBits::Ignored, "M", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = decode(c.input, c.unused);
        if (c.error.empty()) {
            // The streamed error() is evaluated only if the assertion fails, so it is never read
            // from a result that holds a value.
            ASSERT_TRUE(got.has_value()) << got.error();
            EXPECT_EQ(text_of(*got), c.decoded);
        } else {
            ASSERT_FALSE(got.has_value());
            EXPECT_EQ(got.error(), c.error);
        }
    }
}

TEST(Base64, EveryByteAndLengthRoundTrips) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<std::uint8_t>(255 - i));
    // Lengths run 0 to 8 one by one, then 45, 82, 119, 156, 193 and 230. As 37 leaves 1 when
    // divided by 3, the long lengths also end in turn with no pad, two pads and one pad.
    for (std::size_t n = 0; n <= bytes.size(); n += (n < 8 ? 1 : 37)) {
        SCOPED_TRACE(n);
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(n));
        const std::string written = encode(part);
        EXPECT_EQ(written.size() % 4, 0U);
        const auto back = decode(written);
        ASSERT_TRUE(back.has_value()) << back.error();
        EXPECT_EQ(*back, part);
    }
    EXPECT_EQ(encode(std::vector<std::uint8_t>{'M', 'a'}), "TWE=");
}

}  // namespace
}  // namespace moriv::base64
