#pragma once
// What the welcome screen of a first launch keeps while it is up: the experience chosen and
// the two consents, both offered ticked.
//
// Thread contract: UI thread only.
#include "settings/values.h"

namespace moriv::app::windows::welcome {

struct WelcomeChoice {
    bool crash_reports = true;
    bool statistics = true;
    settings::Experience experience = settings::Experience::Advanced;
    bool operator==(const WelcomeChoice&) const = default;
};

}  // namespace moriv::app::windows::welcome
