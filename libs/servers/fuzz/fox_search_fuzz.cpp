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
    constexpr std::string_view QUERY = "Fox Ann";
    const auto read = s::fuzz::read_checked(data, size, s::Server::Fox, [&](const auto& doc) {
        return s::client::read_fox_search(doc, QUERY);
    });
    if (!read)
        return 0;
    const auto& hits = *read;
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
