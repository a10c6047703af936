/*
 * Chooses which device of a gathered hardware inventory a backend should run on, and finds that
 * device again in an OpenCL device list. Control enters at best_device_for, which turns a build's
 * backend name and target lists into arguments for pick_device; that filters the devices and ranks
 * the rest by kind and memory. The other helpers read PCI bus identifiers and normalise device
 * names, the two keys opencl_index matches on. Nothing here probes hardware or keeps state between
 * calls: the results come from the arguments.
 */
#include "moriv/engine/gpu.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "moriv/base/text.h"
#include "moriv/base/white_space.h"

namespace moriv::engine::gpu {

// The id is kept even for Kind::Other, so debug() can still print the number of a vendor with no
// kind of its own.
GpuVendor GpuVendor::from_pci(std::uint16_t vendor_id) {
    switch (vendor_id) {
        case 0x10DE:
            return {Kind::Nvidia, vendor_id};
        case 0x1002:
        case 0x1022:
            return {Kind::Amd, vendor_id};
        case 0x8086:
            return {Kind::Intel, vendor_id};
        case 0x106B:
            return {Kind::Apple, vendor_id};
        default:
            return {Kind::Other, vendor_id};
    }
}

// The match is exact and case-sensitive: "cuda" is found, "CUDA" becomes Backend::Other, for which
// pick_device returns pick::None.
Backend backend_from_name(std::string_view name) {
    static constexpr std::pair<std::string_view, Backend> NAMES[] = {
        {"cuda", Backend::Cuda},     {"tensorrt", Backend::TensorRt},  {"rocm", Backend::Rocm},
        {"opencl", Backend::OpenCl}, {"directml", Backend::DirectMl},  {"metal", Backend::Metal},
        {"eigen", Backend::Eigen},   {"eigenavx2", Backend::EigenAvx2}};
    for (const auto& [n, b] : NAMES) {
        if (n == name)
            return b;
    }
    return Backend::Other;
}

namespace {

// A higher rank wins: discrete 3, unknown 2, integrated 1. An unknown device thus beats one known
// to be integrated but loses to one known to be discrete.
int integration_rank(const Device& d) {
    if (!d.integrated)
        return 2;
    return *d.integrated ? 1 : 3;
}

// Rounds to the nearest GiB by adding half a GiB before the shift. 8188 MiB and 8192 MiB both give
// 8, so a small reserved amount does not decide between two cards.
std::uint64_t whole_gib(std::uint64_t bytes) {
    return (bytes + (std::uint64_t{1} << 29)) >> 30;
}

// The current best is replaced only by a strictly better candidate, so the first of equal
// devices wins.
bool better(const Device& candidate, const Device& best) {
    int a = integration_rank(candidate), b = integration_rank(best);
    if (a != b)
        return a > b;
    // At equal rank a candidate of unknown memory never replaces the best, while a best of unknown
    // memory counts as 0 GiB and yields to a candidate that rounds to 1 GiB or more.
    if (!candidate.memory)
        return false;
    return whole_gib(*candidate.memory) > whole_gib(best.memory.value_or(0));
}

template <typename Pred>
DevicePick best_among(const Gpus& inv, Pred pred) {
    const Device* best = nullptr;
    for (const auto& d : inv.devices) {
        if (!pred(d))
            continue;
        if (!best || better(d, *best))
            best = &d;
    }
    if (!best)
        return pick::None{};
    return pick::Device{*best};
}

}  // namespace

DevicePick pick_device(Backend backend, const std::vector<std::string>& targets, const Gpus& inv) {
    switch (backend) {
        case Backend::Cuda:
        case Backend::TensorRt: {
            const Device* best = nullptr;
            for (const auto& d : inv.devices) {
                if (!d.nvidia)
                    continue;
                // Compute capability outranks everything else: (8, 9) beats (8, 6) even if the
                // latter has more memory. better() is asked only when the capabilities are equal.
                if (!best || *d.nvidia > *best->nvidia ||
                    (*d.nvidia == *best->nvidia && better(d, *best))) {
                    best = &d;
                }
            }
            if (!best)
                return pick::None{};
            return pick::Device{*best};
        }
        case Backend::Rocm:
            return best_among(inv, [&](const Device& d) {
                if (!d.amd || !d.amd->usable)
                    return false;
                // An empty target list means no restriction, so any usable AMD device qualifies;
                // otherwise its target must equal an entry exactly.
                return targets.empty() ||
                       std::find(targets.begin(), targets.end(), d.amd->target) != targets.end();
            });
        case Backend::OpenCl:
        case Backend::DirectMl:
        case Backend::Metal:
            return best_among(inv, [](const Device&) { return true; });
        case Backend::Eigen:
        case Backend::EigenAvx2:
            return pick::Cpu{inv.cpu};
        case Backend::Other:
            return pick::None{};
    }
    return pick::None{};
}

DevicePick best_device_for(const EngineBuildView& build, const Gpus& inv) {
    std::vector<std::string> targets;
    // The lists are joined into one, so a device qualifies if its target stands in any of them.
    for (const auto& list : build.amd_gfx_targets)
        targets.insert(targets.end(), list.begin(), list.end());
    return pick_device(backend_from_name(build.backend), targets, inv);
}

std::string normalize_name(std::string_view name) {
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Each mark becomes a space instead of vanishing, so "Core(TM)i7" gives "core i7" and not
    // "corei7". The loop below then folds the extra spaces.
    for (std::string_view mark : {"(tm)", "(r)"}) {
        for (auto pos = lower.find(mark); pos != std::string::npos; pos = lower.find(mark)) {
            lower.replace(pos, mark.size(), " ");
        }
    }
    std::string out;
    bool space = false;
    for (char c : lower) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = true;
            continue;
        }
        // A pending space is written only between two kept characters, which drops leading and
        // trailing white space.
        if (space && !out.empty())
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

namespace {

// One part of a bus identifier: digits in `base` after one optional "+", at most `max`.
std::optional<std::uint32_t> bus_part(std::string_view text, int base, std::uint32_t max) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole part must be digits: "1g" stops early and is refused, as is a number that
    // overflows 32 bits or exceeds `max`.
    if (ec != std::errc() || end != text.data() + text.size() || value > max)
        return std::nullopt;
    return value;
}

}  // namespace

// Reads domain:bus:device.function, the first three in hexadecimal and the function in decimal.
// "00000000:0A:00.1" gives domain 0, bus 10, device 0, function 1. A missing separator or a bad
// part yields no address at all.
std::optional<PciAddress> read_pci_bus_id(std::string_view text) {
    text = text::trim_unicode(text);
    const auto first = text.find(':');
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto second = text.find(':', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const auto dot = text.find('.', second + 1);
    if (dot == std::string_view::npos)
        return std::nullopt;
    const auto domain = bus_part(text.substr(0, first), 16, 0xFFFFFFFFu);
    const auto bus = bus_part(text.substr(first + 1, second - first - 1), 16, 0xFF);
    const auto device = bus_part(text.substr(second + 1, dot - second - 1), 16, 0xFF);
    const auto function = bus_part(text.substr(dot + 1), 10, 0xFF);
    if (!domain || !bus || !device || !function)
        return std::nullopt;
    // The casts lose nothing, since bus_part has already limited these three to 0xFF.
    return PciAddress{*domain, static_cast<std::uint8_t>(*bus), static_cast<std::uint8_t>(*device),
                      static_cast<std::uint8_t>(*function)};
}

std::optional<PciAddress> read_pci_bus_id_field(const char* field, std::size_t size) {
    const std::string_view bytes(field, size);
    const auto end = bytes.find('\0');
    // The terminator must lie inside the field; a field filled to its end without one is refused,
    // not read past.
    if (end == std::string_view::npos || !text::is_valid_utf8(bytes.substr(0, end)))
        return std::nullopt;
    return read_pci_bus_id(bytes.substr(0, end));
}

std::pair<bool, std::size_t> opencl_index(const std::vector<OpenClDevice>& devices,
                                          const Device& device) {
    if (const auto& at = device.ordinals.pci_address) {
        for (std::size_t i = 0; i < devices.size(); ++i) {
            const auto& pci = devices[i].pci;
            // The domain is not compared, because the OpenCL entry carries only bus, device and
            // function.
            if (pci && (*pci)[0] == at->bus && (*pci)[1] == at->device && (*pci)[2] == at->function)
                return {true, i};
        }
    }
    // Reached when the device has no address or no entry matches it. The board name is preferred
    // to the device name, and the first equal name wins.
    auto want = normalize_name(device.name);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const auto& d = devices[i];
        if (normalize_name(d.board_name ? *d.board_name : d.name) == want)
            return {true, i};
    }
    // On failure the index is one past the last entry, so callers must test the flag before using
    // it.
    return {false, devices.size()};
}

// The PCI ids, PCI address and compute capability of a device are not printed.
std::string debug(const Gpus& g) {
    auto opt_u = [](const auto& o) {
        return o ? std::to_string(*o) : std::string("None");
    };
    std::string out = "Gpus { nvidia: ";
    if (g.nvidia) {
        out += "Some(NvidiaGpus { driver: \"" + g.nvidia->driver + "\", compute_capabilities: [";
        for (std::size_t i = 0; i < g.nvidia->compute_capabilities.size(); ++i) {
            auto [a, b] = g.nvidia->compute_capabilities[i];
            out += (i ? ", (" : "(") + std::to_string(a) + ", " + std::to_string(b) + ")";
        }
        out += "] })";
    } else {
        out += "None";
    }
    out += ", amd_gfx_targets: [";
    for (std::size_t i = 0; i < g.amd_gfx_targets.size(); ++i)
        out += (i ? ", \"" : "\"") + g.amd_gfx_targets[i] + "\"";
    out += "], direct3d12: ";
    out += g.direct3d12 ? "true" : "false";
    out += ", devices: [";
    for (std::size_t i = 0; i < g.devices.size(); ++i) {
        const auto& d = g.devices[i];
        out += (i ? ", " : "") + std::string("Device { name: \"") + d.name +
               "\", vendor: " + std::to_string(d.vendor.id) + ", integrated: " +
               (d.integrated ? (*d.integrated ? "Some(true)" : "Some(false)") : "None") +
               ", memory: " + opt_u(d.memory) +
               ", ordinals: Ordinals { nvml: " + opt_u(d.ordinals.nvml) +
               ", hip: " + opt_u(d.ordinals.hip) + ", dxgi: " + opt_u(d.ordinals.dxgi) + " } }";
    }
    out += "], cpu: " + (g.cpu ? "Some(\"" + *g.cpu + "\")" : std::string("None")) + " }";
    return out;
}

}  // namespace moriv::engine::gpu
