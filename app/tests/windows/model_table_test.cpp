// The Model tab's table: a catalogue of a thousand models merged with installed and added ones,
// ordered, narrowed by the funnel and the search; versions read as the table reads them; and the
// table driven headlessly: Download at once or after the metered confirmation, and a picked
// model put in use.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "i18n/i18n.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "windows/engine_setup/model_rows.h"
#include "windows/engine_setup/window.h"

namespace moriv::app::windows::engine_setup {
namespace {

namespace es = app::engine_setup;
namespace fs = std::filesystem;
namespace manifest = moriv::engine::manifest;

manifest::ModelAsset catalogue_model(const std::string& id, double elo, const std::string& date) {
    manifest::ModelAsset m;
    m.id = id;
    m.elo = elo;
    m.upload_time = date;
    m.size = 100'000'000;
    return m;
}

// 1,000 models of five architectures, the 500th recommended.
std::vector<manifest::ModelAsset> thousand_models() {
    const char* sizes[] = {"b6c96", "b10c128", "b18c384nbt", "b28c512nbt", "b40c256"};
    std::vector<manifest::ModelAsset> out;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = std::string("kata1-") + sizes[i % 5] + "-s" + std::to_string(i) +
                               "-d" + std::to_string(1000 + i);
        out.push_back(
            catalogue_model(id, 3000 + (i * 7) % 900, "2024-01-" + std::to_string(10 + i % 20)));
    }
    out[500].recommended = true;
    out[123].notes = "trained with the human games";
    return out;
}

TEST(ModelRows, AThousandModelsMergeSortAndNarrowByFunnelAndSearch) {
    const auto catalogue = thousand_models();
    moriv::engine::install::InstalledModel mine{catalogue[7].id, "/data/models/seven.bin.gz", 0,
                                                ""};
    moriv::engine::install::InstalledModel other{"kata1-old", "/data/models/old.bin.gz", 0, ""};
    const std::vector<moriv::engine::install::InstalledModel> installed{mine, other};
    const std::vector<fs::path> added{"/home/me/odd-net.bin.gz", "/data/models/old.bin.gz"};
    model_rows::Inputs in;
    in.catalogue = &catalogue;
    in.installed = &installed;
    in.added = &added;
    in.in_use = fs::path("/data/models/seven.bin.gz");
    in.show_all = true;

    auto rows = model_rows::build(in);
    // Every catalogue model, the installed one it lacks, the added file not installed.
    ASSERT_EQ(rows.size(), 1002U);
    EXPECT_EQ(rows[0].name, catalogue[7].id);  // in use first
    EXPECT_TRUE(rows[0].in_use);
    EXPECT_TRUE(rows[0].on_disk);
    EXPECT_EQ(rows[1].name, catalogue[500].id);  // then recommended
    ASSERT_TRUE(rows[1].speed);
    EXPECT_DOUBLE_EQ(*rows[1].speed, 1.0);
    EXPECT_EQ(rows[1].architecture, "b6c96");
    // Then by Elo, highest first; equal Elo, newest first.
    for (std::size_t i = 3; i < 1000; ++i) {
        const auto& a = catalogue[*rows[i - 1].catalogue];
        const auto& b = catalogue[*rows[i].catalogue];
        ASSERT_TRUE(*a.elo > *b.elo || (*a.elo == *b.elo && a.upload_time >= b.upload_time)) << i;
    }
    const auto named = [&](const std::vector<model_rows::ModelRow>& list, const std::string& n) {
        return std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.name == n; });
    };
    EXPECT_NE(named(rows, "kata1-old"), rows.end());
    EXPECT_NE(named(rows, "odd-net.bin.gz"), rows.end());
    EXPECT_FALSE(named(rows, "odd-net.bin.gz")->on_disk);

    // The funnel: one best of each architecture besides the recommended, installed and added.
    in.show_all = false;
    rows = model_rows::build(in);
    EXPECT_LE(rows.size(), 5U + 4U);
    EXPECT_NE(named(rows, catalogue[500].id), rows.end());
    EXPECT_NE(named(rows, catalogue[7].id), rows.end());
    EXPECT_NE(named(rows, "odd-net.bin.gz"), rows.end());
    for (const char* size : {"b6c96", "b10c128", "b18c384nbt", "b28c512nbt", "b40c256"})
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const auto& r) {
            return r.architecture == size;
        })) << size;

    // The search looks in names and notes, in any case.
    in.show_all = true;
    in.search = "  HUMAN games ";
    rows = model_rows::build(in);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].name, catalogue[123].id);
    in.search = "B28C512";
    EXPECT_EQ(model_rows::build(in).size(), 200U);
    in.search = "nothing is called this";
    EXPECT_TRUE(model_rows::build(in).empty());
    // The key changes with what the rows are built from.
    const auto k = model_rows::key(in, 1);
    EXPECT_EQ(k, model_rows::key(in, 1));
    EXPECT_NE(k, model_rows::key(in, 2));
    in.search = "b6";
    EXPECT_NE(k, model_rows::key(in, 1));
}

TEST(ModelRows, VersionsReadLikeKataGosAndAnOlderEngineIsFlagged) {
    using V = std::array<std::uint64_t, 3>;

    struct Case {
        const char* text;
        std::optional<V> want;
    };

    const Case cases[] = {
        {"v1.16", V{1, 16, 0}},  {"1.18.2-rc1", V{1, 18, 2}}, {" 2 ", V{2, 0, 0}},
        {"1.2.3.4", V{1, 2, 3}}, {"1..2", std::nullopt},      {"abc", std::nullopt},
        {"1.", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(model_rows::parse_version(c.text), c.want);
    }
    std::vector<manifest::ModelAsset> catalogue{catalogue_model("kata1-b18c384nbt-s1-d1", 1, "")};
    catalogue[0].min_engine_version = "1.15.0";
    model_rows::Inputs in;
    in.catalogue = &catalogue;
    in.show_all = true;
    in.katago_version = "1.14.1";
    EXPECT_TRUE(model_rows::build(in).front().needs_newer_katago);
    in.katago_version = "1.15.0";
    EXPECT_FALSE(model_rows::build(in).front().needs_newer_katago);
}

class ModelTabDriver {
public:
    ModelTabDriver() {
        access::set_listening(true);
        setup.model_catalog.status = es::CatalogStatus::Loaded;
        setup.model_catalog.list = {catalogue_model("kata1-b18c384nbt-s9-d9", 3500, "2024-05-01"),
                                    catalogue_model("kata1-b28c512nbt-s5-d5", 3600, "2024-06-01")};
        setup.model_catalog.list[0].recommended = true;
        setup.metered = es::MeteredAnswer::NotMetered;
        view.setup = &setup;
        view.engine = &engine;
        view.executable = "/usr/bin/katago";
    }

    ~ModelTabDriver() { access::set_listening(false); }

    std::optional<SetupRequest> draw() {
        std::optional<SetupRequest> out;
        ui_.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(size);
            ImGui::Begin("models");
            SetupTab tab = SetupTab::Model;
            out = body(tab, view);
            ImGui::End();
            access::end_frame();
        });
        return out;
    }

    const access::Node* node(const std::string& name, const std::string& value = {}) const {
        for (const auto& n : access::last_frame())
            if (n.name == name && (value.empty() || n.value == value))
                return &n;
        return nullptr;
    }

    std::optional<SetupRequest> click(const std::string& name, const std::string& value = {}) {
        const access::Node* n = node(name, value);
        EXPECT_NE(n, nullptr) << name << " " << value;
        if (n == nullptr || !n->bounds)
            return std::nullopt;
        const ImVec2 at(n->bounds->x + 5, n->bounds->y + n->bounds->height / 2);
        ui_.pointer(at, true);
        auto first = draw();
        ui_.pointer(at, false);
        auto second = draw();
        ui_.pointer(ImVec2(-100, -100), false);
        draw();
        return first ? first : second;
    }

    es::SetupState setup;
    settings::EngineSection engine;
    SetupWindowView view;
    ImVec2 size{1000, 900};  // the window the tab is drawn in

private:
    testing::HeadlessImgui ui_{ImVec2(1000, 900)};
};

TEST(ModelTable, DownloadStartsAtOnceOrAfterTheMeteredConfirmationAndAPickIsPutInUse) {
    ModelTabDriver t;
    t.draw();
    t.draw();
    // Not metered: the download goes at once, beside the model in use.
    auto r = t.click("Download", "kata1-b28c512nbt-s5-d5");
    ASSERT_TRUE(r);
    const auto* install = std::get_if<request::Install>(&*r);
    ASSERT_NE(install, nullptr);
    ASSERT_TRUE(install->plan.model);
    EXPECT_EQ(install->plan.model->id, "kata1-b28c512nbt-s5-d5");
    EXPECT_TRUE(install->download_only);
    EXPECT_FALSE(install->metered_confirmed);

    // Metered: a confirmation under the table, which names the size.
    t.setup.metered = es::MeteredAnswer::Metered;
    t.draw();
    EXPECT_FALSE(t.click("Download", "kata1-b28c512nbt-s5-d5"));
    EXPECT_TRUE(t.node("Download kata1-b28c512nbt-s5-d5?"));
    r = t.click("Download 100.0 MB");
    ASSERT_TRUE(r);
    install = std::get_if<request::Install>(&*r);
    ASSERT_NE(install, nullptr);
    EXPECT_TRUE(install->metered_confirmed);
    EXPECT_FALSE(t.node("Download kata1-b28c512nbt-s5-d5?"));

    // No engine: downloads wait, and say why.
    t.view.executable.reset();
    t.draw();
    const access::Node* waiting = t.node("Download", "Set up an engine on the Engine tab first.");
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->disabled.value_or(false));

    // An added file on disk is picked by its radio button and put in use.
    const fs::path dir = fs::temp_directory_path() / "moriv-model-table";
    fs::create_directories(dir);
    std::ofstream(dir / "mine.bin.gz", std::ios::binary) << "\x1f\x8b\x08rest";
    t.engine.added_models = {dir / "mine.bin.gz"};
    t.draw();
    const access::Node* use = t.node("Use selected model");
    ASSERT_NE(use, nullptr);
    EXPECT_TRUE(use->disabled.value_or(false));
    EXPECT_TRUE(t.node("kata1-b28c512nbt-s5-d5")->disabled.value_or(false));  // not on disk
    t.click("mine.bin.gz");
    r = t.click("Use selected model");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, SetupRequest(request::Use{std::nullopt, dir / "mine.bin.gz", std::nullopt}));
    fs::remove_all(dir);
}

// A build that names no download server fetches no catalogue: the table says where networks
// are and offers Add…, with no retry that could never succeed, and leaves the whole way by
// hand to the Engine tab, which says it once.
TEST(ModelTable, ABuildWithoutADownloadServerOffersOneAddAndNoRetrySearchOrFilter) {
    ModelTabDriver t;
    t.setup.no_download_server = true;
    t.setup.model_catalog.status = es::CatalogStatus::Failed;
    t.setup.model_catalog.list.clear();
    t.setup.model_catalog.failure =
        "the installer could not start: this build names no download server";
    t.draw();
    t.draw();
    EXPECT_EQ(t.node("Try again"), nullptr);
    EXPECT_EQ(t.node(i18n::tr("wizard-no-server-how")), nullptr);
    const std::string how =
        "Networks for KataGo are at katagotraining.org/networks; add one you "
        "downloaded with Add\u2026";
    const auto& nodes = access::last_frame();
    const auto text = std::find_if(nodes.begin(), nodes.end(),
                                   [&](const access::Node& n) { return n.name == how; });
    ASSERT_NE(text, nodes.end());
    // The next control after the words is Add….
    const auto add = std::find_if(
        text, nodes.end(), [](const access::Node& n) { return n.role == access::Role::Button; });
    ASSERT_NE(add, nodes.end());
    EXPECT_EQ(add->name, "Add…");
    for (const access::Node& n : nodes) {
        if (n.name.find("The catalog could not be fetched") != std::string::npos)
            ADD_FAILURE() << n.name;
    }
    // Over no catalogue the tab has one Add…, and neither a search nor the filter.
    EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(),
                            [](const access::Node& n) { return n.name == "Add…"; }),
              1);
    EXPECT_EQ(t.node(i18n::tr("files-browser-search")), nullptr);
    EXPECT_EQ(t.node(i18n::tr("wizard-filter-suggested-only")), nullptr);
    // The one Add… asks for a model file.
    const auto asked = t.click("Add…");
    ASSERT_TRUE(asked);
    const auto* choose = std::get_if<request::ChooseFile>(&*asked);
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->kind, FileKind::Model);
}

// The recommended model's label is one whole word on one line: beside the name when the column
// has the room, under it when not; never wrapped inside ("Recommend / ed").
TEST(ModelTable, TheRecommendedLabelStandsWholeBesideOrUnderTheName) {
    for (const float width : {1000.0F, 640.0F}) {
        SCOPED_TRACE(width);
        ModelTabDriver t;
        t.size = ImVec2(width, 900);
        t.draw();
        t.draw();
        const access::Node* name = t.node("kata1-b18c384nbt-s9-d9");
        const access::Node* label = t.node("Recommended");
        ASSERT_TRUE(name != nullptr && label != nullptr);
        ASSERT_TRUE(name->bounds && label->bounds);
        const float line = ImGui::GetTextLineHeight();
        EXPECT_LT(label->bounds->height, 1.5F * line) << "the label is wrapped";
        EXPECT_GE(label->bounds->width + 0.5F, ImGui::CalcTextSize("Recommended").x);
        if (width >= 1000.0F)
            EXPECT_LT(std::abs(label->bounds->y - name->bounds->y), 0.5F * line);  // beside it
        else
            EXPECT_GT(label->bounds->y, name->bounds->y + 0.5F * line);  // under it
    }
}

}  // namespace
}  // namespace moriv::app::windows::engine_setup
