#include "i18n/fonts.h"

#include <system_error>

#include <imgui_freetype.h>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "i18n/assets.h"
#include "i18n/pseudo.h"

namespace moriv::app::fonts {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::fonts";

bool is_file(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::optional<std::filesystem::path> find_interface_font() {
    for (const char* candidate : {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                                  "/usr/share/fonts/noto/NotoSans-Regular.ttf",
                                  "/usr/share/fonts/TTF/NotoSans-Regular.ttf"}) {
        if (is_file(candidate))
            return std::filesystem::path(candidate);
    }
    return std::nullopt;
}

void install(ImGuiIO& io, std::string_view language, float size_pixels) {
    io.Fonts->Clear();
    auto font = find_interface_font();
    if (!font) {
        moriv::log::warn(LOG_TARGET, "no Noto Sans font file found; using the built-in font");
        io.Fonts->AddFontDefault();
        return;
    }
    // Latin ranges plus every character the language's messages use ("—", "›", "×", "…").
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    static const ImWchar EXTRA[] = {0x0100, 0x024F, 0x2000, 0x206F, 0x2190,
                                    0x21FF, 0x2200, 0x22FF, 0};
    builder.AddRanges(EXTRA);
    // The pseudo-locale is made from the English files, with accented look-alikes of the
    // ASCII letters that lie outside the ranges above (ɱ, Ɱ, Ṽ, Ẋ).
    const bool pseudo = language == "en-XA";
    for (const auto& [name, text] : i18n::assets::locale_sources(pseudo ? "en" : language)) {
        builder.AddText(std::string(text).c_str());
    }
    if (pseudo) {
        for (char32_t c = U'A'; c <= U'z'; ++c)
            builder.AddChar(static_cast<ImWchar>(i18n::pseudo::pseudo_char(c)));
    }
    static ImVector<ImWchar> ranges;  // must outlive the atlas build; rebuilt only here
    ranges.clear();
    builder.BuildRanges(&ranges);
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    const std::string path = moriv::text::path_to_utf8(*font);
    ImFontConfig cfg;
    if (io.Fonts->AddFontFromFileTTF(path.c_str(), size_pixels, &cfg, ranges.Data) == nullptr) {
        io.Fonts->AddFontDefault();
    }
}

}  // namespace moriv::app::fonts
