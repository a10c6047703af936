#pragma once
// Ranks as servers report them: kept as text in a listed game and read into a `Rank` only
// when shown ("units-rank" writes it in the user's language); and FoxWQ's rank numbers as
// rank text.
//
// Thread contract: pure functions.
#include <cstdint>
#include <string>
#include <string_view>

namespace moriv::servers {

struct Rank {
    enum class Kind : std::uint8_t { Kyu, Dan, Pro, Other };
    Kind kind = Kind::Other;
    std::uint8_t n = 0;  // 1-255 for Kyu, Dan and Pro
    std::string text;    // the text as sent, for Other
    bool operator==(const Rank&) const = default;
};

// "5k" kyu 5, "+3d" dan 3, "09p" pro 9; anything else (0k, 256d, -2k, 5K, "") is Other with
// the whole text.
Rank parse_rank(std::string_view text);

// "kyu", "dan", "pro", "other": the $grade the message selects on.
std::string_view grade_word(Rank::Kind kind);

namespace fox {

// 18-26 are 1d-9d, 17 and below 1k and up (0 is 18k), 27 and above 1p and up; every signed
// 64-bit number gives its exact text.
std::string rank_text(std::int64_t rank);

}  // namespace fox
}  // namespace moriv::servers
