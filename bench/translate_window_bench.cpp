// The Help Translate window over the whole English catalogue: one headless frame with a search
// typed (the filter and the search run over every message each frame; only the rows in view
// are laid out), target at most 1 ms of CPU time; and the editor's load, which reads the
// overlay and builds every row and its search text.
#include <filesystem>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "platform/opener.h"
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

}  // namespace
