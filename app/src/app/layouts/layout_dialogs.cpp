#include "app/layouts/layout_dialogs.h"

#include "moriv/base/atomic_file.h"
#include "moriv/base/text.h"

#include "app/app.h"
#include "app/layouts/experience.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "layouts/experience.h"
#include "layouts/layout_files.h"

namespace moriv::app::layouts {
namespace {

namespace dk = moriv::docking;

std::vector<file_dialogs::FileFilter> layout_filters() {
    return {file_dialogs::FileFilter{i18n::tr("files-layouts-filter"), {"json"}}};
}

bool ask(App& app, file_dialogs::DialogRequest request, PendingLayoutDialog pending) {
    if (app.dialogs.files.busy())
        return false;
    request.filters = layout_filters();
    request.start_folder = app.shell.settings.ui.last_directory;
    const auto ticket = app.dialogs.files.ask(std::move(request));
    if (!ticket)
        return false;
    app.dialogs.pending = PendingDialog{*ticket, DialogPurpose::Layout, app.doc.document.id};
    app.editors.layouts.pending = std::move(pending);
    return true;
}

}  // namespace

bool ask_import(App& app, DialogOrigin origin) {
    file_dialogs::DialogRequest request;
    request.kind = file_dialogs::DialogKind::Open;
    request.title = input::actions::texts(input::actions::Action::ImportLayout).first;
    PendingLayoutDialog pending;
    pending.origin = origin;
    pending.import = true;
    return ask(app, std::move(request), std::move(pending));
}

bool ask_export(App& app, DialogOrigin origin, std::optional<std::string> name, dk::DockTree tree) {
    file_dialogs::DialogRequest request;
    request.kind = file_dialogs::DialogKind::Save;
    request.title = input::actions::texts(input::actions::Action::ExportLayout).first;
    request.suggested_name = "layout.json";
    PendingLayoutDialog pending;
    pending.origin = origin;
    pending.import = false;
    pending.name = std::move(name);
    pending.tree = std::move(tree);
    return ask(app, std::move(request), std::move(pending));
}

void dialog_answer(App& app,
                   const PendingLayoutDialog& pending,
                   const std::optional<std::filesystem::path>& chosen) {
    auto& window = app.editors.layouts;
    const bool in_window = pending.origin == DialogOrigin::Window;
    if (!chosen) {
        if (pending.import && in_window)
            window.error.reset();
        return;
    }
    settings::set_last_directory(app.shell.settings.ui, chosen->parent_path());
    if (pending.import) {
        auto imported = import_path(app, *chosen);
        if (in_window) {
            window.error = imported ? std::nullopt : std::optional<std::string>(imported.error());
        } else if (!imported) {
            app.shell.notices.warn(imported.error());
        } else {
            app.shell.notices.note(i18n::tr("files-layouts-imported", {{"name", *imported}}));
        }
        return;
    }
    auto exported = export_to(app, *chosen, pending.name, pending.tree);
    if (in_window) {
        window.error = exported ? std::nullopt : std::optional<std::string>(exported.error());
    } else if (!exported) {
        app.shell.notices.warn(exported.error());
    } else {
        app.shell.notices.note(
            i18n::tr("files-layouts-exported", {{"path", text::path_to_utf8(*exported)}}));
    }
}

Result<std::string, std::string> import_path(App& app, const std::filesystem::path& chosen) {
    // One byte past the limit is read so that a file over it is told apart from one at it.
    // The reader opens regular files only and never waits on a pipe or a device.
    auto bytes = moriv::files::read_file(chosen, dk::MAX_LAYOUT_FILE_BYTES + 1);
    if (!bytes) {
        if (bytes.error().reason == moriv::files::ReadError::Reason::TooLarge)
            return fail(i18n::tr("files-layouts-too-large"));
        return fail(i18n::tr("files-layouts-read-failed",
                             {{"error", moriv::files::reason_text(bytes.error())}}));
    }
    auto parsed =
        parse_layout_file(*bytes, text::sanitize_utf8(text::path_to_utf8(chosen.filename())));
    if (!parsed)
        return fail(std::move(parsed).error());
    settings::UiSection& ui = app.shell.settings.ui;
    std::string name = imported_name(ui.saved_layouts, parsed->name);
    save_current(ui, parsed->tree, name);
    experience::use_layout(app, ui.saved_layouts.size() - 1);
    return name;
}

Result<std::filesystem::path, std::string> export_to(App&,
                                                     const std::filesystem::path& chosen,
                                                     const std::optional<std::string>& name,
                                                     const dk::DockTree& tree) {
    std::string written_name;
    if (name) {
        written_name = *name;
    } else if (chosen.filename().empty()) {
        written_name = i18n::tr("files-layouts-default-name");
    } else {
        written_name = text::sanitize_utf8(text::path_to_utf8(chosen.stem()));
    }
    if (auto written = write_layout_file(chosen, written_name, tree); !written)
        return fail(std::move(written).error());
    return chosen;
}

}  // namespace moriv::app::layouts
