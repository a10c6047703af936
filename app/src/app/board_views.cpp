#include "app/board_views.h"

#include "moriv/docking/tree.h"

#include "app/app.h"
#include "areas.h"

namespace moriv::app::board_views {
namespace {

namespace dk = moriv::docking;

dk::DockTree* tree_of(App& app, const dk::Window& window) {
    if (!window)
        return &app.docking.layout;
    for (dk::PopoutWindow& popout : app.docking.popouts) {
        if (popout.number == *window)
            return &popout.tree;
    }
    return nullptr;
}

}  // namespace

board::ViewOptions& current(App& app) {
    dk::DockTree& tree = app.docking.layout;
    for (const dk::DockNodeKey key : dk::tree::leaves(tree)) {
        dk::Area* area = tree.area(key);
        auto* record = area != nullptr ? area->as<areas::Area>() : nullptr;
        if (record != nullptr && record->editor == areas::Editor::Board)
            return record->view;
    }
    return app.board_view;
}

void set_view(App& app, const dk::AreaRef& ref, const board::ViewOptions& view) {
    dk::DockTree* tree = tree_of(app, ref.window);
    if (tree == nullptr)
        return;
    dk::Area* area = tree->area(ref.key);
    if (auto* record = area != nullptr ? area->as<areas::Area>() : nullptr)
        record->view = view;
}

}  // namespace moriv::app::board_views
