#pragma once
// The interface fonts: Noto Sans through FreeType, with the glyphs the catalogue's texts use.
//
// Thread contract: UI thread only, before the atlas is uploaded.
#include <filesystem>
#include <optional>
#include <string_view>

#include <imgui.h>

namespace moriv::app::fonts {

// The first of the known Noto Sans files that exists; none when the fonts are not installed.
std::optional<std::filesystem::path> find_interface_font();

// Builds the atlas of the context for the language; falls back to the toolkit's own font when
// no font file exists (a missing file would stop the toolkit).
void install(ImGuiIO& io, std::string_view language, float size_pixels);

}  // namespace moriv::app::fonts
