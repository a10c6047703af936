// Engine and component archives as downloaded (the first byte picks the reader: an engine
// zip, a component zip or a component tar.xz): whatever the bytes, nothing is written
// outside the folder they unpack into, no more than the limit is written, and an engine that
// unpacks has its program in place and executable.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "moriv/engine/unpack.h"

#include "manifest_oracle.h"

namespace {

namespace fs = std::filesystem;

std::uint64_t bytes_under(const fs::path& folder) {
    std::uint64_t total = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec))
            total += it->file_size(ec);
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::engine;
    if (size == 0)
        return 0;
    static const fs::path root =
        fs::temp_directory_path() / ("moriv-unpack-fuzz-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(root, ec);
    const fs::path folder = root / "in" / "engine";
    fs::create_directories(folder);
    const fs::path archive = root / "archive";
    if (std::FILE* f = std::fopen(archive.c_str(), "wb")) {
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    }
    const std::uint64_t limit = install::unpack_limit(size);
    const int kind = data[0] % 3;
    if (kind == 0) {
        const auto r = install::unpack_engine(archive, folder, "katago", limit);
        if (r) {
            struct stat st {};

            fuzz::check(::stat((folder / "katago.exe").c_str(), &st) == 0 &&
                        (st.st_mode & 0777) == 0755);
        }
    } else {
        const std::vector<manifest::ComponentFile> files = {{"lib/a.so", "a.so", "00"},
                                                            {"b.dll", "b.dll", "11"}};
        (void)component::unpack_files(kind == 1, archive, files, folder, limit);
        // A listed file is written only when its digest matches, which these cannot.
        fuzz::check(!fs::exists(folder / "a.so") && !fs::exists(folder / "b.dll"));
    }
    // Only the folder and the archive: nothing beside them or above them.
    std::size_t entries = 0;
    for (const auto& e : fs::directory_iterator(root)) {
        fuzz::check(e.path() == archive || e.path() == root / "in");
        ++entries;
    }
    fuzz::check(entries == 2);
    for (const auto& e : fs::directory_iterator(root / "in"))
        fuzz::check(e.path() == folder);
    fuzz::check(bytes_under(folder) <= limit);
    fs::remove_all(root, ec);
    return 0;
}
