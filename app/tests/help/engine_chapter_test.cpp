// The Engine chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), the self-sized ones settling without asking for more frames, and what the
// figures compute: the log's and the model table's filters, the models' speeds, the install
// box's progress and the update strip's pretend download and its way back.
#include "help/examples/engine_chapter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "help/chapter_figures.h"
#include "help/examples/engine_cards.h"
#include "help/examples/engine_install.h"
#include "help/examples/engine_logs.h"
#include "help/examples/engine_models.h"
#include "help/examples/engine_panels.h"
#include "help/examples/engine_updates.h"
#include "help/search.h"
#include "i18n/i18n.h"
#include "i18n/katago_option.h"
#include "windows/install_overlay/overlay.h"

namespace moriv::app::help::examples::engine_chapter_tests {
namespace {

using chapter_figures::Case;
using engine::EngineFigure;

// The enumerator's number is the figure's index within the Engine family, the same number
// engine::captions takes. Tests further down pass 0, 3 and 5 to captions directly, so reordering
// EngineFigure would turn those checks to other figures.
HelpFigure engine_figure(EngineFigure figure) {
    return {static_cast<std::uint8_t>(Family::Engine), static_cast<std::uint8_t>(figure)};
}

// Adds lookups to the shared chapter fixture. They read the access nodes recorded by the last
// frame drawn, not the figure's state, so a test has to draw a figure before asking what it shows,
// and an answer goes out of date with the next frame.
class EngineChapter : public chapter_figures::ChapterFigures {
protected:
    // The names of the nodes of a role the last frame showed, in order.
    std::vector<std::string> names(access::Role role) const {
        // Order and duplicates are kept. Tests count rows by the size of this list, and two copies
        // of a figure on one page have to count twice.
        std::vector<std::string> out;
        for (const access::Node& n : access::last_frame())
            if (n.role == role)
                out.push_back(n.name);
        return out;
    }

    // Matches the whole name, not a part of it, so a caller passes the translated label exactly as
    // it is drawn, arguments filled in.
    bool shows(access::Role role, const std::string& name) const {
        const std::vector<std::string> all = names(role);
        return std::find(all.begin(), all.end(), name) != all.end();
    }

    // Gives the last match when several nodes share role and name, and null when none does. The
    // pointer leads into the recorded frame, so look the node up again after drawing instead of
    // holding on to it.
    const access::Node* node(access::Role role, const std::string& name) const {
        const access::Node* found = nullptr;
        for (const access::Node& n : access::last_frame())
            if (n.role == role && n.name == name)
                found = &n;
        return found;
    }

    // The height of the figure's frame: what it takes less its caption line and the caption's
    // gap of 2 points.
    float frame_height() const { return max_.y - min_.y - ImGui::GetTextLineHeight() - 2; }

    // A self-sized figure's settled height: what it takes after its first frames.
    float settled_height(HelpFigure figure) {
        // A fresh store forgets heights measured earlier, so the figure settles from its starting
        // height. The pointer is kept away so that no hover state has a part in the measure.
        store_ = DemoStore();
        ui_.pointer(chapter_figures::AWAY, false);
        // The first frame draws at the provisional height and measures the content, the next takes
        // up the measure. One more leaves min_ and max_ at a settled frame.
        frames(figure, 3);
        return frame_height();
    }

    // The still figures with their heights, the two self-sized ones as they settle.
    std::vector<Case> still_cases() {
        // These four have fixed heights given as constants. Popover and Updates are sized by their
        // content, which depends on font and text, so their heights have to be measured by drawing
        // them.
        std::vector<Case> out{
            {engine_figure(EngineFigure::Builds), engine::BUILDS_HEIGHT},
            {engine_figure(EngineFigure::Models), engine::MODELS_HEIGHT, 0, 1},
            {engine_figure(EngineFigure::Options), engine::OPTIONS_HEIGHT},
            {engine_figure(EngineFigure::Logs), engine::LOGS_HEIGHT, 0, 1},
        };
        // Measuring draws frames and replaces store_, so calling still_cases() changes the
        // fixture. A test that needs a fresh store resets it after this call, not before.
        for (const EngineFigure f : {EngineFigure::Popover, EngineFigure::Updates})
            out.push_back({engine_figure(f), settled_height(engine_figure(f)), 0, 1});
        return out;
    }
};

// The install figure is the one that runs through steps on a clock, five here. It stands apart
// from the still cases, which must ask for no frame, and joins them just for the test that clicks
// over every figure.
const Case SCRIPTED[] = {
    {engine_figure(EngineFigure::Install), engine::INSTALL_HEIGHT, 5},
};

TEST_F(EngineChapter, TheInstallFigurePlaysItsFiveStepsWithTheirCaptionsAndKeepsItsClock) {
    each_figure_draws_in_its_height_and_keeps_its_clock(
        SCRIPTED, [&](HelpFigure f) { return engine::captions(f.index, WHOLE_BUILD); });
}

// Step labels count from 1 while shown_step() and install_phase() count from 0: "Step 4" is step
// 3, the smoke test, and "Step 5" is step 4, ready.
TEST_F(EngineChapter, TheInstallBoxShowsEachStageAndTheReadyLineAloneAtTheEnd) {
    const HelpFigure install = engine_figure(EngineFigure::Install);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(install, 2);
    const std::string cancel = i18n::tr("wizard-cancel");
    // The ready line takes an argument, and "both" fits a sample job that installs an engine and a
    // model. With another value the absence check below would pass for the wrong reason; the later
    // check that the line is shown rules that out.
    const std::string ready = i18n::tr("wizard-ready", {{"has", std::string("both")}});
    EXPECT_TRUE(shows(access::Role::Button, cancel));
    EXPECT_FALSE(shows(access::Role::Text, ready));
    // Cancel is drawn and does nothing: the download goes on.
    click_node(install, access::Role::Button, "Pause");
    click_node(install, access::Role::Button, cancel);
    frames(install, 2);
    EXPECT_EQ(shown_step(), 0u);
    EXPECT_TRUE(shows(access::Role::Button, cancel));
    click_node(install, access::Role::ListItem, "Step 4");
    EXPECT_TRUE(shows(access::Role::Text, i18n::tr("wizard-smoke-testing")));
    EXPECT_TRUE(shows(access::Role::Button, cancel));
    click_node(install, access::Role::ListItem, "Step 5");
    EXPECT_TRUE(shows(access::Role::Text, ready));
    EXPECT_FALSE(shows(access::Role::Button, cancel));
}

TEST_F(EngineChapter, EachStillFigureDrawsInItsHeightAndAsksNoFrame) {
    const std::vector<Case> cases = still_cases();
    each_figure_draws_in_its_height_and_keeps_its_clock(
        cases, [&](HelpFigure f) { return engine::captions(f.index, WHOLE_BUILD); });
}

TEST_F(EngineChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    std::vector<Case> cases = still_cases();
    cases.push_back(SCRIPTED[0]);
    // still_cases() leaves the Updates figure's settled state in the store. The clicks start from
    // a new one, so no figure begins with state left by the measuring.
    store_ = DemoStore();
    clicks_all_over_leave_the_program_as_it_was(cases);
}

TEST_F(EngineChapter, AnUnknownFigureDrawsNothingAndEveryFigureGivesTheIndexItsTexts) {
    // FIGURE_COUNT is the first index past the real figures, and 255 below is the largest an
    // eight-bit index can hold, so both ends of the unknown range are tried.
    const HelpFigure unknown{static_cast<std::uint8_t>(Family::Engine), engine::FIGURE_COUNT};
    frames(unknown, 2);
    // An unknown figure must take no room at all: not even a caption line, which would leave a gap
    // in the page.
    EXPECT_EQ(max_.y - min_.y, 0.0F);
    EXPECT_TRUE(engine::captions(engine::FIGURE_COUNT, WHOLE_BUILD).empty());
    EXPECT_TRUE(engine::captions(255, WHOLE_BUILD).empty());
    EXPECT_TRUE(figure_captions(unknown, WHOLE_BUILD).empty());
    // Running up to FIGURE_COUNT brings a figure added later under the same checks: no placeholder
    // image and at least one usable caption text.
    for (std::uint8_t i = 0; i < engine::FIGURE_COUNT; ++i) {
        SCOPED_TRACE(static_cast<int>(i));
        frames(engine_figure(static_cast<EngineFigure>(i)), 2);
        // Every figure is built: none says it comes later.
        EXPECT_FALSE(shows(access::Role::Image, i18n::tr("help-figure-later")));
        const std::vector<std::string> texts =
            figure_captions(engine_figure(static_cast<EngineFigure>(i)), WHOLE_BUILD);
        ASSERT_FALSE(texts.empty());
        // A text counts as bad if it is empty or begins with '['. The empty test has to come
        // first, since front() on an empty string is undefined.
        for (const std::string& t : texts)
            EXPECT_FALSE(t.empty() || t.front() == '[') << t;
    }
    // The builds give their four texts each and the first its note; the options their keys as
    // KataGo writes them, so a search for a key finds the page; the popover its failure.
    EXPECT_EQ(engine::captions(0, WHOLE_BUILD).size(), 13u);
    const std::vector<std::string> options = engine::captions(3, WHOLE_BUILD);
    // An assertion and not an expectation, because the lines below index up to 10 and must not run
    // on a shorter list.
    ASSERT_EQ(options.size(), 12u);
    EXPECT_EQ(options[1], "nnCacheSizePowerOfTwo");
    EXPECT_EQ(options[4], "cpuctExploration");
    EXPECT_EQ(options[10], "maxVisits");
    EXPECT_EQ(engine::captions(5, WHOLE_BUILD).back(), engine::popover_sample(WHOLE_BUILD).text);
    EXPECT_NE(engine::popover_sample(WHOLE_BUILD).text.find("engine died (exit status: 1)"),
              std::string::npos);
}

TEST_F(EngineChapter, TheBuildsChannelChoiceTakesAtOnceAndStaysWithTheFigure) {
    const HelpFigure builds = engine_figure(EngineFigure::Builds);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(builds, 2);
    const std::string channel = i18n::tr("wizard-field-channel");
    ASSERT_NE(node(access::Role::Button, channel), nullptr);
    EXPECT_EQ(node(access::Role::Button, channel)->value, i18n::tr("wizard-channel-stable"));
    // The field stands at the right end of the heading's row, as on the Engine tab.
    const access::Bounds field = *node(access::Role::Button, channel)->bounds;
    EXPECT_NEAR(field.x + field.width, max_.x, 12);
    // The first click opens the list, and the entry to choose exists as a node from then on, so
    // the two clicks cannot change places.
    click_node(builds, access::Role::Button, channel);
    click_node(builds, access::Role::ListItem, i18n::tr("wizard-channel-beta"));
    EXPECT_EQ(node(access::Role::Button, channel)->value, i18n::tr("wizard-channel-beta"));
    // Drawing another figure in between stands for leaving the page. The choice must come back
    // from the demo store, not from a widget that happened to stay on screen.
    frames(engine_figure(EngineFigure::Logs), 2);
    frames(builds, 2);
    EXPECT_EQ(node(access::Role::Button, channel)->value, i18n::tr("wizard-channel-beta"));
    // The program's own channel is still Stable: the figure's choice is written to its demo state
    // and not to the settings.
    EXPECT_TRUE(app_->shell.settings.engine.channel == settings::Channel::Stable);
}

TEST(EngineFigureSearch, AKataGoKeyOrAWordOfAFiguresCaptionFindsThePageThatShowsIt) {
    // Outside the fixture a test sets the language itself. The queries below are English words, so
    // they would miss an index built in another language.
    i18n::set_locales({"en"});
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    // The book of a build that lists builds to download, backend by backend.
    const auto entries = search::build_index(all_pages(), {&km, false, {true, true}});

    const struct {
        const char* query;
        HelpPage page;
    } cases[] = {
        {"conservativePass", HelpPage::KatagoOptions},
        {"five example models", HelpPage::Models},
        {"exit status", HelpPage::Troubleshooting},
        {"OpenCL", HelpPage::EngineWindow},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const auto hits = search::search(entries, c.query);
        // The page may stand anywhere among the hits. Ranking is left open, so a change in the
        // order of results does not fail this test.
        EXPECT_TRUE(
            std::any_of(hits.begin(), hits.end(), [&](const auto& h) { return h.page == c.page; }));
    }
}

TEST(EngineFigureHeights, AMeasureChangesOnlyWhenTheContentMovesMoreThanAPoint) {
    engine::MeasuredHeight h;

    // The rows run in order on one MeasuredHeight, each judged against the height the earlier ones
    // left. 101.3 is rounded up to 102. 102.9 lies 0.9 from that and 101.0 exactly 1, so both are
    // ignored; 103.2 lies 1.2 away and is taken, rounded up to 104. NaN and infinity leave the
    // kept height alone, so a bad measure cannot spoil the layout.
    const struct {
        float measured;
        bool changed;
        float kept;
    } steps[] = {
        {101.3F, true, 102},
        {101.6F, false, 102},
        {102.9F, false, 102},
        {101.0F, false, 102},
        {std::numeric_limits<float>::quiet_NaN(), false, 102},
        {std::numeric_limits<float>::infinity(), false, 102},
        {103.2F, true, 104},
        {140.0F, true, 140},
        {140.0F, false, 140},
    };

    for (const auto& s : steps) {
        SCOPED_TRACE(s.measured);
        // The return value says whether the kept height changed. It must be false for a repeated
        // measure, as in the last row, where 140 follows 140.
        EXPECT_EQ(h.settle(s.measured), s.changed);
        ASSERT_TRUE(h.height);
        EXPECT_EQ(*h.height, s.kept);
    }
}

TEST_F(EngineChapter, ThePopoverStartsAt240AndSettlesToItsBodyWithoutFurtherFrames) {
    const HelpFigure popover = engine_figure(EngineFigure::Popover);
    ui_.pointer(chapter_figures::AWAY, false);
    // A single frame, since the provisional height can be seen only before the first measure is
    // applied. That frame must also ask for another, or the page would stay at the wrong height
    // until some input arrived.
    frame(popover);
    EXPECT_FLOAT_EQ(frame_height(), engine::POPOVER_FIRST_HEIGHT);
    EXPECT_TRUE(repaint_);
    frame(popover);
    const float settled = frame_height();
    EXPECT_FALSE(repaint_);
    // The body's last line, the link to the window, ends just above the frame's margin.
    const access::Node* link = node(access::Role::Button, i18n::tr("wizard-indicator-configure"));
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->bounds);
    const float frame_bottom = min_.y + settled;
    // Together the two bounds pin the link's lower edge: at least 8 points above the frame's
    // bottom, so it is not cut off, and at most two text lines higher than that, so no large gap
    // is left.
    EXPECT_LE(link->bounds->y + link->bounds->height, frame_bottom - 8);
    EXPECT_GE(link->bounds->y + link->bounds->height,
              frame_bottom - 8 - 2 * ImGui::GetTextLineHeight());
    // A height that swung between two values would keep asking for frames without end. Sixty quiet
    // frames at one height rule that out, and the assertions stop at the first that differs.
    for (int i = 0; i < 60; ++i) {
        frame(popover);
        ASSERT_FALSE(repaint_) << "frame " << i;
        ASSERT_FLOAT_EQ(frame_height(), settled);
    }
    // The remedies are drawn and do nothing: the figure stays as it was.
    EXPECT_TRUE(shows(access::Role::Button, i18n::tr("wizard-banner-retry")));
    click_node(popover, access::Role::Button, i18n::tr("wizard-banner-retry"));
    EXPECT_FLOAT_EQ(frame_height(), settled);
    EXPECT_FALSE(repaint_);
}

TEST(EngineFigureLogs, TheStreamsAndTheSearchFilterTheSampleLines) {
    i18n::set_locales({"en"});
    ASSERT_EQ(engine::log_samples().size(), 9u);

    const struct {
        const char* search;
        bool out;
        bool err;
        std::vector<std::size_t> shown;
    } cases[] = {
        {"", true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"", false, false, {0}},
        {"", true, false, {0, 6, 7, 8}},
        {"cuda", true, true, {3}},
        {"  CUDA ", true, true, {3}},
        {"q1", true, true, {7, 8}},
        {"q1", false, true, {}},
        {"started", false, false, {0}},
        {"no such line", true, true, {}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        engine::LogsState filters;
        filters.search = c.search;
        filters.stdout_shown = c.out;
        filters.stderr_shown = c.err;
        EXPECT_EQ(engine::shown_log_lines(filters), c.shown);
    }
}

TEST_F(EngineChapter, TheLogsCheckBoxesAndSearchNarrowTheLinesAndTheButtonsDoNothing) {
    const HelpFigure logs = engine_figure(EngineFigure::Logs);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(logs, 2);
    const auto lines = [&] {
        return names(access::Role::ListItem).size();
    };
    EXPECT_EQ(lines(), 9u);
    click_node(logs, access::Role::CheckBox, i18n::tr("wizard-stream-stdout"));
    // Nine lines less the three of stdout. With stderr off as well, its five go and the one line
    // of neither stream is left.
    EXPECT_EQ(lines(), 6u);
    click_node(logs, access::Role::CheckBox, i18n::tr("wizard-stream-stderr"));
    EXPECT_EQ(lines(), 1u);
    // Both streams come back on before the search is tried, because the two lines it should leave
    // are stdout lines.
    click_node(logs, access::Role::CheckBox, i18n::tr("wizard-stream-stdout"));
    click_node(logs, access::Role::CheckBox, i18n::tr("wizard-stream-stderr"));
    // Typed into the search field, the lines narrow as each character arrives.
    click_node(logs, access::Role::TextInput, i18n::tr("wizard-search"));
    ui_.pointer(chapter_figures::AWAY, false);
    ui_.type("q");
    frame(logs);
    // One character per frame lets the count be read in between: "q" must still leave more than
    // the two lines that "q1" leaves, which shows the filter at work on each key.
    const std::size_t after_q = lines();
    ui_.type("1");
    frame(logs);
    EXPECT_EQ(lines(), 2u);
    EXPECT_GT(after_q, 2u);
    // Leaving the page and coming back keeps what the reader set.
    frames(engine_figure(EngineFigure::Models), 2);
    frames(logs, 2);
    EXPECT_EQ(lines(), 2u);
    // Nothing reaches the clipboard or the data folder.
    const chapter_figures::Snapshot before = snapshot();
    click_node(logs, access::Role::Button, i18n::tr("wizard-copy-all"));
    click_node(logs, access::Role::Button, i18n::tr("wizard-open-log-folder"));
    EXPECT_EQ(lines(), 2u);
    EXPECT_TRUE(snapshot() == before);
}

// In every language the tools row stays inside a page column's width: the search box gives up
// room, and a button that still does not fit goes to a row of its own.
TEST_F(EngineChapter, TheLogsToolsRowFitsTheColumnInEveryLanguage) {
    const HelpFigure logs = engine_figure(EngineFigure::Logs);
    ui_.pointer(chapter_figures::AWAY, false);
    // The fixture's page is wider than a text column, so the frames are built by hand here, in a
    // window of this width.
    const float column = 600;
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(tag);
        i18n::set_locales({tag});
        ImVec2 lo;
        for (int i = 0; i < 3; ++i) {
            ui_.frame([&] {
                access::begin_frame();
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize({column, 900});
                ImGui::Begin("column", nullptr, ImGuiWindowFlags_NoDecoration);
                figure_scope(logs, env_, store_);
                // Reads the rectangle of the last item submitted, so it has to follow figure_scope
                // directly, before ImGui::End.
                lo = ImGui::GetItemRectMin();
                ImGui::End();
                access::end_frame();
            });
        }
        // The names are translated inside the language loop, so they match the labels just drawn.
        // Each button must be found as well as fit; without that, a button left out of the row
        // would pass unnoticed.
        for (const char* id : {"wizard-copy-all", "wizard-open-log-folder"}) {
            const std::string name = i18n::tr(id);
            bool found = false;
            for (const access::Node& n : access::last_frame()) {
                if (n.role != access::Role::Button || n.name != name || !n.bounds)
                    continue;
                found = true;
                EXPECT_LE(n.bounds->x + n.bounds->width, column - 8) << name;
                EXPECT_GE(n.bounds->x, lo.x) << name;
            }
            EXPECT_TRUE(found) << name;
        }
    }
    // The locale is shared by the whole process, so English is put back for the tests that run
    // after this one.
    i18n::set_locales({"en"});
}

TEST_F(EngineChapter, TwoCopiesOfTheLogsFigureOnOnePageKeepTheirOwnFilters) {
    const HelpFigure logs = engine_figure(EngineFigure::Logs);
    // As the page draws its blocks: each under an id of its own.
    const auto two = [&] {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize(chapter_figures::PAGE);
            ImGui::Begin("page", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
            for (int block = 0; block < 2; ++block) {
                // The id scope is what tells the copies apart. Both draw from the same store_, and
                // without it their widgets would share ImGui ids and their filters would be one.
                ImGui::PushID(block);
                figure_scope(logs, env_, store_);
                ImGui::PopID();
            }
            ImGui::End();
            access::end_frame();
        });
    };
    ui_.pointer(chapter_figures::AWAY, false);
    two();
    two();
    EXPECT_EQ(names(access::Role::ListItem).size(), 18u);
    // The first copy's stdout box.
    const access::Node* box = nullptr;
    // Searched by hand because node() returns the last match, which would be the second copy's
    // box.
    for (const access::Node& n : access::last_frame())
        if (box == nullptr && n.role == access::Role::CheckBox &&
            n.name == i18n::tr("wizard-stream-stdout"))
            box = &n;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->bounds);
    // Half the height in from the left edge is the middle of the square, whatever the label's
    // length. The point is computed before the next frame, after which box is no longer used.
    const ImVec2 at{box->bounds->x + box->bounds->height / 2,
                    box->bounds->y + box->bounds->height / 2};
    // Hover, press and release each need a frame of their own, since ImGui toggles a check box on
    // release over the item that was pressed.
    for (const bool down : {false, true, false}) {
        ui_.pointer(at, down);
        two();
    }
    ui_.pointer(chapter_figures::AWAY, false);
    two();
    // The first copy has lost its three stdout lines and the second still shows all nine. A shared
    // filter would give 12.
    EXPECT_EQ(names(access::Role::ListItem).size(), 6u + 9u);
}

TEST(EngineFigureModels, TheFilterAndTheSearchKeepTheirRowsAndTheSpeedsCompareWithTheModelInUse) {
    i18n::set_locales({"en"});

    // Row 2 is the one the suggested filter hides, so it appears just where the second column is
    // true. Search and filter both have to pass: "s9" fits rows 0 and 2, but gives row 0 alone
    // while the filter is on. Case and outer spaces do not count, as " b15 " shows.
    const struct {
        const char* search;
        bool all;
        std::vector<std::size_t> shown;
    } cases[] = {
        {"", false, {0, 1, 3, 4}}, {"", true, {0, 1, 2, 3, 4}}, {"B15", false, {3}},
        {" b15 ", true, {3}},      {"s9", false, {0}},          {"s9", true, {0, 2}},
        {"b40", true, {}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        engine::ModelsState s;
        s.search = c.search;
        s.show_all = c.all;
        EXPECT_EQ(engine::shown_models(s), c.shown);
    }
    // One entry for each sample model, in the same order, since the loop below runs over the
    // models and indexes this list. The model in use is the measure and reads 1.0×; a figure above
    // 1 means faster than it.
    const char* speeds[] = {"1.0×", "0.4×", "1.0×", "4.8×", "16.2×"};
    for (std::size_t i = 0; i < engine::sample_models().size(); ++i)
        EXPECT_EQ(engine::model_speed(engine::sample_models()[i]), speeds[i]) << i;
}

TEST_F(EngineChapter, PickingADownloadedModelLightsUseSelectedModelWhichPutsTheChoiceBack) {
    const HelpFigure models = engine_figure(EngineFigure::Models);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(models, 2);
    const auto& rows = engine::sample_models();
    const std::string use = i18n::tr("wizard-use-selected-model");
    // The row's radio button is recorded under the CheckBox role with the model's name. A null
    // result means the row is not listed, which is how the filter is checked below.
    const auto radio = [&](std::size_t row) {
        return node(access::Role::CheckBox, std::string(rows[row].name));
    };
    // An unset disabled flag counts as enabled, and a missing button as not enabled, so the lambda
    // can be called without checking the node first.
    const auto use_enabled = [&] {
        const access::Node* n = node(access::Role::Button, use);
        return n != nullptr && !n->disabled.value_or(false);
    };
    // At first: four rows, the model in use picked, the filter on, nothing to use.
    ASSERT_NE(radio(0), nullptr);
    EXPECT_EQ(radio(0)->toggled, true);
    EXPECT_EQ(radio(2), nullptr);
    EXPECT_TRUE(node(access::Role::CheckBox, i18n::tr("wizard-filter-suggested-only"))->toggled);
    EXPECT_FALSE(use_enabled());
    // Only the models on disk can be picked.
    for (std::size_t row : {1u, 3u})
        EXPECT_EQ(radio(row)->disabled, true) << row;
    EXPECT_NE(radio(4)->disabled, true);

    click_node(models, access::Role::CheckBox, std::string(rows[4].name));
    EXPECT_EQ(radio(4)->toggled, true);
    EXPECT_EQ(radio(0)->toggled, false);
    EXPECT_TRUE(use_enabled());
    click_node(models, access::Role::Button, use);
    // Use does not change the model in use, it drops the pick. The mark returns to row 0, and the
    // button goes dark again with nothing left to apply.
    EXPECT_EQ(radio(0)->toggled, true);
    EXPECT_FALSE(use_enabled());

    // Picking the model in use again clears the choice.
    click_node(models, access::Role::CheckBox, std::string(rows[4].name));
    click_node(models, access::Role::CheckBox, std::string(rows[0].name));
    EXPECT_EQ(radio(0)->toggled, true);
    EXPECT_FALSE(use_enabled());

    // The filter off brings the older model back between its neighbours.
    click_node(models, access::Role::CheckBox, i18n::tr("wizard-filter-suggested-only"));
    EXPECT_NE(radio(2), nullptr);
    // Download and Remove are drawn and do nothing.
    click_node(models, access::Role::Button, i18n::tr("wizard-remove"));
    click_node(models, access::Role::Button, i18n::tr("wizard-download"));
    EXPECT_EQ(radio(0)->toggled, true);
    EXPECT_NE(radio(4), nullptr);
}

TEST_F(EngineChapter, AnOptionSetInTheFigureLandsInItsOwnMapAndResetTakesItBack) {
    const HelpFigure options = engine_figure(EngineFigure::Options);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(options, 2);
    // A copy, not a reference: compared after the click, it shows that the option went into the
    // figure's own map and left the program's settings alone.
    const settings::Settings before = app_->shell.settings;
    const std::string name = i18n::render::katago_option("conservativePass").name;
    const std::string reset = i18n::tr("wizard-option-reset");
    // Reset appears just while the figure holds a value of its own for the option. It is missing
    // at first, there after the click, and gone once the default is back.
    EXPECT_FALSE(shows(access::Role::Button, reset));
    ASSERT_NE(node(access::Role::CheckBox, name), nullptr);
    EXPECT_EQ(node(access::Role::CheckBox, name)->toggled, true);
    click_node(options, access::Role::CheckBox, name);
    EXPECT_EQ(node(access::Role::CheckBox, name)->toggled, false);
    EXPECT_TRUE(shows(access::Role::Button, reset));
    EXPECT_TRUE(app_->shell.settings == before);
    click_node(options, access::Role::Button, reset);
    EXPECT_EQ(node(access::Role::CheckBox, name)->toggled, true);
    EXPECT_FALSE(shows(access::Role::Button, reset));
}

TEST(EngineFigureInstall, TheDownloadsEaseFromNothingToWholeAndTheBoxFadesInTheLastStep) {
    namespace ph = app::engine_setup::phase;
    const auto received = [](std::size_t step, float f) {
        const auto phase = engine::install_phase(step, f);
        const auto* d = std::get_if<ph::Downloading>(&phase);
        // Any phase other than Downloading gives 1 and not 0, so a wrong phase fails the checks
        // for zero bytes instead of passing as a download that has not begun.
        return d != nullptr ? d->received : std::uint64_t{1};
    };
    // The download rests at both ends of its step: still nothing at 0.05, already whole at 0.9.
    // The reader can thus see the empty and the full bar before the step changes.
    EXPECT_EQ(received(0, 0.0F), 0u);
    EXPECT_EQ(received(0, 0.05F), 0u);
    EXPECT_EQ(received(0, 0.9F), engine::SAMPLE_ENGINE_DOWNLOAD);
    EXPECT_EQ(received(1, 0.99F), engine::SAMPLE_MODEL_DOWNLOAD);
    EXPECT_GT(received(1, 0.5F), 0u);
    EXPECT_LT(received(1, 0.5F), engine::SAMPLE_MODEL_DOWNLOAD);
    EXPECT_TRUE(std::holds_alternative<ph::Installing>(engine::install_phase(2, 0.5F)));
    EXPECT_TRUE(std::holds_alternative<ph::SmokeTesting>(engine::install_phase(3, 0.5F)));
    EXPECT_TRUE(std::holds_alternative<ph::Ready>(engine::install_phase(4, 0.5F)));
    EXPECT_EQ(engine::install_ease(std::numeric_limits<float>::quiet_NaN()), 0.0);
    // The box stays opaque through the first four steps to their very end. In the last it is still
    // whole at 0.69, half gone at some point around 0.8, and invisible by 0.95, so the ready line
    // can be read before the fade.
    for (std::size_t step = 0; step < 4; ++step)
        EXPECT_EQ(engine::install_opacity(step, 0.99F), 1.0F);
    EXPECT_EQ(engine::install_opacity(4, 0.69F), 1.0F);
    EXPECT_GT(engine::install_opacity(4, 0.8F), 0.0F);
    EXPECT_LT(engine::install_opacity(4, 0.8F), 1.0F);
    EXPECT_EQ(engine::install_opacity(4, 0.95F), 0.0F);
    // The sample job's box reads the engine's and the model's download as the program's does.
    const auto job = engine::install_job(0, 0.5F);
    ASSERT_TRUE(job.plan.engine && job.plan.model);
    const auto* d = std::get_if<ph::Downloading>(&job.phase);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(windows::install_overlay::progress_text(*d).find("46"), std::string::npos);
}

TEST(EngineFigureUpdates, TheOfferRaisesTheMinorAndTheDownloadRunsThreeSeconds) {
    // The minor number goes up by one and the patch falls to zero. It is raised as a number, so
    // 1.19.7 gives 1.20.0, and a version that is not in this form comes back unchanged.
    EXPECT_EQ(engine::offered_version("0.6.2"), "0.7.0");
    EXPECT_EQ(engine::offered_version("1.19.7"), "1.20.0");
    EXPECT_EQ(engine::offered_version("dev"), "dev");
    engine::UpdatesState s;
    s.download_start = 10;

    // The share of three seconds since the start at 10, cut to whole percent: 11.5 is 1.5 / 3 =
    // 50, and 12.99 is 99.67, shown as 99, so 100 appears only when the time is up. Times before
    // the start give 0, later ones stay at 100, and NaN gives 0.
    const struct {
        double now;
        double percent;
    } cases[] = {{10, 0},
                 {9, 0},
                 {11.5, 50},
                 {12.99, 99},
                 {13, 100},
                 {20, 100},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};

    for (const auto& c : cases)
        EXPECT_EQ(engine::app_row_percent(s, c.now), c.percent) << c.now;
}

TEST_F(EngineChapter, TheUpdateStripsRowsHideOneByOneAndComeBackWithTheFigure) {
    const HelpFigure updates = engine_figure(EngineFigure::Updates);
    ui_.pointer(chapter_figures::AWAY, false);
    frame(updates);
    EXPECT_FLOAT_EQ(frame_height(), engine::UPDATES_FIRST_HEIGHT);
    frames(updates, 2);
    EXPECT_FALSE(repaint_);
    const float both = frame_height();
    const std::string ignore_build = i18n::tr("help-engine-fig-update-ignore-build");
    const std::string update = i18n::tr("wizard-update-and-restart");
    const std::string again = i18n::tr("help-engine-fig-updates-again");
    EXPECT_TRUE(shows(access::Role::Button, ignore_build));
    EXPECT_TRUE(shows(access::Role::Button, update));

    // Update and restart: a pretend download that ends staged after three seconds.
    click_node(updates, access::Role::Button, update);
    EXPECT_TRUE(repaint_);
    EXPECT_FALSE(shows(access::Role::Button, update));
    int frames_to_staged = 0;
    const std::string restart = i18n::tr("wizard-restart-now");
    // The limit of 100 frames ends the loop if the download never becomes staged; the bounds below
    // then fail instead of the test hanging.
    while (!shows(access::Role::Button, restart) && frames_to_staged < 100) {
        frame(updates);
        ++frames_to_staged;
    }
    // Ten frames a second: staged on the first frame past three seconds from the click.
    EXPECT_GE(frames_to_staged, 25);
    EXPECT_LE(frames_to_staged, 31);
    // Restarting ends the pretence: the application row returns to its offer, ready to be tried
    // again.
    click_node(updates, access::Role::Button, restart);
    EXPECT_TRUE(shows(access::Role::Button, update));

    // The engine row goes; the application row stays, and the figure shrinks to it.
    click_node(updates, access::Role::Button, ignore_build);
    // Two frames, because taking a row away changes the content's height, and the new measure
    // takes effect in the frame after.
    frames(updates, 2);
    EXPECT_FALSE(shows(access::Role::Button, ignore_build));
    EXPECT_TRUE(shows(access::Role::Button, update));
    EXPECT_LT(frame_height(), both);
    EXPECT_FALSE(repaint_);
    // Leaving the page keeps the dismissed row dismissed.
    frames(engine_figure(EngineFigure::Logs), 2);
    frames(updates, 2);
    EXPECT_FALSE(shows(access::Role::Button, ignore_build));
    // With the engine row gone, the one dismiss button left is the application row's. Once that is
    // hidden too, the strip offers the way back instead of standing empty.
    click_node(updates, access::Role::Button, i18n::tr("wizard-dismiss"));
    frames(updates, 2);
    EXPECT_TRUE(shows(access::Role::Button, again));
    EXPECT_FALSE(shows(access::Role::Button, update));
    EXPECT_FALSE(repaint_);
    click_node(updates, access::Role::Button, again);
    frames(updates, 2);
    EXPECT_TRUE(shows(access::Role::Button, ignore_build));
    EXPECT_TRUE(shows(access::Role::Button, update));
    // Back at the first settled height, so bringing the rows back leaves nothing behind from the
    // smaller sizes in between.
    EXPECT_FLOAT_EQ(frame_height(), both);
    EXPECT_FALSE(repaint_);
}

}  // namespace
}  // namespace moriv::app::help::examples::engine_chapter_tests
