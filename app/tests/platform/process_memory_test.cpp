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
    int status_of_copy = 0;
    // A copy of this program in the group (the watch that ends the group with the program) is
    // this program's memory, not the group's.
    int joined[2];
    ASSERT_EQ(::pipe(joined), 0);
    const pid_t copy = ::fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        ::setpgid(0, shell);
        ::close(joined[1]);
        char byte = 0;
        (void)!::read(joined[0], &byte, 1);
        ::_exit(0);
    }
    ::close(joined[0]);
    for (int i = 0; i < 2000 && ::getpgid(copy) != shell; ++i)
        ::usleep(1000);
    const auto with_copy = process_group_memory(static_cast<std::uint32_t>(shell));
    ::close(joined[1]);
    ::waitpid(copy, &status_of_copy, 0);
    ::kill(-shell, SIGKILL);
    ::close(ready[0]);
    int status = 0;
    ::waitpid(shell, &status, 0);
    ASSERT_TRUE(with_copy);
    ASSERT_TRUE(group);
    EXPECT_LT(*with_copy, *group + 32 * MIB);
    ASSERT_TRUE(own);
    EXPECT_GE(*group, 64 * MIB);
    EXPECT_LT(*own, 32 * MIB);
    EXPECT_FALSE(process_group_memory(static_cast<std::uint32_t>(shell)));  // gone
}

}  // namespace
}  // namespace moriv::app::platform
