#include "panels/menu_bar/menu_bar.h"

#include <algorithm>

#include <imgui_internal.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "moriv/base/assert.h"

#include "i18n/i18n.h"
#include "panels/menu_bar/rows.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "ui/interface_style.h"
#include "widgets/hints.h"
#include "widgets/icon_widgets.h"
#include "widgets/text.h"

namespace moriv::app::panels::menu_bar {
namespace {

using input::actions::Action;
using input::menus::MenuTitle;

icu::UnicodeString lower(const icu::UnicodeString& s) {
    icu::UnicodeString copy = s;
    copy.toLower(icu::Locale::getRoot());
    return copy;
}

std::string utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

std::string toolkit_label(const input::menus::MenuSpec& m, const std::string& title) {
    return title + "###" + std::string(m.toolkit_id);
}

}  // namespace

std::string menu_title_text(MenuTitle t) {
    return i18n::tr(input::menus::menu(t).title_message);
}

std::optional<std::string> access_key(MenuTitle t) {
    const auto text =
        i18n::lookup(std::string(input::menus::menu(t).title_message) + ".access-key");
    if (!text)
        return std::nullopt;
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(*text);
    if (u.countChar32() != 1)
        return std::nullopt;
    return *text;
}

std::optional<input::keymap::Key> access_key_code(MenuTitle t) {
    const auto key = access_key(t);
    if (!key)
        return std::nullopt;
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(*key);
    u.toUpper(icu::Locale::getRoot());
    return input::keymap::key_from_name(utf8(u));
}

std::optional<TitleRuns> title_with_access_key(std::string_view title,
                                               const std::optional<std::string>& key,
                                               bool underline) {
    if (!underline || !key)
        return std::nullopt;
    const icu::UnicodeString want = lower(icu::UnicodeString::fromUTF8(*key));
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(title.data(), static_cast<int32_t>(title.size())));
    // Characters are compared through their full lower-case mappings (one character may map to
    // several), the first match wins.
    for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
        const int32_t next = u.moveIndex32(i, 1);
        const icu::UnicodeString ch(u, i, next - i);
        if (lower(ch) != want)
            continue;
        return TitleRuns{utf8(icu::UnicodeString(u, 0, i)), utf8(ch),
                         utf8(icu::UnicodeString(u, next))};
    }
    return std::nullopt;
}

AppMenuLabel app_menu_label(Action a) {
    if (a == Action::ShowAbout)
        return {AppMenuLabel::Kind::Label, i18n::tr("menu-app-about")};
    if (a == Action::Quit)
        return {AppMenuLabel::Kind::Label, i18n::tr("menu-app-quit")};
    // The system's own Window menu holds full screen.
    if (a == Action::ToggleFullscreen)
        return {AppMenuLabel::Kind::NoMenuPath, {}};
    bool in_app_menu = false;
    input::menus::for_each_action(input::menus::APP_MENU,
                                  [&](Action b) { in_app_menu = in_app_menu || a == b; });
    if (in_app_menu)
        return {AppMenuLabel::Kind::Label, input::actions::label(a)};
    return {AppMenuLabel::Kind::NotInAppMenu, {}};
}

std::string recent_label(const std::filesystem::path& path) {
    const std::filesystem::path name = path.filename();
    return name.empty() ? path.string() : name.string();
}

BarIconRow bar_icon_row(const Availability& availability) {
    BarIconRow row;
    // The Analysis mode is off exactly while guess mode or a game against the engine is on.
    if (availability.checked && availability.checked(Action::ModeAnalysis) == 0) {
        row.back_to_analysis = true;
        return row;
    }
    row.commands = {Action::Deeper, Action::Alternatives, Action::Equalize, Action::Sweep,
                    Action::StopAll};
    return row;
}

float strip_side() {
    return STRIP_SIDE * widgets::points();
}

void bar_icons(const MenuBarInput& in, float free_from, std::vector<Action>& queue) {
    static const std::vector<input::keymap::KeyBinding> NO_BINDINGS;
    const std::vector<input::keymap::KeyBinding>& bindings =
        in.keymap != nullptr ? in.keymap->bindings : NO_BINDINGS;
    const BarIconRow row = bar_icon_row(in.availability);
    const std::string back = i18n::tr("menu-bar-back-to-analysis");
    const ImGuiStyle& style = ImGui::GetStyle();
    const auto count = static_cast<float>(row.commands.size());
    const ImVec2 bar_min = ImGui::GetWindowPos();
    const ImVec2 bar_size = ImGui::GetWindowSize();
    const float side = strip_side();
    const float strip_gap = STRIP_GAP * widgets::points();
    const float width = row.back_to_analysis
                            ? ImGui::CalcTextSize(back.c_str()).x + 2 * style.FramePadding.x
                            : count * side + std::max(count - 1, 0.0F) * strip_gap;
    const float left = std::max(bar_min.x + bar_size.x / 2 - width / 2, free_from);
    const float top = bar_min.y + std::floor((bar_size.y - side) / 2);
    ImGui::SetCursorScreenPos(ImVec2(left, top));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(strip_gap, style.ItemSpacing.y));
    if (row.back_to_analysis) {
        const bool clicked =
            ImGui::Button((back + "###back_to_analysis").c_str(), ImVec2(width, side));
        const ImVec2 lo = ImGui::GetItemRectMin();
        const ImVec2 hi = ImGui::GetItemRectMax();
        widgets::shortcut_hint(bindings, Action::ModeAnalysis);
        access::add(access::Role::Button, back, {},
                    access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        if (clicked)
            queue.push_back(Action::ModeAnalysis);
    }
    for (std::size_t i = 0; i < row.commands.size(); ++i) {
        const Action a = row.commands[i];
        const std::uint8_t code = input::actions::icon(a);
        // Each of the five has an icon in the catalogue.
        MORIV_ASSERT(code != 255);
        if (i > 0)
            ImGui::SameLine(0, strip_gap);
        const bool enabled = !in.availability.enabled || in.availability.enabled(a);
        const bool lit =
            a != Action::StopAll && in.availability.checked && in.availability.checked(a) == 1;
        ImGui::BeginDisabled(!enabled);
        const bool clicked =
            widgets::icon_toggle(static_cast<ui::Icon>(code), input::actions::label(a), lit, side);
        ImGui::EndDisabled();
        widgets::shortcut_hint(bindings, a);
        if (clicked && enabled)
            queue.push_back(a);
    }
    ImGui::PopStyleVar();
}

namespace {

// Debug builds end the Help menu with a Debug submenu of developer commands.
void debug_menu([[maybe_unused]] MenuBarState& state) {
#ifndef NDEBUG
    ImGui::Separator();
    const std::string title = i18n::tr("menu-debug");
    const bool open = ImGui::BeginMenu((title + "###debug").c_str());
    const access::NodeId id = access::add(access::Role::Menu, title);
    if (!open)
        return;
    access::Scope scope(id);
    if (menu_check_row(i18n::tr("menu-reset-settings"), false))
        state.reset_settings = true;
    ImGui::EndMenu();
#endif
}

// The added commands a menu holds, after a rule below its own rows.
void added_items(input::menus::Menu menu,
                 const MenuBarInput& in,
                 MenuBarState& state,
                 std::vector<Action>& queue) {
    std::vector<input::menus::MenuItem> rows;
    for (const auto& [place, action] : in.added_rows) {
        if (place == menu)
            rows.push_back(input::menus::row(action));
    }
    if (rows.empty())
        return;
    ImGui::Separator();
    menu_items(rows, in, state, queue);
}

// Left or Right that found nothing to move to inside the open menu (a row without a submenu, or
// the rows of a submenu): the menu beside it on the bar, round from either end, as desktop menus
// go. Left inside a submenu closes only that submenu, and Right on a submenu's row opens it: the
// toolkit's menus have already taken those presses.
std::optional<input::menus::MenuTitle> neighbour_by_keys(
    std::optional<input::menus::MenuTitle> open) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if (!open || !ImGui::NavMoveRequestButNoResultYet() || g.NavWindow == nullptr ||
        (g.NavWindow->Flags & ImGuiWindowFlags_ChildMenu) == 0)
        return std::nullopt;
    int step = 0;
    if (g.NavMoveDir == ImGuiDir_Right) {
        step = 1;
    } else if (g.NavMoveDir == ImGuiDir_Left) {
        // Left in a submenu is the submenu's own (it closes); only a top menu's goes along.
        const ImGuiWindow* parent = g.NavWindow->ParentWindow;
        if (parent != nullptr && (parent->Flags & ImGuiWindowFlags_ChildMenu) != 0)
            return std::nullopt;
        step = -1;
    } else {
        return std::nullopt;
    }
    ImGui::NavMoveRequestCancel();
    const auto count = static_cast<int>(input::menus::MENU_COUNT);
    const int at = (static_cast<int>(*open) + step + count) % count;
    return input::menus::MENUS[static_cast<std::size_t>(at)].title;
}

}  // namespace

void close_undrawn_menus() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiWindow* bar = ImGui::FindWindowByName("##MainMenuBar");
    if (bar == nullptr)
        return;
    // The bar's menus are opened inside its menu row, whose identifier the toolkit pushes.
    const ImGuiID row = ImHashStr("##menubar", 0, bar->ID);
    for (int n = 0; n < g.OpenPopupStack.Size; ++n) {
        if (g.OpenPopupStack[n].OpenParentId == row) {
            ImGui::ClosePopupToLevel(n, false);
            return;
        }
    }
}

BarReport show(MenuBarState& state,
               const MenuBarInput& in,
               MenuRequests requests,
               std::vector<Action>& queue) {
    BarReport report;
    if (!ImGui::BeginMainMenuBar())
        return report;
    if (in.draw_menus) {
        ImDrawList& bar = *ImGui::GetWindowDrawList();
        const ImGuiStyle& style = ImGui::GetStyle();
        const bool underline = in.alt_held && !in.mac_style;
        if (requests.open) {
            // The same identifier the menu's button uses, so the toolkit takes it for that
            // menu's popup (and closes any other menu of the bar).
            const auto& m = input::menus::menu(*requests.open);
            ImGui::OpenPopup(toolkit_label(m, {}).c_str());
        }
        push_menu_look(ui::to_draw(settings_sync::chrome_in_force().accent));
        for (const input::menus::MenuSpec& m : input::menus::MENUS) {
            const std::string title = menu_title_text(m.title);
            // A screen reader's click on a menu opens it in the next frame, by the road its
            // access key takes.
            const std::string label = toolkit_label(m, title);
            const ImGuiID menu_key = ImGui::GetID(label.c_str());
            if (!requests.open && access::requested(menu_key, access::Action::Click))
                report.asked_open = m.title;
            const ImVec2 at = ImGui::GetCursorScreenPos();
            const float width = ImGui::CalcTextSize(title.c_str()).x + style.ItemSpacing.x;
            const bool open = ImGui::BeginMenu(label.c_str());
            // The access key is asked of the catalogue only while Alt shows it: the bar is
            // drawn every frame, and the keys are underlined in few of them.
            if (auto runs = underline ? title_with_access_key(title, access_key(m.title), true)
                                      : std::nullopt) {
                const float x =
                    at.x + style.ItemSpacing.x * 0.5F + ImGui::CalcTextSize(runs->before.c_str()).x;
                const float w = ImGui::CalcTextSize(runs->letter.c_str()).x;
                const float y = at.y + ImGui::GetFontSize() + 1;
                bar.AddLine(ImVec2(x, y), ImVec2(x + w, y), ImGui::GetColorU32(ImGuiCol_Text), 1);
            }
            const access::NodeId id =
                access::add(access::Role::Menu, title, {},
                            access::Bounds{at.x, at.y, width, ImGui::GetFrameHeight()});
            if (access::Node* n = access::node(id))
                n->selected = open && !requests.close;
            access::offer(id, menu_key, static_cast<std::uint8_t>(access::Action::Click));
            if (!open)
                continue;
            if (requests.close) {
                // Its rows are not drawn as it closes: a submenu's row under the pointer would
                // ask its submenu open again, onto the emptied popup stack, where it would
                // stay unshown and take every later key as a menu's.
                ImGui::CloseCurrentPopup();
                ImGui::EndMenu();
                continue;
            }
            report.open_menu = m.title;
            if (requests.open == m.title) {
                // Opened from the keyboard: its first row shows the keyboard focus.
                ImGui::GetCurrentContext()->NavDisableHighlight = false;
            }
            access::Scope scope(id);
            min_width(TOP_MENU_MIN_WIDTH);
            menu_items(m.rows, in, state, queue);
            added_items(m.menu, in, state, queue);
            if (m.title == input::menus::MenuTitle::Help)
                debug_menu(state);
            ImGui::EndMenu();
        }
        pop_menu_look();
        if (const auto next = neighbour_by_keys(report.open_menu))
            report.asked_open = next;
    }
    // The strip begins no further left than the bar's free space.
    ImGui::SameLine(0, 0);
    bar_icons(in, ImGui::GetCursorScreenPos().x + ImGui::GetStyle().ItemSpacing.x, queue);
    if (in.right_end)
        in.right_end();
    ImGui::EndMainMenuBar();
    return report;
}

}  // namespace moriv::app::panels::menu_bar
