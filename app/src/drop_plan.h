#pragma once
// What a drop of files on the main window does: the first file opens when it is a game record,
// a folder or some other file gets a warning instead, and a warning names how many more files
// were dropped and left unopened. Also what the window says while files hover over it.
//
// Thread contract: UI thread only (reads the message catalogue); pure of application state.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace moriv::app::drops {

// One dropped path, as the drop step found it on disk.
struct Dropped {
    std::filesystem::path path;
    bool is_folder = false;
};

// What a drop does: the record to open (none when the first file is refused) and the
// warnings to show, in order.
struct DropPlan {
    std::optional<std::filesystem::path> open;
    std::vector<std::string> warnings;
};

DropPlan plan(const std::vector<Dropped>& dropped);

// What the window says while files hover over it: "files-drop-open" for a record (true: a drop
// opens it) or "files-drop-not-a-record", for the first file; none when nothing hovers.
struct HoverText {
    std::string text;
    bool opens = false;
};

std::optional<HoverText> drop_hover_text(const std::vector<std::filesystem::path>& hovering);

}  // namespace moriv::app::drops
