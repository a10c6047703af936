/*
 * Reads the JSON answers of a game server into summaries, pages and SGF records. Integers are
 * accepted as JSON numbers or as strings of digits, and a member that is absent or of the wrong
 * kind becomes an empty value, so one odd field does not spoil a whole page. read_page passes its
 * rows through parse_row and offers the last game's id as the next cursor, in the digit form that
 * check_cursor demands.
 */
#include "moriv/servers/fox.h"

#include <limits>

#include "moriv/servers/client.h"
#include "moriv/servers/rank.h"
#include "moriv/servers/sgf.h"

namespace moriv::servers::fox {
namespace {

using Json = nlohmann::json;

// An absent key and a value that is no integer both give nullopt, so callers cannot tell them
// apart.
std::optional<std::int64_t> member_number(const Json& row, const char* key) {
    if (!row.is_object())
        return std::nullopt;
    const auto it = row.find(key);
    return it == row.end() ? std::nullopt : parse_number_field(*it);
}

// An id sent as 123 and one sent as "123" both come out as the text 123, so they compare equal.
std::optional<std::string> member_text(const Json& row, const char* key) {
    if (!row.is_object())
        return std::nullopt;
    const auto it = row.find(key);
    return it == row.end() ? std::nullopt : number_text(*it);
}

std::string member_string(const Json& row, const char* key) {
    if (!row.is_object())
        return {};
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The range is tested before the cast: for uint8_t, 19 passes, while 300 and -1 give nullopt
// instead of wrapping. The test for negatives must come first, as the conversion to uint64_t would
// turn -1 into a huge number.
template <typename I>
std::optional<I> within(std::optional<std::int64_t> n) {
    if (!n || *n < 0 || static_cast<std::uint64_t>(*n) > std::numeric_limits<I>::max())
        return std::nullopt;
    return static_cast<I>(*n);
}

}  // namespace

// A string may have one leading sign: "+5" gives 5 and "-12" gives -12. Text with other
// characters, a string too large for 64 bits, and a JSON float give nullopt.
std::optional<std::int64_t> parse_number_field(const Json& v) {
    if (v.is_number_integer())
        return v.get<std::int64_t>();
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (!v.is_string())
        return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    std::string_view digits = s;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (!client::is_digits(digits))
        return std::nullopt;
    // Accumulated toward the sign's side, so the most negative value reads too.
    std::int64_t value = 0;
    for (char c : digits) {
        const int d = c - '0';
        if (negative) {
            // Tested before the multiplication because signed overflow is undefined. Division
            // rounds toward zero: with d = 8 the bound is -922337203685477580, so that value
            // passes and yields exactly the minimum, while d = 9 is refused.
            if (value < (std::numeric_limits<std::int64_t>::min() + d) / 10)
                return std::nullopt;
            value = value * 10 - d;
        } else {
            // With d = 8 the bound is 922337203685477579, so 9223372036854775808, one above the
            // maximum, is refused at its last digit.
            if (value > (std::numeric_limits<std::int64_t>::max() - d) / 10)
                return std::nullopt;
            value = value * 10 + d;
        }
    }
    return value;
}

// A string is returned as it is, digits or not; parse_row therefore tests the id itself.
std::optional<std::string> number_text(const Json& v) {
    if (v.is_number_integer())
        return std::to_string(v.get<std::int64_t>());
    if (v.is_number_unsigned())
        return std::to_string(v.get<std::uint64_t>());
    if (v.is_number_float())
        return v.dump();
    if (v.is_string())
        return v.get<std::string>();
    return std::nullopt;
}

// An absent or unreadable "result" does not equal 0, so it counts as a failure, and the error text
// is empty when "resultstr" is no string.
Result<void, Error> check_result(const Json& answer) {
    if (member_number(answer, "result") == 0)
        return {};
    return fail(malformed(member_string(answer, "resultstr")));
}

Result<std::string, Error> check_cursor(const std::optional<std::string>& cursor) {
    if (!cursor)
        return std::string("0");
    if (!client::is_digits(*cursor))
        return fail(malformed("cursor is not digits"));
    return *cursor;
}

// With reason 1, `point` counts hundredths: 650 gives "6.5", 605 gives "6.05" and 700 gives "7".
// An unknown reason, or a point value that is absent or not positive, gives empty text, so the
// caller's result stays a plain "B+" or "W+".
std::string result_margin(std::optional<std::int64_t> reason, std::optional<std::int64_t> point) {
    if (!reason)
        return {};
    switch (*reason) {
        case 1: {
            if (!point || *point <= 0)
                return {};
            std::string out = std::to_string(*point / 100);
            std::int64_t rest = *point % 100;
            if (rest != 0) {
                // The padding keeps the place value: 605 leaves 5, which must read "05". `rest` is
                // not zero, so a nonzero digit stops the loop before the text runs empty.
                std::string frac = rest < 10 ? "0" + std::to_string(rest) : std::to_string(rest);
                while (frac.back() == '0')
                    frac.pop_back();
                out += "." + frac;
            }
            return out;
        }
        case 2:
            return "T";
        case 3:
            return "R";
        case 4:
            return "F";
        default:
            return {};
    }
}

// Only the id is required; a row without one made of digits is dropped. Other fields fall back
// when absent or unusable: a board of 19, no handicap, an empty name.
std::optional<GameSummary> parse_row(const Json& row) {
    const auto id = member_text(row, "chessid");
    if (!id || !client::is_digits(*id))
        return std::nullopt;
    GameSummary g;
    g.id = *id;
    g.locator = *id;
    const auto winner = member_number(row, "winner");
    const std::string margin =
        result_margin(member_number(row, "reason"), member_number(row, "point"));
    if (winner == 1)
        g.result = "B+" + margin;
    else if (winner == 2)
        g.result = "W+" + margin;
    g.ended = member_number(row, "gameendtime");
    g.black.name = member_string(row, "blacknick");
    g.white.name = member_string(row, "whitenick");
    if (const auto d = member_number(row, "blackdan"))
        g.black.rank = rank_text(*d);
    if (const auto d = member_number(row, "whitedan"))
        g.white.rank = rank_text(*d);
    g.size = within<std::uint8_t>(member_number(row, "boardsize")).value_or(19);
    g.handicap = within<std::uint8_t>(member_number(row, "handicap")).value_or(0);
    // Values up to 10 are whole points and larger ones are hundredths: 7 gives 7.0, 375 gives 3.75
    // and 650 gives 6.5.
    if (const auto k = member_number(row, "komi"))
        g.komi =
            *k <= 10 ? static_cast<float>(*k) : static_cast<float>(static_cast<double>(*k) / 100.0);
    g.moves = within<std::uint32_t>(member_number(row, "movenum"));
    return g;
}

// An answer of the wrong shape gives an empty list, not an error. The rows are copies, so they may
// outlive `answer`.
std::vector<Json> chess_list(const Json& answer) {
    if (!answer.is_object())
        return {};
    const auto it = answer.find("chesslist");
    if (it == answer.end() || !it->is_array())
        return {};
    return std::vector<Json>(it->begin(), it->end());
}

Page read_page(const Json& answer, std::string_view player_id, std::string_view cursor) {
    Page page;
    if (!answer.is_object())
        return page;
    const auto it = answer.find("chesslist");
    if (it == answer.end() || !it->is_array())
        return page;
    for (const Json& row : *it) {
        // The first row that has the player on either side with a name that is not empty settles
        // the nick. This runs before parse_row, so a row refused as a game can still supply it.
        if (!page.nick) {
            const char* nick_key = nullptr;
            if (member_text(row, "blackuid") == player_id)
                nick_key = "blacknick";
            else if (member_text(row, "whiteuid") == player_id)
                nick_key = "whitenick";
            if (nick_key != nullptr) {
                std::string nick = member_string(row, nick_key);
                if (!nick.empty())
                    page.nick = std::move(nick);
            }
        }
        if (auto g = parse_row(row))
            page.games.push_back(std::move(*g));
    }
    // A page that ends on the cursor it was asked with has brought nothing further. Leaving `next`
    // empty then keeps a caller that follows it from asking for the same page again and again.
    if (!page.games.empty() && page.games.back().id != cursor)
        page.next = page.games.back().id;
    return page;
}

// Returns the SGF text and a file name; the word "a" and the id "12" give "a-12.sgf".
Result<std::pair<std::string, std::string>, Error> record_text(const Json& answer,
                                                               std::string_view word,
                                                               std::string_view id) {
    if (!answer.is_object() || !answer.contains("chess") || !answer["chess"].is_string())
        return fail(malformed("no chess field"));
    std::string_view text = answer["chess"].get_ref<const std::string&>();
    // These bytes are the UTF-8 byte order mark, dropped so that mark_utf8 gets text that begins
    // with the record itself.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    auto marked = sgf::mark_utf8(text);
    if (!marked)
        return fail(std::move(marked).error());
    return std::make_pair(std::move(*marked), std::string(word) + "-" + std::string(id) + ".sgf");
}

}  // namespace moriv::servers::fox
