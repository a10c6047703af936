#include "docking_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "moriv/base/assert.h"
#include "moriv/base/log.h"

#include "layouts/layout_files.h"

namespace moriv::app::docking_state {
namespace {

namespace dk = moriv::docking;

constexpr std::string_view LOG_TARGET = "moriv_app::app::areas";

float length_or(float value, float fallback) {
    return std::isfinite(value) && value > 0.0F ? value : fallback;
}

std::optional<float> finite(std::optional<float> value) {
    if (value && std::isfinite(*value))
        return value;
    return std::nullopt;
}

settings::PopoutJson stored_form(const dk::PopoutWindow& popout) {
    return settings::PopoutJson{
        popout.number,     settings::layout_node(dk::tree::to_json(popout.tree)),
        popout.width,      popout.height,
        popout.position_x, popout.position_y};
}

PopoutRevision revision_of(const dk::PopoutWindow& popout) {
    return {popout.number,     dk::tree::revision(popout.tree),
            popout.width,      popout.height,
            popout.position_x, popout.position_y};
}

bool same_revisions(const std::vector<dk::PopoutWindow>& popouts,
                    const std::vector<PopoutRevision>& revisions) {
    if (popouts.size() != revisions.size())
        return false;
    for (std::size_t i = 0; i < popouts.size(); ++i) {
        if (revision_of(popouts[i]) != revisions[i])
            return false;
    }
    return true;
}

// A layout that builds but is damaged is still used, as it reads; the log says what is
// wrong with it.
void warn_damage(std::string_view what, const settings::LayoutNode& node) {
    const std::vector<std::string> faults = layouts::layout_damage(node);
    if (faults.empty())
        return;
    std::string text = std::string(what) + " damaged: ";
    for (std::size_t i = 0; i < faults.size(); ++i)
        text += (i == 0 ? "" : "; ") + faults[i];
    moriv::log::warn(LOG_TARGET, text);
}

// The tree of a stored node, or the default layout with a logged warning (replaced says so).
// A tree nesting more splits than a layout may is not used either: its deepest areas would be
// slivers too thin to see, the board among them. `depth` is then how many it nests.
dk::DockTree build_layout(const settings::LayoutNode& node,
                          bool& replaced,
                          std::optional<std::size_t>* too_deep = nullptr) {
    auto tree = layouts::layout_from_node(node);
    replaced = !tree;
    if (tree) {
        const std::size_t depth = layouts::split_depth(*tree);
        if (depth <= layouts::MAX_LAYOUT_SPLIT_DEPTH) {
            warn_damage("stored layout", node);
            return std::move(*tree);
        }
        replaced = true;
        if (too_deep != nullptr)
            *too_deep = depth;
        moriv::log::warn(LOG_TARGET, "stored layout ignored: it nests " + std::to_string(depth) +
                                         " splits, more than " +
                                         std::to_string(layouts::MAX_LAYOUT_SPLIT_DEPTH) +
                                         "; using the default layout");
    } else {
        moriv::log::warn(LOG_TARGET, "stored layout ignored: " + dk::display(tree.error()) +
                                         "; using the default layout");
    }
    // The Advanced standard layout, whatever level is chosen.
    auto advanced = layouts::layout_from_node(settings::advanced_layout_node());
    MORIV_ASSERT(advanced.has_value() && "a standard layout file is a layout");
    return std::move(*advanced);
}

}  // namespace

dk::DockTree layout_from_node(const settings::LayoutNode& node) {
    bool replaced = false;
    return build_layout(node, replaced);
}

std::vector<dk::PopoutWindow> restore_popouts(const settings::Popouts& stored) {
    std::vector<dk::PopoutWindow> out;
    std::size_t next = 0;
    for (; next < stored.list.size() && out.size() < MAX_RESTORED_POPOUTS; ++next) {
        const settings::PopoutJson& p = stored.list[next];
        auto tree = layouts::layout_from_node(p.layout);
        if (!tree) {
            moriv::log::warn(LOG_TARGET, "stored popout ignored: " + dk::display(tree.error()));
            continue;
        }
        if (const std::size_t depth = layouts::split_depth(*tree);
            depth > layouts::MAX_LAYOUT_SPLIT_DEPTH) {
            moriv::log::warn(LOG_TARGET, "stored popout ignored: it nests " +
                                             std::to_string(depth) + " splits, more than " +
                                             std::to_string(layouts::MAX_LAYOUT_SPLIT_DEPTH));
            continue;
        }
        warn_damage("stored popout", p.layout);
        dk::PopoutWindow window;
        window.tree = std::move(*tree);
        const bool taken = p.key == 0 || std::any_of(out.begin(), out.end(), [&](const auto& w) {
                               return w.number == p.key;
                           });
        window.number = p.key;
        if (taken) {
            std::uint64_t largest = 0;
            for (const auto& w : out)
                largest = std::max(largest, w.number);
            window.number =
                largest == std::numeric_limits<std::uint64_t>::max() ? largest : largest + 1;
        }
        window.width = length_or(p.width, dk::NEW_POPOUT_WIDTH);
        window.height = length_or(p.height, dk::NEW_POPOUT_HEIGHT);
        window.position_x = finite(p.x);
        window.position_y = finite(p.y);
        out.push_back(std::move(window));
    }
    // Each one is an OS window with a GL context of its own: a settings file listing
    // thousands would open them for minutes and take gigabytes.
    if (next < stored.list.size()) {
        moriv::log::warn(LOG_TARGET, std::to_string(stored.list.size() - next) +
                                         " stored popouts dropped: at most " +
                                         std::to_string(MAX_RESTORED_POPOUTS) + " are restored");
    }
    return out;
}

Docking restore(settings::UiSection& ui) {
    Docking docking;
    bool replaced = false;
    docking.layout = build_layout(ui.layout, replaced, &docking.too_deep);
    docking.popouts = restore_popouts(ui.windows);
    docking.ui = dk::dock_ui_for(docking.popouts);
    docking.stored_layout = dk::tree::to_json(docking.layout);
    docking.stored_revision = dk::tree::revision(docking.layout);
    for (const auto& popout : docking.popouts) {
        docking.stored_popouts.push_back(stored_form(popout));
        docking.stored_popout_revisions.push_back(revision_of(popout));
    }
    // The windows dropped over the limit leave the settings too, so that the next start
    // neither meets them again nor warns again.
    if (ui.windows.list.size() > MAX_RESTORED_POPOUTS)
        ui.windows.list = docking.stored_popouts;
    // The stored forms stay as the file has them (with the options of areas this program
    // does not keep yet) until the trees change; only a layout that did not build is
    // replaced at once.
    if (replaced)
        ui.layout = settings::layout_node(docking.stored_layout);
    // A saved layout whose tree does not build keeps its name with the Advanced layout.
    for (settings::SavedLayout& saved : ui.saved_layouts) {
        bool saved_replaced = false;
        dk::DockTree tree = build_layout(saved.layout, saved_replaced);
        if (saved_replaced)
            saved.layout = settings::layout_node(dk::tree::to_json(tree));
    }
    return docking;
}

const dk::DockTree* tree_of(const Docking& docking, const dk::Window& window) {
    if (!window)
        return &docking.layout;
    for (const dk::PopoutWindow& popout : docking.popouts) {
        if (popout.number == *window)
            return &popout.tree;
    }
    return nullptr;
}

dk::DockTree* tree_of(Docking& docking, const dk::Window& window) {
    return const_cast<dk::DockTree*>(tree_of(std::as_const(docking), window));
}

void store(Docking& docking, settings::UiSection& ui) {
    const dk::TreeRevision revision = dk::tree::revision(docking.layout);
    if (revision != docking.stored_revision) {
        ++docking.forms_built;
        std::string layout = dk::tree::to_json(docking.layout);
        if (layout != docking.stored_layout) {
            ui.layout = settings::layout_node(layout);
            docking.stored_layout = std::move(layout);
        }
        docking.stored_revision = revision;
    }
    if (same_revisions(docking.popouts, docking.stored_popout_revisions))
        return;
    ++docking.forms_built;
    docking.stored_popout_revisions.clear();
    for (const auto& popout : docking.popouts)
        docking.stored_popout_revisions.push_back(revision_of(popout));
    std::vector<settings::PopoutJson> popouts;
    popouts.reserve(docking.popouts.size());
    for (const auto& popout : docking.popouts)
        popouts.push_back(stored_form(popout));
    if (popouts != docking.stored_popouts) {
        ui.windows.list = popouts;
        docking.stored_popouts = std::move(popouts);
    }
}

}  // namespace moriv::app::docking_state
