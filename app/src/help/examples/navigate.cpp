/*
 * Draws the help figures about moving through a game and builds the captions that go with them. A
 * scripted figure turns the sample game into a list of steps, asks `press_schedule` which node a
 * moment of the step shows, paints the board inside the animation's callback and hands the frame
 * and node out, so that the panel drawn afterwards shows the same position. The live figures keep
 * their node in the store instead and change it when the reader clicks. Steps and captions are
 * separate lists matched by position, so a change to the order or length of one needs the same
 * change in the other. Layouts and chart series are cached in the store between frames.
 */
#include "help/examples/navigate.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <unordered_set>

#include <imgui.h>

#include "moriv/base/assert.h"

#include "area_options.h"
#include "board/figure.h"
#include "help/examples/anim.h"
#include "help/examples/board_views.h"
#include "help/examples/boards.h"
#include "help/examples/controls.h"
#include "help/examples/kit.h"
#include "help/examples/regions.h"
#include "i18n/i18n.h"
#include "panels/find_bar/find_bar.h"
#include "panels/move_controls/panel.h"
#include "panels/tree/panel.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"

namespace moriv::app::help::examples::navigate {

namespace chart = app::panels::chart;
namespace tree = app::panels::tree;
using input::actions::Action;

namespace {

// ---- drawing helpers ----

std::uint32_t area_id(NavigateFigure figure) {
    return figure_area_id(
        {static_cast<std::uint8_t>(Family::Navigate), static_cast<std::uint8_t>(figure)});
}

// The text keeps a figure's entries in the store apart: "stepping-kept" holds the state and
// "stepping" the animation. Two uses with the same text in one figure would share a key.
FigureKey key_of(NavigateFigure figure, std::string_view text) {
    return figure_key(area_id(figure), text);
}

// The layers a navigate board shows; every other one stays off.
struct BoardLayers {
    bool candidates = false;
    bool loss_dots = false;
    bool next_move = false;
    bool letters = false;
};

// Style, mistake classes and analysis display are read from `env` on each call, so a changed
// setting shows on the next frame. The geometry is passed back for callers that draw on top of the
// board; it can be empty, and must be tested first.
std::optional<game::BoardGeometry> paint_board(ImVec2 min,
                                               ImVec2 max,
                                               const demo::Demo& demo,
                                               game::NodeKey node,
                                               const FigureEnv& env,
                                               BoardLayers layers) {
    app::board::BoardWidget request(demo.game, demo.analyses, node);
    request.candidates = layers.candidates;
    request.eval_dots = layers.loss_dots;
    request.next_move = layers.next_move;
    request.variation_letters = layers.letters;
    app::board::FigureStyle style;
    style.board = env.board_style;
    style.classes = env.mistake_classes;
    style.analysis = settings_sync::analysis_display(*env.settings);
    return app::board::paint_board_widget(*ImGui::GetWindowDrawList(), min, max, request, style);
}

// The index of a node on the sample game's main line; 0 when it is not on it.
std::size_t main_index(const demo::Demo& demo, game::NodeKey node) {
    // A linear search along the main line. The result 0 is ambiguous: it stands for the starting
    // position and also for a node on a side line, so callers that must tell the two apart need
    // their own test.
    const auto it = std::find(demo.main_line.begin(), demo.main_line.end(), node);
    return it == demo.main_line.end() ? 0 : static_cast<std::size_t>(it - demo.main_line.begin());
}

std::size_t last_index(const demo::Demo& demo) {
    // The main line holds the starting position at index 0, so 201 entries make 200 the last move.
    // On an empty line the unsigned subtraction would wrap round to a huge index, hence the
    // assertion.
    MORIV_ASSERT(!demo.main_line.empty() && "the walk starts somewhere");
    return demo.main_line.size() - 1;
}

// The Move Controls row of the shown position, on a copy of the filter; what it asks for goes.
// The pieces of one scripted frame, taken from inside the figure's scene for the panels drawn
// after its strip.
struct Drawn {
    // Both fields are assigned inside the scene's callback and read after `animated_figure` has
    // returned. Reading them earlier would give the empty defaults.
    kit::Frame frame;
    game::NodeKey shown;
};

// The board of a scripted frame down to `gap` above the frame's bottom, and the key cap of the
// command pressed (none: no cap) beside it on the right.
std::optional<game::BoardGeometry> board_and_key(const kit::Frame& f,
                                                 float gap,
                                                 const demo::Demo& demo,
                                                 game::NodeKey node,
                                                 const FigureEnv& env,
                                                 BoardLayers layers,
                                                 std::optional<Action> key,
                                                 bool down) {
    const ImVec2 x0y0 = f.inner_min;
    const ImVec2 x1y1 = f.inner_max;
    const auto geometry = paint_board(x0y0, {x1y1.x, x1y1.y - gap}, demo, node, env, layers);
    // The cap stands 90 points in from the right edge, level with the middle of the board. With a
    // frame from y 0 to 240 and a gap of 40, the board ends at 200 and the cap is placed at (0 +
    // 240 - 40) / 2 - 10 = 90.
    if (key)
        action_key(*ImGui::GetWindowDrawList(), x1y1.x - 90, (x0y0.y + x1y1.y - gap) / 2 - 10, env,
                   *key, down);
    return geometry;
}

// The Move Controls row along the bottom of a scripted frame, for the position it showed.
void controls_under(const Drawn& drawn,
                    const char* id,
                    const FigureEnv& env,
                    const demo::Demo& demo,
                    const chart::ChartSeries& series,
                    bool autoplay) {
    // The row takes the bottom 34 points. The scripted figures that use it end their board 40
    // points above the bottom, which leaves 6 points between the two.
    const kit::Frame& f = drawn.frame;
    // A fresh filter on each frame: whatever the reader changes in the row is lost with it, and
    // the returned requests are dropped, so clicks cannot disturb the script.
    moriv::review::FindingsFilter filter;
    (void)controls_row({f.inner_min.x, f.inner_max.y - 34}, f.inner_max, ImGui::GetID(id), env,
                       demo, drawn.shown, findings_summary(series, main_index(demo, drawn.shown)),
                       autoplay, filter);
}

}  // namespace

// Fills the state of the application's own Move Controls row from the demo and the findings
// summary, draws it in the given rectangle and returns what the reader asked for. `filter` is
// handed to the row by reference; the caller decides whether a change to it is kept.
app::panels::move_controls::MoveControlsRequests controls_row(
    ImVec2 min,
    ImVec2 max,
    ImGuiID id,
    const FigureEnv& env,
    const demo::Demo& demo,
    game::NodeKey shown,
    const FindingsSummary& summary,
    bool autoplay,
    moriv::review::FindingsFilter& filter) {
    app::panels::move_controls::MoveControlsState row;
    // `current` counts from 1, so a position of 0 goes together with `on_finding` being false.
    row.on_finding = summary.current.has_value();
    row.position = summary.current.value_or(0);
    row.total = summary.total;
    row.findings_known = summary.analysed;
    row.move_number = static_cast<std::int32_t>(demo.game.entry(shown).move_number());
    row.last_move_number = static_cast<std::int32_t>(last_index(demo));
    row.autoplay_running = autoplay;
    row.keymap = env.keymap;
    row.classes = &env.mistake_classes;
    app::panels::move_controls::MoveControlsRequests requests;
    in_region(min, max, [&] {
        const float height = ImGui::GetFrameHeight();
        // Centres the row in the height it was given: 34 points with a frame height of 22 puts it
        // 6 points down. The lower bound of 0 keeps it from starting above the region when the
        // frame is the taller of the two.
        ImGui::SetCursorScreenPos({min.x, min.y + std::max(0.0F, (max.y - min.y - height) / 2)});
        ImGui::PushItemWidth(max.x - min.x);
        ImGui::BeginGroup();
        app::panels::move_controls::centered_row(row, filter, requests, id);
        ImGui::EndGroup();
        ImGui::PopItemWidth();
    });
    return requests;
}

// ---- the press schedule and the walks ----

Press press_schedule(std::span<const game::NodeKey> nodes, float t) {
    // Presses are a pure function of the time within the step, so the animation can loop or jump
    // without any state to reset. The span must not be empty, because the first node is read at
    // once.
    MORIV_ASSERT(!nodes.empty() && "a walk has its start");
    Press out{nodes.front(), false, 0};
    const std::size_t n = nodes.size();
    // A single node is a still picture: no press is counted and the key stays up. Steps without a
    // command often use this.
    if (n < 2)
        return out;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Press i falls at 0.18 + 0.55 * i / (n - 1). Four nodes give three presses at 0.18, about
        // 0.36 and about 0.55. The last one comes before 0.73 whatever the length, so the final
        // position stays in view for at least the last quarter of the step.
        const float p = 0.18F + 0.55F * static_cast<float>(i) / static_cast<float>(n - 1);
        if (t >= p)
            ++out.done;
        // The cap goes down 0.05 before the move and comes up 0.04 after it. With six nodes the
        // presses are 0.11 apart, so the key is seen to rise between them; from eight nodes on the
        // spacing falls below 0.09 and the key would seem to be held.
        if (t >= p - 0.05F && t < p + 0.04F)
            out.down = true;
    }
    // One press moves one entry along the list, not one move of the game: a list of two nodes far
    // apart is a jump made with a single press.
    out.node = nodes[std::min(out.done, n - 1)];
    return out;
}

// The start and up to three first children, so at most four nodes and three presses. The start is
// there even at the end of a line, which keeps the list fit for `press_schedule`.
std::vector<game::NodeKey> forward_walk(const game::Game& game, game::NodeKey from) {
    std::vector<game::NodeKey> out{from};
    for (int i = 0; i < 3; ++i) {
        const auto next = game.first_child(out.back());
        if (!next)
            break;
        out.push_back(*next);
    }
    return out;
}

// Only the two ends are returned, because one press covers the whole distance. The walk stops
// early at the end of the line or at the root: from move 4 backwards it lands on the root after
// four steps. With nowhere to go both entries are `from`, and the press leaves the board as it is.
std::vector<game::NodeKey> ten_walk(const game::Game& game, game::NodeKey from, bool forward) {
    game::NodeKey at = from;
    for (int i = 0; i < 10; ++i) {
        const auto next = forward ? game.first_child(at) : game.parent(at);
        if (!next)
            break;
        at = *next;
    }
    return {from, at};
}

std::vector<FigureStep> stepping_steps(const demo::Demo& demo) {
    const game::Game& g = demo.game;
    // Moves 8, 7 and 6: the start and two parents, two presses of the same key.
    std::vector<game::NodeKey> back{demo.node_at(8)};
    for (int i = 0; i < 2; ++i)
        if (const auto p = g.parent(back.back()))
            back.push_back(*p);
    // Shared by two steps, so that Go to Start sets out from the position where Go to End arrived.
    const game::NodeKey end = g.main_line().back();
    // Seven steps in the order of the texts in `stepping_texts`. The last has no command; the
    // drawing code takes that as the sign to show the mouse wheel in place of a key cap.
    return {
        {forward_walk(g, demo.node_at(5)), Action::StepForward},
        {back, Action::StepBack},
        {ten_walk(g, demo.node_at(6), true), Action::StepForward10},
        {ten_walk(g, demo.node_at(16), false), Action::StepBack10},
        {{demo.node_at(6), end}, Action::GoEnd},
        {{end, g.root()}, Action::GoStart},
        {forward_walk(g, g.root()), std::nullopt},
    };
}

namespace {

// The seven Stepping captions with each command named by `name`.
std::vector<std::string> stepping_texts(const std::function<std::string(Action)>& name) {
    // `name` decides how a command is written: the drawn figure passes the reader's key, the
    // caption list without an environment passes the menu label. The order must stay that of
    // `stepping_steps`.
    return {i18n::tr("help-navigate-step-next", {{"key", name(Action::StepForward)}}),
            i18n::tr("help-navigate-step-prev", {{"key", name(Action::StepBack)}}),
            i18n::tr("help-navigate-step-forward10", {{"key", name(Action::StepForward10)}}),
            i18n::tr("help-navigate-step-back10", {{"key", name(Action::StepBack10)}}),
            i18n::tr("help-navigate-step-end", {{"key", name(Action::GoEnd)}}),
            i18n::tr("help-navigate-step-start", {{"key", name(Action::GoStart)}}),
            i18n::tr("help-navigate-step-wheel")};
}

// The eight Keys captions with each command named by `name`.
std::vector<std::string> keys_texts(const std::function<std::string(Action)>& name) {
    // The first text names no command and belongs to the still first step of `keys_steps`; the
    // other seven follow that function's order.
    return {
        i18n::tr("help-navigate-tree-intro", {{"title", i18n::tr("help-demo-title-better")}}),
        i18n::tr("help-navigate-tree-next-variation", {{"key", name(Action::NextSibling)}}),
        i18n::tr("help-navigate-tree-prev-variation", {{"key", name(Action::PrevSibling)}}),
        i18n::tr("help-navigate-tree-down", {{"key", name(Action::TreeDown)}}),
        i18n::tr("help-navigate-tree-up", {{"key", name(Action::TreeUp)}}),
        i18n::tr("help-navigate-tree-main", {{"key", name(Action::ReturnToMainLine)}}),
        i18n::tr("help-navigate-tree-prev-fork", {{"key", name(Action::PrevFork)}}),
        i18n::tr("help-navigate-tree-next-comment", {{"key", name(Action::NextComment)}}),
    };
}

// The reader's key for a command, for the drawn figures.
std::function<std::string(Action)> keys_of(const FigureEnv& env) {
    // The returned function holds `env` by reference, so it must not be kept longer than the
    // environment it was made from. The callers here use it up within the same call.
    return [&env](Action a) {
        return key_text(env, a);
    };
}

// A step from `start` to the neighbour the command reaches, or to itself when there is none.
FigureStep hop(game::NodeKey start, std::optional<game::NodeKey> to, Action action) {
    // Without a neighbour the step still has two nodes, both the start: the key is pressed and the
    // board stays put, in keeping with a command that has nowhere to go.
    return {{start, to.value_or(start)}, action};
}

}  // namespace

std::vector<std::string> stepping_captions(const FigureEnv& env) {
    return stepping_texts(keys_of(env));
}

// Takes the naming function rather than the environment, so `draw` and `captions` can share the
// texts. The five captions pair with the five steps of `line_steps`.
std::vector<std::string> line_captions(const std::function<std::string(Action)>& key_text) {
    const std::string title = i18n::tr("help-demo-title-better");
    return {
        i18n::tr("help-navigate-line-start", {{"title", title}}),
        i18n::tr("help-navigate-line-back", {{"key", key_text(Action::StepBack)}}),
        i18n::tr("help-navigate-line-forward", {{"key", key_text(Action::StepForward)}}),
        i18n::tr("help-navigate-line-home", {{"key", key_text(Action::GoStart)}}),
        i18n::tr("help-navigate-line-end", {{"key", key_text(Action::GoEnd)}, {"title", title}})};
}

std::vector<FigureStep> line_steps(const demo::Demo& demo) {
    const game::Game& g = demo.game;
    // The side line's end is where the reader came from; without a side line, the game's end
    // and no remembered node (forward then follows first children).
    const game::NodeKey end = demo.variation.empty() ? g.main_line().back() : demo.variation.back();
    // The node the way forward aims at. Without it a step forward takes the first child at a fork,
    // which need not be the branch the reader came back from.
    const std::optional<game::NodeKey> remembered =
        demo.variation.empty() ? std::nullopt : std::optional(end);
    // The end and up to five parents, in the order they are passed. The loop ends early when it
    // reaches the root.
    std::vector<game::NodeKey> back{end};
    for (int i = 0; i < 5; ++i) {
        const auto p = g.parent(back.back());
        if (!p)
            break;
        back.push_back(*p);
    }
    // Starts where the way back stopped, so the board does not jump between the two steps. Going
    // toward the remembered node retraces the same moves and ends on the side line again.
    std::vector<game::NodeKey> forward{back.back()};
    for (int i = 0; i < 5; ++i) {
        const auto next =
            remembered ? g.step_toward(forward.back(), *remembered) : g.first_child(forward.back());
        if (!next)
            break;
        forward.push_back(*next);
    }
    const game::NodeKey root = g.root();
    // Go to End asks for the end of the line that leads through this node, so after a visit to a
    // side line it returns there and not to the end of the game. Without a side line the root
    // stands in, which names no particular branch.
    const game::NodeKey via = remembered.value_or(root);
    return {
        {{end}, std::nullopt},
        {back, Action::StepBack},
        {forward, Action::StepForward},
        {{end, root}, Action::GoStart},
        {{root, g.line_end_via(root, via)}, Action::GoEnd},
    };
}

std::vector<FigureStep> keys_steps(const demo::Demo& demo, std::span<const tree::TreeCell> cells) {
    const game::Game& g = demo.game;
    // The k-th node of the side line, or the main line's move 14 when the side line is shorter
    // than that. The steps below can therefore ask for indices 0 to 2 without a check.
    const auto side = [&](std::size_t k) {
        return k < demo.variation.size() ? demo.variation[k] : demo.node_at(14);
    };
    // Return to Main Line: the game's own move at the same number; a main-line node stays.
    const auto main_line_node = [&](game::NodeKey n) -> std::optional<game::NodeKey> {
        // Empty makes `hop` stay where it is.
        if (g.is_main_line(n))
            return std::nullopt;
        // A side-line node at move 17 leads to the main line's move 17. When the game ended before
        // that number, its last node is used.
        return g.node_at_move(g.root(), g.entry(n).move_number()).value_or(g.main_line().back());
    };
    // Move 14 and up to two commented nodes after it. If none follows, the list has one entry and
    // the step shows a still board without a press.
    std::vector<game::NodeKey> comments{demo.node_at(14)};
    for (int i = 0; i < 2; ++i) {
        const auto next = g.next_commented(comments.back());
        if (!next)
            break;
        comments.push_back(*next);
    }
    const game::NodeKey m15 = demo.node_at(15);
    const game::NodeKey m16 = demo.node_at(16);
    const game::NodeKey m20 = demo.node_at(20);
    // Eight steps in the order of `keys_texts`. Tree Down and Tree Up are looked up in the drawn
    // cells, since they depend on where branches lie in the picture; the sibling, fork and comment
    // commands ask the game itself.
    return {
        {{demo.node_at(14)}, std::nullopt},
        hop(m15, g.next_sibling(m15), Action::NextSibling),
        hop(side(0), g.previous_sibling(side(0)), Action::PrevSibling),
        hop(m16, tree::branch_neighbour(g, cells, m16, true), Action::TreeDown),
        hop(side(1), tree::branch_neighbour(g, cells, side(1), false), Action::TreeUp),
        hop(side(2), main_line_node(side(2)), Action::ReturnToMainLine),
        hop(m20, g.previous_fork(m20), Action::PrevFork),
        {comments, Action::NextComment},
    };
}

std::vector<std::string> keys_captions(const FigureEnv& env) {
    return keys_texts(keys_of(env));
}

// ---- the caches ----

const tree::TreeLayout& tree_layout(TreeLayoutCache& cache,
                                    const demo::Demo& demo,
                                    game::NodeKey current) {
    // Must be read before the refresh, which fills the layout. Afterwards a first call could not
    // be told from a later one and the cell map would stay empty.
    const bool first = !cache.tree.layout.has_value();
    // Runs on each call with the current node and has to leave a layout behind, because the lines
    // below dereference it. The cell map is built only once, which holds as long as a cache stays
    // with one demo whose record does not change.
    tree::refresh(cache.tree, demo.game, {}, current, std::nullopt);
    if (first)
        cache.cells = kit::cell_map(cache.tree.layout->grid);
    return *cache.tree.layout;
}

// Translates the reader's settings into chart options. The visit target is a fixed number here,
// and the filter stays at its default for `chart_series` to fill in.
chart::ChartOptions series_options(const moriv::review::MistakeClasses& classes,
                                   const app::settings::Settings& settings) {
    const app::settings::AnalysisSection& a = settings.analysis;
    chart::ChartOptions o;
    o.classes = classes;
    o.findings_settings.findings_target = a.findings_target;
    o.findings_settings.findings_floor_class = a.findings_floor_class;
    o.findings_settings.highlight_margin = a.highlight_margin;
    o.findings_settings.highlight_prior_rank = a.highlight_prior_rank;
    o.ownership_threshold = a.ownership_threshold;
    o.visit_target = 500;
    return o;
}

bool same_inputs(const chart::ChartOptions& a, const chart::ChartOptions& b) {
    // Compares the bits and not the values. A NaN then equals itself, where == would call the
    // inputs different on each frame and collect the series again each time. The price is that 0.0
    // and -0.0 count as different, which costs one extra collection.
    const auto same_double = [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    const auto& fa = a.findings_settings;
    const auto& fb = b.findings_settings;
    // This list decides when a cached series is still good. An option that affects the series but
    // is not compared here would leave the figures showing old data after it changes.
    return a.filter == b.filter && a.classes.names == b.classes.names &&
           std::equal(a.classes.thresholds.begin(), a.classes.thresholds.end(),
                      b.classes.thresholds.begin(), b.classes.thresholds.end(), same_double) &&
           fa.findings_target == fb.findings_target &&
           fa.findings_floor_class == fb.findings_floor_class &&
           same_double(fa.highlight_margin, fb.highlight_margin) &&
           fa.highlight_prior_rank == fb.highlight_prior_rank && a.guess_node == b.guess_node &&
           a.visit_target == b.visit_target &&
           std::bit_cast<std::uint32_t>(a.ownership_threshold) ==
               std::bit_cast<std::uint32_t>(b.ownership_threshold);
}

const chart::ChartSeries& chart_series(SeriesCache& cache,
                                       const demo::Demo& demo,
                                       const moriv::review::MistakeClasses& classes,
                                       const app::settings::Settings& settings,
                                       const moriv::review::FindingsFilter& filter) {
    // The cache is checked against the options only, not the demo, so one cache must serve one
    // demo. The returned reference points into the cache and holds until a call with other inputs
    // replaces the series.
    chart::ChartOptions wanted = series_options(classes, settings);
    wanted.filter = filter;
    if (cache.series && same_inputs(cache.inputs, wanted))
        return *cache.series;
    // Collected before `wanted` is moved into the cache, as the collection still reads it.
    cache.series = chart::series::collect(demo.game, demo.analyses, demo.main_line, wanted);
    cache.inputs = std::move(wanted);
    // Counts the real collections, so a caller can see whether a call was answered from the cache.
    ++cache.collections;
    return *cache.series;
}

namespace {

bool has_finding(const chart::ChartSeries& series, std::size_t i) {
    // The bounds test comes first, so callers may ask about the move after the last one and simply
    // get false.
    return i < series.marks.size() && series.marks[i].player != chart::NO_PLAYER;
}

}  // namespace

FindingsSummary findings_summary(const chart::ChartSeries& series, std::size_t h) {
    FindingsSummary out;
    // The finding the position belongs to. The move about to be played is tried before the one
    // just played, because Next Finding stops one position before a finding. With findings at 5, 9
    // and 12, positions 8 and 9 both belong to 9, while position 6 belongs to none.
    std::optional<std::size_t> at;
    if (has_finding(series, h + 1))
        at = h + 1;
    else if (has_finding(series, h))
        at = h;
    for (std::size_t i = 0; i < series.marks.size(); ++i) {
        if (!has_finding(series, i))
            continue;
        ++out.total;
        // Highlights are counted within the total as well, so `flagged` is a part of `total` and
        // not an addition to it.
        if (series.marks[i].kind == chart::MARK_HIGHLIGHT)
            ++out.flagged;
        // Overwritten with the running count until the chosen finding is reached, which leaves its
        // rank from 1. For findings at 5, 9 and 12 with 9 chosen it becomes 1, then 2, and stays 2
        // while the total goes on to 3.
        if (at && i <= *at)
            out.current = out.total;
    }
    // The loop can only clear the flag: one position without a score is enough, and an empty
    // series leaves the field at its initial value.
    for (const auto& score : series.score)
        out.analysed = out.analysed && score.has_value();
    return out;
}

// ---- the findings walk ----

std::vector<std::size_t> finding_moves(const chart::ChartSeries& series,
                                       std::size_t first,
                                       std::size_t last) {
    // The range excludes `last` and is cut off at the marks there are. The moves come out in
    // rising order, which the binary searches in `walk_script` depend on.
    std::vector<std::size_t> out;
    for (std::size_t i = first; i < std::min(last, series.marks.size()); ++i)
        if (has_finding(series, i))
            out.push_back(i);
    return out;
}

// Plays the commands through on paper: Next Finding until none is left, then one Previous Finding
// and one step onto it. Findings at 5 and 9 give 0 to 4, 4 to 8, 8 to 4 and 4 to 5. The input must
// be sorted.
std::vector<WalkSegment> walk_script(std::span<const std::size_t> findings) {
    const auto first_after = [&](std::size_t at) -> std::optional<std::size_t> {
        const auto it = std::upper_bound(findings.begin(), findings.end(), at);
        return it == findings.end() ? std::nullopt : std::optional(*it);
    };
    std::vector<std::size_t> stops{0};
    // After the test below, a finding lies at least two moves past the last stop, so the stop
    // before it is a new, later position. The stops therefore rise and the loop comes to an end.
    while (true) {
        auto f = first_after(stops.back());
        // Standing where f is played from already, Next Finding goes on to the one after.
        if (f && *f == stops.back() + 1)
            f = first_after(*f);
        if (!f)
            break;
        // The stop is the position before the finding, where the move is still to be played. A
        // finding here is at least 2, so the subtraction cannot wrap.
        stops.push_back(*f - 1);
    }
    std::vector<WalkSegment> out;
    for (std::size_t k = 0; k + 1 < stops.size(); ++k)
        out.push_back({stops[k], Action::NextMistake, stops[k + 1]});
    const std::size_t last = stops.back();
    std::optional<std::size_t> back;
    // When two findings follow each other, the last stop can itself be a finding: 5 and 6 give the
    // stops 0, 4 and 5, and the way back starts with the finding at 5. Otherwise the nearest
    // finding before the stop is taken, if there is one.
    if (std::binary_search(findings.begin(), findings.end(), last)) {
        back = last;
    } else {
        const auto it = std::lower_bound(findings.begin(), findings.end(), last);
        if (it != findings.begin())
            back = *std::prev(it);
    }
    // A finding at 0 has no position before it, and the unsigned subtraction would wrap. A lone
    // finding at 5 leaves `back` empty, so the walk ends at 4 with no way back.
    if (back && *back > 0) {
        out.push_back({last, Action::PrevMistake, *back - 1});
        out.push_back({*back - 1, Action::StepForward, *back});
    }
    // A lone finding at the first move: the empty board stands before it already, and there is
    // nothing to walk back to; Next Move steps onto it rather than the walk claiming none.
    if (out.empty() && !findings.empty() && findings.front() == 1)
        out.push_back({0, Action::StepForward, 1});
    return out;
}

std::string walk_steps(const FigureEnv& env,
                       const chart::ChartSeries& series,
                       Action action,
                       std::size_t index) {
    // `index` is the position the walk stops at, and the caption speaks of the move played from
    // there. Stopping at 4 describes the finding at move 5.
    const std::size_t e = index + 1;
    if (!has_finding(series, e))
        return i18n::tr("help-navigate-walk-none");
    const std::string key = key_text(env, action);
    const auto at = static_cast<double>(index);
    const auto n = static_cast<double>(e);
    const chart::ChartMark& mark = series.marks[e];
    if (mark.kind == chart::MARK_HIGHLIGHT)
        return i18n::tr("help-navigate-walk-highlight", {{"key", key}, {"at", at}, {"n", n}});
    return i18n::tr(
        "help-navigate-walk-mistake",
        {{"key", key},
         {"at", at},
         {"n", n},
         {"class", moriv::review::classes::class_name(env.mistake_classes, mark.class_index)}});
}

std::vector<std::string> walk_captions(const FigureEnv& env,
                                       const chart::ChartSeries& series,
                                       std::span<const WalkSegment> segments) {
    // The introduction comes first, so segment k has caption k + 1. `walk_figure` takes that one
    // off again when it looks up the segment.
    std::vector<std::string> out{i18n::tr("help-navigate-walk-intro")};
    // Without segments there are still two captions. The second matches no segment, and the figure
    // shows the starting position for it.
    if (segments.empty())
        out.push_back(i18n::tr("help-navigate-walk-none"));
    for (const WalkSegment& s : segments) {
        // This segment lands on the finding itself. The wording of `walk_steps` would look one
        // move too far ahead, so the text names the move reached.
        if (s.action == Action::StepForward)
            out.push_back(i18n::tr(
                "help-navigate-walk-onto",
                {{"key", key_text(env, Action::StepForward)}, {"n", static_cast<double>(s.to)}}));
        else
            out.push_back(walk_steps(env, series, s.action, s.to));
    }
    return out;
}

// ---- autoplay ----

AutoplayFrame autoplay_frame(std::size_t s, float t, bool autoplay_key, std::size_t last) {
    // Turns a passed moment into 1, so a sum of such terms counts the moves made so far.
    const auto n = [](bool b) {
        return static_cast<std::size_t>(b ? 1 : 0);
    };
    AutoplayFrame out;
    switch (s) {
        case 0:
            // The moves come 0.175 apart, like the ticks of a timer, and lead from 8 to 12. At 0.5
            // two moments have passed and the board shows move 10. The button lights at 0.15, in
            // the middle of the key press and before the first move.
            out.index = 8 + n(t >= 0.25F) + n(t >= 0.425F) + n(t >= 0.6F) + n(t >= 0.775F);
            out.lit = t >= 0.15F;
            // Without a key for the command no cap is drawn; the button lights and the moves run
            // all the same.
            if (autoplay_key) {
                out.key = Action::ToggleAutoplay;
                out.down = t >= 0.1F && t < 0.2F;
            }
            break;
        case 1:
            // Goes on from 12, where the first step ended, and plays one more move. At 0.5 the
            // step back returns to 12 and the light goes out at the same moment: the reader's own
            // move stops autoplay.
            out.index = t >= 0.15F && t < 0.5F ? 13 : 12;
            out.lit = t < 0.5F;
            out.key = Action::StepBack;
            out.down = t >= 0.45F && t < 0.55F;
            break;
        default: {
            // One unit below 0.3 and 0.5 in single precision: the moves land on the frames the
            // script was timed with.
            const std::size_t back = 3 - n(t >= 0.1F) - n(t >= 0.29999998F) - n(t >= 0.49999997F);
            // Counts from the end of the game: with 200 moves, a time of 0.4 leaves `back` at 1
            // and shows move 199. The test avoids an unsigned wrap in games of fewer than three
            // moves. The end is reached at about 0.5 and the button stays lit until 0.75, so the
            // stop is seen apart from the last move.
            out.index = last >= back ? last - back : 0;
            out.lit = t < 0.75F;
            break;
        }
    }
    // The first two steps use fixed move numbers up to 13, which a shorter game would not have.
    out.index = std::min(out.index, last);
    return out;
}

std::vector<std::string> autoplay_captions(const FigureEnv& env) {
    // Kept in milliseconds in the settings and told in seconds: 1500 becomes 1.5.
    const double seconds = static_cast<double>(env.settings->ui.autoplay_interval_ms) / 1000.0;
    return {i18n::tr("help-navigate-autoplay-start", {{"seconds", board::number_text(seconds, 1)}}),
            i18n::tr("help-navigate-autoplay-stop"), i18n::tr("help-navigate-autoplay-end")};
}

// ---- scene parts ----

void action_key(
    ImDrawList& painter, float x, float y, const FigureEnv& env, Action action, bool pressed) {
    const std::string cap = key_text(env, action);
    anim::draw_key_cap(painter, x, y, cap.c_str(), pressed);
    const std::string name = menu_label(action);
    ImFont* font = ImGui::GetFont();
    constexpr float SIZE = 11.5F;
    // Measured without wrapping at the size it is drawn with, so that the name can be centred on
    // `x` under the cap. Measuring at another size would push it off centre.
    const ImVec2 size = font->CalcTextSizeA(SIZE, FLT_MAX, 0, name.c_str());
    painter.AddText(font, SIZE, {x - size.x * 0.5F, y + 18},
                    ImGui::GetColorU32(ImGuiCol_TextDisabled), name.c_str());
}

void move_label(ImDrawList& painter, ImVec2 board_min, const game::Game& game, game::NodeKey node) {
    // The number comes from the node and not from an index on the main line, so it is right on a
    // side line too.
    const std::string text = i18n::tr("help-navigate-try-move",
                                      {{"n", static_cast<double>(game.entry(node).move_number())}});
    painter.AddText(ImGui::GetFont(), 13, {board_min.x + 6, board_min.y + 4},
                    ImGui::GetColorU32(ImGuiCol_Text), text.c_str());
}

// Draws the application's Tree panel in the middle of the given area and returns the node the
// reader clicked, if any. The live figures follow that node; the scripted ones drop it, since
// their script sets the position.
std::optional<game::NodeKey> tree_strip(ImVec2 min,
                                        ImVec2 max,
                                        ImGuiID id,
                                        const demo::Demo& demo,
                                        const FigureEnv& env,
                                        TreeLayoutCache& layout,
                                        const TreeHighlight& highlight) {
    const tree::TreeLayout& laid = tree_layout(layout, demo, highlight.current);
    // The panel's own grid: 16 points a cell and a margin of 4 round it.
    const ImVec2 content{static_cast<float>(laid.grid.columns) * tree::CELL + 2 * tree::MARGIN,
                         static_cast<float>(laid.grid.rows) * tree::CELL + 2 * tree::MARGIN};
    // The strip shrinks to the tree, but does not outgrow the area. Ten columns need 10 * 16 + 2 *
    // 4 = 168 points, which leaves 116 on either side in an area 400 wide.
    const ImVec2 size{std::min(content.x, max.x - min.x), std::min(content.y, max.y - min.y)};
    // In a very small window the area can shrink to nothing or turn negative; there is then no
    // strip and no click.
    if (size.x < 1 || size.y < 1)
        return std::nullopt;
    const ImVec2 c{(min.x + max.x) * 0.5F, (min.y + max.y) * 0.5F};
    const ImVec2 lo{c.x - size.x * 0.5F, c.y - size.y * 0.5F};
    const ImVec2 hi{lo.x + size.x, lo.y + size.y};
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.AddRectFilled({lo.x - 2, lo.y - 2}, {hi.x + 2, hi.y + 2}, kit::figure_background(), 4);
    painter.AddRect({lo.x - 2.5F, lo.y - 2.5F}, {hi.x + 2.5F, hi.y + 2.5F},
                    ImGui::GetColorU32(ImGuiCol_Border), 4);
    // The line style, thresholds and board style follow the reader's settings. The orientation and
    // tree options are fixed here, because the strip under a board is wide and low.
    const tree::TreeInput input{.game = demo.game,
                                .analyses = demo.analyses,
                                .layout = laid,
                                .current = highlight.current,
                                .matches = highlight.matches,
                                .active_match = highlight.current_match,
                                .reveal = std::nullopt,
                                .hidden_move = std::nullopt,
                                .thresholds = env.mistake_classes.thresholds,
                                .style = env.board_style,
                                .line_style = env.settings->display.tree_line_style,
                                .orientation = areas::TreeOrientation::Horizontal,
                                .options = areas::TreeOptions{},
                                .recentre = false,
                                .accent = settings_sync::chrome_in_force().accent};
    const tree::TreeAction action = tree_region(lo, hi, id, input).action;
    // Going to a node is the one action passed on; anything else the panel reports is ignored in a
    // figure.
    if (const auto* go = std::get_if<tree::GoTo>(&action))
        return go->node;
    return std::nullopt;
}

namespace {

// ---- the scripted figures ----

// The Line and Keys figures: the board following the script, the key cap beside it, the real
// Tree panel under it.
void key_scene(
    const FigureEnv& env,
    DemoStore& store,
    NavigateFigure figure,
    const char* clock_text,
    const std::vector<std::string>& captions,
    const std::function<std::vector<FigureStep>(const demo::Demo&, TreeLayoutCache&)>& make_steps) {
    auto found = store.get_or_build<TreeLayoutCache>(
        key_of(figure, figure == NavigateFigure::Line ? "line-kept" : "keys-kept"));
    TreeLayoutCache& layout = found.state;
    const demo::Demo& demo = found.demo;
    (void)tree_layout(layout, demo, demo.node_at(0));
    // The layout has to be filled by this point, as done just above: the steps of the Keys figure
    // dereference it to read the drawn cells.
    const std::vector<FigureStep> steps = make_steps(demo, layout);
    MORIV_ASSERT(!steps.empty() && "stops start at 0");
    Drawn drawn{};
    kit::animated_figure(store, key_of(figure, clock_text), SCENE_HEIGHT,
                         std::max<std::size_t>(captions.size(), 1), captions,
                         [&](const anim::StepAt& at, const kit::Frame& f) {
                             // The animation counts captions while the script counts steps. The
                             // limit keeps the last step on show if there are more captions than
                             // steps.
                             const FigureStep& step = steps[std::min(at.step, steps.size() - 1)];
                             const Press press = press_schedule(step.nodes, at.fraction);
                             drawn = {f, press.node};
                             (void)board_and_key(f, 64, demo, press.node, env, {.letters = true},
                                                 step.action, press.down);
                         });
    // The strip is drawn after the animated part, from the frame and node the callback left
    // behind. The board ended 64 points above the bottom and the strip takes 58 of them.
    const kit::Frame& f = drawn.frame;
    (void)tree_strip({f.inner_min.x, f.inner_max.y - 58}, f.inner_max, ImGui::GetID(clock_text),
                     demo, env, layout, {drawn.shown, {}, std::nullopt});
}

// The state of Stepping, Walk and Autoplay: the chart series they take the findings box from.
struct ScriptState {
    TreeLayoutCache layout;
    // Kept in the store so that the series is collected again only when the classes or settings
    // change, and not on each frame.
    SeriesCache series;
};

void stepping_figure(const FigureEnv& env, DemoStore& store) {
    const std::vector<std::string> captions = stepping_captions(env);
    auto found = store.get_or_build<ScriptState>(key_of(NavigateFigure::Stepping, "stepping-kept"));
    const demo::Demo& demo = found.demo;
    const chart::ChartSeries& series =
        chart_series(found.state.series, demo, env.mistake_classes, *env.settings);
    const std::vector<FigureStep> steps = stepping_steps(demo);
    Drawn drawn{};
    kit::animated_figure(
        store, key_of(NavigateFigure::Stepping, "stepping"), STEPPING_HEIGHT, steps.size(),
        captions, [&](const anim::StepAt& at, const kit::Frame& f) {
            const FigureStep& step = steps[std::min(at.step, steps.size() - 1)];
            const Press press = press_schedule(step.nodes, at.fraction);
            drawn = {f, press.node};
            const auto geometry = board_and_key(f, 40, demo, press.node, env, {.loss_dots = true},
                                                step.action, press.down);
            // Only the wheel step has no command. Without a painted board there is no place to put
            // the pointer.
            if (step.action || !geometry)
                return;
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            // The wheel: a notch for every move the board has gone.
            const game::Rect& r = geometry->rect;
            // To the right of and below the board's centre, by 18% and 12% of its size. A board of
            // 200 points at the origin gets the pointer at 136, 124.
            const ImVec2 p{(r.min_x + r.max_x) * 0.5F + (r.max_x - r.min_x) * 0.18F,
                           (r.min_y + r.max_y) * 0.5F + (r.max_y - r.min_y) * 0.12F};
            anim::draw_pointer(painter, p.x, p.y, false);
            painter.AddRectFilled({p.x + 27, p.y - 9}, {p.x + 41, p.y + 17}, IM_COL32(0, 0, 0, 150),
                                  7);
            painter.AddRect({p.x + 27, p.y - 9}, {p.x + 41, p.y + 17}, IM_COL32_WHITE, 7, 0, 1.5F);
            float whole = 0;
            // Only the fraction is kept, so the mark would start again at the top after a full
            // turn. Zero to three moves give 0, 0.33, 0.66 and 0.99, which moves it down the wheel
            // by a little over 5 points each time.
            const float notch = std::modf(0.33F * static_cast<float>(press.done), &whole);
            const float y = p.y - 4 + 16 * notch;
            painter.AddLine({p.x + 30, y}, {p.x + 38, y}, IM_COL32_WHITE, 1.5F);
        });
    controls_under(drawn, "stepping-controls", env, demo, series, false);
}

void walk_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<ScriptState>(key_of(NavigateFigure::Walk, "walk-kept"));
    const demo::Demo& demo = found.demo;
    const chart::ChartSeries& series =
        chart_series(found.state.series, demo, env.mistake_classes, *env.settings);
    const std::vector<std::size_t> findings = finding_moves(series, 0, series.size());
    const std::vector<WalkSegment> segments = walk_script(findings);
    const std::vector<std::string> captions = walk_captions(env, series, segments);
    Drawn drawn{};
    // Set in the callback along with `drawn`, so the chart below marks the same position as the
    // board.
    std::size_t h = 0;
    kit::animated_figure(
        store, key_of(NavigateFigure::Walk, "walk-story"), WALK_HEIGHT, captions.size(), captions,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const ImVec2 x0y0 = f.inner_min;
            const ImVec2 x1y1 = f.inner_max;
            // A square as tall as the frame less the 40 points for the controls row; what is left
            // on the right is for the chart and the key.
            const float side = x1y1.y - 40 - x0y0.y;
            std::optional<Press> press;
            std::optional<Action> action;
            // Step 0 is the introduction, so step 1 plays segment 0. A step without a segment
            // leaves both values empty and shows the start of the game.
            if (at.step >= 1 && at.step - 1 < segments.size()) {
                const WalkSegment& s = segments[at.step - 1];
                // Two nodes make one press, however many moves lie between the two positions.
                const game::NodeKey nodes[] = {demo.node_at(s.from), demo.node_at(s.to)};
                press = press_schedule(nodes, at.fraction);
                action = s.action;
            }
            const game::NodeKey shown = press ? press->node : demo.node_at(0);
            h = main_index(demo, shown);
            drawn = {f, shown};
            paint_board(x0y0, {x0y0.x + side, x0y0.y + side}, demo, shown, env,
                        {.candidates = true, .loss_dots = true, .next_move = true});
            // The chart covers the upper 68% of the board's height; 84% is the middle of the band
            // left under it, where the key cap goes.
            if (action)
                action_key(*ImGui::GetWindowDrawList(), (x0y0.x + side + 12 + x1y1.x) / 2,
                           x0y0.y + 0.84F * side - 8, env, *action, press->down);
        });
    const kit::Frame& f = drawn.frame;
    // The same sum as inside the callback. The two have to agree, or the chart would overlap the
    // board or drift away from it.
    const float side = f.inner_max.y - 40 - f.inner_min.y;
    (void)chart_scene({f.inner_min.x + side + 12, f.inner_min.y},
                      {f.inner_max.x, f.inner_min.y + 0.68F * side}, ImGui::GetID("walk-chart"),
                      series, env, h);
    controls_under(drawn, "walk-controls", env, demo, series, false);
}

void autoplay_figure(const FigureEnv& env, DemoStore& store) {
    const std::vector<std::string> captions = autoplay_captions(env);
    // Looks at the first binding of the command only, and also needs its shortcut to have a text
    // on this platform. If either is missing, the script runs without a key cap.
    bool has_key = false;
    if (env.keymap != nullptr) {
        const auto& bindings = env.keymap->bindings;
        const auto first = std::find_if(bindings.begin(), bindings.end(), [](const auto& b) {
            return b.action == Action::ToggleAutoplay;
        });
        has_key = first != bindings.end() &&
                  !input::keymap::format_shortcut(first->chord, env.apple_keys).empty();
    }
    auto found = store.get_or_build<ScriptState>(key_of(NavigateFigure::Autoplay, "autoplay-kept"));
    const demo::Demo& demo = found.demo;
    const chart::ChartSeries& series =
        chart_series(found.state.series, demo, env.mistake_classes, *env.settings);
    Drawn drawn{};
    // Carried out of the callback so that the controls row, drawn later, lights its button in step
    // with the script.
    bool lit = false;
    kit::animated_figure(
        store, key_of(NavigateFigure::Autoplay, "autoplay"), AUTOPLAY_HEIGHT, captions.size(),
        captions, [&](const anim::StepAt& at, const kit::Frame& f) {
            const AutoplayFrame a = autoplay_frame(at.step, at.fraction, has_key, last_index(demo));
            lit = a.lit;
            const game::NodeKey shown = demo.node_at(a.index);
            drawn = {f, shown};
            (void)board_and_key(f, 40, demo, shown, env, {.loss_dots = true}, a.key, a.down);
        });
    controls_under(drawn, "autoplay-controls", env, demo, series, lit);
}

// ---- the live figures ----

void try_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<TryState>(key_of(NavigateFigure::Try, "try"));
    TryState& state = found.state;
    const demo::Demo& demo = found.demo;
    // Only on the first frame; after that the store keeps the node the reader chose.
    if (!state.node)
        state.node = demo.node_at(16);
    const kit::Frame f = kit::begin_frame(TRY_HEIGHT);
    const ImVec2 board_max{f.inner_max.x, f.inner_max.y - 64};
    paint_board(f.inner_min, board_max, demo, *state.node, env, {.letters = true});
    move_label(*ImGui::GetWindowDrawList(), f.inner_min, demo.game, *state.node);
    kit::end_frame();
    // The board has been painted by now, so a click in the tree shows on it from the next frame.
    if (const auto went =
            tree_strip({f.inner_min.x, f.inner_max.y - 58}, f.inner_max, ImGui::GetID("try-tree"),
                       demo, env, state.layout, {*state.node, {}, std::nullopt}))
        state.node = *went;
    app::board::figure_caption(i18n::tr("help-navigate-try-caption"));
}

void find_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<FindState>(key_of(NavigateFigure::Find, "find"));
    FindState& state = found.state;
    const demo::Demo& demo = found.demo;
    if (!state.node)
        state.node = demo.game.main_line().back();
    // The layout comes before the search because its cells give the order in which the matches are
    // listed.
    const tree::TreeLayout& laid = tree_layout(state.layout, demo, *state.node);
    std::vector<game::NodeKey> order;
    order.reserve(laid.grid.cells.size());
    for (const tree::TreeCell& c : laid.grid.cells)
        order.push_back(c.node);
    // The figure's record never changes: only a new query computes the matches again.
    app::search::refresh_matches(state.search, demo.game, order, 0);

    const kit::Frame f = kit::begin_frame(FIND_HEIGHT);
    // The find row lies on the frame: its box and buttons take the pointer first.
    ImGui::SetItemAllowOverlap();
    const ImVec2 x0y0 = f.inner_min;
    const ImVec2 x1y1 = f.inner_max;
    // Leaves 40 points above the board for the find row, which lies over the same frame.
    const ImVec2 board_min{x0y0.x, x0y0.y + 40};
    paint_board(board_min, {x1y1.x, x1y1.y - 64}, demo, *state.node, env, {.letters = true});
    move_label(*ImGui::GetWindowDrawList(), board_min, demo.game, *state.node);
    kit::end_frame();

    // The find row: the application's own, on the figure's search.
    const ImVec2 row_min{x1y1.x - 330, x0y0.y - 6};
    const ImVec2 row_max{x1y1.x, x0y0.y + 40};
    const settings_sync::ThemeChrome chrome = settings_sync::chrome_in_force();
    in_region(row_min, row_max, [&] {
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        const ImVec2 pad{6, 6};
        // The box follows the height of the text field and not the region, so it still fits when
        // the interface font changes. It is painted first, since the widgets must lie on top of
        // it.
        const float height = ImGui::GetFrameHeight() + 2 * pad.y;
        painter.AddRectFilled(row_min, {row_max.x, row_min.y + height}, ui::to_draw(chrome.raised),
                              6);
        painter.AddRect(row_min, {row_max.x, row_min.y + height},
                        ui::to_draw(ui::scaled(chrome.accent, 0.5F)), 6);
        ImGui::SetCursorScreenPos({row_min.x + pad.x, row_min.y + pad.y});
        ImGui::PushID("find-row");
        const find_bar::FindBarResponse r = find_bar::row(state.search);
        ImGui::PopID();
        // The tree strip below uses the new node in this same frame, while the board, painted
        // earlier, follows in the next.
        if (r.go_to)
            state.node = *r.go_to;
        // Closing empties the box; the figure's row stays.
        if (r.close)
            state.search.query.clear();
    });
    // The index is tested against the list, so with no matches, or with an index past a list that
    // has become shorter, no match is picked out.
    const std::optional<game::NodeKey> current_match =
        state.search.index < state.search.matches.size()
            ? std::optional(state.search.matches[state.search.index])
            : std::nullopt;
    if (const auto went =
            tree_strip({x0y0.x, x1y1.y - 58}, x1y1, ImGui::GetID("find-tree"), demo, env,
                       state.layout, {*state.node, state.search.matches, current_match}))
        state.node = *went;
    app::board::figure_caption(i18n::tr("help-navigate-find-caption"));
}

}  // namespace

// The captions as the figures draw them, with the reader's own keys. They come from the same
// functions as the drawing, so the two cannot differ for the same environment.
std::vector<std::string> shown_captions(std::uint8_t index,
                                        const FigureEnv& env,
                                        DemoStore& store) {
    if (index >= FIGURE_COUNT)
        return {};
    switch (static_cast<NavigateFigure>(index)) {
        case NavigateFigure::Stepping:
            return stepping_captions(env);
        case NavigateFigure::Line:
            return line_captions(keys_of(env));
        case NavigateFigure::Keys:
            return keys_captions(env);
        case NavigateFigure::Walk: {
            // A cache for this call alone, so the series is collected each time. The reference
            // into it is good until the return, and the captions are strings of their own.
            SeriesCache cache;
            const chart::ChartSeries& series =
                chart_series(cache, store.demo_only(), env.mistake_classes, *env.settings);
            const std::vector<std::size_t> findings = finding_moves(series, 0, series.size());
            return walk_captions(env, series, walk_script(findings));
        }
        case NavigateFigure::Autoplay:
            return autoplay_captions(env);
        // These two captions name no key or setting, so the list made without an environment is
        // the same.
        case NavigateFigure::Try:
        case NavigateFigure::Find:
            return captions(index);
    }
    return {};
}

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    if (index >= FIGURE_COUNT) {
        figure_to_come(index, env, store);
        return;
    }
    switch (static_cast<NavigateFigure>(index)) {
        case NavigateFigure::Stepping:
            stepping_figure(env, store);
            return;
        case NavigateFigure::Line:
            key_scene(env, store, NavigateFigure::Line, "line", line_captions(keys_of(env)),
                      [](const demo::Demo& demo, TreeLayoutCache&) { return line_steps(demo); });
            return;
        case NavigateFigure::Keys:
            key_scene(env, store, NavigateFigure::Keys, "keys", keys_captions(env),
                      [](const demo::Demo& demo, TreeLayoutCache& layout) {
                          // `key_scene` fills the layout before it calls this function, so the
                          // dereference has a value to read.
                          return keys_steps(demo, layout.tree.layout->grid.cells);
                      });
            return;
        case NavigateFigure::Try:
            try_figure(env, store);
            return;
        case NavigateFigure::Walk:
            walk_figure(env, store);
            return;
        case NavigateFigure::Autoplay:
            autoplay_figure(env, store);
            return;
        case NavigateFigure::Find:
            find_figure(env, store);
            return;
    }
}

// The captions without an environment or a demo: commands appear under their menu labels. The
// segments of Walk depend on the findings and the start text of Autoplay on the interval setting,
// so those two figures return only the texts that need neither.
std::vector<std::string> captions(std::uint8_t index) {
    if (index >= FIGURE_COUNT)
        return {};
    const std::function<std::string(Action)> label = [](Action a) {
        return menu_label(a);
    };
    switch (static_cast<NavigateFigure>(index)) {
        case NavigateFigure::Stepping:
            return stepping_texts(label);
        case NavigateFigure::Line:
            return line_captions(label);
        case NavigateFigure::Keys:
            return keys_texts(label);
        case NavigateFigure::Try:
            return {i18n::tr("help-navigate-try-caption")};
        case NavigateFigure::Walk:
            return {i18n::tr("help-navigate-walk-intro")};
        case NavigateFigure::Autoplay:
            return {i18n::tr("help-navigate-autoplay-stop"),
                    i18n::tr("help-navigate-autoplay-end")};
        case NavigateFigure::Find:
            return {i18n::tr("help-navigate-find-caption")};
    }
    return {};
}

}  // namespace moriv::app::help::examples::navigate
