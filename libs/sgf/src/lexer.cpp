#include "moriv/sgf/lexer.h"

#include <algorithm>
#include <cstring>

namespace moriv::sgf::lexer {

namespace {

constexpr std::size_t BLOCK_SIZE = 64 * 1024;

bool is_upper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}

bool is_letter(unsigned char c) {
    return (c | 0x20u) >= 'a' && (c | 0x20u) <= 'z';
}

// Bytes that end the plain part of a value: the closing bracket, an escape, a carriage
// return (which becomes a line feed).
bool is_value_special(unsigned char c) {
    return c == ']' || c == '\\' || c == '\r';
}

void append_escaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    static constexpr char HEX[] = "0123456789abcdef";
                    out += "\\u{";
                    out += HEX[(static_cast<unsigned char>(c) >> 4) & 0xf];
                    out += HEX[static_cast<unsigned char>(c) & 0xf];
                    out += '}';
                } else {
                    out += c;
                }
        }
    }
}

}  // namespace

std::string_view TokenList::keep(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (text.size() > BLOCK_SIZE / 4) {
        // A large text gets a block of its own, so the current block is not wasted.
        auto block = std::make_unique<char[]>(text.size());
        std::memcpy(block.get(), text.data(), text.size());
        const char* p = block.get();
        blocks_.insert(blocks_.end() - (blocks_.empty() ? 0 : 1), std::move(block));
        return {p, text.size()};
    }
    if (blocks_.empty() || block_used_ + text.size() > block_size_) {
        blocks_.push_back(std::make_unique<char[]>(BLOCK_SIZE));
        block_used_ = 0;
        block_size_ = BLOCK_SIZE;
    }
    char* p = blocks_.back().get() + block_used_;
    std::memcpy(p, text.data(), text.size());
    block_used_ += text.size();
    return {p, text.size()};
}

std::string debug(const Token& token) {
    switch (token.kind) {
        case TokenKind::LParen:
            return "LParen";
        case TokenKind::RParen:
            return "RParen";
        case TokenKind::Semicolon:
            return "Semicolon";
        case TokenKind::Ident: {
            std::string out = "Ident(\"";
            append_escaped(out, token.text);
            out += "\")";
            return out;
        }
        case TokenKind::Value: {
            std::string out = "Value(\"";
            append_escaped(out, token.text);
            out += "\")";
            return out;
        }
    }
    return {};
}

bool Lexer::next(Token& out, std::string& scratch) {
    if (failure_) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
    const std::size_t n = text_.size();
    std::size_t i = pos_;
    while (i < n) {
        const unsigned char c = bytes[i];
        switch (c) {
            case '(':
                out = Token{TokenKind::LParen, i, {}};
                pos_ = i + 1;
                return true;
            case ')':
                out = Token{TokenKind::RParen, i, {}};
                pos_ = i + 1;
                return true;
            case ';':
                out = Token{TokenKind::Semicolon, i, {}};
                pos_ = i + 1;
                return true;
            case '[': {
                const std::size_t open = i;
                std::size_t j = i + 1;
                while (j < n && !is_value_special(bytes[j])) {
                    ++j;
                }
                if (j < n && bytes[j] == ']') {
                    // No escape and no carriage return: the value is a view of the text.
                    out = Token{TokenKind::Value, open, text_.substr(open + 1, j - open - 1)};
                    pos_ = j + 1;
                    return true;
                }
                scratch.assign(text_.data() + open + 1, j - open - 1);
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
                    while (j < n && !is_value_special(bytes[j])) {
                        ++j;
                    }
                    scratch.append(text_.data() + start, j - start);
                }
                if (!closed) {
                    failure_ = SgfError{SgfErrorKind::UnterminatedValue, open};
                    pos_ = n;
                    return false;
                }
                out = Token{TokenKind::Value, open, scratch};
                pos_ = j;
                return true;
            }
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
            if (all_upper) {
                out = Token{TokenKind::Ident, start, text_.substr(start, i - start)};
                pos_ = i;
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
                pos_ = i;
                return true;
            }
            continue;
        }
        ++i;
    }
    pos_ = n;
    return false;
}

moriv::Result<TokenList, SgfError> tokenize(std::string_view text) {
    TokenList list;
    Lexer lexer(text);
    std::string scratch;
    Token t;
    while (lexer.next(t, scratch)) {
        // A text that lives in the scratch buffer is copied into the list's own storage.
        if (!t.text.empty() && t.text.data() == scratch.data()) {
            t.text = list.keep(t.text);
        }
        list.tokens.push_back(t);
    }
    if (lexer.failure()) {
        return moriv::fail(*lexer.failure());
    }
    return list;
}

}  // namespace moriv::sgf::lexer
