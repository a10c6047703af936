#pragma once
// The games cache: the followed players (sources), each source's games as the servers listed
// them, and the records already downloaded, kept in the data directory's "servers" folder so
// that they survive a restart.
//
// On disk: "sources.json"; per source a folder "<server word>-<escaped id>" holding
// "games.json" and "records/<escaped locator>.sgf". Escaping keeps ASCII letters, digits, "-"
// and "_" and writes every other byte as "%XX", so an id or locator from a server or an
// edited file names one file inside its source's folder and never "..", "/" or NUL.
//
// Every change writes its file at once (a temporary file, then a rename), and memory changes
// only with a successful write. A file that does not read at load is set aside as
// "<name>.bad" (then ".bad.1", ".bad.2", … so no earlier copy is replaced) and its list
// starts empty; an unreadable one counts as empty.
//
// Thread contract: a `GamesCache` is the UI thread's alone; its file work is synchronous.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/servers/records.h"

namespace moriv::servers {

// A source is its player's server and id (compared byte for byte); the name plays no part.
struct SourceKey {
    Server server = Server::Zorv;
    std::string id;
    auto operator<=>(const SourceKey&) const = default;
};

struct GamesCache {
    std::filesystem::path dir;
    std::vector<Source> sources;
    std::map<SourceKey, std::vector<GameSummary>> games;
};

namespace resolve {
// The data directory's "servers" folder; builds the path only.
std::filesystem::path servers_dir(const std::filesystem::path& data_dir);
}  // namespace resolve

namespace cache {

// What a failed file operation says: the system's words with the path.
using IoError = std::string;

SourceKey key_of(const PlayerRef& player);
// ASCII letters, digits, "-" and "_" kept, every other byte "%XX".
std::string escape(std::string_view text);
std::filesystem::path source_dir(const GamesCache& cache, const SourceKey& key);
std::filesystem::path record_path(const GamesCache& cache,
                                  const SourceKey& key,
                                  std::string_view locator);

GamesCache load(const std::filesystem::path& dir);

const Source* find_source(const GamesCache& cache, const SourceKey& key);
const std::vector<GameSummary>& games_of(const GamesCache& cache, const SourceKey& key);
// The games in front of the one the user last saw; 0 when unknown.
std::size_t new_count(const GamesCache& cache, const SourceKey& key);

Result<void, IoError> add_source(GamesCache& cache, const PlayerRef& player);
// Forgets the source and deletes its folder (the source is gone from memory and from
// sources.json even when the folder could not be deleted).
Result<void, IoError> remove_source(GamesCache& cache, const SourceKey& key);
Result<void, IoError> update_source(GamesCache& cache, const SourceKey& key, const Source& source);
Result<void, IoError> set_player_name(GamesCache& cache,
                                      const SourceKey& key,
                                      std::string_view name);
Result<void, IoError> mark_seen(GamesCache& cache, const SourceKey& key);
Result<void, IoError> set_older(GamesCache& cache,
                                const SourceKey& key,
                                const std::optional<std::string>& cursor);

struct Merged {
    bool found = false;  // the source exists
    Result<void, IoError> written;
};

// The page's new games go in front; `last_refreshed` := now; `seen` set when it was none.
Merged merge_newest(GamesCache& cache,
                    const SourceKey& key,
                    const std::vector<GameSummary>& page,
                    std::int64_t now);
// The page's games (each id once) become the whole list, for a refresh that met no listed
// game; `last_refreshed` := now; `seen` set when it was none. Stored records stay.
Merged replace_newest(GamesCache& cache,
                      const SourceKey& key,
                      const std::vector<GameSummary>& page,
                      std::int64_t now);
// The page's new games go behind; `older` := the cursor, `complete` when there is none.
Result<void, IoError> merge_older(GamesCache& cache,
                                  const SourceKey& key,
                                  const std::vector<GameSummary>& page,
                                  const std::optional<std::string>& cursor);

Result<void, IoError> store_record(GamesCache& cache,
                                   const SourceKey& key,
                                   std::string_view locator,
                                   std::string_view bytes);
std::optional<std::string> read_record(const GamesCache& cache,
                                       const SourceKey& key,
                                       std::string_view locator);
Result<void, IoError> remove_record(GamesCache& cache,
                                    const SourceKey& key,
                                    std::string_view locator);

}  // namespace cache
}  // namespace moriv::servers
