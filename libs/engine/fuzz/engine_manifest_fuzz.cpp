// Engine catalogues from a hostile server (after a signature that verified, or a copy on
// disk): read, and every component read writes and reads back equal.
#include <cstdint>
#include <variant>

#include "moriv/engine/manifest/read.h"
#include "moriv/engine/manifest/write.h"

#include "manifest_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::engine;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto m = manifest::engine_manifest_from_slice(bytes);
    if (!m) {
        if (const auto* j = std::get_if<manifest::manifest_error::Json>(&m.error()))
            fuzz::check_json_text(j->message);
        return 0;
    }
    fuzz::check(!fuzz::nlohmann_refuses(bytes));
    fuzz::check(m->manifest_version == 1);
    for (const auto& e : m->engines) {
        for (const auto& c : e.components) {
            moriv::json::Writer w(moriv::json::Writer::Style::Indented);
            manifest::serialize_component(c, w);
            auto back = manifest::component_from_slice(w.text());
            fuzz::check(back && *back == c);
        }
    }
    return 0;
}
