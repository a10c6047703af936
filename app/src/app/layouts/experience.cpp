#include "app/layouts/experience.h"

#include <utility>

#include "moriv/docking/history.h"
#include "moriv/docking/ops.h"

#include "app/app.h"
#include "app/dock_host.h"
#include "i18n/i18n.h"
#include "layouts/layout_files.h"

namespace moriv::app::experience {
namespace {

namespace dk = moriv::docking;

// Puts the tree in place of the main window's between a snapshot and a history record, so
// Undo brings the previous areas back; what pointed into the old tree is forgotten.
void put_in_place(App& app, dk::DockTree tree) {
    dock_host::AppDockHost host(app);
    dk::Dock dock = dock_host::dock_of(app, host);
    dk::DockSnapshot before = dk::ops::snapshot(dock);
    dk::ops::replace_main_layout(dock, std::move(tree));
    dk::history::record(dock, std::move(before));
    // The host writes the new tree into the settings when it goes.
}

// Whether the main window's tree can be got back: it equals a standard or a saved layout.
bool recoverable(const App& app) {
    const dk::DockTree& current = app.docking.layout;
    for (Experience level : LEVELS) {
        if (dk::tree::layout_eq(current, standard_layout(level).tree))
            return true;
    }
    const settings::UiSection& ui = app.shell.settings.ui;
    for (std::size_t i = 0; i < ui.saved_layouts.size(); ++i) {
        const auto saved = layouts::saved_tree(ui, i);
        if (saved && dk::tree::layout_eq(current, *saved))
            return true;
    }
    return false;
}

}  // namespace

void request_switch(App& app, Experience level) {
    if (recoverable(app)) {
        apply_standard_layout(app, level);
        return;
    }
    app.areas.pending_switch = layouts::PendingSwitch{
        level, layouts::imported_name(app.shell.settings.ui.saved_layouts,
                                      i18n::tr("files-standard-layout-default-name"))};
}

void apply_standard_layout(App& app, Experience level) {
    app.shell.settings.ui.experience = level;
    put_in_place(app, standard_layout(level).tree);
}

void choose_first(App& app, Experience level) {
    app.shell.settings.ui.experience = level;
    dock_host::AppDockHost host(app);
    dk::Dock dock = dock_host::dock_of(app, host);
    dk::ops::replace_main_layout(dock, standard_layout(level).tree);
}

void reset_layout(App& app) {
    put_in_place(
        app, standard_layout(app.shell.settings.ui.experience.value_or(Experience::Advanced)).tree);
}

bool use_layout(App& app, std::size_t index) {
    auto tree = layouts::saved_tree(app.shell.settings.ui, index);
    if (!tree)
        return false;
    // A copy of its own: the saved entry stays as it is, and using it again gives a new one.
    tree->identity = dk::tree::next_identity();
    put_in_place(app, std::move(*tree));
    return true;
}

void undo_layout(App& app) {
    dock_host::AppDockHost host(app);
    dk::Dock dock = dock_host::dock_of(app, host);
    dk::ops::layout_undo(dock);
}

void redo_layout(App& app) {
    dock_host::AppDockHost host(app);
    dk::Dock dock = dock_host::dock_of(app, host);
    dk::ops::layout_redo(dock);
}

void answer_pending(App& app, Answer answer) {
    if (!app.areas.pending_switch)
        return;
    const layouts::PendingSwitch pending = std::move(*app.areas.pending_switch);
    app.areas.pending_switch.reset();
    switch (answer) {
        case Answer::SaveAndSwitch: {
            settings::UiSection& ui = app.shell.settings.ui;
            const std::string name = layouts::imported_name(ui.saved_layouts, pending.name);
            layouts::save_current(ui, app.docking.layout, name);
            app.shell.notices.info(i18n::tr("files-standard-layout-saved", {{"name", name}}));
            apply_standard_layout(app, pending.level);
            return;
        }
        case Answer::Switch:
            apply_standard_layout(app, pending.level);
            return;
        case Answer::Cancel:
            return;
    }
}

}  // namespace moriv::app::experience
