/*
 * Turns a drag of a mark, label, setup or erase tool into edits of the points it passes. When the
 * drag starts, begin looks at the first point, which the press may already have changed, and fixes
 * what the whole stroke lays or takes away. Each frame follow applies that decision along the
 * pointer's way, and the release clears the state. The stroke lives in app.board_input, as either
 * a mark stroke or a setup stroke, never both.
 */
#include "app/board/strokes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "moriv/base/overloaded.h"
#include "moriv/game/node_properties.h"

#include "app/app.h"
#include "app/board/input.h"
#include "app/board_views.h"
#include "app/engine.h"
#include "app/input/perform.h"
#include "board/labels.h"

namespace moriv::app {

namespace {

// The mark on the point, if any.
std::optional<game::Mark> mark_on(const game::Game& game, game::NodeKey node, game::Point p) {
    for (game::Mark& m : game::node_markup(game.entry(node))) {
        if (m.point == p)
            return std::move(m);
    }
    return std::nullopt;
}

// Text counts for labels only: labels "A" and "B" differ, while two marks of another kind match
// whatever their text.
bool same_mark(const game::Mark& m, const game::command::MarkValue& mark) {
    return m.kind == mark.kind && (mark.kind != game::MarkKind::Label || m.text == mark.text);
}

}  // namespace

}  // namespace moriv::app

namespace moriv::app::board_input {

// Answers false without an edit when the point already is as wanted; the stroke relies on this to
// know whether it has changed anything yet.
bool set_mark_at(ActionContext& context,
                 game::Point p,
                 const game::command::MarkValue& mark,
                 bool remove,
                 bool merge) {
    const std::optional<game::Mark> here = mark_on(context.game, context.cursor, p);
    std::optional<game::command::MarkValue> next;
    if (remove) {
        // Removal takes a label whatever its text, since a removing label stroke carries none. For
        // other marks the kind must match, so the stroke leaves different marks alone.
        const bool such =
            here && (mark.kind == game::MarkKind::Label ? here->kind == game::MarkKind::Label
                                                        : same_mark(*here, mark));
        if (!such)
            return false;
    } else {
        if (here && same_mark(*here, mark))
            return false;
        next = mark;
    }
    // On removal the value is still empty at this point, and that is what takes the mark away.
    return input::actions::apply_command(
        context, game::command::SetMark{context.cursor, p, std::move(next)}, merge);
}

}  // namespace moriv::app::board_input

namespace moriv::app::strokes {

namespace {

// The setup colour a tool lays: black (white with Shift) for SetupBlack, white (black with
// Shift) for SetupWhite, empty for Erase; none for other tools.
std::optional<std::uint8_t> setup_colour(const board::Tool& tool, bool shift) {
    return std::visit(
        overloaded{
            [&](const board::tool::SetupBlack&) -> std::optional<std::uint8_t> {
                return shift ? 2 : 1;
            },
            [&](const board::tool::SetupWhite&) -> std::optional<std::uint8_t> {
                return shift ? 1 : 2;
            },
            [](const board::tool::Erase&) -> std::optional<std::uint8_t> { return 0; },
            [](const auto&) -> std::optional<std::uint8_t> { return std::nullopt; },
        },
        tool);
}

// What the stroke's first point held before the press clicked it: the click toggled it when
// it edited the node, and left it as it was otherwise.
bool held_before(bool holds_now, bool press_edited) {
    // Example: a click that lays a mark leaves it there with press_edited true, so the point did
    // not hold it before. A click that takes it away leaves nothing there, so the point did.
    return press_edited ? !holds_now : holds_now;
}

void begin(App& app, const game::BoardGeometry& geometry, const StrokeFrame& frame) {
    board::BoardInput& state = app.board_input;
    // Without a pointer the way runs from the press to itself. When it meets no point, no stroke
    // starts.
    const std::vector<game::Point> under = game::geometry::points_along(
        geometry, frame.press, frame.pointer ? *frame.pointer : frame.press);
    if (under.empty())
        return;
    const game::Point first = under.front();
    const game::Game& game = app.doc.game();
    const game::NodeKey node = app.doc.current;
    const auto placed = [&](auto& stroke) {
        stroke.node = node;
        stroke.document = app.doc.document.id;
        // Starting from the press lets follow, later in the same frame, cover the whole way up to
        // the pointer.
        stroke.last = frame.press;
        // A click that edited counts as the stroke's first change, so the first point laid is
        // already merged with it.
        stroke.changed = frame.press_edited;
    };
    // Erase answers 0, which is still a set value, so it enters here too; only tools without a
    // setup colour go on to the marks.
    if (auto colour = setup_colour(state.tool, frame.shift)) {
        board::SetupStroke stroke;
        const bool holds = game.position(node)->at(first) == *colour;
        // Example with SetupBlack: the click emptied a black point, so holds is false, the point
        // held black before, and the stroke lays 0. Had the click laid the stone, the stroke would
        // go on with 1.
        stroke.colour = *colour != 0 && held_before(holds, frame.press_edited) ? 0 : *colour;
        placed(stroke);
        state.setup_stroke = stroke;
        return;
    }
    const std::optional<game::Mark> here = mark_on(game, node, first);
    board::MarkStroke stroke;
    if (const auto* mark = std::get_if<board::tool::Mark>(&state.tool)) {
        stroke.mark = mark->mark;
        stroke.remove = held_before(here && same_mark(*here, mark->mark), frame.press_edited);
    } else if (std::holds_alternative<board::tool::Label>(state.tool)) {
        // The click placed the label the stroke goes on with, or took one back; a click that
        // did neither (no text on the shelf) starts no stroke.
        if (!frame.press_edited)
            return;
        stroke.label_tool = true;
        stroke.mark.kind = game::MarkKind::Label;
        // A label still on the point is the one the click placed, and its text is repeated along
        // the stroke. No label there means the click took one back, so the stroke removes labels.
        if (here && here->kind == game::MarkKind::Label)
            stroke.mark.text = here->text;
        else
            stroke.remove = true;
    } else {
        return;
    }
    placed(stroke);
    state.mark_stroke = std::move(stroke);
}

// Answers false when there is no stroke.
template <typename Stroke>
bool elsewhere(const App& app, const std::optional<Stroke>& stroke) {
    return stroke && (stroke->node != app.doc.current || stroke->document != app.doc.document.id);
}

// Lays the stroke along the pointer's way since the last frame.
template <typename Stroke, typename Lay>
void follow(App& app,
            const game::BoardGeometry& geometry,
            std::optional<Stroke>& stroke,
            const StrokeFrame& frame,
            Lay lay) {
    // The caller makes sure that a stroke is set; it is dereferenced below without another check.
    if (elsewhere(app, stroke)) {
        stroke.reset();
        return;
    }
    if (!frame.pointer)
        return;
    game::NodeKey cursor = app.doc.current;
    bool laid = false;
    {
        ActionContext context = board_views::action_context(app, cursor);
        for (const game::Point p :
             game::geometry::points_along(geometry, stroke->last, *frame.pointer)) {
            // From the first change on, the remaining points are merged, even within this loop. A
            // point that already is as wanted answers false and leaves the flag alone.
            if (lay(context, p, stroke->changed))
                stroke->changed = laid = true;
        }
    }
    // Moves on even when nothing was laid, so the next frame starts where this one ended.
    stroke->last = *frame.pointer;
    if (!laid)
        return;
    // The edit may have moved the cursor to another node. The stroke has to go with it, or the
    // next frame would take it for a stroke elsewhere and drop it.
    stroke->node = cursor;
    engine::go_to_node(app, cursor);
}

// One text serves the whole stroke, so the shelf moves on only once, at the end, to a label not
// yet used on the node. A removing stroke leaves the shelf as it is.
void finish_label(App& app, const board::MarkStroke& stroke) {
    if (!stroke.label_tool || stroke.remove)
        return;
    board::BoardInput& state = app.board_input;
    state.label_text = labels::free_label(labels::next_label(stroke.mark.text),
                                          board_input::node_labels(app.doc.game(), stroke.node));
    state.last_label = state.label_text;
}

}  // namespace

// Has to agree with the tools begin handles: one left out here never starts a stroke.
bool draws_strokes(const App& app) {
    const board::Tool& tool = app.board_input.tool;
    return std::holds_alternative<board::tool::Mark>(tool) ||
           std::holds_alternative<board::tool::Label>(tool) ||
           std::holds_alternative<board::tool::SetupBlack>(tool) ||
           std::holds_alternative<board::tool::SetupWhite>(tool) ||
           std::holds_alternative<board::tool::Erase>(tool);
}

// Start, follow and end can all happen in one call, so a drag that starts and stops within a frame
// still lays its points.
void stroke_step(App& app, const game::BoardGeometry& geometry, const StrokeFrame& frame) {
    board::BoardInput& state = app.board_input;
    if (frame.drag_started && draws_strokes(app)) {
        end_strokes(app);
        begin(app, geometry, frame);
    }
    if (state.mark_stroke) {
        follow(app, geometry, state.mark_stroke, frame,
               [&](ActionContext& context, game::Point p, bool merge) {
                   return board_input::set_mark_at(context, p, state.mark_stroke->mark,
                                                   state.mark_stroke->remove, merge);
               });
    }
    if (state.setup_stroke) {
        follow(app, geometry, state.setup_stroke, frame,
               [&](ActionContext& context, game::Point p, bool merge) {
                   const std::uint8_t colour = state.setup_stroke->colour;
                   if (context.game.position(context.cursor)->at(p) == colour)
                       return false;
                   return input::actions::apply_command(
                       context, game::command::SetSetupPoint{context.cursor, p, colour}, merge);
               });
    }
    // The engine's view of an edited position is dropped by the per-frame automation, which
    // sees the node's stones change; the stroke has nothing more to do when it ends.
    if (frame.drag_stopped || !frame.primary_down) {
        // Has to come before the strokes are cleared, since it reads the text and node from the
        // stroke. Following may already have dropped it, hence the test.
        if (state.mark_stroke)
            finish_label(app, *state.mark_stroke);
        end_strokes(app);
    }
}

// Forgets the strokes only; edits already made stay in the game.
void end_strokes(App& app) {
    app.board_input.mark_stroke.reset();
    app.board_input.setup_stroke.reset();
}

void follow_node(App& app) {
    board::BoardInput& state = app.board_input;
    if (elsewhere(app, state.mark_stroke))
        state.mark_stroke.reset();
    if (elsewhere(app, state.setup_stroke))
        state.setup_stroke.reset();
}

}  // namespace moriv::app::strokes
