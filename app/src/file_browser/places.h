#pragma once
// The places at the left of the file browser: recent folders of the browser's kind, the
// user's standard folders, and the drives.
//
// Thread contract: `build_places` reads the file system and the environment (UI thread, once
// when the browser opens); the rest are pure.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace moriv::app::file_browser {

enum class PlaceIcon : std::uint8_t {
    Home,
    Desktop,
    Documents,
    Downloads,
    Music,
    Pictures,
    Videos,
    Folder,
    Drive
};

struct Place {
    std::string label;
    std::filesystem::path path;
    PlaceIcon icon = PlaceIcon::Folder;
    bool operator==(const Place&) const = default;
};

struct Places {
    std::vector<Place> recent;
    std::vector<Place> system;
    std::vector<Place> drives;
};

// The standard folders named in a user-dirs.dirs text (XDG_DESKTOP_DIR="$HOME/Desktop", …):
// parsed, never run; only "$HOME/…" and absolute values count. Keyed by the icon.
struct UserDirs {
    std::optional<std::filesystem::path> desktop;
    std::optional<std::filesystem::path> documents;
    std::optional<std::filesystem::path> downloads;
    std::optional<std::filesystem::path> music;
    std::optional<std::filesystem::path> pictures;
    std::optional<std::filesystem::path> videos;
};

UserDirs parse_user_dirs(std::string_view text, const std::filesystem::path& home);

// One Place per drive root ("/" is "Computer"; "C:\" is "C:").
std::vector<Place> place_labels(std::span<const std::filesystem::path> roots);

// The three lists: recent folders (most recent first, at most eight, only folders that still
// exist), Home and the standard folders that the user's folder list names, exist and are not
// home (one it leaves unset is left out, not guessed), and the drives.
Places build_places(std::span<const std::filesystem::path> recent_folders);

}  // namespace moriv::app::file_browser
