#include "moriv/testing/self_spawn.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace moriv::fixtures {

pid_t spawn_current_test(const std::string& name,
                         const std::string& value,
                         const std::vector<int>& descriptors) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::vector<std::string> env_strings;
    for (char** e = environ; *e != nullptr; ++e)
        env_strings.emplace_back(*e);
    env_strings.push_back(name + "=" + value);
    std::vector<char*> env;
    env.reserve(env_strings.size() + 1);
    for (std::string& s : env_strings)
        env.push_back(s.data());
    env.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::vector<char*> argv{program.data(), const_cast<char*>(filter.c_str()), nullptr};

    // Each descriptor is first copied out of the way of the numbers it is given as: a dup2 onto
    // itself would leave it closed on exec, and one given as 3 must not overwrite another that
    // sits at 3 before its own turn.
    const int first_free = 3 + static_cast<int>(descriptors.size());
    std::vector<int> copies;
    copies.reserve(descriptors.size());
    for (const int d : descriptors)
        copies.push_back(::fcntl(d, F_DUPFD_CLOEXEC, first_free));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (std::size_t i = 0; i < copies.size(); ++i)
        posix_spawn_file_actions_adddup2(&actions, copies[i], 3 + static_cast<int>(i));
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    for (const int c : copies) {
        if (c >= 0)
            ::close(c);
    }
    return pid;
}

}  // namespace moriv::fixtures
