#include "self_update/stage.h"

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include <archive.h>
#include <archive_entry.h>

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

// Whether a link at `link` (relative to the folder) pointing to `to` stays inside the folder
// and below itself: a link to the folder itself or to a folder holding the link makes a loop
// (a top folder "moriv-0.7.0 -> ." would be the staging folder under another name).
bool link_stays_inside(const fs::path& link, const fs::path& to) {
    if (to.empty() || to.has_root_path())
        return false;
    const fs::path resolved = (link.parent_path() / to).lexically_normal();
    if (resolved.empty() || resolved == ".")
        return false;
    if (*resolved.begin() == "..")
        return false;
    // `resolved` names a folder holding the link when its parts begin the link's own.
    auto part = link.begin();
    for (const auto& step : resolved) {
        if (step.empty())
            continue;  // a trailing separator
        if (part == link.end() || *part != step)
            return true;
        ++part;
    }
    return false;
}

Result<void, StageError> unpacking(std::string detail) {
    return fail(stage_error(StageStep::Unpacking, std::move(detail)));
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
        return fail(stage_error(StageStep::StagingFolder, ec));
    if (auto stamped = write_update_stamp(folder); !stamped)
        return fail(stage_error(StageStep::StagingFolder, stamped.error()));
    return {};
}

Result<StagedUpdate, StageError> stage_tarball(const Target& target,
                                               const fs::path& downloaded,
                                               const fs::path& place) {
    if (auto made = fresh_folder(place); !made)
        return fail(made.error());
    if (auto unpacked = unpack_tarball(downloaded, place); !unpacked)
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
    if (auto kept = keep_user_files(*folder, *top); !kept)
        return fail(stage_error(StageStep::KeepingFiles, kept.error()));
    return StagedUpdate{target.kind, target.path, *top};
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
    return StagedUpdate{target.kind, target.path, *bundle};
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
    };

    return std::visit(Show{}, e);
}

Result<void, StageError> unpack_tarball(const fs::path& archive_file, const fs::path& folder) {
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
            return unpacking(rel.error());
        const auto type = archive_entry_filetype(e);
        if (type == AE_IFLNK) {
            const char* to = archive_entry_symlink(e);
            if (to == nullptr || !link_stays_inside(*rel, fs::path(to)))
                return unpacking("the link " + name + " points outside the folder");
        } else if (const char* hard = archive_entry_hardlink(e); hard != nullptr) {
            auto hard_rel = inside_name(hard);
            if (!hard_rel)
                return unpacking(hard_rel.error());
            archive_entry_copy_hardlink(e, (folder / *hard_rel).c_str());
        } else if (type != AE_IFREG && type != AE_IFDIR) {
            return unpacking("the entry " + name + " is neither a file, a folder nor a link");
        }
        archive_entry_copy_pathname(e, (folder / *rel).c_str());
        if (archive_write_header(out.get(), e) < ARCHIVE_WARN)
            return unpacking(archive_text(out.get(), "the entry could not be written"));
        if (archive_entry_size(e) > 0) {
            const void* block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            for (;;) {
                const int r = archive_read_data_block(in.get(), &block, &size, &offset);
                if (r == ARCHIVE_EOF)
                    break;
                if (r < ARCHIVE_WARN)
                    return fail(stage_error(StageStep::ReadingEntry,
                                            archive_text(in.get(), "the archive is cut off")));
                if (archive_write_data_block(out.get(), block, size, offset) < ARCHIVE_WARN)
                    return unpacking(archive_text(out.get(), "the file could not be written"));
            }
        }
        if (archive_write_finish_entry(out.get()) < ARCHIVE_WARN)
            return unpacking(archive_text(out.get(), "the entry could not be finished"));
    }
    if (archive_write_close(out.get()) != ARCHIVE_OK)
        return unpacking(archive_text(out.get(), "the files could not be finished"));
    return {};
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
                fs::copy_file(it->path(), into, fs::copy_options::none, ec);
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
        case TargetKind::AppImage: {
            std::error_code ec;
            fs::copy_file(downloaded, *place, fs::copy_options::overwrite_existing, ec);
            if (ec)
                return fail(stage_error(StageStep::Copying, ec));
            // The download carries no permission bits; the swapped-in copy must run.
            if (auto runnable = make_runnable(*place); !runnable)
                return fail(runnable.error());
            return StagedUpdate{target.kind, target.path, *place};
        }
        case TargetKind::DesktopFile:
            return stage_tarball(target, downloaded, *place);
        case TargetKind::MacBundle:
            return stage_bundle(target, downloaded, *place);
        case TargetKind::WindowsUser:
        case TargetKind::WindowsMachine:
            return StagedUpdate{target.kind, target.path, downloaded};
    }
    return fail(StageError{stage_failure::NoPlace{}});
}

}  // namespace moriv::app::self_update
