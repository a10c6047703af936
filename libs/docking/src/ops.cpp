// Layout commands, pop-out windows, gesture application and the layout history.
//
// ---- windows ----
// ---- commands ----
// ---- pop-out windows ----
// ---- gestures ----
// ---- history ----
#include "moriv/docking/ops.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "moriv/base/assert.h"

namespace moriv::docking {

// Built from the restored pop-outs so that later windows get fresh numbers. Restoring windows 2
// and 5 leaves the next number at 6 or higher. Once it has become 0 it stays 0, whatever order the
// windows come in.
DockUi dock_ui_for(const std::vector<PopoutWindow>& restored) {
    DockUi ui;
    for (const PopoutWindow& w : restored) {
        // A window numbered with the largest value leaves no number to give out: the next
        // number 0 says so (take_popout_number).
        if (w.number == std::numeric_limits<std::uint64_t>::max())
            ui.next_popout_number = 0;
        else if (ui.next_popout_number != 0)
            ui.next_popout_number = std::max(ui.next_popout_number, w.number + 1);
    }
    return ui;
}

// Codes 0 to 12 are accepted and 13 upwards give none, so the cast can't produce a value outside
// the enumeration. The bound has to move together with the list of commands.
std::optional<AreaCommand> area_command(std::uint8_t code) {
    if (code > 12)
        return std::nullopt;
    return static_cast<AreaCommand>(code);
}

namespace ops {

// ---- windows ----

PopoutWindow* find_popout(Dock& dock, std::uint64_t number) {
    // The result points into dock.popouts, so adding or erasing a window makes it unusable.
    for (PopoutWindow& w : dock.popouts) {
        if (w.number == number)
            return &w;
    }
    return nullptr;
}

// An empty window means the main one, which has no entry in popouts and counts as open without a
// search.
bool window_open(const Dock& dock, Window window) {
    if (!window)
        return true;
    return std::any_of(dock.popouts.begin(), dock.popouts.end(),
                       [&](const PopoutWindow& w) { return w.number == *window; });
}

// The window must be open, so callers test window_open or area_valid first. The reference for a
// pop-out lies inside dock.popouts and must not be used after pop_out or close_window has changed
// that vector.
DockTree& window_tree(Dock& dock, Window window) {
    if (!window)
        return dock.main;
    PopoutWindow* w = find_popout(dock, *window);
    MORIV_ASSERT(w != nullptr && "a window that is open");
    return w->tree;
}

const DockTree& window_tree(const Dock& dock, Window window) {
    // Casting const away lets both overloads share one lookup. This holds only as long as the
    // other overload just reads the dock.
    return window_tree(const_cast<Dock&>(dock), window);
}

bool area_valid(const Dock& dock, const AreaRef& area) {
    // The order matters: window_tree asserts on a window that is closed, so window_open has to
    // answer first.
    return window_open(dock, area.window) && window_tree(dock, area.window).is_leaf(area.key);
}

namespace {

// Drops the current area and the pending gesture when they name an area in this window, because
// their keys mean nothing once its tree is replaced or gone. References into other windows stay.
void clear_in_window(Dock& dock, Window window) {
    if (dock.ui.current_area && dock.ui.current_area->window == window) {
        dock.ui.current_area.reset();
    }
    if (dock.ui.gesture_source && dock.ui.gesture_source->area.window == window) {
        dock.ui.gesture_source.reset();
    }
}

}  // namespace

// The number a new pop-out window takes: one more than the largest open number, raised
// to the next pop-out number; numbers are never given out twice. None when the numbers
// have run out (a next number of 0 means the counter went past the largest value).
std::optional<std::uint64_t> take_popout_number(Dock& dock) {
    std::uint64_t largest = 0;
    for (const PopoutWindow& w : dock.popouts)
        largest = std::max(largest, w.number);
    // A largest open number at the maximum is tested separately, because largest + 1 would wrap to
    // 0 and let a number already used be given out again.
    if (largest == std::numeric_limits<std::uint64_t>::max() || dock.ui.next_popout_number == 0)
        return std::nullopt;
    // With windows 3 and 7 open and a next number of 5, this gives 8 and stores 9. If 8 is then
    // closed, the stored 9 keeps it from being reused. Giving out the largest value stores 0,
    // which ends the supply.
    std::uint64_t n = std::max(largest + 1, dock.ui.next_popout_number);
    dock.ui.next_popout_number = n + 1;
    return n;
}

namespace {

// ---- commands ----

void fixed_size_command(Dock& dock, const AreaRef& area, DockTree& tree) {
    // A maximised tree is laid out as one leaf without handles, so there would be no split length
    // to measure.
    if (tree.maximised)
        return;
    auto parent = tree::parent_split(tree, area.key);
    if (!parent)
        return;
    // The sizes come from the layout stored last for this window, not from a new one, so the
    // command does nothing until store_layout has run for it.
    const AreaRects* rects = ops::last_layout(dock.ui.area_rects, area.window);
    if (rects == nullptr)
        return;
    const LeafRect* leaf = nullptr;
    for (const LeafRect& l : rects->layout.leaves) {
        if (l.key == area.key)
            leaf = &l;
    }
    const SplitHandle* handle = nullptr;
    for (const SplitHandle& h : rects->layout.handles) {
        if (h.key == parent->first)
            handle = &h;
    }
    if (leaf == nullptr || handle == nullptr)
        return;
    bool vertical = tree.split(parent->first)->orientation == Orientation::Vertical;
    // The size is taken along the split: widths for a vertical one, heights otherwise. The leaf
    // gives its own extent in pixels and the handle gives the length of the whole split, and
    // adjust_parent_split needs both to turn a share into a fixed size or back.
    float extent = vertical ? leaf->rect.width() : leaf->rect.height();
    float length = vertical ? handle->split.width() : handle->split.height();
    (void)tree::adjust_parent_split(tree, area.key, extent, length, dock.ui.points);
}

void area_command_on_current(Dock& dock, AreaCommand command) {
    if (!dock.ui.current_area || !area_valid(dock, *dock.ui.current_area))
        return;
    // This is a copy because closing the area resets current_area, while the key is still needed
    // afterwards to tell the host what to forget.
    AreaRef area = *dock.ui.current_area;
    DockTree& t = window_tree(dock, area.window);
    std::size_t n = tree::leaf_count(t);
    switch (command) {
        case AreaCommand::MaximizeArea:
            // With one area there is nothing to hide, so neither maximising nor focus is switched
            // on.
            if (n > 1)
                tree::toggle_maximise(t, area.key);
            return;
        case AreaCommand::FocusMode:
            if (n > 1 && t.area(area.key)->shows_board())
                tree::toggle_focus(t, area.key);
            return;
        case AreaCommand::MoveSplitArea:
        case AreaCommand::SplitAreaHorizontal:
        case AreaCommand::SplitAreaVertical: {
            if (t.maximised)
                return;
            GestureKind kind = command == AreaCommand::MoveSplitArea ? GestureKind::Free
                               : command == AreaCommand::SplitAreaHorizontal
                                   ? GestureKind::Horizontal
                                   : GestureKind::Vertical;
            // Nothing in the tree changes yet. The command only arms a gesture with this area as
            // its source, and the change comes later through apply_gesture.
            dock.ui.gesture_source = GestureSource{area, false, kind};
            return;
        }
        case AreaCommand::CloseArea:
            // remove_leaf fails for the last area of a tree and for a maximised tree. The branch
            // below picks out the first case in a pop-out and closes the whole window. The main
            // window's last area stays.
            if (tree::remove_leaf(t, area.key)) {
                dock.ui.current_area.reset();
                if (dock.ui.gesture_source && dock.ui.gesture_source->area == area) {
                    dock.ui.gesture_source.reset();
                }
                dock.host.forget_area_state(area);
            } else if (area.window && n == 1 && !t.maximised) {
                close_window(dock, *area.window);
            }
            return;
        case AreaCommand::DuplicateArea:
            // No position is given, so the new window keeps the default place of a PopoutWindow.
            pop_out(dock, area, std::nullopt);
            return;
        case AreaCommand::ToggleFixedSize:
            fixed_size_command(dock, area, t);
            return;
        case AreaCommand::AddLeftColumn:
        case AreaCommand::AddRightColumn:
        case AreaCommand::AddTopRow:
        case AreaCommand::AddBottomRow:
        case AreaCommand::ResetLayout:
            MORIV_UNREACHABLE();
    }
}

}  // namespace

// The tree is exchanged first, then every reference into the main window is cleared, since keys of
// the old tree could happen to match nodes of the new one. Pop-outs are left open.
void replace_main_layout(Dock& dock, DockTree tree) {
    dock.main = std::move(tree);
    clear_in_window(dock, std::nullopt);
    dock.host.forget_all_area_state();
}

void apply_command(Dock& dock, AreaCommand command) {
    // Taken before the switch, because record compares it with the dock afterwards. A command that
    // changes no arrangement therefore leaves no undo step, and the cases need not report whether
    // they did anything.
    DockSnapshot before = snapshot(dock);
    switch (command) {
        case AreaCommand::AddLeftColumn:
            (void)tree::add_edge_area(dock.main, DockSide::Left, dock.host.blank_area());
            break;
        case AreaCommand::AddRightColumn:
            (void)tree::add_edge_area(dock.main, DockSide::Right, dock.host.blank_area());
            break;
        case AreaCommand::AddTopRow:
            (void)tree::add_edge_area(dock.main, DockSide::Top, dock.host.blank_area());
            break;
        case AreaCommand::AddBottomRow:
            (void)tree::add_edge_area(dock.main, DockSide::Bottom, dock.host.blank_area());
            break;
        case AreaCommand::ResetLayout: {
            auto standard = dock.host.standard_layout();
            MORIV_ASSERT(standard.has_value() && "a standard layout file is a layout");
            replace_main_layout(dock, std::move(*standard));
            break;
        }
        case AreaCommand::FocusMode:
            // Focus mode needs an area that shows a board, so the current area may first move to
            // one. If none is found, the command below runs on the current area as it was and its
            // own shows_board test stops it.
            focus_mode_target(dock);
            area_command_on_current(dock, command);
            break;
        case AreaCommand::MaximizeArea:
        case AreaCommand::MoveSplitArea:
        case AreaCommand::SplitAreaHorizontal:
        case AreaCommand::SplitAreaVertical:
        case AreaCommand::CloseArea:
        case AreaCommand::DuplicateArea:
        case AreaCommand::ToggleFixedSize:
            area_command_on_current(dock, command);
            break;
    }
    history::record(dock, std::move(before));
}

// Keeps the current area if it is valid and shows a board. Otherwise it takes the first such area
// of the main window in leaf order; pop-outs are not searched.
void focus_mode_target(Dock& dock) {
    if (dock.ui.current_area && area_valid(dock, *dock.ui.current_area) &&
        window_tree(dock, dock.ui.current_area->window)
            .area(dock.ui.current_area->key)
            ->shows_board()) {
        return;
    }
    for (DockNodeKey k : tree::leaves(dock.main)) {
        if (dock.main.area(k)->shows_board()) {
            dock.ui.current_area = AreaRef{std::nullopt, k};
            return;
        }
    }
}

// ---- pop-out windows ----

void pop_out(Dock& dock, const AreaRef& area, std::optional<Vec2> position) {
    if (!area_valid(dock, area))
        return;
    // Taken only after the area has been checked, so that a refused request doesn't use up a
    // number.
    std::optional<std::uint64_t> number = take_popout_number(dock);
    if (!number)
        return;
    Area copy = *window_tree(dock, area.window).area(area.key);
    PopoutWindow w;
    w.number = *number;
    w.tree = tree::create(std::move(copy));
    // A position that is not a finite number would be stored in the settings as null.
    if (position && std::isfinite(position->x) && std::isfinite(position->y)) {
        w.position_x = position->x - POPOUT_POINTER_OFFSET;
        w.position_y = position->y - POPOUT_POINTER_OFFSET;
    }
    dock.popouts.push_back(std::move(w));
}

void close_window(Dock& dock, std::uint64_t number) {
    auto it = std::find_if(dock.popouts.begin(), dock.popouts.end(),
                           [&](const PopoutWindow& w) { return w.number == number; });
    if (it != dock.popouts.end()) {
        // The window is moved out before the erase so that its leaves can still be listed for the
        // host. The number arrives by value, so it stays usable while references to the window are
        // being cleared.
        PopoutWindow closed = std::move(*it);
        dock.popouts.erase(it);
        for (DockNodeKey k : tree::leaves(closed.tree))
            dock.host.forget_area_state({number, k});
    }
    // The entries kept per window are erased even when no such window was found, so a second call
    // for the same number does no harm.
    Window w = number;
    dock.ui.area_rects.erase(w);
    dock.ui.geometry.erase(w);
    std::erase(dock.ui.focus_order, w);
    dock.ui.placements.erase(number);
    clear_in_window(dock, w);
}

// Holds the trees and pop-outs but nothing from dock.ui, so undo doesn't bring back the current
// area or a gesture.
DockSnapshot snapshot(const Dock& dock) {
    return DockSnapshot{dock.main, dock.popouts};
}

// ---- gestures ----

namespace {

void apply_across_windows(Dock& dock,
                          const GestureSource& s,
                          Window target_window,
                          DockNodeKey target_key,
                          Orientation orientation,
                          float fraction,
                          bool new_first,
                          float fallback,
                          bool is_dock) {
    // Both windows are tested before window_tree, which asserts that they are open.
    if (!window_open(dock, target_window) || !window_open(dock, s.area.window))
        return;
    DockTree& t = window_tree(dock, target_window);
    DockTree& u = window_tree(dock, s.area.window);
    // Every refusal known in advance comes before the first change, so a gesture that can't be
    // carried out leaves both trees as they were.
    if (t.maximised || u.maximised || !u.is_leaf(s.area.key))
        return;
    // The main window must keep at least one area. A pop-out may give up its last one, and is then
    // closed below.
    if (!s.area.window && tree::leaf_count(u) == 1)
        return;
    // The copy and the fixed size are read while the source is still in its tree, since removing
    // it also removes the split that holds the size.
    Area copy = *u.area(s.area.key);
    tree::FixedSizeOf keep = tree::fixed_size_of(u, s.area.key, orientation, fallback);
    // The copy goes in before the source comes out. If the insertion is refused, the source has
    // not been touched and nothing is lost.
    auto fresh =
        tree::insert_beside(t, target_key, std::move(copy), orientation, fraction, new_first);
    if (!fresh)
        return;
    // An area of fixed size stays fixed in its new place. A dock target sets the size itself,
    // while a split keeps the old size if the direction is the same and otherwise uses the
    // fallback.
    if (keep.fixed)
        (void)tree::set_parent_split(t, *fresh, is_dock ? fallback : keep.size);
    // remove_leaf can't take a tree's last leaf, so an emptied pop-out is closed instead. Closing
    // erases from dock.popouts, after which t and u must not be used.
    if (s.area.window && tree::leaf_count(u) == 1) {
        close_window(dock, *s.area.window);
    } else {
        (void)tree::remove_leaf(u, s.area.key);
        dock.host.forget_area_state(s.area);
    }
    // Set last, because close_window may have cleared the current area. It names the new key,
    // since the source's key is gone.
    dock.ui.current_area = AreaRef{target_window, *fresh};
}

void apply_outcome(Dock& dock, const GestureSource& s, const GestureOutcome& outcome) {
    struct Visitor {
        Dock& dock;
        const GestureSource& s;

        void operator()(const outcome::None&) const {}

        void operator()(const outcome::Dock& d) const {
            if (d.window != s.area.window) {
                apply_across_windows(dock, s, d.window, d.target.span_key, d.target.orientation,
                                     d.target.fraction, d.target.new_first, d.target.size, true);
                return;
            }
            if (!window_open(dock, s.area.window))
                return;
            DockTree& t = window_tree(dock, s.area.window);
            // Read before the move, which removes the source's parent split and the fixed size in
            // it.
            tree::FixedSizeOf keep =
                tree::fixed_size_of(t, s.area.key, d.target.orientation, d.target.size);
            auto fresh = tree::move_leaf(t, s.area.key, d.target.span_key, d.target.orientation,
                                         d.target.fraction, d.target.new_first);
            if (!fresh)
                return;
            if (keep.fixed)
                (void)tree::set_parent_split(t, *fresh, d.target.size);
            dock.ui.current_area = AreaRef{s.area.window, *fresh};
            dock.host.forget_area_state(s.area);
        }

        void operator()(const outcome::Split& sp) const {
            float half = ops::half_size(sp.target_rect, sp.orientation, sp.fraction, sp.new_first);
            if (sp.target.window != s.area.window) {
                apply_across_windows(dock, s, sp.target.window, sp.target.key, sp.orientation,
                                     sp.fraction, sp.new_first, half, false);
                return;
            }
            if (!window_open(dock, s.area.window))
                return;
            DockTree& t = window_tree(dock, s.area.window);
            // Splitting an area over itself duplicates it, so the source keeps its key and no
            // state is forgotten. The copy becomes the current area.
            if (sp.target.key == s.area.key) {
                auto copy =
                    tree::split_duplicate(t, s.area.key, sp.orientation, sp.fraction, sp.new_first);
                if (copy)
                    dock.ui.current_area = AreaRef{s.area.window, *copy};
                return;
            }
            tree::FixedSizeOf keep = tree::fixed_size_of(t, s.area.key, sp.orientation, half);
            auto fresh = tree::move_leaf_keep(t, s.area.key, sp.target.key, sp.orientation,
                                              sp.fraction, sp.new_first);
            if (fresh && keep.fixed)
                (void)tree::set_parent_split(t, *fresh, keep.size);
            if (!fresh) {
                dock.ui.current_area.reset();
                return;
            }
            dock.ui.current_area = AreaRef{s.area.window, *fresh};
            dock.host.forget_area_state(s.area);
        }

        void operator()(const outcome::Join& j) const {
            if (!window_open(dock, s.area.window))
                return;
            DockTree& t = window_tree(dock, s.area.window);
            // The comparison also fails when the source has no sibling leaf, for example when a
            // split lies on the other side. An outcome that no longer fits the tree is ignored.
            if (tree::sibling_leaf(t, s.area.key) != j.target)
                return;
            if (!tree::remove_leaf(t, j.target))
                return;
            // The source keeps its key when the target is removed, so it can be named directly.
            dock.ui.current_area = s.area;
            dock.host.forget_area_state({s.area.window, j.target});
        }

        void operator()(const outcome::Swap& sw) const {
            if (sw.target.window == s.area.window) {
                if (!window_open(dock, s.area.window))
                    return;
                DockTree& t = window_tree(dock, s.area.window);
                if (!tree::swap_leaves(t, s.area.key, sw.target.key))
                    return;
                // The contents change places but the keys stay, so what the user dragged is now
                // found under the target's key. The host forgets both, since each key now shows
                // something else.
                dock.ui.current_area = sw.target;
                dock.host.forget_area_state(s.area);
                dock.host.forget_area_state(sw.target);
                return;
            }
            if (!window_open(dock, s.area.window) || !window_open(dock, sw.target.window))
                return;
            DockTree& a = window_tree(dock, s.area.window);
            DockTree& b = window_tree(dock, sw.target.window);
            // Both trees are checked before either is changed, so the swap happens in full or not
            // at all.
            if (a.maximised || b.maximised || !a.is_leaf(s.area.key) || !b.is_leaf(sw.target.key)) {
                return;
            }
            // Both contents are copied first; replacing one area right away would lose what the
            // other has to receive.
            Area from_a = *a.area(s.area.key);
            Area from_b = *b.area(sw.target.key);
            (void)tree::replace_area(a, s.area.key, std::move(from_b));
            (void)tree::replace_area(b, sw.target.key, std::move(from_a));
            dock.host.forget_area_state(s.area);
            dock.host.forget_area_state(sw.target);
            dock.ui.current_area = sw.target;
        }

        void operator()(const outcome::PopOut& p) const {
            pop_out(dock, s.area, p.screen_position);
        }
    };

    std::visit(Visitor{dock, s}, outcome);
}

}  // namespace

void apply_gesture(Dock& dock, const GestureSource& source, const GestureOutcome& outcome) {
    // The same frame as in apply_command: outcomes that end without a change, such as None, give
    // two equal arrangements and no undo step.
    DockSnapshot before = snapshot(dock);
    apply_outcome(dock, source, outcome);
    history::record(dock, std::move(before));
}

}  // namespace ops

// ---- drawn rectangles ----

namespace ops {

void store_layout(Dock& dock, Window window, Rect rect) {
    // A closed window gets no entry, so its rectangles don't return after close_window has erased
    // them.
    if (!ops::window_open(dock, window))
        return;
    dock.ui.area_rects[window] = AreaRects{
        rect,
        tree::layout(ops::window_tree(dock, window), rect, dock.ui.points, tree::Minimums::Areas)};
}

const AreaRects* last_layout(const std::map<Window, AreaRects>& rects, Window window) {
    auto it = rects.find(window);
    return it == rects.end() ? nullptr : &it->second;
}

}  // namespace ops

namespace gesture {

// None means that no layout is stored for the window or that the area isn't drawn in it. While an
// area is maximised, the other areas of that window have no rectangle.
std::optional<Rect> stored_area_rect(const Dock& dock, const AreaRef& area) {
    const AreaRects* rects = ops::last_layout(dock.ui.area_rects, area.window);
    if (rects == nullptr)
        return std::nullopt;
    for (const LeafRect& l : rects->layout.leaves) {
        if (l.key == area.key)
            return l.rect;
    }
    return std::nullopt;
}

void refresh_layouts(Dock& dock) {
    // The rectangles are copied out first so that the map isn't being walked while store_layout
    // writes to it.
    std::vector<std::pair<Window, Rect>> windows;
    for (const auto& [w, r] : dock.ui.area_rects)
        windows.emplace_back(w, r.dock_rect);
    for (const auto& [w, r] : windows)
        ops::store_layout(dock, w, r);
}

}  // namespace gesture

// ---- history ----

namespace history {

namespace {

// Windows are compared pairwise in their stored order, by number and tree. Position and size are
// left out, so moving or resizing a pop-out makes no history step.
bool same_arrangement(const DockSnapshot& a, const DockSnapshot& b) {
    if (!tree::layout_eq(a.main, b.main) || a.popouts.size() != b.popouts.size())
        return false;
    for (std::size_t i = 0; i < a.popouts.size(); ++i) {
        if (a.popouts[i].number != b.popouts[i].number ||
            !tree::layout_eq(a.popouts[i].tree, b.popouts[i].tree)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void record(Dock& dock, DockSnapshot before) {
    DockSnapshot after = ops::snapshot(dock);
    if (same_arrangement(before, after))
        return;
    LayoutHistory& h = dock.ui.history;
    // A new change starts from the present arrangement, so the steps that had been undone no
    // longer follow from it.
    h.redo.clear();
    h.undo.push_back({std::move(before), h.counter()->take()});
    // One step is added at a time, so dropping the oldest one is enough to keep the limit.
    if (h.undo.size() > LAYOUT_HISTORY_LIMIT)
        h.undo.erase(h.undo.begin());
}

}  // namespace history

namespace ops {

// Each stack holds the arrangement to return to. After a change from A to B, undo holds A; undoing
// puts B on redo and restores A. The step keeps its number on the way, so redo can hand it back
// unchanged.
void layout_undo(Dock& dock) {
    LayoutHistory& h = dock.ui.history;
    if (h.undo.empty())
        return;
    DockSnapshot current = ops::snapshot(dock);
    LayoutStep step = std::move(h.undo.back());
    h.undo.pop_back();
    h.redo.push_back({std::move(current), step.number});
    step_layout_history(dock, std::move(step.snapshot));
}

void layout_redo(Dock& dock) {
    LayoutHistory& h = dock.ui.history;
    if (h.redo.empty())
        return;
    DockSnapshot current = ops::snapshot(dock);
    LayoutStep step = std::move(h.redo.back());
    h.redo.pop_back();
    h.undo.push_back({std::move(current), step.number});
    step_layout_history(dock, std::move(step.snapshot));
}

void step_layout_history(Dock& dock, DockSnapshot s) {
    // Done while dock.main is still the live tree, because it carries today's area contents over
    // into the older arrangement.
    tree::keep_area_state(s.main, dock.main);
    // Closing goes through close_window so that everything kept about a window goes with
    // it; the list is copied first because closing changes it.
    std::vector<std::uint64_t> open;
    for (const PopoutWindow& w : dock.popouts)
        open.push_back(w.number);
    for (std::uint64_t n : open) {
        bool kept = std::any_of(s.popouts.begin(), s.popouts.end(),
                                [&](const PopoutWindow& w) { return w.number == n; });
        if (!kept)
            ops::close_window(dock, n);
    }
    // Windows still open keep their place on the screen; closed ones come back under new
    // numbers, given out once every window still open is known, so that none collides.
    std::vector<std::size_t> reopened;
    for (std::size_t i = 0; i < s.popouts.size(); ++i) {
        PopoutWindow& w = s.popouts[i];
        if (PopoutWindow* live = ops::find_popout(dock, w.number)) {
            tree::keep_area_state(w.tree, live->tree);
            w.position_x = live->position_x;
            w.position_y = live->position_y;
            w.width = live->width;
            w.height = live->height;
        } else {
            reopened.push_back(i);
        }
    }
    std::vector<bool> dropped(s.popouts.size(), false);
    for (std::size_t i : reopened) {
        // By now dock.popouts holds just the windows that stay open. Each call raises the next
        // number, so two reopened windows can't get the same one.
        std::optional<std::uint64_t> n = ops::take_popout_number(dock);
        if (n)
            s.popouts[i].number = *n;
        else
            dropped[i] = true;
    }
    std::vector<PopoutWindow> restored;
    for (std::size_t i = 0; i < s.popouts.size(); ++i) {
        if (!dropped[i])
            restored.push_back(std::move(s.popouts[i]));
    }
    s.popouts = std::move(restored);
    dock.main = std::move(s.main);
    dock.popouts = std::move(s.popouts);
    // Restored trees may lack the keys held here, so neither the current area nor a gesture is
    // carried over.
    dock.ui.current_area.reset();
    dock.ui.gesture_source.reset();
    dock.host.forget_all_area_state();
}

}  // namespace ops

}  // namespace moriv::docking
