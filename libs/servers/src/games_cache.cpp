/*
 * Keeps a list of players and their games in memory, mirrored on disk as one sources file plus a
 * folder per source for its game list and records. A change to a list is made on a copy, written
 * out, and put in memory only once the write succeeded, so a failed write leaves the old list in
 * place. New pages go to the front of a game list and older ones to the back. The merges save the
 * games first and the source's entry second, so an error may come back with the games already
 * stored.
 */
#include "moriv/servers/games_cache.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/servers/cache_json.h"

namespace moriv::servers {

namespace resolve {
std::filesystem::path servers_dir(const std::filesystem::path& data_dir) {
    return data_dir / "servers";
}
}  // namespace resolve

namespace cache {
namespace {

// Lists are read whole; far beyond any list a user pages through.
constexpr std::uint64_t MAX_LIST_BYTES = 512ull << 20;
// Downloads are limited to 8 MiB; a larger cached record is none of ours.
constexpr std::uint64_t MAX_RECORD_BYTES = 8'388'608;

// Gives games_of something lasting to refer to when a key has no list.
const std::vector<GameSummary> NO_GAMES;

// Parent folders are made on demand, so a source gets its folder with its first saved list or
// record.
Result<void, IoError> write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
        return fail("cannot create " + path.parent_path().string() + ": " + ec.message());
    auto written = files::write_atomic(path, bytes);
    if (!written)
        return fail(files::display(written.error()));
    return {};
}

// Moves `from` to `to` only while `to` does not exist: 0 or the errno of the failure.
int rename_noreplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The flag makes the test for an existing target and the move one step, so a file that appears
    // in between is not overwritten.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    const int err = errno;
    // Only these two errors lead to the fallback; any other, EEXIST among them, goes straight back
    // to the caller.
    if (err != EINVAL && err != ENOSYS)
        return err;
    // A file system without the exclusive rename: a hard link and the removal do the same.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

// A damaged file goes to "<name>.bad", or the first free "<name>.bad.<n>": no earlier copy
// is replaced. A failed move is left alone; the list starts empty either way.
void set_aside(const std::filesystem::path& path) {
    std::filesystem::path bad = path;
    bad += ".bad";
    // Tries ".bad", then ".bad.1" up to ".bad.999". If all of them are taken, the damaged file
    // stays where it is.
    for (int n = 0; n <= 999; ++n) {
        std::filesystem::path target = bad;
        if (n > 0)
            target += "." + std::to_string(n);
        const int err = rename_noreplace(path, target);
        // Only a taken name is worth another try; success and every other error end the search.
        if (err != EEXIST)
            return;
    }
}

// A file that cannot be read and one that cannot be parsed both give an empty list, but only the
// second is moved away. Without that move the next save would write over the damaged data.
template <typename T, typename Reader>
std::vector<T> load_list(const std::filesystem::path& path, Reader&& read) {
    const auto bytes = files::read_file(path, MAX_LIST_BYTES);
    if (!bytes)
        return {};
    auto list = read(*bytes);
    if (!list) {
        set_aside(path);
        return {};
    }
    return std::move(*list);
}

std::filesystem::path sources_path(const GamesCache& cache) {
    return cache.dir / "sources.json";
}

std::filesystem::path games_path(const GamesCache& cache, const SourceKey& key) {
    return source_dir(cache, key) / "games.json";
}

// The pointer refers to an element of `sources`, so it must be used before the vector grows or is
// replaced.
Source* find_mut(std::vector<Source>& sources, const SourceKey& key) {
    for (Source& s : sources) {
        if (key_of(s.player) == key)
            return &s;
    }
    return nullptr;
}

Result<void, IoError> save_sources(GamesCache& cache, std::vector<Source> next) {
    // Serialised and written before `next` is moved from; on failure cache.sources still matches
    // what was last saved.
    auto saved = write_file(sources_path(cache), json::write_sources(next));
    if (!saved)
        return saved;
    cache.sources = std::move(next);
    return {};
}

// The page's games that are neither cached nor earlier in the page, in page order.
std::vector<GameSummary> fresh(const std::vector<GameSummary>& cached,
                               const std::vector<GameSummary>& page) {
    // The views point into `cached` and `page`, which do not change here. Views into `out` would
    // break when it grows and moves its strings.
    std::set<std::string_view> ids;
    for (const auto& g : cached)
        ids.insert(g.id);
    std::vector<GameSummary> out;
    for (const auto& g : page) {
        // insert reports false for an id already present: with a and b cached, the page c, a, c
        // yields just c.
        if (ids.insert(g.id).second)
            out.push_back(g);
    }
    return out;
}

Result<void, IoError> save_games(GamesCache& cache,
                                 const SourceKey& key,
                                 std::vector<GameSummary> next) {
    auto saved = write_file(games_path(cache, key), json::write_games(next));
    if (!saved)
        return saved;
    cache.games[key] = std::move(next);
    return {};
}

// Applies `change` to a copy of the stored source and saves that copy. A key that is not in the
// list counts as success with nothing written, so a late update for a removed source does no harm.
template <typename F>
Result<void, IoError> change_source(GamesCache& cache, const SourceKey& key, F&& change) {
    const Source* stored = find_source(cache, key);
    if (stored == nullptr)
        return {};
    Source next = *stored;
    change(next);
    return update_source(cache, key, next);
}

}  // namespace

// The name is not part of the key, so set_player_name leaves a source's folder and its entry in
// `games` valid.
SourceKey key_of(const PlayerRef& player) {
    return SourceKey{player.server, player.id};
}

// Makes a text usable as one path component: "a/b" becomes "a%2Fb" and ".." becomes "%2E%2E". "%"
// is escaped as well, so two different texts do not share a name.
std::string escape(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // char may be signed; without the cast a byte such as 0xC3 would be negative, and its
        // shifted value would index outside HEX.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
            c == '-' || c == '_') {
            out += c;
        } else {
            out += '%';
            out += HEX[b >> 4];
            out += HEX[b & 0xF];
        }
    }
    return out;
}

std::filesystem::path source_dir(const GamesCache& cache, const SourceKey& key) {
    return cache.dir / (std::string(server_word(key.server)) + "-" + escape(key.id));
}

std::filesystem::path record_path(const GamesCache& cache,
                                  const SourceKey& key,
                                  std::string_view locator) {
    return source_dir(cache, key) / "records" / (escape(locator) + ".sgf");
}

// The sources are read first because they tell which game lists to load. A missing or damaged file
// gives an empty list, so loading itself reports no error.
GamesCache load(const std::filesystem::path& dir) {
    GamesCache cache;
    cache.dir = dir;
    cache.sources = load_list<Source>(sources_path(cache), json::read_sources);
    for (const Source& s : cache.sources) {
        const SourceKey key = key_of(s.player);
        cache.games[key] = load_list<GameSummary>(games_path(cache, key), json::read_games);
    }
    return cache;
}

// The pointer refers into cache.sources and is invalid after any call that saves the sources,
// since that replaces the vector.
const Source* find_source(const GamesCache& cache, const SourceKey& key) {
    for (const Source& s : cache.sources) {
        if (key_of(s.player) == key)
            return &s;
    }
    return nullptr;
}

const std::vector<GameSummary>& games_of(const GamesCache& cache, const SourceKey& key) {
    const auto it = cache.games.find(key);
    return it == cache.games.end() ? NO_GAMES : it->second;
}

// Newer games stand in front, so the index of the seen game is the number of new ones: with c, b,
// a listed and a seen, the count is 2. When nothing is marked, or the marked game is no longer
// listed, the count is 0.
std::size_t new_count(const GamesCache& cache, const SourceKey& key) {
    const Source* s = find_source(cache, key);
    if (s == nullptr || !s->seen)
        return 0;
    const auto& games = games_of(cache, key);
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (games[i].id == *s->seen)
            return i;
    }
    return 0;
}

Result<void, IoError> add_source(GamesCache& cache, const PlayerRef& player) {
    const SourceKey key = key_of(player);
    // Adding a known player succeeds without a write and keeps the stored entry with its marks.
    if (find_source(cache, key) != nullptr)
        return {};
    std::vector<Source> next = cache.sources;
    next.push_back(Source{player, std::nullopt, std::nullopt, std::nullopt, false});
    auto saved = save_sources(cache, std::move(next));
    if (!saved)
        return saved;
    cache.games[key] = {};
    return {};
}

// The shortened source list is saved first. If deleting the folder then fails, the error is
// returned, but the source is already gone from the list and from memory.
Result<void, IoError> remove_source(GamesCache& cache, const SourceKey& key) {
    std::vector<Source> next = cache.sources;
    cache::drop_sources_of(next, key.server, key.id);
    auto saved = save_sources(cache, std::move(next));
    if (!saved)
        return saved;
    cache.games.erase(key);
    // The folder name is escaped, so this is the source's own folder inside the cache; a
    // link put there is removed as a link, never followed.
    std::error_code ec;
    std::filesystem::remove_all(source_dir(cache, key), ec);
    if (ec)
        return fail("cannot delete " + source_dir(cache, key).string() + ": " + ec.message());
    return {};
}

// Replaces the whole entry, so a caller should start from the stored one, as change_source does,
// or the other fields are lost. An unknown key is a success without a write.
Result<void, IoError> update_source(GamesCache& cache, const SourceKey& key, const Source& source) {
    std::vector<Source> next = cache.sources;
    Source* target = find_mut(next, key);
    if (target == nullptr)
        return {};
    *target = source;
    return save_sources(cache, std::move(next));
}

Result<void, IoError> set_player_name(GamesCache& cache,
                                      const SourceKey& key,
                                      std::string_view name) {
    return change_source(cache, key, [&](Source& s) { s.player.name = std::string(name); });
}

Result<void, IoError> mark_seen(GamesCache& cache, const SourceKey& key) {
    const auto& games = games_of(cache, key);
    // With no games listed the mark is cleared, and the next merge that brings games sets it
    // again.
    const std::optional<std::string> first =
        games.empty() ? std::nullopt : std::optional<std::string>(games.front().id);
    return change_source(cache, key, [&](Source& s) { s.seen = first; });
}

Result<void, IoError> set_older(GamesCache& cache,
                                const SourceKey& key,
                                const std::optional<std::string>& cursor) {
    return change_source(cache, key, [&](Source& s) {
        s.older = cursor;
        // No cursor means nothing older is left to fetch, so both fields are set together and
        // cannot disagree.
        s.complete = !cursor.has_value();
    });
}

// With c and b cached, the page d, c gives d, c, b. A game already cached keeps its stored
// summary; the page's version of it is dropped. The flag in the result is false only when the
// source is unknown; a failed save gives true together with the error.
Merged merge_newest(GamesCache& cache,
                    const SourceKey& key,
                    const std::vector<GameSummary>& page,
                    std::int64_t now) {
    if (find_source(cache, key) == nullptr)
        return Merged{false, {}};
    const auto& cached = games_of(cache, key);
    std::vector<GameSummary> next = fresh(cached, page);
    next.insert(next.end(), cached.begin(), cached.end());
    auto saved = save_games(cache, key, std::move(next));
    if (!saved)
        return Merged{true, std::move(saved)};
    // Looked up again after the save: for a source that had no list yet, `cached` refers to
    // NO_GAMES and would still look empty.
    const auto& merged = games_of(cache, key);
    return Merged{true, change_source(cache, key, [&](Source& s) {
                      s.last_refreshed = now;
                      // On the first merge the front game becomes the seen one, so a newly added
                      // player does not show a whole page as new.
                      if (!s.seen && !merged.empty())
                          s.seen = merged.front().id;
                  })};
}

// Drops the cached list in favour of the page, less its duplicates. The seen mark, the older
// cursor and the stored records are left as they are; if the seen game is not in the page,
// new_count returns 0.
Merged replace_newest(GamesCache& cache,
                      const SourceKey& key,
                      const std::vector<GameSummary>& page,
                      std::int64_t now) {
    if (find_source(cache, key) == nullptr)
        return Merged{false, {}};
    auto saved = save_games(cache, key, fresh({}, page));
    if (!saved)
        return Merged{true, std::move(saved)};
    const auto& listed = games_of(cache, key);
    return Merged{true, change_source(cache, key, [&](Source& s) {
                      s.last_refreshed = now;
                      if (!s.seen && !listed.empty())
                          s.seen = listed.front().id;
                  })};
}

// Appends the page's unknown games and then stores the cursor. If saving the cursor fails, the old
// one remains, and fetching the same page again adds nothing twice because fresh drops the known
// ids.
Result<void, IoError> merge_older(GamesCache& cache,
                                  const SourceKey& key,
                                  const std::vector<GameSummary>& page,
                                  const std::optional<std::string>& cursor) {
    if (find_source(cache, key) == nullptr)
        return {};
    std::vector<GameSummary> next = games_of(cache, key);
    const std::vector<GameSummary> added = fresh(next, page);
    next.insert(next.end(), added.begin(), added.end());
    auto saved = save_games(cache, key, std::move(next));
    if (!saved)
        return saved;
    return set_older(cache, key, cursor);
}

Result<void, IoError> store_record(GamesCache& cache,
                                   const SourceKey& key,
                                   std::string_view locator,
                                   std::string_view bytes) {
    // A download that ends after its source was removed is dropped and reported as success, so the
    // deleted folder does not come back.
    if (find_source(cache, key) == nullptr)
        return {};
    return write_file(record_path(cache, key, locator), bytes);
}

// A record that is absent and one that cannot be read both give nullopt. The source list is not
// consulted.
std::optional<std::string> read_record(const GamesCache& cache,
                                       const SourceKey& key,
                                       std::string_view locator) {
    auto bytes = files::read_file(record_path(cache, key, locator), MAX_RECORD_BYTES);
    if (!bytes)
        return std::nullopt;
    return std::move(*bytes);
}

Result<void, IoError> remove_record(GamesCache& cache,
                                    const SourceKey& key,
                                    std::string_view locator) {
    std::error_code ec;
    const auto path = record_path(cache, key, locator);
    std::filesystem::remove(path, ec);
    // A record that is already gone counts as removed.
    if (ec && ec != std::errc::no_such_file_or_directory)
        return fail("cannot delete " + path.string() + ": " + ec.message());
    return {};
}

}  // namespace cache
}  // namespace moriv::servers
