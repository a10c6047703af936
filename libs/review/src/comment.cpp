#include "moriv/review/comment.h"

namespace moriv::review::comment {

namespace {

// Decodes one UTF-8 sequence at i (lenient: a stray byte stands for itself).
char32_t next_cp(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = 1;
    char32_t cp = b;
    if (b >= 0xF0 && b < 0xF8) {
        len = 4;
        cp = b & 0x07u;
    } else if (b >= 0xE0) {
        len = 3;
        cp = b & 0x0Fu;
    } else if (b >= 0xC0) {
        len = 2;
        cp = b & 0x1Fu;
    }
    if (len == 1 || i + len > s.size()) {
        ++i;
        return b;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        cp = (cp << 6) | (c & 0x3Fu);
    }
    i += len;
    return cp;
}

// Unicode White_Space.
bool is_white(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string_view trim_white(std::string_view s) {
    std::size_t begin = 0;
    while (begin < s.size()) {
        std::size_t i = begin;
        if (!is_white(next_cp(s, i)))
            break;
        begin = i;
    }
    // A text that ends in plain ASCII (most do) ends where its last ASCII byte that is not
    // white space stands: such a byte is always a character of its own, so the scan from the
    // front below would find the same end, having read the whole text.
    for (std::size_t end = s.size(); end > begin; --end) {
        const auto b = static_cast<unsigned char>(s[end - 1]);
        if (b >= 0x80)
            break;
        if (!is_white(b))
            return s.substr(begin, end - begin);
    }
    std::size_t end = begin;
    std::size_t last_non_white_end = begin;
    while (end < s.size()) {
        std::size_t i = end;
        const char32_t c = next_cp(s, i);
        if (!is_white(c))
            last_non_white_end = i;
        end = i;
    }
    return s.substr(begin, last_non_white_end - begin);
}

bool blank(std::string_view s) {
    return trim_white(s).empty();
}

std::vector<std::string_view> parts(std::string_view comment) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = comment.find(MARKER, start);
        if (at == std::string_view::npos) {
            out.push_back(comment.substr(start));
            return out;
        }
        out.push_back(comment.substr(start, at - start));
        start = at + MARKER.size();
    }
}

bool is_review_part(std::string_view part) {
    return !blank(part) && part.find(REVIEW_TAG) != std::string_view::npos;
}

}  // namespace

std::string trimmed(std::string_view text) {
    // Without U+3164 (E3 85 A4) or U+200B (E2 80 8B) there is nothing to take out but the white
    // space at the ends.
    if (text.find("\xE3\x85\xA4") == std::string_view::npos &&
        text.find("\xE2\x80\x8B") == std::string_view::npos)
        return std::string(trim_white(text));
    std::string kept;
    kept.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t from = i;
        const char32_t c = next_cp(text, i);
        if (c == 0x3164 || c == 0x200B)
            continue;
        kept.append(text.substr(from, i - from));
    }
    return std::string(trim_white(kept));
}

std::string split_marker(std::string_view comment) {
    std::string out;
    for (const auto part : parts(comment)) {
        if (!blank(part) && part.find(REVIEW_TAG) == std::string_view::npos)
            out.append(part);
    }
    return out;
}

std::vector<std::string> review_parts(std::string_view comment) {
    std::vector<std::string> out;
    for (const auto part : parts(comment)) {
        if (is_review_part(part) && split_marker(part).empty())
            out.push_back(trimmed(part));
    }
    return out;
}

std::optional<std::string> join_marker(std::string_view comment, std::string_view user_text) {
    const std::string user = trimmed(user_text);
    std::vector<std::string_view> review;
    for (const auto part : parts(comment)) {
        if (is_review_part(part) && split_marker(part).empty())
            review.push_back(part);
    }
    if (user.empty() && review.empty())
        return std::nullopt;
    std::string out = user;
    bool first = user.empty();
    for (const auto part : review) {
        if (!first)
            out.append(MARKER);
        out.append(part);
        first = false;
    }
    return out;
}

}  // namespace moriv::review::comment
