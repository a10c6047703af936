#pragma once
// The records that describe a followed Go server to the rest of the program: which server, a
// player on it, one listed game with its two sides, and a followed player with the state of
// their game list. The games cache keeps them in the JSON forms of cache_json.h.
//
// Thread contract: plain values.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moriv::servers {

enum class Server : std::uint8_t { Zorv, Fox, Tencent, Kgs, Yike };

inline constexpr std::array<Server, 5> SERVERS = {Server::Zorv, Server::Fox, Server::Tencent,
                                                  Server::Kgs, Server::Yike};

// "zorv", "fox", "tencent", "kgs", "yike": the stored word, also the first part of a source's
// folder name in the games cache.
std::string_view server_word(Server server);
std::optional<Server> server_of_word(std::string_view word);
// "Kelvara", "FoxWQ", "Tencent", "KGS", "Yike": never translated.
std::string_view server_display_name(Server server);

struct PlayerRef {
    Server server = Server::Zorv;
    std::string id;    // the numeric account id in decimal; the account name on KGS
    std::string name;  // as the server shows it
    bool operator==(const PlayerRef&) const = default;
};

struct Side {
    std::string name;
    std::optional<std::string> rank;  // "5k", "3d", "9p" or any text a server sends
    bool operator==(const Side&) const = default;
};

struct GameSummary {
    std::string id;                     // unique within its source's list
    std::optional<std::int64_t> ended;  // Unix seconds, UTC
    Side black;
    Side white;
    std::optional<std::string> result;
    std::uint8_t size = 19;
    std::uint8_t handicap = 0;
    std::optional<float> komi;
    std::optional<std::uint32_t> moves;
    std::string locator;  // what the server's record download takes
    bool operator==(const GameSummary&) const = default;
};

struct Source {
    PlayerRef player;
    std::optional<std::int64_t> last_refreshed;  // Unix seconds of the last check for new games
    std::optional<std::string> seen;   // the id of the game that was newest when last looked at
    std::optional<std::string> older;  // the cursor of the next page of older games
    bool complete = false;             // the oldest page has been read
    bool operator==(const Source&) const = default;
};

}  // namespace moriv::servers
