/*
 * Turns an open document into a board view, the view into a paint request, and the request into
 * pixels and a pointer answer. view_of gathers the data, build_paint fits it into a rectangle, and
 * frame_step paints it while recording in the shared ActiveBoard which of several boards speaks
 * for the pointer this frame. show does the same for a lone board. toggle_setup_stone is the
 * editing path and goes through the document's history.
 */
#include "app/board_area.h"

#include "moriv/game/command.h"

#include "board/placement.h"
#include "i18n/i18n.h"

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
    // The area's id travels with the document's board_overlays, so the overlay slot is specific to
    // one board area; without an area no slot is passed.
    return board::build_view(doc.game(), doc.current, options, analysis, display, style,
                             board::OverlaySlot{doc.board_overlays, *area});
}

std::optional<board::BoardPaint> build_paint(const board::BoardView& view, const Region& region) {
    // The view must hold a position, since it is dereferenced unchecked. The request keeps
    // pointers to this board and to the view's lists, so the view has to outlive every use of the
    // request.
    const game::Board& position = *view.position;
    const game::Rect area{region.min.x, region.min.y, region.max.x, region.max.y};
    const game::Rect fit_into =
        board::board_rect(area, view.options, position.width(), position.height());
    auto geometry = board::fit_board(ImVec2(fit_into.min_x, fit_into.min_y),
                                     ImVec2(fit_into.max_x, fit_into.max_y), position.width(),
                                     position.height(), view.options);
    if (!geometry)
        return std::nullopt;
    board::BoardPaint req;
    req.geometry = *geometry;
    req.board = &position;
    req.coordinates = view.options.coordinates;
    req.last_move = view.last_move;
    req.last_move_number = view.last_move_number;
    if (view.options.numbers != board::MoveNumbers::Off) {
        req.numbers = &view.numbers;
        // In a mode other than All with numbers_last at 0, the list is still handed over but
        // numbers_shown is false.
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
    const board::CandidateOverlay& ov = *view.candidates;
    // The next move's point answers even for a candidate with few visits, provided the option is
    // on.
    const bool next_here = view.options.next_move && ov.next_move && ov.next_move->point == p;
    for (const review::ClassifiedCandidate& c : ov.candidates) {
        if (!c.mv.point() || *c.mv.point() != p || c.pv.empty())
            continue;
        // With low_visits at 10, a candidate of order 3 and 4 visits is not answered, while order
        // 0 or 10 visits is enough. Candidates with an empty pv were skipped above, so an answered
        // move has a line to preview.
        if (next_here || c.order == 0 || c.visits >= ov.low_visits)
            return c.mv;
    }
    return std::nullopt;
}

board::BoardResponse frame_step(board::ActiveBoard& active,
                                std::uint64_t area,
                                const board::BoardView& view,
                                const Region& region) {
    board::BoardResponse response;
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    // The right and bottom edges are excluded, so a pointer on the border of two adjoining regions
    // belongs to one of them.
    const bool inside = ImGui::IsWindowHovered() && pointer.x >= region.min.x &&
                        pointer.y >= region.min.y && pointer.x < region.max.x &&
                        pointer.y < region.max.y;
    const int frame = ImGui::GetFrameCount();
    // The first board painted in a frame claims the shared state, and a later one takes it over
    // only if the pointer is inside it. A board without the pointer therefore cannot overwrite the
    // one that has it.
    const bool primary = inside || active.claimed_frame != frame;
    const auto req = build_paint(view, region);
    if (!req) {
        // The claim is not recorded here, so another board painted later in this frame can still
        // become primary.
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
    if (response.hovered)
        response.hovered_candidate = candidate_at(view, *response.hovered);
    if (primary)
        active.hovered_candidate = response.hovered_candidate;
    if (response.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left))
        response.clicked = response.hovered;
    board::paint_view(*ImGui::GetWindowDrawList(), *req, view);
    // TODO: the corner panel of layer buttons (board::corner_panel) while `buttons` is on.
    return response;
}

board::BoardResponse show(const board::BoardView& view, const Region& region) {
    // The state lives for this call only, so nothing about claims or hovering carries over to the
    // next frame.
    board::ActiveBoard active;
    return frame_step(active, 0, view, region);
}

void toggle_setup_stone(OpenDocument& doc, Notices& notices, game::Point p, std::uint8_t value) {
    const auto position = doc.game().position(doc.current);
    // With value 1, a point holding 1 is sent 0 and so cleared, while a point holding 0 or 2 is
    // sent 1.
    const std::uint8_t now = position->at(p) == value ? 0 : value;
    auto result = game::history::apply(doc.history, doc.game(), doc.current,
                                       game::command::SetSetupPoint{doc.current, p, now});
    // A refusal returns before the cursor, the unsaved flag and the change counter are touched.
    if (!result) {
        notices.warn(i18n::tr("errors-command-refused"));
        return;
    }
    // The edit answers with the node to show, which need not be the one it was applied to.
    doc.current = result.value();
    doc.document.unsaved_edits = true;
    ++doc.change_counter;
}

}  // namespace moriv::app::board_area
