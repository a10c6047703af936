/*
 * Trims Unicode white space from both ends of UTF-8 text without decoding it, by comparing the
 * ends with the known byte forms. Two helpers measure the space at either end, and the trimming
 * loops cut that many bytes until they answer zero.
 */
#include "moriv/base/white_space.h"

namespace moriv::text {

namespace {

// The UTF-8 forms of the White_Space characters above ASCII.
constexpr std::string_view WIDE_SPACES[] = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

bool ascii_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::size_t space_at_front(std::string_view s) {
    if (s.empty())
        return 0;
    if (ascii_space(s.front()))
        return 1;
    for (std::string_view w : WIDE_SPACES) {
        if (s.starts_with(w))
            return w.size();
    }
    return 0;
}

std::size_t space_at_back(std::string_view s) {
    if (s.empty())
        return 0;
    if (ascii_space(s.back()))
        return 1;
    for (std::string_view w : WIDE_SPACES) {
        // Each wide form begins with a lead byte, so in valid UTF-8 a match cannot start inside
        // another character.
        if (s.ends_with(w))
            return w.size();
    }
    return 0;
}

}  // namespace

// Returns a view into the caller's text. A no-break space followed by a blank goes in two steps,
// of two bytes and then one.
std::string_view trim_unicode(std::string_view s) {
    while (const std::size_t n = space_at_front(s))
        s.remove_prefix(n);
    while (const std::size_t n = space_at_back(s))
        s.remove_suffix(n);
    return s;
}

}  // namespace moriv::text
