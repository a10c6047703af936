#include "windows/engine_setup/katago/texts.h"

#include "moriv/engine/manifest/records.h"

#include "i18n/i18n.h"
#include "i18n/units.h"
#include "windows/engine_setup/engine_tab.h"

namespace moriv::app::windows::engine_setup::katago {
namespace {

namespace opt = moriv::engine::options;

constexpr std::uint8_t UNKNOWN_BUILD = 8;

}  // namespace

const char* build_kind_name(std::uint8_t code) {
    using moriv::engine::manifest::BuildBackend;
    switch (static_cast<BuildBackend>(code)) {
        case BuildBackend::Cuda:
            return "CUDA";
        case BuildBackend::Tensorrt:
            return "TensorRT";
        case BuildBackend::Rocm:
            return "ROCm";
        case BuildBackend::Opencl:
            return "OpenCL";
        case BuildBackend::Directml:
            return "DirectML";
        case BuildBackend::Metal:
            return "Metal";
        case BuildBackend::Eigen:
        case BuildBackend::Eigenavx2:
            return "CPU";
        case BuildBackend::Unknown:
            break;
    }
    return "";
}

std::string section_label(std::size_t section) {
    const auto ids = opt::section_ids();
    return section < ids.size() ? i18n::tr(ids[section]) : std::string();
}

std::string unavailable_reason(const opt::Availability& reason) {
    switch (reason.first) {
        case opt::APPLIES:
            return {};
        case opt::NEEDS_HUMAN_MODEL:
            return i18n::tr("katago-unavailable-human-sl");
        case opt::MAC_ONLY:
            return i18n::tr("katago-unavailable-mac-only");
        case opt::NVIDIA_ON_MAC:
            return i18n::tr("katago-unavailable-nvidia-on-mac");
        case opt::NO_NVIDIA:
            return i18n::tr("katago-unavailable-no-nvidia");
        default:
            break;
    }
    const bool any_gpu = reason.second == opt::APPLIES;
    if (reason.first >= UNKNOWN_BUILD) {
        if (any_gpu)
            return i18n::tr("katago-unavailable-gpu-build-unknown");
        return i18n::tr("katago-unavailable-wrong-build-unknown",
                        {{"build", std::string(build_kind_name(reason.second))}});
    }
    const std::string have = build_kind_name(reason.first);
    if (any_gpu)
        return i18n::tr("katago-unavailable-gpu-build", {{"have", have}});
    return i18n::tr("katago-unavailable-wrong-build",
                    {{"build", std::string(build_kind_name(reason.second))}, {"have", have}});
}

opt::Availability section_reason(std::size_t section, settings::BackendChoice choice) {
    const auto backend = backend_of(choice);
    const std::uint8_t engine_backend = backend ? static_cast<std::uint8_t>(*backend) : 255;
    const auto [mac, nvidia] = opt::platform_flags();
    return opt::section_availability(static_cast<std::uint8_t>(section), engine_backend, mac,
                                     nvidia);
}

std::string value_kind_text(const opt::OptionError& refusal) {
    const bool between = refusal.kind == opt::OptionError::Kind::Between;
    const bool one_of = refusal.kind == opt::OptionError::Kind::OneOf;
    return i18n::tr("katago-must-be",
                    {{"expected", std::string(opt::expected_word(refusal))},
                     {"min", between ? refusal.min : 0.0},
                     {"max", between ? refusal.max : 0.0},
                     {"choices", one_of ? i18n::render::list(refusal.choices) : std::string()}});
}

}  // namespace moriv::app::windows::engine_setup::katago
