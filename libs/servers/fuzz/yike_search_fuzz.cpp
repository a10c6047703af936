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
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto doc = s::client::parse_answer(bytes);
    if (!doc)
        return 0;
    constexpr std::string_view ID = "31";
    const auto hits = s::client::read_yike_search(*doc, ID);
    s::fuzz::check_hits(hits, s::client::read_yike_search(*doc, ID), s::Server::Yike);
    if (!hits) {
        check(std::holds_alternative<s::error::Malformed>(hits.error()) ||
              std::holds_alternative<s::error::NotFound>(hits.error()));
        return 0;
    }
    check(hits->size() == 1 && hits->front().player.id == ID);
    return 0;
}
