#include "app/engine_status_ui.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/background.h"
#include "app/engine.h"
#include "app/events.h"
#include "app/opinion.h"
#include "app/setup_flow.h"
#include "app/training/app_training.h"
#include "app/windows/engine_window.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "panels/engine_status/panel.h"
#include "panels/engine_status/setup_texts.h"
#include "panels/engine_status/summary.h"
#include "platform/process_memory.h"
#include "ui/access.h"
#include "ui/ui_state.h"

namespace moriv::app::engine_status_ui {
namespace {

namespace es = panels::engine_status;
using Kind = es::BannerAction::Kind;

// Whether the state opens the popover by itself when the engine comes to it: an engine that
// stopped or failed, or the program the settings name gone missing. When none was ever set up
// (a first launch) the board's own overlay asks, or Set Up Analysis, not the popover as well.
bool opens_popover(const App& app, const engine::IndicatorState& state) {
    if (std::holds_alternative<engine::indicator::Absent>(state)) {
        const auto& named = app.shell.settings.engine.executable;
        return named && !named->empty();
    }
    return std::holds_alternative<engine::indicator::Restarting>(state) ||
           std::holds_alternative<engine::indicator::Failed>(state);
}

engine_stats::EngineCounters counters_of(const moriv::engine::EngineStats& s) {
    engine_stats::EngineCounters c;
    c.stdout_bytes = s.stdout_bytes;
    c.stdout_lines = s.stdout_lines;
    c.stdin_bytes = s.stdin_bytes;
    c.stdin_lines = s.stdin_lines;
    c.stderr_bytes = s.stderr_bytes;
    c.stderr_lines = s.stderr_lines;
    c.responses = s.responses;
    c.partial_responses = s.partial_responses;
    c.unparsed_lines = s.unparsed_lines;
    c.gap_total_us = s.gap_total_us;
    c.gap_count = s.gap_count;
    c.visits_searched = s.visits_searched;
    c.elapsed = s.elapsed;
    c.uptime = s.uptime;
    return c;
}

const moriv::engine::EngineBackend* running_engine(const App& app) {
    if (!app.work || !app.work->engine || !app.work->engine->engine)
        return nullptr;
    return app.work->engine->engine.get();
}

// Where the toolkit placed the item just drawn, for the accessibility record.
access::Bounds last_item_bounds() {
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    return access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The contribution's rows under the engine's: the switch, its status and its set-up.
std::optional<es::BannerAction> training_rows(const App& app) {
    std::optional<es::BannerAction> chosen;
    ImGui::Separator();
    bool on = training::wanted(app);
    const std::string toggle = i18n::tr("training-toggle");
    if (ImGui::Checkbox(toggle.c_str(), &on))
        chosen = es::BannerAction{Kind::TrainingToggle, on};
    const access::NodeId row = access::add(access::Role::CheckBox, toggle, {}, last_item_bounds());
    if (access::Node* n = access::node(row); n != nullptr)
        n->toggled = training::wanted(app);
    const std::string status = training::status_line(app);
    ImGui::TextDisabled("%s", status.c_str());
    if (access::listening())
        access::add(access::Role::Text, i18n::tr("access-training-status"), status);
    const std::string set_up = i18n::tr("training-set-up");
    if (ImGui::SmallButton(set_up.c_str()))
        chosen = es::BannerAction{Kind::TrainingSetUp};
    access::add(access::Role::Button, set_up, {}, last_item_bounds());
    return chosen;
}

// The Ready engine's summary in the popover.
void show_engine_summary(App& app) {
    const EngineStatsView view = board_stats_status(app);
    es::summary_rows(view, app.status_panels.engine.stats.history, positions_analyzed(app));
}

}  // namespace

void engine_status_step(App& app, bool& repaint, float side) {
    EngineStatusUi& ui = app.status_panels.engine;
    engine::tick_tuning(app);
    const engine::IndicatorState& state = app.shell.engine.indicator;
    const es::IndicatorText indicator = es::indicator_text(state, app.shell.engine.setup.phase);
    // The popover is a window of its own, not a modal popup: other windows keep their
    // pointer and keys while it is up, and a click outside it closes it and still reaches
    // what lies under the pointer. Its open flag is kept in the interface store, written back
    // however this step ends.
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id open_key = ImGui::GetID(es::POPOVER_ID);
    bool open = ui_state::temp_bool(ctx, open_key).value_or(false);
    const es::IconResponse icon = es::show(indicator, repaint, side, !open);
    const bool icon_hovered = ImGui::IsMouseHoveringRect(icon.min, icon.max);
    const float bar_bottom = ImGui::GetWindowPos().y + ImGui::GetWindowHeight();

    struct KeepOpenFlag {
        ImGuiContext* ctx;
        ui_state::Id key;
        const bool& open;

        bool& shown;

        ~KeepOpenFlag() {
            ui_state::store(ctx, key, open);
            shown = open;
        }
    } keep{ctx, open_key, open, ui.popover_shown};

    if (icon.clicked) {
        if (training::indicator_opens_tab(app))
            open_engine_window(app, EngineTab::Training);
        else
            open = !open;
        ui.opened_itself = false;
    }
    // A setup job under way keeps an Absent engine from opening the popover: its progress is
    // the news. So does Set Up Analysis, which already offers what the popover would.
    const bool setup_running = engine_setup::job_running(app.shell.engine.setup.phase);
    const bool setting_up = setup_running || app.shell.engine.setup.first_run_open;
    if (!ui.remembered_kind || *ui.remembered_kind != state.index()) {
        // An App built without a runtime (an interface test) has no engine to speak of.
        if (app.work && opens_popover(app, state) &&
            !(std::holds_alternative<engine::indicator::Absent>(state) && setting_up)) {
            open = true;
            repaint = true;
            ui.opened_itself = true;
        } else if (ui.opened_itself && std::holds_alternative<engine::indicator::Ready>(state)) {
            // What it opened for is over (a restart is done): it does not stay over the panels.
            open = false;
            ui.opened_itself = false;
        }
        ui.remembered_kind = state.index();
    }
    if (auto asked = std::exchange(ui.popover_request, std::nullopt)) {
        open = *asked;
        repaint = true;
        ui.opened_itself = false;
    }
    if (!open)
        es::caption(indicator, icon.min, icon.max, bar_bottom);
    // An open menu of the bar has the keyboard and the space under the bar to itself: the
    // popover waits behind it.
    if (!open || app.menu_bar.open_menu)
        return;
    const std::optional<es::Banner> banner =
        es::banners(state, app.shell.engine.recent_lines, setup_running, failed_remedy(app));
    ImGui::SetNextWindowPos(ImVec2(icon.max.x, bar_bottom), ImGuiCond_Always, ImVec2(1, 0));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration |
                                   ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    bool inside = false;
    if (ImGui::Begin(es::POPOVER_ID, nullptr, flags)) {
        const access::NodeId node =
            access::listening()
                ? access::add(access::Role::Window, i18n::tr("wizard-indicator-name"))
                : 0;
        access::Scope scope(node);
        std::function<void()> content;
        if (std::holds_alternative<engine::indicator::Ready>(state)) {
            if (refresh_stats(app, std::chrono::steady_clock::now()))
                repaint = true;
            content = [&app]() {
                show_engine_summary(app);
            };
        }
        if (auto chosen = es::popover_body(indicator, banner, content)) {
            ui.chosen = chosen;
            open = false;
        }
        // The contribution runs KataGo (with networks of its own): it is offered once a KataGo
        // program is there, and its switch stays while it is on, so that it can be turned off
        // whatever the engine does.
        const bool has_program = app.work && app.work->resolved && app.work->resolved->executable;
        const bool offer_training = has_program ||
                                    std::holds_alternative<engine::indicator::Ready>(state) ||
                                    training::wanted(app);
        if (auto chosen = offer_training ? training_rows(app) : std::nullopt) {
            ui.chosen = chosen;
            open = false;
        }
        const ImVec2 at = ImGui::GetWindowPos();
        const ImVec2 size = ImGui::GetWindowSize();
        inside = ImGui::IsMouseHoveringRect(at, ImVec2(at.x + size.x, at.y + size.y), false);
    }
    ImGui::End();
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !inside && !icon_hovered)
        open = false;
}

void after_menu_bar(App& app) {
    if (auto chosen = std::exchange(app.status_panels.engine.chosen, std::nullopt))
        handle_engine_action(app, *chosen);
}

void end_frame(App& app, std::optional<std::chrono::steady_clock::time_point>& wake_at) {
    EngineStatusUi& ui = app.status_panels.engine;
    // The tuning time in the caption moves on by itself.
    if (engine::tick_tuning(app)) {
        const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        wake_at = wake_at ? std::min(*wake_at, next) : next;
    }
    const auto wake_after = [&wake_at](std::chrono::steady_clock::duration left) {
        const auto next =
            std::chrono::steady_clock::now() +
            std::max<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(10));
        wake_at = wake_at ? std::min(*wake_at, next) : next;
    };
    // The time a starting engine is given runs out without any frame to see it otherwise, and
    // so does the time a ready engine is given to answer its outstanding queries.
    if (const auto left = engine::tick_start_limit(app))
        wake_after(*left);
    if (const auto left = engine::tick_stall(app))
        wake_after(*left);
    if (ui.sampled && ui.stats.next_due)
        wake_at = wake_at ? std::min(*wake_at, *ui.stats.next_due) : *ui.stats.next_due;
    ui.sampled = false;
}

void open_engine_window(App& app, EngineTab tab) {
    windows::engine_window::request_engine_resolve(
        app, static_cast<windows::engine_setup::SetupTab>(tab));
}

void handle_engine_action(App& app, const es::BannerAction& action) {
    switch (action.kind) {
        case Kind::Retry:
        case Kind::StartAgain:
        case Kind::Restart:
            // A button drawn before the engine began tuning would start it, and its tuning,
            // over from the beginning.
            if (engine::still_tuning(app)) {
                moriv::log::info("moriv_app::app::engine_status_ui",
                                 "Try again left alone: the engine is tuning");
                return;
            }
            engine::relaunch_engine(app);
            return;
        case Kind::Cancel:
            engine::cancel_tuning(app);
            return;
        case Kind::ChooseModel:
        case Kind::PickModel:
            open_engine_window(app, EngineTab::Model);
            return;
        case Kind::Configure:
        case Kind::OpenSetup:
        case Kind::ChooseEngine:
            open_engine_window(app, EngineTab::Engine);
            return;
        case Kind::TrainingSetUp:
            open_engine_window(app, EngineTab::Training);
            return;
        case Kind::UseCpu:
            setup_flow::use_cpu(app);
            return;
        case Kind::TrainingToggle:
            training::toggle(app, action.on);
            return;
    }
}

es::FailedRemedy failed_remedy(const App& app) {
    // Use the CPU backend would open a setup that has nothing to download: without a server
    // every failed start is offered Choose….
    const bool downloads = !app.shell.engine.setup.no_download_server;
    const bool graphics_build =
        app.work && app.work->engine && app.work->engine->installed_backend &&
        !moriv::engine::manifest::is_cpu_backend(*app.work->engine->installed_backend);
    if (downloads && !graphics_build)
        return es::FailedRemedy::None;
    return es::graphics_build_remedy(downloads);
}

bool refresh_stats(App& app, std::chrono::steady_clock::time_point now) {
    engine_stats::StatsState& st = app.status_panels.engine.stats;
    app.status_panels.engine.sampled = true;
    if (st.next_due && now < *st.next_due)
        return false;
    st.next_due = now + engine_stats::SAMPLE_PERIOD;
    engine_stats::StatsSample s;
    if (const auto* backend = running_engine(app)) {
        s.engine = counters_of(backend->stats());
        if (auto pid = backend->process_id()) {
            // The whole group it leads: a launcher script's own memory is not the engine's.
            if (auto memory = platform::process_group_memory(*pid)) {
                s.memory_known = true;
                s.memory = *memory;
            }
        }
    }
    const review::Review& rv = app.doc.review();
    for (const auto& [key, analysis] : rv.analyses) {
        if (analysis.root)
            s.visits += analysis.root->visits;
    }
    if (rv.scheduler) {
        s.in_flight = rv.scheduler->pending_count();
        s.positions = rv.scheduler->pending_keys().size();
    }
    const std::uint64_t outstanding = review::path_backlog(rv) + rv.line_queue.size();
    s.queued = outstanding > s.in_flight ? outstanding - s.in_flight : 0;
    engine_stats::add(st.history, s);
    return true;
}

EngineStatsView board_stats_status(const App& app) {
    EngineStatsView v;
    const auto text = es::indicator_text(app.shell.engine.indicator).text;
    v.state = text ? *text : i18n::tr("board-stats-state-ready");
    if (const auto* backend = running_engine(app)) {
        if (auto info = backend->version_info())
            v.version = engine_stats::version_text(info->version, info->git_hash);
        v.restarts = backend->generation();
        if (app.work->engine->model_path)
            v.model = engine_stats::model_name(*app.work->engine->model_path);
    }
    if (app.work && app.work->scheduler)
        v.asked_for = app.work->scheduler->settings().report_every;
    v.hidden = opinion::hidden_text(app);
    return v;
}

std::size_t positions_analyzed(const App& app) {
    const review::Review& rv = app.doc.review();
    return static_cast<std::size_t>(
        std::count_if(rv.analyses.begin(), rv.analyses.end(),
                      [](const auto& e) { return e.second.root.has_value(); }));
}

std::optional<std::string> key_text(const App& app, bool whole_game) {
    const auto chords = input::keymap::action_chords(
        app.shell.keymap.bindings,
        whole_game ? input::actions::Action::Sweep : input::actions::Action::Deeper);
    if (chords.empty())
        return std::nullopt;
#ifdef __APPLE__
    return input::keymap::format_shortcut(chords.front(), true);
#else
    return input::keymap::format_shortcut(chords.front(), false);
#endif
}

es::EmptyBoardText empty_text(const App& app, bool whole_game) {
    const review::Review& rv = app.doc.review();
    const bool busy = rv.scheduler && rv.scheduler->pending_count() > 0;
    return es::empty_board_text(app.shell.engine.indicator, app.shell.engine.setup.phase, busy,
                                whole_game, key_text(app, whole_game));
}

// The engine's message over an area as a screen reader last heard it, and the frame that last
// showed it.
struct MessageHeard {
    std::string text;
    int frame = -1;
};

// Whether the message shown now is to be said: it is not the one shown in this frame or the
// last (every area that shows it draws it again each frame; it is said once, as it comes).
bool message_comes(const std::string& text) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id id = ui_state::id("engine empty message heard");
    const int frame = ImGui::GetFrameCount();
    const MessageHeard heard = ui_state::read<MessageHeard>(ctx, id).value_or(MessageHeard{});
    ui_state::store(ctx, id, MessageHeard{text, frame});
    return heard.text != text || heard.frame < frame - 1;
}

bool board_asks(const App& app) {
    return !app.status_panels.engine.popover_shown && !app.shell.engine.setup.first_run_open;
}

void show_empty_message(App& app, ImGuiID id, ImVec2 min, ImVec2 max, bool whole_game, bool asks) {
    es::EmptyBoardText e = empty_text(app, whole_game);
    if (!asks)
        e.action.reset();
    if (!e.text)
        return;
    const ImGuiStyle& style = ImGui::GetStyle();
    const float wrap = std::max(80.0F, max.x - min.x - 40);
    const std::string label = e.action ? es::banner_action_label(*e.action) : std::string();
    const float button = ImGui::CalcTextSize(label.c_str()).x + 2 * style.FramePadding.x;
    // Beside the words where both fit, so that the message stays one line at the board's
    // foot; else the words wrap and the button goes under them, whole.
    const bool beside =
        e.action && ImGui::CalcTextSize(e.text->c_str()).x + style.ItemSpacing.x + button <=
                        wrap - style.WindowPadding.x;
    // In a room too short for the style's margins (above the board, at a large scale) the box
    // keeps its words and button whole: its upper and lower margins give way first, and it
    // stands on the room's foot.
    const float words =
        ImGui::CalcTextSize(e.text->c_str(), nullptr, false, wrap - style.WindowPadding.x).y;
    const float content = !e.action ? words
                          : beside  ? std::max(words, ImGui::GetFrameHeight())
                                    : words + style.ItemSpacing.y + ImGui::GetFrameHeight();
    const float room = max.y - min.y;
    const float lift =
        whole_game ? 0.0F : std::clamp(room - content - 2 * style.WindowPadding.y, 0.0F, 12.0F);
    const float margin = std::clamp((room - lift - content) / 2,
                                    std::min(2.0F, style.WindowPadding.y), style.WindowPadding.y);
    // A window of its own over the area, so that its button gets the pointer before the
    // board's or the graph's own surface does.
    const ImVec2 centre((min.x + max.x) / 2, whole_game ? (min.y + max.y) / 2 : max.y - lift);
    ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5F, whole_game ? 0.5F : 1.0F));
    ImGui::SetNextWindowSizeConstraints(
        ImVec2(0, 0), ImVec2(std::max(80.0F, max.x - min.x - 24), std::max(40.0F, room)));
    ImGui::SetNextWindowBgAlpha(0.85F);
    const std::string name = "##empty_message" + std::to_string(id);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration |
                                   ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(style.WindowPadding.x, margin));
    const bool open = ImGui::Begin(name.c_str(), nullptr, flags);
    ImGui::PopStyleVar();
    if (open) {
        ImGui::PushTextWrapPos(wrap);
        ImGui::TextUnformatted(e.text->c_str());
        ImGui::PopTextWrapPos();
        const ImVec2 at = ImGui::GetItemRectMin();
        const ImVec2 to = ImGui::GetItemRectMax();
        const access::NodeId said = access::add(
            access::Role::Text, *e.text, {}, access::Bounds{at.x, at.y, to.x - at.x, to.y - at.y});
        // What the engine lacks is said as it comes ("The engine has no network file."), as a
        // notice is, wherever the keyboard is.
        if (access::Node* n = access::node(said); n != nullptr && message_comes(*e.text))
            n->live = true;
        if (e.action) {
            if (beside)
                ImGui::SameLine();
            const bool pressed = ImGui::Button(label.c_str());
            const ImVec2 b = ImGui::GetItemRectMin();
            const ImVec2 c = ImGui::GetItemRectMax();
            access::add(access::Role::Button, label, {},
                        access::Bounds{b.x, b.y, c.x - b.x, c.y - b.y});
            if (pressed)
                app.status_panels.engine.chosen = *e.action;
        }
    }
    ImGui::End();
}

}  // namespace moriv::app::engine_status_ui
