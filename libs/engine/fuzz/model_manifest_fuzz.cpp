// Model catalogues from a hostile server or the kept models.json: read; a catalogue read
// has its recommended model among its models.
#include <cstdint>
#include <variant>

#include "moriv/engine/manifest/read.h"

#include "manifest_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::engine;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto m = manifest::model_manifest_from_slice(bytes);
    if (!m) {
        if (const auto* j = std::get_if<manifest::manifest_error::Json>(&m.error()))
            fuzz::check_json_text(j->message);
        return 0;
    }
    fuzz::check(!fuzz::nlohmann_refuses(bytes));
    auto rec = manifest::recommended_model(*m);
    fuzz::check(rec.has_value() == !m->models.empty());
    if (rec)
        fuzz::check(manifest::model_by_id(*m, rec->id).has_value());
    return 0;
}
