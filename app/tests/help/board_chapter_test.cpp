// The board chapter's figures as a reader meets them on a help page: each drawn by its index
// through the figure block's own entry, on the injected clock, next to a live program whose
// record, review, settings, keys, clipboard and data folder they must never touch.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/board.h"
#include "moriv/game/record.h"
#include "moriv/review/analysis.h"
#include "moriv/review/review.h"
#include "moriv/sgf/writer.h"

#include "app/app.h"
#include "board/figure.h"
#include "help/examples/board.h"
#include "help/examples/boards.h"
#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "i18n/i18n.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::help::examples::board_chapter_tests {
namespace {

namespace fs = std::filesystem;
using board::BoardFigure;

const ImVec2 PAGE{720, 1000};
// Where the pointer rests when it is not on the figure: the page's far corner.
const ImVec2 AWAY{715, 995};

// One built figure of the chapter: its frame's height and, for a scripted one, its steps.
struct Case {
    BoardFigure figure;
    float height;
    std::size_t steps = 0;
};

const Case CASES[] = {
    {BoardFigure::Reading, 320},        {BoardFigure::WheelSteps, 300, 3},
    {BoardFigure::MarkerAnatomy, 360},  {BoardFigure::MarkerText, 300},
    {BoardFigure::LinePreview, 320, 3}, {BoardFigure::Ownership, 380},
    {BoardFigure::Policy, 380},         {BoardFigure::EvalDots, 410},
    {BoardFigure::Letters, 300, 4},     {BoardFigure::Buttons, 300},
    {BoardFigure::BoardThemes, 290},    {BoardFigure::StoneThemes, 170},
    {BoardFigure::LastMoveMarks, 170},
};

// What a figure could reach of the live program, taken whole.
struct Snapshot {
    std::string record;
    bool unsaved = false;
    game::NodeKey focus{};
    moriv::review::ReviewConfig config;
    std::size_t analyses = 0;
    settings::Settings settings;
    std::vector<input::keymap::KeyBinding> keys;
    std::string clipboard;
    std::map<std::string, std::string> files;
    bool operator==(const Snapshot&) const = default;
};

class BoardChapter : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::set_locales({"en"});
        access::set_listening(true);
        dir_ = testing::test_folder("moriv-board-figures-");
        app_ = testing::fresh_app(dir_);
        ASSERT_NE(app_, nullptr);
        ImGui::GetIO().DeltaTime = 0.1F;
        // As the help window hands its figures the program's own look and keys.
        env_.board_style = app_->sync.board_style;
        env_.mistake_classes = app_->doc.review().config.classes;
        env_.keymap = &app_->shell.keymap;
        env_.settings = &app_->shell.settings;
    }

    void TearDown() override {
        access::set_listening(false);
        app_.reset();
        fs::remove_all(dir_);
    }

    Snapshot snapshot() const {
        Snapshot s;
        s.record = sgf::to_text(game::to_sgf(app_->doc.game()));
        s.unsaved = has_unsaved_edits(app_->doc);
        s.focus = app_->doc.review().focus;
        s.config = app_->doc.review().config;
        s.analyses = app_->doc.review().analyses.size();
        s.settings = app_->shell.settings;
        s.keys = app_->shell.keymap.bindings;
        const char* clip = ImGui::GetClipboardText();
        s.clipboard = clip != nullptr ? clip : "";
        for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            s.files[entry.path().string()] = bytes.str();
        }
        return s;
    }

    // One page frame with the figure, `above` points of page before it.
    void frame(BoardFigure figure, float above = 0) {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize(PAGE);
            ImGui::Begin("page", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
            if (above > 0)
                ImGui::Dummy({10, above});
            figure_scope(
                {static_cast<std::uint8_t>(Family::Board), static_cast<std::uint8_t>(figure)}, env_,
                store_);
            min_ = ImGui::GetItemRectMin();
            max_ = ImGui::GetItemRectMax();
            ImGui::End();
            access::end_frame();
        });
        repaint_ = store_.take_repaint();
    }

    void frames(BoardFigure figure, int n, float above = 0) {
        for (int i = 0; i < n; ++i)
            frame(figure, above);
    }

    // The strip's current step (from 0), read from its dots as a screen reader would.
    std::optional<std::size_t> shown_step() const {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::ListItem && n.selected == true &&
                n.name.rfind("Step ", 0) == 0)
                return std::stoul(n.name.substr(5)) - 1;
        }
        return std::nullopt;
    }

    std::optional<std::string> shown_caption() const {
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::Text)
                return n.name;
        return std::nullopt;
    }

    void click_node(BoardFigure figure, access::Role role, const std::string& name) {
        const access::Node* found = nullptr;
        for (const access::Node& n : access::last_frame())
            if (n.role == role && n.name == name)
                found = &n;
        ASSERT_NE(found, nullptr) << name;
        ASSERT_TRUE(found->bounds);
        click(figure, {found->bounds->x + found->bounds->width / 2,
                       found->bounds->y + found->bounds->height / 2});
    }

    void click(BoardFigure figure, ImVec2 at) {
        ui_.pointer(at, false);
        frame(figure);
        ui_.pointer(at, true);
        frame(figure);
        ui_.pointer(at, false);
        frame(figure);
        ui_.pointer(AWAY, false);
        frame(figure);
    }

    // The box of everything the frame showed: each triangle's bounds cut to its clip.
    std::pair<ImVec2, ImVec2> drawn_extent() const {
        ImVec2 lo{1e9F, 1e9F};
        ImVec2 hi{-1e9F, -1e9F};
        const ImDrawData& data = *ImGui::GetDrawData();
        for (int l = 0; l < data.CmdListsCount; ++l) {
            const ImDrawList& list = *data.CmdLists[l];
            for (const ImDrawCmd& cmd : list.CmdBuffer) {
                for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                    ImVec2 a{1e9F, 1e9F};
                    ImVec2 b{-1e9F, -1e9F};
                    for (unsigned k = 0; k < 3; ++k) {
                        const ImVec2 p =
                            list
                                .VtxBuffer[static_cast<int>(
                                    cmd.VtxOffset +
                                    list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i + k)])]
                                .pos;
                        a = {std::min(a.x, p.x), std::min(a.y, p.y)};
                        b = {std::max(b.x, p.x), std::max(b.y, p.y)};
                    }
                    a = {std::max(a.x, cmd.ClipRect.x), std::max(a.y, cmd.ClipRect.y)};
                    b = {std::min(b.x, cmd.ClipRect.z), std::min(b.y, cmd.ClipRect.w)};
                    if (a.x >= b.x || a.y >= b.y)
                        continue;
                    lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
                    hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
                }
            }
        }
        return {lo, hi};
    }

    testing::HeadlessImgui ui_{PAGE};
    fs::path dir_;
    std::unique_ptr<App> app_;
    FigureEnv env_;
    DemoStore store_;
    ImVec2 min_;
    ImVec2 max_;
    std::optional<double> repaint_;
};

TEST_F(BoardChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndScriptedOnesKeepTheirClock) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(static_cast<int>(c.figure));
        store_ = DemoStore();
        const auto index = static_cast<std::uint8_t>(c.figure);
        const std::vector<std::string> captions = board::captions(index);
        ASSERT_FALSE(captions.empty());
        for (const std::string& caption : captions) {
            EXPECT_FALSE(caption.empty());
            EXPECT_NE(caption.front(), '[') << caption;
        }
        ui_.pointer(AWAY, false);
        frames(c.figure, 3);
        // The frame, and under a scripted figure its strip: nothing drawn beyond them.
        const float strip = c.steps > 0 ? 4 + 2 * ImGui::GetFrameHeightWithSpacing() : 0;
        EXPECT_GE(max_.y - min_.y, c.height);
        EXPECT_LE(max_.y - min_.y, c.height + strip + ImGui::GetStyle().ItemSpacing.y);
        const auto [lo, hi] = drawn_extent();
        EXPECT_GE(lo.y, min_.y - 0.5F);
        EXPECT_LE(hi.y, c.steps > 0 ? max_.y + 0.5F : min_.y + c.height + 0.5F);
        if (c.steps == 0) {
            EXPECT_FALSE(repaint_);
            continue;
        }

        ASSERT_EQ(captions.size(), c.steps);
        EXPECT_EQ(repaint_, std::optional<double>(anim::REPAINT_SECONDS));
        for (std::size_t step = 0; step < c.steps; ++step) {
            EXPECT_EQ(shown_step(), step);
            EXPECT_EQ(shown_caption(), captions[step]);
            frames(c.figure, 32);
        }
        EXPECT_EQ(shown_step(), 0u);
        // Under the pointer it holds and asks no frame of its own.
        ui_.pointer({(min_.x + max_.x) / 2, min_.y + 40}, false);
        frames(c.figure, 40);
        EXPECT_EQ(shown_step(), 0u);
        EXPECT_FALSE(repaint_);
        ui_.pointer(AWAY, false);
        frames(c.figure, 2);
        // Paused, then a dot: it shows that step and stays there.
        click_node(c.figure, access::Role::Button, "Pause");
        click_node(c.figure, access::Role::ListItem, "Step " + std::to_string(c.steps));
        frames(c.figure, 40);
        EXPECT_EQ(shown_step(), c.steps - 1);
        EXPECT_EQ(shown_caption(), captions.back());
        EXPECT_FALSE(repaint_);

        // Below the fold it stands and asks nothing.
        store_ = DemoStore();
        frames(c.figure, 40, 2 * PAGE.y);
        EXPECT_FALSE(repaint_);
        frames(c.figure, 2);
        EXPECT_EQ(shown_step(), 0u);
    }
}

TEST_F(BoardChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    ui_.frame([] {});
    const Snapshot before = snapshot();
    for (const Case& c : CASES) {
        SCOPED_TRACE(static_cast<int>(c.figure));
        ui_.pointer(AWAY, false);
        frames(c.figure, 2);
        const ImVec2 lo = min_;
        const ImVec2 hi = max_;
        // 200 frames: a click every fourth at points spread over the figure and its strip.
        for (int i = 0; i < 50; ++i) {
            const float fx = static_cast<float>((i * 37) % 50) / 50.0F;
            const float fy = static_cast<float>((i * 23) % 50) / 50.0F;
            click(c.figure, {lo.x + 4 + fx * (hi.x - lo.x - 8), lo.y + 4 + fy * (hi.y - lo.y - 8)});
        }
    }
    EXPECT_TRUE(snapshot() == before);
}

TEST(BoardChapterCaptions, TheChaptersTextsInTheirOrder) {
    i18n::set_locales({"en"});
    using V = std::vector<std::string>;
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::Policy)), V{"Move"});
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::Buttons)),
              board::button_labels({board::LAYER_BUTTONS.begin(), board::LAYER_BUTTONS.end()}));
    EXPECT_EQ(board::button_labels(
                  {input::actions::Action::TogglePolicy, input::actions::Action::ToggleCandidates}),
              (V{input::actions::texts(input::actions::Action::TogglePolicy).first,
                 input::actions::texts(input::actions::Action::ToggleCandidates).first}));
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::BoardThemes)),
              (V{"Kaya", "Light wood", "Walnut", "Slate", "Paper", "Night"}));
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::StoneThemes)),
              (V{"Flat", "Worn", "Glossy", "Night"}));
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::LastMoveMarks)),
              (V{"Ring", "Corner flag", "Move number", "None"}));
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::MarkerAnatomy)).size(), 7u);
    EXPECT_EQ(board::wheel_steps().back(),
              "Shift and a click on a stone go to the move that placed it.");
    EXPECT_TRUE(board::captions(board::FIGURE_COUNT).empty());
    // Every figure of the chapter has its captions.
    for (std::uint8_t i = 0; i < board::FIGURE_COUNT; ++i)
        EXPECT_FALSE(board::captions(i).empty()) << static_cast<int>(i);
}

TEST(BoardChapterCaptions, TheWheelStepsFigureStepsThreeNotchesEachWayThenJumpsToMoveThree) {
    struct Row {
        std::size_t step;
        float t;
        std::size_t move;
    };

    for (const Row r : {Row{0, 0.0F, 10}, Row{0, 0.149F, 10}, Row{0, 0.15F, 11}, Row{0, 0.4F, 12},
                        Row{0, 0.65F, 13}, Row{0, 0.99F, 13}, Row{1, 0.0F, 13}, Row{1, 0.15F, 12},
                        Row{1, 0.4F, 11}, Row{1, 0.65F, 10}, Row{2, 0.49F, 10}, Row{2, 0.5F, 3}}) {
        SCOPED_TRACE(::testing::PrintToString(r.step) + " " + ::testing::PrintToString(r.t));
        EXPECT_EQ(board::wheel_steps_move({r.step, r.t}), r.move);
    }
}

// A candidate of a made-up list: its move, visits and engine order.
moriv::review::ClassifiedCandidate candidate(const char* point,
                                             std::uint32_t visits,
                                             std::uint32_t order) {
    moriv::review::ClassifiedCandidate c;
    c.mv = game::Vertex::at(kit::sgf_point(point));
    c.visits = visits;
    c.order = order;
    c.loss = 0.5 * order;
    return c;
}

TEST(BoardChapterAnatomy, PretendLowVisitMarkersTakeFreePointsAndOthersLeaveBestAndNextOut) {
    game::Board board(9, 9);
    board.put(kit::sgf_point("bh"), 1);
    const std::vector<moriv::review::ClassifiedCandidate> list{
        candidate("cc", 500, 0), candidate("dd", 10, 1), candidate("ee", 40, 2)};
    const kit::ValuedText pairs[] = {{"fh", 6}, {"bh", 8}, {"ee", 3}, {"ah", 9}};
    const auto added = board::low_visit_markers(pairs, board, list);
    // "bh" holds a stone and "ee" is a candidate's: the other two, ranked after the last.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].mv, game::Vertex::at(kit::sgf_point("fh")));
    EXPECT_EQ(added[0].visits, 6u);
    EXPECT_EQ(added[0].order, 3u);
    EXPECT_EQ(added[1].mv, game::Vertex::at(kit::sgf_point("ah")));
    EXPECT_EQ(added[1].order, 4u);
    EXPECT_EQ(added[1].loss, list.back().loss);
    EXPECT_TRUE(board::low_visit_markers(pairs, board, {}).empty());

    // Exactly 10 visits counts; the best and the next move never do; none excludes nothing.
    const auto others = board::other_candidates(list, list[0].mv, list[2].mv);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].mv, list[1].mv);
    EXPECT_EQ(board::other_candidates(list, std::nullopt, std::nullopt).size(), 3u);
    EXPECT_TRUE(board::other_candidates(added, std::nullopt, std::nullopt).empty());
}

TEST(BoardChapterAnatomy, TheSampleGamesMoveFourteenGivesEveryPartItsOwnPoint) {
    i18n::set_locales({"en"});
    settings::Settings s;
    FigureEnv env;
    env.settings = &s;
    demo::Demo d = demo::Demo::create();
    const game::NodeKey node = d.node_at(14);
    const board::AnatomyPoints p = board::anatomy_points(d, node, env);
    ASSERT_TRUE(p.best && p.next && p.other && p.halo && p.low);
    EXPECT_NE(*p.best, *p.next);
    EXPECT_NE(*p.other, *p.best);
    EXPECT_EQ(p.next, d.game.node_move(d.game.entry(node).children().front())->point());
    for (const auto& c : p.candidates)
        if (c.mv.point() == p.low)
            EXPECT_LT(c.visits, 10u);
    // Without an analysis: no markers at all, but still the next move.
    d.analyses.clear();
    const board::AnatomyPoints none = board::anatomy_points(d, node, env);
    EXPECT_TRUE(none.candidates.empty());
    EXPECT_FALSE(none.best || none.other || none.halo || none.low);
    EXPECT_EQ(none.next, p.next);
}

TEST(BoardChapterMenu, TheMenuOffersTheCandidatesLineOrTheStonesMoveWithTheLayersTicked) {
    i18n::set_locales({"en"});
    using board::MenuRowKind;
    const auto over_candidate = board::board_menu_rows(0, "E5", "F7", false);
    const auto over_stone = board::board_menu_rows(2, "E5", "F7", true);
    EXPECT_EQ(over_candidate.size(), 24u);
    ASSERT_EQ(over_stone.size(), 25u);
    EXPECT_EQ(over_candidate[0].label, "Add E5's Variation");
    EXPECT_TRUE(over_candidate[0].on);
    EXPECT_EQ(over_stone[0].label, "Add Variation");
    EXPECT_FALSE(over_stone[0].on);
    EXPECT_EQ(over_stone[1].label, "Go to Move 5 (F7)");
    EXPECT_TRUE(over_stone[1].on);
    // The sliders show the display defaults; the Ownership check follows the layer.
    const auto row = [](const std::vector<board::MenuRow>& rows, const std::string& label) {
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const board::MenuRow& r) { return r.label == label; });
        EXPECT_NE(it, rows.end()) << label;
        return it == rows.end() ? board::MenuRow{} : *it;
    };
    EXPECT_EQ(row(over_candidate, "Candidate threshold").value, "1.2");
    EXPECT_NEAR(row(over_candidate, "Candidate threshold").fraction, 1.2 / 10.1, 1e-6);
    EXPECT_EQ(row(over_candidate, "Minimum visits").value, "2%");
    const std::string ownership =
        input::actions::texts(input::actions::Action::ToggleOwnership).first;
    EXPECT_FALSE(row(over_candidate, ownership).on);
    EXPECT_TRUE(row(over_stone, ownership).on);
    EXPECT_EQ(row(over_stone, ownership).kind, MenuRowKind::Check);

    // Rows of 17 and separators of 6 under a 4-point edge, 8 in all.
    const float separators = static_cast<float>(
        std::count_if(over_stone.begin(), over_stone.end(),
                      [](const board::MenuRow& r) { return r.kind == MenuRowKind::Separator; }));
    EXPECT_FLOAT_EQ(board::menu_height(over_stone), 8 + 17 * (25 - separators) + 6 * separators);
    const auto rects = board::menu_row_rects(over_stone, 10, 20);
    EXPECT_EQ(rects.front().first.x, 14);
    EXPECT_EQ(rects.front().first.y, 24);
    EXPECT_EQ(rects.front().second.x, 242);
    EXPECT_EQ(rects.back().second.y, 20 + board::menu_height(over_stone) - 4);
    for (std::size_t i = 1; i < rects.size(); ++i)
        EXPECT_EQ(rects[i].first.y, rects[i - 1].second.y);
}

TEST(BoardChapterAnatomy, TheLinePreviewPlaysALegalLineFromTheEnginesChoice) {
    i18n::set_locales({"en"});
    const demo::Demo d = demo::Demo::create();
    const game::NodeKey node = d.node_at(14);
    const auto* a = moriv::review::analysis_of(d.analyses, node);
    ASSERT_NE(a, nullptr);
    const auto* best = moriv::review::best_candidate(*a);
    ASSERT_NE(best, nullptr);
    ASSERT_GE(best->pv.size(), 2u);
    EXPECT_EQ(best->pv.front(), best->mv);
    // Every move of the line lands: none plays a point twice or a point the position refuses.
    std::vector<app::board::FigureMove> moves;
    for (const game::Vertex& v : best->pv)
        moves.push_back({1, v.point()->x, v.point()->y});
    const auto played = app::board::position_after_moves(d.game, node, moves, moves.size());
    EXPECT_EQ(played.numbered.size(), moves.size());
}

}  // namespace
}  // namespace moriv::app::help::examples::board_chapter_tests
