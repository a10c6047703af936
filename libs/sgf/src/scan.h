#pragma once
// The SGF lexer's inner step, shared by lexer::Lexer and the reader's own token stream, which
// calls it directly so that the step is inlined into the reading loop.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/sgf/errors.h"
#include "moriv/sgf/lexer.h"

#include "bytes.h"

namespace moriv::sgf::lexer::detail {

inline bool is_upper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}

inline bool is_letter(unsigned char c) {
    return static_cast<unsigned char>((c | 0x20u) - 'a') < 26;
}

// Bytes that end the plain part of a value: the closing bracket, an escape, a carriage
// return (which becomes a line feed).
inline bool is_value_special(unsigned char c) {
    return c == ']' || c == '\\' || c == '\r';
}

// The first byte from `i` on that is "]", "\" or a carriage return, or `n`: sixteen bytes
// a time (bytes::find_any). Values are mostly short, so a library memchr, which finds one
// byte only and pays a call, would not help.
inline std::size_t find_value_special(const unsigned char* b, std::size_t i, std::size_t n) {
    return bytes::find_any(b, i, n, ']', '\\', '\r', false);
}

// Where the reader is told of "]" bytes skipped between tokens (a "]" that closes nothing).
struct StrayCloses {
    // The offset of each run's first "]" and how many the run holds; a run is the strays
    // met while no token was given between them.
    struct Run {
        std::uint64_t offset = 0;
        std::uint64_t count = 0;
        std::uint64_t tokens = 0;
    };

    std::vector<Run> runs;
    std::uint64_t tokens = 0;  // tokens given so far
    bool active = false;       // strays are noted only while this is set

    void note(std::uint64_t offset) {
        if (!active) {
            return;
        }
        if (!runs.empty() && runs.back().tokens == tokens) {
            ++runs.back().count;
            return;
        }
        runs.push_back(Run{offset, 1, tokens});
    }
};

// The next token of `text` from `pos` into `out`, true; false at the end of the text. A value
// that never closes is given as a last Value token holding the rest of the text, with
// `failure` set; every later call answers false. A text that needed rewriting is put in
// `scratch` and out.text views it. Skipped "]" bytes are noted in `strays` when given.
inline bool scan_token(std::string_view text,
                       std::size_t& pos,
                       std::optional<SgfError>& failure,
                       Token& out,
                       std::string& scratch,
                       StrayCloses* strays = nullptr) {
    if (failure) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = pos;
    while (i < n) {
        const unsigned char c = bytes[i];
        switch (c) {
            case '(':
                out = Token{TokenKind::LParen, i, {}};
                pos = i + 1;
                return true;
            case ')':
                out = Token{TokenKind::RParen, i, {}};
                pos = i + 1;
                return true;
            case ';':
                out = Token{TokenKind::Semicolon, i, {}};
                pos = i + 1;
                return true;
            case '[': {
                const std::size_t open = i;
                std::size_t j = find_value_special(bytes, i + 1, n);
                if (j < n && bytes[j] == ']') [[likely]] {
                    // No escape and no carriage return: the value is a view of the text.
                    out = Token{TokenKind::Value, open, text.substr(open + 1, j - open - 1)};
                    pos = j + 1;
                    return true;
                }
                scratch.assign(text.data() + open + 1, j - open - 1);
                bool closed = false;
                while (j < n) {
                    const unsigned char v = bytes[j];
                    if (v == ']') {
                        closed = true;
                        ++j;
                        break;
                    }
                    if (v == '\\') {
                        if (j + 1 >= n) {
                            break;  // a backslash at the very end: unterminated
                        }
                        const unsigned char e = bytes[j + 1];
                        if (e == '\n') {
                            j += 2;
                            if (j < n && bytes[j] == '\r') {
                                ++j;
                            }
                        } else if (e == '\r') {
                            j += 2;
                            if (j < n && bytes[j] == '\n') {
                                ++j;
                            }
                        } else {
                            scratch += static_cast<char>(e);
                            j += 2;
                        }
                        continue;
                    }
                    if (v == '\r') {
                        scratch += '\n';
                        ++j;
                        if (j < n && bytes[j] == '\n') {
                            ++j;
                        }
                        continue;
                    }
                    const std::size_t start = j;
                    j = find_value_special(bytes, j, n);
                    scratch.append(text.data() + start, j - start);
                }
                if (!closed) {
                    // The value runs to the end of the text: what it holds is kept.
                    failure = SgfError{SgfErrorKind::UnterminatedValue, open};
                    out = Token{TokenKind::Value, open, scratch};
                    pos = n;
                    return true;
                }
                out = Token{TokenKind::Value, open, scratch};
                pos = j;
                return true;
            }
            case ']':
                if (strays != nullptr) {
                    strays->note(i);
                }
                ++i;
                continue;
            default:
                break;
        }
        if (is_letter(c)) {
            const std::size_t start = i;
            bool all_upper = true;
            bool any_upper = false;
            while (i < n && is_letter(bytes[i])) {
                const bool up = is_upper(bytes[i]);
                all_upper = all_upper && up;
                any_upper = any_upper || up;
                ++i;
            }
            if (all_upper) [[likely]] {
                out = Token{TokenKind::Ident, start, text.substr(start, i - start)};
                pos = i;
                return true;
            }
            if (any_upper) {
                // Long FF[3] names such as AddBlack: the capitals form the identifier.
                scratch.clear();
                for (std::size_t k = start; k < i; ++k) {
                    if (is_upper(bytes[k])) {
                        scratch += static_cast<char>(bytes[k]);
                    }
                }
                out = Token{TokenKind::Ident, start, scratch};
                pos = i;
                return true;
            }
            continue;
        }
        ++i;
    }
    pos = n;
    return false;
}

}  // namespace moriv::sgf::lexer::detail
