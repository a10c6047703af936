#include "widgets/question.h"

#include <cfloat>

#include <imgui.h>
#include <imgui_internal.h>

#include "ui/keyboard_nav.h"

namespace moriv::app::panels::widgets {
namespace {

// A press of this frame, taken out of the input once it answered: nothing drawn later in the
// frame (a window behind the question) answers it again.
bool take_key(ImGuiKey key) {
    const int index = ImGui::GetKeyIndex(key);
    if (index < 0 || !ImGui::IsKeyPressed(index, false))
        return false;
    ImGui::GetIO().KeysDownDuration[index] = FLT_MIN;
    return true;
}

// The questions drawn so far in this frame. A popup opened at the level of one that is open
// replaces it, so two questions standing at once would take turns; instead each later one
// nests over those drawn before it, and every one of them stays drawn.
struct Drawn {
    const ImGuiContext* context = nullptr;
    int frame = -1;
    int count = 0;
};

Drawn& drawn() {
    static Drawn d;
    return d;
}

}  // namespace

ModalResponse question(const char* key,
                       const std::string& title,
                       const std::function<void()>& content) {
    const std::string id = title + "###question/" + key;
    ImGuiContext& g = *ImGui::GetCurrentContext();
    Drawn& d = drawn();
    if (d.context != &g || d.frame != g.FrameCount) {
        d.context = &g;
        d.frame = g.FrameCount;
        d.count = 0;
    }
    // Stand inside the questions already drawn this frame (those still open beneath).
    int nested = 0;
    while (nested < d.count && g.OpenPopupStack.Size > g.BeginPopupStack.Size) {
        g.BeginPopupStack.push_back(g.OpenPopupStack[g.BeginPopupStack.Size]);
        ++nested;
    }
    ++d.count;
    ImGui::PushID("question");
    if (!ImGui::IsPopupOpen(id.c_str()))
        ImGui::OpenPopup(id.c_str());
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Always, ImVec2(0.5F, 0.5F));
    ModalResponse r;
    if (ImGui::BeginPopupModal(id.c_str(), nullptr,
                               ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar |
                                   ImGuiWindowFlags_NoSavedSettings)) {
        modal_up_from_first_frame();
        content();
        ImGuiWindow* self = ImGui::GetCurrentWindow();
        r.topmost = ImGui::GetTopMostPopupModal() == self;
        r.popup_inside = g.OpenPopupStack.Size > g.BeginPopupStack.Size;
        ImGui::EndPopup();
    }
    ImGui::PopID();
    g.BeginPopupStack.resize(g.BeginPopupStack.Size - nested);
    return r;
}

void modal_up_from_first_frame() {
    ImGuiWindow* w = ImGui::GetCurrentWindow();
    if ((w->Flags & ImGuiWindowFlags_Modal) != 0)
        w->WasActive = true;
}

void close_question(const char* key) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGui::PushID("question");
    const std::string id = std::string("###question/") + key;
    const ImGuiID popup = ImGui::GetID(id.c_str());
    ImGui::PopID();
    for (int n = 0; n < g.OpenPopupStack.Size; ++n) {
        if (g.OpenPopupStack[n].PopupId == popup) {
            ImGui::ClosePopupToLevel(n, true);
            return;
        }
    }
}

KeyAnswer question_key_answer(const ModalResponse& r) {
    if (!r.topmost || r.popup_inside)
        return KeyAnswer::None;
    if (take_key(ImGuiKey_Escape))
        return KeyAnswer::Escape;
    // Enter or Space on a focused button of the question presses that button instead; the
    // press is used up, so that what the answer opens (a file dialog) does not take it too.
    if (keyboard_nav::control_activated(*ImGui::GetCurrentContext())) {
        keyboard_nav::use_up_activation_keys();
        return KeyAnswer::None;
    }
    if (take_key(ImGuiKey_Enter) || take_key(ImGuiKey_KeyPadEnter))
        return KeyAnswer::Enter;
    return KeyAnswer::None;
}

}  // namespace moriv::app::panels::widgets
