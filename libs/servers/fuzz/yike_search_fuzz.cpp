// Bytes Yike answers for a user's first game page, read as the search reads them. The oracle,
// besides the search readers' own (search_oracle.h): a success is the one user asked for; a
// failure is the server's refusal (Malformed) or the missing user (NotFound).
#include <cstdint>
#include <string_view>
#include <variant>

#include "moriv/servers/client.h"
#include "moriv/servers/search.h"

#include "search_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace s = moriv::servers;
    using s::fuzz::check;
    constexpr std::string_view ID = "31";
    const auto read = s::fuzz::read_checked(data, size, s::Server::Yike, [&](const auto& doc) {
        return s::client::read_yike_search(doc, ID);
    });
    if (!read)
        return 0;
    const auto& hits = *read;
    if (!hits) {
        check(std::holds_alternative<s::error::Malformed>(hits.error()) ||
              std::holds_alternative<s::error::NotFound>(hits.error()));
        return 0;
    }
    check(hits->size() == 1 && hits->front().player.id == ID);
    return 0;
}
