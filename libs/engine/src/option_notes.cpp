/*
 * Picks the names of configuration keys out of the engine's own text, so that settings it did not
 * take can be shown. Three kinds of text are read: single launch lines, warnings in query answers,
 * and errors that refuse settings. note_line and note_answer add their finds to the sets in the
 * caller's OptionNotes and return true only when a set grew, so a repeated warning counts as no
 * change. refused_keys keeps no state and works the other way round, looking for each sent key in
 * the error.
 */
#include "moriv/engine/option_notes.h"

#include <algorithm>

#include "moriv/base/text.h"

namespace moriv::engine::option_notes {

namespace {

constexpr std::string_view UNUSED_KEY = "WARNING: Unused key '";
constexpr std::string_view UNKNOWN_PARAMS = "Unknown config params:";
constexpr std::string_view REFUSED_SETTINGS = "Could not set settings";

// Whether `text` names `key` whole: not as a part of a longer key.
bool names_whole(std::string_view text, std::string_view key) {
    const auto key_char = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    };
    // The search moves on by one character after a failed hit, since a whole match may follow a
    // partial one. For the key maxVisits in "maxVisits2, maxVisits" the hit at 0 fails on the 2,
    // and the hit at 12 succeeds.
    for (std::size_t at = text.find(key); at != std::string_view::npos;
         at = text.find(key, at + 1)) {
        const std::size_t end = at + key.size();
        const bool before = at == 0 || !key_char(text[at - 1]);
        const bool after = end == text.size() || !key_char(text[end]);
        if (before && after)
            return true;
    }
    return false;
}

// Whether the text names a prefix of the key with a star ("humanSL*").
bool names_by_prefix(std::string_view text, std::string_view key) {
    for (std::size_t star = text.find('*'); star != std::string_view::npos;
         star = text.find('*', star + 1)) {
        std::size_t start = star;
        while (start > 0 && text[start - 1] != ' ' && text[start - 1] != '\'' &&
               text[start - 1] != '"' && text[start - 1] != ',')
            --start;
        const std::string_view prefix = text.substr(start, star - start);
        // A star on its own gives an empty prefix, which every key starts with, so it must not
        // count.
        if (!prefix.empty() && key.starts_with(prefix))
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> unused_launch_key(std::string_view line) {
    const std::size_t at = line.find(UNUSED_KEY);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = at + UNUSED_KEY.size();
    const std::size_t end = line.find('\'', start);
    // A missing closing quote or an empty name gives no key.
    if (end == std::string_view::npos || end == start)
        return std::nullopt;
    return std::string(line.substr(start, end - start));
}

std::vector<std::string> unknown_query_keys(const Response& answer) {
    std::vector<std::string> keys;
    if (!answer.warning || answer.error || answer.field != "overrideSettings")
        return keys;
    std::string_view text = *answer.warning;
    const std::size_t at = text.find(UNKNOWN_PARAMS);
    if (at == std::string_view::npos)
        return keys;
    text.remove_prefix(at + UNKNOWN_PARAMS.size());
    // KataGo lists the keys after the colon; a comma or a space parts them.
    std::size_t start = 0;
    // With start equal to the size, one last empty piece is read and dropped, and then start
    // passes the size. The pieces of "a, b" are a, an empty one and b.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(", ", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view key = moriv::text::trim(text.substr(start, end - start));
        if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.emplace_back(key);
        start = end + 1;
    }
    return keys;
}

bool refuses_settings(const Response& answer) {
    return answer.error && answer.error->find(REFUSED_SETTINGS) != std::string::npos;
}

std::vector<std::string> refused_keys(std::string_view error,
                                      const std::vector<std::string>& sent) {
    std::vector<std::string> named;
    for (const std::string& key : sent) {
        if (names_whole(error, key) || names_by_prefix(error, key))
            named.push_back(key);
    }
    return named;
}

std::string key_list(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys)
        out += (out.empty() ? "" : ", ") + key;
    return out;
}

bool note_line(OptionNotes& notes, std::string_view line) {
    const auto key = unused_launch_key(line);
    return key && notes.unused_launch.insert(*key).second;
}

bool note_answer(OptionNotes& notes, const Response& answer) {
    bool changed = false;
    for (std::string& key : unknown_query_keys(answer))
        changed = notes.unknown_query.insert(std::move(key)).second || changed;
    return changed;
}

}  // namespace moriv::engine::option_notes
