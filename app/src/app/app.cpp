#include "app/app.h"

namespace moriv::app {

App::~App() {
    // A task handle keeps a strand of the runtime's io_context, so it must go before the
    // runtime does; then the runtime stops, joining its workers before the channel and the
    // game go.
    pending_save.reset();
    runtime.reset();
}

}  // namespace moriv::app
