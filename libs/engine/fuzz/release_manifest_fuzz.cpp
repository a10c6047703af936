// Release documents of the application from a hostile server: read, or refused with a
// position inside the text.
#include <cstdint>

#include "moriv/engine/manifest/read.h"

#include "manifest_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::engine;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto r = manifest::latest_release_from_slice(bytes);
    if (!r) {
        fuzz::check_position(bytes, r.error());
        return 0;
    }
    fuzz::check(!fuzz::nlohmann_refuses(bytes));
    return 0;
}
