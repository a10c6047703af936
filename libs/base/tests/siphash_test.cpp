#include "moriv/base/siphash.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace moriv {
namespace {

// Expected values for message bytes 0, 1, …, n-1. They were derived outside this code: a
// separate script implements SipHash-c-d from the published description, reproduces the
// paper's SipHash-2-4 vector (key 00..0f, 15 bytes: a129ca6149be45e5), and with c=1, d=3 and
// the zero key agrees with CPython 3.11's own string hash (sys.hash_info.algorithm is
// "siphash13"; PYTHONHASHSEED=0 zeroes its key) for every length from 1 to 19.
struct Vector {
    std::size_t length;
    std::uint64_t counting_key;  // key bytes 00 01 … 0f
    std::uint64_t zero_key;
};

constexpr Vector VECTORS[] = {
    {0, 0xabac0158050fc4dcULL, 0xd1fba762150c532cULL},
    {1, 0xc9f49bf37d57ca93ULL, 0x68a914128e01e473ULL},
    {7, 0xd3927d989bb11140ULL, 0x2f098ab0c751325aULL},
    {8, 0x369095118d299a8eULL, 0xead411e67ebe2eeaULL},
    {9, 0x25a48eb36c063de4ULL, 0x75927f9d95124362ULL},
    {15, 0xd320d86d2a519956ULL, 0xf30eb725bb91c9eaULL},
    {16, 0xcc4fdd1a7d908b66ULL, 0x8972188433a5c5b7ULL},
    {63, 0x9d199062b7bbb3a8ULL, 0x385d3e39e5f37359ULL},
};

constexpr std::uint64_t K0 = 0x0706050403020100ULL;
constexpr std::uint64_t K1 = 0x0f0e0d0c0b0a0908ULL;

std::string counting(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(i);
    return s;
}

TEST(SipHash13, MatchesIndependentlyDerivedVectors) {
    for (const Vector& v : VECTORS) {
        SCOPED_TRACE(v.length);
        const std::string msg = counting(v.length);
        EXPECT_EQ(siphash13(K0, K1, msg), v.counting_key);
        EXPECT_EQ(siphash13(0, 0, msg), v.zero_key);
    }
}

TEST(SipHash13, SplitWritesAndIntegersGiveTheSameHash) {
    const std::string msg = counting(63);
    for (std::size_t cut = 0; cut <= msg.size(); cut += 5) {
        SCOPED_TRACE(cut);
        SipHasher13 h(K0, K1);
        h.write(std::string_view(msg).substr(0, cut));
        h.write(std::string_view(msg).substr(cut));
        EXPECT_EQ(h.finish(), 0x9d199062b7bbb3a8ULL);
    }
    // Integers are fed as their little-endian bytes.
    SipHasher13 ints(K0, K1);
    ints.write_u64(0x0706050403020100ULL);
    ints.write_u32(0x0b0a0908U);
    ints.write_u8(0x0c);
    ints.write_u8(0x0d);
    ints.write_u8(0x0e);
    EXPECT_EQ(ints.finish(), 0xd320d86d2a519956ULL);
    // finish() leaves the state as it was.
    EXPECT_EQ(ints.finish(), 0xd320d86d2a519956ULL);
    float f = 0;
    const std::uint32_t bits = 0x03020100U;
    std::memcpy(&f, &bits, sizeof f);
    SipHasher13 fl(K0, K1);
    fl.write_f32(f);
    EXPECT_EQ(fl.finish(), siphash13(K0, K1, counting(4)));
}

}  // namespace
}  // namespace moriv
