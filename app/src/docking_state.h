#pragma once
// The application's docking state: the main window's area tree, the pop-out windows with their
// own trees, and the docking library's state between frames. The trees are built from the
// settings' ui section at start and written back into it whenever they change, so that
// settings.json keeps the layout from one run to the next.
//
// Thread contract: UI thread only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moriv/docking/ops.h"
#include "moriv/docking/tree.h"
#include "moriv/docking/window.h"

#include "areas.h"
#include "settings/settings.h"

namespace moriv::app {

// What a pop-out window's stored form depends on, cheap to compare.
struct PopoutRevision {
    std::uint64_t number = 0;
    moriv::docking::TreeRevision tree;
    float width = 0;
    float height = 0;
    std::optional<float> position_x;
    std::optional<float> position_y;
    bool operator==(const PopoutRevision&) const = default;
};

struct Docking {
    moriv::docking::DockTree layout = areas::single_board_layout();
    std::vector<moriv::docking::PopoutWindow> popouts;
    moriv::docking::DockUi ui;
    // What the trees were last written to the settings as; a frame that changes neither
    // writes nothing.
    std::string stored_layout;
    std::vector<settings::PopoutJson> stored_popouts;
    // The revisions the stored forms were last built at: while the trees keep them, their
    // forms are the stored ones and are not built again (every edit of a tree moves its
    // revision, see moriv::docking::SlotMap).
    std::optional<moriv::docking::TreeRevision> stored_revision;
    std::vector<PopoutRevision> stored_popout_revisions;
    // How many times the main tree's and the pop-outs' stored forms were built (tests read it).
    std::uint64_t forms_built = 0;
    // How many splits the stored main layout nested when that was more than a layout may and
    // the default layout took its place (the start-up notice says so).
    std::optional<std::size_t> too_deep;
};

namespace docking_state {

// The main tree from a stored layout node. A node that does not build, or nests more than
// MAX_LAYOUT_SPLIT_DEPTH splits, gives the Advanced standard layout, with the warning "stored
// layout ignored: …; using the default layout" logged.
moriv::docking::DockTree layout_from_node(const settings::LayoutNode& node);

// At most this many pop-out windows are restored from the settings.
inline constexpr std::size_t MAX_RESTORED_POPOUTS = 32;

// The pop-out windows that can be restored from the stored ones, in order: one whose tree
// does not build is dropped with "stored popout ignored: …"; a number already taken (or 0)
// becomes the largest so far plus one; a size that is not a positive length becomes 720 by
// 520; a position that is not finite becomes none. Once MAX_RESTORED_POPOUTS are restored,
// the rest are dropped unread with the one warning "<n> stored popouts dropped: at most 32
// are restored".
std::vector<moriv::docking::PopoutWindow> restore_popouts(const settings::Popouts& stored);

// Builds the docking state from ui.layout and ui.windows. A stored layout that had to be
// replaced is replaced in the ui section too, so the settings hold what the window shows; so
// is the tree of a saved layout that does not build, and the list of pop-out windows once
// some were dropped over the limit.
Docking restore(settings::UiSection& ui);

// Writes the trees back into ui.layout and ui.windows when they changed since the last
// write. Builds their stored forms only when a tree's revision or a window's number, size or
// position moved since the last build, so an idle frame costs a few comparisons.
void store(Docking& docking, settings::UiSection& ui);

// The tree of an open window: the main tree for no window, a pop-out's by its number; none
// for a pop-out that is closed.
moriv::docking::DockTree* tree_of(Docking& docking, const moriv::docking::Window& window);
const moriv::docking::DockTree* tree_of(const Docking& docking,
                                        const moriv::docking::Window& window);

}  // namespace docking_state
}  // namespace moriv::app
