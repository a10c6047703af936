// Update archives as they arrive: unpacked into a folder of their own inside a fenced parent.
// Whatever the bytes, nothing may appear beside the folder (the fence stays as it was), and
// every link that was written must point inside the folder; an unpack that succeeds wrote
// every file it lists whole.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "self_update/stage.h"

namespace {

namespace fs = std::filesystem;

bool inside(const fs::path& folder, const fs::path& link) {
    std::error_code ec;
    const fs::path to = fs::read_symlink(link, ec);
    if (ec || to.has_root_path())
        return false;
    const fs::path resolved = (link.parent_path() / to).lexically_normal();
    const fs::path rel = resolved.lexically_relative(folder.lexically_normal());
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root =
        fs::temp_directory_path() / ("moriv-stage-fuzz-" + std::to_string(::getpid()));
    const fs::path fence = root / "fence";
    const fs::path folder = fence / "staging";
    const fs::path archive = root / "download.tar.gz";
    std::error_code ec;
    fs::remove_all(fence, ec);
    fs::create_directories(folder, ec);
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto listed = moriv::app::self_update::unpack_tarball(archive, folder);
    // An unpack that says it is whole is: every file it lists has the size it lists.
    if (listed) {
        for (const auto& f : *listed) {
            if (fs::file_size(folder / f.path, ec) != f.size || ec)
                std::abort();
        }
    }
    // Only the staging folder lies in the fence, and only inside links were made in it.
    for (const auto& entry : fs::directory_iterator(fence)) {
        if (entry.path() != folder)
            std::abort();
    }
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        if (it->is_symlink(ec) && !inside(folder, it->path()))
            std::abort();
    }
    if (fs::exists(root / "x") || fs::exists(fs::temp_directory_path() / "moriv-fuzz-escaped"))
        std::abort();
    return 0;
}
