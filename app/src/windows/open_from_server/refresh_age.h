#pragma once
// How old a followed player's list of games may be before the Open from Server window asks
// the server again when it opens; the help's page on servers states the same figure.
//
// Thread contract: a constant; safe everywhere.
#include <cstdint>

namespace moriv::app::windows::open_from_server {

// A source last refreshed longer ago than this is refreshed when the window opens.
inline constexpr std::int64_t STALE_SECONDS = 300;

}  // namespace moriv::app::windows::open_from_server
