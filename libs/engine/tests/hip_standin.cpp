// A stand-in for the HIP runtime, for the GPU probe's tests on machines without an AMD card:
// the two entry points the probe opens, answering like a machine whose devices are the
// architecture names in MORIV_HIP_STANDIN_DEVICES (";" between them; "!" for a device whose
// properties cannot be read). MORIV_HIP_STANDIN_COUNT_FAILS set makes the device count fail.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int HIP_SUCCESS = 0;
constexpr int HIP_INVALID_VALUE = 1;
constexpr int HIP_NO_DEVICE = 100;
constexpr int HIP_INVALID_DEVICE = 101;
// The HIP 6 property block, as the runtime lays it out.
constexpr std::size_t PROPERTIES_SIZE = 1472;
constexpr std::size_t ARCH_NAME_OFFSET = 1160;
constexpr std::size_t ARCH_NAME_SIZE = 256;

std::vector<std::string> devices() {
    std::vector<std::string> out;
    const char* list = std::getenv("MORIV_HIP_STANDIN_DEVICES");
    if (list == nullptr || *list == '\0')
        return out;
    std::string rest(list);
    for (std::size_t at = 0;;) {
        const std::size_t end = rest.find(';', at);
        out.push_back(rest.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            return out;
        at = end + 1;
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int hipGetDeviceCount(int* count) {
    if (count == nullptr)
        return HIP_INVALID_VALUE;
    if (std::getenv("MORIV_HIP_STANDIN_COUNT_FAILS") != nullptr)
        return HIP_NO_DEVICE;
    *count = static_cast<int>(devices().size());
    return HIP_SUCCESS;
}

extern "C" __attribute__((visibility("default"))) int hipGetDevicePropertiesR0600(void* block,
                                                                                  int device) {
    const std::vector<std::string> all = devices();
    if (block == nullptr || device < 0 || static_cast<std::size_t>(device) >= all.size())
        return HIP_INVALID_DEVICE;
    const std::string& arch = all[static_cast<std::size_t>(device)];
    if (arch == "!")
        return HIP_INVALID_VALUE;
    // The whole block is written, as the runtime does: a smaller one would overflow here.
    auto* bytes = static_cast<char*>(block);
    std::memset(bytes, 0x5a, PROPERTIES_SIZE);
    std::memset(bytes, 0, 256);
    std::strncpy(bytes, "AMD Radeon stand-in", 255);
    std::memset(bytes + ARCH_NAME_OFFSET, 0, ARCH_NAME_SIZE);
    arch.copy(bytes + ARCH_NAME_OFFSET, ARCH_NAME_SIZE - 1);
    return HIP_SUCCESS;
}
