// component.json files as found in the data folder: a record read writes and reads back
// equal; a refusal stands inside the text.
#include <cstdint>

#include "moriv/engine/manifest/read.h"
#include "moriv/engine/manifest/write.h"

#include "manifest_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::engine;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto c = manifest::component_from_slice(bytes);
    if (!c) {
        fuzz::check_position(bytes, c.error());
        return 0;
    }
    fuzz::check(!fuzz::nlohmann_refuses(bytes));
    moriv::json::Writer w(moriv::json::Writer::Style::Indented);
    manifest::serialize_component(*c, w);
    auto back = manifest::component_from_slice(w.text());
    fuzz::check(back && *back == *c);
    return 0;
}
