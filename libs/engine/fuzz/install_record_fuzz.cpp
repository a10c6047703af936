// install.json and models/<id>.json as found in the data folder (the first byte picks which):
// a record read writes and reads back equal; a refusal stands inside the text.
#include <cstdint>

#include "moriv/engine/install_record.h"

#include "manifest_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::engine;
    if (size == 0)
        return 0;
    const bool engine = (data[0] & 1) == 0;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    moriv::json::Writer w(moriv::json::Writer::Style::Indented);
    if (engine) {
        auto e = install::installed_engine_from_slice(bytes);
        if (!e) {
            fuzz::check_position(bytes, e.error());
            return 0;
        }
        if (!install::serialize_installed_engine(*e, w))
            return 0;  // a record that cannot be written is refused by the writer, not read
        auto back = install::installed_engine_from_slice(w.text());
        fuzz::check(back && *back == *e);
    } else {
        auto m = install::installed_model_from_slice(bytes);
        if (!m) {
            fuzz::check_position(bytes, m.error());
            return 0;
        }
        if (!install::serialize_installed_model(*m, w))
            return 0;
        auto back = install::installed_model_from_slice(w.text());
        fuzz::check(back && *back == *m);
    }
    return 0;
}
