#include "self_update/installer.h"

#include <system_error>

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

// `current` becomes its ".old" name and `staged` takes its place; the old copy comes back
// when the second rename fails. A folder is stamped as the update's own as it is set aside,
// and a ".old" folder the update did not make is never replaced: the swap stops before it.
Result<void, std::string> swap(const fs::path& current, const fs::path& staged, bool folder) {
    const fs::path old = with_suffix(current, ".old");
    std::error_code ec;
    if (folder) {
        if (remove_own_folder(old) == Leftover::Foreign)
            return fail(moriv::text::path_to_utf8(old) +
                        ": is there already and no update of this program made it; it is left "
                        "as it is");
        if (auto stamped = write_update_stamp(current); !stamped)
            return fail(failure(current, stamped.error()));
    } else {
        fs::remove_all(old, ec);
        ec.clear();
    }
    const auto unstamp = [&](const fs::path& at) {
        if (folder) {
            std::error_code ignored;
            fs::remove(at / fs::path(UPDATE_STAMP), ignored);
        }
    };
    fs::rename(current, old, ec);
    if (ec) {
        unstamp(current);
        return fail(failure(current, ec));
    }
    fs::rename(staged, current, ec);
    if (ec) {
        std::error_code back;
        fs::rename(old, current, back);
        unstamp(back ? old : current);
        return fail(failure(current, ec));
    }
    return {};
}

}  // namespace

std::string windows_script(TargetKind kind, bool relaunch) {
    std::string script = "Wait-Process -Id $env:MORIV_PID -ErrorAction SilentlyContinue; ";
    if (kind == TargetKind::WindowsMachine) {
        script +=
            "Start-Process -Wait -FilePath msiexec -ArgumentList '/i', ('\"' + "
            "$env:MORIV_INSTALLER + '\"'), '/passive'";
    } else {
        script += "Start-Process -Wait -FilePath $env:MORIV_INSTALLER -ArgumentList '/S'";
    }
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

Result<void, std::string> launch_installer(const StagedUpdate& update,
                                           bool relaunch_after,
                                           const std::vector<std::string>& args) {
    switch (update.kind) {
        case TargetKind::AppImage:
            if (auto swapped = swap(update.target, update.staged, false); !swapped)
                return swapped;
            return relaunch(relaunch_after, args, update.target);
        case TargetKind::DesktopFile: {
            const auto folder = install_folder(update.target);
            if (!folder)
                return fail(moriv::text::path_to_utf8(update.target) + ": not in a directory");
            if (auto swapped = swap(*folder, update.staged, true); !swapped)
                return swapped;
            return relaunch(relaunch_after, args, update.target);
        }
        case TargetKind::MacBundle: {
            if (auto swapped = swap(update.target, update.staged, true); !swapped)
                return swapped;
            if (!relaunch_after)
                return {};
            std::vector<std::string> open_args{"-n", moriv::text::path_to_utf8(update.target),
                                               "--args"};
            open_args.insert(open_args.end(), args.begin(), args.end());
            if (auto started = platform::spawn::start_detached("/usr/bin/open", open_args);
                !started)
                return fail("open: " + started.error());
            return {};
        }
        case TargetKind::WindowsUser:
        case TargetKind::WindowsMachine:
            // The script is started by the Windows build only; this system has no PowerShell
            // installer to run.
            return fail(std::string("powershell: the Windows installer runs only on Windows"));
    }
    return fail(std::string("unknown install kind"));
}

}  // namespace moriv::app::self_update
