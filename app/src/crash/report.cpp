/*
 * Shapes the JSON of a crash-report event before it leaves: it adds what is known of the devices,
 * the engine and the channel, and strips folders from texts and module names. Device and engine
 * descriptions become contexts and tags, which the two store functions merge into a `ReportScope`
 * without disturbing each other's entries. `before_send` ends the path: it checks consent, fills
 * the event from that scope and redacts the result. Nothing here holds state; the scope belongs to
 * the caller, who also has to guard it against concurrent use.
 */
#include "crash/report.h"

#include <cstdint>
#include <cstdio>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace moriv::app::system_report {

namespace {

using moriv::engine::gpu::Device;
using moriv::engine::gpu::Gpus;
using moriv::engine::gpu::GpuVendor;
using nlohmann::json;

bool is_separator(char c) {
    return c == '/' || c == '\\';
}

// Whether the character that starts at `at` continues a name: then the folder found just
// before it is only the beginning of a longer name.
bool continues_name(std::string_view text, std::size_t at) {
    // `at` must lie inside the text; `redact_path` tests for the end first. The cast keeps bytes
    // above 0x7f from turning negative where char is signed, which would pass them off as ASCII.
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-' || c == '.' || c == '_';
    // A byte outside ASCII says nothing by itself, so the whole UTF-8 character is decoded, never
    // past the end of the text. With the folder "/home/ann", the text "/home/anné" names another
    // folder and stays.
    std::int32_t i = 0;
    const auto length = static_cast<std::int32_t>(text.size() - at);
    UChar32 point = 0;
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data() + at), i, length, point);
    // Malformed UTF-8 does not count as part of a name, so the folder before it is still replaced.
    if (point < 0)
        return false;
    return u_hasBinaryProperty(point, UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(point, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

std::optional<std::string_view> vendor_name(const GpuVendor& vendor) {
    switch (vendor.kind) {
        case GpuVendor::Kind::Nvidia:
            return "NVIDIA";
        case GpuVendor::Kind::Amd:
            return "AMD";
        case GpuVendor::Kind::Intel:
            return "Intel";
        case GpuVendor::Kind::Apple:
            return "Apple";
        case GpuVendor::Kind::Other:
            return std::nullopt;
    }
    return std::nullopt;
}

// Unlike `vendor_name`, this has an answer for a vendor of kind Other, its id in hexadecimal, so a
// device always yields a tag.
std::string vendor_tag(const GpuVendor& vendor) {
    switch (vendor.kind) {
        case GpuVendor::Kind::Nvidia:
            return "nvidia";
        case GpuVendor::Kind::Amd:
            return "amd";
        case GpuVendor::Kind::Intel:
            return "intel";
        case GpuVendor::Kind::Apple:
            return "apple";
        case GpuVendor::Kind::Other:
            return pci_hex(vendor.id);
    }
    return pci_hex(vendor.id);
}

void redact_field(json& holder, const char* key, std::string_view folder) {
    if (!holder.is_object())
        return;
    auto found = holder.find(key);
    if (found != holder.end() && found->is_string())
        *found = redact_path(found->get<std::string>(), folder);
}

}  // namespace

std::string redact_path(std::string_view text, std::string_view folder) {
    while (!folder.empty() && is_separator(folder.back()))
        folder.remove_suffix(1);
    if (folder.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    // `from` marks the start of the text not yet copied. With the folder "/home/ann",
    // "/home/ann/x" becomes "~/x", while "/home/anna/x" is copied as it is, because the 'a' after
    // the match continues the name.
    std::size_t from = 0;
    while (from <= text.size()) {
        const auto at = text.find(folder, from);
        if (at == std::string_view::npos)
            break;
        out.append(text.substr(from, at - from));
        const auto end = at + folder.size();
        if (end == text.size() || !continues_name(text, end))
            out += '~';
        else
            out.append(folder);
        // The search goes on behind the match, whether kept or replaced. The folder is not empty
        // here, so each round moves forward by at least one character.
        from = end;
    }
    if (from < text.size())
        out.append(text.substr(from));
    return out;
}

namespace {

bool opens_path(char before) {
    return before == ' ' || before == '\t' || before == '"' || before == '\'' || before == '=' ||
           before == '(' || before == '[' || before == ',' || before == '`';
}

bool ends_path(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"' || c == '\'' || c == '`' ||
           c == ',' || c == ';' || c == ')' || c == ']';
}

// How long the absolute path that starts at `at` runs before its first ending character; 0
// when no path starts there.
std::size_t path_start_length(std::string_view text, std::size_t at) {
    // The character before decides whether a path can start here: the slashes in "a/b" or behind
    // "https:" follow a letter, a colon or another slash and are passed over.
    if (at > 0 && !opens_path(text[at - 1]))
        return 0;
    const std::string_view rest = text.substr(at);
    // Reads as '\0' past the end, so that a lone '/' closing the text fails the tests below.
    const auto after = [&](std::size_t n) {
        return n < rest.size() ? rest[n] : '\0';
    };
    // `lead` counts the characters that make up the opening, 3 for "C:\", and 0 means that no path
    // opens. A '/' followed by an ending character, as in "and / or", does not open one.
    std::size_t lead = 0;
    if (rest.starts_with("\\\\"))
        lead = 2;
    else if (rest[0] == '/' && after(1) != '/' && after(1) != '\0' && !ends_path(after(1)))
        lead = 1;
    else if (rest[0] == '~' && is_separator(after(1)))
        lead = 2;
    else if (rest.size() >= 3 &&
             ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z')) &&
             rest[1] == ':' && is_separator(rest[2]))
        lead = 3;
    if (lead == 0)
        return 0;
    std::size_t n = lead;
    while (n < rest.size() && !ends_path(rest[n]))
        ++n;
    return n;
}

}  // namespace

std::string mask_paths(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = path_start_length(text, i);
        if (n == 0) {
            out += text[i++];
            continue;
        }
        // For "/opt/my app/x.bin failed", the first run ends after "/opt/my"; "app/x.bin" holds a
        // separator and is taken in, "failed" holds none and ends the path, which leaves "<path>
        // failed".
        std::size_t end = i + n;
        // A folder whose name holds a space: the next word goes on with a separator.
        while (end < text.size() && text[end] == ' ') {
            std::size_t word = end + 1;
            while (word < text.size() && !ends_path(text[word]))
                ++word;
            const std::string_view next = text.substr(end + 1, word - end - 1);
            // A word that opens with a separator is not taken in, so "/a /b" gives two marks. An
            // empty word, from two spaces in a row, ends the path as well.
            if (next.find_first_of("/\\") == std::string_view::npos || next.starts_with('/') ||
                next.starts_with('\\'))
                break;
            end = word;
        }
        out += "<path>";
        i = end;
    }
    return out;
}

std::string file_name(std::string_view path) {
    const auto cut = path.find_last_of("/\\");
    if (cut == std::string_view::npos)
        return std::string(path);
    return std::string(path.substr(cut + 1));
}

std::string pci_hex(std::uint16_t id) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%04x", static_cast<unsigned>(id));
    return buffer;
}

json gpu_context(const Device& device, const std::optional<std::string>& nvidia_driver) {
    json context = json::object();
    context["name"] = device.name;
    if (auto name = vendor_name(device.vendor))
        context["vendor_name"] = std::string(*name);
    if (device.pci_id) {
        context["vendor_id"] = pci_hex(device.pci_id->first);
        context["id"] = pci_hex(device.pci_id->second);
    }
    // The shift divides by 1,048,576: 8589934592 is recorded as 8192.
    if (device.memory)
        context["memory_size"] = static_cast<std::uint32_t>(*device.memory >> 20);
    if (device.nvidia && nvidia_driver)
        context["driver_version"] = *nvidia_driver;
    if (device.integrated)
        context["integrated"] = *device.integrated;
    if (device.nvidia)
        context["compute_capability"] =
            std::to_string(device.nvidia->first) + "." + std::to_string(device.nvidia->second);
    if (device.amd) {
        context["gfx_target"] = device.amd->target;
        context["usable"] = device.amd->usable;
    }
    return context;
}

std::vector<Context> device_contexts(const Gpus& gpus, bool avx2) {
    std::optional<std::string> driver;
    if (gpus.nvidia)
        driver = gpus.nvidia->driver;
    // An empty driver string is treated as unknown, so that no blank "driver_version" is written.
    if (driver && driver->empty())
        driver.reset();
    std::vector<Context> contexts;
    for (std::size_t i = 0; i < gpus.devices.size(); ++i) {
        std::string name = i == 0 ? "gpu" : "gpu" + std::to_string(i + 1);
        contexts.emplace_back(std::move(name), gpu_context(gpus.devices[i], driver));
    }
    json cpu = json::object();
    if (gpus.cpu)
        cpu["name"] = *gpus.cpu;
    cpu["avx2"] = avx2;
    contexts.emplace_back("cpu", std::move(cpu));
    return contexts;
}

std::vector<Tag> device_tags(const Gpus& gpus) {
    if (gpus.devices.empty())
        return {};
    const Device* chosen = &gpus.devices.front();
    for (const auto& device : gpus.devices) {
        // An unset `integrated` does not compare equal to false, so a device of unknown kind is
        // not picked here; it can only win by being first.
        if (device.integrated == false) {
            chosen = &device;
            break;
        }
    }
    return {Tag{"gpu.vendor", vendor_tag(chosen->vendor)}};
}

json engine_context(const EngineDescription& engine) {
    json context = json::object();
    context["channel"] = engine.channel;
    context["origin"] = engine.origin;
    if (engine.backend)
        context["backend"] = *engine.backend;
    if (engine.version)
        context["version"] = *engine.version;
    if (engine.model)
        context["model"] = *engine.model;
    return context;
}

void store_devices(ReportScope& scope, std::vector<Context> contexts, std::vector<Tag> tags) {
    // Everything but the engine's entries goes, not just old devices: whatever a caller adds to
    // the scope under other names is lost here. Old entries are erased before new ones are added,
    // so repeated calls do not pile up duplicates.
    std::erase_if(scope.contexts, [](const Context& c) { return c.first != "engine"; });
    std::erase_if(scope.tags, [](const Tag& t) { return !t.first.starts_with("engine."); });
    for (auto& c : contexts)
        scope.contexts.push_back(std::move(c));
    for (auto& t : tags)
        scope.tags.push_back(std::move(t));
}

void store_engine(ReportScope& scope, const EngineDescription& engine) {
    std::erase_if(scope.contexts, [](const Context& c) { return c.first == "engine"; });
    // The backend tag has to go even when the new engine has none, or it would still name the
    // earlier engine's backend.
    std::erase_if(scope.tags, [](const Tag& t) { return t.first.starts_with("engine."); });
    scope.contexts.emplace_back("engine", engine_context(engine));
    scope.tags.emplace_back("engine.channel", engine.channel);
    if (engine.backend)
        scope.tags.emplace_back("engine.backend", *engine.backend);
}

json apply_context(json event, const ReportScope& scope, bool beta) {
    if (!event.is_object())
        event = json::object();
    // operator[] puts a null under a missing key, so the type check covers both an absent entry
    // and one of the wrong type, which is replaced.
    auto& contexts = event["contexts"];
    if (!contexts.is_object())
        contexts = json::object();
    for (const auto& [name, value] : scope.contexts) {
        if (!contexts.contains(name))
            contexts[name] = value;
    }
    auto& tags = event["tags"];
    if (!tags.is_object())
        tags = json::object();
    for (const auto& [key, value] : scope.tags) {
        if (!tags.contains(key))
            tags[key] = value;
    }
    // `tags` stays valid while "environment" is inserted, because the JSON object is a std::map,
    // whose references survive insertions.
    const char* channel = beta ? "beta" : "stable";
    if (!event.contains("environment"))
        event["environment"] = channel;
    if (!tags.contains("app.channel"))
        tags["app.channel"] = channel;
    return event;
}

std::optional<json> before_send(json event,
                                bool consented,
                                std::string_view profile_folder,
                                const ReportScope& scope,
                                bool beta) {
    if (!consented)
        return std::nullopt;
    event = apply_context(std::move(event), scope, beta);
    redact_field(event, "message", profile_folder);
    if (auto entry = event.find("logentry"); entry != event.end())
        redact_field(*entry, "message", profile_folder);
    if (auto exception = event.find("exception");
        exception != event.end() && exception->is_object()) {
        if (auto values = exception->find("values");
            values != exception->end() && values->is_array()) {
            for (auto& value : *values)
                redact_field(value, "value", profile_folder);
        }
    }
    if (auto meta = event.find("debug_meta"); meta != event.end() && meta->is_object()) {
        if (auto images = meta->find("images"); images != meta->end() && images->is_array()) {
            for (auto& image : *images) {
                if (!image.is_object())
                    continue;
                // A key may be missing or hold something other than a string; "/usr/lib/libc.so.6"
                // becomes "libc.so.6".
                for (const char* key : {"name", "code_file", "debug_file"}) {
                    auto field = image.find(key);
                    if (field != image.end() && field->is_string())
                        *field = file_name(field->get<std::string>());
                }
            }
        }
    }
    return event;
}

}  // namespace moriv::app::system_report
