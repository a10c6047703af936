#pragma once
// Typed accessors for the small pieces of interface state kept between frames in the
// toolkit's per-identifier store, under fixed identifiers.
//
// Thread contract: UI thread only; each call acts on the current ImGui context.
#include <cstdint>
#include <optional>

#include <imgui.h>

namespace moriv::app::ui_state {

// An unsigned number under an identifier; none when nothing is kept there.
std::optional<std::uint32_t> draw_read(ImGuiID id);
void draw_write(ImGuiID id, std::uint32_t value);

// The per-window flag that a question dialog is open ("question open").
bool question_open();
void set_question_open(bool open);

}  // namespace moriv::app::ui_state
