#pragma once
// The interface fonts: Noto Sans for prose, Noto Sans Mono for fixed-width text, the
// regional face of Noto Sans CJK that the language in force asks for and Noto Sans Symbols 2
// for the shapes Noto Sans lacks, found once per process and handed to the toolkit's atlas
// with the glyphs of that language.
//
// Thread contract: `discover` may be called from any thread (it runs once; later callers wait
// for it and share its read-only result). `install` runs on the UI thread that owns the
// context, between frames (never while a frame is being built).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

namespace moriv::app::fonts {

// The font files, in load order, with their names in a shipped fonts folder.
inline constexpr std::string_view FAMILY_SANS = "NotoSans";
inline constexpr std::string_view FAMILY_MONO = "NotoSansMono";
// The italic face of Noto Sans, for captions.
inline constexpr std::string_view FAMILY_ITALIC = "NotoSans-Italic";
inline constexpr std::string_view FAMILY_CJK = "NotoSansCJK";
inline constexpr std::string_view FAMILY_SYMBOLS = "NotoSansSymbols2";
// The faces of other scripts, fallbacks behind Noto Sans and Noto Sans Mono for the names and
// texts of records in those scripts.
inline constexpr std::string_view SCRIPT_FAMILIES[] = {
    "NotoSansArabic", "NotoSansArmenian", "NotoSansBengali", "NotoSansEthiopic", "NotoSansGeorgian",
    "NotoSansHebrew", "NotoSansKhmer",    "NotoSansLao",     "NotoSansMyanmar",  "NotoSansSinhala",
    "NotoSansTamil",  "NotoSansTelugu",   "NotoSansThai"};

// Characters the interface draws itself, outside any message: the list's sort marks (small
// up and down triangles), the warning sign beside a bad value, the minus sign of signed
// scores, the dashes, ellipsis, times and bullet signs the panels write and the replacement
// character. Every installation carries their glyphs.
inline constexpr char32_t INTERFACE_SYMBOLS[] = {
    U'\u25B4', U'\u25BE', U'\u26A0', U'\u2212', U'\u2014', U'\u2026', U'\u00D7',
    U'\u00B7', U'\u2022', U'\u203A', U'\u00B1', U'\u25CF', U'\u2039', U'\uFFFD'};

// The interface font's size at a content scale of 1, and the smaller sizes texts are drawn at
// beside it: the tables' cells (SMALL_TEXT_SIZE), the legends' and the chart's labels. The
// atlas holds the proportional face at each of them.
inline constexpr float INTERFACE_TEXT_SIZE = 17.0F;
inline constexpr float SMALL_TEXT_SIZE = 13.0F;
inline constexpr float SMALL_TEXT_SIZES[] = {SMALL_TEXT_SIZE, 11.0F};

// A small size in pixels beside an interface font of `size_pixels`.
float small_size(float size_pixels, float small = SMALL_TEXT_SIZE);

// The largest size in pixels the interface font is baked at. A larger interface scale draws
// glyphs of this size enlarged: the atlas of a Chinese, Japanese or Korean interface holds
// thousands of glyphs, and baked at three times the size it would outgrow the graphics
// card's largest texture.
inline constexpr float MAX_BAKED_TEXT_SIZE = 2.0F * INTERFACE_TEXT_SIZE;

// The interface scale an atlas for an interface font of `size_pixels` is baked at when the
// interface is zoomed by `zoom`: the zoom itself (1 when it is not a positive number), at most
// what keeps the font within MAX_BAKED_TEXT_SIZE (never below 1).
float baked_scale(float zoom, float size_pixels);

// The interface scale the built atlas was baked at (1 without one).
float atlas_scale(const ImGuiIO& io);

// One font file mapped read-only into memory for the life of the process.
struct FontFile {
    std::string family;          // "NotoSans"
    std::filesystem::path path;  // where it was read from
    const unsigned char* data = nullptr;
    std::size_t size = 0;

    FontFile() = default;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile();
};

// Every font found, in load order (sans, mono, italic, the script faces, CJK, symbols); a
// family whose file is missing or unreadable is absent.
struct Discovered {
    std::vector<std::unique_ptr<FontFile>> files;
    const FontFile* find(std::string_view family) const;
};

// One family of a fallback chain that the discovered set holds: its name, its file and the
// face of that file to load.
struct PresentFamily {
    std::string_view family;
    const FontFile* file = nullptr;
    int face = 0;
};

// The families of a fallback chain that the discovered set holds, in chain order: the names of
// `first`, then those of `second`, then `last` when there is one. A name the set lacks is passed
// over (none held: an empty list). The CJK collection, which holds one face per script, gives
// `cjk_face`; every other family gives face 0.
std::vector<PresentFamily> present_families(const Discovered& found,
                                            std::span<const std::string_view> first,
                                            std::span<const std::string_view> second,
                                            std::optional<std::string_view> last,
                                            int cjk_face);

// The fonts folder: beside the executable's folder D, the first existing directory of
// D/../Resources/fonts, D/fonts, D/../share/moriv/fonts and the path written in D/fonts.path;
// none otherwise.
std::optional<std::filesystem::path> font_dir(const std::optional<std::filesystem::path>& exe);

// Where each family is looked for, in order: the fonts folder's file under its shipped name,
// then the files Debian's fonts-noto-core, fonts-noto-mono and fonts-noto-cjk install.
std::vector<std::filesystem::path> candidates(std::string_view family,
                                              const std::optional<std::filesystem::path>& dir);

// Reads every family from the first candidate that reads. Logs one warning per family that
// is missing, saying that its script falls back to the toolkit's built-in font.
Discovered discover_in(const std::optional<std::filesystem::path>& dir);

// discover_in(font_dir(the running executable)), once per process.
const Discovered& discover();

// The regional face of the CJK collection for a language: 0 Japanese, 1 Korean, 2 Simplified
// Chinese, 3 Traditional Chinese; none for every other language.
std::optional<int> needs_cjk(std::string_view language);

// How much an installation rasterises. The first frame needs only what the interface itself
// writes (`FirstFrame`); `Whole` adds, to the interface font, the blocks texts from outside
// may bring before the glyph demand sees them (see install_from). The window starts with the
// first and builds the whole atlas between its first two frames. The first frame's fixed-width
// and italic faces hold only the Latin-1 letters, the interface's signs and the demand's
// characters.
enum class Coverage : std::uint8_t { FirstFrame, Whole };

// What install put into the atlas, for tests and the log.
struct Installed {
    Coverage coverage = Coverage::Whole;
    bool builtin = false;         // no Noto Sans file: the toolkit's own font
    std::optional<int> cjk_face;  // the CJK face merged, when one was
    bool cjk_ranges = false;      // the language's whole CJK ranges (not only its texts)
    ImFont* mono = nullptr;       // the fixed-width font, when Noto Sans Mono was found
    ImFont* bold = nullptr;       // Noto Sans in bold
    ImFont* small = nullptr;      // Noto Sans at the tables' size (see `small_size`)
    ImFont* italic = nullptr;     // the italic font, when Noto Sans Italic was found
};

// The proportional font of the built atlas baked nearest the size in pixels (the interface
// size or a small one), the current font when the atlas has neither. Text drawn at a size
// is drawn with this font, so that its glyphs keep the strokes they were rasterised with.
ImFont* for_size(const ImGuiIO& io, float size);

// The atlas's bold face, none with the toolkit's own font.
ImFont* bold_font(const ImGuiIO& io);

// Adds to `builder` the characters of UTF-8 text as the toolkit's AddText reads it up to its
// first NUL byte, with the toolkit's decoder (a bad sequence gives U+FFFD).
void add_text_characters(ImFontGlyphRangesBuilder& builder, std::string_view text);

// Adds to `builder` every character of the language's messages: those of its own message files
// and of English's behind them, as the toolkit's AddText reads each file, and for the
// pseudo-language en-XA its accented letters.
void add_message_characters(ImFontGlyphRangesBuilder& builder, std::string_view language);

// Rebuilds the atlas's font definitions for the language, each with the same characters: the
// Latin-1 letters, every character of the language's messages, the interface's own signs
// (INTERFACE_SYMBOLS), the shipped languages' own names, the coordinates' numerals and `extra`,
// the characters met in texts from outside (see ui/glyph_demand.h). Noto Sans at `size_pixels`
// with the script faces, the symbols and the CJK face of the language (or of the system's
// language) merged behind it; the same chain at each of the SMALL_TEXT_SIZES; Noto Sans Mono with
// the same fallbacks; a bold Noto Sans; Noto Sans Italic (the CJK face behind it for Chinese,
// Japanese and Korean). With `Coverage::Whole` the interface font also takes Latin Extended,
// general punctuation, arrows, mathematical operators and shapes, and for Chinese, Japanese and
// Korean the language's CJK ranges. A character first met later is asked for through the glyph
// demand and joins at the next build. Every face is baked at its size × the interface scale in
// force (`io.FontGlobalScale`, bounded by `baked_scale`), so that zoomed text is drawn from
// glyphs rasterised at the size it is shown at; each font's own scale keeps the toolkit's font
// size at `size_pixels` × the interface scale. Falls back to the toolkit's own font when Noto Sans
// is missing. Builds the atlas before it returns (the backend then only uploads it). The font
// bytes stay owned by the discovered set, never copied into the atlas.
Installed install_from(ImGuiIO& io,
                       const Discovered& found,
                       std::string_view language,
                       float size_pixels,
                       std::span<const std::uint16_t> extra = {},
                       Coverage coverage = Coverage::Whole);

// install_from(io, discover(), ..., the characters asked for so far), then tells the glyph
// demand which characters the atlas now has.
Installed install(ImGuiIO& io,
                  std::string_view language,
                  float size_pixels,
                  Coverage coverage = Coverage::Whole);

// The italic font of the built atlas, or none when its face was not found (captions are then
// set upright).
ImFont* italic(const ImGuiIO& io);

// The fixed-width font of the built atlas, or none when its face was not found (code is then
// set in the proportional font).
ImFont* mono(const ImGuiIO& io);

// The characters the proportional font of the built atlas has a glyph for.
std::vector<std::uint16_t> atlas_characters(const ImGuiIO& io);

// The characters of the language's messages (those of its own files, and English's behind
// them) that the built atlas's proportional font draws only as the fallback glyph.
std::vector<char32_t> missing_glyphs(const ImGuiIO& io, std::string_view language);

}  // namespace moriv::app::fonts
