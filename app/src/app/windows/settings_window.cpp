#include "app/windows/settings_window.h"

#include <algorithm>
#include <array>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/app.h"
#include "app/area_pickers.h"
#include "app/layouts/experience.h"
#include "app/window_answers.h"
#include "app/windows/keys_tab.h"
#include "area_previews.h"
#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "input/key_rows.h"
#include "settings/settings.h"
#include "ui/access.h"
#include "ui/premul_colour.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"
#include "widgets/scrolled_body.h"
#include "windows/settings/scale.h"
#include "windows/settings/tabs.h"
#include "windows/settings/theme_tab.h"

namespace moriv::app::windows::settings_window {
namespace {

namespace km = input::keymap;

constexpr ui::Rgba WARNING_COLOUR = ui::rgb(232, 178, 64);
// Headings are 14/13 the size of the rows.
constexpr float HEADING_SCALE = 14.0F / 13.0F;

constexpr std::array<const char*, TAB_COUNT> TAB_LABELS{
    "settings-tab-general", "settings-tab-analysis", "settings-tab-theme", "settings-tab-display",
    "settings-tab-keys"};

// The node of the window the body is drawn in: its outer window, not the scroll area.
access::NodeId add_window_node(const std::string& title) {
    if (!access::listening())
        return 0;
    const ImGuiWindow* outer = ImGui::GetCurrentWindow()->RootWindow;
    const ImVec2 pos = outer->Pos;
    const ImVec2 size = outer->Size;
    // Inside the main window the window frame marks it as a window of its own.
    return access::add(access::Role::Window, title, {},
                       access::Bounds{pos.x, pos.y, size.x, size.y});
}

void tab_strip(SettingsTab& tab) {
    tab = static_cast<SettingsTab>(windows::dialog_fields::tab_strip(
        i18n::tr("access-settings-pages"), TAB_LABELS, static_cast<std::size_t>(tab)));
}

// The foot of the tabs that have one: Restore defaults for that tab's fields.
std::optional<SettingsRestore> restore_foot(SettingsTab tab, app::settings::Settings& settings) {
    switch (tab) {
        case SettingsTab::Analysis:
            return restore_defaults(settings, RestoreTab::Analysis);
        case SettingsTab::Theme:
            return restore_defaults(settings, RestoreTab::Theme);
        case SettingsTab::Display:
            return restore_defaults(settings, RestoreTab::Display);
        case SettingsTab::General:
        case SettingsTab::Shortcuts:
            break;
    }
    return std::nullopt;
}

void shortcut_section(const km::CommandSection& section, const km::Keymap& km, bool apple) {
    const std::vector<km::ShortcutRow> rows = km::collect_shortcut_rows(section.actions, km, apple);
    if (rows.empty())
        return;
    // The heading in bold, a size above the rows, the keys in the fixed-width face (each where the
    // atlas has it).
    ImFont* bold = fonts::bold_font(ImGui::GetIO());
    ImFont* code = fonts::mono(ImGui::GetIO());
    if (bold != nullptr)
        ImGui::PushFont(bold);
    ImGui::SetWindowFontScale(HEADING_SCALE);
    ImGui::TextUnformatted(section.heading.c_str());
    ImGui::SetWindowFontScale(1);
    if (bold != nullptr)
        ImGui::PopFont();
    const access::NodeId table =
        access::listening() ? access::add(access::Role::Table, section.heading) : 0;
    access::set_table(table, static_cast<std::int32_t>(rows.size()), 2);
    access::Scope scope(table);
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(12, 2));
    if (ImGui::BeginTable(section.heading.c_str(), 2, ImGuiTableFlags_RowBg)) {
        float first = 170;
        for (const auto& r : rows)
            first = std::max(first, ImGui::CalcTextSize(r.label.c_str()).x);
        ImGui::TableSetupColumn("##command", ImGuiTableColumnFlags_WidthFixed, first);
        ImGui::TableSetupColumn("##keys", ImGuiTableColumnFlags_WidthStretch);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            const ImVec2 top_left = ImGui::GetCursorScreenPos();
            ImGui::TextUnformatted(rows[i].label.c_str());
            ImGui::TableNextColumn();
            if (code != nullptr)
                ImGui::PushFont(code);
            ImGui::TextUnformatted(rows[i].keys.c_str());
            if (code != nullptr)
                ImGui::PopFont();
            if (access::listening()) {
                const ImVec2 end = ImGui::GetItemRectMax();
                const access::NodeId id = access::add(
                    access::Role::Row, rows[i].label, rows[i].keys,
                    access::Bounds{top_left.x, top_left.y, end.x - top_left.x, end.y - top_left.y});
                access::set_cell(id, static_cast<std::int32_t>(i), -1);
            }
        }
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
    ImGui::Dummy(ImVec2(0, 10));
}

// A level chosen on the General tab is asked for through the experience switch, which keeps the
// old level until the new layout is in force or its question is answered. An unset level,
// which the program already reads as Advanced everywhere, is stored as Advanced when the tab
// shows it; that alone neither moves a panel nor asks a question.
void ask_for_level(App& app, std::optional<app::settings::Experience> before) {
    const std::optional<app::settings::Experience> chosen = app.shell.settings.ui.experience;
    if (!before && chosen == app::settings::Experience::Advanced)
        return;
    window_answers::experience_changed(app, before, chosen);
    const std::optional<std::uint8_t> level =
        std::exchange(app.commands.windows.standard_layout_switch, std::nullopt);
    if (!level)
        return;
    const auto wanted = static_cast<app::settings::Experience>(std::min<std::uint8_t>(*level, 2));
    if (app.areas.pending_switch && app.areas.pending_switch->level == wanted)
        return;
    experience::request_switch(app, wanted);
}

}  // namespace

bool apple_keys() {
#ifdef __APPLE__
    return true;
#else
    return false;
#endif
}

TabOutcome tab_body(SettingsTab tab,
                    app::settings::Settings& settings,
                    KeysTabState& keys,
                    const std::vector<KeyPress>& presses) {
    TabOutcome out;
    switch (tab) {
        case SettingsTab::General:
            general_grid(settings);
            break;
        case SettingsTab::Analysis:
            analysis_body(settings);
            break;
        case SettingsTab::Theme: {
            ThemeOutcome theme = theme_body(settings);
            out.preview = theme.preview;
            out.choose_picture = theme.choose_picture;
            out.animating = theme.animating;
            out.window_preview = std::move(theme.window_preview);
            out.panel_preview = std::move(theme.panel_preview);
            break;
        }
        case SettingsTab::Display: {
            display_grid(settings);
            ImGui::Dummy(ImVec2(0, 6));
            const std::string notice = i18n::tr("settings-display-renderer-notice");
            ImGui::PushTextWrapPos(0);
            ImGui::TextUnformatted(notice.c_str());
            ImGui::PopTextWrapPos();
            if (access::listening())
                access::add(access::Role::Text, notice);
            break;
        }
        case SettingsTab::Shortcuts:
            keys_table(settings.keys, keys, presses, apple_keys());
            break;
    }
    out.restore = restore_foot(tab, settings);
    return out;
}

TabOutcome tab_bar(SettingsTab& tab,
                   app::settings::Settings& settings,
                   bool persist_withheld,
                   KeysTabState& keys,
                   const std::vector<KeyPress>& presses) {
    tab_strip(tab);
    if (persist_withheld) {
        const std::string warning = i18n::tr("settings-persist-withheld");
        ImGui::PushStyleColor(ImGuiCol_Text, ui::to_draw(WARNING_COLOUR));
        ImGui::PushTextWrapPos(0);
        ImGui::TextUnformatted(warning.c_str());
        ImGui::PopTextWrapPos();
        ImGui::PopStyleColor();
        if (access::listening())
            access::add(access::Role::Text, warning);
    }
    ImGui::Separator();
    TabOutcome out;
    // Its controls are in the window's one Tab order, after the tabs.
    if (ImGui::BeginChild("##settings_body", ImVec2(0, 0), false, ImGuiWindowFlags_NavFlattened))
        out = tab_body(tab, settings, keys, presses);
    ImGui::EndChild();
    return out;
}

namespace {

// The row above the listing: the subtitle at the left and Customize… at the right, both
// centred in a row as tall as a button.
bool shortcuts_top_row() {
    const float row_height = ImGui::GetFrameHeight();
    const ImVec2 row_top = ImGui::GetCursorScreenPos();
    const std::string subtitle = i18n::tr("menu-shortcuts-subtitle");
    const float text_height = ImGui::CalcTextSize(subtitle.c_str()).y;
    ImGui::SetCursorScreenPos(ImVec2(row_top.x, row_top.y + (row_height - text_height) / 2));
    ImGui::TextDisabled("%s", subtitle.c_str());
    const std::string customize = i18n::tr("menu-shortcuts-customize");
    const float button =
        ImGui::CalcTextSize(customize.c_str()).x + ImGui::GetStyle().FramePadding.x * 2;
    ImGui::SameLine(
        std::max(ImGui::GetWindowContentRegionMax().x - button, ImGui::GetCursorPosX()));
    ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, row_top.y));
    const bool clicked = ImGui::Button(customize.c_str());
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr("menu-shortcuts-customize-hint").c_str());
    if (access::listening()) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 size = ImGui::GetItemRectSize();
        access::add(access::Role::Button, customize, {},
                    access::Bounds{min.x, min.y, size.x, size.y});
    }
    return clicked;
}

}  // namespace

bool shortcuts_content(const km::Keymap& km, bool apple, bool& drawn) {
    const bool clicked = shortcuts_top_row();
    ImGui::Separator();
    // Only the listing scrolls; the row above and the separator stay in place.
    panels::widgets::scrolled_body(
        "##shortcuts_list",
        [&]() {
            for (const km::CommandSection& s : km::command_sections())
                shortcut_section(s, km, apple);
            if (auto esc = km::escape_command(km)) {
                const std::string note = i18n::tr("menu-shortcuts-escape",
                                                  {{"command", input::actions::texts(*esc).first}});
                ImGui::PushTextWrapPos(0);
                ImGui::TextDisabled("%s", note.c_str());
                ImGui::PopTextWrapPos();
                if (access::listening())
                    access::add(access::Role::Text, note);
            }
        },
        drawn);
    return clicked;
}

bool show_settings(App& app, const std::vector<KeyPress>& presses) {
    WindowFlags& w = app.commands.windows;
    KeysTabState& keys = app.settings_windows.keys;
    if (w.settings_tab >= TAB_COUNT)
        w.settings_tab = 0;
    auto tab = static_cast<SettingsTab>(w.settings_tab);
    // A recording lasts only while the Shortcuts tab shows.
    if (!w.settings || tab != SettingsTab::Shortcuts)
        keys.recording.reset();
    if (!w.settings) {
        // A closed window ends any scale drag of its Display tab.
        scale_compensation(false);
        return false;
    }
    app::settings::Settings& live = app.shell.settings;
    const std::optional<app::settings::Experience> level_before = live.ui.experience;
    const std::string title = i18n::tr("settings-title");
    // Embedded, a scale drag on the Display tab pins the window and draws it at the zoom of
    // the press, so that the slider stays under the pointer while the rest rescales.
    const ScaleCompensation comp =
        settings_separate() ? ScaleCompensation{} : scale_compensation(tab == SettingsTab::Display);
    TabOutcome out;
    // Drawn like every auxiliary window, so Escape and Close Window close it too. In a
    // window of its own it is larger, and a shortcut is recorded from that window's keys.
    frame::show_window(
        "settings", title, w.settings, 520, 560, frame::WindowPlacement::centred(),
        [&]() {
            access::Scope scope(add_window_node(title));
            const frame::ViewportFrame* own = frame::viewport_frame();
            out = tab_bar(tab, live, app.shell.settings_unreadable, keys,
                          own != nullptr ? own->keys : presses);
        },
        true, ImVec2(660, 620), comp.pinned);
    scale_window_drawing((title + "###window/settings").c_str(), comp.draw_scale);
    w.settings_tab = static_cast<std::uint8_t>(tab);
    if (!w.settings)
        keys.recording.reset();
    ask_for_level(app, level_before);
    // A theme under the pointer shows on every board from the next frame, until the pointer
    // leaves it.
    // Choose file… in the Background or Panels list: the picture dialog answers on a later
    // frame.
    if (out.choose_picture) {
        if (*out.choose_picture == PictureFor::Board)
            area_pickers::ask_board_picture(app);
        else
            area_pickers::ask_settings_picture(app, *out.choose_picture == PictureFor::Window);
    }
    bool new_preview = out.preview && area_previews::hold_theme(app.areas.previews, *out.preview);
    if (out.window_preview)
        new_preview = area_previews::hold_window_background(app.areas.previews,
                                                            std::move(*out.window_preview)) ||
                      new_preview;
    if (out.panel_preview)
        new_preview = area_previews::hold_panel_background(app.areas.previews,
                                                           std::move(*out.panel_preview)) ||
                      new_preview;
    if (out.restore) {
        const RestoreTab restored = out.restore->tab;
        app.shell.notices.warn_with_undo(restored_notice_text(restored),
                                         i18n::tr("board-toast-undo"), std::move(*out.restore));
    }
    // A scale drag follows the zoom without waiting for input, a new preview shows at once, and
    // the progress bar's sample keeps moving.
    return new_preview || comp.pinned.has_value() || out.animating;
}

void show_shortcuts(App& app) {
    WindowFlags& w = app.commands.windows;
    if (w.shortcuts) {
        const std::string title = i18n::tr("menu-shortcuts-title");
        bool customize = false;
        frame::show_window("shortcuts", title, w.shortcuts, 440, 520,
                           frame::WindowPlacement::centred(), [&]() {
                               access::Scope scope(add_window_node(title));
                               bool drawn = false;
                               customize = shortcuts_content(app.shell.keymap, apple_keys(), drawn);
                           });
        if (customize)
            window_answers::shortcuts_customize(app);
    }
}

}  // namespace moriv::app::windows::settings_window
