// Runs a libFuzzer target once on every file of the given folders or files, so that
// CI replays the corpus with any compiler. Built with MORIV_FUZZ_REPLAY_SHARED, it is the
// runner of a program that holds several targets, each registered under its name by a
// generated file (cmake/moriv_library.cmake), and the first argument names the one to run.
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Entry = int (*)(const std::uint8_t*, std::size_t);

int run_file(Entry entry, const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 1;
}

int replay(Entry entry, int first, int argc, char** argv) {
    std::setlocale(LC_ALL, "C.UTF-8");
    int count = 0;
    for (int i = first; i < argc; ++i) {
        std::filesystem::path arg(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            for (auto& entry_file : std::filesystem::recursive_directory_iterator(arg, ec)) {
                if (entry_file.is_regular_file())
                    count += run_file(entry, entry_file.path());
            }
        } else if (std::filesystem::is_regular_file(arg, ec)) {
            count += run_file(entry, arg);
        }
    }
    std::printf("replayed %d inputs\n", count);
    return count > 0 ? 0 : 1;
}

}  // namespace

#ifdef MORIV_FUZZ_REPLAY_SHARED

namespace moriv::fuzz_replay {

struct Target {
    const char* name;
    Entry entry;
};

// Filled by the registration files' static initialisers, before main.
std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}

bool add_target(const char* name, Entry entry) {
    targets().push_back({name, entry});
    return true;
}

}  // namespace moriv::fuzz_replay

int main(int argc, char** argv) {
    const auto& targets = moriv::fuzz_replay::targets();
    if (argc >= 2) {
        for (const auto& t : targets) {
            if (std::strcmp(t.name, argv[1]) == 0)
                return replay(t.entry, 2, argc, argv);
        }
    }
    std::fprintf(stderr, "usage: %s TARGET FOLDER-OR-FILE...; the targets:", argv[0]);
    for (const auto& t : targets)
        std::fprintf(stderr, " %s", t.name);
    std::fprintf(stderr, "\n");
    return 2;
}

#else

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    return replay(LLVMFuzzerTestOneInput, 1, argc, argv);
}

#endif
