#pragma once
// What every reader of a player-search answer keeps to, checked by the search fuzz targets:
// it reads the same answer the same way twice, and every player it finds is on its server
// with an id and a name to show, and a rank only when there is one to show.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/servers/client.h"
#include "moriv/servers/search.h"

namespace moriv::servers::fuzz {

inline void check(bool condition) {
    if (!condition)
        std::abort();
}

using Hits = Result<std::vector<PlayerHit>, Error>;

inline void check_hits(const Hits& first, const Hits& again, Server server) {
    check(first.has_value() == again.has_value());
    if (!first) {
        check(first.error() == again.error());
        return;
    }
    check(*first == *again);
    for (const PlayerHit& hit : *first) {
        check(hit.player.server == server);
        check(!hit.player.id.empty() && !hit.player.name.empty());
        check(!hit.rank || !hit.rank->empty());
    }
}

// The bytes read as a JSON answer, then by `reader` twice and checked as above; none when
// the bytes are no JSON answer.
template <class Reader>
std::optional<Hits> read_checked(const std::uint8_t* data,
                                 std::size_t size,
                                 Server server,
                                 const Reader& reader) {
    const auto doc =
        client::parse_answer(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc)
        return std::nullopt;
    Hits hits = reader(*doc);
    check_hits(hits, reader(*doc), server);
    return hits;
}

}  // namespace moriv::servers::fuzz
