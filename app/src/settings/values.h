#pragma once
// The settings' small values: the enums and plain records that code far from the settings file
// names (a panel's line style, the browser's sort key, a surface's fill, a colour), and the
// names of the sections, so that such code need not include the whole record (settings.h).
//
// Plain values; any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace moriv::app::settings {

struct Settings;
struct UiSection;
struct NewGamePrefs;
// The settings' own record of a board area's view (settings.h), not the board's view model.
struct BoardView;  // NOLINT(bugprone-forward-declaration-namespace)
struct AreaJson;
struct SavedLayout;

// What a candidate marker's slot shows; its values and the record of the seven slots are in
// candidate_text.h, which a file that names a value includes.
enum class TextField : std::uint8_t;
struct CandidateText;

// ---- display -------------------------------------------------------------------------

enum class TreeLineStyle : std::uint8_t { Curved, Manhattan, Straight, Angled };
enum class AnimationStyle : std::uint8_t {
    Rainbow,
    BlueWave,
    Solid,
    Pulse,
    SolidGray,
    SolidGreen,
    GrayWave,
    GrayPulse,
    GreenWave,
    GreenPulse,
};
enum class LabelSequence : std::uint8_t { Upper, Lower, Iroha, Hangul, Numbers };
enum class Renderer : std::uint8_t { Auto, Opengl, Gpu };

// Where a background picture comes from: stored as {"file": "<path>"}.
struct ImageSource {
    std::filesystem::path file;
    bool operator==(const ImageSource&) const = default;
};

// The fill of a surface: a colour text, a picture, tiling and opacity.
struct Background {
    std::optional<std::string> color;
    std::optional<ImageSource> image;
    bool tile = false;
    float opacity = 1.0F;
    bool operator==(const Background&) const = default;
};

// A colour of the toolkit's 8-bit form, its channels already multiplied by alpha.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Rgba8&) const = default;
};

// ---- the file browser and the experience level ------------------------------------------

enum class ViewMode : std::uint8_t { List, Thumbnails };
enum class SortKey : std::uint8_t { Name, Size, Black, White, Result, Date, Network, Modified };
enum class Experience : std::uint8_t { Simple, Advanced, Developer };

}  // namespace moriv::app::settings
