#include "platform/process_memory.h"

#include <csignal>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace moriv::app::platform {
namespace {

// A launcher that holds little itself while what it started in its group holds much: a shell
// that runs dd, whose 64 MiB buffer stays filled while its reader does not read. The group's
// memory counts dd's; the shell's own does not.
TEST(ProcessMemory, AGroupCountsEveryMember) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t shell = ::fork();
    ASSERT_GE(shell, 0);
    if (shell == 0) {
        ::setpgid(0, 0);
        ::dup2(ready[1], STDOUT_FILENO);
        ::close(ready[0]);
        ::execl("/bin/sh", "sh", "-c",
                "dd if=/dev/zero bs=64M count=1 2>/dev/null | (echo filled; sleep 60) ; true",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    std::string said;
    char c = 0;
    while (said.find("filled") == std::string::npos && ::read(ready[0], &c, 1) == 1)
        said += c;
    constexpr std::uint64_t MIB = 1024 * 1024;
    // dd has read its block once it blocks on the full pipe: wait for its buffer to be there.
    std::optional<std::uint64_t> group;
    for (int i = 0; i < 2000 && (!group || *group < 64 * MIB); ++i) {
        group = process_group_memory(static_cast<std::uint32_t>(shell));
        if (!group || *group < 64 * MIB)
            ::usleep(5000);
    }
    const auto own = process_memory(static_cast<std::uint32_t>(shell));
    ::kill(-shell, SIGKILL);
    ::close(ready[0]);
    int status = 0;
    ::waitpid(shell, &status, 0);
    ASSERT_TRUE(group);
    ASSERT_TRUE(own);
    EXPECT_GE(*group, 64 * MIB);
    EXPECT_LT(*own, 32 * MIB);
    EXPECT_FALSE(process_group_memory(static_cast<std::uint32_t>(shell)));  // gone
}

}  // namespace
}  // namespace moriv::app::platform
