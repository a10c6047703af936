/*
 * Runs the app's exchanges with the game servers: player searches, game lists, logins and records.
 * An action such as open_game or fetch_server_games checks the state in App, notes in ServerWork
 * what is under way and spawns a coroutine, which gets its inputs by value and has no access to
 * App. The coroutine answers with an event; a ServerResult passes through apply_server_reply to
 * the overload of apply for its type, after which the view of the games is rebuilt. Busy marks are
 * kept per player, with separate flags for a refresh and for an older page, so these two may
 * overlap. A record is fetched and then parsed, and one found in the cache skips the fetch.
 */
#include "app/servers.h"

#include <chrono>
#include <exception>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/servers/kgs.h"

#include "app/app.h"
#include "app/background.h"
#include "app/outside_events.h"
#include "describe.h"
#include "describe_server.h"
#include "document.h"
#include "i18n/i18n.h"
#include "windows/open_from_server/window.h"

namespace moriv::app::server_tasks {
namespace {

// Serves as the task's name when it is spawned and as the label given to task_failed when the load
// throws, so both reports use the same words.
constexpr std::string_view RECORD_LOAD = "server record load";

// Wraps one typed reply as the event's payload; R must be a type that ServerReply can hold. The
// payload sits behind a shared_ptr, so copying the event does not copy the game lists inside it.
template <typename R>
void post_reply(const runtime::EventSender& tx, R r) {
    runtime::send_event(
        tx, event::ServerResult{std::make_shared<ServerReply>(ServerReply{std::move(r)})});
}

// A task that ended abnormally still answers, with the fault as the network's text: its
// requester waits for exactly one reply.
sv::Error fault_of(const std::exception_ptr& e) {
    // Rethrowing is how the type behind an exception_ptr is recovered. A std::exception gives its
    // own text; anything else falls out of the empty handler to the fixed text below.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return sv::network(ex.what());
    } catch (...) {
    }
    return sv::network("an unknown fault");
}

}  // namespace

// The generation is not looked at here: it goes back unchanged with the reply, and apply hands it
// to the window together with the result. The same holds for the preview and login tasks.
asio::awaitable<void> search_task(sv::Server server,
                                  std::string query,
                                  std::uint64_t generation,
                                  std::shared_ptr<const sv::ServerClient> client,
                                  runtime::EventSender tx) {
    Result<std::vector<sv::PlayerHit>, sv::Error> result = std::vector<sv::PlayerHit>{};
    try {
        // The query is passed without a move because the log line for a failed search still quotes
        // it after the wait.
        result = co_await sv::client::search(std::move(client), server, query);
    } catch (...) {
        // The handler turns the exception into an ordinary error, so control reaches post_reply on
        // this path too.
        result = fail(fault_of(std::current_exception()));
    }
    if (!result) {
        moriv::log::info(LOG_TARGET, std::string(sv::server_word(server)) +
                                         " player search for \"" + query +
                                         "\": " + sv::display(result.error()));
    }
    post_reply(tx, reply::SearchDone{std::move(result), generation});
}

asio::awaitable<void> preview_task(sv::PlayerRef player,
                                   std::uint64_t generation,
                                   std::shared_ptr<const sv::ServerClient> client,
                                   runtime::EventSender tx) {
    Result<sv::GamesPage, sv::Error> result = sv::GamesPage{};
    try {
        result = co_await sv::client::list_games(std::move(client), player, std::nullopt);
    } catch (...) {
        result = fail(fault_of(std::current_exception()));
    }
    post_reply(tx, reply::PreviewDone{std::move(player), std::move(result), generation});
}

asio::awaitable<void> page_task(sv::PlayerRef player,
                                std::string cursor,
                                std::shared_ptr<const sv::ServerClient> client,
                                runtime::EventSender tx) {
    Result<sv::GamesPage, sv::Error> result = sv::GamesPage{};
    try {
        // The cursor is used up here and can be moved, while the player must survive the wait: the
        // reply carries it, and apply finds the mark to clear by it.
        result = co_await sv::refresh::older_page(std::move(client), player, std::move(cursor));
    } catch (...) {
        result = fail(fault_of(std::current_exception()));
    }
    post_reply(tx, reply::OlderPage{std::move(player), std::move(result)});
}

// The known ids are a snapshot taken when the task was spawned, so the task never reads the cache
// while the app may be changing it.
asio::awaitable<void> refresh_task(sv::PlayerRef player,
                                   std::set<std::string> known,
                                   std::shared_ptr<const sv::ServerClient> client,
                                   runtime::EventSender tx) {
    Result<sv::RefreshOutcome, sv::Error> result = sv::RefreshOutcome{};
    try {
        result = co_await sv::refresh::refresh(std::move(client), player, std::move(known));
    } catch (...) {
        result = fail(fault_of(std::current_exception()));
    }
    // The player goes back with a failure as well as with a success, since the refreshing mark is
    // cleared in both cases and is looked up by player.
    post_reply(tx, reply::Refreshed{std::move(player), std::move(result)});
}

asio::awaitable<void> store_login_task(std::string account,
                                       std::string password,
                                       std::uint64_t generation,
                                       std::shared_ptr<sv::SecretStore> secrets,
                                       moriv::runtime::WeakHandle rt,
                                       runtime::EventSender tx) {
    Result<bool, sv::Error> result = false;
    // Named before the wait: g++ 12 may destroy a temporary of an awaited expression twice.
    auto store = [secrets, account = std::move(account), password = std::move(password)]() {
        // A successful store carries no value of its own, so it is turned into true. That lets
        // storing and checking a login share the LoginDone reply, where true means that a login is
        // there.
        auto stored = sv::kgs::store_login(*secrets, account, password);
        return stored ? Result<bool, sv::Error>(true)
                      : Result<bool, sv::Error>(fail(stored.error()));
    };
    try {
        result = co_await moriv::runtime::run_blocking(rt, std::move(store));
    } catch (const std::exception& e) {
        // What the blocking job throws is reported as a keychain error, unlike the network tasks,
        // which go through fault_of.
        result = fail(sv::Error(sv::error::Keychain{e.what()}));
    }
    post_reply(tx, reply::LoginDone{std::move(result), generation});
}

asio::awaitable<void> check_login_task(std::uint64_t generation,
                                       std::shared_ptr<sv::SecretStore> secrets,
                                       moriv::runtime::WeakHandle rt,
                                       runtime::EventSender tx) {
    Result<bool, sv::Error> result = false;
    // The login itself stays inside the job: only whether there is one travels.
    auto check = [secrets]() -> Result<bool, sv::Error> {
        // Three outcomes are kept apart: an error when the store could not be read, false when it
        // was read and holds no login, true when it holds one.
        auto login = sv::kgs::stored_login(*secrets);
        if (!login)
            return fail(login.error());
        return login->has_value();
    };
    try {
        result = co_await moriv::runtime::run_blocking(rt, std::move(check));
    } catch (const std::exception& e) {
        result = fail(sv::Error(sv::error::Keychain{e.what()}));
    }
    post_reply(tx, reply::LoginDone{std::move(result), generation});
}

asio::awaitable<void> fetch_record_task(sv::GameSummary game,
                                        sv::PlayerRef source,
                                        std::shared_ptr<const sv::ServerClient> client,
                                        runtime::EventSender tx) {
    Result<sv::FetchedRecord, sv::Error> result = sv::FetchedRecord{};
    try {
        // The game and the source are kept whole for the reply, because apply compares both with
        // the opening under way before it accepts the record.
        result = co_await sv::client::fetch_record(std::move(client), source.server, game);
    } catch (...) {
        result = fail(fault_of(std::current_exception()));
    }
    post_reply(tx, reply::RecordFetched{std::move(game), std::move(source), std::move(result)});
}

// Parses the record's bytes off the event loop and answers with ServerRecordLoaded rather than a
// ServerResult. The variant holds either the loaded record or a text ready to be shown, so the
// receiver needs no knowledge of the kinds of failure.
asio::awaitable<void> record_load_task(event::ServerLocator label,
                                       std::shared_ptr<const std::string> bytes,
                                       std::string file_name,
                                       moriv::runtime::WeakHandle rt,
                                       runtime::EventSender tx) {
    std::variant<document::LoadedRecord, std::string> result = std::string();
    // The job owns a share of the bytes and a copy of the name, so it depends on nothing in the
    // coroutine. The copy also leaves file_name usable for the failure text after the job has been
    // moved away.
    auto read = [bytes, name = file_name]() {
        return document::load(*bytes, name);
    };
    try {
        auto loaded = co_await moriv::runtime::run_blocking(rt, std::move(read));
        if (loaded)
            result = std::move(*loaded);
        else
            result = i18n::describe::load_failure(document::load_failure_of(loaded.error()),
                                                  moriv::text::utf8_to_path(file_name));
    } catch (const std::exception& e) {
        result = i18n::describe::task_failed(RECORD_LOAD, e.what());
    }
    runtime::send_event(tx, event::ServerRecordLoaded{std::move(label), std::move(result)});
}

// Starts a task on the app's runtime. On false the coroutine is dropped without having run, since
// an awaitable does nothing until it is started, and so no reply event follows.
bool spawn(App& app, std::string_view name, asio::awaitable<void> task) {
    if (!app.work || !app.work->runtime || !app.server_client) {
        moriv::log::warn(LOG_TARGET, std::string(name) + " not started: no server client runs");
        return false;
    }
    moriv::runtime::spawn(app.work->runtime->handle(), name, std::move(task));
    return true;
}

// Creates the shared state on first use, so callers need no null check. The object stays in place
// afterwards, and references to it remain good as long as App keeps it.
ServerWork& work_of(App& app) {
    if (!app.server_work)
        app.server_work = std::make_unique<ServerWork>();
    return *app.server_work;
}

namespace {

void start_record_load(App& app,
                       const sv::GameSummary& game,
                       const sv::PlayerRef& source,
                       std::shared_ptr<const std::string> bytes,
                       std::string file_name) {
    // Checked here as well as in open_game's fetch path, because the cached path arrives without
    // passing that check.
    if (!app.work || !app.work->runtime)
        return;
    const runtime::Handle& rt = app.work->runtime->handle();
    moriv::runtime::spawn(rt, RECORD_LOAD,
                          record_load_task(events::player_source(game, source), std::move(bytes),
                                           std::move(file_name), rt, app.work->events));
}

}  // namespace

// Opens one game at a time, from the cache if its record is there and from the server otherwise.
// In both cases the opening is noted first, and the work ends in record_load_task.
void open_game(App& app, const sv::GameSummary& game, const sv::PlayerRef& source) {
    ServerWork& work = work_of(app);
    // An opening that has failed does not block a new one: with failure set, the next call simply
    // replaces it. One without a failure still counts as under way, and so does a replacement
    // waiting in window_requests.
    if ((work.opening && !work.opening->failure) || app.window_requests.replacement) {
        moriv::log::info(LOG_TARGET, "a game was not opened: another is still on its way");
        return;
    }
    if (!app.games_cache)
        return;
    work.opening = ServerOpening{game, source, std::nullopt};
    // Drops the bytes of an earlier fetch, so they cannot be taken for this game's. Only a fetched
    // record fills this again; a cached one goes straight to the load.
    work.pending_record.reset();
    const sv::SourceKey key = sv::cache::key_of(source);
    if (auto cached = sv::cache::read_record(*app.games_cache, key, game.locator)) {
        // The cache returns just the text, so the file name is built from the game's id, escaped
        // because an id may hold characters unfit for a file name. A fetched record brings its own
        // name.
        start_record_load(app, game, source,
                          std::make_shared<const std::string>(std::move(*cached)),
                          sv::cache::escape(game.id) + ".sgf");
        return;
    }
    if (!app.work || !app.work->runtime)
        return;
    spawn(app, "server record fetch",
          fetch_record_task(game, source, app.server_client, app.work->events));
}

void load_older(App& app, const sv::PlayerRef& player) {
    if (!app.games_cache)
        return;
    const sv::SourceKey key = sv::cache::key_of(player);
    const sv::Source* source = sv::cache::find_source(*app.games_cache, key);
    // There is nothing to ask for when the player is not in the cache, when no cursor to older
    // games is stored, or when the list is already marked complete.
    if (source == nullptr || !source->older || source->complete)
        return;
    SourceMark& mark = work_of(app).marks[key];
    // Only an older page under way stops a second one; a refresh of the same player does not.
    if (mark.loading_older || !app.work || !app.work->runtime)
        return;
    // Set before the task starts, so that a repeated call finds it and returns. The reply's apply
    // clears it, on failure too. The old problem is wiped at once, so the new attempt begins
    // without it.
    mark.loading_older = true;
    mark.problem.reset();
    mark.needs_login = false;
    moriv::log::info(LOG_TARGET, "fetching older games of " +
                                     std::string(sv::server_word(player.server)) + " player " +
                                     player.id);
    spawn(app, "server older page",
          page_task(source->player, *source->older, app.server_client, app.work->events));
}

}  // namespace moriv::app::server_tasks

namespace moriv::app::engine {

void fetch_server_games(App& app, const moriv::servers::PlayerRef& player) {
    namespace st = server_tasks;
    // Covers the conditions that spawn checks, before the mark is set: a mark for a task that
    // never started would have no reply to clear it, and later refreshes would be turned away.
    if (!app.games_cache || !app.work || !app.work->runtime || !app.server_client)
        return;
    const moriv::servers::SourceKey key = moriv::servers::cache::key_of(player);
    st::SourceMark& mark = st::work_of(app).marks[key];
    if (mark.refreshing)
        return;
    // Collects the ids of the games already cached for this player, which the refresh needs to
    // tell known games from new ones. For a player without games the set is empty.
    std::set<std::string> known;
    for (const auto& g : moriv::servers::cache::games_of(*app.games_cache, key))
        known.insert(g.id);
    mark.refreshing = true;
    moriv::log::info(st::LOG_TARGET, "refreshing the games of " +
                                         std::string(moriv::servers::server_word(player.server)) +
                                         " player " + player.id);
    st::spawn(app, "server refresh",
              st::refresh_task(player, std::move(known), app.server_client, app.work->events));
}

}  // namespace moriv::app::engine

namespace moriv::app::events {

namespace sv = moriv::servers;
namespace st = server_tasks;

std::string describe_server_error(const sv::Error& error) {
    return i18n::describe::server_error(error);
}

// Rebuilds what the window draws from the cache and the marks. It reads the marks and the opening
// from work but not work.view, which matters because the caller passes that very member as the
// view to be written.
void refresh_server_games(st::ServerGamesView& view,
                          const sv::GamesCache& cache,
                          const std::optional<sv::PlayerRef>& selected,
                          const st::ServerWork& work) {
    view.sources.clear();
    for (const sv::Source& source : cache.sources) {
        const sv::SourceKey key = sv::cache::key_of(source.player);
        st::SourceEntry entry;
        entry.source = source;
        entry.games = sv::cache::games_of(cache, key).size();
        entry.fresh = sv::cache::new_count(cache, key);
        // A source without a mark keeps the entry's defaults. Looking it up with find, not with
        // the index operator, avoids adding marks and suits the const reference.
        if (const auto it = work.marks.find(key); it != work.marks.end()) {
            entry.busy = it->second.refreshing || it->second.loading_older;
            // A refresh takes precedence: with both flags set, busy is true and loading_older is
            // false, so the entry shows as loading older games only when that is the sole work.
            entry.loading_older = it->second.loading_older && !it->second.refreshing;
            entry.problem = it->second.problem;
            entry.needs_login = it->second.needs_login;
        }
        view.sources.push_back(std::move(entry));
    }
    if (!selected) {
        // The rows are a fresh list each time, so a holder of the earlier pointer keeps an
        // unchanged one. With no selection the list is empty, not null.
        view.rows = std::make_shared<const std::vector<sv::GameSummary>>();
        if (view.rows_source)
            view.seen.reset();
    } else {
        const sv::SourceKey key = sv::cache::key_of(*selected);
        const sv::Source* source = sv::cache::find_source(cache, key);
        view.rows = std::make_shared<const std::vector<sv::GameSummary>>(
            source == nullptr ? std::vector<sv::GameSummary>{} : sv::cache::games_of(cache, key));
        // The seen value is taken over only when the selection changes. While the same player
        // stays selected, the view keeps the value from the moment of selection, even if the
        // cache's own moves on.
        if (view.rows_source != selected)
            view.seen = source == nullptr ? std::nullopt : source->seen;
    }
    view.opening = work.opening;
    // Must come after the comparisons above, which still need the selection of the previous
    // rebuild.
    view.rows_source = selected;
}

void refresh_server_games(App& app) {
    if (!app.games_cache)
        return;
    st::ServerWork& work = st::work_of(app);
    refresh_server_games(work.view, *app.games_cache, work.selected, work);
}

// Turns a failed cache write into the source's problem. Success leaves the mark alone, so when
// several writes follow one another, a good one does not hide an earlier failure.
void record_error(App& app,
                  const sv::SourceKey& key,
                  const Result<void, sv::cache::IoError>& outcome) {
    if (outcome)
        return;
    moriv::log::warn(st::LOG_TARGET, "the games cache: " + outcome.error());
    st::work_of(app).marks[key].problem =
        i18n::tr("servers-cache-write-failed", {{"error", outcome.error()}});
}

// Tells whether the player has left the cache while a task was running, and if so also drops its
// mark. Callers clear their busy flag first, since indexing the marks would create the entry again
// after it was erased here.
bool source_removed(App& app, const sv::SourceKey& key) {
    if (app.games_cache && sv::cache::find_source(*app.games_cache, key) != nullptr)
        return false;
    st::work_of(app).marks.erase(key);
    return true;
}

event::ServerLocator player_source(const sv::GameSummary& game, const sv::PlayerRef& source) {
    return event::ServerLocator{std::string(sv::server_display_name(source.server)), game.id,
                                game.black.name, game.white.name};
}

namespace {

std::int64_t now_seconds() {
    namespace sc = std::chrono;
    return sc::duration_cast<sc::seconds>(sc::system_clock::now().time_since_epoch()).count();
}

// A refusal of the server: the source's problem, with the server's own words in the log.
void note_failure(App& app, const sv::SourceKey& key, const sv::Error& error) {
    moriv::log::info(st::LOG_TARGET, std::string(sv::server_word(key.server)) + " player " +
                                         key.id + ": " + sv::display(error));
    st::SourceMark& mark = st::work_of(app).marks[key];
    mark.problem = describe_server_error(error);
    // Recomputed for each failure, so an unrelated error after a login problem sets it back to
    // false.
    mark.needs_login = std::holds_alternative<sv::error::NeedsPassword>(error) ||
                       std::holds_alternative<sv::error::BadPassword>(error);
}

// Merges a finished refresh into the cache. The flag is cleared before any return, so that a
// failed refresh can be tried again.
void apply(App& app, st::reply::Refreshed r) {
    const sv::SourceKey key = sv::cache::key_of(r.player);
    st::work_of(app).marks[key].refreshing = false;
    if (source_removed(app, key))
        return;
    if (!r.result) {
        note_failure(app, key, r.result.error());
        return;
    }
    // The old problem is cleared before the writes below, not after them, because record_error may
    // set a new one that has to stay visible.
    st::work_of(app).marks[key].problem.reset();
    st::work_of(app).marks[key].needs_login = false;
    sv::RefreshOutcome& out = *r.result;
    // Good to dereference here: source_removed returned false, which it does only when the cache
    // exists and holds this player.
    sv::GamesCache& cache = *app.games_cache;
    // Pages that met no known game take the list's place (the records on disk stay for
    // reuse); any other refresh puts its games in front.
    const auto merged = out.replaces
                            ? sv::cache::replace_newest(cache, key, out.games, now_seconds())
                            : sv::cache::merge_newest(cache, key, out.games, now_seconds());
    record_error(app, key, merged.written);
    // The name is written only when the server sent a non-empty one that differs from the stored
    // name, which spares a write on an ordinary refresh.
    if (out.name && !out.name->empty() &&
        out.name != sv::cache::find_source(cache, key)->player.name)
        record_error(app, key, sv::cache::set_player_name(cache, key, *out.name));
    // With keep set, the stored cursor stays as it was; otherwise the refresh's cursor replaces
    // it, and load_older will continue from there.
    if (!out.older.keep)
        record_error(app, key, sv::cache::set_older(cache, key, out.older.cursor));
}

void apply(App& app, st::reply::OlderPage r) {
    const sv::SourceKey key = sv::cache::key_of(r.player);
    st::work_of(app).marks[key].loading_older = false;
    if (source_removed(app, key))
        return;
    if (!r.result) {
        note_failure(app, key, r.result.error());
        return;
    }
    st::work_of(app).marks[key].problem.reset();
    st::work_of(app).marks[key].needs_login = false;
    // The cursor for the page after this one is stored together with the games, so the next
    // load_older goes on from where this page ended.
    record_error(app, key,
                 sv::cache::merge_older(*app.games_cache, key, r.result->games, r.result->next));
}

void apply(App& app, st::reply::RecordFetched r) {
    st::ServerWork& work = st::work_of(app);
    const sv::SourceKey key = sv::cache::key_of(r.source);
    // The player was removed while the record was on its way, so the opening is given up and no
    // load is started.
    if (source_removed(app, key)) {
        work.opening.reset();
        work.pending_record.reset();
        return;
    }
    // Accepts a record only for the opening still noted. If game A failed and game B was opened
    // since, a late reply for A matches neither id nor purpose and is dropped, leaving B's opening
    // alone.
    if (!work.opening || work.opening->game.id != r.game.id || work.opening->source != r.source)
        return;
    if (!r.result) {
        moriv::log::info(st::LOG_TARGET, "the record of game " + r.game.id +
                                             " was not fetched: " + sv::display(r.result.error()));
        // The opening is kept with its failure, not reset: the view can show the text, and
        // open_game sees that a new attempt is allowed.
        work.opening->failure = describe_server_error(r.result.error());
        return;
    }
    auto bytes = std::make_shared<const std::string>(std::move(r.result->sgf));
    // Shares the text with the load task instead of copying it. This has to happen before bytes is
    // moved into the task below.
    work.pending_record = bytes;
    if (!app.work || !app.work->runtime)
        return;
    const runtime::Handle& rt = app.work->runtime->handle();
    moriv::runtime::spawn(
        rt, "server record load",
        st::record_load_task(player_source(r.game, r.source), std::move(bytes),
                             std::move(r.result->file_name), rt, app.work->events));
}

void apply(App& app, st::reply::SearchDone r) {
    windows::open_from_server::apply_search(st::work_of(app).window, std::move(r.result),
                                            r.generation);
}

void apply(App& app, st::reply::PreviewDone r) {
    windows::open_from_server::apply_preview(st::work_of(app).window, r.player, std::move(r.result),
                                             r.generation);
}

void apply(App& app, st::reply::LoginDone r) {
    windows::open_from_server::apply_login(st::work_of(app).window, std::move(r.result),
                                           r.generation);
}

}  // namespace

// Takes one reply to the apply overload for its type, then rebuilds the view once, so the
// overloads need not do it themselves. With no games cache the reply is dropped whatever its type.
void apply_server_reply(App& app, st::ServerReply reply) {
    if (!app.games_cache)
        return;
    std::visit([&](auto&& r) { apply(app, std::move(r)); }, std::move(reply.value));
    refresh_server_games(app);
}

}  // namespace moriv::app::events
