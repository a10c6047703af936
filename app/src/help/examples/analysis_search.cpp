// The analysis chapter's figures of the engine's search: where it goes when a game is open,
// the four analysis modes run from the menu bar, and Verify Findings filling the chart's marks.
#include <algorithm>
#include <cmath>
#include <limits>

#include <imgui.h>

#include "board/paint.h"
#include "help/examples/analysis.h"
#include "help/examples/analysis_parts.h"
#include "help/examples/anim.h"
#include "help/examples/board_views.h"
#include "help/examples/controls.h"
#include "help/examples/data.h"
#include "help/examples/kit.h"
#include "help/examples/navigate.h"
#include "help/examples/regions.h"
#include "i18n/i18n.h"
#include "input/menus.h"
#include "panels/engine_status/panel.h"
#include "panels/menu_bar/menu_bar.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"

namespace moriv::app::help::examples::analysis {

namespace rv = moriv::review;
namespace chart = app::panels::chart;
using input::actions::Action;

namespace {

// Draws three animated figures, each by turning the clock's step and fraction into a small state
// (SpreadAt, ModesAt or VerifyAt), deriving visit counts, candidates or chart marks from it, and
// painting them in the frame callback. That state is worked out anew from the time in each frame,
// so pausing or stepping back shows the same picture. The demo's analyses and the cached chart
// series are shared, so the helpers edit copies of them. draw_search_figure picks the figure; the
// functions below it hold the timing and the arithmetic and draw nothing. The times in those
// functions are tied to the pointer and key presses the figures draw, so change them together.
constexpr std::uint32_t STAGGER_STEP = 0x9E3779B1U;
// The seed of the quick searches' scattered moments.
constexpr std::uint32_t SPREAD_SEED = 0x538453D7U;
// The main-line index of the position the modes figure shows. modes_figure and modes_analysis both
// look their node up through it, so the board asks for the same node the edited analysis was built
// for.
constexpr std::size_t MODES_NODE = 14;
// How many points worse each Find Alternatives pass's move and each move Equalize Visits adds
// is for the player to move.
constexpr double ALTERNATIVE_OFFSETS[] = {2.6, 5.1, 1.4, 8.2};
// modes_analysis reads four entries of the list above and five of this one, with those counts
// written out as literals in its loops; change a list's length and its loop together.
constexpr double EQUALIZE_OFFSETS[] = {3.3, 6.4, 11.0, 4.2, 14.5};

// The theme's bar and chart colours under the menu bar and behind a visits panel.
ImU32 mock_bar_fill() {
    return ImGui::GetColorU32(ImGuiCol_MenuBarBg);
}

ImU32 visits_panel_fill() {
    return ui::to_draw(settings_sync::chrome_in_force().sunken);
}

// The progress strip across the top of a figure; its wash holds with the figure.
void search_strip(ImVec2 min,
                  ImVec2 max,
                  bool running,
                  float fraction,
                  const FigureEnv& env,
                  DemoStore& store,
                  FigureKey id,
                  bool hovered) {
    const bool moving = !hovered && !store.clock(id).paused;
    progress_strip(min, max, running, fraction, *env.settings, moving ? &store : nullptr);
}

// A move added to an analysis copy: played alone, ranked after the engine's own, `offset`
// points worse than the position for the player to move.
rv::Candidate mode_added_move(game::Point p, double lead, double offset, std::uint32_t visits) {
    // The offset arrives already signed for the side to move. The win rate is derived from the
    // shifted lead, so the two numbers shown for the move agree.
    rv::Candidate c;
    c.mv = game::Vertex::at(p);
    c.pv = {c.mv};
    c.prior = 0.01;
    c.visits = visits;
    c.order = rv::UNRANKED;
    c.score_lead = lead + offset;
    c.winrate = demo::win_rate_of_lead(c.score_lead);
    return c;
}

// ---- Where the search goes.

void spread_figure(const FigureEnv& env, DemoStore& store) {
    const std::vector<std::string> texts = spread_captions();
    const FigureKey id = analysis_key(AnalysisFigure::Spread, "spread");
    auto found = store.get_or_build<navigate::SeriesCache>(id);
    const demo::Demo& demo = found.demo;
    // A reference into the cached state, shared by all frames. spread_series copies it before
    // blanking anything.
    const chart::ChartSeries& full =
        navigate::chart_series(found.state, demo, env.mistake_classes, *env.settings);
    const Budgets b = budgets(env.settings->engine);
    const std::size_t w = demo.main_line.size();
    kit::animated_figure(
        store, id, SPREAD_HEIGHT, texts.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const float left = f.inner_min.x;
            const float top = f.inner_min.y;
            const float right = f.inner_max.x;
            const float bottom = f.inner_max.y;
            // Step and fraction join into one time measured in steps: step 2 at fraction 0.15 is
            // 2.15, the moment the second deep search starts in spread_at.
            const SpreadAt now = spread_at(static_cast<float>(at.step) + at.fraction);
            const std::vector<float> visits = spread_visits(now, b, w);
            const SearchCount count = spread_searches(now, visits);
            search_strip({left, top}, {right, top + 3}, count.done < count.total,
                         static_cast<float>(count.done) /
                             static_cast<float>(std::max<std::size_t>(count.total, 1)),
                         env, store, id, f.hovered);

            const float side = bottom - (top + 8);
            const std::size_t c = spread_current(now);
            const game::NodeKey node = demo.node_at(c);
            // The current index is a fixed constant, so a main line too short to hold it counts as
            // zero visits. The map then stays empty and the board is given no analysis.
            const float shown = c < visits.size() ? visits[c] : 0;
            const std::uint32_t v = held_visits(shown);
            rv::Analyses map;
            if (v > 0) {
                map = single_node(demo, node);
                if (rv::NodeAnalysis* a = map.empty() ? nullptr : &map.begin()->second) {
                    // The stored visits are scaled so that they add up to about the count shown
                    // now: with 400 stored and 100 shown, a candidate's 40 visits become 10. Each
                    // candidate is rounded by itself, so their sum can miss the count slightly;
                    // the root is therefore set to it directly.
                    double sum = 0;
                    for (const auto& [mv, cand] : a->candidates)
                        sum += cand.visits;
                    // Keeps the division below defined when no candidate has a visit.
                    if (sum == 0)
                        sum = 1;
                    for (auto& [mv, cand] : a->candidates)
                        cand.visits = scaled_visits(v / sum, cand.visits);
                    if (a->root)
                        a->root->visits = v;
                }
            }
            (void)board::figure_board({left, top + 8}, {left + side, bottom}, demo.game, map, node,
                                      env, true, true);

            const float x0 = left + side + 12;
            // In a narrow frame the square board takes the whole width, and the figure ends with
            // the board alone.
            if (x0 >= right)
                return;
            (void)chart_scene({x0, top + 8}, {right, top + 158}, ImGui::GetID("chart"),
                              spread_series(full, visits), env, c,
                              marked_moves(now, visits, demo.main_line), false);

            const float y = top + 170;
            const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
            kit::text_at(painter, 11.5F, {x0, y}, text, i18n::tr("help-analysis-fig-depth"), 0, 0);
            kit::text_at(painter, 11.5F, {right, y}, accent_colour(),
                         i18n::tr("help-analysis-fig-visits", {{"visits", std::round(shown)}}), 1,
                         0);
            const float base = y + 70;
            const float tall = 52;
            painter.AddRectFilled({x0, y + 18}, {right, base}, visits_panel_fill(), 2);
            const float max = static_cast<float>(b.max);
            const float slot = (right - x0) / static_cast<float>(std::max<std::size_t>(w, 1));
            // Bar heights follow the square root of the share of the full budget, so that the
            // quick searches stay visible beside the deep ones: a hundredth of the budget gives a
            // bar of 5.2 points out of 52, where a linear scale would give about half a point.
            for (std::size_t i = 0; i < visits.size(); ++i) {
                const float cx = x0 + (static_cast<float>(i) + 0.5F) * slot;
                const float q = std::clamp(visits[i] / max, 0.0F, 1.0F);
                if (q > 0)
                    painter.AddRectFilled({cx - 0.32F * slot, base - tall * std::sqrt(q)},
                                          {cx + 0.32F * slot, base},
                                          i == c ? accent_colour() : BAR_COLOUR, 1);
                if (i == c)
                    painter.AddTriangleFilled({cx, base + 2}, {cx - 4, base + 8},
                                              {cx + 4, base + 8}, accent_colour());
            }
            // The level of the quick budget goes through the same square root as the bars, so a
            // bar holding exactly that budget ends on the line. The full budget's line needs no
            // root, as its share is 1.
            dashed_line(painter, x0, right,
                        base - tall * std::sqrt(static_cast<float>(b.fast) / max), text);
            dashed_line(painter, x0, right, base - tall, text);
            const auto budget = [&](const char* name, std::uint32_t n) {
                return i18n::tr("help-analysis-fig-budget",
                                {{"name", i18n::tr(name)}, {"visits", static_cast<double>(n)}});
            };
            kit::text_at(painter, 11, {x0, base + 12}, text,
                         budget("settings-budget-fast-visits", b.fast), 0, 0);
            kit::text_at(painter, 11, {right, base + 12}, text,
                         budget("settings-budget-max-visits", b.max), 1, 0);
        });
}

// ---- The analysis modes.

void modes_figure(const FigureEnv& env, DemoStore& store) {
    const std::vector<ModeStep> steps = mode_steps();
    std::vector<std::string> texts;
    for (const ModeStep& s : steps)
        texts.push_back(s.caption);
    const FigureKey id = analysis_key(AnalysisFigure::Modes, "modes");
    const demo::Demo& demo = store.demo_only();
    kit::animated_figure(
        store, id, MODES_HEIGHT, texts.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const float left = f.inner_min.x;
            const float top = f.inner_min.y;
            const float right = f.inner_max.x;
            const float bottom = f.inner_max.y;
            const float cx = (left + right) / 2;
            const float cy = top + 15;
            const ModesAt now = modes_at(at.step, at.fraction);
            const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);

            painter.AddRectFilled({left, top}, {right, top + 30}, mock_bar_fill(), 4);
            float x = left + 10;
            for (const auto& menu : input::menus::MENUS) {
                const std::string title = app::panels::menu_bar::menu_title_text(menu.title);
                // CalcTextSize measures at the current font size while the title is drawn at 12,
                // so the width is scaled: 40 points measured at size 16 become 30.
                const float width = ImGui::CalcTextSize(title.c_str()).x *
                                    (12 / std::max(ImGui::GetFontSize(), 1.0F));
                // Titles stop 80 points left of the centre, which keeps them clear of the mode
                // icons that begin at 59.
                if (x + width > cx - 80)
                    break;
                kit::text_at(painter, 12, {x, cy}, text, title, 0, 0.5F);
                x += width + 12;
            }

            // The mode icons, each button's centre kept for the pointer.
            std::array<std::optional<ImVec2>, MODE_BAR.size()> centres;
            ImGui::SetCursorScreenPos({cx - 59, cy - 11});
            ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {2, 2});
            for (std::size_t i = 0; i < MODE_BAR.size(); ++i) {
                if (!command_toggle(MODE_BAR[i], now.lit == MODE_BAR[i], 22))
                    continue;
                // The rectangle belongs to the last item submitted, so it must be read right after
                // the button. A command without an icon has skipped this part and keeps an empty
                // centre, for which centre_of has a fallback.
                const ImVec2 lo = ImGui::GetItemRectMin();
                const ImVec2 hi = ImGui::GetItemRectMax();
                centres[i] = ImVec2{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
                ImGui::SameLine();
            }
            // Ends the row that the last SameLine left open, before the cursor is placed
            // elsewhere.
            ImGui::NewLine();
            ImGui::PopStyleVar();
            ImGui::SetCursorScreenPos({right - 30, top + 4});
            bool spins = false;
            (void)app::panels::engine_status::show(
                {std::nullopt, app::panels::engine_status::Progress::None, 0,
                 app::panels::engine_status::Tone::Ready},
                spins);
            // The strip stays at full length while a mode is lit and stops running once Stop has
            // put the light out.
            search_strip({left, top + 30}, {right, top + 33}, now.lit.has_value(), 1.0F, env, store,
                         id, f.hovered);

            const float side = bottom - (top + 43);
            const rv::Analyses map = modes_analysis(demo, now);
            const game::NodeKey node = demo.node_at(MODES_NODE);
            (void)board::figure_board({right - side, top + 43}, {right, bottom}, demo.game, map,
                                      node, env, true, true);

            // The card of the command being shown, over the window's own fill.
            const Action shown = steps[std::min(at.step, steps.size() - 1)].action;
            const ImVec2 card_min{left + 4, top + 47};
            const ImVec2 card_max{right - side - 16, bottom - 34};
            // The card is left out when the board leaves it 40 points of width or less. The 34
            // points kept free under it hold the visit count.
            if (card_max.x - card_min.x > 40 && card_max.y > card_min.y) {
                painter.AddRectFilled(card_min, card_max, ImGui::GetColorU32(ImGuiCol_WindowBg),
                                      ImGui::GetStyle().WindowRounding);
                painter.AddRect(card_min, card_max, ImGui::GetColorU32(ImGuiCol_Border),
                                ImGui::GetStyle().WindowRounding);
                // The texts are translated and can be of any length; the clip keeps a long
                // description from running over the visit count or the board.
                ImGui::PushClipRect(card_min, card_max, true);
                ImGui::SetCursorScreenPos({card_min.x + 8, card_min.y + 6});
                ImGui::BeginGroup();
                const auto [label, description] = input::actions::texts(shown);
                shortcut_card(card_max.x - card_min.x - 8, label, description, env, shown);
                ImGui::EndGroup();
                ImGui::PopClipRect();
            }
            // The count is read from the edited copy, so it grows with the mode being shown. It is
            // 0 when the demo has no analysis or no root entry for the node.
            const rv::NodeAnalysis* a = rv::analysis_of(map, node);
            const std::uint32_t root = a != nullptr && a->root ? a->root->visits : 0;
            kit::text_at(
                painter, 20, {left + 8, bottom - 4}, text,
                i18n::tr("help-analysis-fig-visits", {{"visits", static_cast<double>(root)}}), 0,
                1);

            // The pointer goes from the last command clicked to this step's and clicks it.
            const auto centre_of = [&](Action action) {
                // A button that was not drawn has no centre; the pointer then goes to the middle
                // of the bar.
                for (std::size_t i = 0; i < MODE_BAR.size(); ++i)
                    if (MODE_BAR[i] == action && centres[i])
                        return *centres[i];
                return ImVec2{cx, cy};
            };
            // The first step has no earlier command, so the pointer starts 60 points below the
            // middle of the bar.
            const ImVec2 from =
                at.step == 0 ? ImVec2{cx, cy + 60} : centre_of(steps[at.step - 1].action);
            const ImVec2 to = centre_of(shown);
            // The pointer reaches the button at fraction 0.2 and is pressed until 0.3. modes_at
            // changes the lit button at 0.25, in the middle of that press; moving one of these
            // times alone would separate the click from its effect.
            const ImVec2 p = lerp(from, to, ease(at.fraction / 0.2F));
            anim::draw_pointer(painter, p.x + 2, p.y + 4, at.fraction > 0.2F && at.fraction < 0.3F);
        });
}

// ---- Verify findings.

void verify_figure(const FigureEnv& env, DemoStore& store) {
    const std::vector<std::string> texts = verify_captions(env);
    const std::string key = navigate::key_text(env, Action::VerifyFindings);
    const FigureKey id = analysis_key(AnalysisFigure::Verify, "verify");
    auto found = store.get_or_build<navigate::SeriesCache>(id);
    const chart::ChartSeries& full =
        navigate::chart_series(found.state, found.demo, env.mistake_classes, *env.settings);
    kit::animated_figure(
        store, id, VERIFY_HEIGHT, texts.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const float left = f.inner_min.x;
            const float top = f.inner_min.y;
            const float right = f.inner_max.x;
            const float bottom = f.inner_max.y;
            // Returns a copy of the series with its marks set for this moment, so the cached one
            // keeps its own marks.
            const VerifyAt now = verify_at(full, static_cast<float>(at.step) + at.fraction);
            search_strip({left, top}, {right, top + 3}, now.running, now.fraction, env, store, id,
                         f.hovered);
            (void)chart_scene({left, top + 36}, {right, bottom}, ImGui::GetID("chart"), now.series,
                              env, 0, now.searching, false);
            ImGui::SetCursorScreenPos({right - 72, top + 6});
            command_toggle(Action::VerifyFindings, false, 24);
            // The key shows only in the second step and is held down for its first quarter, from
            // time 1.0 to 1.25. verify_at starts the search at 1.25, as the key is released.
            if (at.step == 1)
                anim::draw_key_cap(*ImGui::GetWindowDrawList(), right - 108, top + 18, key.c_str(),
                                   at.fraction < 0.25F);
        });
}

}  // namespace

// A figure other than these three draws nothing here.
void draw_search_figure(AnalysisFigure figure, const FigureEnv& env, DemoStore& store) {
    switch (figure) {
        case AnalysisFigure::Spread:
            spread_figure(env, store);
            return;
        case AnalysisFigure::Modes:
            modes_figure(env, store);
            return;
        case AnalysisFigure::Verify:
            verify_figure(env, store);
            return;
        default:
            return;
    }
}

// ---- Shared pieces.

rv::Analyses single_node(const demo::Demo& demo, game::NodeKey node) {
    // The result is a copy, so callers can change visits freely while the demo's analyses stay as
    // they are. It is empty when the node has no stored analysis, and both callers test for that
    // before taking its first entry.
    rv::Analyses out;
    if (const rv::NodeAnalysis* stored = rv::analysis_of(demo.analyses, node))
        rv::analysis_entry(out, node) = *stored;
    return out;
}

// Turns any computed count into one an unsigned 32-bit field can hold: 2.5 becomes 3, -4 becomes 0
// and 5e9 becomes 4294967295. The range is limited before the cast because converting a
// floating-point value outside the target's range is undefined in C++.
std::uint32_t held_visits(double visits) {
    const double v = std::round(visits);
    // Must come before the clamp: comparisons with NaN are false, so std::clamp would hand it
    // through to the cast.
    if (std::isnan(v))
        return 0;
    return static_cast<std::uint32_t>(
        std::clamp(v, 0.0, static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
}

// Rounds to the nearest count and does not cut off: 0.25 of 70 visits is 17.5 and gives 18.
std::uint32_t scaled_visits(double factor, std::uint32_t visits) {
    return held_visits(factor * visits);
}

// ---- Where the search goes.

std::vector<std::string> spread_captions() {
    // These four captions make the four steps that the times in spread_at refer to; adding or
    // reordering one shifts the pictures against the texts.
    return {i18n::tr("help-analysis-spread-open"), i18n::tr("help-analysis-spread-line"),
            i18n::tr("help-analysis-spread-move"), i18n::tr("help-analysis-spread-done")};
}

SpreadAt spread_at(float t) {
    return {t, t >= 2.1F, ease((t - 0.05F) / 1.5F), ease((t - 2.15F) / 1.1F)};
}

std::size_t spread_current(const SpreadAt& at) {
    return at.moved ? SPREAD_SECOND : SPREAD_FIRST;
}

// Gives the visits of each main-line position at this moment, by index. The opened position climbs
// straight to the full budget; the others jump from 0 to the quick budget at scattered moments,
// and the one moved to then climbs further.
std::vector<float> spread_visits(const SpreadAt& at, const Budgets& b, std::size_t w) {
    const auto fast = static_cast<float>(b.fast);
    const auto max = static_cast<float>(b.max);
    std::vector<float> out(w, 0);
    for (std::size_t i = 0; i < w; ++i) {
        float& v = out[i];
        if (i == SPREAD_FIRST) {
            v = max * at.open;
        } else {
            // The seed depends only on the index, so a position's moment is the same in each
            // frame; a random draw per frame would make the bars flicker. The unsigned product may
            // wrap, which is well defined. A stagger value of 500 gives a due time of 0.3 + 1.4 *
            // 0.5 = 1.0.
            const auto seed = SPREAD_SEED + static_cast<std::uint32_t>(i) * STAGGER_STEP;
            const float due = 0.3F + 1.4F * static_cast<float>(stagger(seed)) / 1000;
            v = at.t >= due ? fast : 0;
        }
        if (i == SPREAD_SECOND && at.moved) {
            // The deep search starts from the quick budget, so the bar continues from its present
            // height. The maximum below keeps it from sinking when the full budget is set lower
            // than the quick one.
            const float deep = fast + (max - fast) * at.deep;
            if (!std::isnan(deep))
                v = std::max(v, deep);
        }
    }
    return out;
}

// Counts finished searches for the strip. A quick search is finished as soon as it has a visit, a
// deep one only when its progress reaches 1. The move adds a search to the total: on a line of 20
// positions, all searched, the count goes from 20 of 20 to 20 of 21 when it is played, and the
// strip runs again until the deep search ends.
SearchCount spread_searches(const SpreadAt& at, const std::vector<float>& visits) {
    SearchCount out;
    for (std::size_t i = 0; i < visits.size(); ++i)
        out.done += i != SPREAD_FIRST && visits[i] >= 1 ? 1 : 0;
    out.done += at.open >= 1 ? 1 : 0;
    out.done += at.moved && at.deep >= 1 ? 1 : 0;
    out.total = visits.size() + (at.moved ? 1 : 0);
    return out;
}

std::unordered_set<game::NodeKey> marked_moves(const SpreadAt& at,
                                               const std::vector<float>& visits,
                                               std::span<const game::NodeKey> line) {
    std::unordered_set<game::NodeKey> out;
    // The fixed step indices can lie beyond a short main line; those are passed over.
    const auto mark = [&](std::size_t i) {
        if (i < line.size())
            out.insert(line[i]);
    };
    if (at.moved && at.deep < 1)
        mark(SPREAD_SECOND);
    if (at.open < 1 && at.t > 0.05F)
        mark(SPREAD_FIRST);
    // Positions still waiting are marked too, once the search has begun. The opened position can
    // come up here and above; the set keeps it once.
    for (std::size_t i = 0; i < visits.size(); ++i)
        if (visits[i] < 1 && at.t > 0.05F)
            mark(i);
    return out;
}

chart::ChartSeries spread_series(const chart::ChartSeries& series,
                                 const std::vector<float>& visits) {
    chart::ChartSeries out = series;
    const std::size_t n = std::min(out.size(), visits.size());
    // Starts false when the visits cover fewer entries than the series, so a partly covered series
    // never counts as fully searched.
    bool all = n == out.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool unsearched = visits[i] < 1;
        all = all && !unsearched;
        if (unsearched) {
            out.score[i].reset();
            out.winrate[i].reset();
            out.score_stdev[i].reset();
            out.areas[i].reset();
            out.black_area[i].reset();
        }
        // A loss compares a position with the one before it, so both need a search, and the first
        // entry has none to compare with. Visits of 800, 0, 50, 50 clear the losses at 0, 1 and 2
        // and keep only the one at 3, though position 2 keeps its score.
        if (unsearched || i == 0 || visits[i - 1] < 1) {
            out.losses[i].reset();
            out.classes[i].reset();
            out.marks[i] = chart::ChartMark{};
        }
    }
    // Every loss so far rests on the quick pass.
    for (chart::ChartMark& m : out.marks)
        if (m.player != chart::NO_PLAYER)
            m.hollow = true;
    // The decided data is kept only once the whole line has been searched.
    if (!all)
        out.decided.clear();
    return out;
}

// ---- The analysis modes.

std::vector<ModeStep> mode_steps() {
    return {{Action::Deeper, i18n::tr("help-analysis-modes-fig-deeper")},
            {Action::Alternatives, i18n::tr("help-analysis-modes-fig-alternatives")},
            {Action::Equalize, i18n::tr("help-analysis-modes-fig-equalize")},
            {Action::StopAll, i18n::tr("help-analysis-modes-fig-stop")}};
}

ModesAt modes_at(std::size_t step, float fraction) {
    // Must list the commands in the order of mode_steps: the lit button comes from this list, the
    // card and the pointer from that one.
    const std::vector<Action> order{Action::Deeper, Action::Alternatives, Action::Equalize,
                                    Action::StopAll};
    const std::size_t s = std::min<std::size_t>(step, order.size() - 1);
    // Until the click at a quarter of the step, the state is what the step before left behind.
    // Each case below therefore starts from the previous case's end values: factor 6, then 4
    // passes, then share 1.
    const bool clicked = fraction >= 0.25F;
    ModesAt out;
    if (clicked)
        out.lit = order[s];
    else if (s > 0)
        out.lit = order[s - 1];
    // Stop is no mode and lights no button. In the last step Equalize stays lit up to the click,
    // and nothing is lit after it.
    if (out.lit == Action::StopAll)
        out.lit.reset();
    // Progress runs from fraction 0.25 to 0.95 and then holds, so the finished state can be seen
    // before the next step.
    const float p = std::clamp((fraction - 0.25F) / 0.7F, 0.0F, 1.0F);
    switch (s) {
        case 0:
            out.factor = clicked ? 1 + 5 * p : 1;
            break;
        case 1:
            out.factor = 6;
            // Whole passes only: at progress 0.5 two moves have been added, and the fourth comes
            // when progress reaches 1.
            out.passes = clicked ? static_cast<std::uint32_t>(std::floor(4 * p)) : 0;
            break;
        case 2:
            out.factor = 6;
            out.passes = 4;
            out.share = clicked ? p : 0;
            break;
        default:
            out.factor = 6;
            out.passes = 4;
            out.share = 1;
            break;
    }
    return out;
}

// Lists the empty points off the board's edge that are not candidates yet. modes_analysis picks
// from it by index, so the order has to be the same in each frame, or the added moves would jump
// about the board.
std::vector<game::Point> free_points(const game::Board& position,
                                     const rv::NodeAnalysis& analysis) {
    std::vector<game::Point> out;
    for (int y = 1; y + 1 < position.height(); ++y) {
        for (int x = 1; x + 1 < position.width(); ++x) {
            const game::Point p{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
            if (position.at(p) == 0 && analysis.candidates.count(game::Vertex::at(p)) == 0)
                out.push_back(p);
        }
    }
    hashed_point_order(out);
    return out;
}

// Replays the modes on a fresh copy in the order they were clicked: Deeper scales the visits,
// Alternatives and Equalize add moves, and Equalize then levels all counts. The order matters,
// since scaling after the additions would multiply the added moves' visits as well.
rv::Analyses modes_analysis(const demo::Demo& demo, const ModesAt& at) {
    const game::NodeKey node = demo.node_at(MODES_NODE);
    rv::Analyses out = single_node(demo, node);
    if (out.empty())
        return out;
    rv::NodeAnalysis& a = out.begin()->second;
    const auto position = demo.game.position(node);
    // Taken before any move is added, so the indices hold for the whole function: 0 to 3 serve
    // Alternatives and 4 to 8 Equalize. Where a nearly full board offers fewer points, the missing
    // moves are skipped.
    const std::vector<game::Point> free = free_points(*position, a);
    for (auto& [mv, c] : a.candidates)
        c.visits = scaled_visits(at.factor, c.visits);
    const double lead = a.root ? a.root->score_lead : 0.0;
    // Leads count in Black's favour, so a worse move lowers the lead with Black to play and raises
    // it with White to play. From a lead of 3.0, an offset of 2.6 gives 0.4 for Black and 5.6 for
    // White.
    const double worse = demo.game.to_play(node) == game::Color::Black ? -1.0 : 1.0;
    const auto add = [&](std::size_t i, double offset, std::uint32_t visits) {
        if (i >= free.size())
            return;
        rv::Candidate c = mode_added_move(free[i], lead, worse * offset, visits);
        a.candidates[c.mv] = std::move(c);
    };
    for (std::size_t j = 0; j < std::min<std::size_t>(at.passes, 4); ++j)
        add(j, ALTERNATIVE_OFFSETS[j], 70);
    // The moves join one by one as the share grows: at 0.5, floor(2.5) gives two of the five.
    const auto joined = static_cast<std::size_t>(std::floor(5 * std::clamp(at.share, 0.0F, 1.0F)));
    for (std::size_t j = 0; j < std::min<std::size_t>(joined, 5); ++j)
        add(4 + j, EQUALIZE_OFFSETS[j], 1);
    // Each count moves from its own value towards 1.4 times the average, the total being summed
    // before any count changes. With 7000 visits on 10 moves the target is 980, so at share 0.5 a
    // move with 100 visits shows 490 + 50 = 540. At share 1 all moves are level.
    if (at.share > 0) {
        double total = 0;
        for (const auto& [mv, c] : a.candidates)
            total += c.visits;
        const double share =
            total / static_cast<double>(std::max<std::size_t>(a.candidates.size(), 1));
        const double e = at.share;
        for (auto& [mv, c] : a.candidates)
            c.visits = held_visits(e * 1.4 * share + (1 - e) * c.visits);
    }
    // Done last, so that the root agrees with the final counts. The sum is kept in 64 bits because
    // several 32-bit counts can exceed 32 bits together, and it is capped before it is stored.
    if (a.root) {
        std::uint64_t sum = 0;
        for (const auto& [mv, c] : a.candidates)
            sum += c.visits;
        a.root->visits = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
    }
    return out;
}

// ---- Verify findings.

std::vector<std::string> verify_captions(const FigureEnv& env) {
    // The second caption names the key through the same lookup as the key cap drawn in that step,
    // so a changed shortcut shows in both.
    return {i18n::tr("help-analysis-verify-fig-hollow"),
            i18n::tr("help-analysis-verify-fig-start",
                     {{"key", navigate::key_text(env, Action::VerifyFindings)}}),
            i18n::tr("help-analysis-verify-fig-fill"), i18n::tr("help-analysis-verify-fig-done")};
}

// A mark without a player is no finding. The indices come out in chart order, which is the order
// in which verify_at fills them.
std::vector<std::size_t> finding_indices(const chart::ChartSeries& series) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < series.marks.size(); ++i)
        if (series.marks[i].player != chart::NO_PLAYER)
            out.push_back(i);
    return out;
}

// Spreads the moments evenly from 1.6 to just under 3.1, however many findings there are: three
// are verified at 1.6, 2.1 and 2.6.
float verified_at(std::size_t j, std::size_t n) {
    return 1.6F + static_cast<float>(j) * (1.5F / static_cast<float>(std::max<std::size_t>(n, 1)));
}

VerifyAt verify_at(const chart::ChartSeries& series, float t) {
    VerifyAt out{series, {}, false, 0};
    const std::vector<std::size_t> findings = finding_indices(series);
    const std::size_t n = findings.size();
    std::size_t pending = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t v = findings[j];
        const bool waiting = t < verified_at(j, n);
        // Set both ways for each finding, so the picture depends on the time alone and not on how
        // the incoming series had its marks.
        out.series.marks[v].hollow = waiting;
        pending += waiting ? 1 : 0;
        // A loss rests on two positions, so the one before the finding is searched again with it,
        // unless the finding is the first entry.
        if (waiting && t >= 1.25F) {
            out.searching.insert(series.nodes[v]);
            if (v > 0)
                out.searching.insert(series.nodes[v - 1]);
        }
    }
    // The strip shows the share of findings already verified: with three of them at time 2.3, one
    // is pending and the fraction is about 0.67. Without findings, or after the last one, it does
    // not run.
    if (t >= 1.25F && n > 0 && pending > 0) {
        out.running = true;
        out.fraction = 1 - static_cast<float>(pending) / static_cast<float>(n);
    }
    return out;
}

}  // namespace moriv::app::help::examples::analysis
