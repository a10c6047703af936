// The vendor probes on Linux: NVML, HIP and OpenCL through dlopen, display adapters from
// sysfs, the processor's brand string from CPUID.
//
// Libraries are opened by their system name only ("libnvidia-ml.so.1", never a path), so the
// dynamic loader's system search decides. The Windows layer (gpu_win.cpp) must do the same
// with LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32): never the current folder,
// and no fixed install path as a fallback.
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include <dlfcn.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/gpu.h"

namespace moriv::engine::gpu {
namespace {

constexpr std::string_view GPU_LOG_TARGET = "moriv_engine::gpu";

// Owns one dlopen handle and closes it on destruction. Function pointers taken from symbol() are
// valid only while the object lives, so each probe keeps its Library in scope until its last call.
class Library {
public:
    // A library that cannot be opened is an ordinary outcome, seen through operator bool. RTLD_NOW
    // resolves the library's functions at once, so an unresolved one fails here and not in the
    // middle of a probe; RTLD_LOCAL keeps its symbols out of later loads.
    explicit Library(const char* system_name)
        : handle_(::dlopen(system_name, RTLD_NOW | RTLD_LOCAL)) {}

    ~Library() {
        if (handle_)
            ::dlclose(handle_);
    }

    // A copy would close the same handle a second time.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    explicit operator bool() const { return handle_ != nullptr; }

    // The cast is unchecked: F must match the library's real signature. The result is null if the
    // library or the symbol is absent, so callers test it before the call.
    template <typename F>
    F* symbol(const char* name) const {
        return handle_ ? reinterpret_cast<F*>(::dlsym(handle_, name)) : nullptr;
    }

private:
    void* handle_;
};

// Stops at the first NUL or at `size`, so a buffer the library filled completely is still read
// within its bounds.
std::string cut_text(const char* buf, std::size_t size) {
    std::size_t n = ::strnlen(buf, size);
    return std::string(buf, n);
}

// ---- NVML ----

struct NvmlRecord {
    // The library's own index, stored because skipped devices leave gaps: if device 0 fails, the
    // first record carries index 1.
    std::uint32_t index;
    std::pair<int, int> capability;
    std::optional<std::string> name;
    std::optional<std::uint64_t> memory;
    std::optional<PciAddress> pci_address;
};

// Both halves come back empty if the library, a required function or a usable device is missing. A
// device that fails one of its required queries is skipped without ending the probe.
std::pair<std::optional<NvidiaGpus>, std::vector<NvmlRecord>> probe_nvml() {
    Library lib("libnvidia-ml.so.1");
    if (!lib)
        return {};
    using Init = int();
    using Shutdown = int();
    using DriverVersion = int(char*, unsigned);
    using Count = int(unsigned*);
    using Handle = int(unsigned, void**);
    using Capability = int(void*, int*, int*);
    using Name = int(void*, char*, unsigned);

    // The library writes through a pointer to this struct, so the order and width of its members
    // are part of the call and must not change. The same holds for PciInfo.
    struct Memory {
        unsigned long long total, free, used;
    };

    using MemoryInfo = int(void*, Memory*);

    // The management library's PCI information, version 3: the legacy bus identifier, four
    // numbers, the two PCI ids and the bus identifier text.
    struct PciInfo {
        char bus_id_legacy[16];
        unsigned domain, bus, device, pci_device_id, pci_subsystem_id;
        char bus_id[32];
    };

    using PciInfoQuery = int(void*, PciInfo*);
    auto init = lib.symbol<Init>("nvmlInit_v2");
    auto shutdown = lib.symbol<Shutdown>("nvmlShutdown");
    auto driver = lib.symbol<DriverVersion>("nvmlSystemGetDriverVersion");
    auto count = lib.symbol<Count>("nvmlDeviceGetCount_v2");
    auto handle = lib.symbol<Handle>("nvmlDeviceGetHandleByIndex_v2");
    auto capability = lib.symbol<Capability>("nvmlDeviceGetCudaComputeCapability");
    // Checked before init(), so the library is never initialised without a shutdown function to
    // undo it.
    if (!init || !shutdown || !driver || !count || !handle || !capability)
        return {};
    // These three are optional: without them a record simply lacks its name, memory or PCI
    // address.
    auto name = lib.symbol<Name>("nvmlDeviceGetName");
    auto memory = lib.symbol<MemoryInfo>("nvmlDeviceGetMemoryInfo");
    auto pci_info = lib.symbol<PciInfoQuery>("nvmlDeviceGetPciInfo_v3");
    if (init() != 0)
        return {};
    std::pair<std::optional<NvidiaGpus>, std::vector<NvmlRecord>> out;
    char version[96] = {};
    unsigned n = 0;
    // If any of these steps fails, the result stays empty but control still reaches shutdown()
    // below.
    if (driver(version, sizeof version) == 0 &&
        text::is_valid_utf8(cut_text(version, sizeof version)) && count(&n) == 0) {
        NvidiaGpus g{cut_text(version, sizeof version), {}};
        for (unsigned i = 0; i < n; ++i) {
            void* dev = nullptr;
            if (handle(i, &dev) != 0)
                continue;
            // Starting from -1 lets the test below also refuse a call that reports success without
            // writing the numbers.
            int major = -1, minor = -1;
            if (capability(dev, &major, &minor) != 0 || major < 0 || minor < 0)
                continue;
            g.compute_capabilities.emplace_back(major, minor);
            NvmlRecord r{i, {major, minor}, std::nullopt, std::nullopt, std::nullopt};
            char nm[96] = {};
            if (name && name(dev, nm, sizeof nm) == 0 &&
                text::is_valid_utf8(cut_text(nm, sizeof nm))) {
                r.name = cut_text(nm, sizeof nm);
            }
            Memory mem{};
            if (memory && memory(dev, &mem) == 0)
                r.memory = mem.total;
            PciInfo pci{};
            if (pci_info && pci_info(dev, &pci) == 0)
                r.pci_address = read_pci_bus_id_field(pci.bus_id, sizeof pci.bus_id);
            out.second.push_back(r);
        }
        // With no usable device the driver version is dropped as well, so a present NvidiaGpus has
        // at least one capability.
        if (!out.second.empty())
            out.first = std::move(g);
    }
    shutdown();
    return out;
}

// ---- HIP ----

// The HIP 6 property block (hipDeviceProp_tR0600): its size, and where its architecture name
// lies. Older runtimes export the same entry point with this layout too.
constexpr std::size_t HIP_PROPERTIES_SIZE = 1472;
// The name ends at byte 1160 + 256 = 1416, inside the 1472-byte block.
constexpr std::size_t HIP_ARCH_NAME_OFFSET = 1160;
constexpr std::size_t HIP_ARCH_NAME_SIZE = 256;

std::vector<std::string> probe_amd_targets() {
    // Tried in this order; the first library that opens decides the answer.
    return amd_targets({"libamdhip64.so.7", "libamdhip64.so.6"});
}

// ---- adapters ----

std::optional<std::uint16_t> read_hex_file(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::string text;
    if (!(in >> text))
        return std::nullopt;
    try {
        // With base 16, stoul accepts the "0x" prefix: "0x10de" reads as 4318. Text that is no
        // number throws, which the handler turns into an empty result.
        return static_cast<std::uint16_t>(std::stoul(text, nullptr, 16));
    } catch (...) {
        return std::nullopt;
    }
}

struct Adapter {
    std::uint16_t vendor;
    std::uint16_t device;
};

// Display controllers (PCI class 0x03xxxx), in the order sysfs names them.
std::vector<Adapter> display_adapters() {
    std::vector<std::filesystem::path> dirs;
    std::error_code ec;
    // With the error code given, a directory that cannot be opened yields an empty list and no
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/sys/bus/pci/devices", ec)) {
        dirs.push_back(entry.path());
    }
    // Directory iteration has no fixed order. Sorting gives each adapter a repeatable position,
    // which take_inventory stores as its ordinal.
    std::sort(dirs.begin(), dirs.end());
    std::vector<Adapter> out;
    for (const auto& d : dirs) {
        std::ifstream in(d / "class");
        std::string cls;
        if (!(in >> cls) || cls.rfind("0x03", 0) != 0)
            continue;
        auto v = read_hex_file(d / "vendor");
        auto dev = read_hex_file(d / "device");
        if (v && dev)
            out.push_back({*v, *dev});
    }
    return out;
}

std::optional<std::string> cpu_brand() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    // The highest extended leaf must be checked first, because the brand string takes all of
    // leaves 0x80000002 to 0x80000004.
    if (__get_cpuid(0x80000000u, &a, &b, &c, &d) == 0 || a < 0x80000004u)
        return std::nullopt;
    char brand[49] = {};
    // Each leaf yields 16 bytes in the register order EAX, EBX, ECX, EDX. Three leaves fill 48
    // bytes, and the 49th stays zero as terminator.
    for (unsigned leaf = 0; leaf < 3; ++leaf) {
        __get_cpuid(0x80000002u + leaf, &a, &b, &c, &d);
        std::memcpy(brand + leaf * 16, &a, 4);
        std::memcpy(brand + leaf * 16 + 4, &b, 4);
        std::memcpy(brand + leaf * 16 + 8, &c, 4);
        std::memcpy(brand + leaf * 16 + 12, &d, 4);
    }
    std::string s(text::trim(cut_text(brand, 48)));
    if (s.empty())
        return std::nullopt;
    return s;
#else
    return std::nullopt;
#endif
}

// Builds one Device per display adapter in sysfs, then adds what NVML reported. Devices that NVML
// lists but sysfs does not show are not added.
Gpus take_inventory() {
    Gpus g;
    auto [nvidia, records] = probe_nvml();
    g.nvidia = std::move(nvidia);
    std::size_t next_record = 0;
    auto adapters = display_adapters();
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        Device d;
        d.vendor = GpuVendor::from_pci(adapters[i].vendor);
        d.pci_id = std::make_pair(adapters[i].vendor, adapters[i].device);
        d.ordinals.dxgi = static_cast<std::uint32_t>(i);
        char id[16];
        std::snprintf(id, sizeof id, "%04x:%04x", adapters[i].vendor, adapters[i].device);
        d.name = std::string("PCI display adapter ") + id;
        // Each record is used at most once. An NVIDIA adapter left without one keeps its generic
        // name and has no capability, so pick_device passes over it for CUDA and TensorRT.
        if (d.vendor.kind == GpuVendor::Kind::Nvidia && next_record < records.size()) {
            const auto& r = records[next_record++];
            d.nvidia = r.capability;
            d.ordinals.nvml = r.index;
            d.ordinals.pci_address = r.pci_address;
            if (r.name)
                d.name = *r.name;
            d.memory = r.memory;
            if (!d.integrated)
                d.integrated = false;  // an NVIDIA adapter counts as discrete
        }
        if (d.integrated.value_or(false))
            d.memory.reset();
        g.devices.push_back(std::move(d));
    }
    g.cpu = cpu_brand();
    auto targets = probe_amd_targets();
    // unique() removes only neighbouring duplicates, hence the sort. Two cards of the same target
    // leave one entry.
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    g.amd_gfx_targets = std::move(targets);
    g.direct3d12 = false;  // no Direct3D on this system
    log::info(GPU_LOG_TARGET, "GPUs found gpus=" + debug(g));
    return g;
}

// Lists the devices of all platforms in one flat vector; the index returned by opencl_index counts
// within the list it is given, across platforms.
std::vector<OpenClDevice> take_opencl() {
    Library lib("libOpenCL.so.1");
    if (!lib)
        return {};
    using PlatformIds = int(unsigned, void**, unsigned*);
    using DeviceIds = int(void*, unsigned long, unsigned, void**, unsigned*);
    using DeviceInfo = int(void*, unsigned, std::size_t, void*, std::size_t*);
    auto platform_ids = lib.symbol<PlatformIds>("clGetPlatformIDs");
    auto device_ids = lib.symbol<DeviceIds>("clGetDeviceIDs");
    auto device_info = lib.symbol<DeviceInfo>("clGetDeviceInfo");
    if (!platform_ids || !device_ids || !device_info)
        return {};
    unsigned n_platforms = 0;
    // The first call asks only for the count, the second fills a vector of that size. The device
    // lists below are fetched the same way.
    if (platform_ids(0, nullptr, &n_platforms) != 0 || n_platforms == 0)
        return {};
    std::vector<void*> platforms(n_platforms);
    if (platform_ids(n_platforms, platforms.data(), nullptr) != 0)
        return {};
    constexpr unsigned long TYPE_MASK = 14;  // CPU, GPU and accelerator
    constexpr int DEVICE_NOT_FOUND = -1;
    std::vector<OpenClDevice> out;
    for (void* p : platforms) {
        unsigned n = 0;
        int rc = device_ids(p, TYPE_MASK, 0, nullptr, &n);
        // A platform without matching devices is normal and is skipped. Any other error discards
        // the whole list, including devices already gathered.
        if (rc == DEVICE_NOT_FOUND)
            continue;
        if (rc != 0)
            return {};
        std::vector<void*> devices(n);
        if (device_ids(p, TYPE_MASK, n, devices.data(), nullptr) != 0)
            return {};
        for (void* dev : devices) {
            OpenClDevice d;
            unsigned char topology[24] = {};
            unsigned bus = 0, slot = 0;
            char name[256] = {}, board[256] = {};
            // A failed query only leaves its flag false. A device that answers neither form of
            // address is still listed and can be matched by name.
            bool amd_topology = device_info(dev, 0x4037, sizeof topology, topology, nullptr) == 0;
            bool nv_bus = device_info(dev, 0x4008, sizeof bus, &bus, nullptr) == 0;
            bool nv_slot = device_info(dev, 0x4009, sizeof slot, &slot, nullptr) == 0;
            if (device_info(dev, 0x102B, sizeof name, name, nullptr) == 0) {
                auto t = cut_text(name, sizeof name);
                if (text::is_valid_utf8(t))
                    d.name = std::string(text::trim(t));
            }
            if (device_info(dev, 0x4038, sizeof board, board, nullptr) == 0) {
                auto t = cut_text(board, sizeof board);
                if (text::is_valid_utf8(t))
                    d.board_name = std::string(text::trim(t));
            }
            if (amd_topology && topology[0] == 1) {
                // Stored as bus, device, function, the order opencl_index compares.
                d.pci = std::array<std::uint8_t, 3>{topology[21], topology[22], topology[23]};
            } else if (nv_bus && nv_slot) {
                // The slot number packs the device above the three function bits: 10 gives device
                // 10 >> 3 = 1 and function 10 & 7 = 2.
                d.pci = std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(bus),
                                                    static_cast<std::uint8_t>(slot >> 3),
                                                    static_cast<std::uint8_t>(slot & 7)};
            }
            out.push_back(std::move(d));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> amd_targets(const std::vector<std::string>& libraries) {
    for (const std::string& name : libraries) {
        Library lib(name.c_str());
        // Only a library that does not open leads to the next name. Once one opens, its answer is
        // final, even if it is empty.
        if (!lib)
            continue;
        using Count = int(int*);
        using Properties = int(void*, int);
        auto count = lib.symbol<Count>("hipGetDeviceCount");
        auto properties = lib.symbol<Properties>("hipGetDevicePropertiesR0600");
        int n = 0;
        if (!count || !properties || count(&n) != 0)
            return {};
        std::vector<std::string> out;
        for (int device = 0; device < n; ++device) {
            // The block is zeroed, so a name the runtime leaves unwritten reads as empty and fails
            // the "gfx" test below.
            alignas(8) std::array<char, HIP_PROPERTIES_SIZE> block{};
            if (properties(block.data(), device) != 0)
                continue;
            std::string arch = cut_text(block.data() + HIP_ARCH_NAME_OFFSET, HIP_ARCH_NAME_SIZE);
            if (!text::is_valid_utf8(arch))
                continue;
            // Cuts feature flags off the target: "gfx90a:xnack-" becomes "gfx90a". Without a colon
            // find() returns npos and the whole name stays.
            arch = arch.substr(0, arch.find(':'));
            if (arch.starts_with("gfx"))
                out.push_back(std::move(arch));
        }
        return out;
    }
    return {};
}

// The static is initialised by one thread while others wait, and the reference stays valid until
// the statics are destroyed. Hardware that changes later is not noticed.
const Gpus& inventory() {
    static const Gpus INVENTORY = take_inventory();  // once per process, on first use
    return INVENTORY;
}

// Kept apart from inventory(), so the OpenCL library is loaded only when a caller asks for its
// devices.
const std::vector<OpenClDevice>& probe_opencl() {
    static const std::vector<OpenClDevice> DEVICES = take_opencl();
    return DEVICES;
}

bool has_nvidia_driver() {
    static const bool PRESENT = [] {
        for (const char* name : {"libcuda.so.1", "libnvidia-ml.so.1"}) {
            // The temporary closes the library again at once. A true result says that one of the
            // two can be loaded, not that a GPU is present.
            if (Library(name))
                return true;
        }
        return false;
    }();
    return PRESENT;
}

}  // namespace moriv::engine::gpu
