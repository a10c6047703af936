#pragma once
// The document's names in the window's title and at the menu bar's end.
//
// Thread contract: UI thread only (reads the message catalogue).
#include <filesystem>
#include <string>

#include "document.h"

namespace moriv::app::titles {

// How a path is named in titles: its last component, or the whole path when it has none.
std::string path_name(const std::filesystem::path& path);

// "files-title" with the document's kind and names; "[files-title]" without the message.
std::string document_title(const document::Document& doc);
std::string window_title(const document::Document& doc, bool modified);
std::string bar_title(const document::Document& doc, bool modified);

}  // namespace moriv::app::titles
