#pragma once
// The check the program's link download has used so far: an address taken as it stands. The
// server clients' own reader of game links is moriv/servers/game_link.h.
//
// Web addresses of game records, as a user pastes or types them: which ones the program will
// download, from where, and under what name the record is read.
//
// Only https is downloaded; plain http only from this machine itself (localhost, 127.0.0.1,
// [::1]), where nothing travels over a network. An address that carries a user name or
// password is refused, so that "https://trusted.example@elsewhere.example/" cannot pass for
// the first host. The address is taken as it stands (not trimmed): any white space or
// control character refuses it. Bytes beyond ASCII in the path and query are sent
// percent-encoded.
//
// Example: parse("https://Example.org:8443/games/a.sgf?x=1#top") gives the record address
// "https://Example.org:8443/games/a.sgf?x=1", the site name "example.org" and the file name
// "a.sgf"; parse("ftp://example.org/a.sgf") is refused as NotSecure.
//
// Thread contract: pure functions of their arguments, safe on any thread.
#include <cstdint>
#include <string>
#include <string_view>

#include "moriv/base/result.h"

namespace moriv::servers::link {
// The older check sits in a namespace of its own, so that it and the game links of
// moriv/servers/game_link.h, which take its place, can live in one program.
inline namespace landed {

// What a recognised address names.
struct GameLink {
    std::string record_address;  // what is downloaded: the address without its fragment
    std::string site_name;       // the host, in lower case, shown as the game's server
    std::string file_name;       // the path's last segment (empty for none), for its extension
    bool operator==(const GameLink&) const = default;
};

// Why an address is refused: not a web address at all (no scheme, no host, spaces, a user
// name), or one of another scheme or of plain http to another machine.
enum class Refusal : std::uint8_t { NotAWebAddress, NotSecure };

Result<GameLink, Refusal> parse(std::string_view text);

// The address as it may be shown and logged: a user name and password before the host are
// left out ("https://joe:secret@example.org/a.sgf" gives "https://example.org/a.sgf"); any
// other text comes back as it is.
std::string without_user_info(std::string_view address);

// "not-a-web-address" or "not-secure": the kind word the messages select on.
std::string_view kind_word(Refusal refusal);

}  // namespace landed
}  // namespace moriv::servers::link
