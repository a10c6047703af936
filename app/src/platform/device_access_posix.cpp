/*
 * Tries each device by opening it, and for those that fail looks up the owning group and the
 * account's membership in the user and group databases. gpu_device_files gives the paths to try,
 * and denied turns the failures into entries.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/text.h"

#include "platform/device_access.h"

namespace moriv::app::platform::device_access {
namespace {

namespace fs = std::filesystem;

// The name lies in the buffer, so it is copied out. The buffer doubles from 4096 bytes while the
// entry does not fit, up to 1 MiB; none means no such group or a failed lookup.
std::optional<std::string> group_name(gid_t gid) {
    std::vector<char> buffer(4096);
    group entry{};
    group* found = nullptr;
    while (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1U << 20))
        buffer.resize(buffer.size() * 2);
    if (found == nullptr || found->gr_name == nullptr)
        return std::nullopt;
    return std::string(found->gr_name);
}

// Whether the account (its user's groups, as the group files list them) is in `gid`; the
// running login may still lack a group joined after it began.
bool account_in_group(gid_t gid) {
    // False also stands for a failed lookup of the user or of the groups.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr)
        return false;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // When the list is too short, the call fails and sets count to the number needed, so the
    // second try has room for all; on success count is the number filled in.
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    groups.resize(static_cast<std::size_t>(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

}  // namespace

std::vector<app::engine_setup::DeniedDevice> denied(const std::vector<fs::path>& paths) {
    std::vector<app::engine_setup::DeniedDevice> out;
    for (const fs::path& p : paths) {
        struct stat st {};

        if (::stat(p.c_str(), &st) != 0)
            continue;
        const int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            continue;
        }
        // Copied at once, because the calls that follow may change errno.
        const int err = errno;
        app::engine_setup::DeniedDevice d;
        d.path = moriv::text::path_to_utf8(p);
        d.error = std::error_code(err, std::generic_category()).message();
        // Other failures, such as a busy device, are listed too, with this flag false.
        d.permission_denied = err == EACCES || err == EPERM;
        // Group 0 is root's own; such a device is reported without a group.
        if (st.st_gid != 0) {
            d.group = group_name(st.st_gid);
            if (d.group)
                d.in_group = account_in_group(st.st_gid);
        }
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<fs::path> gpu_device_files() {
    std::vector<fs::path> out;
    // Added without a look at the disk: denied passes over a path that it cannot stat.
    out.emplace_back("/dev/kfd");
    std::vector<fs::path> render;
    std::error_code ec;
    // A missing /dev/dri or a read error sets ec and ends the loop, which leaves the render nodes
    // found so far.
    for (fs::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind("renderD", 0) == 0)
            render.push_back(it->path());
    }
    std::sort(render.begin(), render.end());
    out.insert(out.end(), render.begin(), render.end());
    return out;
}

}  // namespace moriv::app::platform::device_access
