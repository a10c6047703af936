#pragma once
// AppEvent: one result that background work posts to the UI thread. The frame applies each
// event at its start, in arrival order.
//
// The variants are those the open, save and settings paths post; the engine, setup, server,
// update and training results join this union as those paths are built.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "document.h"

namespace moriv::app {

// What an open was asked for: the file and one option byte handed back with the result.
struct OpenRequest {
    std::filesystem::path path;
    std::uint8_t option = 0;
};

namespace event {

// The "load" task's result for a file.
struct RecordLoaded {
    OpenRequest request;
    std::variant<document::LoadedRecord, document::LoadFailure> result;
};

// The "save" task's result: the path, the game's record text when the save began, the save
// request number and analysis count then, and the failure text if it failed.
struct DocumentSaved {
    std::filesystem::path path;
    std::string sgf_text;
    std::uint64_t request = 0;
    std::uint64_t analysis_count = 0;
    std::optional<std::string> failure;
};

// The "settings save" task's result.
struct SettingsSaved {
    std::optional<std::string> failure;
};

}  // namespace event

using AppEvent = std::variant<event::RecordLoaded, event::DocumentSaved, event::SettingsSaved>;

}  // namespace moriv::app
