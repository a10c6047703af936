#include "fonts/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "i18n/assets.h"
#include "i18n/coordinates.h"
#include "i18n/glyph_demand.h"
#include "i18n/langid.h"
#include "i18n/pseudo.h"
#include "i18n/shipped.h"

namespace moriv::app::fonts {
namespace {

// The name the bold face is known by in the atlas.
constexpr const char* BOLD_NAME = "Noto Sans Bold";

namespace fs = std::filesystem;

constexpr std::string_view LOG_TARGET = "moriv_app::fonts";

// The CJK collection holds the proportional faces 0-4 and the fixed-width ones from 5 on, in
// the same regional order.
constexpr int CJK_MONO_FACE_OFFSET = 5;
// The name the italic font carries in the atlas.
constexpr const char* ITALIC_NAME = "Noto Sans Italic";
constexpr const char* MONO_NAME = "Noto Sans Mono";
// The name the proportional font at the small size carries in the atlas.
constexpr const char* SMALL_NAME = "Noto Sans Small";

bool is_dir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

std::string shipped_name(std::string_view family) {
    if (family == FAMILY_CJK)
        return "NotoSansCJK[wght].otf.ttc";
    if (family == FAMILY_SYMBOLS)
        return "NotoSansSymbols2-Regular.ttf";
    return std::string(family) + "[wdth,wght].ttf";
}

// Debian's own files for each family (fonts-noto-core, fonts-noto-mono, fonts-noto-cjk).
std::vector<fs::path> system_files(std::string_view family) {
    if (family == FAMILY_SANS)
        return {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                "/usr/share/fonts/noto/NotoSans-Regular.ttf",
                "/usr/share/fonts/TTF/NotoSans-Regular.ttf"};
    if (family == FAMILY_MONO)
        return {"/usr/share/fonts/truetype/noto/NotoSansMono-Regular.ttf",
                "/usr/share/fonts/noto/NotoSansMono-Regular.ttf",
                "/usr/share/fonts/TTF/NotoSansMono-Regular.ttf"};
    if (family == FAMILY_ITALIC)
        return {"/usr/share/fonts/truetype/noto/NotoSans-Italic.ttf",
                "/usr/share/fonts/noto/NotoSans-Italic.ttf",
                "/usr/share/fonts/TTF/NotoSans-Italic.ttf"};
    if (family == FAMILY_SYMBOLS)
        return {"/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
                "/usr/share/fonts/noto/NotoSansSymbols2-Regular.ttf",
                "/usr/share/fonts/TTF/NotoSansSymbols2-Regular.ttf"};
    if (family != FAMILY_CJK) {
        const std::string file = std::string(family) + "-Regular.ttf";
        return {fs::path("/usr/share/fonts/truetype/noto") / file,
                fs::path("/usr/share/fonts/noto") / file, fs::path("/usr/share/fonts/TTF") / file};
    }
    return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
            "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
            "/usr/share/fonts/OTF/NotoSansCJK-Regular.ttc"};
}

// Maps the file read-only; the error text when it cannot.
std::unique_ptr<FontFile> map_file(std::string_view family,
                                   const fs::path& path,
                                   std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category()).message();
        return nullptr;
    }

    struct stat st {};

    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        error = "not a font file";
        ::close(fd);
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    const int saved = errno;
    ::close(fd);
    if (mapped == MAP_FAILED) {
        error = std::error_code(saved, std::generic_category()).message();
        return nullptr;
    }
    auto file = std::make_unique<FontFile>();
    file->family = std::string(family);
    file->path = path;
    file->data = static_cast<const unsigned char*>(mapped);
    file->size = size;
    return file;
}

std::optional<std::filesystem::path> executable_path() {
    std::error_code ec;
    auto p = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    return p;
}

// The characters of the language's messages, with English behind them (a message the
// language lacks shows in English) and the accented letters of the pseudo-locale.
const ImWchar* cjk_ranges(ImGuiIO& io, int face) {
    switch (face) {
        case 0:
            return io.Fonts->GetGlyphRangesJapanese();
        case 1:
            return io.Fonts->GetGlyphRangesKorean();
        default:
            // Both Chinese faces: the common characters; the messages' own characters are
            // added beside them, so every translated text has its glyphs.
            return io.Fonts->GetGlyphRangesChineseSimplifiedCommon();
    }
}

// The system's language as the environment gives it ("ja_JP.UTF-8" reads as "ja-JP").
std::optional<std::string> system_language() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v == nullptr || *v == '\0')
            continue;
        std::string text(v);
        text = text.substr(0, text.find_first_of(".@"));
        if (text == "C" || text == "POSIX")
            return std::nullopt;
        return text;
    }
    return std::nullopt;
}

}  // namespace

FontFile::~FontFile() {
    if (data != nullptr)
        ::munmap(const_cast<unsigned char*>(data), size);
}

const FontFile* Discovered::find(std::string_view family) const {
    for (const auto& f : files) {
        if (f->family == family)
            return f.get();
    }
    return nullptr;
}

std::optional<fs::path> font_dir(const std::optional<fs::path>& exe) {
    if (!exe)
        return std::nullopt;
    const fs::path d = exe->parent_path();
    for (const char* rel : {"../Resources/fonts", "fonts", "../share/moriv/fonts"}) {
        if (is_dir(d / rel))
            return (d / rel).lexically_normal();
    }
    std::ifstream in(d / "fonts.path", std::ios::binary);
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text(moriv::text::trim(ss.str()));
        if (!text.empty() && is_dir(moriv::text::utf8_to_path(text)))
            return moriv::text::utf8_to_path(text);
    }
    return std::nullopt;
}

std::vector<PresentFamily> present_families(const Discovered& found,
                                            std::span<const std::string_view> first,
                                            std::span<const std::string_view> second,
                                            std::optional<std::string_view> last,
                                            int cjk_face) {
    std::vector<PresentFamily> out;
    const auto take = [&](std::string_view family) {
        if (const FontFile* file = found.find(family))
            out.push_back({file->family, file, family == FAMILY_CJK ? cjk_face : 0});
    };
    for (std::string_view family : first)
        take(family);
    for (std::string_view family : second)
        take(family);
    if (last)
        take(*last);
    return out;
}

std::vector<fs::path> candidates(std::string_view family, const std::optional<fs::path>& dir) {
    std::vector<fs::path> out;
    if (dir)
        out.push_back(*dir / shipped_name(family));
    for (auto& p : system_files(family))
        out.push_back(std::move(p));
    return out;
}

Discovered discover_in(const std::optional<fs::path>& dir) {
    Discovered found;
    std::vector<std::string_view> families = {FAMILY_SANS, FAMILY_MONO, FAMILY_ITALIC};
    families.insert(families.end(), std::begin(SCRIPT_FAMILIES), std::end(SCRIPT_FAMILIES));
    families.push_back(FAMILY_CJK);
    families.push_back(FAMILY_SYMBOLS);
    for (std::string_view family : families) {
        std::string last_error = "not installed";
        for (const fs::path& p : candidates(family, dir)) {
            std::error_code ec;
            if (!fs::exists(p, ec))
                continue;
            auto file = map_file(family, p, last_error);
            if (file) {
                found.files.push_back(std::move(file));
                break;
            }
            moriv::log::warn(LOG_TARGET, "could not read font " + moriv::text::path_to_utf8(p) +
                                             ": " + last_error);
        }
        if (found.find(family) == nullptr) {
            std::string effect = "the interface falls back to the built-in font";
            if (family == FAMILY_MONO)
                effect = "fixed-width text uses Noto Sans";
            else if (family == FAMILY_ITALIC)
                effect = "captions are set upright";
            else if (family == FAMILY_CJK)
                effect = "Chinese, Japanese and Korean text has no glyphs";
            else if (family == FAMILY_SYMBOLS)
                effect = "sort marks and warning signs show as question marks";
            else if (family != FAMILY_SANS)
                effect = "its script has no glyphs";
            moriv::log::warn(LOG_TARGET, "font " + std::string(family) + " not found (" +
                                             last_error + "); " + effect);
        }
    }
    return found;
}

const Discovered& discover() {
    // Read once per process; the mapped files are shared read-only by every installation.
    static const Discovered found = discover_in(font_dir(executable_path()));
    return found;
}

std::optional<int> needs_cjk(std::string_view language) {
    const auto id = i18n::parse_language_id(language);
    if (!id)
        return std::nullopt;
    if (id->language == "ja")
        return 0;
    if (id->language == "ko")
        return 1;
    if (id->language != "zh")
        return std::nullopt;
    if (id->script == "Hant" ||
        (id->script.empty() && (id->region == "TW" || id->region == "HK" || id->region == "MO")))
        return 3;
    if (id->script == "Hans" ||
        (id->script.empty() && (id->region == "CN" || id->region == "SG" || id->region.empty())))
        return 2;
    return std::nullopt;
}

// An ASCII byte, most of every message file, is set directly: decoding the whole catalogue
// one toolkit call a byte cost a Chinese interface's first frame several milliseconds.
void add_text_characters(ImFontGlyphRangesBuilder& builder, std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const auto b = static_cast<unsigned char>(*p);
        if (b == 0)
            return;
        if (b < 0x80) {
            builder.AddChar(static_cast<ImWchar>(b));
            ++p;
            continue;
        }
        unsigned int c = 0;
        const int len = ImTextCharFromUtf8(&c, p, end);
        if (len <= 0)
            return;
        builder.AddChar(static_cast<ImWchar>(c));
        p += len;
    }
}

void add_message_characters(ImFontGlyphRangesBuilder& builder, std::string_view language) {
    const bool pseudo = language == "en-XA";
    for (std::string_view tag :
         {pseudo ? std::string_view("en") : language, std::string_view("en")}) {
        for (const auto& [name, text] : i18n::assets::locale_sources(tag))
            add_text_characters(builder, text);
    }
    if (pseudo) {
        for (char32_t c = U'A'; c <= U'z'; ++c)
            builder.AddChar(static_cast<ImWchar>(i18n::pseudo::pseudo_char(c)));
    }
}

Installed install_from(ImGuiIO& io,
                       const Discovered& found,
                       std::string_view language,
                       float size_pixels,
                       std::span<const std::uint16_t> extra,
                       Coverage coverage) {
    Installed out;
    io.Fonts->Clear();
    const FontFile* sans = found.find(FAMILY_SANS);
    if (sans == nullptr) {
        io.Fonts->AddFontDefault();
        out.builtin = true;
        return out;
    }
    const std::optional<int> face = needs_cjk(language);
    // Han characters outside a CJK language take the forms of the system's language when that
    // is one, else the Simplified Chinese ones.
    std::optional<int> fallback_face;
    if (!face) {
        if (const auto sys = system_language())
            fallback_face = needs_cjk(*sys);
    }

    // The atlas is built before this returns, so the glyph ranges need only live until then.
    // Only what the interface itself draws is rasterised at start: the Latin-1 letters, the
    // characters of the language's messages, the signs and marks the program writes outside
    // them and the languages' own names. Every other character (a record's, a typed one, a file
    // name's) is asked for through the glyph demand and joins at the next build.
    ImVector<ImWchar> text_ranges;
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    add_message_characters(builder, language);
    for (char32_t c : INTERFACE_SYMBOLS)
        builder.AddChar(static_cast<ImWchar>(c));
    for (const i18n::LanguageName& l : i18n::SHIPPED_LANGUAGES)
        builder.AddText(l.name.data(), l.name.data() + l.name.size());
    // The coordinates' own numerals, which no message holds.
    using i18n::coordinates::CoordinateStyle;
    for (std::uint8_t n = 0; n < 25; ++n) {
        builder.AddText(i18n::coordinates::column_label(CoordinateStyle::Kanji, n).c_str());
        builder.AddText(i18n::coordinates::row_label(CoordinateStyle::Kanji, 25, n).c_str());
    }
    for (std::uint16_t c : extra)
        builder.AddChar(static_cast<ImWchar>(c));
    builder.BuildRanges(&text_ranges);
    // The whole coverage adds, to the interface font only, the blocks a text from outside may
    // bring before the glyph demand sees it: Latin Extended, general punctuation, arrows,
    // mathematical operators and shapes, and for Chinese, Japanese and Korean the language's
    // CJK ranges with the full-width forms and CJK punctuation.
    ImVector<ImWchar> full_ranges;
    if (coverage == Coverage::Whole) {
        static const ImWchar EXTRA[] = {0x0100, 0x024F, 0x2000, 0x206F, 0x2190, 0x21FF,
                                        0x2200, 0x22FF, 0x25A0, 0x25FF, 0};
        builder.AddRanges(EXTRA);
        if (face) {
            builder.AddRanges(cjk_ranges(io, *face));
            static const ImWchar CJK_PUNCT[] = {0x3000, 0x30FF, 0xFF00, 0xFFEF, 0};
            builder.AddRanges(CJK_PUNCT);
        }
    }
    builder.BuildRanges(&full_ranges);
    // The fixed-width and italic faces (logs, code, captions) are not on the first frame: it
    // gives them the Latin-1 letters, the signs and what the demand asked for, and the whole
    // atlas the texts' characters.
    ImVector<ImWchar> side_ranges;
    if (coverage == Coverage::Whole) {
        side_ranges = text_ranges;
    } else {
        ImFontGlyphRangesBuilder side;
        side.AddRanges(io.Fonts->GetGlyphRangesDefault());
        for (char32_t c : INTERFACE_SYMBOLS)
            side.AddChar(static_cast<ImWchar>(c));
        for (std::uint16_t c : extra)
            side.AddChar(static_cast<ImWchar>(c));
        side.BuildRanges(&side_ranges);
    }
    out.cjk_ranges = coverage == Coverage::Whole && face.has_value();
    out.coverage = coverage;

    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    const int cjk_face = face.value_or(fallback_face.value_or(2));
    // Rasterised at the size the zoomed interface shows; the sizes below are the unzoomed ones.
    const float baked = baked_scale(io.FontGlobalScale, size_pixels);
    auto add = [&](const FontFile& file, int face_no, bool merge, const ImWchar* ranges,
                   bool bold = false, float pixels = 0.0F) {
        ImFontConfig cfg;
        // The atlas's own for the call alone: the toolkit copies bytes it does not own, per face
        // and size (134 MB into fresh pages at every start); it frees none during the call, and
        // the mapped file, which outlives every atlas, is handed back as not its own at once.
        cfg.FontDataOwnedByAtlas = true;
        cfg.FontNo = face_no;
        cfg.MergeMode = merge;
        if (bold) {
            cfg.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
            std::snprintf(cfg.Name, sizeof cfg.Name, "%s", BOLD_NAME);
        }
        // The atlas only reads the bytes; the toolkit's signature takes them as mutable.
        ImFont* font = io.Fonts->AddFontFromMemoryTTF(
            const_cast<unsigned char*>(file.data), static_cast<int>(file.size),
            (pixels > 0.0F ? pixels : size_pixels) * baked, &cfg, ranges);
        ImFontConfig& added = io.Fonts->ConfigData.back();
        if (added.FontData != file.data) {  // a toolkit that copied anyway
            IM_FREE(added.FontData);
            added.FontData = const_cast<unsigned char*>(file.data);
        }
        added.FontDataOwnedByAtlas = false;
        return font;
    };
    // Merged faces only fill what the faces before them lack, so the symbols come before the
    // CJK face: its full-width shapes would stand out in a Latin line. The script faces fill in
    // only the characters of their own scripts that texts from outside asked for.
    std::vector<std::string_view> fallbacks(std::begin(SCRIPT_FAMILIES), std::end(SCRIPT_FAMILIES));
    fallbacks.push_back(FAMILY_SYMBOLS);
    const std::string_view proportional[] = {FAMILY_SANS};
    const std::vector<PresentFamily> chain =
        present_families(found, proportional, fallbacks, FAMILY_CJK, cjk_face);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        add(*chain[i].file, chain[i].face, i > 0, full_ranges.Data);
        if (chain[i].family == FAMILY_CJK)
            out.cjk_face = cjk_face;
    }
    // The same chain again at the small size the tables draw at: a glyph shrunk from the
    // interface size loses its one-pixel strokes (the hyphen-minus fell between two rows of
    // pixels and drew nothing), so every size the program writes at is rasterised at that size.
    for (const float small : SMALL_TEXT_SIZES) {
        const float pixels = small_size(size_pixels, small);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            ImFont* font =
                add(*chain[i].file, chain[i].face, i > 0, text_ranges.Data, false, pixels);
            if (i == 0) {
                ImFontConfig& cfg = io.Fonts->ConfigData.back();
                std::snprintf(cfg.Name, sizeof cfg.Name, "%s", SMALL_NAME);
                if (small == SMALL_TEXT_SIZE)
                    out.small = font;
            }
        }
    }
    if (found.find(FAMILY_MONO) != nullptr) {
        const std::string_view fixed[] = {FAMILY_MONO};
        fallbacks.insert(fallbacks.begin(), FAMILY_SANS);
        const std::vector<PresentFamily> mono_chain =
            present_families(found, fixed, fallbacks, FAMILY_CJK, cjk_face + CJK_MONO_FACE_OFFSET);
        for (std::size_t i = 0; i < mono_chain.size(); ++i) {
            ImFont* font = add(*mono_chain[i].file, mono_chain[i].face, i > 0, side_ranges.Data);
            if (i == 0) {
                // Its name finds it again in the built atlas (see `mono`).
                ImFontConfig& cfg = io.Fonts->ConfigData.back();
                std::snprintf(cfg.Name, sizeof cfg.Name, "%s", MONO_NAME);
                out.mono = font;
            }
        }
    }
    // The bold face (the board's text box types in it): the proportional chain again with the
    // characters of the texts, emboldened by the rasteriser.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        ImFont* font = add(*chain[i].file, chain[i].face, i > 0, text_ranges.Data, true);
        if (i == 0)
            out.bold = font;
    }
    if (found.find(FAMILY_ITALIC) != nullptr) {
        // Captions are the program's own texts: Noto Sans, the symbols and the CJK face fill in
        // what the italic face lacks (the minus sign among it). No script face is merged here:
        // each is read again at every rebuild of the atlas, which a frame waits for.
        const std::string_view slanted[] = {FAMILY_ITALIC};
        const std::string_view behind[] = {FAMILY_SANS, FAMILY_SYMBOLS};
        const std::vector<PresentFamily> italic_chain =
            present_families(found, slanted, behind, FAMILY_CJK, cjk_face);
        for (std::size_t i = 0; i < italic_chain.size(); ++i) {
            ImFont* font =
                add(*italic_chain[i].file, italic_chain[i].face, i > 0, side_ranges.Data);
            if (i == 0) {
                // Its name finds it again in the built atlas (see `italic`).
                ImFontConfig& cfg = io.Fonts->ConfigData.back();
                std::snprintf(cfg.Name, sizeof cfg.Name, "%s", ITALIC_NAME);
                out.italic = font;
            }
        }
    }
    if (!io.Fonts->Build()) {
        moriv::log::warn(LOG_TARGET, "the font atlas could not be built; using the built-in font");
        io.Fonts->Clear();
        io.Fonts->AddFontDefault();
        Installed builtin;
        builtin.builtin = true;
        return builtin;
    }
    // The toolkit multiplies a font's size by its scale and the interface scale: the baked
    // factor is taken out again, so that every size reads as at 100 % times the zoom.
    for (ImFont* font : io.Fonts->Fonts)
        font->Scale = 1.0F / baked;
    // The ranges end with this call; the built atlas no longer reads them, and a rebuild
    // without a new install falls back to the default ranges rather than to freed memory.
    for (ImFontConfig& cfg : io.Fonts->ConfigData)
        cfg.GlyphRanges = nullptr;
    return out;
}

ImFont* italic(const ImGuiIO& io) {
    if (io.Fonts == nullptr)
        return nullptr;
    for (ImFont* font : io.Fonts->Fonts) {
        if (font->ConfigData != nullptr && std::strcmp(font->ConfigData->Name, ITALIC_NAME) == 0)
            return font;
    }
    return nullptr;
}

Installed install(ImGuiIO& io, std::string_view language, float size_pixels, Coverage coverage) {
    ui::GlyphDemand& demand = ui::glyph_demand();
    const std::vector<std::uint16_t> extra = demand.extra();
    Installed out = install_from(io, discover(), language, size_pixels, extra, coverage);
    demand.built(atlas_characters(io));
    // One line per installation, which says whether the language draws in full and in which
    // regional forms.
    std::string line = "fonts for " + std::string(language) + ": ";
    line += out.builtin ? std::string("built-in font")
                        : "CJK face " +
                              (out.cjk_face ? std::to_string(*out.cjk_face) : std::string("none"));
    const std::vector<char32_t> missing =
        out.builtin ? std::vector<char32_t>{} : missing_glyphs(io, language);
    if (missing.empty() && !out.builtin) {
        line += "; every character of the messages has a glyph";
    } else if (!missing.empty()) {
        line += "; " + std::to_string(missing.size()) + " characters have no glyph:";
        for (std::size_t i = 0; i < missing.size() && i < 8; ++i) {
            char buf[16];
            std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(missing[i]));
            line += buf;
        }
    }
    moriv::log::info(LOG_TARGET, line);
    return out;
}

ImFont* mono(const ImGuiIO& io) {
    if (io.Fonts == nullptr)
        return nullptr;
    for (ImFont* font : io.Fonts->Fonts) {
        if (font->ConfigData != nullptr && std::strcmp(font->ConfigData->Name, MONO_NAME) == 0)
            return font;
    }
    return nullptr;
}

float small_size(float size_pixels, float small) {
    return std::round(size_pixels * small / INTERFACE_TEXT_SIZE);
}

float baked_scale(float zoom, float size_pixels) {
    const float wanted = std::isfinite(zoom) && zoom > 0.0F ? zoom : 1.0F;
    if (!(size_pixels > 0.0F) || !std::isfinite(size_pixels))
        return wanted;
    return std::min(wanted, std::max(1.0F, MAX_BAKED_TEXT_SIZE / size_pixels));
}

float atlas_scale(const ImGuiIO& io) {
    if (io.Fonts == nullptr || io.Fonts->Fonts.empty() || !(io.Fonts->Fonts[0]->Scale > 0.0F))
        return 1.0F;
    return 1.0F / io.Fonts->Fonts[0]->Scale;
}

ImFont* for_size(const ImGuiIO& io, float size) {
    ImFont* best = nullptr;
    float best_distance = 0.0F;
    for (ImFont* font : io.Fonts->Fonts) {
        const bool proportional =
            font == io.Fonts->Fonts[0] ||
            (font->ConfigData != nullptr && std::strcmp(font->ConfigData->Name, SMALL_NAME) == 0);
        if (!proportional || font->FontSize <= 0.0F || !(size > 0.0F))
            continue;
        // The ratio of the larger size to the smaller orders the fonts as the distance of the
        // sizes' logarithms does, without a logarithm for each font of each text drawn.
        const float distance = std::max(size / font->FontSize, font->FontSize / size);
        if (best == nullptr || distance < best_distance) {
            best = font;
            best_distance = distance;
        }
    }
    return best != nullptr ? best : ImGui::GetFont();
}

ImFont* bold_font(const ImGuiIO& io) {
    for (ImFont* font : io.Fonts->Fonts) {
        if (font->ConfigData != nullptr && std::string_view(font->ConfigData->Name) == BOLD_NAME)
            return font;
    }
    return nullptr;
}

std::vector<char32_t> missing_glyphs(const ImGuiIO& io, std::string_view language) {
    std::vector<char32_t> out;
    if (io.Fonts->Fonts.empty())
        return out;
    const ImFont* font = io.Fonts->Fonts[0];
    // The files are read as the atlas reads them, and each character is looked up once.
    const bool pseudo = language == "en-XA";
    ImFontGlyphRangesBuilder used;
    for (std::string_view tag :
         {pseudo ? std::string_view("en") : language, std::string_view("en")}) {
        for (const auto& [name, text] : i18n::assets::locale_sources(tag))
            add_text_characters(used, text);
    }
    for (unsigned c = 0x20; c <= 0xFFFF; ++c) {
        if (used.GetBit(c) && font->FindGlyphNoFallback(static_cast<ImWchar>(c)) == nullptr)
            out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

std::vector<std::uint16_t> atlas_characters(const ImGuiIO& io) {
    std::vector<std::uint16_t> out;
    if (io.Fonts->Fonts.empty())
        return out;
    const ImFont* font = io.Fonts->Fonts[0];
    out.reserve(static_cast<std::size_t>(font->Glyphs.Size));
    for (const ImFontGlyph& g : font->Glyphs)
        out.push_back(static_cast<std::uint16_t>(g.Codepoint));
    return out;
}

}  // namespace moriv::app::fonts
