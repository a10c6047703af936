// Bus identifiers as a GPU's management library reports them, from a broken or hostile
// driver: nothing may crash, and an address that reads must read back equal from its plain
// writing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "moriv/engine/gpu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* field = reinterpret_cast<const char*>(data);
    (void)moriv::engine::gpu::read_pci_bus_id_field(field, size);
    const auto address = moriv::engine::gpu::read_pci_bus_id(std::string_view(field, size));
    if (!address)
        return 0;
    char text[32];
    std::snprintf(text, sizeof text, "%x:%x:%x.%u", address->domain, address->bus, address->device,
                  static_cast<unsigned>(address->function));
    if (moriv::engine::gpu::read_pci_bus_id(text) != address)
        __builtin_trap();
    return 0;
}
