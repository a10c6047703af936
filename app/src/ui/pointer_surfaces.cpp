#include "ui/pointer_surfaces.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <imgui_internal.h>

#include "ui/ui_state.h"

namespace moriv::app::frame {
namespace {

// Whether `id` is one of the scroll bars of `window` or of a window it lies in.
bool scroll_bar(ImGuiWindow* window, ImGuiID id) {
    for (ImGuiWindow* w = window; w != nullptr; w = w->ParentWindow) {
        if (id == ImGui::GetWindowScrollbarID(w, ImGuiAxis_X) ||
            id == ImGui::GetWindowScrollbarID(w, ImGuiAxis_Y))
            return true;
    }
    return false;
}

}  // namespace

void apply_pointer_surfaces(ImGuiContext* ctx) {
    if (ctx == nullptr)
        return;
    ImGuiContext& g = *ctx;
    if (g.MouseCursor != ImGuiMouseCursor_Arrow)
        return;
    // The toolkit reports one widget under the pointer: the one it hovers this frame.
    const ImGuiID hovered = g.HoveredId;
    if (hovered == 0 || g.HoveredIdDisabled)
        return;
    const auto surfaces = ui_state::pointer_surfaces(ctx);
    if (surfaces && surfaces->frame == static_cast<std::uint64_t>(g.FrameCount) &&
        std::find(surfaces->ids.begin(), surfaces->ids.end(), hovered) != surfaces->ids.end())
        return;
    if (scroll_bar(g.HoveredWindow, hovered))
        return;
    g.MouseCursor = ImGuiMouseCursor_Hand;
}

void context_menu_backdrop(ImGuiContext* ctx) {
    if (ctx == nullptr)
        return;
    ImGuiContext& g = *ctx;
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    // Each OS window's context has the one viewport; the identifier keeps the names apart
    // should a context draw into more.
    const std::uint64_t viewport = 0;
    const auto now = static_cast<std::uint64_t>(g.FrameCount);
    const ui_state::Id stamp =
        ui_state::child(ui_state::child(ui_state::id("context_menu_backdrop"), viewport), "pass");
    if (ui_state::exchange_backdrop_frame(ctx, stamp, now) == now)
        return;
    const std::vector<ui_state::PopupEntry> popups = ui_state::popup_list(ctx);
    const auto menu =
        std::find_if(popups.begin(), popups.end(), [&](const ui_state::PopupEntry& p) {
            return p.kind == ui_state::POPUP_MENU &&
                   ImGui::IsPopupOpen(static_cast<ImGuiID>(p.id), 0);
        });
    if (menu == popups.end())
        return;
    const std::string name = "##context_menu_backdrop" + std::to_string(viewport);
    ImGui::SetNextWindowPos(vp->WorkPos);
    ImGui::SetNextWindowSize(vp->WorkSize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0F);
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoInputs);
    ImGuiWindow* backdrop = ImGui::GetCurrentWindow();
    ImGui::End();
    ImGui::PopStyleVar();
    // Over every ordinary window, under the menus: the open popups go in front of it again,
    // outermost first.
    ImGui::BringWindowToDisplayFront(backdrop);
    for (const ImGuiPopupData& p : g.OpenPopupStack) {
        if (p.Window != nullptr)
            ImGui::BringWindowToDisplayFront(p.Window);
    }
}

}  // namespace moriv::app::frame
