#pragma once
// The message files compiled into the program, as (relative path, text) pairs sorted by path.
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace moriv::app::i18n::assets {

struct EmbeddedFile {
    std::string_view path;  // "en/files.ftl"
    std::string_view text;
};

// Every embedded file, sorted by path byte-wise (generated at build time).
std::span<const EmbeddedFile> files();

// Every embedded path, in table order.
std::vector<std::string_view> file_names();

std::optional<std::string_view> get(std::string_view path);

// Every file of one language as (file name, text), sorted by file name.
std::vector<std::pair<std::string_view, std::string_view>> locale_sources(std::string_view tag);

}  // namespace moriv::app::i18n::assets
