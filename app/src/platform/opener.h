#pragma once
// Handing an address to the desktop's own handler (its file manager for a "file://" folder):
// an interface, so that tests record what would be opened and nothing is.
//
// Thread contract: `open` on the UI thread; it does not wait for the handler.
#include <string>

#include "moriv/base/result.h"

namespace moriv::app::platform {

class Opener {
public:
    virtual ~Opener() = default;
    // Starts the handler for `url`; the system's text when it does not start.
    virtual Result<void, std::string> open(const std::string& url) = 0;
};

// "xdg-open" from the search path with the address as its one argument (never through a
// shell), started and reaped as `spawn::hand_to_desktop` does.
class SystemOpener final : public Opener {
public:
    Result<void, std::string> open(const std::string& url) override;
};

}  // namespace moriv::app::platform
