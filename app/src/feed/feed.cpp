/*
 * Turns a snapshot into compact JSON text and back, and serves the latest text over HTTP on the
 * loopback address. On the way out, publish_snapshot serialises and swaps a shared pointer under
 * the lock, and the server thread copies that pointer for a request, so a slow client never holds
 * up a publish. On the way in, the parser runs first with a watcher for repeated keys, then small
 * typed readers pick out the members, and the first problem ends the reading. start creates the
 * listener and the thread; close sets the stop flag, wakes the thread and joins it before the
 * listener's descriptor is closed.
 */
#include "feed/feed.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "moriv/base/json_number.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/json/parse.h"

#include "feed/loopback.h"

namespace moriv::app::feed {
namespace {

constexpr std::string_view FEED_LOG = "moriv_app::feed";

// A request head larger than this is not one of ours; it is answered 400.
constexpr std::size_t MAX_REQUEST_HEAD = 8 * 1024;

// Sanitises before quoting, because snapshot_from_json refuses bytes that are not UTF-8. Text with
// such bytes therefore does not read back identical to what was given.
void append_text(std::string& out, std::string_view s) {
    text::append_json_string(out, text::sanitize_utf8(s));
}

void append_optional_text(std::string& out, const std::optional<std::string>& s) {
    if (s)
        append_text(out, *s);
    else
        out += "null";
}

// Refuses a repeated key in any object, which the document read afterwards would hide.
class RepeatedKeys final : public json::Watcher {
public:
    // Arrays get a set as well, so that close can pop one without asking which kind of container
    // ended.
    bool open(bool object, std::size_t) override {
        (void)object;
        keys_.emplace_back();
        return true;
    }

    bool close(bool, std::size_t) override {
        keys_.pop_back();
        return true;
    }

    // A name is compared with the innermost object's set alone, so two games may each have an "id"
    // while one game with two is refused. The name is stored before false is returned, which lets
    // snapshot_from_json tell this refusal from a syntax error.
    bool key(std::string_view name, std::size_t) override {
        if (keys_.empty() || !keys_.back().emplace(name).second) {
            repeated = std::string(name);
            return false;
        }
        return true;
    }

    std::optional<std::string> repeated;

private:
    // The keys seen so far in each open container (arrays keep an empty set).
    std::vector<std::set<std::string, std::less<>>> keys_;
};

using Json = nlohmann::json;

// Has three outcomes: an error, a null pointer for an optional key that is absent or null, or a
// pointer into the document, which must outlive it. A required key holding null comes back as a
// value, and the caller's kind check then refuses it: "status":null is reported as not a string.
Result<const Json*, std::string> member(const Json& object, const char* key, bool required) {
    const auto it = object.find(key);
    if (it == object.end() || (!required && it->is_null())) {
        if (required)
            return fail("missing key \"" + std::string(key) + "\"");
        return static_cast<const Json*>(nullptr);
    }
    return &*it;
}

std::string wrong_kind(const char* key, const char* kind) {
    return "\"" + std::string(key) + "\" is not " + kind;
}

Result<std::string, std::string> text_of(const Json& object, const char* key) {
    auto v = member(object, key, true);
    if (!v)
        return fail(v.error());
    if (!(*v)->is_string())
        return fail(wrong_kind(key, "a string"));
    return (*v)->get<std::string>();
}

Result<std::optional<std::string>, std::string> optional_text_of(const Json& object,
                                                                 const char* key) {
    auto v = member(object, key, false);
    if (!v)
        return fail(v.error());
    if (*v == nullptr)
        return std::optional<std::string>();
    if (!(*v)->is_string())
        return fail(wrong_kind(key, "a string"));
    return std::optional<std::string>((*v)->get<std::string>());
}

// Accepts whole numbers from 0 to 255. 19.0 is stored as a floating-point value and refused as not
// whole; -1 and 256 are both refused as out of range.
Result<std::uint8_t, std::string> byte_of(const Json& value, const char* key) {
    if (!value.is_number_unsigned() && !value.is_number_integer())
        return fail(wrong_kind(key, "a whole number"));
    // The library counts unsigned numbers as integers too, so this test sees both. An unsigned
    // value too large for the signed type turns negative here and gets the same message as the
    // range check below.
    if (value.is_number_integer() && value.get<std::int64_t>() < 0)
        return fail(wrong_kind(key, "from 0 to 255"));
    const auto n = value.get<std::uint64_t>();
    if (n > 255)
        return fail(wrong_kind(key, "from 0 to 255"));
    return static_cast<std::uint8_t>(n);
}

// Reads the members in a fixed order and returns the first problem met, so a partly filled game
// never reaches the caller.
Result<FeedGame, std::string> game_of(const Json& g) {
    if (!g.is_object())
        return fail(std::string("a game is not an object"));
    FeedGame out;
    auto id = text_of(g, "id");
    if (!id)
        return fail(id.error());
    out.id = std::move(*id);
    // Pairs each key with the address of its field, so that both sides go through the same checks
    // and are written through the pointer.
    for (const auto& [key, into] : {std::pair{"width", &out.width}, {"height", &out.height}}) {
        auto v = member(g, key, true);
        if (!v)
            return fail(v.error());
        auto b = byte_of(**v, key);
        if (!b)
            return fail(b.error());
        *into = *b;
    }
    auto stones = text_of(g, "stones");
    if (!stones)
        return fail(stones.error());
    out.stones = std::move(*stones);
    auto last = member(g, "last", false);
    if (!last)
        return fail(last.error());
    if (*last != nullptr) {
        const Json& pair = **last;
        if (!pair.is_array() || pair.size() != 2)
            return fail(wrong_kind("last", "a pair of numbers"));
        // Both numbers are read before either error is looked at. A pair such as [3,15] becomes
        // column 3, row 15.
        auto column = byte_of(pair[0], "last");
        auto row = byte_of(pair[1], "last");
        if (!column)
            return fail(column.error());
        if (!row)
            return fail(row.error());
        out.last = std::array<std::uint8_t, 2>{*column, *row};
    }
    auto label = text_of(g, "label");
    if (!label)
        return fail(label.error());
    out.label = std::move(*label);
    auto winrate = member(g, "winrate", false);
    if (!winrate)
        return fail(winrate.error());
    if (*winrate != nullptr) {
        if (!(*winrate)->is_number())
            return fail(wrong_kind("winrate", "a number"));
        // A whole number passes the check as well, so 1 is read as 1.0.
        out.winrate = (*winrate)->get<double>();
    }
    auto ended = member(g, "ended", true);
    if (!ended)
        return fail(ended.error());
    if (!(*ended)->is_boolean())
        return fail(wrong_kind("ended", "true or false"));
    out.ended = (*ended)->get<bool>();
    auto result = optional_text_of(g, "result");
    if (!result)
        return fail(result.error());
    out.result = std::move(*result);
    return out;
}

// One send may take fewer bytes than offered, so the view is shortened by what went out until
// nothing is left. MSG_NOSIGNAL makes a client that hung up an ordinary error here instead of a
// SIGPIPE, which by default ends the process. A send that times out also returns false.
bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Content-Length counts the bytes of the body, so "not found\n" gives 10. The connection header
// matches serve, which closes after one answer.
std::string response(std::string_view status, std::string_view type, std::string_view body) {
    std::string out = "HTTP/1.0 ";
    out += status;
    out += "\r\nContent-Type: ";
    out += type;
    out += "\r\nContent-Length: " + std::to_string(body.size());
    out += "\r\nConnection: close\r\n\r\n";
    out += body;
    return out;
}

}  // namespace

// Appends rather than returns, so that a snapshot's games all grow the same string.
void serialize_feed_game(const FeedGame& game, std::string& out) {
    out += "{\"id\":";
    append_text(out, game.id);
    // to_string widens the byte to an int, so a width of 19 is written as the digits 19, not as a
    // character.
    out += ",\"width\":" + std::to_string(game.width);
    out += ",\"height\":" + std::to_string(game.height);
    out += ",\"stones\":";
    append_text(out, game.stones);
    out += ",\"last\":";
    if (game.last)
        out += "[" + std::to_string((*game.last)[0]) + "," + std::to_string((*game.last)[1]) + "]";
    else
        out += "null";
    out += ",\"label\":";
    append_text(out, game.label);
    out += ",\"winrate\":";
    if (game.winrate)
        moriv::text::append_json_real(out, *game.winrate);
    else
        out += "null";
    out += game.ended ? ",\"ended\":true" : ",\"ended\":false";
    out += ",\"result\":";
    append_optional_text(out, game.result);
    out += "}";
}

std::string snapshot_to_json(const Snapshot& snapshot) {
    std::string out;
    // An estimate to save reallocations, not a limit: two games reserve 1088 bytes, and the stones
    // of a 19 by 19 board take 361 of a game's 512.
    out.reserve(64 + snapshot.games.size() * 512);
    out += "{\"status\":";
    append_text(out, snapshot.status);
    out += ",\"message\":";
    append_optional_text(out, snapshot.message);
    out += ",\"games\":[";
    for (std::size_t i = 0; i < snapshot.games.size(); ++i) {
        if (i > 0)
            out += ",";
        serialize_feed_game(snapshot.games[i], out);
    }
    out += "]}";
    return out;
}

Result<Snapshot, std::string> snapshot_from_json(std::string_view text) {
    // Deeper than this is not a snapshot: an object, its games, a game, its last move.
    constexpr std::size_t MAX_DEPTH = 8;
    RepeatedKeys watcher;
    auto doc = json::parse_bounded(text, MAX_DEPTH, &watcher);
    if (!doc) {
        // Asked before the parser's own error, since a repeated key also shows up as a failed
        // parse and its name says more.
        if (watcher.repeated)
            return fail("repeated key \"" + *watcher.repeated + "\"");
        return fail(json::display(doc.error()));
    }
    if (!doc->is_object())
        return fail(std::string("the snapshot is not an object"));
    Snapshot out;
    auto status = text_of(*doc, "status");
    if (!status)
        return fail(status.error());
    out.status = std::move(*status);
    auto message = optional_text_of(*doc, "message");
    if (!message)
        return fail(message.error());
    out.message = std::move(*message);
    auto games = member(*doc, "games", true);
    if (!games)
        return fail(games.error());
    if (!(*games)->is_array())
        return fail(wrong_kind("games", "a list"));
    out.games.reserve((*games)->size());
    // Keeps the order of the list. One bad game refuses the whole snapshot.
    for (const Json& g : **games) {
        auto game = game_of(g);
        if (!game)
            return fail(game.error());
        out.games.push_back(std::move(*game));
    }
    return out;
}

// Decides but records nothing: the caller must call published once it has published, or the change
// stays pending. With a publish at 1000 ms and a change pending, a step at 1100 ms asks for a
// frame in 150 ms, and one at 1250 ms publishes. Without a feed the mark is left set, so the
// change goes out once one is attached.
PublishPace::Step PublishPace::step(bool attached, Clock::time_point now) const {
    if (!changed_ || !attached)
        return {};
    if (last_ && now - *last_ < INTERVAL) {
        // Rounded up, because a remainder of 0.4 ms cut down to 0 would ask for a frame that still
        // comes too early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(INTERVAL - (now - *last_));
        return {false, left};
    }
    return {true, std::nullopt};
}

void PublishPace::published(Clock::time_point now) {
    last_ = now;
    changed_ = false;
}

// The text starts as an empty string rather than a null pointer, so serve can look into it at
// once; being empty is what selects the 503 answer.
Feed::Feed(std::uint16_t port, int listener)
    : port_(port), listener_(listener), text_(std::make_shared<const std::string>()) {}

Feed::~Feed() {
    close();
}

// The copied pointer keeps its text alive after the lock is released, even if replace swaps in
// another.
std::shared_ptr<const std::string> Feed::text() const {
    std::lock_guard guard(lock_);
    return text_;
}

// The new string is allocated before the lock is taken. After the swap, next holds the old text,
// and since the guard is destroyed first, any freeing of it happens outside the lock.
void Feed::replace(std::string text) {
    auto next = std::make_shared<const std::string>(std::move(text));
    std::lock_guard guard(lock_);
    text_.swap(next);
}

void Feed::close() {
    // The first call does the work; a later one, such as the destructor's after an explicit close,
    // returns at once.
    if (stop_.exchange(true))
        return;
    // The server may be waiting in accept: a connection of our own brings it round to the
    // stop flag. Shutting the listener down wakes it as well should that connection fail.
    if (const int fd = connect_loopback(port_, std::chrono::seconds(2)); fd >= 0)
        ::close(fd);
    ::shutdown(listener_, SHUT_RDWR);
    // The thread must have ended before the descriptor is closed, since serve still passes it to
    // accept and the number could be reused for another file.
    if (server_.joinable())
        server_.join();
    ::close(listener_);
}

// Handles one client at a time, start to finish, on the server thread.
void Feed::serve() {
    while (!stop_.load()) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // Checked before the result of accept, so that the wake-up connection is dropped
        // unanswered and an accept that failed through the shutdown ends the loop without a
        // warning.
        if (stop_.load()) {
            if (client >= 0)
                ::close(client);
            break;
        }
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            moriv::log::warn(FEED_LOG,
                             std::string("the feed stopped accepting: ") + std::strerror(errno));
            break;
        }
        // Set before the first read, because a silent client would otherwise block the only server
        // thread, and with it the join in close.
        set_timeouts(client, std::chrono::seconds(2));
        std::string head;
        char buf[1024];
        // The head may arrive in pieces, so the search runs over all of it and finds a blank line
        // split between two reads. A hang-up, a time-out or the size cap also ends the loop, and
        // what has arrived is then judged by its first line.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < MAX_REQUEST_HEAD) {
            const auto n = ::recv(client, buf, sizeof buf, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            head.append(buf, static_cast<std::size_t>(n));
        }
        const auto line_end = head.find("\r\n");
        // Without a line end the view is empty and falls through to 404. It points into head,
        // which must not change while it is used.
        const std::string_view line =
            std::string_view(head).substr(0, line_end == std::string::npos ? 0 : line_end);
        // The trailing space ends the path: "GET /v1/games HTTP/1.0" matches, while "/v1/games2"
        // or a path with a query does not.
        const std::string wanted = "GET " + std::string(GAMES_PATH) + " ";
        std::string answer;
        if (!line.starts_with(wanted)) {
            answer = response("404 Not Found", "text/plain", "not found\n");
        } else if (const auto body = text(); body->empty()) {
            answer = response("503 Service Unavailable", "text/plain", "no snapshot yet\n");
        } else {
            answer = response("200 OK", "application/json", *body);
        }
        // The result is dropped, since a client that left early changes nothing for the next one.
        send_all(client, answer);
        ::shutdown(client, SHUT_WR);
        ::close(client);
    }
}

Result<std::unique_ptr<Feed>, std::string> start(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fail(std::string(std::strerror(errno)));
    // Lets a restarted program bind the port again while connections of the earlier run still
    // linger in TIME_WAIT.
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd, 8) != 0) {
        // Copied before the close, which may overwrite errno.
        const std::string why = std::strerror(errno);
        ::close(fd);
        return fail("127.0.0.1:" + std::to_string(port) + ": " + why);
    }
    // Asks which port was bound: for port 0 the kernel picks one, and close needs the real number
    // for its wake-up connection.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // The constructor is private, so make_unique cannot reach it. From here on the feed owns the
    // descriptor.
    std::unique_ptr<Feed> feed(new Feed(ntohs(addr.sin_port), fd));
    // The bare pointer stays valid because the feed sits on the heap and its destructor joins the
    // thread.
    feed->server_ = std::thread([raw = feed.get()] { raw->serve(); });
    return feed;
}

void publish_snapshot(Feed& feed, const Snapshot& snapshot) {
    // Serialised outside the lock; the swap is all the lock covers.
    feed.replace(snapshot_to_json(snapshot));
}

}  // namespace moriv::app::feed
