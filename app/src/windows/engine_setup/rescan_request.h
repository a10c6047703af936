#pragma once
// What switching the engine release channel does to the engine control's inventory: the last
// scan and the engine builds it listed belong to the old channel's manifest, so both are
// forgotten and the inventory's change counter moves on, so that nothing of the old channel is
// offered until a new scan has listed the new channel's builds. Models stay as they are.
//
// Thread contract: UI thread only; the rescan's own work runs where the engine control puts it.
#include <concepts>

namespace moriv::app::windows::engine_setup {

// The inventory fields a channel switch touches: the last scan's result and the engine builds
// it found (each optional, none when forgotten), and a counter raised on every rescan request.
template <class Inventory>
concept RescannedInventory = requires(Inventory& inv) {
    inv.last_scan.reset();
    inv.engine_builds.reset();
    ++inv.changes;
};

// Forgets the last scan and the engine builds, and raises the change counter by one, so that
// two switches in a row count two. The caller then has the engine control rescan the engines
// alone (not the models).
template <RescannedInventory Inventory>
void rescan_request(Inventory& inventory) {
    inventory.last_scan.reset();
    inventory.engine_builds.reset();
    ++inventory.changes;
}

}  // namespace moriv::app::windows::engine_setup
