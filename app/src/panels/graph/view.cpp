#include "panels/graph/view.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <imgui_internal.h>

#include "moriv/base/siphash.h"

#include "fonts/fonts.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "widgets/text.h"

namespace moriv::app::panels::graph {

namespace {

using ui::Rgba;

constexpr float MIN_ZOOM = 0.15F;
constexpr float MAX_WHEEL_ZOOM = 6.0F;
constexpr float MAX_FIT_ZOOM = 1.6F;
// Points of smooth scrolling per wheel notch.
constexpr float WHEEL_POINTS = 50.0F;

ImVec2 operator+(ImVec2 a, ImVec2 b) {
    return ImVec2(a.x + b.x, a.y + b.y);
}

ImVec2 operator-(ImVec2 a, ImVec2 b) {
    return ImVec2(a.x - b.x, a.y - b.y);
}

ImVec2 operator*(ImVec2 a, float k) {
    return ImVec2(a.x * k, a.y * k);
}

float norm(ImVec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The screen point of a world point.
struct ViewMap {
    ImVec2 c;
    float zoom = 1.0F;

    ImVec2 screen(Vec2 p) const { return ImVec2(c.x + zoom * p.x, c.y + zoom * p.y); }
};

// One link as painted: from the upper centre to its end, with the arrowhead before the lower
// disc's rim when the direction is finite.
struct LinkShape {
    ImVec2 start;
    ImVec2 end;
    ImVec2 tip;
    ImVec2 wing_a;
    ImVec2 wing_b;
    bool arrow = false;
    bool curved = false;
};

LinkShape link_shape(ImVec2 s, ImVec2 e, float lower_radius_screen, float width, bool layered) {
    LinkShape shape;
    shape.start = s;
    shape.curved = layered;
    ImVec2 d = e - s;
    if (layered && std::fabs(d.x) > 0.001F)
        d.y = 0.0F;
    const float len = norm(d);
    const ImVec2 k = len > 0.0F ? d * (1.0F / len) : d;
    if (std::isfinite(k.x) && std::isfinite(k.y)) {
        shape.arrow = true;
        shape.tip = e - k * lower_radius_screen;
        const float l = 2.5F * width + 4.0F;
        const ImVec2 base = shape.tip - k * l;
        const ImVec2 side(k.y, -k.x);
        shape.wing_a = base + side * (l / 2.0F);
        shape.wing_b = base - side * (l / 2.0F);
        shape.end = base;
    } else {
        shape.end = e;
    }
    return shape;
}

std::vector<Vec2> sampled(const LinkShape& shape) {
    const float m = shape.curved ? (shape.end.x - shape.start.x) / 2.0F : 0.0F;
    const std::array<Vec2, 4> c{Vec2{shape.start.x, shape.start.y},
                                Vec2{shape.start.x + m, shape.start.y},
                                Vec2{shape.end.x - m, shape.end.y}, Vec2{shape.end.x, shape.end.y}};
    std::optional<Vec2> tip;
    if (shape.arrow)
        tip = Vec2{shape.tip.x, shape.tip.y};
    return curve_points(c, 0, 16, tip);
}

float segment_distance(ImVec2 p, Vec2 a, Vec2 b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    float t = 0.0F;
    if (len2 > 0.0F)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0F, 1.0F);
    const float qx = a.x + t * dx - p.x;
    const float qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

std::uint64_t targets_hash(const GraphInput& in, const std::vector<float>& radii) {
    const GraphTree& t = *in.tree;
    SipHasher13 h(0, 0);
    h.write_u64(static_cast<std::uint64_t>(in.layout));
    h.write_u8(in.board_width);
    h.write_u8(in.board_height);
    for (std::size_t i = 0; i < t.nodes.size(); ++i) {
        const GraphNode& n = t.nodes[i];
        h.write_u64(n.path.size());
        for (const PathMove& m : n.path) {
            h.write_u64(m.play);
            if (m.play == 1) {
                h.write_u8(m.x);
                h.write_u8(m.y);
            }
        }
        h.write_u64(n.parent ? 1 : 0);
        if (n.parent)
            h.write_u64(*n.parent);
        h.write_f32(radii[i]);
    }
    h.write_u64(t.links.size());
    for (const auto& [u, l] : t.links) {
        h.write_u64(u);
        h.write_u64(l);
    }
    return h.finish();
}

Rgba theme(ImGuiCol col) {
    return ui::from_style(ImGui::GetStyleColorVec4(col));
}

std::string label_of(const GraphNode& n, std::uint8_t height) {
    if (n.mover == NO_MOVER)
        return i18n::tr("board-graph-start");
    if (n.move.play == 1)
        return i18n::coordinates::vertex_name(i18n::coordinates::style(), n.move.x, n.move.y,
                                              height);
    return i18n::tr("units-pass");
}

void centred_text(ImDrawList& dl,
                  float size,
                  ImVec2 centre,
                  Rgba colour,
                  const std::string& text,
                  bool centre_y) {
    ImFont* font = fonts::for_size(ImGui::GetIO(), size);
    const ImVec2 ext = font->CalcTextSizeA(size, std::numeric_limits<float>::max(), 0.0F,
                                           text.c_str(), text.c_str() + text.size());
    const ImVec2 at(centre.x - ext.x / 2.0F, centre_y ? centre.y - ext.y / 2.0F : centre.y);
    dl.AddText(font, size, at, ui::to_draw(colour), text.c_str(), text.c_str() + text.size());
}

std::size_t utf8_length(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U)
            ++n;
    }
    return n;
}

}  // namespace

float node_radius(const GraphNode& node) {
    switch (node.kind) {
        case GraphNodeKind::Root:
            return 18.0F;
        case GraphNodeKind::Candidate:
            return 10.0F + 8.0F * std::sqrt(std::clamp(node.visit_share, 0.0F, 1.0F));
        case GraphNodeKind::LineStone:
            return 8.0F;
    }
    return 8.0F;
}

std::vector<float> node_radii(const GraphTree& tree) {
    std::vector<float> out;
    out.reserve(tree.nodes.size());
    for (const GraphNode& n : tree.nodes)
        out.push_back(node_radius(n));
    return out;
}

void release_all(ForceState& state) {
    bool any = false;
    for (Body& b : state.sim.bodies) {
        any = any || b.pinned;
        b.pinned = false;
    }
    if (any)
        state.sim.alpha = std::max(state.sim.alpha, 0.3F);
}

void reset_view(ForceState& state) {
    state.auto_fit = true;
    release_all(state);
}

std::vector<std::uint32_t> levels(const GraphTree& tree) {
    return arrange::columns(tree);
}

std::optional<Rgba> level_colour(std::uint32_t level) {
    switch (level) {
        case 1:
            return ui::rgb(224, 48, 169);
        case 2:
            return ui::rgb(113, 44, 175);
        case 3:
            return ui::rgb(53, 70, 161);
        case 4:
            return ui::rgb(2, 107, 9);
        case 5:
            return ui::rgb(144, 139, 0);
        default:
            return std::nullopt;
    }
}

namespace {

// What the map's button tells of the pointer this frame.
struct PointerEvents {
    bool press_began = false;
    bool hovered = false;
    bool released = false;
    // A click is a press and release on the map without a drag between them.
    bool clicked = false;
    bool double_clicked = false;
    bool drag_started = false;
    bool drag_stopped = false;
    bool dragging = false;
    std::optional<ImVec2> pointer;
};

// What every step of a frame reads: the input, the map's area, the discs' sizes and the rules
// of fitting.
struct GraphFrame {
    const GraphInput& in;
    const GraphTree& tree;
    const std::vector<float>& radii;
    std::size_t n = 0;
    ImVec2 min;
    ImVec2 max;
    ImVec2 size;
    ImVec2 centre;
    float bw = 0.0F;
    float bh = 0.0F;
    bool whole_board = false;
    bool fit_allowed = true;
    bool anchored = false;
};

// The links as drawn and hit: every parent link, then the tree's extra links.
struct GraphLinks {
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    std::vector<std::uint32_t> counts;
    // How many nodes have a body to draw.
    std::size_t nb = 0;
};

struct GraphHover {
    std::optional<std::size_t> node;
    std::optional<std::pair<std::size_t, std::size_t>> link;
};

// The lit line and the routes up from a pointed node.
struct LitLine {
    std::vector<std::size_t> nodes;
    std::vector<std::optional<std::uint32_t>> up;
    std::vector<std::optional<std::size_t>> place;
};

ImVec2 area_size(ImVec2 min, ImVec2 max) {
    return ImVec2(std::max(max.x - min.x, 1.0F), std::max(max.y - min.y, 1.0F));
}

PointerEvents claim_map(ImVec2 min, ImVec2 max, const ForceState& st) {
    ImGui::SetCursorScreenPos(min);
    ImGui::InvisibleButton("graph", area_size(min, max));
    ui_state::keep_own_cursor(ImGui::GetCurrentContext());
    const bool idle = std::holds_alternative<std::monostate>(st.drag);
    const bool active = ImGui::IsItemActive();
    PointerEvents ev;
    ev.press_began = ImGui::IsItemActivated() && ImGui::IsMouseClicked(ImGuiMouseButton_Left);
    ev.hovered = ImGui::IsItemHovered();
    ev.released = ImGui::IsItemDeactivated() && ImGui::IsMouseReleased(ImGuiMouseButton_Left);
    ev.clicked = ev.released && idle;
    ev.double_clicked = ev.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
    ev.drag_started = active && ImGui::IsMouseDragging(ImGuiMouseButton_Left) && idle;
    ev.drag_stopped = ImGui::IsItemDeactivated() && !idle;
    ev.dragging = active && !idle;
    if (ev.hovered)
        ImGui::SetItemUsingMouseWheel();
    const ImGuiIO& io = ImGui::GetIO();
    if (ev.hovered && ImGui::IsMousePosValid(&io.MousePos))
        ev.pointer = io.MousePos;
    return ev;
}

// A new layout, or the board layout's whole board turned on or off, starts from a fitted view.
bool follow_layout(const GraphInput& in, ForceState& st) {
    const auto layout_byte = static_cast<std::uint8_t>(in.layout);
    if (layout_byte != st.layout_seen) {
        st.layout_seen = layout_byte;
        reset_view(st);
    }
    const bool whole_board = in.layout == GraphLayout::Board && !in.zoom_to_fit;
    if (whole_board != st.whole_board) {
        st.whole_board = whole_board;
        reset_view(st);
    }
    return whole_board;
}

GraphFrame frame_of(ImVec2 min,
                    ImVec2 max,
                    const GraphInput& in,
                    const std::vector<float>& radii,
                    bool whole_board) {
    const ImVec2 size = area_size(min, max);
    const std::size_t n = in.tree->nodes.size();
    return GraphFrame{
        .in = in,
        .tree = *in.tree,
        .radii = radii,
        .n = n,
        .min = min,
        .max = max,
        .size = size,
        .centre = ImVec2(min.x + size.x / 2.0F, min.y + size.y / 2.0F),
        .bw = static_cast<float>(in.board_width),
        .bh = static_cast<float>(in.board_height),
        .whole_board = whole_board,
        .fit_allowed =
            in.layout != GraphLayout::Board || whole_board || (n >= 2 && !in.root_pending),
        .anchored = in.layout == GraphLayout::Layered ||
                    (in.layout == GraphLayout::Force && !in.board_pull),
    };
}

// The wheel and the pinch zoom about the pointer.
void zoom_by_wheel(const GraphFrame& f, const PointerEvents& ev, ForceState& st) {
    if (!ev.hovered)
        return;
    const float factor = std::exp(0.002F * ImGui::GetIO().MouseWheel * WHEEL_POINTS);
    if (std::fabs(factor - 1.0F) <= 0.0001F)
        return;
    const float z = std::clamp(st.zoom * factor, MIN_ZOOM, MAX_WHEEL_ZOOM);
    const ImVec2 a = ev.pointer.value_or(f.centre);
    const ImVec2 am = a - f.centre;
    const ImVec2 pan(st.pan.x, st.pan.y);
    const ImVec2 np = am - (am - pan) * (z / st.zoom);
    st.pan = Vec2{np.x, np.y};
    st.zoom = z;
    st.auto_fit = false;
}

using FitBox = std::array<float, 4>;  // min x, min y, max x, max y

// What the fitted view must hold: the whole board, or every disc with a margin.
std::optional<FitBox> fit_box(const GraphFrame& f, const ForceState& st) {
    if (f.whole_board) {
        const float hx = (f.bw - 1.0F) / 2.0F * BOARD_CELL + 22.0F;
        const float hy = (f.bh - 1.0F) / 2.0F * BOARD_CELL + 22.0F;
        return FitBox{-hx, -hy, hx, hy};
    }
    std::optional<FitBox> box;
    for (std::size_t i = 0; i < st.sim.bodies.size() && i < f.n; ++i) {
        const Vec2 p = st.sim.bodies[i].pos;
        const float r = f.radii[i] + 12.0F;
        if (!box) {
            box = FitBox{p.x - r, p.y - r, p.x + r, p.y + r};
        } else {
            (*box)[0] = std::min((*box)[0], p.x - r);
            (*box)[1] = std::min((*box)[1], p.y - r);
            (*box)[2] = std::max((*box)[2], p.x + r);
            (*box)[3] = std::max((*box)[3], p.y + r);
        }
    }
    return box;
}

struct FitTarget {
    float zoom = 1.0F;
    Vec2 pan;
};

// The view that holds the box: centred, or for an anchored layout with the root a fifth of the
// way in from the left.
FitTarget fit_target(const GraphFrame& f, const FitBox& box) {
    const float il = f.min.x + 12.0F;
    const float it = f.min.y + 12.0F;
    const float ir = f.max.x - 12.0F;
    const float ib = f.max.y - 12.0F;
    const float iw = std::max(ir - il, 1.0F);
    const float ih = std::max(ib - it, 1.0F);
    FitTarget t;
    if (!f.anchored) {
        const float w = std::max(box[2] - box[0], 1e-3F);
        const float h = std::max(box[3] - box[1], 1e-3F);
        t.zoom = std::clamp(std::min(iw / w, ih / h), MIN_ZOOM, MAX_FIT_ZOOM);
        t.pan = Vec2{-t.zoom * (box[0] + box[2]) / 2.0F, -t.zoom * (box[1] + box[3]) / 2.0F};
        return t;
    }
    const float ax = il + 0.2F * iw;
    const float ay = it + ih / 2.0F;
    t.zoom = MAX_FIT_ZOOM;
    if (box[0] < 0.0F)
        t.zoom = std::min(t.zoom, (ax - il) / -box[0]);
    if (box[2] > 0.0F)
        t.zoom = std::min(t.zoom, (ir - ax) / box[2]);
    if (box[1] < 0.0F)
        t.zoom = std::min(t.zoom, (ay - it) / -box[1]);
    if (box[3] > 0.0F)
        t.zoom = std::min(t.zoom, (ib - ay) / box[3]);
    t.zoom = std::max(t.zoom, MIN_ZOOM);
    t.pan = Vec2{ax - f.centre.x, ay - f.centre.y};
    return t;
}

// Glides the view a fifth of the way to its fit; true while it is still on the way.
bool glide_to_fit(const GraphFrame& f, ForceState& st) {
    if (!st.auto_fit || !f.fit_allowed)
        return false;
    const std::optional<FitBox> box = fit_box(f, st);
    if (!box)
        return false;
    const FitTarget t = fit_target(f, *box);
    st.zoom += (t.zoom - st.zoom) * 0.2F;
    st.pan = Vec2{st.pan.x + (t.pan.x - st.pan.x) * 0.2F, st.pan.y + (t.pan.y - st.pan.y) * 0.2F};
    if (std::fabs(t.zoom - st.zoom) < 0.001F &&
        std::hypot(t.pan.x - st.pan.x, t.pan.y - st.pan.y) < 0.5F) {
        st.zoom = t.zoom;
        st.pan = t.pan;
        return false;
    }
    return true;
}

ViewMap view_of(const GraphFrame& f, const ForceState& st) {
    return ViewMap{ImVec2(f.centre.x + st.pan.x, f.centre.y + st.pan.y), st.zoom};
}

// The node under a point: the shortest path wins, then the first in node order.
std::optional<std::size_t> node_at(const GraphFrame& f,
                                   const ForceState& st,
                                   const ViewMap& view,
                                   ImVec2 q) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < st.sim.bodies.size() && i < f.n; ++i) {
        const ImVec2 p = view.screen(st.sim.bodies[i].pos);
        if (norm(p - q) <= f.radii[i] * view.zoom + 3.0F &&
            (!best || f.tree.nodes[i].path.size() < f.tree.nodes[*best].path.size()))
            best = i;
    }
    return best;
}

// The press: the disc it went down on, found where the button went down.
void take_press(const GraphFrame& f, const PointerEvents& ev, ForceState& st, const ViewMap& view) {
    if (!ev.press_began)
        return;
    st.pressed.reset();
    const auto hit = node_at(f, st, view, ImGui::GetIO().MouseClickedPos[0]);
    if (hit && !f.tree.nodes[*hit].path.empty())
        st.pressed = PressedDisc{f.tree.nodes[*hit].path, st.node};
}

// A drag holds the disc it began on, else the background.
void start_drag(const GraphFrame& f, const PointerEvents& ev, ForceState& st, const ViewMap& view) {
    if (!ev.drag_started)
        return;
    st.pressed.reset();
    const std::optional<std::size_t> grabbed =
        node_at(f, st, view, ImGui::GetIO().MouseClickedPos[0]);
    if (grabbed)
        st.drag = f.tree.nodes[*grabbed].path;
    else
        st.drag = DragBackground{};
    if (!(f.in.layout == GraphLayout::Board && grabbed))
        st.auto_fit = false;
}

// The held node, found by its path.
std::optional<std::size_t> held_node(const GraphFrame& f, const ForceState& st) {
    if (const auto* path = std::get_if<MovePath>(&st.drag)) {
        for (std::size_t i = 0; i < f.n; ++i) {
            if (f.tree.nodes[i].path == *path)
                return i;
        }
    }
    return std::nullopt;
}

// A drag of the background pans; a drag of a disc carries and pins it.
void drag(const GraphFrame& f,
          const PointerEvents& ev,
          ForceState& st,
          std::optional<std::size_t> held,
          ViewMap& view) {
    if (!ev.dragging && !ev.drag_started)
        return;
    const ImGuiIO& io = ImGui::GetIO();
    if (std::holds_alternative<DragBackground>(st.drag)) {
        st.pan = Vec2{st.pan.x + io.MouseDelta.x, st.pan.y + io.MouseDelta.y};
    } else if (held && *held < st.sim.bodies.size()) {
        const ImVec2 w = (io.MousePos - view.c) * (1.0F / view.zoom);
        st.sim.bodies[*held].pos = Vec2{w.x, w.y};
        st.sim.bodies[*held].pinned = true;
    }
    view.c = ImVec2(f.centre.x + st.pan.x, f.centre.y + st.pan.y);
}

// The drag's end lets the disc go on the board layout; a held disc keeps the layout warm.
void end_drag(const GraphFrame& f,
              const PointerEvents& ev,
              ForceState& st,
              std::optional<std::size_t>& held) {
    if (ev.drag_stopped) {
        if (f.in.layout == GraphLayout::Board && held && *held < st.sim.bodies.size())
            st.sim.bodies[*held].pinned = false;
        st.drag = std::monostate{};
        st.sim.alpha_target = 0.0F;
        held.reset();
    } else if (held) {
        st.sim.alpha_target = 0.3F;
        st.sim.alpha = std::max(st.sim.alpha, 0.3F);
    } else {
        st.sim.alpha_target = 0.0F;
    }
}

// Arranged layouts glide toward their cached targets; true while a disc still moves.
bool glide_to_targets(const GraphFrame& f, ForceState& st) {
    const std::uint64_t hash = targets_hash(f.in, f.radii);
    if (hash != st.target_hash || st.targets.size() != f.n) {
        switch (f.in.layout) {
            case GraphLayout::Layered:
                st.targets = arrange::layered(f.tree, f.radii);
                break;
            case GraphLayout::Radial:
                st.targets = arrange::radial(f.tree, f.radii);
                break;
            case GraphLayout::Board:
                st.targets = arrange::board(f.tree, f.in.board_width, f.in.board_height);
                break;
            case GraphLayout::Force:
                break;
        }
        st.target_hash = hash;
    }
    bool moving = false;
    for (std::size_t i = 0; i < st.sim.bodies.size() && i < f.n && i < st.targets.size(); ++i) {
        Body& b = st.sim.bodies[i];
        b.vel = Vec2{};
        if (b.pinned)
            continue;
        const Vec2 t = st.targets[i];
        const float dx = t.x - b.pos.x;
        const float dy = t.y - b.pos.y;
        if (dx * dx + dy * dy < 0.01F) {
            b.pos = t;
        } else {
            b.pos = Vec2{b.pos.x + dx * 0.2F, b.pos.y + dy * 0.2F};
            moving = true;
        }
    }
    st.sim.alpha = 0.3F;
    return moving;
}

// The force layout takes one step, each stone pulled toward its point when the board pulls;
// true while it has not come to rest.
bool step_forces(const GraphFrame& f, ForceState& st) {
    if (f.in.board_pull != st.pull_seen) {
        st.pull_seen = f.in.board_pull;
        st.sim.alpha = std::max(st.sim.alpha, 1.0F);
    }
    std::vector<std::optional<Vec2>> targets;
    if (f.in.board_pull) {
        const float r = std::sqrt(static_cast<float>(f.n)) * 25.0F + 60.0F;
        const float kx = (f.bw - 1.0F) / 2.0F;
        const float ky = (f.bh - 1.0F) / 2.0F;
        targets.resize(f.n);
        for (std::size_t i = 0; i < f.n; ++i) {
            const GraphNode& node = f.tree.nodes[i];
            if (node.parent && node.is_stone()) {
                const float fx = kx > 0.0F ? (static_cast<float>(node.move.x) - kx) / kx : 0.0F;
                const float fy = ky > 0.0F ? (static_cast<float>(node.move.y) - ky) / ky : 0.0F;
                targets[i] = Vec2{r * fx, r * fy};
            }
        }
    }
    physics::step(st.sim, f.tree, f.radii, targets);
    return st.sim.alpha >= 0.001F || st.sim.alpha_target != 0.0F;
}

GraphLinks links_of(const GraphFrame& f, const ForceState& st) {
    GraphLinks links;
    for (std::size_t i = 0; i < f.n; ++i) {
        if (f.tree.nodes[i].parent)
            links.edges.emplace_back(*f.tree.nodes[i].parent, i);
    }
    links.edges.insert(links.edges.end(), f.tree.links.begin(), f.tree.links.end());
    links.counts = tree::line_counts(f.tree);
    links.nb = std::min(st.sim.bodies.size(), f.n);
    return links;
}

// A link's width before it is lit: wider for a candidate's share of the visits and for the
// lines that run through it.
float base_width(const GraphFrame& f,
                 const GraphLinks& links,
                 const ViewMap& view,
                 std::size_t u,
                 std::size_t v) {
    const GraphNode& lower = f.tree.nodes[v];
    const float a = lower.kind == GraphNodeKind::Candidate
                        ? 1.0F + 3.0F * std::clamp(lower.visit_share, 0.0F, 1.0F)
                        : 1.0F;
    const float b =
        1.0F + 0.75F * (static_cast<float>(std::min<std::uint32_t>(links.counts[u], 5)) - 1.0F);
    return a * b * std::sqrt(view.zoom);
}

LinkShape shape_between(const GraphFrame& f,
                        const ForceState& st,
                        const ViewMap& view,
                        std::size_t u,
                        std::size_t v,
                        float width) {
    return link_shape(view.screen(st.sim.bodies[u].pos), view.screen(st.sim.bodies[v].pos),
                      f.radii[v] * view.zoom, width, f.in.layout == GraphLayout::Layered);
}

// Hover: the held disc while dragging, else the disc under the pointer, else the nearest link
// within five points.
GraphHover find_hover(const GraphFrame& f,
                      const PointerEvents& ev,
                      const ForceState& st,
                      const ViewMap& view,
                      const GraphLinks& links,
                      std::optional<std::size_t> held) {
    GraphHover hover;
    if (!std::holds_alternative<std::monostate>(st.drag)) {
        hover.node = held;
        return hover;
    }
    if (!ev.pointer)
        return hover;
    hover.node = node_at(f, st, view, *ev.pointer);
    if (hover.node)
        return hover;
    float best = 5.0F;
    for (const auto& [u, v] : links.edges) {
        if (u >= links.nb || v >= links.nb)
            continue;
        const std::vector<Vec2> pts =
            sampled(shape_between(f, st, view, u, v, base_width(f, links, view, u, v)));
        for (std::size_t k = 1; k < pts.size(); ++k) {
            const float d = segment_distance(*ev.pointer, pts[k - 1], pts[k]);
            if (d <= best && (!hover.link || d < best)) {
                best = d;
                hover.link = std::pair{u, v};
            }
        }
    }
    return hover;
}

void set_cursor(const GraphFrame& f, const ForceState& st, const GraphHover& hover) {
    if (!std::holds_alternative<std::monostate>(st.drag))
        ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeAll);
    else if (hover.node && !f.tree.nodes[*hover.node].path.empty())
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
}

LitLine light_line(const GraphFrame& f, const GraphHover& hover) {
    LitLine lit;
    if (hover.node) {
        lit.nodes = tree::line_of(f.tree, *hover.node);
        lit.up = tree::steps_up(f.tree, *hover.node);
    } else if (hover.link) {
        lit.nodes = tree::line_through_link(f.tree, hover.link->first, hover.link->second);
    }
    lit.place.resize(f.n);
    for (std::size_t k = 0; k < lit.nodes.size(); ++k) {
        if (!lit.place[lit.nodes[k]])
            lit.place[lit.nodes[k]] = k;
    }
    return lit;
}

Rgba straight_colour(ImU32 c) {
    return ui::from_straight(c);
}

// What the painting steps share: where they draw, with which colours, over which map.
struct GraphPaint {
    const GraphFrame& f;
    const ForceState& st;
    const ViewMap& view;
    const GraphLinks& links;
    const GraphHover& hover;
    const LitLine& lit;
    const std::vector<std::uint32_t>& level;
    ImDrawList& dl;
    Rgba text;
    Rgba weak;
    Rgba select;
};

// The toolkit's segment count for a circle of the radius drawn (its error bound, a third of a
// pixel): a map zoomed to fit a small panel has discs a few pixels across, and a fixed count
// made each of them as many triangles as a disc filling the panel, every frame.
constexpr int FOR_ITS_SIZE = 0;

// Whether a drawing within `reach` of `at` (or of the box `lo` … `hi`) shows in the clip
// rectangle. What lies wholly outside is not drawn: a map zoomed in on a corner of the board
// had nine tenths of its triangles off the panel, and the renderer transforms every triangle
// it is given only to clip it away.
bool shows(const ImDrawList& dl, ImVec2 lo, ImVec2 hi, float reach) {
    const ImVec2 clip_lo = dl.GetClipRectMin();
    const ImVec2 clip_hi = dl.GetClipRectMax();
    return hi.x + reach >= clip_lo.x && lo.x - reach <= clip_hi.x && hi.y + reach >= clip_lo.y &&
           lo.y - reach <= clip_hi.y;
}

bool shows(const ImDrawList& dl, ImVec2 at, float reach) {
    return shows(dl, at, at, reach);
}

// The board layout stands on the board's grid and its stones, dimmed.
void draw_board_grid(const GraphPaint& p) {
    const GraphFrame& f = p.f;
    const Rgba line = ui::scaled(ui::scaled(p.weak, 0.6F), 0.5F);
    const auto grid = [&](float i, float j) {
        return p.view.screen(
            Vec2{(i - (f.bw - 1.0F) / 2.0F) * BOARD_CELL, (j - (f.bh - 1.0F) / 2.0F) * BOARD_CELL});
    };
    const auto grid_line = [&](ImVec2 a, ImVec2 b) {
        if (shows(p.dl, ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                  ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)), 2.0F))
            p.dl.AddLine(a, b, ui::to_draw(line), 1.0F);
    };
    for (int i = 0; i < f.in.board_width; ++i)
        grid_line(grid(static_cast<float>(i), 0.0F), grid(static_cast<float>(i), f.bh - 1.0F));
    for (int j = 0; j < f.in.board_height; ++j)
        grid_line(grid(0.0F, static_cast<float>(j)), grid(f.bw - 1.0F, static_cast<float>(j)));
    for (const BoardStone& s : f.in.stones) {
        const Rgba c = s.colour == 0 ? ui::scaled(straight_colour(f.in.style.black_stone), 0.5F)
                                     : ui::scaled(straight_colour(f.in.style.white_stone), 0.25F);
        const ImVec2 at = grid(s.x, s.y);
        const float r = 19.8F * p.view.zoom;
        if (shows(p.dl, at, r + 1.0F))
            p.dl.AddCircleFilled(at, r, ui::to_draw(c), FOR_ITS_SIZE);
    }
}

// Each link's class: 2 on the lit line, 1 on a route up from the pointed node, else 0.
std::vector<std::uint8_t> link_classes(const GraphPaint& p) {
    std::vector<std::uint8_t> classes;
    for (const auto& [u, v] : p.links.edges) {
        std::uint8_t c = 0;
        if (p.lit.place[u] && p.lit.place[v] && *p.lit.place[v] == *p.lit.place[u] + 1)
            c = 2;
        else if (p.hover.node && v < p.lit.up.size() && p.lit.up[v] && u != *p.hover.node)
            c = 1;
        classes.push_back(c);
    }
    return classes;
}

void draw_link(const GraphPaint& p, std::size_t u, std::size_t v, std::uint8_t link_class) {
    const float w0 = base_width(p.f, p.links, p.view, u, v);
    float width = w0;
    Rgba colour;
    switch (link_class) {
        case 2:
            width = w0 + 1.5F;
            colour = p.select;
            break;
        case 1: {
            width = w0 + 0.75F;
            const float s = static_cast<float>(p.lit.up[v].value_or(0));
            colour = ui::scaled(p.select, 0.45F * std::pow(0.6F, s));
            break;
        }
        default: {
            colour = p.level[u] <= 4 ? *level_colour(p.level[u] + 1) : ui::scaled(p.weak, 0.6F);
            colour = ui::scaled(colour, p.hover.node ? 0.0F : p.hover.link ? 0.3F : 1.0F);
            break;
        }
    }
    const LinkShape shape = shape_between(p.f, p.st, p.view, u, v, width);
    ImVec2 lo(std::min(shape.start.x, shape.end.x), std::min(shape.start.y, shape.end.y));
    ImVec2 hi(std::max(shape.start.x, shape.end.x), std::max(shape.start.y, shape.end.y));
    if (shape.arrow) {
        for (const ImVec2 q : {shape.tip, shape.wing_a, shape.wing_b}) {
            lo = ImVec2(std::min(lo.x, q.x), std::min(lo.y, q.y));
            hi = ImVec2(std::max(hi.x, q.x), std::max(hi.y, q.y));
        }
    }
    // A curve keeps within the box of its ends: its control points lie on their rows.
    if (!shows(p.dl, lo, hi, std::max(width, 0.0F) + 1.0F))
        return;
    if (shape.arrow)
        p.dl.AddTriangleFilled(shape.tip, shape.wing_a, shape.wing_b, ui::to_draw(colour));
    if (width <= 0.0F || colour.a == 0)
        return;
    if (shape.curved) {
        const float m = (shape.end.x - shape.start.x) / 2.0F;
        p.dl.AddBezierCubic(shape.start, ImVec2(shape.start.x + m, shape.start.y),
                            ImVec2(shape.end.x - m, shape.end.y), shape.end, ui::to_draw(colour),
                            width);
    } else {
        p.dl.AddLine(shape.start, shape.end, ui::to_draw(colour), width);
    }
}

// The links in their class order, so lit ones lie over the rest.
void draw_links(const GraphPaint& p) {
    const std::vector<std::uint8_t> classes = link_classes(p);
    for (const std::size_t e : link_order(classes)) {
        const auto [u, v] = p.links.edges[e];
        if (u < p.links.nb && v < p.links.nb)
            draw_link(p, u, v, classes[e]);
    }
}

struct DiscColours {
    Rgba fill;
    Rgba label;
    Rgba rim;
};

// A disc on a line of the first five levels wears its level's colour, else its stone's; a
// candidate's rim says the engine's first choice or its class.
DiscColours disc_colours(const GraphPaint& p, const GraphNode& node, std::uint32_t g) {
    const board::BoardStyle& style = p.f.in.style;
    DiscColours c;
    if (const auto lc = level_colour(g)) {
        c.fill = *lc;
        c.label = ui::rgb(255, 255, 255);
    } else if (node.mover == 0) {
        c.fill = straight_colour(style.black_stone);
        c.label = ui::rgb(255, 255, 255);
    } else if (node.mover == 1) {
        c.fill = straight_colour(style.white_stone);
        c.label = ui::rgb(0, 0, 0);
    } else {
        c.fill = straight_colour(style.board);
        c.label = straight_colour(style.coordinates);
    }
    c.rim = straight_colour(style.rim);
    if (node.kind == GraphNodeKind::Candidate) {
        if (node.engine_first)
            c.rim = ui::rgb(50, 135, 245);
        else if (style.class_colours.empty())
            c.rim = ui::rgb(160, 160, 160);
        else
            c.rim = straight_colour(
                style.class_colours[std::min(node.class_index, style.class_colours.size() - 1)]);
    }
    return c;
}

// One disc with its label, a candidate's loss under it, and its item in the accessibility
// record.
void draw_disc(const GraphPaint& p, std::size_t i) {
    const GraphNode& node = p.f.tree.nodes[i];
    const ImVec2 at = p.view.screen(p.st.sim.bodies[i].pos);
    const float r = p.f.radii[i] * p.view.zoom;
    const std::uint32_t g =
        p.lit.place[i] ? static_cast<std::uint32_t>(*p.lit.place[i]) : p.level[i];
    const DiscColours c = disc_colours(p, node, g);
    // The disc, its rims, the pointer's ring and the loss under it (a text as wide as a few
    // discs at most); one wholly off the panel is only recorded.
    const bool drawn = shows(p.dl, at, 3.0F * r + 8.0F);
    if (drawn) {
        p.dl.AddCircleFilled(at, r, ui::to_draw(c.fill), FOR_ITS_SIZE);
        p.dl.AddCircle(at, r, ui::to_draw(c.rim), FOR_ITS_SIZE, std::max(0.1F * r, 1.0F));
    }
    std::string loss_text;
    if (node.kind == GraphNodeKind::Candidate && node.mover != NO_MOVER) {
        const Rgba stone =
            straight_colour(node.mover == 0 ? p.f.in.style.black_stone : p.f.in.style.white_stone);
        loss_text = i18n::format_signed_score(-node.loss);
        if (drawn) {
            p.dl.AddCircle(at, 0.86F * r, ui::to_draw(stone), FOR_ITS_SIZE,
                           std::max(0.16F * r, 1.5F));
            if (0.55F * r >= 6.0F)
                centred_text(p.dl, 0.55F * r, ImVec2(at.x, at.y + r + 2.0F), p.text, loss_text,
                             false);
        }
    }
    const std::string label = label_of(node, p.f.in.board_height);
    const std::size_t chars = utf8_length(label);
    const float ls = r * (chars <= 2 ? 0.85F : chars == 3 ? 0.7F : 0.5F);
    if (drawn && ls >= 6.0F)
        centred_text(p.dl, ls, at, c.label, label, true);
    const bool pointed = p.hover.node && *p.hover.node == i;
    if (drawn && pointed)
        p.dl.AddCircle(at, r + 3.0F, ui::to_draw(p.select), FOR_ITS_SIZE, 2.0F);
    if (!access::listening())
        return;
    std::string value = label;
    if (!loss_text.empty())
        value += " " + loss_text;
    if (node.kind == GraphNodeKind::Candidate)
        value += " " + fmt::format("{:.0f}%", static_cast<double>(node.visit_share) * 100.0);
    const access::NodeId a =
        access::add(access::Role::ListItem, i18n::tr("board-graph-access-node"), value,
                    access::Bounds{at.x - r, at.y - r, 2.0F * r, 2.0F * r});
    if (access::Node* rec = access::node(a)) {
        rec->row = static_cast<std::int32_t>(std::min<std::uint32_t>(g, 1000));
        rec->selected = pointed;
    }
}

void draw_discs(const GraphPaint& p) {
    for (const std::size_t i : node_order(p.f.tree)) {
        if (i < p.links.nb)
            draw_disc(p, i);
    }
}

// The note in the map's upper left corner.
void draw_note(const GraphPaint& p) {
    const GraphFrame& f = p.f;
    if (!f.in.note)
        return;
    const float s = widgets::points();
    p.dl.AddText(fonts::for_size(ImGui::GetIO(), 12.0F * s), 12.0F * s,
                 ImVec2(f.min.x + 8.0F * s, f.min.y + 6.0F * s), ui::to_draw(p.weak),
                 f.in.note->c_str(), f.in.note->c_str() + f.in.note->size());
    if (access::listening())
        access::add(access::Role::Text, *f.in.note, {},
                    access::Bounds{f.min.x + 8.0F * s, f.min.y + 6.0F * s, f.size.x - 16.0F * s,
                                   14.0F * s});
}

// Drawing. The discs are the map's items in the accessibility record, whose node for the map
// this returns.
access::NodeId paint_map(const GraphFrame& f,
                         const ForceState& st,
                         const ViewMap& view,
                         const GraphLinks& links,
                         const GraphHover& hover,
                         const LitLine& lit) {
    access::NodeId map_node = 0;
    if (access::listening()) {
        map_node = access::add(access::Role::List, i18n::tr("board-graph-access-area"),
                               f.in.note.value_or(std::string()),
                               access::Bounds{f.min.x, f.min.y, f.size.x, f.size.y});
    }
    const access::Scope map_scope(map_node);
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    dl.PushClipRect(f.min, f.max, true);
    const std::vector<std::uint32_t> level = levels(f.tree);
    const GraphPaint p{f,
                       st,
                       view,
                       links,
                       hover,
                       lit,
                       level,
                       dl,
                       theme(ImGuiCol_Text),
                       theme(ImGuiCol_TextDisabled),
                       theme(ImGuiCol_NavHighlight)};
    if (f.in.layout == GraphLayout::Board)
        draw_board_grid(p);
    draw_links(p);
    draw_discs(p);
    draw_note(p);
    dl.PopClipRect();
    return map_node;
}

// The line the pointed disc or link shows on the board, and the move a click plays.
void answer(const GraphFrame& f,
            const PointerEvents& ev,
            ForceState& st,
            const GraphHover& hover,
            const LitLine& lit,
            GraphOutput& out) {
    const GraphTree& tree = f.tree;
    if (hover.node && !tree.nodes[*hover.node].path.empty()) {
        out.preview = LinePreview{tree.nodes[*hover.node].path, tree::moves_of(tree, lit.nodes)};
    } else if (hover.link) {
        const std::size_t k = tree::ancestors(tree, hover.link->first).size();
        const std::vector<std::size_t> head(
            lit.nodes.begin(),
            lit.nodes.begin() + static_cast<std::ptrdiff_t>(std::min(k + 1, lit.nodes.size())));
        out.preview = LinePreview{tree::moves_of(tree, head), tree::moves_of(tree, lit.nodes)};
    }
    // A click plays the disc pressed, while the map still stands on the node it stood on then.
    if (ev.clicked && ev.pointer && st.pressed && st.pressed->node == st.node)
        out.clicked = st.pressed->path;
    if (ev.released)
        st.pressed.reset();
}

}  // namespace

GraphOutput show(ImVec2 min, ImVec2 max, ImGuiID id, const GraphInput& in, ForceState& st) {
    GraphOutput out;
    if (in.tree == nullptr)
        return out;
    ImGui::PushID(static_cast<int>(id));
    const PointerEvents ev = claim_map(min, max, st);
    const std::vector<float> radii = node_radii(*in.tree);
    physics::sync(st.sim, in.tree->nodes);
    const GraphFrame f = frame_of(min, max, in, radii, follow_layout(in, st));

    // The view: the wheel's zoom, then the glide toward the fit.
    zoom_by_wheel(f, ev, st);
    const bool animating = glide_to_fit(f, st);
    ViewMap view = view_of(f, st);

    // The pointer's press and drag.
    take_press(f, ev, st, view);
    start_drag(f, ev, st, view);
    std::optional<std::size_t> held = held_node(f, st);
    drag(f, ev, st, held, view);
    end_drag(f, ev, st, held);

    // The discs move.
    const bool moving =
        in.layout != GraphLayout::Force ? glide_to_targets(f, st) : step_forces(f, st);

    // What the pointer points at, and what that lights.
    const GraphLinks links = links_of(f, st);
    const GraphHover hover = find_hover(f, ev, st, view, links, held);
    // A double-click on the background fits the view again.
    if (ev.double_clicked && !hover.node && !hover.link)
        reset_view(st);
    set_cursor(f, st, hover);
    const LitLine lit = light_line(f, hover);

    const access::NodeId map_node = paint_map(f, st, view, links, hover, lit);
    // A map still moving says so in the record: a disc found there may not stay where it was.
    out.repaint = animating || moving;
    if (access::Node* rec = access::node(map_node))
        rec->busy = out.repaint;
    answer(f, ev, st, hover, lit, out);
    ImGui::PopID();
    return out;
}

}  // namespace moriv::app::panels::graph
