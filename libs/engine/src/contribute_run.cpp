/*
 * Prepares one KataGo contribute run on disk and cleans up after it. prepare() turns the engine
 * settings into a launch command, while write_config() renders the account settings as text and
 * hands them to write_private_file(), which puts them in a new owner-only file. The WrittenFile
 * that comes back identifies that exact file, and remove_written() needs it later to tell its own
 * file from a replacement. prune_output() is separate from this path: it walks the output folders
 * and deletes files past the age in PRUNE_RULES. Failures come back as results that name the step
 * and the path.
 */
#include "moriv/engine/contribute_run.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/text.h"
#include "moriv/engine/config.h"
#include "moriv/engine/options.h"

namespace fs = std::filesystem;

namespace moriv::engine::contribute {
namespace {

std::error_code last_error() {
    return {errno, std::generic_category()};
}

IoError path_error(std::error_code ec, std::string_view doing, const fs::path& path) {
    return io_error(ec, std::string(doing) + " " + text::path_to_utf8(path));
}

// Creates the folder and its parents, then keeps others out of it.
Result<void, IoError> private_folder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return fail(path_error(ec, "creating", folder));
    // An existing folder is no error for create_directories, so its mode is narrowed here too.
    // This applies to the last folder alone; parents created on the way keep the default mode.
    if (::chmod(folder.c_str(), 0700) != 0)
        return fail(path_error(last_error(), "protecting", folder));
    return {};
}

}  // namespace

// The old file is unlinked rather than truncated, because opening it again would keep its inode
// and whatever mode it had. O_EXCL then makes the open fail if something has appeared at the path
// in between, instead of writing into it.
Result<WrittenFile, IoError> write_private_file(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) {
        if (auto made = private_folder(path.parent_path()); !made)
            return fail(made.error());
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return fail(path_error(last_error(), "deleting", path));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return fail(path_error(last_error(), "creating", path));
    // Whatever goes wrong from here leaves no half-written file behind.
    const auto abandon = [&](std::string_view doing) {
        // Taken first, since the close and unlink below may overwrite errno.
        const auto ec = last_error();
        ::close(fd);
        ::unlink(path.c_str());
        return fail(path_error(ec, doing, path));
    };
    std::size_t written = 0;
    // write() may take fewer bytes than offered: if 200 of 300 go out, the next turn starts at
    // offset 200 and offers 100. Empty input skips the loop and leaves an empty file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so one is supplied for abandon() to report.
            if (n == 0)
                errno = EIO;
            return abandon("writing");
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        return abandon("flushing");

    struct stat st {};

    // Read after the last write and sync, so that the change time recorded here is still the
    // file's own when remove_written() compares it.
    if (::fstat(fd, &st) != 0)
        return abandon("reading back");
    if (::close(fd) != 0) {
        // This does not go through abandon(), because Linux releases the descriptor even when
        // close() fails and a second close could hit an unrelated one.
        const auto ec = last_error();
        ::unlink(path.c_str());
        return fail(path_error(ec, "closing", path));
    }
    return WrittenFile{st.st_dev, st.st_ino, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

// Succeeds when the file is already gone or has been replaced, so calling it twice does no harm.
// lstat looks at the path itself, not at the target of a link put there.
Result<void, IoError> remove_written(const fs::path& path, const WrittenFile& written) {
    struct stat st {};

    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return {};
        return fail(path_error(last_error(), "deleting", path));
    }
    // Device and inode alone would not do, as a file system may give a deleted file's inode number
    // to the next file; the change time tells the two apart.
    if (WrittenFile{st.st_dev, st.st_ino, st.st_ctim.tv_sec, st.st_ctim.tv_nsec} != written)
        return {};  // a newer run's file now
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return fail(path_error(last_error(), "deleting", path));
    return {};
}

namespace process {
namespace {

// Quotes and backslashes get a backslash in front: a"b\c becomes "a\"b\\c". Line breaks pass
// through unchanged, which is why render_config() refuses them beforehand.
void append_quoted(std::string& out, std::string_view value) {
    out += '"';
    for (char c : value) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

bool holds_line_break(std::string_view value) {
    return value.find_first_of("\r\n") != std::string_view::npos;
}

// Deletes the old files under `root`, walking its real sub-folders with a stack.
std::uint32_t prune_tree(const fs::path& root,
                         fs::file_time_type now,
                         std::chrono::seconds max_age) {
    std::uint32_t count = 0;
    // Folders still to be read. One that cannot be opened, or that does not exist, is skipped, so
    // a missing root simply counts 0.
    std::vector<fs::path> pending{root};
    while (!pending.empty()) {
        const fs::path folder = std::move(pending.back());
        pending.pop_back();
        std::error_code ec;
        fs::directory_iterator it(folder, ec);
        if (ec)
            continue;
        for (const auto& entry : it) {
            std::error_code sec;
            // The status of the entry itself: a link to a folder does not count as a directory
            // here, so the walk does not leave the tree through it, though the link can be deleted
            // as an old entry.
            const auto status = entry.symlink_status(sec);
            if (sec)
                continue;
            if (fs::is_directory(status)) {
                pending.push_back(entry.path());
                continue;
            }
            if (!fs::is_regular_file(status) && !fs::is_symlink(status))
                continue;

            struct stat st {};

            if (::lstat(entry.path().c_str(), &st) != 0)
                continue;
            // The age from the link's own time, not its target's.
            const auto written =
                fs::file_time_type::clock::from_sys(std::chrono::system_clock::time_point(
                    std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::seconds(st.st_mtim.tv_sec) +
                        std::chrono::nanoseconds(st.st_mtim.tv_nsec))));
            // Strictly older: with a limit of 60 seconds, a file aged 60 stays and one aged 61
            // goes. A time in the future gives a negative age and is kept. Emptied folders stay.
            if (now - written > max_age && ::unlink(entry.path().c_str()) == 0)
                ++count;
        }
    }
    return count;
}

}  // namespace

Result<std::string, IoError> render_config(std::string_view server,
                                           std::string_view name,
                                           std::string_view password,
                                           const fs::path& home,
                                           std::uint32_t games) {
    const std::string home_text = text::path_to_utf8(home);
    const std::pair<std::string_view, std::string_view> values[] = {{"serverUrl", server},
                                                                    {"username", name},
                                                                    {"password", password},
                                                                    {"homeDataDir", home_text}};
    // All values are checked before any text is built, because a line break would let a value
    // start a config line of its own. The error names the key and leaves out the value, which may
    // be the password.
    for (const auto& [key, value] : values) {
        if (holds_line_break(value))
            return fail(io_other(std::string(key) + " cannot be written to a KataGo config"));
    }
    std::string out = "# Written by moriv for each run of katago contribute.\n";
    const auto line = [&out](std::string_view key, std::string_view value) {
        out += key;
        out += " = ";
        append_quoted(out, value);
        out += '\n';
    };
    line("serverUrl", server);
    line("username", name);
    line("password", password);
    out += "maxSimultaneousGames = " + std::to_string(games) + "\n";
    out += "logGamesAsJson = true\n";
    line("homeDataDir", home_text);
    return out;
}

Result<WrittenFile, IoError> write_config(const fs::path& path,
                                          std::string_view server,
                                          std::string_view name,
                                          std::string_view password,
                                          const fs::path& home,
                                          std::uint32_t games) {
    // Rendered before the disk is touched, so a refused value leaves an existing config as it was.
    auto text = render_config(server, name, password, home, games);
    if (!text)
        return fail(text.error());
    return write_private_file(path, *text);
}

Result<std::uint32_t, IoError> prune_output(const fs::path& contribute_dir,
                                            fs::file_time_type now) {
    std::error_code ec;
    fs::directory_iterator it(contribute_dir, ec);
    // No folder yet means nothing to prune, which counts as success; other listing errors are
    // reported.
    if (ec == std::errc::no_such_file_or_directory)
        return std::uint32_t{0};
    if (ec)
        return fail(path_error(ec, "listing", contribute_dir));
    std::uint32_t count = 0;
    for (const auto& entry : it) {
        std::error_code sec;
        // The rules apply inside each real sub-folder, not to the contribute folder itself; links
        // and plain files at this level are passed over.
        if (!fs::is_directory(entry.symlink_status(sec)) || sec)
            continue;
        for (const auto& rule : PRUNE_RULES)
            count += prune_tree(entry.path() / rule.folder, now, rule.max_age);
    }
    return count;
}

Result<LaunchSpec, ResolveError> prepare(const EngineRunConfig& config,
                                         const fs::path& data_dir,
                                         const fs::path& config_path) {
    if (auto dirs = resolve::engine_dirs(data_dir); !dirs)
        return fail(ResolveError(resolve_error::Io{display(dirs.error())}));
    const auto program = resolve::find_katago_from_env(config, data_dir);
    if (!program)
        return fail(ResolveError(resolve_error::NoBinary{}));
    std::optional<fs::path> cacerts;
    const fs::path bundle = program->parent_path() / "cacert.pem";
    std::error_code ec;
    // A bundle beside the program is used if it is a regular file itself; a link under that name
    // is not taken, and a missing one leaves cacerts empty.
    if (fs::is_regular_file(fs::symlink_status(bundle, ec)))
        cacerts = bundle;
    const auto device = device_config(*program);
    LaunchSpec spec =
        config::contribute_args(*program, config_path, resolve::contribute_dir(data_dir), cacerts);
    // Applied to the finished argument list, so the overrides for this program's device come on
    // top of what contribute_args() produced. The device's environment entries are likewise
    // appended after those already there.
    spec = options::override_config_arg(std::move(spec), device.overrides);
    spec.envs.insert(spec.envs.end(), device.env.begin(), device.env.end());
    return spec;
}

}  // namespace process
}  // namespace moriv::engine::contribute
