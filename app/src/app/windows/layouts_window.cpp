/*
 * Lets the user save, apply, export, import and delete named dock layouts held in the UI settings.
 * Commands and window buttons go through the same import and export requests, told apart by their
 * origin. While the window is open, its body is drawn inside the common window frame; clicks on
 * the list are noted during drawing and carried out afterwards. A deletion travels back in the
 * outcome, from which the caller builds a notice that can undo it.
 */
#include "app/windows/layouts_window.h"

#include <algorithm>
#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "moriv/base/text.h"

#include "app/app.h"
#include "app/layouts/experience.h"
#include "app/layouts/layout_dialogs.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "layouts/experience.h"
#include "layouts/layout_files.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"

namespace moriv::app::windows::layouts {
namespace {

namespace df = dialog_fields;
namespace lf = app::layouts;
namespace dk = moriv::docking;

// The error line's colour.
ImVec4 error_colour() {
    return {0.92F, 0.36F, 0.33F, 1.0F};
}

// Draws a button and mirrors it, with its disabled state, in the accessibility tree. A node of 0
// means that none was recorded, so it must not be looked up.
bool button(const std::string& label, bool enabled = true) {
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::Button(label.c_str());
    ImGui::EndDisabled();
    if (const access::NodeId n = df::record_item(access::Role::Button, label); n != 0 && !enabled)
        access::node(n)->disabled = true;
    return clicked;
}

void text_line(const std::string& text) {
    // The text goes through "%s" because it may hold names typed by the user, in which a percent
    // sign would otherwise be read as a format.
    ImGui::TextWrapped("%s", text.c_str());
    df::record_item(access::Role::Text, text);
}

}  // namespace

void open(App& app) {
    app.editors.layouts.open = true;
}

void import_command(App& app) {
    // While another dialog is open the command waits for the user to finish that one.
    (void)lf::ask_import(app, lf::DialogOrigin::Command);
}

void export_command(App& app) {
    (void)lf::ask_export(app, lf::DialogOrigin::Command, std::nullopt, app.docking.layout);
}

LayoutsOutcome show_window(App& app) {
    LayoutsWindowState& st = app.editors.layouts;
    settings::UiSection& ui = app.shell.settings.ui;
    LayoutsOutcome out;

    text_line(i18n::tr("files-layouts-intro"));

    // The name row: saving replaces a layout of exactly the trimmed name.
    const std::string name_label = i18n::tr("files-layouts-name");
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(name_label.c_str());
    ImGui::SameLine();
    // Taken before the input field is drawn, so the label and the save below use the name as it
    // stood when the frame began; a letter typed now counts from the next frame. "  Study "
    // becomes "Study", and since the comparison is exact, a saved "study" is not replaced.
    const std::string trimmed(text::trim(st.name));
    const bool exists =
        std::any_of(ui.saved_layouts.begin(), ui.saved_layouts.end(),
                    [&](const settings::SavedLayout& s) { return s.name == trimmed; });
    const std::string save_label =
        i18n::tr(exists ? "files-layouts-replace" : "files-layouts-save");
    const ImGuiStyle& style = ImGui::GetStyle();
    // The button comes after the field, so its width is worked out beforehand from the current
    // label. With 400 available, a button of 80 and a spacing of 8, the field gets 312; it never
    // goes below 60.
    const float button_width = ImGui::CalcTextSize(save_label.c_str()).x + 2 * style.FramePadding.x;
    ImGui::SetNextItemWidth(
        std::max(60.0F, ImGui::GetContentRegionAvail().x - button_width - style.ItemSpacing.x));
    ImGui::InputText("##layout_name", &st.name);
    df::record_item(access::Role::TextInput, name_label, st.name);
    ImGui::SameLine();
    if (button(save_label, !trimmed.empty()))
        lf::save_current(ui, app.docking.layout, trimmed);

    // Import and export.
    // The file dialog answers on a later frame; the buttons wait while one is open.
    const bool dialog_free = !app.dialogs.files.busy();
    if (button(i18n::tr("files-layouts-import"), dialog_free))
        (void)lf::ask_import(app, lf::DialogOrigin::Window);
    ImGui::SameLine();
    if (button(i18n::tr("files-layouts-export-current"), dialog_free)) {
        // The dialog needs a name to suggest, so a blank field falls back to the translated
        // default.
        const std::string name = trimmed.empty() ? i18n::tr("files-layouts-default-name") : trimmed;
        (void)lf::ask_export(app, lf::DialogOrigin::Window, name, app.docking.layout);
    }
    ImGui::Separator();

    // The saved layouts; a click is carried out after the list is drawn.
    if (ui.saved_layouts.empty())
        text_line(i18n::tr("files-layouts-none"));
    // Row numbers, not references, are kept until the loop is over: deleting inside it would shift
    // the entries still to be drawn.
    std::optional<std::size_t> use;
    std::optional<std::size_t> export_row;
    std::optional<std::size_t> remove;
    const std::string use_label = i18n::tr("files-layouts-use");
    const std::string export_label = i18n::tr("files-layouts-export");
    const std::string delete_label = i18n::tr("files-layouts-delete");
    const float delete_width =
        ImGui::CalcTextSize(delete_label.c_str()).x + 2 * style.FramePadding.x;
    for (std::size_t i = 0; i < ui.saved_layouts.size(); ++i) {
        // Every row has the same button labels, so the index in the id stack is what keeps their
        // ImGui ids apart.
        ImGui::PushID(static_cast<int>(i));
        const std::string& name = ui.saved_layouts[i].name;
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(name.c_str());
        const access::NodeId row = df::record_item(access::Role::ListItem, name);
        access::Scope in_row(row);
        ImGui::SameLine();
        if (button(use_label))
            use = i;
        ImGui::SameLine();
        if (button(export_label, dialog_free))
            export_row = i;
        ImGui::SameLine(
            std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - delete_width));
        if (button(delete_label))
            remove = i;
        ImGui::PopID();
    }

    if (export_row) {
        if (auto tree = lf::saved_tree(ui, *export_row))
            (void)lf::ask_export(app, lf::DialogOrigin::Window, ui.saved_layouts[*export_row].name,
                                 std::move(*tree));
    }
    if (use && experience::use_layout(app, *use))
        out.arrangement_changed = true;
    // Deletion comes last because it moves later entries down by one: removing row 1 first would
    // make a noted row 2 point at the wrong layout. The entry and its index are copied before the
    // erase, which destroys the original.
    if (remove && *remove < ui.saved_layouts.size()) {
        const auto at = ui.saved_layouts.begin() + static_cast<std::ptrdiff_t>(*remove);
        out.deleted = std::pair{*at, *remove};
        ui.saved_layouts.erase(at);
    }

    // Only shown here, not cleared, so the message stays for as long as the state holds it.
    if (st.error) {
        ImGui::PushStyleColor(ImGuiCol_Text, error_colour());
        text_line(*st.error);
        ImGui::PopStyleColor();
    }
    return out;
}

void show(App& app) {
    LayoutsWindowState& st = app.editors.layouts;
    if (!st.open)
        return;
    LayoutsOutcome out;
    const std::string title = i18n::tr("files-layouts-title");
    // Drawn like every auxiliary window, so Escape and Close Window close it too.
    frame::show_window("layouts", title, st.open, 420, 360, frame::WindowPlacement::centred(),
                       [&]() {
                           // Makes the window's node the parent of everything the body reports.
                           const access::NodeId node =
                               access::listening() ? access::add(access::Role::Window, title) : 0;
                           access::Scope in_window(node);
                           out = show_window(app);
                       });
    if (out.deleted) {
        // The notice's Undo puts the layout back at its place (or last, when fewer remain).
        std::string text = i18n::tr("files-layouts-deleted", {{"name", out.deleted->first.name}});
        // The message above had to be built first, since the layout and its name are moved into
        // the undo step here. Deleting the second of three layouts passes index 1 along.
        app.shell.notices.warn_with_undo(
            std::move(text), i18n::tr("files-layouts-undo"),
            undo::SavedLayout{std::move(out.deleted->first), out.deleted->second});
    }
}

}  // namespace moriv::app::windows::layouts
