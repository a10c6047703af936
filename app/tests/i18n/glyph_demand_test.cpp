#include "i18n/glyph_demand.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "fonts/fonts.h"

namespace moriv::app::ui {
namespace {

TEST(GlyphDemand, NotesEachMissingCharacterOnceAndSkipsWhatCannotBeDrawn) {
    GlyphDemand d;
    d.want("Takemiya Masaki 9p");  // ASCII only: nothing to add
    EXPECT_FALSE(d.pending());
    // Korean, a repeated character, one beyond 16 bits, and bytes that are no UTF-8 at all
    // (a stray continuation, a cut sequence at the end).
    d.want("\xEC\x9D\xB4\xEC\xB0\xBD\xED\x98\xB8 \xEC\x9D\xB4 \xF0\x9F\x98\x80 \x80 \xE6\x9C");
    EXPECT_TRUE(d.pending());
    EXPECT_EQ(d.extra(), (std::vector<std::uint16_t>{0xC774, 0xCC3D, 0xD638}));
    d.built({0xC774, 0xCC3D});  // the atlas found two of them
    EXPECT_FALSE(d.pending());
    d.want("\xED\x98\xB8");  // the third is missing from every font: not asked again
    EXPECT_FALSE(d.pending());
    d.want_char(0x00E9);
    EXPECT_TRUE(d.pending());
    EXPECT_EQ(d.extra().size(), 4U);
}

// The help's texts mark chords and labels with U+E000 to U+E003, which its renderer takes out
// and never draws: met in a text (a help message formatted with a chord), they ask for no
// atlas, which the first opening of the help rebuilt for them.
TEST(GlyphDemand, TheHelpsMarkupAsksForNoGlyphs) {
    GlyphDemand d;
    d.want("Press \uE000F1\uE001 or choose \uE002Help \u203A Contents\uE003.");
    EXPECT_EQ(d.extra(), (std::vector<std::uint16_t>{0x203A}));
    d.built({0x203A});
    d.want("\uE000Ctrl+Z\uE001");
    d.want_char(0xE002);
    EXPECT_FALSE(d.pending());
}

TEST(GlyphDemand, ARecordsScriptReachesTheAtlasOfAnotherLanguage) {
    const fonts::Discovered& found = fonts::discover();
    if (found.find(fonts::FAMILY_SANS) == nullptr || found.find(fonts::FAMILY_CJK) == nullptr)
        GTEST_SKIP() << "Noto Sans or Noto Sans CJK is not installed";
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // An English interface has no Hangul of its own; a Korean player's name brings it.
    const std::vector<std::uint16_t> name = {0xC774, 0xCC3D, 0xD638};
    fonts::install_from(io, found, "en", 17);
    EXPECT_EQ(io.Fonts->Fonts[0]->FindGlyphNoFallback(0xCC3D), nullptr);
    fonts::install_from(io, found, "en", 17, name);
    for (std::uint16_t c : name)
        EXPECT_NE(io.Fonts->Fonts[0]->FindGlyphNoFallback(c), nullptr) << std::hex << c;
    ImGui::DestroyContext(ctx);
}

}  // namespace
}  // namespace moriv::app::ui
