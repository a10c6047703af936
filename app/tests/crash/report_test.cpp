/*
 * Tests the steps that make an event fit to send. Text helpers hide the home folder, mask whole
 * paths and cut module paths down to file names. Device and engine descriptions become named
 * contexts and tags gathered in a ReportScope, from which apply_context fills in what an event
 * lacks. before_send joins these steps behind the consent flag. All inputs are built by hand, so
 * nothing depends on the hardware the tests run on.
 */
#include "crash/report.h"

#include <gtest/gtest.h>

namespace moriv::app::system_report {
namespace {

using moriv::engine::gpu::Device;
using moriv::engine::gpu::Gpus;
using moriv::engine::gpu::GpuVendor;
using nlohmann::json;

// A match counts only where the folder's name ends: at the end of the text, at a separator, or
// before a character that cannot continue a name. In /home/u10/x a digit follows /home/u1, so the
// text stays; in "/home/u1: denied" a colon follows, so it becomes ~. Separators at the end of the
// folder are ignored and case matters. A folder that is empty or only slashes changes nothing.
TEST(RedactPath, ReplacesOnlyStandingOccurrencesOfTheFolder) {
    struct Case {
        const char* text;
        const char* folder;
        const char* expected;
    };

    // The escapes are UTF-8, so the character after a match has to be decoded before it is judged:
    // the two-byte letter and digit continue the name, while the three-byte dash ends it. In the
    // last row the second occurrence directly follows a 1 and is still replaced, so what stands
    // before a match does not stop it.
    const Case cases[] = {
        {"/home/u1/Documents/game.sgf", "/home/u1", "~/Documents/game.sgf"},
        {"/home/u1", "/home/u1", "~"},
        {"/home/u1/a and /home/u1/b", "/home/u1", "~/a and ~/b"},
        {"/home/u1/a", "/home/u1///", "~/a"},
        {R"(C:\Users\u1\Documents)", R"(C:\Users\u1\)", R"(~\Documents)"},
        // Part of a longer name: a digit, a dot, a dash, an underscore, a letter of any script.
        {"/home/u10/x", "/home/u1", "/home/u10/x"},
        {"/home/u1.old/x", "/home/u1", "/home/u1.old/x"},
        {"/home/u1-x /home/u1_y", "/home/u1", "/home/u1-x /home/u1_y"},
        {"/home/u1\xc3\xa9/x", "/home/u1", "/home/u1\xc3\xa9/x"},
        {"/home/u1\xd9\xa3", "/home/u1", "/home/u1\xd9\xa3"},  // an Arabic-Indic digit
        // Not part of a name: a space, a colon, punctuation outside the word set.
        {"at /home/u1: denied", "/home/u1", "at ~: denied"},
        {"'/home/u1'", "/home/u1", "'~'"},
        {"/home/u1\xe2\x80\x94x", "/home/u1", "~\xe2\x80\x94x"},  // an em dash
        {"/HOME/U1/x", "/home/u1", "/HOME/U1/x"},
        {"/home/u1/x", "", "/home/u1/x"},
        {"/home/u1/x", "///", "/home/u1/x"},
        {"", "/home/u1", ""},
        {"/home/u1/home/u1", "/home/u1", "~~"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(redact_path(c.text, c.folder), c.expected) << c.text << " / " << c.folder;
}

// Unlike redact_path, mask_paths is given no folder. It knows a path by its start, such as a
// slash, ~/, a drive letter or a double backslash, and hides all of it, the file name included.
TEST(MaskPaths, EveryAbsolutePathIsMaskedAndAddressesAndWordsStay) {
    struct Case {
        const char* text;
        const char* expected;
    };

    // The rows with spaces show where a path ends. In C:\Users\Ann Lee\AppData\m.bin.gz the space
    // lies inside, as another separator follows Lee, and the mask stops before "loaded". In "/a/b
    // and /c/d" the word between belongs to neither path, so two masks come out. A closing quote
    // or bracket ends a path and stays in the text.
    const Case cases[] = {
        {"Loaded model /home/u1/m/kata1-b18.bin.gz", "Loaded model <path>"},
        {"config: '/etc/katago/a.cfg', rules", "config: '<path>', rules"},
        {R"(Model C:\Users\Ann Lee\AppData\m.bin.gz loaded)", "Model <path> loaded"},
        {"/home/ann lee/models/x.bin done", "<path> done"},
        {R"(share \\nas\go\m.bin)", "share <path>"},
        {"D:/go/katago.exe crashed", "<path> crashed"},
        {"~/models/m.bin", "<path>"},
        {"modelFile=/opt/m.bin", "modelFile=<path>"},
        {"(/tmp/x)", "(<path>)"},
        {"two: /a/b and /c/d", "two: <path> and <path>"},
        // Not paths: an address, a ratio, a lone slash, a word with a slash inside.
        {"fetch https://example.org/a/b", "fetch https://example.org/a/b"},
        {"visits 100/200", "visits 100/200"},
        {"a / b", "a / b"},
        {"and/or", "and/or"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mask_paths(c.text), c.expected) << c.text;
}

// Both kinds of slash count, whatever the platform, and the last one decides: a/b\c gives c. Text
// that ends in a separator gives an empty name; text without one comes back whole.
TEST(FileName, KeepsThePartAfterTheLastSeparator) {
    EXPECT_EQ(file_name("/usr/lib/x86_64-linux-gnu/libc.so.6"), "libc.so.6");
    EXPECT_EQ(file_name(R"(C:\Program Files\Moriv\moriv.exe)"), "moriv.exe");
    EXPECT_EQ(file_name("a/b\\c"), "c");
    EXPECT_EQ(file_name("/usr/lib/"), "");
    EXPECT_EQ(file_name("moriv"), "moriv");
}

// Sets only the fields that most tests need and leaves the rest at their defaults. An integrated
// of nullopt stands for not known.
Device device(std::string name, GpuVendor vendor, std::optional<bool> integrated) {
    Device d;
    d.name = std::move(name);
    d.vendor = vendor;
    d.integrated = integrated;
    return d;
}

// The contexts keep the order of the devices, numbered from the second one on. A key is written
// only when its value is known: the Intel device has no pci_id and so gets neither vendor_id nor
// id, and the AMD device, with integrated unknown, gets no such entry.
TEST(DeviceContexts, OneGpuContextPerDeviceThenTheProcessor) {
    Gpus gpus;
    // The driver version belongs to the whole set of GPUs, yet it must appear only in the context
    // of the NVIDIA device.
    gpus.nvidia = moriv::engine::gpu::NvidiaGpus{"535.104", {{8, 6}}};
    auto intel = device("Intel UHD 630", GpuVendor{GpuVendor::Kind::Intel, 0x8086}, true);
    auto nvidia = device("RTX 3060", GpuVendor{GpuVendor::Kind::Nvidia, 0x10de}, false);
    nvidia.pci_id = {{0x10de, 0x2503}};
    // This is 12 GiB in bytes, which the context gives in MiB: 12 * 1024 = 12288. The count does
    // not fit in 32 bits, hence the 64-bit type before the shift.
    nvidia.memory = std::uint64_t{12} << 30;
    nvidia.nvidia = {{8, 6}};
    auto amd = device("RX 6600", GpuVendor{GpuVendor::Kind::Amd, 0x1002}, std::nullopt);
    amd.amd = moriv::engine::gpu::AmdDevice{"gfx1032", false};
    gpus.devices = {intel, nvidia, amd};
    gpus.cpu = "Ryzen 5 5600X";

    const auto contexts = device_contexts(gpus, true);
    ASSERT_EQ(contexts.size(), 4u);
    EXPECT_EQ(contexts[0].first, "gpu");
    EXPECT_EQ(contexts[0].second,
              (json{{"name", "Intel UHD 630"}, {"vendor_name", "Intel"}, {"integrated", true}}));
    EXPECT_EQ(contexts[1].first, "gpu2");
    EXPECT_EQ(contexts[1].second, (json{{"name", "RTX 3060"},
                                        {"vendor_name", "NVIDIA"},
                                        {"vendor_id", "0x10de"},
                                        {"id", "0x2503"},
                                        {"memory_size", 12288},
                                        {"driver_version", "535.104"},
                                        {"integrated", false},
                                        {"compute_capability", "8.6"}}));
    EXPECT_EQ(contexts[2].first, "gpu3");
    EXPECT_EQ(contexts[2].second, (json{{"name", "RX 6600"},
                                        {"vendor_name", "AMD"},
                                        {"gfx_target", "gfx1032"},
                                        {"usable", false}}));
    EXPECT_EQ(contexts[3], (Context{"cpu", json{{"name", "Ryzen 5 5600X"}, {"avx2", true}}}));

    // The vendor tag names the first device known not to be integrated.
    EXPECT_EQ(device_tags(gpus), (std::vector<Tag>{{"gpu.vendor", "nvidia"}}));
}

// Without devices there is no vendor tag, and the cpu context leaves out the name it does not
// have. With devices of which none is known to be separate from the processor, the first one gives
// the tag: Odd is integrated and Arc is unknown, so Odd is named.
TEST(DeviceTags, FallsBackToTheFirstDeviceAndWritesOtherVendorsAsPciIds) {
    Gpus gpus;
    EXPECT_TRUE(device_tags(gpus).empty());
    EXPECT_EQ(device_contexts(gpus, false), (std::vector<Context>{{"cpu", json{{"avx2", false}}}}));

    // 171 is 0xab, which the tag pads to four hex digits: 0x00ab.
    gpus.devices = {device("Odd", GpuVendor{GpuVendor::Kind::Other, 171}, true),
                    device("Arc", GpuVendor{GpuVendor::Kind::Intel, 0x8086}, std::nullopt)};
    EXPECT_EQ(device_tags(gpus), (std::vector<Tag>{{"gpu.vendor", "0x00ab"}}));
    EXPECT_FALSE(device_contexts(gpus, false)[0].second.contains("vendor_name"));
}

// Each store call takes out its own earlier entries and appends the new ones, so order shows what
// was stored last. Devices stored twice still leave three contexts: engine, gpu and cpu, with the
// later avx2. Once the engine is stored again, its tag and context move to the end, behind those
// of the devices.
TEST(ReportScope, DevicesAndEngineReplaceOnlyTheirOwnEntries) {
    ReportScope scope;
    // The values go by position: backend, version, model, channel, origin. The first three may be
    // unknown, as in the second description below.
    EngineDescription engine{"cuda", "1.15.3", "b18.bin.gz", "stable", "automatic"};
    store_engine(scope, engine);
    Gpus gpus;
    gpus.devices = {device("A", GpuVendor{GpuVendor::Kind::Amd, 0x1002}, false)};
    store_devices(scope, device_contexts(gpus, false), device_tags(gpus));
    // A second device description replaces the first and keeps the engine's.
    store_devices(scope, device_contexts(gpus, true), device_tags(gpus));

    ASSERT_EQ(scope.contexts.size(), 3u);
    EXPECT_EQ(scope.contexts[0].first, "engine");
    EXPECT_EQ(scope.contexts[0].second, (json{{"channel", "stable"},
                                              {"origin", "automatic"},
                                              {"backend", "cuda"},
                                              {"version", "1.15.3"},
                                              {"model", "b18.bin.gz"}}));
    EXPECT_EQ(scope.contexts[2].second, (json{{"avx2", true}}));
    EXPECT_EQ(scope.tags, (std::vector<Tag>{{"engine.channel", "stable"},
                                            {"engine.backend", "cuda"},
                                            {"gpu.vendor", "amd"}}));

    // An engine without a backend drops the earlier backend tag.
    store_engine(scope,
                 EngineDescription{std::nullopt, std::nullopt, std::nullopt, "beta", "on-path"});
    EXPECT_EQ(scope.tags, (std::vector<Tag>{{"gpu.vendor", "amd"}, {"engine.channel", "beta"}}));
    EXPECT_EQ(scope.contexts.back(),
              (Context{"engine", json{{"channel", "beta"}, {"origin", "on-path"}}}));
}

// In ApplyContext the event has an engine context of its own but no gpu context, so this one scope
// shows both keeping and adding.
ReportScope sample_scope() {
    ReportScope scope;
    scope.contexts = {{"gpu", json{{"name", "A"}}}, {"engine", json{{"channel", "stable"}}}};
    scope.tags = {{"gpu.vendor", "amd"}, {"engine.channel", "stable"}};
    return scope;
}

TEST(ApplyContext, AddsWhatTheEventLacksAndKeepsItsOwn) {
    const json own = {{"contexts", {{"engine", {{"channel", "mine"}}}}},
                      {"tags", {{"app.channel", "nightly"}}},
                      {"environment", "lab"}};
    // The flag says beta, so "lab" and "nightly" surviving shows that the event's own values win.
    // Contexts are kept or added whole: the event's engine context is not mixed with the scope's.
    const auto kept = apply_context(own, sample_scope(), true);
    EXPECT_EQ(kept["contexts"]["engine"], (json{{"channel", "mine"}}));
    EXPECT_EQ(kept["contexts"]["gpu"], (json{{"name", "A"}}));
    EXPECT_EQ(
        kept["tags"],
        (json{{"app.channel", "nightly"}, {"gpu.vendor", "amd"}, {"engine.channel", "stable"}}));
    EXPECT_EQ(kept["environment"], "lab");

    // Even an empty event with an empty scope gets an environment and a channel tag, both taken
    // from the flag.
    for (bool beta : {false, true}) {
        const auto bare = apply_context(json::object(), ReportScope{}, beta);
        EXPECT_EQ(bare["environment"], beta ? "beta" : "stable");
        EXPECT_EQ(bare["tags"]["app.channel"], beta ? "beta" : "stable");
    }
}

// One event with a path in each place that before_send treats differently: free texts, module file
// names, and the fields code_id and extra, which must pass unchanged. The second exception has no
// value and the second image only a code_file, so absent keys are covered as well.
json fault() {
    return json{
        {"message", "open /home/u1/games/a.sgf"},
        {"logentry", {{"message", "read /home/u1"}}},
        {"exception",
         {{"values", json::array({{{"type", "assert"}, {"value", "at /home/u1/src/x.cpp:3"}},
                                  {{"type", "other"}}})}}},
        {"debug_meta",
         {{"images", json::array({{{"code_file", "/home/u1/bin/moriv"},
                                   {"debug_file", "/usr/lib/debug/moriv.debug"},
                                   {"name", "/opt/lib/"},
                                   {"code_id", "/keep/me"}},
                                  {{"code_file", "libc.so.6"}}})}}},
        {"extra", {{"path", "/home/u1/untouched"}}},
    };
}

// Without consent the result is empty for a full event and for an empty one alike, whatever the
// folder, scope or channel.
TEST(BeforeSend, DropsEverythingWithoutConsent) {
    EXPECT_FALSE(before_send(fault(), false, "/home/u1", sample_scope(), false));
    EXPECT_FALSE(before_send(json::object(), false, "", ReportScope{}, true));
}

// The folder is passed with a slash at its end, yet "read /home/u1" becomes "read ~", so that
// slash plays no part in the match. Keys the event lacks are not created: the second exception
// still has no value.
TEST(BeforeSend, WritesTheProfileFolderAsTildeAndKeepsModuleFileNamesOnly) {
    const auto sent = before_send(fault(), true, "/home/u1/", sample_scope(), false);
    ASSERT_TRUE(sent);
    const auto& e = *sent;
    EXPECT_EQ(e["message"], "open ~/games/a.sgf");
    EXPECT_EQ(e["logentry"]["message"], "read ~");
    EXPECT_EQ(e["exception"]["values"][0]["value"], "at ~/src/x.cpp:3");
    EXPECT_FALSE(e["exception"]["values"][1].contains("value"));
    // name was /opt/lib/, which ends in a separator and so leaves an empty file name. code_id
    // looks like a path but is not a file field, so it stays.
    EXPECT_EQ(e["debug_meta"]["images"][0], (json{{"code_file", "moriv"},
                                                  {"debug_file", "moriv.debug"},
                                                  {"name", ""},
                                                  {"code_id", "/keep/me"}}));
    EXPECT_EQ(e["debug_meta"]["images"][1], (json{{"code_file", "libc.so.6"}}));
    // Only the named free texts are redacted.
    EXPECT_EQ(e["extra"]["path"], "/home/u1/untouched");
    EXPECT_EQ(e["tags"]["app.channel"], "stable");
    EXPECT_EQ(e["contexts"]["gpu"], (json{{"name", "A"}}));

    // Without a profile folder nothing is redacted, and the rest still happens.
    const auto plain = before_send(fault(), true, "", sample_scope(), false);
    ASSERT_TRUE(plain);
    EXPECT_EQ((*plain)["message"], "open /home/u1/games/a.sgf");
    // Cutting a module path to its file name does not need the profile folder, so it happens here
    // too.
    EXPECT_EQ((*plain)["debug_meta"]["images"][0]["code_file"], "moriv");
}

}  // namespace
}  // namespace moriv::app::system_report
