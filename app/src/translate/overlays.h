#pragma once
// The translations folder beside the settings file: which overlay files it holds, reading
// them for the message catalogue, and removing a language's file.
//
// Thread contract: UI thread only (start-up, and the translation window's save, revert and
// reload), one call at a time.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moriv/base/result.h"

#include "i18n/overlay.h"

namespace moriv::app::translate {

// The folder "translations" beside the settings file; none without a settings file.
std::optional<std::filesystem::path> translations_folder(
    const std::optional<std::filesystem::path>& settings_path);

// The names without ".ftl" of the folder's files whose extension is exactly "ftl", sorted by
// their bytes; a folder that cannot be read lists as empty.
std::vector<std::string> list_overlays(const std::filesystem::path& folder);

// (language tag in its canonical form, FTL text) of each listed name that is a language tag
// and whose file reads and parses; a damaged file is set aside and gives nothing. The text
// holds only the messages English has: the others are left out, and the log says how many
// and names the first few.
std::vector<std::pair<std::string, std::string>> load_overlays(const std::vector<std::string>& tags,
                                                               const std::filesystem::path& folder);

// Lists and loads the folder's overlays and hands them to the catalogue, which rebuilds its
// chain: an edit on disk shows from the next frame. Returns how many languages have one.
std::size_t reload(const std::filesystem::path& folder);

// Deletes the language's file; a file that is not there counts as deleted.
Result<void, i18n::overlay::OverlayError> remove_language_file(const std::filesystem::path& folder,
                                                               std::string_view tag);

// The folder that holds the language's file (the translations folder itself) as text, with
// bytes that are not UTF-8 replaced; empty when the file's path has no parent.
std::string language_file_text(const std::filesystem::path& folder, std::string_view tag);

}  // namespace moriv::app::translate
