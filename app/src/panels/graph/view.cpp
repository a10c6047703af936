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

GraphOutput show(ImVec2 min, ImVec2 max, ImGuiID id, const GraphInput& in, ForceState& st) {
    GraphOutput out;
    if (in.tree == nullptr)
        return out;
    const GraphTree& tree = *in.tree;
    const std::size_t n = tree.nodes.size();
    const ImVec2 size(std::max(max.x - min.x, 1.0F), std::max(max.y - min.y, 1.0F));
    const ImVec2 centre(min.x + size.x / 2.0F, min.y + size.y / 2.0F);

    ImGui::PushID(static_cast<int>(id));
    ImGui::SetCursorScreenPos(min);
    ImGui::InvisibleButton("graph", size);
    ui_state::keep_own_cursor(ImGui::GetCurrentContext());
    const bool press_began =
        ImGui::IsItemActivated() && ImGui::IsMouseClicked(ImGuiMouseButton_Left);
    const bool hovered = ImGui::IsItemHovered();
    const bool active = ImGui::IsItemActive();
    // A click is a press and release on the map without a drag between them.
    const bool released =
        ImGui::IsItemDeactivated() && ImGui::IsMouseReleased(ImGuiMouseButton_Left);
    const bool clicked = released && std::holds_alternative<std::monostate>(st.drag);
    const bool double_clicked = hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
    const bool drag_started = active && ImGui::IsMouseDragging(ImGuiMouseButton_Left) &&
                              std::holds_alternative<std::monostate>(st.drag);
    const bool drag_stopped =
        ImGui::IsItemDeactivated() && !std::holds_alternative<std::monostate>(st.drag);
    const bool dragging = active && !std::holds_alternative<std::monostate>(st.drag);
    if (hovered)
        ImGui::SetItemUsingMouseWheel();
    const ImGuiIO& io = ImGui::GetIO();

    // 1. Radii and bodies.
    const std::vector<float> radii = node_radii(tree);
    physics::sync(st.sim, tree.nodes);

    // 2. Layout changes.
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

    // 3. Fit rules.
    const float bw = static_cast<float>(in.board_width);
    const float bh = static_cast<float>(in.board_height);
    bool fit_allowed = true;
    if (in.layout == GraphLayout::Board && !whole_board)
        fit_allowed = n >= 2 && !in.root_pending;
    const bool anchored =
        in.layout == GraphLayout::Layered || (in.layout == GraphLayout::Force && !in.board_pull);

    // 4. Pointer.
    std::optional<ImVec2> pointer;
    if (hovered && ImGui::IsMousePosValid(&io.MousePos))
        pointer = io.MousePos;

    // 5. Wheel and pinch.
    if (hovered) {
        const float factor = std::exp(0.002F * io.MouseWheel * WHEEL_POINTS);
        if (std::fabs(factor - 1.0F) > 0.0001F) {
            const float z = std::clamp(st.zoom * factor, MIN_ZOOM, MAX_WHEEL_ZOOM);
            const ImVec2 a = pointer.value_or(centre);
            const ImVec2 am = a - centre;
            const ImVec2 pan(st.pan.x, st.pan.y);
            const ImVec2 np = am - (am - pan) * (z / st.zoom);
            st.pan = Vec2{np.x, np.y};
            st.zoom = z;
            st.auto_fit = false;
        }
    }

    // 6. Fitting.
    bool animating = false;
    if (st.auto_fit && fit_allowed) {
        std::optional<std::array<float, 4>> box;  // min x, min y, max x, max y
        if (whole_board) {
            const float hx = (bw - 1.0F) / 2.0F * BOARD_CELL + 22.0F;
            const float hy = (bh - 1.0F) / 2.0F * BOARD_CELL + 22.0F;
            box = std::array<float, 4>{-hx, -hy, hx, hy};
        } else {
            for (std::size_t i = 0; i < st.sim.bodies.size() && i < n; ++i) {
                const Vec2 p = st.sim.bodies[i].pos;
                const float r = radii[i] + 12.0F;
                if (!box) {
                    box = std::array<float, 4>{p.x - r, p.y - r, p.x + r, p.y + r};
                } else {
                    (*box)[0] = std::min((*box)[0], p.x - r);
                    (*box)[1] = std::min((*box)[1], p.y - r);
                    (*box)[2] = std::max((*box)[2], p.x + r);
                    (*box)[3] = std::max((*box)[3], p.y + r);
                }
            }
        }
        if (box) {
            const float il = min.x + 12.0F;
            const float it = min.y + 12.0F;
            const float ir = max.x - 12.0F;
            const float ib = max.y - 12.0F;
            const float iw = std::max(ir - il, 1.0F);
            const float ih = std::max(ib - it, 1.0F);
            float tz = 1.0F;
            Vec2 tp;
            if (!anchored) {
                const float w = std::max((*box)[2] - (*box)[0], 1e-3F);
                const float h = std::max((*box)[3] - (*box)[1], 1e-3F);
                tz = std::clamp(std::min(iw / w, ih / h), MIN_ZOOM, MAX_FIT_ZOOM);
                tp = Vec2{-tz * ((*box)[0] + (*box)[2]) / 2.0F,
                          -tz * ((*box)[1] + (*box)[3]) / 2.0F};
            } else {
                const float ax = il + 0.2F * iw;
                const float ay = it + ih / 2.0F;
                tz = MAX_FIT_ZOOM;
                if ((*box)[0] < 0.0F)
                    tz = std::min(tz, (ax - il) / -(*box)[0]);
                if ((*box)[2] > 0.0F)
                    tz = std::min(tz, (ir - ax) / (*box)[2]);
                if ((*box)[1] < 0.0F)
                    tz = std::min(tz, (ay - it) / -(*box)[1]);
                if ((*box)[3] > 0.0F)
                    tz = std::min(tz, (ib - ay) / (*box)[3]);
                tz = std::max(tz, MIN_ZOOM);
                tp = Vec2{ax - centre.x, ay - centre.y};
            }
            st.zoom += (tz - st.zoom) * 0.2F;
            st.pan = Vec2{st.pan.x + (tp.x - st.pan.x) * 0.2F, st.pan.y + (tp.y - st.pan.y) * 0.2F};
            animating = true;
            if (std::fabs(tz - st.zoom) < 0.001F &&
                std::hypot(tp.x - st.pan.x, tp.y - st.pan.y) < 0.5F) {
                st.zoom = tz;
                st.pan = tp;
                animating = false;
            }
        }
    }

    ViewMap view{ImVec2(centre.x + st.pan.x, centre.y + st.pan.y), st.zoom};
    // 13. The node under a point: the shortest path wins, then the first in node order.
    const auto node_at = [&](ImVec2 q) -> std::optional<std::size_t> {
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < st.sim.bodies.size() && i < n; ++i) {
            const ImVec2 p = view.screen(st.sim.bodies[i].pos);
            if (norm(p - q) <= radii[i] * view.zoom + 3.0F &&
                (!best || tree.nodes[i].path.size() < tree.nodes[*best].path.size()))
                best = i;
        }
        return best;
    };

    // 7. The press: the disc it went down on, found where the button went down.
    if (press_began) {
        st.pressed.reset();
        if (const auto hit = node_at(io.MouseClickedPos[0]); hit && !tree.nodes[*hit].path.empty())
            st.pressed = PressedDisc{tree.nodes[*hit].path, st.node};
    }
    // Drag start.
    if (drag_started) {
        st.pressed.reset();
        const ImVec2 origin = io.MouseClickedPos[0];
        std::optional<std::size_t> grabbed = node_at(origin);
        if (grabbed)
            st.drag = tree.nodes[*grabbed].path;
        else
            st.drag = DragBackground{};
        if (!(in.layout == GraphLayout::Board && grabbed))
            st.auto_fit = false;
    }
    // 8. The held node, found by its path.
    std::optional<std::size_t> held;
    if (const auto* path = std::get_if<MovePath>(&st.drag)) {
        for (std::size_t i = 0; i < n; ++i) {
            if (tree.nodes[i].path == *path) {
                held = i;
                break;
            }
        }
    }
    // 9. Dragging.
    if (dragging || drag_started) {
        if (std::holds_alternative<DragBackground>(st.drag)) {
            st.pan = Vec2{st.pan.x + io.MouseDelta.x, st.pan.y + io.MouseDelta.y};
        } else if (held && *held < st.sim.bodies.size()) {
            const ImVec2 w = (io.MousePos - view.c) * (1.0F / view.zoom);
            st.sim.bodies[*held].pos = Vec2{w.x, w.y};
            st.sim.bodies[*held].pinned = true;
        }
        view.c = ImVec2(centre.x + st.pan.x, centre.y + st.pan.y);
    }
    // 10. Drag end.
    if (drag_stopped) {
        if (in.layout == GraphLayout::Board && held && *held < st.sim.bodies.size())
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

    bool moving = false;
    if (in.layout != GraphLayout::Force) {
        // 11. Arranged layouts glide toward their cached targets.
        const std::uint64_t hash = targets_hash(in, radii);
        if (hash != st.target_hash || st.targets.size() != n) {
            switch (in.layout) {
                case GraphLayout::Layered:
                    st.targets = arrange::layered(tree, radii);
                    break;
                case GraphLayout::Radial:
                    st.targets = arrange::radial(tree, radii);
                    break;
                case GraphLayout::Board:
                    st.targets = arrange::board(tree, in.board_width, in.board_height);
                    break;
                case GraphLayout::Force:
                    break;
            }
            st.target_hash = hash;
        }
        for (std::size_t i = 0; i < st.sim.bodies.size() && i < n && i < st.targets.size(); ++i) {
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
    } else {
        // 12. The force layout.
        if (in.board_pull != st.pull_seen) {
            st.pull_seen = in.board_pull;
            st.sim.alpha = std::max(st.sim.alpha, 1.0F);
        }
        std::vector<std::optional<Vec2>> targets;
        if (in.board_pull) {
            const float r = std::sqrt(static_cast<float>(n)) * 25.0F + 60.0F;
            const float kx = (bw - 1.0F) / 2.0F;
            const float ky = (bh - 1.0F) / 2.0F;
            targets.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                const GraphNode& node = tree.nodes[i];
                if (node.parent && node.is_stone()) {
                    const float fx = kx > 0.0F ? (static_cast<float>(node.move.x) - kx) / kx : 0.0F;
                    const float fy = ky > 0.0F ? (static_cast<float>(node.move.y) - ky) / ky : 0.0F;
                    targets[i] = Vec2{r * fx, r * fy};
                }
            }
        }
        physics::step(st.sim, tree, radii, targets);
        moving = st.sim.alpha >= 0.001F || st.sim.alpha_target != 0.0F;
    }

    // 14. Hover.
    std::optional<std::size_t> hover_node;
    std::optional<std::pair<std::size_t, std::size_t>> hover_link;
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    for (std::size_t i = 0; i < n; ++i) {
        if (tree.nodes[i].parent)
            edges.emplace_back(*tree.nodes[i].parent, i);
    }
    edges.insert(edges.end(), tree.links.begin(), tree.links.end());
    const std::vector<std::uint32_t> counts = tree::line_counts(tree);
    const auto base_width = [&](std::size_t u, std::size_t v) {
        const GraphNode& lower = tree.nodes[v];
        const float a = lower.kind == GraphNodeKind::Candidate
                            ? 1.0F + 3.0F * std::clamp(lower.visit_share, 0.0F, 1.0F)
                            : 1.0F;
        const float b =
            1.0F + 0.75F * (static_cast<float>(std::min<std::uint32_t>(counts[u], 5)) - 1.0F);
        return a * b * std::sqrt(view.zoom);
    };
    const bool layered = in.layout == GraphLayout::Layered;
    const auto shape_of = [&](std::size_t u, std::size_t v, float width) {
        return link_shape(view.screen(st.sim.bodies[u].pos), view.screen(st.sim.bodies[v].pos),
                          radii[v] * view.zoom, width, layered);
    };
    const std::size_t nb = std::min(st.sim.bodies.size(), n);
    if (!std::holds_alternative<std::monostate>(st.drag)) {
        hover_node = held;
    } else if (pointer) {
        hover_node = node_at(*pointer);
        if (!hover_node) {
            float best = 5.0F;
            for (const auto& [u, v] : edges) {
                if (u >= nb || v >= nb)
                    continue;
                const std::vector<Vec2> pts = sampled(shape_of(u, v, base_width(u, v)));
                for (std::size_t k = 1; k < pts.size(); ++k) {
                    const float d = segment_distance(*pointer, pts[k - 1], pts[k]);
                    if (d <= best && (!hover_link || d < best)) {
                        best = d;
                        hover_link = std::pair{u, v};
                    }
                }
            }
        }
    }

    // 15. Double-click on the background.
    if (double_clicked && !hover_node && !hover_link)
        reset_view(st);

    // 16. Cursor.
    if (!std::holds_alternative<std::monostate>(st.drag))
        ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeAll);
    else if (hover_node && !tree.nodes[*hover_node].path.empty())
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);

    // The lit line and the routes up from a pointed node.
    std::vector<std::size_t> lit;
    std::vector<std::optional<std::uint32_t>> up;
    if (hover_node) {
        lit = tree::line_of(tree, *hover_node);
        up = tree::steps_up(tree, *hover_node);
    } else if (hover_link) {
        lit = tree::line_through_link(tree, hover_link->first, hover_link->second);
    }
    std::vector<std::optional<std::size_t>> lit_place(n);
    for (std::size_t k = 0; k < lit.size(); ++k) {
        if (!lit_place[lit[k]])
            lit_place[lit[k]] = k;
    }

    // 17. Drawing. The discs are the map's items in the accessibility record.
    access::NodeId map_node = 0;
    if (access::listening()) {
        map_node = access::add(access::Role::List, i18n::tr("board-graph-access-area"),
                               in.note.value_or(std::string()),
                               access::Bounds{min.x, min.y, size.x, size.y});
    }
    const access::Scope map_scope(map_node);
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    dl.PushClipRect(min, max, true);
    const Rgba text = theme(ImGuiCol_Text);
    const Rgba weak = theme(ImGuiCol_TextDisabled);
    const Rgba select = theme(ImGuiCol_NavHighlight);
    const auto straight = [](ImU32 c) {
        return ui::from_straight(c);
    };
    if (in.layout == GraphLayout::Board) {
        const Rgba line = ui::scaled(ui::scaled(weak, 0.6F), 0.5F);
        const auto grid = [&](float i, float j) {
            return view.screen(
                Vec2{(i - (bw - 1.0F) / 2.0F) * BOARD_CELL, (j - (bh - 1.0F) / 2.0F) * BOARD_CELL});
        };
        for (int i = 0; i < in.board_width; ++i)
            dl.AddLine(grid(static_cast<float>(i), 0.0F), grid(static_cast<float>(i), bh - 1.0F),
                       ui::to_draw(line), 1.0F);
        for (int j = 0; j < in.board_height; ++j)
            dl.AddLine(grid(0.0F, static_cast<float>(j)), grid(bw - 1.0F, static_cast<float>(j)),
                       ui::to_draw(line), 1.0F);
        for (const BoardStone& s : in.stones) {
            const Rgba c = s.colour == 0 ? ui::scaled(straight(in.style.black_stone), 0.5F)
                                         : ui::scaled(straight(in.style.white_stone), 0.25F);
            dl.AddCircleFilled(grid(s.x, s.y), 19.8F * view.zoom, ui::to_draw(c), 24);
        }
    }
    const std::vector<std::uint32_t> level = levels(tree);
    std::vector<std::uint8_t> classes;
    for (const auto& [u, v] : edges) {
        std::uint8_t c = 0;
        if (lit_place[u] && lit_place[v] && *lit_place[v] == *lit_place[u] + 1)
            c = 2;
        else if (hover_node && v < up.size() && up[v] && u != *hover_node)
            c = 1;
        classes.push_back(c);
    }
    for (const std::size_t e : link_order(classes)) {
        const auto [u, v] = edges[e];
        if (u >= nb || v >= nb)
            continue;
        const float w0 = base_width(u, v);
        float width = w0;
        Rgba colour;
        switch (classes[e]) {
            case 2:
                width = w0 + 1.5F;
                colour = select;
                break;
            case 1: {
                width = w0 + 0.75F;
                const float s = static_cast<float>(up[v].value_or(0));
                colour = ui::scaled(select, 0.45F * std::pow(0.6F, s));
                break;
            }
            default: {
                colour = level[u] <= 4 ? *level_colour(level[u] + 1) : ui::scaled(weak, 0.6F);
                colour = ui::scaled(colour, hover_node ? 0.0F : hover_link ? 0.3F : 1.0F);
                break;
            }
        }
        const LinkShape shape = shape_of(u, v, width);
        if (shape.arrow)
            dl.AddTriangleFilled(shape.tip, shape.wing_a, shape.wing_b, ui::to_draw(colour));
        if (width > 0.0F && colour.a > 0) {
            if (shape.curved) {
                const float m = (shape.end.x - shape.start.x) / 2.0F;
                dl.AddBezierCubic(shape.start, ImVec2(shape.start.x + m, shape.start.y),
                                  ImVec2(shape.end.x - m, shape.end.y), shape.end,
                                  ui::to_draw(colour), width);
            } else {
                dl.AddLine(shape.start, shape.end, ui::to_draw(colour), width);
            }
        }
    }
    const Rgba first_rim = ui::rgb(50, 135, 245);
    for (const std::size_t i : node_order(tree)) {
        if (i >= nb)
            continue;
        const GraphNode& node = tree.nodes[i];
        const ImVec2 p = view.screen(st.sim.bodies[i].pos);
        const float r = radii[i] * view.zoom;
        const std::uint32_t g = lit_place[i] ? static_cast<std::uint32_t>(*lit_place[i]) : level[i];
        Rgba fill;
        Rgba label_colour;
        if (const auto lc = level_colour(g)) {
            fill = *lc;
            label_colour = ui::rgb(255, 255, 255);
        } else if (node.mover == 0) {
            fill = straight(in.style.black_stone);
            label_colour = ui::rgb(255, 255, 255);
        } else if (node.mover == 1) {
            fill = straight(in.style.white_stone);
            label_colour = ui::rgb(0, 0, 0);
        } else {
            fill = straight(in.style.board);
            label_colour = straight(in.style.coordinates);
        }
        Rgba rim = straight(in.style.rim);
        if (node.kind == GraphNodeKind::Candidate) {
            if (node.engine_first)
                rim = first_rim;
            else if (in.style.class_colours.empty())
                rim = ui::rgb(160, 160, 160);
            else
                rim = straight(in.style.class_colours[std::min(node.class_index,
                                                               in.style.class_colours.size() - 1)]);
        }
        dl.AddCircleFilled(p, r, ui::to_draw(fill), 32);
        dl.AddCircle(p, r, ui::to_draw(rim), 32, std::max(0.1F * r, 1.0F));
        std::string loss_text;
        if (node.kind == GraphNodeKind::Candidate && node.mover != NO_MOVER) {
            const Rgba stone =
                straight(node.mover == 0 ? in.style.black_stone : in.style.white_stone);
            dl.AddCircle(p, 0.86F * r, ui::to_draw(stone), 32, std::max(0.16F * r, 1.5F));
            loss_text = i18n::format_signed_score(-node.loss);
            if (0.55F * r >= 6.0F)
                centred_text(dl, 0.55F * r, ImVec2(p.x, p.y + r + 2.0F), text, loss_text, false);
        }
        const std::string label = label_of(node, in.board_height);
        const std::size_t chars = utf8_length(label);
        const float ls = r * (chars <= 2 ? 0.85F : chars == 3 ? 0.7F : 0.5F);
        if (ls >= 6.0F)
            centred_text(dl, ls, p, label_colour, label, true);
        if (hover_node && *hover_node == i)
            dl.AddCircle(p, r + 3.0F, ui::to_draw(select), 32, 2.0F);
        if (access::listening()) {
            std::string value = label;
            if (!loss_text.empty())
                value += " " + loss_text;
            if (node.kind == GraphNodeKind::Candidate) {
                value +=
                    " " + fmt::format("{:.0f}%", static_cast<double>(node.visit_share) * 100.0);
            }
            const access::NodeId a =
                access::add(access::Role::ListItem, i18n::tr("board-graph-access-node"), value,
                            access::Bounds{p.x - r, p.y - r, 2.0F * r, 2.0F * r});
            if (access::Node* rec = access::node(a)) {
                rec->row = static_cast<std::int32_t>(std::min<std::uint32_t>(g, 1000));
                rec->selected = hover_node && *hover_node == i;
            }
        }
    }
    if (in.note) {
        const float s = widgets::points();
        dl.AddText(fonts::for_size(ImGui::GetIO(), 12.0F * s), 12.0F * s,
                   ImVec2(min.x + 8.0F * s, min.y + 6.0F * s), ui::to_draw(weak), in.note->c_str(),
                   in.note->c_str() + in.note->size());
        if (access::listening())
            access::add(
                access::Role::Text, *in.note, {},
                access::Bounds{min.x + 8.0F * s, min.y + 6.0F * s, size.x - 16.0F * s, 14.0F * s});
    }
    dl.PopClipRect();

    // 18. Repaint. A map still moving says so in the record: a disc found there may not
    // stay where it was.
    out.repaint = animating || moving;
    if (access::Node* rec = access::node(map_node))
        rec->busy = out.repaint;

    // 19. Output.
    if (hover_node && !tree.nodes[*hover_node].path.empty()) {
        out.preview = LinePreview{tree.nodes[*hover_node].path, tree::moves_of(tree, lit)};
    } else if (hover_link) {
        const std::size_t k = tree::ancestors(tree, hover_link->first).size();
        const std::vector<std::size_t> head(
            lit.begin(), lit.begin() + static_cast<std::ptrdiff_t>(std::min(k + 1, lit.size())));
        out.preview = LinePreview{tree::moves_of(tree, head), tree::moves_of(tree, lit)};
    }
    // A click plays the disc pressed, while the map still stands on the node it stood on then.
    if (clicked && pointer && st.pressed && st.pressed->node == st.node)
        out.clicked = st.pressed->path;
    if (released)
        st.pressed.reset();
    ImGui::PopID();
    return out;
}

}  // namespace moriv::app::panels::graph
