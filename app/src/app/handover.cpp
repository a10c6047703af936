#include "app/handover.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <asio/local/stream_protocol.hpp>
#include <asio/redirect_error.hpp>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"

#include "app/app.h"
#include "app/background.h"
#include "app/clipboard/paste.h"
#include "app/file_browser.h"
#include "app/files.h"
#include "clipboard/paste.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "runtime.h"

namespace moriv::app::handover {
namespace {

namespace fs = std::filesystem;
namespace ls = platform::local_socket;

constexpr std::string_view LOG_TARGET = "moriv_app::single_instance";
constexpr std::string_view HEADER = "moriv-instance 1";
// The running copy answers at once; a copy that is stuck is not waited for any longer.
constexpr std::chrono::milliseconds ANSWER_LIMIT{3000};
// A request line is a path or a link; anything longer is not one.
constexpr std::size_t REQUEST_LIMIT = 65536;
constexpr std::size_t ANSWER_BYTES = 64;
// How long the running copy gives a connected launch to say what it wants.
constexpr std::chrono::milliseconds SERVE_LIMIT{2000};

std::string_view trim_end(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' ||
                          s.back() == '\r' || s.back() == '\f' || s.back() == '\v'))
        s.remove_suffix(1);
    return s;
}

// The accept loop: each connection is served on the blocking pool, so a silent client holds
// only its own time-out and never the loop.
asio::awaitable<void> accept_loop(ls::Fd fd,
                                  moriv::runtime::WeakHandle rt,
                                  runtime::EventSender tx,
                                  uid_t allowed_uid) {
    using asio::local::stream_protocol;
    auto ex = co_await asio::this_coro::executor;
    std::error_code ec;
    stream_protocol::acceptor acceptor(ex);
    acceptor.assign(stream_protocol(), fd.release(), ec);
    if (ec) {
        moriv::log::warn(LOG_TARGET, "could not listen for later launches: " + ec.message());
        co_return;
    }
    for (;;) {
        stream_protocol::socket socket(ex);
        co_await acceptor.async_accept(socket, asio::redirect_error(asio::use_awaitable, ec));
        if (ec == asio::error::operation_aborted || !acceptor.is_open())
            co_return;
        if (ec) {
            // Out of descriptors or the like: wait a little instead of spinning.
            co_await moriv::runtime::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        auto handle = rt.lock();
        if (!handle.valid())
            co_return;
        const int conn = socket.release(ec);
        if (ec)
            continue;
        moriv::runtime::spawn_blocking(
            handle, "moriv-instance-request", [conn, tx, allowed_uid]() mutable {
                ls::Fd owned(conn);
                serve(owned.get(), allowed_uid, [&tx](LaunchRequest req) {
                    runtime::send_event(tx, event::LaunchHandedOver{std::move(req)});
                });
            });
    }
}

}  // namespace

LaunchRequest launch_request(const std::optional<std::string>& link,
                             const std::optional<std::filesystem::path>& file) {
    if (link)
        return request::Link{*link};
    if (file)
        return request::Path{*file};
    return request::Show{};
}

std::string channel_name(const fs::path& settings_path) {
    const std::string& bytes = settings_path.native();
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr);
    std::string out = "moriv-";
    static constexpr char HEX[] = "0123456789abcdef";
    for (std::size_t i = 0; i < 8; ++i) {
        out += HEX[digest[i] >> 4U];
        out += HEX[digest[i] & 0xFU];
    }
    return out;
}

Result<std::string, HandOverError> encode_request(const LaunchRequest& req) {
    nlohmann::json body;
    std::optional<HandOverError> error;
    std::visit(moriv::overloaded{
                   [&](const request::Show&) { body = "Show"; },
                   [&](const request::Path& p) {
                       const std::string text = moriv::text::path_to_utf8(p.path);
                       if (!moriv::text::is_valid_utf8(text) || p.path.native() != text) {
                           error = HandOverError{"not a Unicode path"};
                           return;
                       }
                       body = {{"Path", text}};
                   },
                   [&](const request::Link& l) {
                       if (!moriv::text::is_valid_utf8(l.link)) {
                           error = HandOverError{"not a Unicode link"};
                           return;
                       }
                       body = {{"Link", l.link}};
                   },
               },
               req);
    if (error)
        return fail(*error);
    return std::string(HEADER) + " " + body.dump() + "\n";
}

std::optional<LaunchRequest> decode_request(std::string_view line) {
    line = trim_end(line);
    if (line.size() < HEADER.size() + 1 || line.substr(0, HEADER.size()) != HEADER ||
        line[HEADER.size()] != ' ')
        return std::nullopt;
    const auto j = nlohmann::json::parse(line.substr(HEADER.size() + 1), nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    if (j.is_string() && j.get<std::string>() == "Show")
        return request::Show{};
    if (!j.is_object() || j.size() != 1)
        return std::nullopt;
    const auto item = j.begin();
    const std::string& key = item.key();
    const nlohmann::json& value = item.value();
    if (key == "Show" && value.is_null())
        return request::Show{};
    if (!value.is_string())
        return std::nullopt;
    if (key == "Path")
        return request::Path{moriv::text::utf8_to_path(value.get<std::string>())};
    if (key == "Link")
        return request::Link{value.get<std::string>()};
    return std::nullopt;
}

Result<void, HandOverError> await_answer(int fd,
                                         const std::string& line,
                                         std::chrono::milliseconds limit) {
    const auto deadline = ls::Clock::now() + limit;
    if (auto r = ls::set_timeouts(fd, limit); !r)
        return fail(HandOverError{r.error().display()});
    if (auto r = ls::send_all(fd, line, deadline); !r) {
        if (r.error().code == ETIMEDOUT)
            return fail(HandOverError{"the running copy did not answer"});
        return fail(HandOverError{r.error().display()});
    }
    auto answer = ls::read_line(fd, ANSWER_BYTES, deadline);
    if (!answer) {
        if (answer.error().code == ETIMEDOUT)
            return fail(HandOverError{"the running copy did not answer"});
        return fail(HandOverError{answer.error().display()});
    }
    if (trim_end(*answer) != "ok")
        return fail(HandOverError{"the running copy refused"});
    return {};
}

HandOverOutcome hand_over(const fs::path& settings_path,
                          const LaunchRequest& req,
                          bool new_instance,
                          const ls::Places& places) {
    auto socket = ls::socket_path(places, channel_name(settings_path));
    if (!socket) {
        moriv::log::debug(LOG_TARGET,
                          "no place for the instance socket: " + socket.error().display());
        return GoOn{};
    }
    if (!new_instance) {
        auto outcome = [&]() -> Result<void, HandOverError> {
            auto line = encode_request(req);
            if (!line)
                return fail(line.error());
            auto fd = ls::connect(*socket);
            if (!fd)
                return fail(HandOverError{fd.error().display()});
            return await_answer(fd->get(), *line, ANSWER_LIMIT);
        }();
        if (outcome)
            return HandedOver{};
        moriv::log::debug(LOG_TARGET,
                          "no running copy took the launch: " + outcome.error().display());
    }
    std::error_code ec;
    fs::create_directories(settings_path.parent_path(), ec);
    auto listener = ls::Listener::bind(*socket);
    if (!listener) {
        moriv::log::debug(LOG_TARGET,
                          "not listening for later launches: " + listener.error().display());
        return GoOn{};
    }
    return GoOn{std::move(*listener)};
}

void serve(int fd, uid_t allowed_uid, const std::function<void(LaunchRequest)>& handler) {
    // Another user's process may reach a socket in a shared temp folder: it learns nothing,
    // not even that a copy runs here.
    const auto peer = ls::peer_uid(fd);
    if (!peer || *peer != allowed_uid) {
        moriv::log::debug(LOG_TARGET, "a launch of another user was ignored");
        return;
    }
    const auto deadline = ls::Clock::now() + SERVE_LIMIT;
    if (!ls::set_timeouts(fd, SERVE_LIMIT))
        return;
    auto line = ls::read_line(fd, REQUEST_LIMIT, deadline);
    if (!line)
        return;
    auto req = decode_request(*line);
    if (!req)
        return;
    handler(std::move(*req));
    (void)ls::send_all(fd, "ok\n", deadline);
}

void start_listening(App& app, uid_t allowed_uid) {
    HandoverState& state = app.handover;
    if (!state.listener || !app.work || !app.work->runtime)
        return;
    auto handle = app.work->runtime->handle();
    auto task = moriv::runtime::spawn(
        handle, "moriv-instance",
        accept_loop(state.listener->take_fd(), moriv::runtime::WeakHandle(handle), app.work->events,
                    allowed_uid));
    state.stop_accepting = [task]() {
        task.abort();
    };
}

void stop_listening(App& app) {
    HandoverState& state = app.handover;
    if (state.stop_accepting) {
        state.stop_accepting();
        state.stop_accepting = nullptr;
    }
    if (state.listener) {
        state.listener->close();
        state.listener.reset();
    }
}

void on_request(App& app, LaunchRequest req) {
    std::visit(moriv::overloaded{
                   [&](const request::Show&) {},
                   [&](const request::Path& p) {
                       // The browser goes first, so its results still on their way are stale.
                       browser_session::close(app);
                       // Over unsaved edits the loaded record asks before it replaces them.
                       if (app.work && app.work->runtime)
                           files::spawn_record_load(app, OpenRequest{p.path});
                   },
                   [&](const request::Link& l) {
                       moriv::log::info(LOG_TARGET, "a later launch asked to open " + l.link);
                       browser_session::close(app);
                       clipboard::open_link(app, l.link);
                   },
               },
               req);
    app.handover.raise_window = true;
}

std::vector<std::string> relaunch_arguments(const std::vector<std::string>& args) {
    std::vector<std::string> out{"--new-instance"};
    for (const auto& a : args) {
        if (a != "--new-instance" && a != "--clear-settings")
            out.push_back(a);
    }
    return out;
}

}  // namespace moriv::app::handover
