// Bytes FoxWQ answers to a search for a user name, read as the search reads them. The oracle,
// besides the search readers' own (search_oracle.h): at most one player, whose id is digits;
// a refusal is Malformed or Hidden, never taken for a missing player.
#include <cstdint>
#include <string_view>
#include <variant>

#include "moriv/servers/client.h"
#include "moriv/servers/search.h"

#include "search_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace s = moriv::servers;
    using s::fuzz::check;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto doc = s::client::parse_answer(bytes);
    if (!doc)
        return 0;
    constexpr std::string_view QUERY = "Fox Ann";
    const auto hits = s::client::read_fox_search(*doc, QUERY);
    s::fuzz::check_hits(hits, s::client::read_fox_search(*doc, QUERY), s::Server::Fox);
    if (!hits) {
        check(std::holds_alternative<s::error::Malformed>(hits.error()) ||
              std::holds_alternative<s::error::Hidden>(hits.error()));
        return 0;
    }
    check(hits->size() <= 1);
    for (const auto& hit : *hits)
        check(s::client::is_digits(hit.player.id));
    return 0;
}
