#include "app/bodies/board.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include <GLFW/glfw3.h>
#include <imgui_internal.h>

#include "moriv/base/text.h"
#include "moriv/game/command.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/board/analysis_regions.h"
#include "app/board/input.h"
#include "app/board/menu.h"
#include "app/board/move_tool.h"
#include "app/board/strokes.h"
#include "app/board/text_edit.h"
#include "app/board/tool_sync.h"
#include "app/board_frame.h"
#include "app/engine_status_ui.h"
#include "app/input/commands.h"
#include "app/input/perform.h"
#include "app/navigation.h"
#include "app/opinion.h"
#include "app/panels/area_menu/area_menu.h"
#include "app/requests.h"
#include "board/access.h"
#include "board/analysis_regions.h"
#include "board/hover.h"
#include "board/move_tool.h"
#include "board/overlay_buttons.h"
#include "board/placement.h"
#include "i18n/class_label.h"
#include "i18n/i18n.h"
#include "input/text_edit_menu.h"
#include "panels/area_menu/board_controls.h"
#include "panels/engine_status/texts.h"
#include "ui/access.h"
#include "ui/area_draw.h"
#include "ui/interface_style.h"
#include "ui/ui_state.h"
#include "widgets/spinner.h"
#include "widgets/text.h"

namespace moriv::app::board_area {

board::BoardView view_of(OpenDocument& doc,
                         const board::ViewOptions& options,
                         const board::AnalysisInput* analysis,
                         const board::AnalysisDisplay& display,
                         const board::BoardStyle& style,
                         std::optional<std::uint64_t> area) {
    if (!area)
        return board::build_view(doc.game(), doc.current, options, analysis, display, style,
                                 std::nullopt);
    return board::build_view(doc.game(), doc.current, options, analysis, display, style,
                             board::OverlaySlot{doc.board_overlays, *area});
}

std::optional<board::BoardPaint> build_paint(const board::BoardView& view,
                                             const Region& region,
                                             const board::BoardStyle& style) {
    const game::Board& position = *view.position;
    const game::Rect area{region.min.x, region.min.y, region.max.x, region.max.y};
    const game::Rect fit_into = board::board_rect(area, view.options, position.width(),
                                                  position.height(), panels::widgets::points());
    auto geometry = board::fit_board(ImVec2(fit_into.min_x, fit_into.min_y),
                                     ImVec2(fit_into.max_x, fit_into.max_y), position.width(),
                                     position.height(), view.options);
    if (!geometry)
        return std::nullopt;
    board::BoardPaint req;
    req.geometry = *geometry;
    req.style = style;
    req.board = &position;
    req.coordinates = view.options.coordinates;
    req.last_move = view.last_move;
    req.last_move_number = view.last_move_number;
    if (view.options.numbers != board::MoveNumbers::Off) {
        req.numbers = &view.numbers;
        req.numbers_shown =
            view.options.numbers == board::MoveNumbers::All || view.options.numbers_last > 0;
    }
    if (!view.dead_stones.empty())
        req.dead_stones = &view.dead_stones;
    if (!view.drawings.empty())
        req.drawings = &view.drawings;
    if (view.overlay)
        req.overlay = &*view.overlay;
    return req;
}

std::optional<game::Vertex> candidate_at(const board::BoardView& view, game::Point p) {
    if (!view.candidates)
        return std::nullopt;
    if (const review::ClassifiedCandidate* c =
            board::previewed_candidate(*view.candidates, p, view.options.next_move))
        return c->mv;
    return std::nullopt;
}

namespace {

// What screen readers are told of the board this frame; the step to another position is
// announced once per area.
board_access::Record access_record(App& app, std::uint64_t area, const board::BoardView& view) {
    const game::Game& game = app.doc.game();
    const game::NodeKey current = app.doc.current;
    const game::Node& node = game.entry(current);
    board_access::Record record;
    record.board = view.position.get();
    record.marks = game::node_markup(node);
    record.branches = static_cast<std::uint32_t>(node.children().size());
    record.move_number = node.move_number();
    record.to_play = game.to_play(current) == game::Color::White ? 1 : 0;
    if (const auto mv = node.move()) {
        record.move_colour = mv->color == game::Color::White ? 1 : 0;
        record.places_stone = mv->is_play();
        if (const auto p = mv->point())
            record.move_point = *p;
        // The stones the move took: what its colour had captured before it and after it.
        if (const auto parent = game.parent(current); parent && record.board != nullptr) {
            const std::shared_ptr<const game::Board> before = game.position(*parent);
            const std::uint32_t now = record.board->captures_of(mv->color);
            const std::uint32_t then = before ? before->captures_of(mv->color) : now;
            record.captured = now > then ? now - then : 0;
        }
        const review::Review& rv = app.doc.review();
        // The verdict on the move is the engine's opinion: not told while it is held back.
        const auto f = opinion::hidden(app) == opinion::Hidden::Visible
                           ? review::finding_at(game, rv.analyses, rv.config.classes.thresholds,
                                                current, false, std::nullopt)
                           : std::nullopt;
        if (f) {
            engine::ClassLabel label = engine::class_label(rv.config.classes, f->class_index);
            record.verdict = board_access::Verdict{std::move(label.key), std::move(label.name),
                                                   std::move(label.n), std::max(0.0, f->loss)};
        }
    }
    // The area's own store keeps a stamp of the document and node it showed last.
    const ImGuiID key =
        ImGui::GetID(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(area)));
    const ImU32 stamp =
        ImHashData(&current, sizeof current, static_cast<ImU32>(app.doc.document.id)) | 1U;
    record.announce = ui_state::swap<ImU32>(ImGui::GetCurrentContext(), key, stamp) != stamp;
    return record;
}

// The engine's view of the position stays off the board while its opinion is held back: its
// candidates with their discs and loss dots, and its ownership, policy and dead-stone marks.
// Answers why, when it does.
std::optional<std::string> without_opinion(const App& app, board::BoardView& shown) {
    std::optional<std::string> hidden = opinion::hidden_text(app);
    if (hidden) {
        shown.candidates.reset();
        shown.overlay.reset();
    }
    return hidden;
}

// Why none of the engine's layers shows: a dim line on a dark band at the foot of the area.
// Where a line of `width` (its words on one line, with what stands beside them) goes in the
// area: beside the board where there is room, so that it covers no point or coordinate.
// A room beside the board is taken only where it is `least` wide (8 lines' height unless
// told): the line wraps in it.
game::Rect note_place(const Region& region,
                      const std::optional<game::Rect>& board,
                      bool buttons,
                      float width,
                      std::optional<float> least = std::nullopt) {
    const game::Rect area{region.min.x, region.min.y, region.max.x, region.max.y};
    if (!board)
        return area;
    const ImVec2 size(width + 12, ImGui::GetFrameHeight() + 8);
    const std::optional<game::Rect> strip =
        buttons ? std::optional(board::corner_strip(area, panels::widgets::points()))
                : std::nullopt;
    return board::note_room(area, *board, strip, size, least.value_or(8 * ImGui::GetFontSize()));
}

// The note that asks for what the engine needs, with its button: its width on one line, and
// the least width of a room it wraps in with its button whole (the message box keeps 40 pixels
// of its room for its margins).
struct AskNote {
    float width = 0;
    float least = 0;
};

std::optional<AskNote> ask_note(const App& app) {
    const review::NodeAnalysis* here =
        review::analysis_of(app.doc.review().analyses, app.doc.current);
    if (here != nullptr && here->root)
        return std::nullopt;
    const auto empty = engine_status_ui::empty_text(app, false);
    if (!empty.text || !empty.action || !engine_status_ui::board_asks(app))
        return std::nullopt;
    const ImGuiStyle& style = ImGui::GetStyle();
    const std::string label = panels::engine_status::banner_action_label(*empty.action);
    const float button = ImGui::CalcTextSize(label.c_str()).x + 2 * style.FramePadding.x;
    const float width = ImGui::CalcTextSize(empty.text->c_str()).x + style.ItemSpacing.x + button +
                        2 * style.WindowPadding.x;
    return AskNote{width,
                   std::max(8 * ImGui::GetFontSize(), button + 2 * style.WindowPadding.x + 40)};
}

// Where the board is laid out in the region: its rectangle with the coordinates.
std::optional<game::Rect> laid_board(const board::BoardView& view, const Region& region) {
    const game::Board& position = *view.position;
    const game::Rect area{region.min.x, region.min.y, region.max.x, region.max.y};
    const game::Rect fit_into = board::board_rect(area, view.options, position.width(),
                                                  position.height(), panels::widgets::points());
    const auto geometry = board::fit_board(ImVec2(fit_into.min_x, fit_into.min_y),
                                           ImVec2(fit_into.max_x, fit_into.max_y), position.width(),
                                           position.height(), view.options);
    if (!geometry)
        return std::nullopt;
    return geometry->rect;
}

// The region the board is laid out in: the whole area, unless the note that asks for the
// engine would find no room beside or under the board there (it would cover the board's foot);
// then the board leaves a strip at the area's foot for it.
Region board_region(const board::BoardView& view,
                    const Region& region,
                    bool buttons,
                    const std::optional<AskNote>& ask) {
    if (!ask)
        return region;
    const game::Rect area{region.min.x, region.min.y, region.max.x, region.max.y};
    const std::optional<game::Rect> board = laid_board(view, region);
    if (!board || note_place(region, board, buttons, ask->width, ask->least) != area)
        return region;
    const ImGuiStyle& style = ImGui::GetStyle();
    const float strip = ImGui::GetFrameHeight() + 2 * style.WindowPadding.y + 12;
    return Region{region.min, ImVec2(region.max.x, std::max(region.min.y, region.max.y - strip))};
}

// The box of a line of `width` at the foot of `room`, as note_place measured it.
game::Rect note_box(const game::Rect& room, float width) {
    const ImVec2 size(std::min(width + 12, room.max_x - room.min_x), ImGui::GetFrameHeight() + 8);
    const float centre = (room.min_x + room.max_x) / 2;
    return game::Rect{centre - size.x / 2, room.max_y - size.y - 6, centre + size.x / 2,
                      room.max_y - 6};
}

// Where the first board area drawn in a frame keeps its board and its foot's line, for the
// corner notices to stand clear of them.
void keep_foot(App& app,
               const Region& region,
               const board::BoardResponse& response,
               bool buttons,
               std::optional<game::Rect> note) {
    if (app.areas.bodies.board_foot || !response.board)
        return;
    const game::Rect area{region.min.x, region.min.y, region.max.x, region.max.y};
    app.areas.bodies.board_foot = area_bodies::BoardFoot{
        area, *response.board,
        buttons ? std::optional(board::corner_strip(area, panels::widgets::points()))
                : std::nullopt,
        note};
}

// A line at the foot of `room`, wrapped inside it: light words on a dark box, which read over
// the board's wood and the panels of every theme alike.
void foot_note(const game::Rect& room, const std::string& text) {
    const float wrap = std::max(80.0F, room.max_x - room.min_x - 24);
    const ImVec2 size = ImGui::CalcTextSize(text.c_str(), nullptr, false, wrap);
    const ImVec2 at(std::round((room.min_x + room.max_x - size.x) / 2),
                    std::round(room.max_y - size.y - 6));
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    dl.AddRectFilled({at.x - 6, at.y - 2}, {at.x + size.x + 6, at.y + size.y + 2},
                     IM_COL32(20, 20, 24, 200), 4.0F);
    dl.AddText(ImGui::GetFont(), ImGui::GetFontSize(), at, IM_COL32(235, 235, 235, 255),
               text.c_str(), nullptr, wrap);
    if (access::listening())
        access::add(access::Role::Text, text, {}, access::Bounds{at.x, at.y, size.x, size.y});
}

// What play hides, said beside the board.
void hidden_note(const Region& region,
                 const std::optional<game::Rect>& board,
                 bool buttons,
                 const std::string& text) {
    foot_note(note_place(region, board, buttons, ImGui::CalcTextSize(text.c_str()).x), text);
}

// The board a window's commands act on: the one under the pointer in that window's last frame,
// else the first one it drew then. Kept in the window's own toolkit context, so each OS window
// has its own.
struct WindowBoard {
    int frame = -1;
    std::optional<game::BoardGeometry> geometry;
};

ui_state::Id window_board_key() {
    static const ui_state::Id key = ui_state::id("window_board");
    return key;
}

// Claims the window's board for this frame when the pointer is over it or no board of the
// window claimed it yet this frame.
void claim_window_board(bool inside,
                        int frame,
                        const std::optional<game::BoardGeometry>& geometry) {
    ui_state::update<WindowBoard>(
        ImGui::GetCurrentContext(), window_board_key(), []() { return WindowBoard{}; },
        [&](WindowBoard& claim) {
            if (inside || claim.frame != frame)
                claim = WindowBoard{frame, geometry};
        });
}

// The frame step, answering also where the board was laid out (none without room). With the
// application, the board paints its previews and the layers the application's state adds.
board::BoardResponse paint_and_answer(App* app,
                                      board::ActiveBoard& active,
                                      std::uint64_t area,
                                      const board::BoardView& view,
                                      const Region& region,
                                      std::optional<game::BoardGeometry>& geometry,
                                      const board::BoardStyle& style,
                                      std::optional<game::Point>* access_click = nullptr) {
    board::BoardResponse response;
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    const bool inside = ImGui::IsWindowHovered() && pointer.x >= region.min.x &&
                        pointer.y >= region.min.y && pointer.x < region.max.x &&
                        pointer.y < region.max.y;
    const int frame = ImGui::GetFrameCount();
    const bool primary = inside || active.claimed_frame != frame;
    auto req = build_paint(view, region, style);
    if (req && app != nullptr) {
        // The board's wood at the board background's opacity, or its picture once loaded.
        const settings::Background& wood = app->shell.settings.display.board_background;
        req->background_opacity = wood.opacity;
        req->background_picture = frame::area_background(app->pictures.get(), wood);
    }
    // Only the application's board areas; a figure's lone board is no command's target.
    if (app != nullptr)
        claim_window_board(inside, frame,
                           req ? std::optional<game::BoardGeometry>(req->geometry) : std::nullopt);
    if (!req) {
        if (primary) {
            active.geometry.reset();
            active.hovered_candidate.reset();
        }
        return response;
    }
    if (primary) {
        active.area = area;
        active.geometry = req->geometry;
        active.hover_pv = view.options.hover_pv;
        active.claimed_frame = frame;
    }
    if (inside)
        response.hovered = board::point_at(req->geometry, pointer);
    response.board = req->geometry.rect;
    if (response.hovered)
        response.hovered_candidate = candidate_at(view, *response.hovered);
    if (primary)
        active.hovered_candidate = response.hovered_candidate;
    if (response.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left))
        response.clicked = response.hovered;
    geometry = req->geometry;
    if (app != nullptr) {
        const board_frame::Pointer at{inside, primary, response.hovered, response.hovered_candidate,
                                      ImGui::GetIO().KeyShift};
        board_frame::pointer_step(*app, view, at);
        board_frame::paint(*app, *ImGui::GetWindowDrawList(), area, view, *req, at);
    } else {
        board::paint_view(*ImGui::GetWindowDrawList(), *req, view);
    }
    if (access::listening()) {
        const game::Rect grid = grid_rect(req->geometry);
        const std::string value = i18n::tr(
            "board-access-value", {{"columns", static_cast<double>(view.position->width())},
                                   {"rows", static_cast<double>(view.position->height())},
                                   {"move", static_cast<double>(view.last_move_number)}});
        const access::Bounds bounds{grid.min_x, grid.min_y, grid.max_x - grid.min_x,
                                    grid.max_y - grid.min_y};
        if (app == nullptr) {
            access::add(access::Role::Board, i18n::tr("board-access-name"), value, bounds);
        } else if (const auto asked =
                       board_access::add_board_node(access_record(*app, area, view), req->geometry,
                                                    i18n::tr("board-access-name"), value, bounds)) {
            response.clicked = asked;
            if (access_click != nullptr)
                *access_click = asked;
        }
    }
    return response;
}

// Whether the pointer's drawing gesture runs for the Move tool: it carries a text drawing as the
// drawing tools hold theirs, from the drag's start (a text taken up is carried instead of the
// stone under it) to its end.
bool carries_text(const board::BoardInput& state, const board_input::PointerFrame& frame) {
    return std::holds_alternative<board::tool::Move>(state.tool) &&
           (frame.drag_started || state.gesture);
}

}  // namespace

board::BoardResponse frame_step(board::ActiveBoard& active,
                                std::uint64_t area,
                                const board::BoardView& view,
                                const Region& region) {
    std::optional<game::BoardGeometry> geometry;
    return paint_and_answer(nullptr, active, area, view, region, geometry, board::BoardStyle{});
}

game::Rect grid_rect(const game::BoardGeometry& g) {
    const bool across = (g.turns & 1U) != 0;
    const auto shown_columns = static_cast<float>(across ? g.rows : g.columns);
    const auto shown_rows = static_cast<float>(across ? g.columns : g.rows);
    return game::Rect{g.origin.x, g.origin.y, g.origin.x + (shown_columns - 1) * g.cell,
                      g.origin.y + (shown_rows - 1) * g.cell};
}

namespace {

// What changes with the node or the record shown: guess mode waits for a new guess, and a
// text edit begun elsewhere is dropped.
void follow_shown_node(App& app) {
    board::follow_node(app.commands.guess, app.doc.current, app.doc.document.id);
    board::BoardInput& state = app.board_input;
    if (state.shown_node == app.doc.current && state.shown_document == app.doc.document.id)
        return;
    state.shown_node = app.doc.current;
    state.shown_document = app.doc.document.id;
    if (state.text_edit && (state.text_edit->node != app.doc.current ||
                            state.text_edit->document != app.doc.document.id))
        state.text_edit.reset();
    strokes::follow_node(app);
}

// The board's right-click menu: the right click records what lay under the pointer (in the
// window's own store, so the menu reads the same target on every frame it stays open), and
// the menu's choice is carried out in the frame it is made.
void board_menu_step(App& app,
                     const board::BoardView& view,
                     const game::BoardGeometry& geometry,
                     bool right_clicked,
                     ImVec2 pointer) {
    // What the menu was opened on, kept from the click until the menu closes.
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id target_key = ImGui::GetID("board_menu_target");
    if (right_clicked) {
        board_menu::Target target;
        if (auto p = game::geometry::point_at(geometry, board::from_im(pointer))) {
            if (candidate_at(view, *p))
                target.candidate = game::Vertex::at(*p);
            if (view.position->at(*p) != 0)
                target.stone = *p;
        }
        target.text_box = text_edit_menu::hovered_text_box().value_or(0);
        ui_state::store(ctx, target_key, target);
        ImGui::OpenPopup("board_context_menu");
    }
    if (!ImGui::BeginPopup("board_context_menu"))
        return;
    const board_menu::Target target =
        ui_state::read<board_menu::Target>(ctx, target_key).value_or(board_menu::Target{});
    // Over the board's text box the menu starts with the text's own rows.
    if (target.text_box != 0)
        area_menu::text_rows(target.text_box, area_menu::context_of(app),
                             app.areas.bodies.pending_area_changes.commands);
    const board_menu::Choice chosen = board_menu::rows(app, view, target);
    // Then how much every board marks, how many moves this one numbers, and last the area's
    // own rows; what they ask joins the board's pending changes.
    ImGui::Separator();
    area_menu::candidate_text_menu(app.shell.settings.analysis.candidate_text);
    settings::DisplaySection& display = app.shell.settings.display;
    area_menu::candidate_count_item(display.candidate_count);
    area_menu::candidate_threshold_item(display.candidate_threshold);
    area_menu::candidate_min_visits_item(display.candidate_min_visits);
    if (const areas::Area* area = app.areas.bodies.drawn_board) {
        area_bodies::AreaChanges& pending = app.areas.bodies.pending_area_changes;
        board::ViewOptions numbered = pending.view.value_or(area->view);
        if (area_menu::numbers_menu(numbered))
            pending.view = numbered;
        ImGui::Separator();
        area_menu::board_area_menu(*area, area_menu::context_of(app), pending);
    }
    ImGui::EndPopup();
    board_menu::apply(app, chosen);
}

// The wheel over a board steps through the moves: away from the user back, towards forward;
// fractions of a step are kept for the next turn.
void wheel_step(App& app) {
    const int steps =
        ui_state::frame_wheel_steps(ImGui::GetCurrentContext(), app.board_frame.wheel_remainder);
    if (steps != 0)
        navigation::step(app, -steps);
}

// A middle click on a shown candidate adds its line to the record and goes to its end.
void play_candidate_line(App& app, const board::BoardView& view, game::Vertex candidate) {
    if (!view.candidates)
        return;
    for (const review::ClassifiedCandidate& c : view.candidates->candidates) {
        if (c.mv != candidate || c.pv.empty())
            continue;
        const board::PlayedLine line =
            board::play_line(app.doc.game(), app.doc.current, board::line_of(c, c.pv.size()));
        requests::BoardContext context(app);
        input::actions::play_line(context.ctx, line.moves);
        context.finish();
        return;
    }
}

// The command key: Command on macOS, Ctrl elsewhere.
bool command_key(const ImGuiIO& io) {
    return io.ConfigMacOSXBehaviors ? io.KeySuper : io.KeyCtrl;
}

// A press makes a region gesture with a region tool in hand, or with Alt or the command key
// held whatever the tool.
bool region_gesture(const board::Tool& tool, const ImGuiIO& io) {
    return std::holds_alternative<board::tool::Region>(tool) ||
           std::holds_alternative<board::tool::ExcludeRegion>(tool) || io.KeyAlt || command_key(io);
}

// One frame of a region gesture: a click makes or takes off a one-point region, a double
// click clears, a drag draws a region out — or, pressed inside an analysis region with the
// Region tool, carries the regions without their stones.
void region_step(App& app,
                 const game::BoardGeometry& geometry,
                 const board_input::PointerFrame& frame,
                 bool inside) {
    const ImGuiIO& io = ImGui::GetIO();
    const board::BoardInput& state = app.board_input;
    regions::GestureFrame g;
    g.pointer = board::from_im(io.MousePos);
    g.press = board::from_im(io.MouseClickedPos[ImGuiMouseButton_Left]);
    g.region_tool = std::holds_alternative<board::tool::Region>(state.tool);
    g.exclude = std::holds_alternative<board::tool::ExcludeRegion>(state.tool);
    g.add = g.region_tool || g.exclude ? io.KeyShift || io.KeyCtrl || io.KeySuper : io.KeyShift;
    const bool released = ImGui::IsMouseReleased(ImGuiMouseButton_Left);
    g.double_clicked = inside && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
    g.clicked = inside && released && !state.press.dragging && !state.press.double_click;
    g.drag_started = frame.drag_started;
    g.drag_stopped = frame.drag_stopped;
    const bool carry = g.drag_started && regions::carries_region(app, geometry, g);
    if (carry || state.move_drag) {
        move_tool::DragFrame drag;
        if (carry)
            drag.started_at = game::geometry::point_at(geometry, g.press);
        drag.regions_only = true;
        if (frame.pointer)
            drag.pointer = game::geometry::point_at(geometry, *frame.pointer);
        drag.stopped = frame.drag_stopped;
        move_tool::drag_step(app, drag);
    }
    regions::gesture_step(app, geometry, g);
}

// The board's keyboard activation: Enter (or the keypad's) or Space pressed this frame, which
// the window's key routing let through to the board (no menu, question, text field, control
// with the keyboard focus or other window took it: a list's row keeps its Return, with the
// pointer on the board or not), while no other toolkit window has the keyboard, and no command
// has that chord, so a key that runs a command never also clicks the board.
bool key_activation(const App& app) {
    const board::RoutedActivation routed{ImGui::GetCurrentContext(), ImGui::GetFrameCount()};
    if (app.board_input.activation != routed)
        return false;
    if (ImGui::GetCurrentContext()->NavWindow != nullptr &&
        !ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows))
        return false;
    const ImGuiIO& io = ImGui::GetIO();

    struct Activator {
        int pressed;  // the key pressed
        int named;    // the key a chord names for it
    };

    static constexpr Activator KEYS[] = {{GLFW_KEY_ENTER, GLFW_KEY_ENTER},
                                         {GLFW_KEY_KP_ENTER, GLFW_KEY_ENTER},
                                         {GLFW_KEY_SPACE, GLFW_KEY_SPACE}};
    for (const Activator& k : KEYS) {
        if (!ImGui::IsKeyPressed(k.pressed, false))
            continue;
        const KeyPress press{k.named, io.KeyCtrl, io.KeyAlt, io.KeyShift, io.KeySuper};
        if (input::pressed_commands(app.shell.keymap, {press}).empty())
            return true;
    }
    return false;
}

// A keyboard activation over the board: the click at the pointer that the tool in hand, or a
// region modifier, makes of it. It puts the pass notice away when the pointer is on it.
void activate_at(App& app, const game::BoardGeometry& geometry, ImVec2 pointer) {
    if (board_frame::notice_click(app, geometry, pointer))
        return;
    const ImGuiIO& io = ImGui::GetIO();
    const board::Tool& tool = app.board_input.tool;
    if (!region_gesture(tool, io)) {
        board_input::click(app, geometry, board::from_im(pointer), io.KeyShift);
        return;
    }
    regions::GestureFrame g;
    g.pointer = board::from_im(pointer);
    g.press = g.pointer;
    g.clicked = true;
    g.region_tool = std::holds_alternative<board::tool::Region>(tool);
    g.exclude = std::holds_alternative<board::tool::ExcludeRegion>(tool);
    g.add = g.region_tool || g.exclude ? io.KeyShift || io.KeyCtrl || io.KeySuper : io.KeyShift;
    regions::gesture_step(app, geometry, g);
}

// The number of the newest step of the game's undo history, if there is one.
std::optional<std::uint64_t> undo_top(const App& app) {
    const auto& undo = app.doc.history.undo;
    return undo.empty() ? std::nullopt : std::optional<std::uint64_t>(undo.back().sequence);
}

void advance_guess(App& app) {
    board::GuessState& guess = app.commands.guess;
    if (!guess.advance_deadline || std::chrono::steady_clock::now() < *guess.advance_deadline)
        return;
    guess.advance_deadline.reset();
    // The step is guess mode's own: autoplay, when it runs, goes on after it.
    const std::optional<game::NodeKey> next = navigation::step_forward(app.doc, app.doc.current);
    if (!next)
        return;
    app.commands.autoplay_last_step = *next;
    navigation::go_to(app, *next);
}

}  // namespace

board::BoardResponse frame_step(App& app,
                                std::uint64_t area,
                                const board::BoardView& view,
                                const Region& region) {
    board_tools::follow(app);
    follow_shown_node(app);
    board::BoardInput& state = app.board_input;
    // The Count window comes up beside the first board of the frame.
    if (count::CountState& c = app.count;
        c.board_context != ImGui::GetCurrentContext() || c.board_frame != ImGui::GetFrameCount()) {
        c.board_context = ImGui::GetCurrentContext();
        c.board_frame = ImGui::GetFrameCount();
        c.board_right = region.max.x;
        c.board_top = region.min.y;
    }
    // Escape with no modifier lets go of a gesture without an edit.
    const ImGuiIO& keys = ImGui::GetIO();
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false) && !keys.KeyCtrl &&
        !keys.KeyShift && !keys.KeyAlt && !keys.KeySuper) {
        state.gesture.reset();
        state.text_edit.reset();
        state.move_drag.reset();
        state.region_drag.reset();
        strokes::end_strokes(app);
    }
    board_input::take_pending_guess(app);
    advance_guess(app);
    board::BoardResponse response;
    std::optional<game::BoardGeometry> geometry;
    board::BoardView shown = board_frame::effective_view(app, view);
    const std::optional<std::string> hidden = without_opinion(app, shown);
    std::optional<game::Point> access_click;
    response = paint_and_answer(&app, app.active_board, area, shown, region, geometry,
                                app.sync.board_style, &access_click);
    if (hidden)
        hidden_note(region, response.board, view.options.buttons, *hidden);
    // The corner panel of layer toggles over the area; the pointer over it is not on the board.
    bool over_panel = false;
    if (view.options.buttons) {
        const game::Rect whole{region.min.x, region.min.y, region.max.x, region.max.y};
        const game::Rect strip = board::corner_strip(whole, panels::widgets::points());
        const ImVec2 at = ImGui::GetIO().MousePos;
        over_panel =
            at.x >= strip.min_x && at.x < strip.max_x && at.y >= strip.min_y && at.y < strip.max_y;
        board::ViewOptions options = view.options;
        bool flipped = false;
        board::corner_panel(*ImGui::GetWindowDrawList(), whole, at, std::nullopt,
                            [&](const board::CornerPanel& inner) {
                                flipped = board::overlay_buttons(inner, options,
                                                                 app.shell.keymap.bindings);
                            });
        if (flipped)
            response.view = options;
    }
    if (!geometry) {
        if (app.active_board.area == area) {
            app.board_frame.preview.reset();
            app.board_frame.ghost.reset();
        }
        return response;
    }
    const ImGuiIO& io = ImGui::GetIO();
    const ImVec2 pointer = io.MousePos;
    const bool inside = ImGui::IsWindowHovered() && !over_panel && pointer.x >= region.min.x &&
                        pointer.y >= region.min.y && pointer.x < region.max.x &&
                        pointer.y < region.max.y;
    // A press belongs to the board it began on; the other boards leave it alone.
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        if (inside)
            state.press = board::PressTrack{area, false, region_gesture(state.tool, io),
                                            ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left),
                                            undo_top(app)};
        else if (state.press.area == area)
            state.press = board::PressTrack{};
    }
    // An assistive technology's click on a point's cell is a click at the point's centre.
    if (access_click) {
        const game::Vec2 centre = game::geometry::point_center(*geometry, *access_click);
        activate_at(app, *geometry, ImVec2{centre.x, centre.y});
    }
    board_menu_step(app, view, *geometry, inside && ImGui::IsMouseClicked(ImGuiMouseButton_Right),
                    pointer);
    board_text::text_box(app, *geometry);
    // A click on the pass notice puts it away and does nothing else.
    if (inside && ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
        board_frame::notice_click(app, *geometry, pointer)) {
        state.press = board::PressTrack{};
        return response;
    }
    if (inside) {
        wheel_step(app);
        board_frame::pointer_cursor(app, *geometry, pointer);
    }
    if (inside && ImGui::IsMouseClicked(ImGuiMouseButton_Middle) && response.hovered_candidate)
        play_candidate_line(app, shown, *response.hovered_candidate);
    // The keyboard clicks where the pointer rests, unless a press of the button is under way.
    if (inside && !ImGui::IsMouseDown(ImGuiMouseButton_Left) && key_activation(app))
        activate_at(app, *geometry, pointer);
    if (state.press.area != area)
        return response;
    const bool released = ImGui::IsMouseReleased(ImGuiMouseButton_Left);
    board_input::PointerFrame frame;
    if (!state.press.dragging && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
        state.press.dragging = true;
        frame.drag_started = true;
    }
    frame.drag_stopped = released && state.press.dragging;
    if (ImGui::IsMousePosValid(&pointer))
        frame.pointer = board::from_im(pointer);
    if (state.press.region) {
        region_step(app, *geometry, frame, inside);
        if (released)
            state.press = board::PressTrack{};
        return response;
    }
    const bool drawing = std::holds_alternative<board::tool::Draw>(state.tool);
    if (drawing || carries_text(state, frame)) {
        board_input::PointerInput input;
        input.shift = io.KeyShift;
        input.primary_down = ImGui::IsMouseDown(ImGuiMouseButton_Left) || released;
        input.press = board::from_im(io.MouseClickedPos[ImGuiMouseButton_Left]);
        board_input::board_pointer(app, *geometry, frame, input);
    }
    if (strokes::draws_strokes(app) || state.mark_stroke || state.setup_stroke) {
        strokes::StrokeFrame stroke;
        stroke.drag_started = frame.drag_started;
        stroke.drag_stopped = frame.drag_stopped;
        stroke.primary_down = ImGui::IsMouseDown(ImGuiMouseButton_Left);
        stroke.pointer = frame.pointer;
        stroke.press = board::from_im(io.MouseClickedPos[ImGuiMouseButton_Left]);
        stroke.shift = io.KeyShift;
        stroke.press_edited = undo_top(app) != state.press.undo_top;
        strokes::stroke_step(app, *geometry, stroke);
    }
    if (std::holds_alternative<board::tool::Move>(state.tool) || state.move_drag) {
        move_tool::DragFrame drag;
        if (frame.drag_started && !state.gesture)
            drag.started_at = game::geometry::point_at(
                *geometry, board::from_im(io.MouseClickedPos[ImGuiMouseButton_Left]));
        if (frame.pointer)
            drag.pointer = game::geometry::point_at(*geometry, *frame.pointer);
        drag.stopped = frame.drag_stopped;
        move_tool::drag_step(app, drag);
    }
    // The drawing tools act on release, so that a press that becomes a drag draws instead.
    // Play and Score act on release too: a click, or a drag that ends on the point it began
    // on (a hand that shook while clicking); a drag that ends elsewhere does nothing. The
    // other tools act on the press.
    bool clicked = false;
    if (drawing) {
        clicked = released && !state.press.dragging && inside;
    } else if (std::holds_alternative<board::tool::Play>(state.tool) ||
               std::holds_alternative<board::tool::Score>(state.tool)) {
        clicked = released && inside &&
                  (!state.press.dragging ||
                   game::geometry::point_at(
                       *geometry, board::from_im(io.MouseClickedPos[ImGuiMouseButton_Left])) ==
                       game::geometry::point_at(*geometry, board::from_im(pointer)));
    } else {
        clicked = ImGui::IsMouseClicked(ImGuiMouseButton_Left) && inside;
    }
    if (clicked)
        board_input::click(app, *geometry, board::from_im(pointer), io.KeyShift);
    if (released)
        state.press = board::PressTrack{};
    return response;
}

board::BoardResponse show(const board::BoardView& view, const Region& region) {
    board::ActiveBoard active;
    return frame_step(active, 0, view, region);
}

void toggle_setup_stone(OpenDocument& doc, Notices& notices, game::Point p, std::uint8_t value) {
    const auto position = doc.game().position(doc.current);
    const std::uint8_t now = position->at(p) == value ? 0 : value;
    auto result = game::history::apply(doc.history, doc.game(), doc.current,
                                       game::command::SetSetupPoint{doc.current, p, now});
    if (!result) {
        notices.warn(i18n::tr("errors-command-refused"));
        return;
    }
    doc.current = result.value();
    doc.document.unsaved_edits = true;
    ++doc.change_counter;
}

std::optional<game::BoardGeometry> window_board_geometry(ImGuiContext* ctx) {
    const auto claim = ui_state::read<WindowBoard>(ctx, window_board_key());
    return claim ? claim->geometry : std::nullopt;
}

namespace {

// Over the board while a record is read: what is being opened, turning until it is there.
void loading_banner(const area_bodies::BodyRegion& region, const std::filesystem::path& path) {
    const std::string text =
        i18n::tr("files-loading-record", {{"name", moriv::text::path_to_utf8(path.filename())}});
    const float line = ImGui::GetTextLineHeight();
    const ImVec2 size(ImGui::CalcTextSize(text.c_str()).x + line * 2.5F, line * 2.0F);
    const ImVec2 min((region.min.x + region.max.x - size.x) / 2,
                     (region.min.y + region.max.y - size.y) / 2);
    const ImVec2 max(min.x + size.x, min.y + size.y);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_PopupBg), line * 0.4F);
    const ImVec2 saved = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ImVec2(min.x + line * 0.6F, min.y + line * 0.5F));
    panels::widgets::spinner_line(text);
    ImGui::SetCursorScreenPos(saved);
    access::add(access::Role::Text, text, {}, access::Bounds{min.x, min.y, size.x, size.y});
}

}  // namespace

void body(App& app,
          const area_bodies::BodyRegion& region,
          ImGuiID id,
          const areas::Area& area,
          area_bodies::AreaChanges& changes) {
    // A working copy of the area's switches: the board's own work may change it, and the area
    // takes it back when it differs.
    board::ViewOptions working = area.view;
    // The engine's layers come from the open document's review; its change counter advances
    // with every analysis taken in, so the per-area overlay is rebuilt only when it must be.
    const review::Review& rv = app.doc.review();
    const board::AnalysisInput analysis{rv.analyses, rv.config.classes, app.doc.change_counter,
                                        true};
    app.areas.bodies.drawn_board = &area;
    const std::optional<AskNote> ask = ask_note(app);
    const board::BoardView view =
        view_of(app.doc, working, &analysis, settings_sync::analysis_display(app.shell.settings),
                app.sync.board_style, id);
    const Region laid = board_region(view, Region{region.min, region.max}, working.buttons, ask);
    const board::BoardResponse response = frame_step(app, id, view, laid);
    app.areas.bodies.drawn_board = nullptr;
    if (response.view)
        working = *response.view;
    if (app.loads.pending)
        loading_banner(region, app.loads.pending->path);
    // What the board's menus and keys asked while it was drawn joins the area's own changes.
    area_bodies::AreaChanges pending = std::move(app.areas.bodies.pending_area_changes);
    app.areas.bodies.pending_area_changes = area_bodies::AreaChanges{};
    area_bodies::fill_unset_requests(changes, std::move(pending));
    if (working != area.view)
        changes.view = working;
    // Until the position has an analysis, the board says what the engine is doing, in a
    // line at the foot of the area. It is the one place that asks for what the engine needs
    // (its button beside the words) unless the status popover or Set Up Analysis does;
    // otherwise the line takes no pointer input, so that every point stays clickable.
    const review::NodeAnalysis* here = review::analysis_of(rv.analyses, app.doc.current);
    std::optional<game::Rect> note;
    if (here == nullptr || !here->root) {
        const auto empty = engine_status_ui::empty_text(app, false);
        if (ask) {
            const game::Rect room = note_place(Region{region.min, region.max}, response.board,
                                               working.buttons, ask->width, ask->least);
            engine_status_ui::show_empty_message(app, id, ImVec2(room.min_x, room.min_y),
                                                 ImVec2(room.max_x, room.max_y), false, true);
            note = note_box(room, ask->width);
        } else if (empty.text) {
            // Wrapped inside its room: a missing network file's path is wider than most boards.
            const float width = ImGui::CalcTextSize(empty.text->c_str()).x;
            const game::Rect room =
                note_place(Region{region.min, region.max}, response.board, working.buttons, width);
            foot_note(room, *empty.text);
            note = note_box(room, width);
        }
    }
    keep_foot(app, Region{region.min, region.max}, response, working.buttons, note);
}

}  // namespace moriv::app::board_area
