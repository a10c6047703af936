#pragma once
// The Engine chapter's Models figure: a working copy of the Model tab on five sample models,
// with its search, its suggested-only filter, the table and Use selected model. Choosing a
// downloaded model lights up Use selected model; Download, Remove and Add… do nothing here.
//
// Thread contract: the sample table and `shown_models` are pure (the texts read the catalogue);
// the figure draws, UI thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/examples/engine_chapter.h"

namespace moriv::app::help::examples::engine {

inline constexpr float MODELS_HEIGHT = 232;

struct SampleModel {
    std::string_view name;
    std::uint32_t elo = 0;
    std::uint32_t margin = 0;
    std::uint64_t bytes = 0;
    std::optional<std::string_view> needs_katago;
    bool downloaded = false;
    bool in_use = false;
    bool recommended = false;
};

// The five sample models in table order: the one in use (recommended), a bigger one that needs a
// newer KataGo, an older one of the same size (shown only with every model), a smaller one and a
// small one on disk.
const std::array<SampleModel, 5>& sample_models();

// The figure's state under the key "models": the row picked (none: the model in use), the search
// and whether every model shows (the suggested-only filter off).
struct ModelsState {
    std::optional<std::size_t> selection;
    std::string search;
    bool show_all = false;
};

// The rows the filter and the search keep, in table order (the search looks at names only).
std::vector<std::size_t> shown_models(const ModelsState& state);

// How a row's model compares in speed with the one in use ("4.8×"), or the no-value dash.
std::string model_speed(const SampleModel& model);

// Whether the row's radio button is on.
bool model_picked(const ModelsState& state, std::size_t row);

void models_figure(ModelsState& state);

}  // namespace moriv::app::help::examples::engine
