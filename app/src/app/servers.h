#pragma once
// The Go server tasks of the Open from Server window, and the state the UI thread keeps of
// them: a player searched, previewed, refreshed or paged back, a KGS login stored or checked,
// a listed game's record fetched and read. Each task takes owned copies of what it needs (the
// request's values, the shared client or store of logins, the event sender), talks to the
// server and posts exactly one event: a ServerResult with its reply, or, for the record's
// reading, ServerRecordLoaded. No task touches the games cache or the window: the replies are
// applied on the UI thread (outside_events.cpp), which keeps the marks of what is under way,
// each source's last problem and the opening in progress.
//
// Example: refreshing a followed player starts `refresh_task` with the ids of the games the
// cache lists; its Refreshed reply merges the new games in front, and the rows are rebuilt.
//
// Thread contract: the tasks run on the runtime's workers (their blocking work on its pool);
// everything else here is the UI thread's.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <asio/awaitable.hpp>

#include "moriv/servers/games_cache.h"
#include "moriv/servers/refresh.h"
#include "moriv/servers/search.h"
#include "moriv/servers/secrets.h"

#include "events/app_event.h"
#include "runtime.h"
#include "windows/open_from_server/state.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::server_tasks {

namespace sv = moriv::servers;

constexpr std::string_view LOG_TARGET = "moriv_app::app::servers";

namespace reply {
struct Refreshed {
    sv::PlayerRef player;
    Result<sv::RefreshOutcome, sv::Error> result;
};

struct OlderPage {
    sv::PlayerRef player;
    Result<sv::GamesPage, sv::Error> result;
};

struct SearchDone {
    Result<std::vector<sv::PlayerHit>, sv::Error> result;
    std::uint64_t generation = 0;
};

struct PreviewDone {
    sv::PlayerRef player;
    Result<sv::GamesPage, sv::Error> result;
    std::uint64_t generation = 0;
};

// Whether a KGS login is stored; never the login itself.
struct LoginDone {
    Result<bool, sv::Error> result;
    std::uint64_t generation = 0;
};

struct RecordFetched {
    sv::GameSummary game;
    sv::PlayerRef source;
    Result<sv::FetchedRecord, sv::Error> result;
};
}  // namespace reply

// The payload of event::ServerResult.
struct ServerReply {
    std::variant<reply::Refreshed,
                 reply::OlderPage,
                 reply::SearchDone,
                 reply::PreviewDone,
                 reply::LoginDone,
                 reply::RecordFetched>
        value;
};

// What is under way for one source, and the last thing that went wrong with it.
struct SourceMark {
    bool refreshing = false;
    bool loading_older = false;
    std::optional<std::string> problem;
    bool needs_login = false;  // the problem is a login the server asks for or refused
};

// What the window reads; defined with the window.
using ServerOpening = windows::open_from_server::ServerOpening;
using SourceEntry = windows::open_from_server::SourceEntry;
using ServerGamesView = windows::open_from_server::ServerGamesView;

// The UI thread's state of the server tasks, kept by App.
struct ServerWork {
    std::map<sv::SourceKey, SourceMark> marks;
    std::optional<ServerOpening> opening;
    // The fetched record's text from the fetch's success to its reading's reply; none while
    // the bytes read came from the cache.
    std::shared_ptr<const std::string> pending_record;
    std::optional<sv::PlayerRef> selected;
    ServerGamesView view;
    // The Open from Server window's own state.
    windows::open_from_server::OpenFromServerState window;
};

// ---- the tasks: each posts one event -------------------------------------------------

asio::awaitable<void> search_task(sv::Server server,
                                  std::string query,
                                  std::uint64_t generation,
                                  std::shared_ptr<const sv::ServerClient> client,
                                  runtime::EventSender tx);
asio::awaitable<void> preview_task(sv::PlayerRef player,
                                   std::uint64_t generation,
                                   std::shared_ptr<const sv::ServerClient> client,
                                   runtime::EventSender tx);
asio::awaitable<void> page_task(sv::PlayerRef player,
                                std::string cursor,
                                std::shared_ptr<const sv::ServerClient> client,
                                runtime::EventSender tx);
asio::awaitable<void> refresh_task(sv::PlayerRef player,
                                   std::set<std::string> known,
                                   std::shared_ptr<const sv::ServerClient> client,
                                   runtime::EventSender tx);
asio::awaitable<void> store_login_task(std::string account,
                                       std::string password,
                                       std::uint64_t generation,
                                       std::shared_ptr<sv::SecretStore> secrets,
                                       moriv::runtime::WeakHandle rt,
                                       runtime::EventSender tx);
asio::awaitable<void> check_login_task(std::uint64_t generation,
                                       std::shared_ptr<sv::SecretStore> secrets,
                                       moriv::runtime::WeakHandle rt,
                                       runtime::EventSender tx);
asio::awaitable<void> fetch_record_task(sv::GameSummary game,
                                        sv::PlayerRef source,
                                        std::shared_ptr<const sv::ServerClient> client,
                                        runtime::EventSender tx);
// Reads the record's bytes under its file name on the blocking pool.
asio::awaitable<void> record_load_task(event::ServerLocator label,
                                       std::shared_ptr<const std::string> bytes,
                                       std::string file_name,
                                       moriv::runtime::WeakHandle rt,
                                       runtime::EventSender tx);

// ---- starting them from the UI thread --------------------------------------------------

// Starts a task on the App's runtime; false (and nothing started) without a runtime or a
// client.
bool spawn(App& app, std::string_view name, asio::awaitable<void> task);

// Opens a listed game: nothing while another opening is under way without a failure or a
// record waits behind "Replace this game?"; a record on disk is read at once, any other is
// fetched first.
void open_game(App& app, const sv::GameSummary& game, const sv::PlayerRef& source);

// Starts the fetch of a source's older page at its stored cursor, unless one is under way or
// the list is complete.
void load_older(App& app, const sv::PlayerRef& player);

// The work of the App (made on first use).
ServerWork& work_of(App& app);

}  // namespace moriv::app::server_tasks

namespace moriv::app::engine {
// Starts one refresh of the player's list into the games cache, unless one is under way.
void fetch_server_games(App& app, const moriv::servers::PlayerRef& player);
}  // namespace moriv::app::engine

namespace moriv::app::events {

// The words of a server's refusal.
std::string describe_server_error(const moriv::servers::Error& error);

// Rebuilds the window's view from the games cache: the sources with their marks, the rows of
// the selected source, the seen marker (kept while the same source stays shown) and the
// opening.
void refresh_server_games(server_tasks::ServerGamesView& view,
                          const moriv::servers::GamesCache& cache,
                          const std::optional<moriv::servers::PlayerRef>& selected,
                          const server_tasks::ServerWork& work);
void refresh_server_games(App& app);

// Keeps a failed cache operation's text as the source's problem; success changes nothing.
void record_error(App& app,
                  const moriv::servers::SourceKey& key,
                  const Result<void, moriv::servers::cache::IoError>& outcome);

// Whether the cache no longer holds the source; then its marks are forgotten too.
bool source_removed(App& app, const moriv::servers::SourceKey& key);

// The label of a record opened from a source: the server's display name and the game's
// Black and White as listed.
event::ServerLocator player_source(const moriv::servers::GameSummary& game,
                                   const moriv::servers::PlayerRef& source);

// Applies a server reply (every kind), then rebuilds the view.
void apply_server_reply(App& app, server_tasks::ServerReply reply);

}  // namespace moriv::app::events
