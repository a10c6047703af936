/*
 * SGF game records are scanned by hand, without building a tree, to find the root node of each
 * top-level game and to mark its text as UTF-8. roots_of does the scanning and returns byte
 * offsets into the input; mark_utf8 splices text at those offsets and first_root reports the first
 * insertion point. The offsets hold only for the exact text that was scanned.
 */
#include "moriv/servers/sgf.h"

#include <optional>
#include <vector>

namespace moriv::servers::sgf {
namespace {

bool space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool upper(char c) {
    return c >= 'A' && c <= 'Z';
}

// Where one root node's CA value lies ([begin, end) inside the brackets), or where a new CA
// goes (just after the ";").
struct Root {
    std::size_t insert_at = 0;
    std::optional<std::pair<std::size_t, std::size_t>> value;
};

// The end of the value whose "[" is at `open`: the index of its "]", or npos.
std::size_t value_end(std::string_view t, std::size_t open) {
    // A backslash skips the byte after it, so in "[a\]b]" the escaped bracket at index 3 is passed
    // over and the end is index 5.
    for (std::size_t i = open + 1; i < t.size(); ++i) {
        if (t[i] == '\\')
            ++i;
        else if (t[i] == ']')
            return i;
    }
    return std::string_view::npos;
}

// The root node of every top-level game tree, found outside property values.
std::vector<Root> roots_of(std::string_view t) {
    std::vector<Root> roots;
    int depth = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '[') {
            const std::size_t end = value_end(t, i);
            if (end == std::string_view::npos)
                break;
            i = end + 1;
            continue;
        }
        if (c == ')') {
            // A stray ")" must not push the depth below zero, or the next top-level "(" would no
            // longer count as depth 1 and its root would be missed.
            depth = depth > 0 ? depth - 1 : 0;
            ++i;
            continue;
        }
        if (c != '(') {
            ++i;
            continue;
        }
        ++depth;
        ++i;
        if (depth != 1)
            continue;
        std::size_t j = i;
        while (j < t.size() && space(t[j]))
            ++j;
        if (j >= t.size() || t[j] != ';')
            continue;
        // The root node: its properties run to the next node or tree mark outside values.
        Root root{j + 1, std::nullopt};
        std::size_t k = j + 1;
        std::string ident;
        while (k < t.size() && t[k] != ';' && t[k] != '(' && t[k] != ')') {
            if (upper(t[k])) {
                // A capital that does not follow another capital starts a new identifier, so in
                // "FF[4]CA[GB]" ident is "CA" at the second bracket. Whitespace before a bracket
                // keeps the identifier; other characters clear it.
                if (k == 0 || !upper(t[k - 1]))
                    ident.clear();
                ident += t[k];
                ++k;
            } else if (t[k] == '[') {
                const std::size_t end = value_end(t, k);
                if (end == std::string_view::npos) {
                    k = t.size();
                    break;
                }
                if (ident == "CA" && !root.value)
                    root.value = std::make_pair(k + 1, end);
                k = end + 1;
            } else {
                if (!space(t[k]))
                    ident.clear();
                ++k;
            }
        }
        roots.push_back(root);
        // Scanning resumes at the mark that ended the root, so a ")" there still lowers the depth.
        i = k;
    }
    return roots;
}

}  // namespace

std::string escape_value(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == ']')
            out += '\\';
        out += c;
    }
    return out;
}

Result<std::string, Error> mark_utf8(std::string_view t) {
    const std::vector<Root> roots = roots_of(t);
    if (roots.empty())
        return fail(malformed("record has no game tree"));
    std::string out;
    out.reserve(t.size() + 9 * roots.size());
    std::size_t at = 0;
    // Roots come in text order, so `at` only moves forward and the text between edits is copied
    // unchanged. "(;FF[4])" becomes "(;CA[UTF-8]FF[4])" and "(;CA[GB])" becomes "(;CA[UTF-8])".
    for (const Root& r : roots) {
        if (r.value) {
            out.append(t.substr(at, r.value->first - at));
            out += "UTF-8";
            at = r.value->second;
        } else {
            out.append(t.substr(at, r.insert_at - at));
            out += "CA[UTF-8]";
            at = r.insert_at;
        }
    }
    out.append(t.substr(at));
    return out;
}

std::optional<std::size_t> first_root(std::string_view record) {
    const std::vector<Root> roots = roots_of(record);
    if (roots.empty())
        return std::nullopt;
    return roots.front().insert_at;
}

}  // namespace moriv::servers::sgf
