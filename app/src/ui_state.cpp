#include "ui_state.h"

#include <imgui_internal.h>

namespace moriv::app::ui_state {
namespace {

// Values are stored with one added, so that 0 (the store's "absent") stays distinguishable.
ImGuiStorage* storage() {
    return ImGui::GetStateStorage();
}

ImGuiID fixed_id(const char* name) {
    return ImHashStr(name);
}

}  // namespace

std::optional<std::uint32_t> draw_read(ImGuiID id) {
    const int raw = storage()->GetInt(id, 0);
    if (raw == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(raw - 1);
}

void draw_write(ImGuiID id, std::uint32_t value) {
    storage()->SetInt(id, static_cast<int>(value + 1));
}

bool question_open() {
    return storage()->GetBool(fixed_id("question open"), false);
}

void set_question_open(bool open) {
    storage()->SetBool(fixed_id("question open"), open);
}

}  // namespace moriv::app::ui_state
