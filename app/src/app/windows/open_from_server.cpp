#include "app/windows/open_from_server.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <utility>

#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/servers/games_cache.h"
#include "moriv/servers/secrets.h"

#include "app/app.h"
#include "app/background.h"
#include "app/servers.h"
#include "windows/open_from_server/window.h"

namespace moriv::app::windows::open_from_server_window {
namespace {

namespace sv = moriv::servers;
namespace ofs = open_from_server;
namespace st = server_tasks;
namespace rq = open_from_server::request;

constexpr std::string_view WINDOW_LOG = "moriv_app::app::windows::open_from_server";

std::int64_t unix_now() {
    namespace sc = std::chrono;
    return sc::duration_cast<sc::seconds>(sc::system_clock::now().time_since_epoch()).count();
}

settings::Server settings_server(sv::Server s) {
    return static_cast<settings::Server>(static_cast<std::uint8_t>(s));
}

sv::Server server_of(settings::Server s) {
    return static_cast<sv::Server>(static_cast<std::uint8_t>(s));
}

bool has_runtime(const App& app) {
    return app.work && app.work->runtime && app.server_client;
}

void refresh(App& app, const sv::PlayerRef& player) {
    st::SourceMark& mark = st::work_of(app).marks[sv::cache::key_of(player)];
    if (mark.refreshing)
        return;
    mark.problem.reset();
    mark.needs_login = false;
    engine::fetch_server_games(app, player);
}

void apply_one(App& app, rq::OpenGame r) {
    st::open_game(app, r.game, r.source);
}

void apply_one(App& app, rq::Search r) {
    if (!has_runtime(app))
        return;
    st::spawn(app, "server search",
              st::search_task(r.server, std::move(r.query), r.generation, app.server_client,
                              app.work->events));
}

void apply_one(App& app, rq::Preview r) {
    if (!has_runtime(app))
        return;
    st::spawn(
        app, "server preview",
        st::preview_task(std::move(r.player), r.generation, app.server_client, app.work->events));
}

void apply_one(App& app, rq::SignIn r) {
    if (!has_runtime(app) || !app.secrets) {
        ofs::wipe(r.password);
        return;
    }
    // The login itself is never logged; only that one was asked to be stored.
    moriv::log::info(WINDOW_LOG, "a KGS login for " + r.account + " is being stored");
    const runtime::Handle& rt = app.work->runtime->handle();
    st::spawn(app, "server sign-in",
              st::store_login_task(std::move(r.account), std::move(r.password), r.generation,
                                   app.secrets, rt, app.work->events));
}

void apply_one(App& app, rq::CheckLogin r) {
    if (!has_runtime(app) || !app.secrets)
        return;
    const runtime::Handle& rt = app.work->runtime->handle();
    st::spawn(app, "server login check",
              st::check_login_task(r.generation, app.secrets, rt, app.work->events));
}

void apply_one(App& app, rq::AddSource r) {
    if (!app.games_cache)
        return;
    sv::GamesCache& cache = *app.games_cache;
    const sv::SourceKey key = sv::cache::key_of(r.player);
    if (sv::cache::find_source(cache, key) == nullptr) {
        events::record_error(app, key, sv::cache::add_source(cache, r.player));
        if (sv::cache::find_source(cache, key) == nullptr)
            return;
        const auto merged = sv::cache::merge_newest(cache, key, r.first_page.games, unix_now());
        events::record_error(app, key, merged.written);
        if (r.first_page.next)
            events::record_error(app, key, sv::cache::set_older(cache, key, r.first_page.next));
        else
            events::record_error(app, key, sv::cache::merge_older(cache, key, {}, std::nullopt));
    }
    ofs::select_server_source(st::work_of(app).window, r.player);
}

void apply_one(App& app, rq::RemoveSource r) {
    if (!app.games_cache)
        return;
    const sv::SourceKey key = sv::cache::key_of(r.player);
    const auto removed = sv::cache::remove_source(*app.games_cache, key);
    if (!removed)
        moriv::log::warn(WINDOW_LOG, "a followed player's folder stays: " + removed.error());
    st::work_of(app).marks.erase(key);
    ofs::OpenFromServerState& state = st::work_of(app).window;
    if (ofs::same_source(state.selected, r.player)) {
        state.selected.reset();
        state.selected_game.reset();
        state.shown.reset();
        state.seen.reset();
    }
}

void apply_one(App& app, rq::RefreshSource r) {
    refresh(app, r.player);
}

void apply_one(App& app, rq::LoadOlder r) {
    st::load_older(app, r.player);
}

void apply_one(App& app, rq::MarkSeen r) {
    if (!app.games_cache)
        return;
    const sv::SourceKey key = sv::cache::key_of(r.player);
    if (sv::cache::find_source(*app.games_cache, key) == nullptr)
        return;
    events::record_error(app, key, sv::cache::mark_seen(*app.games_cache, key));
}

// Whether a stored KGS login outlasts the program, once the store has been opened.
std::optional<bool> logins_last(const App& app) {
    if (const auto* deferred = dynamic_cast<const sv::DeferredSecrets*>(app.secrets.get()))
        return deferred->lasting();
    if (dynamic_cast<const sv::MemorySecrets*>(app.secrets.get()) != nullptr)
        return false;
    return std::nullopt;
}

void apply(App& app, ofs::ServerRequest request) {
    std::visit([&](auto&& r) { apply_one(app, std::move(r)); }, std::move(request));
}

}  // namespace

void open(App& app, std::int64_t now) {
    st::ServerWork& work = st::work_of(app);
    ofs::OpenFromServerState& state = work.window;
    state.open = true;
    app.commands.windows.open_from_server = true;
    if (app.games_cache) {
        for (const sv::Source& source : app.games_cache->sources) {
            if (!source.last_refreshed || now - *source.last_refreshed > STALE_SECONDS)
                refresh(app, source.player);
        }
        if (!state.selected) {
            if (const auto& remembered = app.shell.settings.ui.server_source) {
                const sv::PlayerRef player{server_of(remembered->server), remembered->id,
                                           remembered->name};
                const sv::Source* held =
                    sv::cache::find_source(*app.games_cache, sv::cache::key_of(player));
                if (held != nullptr && held->player == player)
                    ofs::select_server_source(state, player);
            }
        }
    }
    state.shown.reset();
    state.seen.reset();
    if (state.add_form)
        ofs::wipe(state.add_form->password);
    state.add_form.reset();
    ofs::wipe(state.account);
    ofs::wipe(state.password);
    state.pending_sign_in.reset();
    work.selected = state.selected;
    events::refresh_server_games(app);
}

void open(App& app) {
    open(app, unix_now());
}

void remember_first_source(App& app) {
    if (!app.games_cache || app.games_cache->sources.empty() || app.shell.settings.ui.server_source)
        return;
    const sv::PlayerRef& first = app.games_cache->sources.front().player;
    app.shell.settings.ui.server_source =
        settings::PlayerRef{settings_server(first.server), first.id, first.name};
}

void step(App& app, FrameIo& io) {
    if (!app.games_cache)
        return;
    st::ServerWork& work = st::work_of(app);
    ofs::OpenFromServerState& state = work.window;
    bool& flag = app.commands.windows.open_from_server;
    // Closed by the frame's close chords (the flag), or by the window itself (its state).
    state.open = state.open && flag;
    if (!state.open && !state.add_form && state.password.empty() && state.account.empty()) {
        flag = false;
        return;
    }
    state.opening_held = app.window_requests.replacement.has_value();
    state.logins_last = logins_last(app);
    if (state.add_form && !state.add_form->login_lasts)
        state.add_form->login_lasts = state.logins_last;
    ofs::Requests requests = ofs::window(state, work.view);
    flag = state.open;
    if (state.animating || (state.open && app.open_from_url.downloading))
        io.repaint = true;
    if (state.repaint_at) {
        const auto wake = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(*state.repaint_at - ImGui::GetTime()));
        io.wake_at = io.wake_at ? std::min(*io.wake_at, wake) : wake;
    }
    for (ofs::ServerRequest& r : requests)
        apply(app, std::move(r));
    if (state.open && state.selected) {
        const auto& s = *state.selected;
        settings::PlayerRef remembered{settings_server(s.server), s.id, s.name};
        if (app.shell.settings.ui.server_source != remembered)
            app.shell.settings.ui.server_source = std::move(remembered);
    }
    if (work.selected != state.selected || !requests.empty()) {
        work.selected = state.selected;
        events::refresh_server_games(app);
    }
}

}  // namespace moriv::app::windows::open_from_server_window
