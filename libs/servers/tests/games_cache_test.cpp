#include "moriv/servers/games_cache.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/servers/cache_json.h"

namespace moriv::servers {
namespace {

namespace fs = std::filesystem;

// A real temporary folder per test, removed afterwards.
struct TempDir {
    fs::path path;

    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "moriv-cache-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }

    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

std::string slurp(const fs::path& p) {
    return files::read_file(p).value();
}

void put(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

GameSummary game(const std::string& id) {
    GameSummary g;
    g.id = id;
    g.locator = "loc-" + id;
    g.komi = 6.5f;
    return g;
}

std::vector<std::string> ids(const std::vector<GameSummary>& games) {
    std::vector<std::string> out;
    for (const auto& g : games)
        out.push_back(g.id);
    return out;
}

const PlayerRef ALICE{Server::Kgs, "alice", "Alice"};
const SourceKey KEY{Server::Kgs, "alice"};

TEST(GamesCache, ChangesAreWrittenExactlyAndReadBackAfterARestart) {
    TempDir tmp;
    GamesCache cache = cache::load(tmp.path);
    EXPECT_TRUE(cache.sources.empty());
    EXPECT_FALSE(fs::exists(tmp.path / "sources.json")) << "load writes nothing";

    ASSERT_TRUE(cache::add_source(cache, ALICE));
    ASSERT_TRUE(cache::add_source(cache, PlayerRef{Server::Kgs, "alice", "Renamed"}));
    EXPECT_EQ(cache.sources.size(), 1u);
    EXPECT_EQ(cache.sources[0].player.name, "Alice") << "adding an existing key changes nothing";

    auto merged = cache::merge_newest(cache, KEY, {game("A"), game("B"), game("C")}, 100);
    ASSERT_TRUE(merged.found && merged.written);
    EXPECT_EQ(cache::find_source(cache, KEY)->seen, "A");
    EXPECT_EQ(cache::new_count(cache, KEY), 0u);
    ASSERT_TRUE(cache::set_older(cache, KEY, std::string("2023-4")));

    merged = cache::merge_newest(cache, KEY,
                                 {game("X"), game("Y"), game("X"), game("A"), game("B")}, 200);
    ASSERT_TRUE(merged.found && merged.written);
    EXPECT_EQ(ids(cache::games_of(cache, KEY)),
              (std::vector<std::string>{"X", "Y", "A", "B", "C"}));
    EXPECT_EQ(cache::new_count(cache, KEY), 2u);
    const auto twice = cache::merge_newest(cache, KEY, {game("X"), game("Y")}, 200);
    ASSERT_TRUE(twice.written);
    EXPECT_EQ(cache::games_of(cache, KEY).size(), 5u) << "the same page again adds nothing";

    ASSERT_TRUE(cache::merge_older(cache, KEY, {game("C"), game("D")}, std::nullopt));
    EXPECT_EQ(ids(cache::games_of(cache, KEY)),
              (std::vector<std::string>{"X", "Y", "A", "B", "C", "D"}));
    ASSERT_TRUE(cache::mark_seen(cache, KEY));
    EXPECT_EQ(cache::new_count(cache, KEY), 0u);
    ASSERT_TRUE(cache::set_player_name(cache, KEY, "Alice B."));

    const Source want{PlayerRef{Server::Kgs, "alice", "Alice B."}, 200, std::string("X"),
                      std::nullopt, true};
    EXPECT_EQ(cache.sources, std::vector<Source>{want});
    EXPECT_EQ(slurp(tmp.path / "sources.json"), json::write_sources({want}));
    EXPECT_EQ(slurp(tmp.path / "kgs-alice" / "games.json"),
              json::write_games(cache::games_of(cache, KEY)));

    const GamesCache again = cache::load(tmp.path);
    EXPECT_EQ(again.sources, cache.sources);
    EXPECT_EQ(again.games, cache.games);

    EXPECT_FALSE(cache::merge_newest(cache, SourceKey{Server::Fox, "1"}, {game("Z")}, 1).found);
    EXPECT_FALSE(fs::exists(tmp.path / "fox-1"));
}

TEST(GamesCache, NoOutsideNameLeavesItsSourceFolder) {
    TempDir tmp;
    fs::create_directories(tmp.path / "cache");
    put(tmp.path / "outside.txt", "keep");
    GamesCache cache = cache::load(tmp.path / "cache");
    const std::string hostile[] = {"..",          "../outside.txt",
                                   "/etc/passwd", "a.b/c",
                                   "%2e%2e",      std::string("nul\0byte", 8),
                                   "..\\..",      std::string(200, '9')};
    for (const std::string& id : hostile) {
        SCOPED_TRACE(id);
        const PlayerRef player{Server::Zorv, id, "n"};
        const SourceKey key = cache::key_of(player);
        ASSERT_TRUE(cache::add_source(cache, player));
        ASSERT_TRUE(cache::merge_newest(cache, key, {game(id)}, 1).written);
        ASSERT_TRUE(cache::store_record(cache, key, id, "(;GM[1])"));
        EXPECT_EQ(cache::read_record(cache, key, id), "(;GM[1])");
        const fs::path dir = cache::source_dir(cache, key);
        EXPECT_EQ(dir.parent_path(), tmp.path / "cache");
        const std::string name = dir.filename().string();
        EXPECT_EQ(name.find_first_of("./\\", 0), std::string::npos) << name;
        EXPECT_EQ(cache::record_path(cache, key, id).parent_path(), dir / "records");
        ASSERT_TRUE(cache::remove_source(cache, key));
        EXPECT_FALSE(fs::exists(dir));
    }
    EXPECT_EQ(cache::source_dir(cache, SourceKey{Server::Fox, "a.b/c"}).filename(),
              "fox-a%2Eb%2Fc");
    EXPECT_EQ(cache::record_path(cache, SourceKey{Server::Fox, "1"}, "a b").filename(),
              "a%20b.sgf");
    EXPECT_EQ(slurp(tmp.path / "outside.txt"), "keep");
    EXPECT_EQ(fs::directory_iterator(tmp.path / "cache") == fs::directory_iterator(), false);
    EXPECT_EQ(slurp(tmp.path / "cache" / "sources.json"), "[]");
}

TEST(GamesCache, DamagedFilesAreSetAsideAndNoOlderCopyIsReplaced) {
    TempDir tmp;
    put(tmp.path / "sources.json", "{}");
    put(tmp.path / "sources.json.bad", "first damaged copy");
    GamesCache cache = cache::load(tmp.path);
    EXPECT_TRUE(cache.sources.empty());
    EXPECT_EQ(slurp(tmp.path / "sources.json.bad"), "first damaged copy");
    EXPECT_EQ(slurp(tmp.path / "sources.json.bad.1"), "{}");
    EXPECT_FALSE(fs::exists(tmp.path / "sources.json"));

    // A good sources list with one damaged games list: only that list starts empty.
    put(tmp.path / "sources.json",
        json::write_sources({Source{ALICE, 1, std::nullopt, std::nullopt, false}}));
    put(tmp.path / "kgs-alice" / "games.json", "[{\"id\":\"1\",\"id\":\"2\"}]");
    cache = cache::load(tmp.path);
    ASSERT_EQ(cache.sources.size(), 1u);
    EXPECT_TRUE(cache::games_of(cache, KEY).empty());
    EXPECT_EQ(slurp(tmp.path / "kgs-alice" / "games.json.bad"), "[{\"id\":\"1\",\"id\":\"2\"}]");
}

TEST(GamesCache, AFailedWriteLeavesTheOldFileAndMemoryWhole) {
    TempDir tmp;
    GamesCache cache = cache::load(tmp.path);
    ASSERT_TRUE(cache::add_source(cache, ALICE));
    ASSERT_TRUE(cache::merge_newest(cache, KEY, {game("A")}, 1).written);
    const std::string sources_before = slurp(tmp.path / "sources.json");
    const auto cache_before = cache.sources;

    // A file where the source's folder must be: the games list cannot be written.
    const PlayerRef bob{Server::Fox, "7", "Bob"};
    ASSERT_TRUE(cache::add_source(cache, bob));
    put(tmp.path / "fox-7", "not a folder");
    const auto merged = cache::merge_newest(cache, cache::key_of(bob), {game("B")}, 2);
    EXPECT_TRUE(merged.found);
    EXPECT_FALSE(merged.written);
    EXPECT_TRUE(cache::games_of(cache, cache::key_of(bob)).empty());
    EXPECT_FALSE(cache::store_record(cache, cache::key_of(bob), "x", "(;)"));

    // Where the cache folder itself is a file, no list can be written: every change is
    // refused, and memory stays as it was.
    GamesCache blocked = cache::load(tmp.path / "kgs-alice" / "games.json");
    EXPECT_FALSE(cache::add_source(blocked, ALICE));
    EXPECT_TRUE(blocked.sources.empty());
    blocked.sources = cache_before;
    EXPECT_FALSE(cache::set_player_name(blocked, KEY, "Changed"));
    EXPECT_FALSE(cache::remove_source(blocked, KEY));
    EXPECT_EQ(blocked.sources, cache_before);
    EXPECT_EQ(slurp(tmp.path / "kgs-alice" / "games.json"), json::write_games({game("A")}));
    (void)sources_before;
}

TEST(GamesCache, RecordsAreStoredOnlyForKnownSources) {
    TempDir tmp;
    GamesCache cache = cache::load(tmp.path);
    EXPECT_EQ(cache::read_record(cache, KEY, "x"), std::nullopt);
    ASSERT_TRUE(cache::store_record(cache, KEY, "x", "(;)"));
    EXPECT_FALSE(fs::exists(cache::source_dir(cache, KEY))) << "no source, nothing stored";
    ASSERT_TRUE(cache::add_source(cache, ALICE));
    ASSERT_TRUE(cache::remove_source(cache, KEY)) << "a folder never made is no error";
    ASSERT_TRUE(cache::add_source(cache, ALICE));
    ASSERT_TRUE(cache::store_record(cache, KEY, "2023/05/a-b.sgf", std::string("\xff\0raw", 5)));
    EXPECT_EQ(cache::read_record(cache, KEY, "2023/05/a-b.sgf"), std::string("\xff\0raw", 5));
    ASSERT_TRUE(cache::remove_record(cache, KEY, "2023/05/a-b.sgf"));
    ASSERT_TRUE(cache::remove_record(cache, KEY, "2023/05/a-b.sgf")) << "already gone is fine";
    EXPECT_EQ(cache::read_record(cache, KEY, "2023/05/a-b.sgf"), std::nullopt);
    EXPECT_EQ(resolve::servers_dir("/d"), fs::path("/d/servers"));
}

}  // namespace
}  // namespace moriv::servers
