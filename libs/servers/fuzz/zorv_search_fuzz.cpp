// Bytes the maker's server answers to a search, read both as an account's page and as the
// search's list, as the search reads them. The oracle, besides the search readers' own
// (search_oracle.h): an account's page is one player; every id is a whole number as the
// server wrote it; a refusal is Malformed.
#include <cstdint>
#include <string_view>
#include <variant>

#include "moriv/servers/client.h"
#include "moriv/servers/search.h"

#include "search_oracle.h"

namespace {

void check_ids(const moriv::servers::fuzz::Hits& hits) {
    namespace s = moriv::servers;
    using s::fuzz::check;
    if (!hits) {
        check(std::holds_alternative<s::error::Malformed>(hits.error()));
        return;
    }
    for (const auto& hit : *hits) {
        std::string_view id = hit.player.id;
        if (id.starts_with('-'))
            id.remove_prefix(1);
        check(s::client::is_digits(id));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace s = moriv::servers;
    using s::fuzz::check;
    const auto player = s::fuzz::read_checked(data, size, s::Server::Zorv, [](const auto& doc) {
        return s::client::read_zorv_player(doc);
    });
    if (!player)
        return 0;
    check_ids(*player);
    if (*player)
        check((*player)->size() == 1);
    const auto found = s::fuzz::read_checked(data, size, s::Server::Zorv, [](const auto& doc) {
        return s::client::read_zorv_search(doc);
    });
    check_ids(*found);
    return 0;
}
