// Fuzz target: record bytes -> decode -> parse -> write -> parse again. Checks that nothing
// crashes, that warning offsets stay within the text, that the writer's text is valid
// UTF-8 that reads back without fault, that writing is stable (a tree read from the
// writer's text writes the same text again), and that a copy of what was read equals it
// value by value and makes a game that saves and reads back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "moriv/base/text.h"
#include "moriv/sgf/encoding.h"
#include "moriv/sgf/lines.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

#include "tree_oracle.h"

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
    // An odd first byte skips character-set detection (slow, and fuzzed by the lexer
    // target): the rest is read as text, made valid UTF-8 as decode would leave it.
    const std::string text = size > 0 && (data[0] & 1u) != 0
                                 ? moriv::text::sanitize_utf8(bytes.substr(1))
                                 : encoding::decode(bytes);
    auto first = parser::parse(text);
    {
        // The shortcut for plain nodes reads what the tokens read.
        auto by_tokens = parser::detail::parse_by_tokens(text);
        check(by_tokens.has_value() == first.has_value());
        if (by_tokens && first) {
            check(by_tokens->warnings == first->warnings);
            check(by_tokens->collection == first->collection);
        } else if (!by_tokens && !first) {
            check(by_tokens.error() == first.error());
        }
    }
    if (size == 0 || (data[0] & 1u) == 0) {
        // Reading the bytes directly (which skips the copy of UTF-8 input) gives the same.
        auto direct = parser::parse_bytes(bytes);
        check(direct.has_value() == first.has_value());
        if (direct && first) {
            check(direct->warnings == first->warnings);
            check(direct->collection == first->collection);
        } else if (!direct && !first) {
            check(direct.error() == first.error());
        }
    }
    if (!first) {
        const SgfError& e = first.error();
        check(e.kind == SgfErrorKind::NoGames ? e.offset == 0 : e.offset < text.size());
        (void)display(e);
        return 0;
    }
    check(!first->collection.empty());
    fuzzing::check_copies_and_games(first->collection, 4);
    // The one-pass line index gives every warning the line that counting from the start gives
    // (counted for the first few only: counting is what the index saves).
    const LineIndex lines(text);
    for (std::size_t i = 0; i < first->warnings.size() && i < 8; ++i)
        check(lines.line_of(first->warnings[i].offset) ==
              line_of_offset(text, first->warnings[i].offset));
    for (std::size_t i = 0; i < first->warnings.size(); ++i) {
        const Warning& w = first->warnings[i];
        check(lines.line_of(w.offset) >= 1);
        check(!std::holds_alternative<warning::FieldNotOfType>(w.kind));
        check(w.offset <= text.size());
        // Runs of equal warnings are merged: no two neighbours are equal, and a merged
        // warning stands for at least two.
        check(w.count >= 1);
        check(i == 0 || !(first->warnings[i - 1].kind == w.kind));
        (void)display(w);
        (void)kind_word(w);
    }
    const std::string written = collection_to_text(first->collection);
    check(encoding::is_utf8(written));
    auto second = parser::parse(written);
    check(second.has_value());
    check(second->collection.size() == first->collection.size());
    for (std::size_t i = 0; i < first->collection.size(); ++i) {
        check(count_nodes(second->collection[i]) == count_nodes(first->collection[i]));
    }
    check(collection_to_text(second->collection) == written);
    return 0;
}
