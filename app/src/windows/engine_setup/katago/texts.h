#pragma once
// The Advanced tab's sentences about KataGo's option sections and values: a section's heading,
// why a section does not apply to the engine chosen, and what a value KataGo would not take
// must be, all in the active language.
//
// Thread contract: any thread (the catalogue locks itself).
#include <cstddef>
#include <cstdint>
#include <string>

#include "moriv/engine/option_helpers.h"
#include "moriv/engine/options.h"

#include "settings/settings.h"

namespace moriv::app::windows::engine_setup::katago {

// The product name of a build's backend code (in the manifest's BuildBackend order):
// "CUDA", "TensorRT", …, "CPU" for both Eigen builds; "" for a code no build has. Build names
// are KataGo's own words and stay untranslated.
const char* build_kind_name(std::uint8_t code);

// The heading of section `section` (0 to 21); "[id]" when its message is missing.
std::string section_label(std::size_t section);

// Why a section does not apply, for the pair section_availability answers; empty when it
// applies. A build this version does not know gets the sentences that say so.
std::string unavailable_reason(const moriv::engine::options::Availability& reason);

// Whether section `section` applies to the engine `choice` selects on this computer.
moriv::engine::options::Availability section_reason(std::size_t section,
                                                    settings::BackendChoice choice);

// "must be between 1 and 16,384", "must be one of auto, true, false", ...
std::string value_kind_text(const moriv::engine::options::OptionError& refusal);

}  // namespace moriv::app::windows::engine_setup::katago
