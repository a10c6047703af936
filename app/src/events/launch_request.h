#pragma once
// What a launch asks of the copy already running: the payload of the hand-over's request line
// and of the event that brings it to the UI.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace moriv::app::handover {

namespace request {
// Bring the running copy's window forward.
struct Show {
    bool operator==(const Show&) const = default;
};

// Open this record file (absolute), at the main line's move `move` when it has that move
// (the launch's "--move"), else at the main line's end.
struct Path {
    std::filesystem::path path;
    std::optional<std::uint32_t> move{};
    bool operator==(const Path&) const = default;
};

// Open this web address.
struct Link {
    std::string link;
    bool operator==(const Link&) const = default;
};
}  // namespace request

using LaunchRequest = std::variant<request::Show, request::Path, request::Link>;

}  // namespace moriv::app::handover
