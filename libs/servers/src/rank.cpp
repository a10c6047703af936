/*
 * Reads rank text such as "5k", "+3d" or "9p" into a grade and a number, and turns numeric rank
 * codes into text of the same form. Text that parse_rank cannot read is no error: it comes back
 * whole, as kind Other with number 0.
 */
#include "moriv/servers/rank.h"

namespace moriv::servers {

Rank parse_rank(std::string_view text) {
    const Rank other{Rank::Kind::Other, 0, std::string(text)};
    if (text.empty())
        return other;
    Rank::Kind kind;
    switch (text.back()) {
        case 'k':
            kind = Rank::Kind::Kyu;
            break;
        case 'd':
            kind = Rank::Kind::Dan;
            break;
        case 'p':
            kind = Rank::Kind::Pro;
            break;
        default:
            return other;
    }
    std::string_view number = text.substr(0, text.size() - 1);
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    if (number.empty())
        return other;
    unsigned value = 0;
    for (char c : number) {
        if (c < '0' || c > '9')
            return other;
        // The limit is tested after each digit, so value is at most 255 before this step and 2559
        // after it, and long input cannot overflow.
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > 255)
            return other;
    }
    if (value == 0)
        return other;
    return Rank{kind, static_cast<std::uint8_t>(value), {}};
}

std::string_view grade_word(Rank::Kind kind) {
    switch (kind) {
        case Rank::Kind::Kyu:
            return "kyu";
        case Rank::Kind::Dan:
            return "dan";
        case Rank::Kind::Pro:
            return "pro";
        case Rank::Kind::Other:
            return "other";
    }
    return "other";
}

namespace fox {

std::string rank_text(std::int64_t rank) {
    // Code 18 gives "1d" and 26 gives "9d"; below them 17 gives "1k" and 0 gives "18k"; above them
    // 27 gives "1p".
    if (rank >= 18 && rank <= 26)
        return std::to_string(rank - 17) + "d";
    // 18 - rank reaches 2^63 + 18 for the lowest rank: past the signed range, within the
    // unsigned one, where the wrap-around subtraction is exact.
    if (rank <= 17)
        return std::to_string(std::uint64_t{18} - static_cast<std::uint64_t>(rank)) + "k";
    return std::to_string(rank - 26) + "p";
}

}  // namespace fox
}  // namespace moriv::servers
