// The Help Translate window over the whole English catalogue: one headless frame with a search
// typed (the filter and the search run over every message each frame; only the rows in view
// are laid out), target at most 1 ms of CPU time; and the editor's load, which reads the
// overlay and builds every row and its search text.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include "platform/opener.h"
#include "smoke.h"
#include "support/headless_imgui.h"
#include "translate/editor.h"
#include "windows/translate/window.h"

namespace {

namespace fs = std::filesystem;
namespace tr = moriv::app::translate;
namespace wt = moriv::app::windows::translate;

class NoOpener final : public moriv::app::platform::Opener {
public:
    moriv::Result<void, std::string> open(const std::string&) override { return {}; }
};

fs::path bench_folder() {
    return fs::temp_directory_path() / "moriv-bench-translations";
}

void BM_TranslateWindowFrame(benchmark::State& state) {
    moriv::app::testing::HeadlessImgui ui(ImVec2(1280, 820));
    auto editor = tr::TranslateEditor::create(bench_folder(), "0", "de");
    if (!editor) {
        state.SkipWithError(editor.error().c_str());
        return;
    }
    editor->search = state.range(0) == 0 ? "" : "move";
    editor->select(0);
    wt::TranslateWindowState window;
    window.open = true;
    NoOpener opener;
    const auto frame = [&] {
        ui.frame([&] {
            ImGui::SetNextWindowSize(ImVec2(wt::WIDTH, wt::HEIGHT));
            ImGui::Begin("Help Translate");
            (void)wt::body(*editor, window, "http://127.0.0.1:3180/api/v1/translations", opener);
            ImGui::End();
        });
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
    state.counters["rows"] = static_cast<double>(editor->rows.size());
}

BENCHMARK(BM_TranslateWindowFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TranslateEditorLoad(benchmark::State& state) {
    auto editor = tr::TranslateEditor::create(bench_folder(), "0", "de");
    if (!editor) {
        state.SkipWithError(editor.error().c_str());
        return;
    }
    for (auto _ : state)
        editor->load();
    state.counters["rows"] = static_cast<double>(editor->rows.size());
}

BENCHMARK(BM_TranslateEditorLoad)->Unit(benchmark::kMicrosecond);

// The resident size now, or its peak since the last reset (VmHWM), in bytes.
double status_bytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::strlen(field))) * 1024.0;
    }
    return 0.0;
}

// The editor's load of a translator's file of a hundred thousand messages (about 6 MB), all but
// the few thousand the program has made up: counters file_MB, peak_growth_MB (the peak resident
// memory of the load over the resident memory before it) and its ratio to the file's size.
void BM_TranslateEditorLoad_HundredThousandMessages(benchmark::State& state) {
    const fs::path folder =
        fs::temp_directory_path() / ("moriv-bench-translations-large-" + std::to_string(getpid()));
    fs::remove_all(folder);
    auto editor = tr::TranslateEditor::create(folder, "0", "de");
    if (!editor) {
        state.SkipWithError(editor.error().c_str());
        return;
    }
    std::string text;
    const std::size_t messages = moriv::bench::full_or_smoke<std::size_t>(100'000, 5'000);
    for (std::size_t i = 0; i < messages; ++i) {
        const std::string id =
            i < editor->rows.size() ? editor->rows[i].id : "made-up-message-" + std::to_string(i);
        text += id + " = \u00dcbersetzung " + std::to_string(i) + " einer Meldung\n";
    }
    fs::create_directories(folder);
    std::ofstream(folder / "de.ftl", std::ios::binary) << text;
    double growth = 0;
    for (auto _ : state) {
        const double before = status_bytes("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5";
        editor->load();
        growth = status_bytes("VmHWM:") - before;
    }
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["peak_growth_MB"] = growth / 1e6;
    state.counters["growth_vs_file"] = growth / static_cast<double>(text.size());
    state.counters["unmatched"] = static_cast<double>(editor->unmatched.count);
    fs::remove_all(folder);
}

BENCHMARK(BM_TranslateEditorLoad_HundredThousandMessages)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
