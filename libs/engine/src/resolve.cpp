#include "moriv/engine/resolve.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <system_error>

#include "moriv/base/text.h"
#include "moriv/engine/config.h"

namespace moriv::engine {

namespace fs = std::filesystem;

std::string display(const ResolveError& e) {
    struct Text {
        std::string operator()(const resolve_error::NoBinary&) const {
            return "no KataGo binary found";
        }

        std::string operator()(const resolve_error::NoModel&) const { return "no model found"; }

        std::string operator()(const resolve_error::Io& io) const { return "io: " + io.message; }
    };

    return std::visit(Text{}, e);
}

namespace resolve {
namespace {

bool is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool is_model_name(std::string_view name) {
    const auto ends = [&](std::string_view tail) {
        return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
    };
    return name.size() >= 7 && (ends(".bin.gz") || ends(".txt.gz"));
}

#ifdef _WIN32
constexpr char LIST_SEPARATOR = ';';
#else
constexpr char LIST_SEPARATOR = ':';
#endif

}  // namespace

std::optional<fs::path> find_installed_katago(const fs::path& /*data_dir*/) {
    return std::nullopt;
}

std::optional<fs::path> search_path(const std::optional<std::string>& path_text) {
    std::vector<fs::path> folders;
    if (path_text) {
        std::string_view rest = *path_text;
        for (;;) {
            const auto cut = rest.find(LIST_SEPARATOR);
            folders.emplace_back(std::string(rest.substr(0, cut)));
            if (cut == std::string_view::npos)
                break;
            rest.remove_prefix(cut + 1);
        }
    }
    folders.emplace_back("/opt/homebrew/bin");
    folders.emplace_back("/usr/local/bin");
    for (const auto& folder : folders) {
        fs::path candidate = folder / std::string(KATAGO_FILE);
        if (is_file(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> find_katago(const std::optional<fs::path>& configured,
                                    const fs::path& data_dir,
                                    const std::optional<std::string>& path_text) {
    if (configured && is_file(*configured))
        return configured;
    if (auto installed = find_installed_katago(data_dir))
        return installed;
    return search_path(path_text);
}

std::optional<fs::path> find_katago_from_env(const EngineRunConfig& config,
                                             const fs::path& data_dir) {
    std::optional<std::string> path_text;
    if (const char* p = std::getenv("PATH"); p && text::is_valid_utf8(p))
        path_text = std::string(p);
    return find_katago(config.executable, data_dir, path_text);
}

std::optional<fs::path> find_model(const std::optional<fs::path>& configured,
                                   const fs::path& data_dir) {
    if (configured && is_file(*configured))
        return configured;
    // No catalogue is installed by this build, so the folder scan decides.
    std::error_code ec;
    fs::directory_iterator it(data_dir / "models", ec);
    if (ec)
        return std::nullopt;
    std::optional<fs::path> best;
    fs::file_time_type best_time{};
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (!text::is_valid_utf8(name) || !is_model_name(name) || !is_file(entry.path()))
            continue;
        std::error_code tec;
        const auto t = fs::last_write_time(entry.path(), tec);
        if (tec)
            continue;
        if (!best || t >= best_time) {
            best = entry.path();
            best_time = t;
        }
    }
    return best;
}

Result<LaunchSpec, ResolveError> prepare_launch(const EngineRunConfig& config,
                                                const fs::path& data_dir) {
    if (auto made = engine_dirs(data_dir); !made)
        return fail(ResolveError(resolve_error::Io{display(made.error())}));
    auto program = find_katago_from_env(config, data_dir);
    if (!program)
        return fail(ResolveError(resolve_error::NoBinary{}));
    auto model = find_model(config.model, data_dir);
    if (!model)
        return fail(ResolveError(resolve_error::NoModel{}));
    auto cfg =
        config::write_analysis_cfg(data_dir, CONFIG_MAX_VISITS, config.nn_cache_power.value_or(20));
    if (!cfg)
        return fail(ResolveError(resolve_error::Io{display(cfg.error())}));
    auto spec =
        config::analysis_args(*program, *model, *cfg, data_dir / "katago-home", data_dir / "logs");
    if (!spec)
        return fail(ResolveError(resolve_error::Io{display(spec.error())}));
    // The engine's own settings from its install record come first; no engine is installed
    // by this build, so only the user's overrides follow.
    return options::override_config_arg(std::move(*spec), config.overrides);
}

std::uint32_t nn_cache_size_power(std::uint64_t budget_bytes) {
    const std::uint64_t n = std::max<std::uint64_t>(1, budget_bytes / 3088);
    const auto p = static_cast<std::uint32_t>(std::bit_width(n) - 1);
    return std::clamp<std::uint32_t>(p, 10, 40);
}

}  // namespace resolve
}  // namespace moriv::engine
