// Bytes Yike answers for a record, read as the record's fetch reads them: the status checked,
// Result.Sgf taken, the players, result and date the record lacks added and CA[UTF-8] marked.
// The oracle: reading never crashes and reads the same twice; a record read keeps the game
// tree it came with, says UTF-8, and names the players it did not name itself; a record
// refused is Malformed.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "moriv/servers/client.h"
#include "moriv/servers/yike.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// A CA[UTF-8] property: white space may stand between a property's name and its value.
bool says_utf8(std::string_view text) {
    for (std::size_t at = text.find("CA"); at != std::string_view::npos;
         at = text.find("CA", at + 1)) {
        const std::size_t value = text.find_first_not_of(" \t\n\r\f\v", at + 2);
        if (value != std::string_view::npos && text.substr(value).starts_with("[UTF-8]"))
            return true;
    }
    return false;
}

void check_record(std::string_view record) {
    namespace s = moriv::servers;
    const std::optional<std::string> result = "B+R";
    const std::optional<std::string> date = "2024-03-05";
    const auto text = s::yike::record_sgf(record, "Black ]name", "White", result, date);
    const auto again = s::yike::record_sgf(record, "Black ]name", "White", result, date);
    check(text.has_value() == again.has_value());
    if (!text) {
        check(std::holds_alternative<s::error::Malformed>(text.error()));
        check(text.error() == again.error());
        return;
    }
    check(*text == *again);
    // A game tree: "(", white space, ";".
    bool tree = false;
    for (std::size_t open = text->find('('); open != std::string::npos && !tree;
         open = text->find('(', open + 1)) {
        const std::size_t node = text->find_first_not_of(" \t\n\r\f\v", open + 1);
        tree = node != std::string::npos && (*text)[node] == ';';
    }
    check(tree);
    check(says_utf8(*text));
    if (record.find("PB[") == std::string_view::npos)
        check(text->find("PB[Black \\]name]") != std::string::npos);
    if (record.find("PW[") == std::string_view::npos)
        check(text->find("PW[White]") != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace s = moriv::servers;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_record(bytes);
    const auto doc = s::client::parse_answer(bytes);
    if (!doc || !s::yike::check_status(*doc))
        return 0;
    if (doc->is_object() && doc->contains("Result") && (*doc)["Result"].is_object() &&
        (*doc)["Result"].contains("Sgf") && (*doc)["Result"]["Sgf"].is_string())
        check_record((*doc)["Result"]["Sgf"].get_ref<const std::string&>());
    return 0;
}
