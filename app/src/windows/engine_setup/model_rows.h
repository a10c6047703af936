#pragma once
// The Model tab's rows: every catalogue model, every installed one and every added file merged
// into one list, each with its architecture, its speed beside the recommended model and its
// flags; ordered in use first, then recommended, then strongest and newest; narrowed by the
// funnel (one best model per architecture besides the recommended, installed and added ones)
// and the search.
//
// Thread contract: pure; any thread.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/engine/install_record.h"
#include "moriv/engine/manifest/records.h"

namespace moriv::app::windows::engine_setup::model_rows {

// A row by its positions in this frame's lists.
struct ModelRow {
    std::optional<std::size_t> catalogue;
    std::optional<std::size_t> installed;
    std::optional<std::size_t> added;
    std::string name;
    std::optional<std::string> architecture;
    std::optional<double> speed;
    bool in_use = false;
    bool on_disk = false;
    bool needs_newer_katago = false;
    bool operator==(const ModelRow&) const = default;
};

struct Inputs {
    const std::vector<moriv::engine::manifest::ModelAsset>* catalogue = nullptr;
    const std::vector<moriv::engine::install::InstalledModel>* installed = nullptr;
    const std::vector<std::filesystem::path>* added = nullptr;
    std::optional<std::filesystem::path> in_use;
    std::optional<std::string> katago_version;
    bool show_all = false;
    std::string search;
};

// (major, minor, patch) of "v1.16" (1.16.0) or "1.18.2-rc1" (1.18.2); none for "1..2".
std::optional<std::array<std::uint64_t, 3>> parse_version(std::string_view text);

// The shown rows in display order.
std::vector<ModelRow> build(const Inputs& in);

// A key over everything build reads, so that the rows are built again only when it changes.
std::uint64_t key(const Inputs& in, std::uint64_t catalogue_generation);

}  // namespace moriv::app::windows::engine_setup::model_rows
