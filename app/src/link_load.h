#pragma once
// The "link load" task of Open from URL: a game link's record fetched with the Go servers'
// paced GET (first in its host's line, ahead of any listing), read on the blocking pool as a
// record under the link's file name, and labelled with the link's site.
//
// Thread contract: `refusal_text` and `download_failure` are pure (any thread); `load_task`
// is a coroutine for the runtime's workers that touches only its arguments.
#include <memory>
#include <string>
#include <string_view>

#include <asio/awaitable.hpp>

#include "moriv/game/game.h"
#include "moriv/runtime/runtime.h"
#include "moriv/servers/client.h"
#include "moriv/servers/game_link.h"

#include "events/app_event.h"

namespace moriv::app::links {

constexpr std::string_view LOG_TARGET = "moriv_app::app::links";

// Black's and White's names of the game for its label: PB and PW when they are not blank,
// else "Black" and "White".
event::ServerLocator record_label(std::string_view site,
                                  std::string_view address,
                                  const game::Game& game);

// The window's line when a text is no game link (empty when it is one): "… is not a web
// address", or, for an address naming a user or a password, a line that does not repeat it.
std::string refusal_text(std::string_view address, const servers::Origins& origins);

// The line of a failed download: NotFound is "nothing was found at that address", any other
// refusal its server error's words.
std::string download_failure(const servers::Error& error);

// Fetches, reads and labels the record the link names; never throws.
asio::awaitable<event::LinkLoaded> load_task(std::shared_ptr<const servers::ServerClient> client,
                                             servers::link::GameLink link,
                                             moriv::runtime::WeakHandle runtime);

}  // namespace moriv::app::links
