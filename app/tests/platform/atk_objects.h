#pragma once
// Walking the accessibility tree the screen reader bridge publishes, as a screen reader would.
#include <functional>

#include <atk/atk.h>

namespace moriv::app::screen_reader::atk_tree {

// The parent's child at index i, or null; the tree keeps its own reference.
inline AtkObject* child(AtkObject* parent, gint i) {
    AtkObject* c = atk_object_ref_accessible_child(parent, i);
    if (c != nullptr)
        g_object_unref(c);
    return c;
}

// The first object under `root`, depth first, for which `wanted` holds.
inline AtkObject* find_object(AtkObject* root, const std::function<bool(AtkObject*)>& wanted) {
    for (gint i = 0; i < atk_object_get_n_accessible_children(root); ++i) {
        AtkObject* c = child(root, i);
        if (c == nullptr)
            continue;
        if (wanted(c))
            return c;
        if (AtkObject* below = find_object(c, wanted))
            return below;
    }
    return nullptr;
}

}  // namespace moriv::app::screen_reader::atk_tree
