#include "panels/find_bar/search.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "moriv/base/text.h"
#include "moriv/game/point.h"

#include "file_browser/entries.h"

namespace moriv::app::search {
namespace {

// Unicode White_Space: the C0 spaces, NEL, NBSP, the Ogham mark, the typographic spaces, the
// line and paragraph separators, NNBSP, MMSP and the ideographic space.
bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The code point that starts at `at` (valid UTF-8 assumed; a stray byte stands for itself)
// and its length.
std::pair<char32_t, std::size_t> decode_at(std::string_view s, std::size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    std::size_t len = b < 0x80           ? 1
                      : (b >> 5) == 0x6  ? 2
                      : (b >> 4) == 0xE  ? 3
                      : (b >> 3) == 0x1E ? 4
                                         : 1;
    if (at + len > s.size())
        len = 1;
    if (len == 1)
        return {b, 1};
    char32_t c = b & (0xFFU >> (len + 1));
    for (std::size_t i = 1; i < len; ++i)
        c = (c << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3FU);
    return {c, len};
}

std::string_view trim_unicode(std::string_view s) {
    std::size_t start = 0;
    while (start < s.size()) {
        const auto [c, len] = decode_at(s, start);
        if (!is_white_space(c))
            break;
        start += len;
    }
    std::size_t end = s.size();
    while (end > start) {
        // Back to the start of the last code point.
        std::size_t at = end - 1;
        while (at > start && (static_cast<unsigned char>(s[at]) & 0xC0U) == 0x80)
            --at;
        if (!is_white_space(decode_at(s, at).first))
            break;
        end = at;
    }
    return s.substr(start, end - start);
}

char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether the lower case of `value` contains `prepared` (already lower case). Plain ASCII,
// nearly every value of a record, is compared in place without a lower-cased copy.
bool contains(std::string_view value, std::string_view prepared) {
    if (prepared.size() > value.size() * 3 + 3)
        return false;
    if (is_ascii(value)) {
        const auto it = std::search(value.begin(), value.end(), prepared.begin(), prepared.end(),
                                    [](char a, char b) { return ascii_lower(a) == b; });
        return it != value.end() || prepared.empty();
    }
    return file_browser::lower_case(value).find(prepared) != std::string::npos;
}

// The query with what every node's test needs worked out once: its number (when it reads as
// one) and whether it is short enough to be a move's text ("pass", "Q16").
struct Prepared {
    std::string_view text;
    std::optional<std::uint64_t> number;
    bool move_length = false;

    static Prepared of(std::string_view prepared) {
        return {prepared, text::parse_unsigned(prepared, UINT32_MAX), prepared.size() <= 4};
    }
};

bool matches(const game::Game& game, game::NodeKey node, const Prepared& q) {
    if (q.text.empty())
        return false;
    const game::Node& n = game.entry(node);
    if (const auto mv = n.move()) {
        if (q.move_length) {
            std::string text = game::point::move_text(mv->vertex, game.height());
            for (char& c : text)
                c = ascii_lower(c);
            if (text == q.text)
                return true;
        }
        if (q.number && *q.number == n.move_number())
            return true;
    }
    for (const sgf::Property& p : n.properties()) {
        for (const std::string_view value : p.values) {
            if (contains(value, q.text))
                return true;
        }
    }
    return false;
}

}  // namespace

std::string prepare_query(std::string_view query) {
    const std::string_view trimmed = trim_unicode(query);
    if (is_ascii(trimmed)) {
        std::string out(trimmed);
        for (char& c : out)
            c = ascii_lower(c);
        return out;
    }
    return file_browser::lower_case(trimmed);
}

bool node_matches(const game::Game& game, game::NodeKey node, std::string_view prepared) {
    return matches(game, node, Prepared::of(prepared));
}

std::vector<game::NodeKey> find_matches(const game::Game& game,
                                        std::span<const game::NodeKey> nodes,
                                        std::string_view query) {
    const std::string prepared = prepare_query(query);
    std::vector<game::NodeKey> out;
    if (prepared.empty())
        return out;
    const Prepared q = Prepared::of(prepared);
    // Whether a node still hangs under the root, remembered by slot: a layout lists a parent
    // before its children, so each node is settled by its parent in one step instead of a
    // walk to the root (nodes are never freed, so a slot names one node).
    std::vector<std::uint8_t> attached(game.stored_count(), 0);
    const auto is_attached = [&](game::NodeKey key) {
        const auto parent = game.parent(key);
        bool yes = false;
        if (key == game.root()) {
            yes = true;
        } else if (parent && parent->index < attached.size() && attached[parent->index] != 0) {
            yes = true;
        } else {
            yes = game.is_attached(key);
        }
        if (yes && key.index < attached.size())
            attached[key.index] = 1;
        return yes;
    };
    for (const game::NodeKey key : nodes) {
        if (is_attached(key) && matches(game, key, q))
            out.push_back(key);
    }
    return out;
}

bool up_to_date(const SearchState& state, std::uint64_t stamp) {
    return state.computed_for && *state.computed_for == state.query && state.stamp == stamp;
}

void refresh_matches(SearchState& state,
                     const game::Game& game,
                     std::span<const game::NodeKey> nodes,
                     std::uint64_t stamp) {
    const bool same_query = state.computed_for && *state.computed_for == state.query;
    if (same_query && state.stamp == stamp)
        return;
    std::optional<game::NodeKey> remembered;
    if (state.index < state.matches.size())
        remembered = state.matches[state.index];
    state.matches = find_matches(game, nodes, state.query);
    state.computed_for = state.query;
    state.stamp = stamp;
    if (!same_query) {
        state.index = 0;
        state.stepped = false;
        state.current =
            state.matches.empty() ? std::nullopt : std::optional<game::NodeKey>(state.matches[0]);
        return;
    }
    state.index = 0;
    if (remembered) {
        const auto it = std::find(state.matches.begin(), state.matches.end(), *remembered);
        if (it != state.matches.end())
            state.index = static_cast<std::size_t>(it - state.matches.begin());
    }
}

std::optional<game::NodeKey> step(SearchState& state, int direction) {
    const std::size_t n = state.matches.size();
    if (n == 0)
        return std::nullopt;
    if (state.index >= n)
        state.index = 0;
    if (direction < 0) {
        state.index = (state.index + n - 1) % n;
    } else if (state.stepped) {
        state.index = (state.index + 1) % n;
    }
    state.stepped = true;
    state.current = state.matches[state.index];
    return state.current;
}

void close(SearchState& state) {
    state.open = false;
    state.focus_requested = false;
    state.stepped = false;
    state.matches.clear();
    state.computed_for.reset();
    state.index = 0;
    state.current.reset();
}

}  // namespace moriv::app::search
