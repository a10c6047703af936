#include "app/app.h"

#include "moriv/servers/client.h"
#include "moriv/servers/games_cache.h"
#include "moriv/servers/secrets.h"

#include "app/background.h"
#include "app/engine.h"
#include "app/file_browser.h"
#include "app/servers.h"
#include "app/training/app_training.h"
#include "coach/state.h"
#include "training/state.h"
#include "ui/backgrounds.h"

namespace moriv::app {

App::App() = default;

// Defined here, where the background work is a complete type.
// The engine goes first: the review's scheduler handle must not keep it past the runtime.
App::~App() {
    // A question to the coach gives up at once rather than holding the runtime's join.
    coach::shutdown(coach);
    // So does a link's download, and every Go server exchange: the requests waiting for their
    // server's turn are sent away before the runtime drops their frames.
    open_from_url.stop->store(true);
    if (server_client)
        server_client->close();
    // A contribute run is asked to stop and given its grace: KataGo uploads what it finished.
    training::shut_down(*this);
    engine::shutdown_engine(*this);
}

}  // namespace moriv::app
