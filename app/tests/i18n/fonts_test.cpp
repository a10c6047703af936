// The interface fonts: the CJK face each language asks for, where the fonts folder is looked
// for, and an atlas that has a glyph for every character of the language's messages.
#include "fonts/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "i18n/assets.h"
#include "i18n/i18n.h"
#include "i18n/shipped.h"

namespace moriv::app::fonts {
namespace {

namespace fs = std::filesystem;

TEST(Fonts, EachLanguageTakesItsOwnCjkFace) {
    struct Case {
        const char* language;
        std::optional<int> face;
    };

    const Case cases[] = {
        {"ja", 0},      {"ja-JP", 0},  {"ko", 1},         {"ko-KR", 1},   {"zh", 2},
        {"zh-Hans", 2}, {"zh-CN", 2},  {"zh-SG", 2},      {"zh-Hant", 3}, {"zh-TW", 3},
        {"zh-HK", 3},   {"zh-MO", 3},  {"zh-Latn", {}},   {"zh-US", {}},  {"en", {}},
        {"de", {}},     {"en-XA", {}}, {"not a tag", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(needs_cjk(c.language), c.face);
    }
}

// The chain keeps its order, passes over what is missing and gives the CJK collection alone
// the face asked for.
TEST(Fonts, PresentFamiliesFollowTheChainAndGiveTheCollectionItsFace) {
    Discovered found;
    const std::string_view held[] = {FAMILY_SYMBOLS, FAMILY_CJK, FAMILY_SANS, "NotoSansThai"};
    for (std::string_view family : held) {
        auto file = std::make_unique<FontFile>();
        file->family = std::string(family);
        found.files.push_back(std::move(file));
    }
    const std::string_view first[] = {FAMILY_MONO, FAMILY_SANS};
    const std::string_view second[] = {"NotoSansArabic", "NotoSansThai", FAMILY_SYMBOLS};
    const auto names = [](const std::vector<PresentFamily>& chain) {
        std::vector<std::pair<std::string, int>> out;
        for (const PresentFamily& f : chain) {
            EXPECT_EQ(f.file->family, f.family);
            out.emplace_back(std::string(f.family), f.face);
        }
        return out;
    };
    using Names = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(
        names(present_families(found, first, second, FAMILY_CJK, 2)),
        (Names{{"NotoSans", 0}, {"NotoSansThai", 0}, {"NotoSansSymbols2", 0}, {"NotoSansCJK", 2}}));
    EXPECT_EQ(names(present_families(found, first, {}, std::nullopt, 2)), (Names{{"NotoSans", 0}}));
    const std::string_view absent[] = {"NotoSansLao"};
    EXPECT_TRUE(present_families(found, absent, absent, "NotoSansKhmer", 1).empty());
    const std::string_view cjk_first[] = {FAMILY_CJK};
    EXPECT_EQ(names(present_families(Discovered{}, cjk_first, {}, FAMILY_CJK, 3)), Names{});
    EXPECT_EQ(names(present_families(found, cjk_first, {}, std::nullopt, 7)),
              (Names{{"NotoSansCJK", 7}}));
}

TEST(Fonts, TheFolderBesideTheProgramWinsOverFontsPath) {
    const fs::path dir = fs::temp_directory_path() / "moriv-fonts-dir";
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "elsewhere");
    const fs::path exe = dir / "bin" / "moriv";
    EXPECT_EQ(font_dir(std::nullopt), std::nullopt);
    EXPECT_EQ(font_dir(exe), std::nullopt);
    std::ofstream(dir / "bin" / "fonts.path") << "  " << (dir / "elsewhere").string() << "\n";
    EXPECT_EQ(font_dir(exe), dir / "elsewhere");
    fs::create_directories(dir / "share" / "moriv" / "fonts");
    EXPECT_EQ(font_dir(exe), dir / "share" / "moriv" / "fonts");
    fs::create_directories(dir / "bin" / "fonts");
    EXPECT_EQ(font_dir(exe), dir / "bin" / "fonts");
    // A shipped file under its own name comes before the system's.
    EXPECT_EQ(candidates(FAMILY_CJK, dir / "bin" / "fonts").front(),
              dir / "bin" / "fonts" / "NotoSansCJK[wght].otf.ttc");
    fs::remove_all(dir);
}

TEST(Fonts, AFolderWithoutFontsGivesTheBuiltInFont) {
    const fs::path dir = fs::temp_directory_path() / "moriv-fonts-empty";
    fs::create_directories(dir);
    Discovered none;
    ImGuiContext* ctx = ImGui::CreateContext();
    const Installed got = install_from(ImGui::GetIO(), none, "ja", 17);
    EXPECT_TRUE(got.builtin);
    EXPECT_FALSE(got.cjk_face);
    EXPECT_EQ(italic(ImGui::GetIO()), nullptr) << "captions are then set upright";
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    EXPECT_GT(w, 0);
    ImGui::DestroyContext(ctx);
    fs::remove_all(dir);
}

// Every character of the language's messages, as code points in order. Read once for each
// language: the messages are the same for every test, and several tests ask for one language.
const std::vector<char32_t>& characters_of(std::string_view tag) {
    static std::map<std::string, std::vector<char32_t>, std::less<>> read;
    if (const auto it = read.find(tag); it != read.end())
        return it->second;
    std::vector<bool> seen(0x110000, false);
    for (const auto& [file, text] : i18n::assets::locale_sources(tag)) {
        const icu::UnicodeString u =
            icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int(text.size())));
        for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
            const UChar32 c = u.char32At(i);
            if (c >= 0x20 && c < 0x110000)
                seen[static_cast<std::size_t>(c)] = true;
        }
    }
    std::vector<char32_t> out;
    for (std::size_t c = 0; c < seen.size(); ++c)
        if (seen[c])
            out.push_back(static_cast<char32_t>(c));
    return read.emplace(std::string(tag), std::move(out)).first->second;
}

TEST(Fonts, EveryCharacterOfTheLanguageHasAGlyph) {
    const Discovered& found = discover();
    if (found.find(FAMILY_SANS) == nullptr || found.find(FAMILY_CJK) == nullptr)
        GTEST_SKIP() << "Noto Sans or Noto Sans CJK is not installed";

    struct Case {
        const char* tag;
        std::optional<int> face;  // the CJK face merged; none: the system's decides
    };

    const Case cases[] = {{"ja", 0}, {"ko", 1}, {"zh-Hans", 2}, {"zh-Hant", 3}, {"de", {}}};
    for (const auto& [tag, face] : cases) {
        SCOPED_TRACE(tag);
        ImGuiContext* ctx = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        const Installed got = install(io, tag, 17);
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ASSERT_FALSE(got.builtin);
        EXPECT_EQ(got.cjk_ranges, face.has_value());
        ASSERT_TRUE(got.cjk_face);
        if (face) {
            EXPECT_EQ(*got.cjk_face, *face);
        }
        ImFont* font = io.Fonts->Fonts[0];
        std::size_t missing = 0;
        for (char32_t c : characters_of(tag)) {
            if (c > 0xFFFF || font->FindGlyphNoFallback(static_cast<ImWchar>(c)) == nullptr) {
                ADD_FAILURE() << tag << " has no glyph for U+" << std::hex
                              << static_cast<unsigned>(c);
                if (++missing > 10)
                    break;
            }
        }
        if (found.find(FAMILY_SYMBOLS) != nullptr) {
            for (char32_t c : INTERFACE_SYMBOLS)
                EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                    << "U+" << std::hex << static_cast<unsigned>(c);
        }
        // Captions are set in the italic face, which draws every letter of the language as
        // well (from the faces behind it where it has none of its own).
        if (found.find(FAMILY_ITALIC) != nullptr) {
            ImFont* slanted = italic(io);
            ASSERT_NE(slanted, nullptr);
            EXPECT_EQ(slanted, got.italic);
            EXPECT_NE(slanted, font);
            for (char32_t c : characters_of(tag)) {
                // Outside Chinese, Japanese and Korean, signs from the arrows on and the
                // other languages' own names have no italic form (the upright font takes them
                // from the symbol and CJK faces).
                const bool sign = c >= 0x2190;
                if (c <= 0xFFFF && !(sign && !face) &&
                    slanted->FindGlyphNoFallback(static_cast<ImWchar>(c)) == nullptr) {
                    ADD_FAILURE() << tag << " has no italic glyph for U+" << std::hex
                                  << static_cast<unsigned>(c);
                    break;
                }
            }
        }
        if (std::string_view(tag) == "ja") {
            // Beyond the messages: the kana and the common kanji of players' names.
            for (ImWchar c : {ImWchar(0x3042), ImWchar(0x30A2), ImWchar(0x6751), ImWchar(0x4E95)})
                EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << std::hex << c;
        }
        ImGui::DestroyContext(ctx);
    }
}

// The code points of a UTF-8 text.
std::vector<char32_t> code_points_of(std::string_view text) {
    std::vector<char32_t> out;
    const icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int(text.size())));
    for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1))
        out.push_back(static_cast<char32_t>(u.char32At(i)));
    return out;
}

// Every face and size the atlas bakes, in every shipped language, for the first frame and
// whole: the messages' characters, the digits and signs of the number formatters and every
// language's own name have glyphs of their own (the italic face, which has no script faces
// behind it, is held to the messages' letters, the digits and the signs; the first frame's
// fixed-width and italic faces to the digits and signs).
TEST(Fonts, EveryFaceAndSizeDrawsTheMessagesNumbersAndLanguageNames) {
    const Discovered& found = discover();
    if (found.find(FAMILY_SANS) == nullptr || found.find(FAMILY_CJK) == nullptr ||
        found.find(FAMILY_MONO) == nullptr || found.find(FAMILY_ITALIC) == nullptr)
        GTEST_SKIP() << "the Noto faces are not installed";
    std::vector<char32_t> names;
    for (const i18n::LanguageName& l : i18n::SHIPPED_LANGUAGES) {
        for (char32_t c : code_points_of(l.name))
            names.push_back(c);
    }
    const std::vector<char32_t> numbers = code_points_of("0123456789+\u2212-.,%\u00B1 ");
    for (const auto& [language, coverage] : [] {
             std::vector<std::pair<i18n::LanguageName, Coverage>> out;
             for (const i18n::LanguageName& l : i18n::SHIPPED_LANGUAGES) {
                 out.emplace_back(l, Coverage::FirstFrame);
                 out.emplace_back(l, Coverage::Whole);
             }
             return out;
         }()) {
        SCOPED_TRACE(std::string(language.tag) +
                     (coverage == Coverage::Whole ? " whole" : " first frame"));
        ImGuiContext* ctx = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        const Installed got = install(io, language.tag, 17, coverage);
        ASSERT_FALSE(got.builtin);
        ASSERT_NE(got.small, nullptr);
        EXPECT_FLOAT_EQ(got.small->FontSize, 13.0F);

        struct Face {
            const char* name;
            ImFont* font;
            bool messages;  // held to the messages' characters
            bool whole;     // held to the names and every sign too
        };

        const bool side = coverage == Coverage::Whole;
        const Face faces[] = {{"regular", io.Fonts->Fonts[0], true, true},
                              {"small", got.small, true, true},
                              {"bold", got.bold, true, true},
                              {"mono", got.mono, side, side},
                              {"italic", got.italic, side, false}};
        const std::vector<char32_t>& messages = characters_of(language.tag);
        for (const Face& face : faces) {
            SCOPED_TRACE(face.name);
            ASSERT_NE(face.font, nullptr);
            std::size_t missing = 0;
            const auto check = [&](const std::vector<char32_t>& text, bool all) {
                for (char32_t c : text) {
                    const bool sign = c >= 0x2190 && c != 0x2212;
                    if (c < 0x20 || c > 0xFFFF || (sign && !all))
                        continue;
                    if (face.font->FindGlyphNoFallback(static_cast<ImWchar>(c)) == nullptr &&
                        ++missing <= 8)
                        ADD_FAILURE() << "no glyph for U+" << std::hex << unsigned(c);
                }
            };
            if (face.messages)
                check(messages, face.whole);
            check(numbers, true);
            if (face.whole)
                check(names, true);
        }
        ImGui::DestroyContext(ctx);
    }
}

// A text drawn at a size is drawn with the face baked nearest it, so that the thin strokes of
// the signs numbers are written with still cover a row of pixels: the table's hyphen-minus, shrunk
// from the interface size, fell between two rows and drew nothing.
TEST(Fonts, ThinStrokesCoverAPixelAtEverySizeTheTablesAndChartsDraw) {
    const Discovered& found = discover();
    if (found.find(FAMILY_SANS) == nullptr)
        GTEST_SKIP() << "Noto Sans is not installed";
    for (const float interface_size : {17.0F, 34.0F}) {
        ImGuiContext* ctx = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        install_from(io, found, "en", interface_size, {}, Coverage::FirstFrame);
        const float scale = interface_size / 17.0F;
        for (const float size : {10.5F, 11.0F, 12.0F, 13.0F, 17.0F}) {
            const float drawn = size * scale;
            ImFont* font = for_size(io, drawn);
            ASSERT_NE(font, nullptr);
            for (const ImWchar c : {ImWchar('-'), ImWchar(0x2212), ImWchar(0x2014), ImWchar('=')}) {
                SCOPED_TRACE(testing::Message() << "size " << drawn << " U+" << std::hex << c);
                const ImFontGlyph* g = font->FindGlyphNoFallback(c);
                ASSERT_NE(g, nullptr);
                // The toolkit puts a text's top on a whole pixel and scales the glyph's box;
                // a pixel is drawn when its centre falls inside.
                const float k = drawn / font->FontSize;
                const float top = g->Y0 * k;
                const float bottom = g->Y1 * k;
                EXPECT_LT(std::ceil(top - 0.5F) + 0.5F, bottom)
                    << "the stroke covers no row: " << top << " to " << bottom;
            }
        }
        ImGui::DestroyContext(ctx);
    }
}

// The atlas is baked at the interface scale, so that zoomed text keeps its strokes, but never
// past twice the interface size: the CJK atlas would outgrow a texture.
// The atlas reads the mapped font files where they lie: the toolkit copies the bytes of every
// face it is given as not its own, and the chains add the same files a dozen times over.
TEST(Fonts, TheAtlasTakesNoCopyOfAFontFile) {
    const Discovered& found = discover();
    const FontFile* sans = found.find(FAMILY_SANS);
    if (sans == nullptr)
        GTEST_SKIP() << "Noto Sans is not installed";

    struct Count {
        std::vector<std::size_t> sizes;
        int copies = 0;
    } count;

    for (std::string_view family : {FAMILY_SANS, FAMILY_MONO, FAMILY_ITALIC, FAMILY_CJK}) {
        if (const FontFile* file = found.find(family))
            count.sizes.push_back(file->size);
    }
    ImGuiMemAllocFunc old_alloc = nullptr;
    ImGuiMemFreeFunc old_free = nullptr;
    void* old_user = nullptr;
    ImGui::GetAllocatorFunctions(&old_alloc, &old_free, &old_user);
    ImGui::SetAllocatorFunctions(
        [](std::size_t size, void* user) {
            auto* c = static_cast<Count*>(user);
            c->copies += std::count(c->sizes.begin(), c->sizes.end(), size) > 0 ? 1 : 0;
            return std::malloc(size);
        },
        [](void* p, void*) { std::free(p); }, &count);
    ImGuiContext* ctx = ImGui::CreateContext();
    const Installed got = install_from(ImGui::GetIO(), found, "ja", 17.0F, {}, Coverage::Whole);
    EXPECT_FALSE(got.builtin);
    for (const ImFontConfig& cfg : ImGui::GetIO().Fonts->ConfigData)
        EXPECT_FALSE(cfg.FontDataOwnedByAtlas) << "the atlas would free a mapping";
    ImGui::DestroyContext(ctx);
    ImGui::SetAllocatorFunctions(old_alloc, old_free, old_user);
    EXPECT_EQ(count.copies, 0) << "allocations the size of a font file";
}

TEST(Fonts, TheAtlasIsBakedAtTheInterfaceScaleWithinABound) {
    struct Case {
        float zoom;
        float size;
        float baked;
    };

    const Case cases[] = {{1.0F, 17.0F, 1.0F},          {1.25F, 17.0F, 1.25F}, {1.5F, 17.0F, 1.5F},
                          {0.5F, 17.0F, 0.5F},          {3.0F, 17.0F, 2.0F},   {1.5F, 34.0F, 1.0F},
                          {std::nanf(""), 17.0F, 1.0F}, {0.0F, 17.0F, 1.0F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " at " << c.size);
        EXPECT_FLOAT_EQ(baked_scale(c.zoom, c.size), c.baked);
    }
    const Discovered& found = discover();
    if (found.find(FAMILY_SANS) == nullptr)
        GTEST_SKIP() << "Noto Sans is not installed";
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.FontGlobalScale = 1.5F;
    const Installed got = install_from(io, found, "en", 17.0F, {}, Coverage::FirstFrame);
    EXPECT_FLOAT_EQ(atlas_scale(io), 1.5F);
    EXPECT_FLOAT_EQ(io.Fonts->Fonts[0]->FontSize, 25.5F);
    ASSERT_NE(got.small, nullptr);
    EXPECT_FLOAT_EQ(got.small->FontSize, 19.5F);
    // The toolkit's own size is the zoomed interface size, as before the atlas was baked larger.
    io.DisplaySize = ImVec2(100, 100);
    ImGui::NewFrame();
    EXPECT_FLOAT_EQ(ImGui::GetFontSize(), 25.5F);
    ImGui::EndFrame();
    ImGui::DestroyContext(ctx);
}

TEST(Fonts, NamesInOtherScriptsDrawFromTheirOwnFaces) {
    const Discovered& found = discover();
    if (found.find(FAMILY_SANS) == nullptr || found.find("NotoSansArabic") == nullptr ||
        found.find("NotoSansThai") == nullptr)
        GTEST_SKIP() << "the script faces of Noto are not installed";
    // The load order: sans, mono, the script faces, then CJK and the symbols.
    std::vector<std::string> order;
    for (const auto& f : found.files)
        order.push_back(f->family);
    EXPECT_EQ(order.front(), FAMILY_SANS);
    const auto arabic = std::find(order.begin(), order.end(), "NotoSansArabic");
    const auto cjk = std::find(order.begin(), order.end(), std::string(FAMILY_CJK));
    EXPECT_LT(arabic, cjk);

    // An Arabic and a Thai name met in a record, as the glyph demand passes them on.
    const std::uint16_t extra[] = {0x0628, 0x0E01, 0x05D0};  // ب ก א
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    const Installed got = install_from(io, found, "en", 17, extra);
    ASSERT_FALSE(got.builtin);
    for (std::uint16_t c : extra)
        EXPECT_NE(io.Fonts->Fonts[0]->FindGlyphNoFallback(c), nullptr) << std::hex << c;
    EXPECT_TRUE(missing_glyphs(io, "en").empty());
    ImGui::DestroyContext(ctx);
}

// The board's text box types in a bold face of the same family and size, with the texts'
// characters: wider strokes give wider letters.
TEST(Fonts, TheBoldFaceIsNotoSansEmboldenedAtTheSameSize) {
    const Discovered& found = discover();
    if (found.find(FAMILY_SANS) == nullptr)
        GTEST_SKIP() << "Noto Sans is not installed";
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    const Installed got = install_from(io, found, "en", 17);
    ASSERT_NE(got.bold, nullptr);
    EXPECT_EQ(bold_font(io), got.bold);
    ImFont* regular = io.Fonts->Fonts[0];
    ASSERT_NE(regular, got.bold);
    EXPECT_FLOAT_EQ(got.bold->FontSize, regular->FontSize);
    for (const ImWchar c : {ImWchar('W'), ImWchar('m'), ImWchar(0x00E9)}) {
        const ImFontGlyph* thin = regular->FindGlyphNoFallback(c);
        const ImFontGlyph* thick = got.bold->FindGlyphNoFallback(c);
        ASSERT_NE(thin, nullptr);
        ASSERT_NE(thick, nullptr) << std::hex << c;
        EXPECT_GT(thick->AdvanceX, thin->AdvanceX) << std::hex << c;
    }
    ImGui::DestroyContext(ctx);
    // Without Noto Sans there is no bold face to ask for.
    ImGuiContext* plain = ImGui::CreateContext();
    const Installed builtin = install_from(ImGui::GetIO(), Discovered{}, "en", 17);
    EXPECT_TRUE(builtin.builtin);
    EXPECT_EQ(bold_font(ImGui::GetIO()), nullptr);
    ImGui::DestroyContext(plain);
}

// The ranges a builder's characters make.
std::vector<ImWchar> built_ranges(ImFontGlyphRangesBuilder& builder) {
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    return {ranges.begin(), ranges.end()};
}

// A text's and the messages' characters are read with a short way for ASCII bytes: they are
// those the toolkit's own AddText reads from a NUL-terminated copy, bad, cut and overlong
// sequences, control characters and a NUL byte inside the text included, and for every
// shipped language those of its message files and English's.
TEST(Fonts, TheMessagesCharactersAreThoseTheToolkitReadsAndTheLogNamesThoseTheAtlasLacks) {
    using namespace std::string_literals;
    const std::string texts[] = {"",
                                 "plain ASCII with\ttabs\nand lines\r\n",
                                 "Kanji \xE4\xBA\x95\xE5\xB1\xB1 and kana \xE3\x81\x82",
                                 "four bytes \xF0\x9F\x98\x80 then more",
                                 "a bad lead \xFF byte and a lone \x80 continuation",
                                 "a cut \xE4\xBA sequence and \xC3 another",
                                 "overlong \xC0\xAF and \xE0\x80\xAF slashes",
                                 "before the NUL \xC3\xA9"s + '\0' + "after it \xE5\xAD\x97"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ImFontGlyphRangesBuilder fast;
        add_text_characters(fast, text);
        ImFontGlyphRangesBuilder toolkit;
        toolkit.AddText(text.c_str());
        EXPECT_EQ(built_ranges(fast), built_ranges(toolkit));
    }
    for (const i18n::LanguageName& l : i18n::SHIPPED_LANGUAGES) {
        SCOPED_TRACE(l.tag);
        ImFontGlyphRangesBuilder fast;
        add_message_characters(fast, l.tag);
        ImFontGlyphRangesBuilder toolkit;
        std::size_t files = 0;
        for (std::string_view tag : {std::string_view(l.tag), std::string_view("en")}) {
            for (const auto& [name, source] : i18n::assets::locale_sources(tag)) {
                const std::string copy(source);
                toolkit.AddText(copy.c_str());
                ++files;
            }
        }
        ASSERT_GT(files, 1u);
        EXPECT_EQ(built_ranges(fast), built_ranges(toolkit));
    }

    // The start's log names the messages' characters the atlas lacks: an English atlas lacks
    // the Japanese messages' kana and kanji, and only those.
    const Discovered& found = discover();
    if (found.find(FAMILY_SANS) == nullptr)
        GTEST_SKIP() << "Noto Sans is not installed";
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    install_from(io, found, "en", 17, {}, Coverage::FirstFrame);
    std::vector<char32_t> lacking;
    std::vector<char32_t> characters = characters_of("ja");
    const std::vector<char32_t> english = characters_of("en");
    characters.insert(characters.end(), english.begin(), english.end());
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    for (char32_t c : characters) {
        if (c <= 0xFFFF &&
            io.Fonts->Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(c)) == nullptr)
            lacking.push_back(c);
    }
    EXPECT_GT(lacking.size(), 100u);
    EXPECT_EQ(missing_glyphs(io, "ja"), lacking);
    EXPECT_TRUE(missing_glyphs(io, "en").empty());
    ImGui::DestroyContext(ctx);
}

}  // namespace
}  // namespace moriv::app::fonts
