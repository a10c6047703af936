// The monkey (support/monkey.h) on libFuzzer's bytes: each input is a run of the App from a
// fresh data folder, its bytes decoded into input events. Its oracles are the monkey's: the
// sanitizers, the toolkit's asserts, and no popup asked open that never comes up.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "support/monkey.h"

namespace {

// The process's own folder, made once: its home, its program path and the monkey's folder.
const std::filesystem::path& root() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path p = moriv::app::testing::monkey::process_folder();
        // For the process's whole life.
        static const moriv::app::testing::monkey::Isolated isolated(p);
        return p;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    moriv::app::testing::monkey::Monkey monkey(root() / "run",
                                               std::span<const std::uint8_t>(data, size));
    monkey.run();
    return 0;
}
