/*
 * Draws the program's own file dialog and works out what a typed or picked name means.
 * open_builtin sets the state up, and show_builtin, called each frame, shows either the listing or
 * the replace question. Accepting goes through accept_name, which only decides, and take_step,
 * which applies the decision. Answers are nested optionals: an outer none keeps the dialog open,
 * an inner none means cancelled, and a path is the chosen file. Whatever changes the folder or the
 * filter must call relist, since the rows are drawn from the stored entries.
 */
#include "platform/file_dialogs_builtin.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "moriv/base/text.h"

#include "i18n/dates.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/keyboard_nav.h"
#include "widgets/question.h"

namespace moriv::app::file_dialogs {
namespace {

namespace fs = std::filesystem;
namespace widgets = panels::widgets;

constexpr float LIST_WIDTH = 560;
constexpr float LIST_HEIGHT = 300;

// A held key counts once. With repeat, an Escape held at the replace question would go on to
// cancel the dialog behind it.
bool pressed(ImGuiKey key) {
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false);
}

// Takes the rectangle and the focus of the item drawn last, so call it right after that item and
// before the next one.
void item_node(access::Role role, const std::string& name, std::string_view value = {}) {
    if (!access::listening())
        return;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const access::NodeId id =
        access::add(role, name, value, access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y});
    // The name field takes typed keys while it is being edited; a button acts on Enter while
    // navigation rests on it.
    const bool focused =
        role == access::Role::TextInput ? ImGui::IsItemActive() : ImGui::IsItemFocused();
    if (access::Node* n = access::node(id); n != nullptr && focused)
        n->focused = true;
}

// What a row of the entries says to a screen reader as it is reached: the entry's name, then
// a folder's kind, then the day it last changed.
std::string spoken_entry(const file_browser::BrowserEntry& e) {
    std::string out = e.name;
    if (e.is_folder)
        out += " · " + i18n::tr("access-file-folder");
    // Times are seconds since 1970, cut down to the day in UTC: 86400 gives 1970-01-02. Times
    // before 1970 are not spoken.
    if (e.modified && *e.modified >= 0) {
        const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(
            std::chrono::sys_seconds(std::chrono::seconds(*e.modified)));
        const std::chrono::year_month_day ymd(day);
        const std::string iso =
            fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()),
                        static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
        out += " · " + i18n::render::format_record_date(iso);
    }
    return out;
}

// An error, such as a parent that may not be searched, counts as no directory instead of throwing.
bool is_dir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

std::string title_of(const DialogRequest& r) {
    if (!r.title.empty())
        return r.title;
    return i18n::tr(r.kind == DialogKind::Save ? "files-dialog-save-title"
                                               : "files-dialog-open-title");
}

void enter(BuiltInDialog& d, const fs::path& folder) {
    d.folder = folder.lexically_normal();
    // Normalising "/home/a/.." gives "/home/", whose parent_path is "/home"; with the slash kept,
    // the way up would first only strip it. The root has no relative part and stays "/".
    if (d.folder.has_relative_path() && d.folder.filename().empty())
        d.folder = d.folder.parent_path();
    relist(d);
}

// The replace question, in place of the listing while it is up.
std::optional<std::optional<fs::path>> replace_body(BuiltInDialog& d) {
    const std::string title = i18n::tr("files-dialog-replace-title");
    ImGui::TextUnformatted(title.c_str());
    ImGui::Dummy(ImVec2(0, 4));
    const std::string text = i18n::tr(
        "files-dialog-replace-text", {{"name", file_browser::display_name(d.replace->filename())}});
    ImGui::TextUnformatted(text.c_str());
    item_node(access::Role::Text, text);
    ImGui::Dummy(ImVec2(0, 6));
    const std::string yes = i18n::tr("files-dialog-replace");
    const std::string no = i18n::tr("files-dialog-cancel");
    const bool replace = ImGui::Button(yes.c_str());
    item_node(access::Role::Button, yes);
    ImGui::SameLine();
    const bool back = ImGui::Button(no.c_str());
    item_node(access::Role::Button, no);
    if (replace || pressed(ImGuiKey_Enter) || pressed(ImGuiKey_KeyPadEnter)) {
        // Moved out before the reset, which destroys the stored path.
        fs::path chosen = *d.replace;
        d.replace.reset();
        return std::optional<fs::path>(std::move(chosen));
    }
    if (back || pressed(ImGuiKey_Escape)) {
        // Back to the dialog, with the name as it was.
        d.replace.reset();
        d.focus_name = true;
    }
    return std::nullopt;
}

// Nothing matches none of the branches and leaves the dialog as it was. A replace question is only
// noted here; show_builtin draws it from the next frame on.
std::optional<std::optional<fs::path>> take_step(BuiltInDialog& d, const AcceptStep& step) {
    if (const auto* e = std::get_if<accept::Enter>(&step)) {
        enter(d, e->folder);
        // The box held the folder's name. Saving gets the suggested name back, opening an empty
        // box.
        d.name = d.request.kind == DialogKind::Save ? d.request.suggested_name : std::string();
        d.focus_name = true;
    } else if (const auto* r = std::get_if<accept::AskReplace>(&step)) {
        d.replace = r->path;
    } else if (const auto* c = std::get_if<accept::Choose>(&step)) {
        return std::optional<fs::path>(c->path);
    }
    return std::nullopt;
}

// The folder's entries, one row each: what a click or Return on one asked for.
struct EntriesChoice {
    std::optional<fs::path> go_into;  // a folder's row
    bool entered_by_keys = false;     // ... by Return
    bool chosen = false;              // a file's row, double-clicked or by Return
};

// Reports a folder to enter instead of entering it, because relist clears the entries that the
// loop is walking over. For the same reason go_into is a copy of the path.
EntriesChoice entries_list(BuiltInDialog& d) {
    EntriesChoice out;
    // Flattened: the rows are a stop of the dialog's Tab round, one stop for them all.
    ImGui::BeginChild("entries", ImVec2(LIST_WIDTH, LIST_HEIGHT), true,
                      ImGuiWindowFlags_NavFlattened);
    const access::NodeId list =
        access::listening() ? access::add(access::Role::List, i18n::tr("files-dialog-entries")) : 0;
    {
        const access::Scope inside(list);
        if (d.listing_error) {
            ImGui::TextUnformatted(d.listing_error->c_str());
        }
        // Tab comes to the file the name box names, else to the first row.
        const bool named_listed = std::any_of(
            d.entries.begin(), d.entries.end(),
            [&](const file_browser::BrowserEntry& e) { return !e.is_folder && e.name == d.name; });
        keyboard_nav::ListRows tab_stop(ImGui::GetID("rows"));
        bool first = true;
        for (const file_browser::BrowserEntry& e : d.entries) {
            const std::string label = e.is_folder ? e.name + "/" : e.name;
            // Selection is nothing but a file's name equal to the name box, so typing a listed
            // name marks its row too.
            const bool selected = !e.is_folder && e.name == d.name;
            ImGui::PushID(label.c_str());
            // GetID runs inside the pushed id and so gives the id the Selectable is about to have.
            // With rows "games/", "a.txt" and "b.txt" and the name "b.txt", the third row is the
            // stop; with the name "games" it is the first, as folders do not count.
            tab_stop.begin_row(ImGui::GetID(label.c_str()), selected || (first && !named_listed));
            // Return on a row is its double click: a folder's enters it, a file's takes it.
            if (ImGui::Selectable(label.c_str(), selected, ImGuiSelectableFlags_AllowDoubleClick)) {
                const bool by_keys = keyboard_nav::control_activated(*ImGui::GetCurrentContext());
                if (e.is_folder) {
                    // One click is enough for a folder.
                    out.go_into = e.path;
                    out.entered_by_keys = by_keys;
                } else {
                    d.name = e.name;
                    // AllowDoubleClick makes the row report both clicks: the first only copies the
                    // name into the box, the second chooses the file.
                    out.chosen = by_keys || ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
                }
            }
            tab_stop.end_row();
            // The flag is cleared only when there is a first row, so in an empty folder it waits
            // for a listing with rows.
            if (first && std::exchange(d.focus_first_row, false))
                keyboard_nav::focus_last_item();
            item_node(access::Role::ListItem, label, access::listening() ? spoken_entry(e) : "");
            ImGui::PopID();
            first = false;
        }
    }
    // EndChild is due whatever BeginChild returned, so nothing above may return early.
    ImGui::EndChild();
    return out;
}

// Draws the listing, name box, filter and buttons, and acts on them last, when the name and the
// filter of this frame are settled.
std::optional<std::optional<fs::path>> main_body(BuiltInDialog& d) {
    const std::string title = title_of(d.request);
    ImGui::TextUnformatted(title.c_str());
    item_node(access::Role::Text, title);
    ImGui::Dummy(ImVec2(0, 2));

    // The folder, with a way up.
    const std::string up = i18n::tr("files-dialog-up");
    // At the root the button stays but does nothing.
    if (ImGui::Button(up.c_str()) && d.folder.has_parent_path() && d.folder != d.folder.root_path())
        enter(d, d.folder.parent_path());
    item_node(access::Role::Button, up);
    ImGui::SameLine();
    const std::string where = text::path_to_utf8(d.folder);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(where.c_str());
    item_node(access::Role::Text, i18n::tr("files-dialog-folder"), where);

    std::optional<std::optional<fs::path>> answer;
    const EntriesChoice entries = entries_list(d);
    const bool chosen_by_click = entries.chosen;
    if (entries.go_into) {
        // The rest of the dialog is left out for this one frame; the next one draws it whole with
        // the new rows.
        enter(d, *entries.go_into);
        // Only Return moves the focus to the new first row, so that the keyboard can go on from
        // there; a click leaves it.
        d.focus_first_row = entries.entered_by_keys;
        return std::nullopt;
    }

    // The name box.
    const std::string name_label = i18n::tr("files-dialog-name");
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(name_label.c_str());
    ImGui::SameLine();
    ImGui::SetNextItemWidth(LIST_WIDTH - 80);
    const bool focus = d.focus_name;
    if (focus) {
        // Acts on the next item, so it must stand right before the input. The flag is cleared to
        // do this once; otherwise the box would pull the focus back every frame. The text is
        // selected too, so typing replaces a suggested name.
        ImGui::SetKeyboardFocusHere();
        d.focus_name = false;
    }
    const bool entered = ImGui::InputText(
        "##name", &d.name,
        ImGuiInputTextFlags_EnterReturnsTrue | (focus ? ImGuiInputTextFlags_AutoSelectAll : 0));
    item_node(access::Role::TextInput, name_label, d.name);

    // The filter list.
    if (!d.request.filters.empty()) {
        const std::string type_label = i18n::tr("files-dialog-type");
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(type_label.c_str());
        ImGui::SameLine();
        ImGui::SetNextItemWidth(LIST_WIDTH - 80);
        // Indexed without a check: d.filter must stay below the number of filters, as the loop
        // below keeps it. The copy is the name shown in this frame even if another is picked.
        const std::string shown = d.request.filters[d.filter].name;
        if (ImGui::BeginCombo("##type", shown.c_str())) {
            for (std::size_t i = 0; i < d.request.filters.size(); ++i) {
                ImGui::PushID(static_cast<int>(i));
                if (ImGui::Selectable(d.request.filters[i].name.c_str(), i == d.filter) &&
                    i != d.filter) {
                    d.filter = i;
                    relist(d);
                }
                ImGui::PopID();
            }
            ImGui::EndCombo();
        }
        item_node(access::Role::Button, type_label, shown);
    }
    ImGui::Dummy(ImVec2(0, 4));

    const std::string ok =
        i18n::tr(d.request.kind == DialogKind::Save ? "files-dialog-save" : "files-dialog-open");
    const std::string cancel = i18n::tr("files-dialog-cancel");
    const bool accept_clicked = ImGui::Button(ok.c_str());
    item_node(access::Role::Button, ok);
    ImGui::SameLine();
    const bool cancel_clicked = ImGui::Button(cancel.c_str());
    item_node(access::Role::Button, cancel);

    // A chosen row has already put its name into d.name, so the button, Enter and a row all take
    // the same way through accept_name.
    if (accept_clicked || entered || chosen_by_click) {
        answer = take_step(d, accept_name(d));
    } else if (cancel_clicked || pressed(ImGuiKey_Escape)) {
        // Set outside and empty inside: the dialog closes without a file.
        answer = std::optional<fs::path>();
    }
    return answer;
}

}  // namespace

// Takes the first that is a directory: the folder asked for, then HOME if it is an absolute path,
// else the root.
fs::path builtin_start_folder(const std::optional<fs::path>& asked) {
    if (asked && !asked->empty() && is_dir(*asked))
        return *asked;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/' && is_dir(home))
        return home;
    return "/";
}

// An index past the list, or a filter without extensions, keeps every name.
bool filter_keeps(const std::vector<FileFilter>& filters,
                  std::size_t index,
                  std::string_view name) {
    if (index >= filters.size() || filters[index].extensions.empty())
        return true;
    std::vector<std::string_view> exts;
    for (const std::string& e : filters[index].extensions)
        exts.emplace_back(e);
    return file_browser::has_extension(name, exts);
}

void relist(BuiltInDialog& dialog) {
    // Emptied first, so that a folder that cannot be read shows its error and not the rows of the
    // one before.
    dialog.entries.clear();
    dialog.listing_error.reset();
    auto listed =
        file_browser::list_directory(dialog.folder, file_browser::BrowserKind::Record, false, true);
    if (!listed) {
        dialog.listing_error = listed.error();
        return;
    }
    std::vector<file_browser::BrowserEntry> kept;
    for (auto& e : *listed) {
        // Folders pass whatever the filter says; otherwise there would be no row to go down by.
        if (e.is_folder || filter_keeps(dialog.request.filters, dialog.filter, e.name))
            kept.push_back(std::move(e));
    }
    // Folders first, each part in the listing's own order.
    std::stable_partition(kept.begin(), kept.end(),
                          [](const file_browser::BrowserEntry& e) { return e.is_folder; });
    dialog.entries = std::move(kept);
}

BuiltInDialog open_builtin(DialogRequest request) {
    BuiltInDialog d;
    d.folder = builtin_start_folder(request.start_folder);
    // The name and the folder are read before the request is moved away, and relist comes last
    // because it needs the folder and the request's filters.
    d.name = request.kind == DialogKind::Save ? request.suggested_name : std::string();
    d.request = std::move(request);
    relist(d);
    return d;
}

// Changes nothing and returns what accepting the name would do. Saving in "/home/a" under a filter
// for "txt", "game" gives "/home/a/game.txt", while "game.v2" already has an extension and is
// kept.
AcceptStep accept_name(const BuiltInDialog& dialog) {
    const std::string_view typed = text::trim(dialog.name);
    if (typed.empty())
        return accept::Nothing{};
    const fs::path given = text::utf8_to_path(typed);
    fs::path p = given.is_absolute() ? given : dialog.folder / given;
    // Looked at before any extension is added, so that typing a folder's name enters it when
    // saving as well.
    if (is_dir(p))
        return accept::Enter{p};
    std::error_code ec;
    if (dialog.request.kind == DialogKind::Open) {
        if (fs::is_regular_file(p, ec))
            return accept::Choose{p.lexically_normal()};
        // Opening takes only an existing regular file; for another name the dialog just stays up.
        return accept::Nothing{};
    }
    if (!p.has_extension() && dialog.filter < dialog.request.filters.size() &&
        !dialog.request.filters[dialog.filter].extensions.empty()) {
        p += "." + dialog.request.filters[dialog.filter].extensions.front();
    }
    p = p.lexically_normal();
    // No folder is ever made for a new file: its parent must exist.
    if (!is_dir(p.parent_path()))
        return accept::Nothing{};
    // Asked again because the added extension may have made the path a folder's.
    if (is_dir(p))
        return accept::Enter{p};
    if (fs::exists(p, ec))
        return accept::AskReplace{p};
    return accept::Choose{p};
}

std::optional<std::optional<fs::path>> show_builtin(BuiltInDialog& dialog) {
    std::optional<std::optional<fs::path>> answer;
    const std::string title = title_of(dialog.request);
    const access::NodeId window =
        access::listening() ? access::add(access::Role::Window, title) : 0;
    const access::Scope inside(window);
    // Call this each frame until it answers, and then no more: question opens the popup again
    // whenever it finds it closed.
    widgets::question("file_dialog", title, [&]() {
        answer = dialog.replace ? replace_body(dialog) : main_body(dialog);
        // Works on the popup being drawn, so it has to run in here and not after question returns.
        if (answer)
            ImGui::CloseCurrentPopup();
    });
    return answer;
}

}  // namespace moriv::app::file_dialogs
