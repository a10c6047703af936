#include "app/frame.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/base/log.h"
#include "moriv/docking/draw.h"
#include "moriv/docking/ops.h"
#include "moriv/docking/tree.h"
#include "moriv/review/review.h"

#include "app/analysis_modes.h"
#include "app/area_focus.h"
#include "app/automation.h"
#include "app/background.h"
#include "app/clipboard/frame_events.h"
#include "app/dock_host.h"
#include "app/drops.h"
#include "app/engine.h"
#include "app/engine_status_ui.h"
#include "app/events.h"
#include "app/file_browser.h"
#include "app/input/commands.h"
#include "app/input/save_dialogs.h"
#include "app/layouts/experience.h"
#include "app/panels/count/window.h"
#include "app/panels/find_bar/find_app.h"
#include "app/panels/menu_bar/bar.h"
#include "app/quit_guard.h"
#include "app/recovery.h"
#include "app/screenshots.h"
#include "app/settings_sync.h"
#include "app/setup_flow.h"
#include "app/training/app_training.h"
#include "app/update_strip.h"
#include "app/window_chrome.h"
#include "app/windows/game_windows.h"
#include "app/windows/requests.h"
#include "areas.h"
#include "board/access.h"
#include "board/guess.h"
#include "board/placement.h"
#include "clipboard/paste.h"
#include "editor.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "layouts/experience.h"
#include "panels/engine_status/panel.h"
#include "panels/shape_help/shape_help.h"
#include "panels/toasts/toasts.h"
#include "titles.h"
#include "ui/access.h"
#include "ui/access_typing.h"
#include "ui/frame_stats.h"
#include "ui/keyboard_nav.h"
#include "ui/pointer_surfaces.h"
#include "ui/ui_state.h"
#include "widgets/frame.h"
#include "windows/file_browser/window.h"
#include "windows/open_from_url/window.h"
#include "windows/settings/theme_preview.h"
#include "windows/welcome/window.h"

namespace moriv::app::frame {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::frame";

// The help of a shape name clicked in a panel (the panel opened it beside the name).
void shape_help_step(App& app) {
    panels::shape_help::show_window(app.sync.board_style);
}

// The first frame drawn, whichever kind it is, is logged once.
void note_first_frame(App& app) {
    if (!app.shell.first_frame_logged) {
        app.shell.first_frame_logged = true;
        moriv::log::info(LOG_TARGET, "first frame");
    }
}

// The first-run frame: while the welcome screen is up it is the whole window and only the
// zoom keys work; its answer sets the experience and both consents, and the areas show from
// the next frame on. The notices stand over it: a settings file that could not be read is
// why the screen shows, and the user reads that here.
void welcome_frame(App& app, FrameIo& io) {
    screenshots::step(app, io);
    input::run_commands(app, clipboard::welcome_key_actions(app.shell.keymap, io.key_presses));
    quit_guard::handle_close_request(app, io);
    settings_sync::track_main_window(app.shell.settings.ui, io.main_window,
                                     ImGui::GetIO().FontGlobalScale);
    if (const auto chosen = windows::welcome::screen(*app.welcome)) {
        settings::PrivacySection& privacy = app.shell.settings.privacy;
        privacy.crash_reports = chosen->crash_reports;
        privacy.statistics = chosen->statistics;
        experience::choose_first(app, chosen->experience);
        app.welcome.reset();
        io.repaint = true;
    }
    show_toasts(app, io);
    apply_pointer_surfaces(ImGui::GetCurrentContext());
    if (auto due = settings_sync::sync(app, std::chrono::steady_clock::now()))
        io.wake_at = io.wake_at ? std::min(*io.wake_at, *due) : *due;
    io.title = titles::window_title(app.doc.document, app.doc.document.unsaved_edits);
    note_first_frame(app);
    access::end_frame();
    ui_state::store_keyboard_held(ImGui::GetCurrentContext());
}

// Guess mode and the game against the engine turning on or off, and a guess scored, told to a
// screen reader once each: the scored guess as the guess line and the tally show it (by then
// the screen shows the answer too).
void announce_modes(App& app) {
    const board::GuessState& guess = app.commands.guess;
    board_access::ModeState now;
    now.guess_on = guess.on;
    if (const auto colour = app.commands.play.colour)
        now.play_colour = *colour == game::Color::White ? 1 : 0;
    now.guesses_scored = guess.tally.guesses;
    board_access::ModeState& before = app.board_frame.announced_modes;
    if (now == before)
        return;
    std::string result;
    if (guess.outcome && now.guesses_scored > before.guesses_scored) {
        result = board_access::guess_result_text(
            board::guess_body(*guess.outcome, app.doc.review().config.classes,
                              app.doc.game().height()),
            board::quiz_tally(guess.tally));
    }
    if (access::listening())
        board_access::announce(board_access::mode_announcements(before, now, result));
    before = now;
}

// Tab while the main window has the keyboard and no control of its areas has the focus: the
// focus goes to the current area's first control (Shift+Tab: its last), and from there Tab
// goes round that area's controls. Answers whether it moved the focus.
bool tab_into_current_area(const App& app) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if (!g.OpenPopupStack.empty() || windows::frame::keyboard_window_drawn() ||
        windows::frame::window_under_pointer())
        return false;
    const std::optional<int> tab = ui_state::tab_pressed(&g);
    if (!tab)
        return false;
    ImGuiWindow* main = ImGui::FindWindowByName("##main");
    if (main == nullptr || !main->WasActive)
        return false;
    if (g.NavWindow != nullptr && g.NavWindow->RootWindow == main && g.NavWindow != main)
        return false;
    // Among the notices' buttons Tab goes round them.
    if (area_focus::notices_have_keyboard())
        return false;
    const std::optional<moriv::docking::AreaRef>& current = app.docking.ui.current_area;
    ImGuiWindow* first = nullptr;
    ImGuiWindow* target = nullptr;
    for (ImGuiWindow* w : g.Windows) {
        if (w->RootWindow != main || w == main || w->ParentWindow != main || !w->WasActive)
            continue;
        if (first == nullptr)
            first = w;
        if (current && !current->window &&
            w->ChildId == moriv::docking::draw::area_id(std::nullopt, current->key))
            target = w;
    }
    if (target == nullptr)
        target = first;
    if (target == nullptr)
        return false;
    keyboard_nav::tab_into(target, *tab == 1);
    return true;
}

// The keys the window's own parts take before the commands. First the typing of a click's frame
// waits for the next frame (see hold_typing_of_click_frame); then which window the keyboard
// belongs to, and Tab kept within it (on the main window, Tab goes into the current area);
// then the menus: an open menu answers Escape and the arrows itself. Then F6 and Shift+F6 go
// from area to area.
void window_keys(App& app, FrameIo& io, bool focus) {
    clipboard::hold_typing_of_click_frame(io);
    if (windows::frame::track_keyboard() || tab_into_current_area(app))
        io.repaint = true;
    if (focus)
        app.menu_bar.open_menu.reset();
    else
        panels::menu_bar::keyboard_step(app, io);
    if (area_focus::step(app, io))
        io.repaint = true;
}

}  // namespace

void sync_settings(App& app, std::chrono::steady_clock::time_point now) {
    settings_sync::sync(app, now);
}

namespace {

// Where the corner notices stand, and how wide: beside the board where its area has room,
// covering neither the board nor its foot's line, each notice on one line where that room
// is wide enough; else in the window's corner.
// The main window's areas, as last laid out, whose content the player only glances at: the
// graphs, the chart and empty areas. Over these the notices hide nothing being typed, steered
// or played.
std::vector<game::Rect> spare_areas(const App& app) {
    namespace dk = moriv::docking;
    std::vector<game::Rect> out;
    const dk::AreaRects* rects = dk::ops::last_layout(app.docking.ui.area_rects, std::nullopt);
    if (rects == nullptr)
        return out;
    for (const dk::LeafRect& leaf : rects->layout.leaves) {
        const std::optional<dk::Area> content =
            dk::tree::leaf_content(app.docking.layout, leaf.key);
        const auto* area = content ? content->as<areas::Area>() : nullptr;
        if (area == nullptr)
            continue;
        const areas::Editor editor = area->editor;
        if (areas::graph_layout(editor) || editor == areas::Editor::Chart ||
            editor == areas::Editor::Blank)
            out.push_back(
                game::Rect{leaf.rect.min_x, leaf.rect.min_y, leaf.rect.max_x, leaf.rect.max_y});
    }
    return out;
}

std::pair<std::optional<ImVec2>, float> toasts_place(const App& app) {
    namespace toasts = panels::toasts;
    if (app.shell.notices.items().empty())
        return {std::nullopt, toasts::COLUMN_WIDTH};
    constexpr float INSET = 2.0F;
    const float wide = toasts::one_line_width(app.shell.notices);
    if (const auto& foot = app.areas.bodies.board_foot) {
        for (const float width : {wide, toasts::COLUMN_WIDTH}) {
            const ImVec2 size(width + 2 * INSET,
                              toasts::column_height(app.shell.notices, width) + 2 * INSET);
            if (const auto room =
                    board::notices_room(foot->area, foot->board, foot->note, foot->strip, size))
                return {ImVec2(room->max_x - INSET, room->max_y - INSET), width};
        }
    }
    // Else over an area the player only glances at, narrower where that keeps it there; the
    // window's corner only where no such area holds even the narrow stack.
    const std::vector<game::Rect> spare = spare_areas(app);
    std::vector<game::Rect> kept;
    if (const ImGuiWindow* caption = ImGui::FindWindowByName(panels::engine_status::CAPTION_WINDOW);
        caption != nullptr && (caption->Active || caption->WasActive))
        kept.push_back(game::Rect{caption->Pos.x, caption->Pos.y, caption->Pos.x + caption->Size.x,
                                  caption->Pos.y + caption->Size.y});
    if (const auto place = board::notices_refuge(
            spare, kept, wide, toasts::NARROW_WIDTH,
            [&](float width) { return toasts::column_height(app.shell.notices, width); }, INSET))
        return {ImVec2(place->max_x, place->max_y), place->max_x - place->min_x};
    return {std::nullopt, toasts::COLUMN_WIDTH};
}

}  // namespace

void show_toasts(App& app, FrameIo& io) {
    const bool had_keyboard = area_focus::notices_have_keyboard();
    const std::size_t before = app.shell.notices.items().size();
    const auto [corner, width] = toasts_place(app);
    const panels::toasts::Shown shown =
        panels::toasts::show(app.shell.notices, ImGui::GetTime(), corner, width);
    if (app.shell.notices.items().size() < before)
        area_focus::after_notices(had_keyboard, !app.shell.notices.items().empty());
    if (shown.repaint) {
        const auto at = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(panels::toasts::REPAINT_SECONDS));
        io.wake_at = io.wake_at ? std::min(*io.wake_at, at) : at;
    }
    bool restarted = false;
    for (const NoticeAction& a : shown.actions) {
        const auto* cmd = std::get_if<NoticeCommand>(&a);
        // A notice's Recompute is the answer to the question the menu's command would ask.
        if (cmd != nullptr && cmd->action == input::actions::Action::RecomputeAnalysis &&
            !std::exchange(restarted, true)) {
            analysis_modes::restart_analysis(app);
        } else if (cmd != nullptr) {
            input::run(app, cmd->action);
        } else if (const auto* undo = std::get_if<NoticeUndo>(&a)) {
            apply_undo(app.shell.settings, undo->state);
        }
    }
}

bool open_menu_by_index(App& app, std::size_t index) {
    if (index >= input::menus::MENUS.size())
        return false;
    app.menu_bar.asked_open = input::menus::MENUS[index].title;
    return true;
}

void prefill_address_from_paste(windows::open_from_url::OpenFromUrlState& state, double now) {
    windows::open_from_url::AddressPaste& paste = state.paste;
    if (!paste.armed)
        return;
    if (now - paste.armed_at > windows::open_from_url::PASTE_WAIT_SECONDS) {
        paste = {};
        return;
    }
    if (!paste.delivered)
        return;
    const std::string text = std::move(*paste.delivered);
    paste = {};
    if (!clipboard::trim_white_space(state.address).empty())
        return;
    clipboard::PasteLink link = clipboard::classify_paste(text);
    if (link.kind == clipboard::LinkKind::Link)
        state.address = std::move(link.text);
}

void update(App& app, FrameIo& io) {
    access::begin_frame();
    app.board_frame.line_counters = board::LineCounters{};
    {
        const frame_stats::PartTimer timed(frame_stats::Part::Events);
        events::drain(app);
    }
    training::publish_feed(app, io);
    if (app.work && app.work->results) {
        review::ReviewUpdate merged = review::drain_results(app.doc.review(), *app.work->results);
        engine::apply_analysis_update(app, merged);
        analysis_modes::after_analysis_update(app, merged, std::chrono::steady_clock::now());
    }
    automation::step(app, io, std::chrono::steady_clock::now());
    if (app.welcome) {
        welcome_frame(app, io);
        return;
    }

    drops::step(app, io.dropped_files);
    prefill_address_from_paste(app.open_from_url, ImGui::GetTime());

    // Focus Mode leaves the board alone on the window: no menu bar, no strips above the areas.
    const bool focus = window_chrome::focus_mode(app);
    window_keys(app, io, focus);
    clipboard::handle_frame_events(app, io);
    // Before the menu bar, so that a scene's menu opens in the frame that draws it.
    screenshots::step(app, io);

    quit_guard::handle_close_request(app, io);

    window_chrome::focus_hint_step(app, io, focus);
    panels::menu_bar::show_menu_bar(app, io, !focus);
    engine_status_ui::after_menu_bar(app);
    area_bodies::begin_frame(app.areas.bodies);
    // A theme the pointer rests on in a menu shows on every board drawn from here on.
    area_previews::AreaPreviews& previews = app.areas.previews;
    windows::theme_preview::apply_pending(previews.theme, previews.applied_theme,
                                          app.shell.settings, app.sync.board_style);
    dock_host::AppDockHost host(app);
    moriv::docking::Dock dock = dock_host::dock_of(app, host);
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    // The analysis strip under the menu bar, then the offer of a newer Moriv.AI while it
    // stands.
    float strip = 0;
    if (!focus) {
        strip = window_chrome::progress_strip(app, vp->WorkPos, vp->WorkSize.x, io);
        strip +=
            update_strip::show(app, ImVec2(vp->WorkPos.x, vp->WorkPos.y + strip), vp->WorkSize.x);
    }
    // The boards show the line a map points at from the frame after the map found it.
    const std::optional<panels::graph::BoardLinePreview> map_line = app.graph.preview;
    ImGui::SetNextWindowPos({vp->WorkPos.x, vp->WorkPos.y + strip});
    ImGui::SetNextWindowSize({vp->WorkSize.x, std::max(vp->WorkSize.y - strip, 0.0F)});
    // The host window alone goes without padding: a window keeps the padding it began with,
    // and the menus and popups its areas open must get the interface's own (at none, a menu's
    // rows reach past its edges and a submenu lands on its parent's arrows).
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    const bool host_shown =
        ImGui::Begin("##main", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                         ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar();
    if (host_shown)
        dock_host::show_main(dock, io.main_origin);
    ImGui::End();
    // The gesture layer is a window of its own, so it runs outside the host window.
    dock_host::gesture_step(dock);
    dock_host::show_popouts(app, dock);
    // Every menu that previews has been drawn: what none asked for any more goes.
    if (area_previews::end_frame(previews))
        io.repaint = true;
    shape_help_step(app);
    context_menu_backdrop(ImGui::GetCurrentContext());
    search::frame_step(app, ImVec2(vp->WorkPos.x + vp->WorkSize.x, vp->WorkPos.y));
    // The engine install's corner, over the areas.
    setup_flow::overlay_step(app, vp->WorkPos.y + strip, io);
    if (host.repaint_requested())
        io.repaint = true;
    // A map still moving to its places, or a chart's moving wash, draws again at once: at the
    // idle pace of a frame every half second a map would take many seconds to settle, moving
    // under a resting pointer all the while. Only the answers of this frame's bodies count (an
    // area closed while it moved asks for nothing).
    const int frame_number = ImGui::GetFrameCount();
    if ((app.graph.repaint && app.graph.preview_frame == frame_number) ||
        (app.chart.repaint && app.chart.frame == frame_number))
        io.repaint = true;
    // A line pointed at (or let go) in a map at rest reaches the boards drawn before it in the
    // next frame, not at the next idle one half a second on.
    if (app.graph.preview != map_line)
        io.repaint = true;
    // The loading banner's arc turns until the record is there, at the pace of the wash.
    if (app.loads.pending) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        io.wake_at = io.wake_at ? std::min(*io.wake_at, due) : due;
    }
    // A board waits out the rest on a candidate, or moves its halos.
    if (const auto due = std::exchange(app.board_frame.wake_at, std::nullopt))
        io.wake_at = io.wake_at ? std::min(*io.wake_at, *due) : *due;

    // The Count tool's window floats over the areas, under every window and question.
    count::show(app);
    // Every auxiliary window and question, in their fixed order.
    windows::apply_requests(app, io);
    // The built-in file dialog, when the desktop has none, over every window.
    input::dialog_step(app);
    show_toasts(app, io);
    apply_pointer_surfaces(ImGui::GetCurrentContext());

    if (auto due = recovery::tick(app, std::chrono::steady_clock::now())) {
        // The window sleeps at most half a second between frames; a copy due sooner than
        // that asks for the next frame now.
        if (*due - std::chrono::steady_clock::now() < std::chrono::milliseconds(500))
            io.repaint = true;
    }
    engine_status_ui::end_frame(app, io.wake_at);
    settings_sync::track_main_window(app.shell.settings.ui, io.main_window,
                                     ImGui::GetIO().FontGlobalScale);
    if (auto due = settings_sync::sync(app, std::chrono::steady_clock::now()))
        io.wake_at = io.wake_at ? std::min(*io.wake_at, *due) : *due;
    // A reset of the settings closes the window at once, without the unsaved-work question.
    if (app.shell.settings_reset_pending)
        io.close_window = true;

    io.title = titles::window_title(app.doc.document, app.doc.document.unsaved_edits);
    note_first_frame(app);
    announce_modes(app);
    access::end_frame();
    // A screen reader's typing goes into its field over the next frames, drawn at once.
    if (access_typing::busy())
        io.repaint = true;
    // Last: whether a text field held the keyboard before the next frame's input.
    ui_state::store_keyboard_held(ImGui::GetCurrentContext());
}

}  // namespace moriv::app::frame
