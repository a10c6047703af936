// The help book's costs: building the search index of every page and answering one search
// (what the first search does, and again after a change of language or of a key binding),
// the index alone and a search alone against their goals, and building the 82 pages'
// documents alone; one frame of the help window's page
// column on a long page holding every block kind, rich text with chords and labels included;
// one frame each of the Analysis settings, the Shortcuts page (the longest) and the longest page
// of the first chapters, built as the window builds them; and one frame of a page with ten
// animated figures running, each painting the sample game's board under a key cap and the
// pointer.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "board/figure.h"
#include "help/book.h"
#include "help/examples/anim.h"
#include "help/examples/figures.h"
#include "help/examples/kit.h"
#include "help/examples/store.h"
#include "help/render.h"
#include "help/search.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv::app;
using input::actions::Action;

void BM_HelpIndexOfEveryPageAndOneSearch(benchmark::State& state) {
    i18n::set_locales({"en"});
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    help::PageContext ctx;
    ctx.keymap = &keys;
    std::size_t hits = 0;
    for (auto _ : state) {
        const std::vector<help::search::HelpIndexEntry> index =
            help::search::build_index(help::all_pages(), ctx);
        hits = help::search::search(index, "board").size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["pages"] = static_cast<double>(help::all_pages().size());
    state.counters["hits"] = static_cast<double>(hits);
}

BENCHMARK(BM_HelpIndexOfEveryPageAndOneSearch)->Unit(benchmark::kMillisecond);

double median_ms(std::vector<double> ms) {
    if (ms.empty())
        return 0.0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The index alone, as the first search after a change of language or keys builds it. Judged
// by index_over_goal: the median time over the 2 ms it may take (at most 1).
void BM_HelpIndexOfEveryPage(benchmark::State& state) {
    i18n::set_locales({"en"});
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const help::PageContext ctx{&keys, false};
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<help::search::HelpIndexEntry> index =
            help::search::build_index(help::all_pages(), ctx);
        benchmark::DoNotOptimize(index);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["pages"] = static_cast<double>(help::all_pages().size());
    state.counters["index_median_ms"] = median_ms(ms);
    state.counters["index_over_goal"] = median_ms(ms) / 2.0;
}

BENCHMARK(BM_HelpIndexOfEveryPage)->Unit(benchmark::kMillisecond);

// Searches of every page's index, of a word on many pages, of two words together and of a key
// name, as each key typed into the field runs one. Judged by query_over_goal: a query's median
// time over the 0.5 ms it may take (at most 1).
void BM_HelpQueryOfEveryPage(benchmark::State& state) {
    i18n::set_locales({"en"});
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const help::PageContext ctx{&keys, false};
    const std::vector<help::search::HelpIndexEntry> index =
        help::search::build_index(help::all_pages(), ctx);
    const char* const queries[] = {"board", "dead stones", "Ctrl"};
    std::size_t hits = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        for (const char* q : queries) {
            const auto start = std::chrono::steady_clock::now();
            hits = help::search::search(index, q).size();
            benchmark::DoNotOptimize(hits);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["query_median_ms"] = median_ms(ms);
    state.counters["query_over_goal"] = median_ms(ms) / 0.5;
}

BENCHMARK(BM_HelpQueryOfEveryPage)->Unit(benchmark::kMicrosecond);

// A long page: each block kind eight times, the texts carrying chords and labels.
help::HelpDoc long_page() {
    const std::string text =
        "Press \uE000Ctrl+S\uE001 or choose \uE002File \u203A Save\uE003 to keep the record; the "
        "board, the tree and the chart follow the move you choose, and the engine reads the "
        "position while you look at it.";
    help::HelpDoc doc;
    doc.lead = text;
    for (int i = 0; i < 8; ++i) {
        doc.blocks.emplace_back(help::block::Subheading{"Reviewing a game"});
        doc.blocks.emplace_back(help::block::Paragraph{text + " " + text});
        doc.blocks.emplace_back(help::block::Steps{{text, text, text}});
        doc.blocks.emplace_back(help::block::Bullets{{text, text, text}});
        doc.blocks.emplace_back(help::block::Terms{
            {{"Loss", text, 0xff3030d8U, 255}, {"Visits", text, std::nullopt, 255}}});
        doc.blocks.emplace_back(help::block::CommandTable{
            {Action::StepForward, Action::StepBack, Action::GoStart, Action::GoEnd}});
        doc.blocks.emplace_back(help::block::Tip{text});
        doc.blocks.emplace_back(help::block::Warning{text});
        doc.blocks.emplace_back(help::block::Figure{{3, static_cast<std::uint8_t>(i)}});
        doc.blocks.emplace_back(help::block::CommandButtons{{Action::ToggleCandidates}});
        doc.blocks.emplace_back(
            help::block::SeeAlso{{help::HelpPage::Welcome, help::all_pages().back()}});
    }
    return doc;
}

void BM_HelpFrameOfALongPageOfEveryBlockKind(benchmark::State& state) {
    i18n::set_locales({"en"});
    testing::HeadlessImgui toolkit(ImVec2(1000, 800));
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const settings::Settings settings;
    help::examples::FigureEnv env;
    env.keymap = &keys;
    env.settings = &settings;
    help::examples::DemoStore store;
    help::render::RenderContext ctx;
    ctx.keymap = &keys;
    ctx.highlight = {"board"};
    ctx.figures = &env;
    ctx.store = &store;
    const help::HelpDoc doc = long_page();
    const auto frame = [&] {
        toolkit.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({1000, 800});
            ImGui::Begin("Moriv.AI Help");
            help::render::PageOutput out;
            help::render::page_column(help::HelpPage::Welcome, doc, ctx, out);
            ImGui::End();
        });
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
    state.counters["blocks"] = static_cast<double>(doc.blocks.size());
}

BENCHMARK(BM_HelpFrameOfALongPageOfEveryBlockKind)->Unit(benchmark::kMillisecond);

// Frames of the help window on one page, built afresh as the window builds the page on screen
// every frame; the target is at most 2 ms of CPU time a frame.
void page_frames(benchmark::State& state, help::HelpPage page) {
    i18n::set_locales({"en"});
    testing::HeadlessImgui toolkit(ImVec2(1000, 800));
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const help::PageContext page_ctx{&keys, false};
    help::render::RenderContext ctx;
    ctx.keymap = &keys;
    std::size_t blocks = 0;
    const auto frame = [&] {
        toolkit.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({1000, 800});
            ImGui::Begin("Moriv.AI Help");
            const help::HelpDoc doc = help::build_page(page, page_ctx);
            blocks = doc.blocks.size();
            help::render::PageOutput out;
            help::render::page_column(page, doc, ctx, out);
            ImGui::End();
        });
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
    state.counters["page"] = static_cast<double>(page);
    state.counters["blocks"] = static_cast<double>(blocks);
    state.counters["target_ms"] = 2;
}

// The Analysis settings: 29 option rows with their defaults and ranges.
void BM_HelpFrameOfTheAnalysisSettingsPage(benchmark::State& state) {
    page_frames(state, help::HelpPage::SettingsAnalysis);
}

BENCHMARK(BM_HelpFrameOfTheAnalysisSettingsPage)->Unit(benchmark::kMillisecond);

// The pages a new player reads first: Getting started, the board, moving through a game,
// analysis, the review and editing.
std::vector<help::HelpPage> first_chapters_pages() {
    std::vector<help::HelpPage> out;
    for (const help::HelpPage p : help::all_pages()) {
        switch (help::chapter(p)) {
            case help::HelpChapter::Start:
            case help::HelpChapter::Board:
            case help::HelpChapter::Navigate:
            case help::HelpChapter::Analysis:
            case help::HelpChapter::Review:
            case help::HelpChapter::Editing:
                out.push_back(p);
                break;
            default:
                break;
        }
    }
    return out;
}

// The longest of them by the bytes of its texts, so the bench follows the pages as they grow.
help::HelpPage longest_first_chapters_page() {
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const help::PageContext ctx{&keys, false};
    help::HelpPage longest = help::HelpPage::Welcome;
    std::size_t most = 0;
    for (const help::HelpPage p : first_chapters_pages()) {
        std::size_t bytes = 0;
        for (const std::string& t : help::search::doc_texts(help::build_page(p, ctx), ctx))
            bytes += t.size();
        if (bytes > most) {
            most = bytes;
            longest = p;
        }
    }
    return longest;
}

void BM_HelpFrameOfTheLongestFirstChaptersPage(benchmark::State& state) {
    i18n::set_locales({"en"});
    page_frames(state, longest_first_chapters_page());
}

BENCHMARK(BM_HelpFrameOfTheLongestFirstChaptersPage)->Unit(benchmark::kMillisecond);

// Every page's document built once, as the search index builds them when it is made again.
void BM_HelpBuildEveryPageForTheIndex(benchmark::State& state) {
    i18n::set_locales({"en"});
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const help::PageContext ctx{&keys, false};
    std::size_t blocks = 0;
    for (auto _ : state) {
        blocks = 0;
        for (const help::HelpPage p : help::all_pages())
            blocks += help::build_page(p, ctx).blocks.size();
        benchmark::DoNotOptimize(blocks);
    }
    state.counters["pages"] = static_cast<double>(help::all_pages().size());
    state.counters["blocks"] = static_cast<double>(blocks);
}

BENCHMARK(BM_HelpBuildEveryPageForTheIndex)->Unit(benchmark::kMillisecond);

// The Keyboard Shortcuts page, the longest of the book: every command group's table, each
// command with its label, description and the keys of the preset in force.
void BM_HelpFrameOfTheShortcutsPage(benchmark::State& state) {
    page_frames(state, help::HelpPage::Shortcuts);
}

BENCHMARK(BM_HelpFrameOfTheShortcutsPage)->Unit(benchmark::kMillisecond);

void BM_HelpFrameOfTenRunningFigures(benchmark::State& state) {
    i18n::set_locales({"en"});
    testing::HeadlessImgui toolkit(ImVec2(1000, 4000));
    help::examples::DemoStore store;
    const help::examples::demo::Demo& demo = store.demo_only();
    board::FigureStyle style;
    bool running = true;
    const auto frame = [&] {
        toolkit.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({1000, 4000});
            ImGui::Begin("Moriv.AI Help");
            for (int i = 0; i < 10; ++i) {
                ImGui::PushID(i);
                const help::examples::FigureKey key =
                    help::examples::figure_key(ImGui::GetID("figure"), "bench");
                help::examples::kit::animated_figure(
                    store, key, 300, 4, {"one", "two", "three", "four"},
                    [&](const help::examples::anim::StepAt& at,
                        const help::examples::kit::Frame& f) {
                        ImDrawList& p = *ImGui::GetWindowDrawList();
                        board::BoardWidget w(demo.game, demo.analyses, demo.node_at(10 + at.step));
                        w.candidates = true;
                        board::paint_board_widget(p, f.inner_min,
                                                  {f.inner_min.x + 280, f.inner_max.y}, w, style);
                        help::examples::anim::draw_key_cap(
                            p, f.inner_min.x + 330, f.inner_min.y + 30, "Ctrl+S", at.step == 1);
                        help::examples::anim::draw_pointer(p,
                                                           f.inner_min.x + 300 + 200 * at.fraction,
                                                           f.inner_min.y + 120, at.step == 2);
                    });
                ImGui::PopID();
            }
            ImGui::End();
        });
        running = store.take_repaint().has_value();
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
    if (!running)
        state.SkipWithError("the figures stopped asking for frames");
}

BENCHMARK(BM_HelpFrameOfTenRunningFigures)->Unit(benchmark::kMillisecond);

}  // namespace
