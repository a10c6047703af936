#pragma once
// Opening a game record from a web address (typed into Open from URL, pasted, or handed over
// by a later launch): the address is read as a game link (a game page of the maker's server,
// Dragon Go Server or GitHub becomes the address of its record file), the record is fetched
// with the Go servers' paced GET on its host's first line, read as a record on the blocking
// pool, and comes back as LinkLoaded, which offers it in place of the open game like a
// server's game (behind "Replace this game?" over unsaved edits).
//
// Whatever goes wrong ends as one line for the window; nothing of the open game changes.
//
// Example: "kelvara.com/game/123" fetches "https://kelvara.com/api/v1/games/123/sgf"; an answer
// "(;GM[1]PB[Lee];B[pd])" gives a record labelled "Kelvara: Lee vs White"; an answer 404,
// "nothing was found at that address".
//
// Thread contract: UI thread only. The task itself (link_load.h) runs on the runtime.
#include <string>
#include <string_view>

namespace moriv::app {
struct App;
}

namespace moriv::app::links {

// Starts opening an address: nothing while a download runs or a record waits behind "Replace
// this game?"; an address that is no game link becomes the window's line; else the "link
// load" task starts. The window's line is left as it was (Open clears it).
void open_link(App& app, const std::string& address);

}  // namespace moriv::app::links
