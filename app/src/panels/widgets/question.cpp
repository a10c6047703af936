/*
 * Keeps a centred modal popup up while its caller calls it every frame, and runs the caller's
 * content inside it. The response tells whether the popup was on top, which question_key_answer
 * needs before it reads a key.
 */
#include "panels/widgets/question.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace moriv::app::panels::widgets {
namespace {

bool key_pressed(ImGuiKey key) {
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false);
}

}  // namespace

ModalResponse question(const char* key,
                       const std::string& title,
                       const std::function<void()>& content) {
    // The part from "###" on alone makes the popup's id, so a title that changes, as with the
    // language, still names the same open popup.
    const std::string id = title + "###question/" + key;
    ImGui::PushID("question");
    if (!ImGui::IsPopupOpen(id.c_str()))
        ImGui::OpenPopup(id.c_str());
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Always, ImVec2(0.5F, 0.5F));
    ModalResponse r;
    if (ImGui::BeginPopupModal(id.c_str(), nullptr,
                               ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar |
                                   ImGuiWindowFlags_NoSavedSettings)) {
        content();
        ImGuiWindow* self = ImGui::GetCurrentWindow();
        r.topmost = ImGui::GetTopMostPopupModal() == self;
        ImGuiContext& g = *ImGui::GetCurrentContext();
        // More popups open than begun here means one is open inside the question, such as a
        // combo's list; Enter and Escape then belong to it.
        r.popup_inside = g.OpenPopupStack.Size > g.BeginPopupStack.Size;
        ImGui::EndPopup();
    }
    ImGui::PopID();
    return r;
}

KeyAnswer question_key_answer(const ModalResponse& r) {
    if (!r.topmost || r.popup_inside)
        return KeyAnswer::None;
    if (key_pressed(ImGuiKey_Escape))
        return KeyAnswer::Escape;
    if (key_pressed(ImGuiKey_Enter) || key_pressed(ImGuiKey_KeyPadEnter))
        return KeyAnswer::Enter;
    return KeyAnswer::None;
}

}  // namespace moriv::app::panels::widgets
