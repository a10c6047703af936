#include "app/handover.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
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
// How long the running copy gives a connected launch to say what it wants. A launch writes
// its line as soon as it is connected.
constexpr std::chrono::milliseconds SERVE_LIMIT{2000};
constexpr std::chrono::milliseconds CONNECTION_LIMIT{500};
// Connections served at once; a launch needs one, and a desktop makes a few at a time.
constexpr std::size_t MAX_IN_FLIGHT = 8;

std::string_view trim_end(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' ||
                          s.back() == '\r' || s.back() == '\f' || s.back() == '\v'))
        s.remove_suffix(1);
    return s;
}

// One connection in flight on the server's thread: what it sent so far and when it must
// have said it.
struct Connection {
    ls::Fd fd;
    std::string line;
    ls::Clock::time_point deadline;
};

// The listener served on a thread of its own, apart from the runtime's pools: every
// connection is read without blocking, each within CONNECTION_LIMIT, and at most
// MAX_IN_FLIGHT at once (the one that has waited longest makes room for a newcomer), so that
// silent peers hold neither the thread nor a real launch that comes after them.
class Server {
public:
    Server(ls::Fd listen_fd, uid_t allowed_uid, std::function<void(LaunchRequest)> handler)
        : listen_(std::move(listen_fd)), allowed_uid_(allowed_uid), handler_(std::move(handler)) {
        if (::pipe2(stop_, O_CLOEXEC | O_NONBLOCK) != 0) {
            moriv::log::warn(LOG_TARGET, std::string("could not listen for later launches: ") +
                                             std::strerror(errno));
            return;
        }
        const int flags = ::fcntl(listen_.get(), F_GETFL);
        if (flags < 0 || ::fcntl(listen_.get(), F_SETFL, flags | O_NONBLOCK) != 0) {
            moriv::log::warn(LOG_TARGET, std::string("could not listen for later launches: ") +
                                             std::strerror(errno));
            return;
        }
        thread_ = std::thread([this]() { run(); });
    }

    ~Server() {
        stop();
        for (int fd : stop_) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Ends the thread and closes every connection; UI thread, any number of times.
    void stop() {
        if (!thread_.joinable())
            return;
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(stop_[1], &byte, 1);
        thread_.join();
    }

private:
    void run() {
        std::vector<Connection> open;
        std::vector<pollfd> fds;
        for (;;) {
            const auto now = ls::Clock::now();
            // Over their time: dropped unanswered.
            std::erase_if(open, [&](const Connection& c) { return c.deadline <= now; });
            int wait_ms = -1;
            for (const Connection& c : open) {
                const auto left =
                    std::chrono::ceil<std::chrono::milliseconds>(c.deadline - now).count();
                wait_ms = wait_ms < 0 ? static_cast<int>(left)
                                      : std::min(wait_ms, static_cast<int>(left));
            }
            fds.clear();
            fds.push_back({stop_[0], POLLIN, 0});
            fds.push_back({listen_.get(), POLLIN, 0});
            for (const Connection& c : open)
                fds.push_back({c.fd.get(), POLLIN, 0});
            if (::poll(fds.data(), fds.size(), wait_ms) < 0) {
                if (errno == EINTR)
                    continue;
                moriv::log::warn(LOG_TARGET, std::string("stopped listening for later launches: ") +
                                                 std::strerror(errno));
                return;
            }
            if (fds[0].revents != 0)
                return;
            // The connections first: a newcomer may push the oldest of them out.
            std::vector<Connection> still_open;
            for (std::size_t i = 0; i < open.size(); ++i) {
                if (fds[i + 2].revents == 0 || !take_bytes(open[i]))
                    still_open.push_back(std::move(open[i]));
            }
            open = std::move(still_open);
            if ((fds[1].revents & POLLIN) != 0)
                accept_all(open);
        }
    }

    // Takes what a connection has sent; true when it is finished with (answered, refused or
    // gone).
    bool take_bytes(Connection& c) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(c.fd.get(), buffer, sizeof buffer, 0);
            if (n < 0)
                return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
            const bool closed = n == 0;
            const std::string_view got(buffer, static_cast<std::size_t>(n));
            const auto end = got.find('\n');
            c.line.append(got.substr(0, end == std::string_view::npos ? got.size() : end + 1));
            if (end == std::string_view::npos && !closed && c.line.size() <= REQUEST_LIMIT)
                continue;
            if (c.line.size() > REQUEST_LIMIT)
                return true;
            if (auto req = decode_request(c.line)) {
                handler_(std::move(*req));
                // Two bytes into an empty socket buffer: they go at once or not at all.
                [[maybe_unused]] const ssize_t sent =
                    ::send(c.fd.get(), "ok\n", 3, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            return true;
        }
    }

    void accept_all(std::vector<Connection>& open) {
        for (;;) {
            ls::Fd conn(::accept4(listen_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!conn.valid()) {
                // Out of descriptors or the like: the poll's next turn tries again.
                return;
            }
            // Another user's process may reach a socket in a shared temp folder: it learns
            // nothing, not even that a copy runs here.
            const auto peer = ls::peer_uid(conn.get());
            if (!peer || *peer != allowed_uid_) {
                moriv::log::debug(LOG_TARGET, "a launch of another user was ignored");
                continue;
            }
            if (open.size() >= MAX_IN_FLIGHT)
                open.erase(open.begin());
            open.push_back(Connection{std::move(conn), {}, ls::Clock::now() + CONNECTION_LIMIT});
        }
    }

    ls::Fd listen_;
    uid_t allowed_uid_;
    std::function<void(LaunchRequest)> handler_;
    int stop_[2] = {-1, -1};
    std::thread thread_;
};

}  // namespace

LaunchRequest launch_request(const std::optional<std::string>& link,
                             const std::optional<std::filesystem::path>& file,
                             std::optional<std::uint32_t> move) {
    if (link)
        return request::Link{*link};
    if (file)
        return request::Path{*file, move};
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
                       if (p.move)
                           body["Move"] = *p.move;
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
    if (!j.is_object())
        return std::nullopt;
    // A path with the move to open it at: the two keys and nothing else.
    if (j.size() == 2) {
        const auto path = j.find("Path");
        const auto move = j.find("Move");
        if (path == j.end() || !path->is_string() || move == j.end() ||
            !move->is_number_unsigned() || move->get<std::uint64_t>() > UINT32_MAX)
            return std::nullopt;
        return request::Path{moriv::text::utf8_to_path(path->get<std::string>()),
                             static_cast<std::uint32_t>(move->get<std::uint64_t>())};
    }
    if (j.size() != 1)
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
    if (!state.listener || !app.work)
        return;
    auto server = std::make_shared<Server>(
        state.listener->take_fd(), allowed_uid, [tx = app.work->events](LaunchRequest req) {
            runtime::send_event(tx, event::LaunchHandedOver{std::move(req)});
        });
    state.stop_accepting = [server]() {
        server->stop();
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
                       // As at a fresh start: the record opens at the move the launch named,
                       // or at its main line's end.
                       app.doc.open_at_move = p.move;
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
