/*
 * Searches the embedded file table by path or by language folder. The views handed out point at
 * the table's own entries, so only the lists around them are built anew.
 */
#include "i18n/assets.h"

#include <algorithm>
#include <string>

namespace moriv::app::i18n::assets {

std::vector<std::string_view> file_names() {
    std::vector<std::string_view> out;
    for (const auto& f : files())
        out.push_back(f.path);
    return out;
}

std::optional<std::string_view> get(std::string_view path) {
    std::string wanted(path);
    // The table's paths use forward slashes, so a backslash path is converted before the
    // comparison.
    std::replace(wanted.begin(), wanted.end(), '\\', '/');
    auto all = files();
    // The binary search relies on the table's byte-wise order.
    auto it =
        std::lower_bound(all.begin(), all.end(), wanted,
                         [](const EmbeddedFile& f, const std::string& p) { return f.path < p; });
    if (it == all.end() || it->path != wanted)
        return std::nullopt;
    return it->text;
}

std::vector<std::pair<std::string_view, std::string_view>> locale_sources(std::string_view tag) {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (const auto& f : files()) {
        // The slash must follow the tag directly, so "zh" does not take the files of "zh-Hant/".
        if (f.path.size() > tag.size() && f.path.substr(0, tag.size()) == tag &&
            f.path[tag.size()] == '/') {
            out.emplace_back(f.path.substr(tag.size() + 1), f.text);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace moriv::app::i18n::assets
