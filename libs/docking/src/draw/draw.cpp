// Drawing the areas of one window: background, restore bar, areas through DockHost,
// corner grips and the gaps between areas.
//
// ---- identifiers ----
// ---- corner geometry ----
// ---- toolkit helpers ----
// ---- restore bar ----
// ---- corner grip ----
// ---- borders ----
// ---- show ----
#include "moriv/docking/draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

namespace moriv::docking {

// ---- identifiers ----

namespace {

// FNV-1a over the listed values: only equality of identifiers matters.
class IdHash {
public:
    IdHash& text(std::string_view s) {
        for (char c : s)
            byte(static_cast<unsigned char>(c));
        byte(0);
        return *this;
    }

    IdHash& number(std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            byte(static_cast<unsigned char>((v >> (8 * i)) & 0xFFu));
        return *this;
    }

    IdHash& window(Window w) {
        byte(w ? 1 : 0);
        return number(w.value_or(0));
    }

    IdHash& key(DockNodeKey k) { return number((std::uint64_t{k.version} << 32) | k.index); }

    std::uint32_t value() const { return hash_ == 0 ? 1u : hash_; }  // 0 means "no id"

private:
    void byte(unsigned char b) {
        hash_ ^= b;
        hash_ *= 16777619u;
    }

    std::uint32_t hash_ = 2166136261u;
};

}  // namespace

namespace draw {

std::uint32_t area_id(Window window, DockNodeKey key) {
    return IdHash().text("area").window(window).key(key).value();
}

std::uint32_t popout_id(Window window) {
    // The main window is the toolkit's root viewport (ImGui 1.86 numbers no viewports).
    if (!window)
        return IdHash().text("root viewport").value();
    return IdHash().text("popout").number(*window).value();
}

std::uint32_t restore_id(Window window, DockNodeKey maximised) {
    return IdHash().text("restore").window(window).key(maximised).value();
}

std::uint32_t corner_zone_id(Window window, DockNodeKey key) {
    return IdHash().text("corner_zone").window(window).key(key).value();
}

std::uint32_t border_id(DockNodeKey split) {
    return IdHash().text("border").key(split).value();
}

namespace {
std::uint32_t combined(std::uint32_t id, std::string_view what) {
    return IdHash().number(id).text(what).value();
}
}  // namespace

// ---- corner geometry ----

namespace {
float corner_leg(Rect r) {
    float h = r.height();
    float shorter = std::isnan(h) ? r.width() : std::min(r.width(), h);
    return std::min(0.25f * shorter, 12.0f);
}
}  // namespace

std::array<Triangle, 4> corner_zones(Rect r) {
    float h = corner_leg(r);
    return {{
        {{r.min_x, r.min_y}, {r.min_x + h, r.min_y}, {r.min_x, r.min_y + h}},
        {{r.max_x, r.min_y}, {r.max_x - h, r.min_y}, {r.max_x, r.min_y + h}},
        {{r.max_x, r.max_y}, {r.max_x - h, r.max_y}, {r.max_x, r.max_y - h}},
        {{r.min_x, r.max_y}, {r.min_x + h, r.max_y}, {r.min_x, r.max_y - h}},
    }};
}

std::optional<int> corner_at(Rect r, Vec2 p) {
    float h = corner_leg(r);
    // Distances inwards from the two edges of each corner.
    const float d[4][2] = {
        {p.x - r.min_x, p.y - r.min_y},
        {r.max_x - p.x, p.y - r.min_y},
        {r.max_x - p.x, r.max_y - p.y},
        {p.x - r.min_x, r.max_y - p.y},
    };
    for (int i = 0; i < 4; ++i) {
        if (d[i][0] >= 0 && d[i][1] >= 0 && d[i][0] + d[i][1] <= h)
            return i;
    }
    return std::nullopt;
}

std::vector<std::vector<Vec2>> corner_masks(Rect r, float radius) {
    float rr = std::min({radius, r.width() / 2, r.height() / 2});
    if (!(rr > 0))
        return {};
    const Vec2 corners[4] = {
        {r.min_x, r.min_y}, {r.max_x, r.min_y}, {r.max_x, r.max_y}, {r.min_x, r.max_y}};
    const float signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<std::vector<Vec2>> out;
    for (int i = 0; i < 4; ++i) {
        float sx = signs[i][0];
        float sy = signs[i][1];
        Vec2 c{corners[i].x + sx * rr, corners[i].y + sy * rr};
        std::vector<Vec2> poly{corners[i]};
        for (int j = 0; j <= 8; ++j) {
            float theta = static_cast<float>(j) * std::numbers::pi_v<float> / 16.0f;
            poly.push_back({c.x - sx * rr * std::cos(theta), c.y - sy * rr * std::sin(theta)});
        }
        out.push_back(std::move(poly));
    }
    return out;
}

Rgba multiply(Rgba c, float k) {
    auto ch = [k](std::uint8_t v) {
        float x = std::floor(static_cast<float>(v) * k + 0.5f);
        return static_cast<std::uint8_t>(std::clamp(x, 0.0f, 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// ---- toolkit helpers ----

namespace {

ImVec2 im(Vec2 v) {
    return {v.x, v.y};
}

ImU32 im(Rgba c) {
    return IM_COL32(c.r, c.g, c.b, c.a);
}

Rgba rgba(const ImVec4& c) {
    auto ch = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(std::floor(v * 255.0f + 0.5f), 0.0f, 255.0f));
    };
    return {ch(c.x), ch(c.y), ch(c.z), ch(c.w)};
}

std::optional<Vec2> mouse() {
    if (!ImGui::IsMousePosValid())
        return std::nullopt;
    ImVec2 m = ImGui::GetIO().MousePos;
    return Vec2{m.x, m.y};
}

// A value that follows a boolean from 0 to 1 over the animation time, kept in the
// current window's per-identifier storage.
float animate_bool(ImGuiID id, bool on) {
    constexpr float ANIMATION_TIME = 1.0f / 12.0f;
    ImGuiStorage* storage = ImGui::GetStateStorage();
    float v = storage->GetFloat(id, on ? 1.0f : 0.0f);
    float step = ImGui::GetIO().DeltaTime / ANIMATION_TIME;
    v = on ? std::min(1.0f, v + step) : std::max(0.0f, v - step);
    storage->SetFloat(id, v);
    return v;
}

// A drag interaction of our own: the areas are child windows above the host window, so
// the toolkit's item hovering (current window only) cannot see the gaps' grab strips or
// the corners over an area's content. The press is claimed before the area's content is
// drawn, which therefore never sees it.
struct DragState {
    bool hovered = false;
    bool started = false;
    bool active = false;
    bool stopped = false;
};

DragState drag_interaction(ImGuiID id, Rect bb, bool window_hovered) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    DragState s;
    std::optional<Vec2> m = mouse();
    bool free = g.ActiveId == 0 || g.ActiveId == id;
    s.hovered = m && bb.contains(*m) && window_hovered && free;
    if (s.hovered && g.ActiveId == 0 && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        ImGui::SetActiveID(id, g.CurrentWindow);
        s.started = true;
    }
    s.active = g.ActiveId == id;
    if (s.active) {
        ImGui::KeepAliveID(id);
        if (!ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
            ImGui::ClearActiveID();
            s.active = false;
            s.stopped = true;
        }
    }
    return s;
}

struct Visible {
    DockNodeKey key;
    Rect rect;
};

// ---- restore bar ----

// True when the bar was shown and not clicked, with its bottom edge.
struct RestoreBar {
    bool shown = false;
    bool clicked = false;
    float bottom = 0;
};

RestoreBar restore_bar(Dock& dock, Window window, DockTree& t, Rect r) {
    RestoreBar bar;
    auto texts = dock.host.restore_button();
    if (!texts)
        return bar;
    ImVec2 label = ImGui::CalcTextSize(texts->label.c_str());
    Rect bb{r.max_x - (label.x + 12), r.min_y, r.max_x, r.min_y + label.y + 4};
    ImGuiID id = restore_id(window, *t.maximised);
    ImGui::SetCursorScreenPos(im(Vec2{bb.min_x, bb.min_y}));
    ImGui::PushID(static_cast<int>(id));
    bool clicked = ImGui::InvisibleButton(
        "restore", ImVec2(std::max(bb.width(), 1.0f), std::max(bb.height(), 1.0f)));
    bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    if (hovered && !texts->tooltip.empty())
        ImGui::SetTooltip("%s", texts->tooltip.c_str());
    float k = 0.45f + 0.55f * animate_bool(id, hovered);
    const ImGuiStyle& style = ImGui::GetStyle();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(im(Vec2{bb.min_x, bb.min_y}), im(Vec2{bb.max_x, bb.max_y}),
                      im(multiply(rgba(style.Colors[ImGuiCol_Button]), k)), style.FrameRounding);
    dl->AddText(im(Vec2{bb.min_x + 6, bb.min_y + 2}),
                im(multiply(rgba(style.Colors[ImGuiCol_Text]), k)), texts->label.c_str());
    bar.shown = true;
    bar.bottom = bb.max_y;
    if (clicked) {
        DockSnapshot before = ops::snapshot(dock);
        t.maximised.reset();
        t.focus = false;
        history::record(dock, std::move(before));
        bar.clicked = true;
    }
    return bar;
}

// ---- corner grip ----

struct Grip {
    ImGuiID zone = 0;
    std::optional<int> corner;  // the corner to paint
    float fade = 0;
};

// The interaction half of the grip, before the area's content.
Grip grip_interaction(Dock& dock, Window window, DockNodeKey key, Rect a, bool maximised) {
    Grip grip;
    grip.zone = corner_zone_id(window, key);
    ImGuiContext& g = *ImGui::GetCurrentContext();
    bool dragging = g.ActiveId == grip.zone;
    if (maximised || (dock.ui.gesture_source && !dragging))
        return grip;
    ImGuiStorage* storage = ImGui::GetStateStorage();
    int remembered = storage->GetInt(grip.zone, -1);
    std::optional<Vec2> m = mouse();
    std::optional<int> hovered = m ? corner_at(a, *m) : std::nullopt;
    bool window_hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    if (!window_hovered && !dragging)
        hovered.reset();
    if (dragging && !hovered && remembered >= 0)
        hovered = remembered;
    grip.fade = animate_bool(combined(grip.zone, "grip"), hovered.has_value());
    if (hovered) {
        storage->SetInt(grip.zone, *hovered);
        grip.corner = hovered;
        Triangle t = corner_zones(a)[static_cast<std::size_t>(*hovered)];
        Rect bb{std::min({t.corner.x, t.along_x.x, t.along_y.x}),
                std::min({t.corner.y, t.along_x.y, t.along_y.y}),
                std::max({t.corner.x, t.along_x.x, t.along_y.x}),
                std::max({t.corner.y, t.along_x.y, t.along_y.y})};
        DragState s = drag_interaction(grip.zone, bb, window_hovered || dragging);
        // ImGui 1.86 has no crosshair cursor; the all-directions cursor stands in for it.
        if (s.hovered || s.active)
            ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeAll);
        if (s.started) {
            dock.ui.gesture_source = GestureSource{{window, key}, true, GestureKind::Free};
            ImVec2 press = ImGui::GetIO().MouseClickedPos[0];
            if (std::isfinite(press.x) && std::isfinite(press.y)) {
                dock.ui.press_position = Vec2{press.x, press.y};
            } else {
                dock.ui.press_position.reset();
            }
        }
    } else if (grip.fade > 0 && remembered >= 0) {
        grip.corner = remembered;
    }
    return grip;
}

// The painting half, after the area's content and its corner masks.
void paint_grip(const Grip& grip, Rect a) {
    if (!grip.corner || !(grip.fade > 0))
        return;
    Rgba colour = multiply(rgba(ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]), grip.fade);
    if (colour.a == 0)
        return;
    Triangle t = corner_zones(a)[static_cast<std::size_t>(*grip.corner)];
    Vec2 u{t.along_x.x - t.corner.x, t.along_x.y - t.corner.y};
    Vec2 v{t.along_y.x - t.corner.x, t.along_y.y - t.corner.y};
    Vec2 d{u.x + v.x, u.y + v.y};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > 0)
        d = {d.x / len, d.y / len};
    Vec2 p{t.corner.x + 2.5f * d.x, t.corner.y + 2.5f * d.y};
    ImDrawList* dl = ImGui::GetWindowDrawList();
    for (float s : {0.45f, 0.85f}) {
        dl->AddLine(im(Vec2{p.x + s * u.x, p.y + s * u.y}), im(Vec2{p.x + s * v.x, p.y + s * v.y}),
                    im(colour), 1.5f);
    }
}

// ---- borders ----

// The leaves that touch a gap on either side within its split, the left or upper one first:
// on each side the nearest, the first in the layout's order among those as near (one side of
// a split may hold several areas stacked along the gap).
std::pair<const LeafRect*, const LeafRect*> beside_gap(const Layout& l, const SplitHandle& h) {
    const bool side_by_side = std::abs(h.handle.height() - h.split.height()) <
                              std::abs(h.handle.width() - h.split.width());
    const LeafRect* before = nullptr;
    const LeafRect* after = nullptr;
    float before_gap = 0;
    float after_gap = 0;
    for (const LeafRect& leaf : l.leaves) {
        const Rect& r = leaf.rect;
        // Along the gap the leaf must lie within the split.
        const bool along = side_by_side ? r.min_y < h.split.max_y && r.max_y > h.split.min_y
                                        : r.min_x < h.split.max_x && r.max_x > h.split.min_x;
        if (!along)
            continue;
        const float lo = side_by_side ? h.handle.min_x - r.max_x : h.handle.min_y - r.max_y;
        const float hi = side_by_side ? r.min_x - h.handle.max_x : r.min_y - h.handle.max_y;
        const float inside_lo = side_by_side ? r.min_x - h.split.min_x : r.min_y - h.split.min_y;
        const float inside_hi = side_by_side ? h.split.max_x - r.max_x : h.split.max_y - r.max_y;
        if (lo >= -1 && inside_lo >= -1 && (before == nullptr || lo < before_gap - 0.5F)) {
            before = &leaf;
            before_gap = lo;
        }
        if (hi >= -1 && inside_hi >= -1 && (after == nullptr || hi < after_gap - 0.5F)) {
            after = &leaf;
            after_gap = hi;
        }
    }
    return {before, after};
}

void border(Dock& dock, DockTree& t, const SplitHandle& h, bool window_hovered) {
    ImGuiID id = border_id(h.key);
    ImGuiID beside = combined(id, "beside");
    Rect strip;
    float g = GRAB_RADIUS + 1;
    if (h.orientation == Orientation::Vertical) {
        float x = (h.handle.min_x + h.handle.max_x) / 2;
        strip = {x - g, h.handle.min_y + 12, x + g, h.handle.max_y - 12};
    } else {
        float y = (h.handle.min_y + h.handle.max_y) / 2;
        strip = {h.handle.min_x + 12, y - g, h.handle.max_x - 12, y + g};
    }
    DragState a = drag_interaction(id, h.handle, window_hovered);
    DragState b =
        a.hovered || a.active ? DragState{} : drag_interaction(beside, strip, window_hovered);
    bool hovered = a.hovered || b.hovered;
    bool active = a.active || b.active;
    if (hovered || active) {
        ImGui::SetMouseCursor(h.orientation == Orientation::Vertical ? ImGuiMouseCursor_ResizeEW
                                                                     : ImGuiMouseCursor_ResizeNS);
    }
    if (a.started || b.started)
        dock.ui.border_snapshot = ops::snapshot(dock);
    if (active) {
        if (std::optional<Vec2> m = mouse()) {
            bool vertical = h.orientation == Orientation::Vertical;
            float length = vertical ? h.split.width() : h.split.height();
            float p = vertical ? m->x - h.split.min_x : m->y - h.split.min_y;
            (void)tree::drag_split(t, h.key, length, p, dock.ui.points);
        }
    }
    if (a.stopped || b.stopped) {
        std::optional<DockSnapshot> before = std::exchange(dock.ui.border_snapshot, std::nullopt);
        if (before)
            history::record(dock, std::move(*before));
    }
}

}  // namespace

// ---- show ----

void show(Dock& dock, Window window) {
    if (!ops::window_open(dock, window))
        return;
    ImVec2 cursor = ImGui::GetCursorScreenPos();
    ImVec2 avail = ImGui::GetContentRegionAvail();
    Rect r{cursor.x, cursor.y, cursor.x + std::max(avail.x, 0.0f),
           cursor.y + std::max(avail.y, 0.0f)};
    ImDrawList* host_dl = ImGui::GetWindowDrawList();
    dock.host.window_background_image(*host_dl, r);

    Rect d = r;
    {
        DockTree& t = ops::window_tree(dock, window);
        if (t.maximised && t.is_leaf(*t.maximised) && !t.focus) {
            RestoreBar bar = restore_bar(dock, window, t, r);
            if (bar.shown && !bar.clicked)
                d.min_y = bar.bottom + 2.8f;
        }
    }
    // A host operation may close this window; everything below looks the tree up again.
    if (!ops::window_open(dock, window))
        return;
    Layout l =
        tree::layout(ops::window_tree(dock, window), d, dock.ui.points, tree::Minimums::Areas);

    bool host_hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows |
                                               ImGuiHoveredFlags_AllowWhenBlockedByPopup |
                                               ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    std::optional<Vec2> m = mouse();
    if (!dock.ui.gesture_source) {
        // A click takes the current area to the area under it; the pointer merely resting on
        // an area does not, or it would undo every frame what the keyboard chose (F6). With a
        // menu open, only a right-click on another area retargets it.
        bool popup =
            ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
        bool right = ImGui::IsMouseClicked(ImGuiMouseButton_Right);
        bool go_on = popup ? right
                           : right || ImGui::IsMouseClicked(ImGuiMouseButton_Left) ||
                                 ImGui::IsMouseClicked(ImGuiMouseButton_Middle);
        if (go_on && m && host_hovered) {
            for (const LeafRect& leaf : l.leaves) {
                if (leaf.rect.contains(*m)) {
                    dock.ui.current_area = AreaRef{window, leaf.key};
                    break;
                }
            }
        }
    }

    // Borders take their press before the areas' content can. A menu an area opened counts
    // as that area's child for the toolkit; its rows over a gap are not the gap.
    bool gap_hovered =
        ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows | ImGuiHoveredFlags_NoPopupHierarchy |
                               ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    for (const SplitHandle& h : l.handles) {
        if (!ops::window_open(dock, window))
            return;
        border(dock, ops::window_tree(dock, window), h, gap_hovered);
        const auto [before, after] = beside_gap(l, h);
        const DockTree& t = ops::window_tree(dock, window);
        dock.host.split_handle(h.handle, h.orientation,
                               before != nullptr ? t.area(before->key) : nullptr,
                               after != nullptr ? t.area(after->key) : nullptr);
    }

    std::vector<Visible> order;
    for (const LeafRect& leaf : l.leaves)
        order.push_back({leaf.key, leaf.rect});
    if (order.size() >= 2) {
        ImVec4 clip = host_dl->_ClipRectStack.empty() ? ImVec4(r.min_x, r.min_y, r.max_x, r.max_y)
                                                      : host_dl->_ClipRectStack.back();
        auto key_of = [&](const Visible& v) {
            const DockTree& t = ops::window_tree(dock, window);
            const Area* a = t.area(v.key);
            if (a == nullptr || !a->shows_board() || !m)
                return 1;
            Rect c{std::max(v.rect.min_x, clip.x), std::max(v.rect.min_y, clip.y),
                   std::min(v.rect.max_x, clip.z), std::min(v.rect.max_y, clip.w)};
            return c.contains(*m) ? 0 : 1;
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](const Visible& x, const Visible& y) { return key_of(x) < key_of(y); });
    }

    for (const Visible& v : order) {
        if (!ops::window_open(dock, window))
            return;
        const DockTree& t = ops::window_tree(dock, window);
        const Area* live = t.area(v.key);
        if (live == nullptr)
            continue;
        bool maximised = t.maximised.has_value();
        Area copy = *live;
        AreaRef ref{window, v.key};
        dock.host.panel_background(*host_dl, v.rect, ref, copy);
        ImGui::SetCursorScreenPos(im(Vec2{v.rect.min_x, v.rect.min_y}));
        ImVec2 size(std::max(v.rect.width(), 1.0f), std::max(v.rect.height(), 1.0f));
        ImGui::BeginChild(static_cast<ImGuiID>(area_id(window, v.key)), size, false,
                          ImGuiWindowFlags_NoBackground);
        Grip grip = grip_interaction(dock, window, v.key, v.rect, maximised);
        const AreaBody body = dock.host.area_body(ref, copy);
        // The masks and the grip go on the area's own surface, over its content.
        dock.host.window_background(*ImGui::GetWindowDrawList(), v.rect, d);
        paint_grip(grip, v.rect);
        ImGui::EndChild();
        dock.host.area_frame(ref, copy, body);
    }

    // The content region the areas used, so that the host window keeps its extent.
    ImGui::SetCursorScreenPos(cursor);
    ImGui::Dummy(ImVec2(r.width(), r.height()));
    ops::store_layout(dock, window, d);
}

}  // namespace draw
}  // namespace moriv::docking
