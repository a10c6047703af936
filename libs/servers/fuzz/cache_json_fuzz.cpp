// Games cache files as a hand editor or a damaged disk leaves them. The oracles: the reader
// takes a text exactly when the slow reader through a whole document does, with the same
// records; a list that reads is written in a form that reads back as the same records and is
// written again byte for byte the same; a sources list the same.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "moriv/servers/cache_json.h"

#include "cache_tree.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// Records compared with their komi by bits, so that NaN and -0 are what they were.
bool same(const moriv::servers::GameSummary& a, const moriv::servers::GameSummary& b) {
    auto x = a;
    auto y = b;
    const auto bits = [](const std::optional<float>& k) {
        return k ? std::optional<std::uint32_t>(std::bit_cast<std::uint32_t>(*k)) : std::nullopt;
    };
    if (bits(x.komi) != bits(y.komi))
        return false;
    x.komi.reset();
    y.komi.reset();
    return x == y;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace json = moriv::servers::json;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        const auto games = json::read_games(text);
        const auto judged = cache_tree::read_games(text);
        check(games.has_value() == judged.has_value());
        if (games) {
            check(games->size() == judged->size());
            for (std::size_t i = 0; i < games->size(); ++i)
                check(same((*games)[i], (*judged)[i]));
        }
        const auto sources = json::read_sources(text);
        const auto judged_sources = cache_tree::read_sources(text);
        check(sources.has_value() == judged_sources.has_value());
        if (sources)
            check(*sources == *judged_sources);
    }
    if (const auto games = json::read_games(text)) {
        const std::string written = json::write_games(*games);
        const auto again = json::read_games(written);
        check(again.has_value() && again->size() == games->size());
        for (std::size_t i = 0; i < games->size(); ++i) {
            // An infinite komi is written as null, a finite one as itself.
            const auto& k = (*games)[i].komi;
            if (k && !std::isfinite(*k))
                check(!(*again)[i].komi);
            else
                check(same((*games)[i], (*again)[i]));
        }
        check(json::write_games(*again) == written);
    }
    if (const auto sources = json::read_sources(text)) {
        const std::string written = json::write_sources(*sources);
        const auto again = json::read_sources(written);
        check(again.has_value() && *again == *sources);
        check(json::write_sources(*again) == written);
    }
    return 0;
}
