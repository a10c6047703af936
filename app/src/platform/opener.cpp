/*
 * Passes the address to the desktop hand-over and returns its result unchanged.
 */
#include "platform/opener.h"

#include "platform/spawn.h"

namespace moriv::app::platform {

Result<void, std::string> SystemOpener::open(const std::string& url) {
    return spawn::hand_to_desktop(url);
}

}  // namespace moriv::app::platform
