#pragma once
// What the program adds to and takes out of a crash-report event before it leaves the
// machine, as pure functions over the event's JSON form: the device and engine contexts, the
// channel marks, the profile folder written as "~" and module paths cut to their file names.
//
// Thread contract: every function here is pure and may run on any thread.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "moriv/engine/gpu.h"

namespace moriv::app::system_report {

// One named context of an event ("gpu", "cpu", "engine"): a JSON object.
using Context = std::pair<std::string, nlohmann::json>;
using Tag = std::pair<std::string, std::string>;

// The contexts and tags every outgoing event receives, in the order they were recorded.
struct ReportScope {
    std::vector<Context> contexts;
    std::vector<Tag> tags;
    bool operator==(const ReportScope&) const = default;
};

// The engine in use, as the engine control describes it.
struct EngineDescription {
    std::optional<std::string> backend;  // the matched installed build's backend name
    std::optional<std::string> version;
    std::optional<std::string> model;  // a file name, no folder
    std::string channel;               // "stable" or "beta"
    std::string origin;                // "automatic", "pinned", "on-path" or "custom"
    bool operator==(const EngineDescription&) const = default;
};

// The text with every standing occurrence of the folder (trailing separators ignored)
// replaced by "~": an occurrence followed by a letter, a digit, '-', '.' or '_' is part of a
// longer name and stays. An empty folder, or one of separators only, changes nothing.
std::string redact_path(std::string_view text, std::string_view folder);

// The text with every absolute path written "<path>", so that no folder and no file name
// leaves the machine: a path from the root ("/home/ann/models/m.bin.gz"), from the home folder
// ("~/models/m.bin.gz"), from a drive ("C:\Users\Ann\m.bin.gz", "D:/x") or on a share
// ("\\server\x"), starting the text or after a space, a quote, '=', '(', '[' or ','. A
// path runs to the next space, quote, ',', ';', ')' or ']', and on through a space while the
// next word holds a separator too ("C:\Users\Ann Lee\m.bin" is one path). An address
// ("https://host/x") is not a path: its slashes follow a ':' or another slash.
std::string mask_paths(std::string_view text);

// The part of a path after its last '/' or '\' (empty when it ends with one).
std::string file_name(std::string_view path);

// "0x" and four lower-case hexadecimal digits.
std::string pci_hex(std::uint16_t id);

nlohmann::json gpu_context(const moriv::engine::gpu::Device& device,
                           const std::optional<std::string>& nvidia_driver);
// "gpu", "gpu2", "gpu3", … one per device, then "cpu".
std::vector<Context> device_contexts(const moriv::engine::gpu::Gpus& gpus, bool avx2);
// "gpu.vendor" of the first device known not to be integrated, else of the first device.
std::vector<Tag> device_tags(const moriv::engine::gpu::Gpus& gpus);
nlohmann::json engine_context(const EngineDescription& engine);

// The scope after recording the devices: contexts and tags of an earlier engine survive.
void store_devices(ReportScope& scope, std::vector<Context> contexts, std::vector<Tag> tags);
// The scope after recording the engine: the earlier engine's context and tags are replaced.
void store_engine(ReportScope& scope, const EngineDescription& engine);

// Adds the scope's contexts and tags the event lacks (its own win), the environment and the
// "app.channel" tag ("beta" or "stable").
nlohmann::json apply_context(nlohmann::json event, const ReportScope& scope, bool beta);

// The event as it may leave the machine, or nothing without consent. The profile folder
// (empty: none known) is redacted in the message, the log entry and the exception values;
// loaded modules keep only their file names.
std::optional<nlohmann::json> before_send(nlohmann::json event,
                                          bool consent,
                                          std::string_view profile_folder,
                                          const ReportScope& scope,
                                          bool beta);

}  // namespace moriv::app::system_report
