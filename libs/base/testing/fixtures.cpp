/*
 * Finds and reads test data, turning file system trouble into GoogleTest failures while the caller
 * carries on with an empty result. The error_code overloads are used throughout because the plain
 * ones would throw.
 */
#include "moriv/testing/fixtures.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <gtest/gtest.h>

namespace moriv::fixtures {

namespace fs = std::filesystem;

fs::path corpus_dir() {
    return fs::path(MORIV_CORPUS_DIR);
}

std::optional<std::string> read(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        ADD_FAILURE() << "missing test fixture: " << path.string();
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // A file that exists but cannot be opened is caught here, since the failed open leaves the
    // stream neither good nor at its end.
    if (!in.good() && !in.eof()) {
        ADD_FAILURE() << "unreadable test fixture: " << path.string();
        return std::nullopt;
    }
    return s.str();
}

std::string corpus(std::string_view name) {
    // The empty text looks like that of an empty file; only the recorded failure tells them apart.
    return read(corpus_dir() / name).value_or("");
}

std::vector<fs::path> files_in(const fs::path& folder, std::string_view extension, bool recursive) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        ADD_FAILURE() << "missing test fixture folder: " << folder.string();
        return out;
    }
    auto take = [&](const fs::directory_entry& e) {
        std::error_code entry_ec;
        // The extension is compared with its dot and by exact case, so "sgf" or ".SGF" does not
        // match "game.sgf".
        if (e.is_regular_file(entry_ec) && e.path().extension() == extension)
            out.push_back(e.path());
    };
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            take(*it);
    } else {
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            take(*it);
    }
    // An error midway stops the listing and fails the test, but the files found so far are still
    // returned.
    if (ec)
        ADD_FAILURE() << "cannot list test fixture folder " << folder.string() << ": "
                      << ec.message();
    // Directory order is unspecified; sorting gives tests the same order on every run.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace moriv::fixtures
