// Fuzz target: record bytes -> decode -> tokens. Checks that decoding yields valid UTF-8,
// that the sixteen-bytes-a-step UTF-8 check agrees with the character-by-character repair
// of the base library, and that every token's offset points at the byte that starts it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "moriv/base/text.h"
#include "moriv/sgf/encoding.h"
#include "moriv/sgf/lexer.h"

namespace {

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::sgf;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = encoding::decode(bytes);
    check(encoding::is_utf8(text));
    check(encoding::is_utf8(bytes) == (moriv::text::sanitize_utf8(bytes) == bytes));

    // The lexer also runs on the raw bytes: it must cope with anything.
    for (const std::string_view input : {std::string_view(text), bytes}) {
        auto tokens = lexer::tokenize(input);
        if (!tokens) {
            check(tokens.error().kind == SgfErrorKind::UnterminatedValue);
            check(tokens.error().offset < input.size() && input[tokens.error().offset] == '[');
            continue;
        }
        std::uint64_t last = 0;
        bool first = true;
        for (const lexer::Token& t : tokens->tokens) {
            check(t.offset < input.size());
            check(first || t.offset > last);
            first = false;
            last = t.offset;
            const char c = input[t.offset];
            switch (t.kind) {
                case lexer::TokenKind::LParen:
                    check(c == '(');
                    break;
                case lexer::TokenKind::RParen:
                    check(c == ')');
                    break;
                case lexer::TokenKind::Semicolon:
                    check(c == ';');
                    break;
                case lexer::TokenKind::Ident:
                    check(!t.text.empty());
                    for (char k : t.text) {
                        check(k >= 'A' && k <= 'Z');
                    }
                    check((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
                    break;
                case lexer::TokenKind::Value:
                    check(c == '[');
                    check(t.text.find('\r') == std::string_view::npos);
                    break;
            }
            (void)lexer::debug(t);
        }
    }
    return 0;
}
