#pragma once
// What the window and question steps keep between frames: the record waiting behind "Replace
// this game?" with what it is, and whether a save the question asked for runs first.
// Light on purpose: App holds it.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "windows/replace_source.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::windows {

// A game that would take the open game's place: what to say about it, and how to open it.
struct PendingReplacement {
    ReplaceSource source;
    std::function<void(App&)> open;
};

struct WindowsState {
    std::optional<PendingReplacement> replacement;
    // "Save first" started a save; the replacement opens when it lands.
    bool saving_before_replace = false;
    // The open document's id and its change counter when it was first seen: analysis that
    // arrives after that is what a never-saved document's file (it has none) lacks.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> opened;
};

}  // namespace moriv::app::windows
