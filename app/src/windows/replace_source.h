#pragma once
// What a record waiting behind "Replace this game?" is, as the question names it. Light on
// purpose: the App's state holds it.
//
// Thread contract: plain values, no thread of their own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace moriv::app::windows {

// What a pending replacement would put in place of the open game.
enum class ReplaceOrigin : std::uint8_t {
    Pasted,
    OpenedFile,
    ServerGame,
    TrainingGame,
    NewGame,
    Restored
};

struct ReplaceSource {
    ReplaceOrigin origin = ReplaceOrigin::OpenedFile;
    std::optional<std::filesystem::path> path;  // a file
    std::string server;                         // a downloaded game
    std::string black;
    std::string white;
    // A paste the reader had to salvage: its warnings gathered into one line.
    std::optional<std::string> paste_warnings;
    std::size_t nodes = 0;  // nodes of the incoming tree
    std::size_t moves = 0;  // nodes of its main line, the root included, minus one
};

}  // namespace moriv::app::windows
