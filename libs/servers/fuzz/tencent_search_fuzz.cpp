// Bytes Tencent answers for the first game of a nickname, read as the search reads them. The
// oracle, besides the search readers' own (search_oracle.h): at most one player, named by the
// query, whose id is digits.
#include <cstdint>
#include <string_view>

#include "moriv/servers/client.h"
#include "moriv/servers/search.h"

#include "search_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace s = moriv::servers;
    using s::fuzz::check;
    constexpr std::string_view QUERY = "Tom";
    const auto read = s::fuzz::read_checked(data, size, s::Server::Tencent, [&](const auto& doc) {
        return s::client::read_tencent_search(doc, QUERY);
    });
    if (!read)
        return 0;
    const auto& hits = *read;
    if (!hits)
        return 0;
    check(hits->size() <= 1);
    for (const auto& hit : *hits)
        check(s::client::is_digits(hit.player.id) && hit.player.name == QUERY);
    return 0;
}
