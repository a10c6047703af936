#include "app/board/input.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/board/text_edit.h"
#include "app/board_views.h"
#include "app/engine.h"
#include "app/input/perform.h"
#include "board/edits.h"
#include "board/labels.h"
#include "board/placement.h"
#include "i18n/i18n.h"

namespace moriv::app::board_input {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::board_input";

using board::DrawingKind;

game::DrawPoint to_board(const game::BoardGeometry& g, game::Vec2 screen) {
    const game::Vec2 b = game::geometry::from_screen(g, screen);
    return game::DrawPoint{b.x, b.y};
}

float distance(game::DrawPoint a, game::DrawPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The distance from p to the segment a-b, the projection clamped to the segment; a segment of
// (almost) no length counts as its first point.
float segment_distance(game::DrawPoint p, game::DrawPoint a, game::DrawPoint b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    if (length2 <= std::ldexp(1.0F, -23))
        return distance(p, a);
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0F, 1.0F);
    return distance(p, game::DrawPoint{a.x + t * dx, a.y + t * dy});
}

// The corners of a rectangle or shade in order: left, top, right, bottom.
struct Box {
    float x0, y0, x1, y1;
};

Box box_of(game::DrawPoint a, game::DrawPoint b) {
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::optional<Box> box_of(const game::Shape& shape) {
    if (const auto* r = std::get_if<game::shape::Rectangle>(&shape))
        return box_of(r->corner, r->opposite);
    if (const auto* s = std::get_if<game::shape::Shade>(&shape))
        return box_of(s->corner, s->opposite);
    return std::nullopt;
}

bool needs_length(DrawingKind kind) {
    switch (kind) {
        case DrawingKind::Line:
        case DrawingKind::Arrow:
        case DrawingKind::Rect:
            return true;
        case DrawingKind::Pen:
        case DrawingKind::Shade:
        case DrawingKind::Text:
            return false;
    }
    return false;
}

const game::Board& shown_position(const App& app, std::shared_ptr<const game::Board>& keep) {
    keep = app.doc.game().position(app.doc.current);
    return *keep;
}

// Whether a gesture or text edit still belongs to what the board shows.
bool still_shown(const App& app, game::NodeKey node, std::uint64_t document) {
    return document == app.doc.document.id && node == app.doc.current;
}

// The Move tool takes up the text drawing a drag starts on, before any stone under it; the
// drawing then follows the pointer, as a drawing held by its middle does.
void start_text_carry(App& app,
                      const game::BoardGeometry& geometry,
                      const PointerFrame& frame,
                      const PointerInput& input) {
    if (!frame.drag_started || !input.primary_down || !input.press)
        return;
    const std::vector<game::Drawing> drawings =
        game::drawing_of(app.doc.game().entry(app.doc.current));
    const auto hit = text_drawing_at(drawings, ImGui::GetFont(), geometry, *input.press);
    if (!hit)
        return;
    board::DrawingGesture g;
    g.kind = DrawingKind::Text;
    g.node = app.doc.current;
    g.document = app.doc.document.id;
    g.held = hit->second;
    g.index = hit->first;
    g.grip = board::GRIP_MOVE;
    g.colour = hit->second.color;
    g.start = to_board(geometry, *input.press);
    g.current = g.start;
    g.points = {g.start};
    app.board_input.gesture = std::move(g);
}

void start_gesture(App& app,
                   const game::BoardGeometry& geometry,
                   const PointerFrame& frame,
                   const PointerInput& input) {
    board::BoardInput& state = app.board_input;
    if (std::holds_alternative<board::tool::Move>(state.tool)) {
        start_text_carry(app, geometry, frame, input);
        return;
    }
    const auto* draw = std::get_if<board::tool::Draw>(&state.tool);
    if (draw == nullptr || draw->kind == DrawingKind::Text || !frame.drag_started ||
        !input.primary_down || !input.press)
        return;
    const bool snap = draw->kind != DrawingKind::Pen && input.shift;
    const game::DrawPoint press = to_board(geometry, *input.press);
    const std::vector<game::Drawing> drawings =
        game::drawing_of(app.doc.game().entry(app.doc.current));
    board::DrawingGesture g;
    g.kind = draw->kind;
    g.snap = snap;
    g.node = app.doc.current;
    g.document = app.doc.document.id;
    if (auto hit = drawing_at(drawings, press, draw->kind)) {
        g.held = drawings[hit->index];
        g.index = hit->index;
        g.grip = hit->grip;
        g.start = press;
        g.current = press;
        g.colour = g.held->color;
    } else {
        g.start = press;
        if (snap) {
            std::shared_ptr<const game::Board> keep;
            const game::Board& board = shown_position(app, keep);
            g.start = snap_to_point(press, board.width(), board.height());
        }
        g.current = g.start;
        g.colour = state.drawing_colour;
    }
    g.points = {g.start};
    state.gesture = std::move(g);
}

// With Shift a carried text lands on the point nearest where it is taken, kept on the board:
// the pointer is moved on, as far as the gesture is concerned, to where that point lies
// against the grip. Shift may come only with the release, so this runs on every frame.
void keep_carried_text_on_board(const App& app, board::DrawingGesture& g) {
    const auto* text = g.held ? std::get_if<game::shape::Text>(&g.held->shape) : nullptr;
    if (text == nullptr || !g.snap)
        return;
    std::shared_ptr<const game::Board> keep;
    const game::Board& board = shown_position(app, keep);
    const game::DrawPoint lands = snap_to_point(
        {text->centre.x + g.current.x - g.start.x, text->centre.y + g.current.y - g.start.y},
        board.width(), board.height());
    g.current = {g.start.x + lands.x - text->centre.x, g.start.y + lands.y - text->centre.y};
}

void end_gesture(App& app, board::DrawingGesture gesture) {
    const std::optional<game::Drawing> drawing = gesture_drawing(gesture);
    if (!drawing)
        return;
    game::NodeKey cursor = gesture.node;
    {
        ActionContext context = board_views::action_context(app, cursor);
        if (!gesture.held) {
            add_drawing(context, *drawing);
        } else {
            const std::vector<game::Drawing> now =
                game::drawing_of(context.game.entry(context.cursor));
            if (gesture.index < now.size() && now[gesture.index] == *gesture.held)
                replace_drawing(context, gesture.index, *drawing);
        }
    }
    engine::go_to_node(app, cursor);
    if (!gesture.held)
        remember_drawing_color(app.shell.settings.display, drawing->color);
}

}  // namespace

game::DrawPoint snap_to_point(game::DrawPoint p, std::uint8_t width, std::uint8_t height) {
    const auto snap = [](float v, std::uint8_t side) {
        const float top = side == 0 ? 0.0F : static_cast<float>(side - 1);
        return std::clamp(std::round(v), 0.0F, top);
    };
    return game::DrawPoint{snap(p.x, width), snap(p.y, height)};
}

std::optional<DrawingGrip> drawing_at(std::span<const game::Drawing> drawings,
                                      game::DrawPoint at,
                                      DrawingKind kind) {
    if (kind != DrawingKind::Rect && kind != DrawingKind::Shade)
        return std::nullopt;
    for (std::size_t i = drawings.size(); i-- > 0;) {
        const game::Shape& shape = drawings[i].shape;
        const bool candidate =
            (kind == DrawingKind::Rect && std::holds_alternative<game::shape::Rectangle>(shape)) ||
            (kind == DrawingKind::Shade && std::holds_alternative<game::shape::Shade>(shape));
        if (!candidate)
            continue;
        const Box b = *box_of(shape);
        if (at.x < b.x0 - GRIP_REACH || at.x > b.x1 + GRIP_REACH || at.y < b.y0 - GRIP_REACH ||
            at.y > b.y1 + GRIP_REACH)
            continue;
        const float dl = std::fabs(at.x - b.x0);
        const float dr = std::fabs(at.x - b.x1);
        const float dt = std::fabs(at.y - b.y0);
        const float db = std::fabs(at.y - b.y1);
        board::Grip grip{};
        grip[0] = dl <= dr && dl <= GRIP_REACH;
        grip[1] = dr <= GRIP_REACH && !grip[0];
        if (dt <= GRIP_REACH && db <= GRIP_REACH) {
            grip[2] = dt <= db;
            grip[3] = !grip[2];
        } else {
            grip[2] = dt <= GRIP_REACH;
            grip[3] = db <= GRIP_REACH;
        }
        if (grip[0] || grip[1] || grip[2] || grip[3])
            return DrawingGrip{i, grip};
        if (kind == DrawingKind::Shade && at.x >= b.x0 && at.x <= b.x1 && at.y >= b.y0 &&
            at.y <= b.y1)
            return DrawingGrip{i, board::GRIP_MOVE};
    }
    return std::nullopt;
}

std::optional<game::Drawing> gesture_drawing(const board::DrawingGesture& g) {
    if (g.held) {
        if (const auto* text = std::get_if<game::shape::Text>(&g.held->shape)) {
            // A carried text goes wherever the pointer takes it; with Shift, onto a point.
            game::shape::Text moved = *text;
            moved.centre.x += g.current.x - g.start.x;
            moved.centre.y += g.current.y - g.start.y;
            if (g.snap)
                moved.centre = {std::round(moved.centre.x), std::round(moved.centre.y)};
            return game::Drawing{g.held->color, std::move(moved)};
        }
        const auto box = box_of(g.held->shape);
        if (!box)
            return std::nullopt;
        Box b = *box;
        float dx = g.current.x - g.start.x;
        float dy = g.current.y - g.start.y;
        if (g.grip == board::GRIP_MOVE) {
            if (g.snap) {
                dx = std::round(dx);
                dy = std::round(dy);
            }
            b = Box{b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
        } else {
            const auto moved = [&](float edge, float by) {
                return g.snap ? std::round(edge + by) : edge + by;
            };
            if (g.grip[0])
                b.x0 = moved(b.x0, dx);
            if (g.grip[1])
                b.x1 = moved(b.x1, dx);
            if (g.grip[2])
                b.y0 = moved(b.y0, dy);
            if (g.grip[3])
                b.y1 = moved(b.y1, dy);
        }
        const game::DrawPoint a{b.x0, b.y0};
        const game::DrawPoint c{b.x1, b.y1};
        game::Drawing out{g.held->color, game::shape::Rectangle{a, c}};
        if (std::holds_alternative<game::shape::Shade>(g.held->shape))
            out.shape = game::shape::Shade{a, c};
        return out;
    }
    if (needs_length(g.kind) && g.start == g.current)
        return std::nullopt;
    switch (g.kind) {
        case DrawingKind::Pen:
            return game::Drawing{g.colour, game::shape::Pen{g.points}};
        case DrawingKind::Line:
            return game::Drawing{g.colour, game::shape::Line{g.start, g.current}};
        case DrawingKind::Arrow:
            return game::Drawing{g.colour, game::shape::Arrow{g.start, g.current}};
        case DrawingKind::Rect:
            return game::Drawing{g.colour, game::shape::Rectangle{g.start, g.current}};
        case DrawingKind::Shade:
            return game::Drawing{g.colour, game::shape::Shade{g.start, g.current}};
        case DrawingKind::Text:
            return std::nullopt;
    }
    return std::nullopt;
}

void board_pointer(App& app,
                   const game::BoardGeometry& geometry,
                   const PointerFrame& frame,
                   const PointerInput& input) {
    start_gesture(app, geometry, frame, input);
    board::BoardInput& state = app.board_input;
    if (!state.gesture)
        return;
    board::DrawingGesture& g = *state.gesture;
    // The gesture's node belongs to the document it started in; once the record is replaced,
    // the same key may name another game's node, so the document is checked first.
    if (!still_shown(app, g.node, g.document)) {
        state.gesture.reset();
        return;
    }
    g.snap = g.kind != DrawingKind::Pen && input.shift;
    if (frame.pointer) {
        g.current = to_board(geometry, *frame.pointer);
        if (!g.held && g.snap) {
            std::shared_ptr<const game::Board> keep;
            const game::Board& board = shown_position(app, keep);
            g.start = snap_to_point(g.start, board.width(), board.height());
            g.current = snap_to_point(g.current, board.width(), board.height());
        }
        if (g.kind == DrawingKind::Pen &&
            (g.points.empty() || distance(g.current, g.points.back()) >= PEN_STEP))
            g.points.push_back(g.current);
    }
    keep_carried_text_on_board(app, g);
    if (frame.drag_stopped) {
        board::DrawingGesture ended = std::move(g);
        state.gesture.reset();
        end_gesture(app, std::move(ended));
    }
}

void add_drawing(ActionContext& context, game::Drawing drawing) {
    std::vector<game::Drawing> drawings = game::drawing_of(context.game.entry(context.cursor));
    drawings.push_back(std::move(drawing));
    apply_edit(context, game::command::SetDrawings{context.cursor, std::move(drawings)});
}

void replace_drawing(ActionContext& context, std::size_t index, game::Drawing drawing) {
    std::vector<game::Drawing> drawings = game::drawing_of(context.game.entry(context.cursor));
    if (index >= drawings.size() || drawings[index] == drawing)
        return;
    drawings[index] = std::move(drawing);
    apply_edit(context, game::command::SetDrawings{context.cursor, std::move(drawings)});
}

std::string colour_text(game::Rgb c) {
    return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b);
}

void remember_drawing_color(settings::DisplaySection& display, game::Rgb colour) {
    const auto opaque = [](const settings::Rgba8& c) {
        return game::Rgb{c.r, c.g, c.b};
    };
    std::vector<game::Rgb> palette;
    for (const std::string& text : display.drawing_colors) {
        if (auto c = settings::parse_hex_color(text))
            palette.push_back(opaque(*c));
    }
    if (palette.empty()) {
        for (const std::string& text : settings::display_section_default().drawing_colors) {
            if (auto c = settings::parse_hex_color(text))
                palette.push_back(opaque(*c));
        }
    }
    if (std::find(palette.begin(), palette.end(), colour) != palette.end())
        return;
    std::vector<std::string>& recent = display.recent_drawing_colors;
    std::erase_if(recent, [&](const std::string& text) {
        const auto c = settings::parse_hex_color(text);
        return c && opaque(*c) == colour;
    });
    recent.insert(recent.begin(), colour_text(colour));
    if (recent.size() > 4)
        recent.resize(4);
}

bool drawing_hit(const game::Drawing& drawing, game::DrawPoint at, float d) {
    const float text_reach = std::max(d, TEXT_REMOVE_REACH);
    return std::visit(
        overloaded{
            [&](const game::shape::Pen& pen) {
                if (pen.points.empty())
                    return false;
                if (pen.points.size() == 1)
                    return distance(at, pen.points.front()) <= d;
                for (std::size_t i = 1; i < pen.points.size(); ++i) {
                    if (segment_distance(at, pen.points[i - 1], pen.points[i]) <= d)
                        return true;
                }
                return false;
            },
            [&](const game::shape::Line& line) {
                return segment_distance(at, line.from, line.to) <= d;
            },
            [&](const game::shape::Arrow& arrow) {
                return segment_distance(at, arrow.tail, arrow.head) <= d;
            },
            [&](const game::shape::Rectangle& r) {
                const Box b = box_of(r.corner, r.opposite);
                const game::DrawPoint tl{b.x0, b.y0};
                const game::DrawPoint tr{b.x1, b.y0};
                const game::DrawPoint br{b.x1, b.y1};
                const game::DrawPoint bl{b.x0, b.y1};
                return segment_distance(at, tl, tr) <= d || segment_distance(at, tr, br) <= d ||
                       segment_distance(at, br, bl) <= d || segment_distance(at, bl, tl) <= d;
            },
            [&](const game::shape::Shade& s) {
                const Box b = box_of(s.corner, s.opposite);
                return at.x >= b.x0 && at.x <= b.x1 && at.y >= b.y0 && at.y <= b.y1;
            },
            [&](const game::shape::Text& t) { return distance(at, t.centre) <= text_reach; },
        },
        drawing.shape);
}

void toggle_mark(ActionContext& context, game::Point p, const game::command::MarkValue& mark) {
    const game::Markup markup = game::node_markup(context.game.entry(context.cursor));
    const auto here = std::find_if(markup.begin(), markup.end(),
                                   [&](const game::Mark& m) { return m.point == p; });
    const bool same = here != markup.end() && here->kind == mark.kind &&
                      (mark.kind != game::MarkKind::Label || here->text == mark.text);
    std::optional<game::command::MarkValue> next;
    if (!same)
        next = mark;
    apply_edit(context, game::command::SetMark{context.cursor, p, std::move(next)});
}

LabelResult toggle_label(ActionContext& context, game::Point p, std::string_view text) {
    const game::Markup markup = game::node_markup(context.game.entry(context.cursor));
    for (const game::Mark& m : markup) {
        if (m.point == p && m.kind == game::MarkKind::Label) {
            apply_edit(context, game::command::SetMark{context.cursor, p, std::nullopt});
            return label_result::TakenBack{m.text};
        }
    }
    if (text.empty())
        return label_result::EmptyText{};
    apply_edit(context, game::command::SetMark{
                            context.cursor, p,
                            game::command::MarkValue{game::MarkKind::Label, std::string(text)}});
    return label_result::Placed{};
}

std::vector<std::string> node_labels(const game::Game& game, game::NodeKey node) {
    std::vector<std::string> out;
    for (const game::Mark& m : game::node_markup(game.entry(node))) {
        if (m.kind == game::MarkKind::Label)
            out.push_back(m.text);
    }
    return out;
}

game::Rect label_rect(ImFont* font,
                      const game::BoardGeometry& geometry,
                      game::DrawPoint anchor,
                      const std::string& text) {
    const float cell = geometry.cell;
    const float size = std::max(0.55F * cell, 9.0F);
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 700.0F, text.c_str());
    const game::Vec2 centre = game::geometry::to_screen(geometry, {anchor.x, anchor.y});
    const float grow = 0.08F * cell;
    const float half_w = extent.x / 2 + grow;
    const float half_h = extent.y / 2 + grow;
    return game::Rect{centre.x - half_w, centre.y - half_h, centre.x + half_w, centre.y + half_h};
}

std::optional<std::pair<std::size_t, game::Drawing>> text_drawing_at(
    std::span<const game::Drawing> drawings,
    ImFont* font,
    const game::BoardGeometry& geometry,
    game::Vec2 pointer) {
    for (std::size_t i = drawings.size(); i-- > 0;) {
        const auto* text = std::get_if<game::shape::Text>(&drawings[i].shape);
        if (text == nullptr)
            continue;
        const game::Rect r = label_rect(font, geometry, text->centre, text->text);
        if (pointer.x >= r.min_x && pointer.x <= r.max_x && pointer.y >= r.min_y &&
            pointer.y <= r.max_y)
            return std::pair{i, drawings[i]};
    }
    return std::nullopt;
}

namespace {

void guess_click(App& app, game::Point p) {
    board::GuessState& guess = app.commands.guess;
    const review::GuessOutcome outcome =
        review::evaluate_guess(app.doc.review(), game::Vertex::at(p));
    std::visit(
        overloaded{
            [&](const review::guess_outcome::Judged& judged) {
                board::score_guess(guess, judged.verdict, app.shell.settings.ui.guess_auto_advance,
                                   std::chrono::steady_clock::now());
            },
            [&](const review::guess_outcome::Waiting&) {
                guess.judging = p;
                guess.state = board::GuessState::JUDGING;
            },
            [&](const review::guess_outcome::Illegal& illegal) {
                app.shell.notices.warn(
                    board_edits::command_error_text(game::CommandError::illegal(illegal.reason)));
            },
            [&](const review::guess_outcome::Failed& failed) {
                moriv::log::debug(LOG_TARGET, "analysis request not sent: " +
                                                  moriv::engine::display(failed.error));
            },
        },
        outcome);
}

void toggle_setup(ActionContext& context, game::Point p, std::uint8_t value) {
    const auto position = context.game.position(context.cursor);
    const std::uint8_t now = value != 0 && position->at(p) == value ? 0 : value;
    if (now == 0 && position->at(p) == 0)
        return;
    apply_edit(context, game::command::SetSetupPoint{context.cursor, p, now});
}

void score_click(App& app, ActionContext& context, game::Point p, bool chain_only) {
    app.board_input.count_nodes.insert(context.cursor);
    const std::vector<game::Point> marked = game::territory_marks(context.game, context.cursor);
    const auto position = context.game.position(context.cursor);
    const auto toggle = board_frame::dead_group_toggle(*position, marked, p, chain_only);
    if (!toggle || toggle->first.empty())
        return;
    std::vector<game::Point> dead = marked;
    if (toggle->second) {
        dead.insert(dead.end(), toggle->first.begin(), toggle->first.end());
    } else {
        std::erase_if(dead, [&](game::Point q) {
            return std::find(toggle->first.begin(), toggle->first.end(), q) != toggle->first.end();
        });
    }
    std::optional<std::vector<game::Point>> next;
    if (!dead.empty())
        next = std::move(dead);
    apply_edit(context, game::command::SetDeadStones{context.cursor, std::move(next)});
}

void label_click(App& app, ActionContext& context, game::Point p) {
    board::BoardInput& state = app.board_input;
    std::string text = state.label_text;
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    const std::string label = labels::free_label(text, node_labels(context.game, context.cursor));
    const LabelResult result = toggle_label(context, p, label);
    std::visit(overloaded{
                   [&](const label_result::Placed&) {
                       state.label_text = labels::free_label(
                           labels::next_label(label), node_labels(context.game, context.cursor));
                       state.last_label = state.label_text;
                   },
                   [&](const label_result::EmptyText&) {
                       context.notices.warn(i18n::tr("board-notice-label-empty"));
                   },
                   [&](const label_result::TakenBack& back) {
                       state.label_text = back.text;
                       state.last_label = back.text;
                   },
               },
               result);
}

void remove_drawing_at(ActionContext& context,
                       const game::BoardGeometry& geometry,
                       game::Vec2 pointer) {
    const game::DrawPoint at = to_board(geometry, pointer);
    const std::vector<game::Drawing> drawings =
        game::drawing_of(context.game.entry(context.cursor));
    // Shades lie under everything else, so they are taken only when nothing else is hit.
    for (const bool shades : {false, true}) {
        for (std::size_t i = drawings.size(); i-- > 0;) {
            const bool is_shade = std::holds_alternative<game::shape::Shade>(drawings[i].shape);
            if (is_shade == shades && drawing_hit(drawings[i], at, REMOVE_REACH)) {
                board_edits::remove_drawing(context, i);
                return;
            }
        }
    }
}

void open_text_edit(App& app, const game::BoardGeometry& geometry, game::Vec2 pointer, bool shift) {
    board::BoardInput& state = app.board_input;
    const std::vector<game::Drawing> drawings =
        game::drawing_of(app.doc.game().entry(app.doc.current));
    board::TextEdit edit;
    edit.node = app.doc.current;
    edit.document = app.doc.document.id;
    edit.widget_id = std::string(TEXT_BOX_ID);
    if (auto hit = text_drawing_at(drawings, ImGui::GetFont(), geometry, pointer)) {
        const auto& text = std::get<game::shape::Text>(hit->second.shape);
        edit.text = text.text;
        edit.colour = hit->second.color;
        edit.position = text.centre;
        edit.index = hit->first;
    } else {
        edit.position = to_board(geometry, pointer);
        if (shift) {
            const auto position = app.doc.game().position(app.doc.current);
            edit.position = snap_to_point(edit.position, position->width(), position->height());
        }
        edit.colour = state.drawing_colour;
    }
    // A text edit still open is finished first: a click elsewhere ends it as leaving its box
    // would.
    if (state.text_edit) {
        const board::TextEdit open = std::move(*state.text_edit);
        state.text_edit.reset();
        board_text::finish(app, open);
    }
    state.text_edit = std::move(edit);
}

}  // namespace

// What a click does, by tool:
//   Play          plays the move (Shift: goes to the move that placed the stone there);
//                 in guess mode, while a guess is awaited, the engine judges it instead
//   SetupBlack    a black setup stone on or off (Shift: white); SetupWhite the reverse
//   Erase         takes the stone off as a setup edit
//   Mark, Label   toggles the mark; the Label tool then moves on to the next free label
//   Score         marks the group dead or alive again (Shift: the chain alone)
//   Draw          removes the drawing under the pointer; the Text kind opens a text edit
//   Move, Region, ExcludeRegion  nothing (they drag)
void click(App& app, const game::BoardGeometry& geometry, game::Vec2 pointer, bool shift) {
    board::BoardInput& state = app.board_input;
    if (std::holds_alternative<board::tool::Region>(state.tool) ||
        std::holds_alternative<board::tool::ExcludeRegion>(state.tool))
        return;
    const std::optional<game::Point> at = game::geometry::point_at(geometry, pointer);
    const auto* draw = std::get_if<board::tool::Draw>(&state.tool);
    if (!at && draw == nullptr)
        return;
    const bool play = std::holds_alternative<board::tool::Play>(state.tool);
    if (play && shift) {
        if (auto node = board::move_of_stone(app.doc.game(), app.doc.current, *at)) {
            engine::go_to_node(app, *node);
            return;
        }
    }
    if (play && app.commands.guess.on && app.commands.guess.state == board::GuessState::WAITING) {
        guess_click(app, *at);
        return;
    }
    // The engine's turn is the engine's, unless it could not choose its move there.
    const std::optional<game::Color> play_as = app.commands.play.colour;
    if (play && play_as && app.doc.game().to_play(app.doc.current) != *play_as &&
        !app.commands.play.left_to_player.contains(app.doc.current))
        return;
    if (draw != nullptr && draw->kind == board::DrawingKind::Text) {
        open_text_edit(app, geometry, pointer, shift);
        return;
    }
    game::NodeKey cursor = app.doc.current;
    {
        ActionContext context = board_views::action_context(app, cursor);
        std::visit(
            overloaded{
                [&](const board::tool::Play&) {
                    const game::Color side = context.game.to_play(context.cursor);
                    // Handicap stones still to be placed freely go down (or come off) as setup
                    // stones of the node before the first move, as every road to a move does.
                    if (context.game.handicap_left(context.cursor) != 0 &&
                        context.game.entry(context.cursor).children().empty()) {
                        input::actions::play_move(context, game::Move{side, game::Vertex::at(*at)});
                        return;
                    }
                    // A click on a stone is not a move; it changes nothing.
                    if (context.game.position(context.cursor)->at(*at) != 0)
                        return;
                    apply_edit(context,
                               game::command::Play{context.cursor, side, game::Vertex::at(*at)});
                },
                [&](const board::tool::SetupBlack&) { toggle_setup(context, *at, shift ? 2 : 1); },
                [&](const board::tool::SetupWhite&) { toggle_setup(context, *at, shift ? 1 : 2); },
                [&](const board::tool::Erase&) { toggle_setup(context, *at, 0); },
                [&](const board::tool::Mark& mark) { toggle_mark(context, *at, mark.mark); },
                [&](const board::tool::Label&) { label_click(app, context, *at); },
                [&](const board::tool::Score&) { score_click(app, context, *at, shift); },
                [&](const board::tool::Draw&) { remove_drawing_at(context, geometry, pointer); },
                [](const board::tool::Move&) {},
                [](const board::tool::Region&) {},
                [](const board::tool::ExcludeRegion&) {},
            },
            state.tool);
    }
    engine::go_to_node(app, cursor);
}

void take_pending_guess(App& app) {
    board::GuessState& guess = app.commands.guess;
    if (guess.state != board::GuessState::JUDGING)
        return;
    if (auto verdict = review::take_guess_verdict(app.doc.review())) {
        board::score_guess(guess, *verdict, app.shell.settings.ui.guess_auto_advance,
                           std::chrono::steady_clock::now());
    }
}

}  // namespace moriv::app::board_input

namespace moriv::app::board_frame {

std::optional<std::pair<std::vector<game::Point>, bool>> dead_group_toggle(
    const game::Board& board, std::span<const game::Point> marked, game::Point p, bool chain_only) {
    if (board.at(p) == 0)
        return std::nullopt;
    const std::vector<game::Point> group =
        chain_only ? game::board::chain_at(board, p) : game::board::region_stones_at(board, p);
    const auto is_marked = [&](game::Point q) {
        return std::find(marked.begin(), marked.end(), q) != marked.end();
    };
    const bool marking = !is_marked(p);
    std::vector<game::Point> out;
    for (const game::Point q : group) {
        if (is_marked(q) != marking)
            out.push_back(q);
    }
    return std::pair{std::move(out), marking};
}

game::Board board_with_points(const game::Board& board,
                              std::span<const std::array<std::uint8_t, 3>> points) {
    game::Board out = board;
    for (const auto& entry : points)
        out = game::board::set_point(out, game::Point{entry[0], entry[1]}, 0);
    return out;
}

}  // namespace moriv::app::board_frame
