// What the screensaver reads from the contribution's feed on this machine (any program may
// answer on its port): reading never crashes and reads the same twice, and a snapshot read
// writes back to a text that reads as the same snapshot and writes the same again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "feed/feed.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::app::feed;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto snapshot = snapshot_from_json(text);
    const auto again = snapshot_from_json(text);
    check(snapshot.has_value() == again.has_value());
    if (!snapshot) {
        check(snapshot.error() == again.error());
        return 0;
    }
    check(*snapshot == *again);
    const std::string written = snapshot_to_json(*snapshot);
    const auto back = snapshot_from_json(written);
    check(back.has_value());
    check(*back == *snapshot);
    check(snapshot_to_json(*back) == written);
    return 0;
}
