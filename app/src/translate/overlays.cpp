#include "translate/overlays.h"

#include <algorithm>
#include <system_error>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "i18n/i18n.h"

namespace moriv::app::translate {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOG_TARGET = "moriv_app::translate";

}  // namespace

std::optional<fs::path> translations_folder(const std::optional<fs::path>& settings_path) {
    if (!settings_path || settings_path->empty())
        return std::nullopt;
    return settings_path->parent_path() / "translations";
}

std::vector<std::string> list_overlays(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return out;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        const fs::path name = it->path().filename();
        const std::string text = moriv::text::sanitize_utf8(moriv::text::path_to_utf8(name));
        const auto dot = text.rfind('.');
        if (dot == std::string::npos || dot == 0 || text.substr(dot + 1) != "ftl")
            continue;
        out.push_back(text.substr(0, dot));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::pair<std::string, std::string>> load_overlays(const std::vector<std::string>& tags,
                                                               const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& tag : tags) {
        const auto canonical = i18n::canonical_tag(tag);
        if (!canonical)
            continue;
        i18n::overlay::ReadResult r = i18n::overlay::read(folder, tag);
        switch (r.state) {
            case i18n::overlay::ReadResult::State::Read: {
                // Only the messages the program has are handed on: the others would never
                // show, and a file of many of them would hold their memory.
                i18n::overlay::Unmatched unmatched;
                const i18n::overlay::Document doc =
                    i18n::overlay::parse_known(r.text, i18n::english_has, unmatched);
                if (unmatched.count == 0) {
                    out.emplace_back(*canonical, std::move(r.text));
                    break;
                }
                moriv::log::warn(LOG_TARGET, "the translation overlay " + tag + ".ftl: " +
                                                 i18n::overlay::unmatched_text(unmatched) +
                                                 "; they are not used");
                out.emplace_back(*canonical, i18n::overlay::serialize(doc));
                break;
            }
            case i18n::overlay::ReadResult::State::Missing:
                break;
            case i18n::overlay::ReadResult::State::SetAside:
                moriv::log::warn(LOG_TARGET, "the translation overlay " + tag +
                                                 ".ftl does not read; it was set aside as " +
                                                 moriv::text::path_to_utf8(r.aside));
                break;
            case i18n::overlay::ReadResult::State::Stuck:
                moriv::log::warn(LOG_TARGET, "the translation overlay " + tag +
                                                 ".ftl does not read and could not be set aside; "
                                                 "it is left as it is and not used");
                break;
        }
    }
    return out;
}

std::size_t reload(const fs::path& folder) {
    auto overlays = load_overlays(list_overlays(folder), folder);
    const std::size_t n = overlays.size();
    i18n::set_overlays(overlays);
    return n;
}

Result<void, i18n::overlay::OverlayError> remove_language_file(const fs::path& folder,
                                                               std::string_view tag) {
    const fs::path file = i18n::overlay::file_of(folder, tag);
    std::error_code ec;
    fs::remove(file, ec);
    if (ec)
        return fail(i18n::overlay::OverlayError{i18n::overlay::OverlayError::Step::Write,
                                                moriv::text::path_to_utf8(file), ec.message(),
                                                ec.value()});
    return {};
}

std::string language_file_text(const fs::path& folder, std::string_view tag) {
    const fs::path file = i18n::overlay::file_of(folder, tag);
    if (!file.has_parent_path())
        return {};
    return moriv::text::sanitize_utf8(moriv::text::path_to_utf8(file.parent_path()));
}

}  // namespace moriv::app::translate
