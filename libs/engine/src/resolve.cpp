/*
 * Finds the engine program and the network for a run, tidies the data folder and puts together the
 * launch. prepare_analysis is the main path: it makes the folders, finds program and model, writes
 * the configuration and then settles the thread counts. Counts set by hand win; otherwise, when a
 * core count is given, they depend on whether the program runs on the CPU. That is taken from the
 * install record, then from the notes in backends.txt, and last by running the program.
 * device_config supplies the settings recorded beside an installed program.
 */
#include "moriv/engine/resolve.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/child.h"
#include "moriv/engine/config.h"
#include "moriv/engine/gpu.h"
#include "moriv/engine/install_error.h"
#include "moriv/engine/manifest/read.h"
#include "moriv/engine/semver.h"

namespace moriv::engine {

namespace fs = std::filesystem;

// The visitor has one overload for each kind of error, so a new kind does not compile until it has
// a text here.
std::string display(const ResolveError& e) {
    struct Text {
        std::string operator()(const resolve_error::NoBinary&) const {
            return "no KataGo binary found";
        }

        std::string operator()(const resolve_error::NoModel& m) const {
            if (m.tried)
                return "no model found at " + text::path_to_utf8(*m.tried);
            return "no model found";
        }

        std::string operator()(const resolve_error::Io& io) const { return "io: " + io.message; }
    };

    return std::visit(Text{}, e);
}

namespace resolve {
namespace {

// A path that is missing or cannot be looked at counts as no file; the error code keeps the check
// from throwing.
bool is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Both tails are seven characters long, so a name that is nothing but the tail still counts.
// Letter case matters.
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

// This and the path functions after it only join names; none of them creates a folder or checks
// that it exists.
fs::path engines_dir(const fs::path& root) {
    return root / "engines";
}

fs::path engine_dir(const fs::path& root, std::string_view id) {
    return engines_dir(root) / std::string(id);
}

fs::path models_dir(const fs::path& root) {
    return root / "models";
}

fs::path models_json_path(const fs::path& root) {
    return root / "models.json";
}

fs::path components_dir(const fs::path& root) {
    return root / "components";
}

fs::path katago_home_dir(const fs::path& root) {
    return root / "katago-home";
}

fs::path logs_dir(const fs::path& root) {
    return root / "logs";
}

fs::path contribute_dir(const fs::path& root) {
    return root / "contribute";
}

fs::path servers_dir(const fs::path& root) {
    return root / "servers";
}

namespace {

// The entries of a folder, or none when it cannot be listed; entries that fail are skipped.
std::optional<std::vector<fs::path>> list(const fs::path& folder) {
    // No value and an empty list are different answers: prune_components stops on the first, while
    // other callers treat both as nothing found.
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return std::nullopt;
    std::vector<fs::path> out;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        out.push_back(it->path());
    }
    return out;
}

// Newer versions first; one that reads before one that does not.
bool version_before(const std::string& a, const std::string& b) {
    // Version 1.16.0 comes before 1.15.3, and both come before a text that does not parse. For two
    // unreadable versions the answer is false both ways round, which leaves the choice to the
    // caller's next rule.
    const auto va = semver::parse(a), vb = semver::parse(b);
    if (va && vb)
        return semver::compare(*va, *vb) > 0;
    return va.has_value() && !vb.has_value();
}

bool same_path(const fs::path& a, const fs::path& b) {
    // Compares the text of the paths without touching the disk: a/./b equals a/b, but links are
    // not followed.
    return a.lexically_normal() == b.lexically_normal();
}

}  // namespace

// Gives every engine whose record can be read, without checking that its program is still there.
// prune_components relies on this, so that an engine whose program is missing still keeps its
// components.
std::vector<install::InstalledEngine> scan_engines(const fs::path& data_dir) {
    std::vector<install::InstalledEngine> out;
    for (const fs::path& entry : list(engines_dir(data_dir)).value_or(std::vector<fs::path>{}))
        if (auto record = install::read_engine_record(entry))
            out.push_back(std::move(*record));
    // The latest installation comes first, then the newer version, then the greater id, which
    // makes the order independent of how the folder was listed unless all three agree.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a.installed_at != b.installed_at)
            return a.installed_at > b.installed_at;
        // Asked both ways round, because one false answer may mean either equal or later; only
        // when neither version precedes the other does the id decide.
        if (version_before(a.version, b.version))
            return true;
        if (version_before(b.version, a.version))
            return false;
        return a.id > b.id;
    });
    return out;
}

std::vector<install::InstalledEngine> installed_engines(const fs::path& data_dir) {
    auto all = scan_engines(data_dir);
    // Drops engines whose record outlived their program.
    std::erase_if(all, [](const install::InstalledEngine& e) { return !is_file(e.executable); });
    return all;
}

std::vector<install::InstalledModel> installed_models(const fs::path& data_dir) {
    std::vector<install::InstalledModel> out;
    for (const fs::path& entry : list(models_dir(data_dir)).value_or(std::vector<fs::path>{}))
        if (auto record = install::read_model_record(entry))
            out.push_back(std::move(*record));
    // Newest first; models with the same time stay in the order the folder was listed.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.installed_at > b.installed_at; });
    return out;
}

// Gives the record kept for this model only if it names this id and this file, the file is there,
// and the recorded hash equals the wanted one in either letter case. The file's own bytes are not
// hashed here.
std::optional<install::InstalledModel> matching_installed_model(const fs::path& data_dir,
                                                                const manifest::ModelAsset& model,
                                                                const fs::path& file) {
    auto bytes = files::read_file(models_dir(data_dir) / (model.id + ".json"), 16 * 1024 * 1024);
    if (!bytes)
        return std::nullopt;
    auto record = install::installed_model_from_slice(*bytes);
    if (!record || record->id != model.id || !same_path(record->file, file) || !is_file(file) ||
        !text::iequals_ascii(record->sha256, model.sha256))
        return std::nullopt;
    return std::move(*record);
}

// Deletes each component folder that no readable engine record names. Having no components folder
// is a success with nothing to do.
Result<void, IoError> prune_components(const fs::path& data_dir) {
    const auto entries = list(components_dir(data_dir));
    if (!entries)
        return {};
    // If the engines folder cannot be listed, the scan below would come back empty and every
    // component would seem unwanted, so nothing is deleted in that case.
    if (!list(engines_dir(data_dir)))
        return {};
    std::vector<std::string> listed;
    for (const auto& engine : scan_engines(data_dir))
        listed.insert(listed.end(), engine.components.begin(), engine.components.end());
    for (const fs::path& entry : *entries) {
        const std::string name = text::sanitize_utf8(entry.filename().string());
        if (std::find(listed.begin(), listed.end(), name) != listed.end())
            continue;
        std::error_code ec;
        // Asks about the entry itself, not what it points to: a link to a folder is left alone, as
        // are plain files.
        if (!fs::is_directory(fs::symlink_status(entry, ec)))
            continue;
        fs::remove_all(entry, ec);
        // The first folder that cannot be removed ends the run; those after it stay until a later
        // call.
        if (ec)
            return fail(io_error(ec, "cannot remove " + text::path_to_utf8(entry)));
    }
    return {};
}

// Lies among the engine folders, as replaced_dir does, so sweep_unfinished comes across it and
// keeps it only if installed_in accepts it.
fs::path staging_dir(const fs::path& root, std::string_view id) {
    return engines_dir(root) / (".staging-" + std::string(id));
}

fs::path replaced_dir(const fs::path& root, std::string_view id) {
    return engines_dir(root) / (".replaced-" + std::string(id));
}

// The ".download-" prefix is what sweep_unfinished looks for, so the two must change together. The
// id abc gives .download-abc.zip for a zip, and .download-abc otherwise.
fs::path engine_download(const fs::path& root, std::string_view id, bool zip) {
    return engines_dir(root) / (".download-" + std::string(id) + (zip ? ".zip" : ""));
}

// A folder counts as installed only when its record names a program lying directly in that same
// folder and the program is there. A staging folder whose record already gives the final path is
// therefore not taken for an installed engine.
std::optional<install::InstalledEngine> installed_in(const fs::path& folder) {
    auto record = install::read_engine_record(folder);
    if (!record || !same_path(record->executable.parent_path(), folder) ||
        !is_file(record->executable))
        return std::nullopt;
    return record;
}

// Clears what interrupted downloads and installations left behind and returns the paths it
// removed. It cannot tell a stale download from a running one, so it must not run beside an
// installation. Removals that fail are passed over, and component folders taken by the prune at
// the end are not in the list.
std::vector<fs::path> sweep_unfinished(const fs::path& data_dir) {
    std::vector<fs::path> removed;
    const auto remove = [&](const fs::path& p, bool folder) {
        std::error_code ec;
        if (folder)
            fs::remove_all(p, ec);
        else
            fs::remove(p, ec);
        if (!ec)
            removed.push_back(p);
    };
    const auto is_folder = [](const fs::path& p) {
        std::error_code ec;
        // A link to a folder does not count as a folder, so remove_all is never started on one.
        return fs::is_directory(fs::symlink_status(p, ec));
    };
    const auto is_part = [](const fs::path& p) {
        return p.filename().string().ends_with(".part");
    };
    if (const auto engines = list(engines_dir(data_dir))) {
        for (const fs::path& entry : *engines) {
            if (is_folder(entry)) {
                // Any folder here that is not a complete engine goes, whatever its name; of the
                // other entries, only downloads do.
                if (!installed_in(entry))
                    remove(entry, true);
            } else if (entry.filename().string().starts_with(".download-")) {
                remove(entry, false);
            }
        }
    }
    for (const fs::path& entry : list(models_dir(data_dir)).value_or(std::vector<fs::path>{}))
        if (is_part(entry) && !is_folder(entry))
            remove(entry, false);
    for (const fs::path& folder :
         list(components_dir(data_dir)).value_or(std::vector<fs::path>{})) {
        if (!is_folder(folder))
            continue;
        for (const fs::path& entry : list(folder).value_or(std::vector<fs::path>{})) {
            const std::string name = entry.filename().string();
            // Beside partial files, an archive under either of these fixed names goes too, even if
            // it is whole.
            if (!is_folder(entry) &&
                (is_part(entry) || name == "download.zip" || name == "download.tar.xz"))
                remove(entry, false);
        }
    }
    // Only once the engines folder holds installed engines alone do their records tell
    // which components are still wanted.
    (void)prune_components(data_dir);
    return removed;
}

// Chooses among installed engines by record, in one pass and without sorting.
std::optional<fs::path> find_installed_katago(const fs::path& data_dir) {
    const auto entries = list(engines_dir(data_dir));
    if (!entries)
        return std::nullopt;
    std::optional<install::InstalledEngine> best;
    for (const fs::path& entry : *entries) {
        auto record = installed_in(entry);
        if (!record)
            continue;
        // verified is compared before the time, so a verified engine installed at 100 beats an
        // unverified one installed at 200. On a full tie the later entry in the listing wins.
        if (!best || std::tie(record->verified, record->installed_at) >=
                         std::tie(best->verified, best->installed_at))
            best = std::move(*record);
    }
    if (best)
        return best->executable;
    return std::nullopt;
}

// Looks through the folders of the PATH text in their order. The two fixed folders are added last,
// so they matter only when PATH is absent or has no match.
std::optional<fs::path> search_path(const std::optional<std::string>& path_text) {
    std::vector<fs::path> folders;
    if (path_text) {
        std::string_view rest = *path_text;
        for (;;) {
            const auto cut = rest.find(LIST_SEPARATOR);
            // Without a further separator cut is npos, and substr then takes all that is left as
            // the last part.
            const fs::path folder(std::string(rest.substr(0, cut)));
            // An empty or relative part would name the working folder (or one below it).
            if (folder.is_absolute())
                folders.push_back(folder);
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

// A configured path that is not a file is no error here; the search goes on to the installed
// engines and then to PATH.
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
    // A PATH that is not valid UTF-8 is treated as if it were unset.
    if (const char* p = std::getenv("PATH"); p && text::is_valid_utf8(p))
        path_text = std::string(p);
    return find_katago(config.executable, data_dir, path_text);
}

// Tries the configured file, then the catalogue's recommended model if it is installed, then the
// most recently changed model file in the folder. A catalogue that is missing or cannot be read
// just moves the search on.
std::optional<fs::path> find_model(const std::optional<fs::path>& configured,
                                   const fs::path& data_dir) {
    if (configured && is_file(*configured))
        return configured;
    if (auto kept = files::read_file(models_json_path(data_dir), 64 * 1024 * 1024)) {
        if (auto catalogue = manifest::model_manifest_from_slice(*kept)) {
            if (auto wanted = manifest::recommended_model(*catalogue)) {
                for (const auto& m : installed_models(data_dir))
                    if (m.id == wanted->id)
                        return m.file;
            }
        }
    }
    // This last step goes by file name alone, so a network copied in by hand, without a record,
    // can be found too.
    std::error_code ec;
    fs::directory_iterator it(models_dir(data_dir), ec);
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
        // The test for no best yet is needed because file times can lie before the clock's epoch,
        // so the starting value of best_time is no lower bound. On equal times the later entry
        // wins.
        if (!best || t >= best_time) {
            best = entry.path();
            best_time = t;
        }
    }
    return best;
}

namespace {

fs::path backends_file(const fs::path& data_dir) {
    return data_dir / "configs" / "backends.txt";
}

// "<bytes> <time of change> " in front of the program's path: the program as it is now, none
// when it cannot be looked at.
std::optional<std::string> program_identity(const fs::path& program) {
    std::error_code ec;
    const auto size = fs::file_size(program, ec);
    if (ec)
        return std::nullopt;
    const auto changed = fs::last_write_time(program, ec);
    if (ec)
        return std::nullopt;
    // The path stands last because it may hold spaces: note_backend_seen reaches it by stepping
    // over the two numbers. A program replaced by an update changes its size or time, and so its
    // identity.
    return std::to_string(size) + " " + std::to_string(changed.time_since_epoch().count()) + " " +
           text::path_to_utf8(program);
}

// The noted lines, each "cpu <identity>" or "gpu <identity>".
std::vector<std::string> backend_lines(const fs::path& data_dir) {
    std::vector<std::string> out;
    auto bytes = files::read_file(backends_file(data_dir), 1024 * 1024);
    if (!bytes)
        return out;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // Lines of another form are not returned, and so they vanish when note_backend_seen next
        // rewrites the file.
        if (line.starts_with("cpu ") || line.starts_with("gpu "))
            out.emplace_back(line);
        // A last line without a newline takes all the remaining text with it, which ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return out;
}

// The last accepted value of a thread key among the overrides, in the order KataGo reads them.
std::optional<std::uint32_t> chosen_count(
    const std::vector<std::pair<std::string, std::string>>& overrides, std::string_view key) {
    // Later entries replace earlier ones, so a user's setting placed after the engine's own
    // decides.
    std::optional<std::uint32_t> out;
    for (const auto& [k, v] : overrides) {
        if (k != key)
            continue;
        const auto entry = options::override_entry(k, v);
        if (!entry)
            continue;
        // The entry starts with the key and one separator character; what follows is the value.
        const std::string_view value = std::string_view(*entry).substr(k.size() + 1);
        std::uint32_t n = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The whole value must be a number that fits 32 bits. Something like 8x, or a number too
        // large, does not count and leaves the earlier value standing.
        if (ec == std::errc() && end == value.data() + value.size())
            out = n;
    }
    return out;
}

}  // namespace

// Records whether this program, as it is now, runs on the CPU. A program that cannot be examined
// is not noted, and that is not an error.
Result<void, ConfigError> note_backend_seen(const fs::path& data_dir,
                                            const fs::path& program,
                                            bool cpu) {
    const auto identity = program_identity(program);
    if (!identity)
        return {};
    const std::string path = text::path_to_utf8(program);
    std::vector<std::string> lines = backend_lines(data_dir);
    const std::string line = (cpu ? "cpu " : "gpu ") + *identity;
    // Returning here spares a rewrite of the file each time the same answer is noted again.
    if (std::find(lines.begin(), lines.end(), line) != lines.end())
        return {};
    // One line a program: an older note of the same path goes.
    std::erase_if(lines, [&](const std::string& l) {
        // Steps over the four characters of the kind, then the size and the time, to reach the
        // path. From "gpu 100 5 /opt/a b/katago" this leaves "/opt/a b/katago", spaces and all.
        std::string_view rest = std::string_view(l).substr(4);
        for (int field = 0; field < 2; ++field) {
            const std::size_t space = rest.find(' ');
            // A line with too few fields has no path to compare and is kept.
            if (space == std::string_view::npos)
                return false;
            rest.remove_prefix(space + 1);
        }
        return rest == path;
    });
    lines.push_back(line);
    // This local has the same name as the namespace, but a name before :: is looked up only among
    // namespaces and types, so text::path_to_utf8 below still works.
    std::string text;
    for (const auto& l : lines)
        text += l + "\n";
    // The folders must exist before the file can be written into them.
    MORIV_TRY(engine_dirs(data_dir));
    const fs::path target = backends_file(data_dir);
    if (auto written = files::write_atomic(target, text); !written)
        return fail(ConfigError{ConfigError::Kind::Io, std::strerror(written.error().errno_value),
                                text::path_to_utf8(target)});
    return {};
}

// An unknown backend gives false, just as a GPU one does; noted_backend tells the two apart.
bool seen_cpu_backend(const fs::path& data_dir, const fs::path& program) {
    return noted_backend(data_dir, program) == std::optional<bool>(true);
}

std::optional<bool> noted_backend(const fs::path& data_dir, const fs::path& program) {
    const auto identity = program_identity(program);
    if (!identity)
        return std::nullopt;
    for (const auto& line : backend_lines(data_dir)) {
        // Size, time and path must all match, so a note made before the program changed no longer
        // answers.
        if (std::string_view(line).substr(4) == *identity)
            return line.starts_with("cpu ");
    }
    return std::nullopt;
}

namespace {

// How long a killed version probe may take to be gone before it is left to the system.
constexpr std::chrono::milliseconds KILLED_WAIT{2000};

// A timeout of zero makes this a look, not a wait.
bool readable_now(int fd) {
    pollfd p{fd, POLLIN, 0};
    return fd >= 0 && ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
}

// `program version`'s backend line, read until `limit` or until `stop` (a descriptor; -1 for
// none) turns readable.
std::optional<bool> ask_until(const fs::path& program, std::chrono::milliseconds limit, int stop) {
    // If the question was cancelled beforehand, the program is not started at all.
    if (readable_now(stop))
        return std::nullopt;
    auto child = Child::spawn(LaunchSpec{text::path_to_utf8(program), {"version"}, {}});
    if (!child)
        return std::nullopt;
    // The two descriptors now belong to this function, which has to close both on every way out.
    const int out = (*child)->take_stdout();
    int exit_fd = (*child)->take_exit_fd();
    // Fixed once, on a clock that does not jump, so neither interrupted waits nor output arriving
    // in small pieces can stretch the limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string text;
    std::optional<bool> answer;
    bool ended = false;
    // The size bound keeps a program that prints without end from filling memory.
    while (!ended && !answer && text.size() < 64 * 1024) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // A negative descriptor (no exit watch, no stop) is passed over by poll.
        pollfd p[3] = {{out, POLLIN, 0}, {exit_fd, POLLIN, 0}, {stop, POLLIN, 0}};
        const int ready = ::poll(p, 3, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        // A timeout, a failed poll and a cancellation all leave the loop the same way, on to the
        // clean-up below.
        if (ready <= 0 || (p[2].revents & POLLIN) != 0)
            break;
        if (exit_fd >= 0 && (p[1].revents & POLLIN) != 0) {
            // The program has ended: what a launcher left holding the output open goes, so the
            // output's end comes now instead of at the limit.
            (*child)->end_leftovers();
            ::close(std::exchange(exit_fd, -1));
        }
        // The end of a pipe can be reported as POLLHUP without POLLIN. It has to lead to the read,
        // since otherwise the loop would turn without pause until the limit.
        if ((p[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
            continue;
        char buf[4096];
        const ssize_t n = ::read(out, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ended = true;
        } else {
            text.append(buf, static_cast<std::size_t>(n));
            // The answer is taken once its backend line is whole: the rest of the output (or
            // its end, which a launcher's helper may hold back) is not waited for.
            const std::size_t whole = text.rfind('\n');
            // Only finished lines are examined, as a backend's name cut off in mid-word could be
            // misread. While they give no answer, reading goes on.
            if (whole != std::string::npos)
                answer = config::version_names_cpu_backend(std::string_view(text).substr(0, whole));
        }
    }
    ::close(out);
    if (exit_fd >= 0)
        ::close(exit_fd);
    // A program that closed its output may live on (a launcher's `exec 1>&-`): whatever it
    // still does is ended, and never waited for past a short bound.
    if (!(*child)->exited())
        (*child)->kill();
    (void)(*child)->wait_for(KILLED_WAIT);
    // If no finished line settled it, all the text is judged, including a last line that never got
    // its newline.
    return answer ? answer : config::version_names_cpu_backend(text);
}

}  // namespace

// Runs the program and blocks until it answers or the limit passes, plus up to KILLED_WAIT for it
// to be gone. There is no way to cut it short; BackendQuestion offers one.
std::optional<bool> ask_backend(const fs::path& program, std::chrono::milliseconds limit) {
    return ask_until(program, limit, -1);
}

BackendQuestion::BackendQuestion() : stop_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    // Without the descriptor the question can still be asked: ask_until takes -1 as no stop, and
    // cancel does nothing.
    if (stop_ < 0)
        log::warn("moriv_engine::resolve",
                  std::string("the backend question cannot be cancelled: ") + std::strerror(errno));
}

BackendQuestion::~BackendQuestion() {
    if (stop_ >= 0)
        ::close(stop_);
}

// Nothing ever reads stop_ empty, so after one cancel every later ask on this object returns
// without an answer. The object has to outlive any ask still running, which polls its descriptor.
std::optional<bool> BackendQuestion::ask(const fs::path& program, std::chrono::milliseconds limit) {
    return ask_until(program, limit, stop_);
}

void BackendQuestion::cancel() {
    if (stop_ < 0)
        return;
    // An eventfd takes exactly eight bytes, and the value must not be zero or the descriptor would
    // not turn readable.
    const std::uint64_t one = 1;
    // The count only grows: a second cancel leaves it readable as the first did.
    [[maybe_unused]] const ssize_t n = ::write(stop_, &one, sizeof one);
}

// Names the program whose backend prepare_analysis would otherwise have to ask about, so that a
// caller can ask in advance. Its tests follow the same decisions as that function, and the two
// must be kept in step.
std::optional<fs::path> backend_to_ask(const EngineRunConfig& config, const fs::path& data_dir) {
    if (!config.cores)
        return std::nullopt;
    auto program = find_katago_from_env(config, data_dir);
    if (!program || !find_model(config.model, data_dir))
        return std::nullopt;
    const auto device = contribute::process::device_config(*program);
    if (device.backend)
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> settings = device.overrides;
    settings.insert(settings.end(), config.overrides.begin(), config.overrides.end());
    // One count set by hand is enough to rule out fitting, so the backend then makes no
    // difference.
    if (chosen_count(settings, "numAnalysisThreads") ||
        chosen_count(settings, "numSearchThreadsPerAnalysisThread") ||
        noted_backend(data_dir, *program))
        return std::nullopt;
    return program;
}

Result<LaunchSpec, ResolveError> prepare_launch(const EngineRunConfig& config,
                                                const fs::path& data_dir) {
    return prepare_analysis(config, data_dir).transform([](PreparedLaunch p) {
        return std::move(p.spec);
    });
}

Result<PreparedLaunch, ResolveError> prepare_analysis(const EngineRunConfig& config,
                                                      const fs::path& data_dir) {
    // Comes first because the configuration is written below the data folder.
    if (auto made = engine_dirs(data_dir); !made)
        return fail(ResolveError(resolve_error::Io{display(made.error())}));
    auto program = find_katago_from_env(config, data_dir);
    if (!program)
        return fail(ResolveError(resolve_error::NoBinary{}));
    auto model = find_model(config.model, data_dir);
    // The error carries the configured path, if there was one, although other places were tried as
    // well.
    if (!model)
        return fail(ResolveError(resolve_error::NoModel{config.model}));
    auto cfg =
        config::write_analysis_cfg(data_dir, CONFIG_MAX_VISITS, config.nn_cache_power.value_or(20));
    if (!cfg)
        return fail(ResolveError(resolve_error::Io{display(cfg.error())}));
    const auto device = contribute::process::device_config(*program);
    auto spec = config::analysis_args(*program, *model, *cfg, katago_home_dir(data_dir),
                                      logs_dir(data_dir));
    if (!spec)
        return fail(ResolveError(resolve_error::Io{display(spec.error())}));
    // The engine's own settings from its install record come first, so the user's win.
    std::vector<std::pair<std::string, std::string>> settings = device.overrides;
    settings.insert(settings.end(), config.overrides.begin(), config.overrides.end());
    PreparedLaunch out;
    const auto analysis = chosen_count(settings, "numAnalysisThreads");
    const auto search = chosen_count(settings, "numSearchThreadsPerAnalysisThread");
    // When only one count is set, the other is reported as the value of the rendered
    // configuration, which stays in force. Nothing is fitted in this case.
    if (analysis || search) {
        out.threads.source = LaunchThreads::Source::Chosen;
        out.threads.threads = {analysis.value_or(config::RENDERED_THREADS.analysis),
                               search.value_or(config::RENDERED_THREADS.search)};
    } else if (config.cores) {
        // An unknown backend is treated like a GPU one, and the thread counts of the configuration
        // stay. The install record is asked first, then the note, and the program itself only if
        // the caller allows it, since that may take a while.
        bool cpu = false;
        if (device.backend) {
            cpu = manifest::is_cpu_backend(*device.backend);
        } else if (const auto noted = noted_backend(data_dir, *program)) {
            cpu = *noted;
        } else if (const auto asked = config.ask_backend ? resolve::ask_backend(*program)
                                                         : std::optional<bool>()) {
            // Noted, so that the program is asked once; its start-up lines still correct it.
            cpu = *asked;
            if (auto kept = note_backend_seen(data_dir, *program, cpu); !kept)
                log::warn("moriv_engine::resolve",
                          "the engine's backend was not noted: " + kept.error().message);
        }
        if (cpu) {
            out.threads = {LaunchThreads::Source::Fitted, config::fit_threads(*config.cores),
                           *config.cores};
            // Placed in front, so that any setting after it still has the last word.
            settings.insert(settings.begin(),
                            {{"numAnalysisThreads", std::to_string(out.threads.threads.analysis)},
                             {"numSearchThreadsPerAnalysisThread",
                              std::to_string(out.threads.threads.search)}});
        }
    }
    out.backend = device.backend;
    out.spec = options::override_config_arg(std::move(*spec), settings);
    // The device's variables are added after those that analysis_args already put in place.
    out.spec.envs.insert(out.spec.envs.end(), device.env.begin(), device.env.end());
    return out;
}

// Gives the largest power p for which 2^p times 3088 fits the budget, held between 10 and 40. One
// GiB divided by 3088 is 347714, which lies between 2^18 and 2^19, so the result is 18.
std::uint32_t nn_cache_size_power(std::uint64_t budget_bytes) {
    // At least 1, because a zero would make the power -1 and wrap to a huge number in the cast. A
    // budget of 0 thus ends at the lower bound, 10.
    const std::uint64_t n = std::max<std::uint64_t>(1, budget_bytes / 3088);
    const auto p = static_cast<std::uint32_t>(std::bit_width(n) - 1);
    return std::clamp<std::uint32_t>(p, 10, 40);
}

}  // namespace resolve

namespace install {

// Puts the engine's folder in place of each mark in the values; keys are left as they are. With /e
// as the folder, "{engine_dir}/lib:{engine_dir}/bin" becomes "/e/lib:/e/bin".
std::vector<std::pair<std::string, std::string>> expand_engine_dir(
    std::string_view engine_dir, const std::map<std::string, std::string>& values) {
    static constexpr std::string_view MARK = "{engine_dir}";
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : values) {
        std::string expanded;
        std::string_view rest = value;
        for (auto at = rest.find(MARK); at != std::string_view::npos; at = rest.find(MARK)) {
            expanded += rest.substr(0, at);
            expanded += engine_dir;
            // The search goes on after the mark in the original value, so the inserted folder is
            // not scanned again, and a folder whose name held the mark could not cause an endless
            // loop.
            rest.remove_prefix(at + MARK.size());
        }
        expanded += rest;
        out.emplace_back(key, std::move(expanded));
    }
    return out;
}

}  // namespace install

namespace contribute::process {

namespace {

// The option naming the device for a backend, and the device's index among that backend's.
std::optional<std::pair<std::string, std::uint32_t>> device_option(
    const install::InstalledEngine& record) {
    const auto& inv = gpu::inventory();
    // With fewer than two devices there is nothing to choose between.
    if (inv.devices.size() < 2)
        return std::nullopt;
    gpu::EngineBuildView view;
    view.backend = std::string(manifest::backend_name(record.backend));
    for (const auto& r : record.requires_)
        if (const auto* amd = std::get_if<manifest::requirement::AmdGpu>(&r))
            view.amd_gfx_targets.push_back(amd->gfx_targets);
    const auto pick = gpu::best_device_for(view, inv);
    const auto* chosen = std::get_if<gpu::pick::Device>(&pick);
    if (chosen == nullptr)
        return std::nullopt;
    const gpu::Device& d = chosen->device;
    // Each backend counts devices in its own way, so the index must come from the matching
    // numbering. If the device has no number there, no option is set and the choice stays with the
    // engine.
    switch (record.backend) {
        case manifest::BuildBackend::Cuda:
            if (d.ordinals.nvml)
                return std::pair{std::string("cudaDeviceToUse"), *d.ordinals.nvml};
            break;
        case manifest::BuildBackend::Tensorrt:
            if (d.ordinals.nvml)
                return std::pair{std::string("trtDeviceToUse"), *d.ordinals.nvml};
            break;
        case manifest::BuildBackend::Rocm:
            if (d.ordinals.hip)
                return std::pair{std::string("rocmDeviceToUse"), *d.ordinals.hip};
            break;
        case manifest::BuildBackend::Opencl: {
            // The OpenCL number is not read from the device's ordinals like the others; it is
            // found by matching the device against a fresh probe.
            const auto [found, index] = gpu::opencl_index(gpu::probe_opencl(), d);
            if (found)
                return std::pair{std::string("openclDeviceToUse"),
                                 static_cast<std::uint32_t>(index)};
            break;
        }
        case manifest::BuildBackend::Directml:
            if (d.ordinals.dxgi)
                return std::pair{std::string("onnxDeviceToUse"), *d.ordinals.dxgi};
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

// Reads install.json beside the program. Without a readable record the result is empty, so a
// program from PATH or one picked by hand runs without extra settings.
DeviceConfig device_config(const fs::path& program) {
    DeviceConfig out;
    const fs::path folder = program.parent_path();
    auto bytes = files::read_file(folder / "install.json", 16 * 1024 * 1024);
    if (!bytes)
        return out;
    auto record = install::installed_engine_from_slice(*bytes);
    // The record must name this very program; one that was copied elsewhere together with its
    // folder does not count.
    if (!record || !resolve::same_path(record->executable, program))
        return out;
    out.overrides.assign(record->config.begin(), record->config.end());
    out.backend = record->backend;
    out.env = install::expand_engine_dir(text::path_to_utf8(folder), record->env);
    if (auto device = device_option(*record)) {
        // Comes after the record's own settings, so that it is the later entry if both name the
        // same key.
        out.overrides.emplace_back(device->first, std::to_string(device->second));
        // NVML numbers cards by PCI bus, while CUDA by default puts the fastest first. Without
        // this variable the same index could mean another card.
        if (record->backend == manifest::BuildBackend::Cuda ||
            record->backend == manifest::BuildBackend::Tensorrt)
            out.env.emplace_back("CUDA_DEVICE_ORDER", "PCI_BUS_ID");
    }
    return out;
}

}  // namespace contribute::process
}  // namespace moriv::engine
