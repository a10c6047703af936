#pragma once
// The machine's graphics processors: what the vendor libraries that are present report,
// merged into one list of devices, and the choice of a device for a KataGo build. Vendor
// libraries are opened at run time by their system name only; a missing library or entry
// point leaves its part of the inventory empty, and nothing here reports an error.
//
// Thread contract: the inventory, the OpenCL list and the driver test are computed once per
// process by their first caller (others wait) and then shared read-only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace moriv::engine::gpu {

struct NvidiaGpus {
    std::string driver;
    std::vector<std::pair<int, int>> compute_capabilities;
    bool operator==(const NvidiaGpus&) const = default;
};

struct GpuVendor {
    enum class Kind : std::uint8_t { Nvidia, Amd, Intel, Apple, Other };
    Kind kind = Kind::Other;
    std::uint16_t id = 0;  // the PCI vendor id (kept for Other)
    static GpuVendor from_pci(std::uint16_t vendor_id);
    bool operator==(const GpuVendor&) const = default;
};

struct AmdDevice {
    std::string target;
    bool usable = true;
    bool operator==(const AmdDevice&) const = default;
};

// Where a device sits on the PCI bus.
struct PciAddress {
    std::uint32_t domain = 0;
    std::uint8_t bus = 0;
    std::uint8_t device = 0;
    std::uint8_t function = 0;
    bool operator==(const PciAddress&) const = default;
};

struct Ordinals {
    std::optional<std::uint32_t> nvml;
    std::optional<std::uint32_t> hip;
    std::optional<std::uint32_t> dxgi;
    std::optional<PciAddress> pci_address;
    bool operator==(const Ordinals&) const = default;
};

struct Device {
    std::string name;
    GpuVendor vendor;
    std::optional<bool> integrated;
    std::optional<std::uint64_t> memory;
    std::optional<std::pair<int, int>> nvidia;
    std::optional<AmdDevice> amd;
    Ordinals ordinals;
    std::optional<std::pair<std::uint16_t, std::uint16_t>> pci_id;
    bool operator==(const Device&) const = default;
};

struct Gpus {
    std::optional<NvidiaGpus> nvidia;
    std::vector<std::string> amd_gfx_targets;
    bool direct3d12 = false;
    std::vector<Device> devices;
    std::optional<std::string> cpu;
    bool operator==(const Gpus&) const = default;
};

struct OpenClDevice {
    std::string name;
    std::optional<std::string> board_name;
    std::optional<std::array<std::uint8_t, 3>> pci;
    bool operator==(const OpenClDevice&) const = default;
};

enum class Backend : std::uint8_t {
    Cuda,
    TensorRt,
    Rocm,
    OpenCl,
    DirectMl,
    Metal,
    Eigen,
    EigenAvx2,
    Other
};
Backend backend_from_name(std::string_view name);

namespace pick {
struct Device {
    gpu::Device device;
    bool operator==(const Device&) const = default;
};

struct Cpu {
    std::optional<std::string> brand;
    bool operator==(const Cpu&) const = default;
};

struct None {
    bool operator==(const None&) const = default;
};
}  // namespace pick

using DevicePick = std::variant<pick::Device, pick::Cpu, pick::None>;

// What this layer reads of an engine build of the download manifest: its backend name and
// the GPU targets of its AMD requirements. The manifest code fills it.
struct EngineBuildView {
    std::string backend;
    std::vector<std::vector<std::string>> amd_gfx_targets;  // one list per AmdGpu requirement
};

const Gpus& inventory();
const std::vector<OpenClDevice>& probe_opencl();
bool has_nvidia_driver();

// The graphics targets the HIP runtime reports for its devices, in device order, from the
// first of the libraries that opens (the inventory names libamdhip64.so.7, then .so.6; a test
// names its stand-in's path): each device's architecture name cut at its first ":"
// (gfx90a:sramecc+:xnack- gives gfx90a), kept when it begins with "gfx". Empty when no library
// opens, an entry point is missing or the device count fails; a device whose properties fail
// is left out. POSIX only.
std::vector<std::string> amd_targets(const std::vector<std::string>& libraries);

DevicePick best_device_for(const EngineBuildView& build, const Gpus& inventory);
DevicePick pick_device(Backend backend,
                       const std::vector<std::string>& targets,
                       const Gpus& inventory);
// A bus identifier text "domain:bus:device.function" (hexadecimal, the function decimal),
// trimmed; each part one or more digits after an optional "+", within its width. None for
// anything else.
std::optional<PciAddress> read_pci_bus_id(std::string_view text);
// The same from a fixed text field of the management library: up to its first zero byte;
// none without one, or when the bytes are not UTF-8.
std::optional<PciAddress> read_pci_bus_id_field(const char* field, std::size_t size);

// (found, index): the first OpenCL entry on the device's PCI address (bus, device and
// function; the domain is not compared) when the device has one, else the first whose board
// name (else name) matches the device's name once both are normalised; (false, number of
// entries) when none does.
std::pair<bool, std::size_t> opencl_index(const std::vector<OpenClDevice>& devices,
                                          const Device& device);
// Lower case, "(tm)" and "(r)" turned into spaces, single spaces between words.
std::string normalize_name(std::string_view name);

// The inventory's logged form: records and fields by name, in declared order.
std::string debug(const Gpus& g);

}  // namespace moriv::engine::gpu
