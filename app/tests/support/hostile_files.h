#pragma once
// What a hostile or broken world puts where a settings file should be: a pipe nobody writes,
// a link to an endless device, a hundred megabytes of brackets. Each case makes the thing at a
// path and names the words the reader refuses it with.
//
// Thread contract: plain data and functions; call from the test's own thread.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace moriv::app::testing {

struct HostileFile {
    const char* name;  // fit for a file name
    void (*make)(const std::filesystem::path&);
    const char* reason;  // the read error's words
};

inline constexpr HostileFile HOSTILE_SETTINGS_FILES[] = {
    {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "not a regular file"},
    {"dev_zero",
     [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
     "not a regular file"},
    {"brackets",
     [](const std::filesystem::path& p) {
         std::ofstream out(p, std::ios::binary);
         const std::string chunk(1 << 20, '[');
         for (int i = 0; i < 100; ++i)
             out << chunk;
     },
     "larger than 4 MiB"},
};

}  // namespace moriv::app::testing
