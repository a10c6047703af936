#pragma once
// Where an open record came from when it is not a file of its own: read from a file of another
// format, pasted, or served by a Go server. The document keeps it for its title and for where
// Save asks to write; a recovery copy keeps it to restore the same title.
//
// Thread contract: values; any thread.
#include <filesystem>
#include <string>
#include <variant>

namespace moriv::app::document {

namespace origin {
struct Imported {
    std::filesystem::path path;
    bool operator==(const Imported&) const = default;
};

struct Pasted {
    bool operator==(const Pasted&) const = default;
};

struct Server {
    std::string server;
    std::string black;
    std::string white;
    bool operator==(const Server&) const = default;
};
}  // namespace origin

using Origin = std::variant<origin::Imported, origin::Pasted, origin::Server>;

}  // namespace moriv::app::document
