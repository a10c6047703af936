#pragma once
// SGF lexer: decoded text to tokens with their byte offsets. Escapes, soft line breaks and
// line ends are settled here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/sgf/errors.h"

namespace moriv::sgf::lexer {

enum class TokenKind : std::uint8_t { LParen, RParen, Semicolon, Ident, Value };

// One token. For Ident and Value, `text` holds the identifier (upper-case letters only) or
// the value with escapes resolved; it views either the tokenized text or the token list's
// own storage, and lives as long as both.
struct Token {
    TokenKind kind = TokenKind::LParen;
    std::uint64_t offset = 0;  // of the token's first byte ("[" for a value)
    std::string_view text;
};

// The tokens of a text, in order, and the texts of values that needed rewriting.
class TokenList {
public:
    std::vector<Token> tokens;

    // Copies `text` into storage owned by the list; the view stays valid while the list
    // lives (moving the list keeps it valid too).
    std::string_view keep(std::string_view text);

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t block_used_ = 0;
    std::size_t block_size_ = 0;
};

// Reads tokens one at a time (what the parser uses: no token list is built).
class Lexer {
public:
    // `text` must outlive the lexer and the tokens it gives.
    explicit Lexer(std::string_view text) noexcept : text_(text) {}

    // The next token into `out`, true; false at the end of the text. A value that never
    // closes is given as a last Value token holding the rest of the text, and failure()
    // then holds the error; every later call returns false.
    // A text that needed rewriting (escapes, line ends, long identifier names) is put in
    // `scratch`, and out.text views it until `scratch` changes.
    bool next(Token& out, std::string& scratch);

    const std::optional<SgfError>& failure() const noexcept { return failure_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::optional<SgfError> failure_;
};

// "LParen", "RParen", "Semicolon", Ident("AB"), Value("a\nb").
std::string debug(const Token& token);

// The tokens of `text` (which must outlive the result), or UnterminatedValue at the "[" of a
// value that never closes.
moriv::Result<TokenList, SgfError> tokenize(std::string_view text);

}  // namespace moriv::sgf::lexer
