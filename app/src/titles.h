#pragma once
// The document's names in the window's title and at the menu bar's end, and the name a file
// is shown by there, in the warnings of a drop and in the notice of an import.
//
// Thread contract: UI thread only (reads the message catalogue); `file_display_name` is pure.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "document.h"

namespace moriv::app::titles {

// The path's last component as text (ill-formed UTF-8 replaced), or the whole path when it
// has none.
std::string file_display_name(const std::filesystem::path& path);

// "files-title" with the document's kind and names; "[files-title]" without the message.
std::string document_title(const document::Document& doc);
std::string window_title(const document::Document& doc, bool modified);
std::string bar_title(const document::Document& doc, bool modified);

// Where the document lives: its file, the file it was imported from, or its server game
// ("servers-record-label"); none for a pasted or untitled game.
std::optional<std::string> source_label(const document::Document& doc);
std::string server_record_label(std::string_view server,
                                std::string_view black,
                                std::string_view white);

}  // namespace moriv::app::titles
