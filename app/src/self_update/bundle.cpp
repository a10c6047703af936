#include "self_update/bundle.h"

#include <string_view>
#include <system_error>

namespace moriv::app::self_update {
namespace {

constexpr std::string_view PROGRAM = "moriv";

bool is_file(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Walks the listing to its first entry that `qualifies`; a failed step ends the walk.
template <typename Qualifies>
std::optional<std::filesystem::path> first(std::filesystem::directory_iterator listing,
                                           Qualifies qualifies) {
    std::error_code ec;
    for (auto it = std::move(listing); it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (ec)
            return std::nullopt;
        if (qualifies(it->path()))
            return it->path();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> find_program_folder(
    std::filesystem::directory_iterator listing) {
    return first(std::move(listing), [](const std::filesystem::path& entry) {
        // A link is never the program folder: it could name the unpacking folder itself, which
        // the swap would then turn into a link with no program behind it.
        std::error_code ec;
        return std::filesystem::is_directory(std::filesystem::symlink_status(entry, ec)) &&
               is_file(entry / PROGRAM);
    });
}

std::optional<std::filesystem::path> find_app_bundle(std::filesystem::directory_iterator listing) {
    return first(std::move(listing), [](const std::filesystem::path& entry) {
        return entry.extension() == ".app" && is_file(entry / "Contents" / "MacOS" / PROGRAM);
    });
}

}  // namespace moriv::app::self_update
