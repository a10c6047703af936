#include "app/app.h"

#include "app/background.h"

namespace moriv::app {

App::App() = default;

// Defined here, where the background work is a complete type.
App::~App() = default;

}  // namespace moriv::app
