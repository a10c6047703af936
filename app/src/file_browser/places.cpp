/*
 * Turns recent folders, the environment and the text of user-dirs.dirs into labelled places.
 * `build_places` drives the rest: it filters the recent folders, takes the home folder from
 * `HOME`, reads the folder list and hands its text to `parse_user_dirs`, which passes the part of
 * each line after `=` to `dir_value`. The parser never touches the disk, so whether a named folder
 * exists is tested only afterwards. A folder that fails a test is left out without an error.
 */
#include "file_browser/places.h"

#include <cstdlib>
#include <system_error>

#include "moriv/base/atomic_file.h"

#include "file_browser/entries.h"
#include "i18n/i18n.h"

namespace moriv::app::file_browser {
namespace {

constexpr std::size_t MAX_RECENT = 8;
constexpr std::uint64_t USER_DIRS_LIMIT = 64 * 1024;

// The error-code overload does not throw: a path that is missing or cannot be read answers false.
// Links are followed, so a link to a folder counts as one.
bool is_folder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

// The value of one line: "…" with $HOME/ at its start or an absolute path; none otherwise.
std::optional<std::filesystem::path> dir_value(std::string_view value,
                                               const std::filesystem::path& home) {
    // The size test comes first because a lone quote is both front and back, and the count `size()
    // - 2` below would then wrap around.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return std::nullopt;
    value = value.substr(1, value.size() - 2);
    // Backslash escapes the next character, as the shell quoting these files use does.
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (value[i] == '\\' && i + 1 < value.size())
            ++i;
        text.push_back(value[i]);
    }
    constexpr std::string_view HOME = "$HOME";
    if (text.starts_with(HOME)) {
        std::string_view rest = std::string_view(text).substr(HOME.size());
        if (rest.empty())
            return home;
        // Only a whole `$HOME` counts: `$HOMEwork/x` leaves `work/x` here and is refused.
        if (rest.front() != '/')
            return std::nullopt;
        // The slash is cut off because joining an absolute path would replace `home`. With home
        // `/home/u`, `$HOME/Music` gives `/home/u/Music`.
        return home / std::filesystem::path(rest.substr(1));
    }
    if (!text.empty() && text.front() == '/')
        return std::filesystem::path(text);
    return std::nullopt;
}

}  // namespace

UserDirs parse_user_dirs(std::string_view text, const std::filesystem::path& home) {
    UserDirs dirs;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read: `end` is then npos, the line takes all that
        // remains, and the emptied text ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, eq);
        auto value = dir_value(line.substr(eq + 1), home);
        if (!value)
            continue;
        // When a key occurs twice, the later valid value wins; a later line with a refused value
        // has already been skipped and leaves the earlier one standing.
        if (key == "XDG_DESKTOP_DIR")
            dirs.desktop = value;
        else if (key == "XDG_DOCUMENTS_DIR")
            dirs.documents = value;
        else if (key == "XDG_DOWNLOAD_DIR")
            dirs.downloads = value;
        else if (key == "XDG_MUSIC_DIR")
            dirs.music = value;
        else if (key == "XDG_PICTURES_DIR")
            dirs.pictures = value;
        else if (key == "XDG_VIDEOS_DIR")
            dirs.videos = value;
    }
    return dirs;
}

std::vector<Place> place_labels(std::span<const std::filesystem::path> roots) {
    std::vector<Place> out;
    for (const auto& root : roots) {
        Place p;
        p.path = root;
        p.icon = PlaceIcon::Drive;
        const std::string text = root.string();
        if (text == "/") {
            p.label = i18n::tr("files-place-computer");
        } else if (!text.empty() && text.back() != '\\' && text.back() != '/' &&
                   !root.filename().empty()) {
            // A drive root ("C:\\") ends in its separator and has no name of its own.
            p.label = display_name(root);
        } else {
            // The label is the whole path without its closing separators: `/mnt/disk/` is shown as
            // `/mnt/disk`, while `path` keeps the root as given.
            std::string label = text;
            while (!label.empty() && (label.back() == '\\' || label.back() == '/'))
                label.pop_back();
            p.label = std::move(label);
        }
        out.push_back(std::move(p));
    }
    return out;
}

Places build_places(std::span<const std::filesystem::path> recent_folders) {
    Places places;
    for (const auto& folder : recent_folders) {
        // Counts the folders accepted, not those looked at, so vanished folders use up no slot: if
        // the first three of ten are gone, the other seven are listed.
        if (places.recent.size() == MAX_RECENT)
            break;
        if (!is_folder(folder))
            continue;
        places.recent.push_back({display_name(folder), folder, PlaceIcon::Folder});
    }
    const char* home_env = std::getenv("HOME");
    // Without an absolute `HOME` neither Home nor the standard folders are listed; the drives
    // still are.
    if (home_env != nullptr && home_env[0] == '/') {
        const std::filesystem::path home(home_env);
        places.system.push_back({i18n::tr("files-place-home"), home, PlaceIcon::Home});
        std::filesystem::path config = home / ".config";
        // An empty or relative value is ignored and `.config` under home stays in use.
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/')
            config = xdg;
        UserDirs dirs;
        if (auto text = files::read_file(config / "user-dirs.dirs", USER_DIRS_LIMIT))
            dirs = parse_user_dirs(*text, home);
        // Holds pointers into `dirs`, which must outlive the loop; the order of the rows is the
        // order shown.
        const std::pair<const std::optional<std::filesystem::path>*,
                        std::pair<PlaceIcon, const char*>>
            standard[] = {
                {&dirs.desktop, {PlaceIcon::Desktop, "files-place-desktop"}},
                {&dirs.documents, {PlaceIcon::Documents, "files-place-documents"}},
                {&dirs.downloads, {PlaceIcon::Downloads, "files-place-downloads"}},
                {&dirs.music, {PlaceIcon::Music, "files-place-music"}},
                {&dirs.pictures, {PlaceIcon::Pictures, "files-place-pictures"}},
                {&dirs.videos, {PlaceIcon::Videos, "files-place-videos"}},
            };
        for (const auto& [dir, what] : standard) {
            if (!*dir || **dir == home || !is_folder(**dir))
                continue;
            // Catches other spellings of home that the path comparison misses: `$HOME/` yields
            // `/home/u/`, which differs from `/home/u` as a path but is the same folder. If the
            // check fails it answers false and the folder is kept.
            std::error_code ec;
            if (std::filesystem::equivalent(**dir, home, ec))
                continue;
            places.system.push_back({i18n::tr(what.second), **dir, what.first});
        }
    }
    const std::filesystem::path roots[] = {"/"};
    places.drives = place_labels(roots);
    return places;
}

}  // namespace moriv::app::file_browser
