// The Engine tab driven headlessly from a catalogue, an inventory and an injected machine:
// which rows it lists and which it selects, what a click on a build asks for (at once, or
// through the download panel that waits for licences and the metering answer), the memory
// slider's bounds, the notice of a faster build the account cannot open, and which of two
// requests raised in one frame reaches the App.
#include "windows/engine_setup/engine_tab.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/kept_geometry.h"
#include "windows/engine_setup/setup_rows.h"
#include "windows/engine_setup/window.h"

namespace moriv::app::windows::engine_setup {
namespace {

namespace es = app::engine_setup;
namespace manifest = moriv::engine::manifest;
namespace install = moriv::engine::install;
using manifest::BuildBackend;

constexpr std::uint64_t GIB = std::uint64_t{1} << 30;

// The position of a request's kind among the window's requests.
template <typename R>
std::size_t variant_index() {
    return SetupRequest(R{}).index();
}

manifest::EngineAsset build(const std::string& id,
                            BuildBackend backend,
                            std::vector<manifest::Requirement> needs = {},
                            std::int32_t priority = 0) {
    manifest::EngineAsset a;
    a.id = id;
    a.version = "1.18.2";
    a.build = 3;
    a.backend = backend;
    a.os = "linux";
    a.arch = "x64";
    a.size = 40'000'000;
    a.requires_ = std::move(needs);
    a.priority = priority;
    return a;
}

install::InstalledEngine installed(const manifest::EngineAsset& a, const std::string& exe) {
    install::InstalledEngine e;
    e.id = a.id;
    e.version = a.version;
    e.build = a.build;
    e.backend = a.backend;
    e.executable = exe;
    return e;
}

// A computer with one NVIDIA card (compute 8.6) and a processor with AVX2.
install::Machine nvidia_machine() {
    install::Machine m;
    moriv::engine::gpu::Device card;
    card.name = "GeForce RTX 3060";
    card.vendor.kind = moriv::engine::gpu::GpuVendor::Kind::Nvidia;
    card.memory = 12 * GIB;
    card.nvidia = std::pair{8, 6};
    m.devices.push_back(card);
    m.nvidia_driver = "535.1";
    m.compute_capabilities = {{8, 6}};
    m.cpu = "Ryzen 7";
    m.avx2 = true;
    return m;
}

const manifest::Requirement NVIDIA = manifest::requirement::Nvidia{"6.1", "470"};
const manifest::Requirement GFX1100 = manifest::requirement::AmdGpu{{"gfx1100"}};

// The tab's body in a tall window, its accessibility record read and its controls clicked.
class EngineTabDriver {
public:
    EngineTabDriver() {
        access::set_listening(true);
        setup.machine = nvidia_machine();
        setup.metered = es::MeteredAnswer::NotMetered;
        setup.engine_catalog.status = es::CatalogStatus::Loaded;
        setup.engine_catalog.list = {
            build("cuda", BuildBackend::Cuda, {NVIDIA}, 10),
            build("opencl", BuildBackend::Opencl, {}, 5),
            build("eigen", BuildBackend::Eigenavx2, {manifest::requirement::Avx2{}}, 1),
            build("rocm", BuildBackend::Rocm, {GFX1100}, 8)};
        view.setup = &setup;
        view.engine = &engine;
        view.resolved = true;
        view.installed_memory = 32 * GIB;
    }

    ~EngineTabDriver() { access::set_listening(false); }

    // What the frame records before the tab: an area drawn ahead of the window.
    std::function<void()> before;

    std::optional<SetupRequest> draw() {
        std::optional<SetupRequest> out;
        ui_.frame([&] {
            if (before)
                before();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(1000, 1500));
            ImGui::Begin("engine");
            out = body(tab, view);
            ImGui::End();
            access::end_frame();
        });
        return out;
    }

    const access::Node* named(const std::string& name) const {
        for (const auto& n : access::last_frame())
            if (n.name == name)
                return &n;
        return nullptr;
    }

    bool shows(const std::string& name) const { return named(name) != nullptr; }

    bool toggled(const std::string& name) const {
        const access::Node* n = named(name);
        return n != nullptr && n->toggled.value_or(false);
    }

    bool disabled(const std::string& name) const {
        const access::Node* n = named(name);
        return n != nullptr && n->disabled.value_or(false);
    }

    std::optional<SetupRequest> click(const std::string& name) {
        const access::Node* n = named(name);
        EXPECT_NE(n, nullptr) << name;
        const ImVec2 at = n != nullptr && n->bounds
                              ? ImVec2(n->bounds->x + 6, n->bounds->y + n->bounds->height / 2)
                              : ImVec2(-100, -100);
        ui_.pointer(at, true);
        auto first = draw();
        ui_.pointer(at, false);
        auto second = draw();
        ui_.pointer(ImVec2(-100, -100), false);
        draw();
        return first ? first : second;
    }

    // Rests the pointer on the node for two frames; whether the text then shows.
    bool hover_shows(const std::string& name, const std::string& text) {
        const access::Node* n = named(name);
        EXPECT_NE(n, nullptr) << name;
        if (n == nullptr || !n->bounds)
            return false;
        ui_.pointer(
            ImVec2(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2),
            false);
        draw();
        draw();
        const bool seen = shows(text);
        ui_.pointer(ImVec2(-100, -100), false);
        draw();
        return seen && !shows(text);
    }

    // The toolkit's id of the control under the node: the one the pointer hovers there.
    ImGuiID id_of(const std::string& name) {
        const access::Node* n = named(name);
        EXPECT_NE(n, nullptr) << name;
        if (n == nullptr || !n->bounds)
            return 0;
        ui_.pointer(ImVec2(n->bounds->x + 6, n->bounds->y + n->bounds->height / 2), false);
        draw();
        const ImGuiID id = ImGui::GetCurrentContext()->HoveredId;
        ui_.pointer(ImVec2(-100, -100), false);
        draw();
        return id;
    }

    // A click on one control whose release comes in the frame in which another control is
    // pressed from the keyboard: both raise their request in that one frame.
    std::optional<SetupRequest> click_while_pressing(const std::string& clicked,
                                                     const std::string& pressed) {
        const ImGuiID other = id_of(pressed);
        EXPECT_NE(other, 0U) << pressed;
        const access::Node* n = named(clicked);
        EXPECT_NE(n, nullptr) << clicked;
        const ImVec2 at = n != nullptr && n->bounds
                              ? ImVec2(n->bounds->x + 6, n->bounds->y + n->bounds->height / 2)
                              : ImVec2(-100, -100);
        ui_.pointer(at, true);
        EXPECT_FALSE(draw());
        ui_.pointer(at, false);
        ImGui::ActivateItem(other);
        auto both = draw();
        ui_.pointer(ImVec2(-100, -100), false);
        draw();
        return both;
    }

    es::SetupState setup;
    settings::EngineSection engine;
    SetupWindowView view;
    SetupTab tab = SetupTab::Engine;  // the tab drawn, which a button may turn

private:
    testing::HeadlessImgui ui_{ImVec2(1000, 1500)};
};

TEST(EngineTab, TheRowsFollowTheCatalogueTheInventoryAndTheMachine) {
    const auto opencl = build("opencl", BuildBackend::Opencl, {}, 5);
    const auto cuda = build("cuda", BuildBackend::Cuda, {NVIDIA}, 10);
    auto retired = build("retired", BuildBackend::Eigen);
    retired.version = "1.12.0";
    retired.build = 1;

    EngineTabDriver t;
    t.view.installed = {installed(opencl, "/data/engines/opencl/katago"),
                        installed(cuda, "/data/engines/cuda/katago"),
                        installed(retired, "/data/engines/retired/katago")};
    t.view.executable = "/data/engines/opencl/katago";
    t.view.run = EngineRun::Running;
    t.view.version = "1.18.2";
    t.draw();
    // The status line names the build in use and the device it runs on.
    EXPECT_TRUE(t.shows("● Running — KataGo 1.18.2 · OpenCL (GPU) · on GeForce RTX 3060"));
    // Recommended: the CUDA build, named for the card; chosen by the automatic setting.
    EXPECT_TRUE(t.toggled("CUDA (NVIDIA GPU)"));
    EXPECT_TRUE(t.shows("Recommended for GeForce RTX 3060"));
    EXPECT_TRUE(t.shows("For GeForce RTX 3060"));  // the OpenCL build's device
    EXPECT_TRUE(t.shows("For the processor"));
    EXPECT_TRUE(t.shows("KataGo 1.18.2 build 3"));
    // Installed but no longer listed: its own version, and Remove (it is not in use).
    EXPECT_TRUE(t.shows("KataGo 1.12.0 build 1"));
    EXPECT_TRUE(t.shows("1 build that won't run here"));
    EXPECT_TRUE(t.shows("My own KataGo"));
    EXPECT_FALSE(t.toggled("My own KataGo"));
    // The OpenCL build runs: it offers no Remove of its own, the others do.
    EXPECT_TRUE(t.shows("In use"));

    // A pinned backend whose build is configured selects that row.
    t.engine.backend = settings::BackendChoice::OpenCl;
    t.engine.executable = "/data/engines/opencl/katago";
    t.draw();
    EXPECT_TRUE(t.toggled("OpenCL (GPU)"));
    EXPECT_FALSE(t.toggled("CUDA (NVIDIA GPU)"));

    // A program no installed build owns: the own KataGo is chosen.
    t.engine.executable = "/home/me/katago";
    t.draw();
    EXPECT_TRUE(t.toggled("My own KataGo"));
    EXPECT_FALSE(t.toggled("OpenCL (GPU)"));

    // While the window's own install downloads, its build holds the selection and every row
    // is dimmed.
    t.engine.executable.reset();
    t.engine.backend = settings::BackendChoice::Auto;
    t.view.installed.clear();
    t.setup.plan.engine =
        build("eigen", BuildBackend::Eigenavx2, {manifest::requirement::Avx2{}}, 1);
    t.setup.plan_requested = true;
    t.setup.phase = es::phase::Downloading{};
    t.draw();
    EXPECT_TRUE(t.toggled("Eigen AVX2 (CPU)"));
    EXPECT_FALSE(t.toggled("CUDA (NVIDIA GPU)"));
    EXPECT_TRUE(t.disabled("CUDA (NVIDIA GPU)"));
    EXPECT_TRUE(t.disabled("My own KataGo"));
}

// The grid of this computer reads as two columns: each name and each line of details on one
// line, the details beside the names.
TEST(EngineTab, ThisComputerShowsEachNameAndItsDetailsOnOneLine) {
    EngineTabDriver t;
    t.setup.machine = nvidia_machine();
    t.view.installed_memory = 32 * GIB;
    t.draw();
    // A line of the interface's text is about 20 points high.
    const float line = 20.0F;
    for (const char* name : {"GeForce RTX 3060", "CPU", "Memory"}) {
        SCOPED_TRACE(name);
        const access::Node* n = t.named(name);
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->bounds);
        EXPECT_LT(n->bounds->height, 1.5F * line);
    }
    const access::Node* cpu = nullptr;
    for (const auto& n : access::last_frame())
        if (n.name.find("Ryzen 7") != std::string::npos)
            cpu = &n;
    ASSERT_NE(cpu, nullptr);
    ASSERT_TRUE(cpu->bounds);
    EXPECT_LT(cpu->bounds->height, 1.5F * line);
    EXPECT_GT(cpu->bounds->x, t.named("CPU")->bounds->x + t.named("CPU")->bounds->width);
}

TEST(EngineTab, ACatalogueStillComingOrFailedSaysSoAndAnEmptyChannelIsNamed) {
    EngineTabDriver t;
    t.setup.engine_catalog = {};
    t.setup.engine_catalog.status = es::CatalogStatus::Fetching;
    t.draw();
    EXPECT_TRUE(t.shows("Fetching the engine catalog…"));

    t.setup.engine_catalog.status = es::CatalogStatus::Failed;
    t.setup.engine_catalog.failure = "timed out";
    t.draw();
    EXPECT_TRUE(t.shows("The catalog could not be fetched: timed out"));
    const auto retry = t.click("Try again");
    ASSERT_TRUE(retry);
    EXPECT_TRUE(std::holds_alternative<request::RetryCatalogs>(*retry));

    // A build that names no download server says how to set KataGo up by hand instead.
    t.setup.no_download_server = true;
    t.draw();
    EXPECT_FALSE(t.shows("The catalog could not be fetched: timed out"));
    EXPECT_FALSE(t.shows("Try again"));
    EXPECT_TRUE(t.shows(
        "This build downloads no engine. Get KataGo from its own releases "
        "(github.com/lightvector/KataGo/releases) and a network from katagotraining.org/networks, "
        "then in Engine & Model choose the program with My own KataGo \u203a Browse\u2026 and the "
        "network with Model \u203a Add\u2026"));
    // Nor does it show what could never act: no releases to follow, no updates to check.
    settings::UpdateSection update;
    t.view.update = &update;
    t.draw();
    EXPECT_FALSE(t.shows("Channel"));
    EXPECT_FALSE(t.shows("Check for updates automatically"));
    t.setup.no_download_server = false;
    t.draw();
    EXPECT_TRUE(t.shows("Channel"));
    EXPECT_TRUE(t.shows("Check for updates automatically"));
    t.view.update = nullptr;

    t.setup.engine_catalog.status = es::CatalogStatus::Loaded;
    t.setup.engine_catalog.list = {build("rocm", BuildBackend::Rocm, {GFX1100})};
    t.engine.channel = settings::Channel::Beta;
    t.draw();
    EXPECT_TRUE(t.shows("The Beta channel has no builds for this computer yet."));
}

TEST(EngineTab, OfTwoRequestsInOneFrameTheControlDrawnFirstWins) {
    struct Case {
        const char* name;
        const char* clicked;  // drawn above
        const char* pressed;  // drawn below, pressed in the same frame
        std::size_t wins;     // the request's alternative
    };

    const Case cases[] = {
        {"catalogue retry over a build", "Try again", "CUDA (NVIDIA GPU)",
         variant_index<request::RetryCatalogs>()},
        {"a build over My own KataGo", "CUDA (NVIDIA GPU)", "Browse…",
         variant_index<request::Install>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTabDriver t;
        // A catalogue kept from before whose refresh failed: its rows stay under the retry.
        t.setup.engine_offer = t.setup.engine_catalog.list;
        t.setup.engine_catalog.status = es::CatalogStatus::Failed;
        t.setup.engine_catalog.failure = "timed out";
        t.draw();
        // Each alone raises its own request.
        const auto below = t.click(c.pressed);
        ASSERT_TRUE(below);
        EXPECT_NE(below->index(), c.wins);
        const auto both = t.click_while_pressing(c.clicked, c.pressed);
        ASSERT_TRUE(both);
        EXPECT_EQ(both->index(), c.wins);
    }
}

TEST(EngineTab, TheUpdateCheckTheChannelTheMemoryAndADimmedApplyExplainThemselvesOnHover) {
    EngineTabDriver t;
    settings::UpdateSection update;
    t.view.update = &update;
    t.draw();

    const struct {
        const char* control;
        const char* text;
    } cases[] = {
        {"Check for updates automatically",
         "Once a day, look for a newer KataGo build, model and Moriv.AI. Nothing is installed "
         "until you choose it."},
        {"Channel",
         "Which releases Moriv.AI follows: Stable, or Beta for new versions of Moriv.AI and "
         "KataGo sooner but less tested."},
        {"Maximum memory used",
         "The memory KataGo keeps for positions it has read, so that a position read again "
         "starts from what was found before. Apply puts a new value into use."},
        {"Apply", "Use these settings now, restarting the engine where a change needs it"},
    };

    ASSERT_TRUE(t.disabled("Apply"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_FALSE(t.shows(c.text));
        EXPECT_TRUE(t.hover_shows(c.control, c.text));
    }
}

TEST(EngineTab, ABuildNotDownloadedInstallsAtOnceOrOpensItsPanelThatWaitsForWhatItNeeds) {
    manifest::Component runtime;
    runtime.id = "cudnn";
    runtime.name = "cuDNN";
    runtime.size = 500'000'000;
    runtime.license = {"cuDNN licence", "https://example.com/cudnn"};

    struct Case {
        const char* name;
        es::MeteredAnswer metered;
        bool probe_running;
        bool components;
        bool at_once;           // the click itself installs
        bool download_enabled;  // the panel's Download, when it opens
        const char* download;   // its label
    };

    const Case cases[] = {
        {"free connection", es::MeteredAnswer::NotMetered, false, false, true, true, ""},
        {"no answer and no probe", es::MeteredAnswer::NoAnswer, false, false, true, true, ""},
        {"metered", es::MeteredAnswer::Metered, false, false, false, true, "Download 40.0 MB"},
        {"probe still running", es::MeteredAnswer::NoAnswer, true, false, false, false, "Download"},
        {"a licence to accept", es::MeteredAnswer::NotMetered, false, true, false, false,
         "Download"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTabDriver t;
        t.setup.metered = c.metered;
        t.setup.probe_running = c.probe_running;
        if (c.components)
            t.setup.engine_catalog.list.front().components = {runtime};
        t.draw();
        const auto clicked = t.click("CUDA (NVIDIA GPU)");
        if (c.at_once) {
            ASSERT_TRUE(clicked);
            const auto* r = std::get_if<request::Install>(&*clicked);
            ASSERT_NE(r, nullptr);
            ASSERT_TRUE(r->plan.engine);
            EXPECT_EQ(r->plan.engine->id, "cuda");
            EXPECT_FALSE(r->metered_confirmed);
            continue;
        }
        EXPECT_FALSE(clicked);
        EXPECT_TRUE(t.shows("Cancel"));
        EXPECT_EQ(t.disabled(c.download), !c.download_enabled);
        EXPECT_EQ(t.shows("Checking whether this connection is metered…"), c.probe_running);
        if (c.components) {
            EXPECT_FALSE(t.click("Download"));
            t.click("I accept these license terms");
            EXPECT_FALSE(t.disabled("Download"));
        }
        if (c.probe_running) {
            // The answer arrives: free, so the panel's button installs unconfirmed.
            t.setup.probe_running = false;
            t.setup.metered = es::MeteredAnswer::NotMetered;
            t.draw();
        }
        const std::string label = c.probe_running || c.components ? "Download" : c.download;
        const auto installed_now = t.click(label);
        ASSERT_TRUE(installed_now);
        const auto* r = std::get_if<request::Install>(&*installed_now);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->metered_confirmed, c.metered == es::MeteredAnswer::Metered);
        EXPECT_EQ(r->licences_accepted, c.components);
        // The install closes the panel.
        EXPECT_FALSE(t.shows("Cancel"));
    }

    // A second build's click moves the panel; Cancel closes it with no request.
    EngineTabDriver t;
    t.setup.metered = es::MeteredAnswer::Metered;
    t.draw();
    t.click("CUDA (NVIDIA GPU)");
    EXPECT_TRUE(t.shows("Download 40.0 MB"));
    t.click("OpenCL (GPU)");
    EXPECT_TRUE(t.toggled("CUDA (NVIDIA GPU)"));
    EXPECT_FALSE(t.click("Cancel"));
    EXPECT_FALSE(t.shows("Cancel"));
}

TEST(EngineTab, ADownloadedBuildIsUsedWithItsBackendAndAnyInstalledOneCanBeRemoved) {
    const auto cuda = build("cuda", BuildBackend::Cuda, {NVIDIA}, 10);
    const auto opencl = build("opencl", BuildBackend::Opencl, {}, 5);
    const auto rocm = build("rocm", BuildBackend::Rocm, {GFX1100}, 8);
    EngineTabDriver t;
    t.view.installed = {installed(cuda, "/e/cuda/katago"), installed(opencl, "/e/opencl/katago"),
                        installed(rocm, "/e/rocm/katago")};
    t.engine.executable = "/e/opencl/katago";
    t.engine.backend = settings::BackendChoice::OpenCl;
    t.view.executable = "/e/opencl/katago";
    t.draw();

    // The recommended build is stored as the automatic choice.
    auto r = t.click("CUDA (NVIDIA GPU)");
    ASSERT_TRUE(r);
    const auto* use = std::get_if<request::Use>(&*r);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->executable, std::filesystem::path("/e/cuda/katago"));
    EXPECT_EQ(use->backend, settings::BackendChoice::Auto);
    EXPECT_FALSE(use->model);
    // The one selected and in use does nothing.
    EXPECT_FALSE(t.click("OpenCL (GPU)"));

    // An installed build that cannot run here is still removable from the folded list.
    t.click("1 build that won't run here");
    EXPECT_TRUE(t.shows("Needs an AMD GPU of type gfx1100"));
    r = t.click("Remove");
    ASSERT_TRUE(r);
    const auto* remove = std::get_if<request::Remove>(&*r);
    ASSERT_NE(remove, nullptr);
    EXPECT_FALSE(remove->model);
    EXPECT_EQ(remove->id, "cuda");  // the first Remove drawn: the CUDA row's
}

TEST(EngineTab, TheMemorySliderKeepsItsBoundsAndStoresQuarterGibibytes) {
    struct Case {
        const char* name;
        std::optional<std::uint64_t> installed;
        MemoryBounds want;
        const char* shown;
    };

    const Case cases[] = {
        {"32 GiB", 32 * GIB, {GIB, 4 * (32 * GIB / 5), 8 * GIB}, "8 GB"},
        {"128 GiB", 128 * GIB, {GIB, 4 * (128 * GIB / 5), 16 * GIB}, "16 GB"},
        {"2 GiB", 2 * GIB, {GIB, 4 * (2 * GIB / 5), GIB}, "1 GB"},
        {"unreadable", std::nullopt, {GIB, 6'871'947'672ULL, 2 * GIB}, "2 GB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(memory_bounds(c.installed), c.want);
        EngineTabDriver t;
        t.view.installed_memory = c.installed;
        t.draw();
        const access::Node* slider = t.named("Maximum memory used");
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->value, c.shown);
        EXPECT_FALSE(t.shows("Default"));
    }
    EXPECT_EQ(slider_mebibytes(4.3), 4352U);
    EXPECT_EQ(slider_mebibytes(1.0), 1024U);

    EngineTabDriver t;
    t.engine.cache_memory_mb = std::uint64_t{1} << 44;  // beyond anything: the maximum
    t.draw();
    EXPECT_EQ(t.named("Maximum memory used")->value, "25.6 GB");
    EXPECT_FALSE(t.click("Default"));
    EXPECT_FALSE(t.engine.cache_memory_mb);
    // The Advanced tab's own key replaces the slider; another case of it does not.
    const std::string replaced =
        "The cache size set on the Advanced KataGo configuration tab (nnCacheSizePowerOfTwo) "
        "replaces this.";
    t.engine.launch_options["nncachesizepoweroftwo"] = "20";
    t.draw();
    EXPECT_FALSE(t.shows(replaced));
    t.engine.launch_options["nnCacheSizePowerOfTwo"] = "20";
    t.draw();
    EXPECT_TRUE(t.shows(replaced));
}

TEST(EngineTab, TheBlockedNoticeNamesTheDeniedDevicesAndTheFix) {
    using es::DeniedDevice;
    const auto rocm = build("rocm", BuildBackend::Rocm, {GFX1100}, 8);
    const auto eigen = build("eigen", BuildBackend::Eigen);

    struct Case {
        const char* name;
        std::vector<DeniedDevice> devices;
        const char* cause;
        std::optional<std::string> command;
        const char* closing;
    };

    const DeniedDevice kfd{"/dev/kfd", "Permission denied", "render", false, true};
    const DeniedDevice dri{"/dev/dri/renderD128", "Permission denied", "render", false, true};
    const DeniedDevice busy{"/dev/dri/renderD129", "Device or resource busy", std::nullopt, false,
                            false};
    const std::string fix_after =
        "Then log out and back in, since a group change reaches only new login sessions, and "
        "open Moriv.AI again. The build above works in the meantime.";
    const Case cases[] = {
        {"two devices, one reason",
         {kfd, dri},
         "ROCm needs to open /dev/kfd, /dev/dri/renderD128 (permission denied; group render), so "
         "KataGo 1.18.2 (eigen) is offered instead.",
         "sudo usermod -aG render $USER",
         fix_after.c_str()},
        {"two reasons",
         {kfd, busy},
         "ROCm needs to open /dev/kfd (permission denied; group render), /dev/dri/renderD129 "
         "(Device or resource busy), so KataGo 1.18.2 (eigen) is offered instead.",
         "sudo usermod -aG render $USER",
         fix_after.c_str()},
        {"no group known",
         {DeniedDevice{"/dev/kfd", "Permission denied", std::nullopt, false, true}},
         "ROCm needs to open /dev/kfd (permission denied), so KataGo 1.18.2 (eigen) is offered "
         "instead.",
         "sudo usermod -aG render,video $USER",
         fix_after.c_str()},
        {"already in the group",
         {DeniedDevice{"/dev/kfd", "Permission denied", "render", true, true}},
         "ROCm needs to open /dev/kfd (permission denied; group render), so KataGo 1.18.2 "
         "(eigen) is offered instead.",
         std::nullopt,
         "Your account is already in render, but this login session began before it joined. Log "
         "out and back in, then open Moriv.AI again."},
        {"other errors only",
         {busy},
         "ROCm needs to open /dev/dri/renderD129 (Device or resource busy), so KataGo 1.18.2 "
         "(eigen) is offered instead.",
         std::nullopt,
         "The build above works in the meantime."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BlockedTexts t = blocked_texts({rocm, {"gfx1100", "gfx1101"}, c.devices}, eigen);
        EXPECT_EQ(t.headline,
                  "A faster build, KataGo 1.18.2 (rocm), can run on your AMD GPUs (gfx1100, "
                  "gfx1101), but this account cannot use it.");
        EXPECT_EQ(t.cause, c.cause);
        EXPECT_EQ(t.fix_command, c.command);
        EXPECT_EQ(t.closing, c.closing);
    }

    // In the tab: an AMD card the account cannot open, the ROCm build it hides.
    EngineTabDriver d;
    moriv::engine::gpu::Device card;
    card.name = "Radeon RX 7900";
    card.amd = moriv::engine::gpu::AmdDevice{"gfx1100", false};
    d.setup.machine = install::Machine{};
    d.setup.machine.devices = {card};
    d.setup.engine_catalog.list = {rocm, eigen};
    d.draw();
    EXPECT_FALSE(d.shows("Check again"));  // no denied device reported
    EXPECT_TRUE(d.shows("Radeon RX 7900"));
    EXPECT_TRUE(d.shows("gfx1100 · this account cannot open it"));
    d.view.denied = {kfd};
    d.draw();
    EXPECT_TRUE(
        d.shows("A faster build, KataGo 1.18.2 (rocm), can run on your AMD GPU (gfx1100), "
                "but this account cannot use it."));
    const auto again = d.click("Check again");
    ASSERT_TRUE(again);
    EXPECT_TRUE(std::holds_alternative<request::CheckAgain>(*again));
}

}  // namespace
}  // namespace moriv::app::windows::engine_setup

namespace moriv::app::windows::engine_setup {
namespace {

// With no engine the status line says what the board says: KataGo chosen (My own KataGo) and
// no network is named as such, with the button that opens the Model tab; no program at all
// asks for one below.
TEST(EngineTab, TheStatusOfAnAbsentEngineNamesWhatIsMissingAsTheBoardDoes) {
    struct Case {
        const char* reason;
        const char* says;
        bool picks_model;
    };

    const Case cases[] = {
        {"no model found", "The engine has no network file.", true},
        {"no model found at /m/gone.bin.gz", "The network file /m/gone.bin.gz is missing.", true},
        {"no KataGo binary found", "Not set up yet: choose an engine below.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EngineTabDriver t;
        t.setup.no_download_server = true;
        t.setup.engine_catalog.list.clear();
        t.view.run = EngineRun::Absent;
        t.view.failure = c.reason;
        t.draw();
        EXPECT_TRUE(t.shows(c.says));
        EXPECT_EQ(t.shows("Not set up yet: choose an engine below."), !c.picks_model);
        if (!c.picks_model) {
            EXPECT_FALSE(t.shows("Choose a model…"));
            continue;
        }
        // The button turns the window to the Model tab.
        t.click("Choose a model…");
        EXPECT_EQ(t.tab, SetupTab::Model);
    }
}

// The status line is said to a screen reader in the frame it changes while the tab is up (My
// own KataGo taken as its field is left, then what the engine lacks), once, wherever the
// keyboard is; not as the tab comes up with it, and not at each count of a starting engine's
// caption.
TEST(EngineTab, TheStatusLineIsSaidOnceWhenItChangesWhileTheTabIsUp) {
    EngineTabDriver t;
    t.setup.no_download_server = true;
    t.setup.engine_catalog.list.clear();
    const auto heard = [&](int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            t.draw();
            for (const access::Node& n : access::last_frame()) {
                if (n.live)
                    out.push_back(n.name);
            }
        }
        return out;
    };
    using Said = std::vector<std::string>;
    t.view.run = EngineRun::Absent;
    t.view.failure = "no KataGo binary found";
    EXPECT_EQ(heard(3), Said{});
    t.view.failure = "no model found";
    EXPECT_EQ(heard(3), Said{"The engine has no network file."});
    t.view.run = EngineRun::Starting;
    t.view.caption = "Loading the network… 1 s";
    EXPECT_EQ(heard(2), Said{"Loading the network… 1 s"});
    t.view.caption = "Loading the network… 2 s";
    EXPECT_EQ(heard(2), Said{});
    t.view.run = EngineRun::Failed;
    t.view.caption.clear();
    t.view.failure = "it crashed";
    const Said failed = heard(2);
    ASSERT_EQ(failed.size(), 1U);
    EXPECT_NE(failed[0].find("it crashed"), std::string::npos) << failed[0];
}

// Said in the same frame by an area's message drawn before the tab (the board's, over a record
// without analysis), the words are said once.
TEST(EngineTab, TheStatusLineSaysNothingThatAnAreasMessageSaysInTheSameFrame) {
    EngineTabDriver t;
    t.setup.no_download_server = true;
    t.setup.engine_catalog.list.clear();
    t.view.run = EngineRun::Absent;
    t.view.failure = "no KataGo binary found";
    t.draw();
    t.draw();
    t.view.failure = "no model found";
    t.before = [] {
        const access::NodeId board =
            access::add(access::Role::Text, "The engine has no network file.");
        access::node(board)->live = true;
    };
    t.draw();
    int live = 0;
    for (const access::Node& n : access::last_frame())
        live += n.live ? 1 : 0;
    EXPECT_EQ(live, 1);
}

}  // namespace
}  // namespace moriv::app::windows::engine_setup

namespace moriv::app::windows::engine_setup {
namespace {

// The colours the glyphs inside a box were drawn in (vertices that sample the font, not the
// atlas's white pixel that fills shapes).
std::set<ImU32> glyph_colours(const access::Bounds& box) {
    std::set<ImU32> out;
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    ui::for_each_part(*ImGui::GetDrawData(), [&](const ui::DrawnPart& part) {
        for (unsigned i = 0; i < part.count; ++i) {
            const ImDrawVert& v = part.corner(i);
            const bool inside = v.pos.x >= box.x - 1 && v.pos.x <= box.x + box.width + 1 &&
                                v.pos.y >= box.y - 1 && v.pos.y <= box.y + box.height + 1;
            if (inside && (v.uv.x != white.x || v.uv.y != white.y))
                out.insert(v.col);
        }
    });
    return out;
}

// The Engine tab's small texts as the window's parts have them: the check box, its label and
// the channel drop-down at the right end of the heading's row, in that order; "In use" in the
// strong text colour; the metered warning in the warning colour.
TEST(EngineTab, TheChannelStandsAtTheRightEndInUseIsStrongAndTheMeteredWarningWarns) {
    EngineTabDriver t;
    settings::UpdateSection update;
    t.view.update = &update;
    const auto opencl = build("opencl", BuildBackend::Opencl, {}, 5);
    t.view.installed = {installed(opencl, "/e/opencl/katago")};
    t.engine.executable = "/e/opencl/katago";
    t.engine.backend = settings::BackendChoice::OpenCl;
    t.view.executable = "/e/opencl/katago";
    t.view.run = EngineRun::Running;
    t.setup.metered = es::MeteredAnswer::Metered;
    t.draw();
    t.draw();

    const access::Node* heading = t.named("Which engine to use");
    const access::Node* check = t.named("Check for updates automatically");
    const access::Node* channel = t.named("Channel");
    ASSERT_TRUE(heading && check && channel);
    const ImGuiStyle& style = ImGui::GetStyle();
    const float right = 1000 - style.WindowPadding.x;
    EXPECT_NEAR(channel->bounds->x + channel->bounds->width, right, style.ScrollbarSize + 1);
    EXPECT_LT(check->bounds->x + check->bounds->width, channel->bounds->x);
    EXPECT_GT(check->bounds->x, heading->bounds->x + heading->bounds->width);
    EXPECT_NEAR(check->bounds->y + check->bounds->height / 2,
                channel->bounds->y + channel->bounds->height / 2, 1);
    // The keyboard and a screen reader meet them left to right.
    const auto& nodes = access::last_frame();
    const auto at = [&](const access::Node* n) {
        return n - nodes.data();
    };
    EXPECT_LT(at(check), at(channel));

    const access::Node* in_use = t.named("In use");
    ASSERT_TRUE(in_use && in_use->bounds);
    EXPECT_EQ(glyph_colours(*in_use->bounds), std::set<ImU32>{ImGui::GetColorU32(ImGuiCol_Text)});

    // A build to download on a metered connection: its panel warns first.
    t.click("CUDA (NVIDIA GPU)");
    const access::Node* warning = nullptr;
    for (const access::Node& n : access::last_frame())
        if (n.name.rfind("This connection is metered.", 0) == 0)
            warning = &n;
    ASSERT_TRUE(warning && warning->bounds);
    EXPECT_EQ(glyph_colours(*warning->bounds),
              std::set<ImU32>{ImGui::ColorConvertFloat4ToU32(warning_colour())});
    EXPECT_NE(ImGui::ColorConvertFloat4ToU32(warning_colour()), ImGui::GetColorU32(ImGuiCol_Text));
}

}  // namespace
}  // namespace moriv::app::windows::engine_setup
