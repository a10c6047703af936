/*
 * Gives each server a fixed word and a name for display, and finds the server for a word. The way
 * back goes through server_word for each entry of SERVERS, so the two directions agree, and a
 * server must be in SERVERS to be found.
 */
#include "moriv/servers/records.h"

namespace moriv::servers {

std::string_view server_word(Server server) {
    switch (server) {
        case Server::Zorv:
            return "zorv";
        case Server::Fox:
            return "fox";
        case Server::Tencent:
            return "tencent";
        case Server::Kgs:
            return "kgs";
        case Server::Yike:
            return "yike";
    }
    return "zorv";
}

std::optional<Server> server_of_word(std::string_view word) {
    for (Server s : SERVERS) {
        // The match is exact: "kgs" is found, "KGS" is not.
        if (server_word(s) == word)
            return s;
    }
    return std::nullopt;
}

std::string_view server_display_name(Server server) {
    switch (server) {
        case Server::Zorv:
            return "Kelvara";
        case Server::Fox:
            return "FoxWQ";
        case Server::Tencent:
            return "Tencent";
        case Server::Kgs:
            return "KGS";
        case Server::Yike:
            return "Yike";
    }
    return "Kelvara";
}

}  // namespace moriv::servers
