#include "moriv/engine/config.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "moriv/base/atomic_file.h"
#include "moriv/base/text.h"
#include "moriv/engine/options.h"

namespace moriv::engine {

std::string display(const ConfigError& e) {
    switch (e.kind) {
        case ConfigError::Kind::Io:
            return "could not prepare " + e.path + ": " + e.message;
        case ConfigError::Kind::BadPath:
            return "refused path " + e.path + ": " + e.message;
    }
    return e.message;
}

namespace resolve {
Result<void, ConfigError> engine_dirs(const std::filesystem::path& data_dir) {
    for (const char* name : {"engines", "models", "configs", "katago-home", "logs"}) {
        auto dir = data_dir / name;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec)
            return fail(ConfigError{ConfigError::Kind::Io, ec.message(), text::path_to_utf8(dir)});
    }
    return {};
}
}  // namespace resolve

namespace config {
namespace {

void replace_all(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t pos = s.find(from); pos != std::string::npos;
         pos = s.find(from, pos + to.size())) {
        s.replace(pos, from.size(), to);
    }
}

Failure<ConfigError> bad_path(const std::filesystem::path& p, const char* why) {
    return fail(ConfigError{ConfigError::Kind::BadPath, why, text::path_to_utf8(p)});
}

}  // namespace

bool fits_override_list(std::string_view text) {
    return text.find_first_of(",\r\n") == std::string_view::npos;
}

std::string render_analysis_cfg(std::uint32_t max_visits,
                                std::uint32_t cache_power,
                                std::string_view log_dir) {
    std::string out;
    out += CFG_HEADER;
    out += "\r\n";
    out +=
        "logDir = {{logDir}}\r\n"
        "reportAnalysisWinratesAs = BLACK\r\n"
        "conservativePass = true\r\n"
        "maxVisits = {{maxVisits}}\r\n"
        "numAnalysisThreads = {{analysisThreads}}\r\n"
        "numSearchThreadsPerAnalysisThread = {{searchThreads}}\r\n"
        "nnMaxBatchSize = {{nnMaxBatchSize}}\r\n"
        "nnCacheSizePowerOfTwo = {{nnCacheSizePowerOfTwo}}\r\n"
        "nnMutexPoolSizePowerOfTwo = 16\r\n"
        "nnRandomize = true\r\n";
    replace_all(out, "{{logDir}}", log_dir);
    replace_all(out, "{{maxVisits}}", std::to_string(max_visits));
    replace_all(out, "{{analysisThreads}}", std::to_string(RENDERED_THREADS.analysis));
    replace_all(out, "{{searchThreads}}", std::to_string(RENDERED_THREADS.search));
    replace_all(out, "{{nnMaxBatchSize}}", "32");
    replace_all(out, "{{nnCacheSizePowerOfTwo}}", std::to_string(cache_power));
    return out;
}

Threads fit_threads(std::uint32_t cores) {
    cores = std::max<std::uint32_t>(1, cores);
    const std::uint32_t search = std::clamp<std::uint32_t>(cores / 4, 1, 4);
    return Threads{std::max<std::uint32_t>(1, cores / search), search};
}

namespace {

// The cores a cpu.max text ("150000 100000", "max 100000") allows, rounded up; none for "max"
// or a text that does not read.
std::optional<std::uint32_t> quota_cores(std::string_view text) {
    text = text::trim(text);
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::string_view quota = text.substr(0, space);
    const std::string_view period = text::trim(text.substr(space + 1));
    std::uint64_t q = 0;
    std::uint64_t p = 0;
    const auto [qe, qc] = std::from_chars(quota.data(), quota.data() + quota.size(), q);
    const auto [pe, pc] = std::from_chars(period.data(), period.data() + period.size(), p);
    if (qc != std::errc() || qe != quota.data() + quota.size() || pc != std::errc() ||
        pe != period.data() + period.size() || p == 0)
        return std::nullopt;
    const std::uint64_t cores = std::max<std::uint64_t>(1, (q + p - 1) / p);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(cores, 1U << 20));
}

}  // namespace

std::uint32_t cores_within_quota(std::uint32_t affinity,
                                 const std::filesystem::path& cgroup_root,
                                 std::string_view self_cgroup) {
    // The unified hierarchy's line: "0::/path".
    std::optional<std::string_view> path;
    while (!self_cgroup.empty()) {
        const std::size_t end = self_cgroup.find('\n');
        const std::string_view line = self_cgroup.substr(0, end);
        self_cgroup.remove_prefix(end == std::string_view::npos ? self_cgroup.size() : end + 1);
        if (line.starts_with("0::/"))
            path = line.substr(4);
    }
    if (!path)
        return affinity;
    std::uint32_t out = affinity;
    std::filesystem::path group = cgroup_root / std::filesystem::path(std::string(*path));
    for (;;) {
        // Only folders inside the root are read: a path of ".." parts cannot lead out of it.
        if (auto text = files::read_file(group / "cpu.max", 4096)) {
            if (auto cores = quota_cores(*text))
                out = std::min(out, *cores);
        }
        if (group == cgroup_root || !group.has_parent_path() || group.parent_path() == group)
            break;
        group = group.parent_path();
        if (group.lexically_relative(cgroup_root).string().starts_with(".."))
            break;
    }
    return std::max(1U, out);
}

std::uint32_t usable_cores() {
    std::uint32_t affinity = std::max(1U, std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        if (const int n = CPU_COUNT(&set); n > 0)
            affinity = static_cast<std::uint32_t>(n);
    }
    if (auto self = files::read_file("/proc/self/cgroup", 64 * 1024))
        return cores_within_quota(affinity, "/sys/fs/cgroup", *self);
#endif
    return affinity;
}

std::optional<bool> names_cpu_backend(std::string_view line) {
    constexpr std::string_view THREAD = " backend thread ";
    const std::size_t at = line.find(THREAD);
    if (at == std::string_view::npos)
        return std::nullopt;
    return line.substr(0, at).find("Eigen") != std::string_view::npos;
}

std::optional<bool> version_names_cpu_backend(std::string_view text) {
    constexpr std::string_view USING = "Using ";
    constexpr std::string_view BACKEND = " backend";
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.starts_with(USING) && line.ends_with(BACKEND) &&
            line.size() > USING.size() + BACKEND.size())
            return line.substr(USING.size()).starts_with("Eigen");
    }
    return std::nullopt;
}

Result<std::filesystem::path, ConfigError> write_analysis_cfg(const std::filesystem::path& data_dir,
                                                              std::uint32_t max_visits,
                                                              std::uint32_t cache_power) {
    MORIV_TRY(resolve::engine_dirs(data_dir));
    auto log_dir = data_dir / "logs";
    std::string log_text = text::path_to_utf8(log_dir);
    if (log_text.find_first_of("\r\n") != std::string::npos) {
        return bad_path(log_dir,
                        "a carriage return or line feed would split the configuration file");
    }
    auto target = data_dir / "configs" / "analysis.cfg";
    auto written =
        files::write_atomic(target, render_analysis_cfg(max_visits, cache_power, log_text));
    if (!written) {
        return fail(ConfigError{ConfigError::Kind::Io, std::strerror(written.error().errno_value),
                                text::path_to_utf8(target)});
    }
    return target;
}

Result<LaunchSpec, ConfigError> analysis_args(const std::filesystem::path& executable,
                                              const std::filesystem::path& model,
                                              const std::filesystem::path& config,
                                              const std::filesystem::path& home_dir,
                                              const std::filesystem::path& log_dir) {
    std::string home = text::path_to_utf8(home_dir);
    std::string logs = text::path_to_utf8(log_dir);
    static constexpr const char* WHY =
        "a comma, carriage return or line feed would split KataGo's -override-config list";
    if (!fits_override_list(home))
        return bad_path(home_dir, WHY);
    if (!fits_override_list(logs))
        return bad_path(log_dir, WHY);
    LaunchSpec s;
    s.program = text::path_to_utf8(executable);
    s.args = {"analysis",
              "-model",
              text::path_to_utf8(model),
              "-config",
              text::path_to_utf8(config),
              "-override-config",
              "homeDataDir=" + home + ",logDir=" + logs};
    return s;
}

LaunchSpec contribute_args(const std::filesystem::path& executable,
                           const std::filesystem::path& config,
                           const std::filesystem::path& base_dir,
                           const std::optional<std::filesystem::path>& cacerts) {
    LaunchSpec s;
    s.program = text::path_to_utf8(executable);
    s.args = {"contribute", "-config", text::path_to_utf8(config), "-base-dir",
              text::path_to_utf8(base_dir)};
    if (cacerts) {
        s.args.push_back("-cacerts");
        s.args.push_back(text::path_to_utf8(*cacerts));
    }
    return s;
}

}  // namespace config

namespace options {

std::optional<std::string> override_entry(std::string_view key, std::string_view value) {
    std::string_view v = text::trim(value);
    if (v.empty())
        return std::nullopt;
    if (!is_overridable(false, key))
        return std::nullopt;
    if (v.find_first_of("\r\n,=") != std::string_view::npos)
        return std::nullopt;
    if (const KataOption* o = find(key); o && !validate(*o, v))
        return std::nullopt;
    return std::string(key) + "=" + std::string(v);
}

LaunchSpec override_config_arg(LaunchSpec spec,
                               const std::vector<std::pair<std::string, std::string>>& overrides) {
    std::vector<std::string> items;
    for (const auto& [k, v] : overrides) {
        if (auto e = override_entry(k, v))
            items.push_back(std::move(*e));
    }
    if (items.empty())
        return spec;
    for (std::size_t i = 0; i + 1 < spec.args.size(); ++i) {
        if (spec.args[i] == "-override-config") {
            for (const auto& item : items)
                spec.args[i + 1] += "," + item;
            return spec;
        }
    }
    std::string joined;
    for (const auto& item : items)
        joined += (joined.empty() ? "" : ",") + item;
    spec.args.push_back("-override-config");
    spec.args.push_back(joined);
    return spec;
}

}  // namespace options
}  // namespace moriv::engine
