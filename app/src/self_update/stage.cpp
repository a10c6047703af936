#include "self_update/stage.h"

#include <cerrno>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/text.h"

#include "self_update/bundle.h"

#if defined(__APPLE__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace moriv::app::self_update {
namespace {

namespace fs = std::filesystem;
using updates::TargetKind;

struct ReadFree {
    void operator()(archive* a) const { archive_read_free(a); }
};

struct WriteFree {
    void operator()(archive* a) const { archive_write_free(a); }
};

// libarchive may leave no text after a fatal error.
std::string archive_text(archive* a, std::string_view fallback) {
    const char* m = archive_error_string(a);
    return m != nullptr && *m != '\0' ? std::string(m) : std::string(fallback);
}

// The entry's name as a relative path that stays inside the folder, or the reason it does not.
Result<fs::path, std::string> inside_name(std::string_view name) {
    fs::path p(name);
    if (p.has_root_path())
        return fail("the entry " + std::string(name) + " has an absolute path");
    for (const auto& part : p) {
        if (part == "..")
            return fail("the entry " + std::string(name) + " leaves the folder");
    }
    return p;
}

// Why a link at `link` (relative to the folder) pointing to `to` may not be made, or none
// when it stays inside the folder and below itself: a link to the folder itself or to a
// folder holding the link makes a loop (a top folder "moriv-0.7.0 -> ." would be the staging
// folder under another name).
std::optional<std::string_view> link_refusal(const fs::path& link, const fs::path& to) {
    constexpr std::string_view OUTSIDE = "points outside the folder";
    if (to.empty() || to.has_root_path())
        return OUTSIDE;
    const fs::path resolved = (link.parent_path() / to).lexically_normal();
    if (resolved.empty() || resolved == "." || resolved == "./")
        return "points at the folder itself";
    if (*resolved.begin() == "..")
        return OUTSIDE;
    // `resolved` names a folder holding the link when its parts begin the link's own.
    auto part = link.begin();
    for (const auto& step : resolved) {
        if (step.empty())
            continue;  // a trailing separator
        if (part == link.end() || *part != step)
            return std::nullopt;
        ++part;
    }
    return part == link.end() ? "points at itself" : "points at a folder that holds it";
}

StageError unpacking_error(std::string detail) {
    return stage_error(StageStep::Unpacking, std::move(detail));
}

bool disk_full(int errno_value) {
    return errno_value == ENOSPC || errno_value == EDQUOT;
}

bool disk_full(const std::error_code& ec) {
    return ec.category() == std::generic_category() && disk_full(ec.value());
}

// A failure of the file work that fills the new copy: a full disk says so.
StageError filling(StageStep step, const std::error_code& ec) {
    if (disk_full(ec))
        return StageError{stage_failure::DiskFull{}};
    return stage_error(step, ec);
}

// Copies a plain file to a new name, every write checked, so that a full disk is told as such
// (the library's copy reports it as a mere input or output error); a copy cut short is
// removed.
std::error_code copy_whole(const fs::path& from, const fs::path& to) {
    const auto system_error = [] {
        return std::error_code(errno, std::generic_category());
    };
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return system_error();

    struct stat st {};

    if (::fstat(in, &st) != 0) {
        const auto ec = system_error();
        ::close(in);
        return ec;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
    if (out < 0) {
        const auto ec = system_error();
        ::close(in);
        return ec;
    }
    std::error_code ec;
    std::vector<char> buffer(256 * 1024);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n < 0)
                ec = system_error();
            break;
        }
        for (ssize_t done = 0; done < n && !ec;) {
            const ssize_t w =
                ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                ec = w < 0 ? system_error() : std::make_error_code(std::errc::no_space_on_device);
            else
                done += w;
        }
        if (ec)
            break;
    }
    if (::close(out) != 0 && !ec)
        ec = system_error();
    ::close(in);
    if (ec) {
        std::error_code ignored;
        fs::remove(to, ignored);
    }
    return ec;
}

// Whether one step of libarchive's disk writer went through whole. Its data writes report a
// failed or short write as ARCHIVE_WARN, so for them (`strict`) only ARCHIVE_OK counts; for
// the other steps a warning counts as a failure when it carries a system error.
Result<void, StageError> written(archive* out, int rc, bool strict, std::string_view what) {
    if (rc == ARCHIVE_OK)
        return {};
    const int err = archive_errno(out);
    if (rc == ARCHIVE_WARN && !strict && err == 0)
        return {};
    if (disk_full(err))
        return fail(StageError{stage_failure::DiskFull{}});
    return fail(unpacking_error(std::string(what) + ": " + archive_text(out, "it failed")));
}

// Whether the file on disk is as long as its entry and every byte of it was written; the
// reason when not.
Result<void, std::string> written_whole(const fs::path& file,
                                        std::uint64_t want,
                                        std::uint64_t copied) {
    std::error_code ec;
    const auto status = fs::symlink_status(file, ec);
    if (ec || !fs::is_regular_file(status))
        return fail(std::string("was not written"));
    const auto on_disk = fs::file_size(file, ec);
    if (ec)
        return fail(std::string("was not written"));
    if (on_disk != want)
        return fail("is " + std::to_string(on_disk) + " bytes long, not its " +
                    std::to_string(want));
    if (copied != want)
        return fail("got " + std::to_string(copied) + " of its " + std::to_string(want) + " bytes");
    return {};
}

Result<void, StageError> make_runnable(const fs::path& program) {
    std::error_code ec;
    fs::permissions(program,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace, ec);
    if (ec)
        return fail(stage_error(StageStep::Executable, ec));
    return {};
}

// An earlier attempt's folder is cleared first; a folder of that name the update did not make
// is the user's and stops the staging untouched.
Result<void, StageError> fresh_folder(const fs::path& folder) {
    if (remove_own_folder(folder) == Leftover::Foreign)
        return fail(stage_error(StageStep::StagingFolder,
                                moriv::text::path_to_utf8(folder) +
                                    " is there already and no update of this program made it"));
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return fail(filling(StageStep::StagingFolder, ec));
    if (auto stamped = write_update_stamp(folder); !stamped) {
        // Not stamped, the folder just made would count as the user's.
        fs::remove(folder, ec);
        return fail(filling(StageStep::StagingFolder, stamped.error()));
    }
    return {};
}

// The files of the listing below `top` (an entry of `place`), relative to it.
std::vector<StagedFile> files_below(const std::vector<StagedFile>& listing, const fs::path& top) {
    std::vector<StagedFile> out;
    for (const StagedFile& f : listing) {
        auto part = f.path.begin();
        if (part == f.path.end() || *part != top)
            continue;
        fs::path rest;
        for (++part; part != f.path.end(); ++part)
            rest /= *part;
        if (!rest.empty())
            out.push_back({rest, f.size});
    }
    return out;
}

Result<StagedUpdate, StageError> fill_tarball(const Target& target,
                                              const fs::path& downloaded,
                                              const fs::path& place) {
    auto unpacked = unpack_tarball(downloaded, place);
    if (!unpacked)
        return fail(unpacked.error());
    std::error_code ec;
    fs::directory_iterator listing(place, ec);
    if (ec)
        return fail(stage_error(StageStep::UnpackedFolder, ec));
    const auto top = find_program_folder(std::move(listing));
    if (!top)
        return fail(StageError{stage_failure::NoBinary{}});
    if (auto runnable = make_runnable(*top / "moriv"); !runnable)
        return fail(runnable.error());
    const auto folder = install_folder(target.path);
    if (!folder)
        return fail(StageError{stage_failure::NoPlace{}});
    // The user's files count as part of the unpack: a disk that fills while they are carried
    // over leaves the new copy as unfinished as one that filled during the unpack.
    if (auto kept = keep_user_files(*folder, *top); !kept)
        return fail(filling(StageStep::KeepingFiles, kept.error()));
    return StagedUpdate{target.kind, target.path, *top, files_below(*unpacked, top->filename())};
}

// Stages into a fresh folder at `place` through `fill`; a staging that is not whole is
// removed, so that no partial copy is left to be put in place.
template <typename Fill>
Result<StagedUpdate, StageError> in_fresh_folder(const fs::path& place, Fill&& fill) {
    if (auto made = fresh_folder(place); !made)
        return fail(made.error());
    auto staged = std::forward<Fill>(fill)();
    if (!staged)
        remove_own_folder(place);
    return staged;
}

Result<StagedUpdate, StageError> stage_tarball(const Target& target,
                                               const fs::path& downloaded,
                                               const fs::path& place) {
    return in_fresh_folder(place, [&] { return fill_tarball(target, downloaded, place); });
}

// The AppImage is copied into its own staging folder, under the image's own name.
Result<StagedUpdate, StageError> stage_appimage(const Target& target,
                                                const fs::path& downloaded,
                                                const fs::path& place) {
    const fs::path copy = place / target.path.filename();
    return in_fresh_folder(place, [&]() -> Result<StagedUpdate, StageError> {
        std::error_code ec;
        fs::copy_file(downloaded, copy, fs::copy_options::overwrite_existing, ec);
        if (ec)
            return fail(filling(StageStep::Copying, ec));
        const auto size = fs::file_size(downloaded, ec);
        if (ec)
            return fail(stage_error(StageStep::Copying, ec));
        if (auto whole = written_whole(copy, size, size); !whole)
            return fail(stage_error(StageStep::Copying, "the copy " + whole.error()));
        // The download carries no permission bits; the swapped-in copy must run.
        if (auto runnable = make_runnable(copy); !runnable)
            return fail(runnable.error());
        return StagedUpdate{target.kind, target.path, copy, {StagedFile{{}, size}}};
    });
}

Result<StagedUpdate, StageError> stage_bundle(const Target& target,
                                              const fs::path& downloaded,
                                              const fs::path& place) {
    if (auto made = fresh_folder(place); !made)
        return fail(made.error());
#if defined(__APPLE__)
    const std::string source = downloaded.string();
    const std::string into = place.string();
    std::vector<char*> argv{const_cast<char*>("ditto"),      const_cast<char*>("-x"),
                            const_cast<char*>("-k"),         const_cast<char*>(source.c_str()),
                            const_cast<char*>(into.c_str()), nullptr};
    pid_t pid = 0;
    if (const int rc = ::posix_spawnp(&pid, "ditto", nullptr, nullptr, argv.data(), environ);
        rc != 0)
        return fail(
            StageError{stage_failure::DittoNotStarted{std::generic_category().message(rc)}});
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return fail(StageError{stage_failure::DittoFailed{std::to_string(status)}});
    std::error_code ec;
    fs::directory_iterator listing(place, ec);
    if (ec)
        return fail(stage_error(StageStep::UnpackedFolder, ec));
    const auto bundle = find_app_bundle(std::move(listing));
    if (!bundle)
        return fail(StageError{stage_failure::NoApplication{}});
    return StagedUpdate{target.kind, target.path, *bundle, {}};
#else
    (void)downloaded;
    (void)target;
    return fail(StageError{stage_failure::DittoNotStarted{"ditto exists only on macOS"}});
#endif
}

}  // namespace

std::string_view step_word(StageStep step) {
    switch (step) {
        case StageStep::Copying:
            return "copying";
        case StageStep::OpeningDownload:
            return "opening-download";
        case StageStep::ReadingArchive:
            return "reading-archive";
        case StageStep::ReadingEntry:
            return "reading-entry";
        case StageStep::Unpacking:
            return "unpacking";
        case StageStep::KeepingFiles:
            return "keeping-files";
        case StageStep::Executable:
            return "executable";
        case StageStep::StagingFolder:
            return "staging-folder";
        case StageStep::UnpackedFolder:
            return "unpacked-folder";
    }
    return "unpacked-folder";
}

StageError stage_error(StageStep step, const std::error_code& ec) {
    return stage_error(step, ec.message());
}

StageError stage_error(StageStep step, std::string detail) {
    return StageError{stage_failure::Io{std::move(detail), step}};
}

std::string display(const StageError& e) {
    struct Show {
        std::string operator()(const stage_failure::NoPlace&) const { return "NoPlace"; }

        std::string operator()(const stage_failure::Io& io) const {
            return "Io { step: " + std::string(step_word(io.step)) + ", detail: " + io.detail +
                   " }";
        }

        std::string operator()(const stage_failure::NoBinary&) const { return "NoBinary"; }

        std::string operator()(const stage_failure::DittoNotStarted& d) const {
            return "DittoNotStarted: " + d.detail;
        }

        std::string operator()(const stage_failure::DittoFailed& d) const {
            return "DittoFailed: " + d.status;
        }

        std::string operator()(const stage_failure::NoApplication&) const {
            return "NoApplication";
        }

        std::string operator()(const stage_failure::DiskFull&) const { return "DiskFull"; }
    };

    return std::visit(Show{}, e);
}

Result<std::vector<StagedFile>, StageError> unpack_tarball(const fs::path& archive_file,
                                                           const fs::path& folder) {
    std::unique_ptr<archive, ReadFree> in(archive_read_new());
    archive_read_support_filter_gzip(in.get());
    archive_read_support_format_tar(in.get());
    if (archive_read_open_filename(in.get(), archive_file.c_str(), 64 * 1024) != ARCHIVE_OK) {
        // A file that is there but not an archive is the archive's fault, not the disk's.
        std::error_code ec;
        if (!fs::is_regular_file(archive_file, ec))
            return fail(stage_error(StageStep::OpeningDownload,
                                    archive_text(in.get(), "the file cannot be opened")));
        return fail(stage_error(StageStep::ReadingArchive,
                                archive_text(in.get(), "not a gzip-compressed tar archive")));
    }
    std::unique_ptr<archive, WriteFree> out(archive_write_disk_new());
    // The names are checked here first (an absolute-path refusal would also refuse the
    // folder's own prefix); libarchive then refuses ".." and writing through any link. The
    // modes obey the umask and lose set-user and set-group bits (no ARCHIVE_EXTRACT_PERM).
    archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_TIME |
                                                  ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                  ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    std::vector<StagedFile> files;
    for (;;) {
        archive_entry* e = nullptr;
        const int rc = archive_read_next_header(in.get(), &e);
        if (rc == ARCHIVE_EOF)
            break;
        if (rc < ARCHIVE_WARN)
            return fail(stage_error(StageStep::ReadingEntry,
                                    archive_text(in.get(), "the archive is damaged")));
        const char* raw = archive_entry_pathname(e);
        const std::string name = raw != nullptr ? raw : "";
        if (name.empty())
            continue;
        auto rel = inside_name(name);
        if (!rel)
            return fail(unpacking_error(rel.error()));
        const auto type = archive_entry_filetype(e);
        const bool hard_link = archive_entry_hardlink(e) != nullptr;
        if (type == AE_IFLNK) {
            const char* to = archive_entry_symlink(e);
            const auto refused = to == nullptr
                                     ? std::optional<std::string_view>("points outside the folder")
                                     : link_refusal(*rel, fs::path(to));
            if (refused)
                return fail(unpacking_error("the link " + name + " " + std::string(*refused)));
        } else if (hard_link) {
            auto hard_rel = inside_name(archive_entry_hardlink(e));
            if (!hard_rel)
                return fail(unpacking_error(hard_rel.error()));
            archive_entry_copy_hardlink(e, (folder / *hard_rel).c_str());
        } else if (type != AE_IFREG && type != AE_IFDIR) {
            return fail(
                unpacking_error("the entry " + name + " is neither a file, a folder nor a link"));
        }
        archive_entry_copy_pathname(e, (folder / *rel).c_str());
        if (auto w = written(out.get(), archive_write_header(out.get(), e), false,
                             "the entry " + name + " could not be written");
            !w)
            return fail(w.error());
        const la_int64_t size = archive_entry_size(e);
        std::uint64_t copied = 0;
        if (size > 0) {
            const void* block = nullptr;
            size_t length = 0;
            la_int64_t offset = 0;
            for (;;) {
                const int r = archive_read_data_block(in.get(), &block, &length, &offset);
                if (r == ARCHIVE_EOF)
                    break;
                if (r < ARCHIVE_WARN)
                    return fail(stage_error(StageStep::ReadingEntry,
                                            archive_text(in.get(), "the archive is cut off")));
                if (auto w = written(out.get(),
                                     static_cast<int>(archive_write_data_block(out.get(), block,
                                                                               length, offset)),
                                     true, "the file " + name + " could not be written");
                    !w)
                    return fail(w.error());
                copied += length;
            }
        }
        if (auto w = written(out.get(), archive_write_finish_entry(out.get()), false,
                             "the file " + name + " could not be finished");
            !w)
            return fail(w.error());
        if (type == AE_IFREG && !hard_link) {
            const std::uint64_t want = size > 0 ? static_cast<std::uint64_t>(size) : 0;
            if (auto whole = written_whole(folder / *rel, want,
                                           archive_entry_sparse_count(e) > 0 ? want : copied);
                !whole)
                return fail(unpacking_error("the file " + name + " " + whole.error()));
            files.push_back({rel->lexically_normal(), want});
        }
    }
    if (auto w = written(out.get(), archive_write_close(out.get()), true,
                         "the files could not be finished");
        !w)
        return fail(w.error());
    return files;
}

Result<void, std::error_code> keep_user_files(const fs::path& install_folder,
                                              const fs::path& top_folder) {
    // The program's own files, and every folder that holds one of them.
    std::set<fs::path::string_type> own;
    std::set<fs::path> own_folders;
    {
        std::error_code ec;
        const fs::path list = install_folder / "MANIFEST";
        if (fs::exists(list, ec)) {
            std::ifstream in(list, std::ios::binary);
            if (!in)
                return fail(std::make_error_code(std::errc::io_error));
            std::stringstream bytes;
            bytes << in.rdbuf();
            const std::string text = bytes.str();
            if (in.bad())
                return fail(std::make_error_code(std::errc::io_error));
            if (!moriv::text::is_valid_utf8(text))
                return fail(std::make_error_code(std::errc::illegal_byte_sequence));
            std::istringstream lines(text);
            std::string line;
            while (std::getline(lines, line)) {
                const auto trimmed = moriv::text::trim(line);
                if (trimmed.empty())
                    continue;
                const fs::path entry = fs::path(std::string(trimmed)).make_preferred();
                own.insert(entry.native());
                for (fs::path up = entry.parent_path(); !up.empty(); up = up.parent_path())
                    own_folders.insert(up);
            }
        } else if (ec) {
            return fail(ec);
        }
    }

    std::vector<fs::path> folders{fs::path()};  // relative to the install folder
    while (!folders.empty()) {
        const fs::path rel_folder = folders.back();
        folders.pop_back();
        std::error_code ec;
        fs::directory_iterator it(install_folder / rel_folder, ec);
        if (ec)
            return fail(ec);
        for (const fs::directory_iterator end; it != end; it.increment(ec)) {
            if (ec)
                return fail(ec);
            const fs::path rel = rel_folder / it->path().filename();
            const fs::path into = top_folder / rel;
            const auto status = it->symlink_status(ec);
            if (ec)
                return fail(ec);
            const bool there = fs::exists(fs::symlink_status(into, ec));
            ec.clear();
            if (fs::is_directory(status)) {
                // A folder of the user's own is made even when it is empty; one of the
                // program's appears in the new copy only if a kept file lies in it.
                if (!there && !own_folders.contains(rel)) {
                    fs::create_directories(into, ec);
                    if (ec)
                        return fail(ec);
                }
                folders.push_back(rel);
                continue;
            }
            if (own.contains(rel.native()) || there)
                continue;
            const bool link = fs::is_symlink(status);
            if (!link && !fs::is_regular_file(status))
                continue;  // sockets, pipes and devices are not the user's files
            fs::create_directories(into.parent_path(), ec);
            if (ec)
                return fail(ec);
            if (link) {
                // Made again as the same link, never followed.
                const fs::path to = fs::read_symlink(it->path(), ec);
                if (ec)
                    return fail(ec);
                fs::create_symlink(to, into, ec);
            } else {
                ec = copy_whole(it->path(), into);
            }
            if (ec)
                return fail(ec);
        }
    }
    return {};
}

Result<StagedUpdate, StageError> stage(const Target& target,
                                       const fs::path& downloaded,
                                       const fs::path& download_folder) {
    const auto place = staging(target, download_folder);
    if (!place)
        return fail(StageError{stage_failure::NoPlace{}});
    switch (target.kind) {
        case TargetKind::AppImage:
            return stage_appimage(target, downloaded, *place);
        case TargetKind::DesktopFile:
            return stage_tarball(target, downloaded, *place);
        case TargetKind::MacBundle:
            return stage_bundle(target, downloaded, *place);
        case TargetKind::WindowsUser:
        case TargetKind::WindowsMachine:
            return StagedUpdate{target.kind, target.path, downloaded, {}};
    }
    return fail(StageError{stage_failure::NoPlace{}});
}

}  // namespace moriv::app::self_update
