/*
 * Puts a staged update in the place of the installed copy, starts the program again and keeps a
 * note on disk of an update that did not get in. launch_installer leads: the staged copy is
 * checked, swap renames the old copy aside and the new one in, the caller's callback hears the
 * outcome, and then the program starts. An InstallFailure with not_placed set means the update is
 * not in place; without it, the update is in and the start failed. The note passes through
 * mark_pending, settle_pending and take_pending, in that order.
 */
#include "self_update/installer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <elf.h>
#endif

#include "moriv/base/atomic_file.h"
#include "moriv/base/text.h"

#include "platform/spawn.h"
#include "self_update/install.h"

namespace moriv::app::self_update {
namespace {

namespace fs = std::filesystem;
using updates::TargetKind;

std::string failure(const fs::path& p, const std::error_code& ec) {
    return moriv::text::path_to_utf8(p) + ": " + ec.message();
}

// The numbers are compared under generic_category alone; the same number under another category is
// reported as Failed. A used-up quota counts as a full disk.
InstallFailure not_placed(const fs::path& p, const std::error_code& ec) {
    const bool full =
        ec.category() == std::generic_category() && (ec.value() == ENOSPC || ec.value() == EDQUOT);
    return {full ? NotPlaced::DiskFull : NotPlaced::Failed, p, failure(p, ec)};
}

// `current` (the install folder, the bundle or the AppImage) makes way for `staged`: a folder
// becomes its ".old" name, stamped as the update's own as it is set aside; an AppImage moves
// into a ".old" folder made and stamped for it. The old copy comes back when the second
// rename fails. A ".old" the update did not make is never replaced: the swap stops before it.
Result<void, InstallFailure> swap(const fs::path& current, const fs::path& staged, bool folder) {
    // For a tarball copy in /opt/moriv, the old folder becomes /opt/moriv.old. For /a/m.AppImage,
    // the folder /a/m.AppImage.old is made and the image moves to /a/m.AppImage.old/m.AppImage. An
    // AppImage needs that extra folder because a single file cannot hold a stamp.
    const fs::path old = with_suffix(current, ".old");
    if (remove_own_folder(old) == Leftover::Foreign)
        return fail(InstallFailure{NotPlaced::InTheWay, old,
                                   moriv::text::path_to_utf8(old) +
                                       ": is there already and no update of this program made "
                                       "it; it is left as it is"});
    std::error_code ec;
    // Where the old copy goes, and the folder the stamp marks.
    const fs::path aside = folder ? old : old / current.filename();
    const fs::path stamped = folder ? current : old;
    if (!folder) {
        // A folder that already exists is no error here, so one that remove_own_folder could not
        // delete fully is used again.
        fs::create_directory(old, ec);
        if (ec)
            return fail(not_placed(old, ec));
    }
    // May run only while the old copy is at `current`: before the first rename, or after it was
    // taken back. For an AppImage it deletes the whole ".old" folder, which would take the
    // set-aside image with it. For a folder kind `stamped` is the live installation, so just the
    // stamp goes.
    const auto undo_stamp = [&] {
        std::error_code ignored;
        if (folder)
            fs::remove(stamped / fs::path(UPDATE_STAMP), ignored);
        else
            fs::remove_all(old, ignored);
    };
    // Stamped before the rename, so that a stop between the two steps cannot leave an unmarked
    // ".old"; remove_own_folder would call that foreign, and later swaps would stop at it.
    if (auto marked = write_update_stamp(stamped); !marked) {
        undo_stamp();
        return fail(not_placed(stamped, marked.error()));
    }
    // Both renames stay beside the installation, so no bytes are copied and a running program
    // keeps its open file. Between them nothing lies at `current`, which is why the next failure
    // must be undone.
    fs::rename(current, aside, ec);
    if (ec) {
        undo_stamp();
        return fail(not_placed(current, ec));
    }
    fs::rename(staged, current, ec);
    if (ec) {
        std::error_code back;
        fs::rename(aside, current, back);
        if (!back) {
            undo_stamp();
        } else {
            // The working copy stays under the ".old" name: never as the update's own.
            std::error_code ignored;
            // In both cases the stamp lies directly in `old`: the folder itself was renamed there,
            // or the image's folder was made there. With it gone, remove_stale_staging leaves the
            // copy alone.
            fs::remove(old / fs::path(UPDATE_STAMP), ignored);
        }
        // Reports why the new copy could not go in, even when the way back failed too.
        return fail(not_placed(current, ec));
    }
    return {};
}

// The kept copy starts again when the update could not take its place; the failure stays the
// swap's, the start's own failure going to the log text.
Result<void, InstallFailure> kept(InstallFailure failure,
                                  bool relaunch_after,
                                  const std::vector<std::string>& args,
                                  const fs::path& program) {
    // With relaunch_after false this succeeds without starting anything, and the failure passes
    // through unchanged.
    if (auto started = relaunch(relaunch_after, args, program); !started)
        failure.text += "; " + started.error();
    return fail(std::move(failure));
}

Result<void, InstallFailure> started(Result<void, std::string> run, const fs::path& program) {
    // The empty not_placed says that the new copy is in place and that just its start failed;
    // settle_pending treats such an outcome as installed.
    if (!run)
        return fail(InstallFailure{std::nullopt, program, run.error()});
    return {};
}

}  // namespace

// The process number and the paths are read from environment variables when the script runs, so no
// path is pasted into it and none needs escaping for PowerShell.
std::string windows_script(TargetKind kind, bool relaunch) {
    // The program's files stay in use until it exits, so the installer waits for it. A process
    // that has already gone is an error to Wait-Process, which SilentlyContinue passes over.
    std::string script = "Wait-Process -Id $env:MORIV_PID -ErrorAction SilentlyContinue; ";
    if (kind == TargetKind::WindowsMachine) {
        // Start-Process joins its arguments with spaces and adds no quotes, so the installer's
        // path is wrapped in double quotes here; otherwise msiexec would split a path with a space
        // in it.
        script +=
            "Start-Process -Wait -FilePath msiexec -ArgumentList '/i', ('\"' + "
            "$env:MORIV_INSTALLER + '\"'), '/passive'";
    } else {
        script += "Start-Process -Wait -FilePath $env:MORIV_INSTALLER -ArgumentList '/S'";
    }
    // The -Wait above holds this back until the installer has ended.
    if (relaunch)
        script += "; Start-Process -FilePath $env:MORIV_EXE";
    return script;
}

Result<void, std::string> relaunch(bool relaunch,
                                   const std::vector<std::string>& args,
                                   const fs::path& program) {
    if (!relaunch)
        return {};
    if (auto started = platform::spawn::start_detached(program, args); !started)
        return fail("starting " + moriv::text::path_to_utf8(program) + ": " + started.error());
    return {};
}

fs::path pending_mark(const fs::path& data_dir) {
    return data_dir / "update-not-installed";
}

// Meant to be written before the swap is tried: if the process dies before settle_pending, the
// word stays on disk and take_pending reports "pending".
Result<void, std::string> mark_pending(const fs::path& data_dir) {
    if (auto written = moriv::files::write_atomic(pending_mark(data_dir), "pending\n"); !written)
        return fail(moriv::files::display(written.error()));
    return {};
}

void settle_pending(const fs::path& data_dir, const Result<void, InstallFailure>& outcome) {
    std::error_code ec;
    // An update that is in place needs no note, even when the program then failed to start.
    if (outcome || !outcome.error().not_placed) {
        fs::remove(pending_mark(data_dir), ec);
        return;
    }
    const InstallFailure& f = outcome.error();
    // Three lines, read back in this order by take_pending. A full disk while stamping /opt/moriv
    // gives "disk-full", then "/opt/moriv", then that path with the system's message.
    std::string text = std::string(not_placed_word(*f.not_placed)) + "\n" +
                       moriv::text::path_to_utf8(f.path) + "\n" + f.text + "\n";
    // On a full disk this write fails too, and the waiting mark says what can be said.
    (void)moriv::files::write_atomic(pending_mark(data_dir), text);
}

std::optional<NotInstalled> take_pending(const fs::path& data_dir) {
    const fs::path mark = pending_mark(data_dir);
    auto text = moriv::files::read_file(mark, 64 * 1024);
    std::error_code ec;
    // Removed before the text is judged, so an outcome is told once and an unreadable note does
    // not come back at each start.
    fs::remove(mark, ec);
    if (!text)
        return std::nullopt;
    std::istringstream lines(*text);
    NotInstalled out;
    std::getline(lines, out.reason);
    std::getline(lines, out.path);
    std::getline(lines, out.detail);
    // Must hold the same words as not_placed_word. Any other first line, including the "pending"
    // of mark_pending and an empty file, becomes a plain "pending" without path or detail.
    constexpr std::array<std::string_view, 5> KNOWN{"in-the-way", "disk-full", "not-whole",
                                                    "cannot-run", "failed"};
    if (std::find(KNOWN.begin(), KNOWN.end(), out.reason) == KNOWN.end())
        out = NotInstalled{"pending", {}, {}};
    // The reason is one of the known words by now, so it is kept when the other two lines cannot
    // be shown.
    if (!moriv::text::is_valid_utf8(out.path) || !moriv::text::is_valid_utf8(out.detail))
        out = NotInstalled{out.reason, {}, {}};
    return out;
}

// These words are stored on disk and may be read by the next version of the program; a note with a
// changed word would be read as "pending".
std::string_view not_placed_word(NotPlaced why) {
    switch (why) {
        case NotPlaced::InTheWay:
            return "in-the-way";
        case NotPlaced::DiskFull:
            return "disk-full";
        case NotPlaced::NotWhole:
            return "not-whole";
        case NotPlaced::CannotRun:
            return "cannot-run";
        case NotPlaced::Failed:
            return "failed";
    }
    return "failed";
}

// Stops at the first listed file that is missing or of another size; an empty list passes.
Result<void, std::string> staged_copy_whole(const StagedUpdate& update) {
    for (const StagedFile& f : update.files) {
        // An empty path means that `staged` is itself the file. Joining an empty path would add a
        // trailing slash, and a regular file cannot be looked up that way.
        const fs::path file = f.path.empty() ? update.staged : update.staged / f.path;
        const std::string shown = moriv::text::path_to_utf8(file);
        std::error_code ec;
        // The link itself is looked at, so a link in place of a file is reported as missing.
        if (!fs::is_regular_file(fs::symlink_status(file, ec)))
            return fail(shown + " is missing");
        const auto size = fs::file_size(file, ec);
        if (ec)
            return fail(failure(file, ec));
        if (size != f.size)
            return fail(shown + " is " + std::to_string(size) + " bytes long, not " +
                        std::to_string(f.size));
    }
    return {};
}

namespace {

#if defined(__linux__)
// This build's own kind of program, which the staged one must be.
#if defined(__x86_64__)
constexpr std::uint16_t OWN_MACHINE = EM_X86_64;
#elif defined(__aarch64__)
constexpr std::uint16_t OWN_MACHINE = EM_AARCH64;
#elif defined(__i386__)
constexpr std::uint16_t OWN_MACHINE = EM_386;
#elif defined(__arm__)
constexpr std::uint16_t OWN_MACHINE = EM_ARM;
#elif defined(__riscv)
constexpr std::uint16_t OWN_MACHINE = EM_RISCV;
#elif defined(__powerpc64__)
constexpr std::uint16_t OWN_MACHINE = EM_PPC64;
#elif defined(__s390x__)
constexpr std::uint16_t OWN_MACHINE = EM_S390;
#else
#error "the staged program's check needs this processor's ELF machine number"
#endif
// The machine number does not settle the word size or byte order: EM_RISCV covers 32 and 64 bits,
// and EM_PPC64 both byte orders. Class and data are therefore compared as well.
constexpr unsigned char OWN_CLASS = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char OWN_DATA =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// What is wrong with the start of a program file for this computer, if anything. e_type and
// e_machine follow the identification bytes at the same offsets in both word sizes.
std::optional<std::string> header_problem(const unsigned char* head, std::size_t length) {
    // 16 identification bytes, then e_type at 16 and e_machine at 18, two bytes each: 20 in all.
    constexpr std::size_t NEEDED = EI_NIDENT + 4;
    // The length is tested first, so memcmp does not read past what was filled. A 10-byte file
    // with the right magic gets past this and is called cut short below.
    if (length < SELFMAG || std::memcmp(head, ELFMAG, SELFMAG) != 0)
        return std::string("is not a program (it has no ELF header)");
    if (length < NEEDED)
        return std::string("is not a program (its ELF header is cut short)");
    if (head[EI_CLASS] != OWN_CLASS)
        return std::string(head[EI_CLASS] == ELFCLASS32 ? "is a 32-bit program, not a 64-bit one"
                                                        : "is not a 32-bit program");
    if (head[EI_DATA] != OWN_DATA)
        return std::string("is a program of the other byte order");
    // Reads two bytes in this computer's order, which is the file's order too once the test above
    // has passed. On a little-endian machine the bytes 3E 00 give 0x3E, or 62, the number of
    // EM_X86_64.
    const auto half = [&](std::size_t at) {
        return OWN_DATA == ELFDATA2LSB ? static_cast<std::uint16_t>(head[at] | (head[at + 1] << 8))
                                       : static_cast<std::uint16_t>((head[at] << 8) | head[at + 1]);
    };
    const std::uint16_t type = half(EI_NIDENT);
    const std::uint16_t machine = half(EI_NIDENT + 2);
    if (machine != OWN_MACHINE)
        return "is a program for another processor (ELF machine " + std::to_string(machine) +
               ", this computer's is " + std::to_string(OWN_MACHINE) + ")";
    // Position-independent executables carry ET_DYN, as shared libraries do, so both types are let
    // through; an object file, type 1, is refused.
    if (type != ET_EXEC && type != ET_DYN)
        return "is not a program that starts (ELF type " + std::to_string(type) + ")";
    return std::nullopt;
}

std::optional<std::string> program_problem(const fs::path& program) {
    struct stat st {};

    // A program that is not there at all is the whole copy's check, or the swap's.
    if (::lstat(program.c_str(), &st) != 0)
        return errno == ENOENT ? std::nullopt
                               : std::optional(std::generic_category().message(errno));
    if (S_ISLNK(st.st_mode))
        return std::string("is a symbolic link, not the program itself");
    if (!S_ISREG(st.st_mode))
        return std::string("is not a regular file");
    // With a second name for the same file, a write through that name would change the installed
    // program after the swap.
    if (st.st_nlink != 1)
        return std::string("is a hard link: another file shares its bytes");
    // The swap renames the file and leaves its mode as it is, so a missing execute bit would still
    // be missing at the start.
    if ((st.st_mode & S_IXUSR) == 0)
        return std::string("is not executable");
    // The path is looked up a second time here; O_NOFOLLOW makes the open fail if a link has taken
    // the name since lstat.
    const int fd = ::open(program.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::generic_category().message(errno);
    std::array<unsigned char, EI_NIDENT + 4> head{};
    std::size_t got = 0;
    // A read may return fewer bytes than asked or be interrupted by a signal, so it repeats. End
    // of file or an error ends the loop, and header_problem judges what came: an empty file has no
    // ELF header.
    while (got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return header_problem(head.data(), got);
}
#endif

}  // namespace

// Starts nothing: it looks at the file's kind, mode and first 20 bytes. An AppImage is itself an
// ELF program, so the staged image is checked directly; a tarball copy is checked through the
// "moriv" in its folder. Other kinds, and other systems, pass.
Result<void, std::string> staged_program_runs(const StagedUpdate& update) {
#if defined(__linux__)
    std::optional<fs::path> program;
    if (update.kind == TargetKind::AppImage)
        program = update.staged;
    else if (update.kind == TargetKind::DesktopFile)
        program = update.staged / "moriv";
    if (!program)
        return {};
    if (auto problem = program_problem(*program))
        return fail(moriv::text::path_to_utf8(*program) + " " + *problem);
#else
    (void)update;
#endif
    return {};
}

namespace {

// The staged copy checked whole and swapped in; the Windows kinds' installer is not started
// here (this system has no PowerShell installer to run).
Result<void, InstallFailure> put_in_place(const StagedUpdate& update) {
    if (update.kind == TargetKind::WindowsUser || update.kind == TargetKind::WindowsMachine)
        return fail(InstallFailure{NotPlaced::Failed, update.staged,
                                   "powershell: the Windows installer runs only on Windows"});
    // Both checks come before the swap, so a bad staged copy is refused while the installation is
    // still untouched.
    if (auto whole = staged_copy_whole(update); !whole)
        return fail(InstallFailure{NotPlaced::NotWhole, update.staged, whole.error()});
    if (auto runs = staged_program_runs(update); !runs)
        return fail(InstallFailure{NotPlaced::CannotRun, update.staged, runs.error()});
    // The target of this kind is the program file, but its whole folder is swapped:
    // /opt/moriv/moriv leads to /opt/moriv.
    if (update.kind == TargetKind::DesktopFile) {
        const auto folder = install_folder(update.target);
        if (!folder)
            return fail(
                InstallFailure{NotPlaced::Failed, update.target,
                               moriv::text::path_to_utf8(update.target) + ": not in a directory"});
        return swap(*folder, update.staged, true);
    }
    return swap(update.target, update.staged, update.kind == TargetKind::MacBundle);
}

}  // namespace

Result<void, InstallFailure> launch_installer(const StagedUpdate& update,
                                              bool relaunch_after,
                                              const std::vector<std::string>& args,
                                              const Settled& settled) {
    // The callback runs before anything is started. If it calls settle_pending, the new process
    // cannot find a stale "pending" and report a good update as failed. An empty callback is
    // skipped.
    auto placed = put_in_place(update);
    if (settled)
        settled(placed);
    // These two kinds start straight from update.target, the same path whether the swap went
    // through or was taken back. A bundle that could not be placed is not started again here.
    const bool by_itself =
        update.kind == TargetKind::AppImage || update.kind == TargetKind::DesktopFile;
    if (!placed) {
        if (!by_itself)
            return placed;
        return kept(std::move(placed).error(), relaunch_after, args, update.target);
    }
    if (by_itself)
        return started(relaunch(relaunch_after, args, update.target), update.target);
    // A bundle starts through "open", which finds the new copy at the bundle's path.
    if (!relaunch_after)
        return {};
    // "-n" asks for a new instance even while this one still runs. "open" hands everything after
    // "--args" to the program, so the caller's arguments must come last.
    std::vector<std::string> open_args{"-n", moriv::text::path_to_utf8(update.target), "--args"};
    open_args.insert(open_args.end(), args.begin(), args.end());
    if (auto opened = platform::spawn::start_detached("/usr/bin/open", open_args); !opened)
        return fail(InstallFailure{std::nullopt, update.target, "open: " + opened.error()});
    return {};
}

}  // namespace moriv::app::self_update
