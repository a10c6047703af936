/*
 * Drives the SGF scanner over a text, either one token at a time through Lexer or all at once into
 * a TokenList. Lexer keeps the position and any failure between calls, while scan_token does the
 * reading. Token texts are views; those built in the scratch buffer are copied by tokenize into
 * blocks the list owns, so that they outlast the next token.
 */
#include "moriv/sgf/lexer.h"

#include <algorithm>
#include <cstring>

#include "scan.h"

namespace moriv::sgf::lexer {

namespace {

constexpr std::size_t BLOCK_SIZE = 64 * 1024;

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

// Blocks are neither moved nor resized, so a view stays valid while the list holds them. Texts up
// to 16384 bytes share a block: with 60000 bytes used, one of 6000 would pass 65536 and starts a
// new block.
std::string_view TokenList::keep(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (text.size() > BLOCK_SIZE / 4) {
        // A large text gets a block of its own, so the current block is not wasted.
        auto block = std::make_unique<char[]>(text.size());
        std::memcpy(block.get(), text.data(), text.size());
        // The address is read before the vector takes the block. The block goes in ahead of the
        // last one, because blocks_.back() must remain the block being filled.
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
    return detail::scan_token(text_, pos_, failure_, out, scratch);
}

// Texts that are not copied still view the storage the scanner gave them, which must outlive the
// list. On a failure the tokens read so far are discarded.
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
