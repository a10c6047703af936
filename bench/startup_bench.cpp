// Start to the first frame in Japanese against English, without a window: the catalogue's
// languages and the interface look, the fonts installed for the language (the atlas built with
// the Japanese face and its ranges, or with Latin and symbols only), the App built on a fresh
// data folder with a small record, and the first frame laid out. What the window adds (its
// opening and the atlas's upload) is the same for both languages. The record's and the
// language's glyphs outlive one run in the process's glyph demand, as they would in the program.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "app/app.h"
#include "app/frame.h"
#include "app/startup.h"
#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "support/headless_imgui.h"

namespace {

namespace fs = std::filesystem;
using namespace moriv::app;

// The interface's font size at a content scale of 1, as the window asks for it.
constexpr float FONT_PIXELS = fonts::INTERFACE_TEXT_SIZE;

// At an interface scale above 100 % the atlas is baked at the zoomed sizes: more pixels to
// rasterise for the same glyphs.
void BM_StartToFirstFrame(benchmark::State& state, const char* locale, float scale) {
    const fs::path dir = fs::temp_directory_path() / ("moriv-bench-start-" + std::string(locale));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path record = dir / "game.sgf";
    // A record with Japanese players, as a Japanese user opens.
    std::ofstream(record) << "(;GM[1]FF[4]CA[UTF-8]SZ[19]KM[6.5]PB[\xE4\xBA\x95\xE5\xB1\xB1]"
                             "PW[\xE8\x8A\x9D\xE9\x87\x8E];B[pd];W[dp];B[pp];W[dd])";
    std::size_t glyphs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir / "data");
        state.ResumeTiming();
        testing::HeadlessImgui ui;
        startup::StartupOptions opts;
        opts.locale = locale;
        opts.file = record;
        opts.data_dir = dir / "data";
        opts.settings_path = dir / "data" / "settings.json";
        // A launch after the first: the welcome screen was answered.
        opts.settings.ui.experience = settings::Experience::Advanced;
        opts.settings.display.interface_scale = scale;
        startup::setup_locale_and_style(opts);
        fonts::install(ImGui::GetIO(), i18n::current_langid(), FONT_PIXELS,
                       fonts::Coverage::FirstFrame);
        auto built = startup::build_app(std::move(opts), []() {});
        if (!built) {
            state.SkipWithError(built.error().c_str());
            return;
        }
        App& app = **built;
        FrameIo io;
        ui.frame([&]() { frame::update(app, io); });
        glyphs = static_cast<std::size_t>(ImGui::GetIO().Fonts->Fonts[0]->Glyphs.Size);
        state.PauseTiming();
        startup::on_exit(app);
        built->reset();
        state.ResumeTiming();
    }
    state.counters["glyphs"] = static_cast<double>(glyphs);
    i18n::set_locales({"en"});
    fs::remove_all(dir);
}

// The whole atlas the window builds between its first two frames, and again after a change of
// language: the interface font with the language's blocks, the small size and the other faces,
// baked at the interface scale.
void BM_WholeAtlas(benchmark::State& state, const char* locale, float scale) {
    testing::HeadlessImgui ui;
    ImGui::GetIO().FontGlobalScale = scale;
    i18n::set_locales({locale});
    std::size_t glyphs = 0;
    for (auto _ : state) {
        fonts::install(ImGui::GetIO(), locale, FONT_PIXELS, fonts::Coverage::Whole);
        glyphs = static_cast<std::size_t>(ImGui::GetIO().Fonts->Fonts[0]->Glyphs.Size);
    }
    state.counters["glyphs"] = static_cast<double>(glyphs);
    i18n::set_locales({"en"});
}

BENCHMARK_CAPTURE(BM_StartToFirstFrame, en, "en", 1.0F)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, ja, "ja", 1.0F)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, ko, "ko", 1.0F)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, zh_Hans, "zh-Hans", 1.0F)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, en_150, "en", 1.5F)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, ja_150, "ja", 1.5F)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeAtlas, en, "en", 1.0F)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeAtlas, ja, "ja", 1.0F)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeAtlas, en_150, "en", 1.5F)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeAtlas, ja_150, "ja", 1.5F)->Unit(benchmark::kMillisecond);

}  // namespace
