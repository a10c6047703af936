/*
 * Fills the games cache under a data folder with one followed player and eight fixed games, using
 * the cache's own load, find, add and merge calls. The table of games becomes one page, newest
 * first, with end times counted back from the present. That page is merged in two parts, older
 * before newer, and then closed with an empty older page. The first call that fails ends the run,
 * and its error text is returned.
 */
#include "servers_demo.h"

#include <chrono>
#include <string>
#include <vector>

#include "moriv/servers/games_cache.h"

namespace moriv::app::server_tasks {

namespace sv = moriv::servers;

Result<void, std::string> seed_demo_cache(const std::filesystem::path& data_dir) {
    namespace sc = std::chrono;
    const std::int64_t now =
        sc::duration_cast<sc::seconds>(sc::system_clock::now().time_since_epoch()).count();
    sv::GamesCache cache = sv::cache::load(sv::resolve::servers_dir(data_dir));
    const sv::PlayerRef player{sv::Server::Zorv, "1024", "Hana"};
    const sv::SourceKey key = sv::cache::key_of(player);
    // A folder seeded before may already hold this player; a second run then skips the adding and
    // goes straight on to the merges.
    if (sv::cache::find_source(cache, key) == nullptr) {
        if (auto added = sv::cache::add_source(cache, player); !added)
            return fail(added.error());
    }

    struct Demo {
        const char* opponent;
        const char* rank;
        const char* result;
        bool hana_black;
        std::uint8_t handicap;
        float komi;
        std::uint32_t moves;
    };

    constexpr Demo DEMOS[] = {
        {"Mirela", "4d", "B+R", true, 0, 6.5f, 187}, {"Tomás", "3d", "W+2.5", false, 0, 6.5f, 254},
        {"Yuki", "5d", "W+R", true, 0, 6.5f, 142},   {"Arjun", "2d", "B+11.5", false, 0, 7.5f, 231},
        {"Lena", "1k", "B+R", true, 2, 0.5f, 119},   {"Kofi", "4d", "W+0.5", false, 0, 6.5f, 283},
        {"Soo-ah", "6d", "W+R", true, 0, 6.5f, 166}, {"Pavel", "3d", "B+R", false, 0, 6.5f, 201},
    };
    std::vector<sv::GameSummary> page;
    for (std::size_t i = 0; i < std::size(DEMOS); ++i) {
        const Demo& d = DEMOS[i];
        sv::GameSummary g;
        g.id = std::to_string(90'000 - i);
        // One day apart, beginning an hour ago: entry 0 ended at now - 3600, entry 3 at now -
        // 262800. The cast keeps the sum signed.
        g.ended = now - static_cast<std::int64_t>(i) * 86'400 - 3'600;
        const sv::Side hana{"Hana", std::string("4d")};
        const sv::Side other{d.opponent, std::string(d.rank)};
        g.black = d.hana_black ? hana : other;
        g.white = d.hana_black ? other : hana;
        g.result = d.result;
        g.handicap = d.handicap;
        g.komi = d.komi;
        g.moves = d.moves;
        g.locator = g.id;
        page.push_back(std::move(g));
    }
    // The three newest are new: the one seen is the fourth.
    const std::vector<sv::GameSummary> older(page.begin() + 3, page.end());
    // The split needs at least three rows in the table; of the eight, five go into the first merge
    // and three into this one.
    const std::vector<sv::GameSummary> newer(page.begin(), page.begin() + 3);
    if (auto merged = sv::cache::merge_newest(cache, key, older, now); !merged.written)
        return fail(merged.written.error());
    if (auto merged = sv::cache::merge_newest(cache, key, newer, now); !merged.written)
        return fail(merged.written.error());
    // Every game is listed: the window asks for no older page.
    if (auto complete = sv::cache::merge_older(cache, key, {}, std::nullopt); !complete)
        return fail(complete.error());
    return {};
}

}  // namespace moriv::app::server_tasks
