#pragma once
// Test fixtures read from files: the project's corpus of real records and each library's data.
// A missing fixture is a test failure that names the file, never an exception or an abort, so
// a tree without its data says what is missing.
//
// Thread contract: free functions; call from the test's own thread (they report through gtest).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moriv::fixtures {

// The folder of real game records kept with the SGF library's tests
// (libs/sgf/tests/data/corpus), shared by every test that reads real records.
std::filesystem::path corpus_dir();

// The bytes of a file. A missing or unreadable file adds a failure naming it and gives nothing.
std::optional<std::string> read(const std::filesystem::path& path);

// The bytes of corpus_dir() / name, or empty text after a failure naming the file.
std::string corpus(std::string_view name);

// The regular files under folder whose extension is `extension` (".sgf"), sorted; with
// `recursive`, sub-folders too. A missing folder adds a failure naming it.
std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder,
                                            std::string_view extension,
                                            bool recursive);

}  // namespace moriv::fixtures
