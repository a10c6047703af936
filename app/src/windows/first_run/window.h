#pragma once
// The First Run window, "Set Up Analysis": what a download would install for this machine
// (the build, what it was chosen for, the model and the size), the catalogue's state, the
// licences a build's components need, a warning on a metered connection, and Download,
// Choose… and Not now. It acts on nothing itself: each frame it answers what was asked.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <optional>

#include "engine_setup/state.h"

namespace moriv::app::windows::first_run {

enum class ActionKind : std::uint8_t { Download, Choose, NotNow, TryAgain, CheckAgain };

struct FirstRunAction {
    ActionKind kind = ActionKind::NotNow;
    // With Download: the connection was known to be metered, so the click confirmed the size
    // its button showed.
    bool metered = false;
    bool operator==(const FirstRunAction&) const = default;
};

// The window's content into the current window.
std::optional<FirstRunAction> show(const app::engine_setup::SetupState& state,
                                   const app::engine_setup::InstallPlan& plan);

// The window while `open` is set (460 by 320 points); closing it by its frame answers NotNow.
std::optional<FirstRunAction> window(bool& open,
                                     const app::engine_setup::SetupState& state,
                                     const app::engine_setup::InstallPlan& plan);

}  // namespace moriv::app::windows::first_run
