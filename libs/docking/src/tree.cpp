// The area tree: slot map, structural operations, sizes, maximising and rectangles.
//
// ---- area ----
// ---- slot map ----
// ---- reading ----
// ---- structure ----
// ---- sizes and maximising ----
// ---- rectangles ----
#include "moriv/docking/tree.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

#include "moriv/base/assert.h"

namespace moriv::docking {

// ---- area ----

Area::Area(std::unique_ptr<AreaValue> value) : value_(std::move(value)) {
    // A null value is refused here so that copying and reading can rely on one being present.
    MORIV_ASSERT(value_ != nullptr);
}

// An area owns its value alone, so a copy clones it. Snapshots and duplicated areas therefore
// don't change along with the original.
Area::Area(const Area& other) : value_(other.value().clone()) {}

Area& Area::operator=(const Area& other) {
    // Assigning an area to itself needs no clone. Otherwise the clone is complete before the old
    // value is released.
    if (this != &other)
        value_ = other.value().clone();
    return *this;
}

const AreaValue& Area::value() const {
    MORIV_ASSERT(value_ != nullptr);
    return *value_;
}

AreaValue& Area::value() {
    MORIV_ASSERT(value_ != nullptr);
    return *value_;
}

// ---- slot map ----

namespace {

std::uint64_t next_revision() {
    // Process-wide, as identities are: revisions of any two maps, copies or not, agree only
    // when their nodes do.
    static std::atomic<std::uint64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// Slot 0 is a placeholder that holds no node. Index 0 can therefore mean both "no free slot" in
// the free list and a key that names nothing.
SlotMap::SlotMap() : revision_(next_revision()) {
    slots_.emplace_back();
}

SlotMap::SlotMap(SlotMap&& other) noexcept
    : slots_(std::move(other.slots_)), free_head_(other.free_head_), revision_(other.revision_) {
    // The nodes take their revision with them, since they are the same nodes. The emptied map gets
    // a new one, or two maps with different content would agree.
    other.revision_ = next_revision();
}

SlotMap& SlotMap::operator=(SlotMap&& other) noexcept {
    if (this != &other) {
        slots_ = std::move(other.slots_);
        free_head_ = other.free_head_;
        revision_ = other.revision_;
        other.revision_ = next_revision();
    }
    return *this;
}

// May enlarge the slot vector, so pointers obtained from get must not be used after an insertion.
// Keys stay valid.
DockNodeKey SlotMap::insert(DockNode node) {
    revision_ = next_revision();
    std::uint32_t index = 0;
    if (free_head_ != 0) {
        // Freed slots form a list through next_free, and the one freed last is used first.
        index = free_head_;
        free_head_ = slots_[index].next_free;
    } else {
        MORIV_ASSERT(slots_.size() < std::numeric_limits<std::uint32_t>::max());
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    // An odd version marks a slot in use and an even one a free slot. A slot in use at version 1
    // goes to 2 on removal and comes back as 3, so a key with version 1 no longer matches.
    s.version |= 1u;
    s.next_free = 0;
    s.node.emplace(std::move(node));
    return {index, s.version};
}

std::optional<DockNode> SlotMap::remove(DockNodeKey key) {
    if (get(key) == nullptr)
        return std::nullopt;
    revision_ = next_revision();
    Slot& s = slots_[key.index];
    std::optional<DockNode> out = std::move(s.node);
    // Moving out of an optional leaves it filled with a moved-from node, so it has to be emptied
    // explicitly.
    s.node.reset();
    // A slot whose version would wrap around is retired rather than reused, so that an
    // old key can never name a later node.
    if (s.version == std::numeric_limits<std::uint32_t>::max()) {
        s.version = 0xFFFF'FFFEu;
        return out;
    }
    s.version += 1;
    s.next_free = free_head_;
    free_head_ = key.index;
    return out;
}

const DockNode* SlotMap::get(DockNodeKey key) const {
    // Out-of-range and placeholder indexes are turned away before the slot is read. The version
    // test below then rejects keys whose node has been removed, even if the slot is in use again.
    if (key.index == 0 || key.index >= slots_.size())
        return nullptr;
    const Slot& s = slots_[key.index];
    if (s.version != key.version || (s.version & 1u) == 0 || !s.node)
        return nullptr;
    return &*s.node;
}

DockNode* SlotMap::get(DockNodeKey key) {
    DockNode* node = const_cast<DockNode*>(std::as_const(*this).get(key));
    // The caller may write through the pointer, so the revision changes on every successful
    // lookup, including one that only reads. Code that wants the revision kept must look up
    // through a const map.
    if (node != nullptr)
        revision_ = next_revision();
    return node;
}

const Area* DockTree::area(DockNodeKey key) const {
    const DockNode* n = nodes.get(key);
    // Null stands for two cases, a key that names nothing and a key that names a split.
    return n != nullptr ? std::get_if<Area>(n) : nullptr;
}

Area* DockTree::area(DockNodeKey key) {
    DockNode* n = nodes.get(key);
    return n != nullptr ? std::get_if<Area>(n) : nullptr;
}

const Split* DockTree::split(DockNodeKey key) const {
    const DockNode* n = nodes.get(key);
    return n != nullptr ? std::get_if<Split>(n) : nullptr;
}

Split* DockTree::split(DockNodeKey key) {
    DockNode* n = nodes.get(key);
    return n != nullptr ? std::get_if<Split>(n) : nullptr;
}

namespace tree {

namespace {

// Fractions that can be stored: strictly inside (0, 1) as 32-bit values.
bool storable_fraction(float f) {
    return std::isfinite(f) && f > 0.0f && f < 1.0f;
}

// The comparison is strict, so a zero size is refused along with negative, infinite and NaN ones.
bool storable_size(float s) {
    return std::isfinite(s) && s > 0.0f;
}

// A scale that is not a positive finite number lays out at one pixel per point.
float usable_points(float points) {
    return std::isfinite(points) && points > 0.0f ? points : 1.0f;
}

}  // namespace

// ---- reading ----

std::uint64_t next_identity() {
    // Process-wide by design: identities tell trees apart across every window and every
    // copy, so they come from one atomic counter.
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

DockTree create(Area area) {
    DockTree t;
    t.root = t.nodes.insert(DockNode(std::move(area)));
    // The identity marks this tree as a new one. keep_area_state compares identities before it
    // matches areas by key.
    t.identity = next_identity();
    return t;
}

void collect_leaves(const DockTree& tree, DockNodeKey node, std::vector<DockNodeKey>& out) {
    // An explicit stack keeps deeply nested splits from using up the call stack.
    std::vector<DockNodeKey> stack{node};
    while (!stack.empty()) {
        DockNodeKey k = stack.back();
        stack.pop_back();
        const DockNode* n = tree.nodes.get(k);
        MORIV_ASSERT(n != nullptr && "a tree's keys name its nodes");
        if (const Split* s = std::get_if<Split>(n)) {
            // The second half is pushed first so that the first is popped first. A split of A and
            // a split of B and C gives A, B, C.
            stack.push_back(s->second);
            stack.push_back(s->first);
        } else {
            out.push_back(k);
        }
    }
}

std::vector<DockNodeKey> leaves(const DockTree& tree) {
    std::vector<DockNodeKey> out;
    collect_leaves(tree, tree.root, out);
    return out;
}

std::vector<DockNodeKey> visible_leaves(const DockTree& tree) {
    // The mark is checked against the tree, so a key that is not a leaf falls back to the full
    // list.
    if (tree.maximised && tree.is_leaf(*tree.maximised))
        return {*tree.maximised};
    return leaves(tree);
}

TreeRevision revision(const DockTree& tree) {
    // The root is included because assigning tree.root doesn't touch the slot map and so doesn't
    // change its revision.
    return {tree.nodes.revision(), tree.root};
}

std::size_t leaf_count(const DockTree& tree) {
    std::size_t n = 0;
    // Counts every area in the slot map rather than walking from the root. The result is right
    // only while detached nodes are removed from the map, as remove_leaf does.
    tree.nodes.for_each([&](DockNodeKey, const DockNode& node) {
        if (std::holds_alternative<Area>(node))
            ++n;
    });
    return n;
}

std::optional<Area> leaf_content(const DockTree& tree, DockNodeKey key) {
    if (const Area* a = tree.area(key))
        return *a;
    return std::nullopt;
}

std::optional<DockNodeKey> find_leaf_of_kind(const DockTree& tree, const Area& like) {
    // Goes through the leaves in layout order, so with several areas of the kind the first one
    // wins.
    for (DockNodeKey k : leaves(tree)) {
        if (tree.area(k)->same_kind(like))
            return k;
    }
    return std::nullopt;
}

// Nodes hold no link to their parent, so this searches the whole map and takes time in proportion
// to its size. None means the root or a key that no split refers to.
std::optional<std::pair<DockNodeKey, Half>> parent_of(const DockTree& tree, DockNodeKey node) {
    std::optional<std::pair<DockNodeKey, Half>> found;
    tree.nodes.for_each([&](DockNodeKey k, const DockNode& n) {
        if (found)
            return;
        if (const Split* s = std::get_if<Split>(&n)) {
            if (s->first == node)
                found = {k, Half::First};
            else if (s->second == node)
                found = {k, Half::Second};
        }
    });
    return found;
}

std::optional<std::pair<DockNodeKey, Half>> parent_split(const DockTree& tree, DockNodeKey leaf) {
    // Unlike parent_of, this gives none for a split, so callers that set an area's size can't
    // address an inner node by mistake.
    if (!tree.is_leaf(leaf))
        return std::nullopt;
    return parent_of(tree, leaf);
}

std::optional<DockNodeKey> sibling_leaf(const DockTree& tree, DockNodeKey leaf) {
    auto parent = parent_split(tree, leaf);
    if (!parent)
        return std::nullopt;
    const Split* s = tree.split(parent->first);
    DockNodeKey other = parent->second == Half::First ? s->second : s->first;
    // The other half may itself be split. It is then no single area to join with, and the answer
    // is none.
    if (!tree.is_leaf(other))
        return std::nullopt;
    return other;
}

FixedSizeOf fixed_size_of(const DockTree& tree,
                          DockNodeKey leaf,
                          Orientation orientation,
                          float fallback) {
    auto parent = parent_split(tree, leaf);
    if (!parent)
        return {false, fallback};
    const Split* s = tree.split(parent->first);
    // A fixed size belongs to one half. If it is the sibling that is fixed, this leaf takes what
    // is left and counts as not fixed.
    if (!s->size.fixed || s->size.fixed->half != parent->second)
        return {false, fallback};
    // A fixed width says nothing about a height. If the leaf moves into a split of the other
    // direction, it stays fixed but takes the fallback as its size.
    return {true, s->orientation == orientation ? s->size.fixed->size : fallback};
}

// ---- structure ----

namespace {

// Makes `replacement` take the place of `old_child` in its parent, or the root.
void replace_child(DockTree& tree,
                   std::optional<std::pair<DockNodeKey, Half>> parent,
                   DockNodeKey replacement) {
    // No parent means that the replaced node was the root.
    if (!parent) {
        tree.root = replacement;
        return;
    }
    Split* s = tree.split(parent->first);
    MORIV_ASSERT(s != nullptr);
    if (parent->second == Half::First)
        s->first = replacement;
    else
        s->second = replacement;
}

}  // namespace

std::optional<DockNodeKey> add_edge_area(DockTree& tree, DockSide side, Area blank) {
    // The new area must be visible, so maximising ends here instead of blocking the change as it
    // does in insert_beside.
    tree.maximised.reset();
    tree.focus = false;
    DockNodeKey old_root = tree.root;
    DockNodeKey leaf = tree.nodes.insert(DockNode(std::move(blank)));
    Split s;
    switch (side) {
        case DockSide::Left:
            // The fraction is the share of the first half. On the left and top the new area is
            // first and takes EDGE_AREA_SHARE; on the right and bottom it is second, so the old
            // root gets the rest. The whole old tree stays together as one half.
            s = {Orientation::Vertical, leaf, old_root, {EDGE_AREA_SHARE, std::nullopt}};
            break;
        case DockSide::Top:
            s = {Orientation::Horizontal, leaf, old_root, {EDGE_AREA_SHARE, std::nullopt}};
            break;
        case DockSide::Bottom:
            s = {Orientation::Horizontal, old_root, leaf, {1.0f - EDGE_AREA_SHARE, std::nullopt}};
            break;
        case DockSide::Right:
            s = {Orientation::Vertical, old_root, leaf, {1.0f - EDGE_AREA_SHARE, std::nullopt}};
            break;
    }
    tree.root = tree.nodes.insert(DockNode(s));
    return leaf;
}

std::optional<DockNodeKey> insert_beside(DockTree& tree,
                                         DockNodeKey target,
                                         Area area,
                                         Orientation orientation,
                                         float fraction,
                                         bool new_first) {
    if (tree.maximised || !tree.nodes.contains(target) || !storable_fraction(fraction)) {
        return std::nullopt;
    }
    // Looked up before the new split exists. Afterwards the search could find that split as the
    // target's parent, and it would be made a child of itself.
    auto parent = parent_of(tree, target);
    DockNodeKey leaf = tree.nodes.insert(DockNode(std::move(area)));
    Split s{orientation,
            new_first ? leaf : target,
            new_first ? target : leaf,
            {fraction, std::nullopt}};
    DockNodeKey split = tree.nodes.insert(DockNode(s));
    replace_child(tree, parent, split);
    return leaf;
}

std::optional<DockNodeKey> split_duplicate(
    DockTree& tree, DockNodeKey leaf, Orientation orientation, float fraction, bool new_first) {
    const Area* a = tree.area(leaf);
    if (a == nullptr)
        return std::nullopt;
    // insert_beside refuses while maximised; a duplicate split is allowed then, so the
    // mark is set aside for the insertion and put back.
    auto maximised = std::exchange(tree.maximised, std::nullopt);
    // The area is passed by value, so it is copied before the insertion can move the slots that a
    // points into.
    auto key = insert_beside(tree, leaf, *a, orientation, fraction, new_first);
    tree.maximised = maximised;
    return key;
}

// The sibling, a leaf or a whole subtree, takes the parent split's place and all its room.
// Removing B from a split of A and a split of B and C leaves a split of A and C. The size stored
// in the removed split is lost.
bool remove_leaf(DockTree& tree, DockNodeKey leaf) {
    if (tree.maximised || !tree.is_leaf(leaf))
        return false;
    auto parent = parent_of(tree, leaf);
    // A leaf without a parent is the root, and a tree must keep one area.
    if (!parent)
        return false;
    const Split* s = tree.split(parent->first);
    DockNodeKey sibling = parent->second == Half::First ? s->second : s->first;
    // Links are looked up and rewired before anything is removed, so the tree has no key pointing
    // at an empty slot in between.
    auto grandparent = parent_of(tree, parent->first);
    replace_child(tree, grandparent, sibling);
    (void)tree.nodes.remove(parent->first);
    (void)tree.nodes.remove(leaf);
    return true;
}

// The keeper's key survives and only the other leaf goes. Nothing happens unless the two are the
// direct halves of one split.
bool join_into_sibling(DockTree& tree, DockNodeKey keeper, DockNodeKey other) {
    if (sibling_leaf(tree, keeper) != other)
        return false;
    return remove_leaf(tree, other);
}

std::optional<DockNodeKey> move_leaf(DockTree& tree,
                                     DockNodeKey source,
                                     DockNodeKey target,
                                     Orientation orientation,
                                     float fraction,
                                     bool new_first) {
    // All conditions are checked before the source is taken out. The insertion afterwards has the
    // same ones, so the area can't be lost halfway.
    if (source == target || tree.maximised || !tree.nodes.contains(target) ||
        !tree.is_leaf(source) || source == tree.root || !storable_fraction(fraction)) {
        return std::nullopt;
    }
    Area copy = *tree.area(source);
    auto parent = parent_of(tree, source);
    // If the target is the source's own parent, that split disappears with the source. Its other
    // half then stands in the same place with the same room, so the area is inserted beside that
    // instead.
    if (parent && parent->first == target) {
        const Split* s = tree.split(target);
        target = parent->second == Half::First ? s->second : s->first;
    }
    if (!remove_leaf(tree, source))
        return std::nullopt;
    // The area comes back under a new key. Whoever holds the source's key has to switch to the
    // returned one.
    return insert_beside(tree, target, std::move(copy), orientation, fraction, new_first);
}

std::optional<DockNodeKey> move_leaf_keep(DockTree& tree,
                                          DockNodeKey source,
                                          DockNodeKey target,
                                          Orientation orientation,
                                          float fraction,
                                          bool new_first) {
    if (source == target || !tree.is_leaf(source) || !tree.is_leaf(target))
        return std::nullopt;
    Area copy = *tree.area(source);
    // Here the insertion comes first, so the fraction divides the target's room before the
    // source's is freed. With S and T as halves, T is first split into T and the copy, then S goes
    // and that split takes over the whole room.
    auto key = insert_beside(tree, target, std::move(copy), orientation, fraction, new_first);
    if (!key)
        return std::nullopt;
    (void)remove_leaf(tree, source);
    return key;
}

bool swap_leaves(DockTree& tree, DockNodeKey a, DockNodeKey b) {
    if (a == b || tree.maximised || !tree.is_leaf(a) || !tree.is_leaf(b))
        return false;
    // Only the contents change places. Keys, splits and sizes stay, so each area takes on the size
    // of its new place.
    std::swap(*tree.area(a), *tree.area(b));
    return true;
}

std::optional<Area> replace_area(DockTree& tree, DockNodeKey leaf, Area area) {
    Area* a = tree.area(leaf);
    if (a == nullptr)
        return std::nullopt;
    // Hands back the old content, while the leaf keeps its key and size.
    return std::exchange(*a, std::move(area));
}

// ---- sizes and maximising ----

bool set_parent_split(DockTree& tree, DockNodeKey leaf, float size) {
    if (!storable_size(size))
        return false;
    auto parent = parent_split(tree, leaf);
    if (!parent)
        return false;
    // Only one half of a split can be fixed, so this replaces a size fixed on the sibling. The
    // fraction is left alone.
    tree.split(parent->first)->size.fixed = FixedHalf{parent->second, size};
    return true;
}

// Works as a switch: a leaf with a fixed size goes back to a share, any other one is fixed. size
// and length are in pixels, while the stored size is in points; 300 pixels at a scale of 2 are
// stored as 150.
bool adjust_parent_split(DockTree& tree, DockNodeKey leaf, float size, float length, float points) {
    auto parent = parent_split(tree, leaf);
    if (!parent)
        return false;
    const float per_point = usable_points(points);
    Split* s = tree.split(parent->first);
    if (s->size.fixed && s->size.fixed->half == parent->second) {
        // The share is worked out from the fixed size at the present length, so the divider
        // doesn't jump back to an older fraction. If no storable share results, the size stays
        // fixed.
        float f = fixed_fraction(length, s->size.fixed->size * per_point, s->size.fixed->half);
        if (!storable_fraction(f))
            return false;
        s->size.fraction = f;
        s->size.fixed.reset();
        return true;
    }
    return set_parent_split(tree, leaf, size / per_point);
}

void toggle_maximise(DockTree& tree, DockNodeKey leaf) {
    // A second call on the same leaf restores the full layout and ends focus too, since focus has
    // no meaning without a maximised area.
    if (tree.maximised == leaf) {
        tree.maximised.reset();
        tree.focus = false;
        return;
    }
    if (tree.is_leaf(leaf))
        tree.maximised = leaf;
}

void toggle_focus(DockTree& tree, DockNodeKey leaf) {
    // Focus is left only when both marks are set for this leaf. A leaf that is merely maximised
    // gains focus and stays maximised.
    if (tree.maximised == leaf && tree.focus) {
        tree.maximised.reset();
        tree.focus = false;
        return;
    }
    if (tree.is_leaf(leaf)) {
        tree.maximised = leaf;
        tree.focus = true;
    }
}

void keep_area_state(DockTree& restored, const DockTree& live) {
    // With different identities the trees are unrelated and an equal key would be chance, so no
    // content is taken over and the maximised mark is dropped.
    if (restored.identity != live.identity) {
        restored.maximised.reset();
        restored.focus = false;
        return;
    }
    for (DockNodeKey k : leaves(restored)) {
        const Area* now = live.area(k);
        Area* then = restored.area(k);
        // Today's content goes into the older arrangement, so undo moves areas without turning
        // back what is in them. If the kind differs, the area of the snapshot stays.
        if (now != nullptr && then->same_kind(*now))
            *then = *now;
    }
    // Maximising follows the live tree, not the snapshot, as long as that leaf exists in the
    // restored arrangement.
    if (live.maximised && restored.is_leaf(*live.maximised)) {
        restored.maximised = live.maximised;
        restored.focus = live.focus;
    } else {
        restored.maximised.reset();
        restored.focus = false;
    }
}

// ---- rectangles ----

float clamp_fraction(float length, float fraction) {
    return clamp_fraction(length, fraction, MIN_AREA, MIN_AREA);
}

float clamp_fraction(float length, float fraction, float first_min, float second_min) {
    // The divider's centre must leave each half its minimum plus half the gap. Taking HALF_GAP as
    // 10, a length of 400 with minimums of 90 and 190 allows 100/400 = 0.25 to 1 - 200/400 = 0.5.
    const float lo = (first_min + HALF_GAP) / length;
    const float hi = 1.0f - (second_min + HALF_GAP) / length;
    if (!(lo < hi)) {
        // Too short for both (also a length of zero or below): each half in proportion to its
        // need, the middle when the needs are equal.
        return (first_min + HALF_GAP) / (first_min + second_min + 2 * HALF_GAP);
    }
    return std::clamp(fraction, lo, hi);
}

float fixed_fraction(float length, float size, Half half) {
    return fixed_fraction(length, size, half, MIN_AREA, MIN_AREA);
}

float fixed_fraction(float length, float size, Half half, float fixed_min, float other_min) {
    // A fixed half is a bar or a shelf sized for its controls: it keeps that size before the
    // other half keeps its areas' minimums, so that growing the interface squeezes the panels
    // and never cuts the bar. The other half still keeps the floor every area has.
    float d = length - std::min(other_min, MIN_AREA) - 2 * HALF_GAP;
    float e = 0;
    if (!(d >= fixed_min)) {
        e = (fixed_min + HALF_GAP) / (fixed_min + other_min + 2 * HALF_GAP);
    } else {
        float s = std::clamp(size, fixed_min, d);
        e = (s + HALF_GAP) / std::max(length, 1.0f);
    }
    // The share was worked out for the fixed half, but callers need that of the first half, so it
    // is turned round when the second is fixed.
    return half == Half::First ? e : 1.0f - e;
}

float clamp_fixed_size(float length, float requested) {
    float c = length - MIN_AREA - 2 * HALF_GAP;
    // Too short for two areas at the floor: the fixed half gets half of what the gap leaves, and
    // zero if nothing is left.
    if (!(c >= MIN_AREA))
        return std::max((length - 2 * HALF_GAP) * 0.5f, 0.0f);
    return std::clamp(requested, MIN_AREA, c);
}

namespace {

// An area's own least extent in pixels, never below the floor every area keeps.
Vec2 area_minimum(const Area& area, float per_point) {
    const Vec2 m = area.minimum_size();
    const auto one = [per_point](float v) {
        // Minimums come in points and are scaled, while MIN_AREA is applied in pixels. A value
        // that isn't finite falls back to the floor, so it can't spread into the sums of the
        // splits above.
        return std::isfinite(v) ? std::max(v * per_point, MIN_AREA) : MIN_AREA;
    };
    return {one(m.x), one(m.y)};
}

// The least extent of every node under key, by slot index, found children first without
// recursion.
std::vector<Vec2> minimum_extents(const DockTree& tree, DockNodeKey key, float per_point) {
    // Has one entry for each slot, so a key's index finds its extent directly. Entries outside the
    // subtree under key aren't filled in and mustn't be relied on.
    std::vector<Vec2> out(tree.nodes.slot_count());
    std::vector<std::pair<DockNodeKey, bool>> stack{{key, false}};
    while (!stack.empty()) {
        auto [k, children_done] = stack.back();
        stack.pop_back();
        const DockNode* n = tree.nodes.get(k);
        MORIV_ASSERT(n != nullptr && "a tree's keys name its nodes");
        if (const Area* a = std::get_if<Area>(n)) {
            out[k.index] = area_minimum(*a, per_point);
            continue;
        }
        const Split& s = std::get<Split>(*n);
        if (!children_done) {
            // The split goes back on the stack below its children and is marked, so it is handled
            // again only when both have their extents.
            stack.push_back({k, true});
            stack.push_back({s.second, false});
            stack.push_back({s.first, false});
            continue;
        }
        const Vec2 a = out[s.first.index];
        const Vec2 b = out[s.second.index];
        // Along the split the needs add up with the gap; across it the larger one counts. Taking
        // HALF_GAP as 10, areas of 100 by 80 and 60 by 120 side by side need 180 by 120.
        out[k.index] = s.orientation == Orientation::Vertical
                           ? Vec2{a.x + b.x + 2 * HALF_GAP, std::max(a.y, b.y)}
                           : Vec2{std::max(a.x, b.x), a.y + b.y + 2 * HALF_GAP};
    }
    return out;
}

}  // namespace

Vec2 minimum_extent(const DockTree& tree, DockNodeKey key, float points) {
    return minimum_extents(tree, key, usable_points(points))[key.index];
}

void layout_node(const DockTree& tree,
                 DockNodeKey key,
                 Rect rect,
                 Layout& out,
                 float points,
                 Minimums minimums) {
    const float per_point = usable_points(points);
    // Worked out once for the whole subtree, rather than again at each split. The list stays empty
    // when the areas' own minimums don't count, and each half then gets just the floor.
    const std::vector<Vec2> least =
        minimums == Minimums::Areas ? minimum_extents(tree, key, per_point) : std::vector<Vec2>{};
    std::vector<std::pair<DockNodeKey, Rect>> stack{{key, rect}};
    while (!stack.empty()) {
        auto [k, r] = stack.back();
        stack.pop_back();
        const DockNode* n = tree.nodes.get(k);
        MORIV_ASSERT(n != nullptr && "a tree's keys name its nodes");
        const Split* s = std::get_if<Split>(n);
        if (s == nullptr) {
            out.leaves.push_back({k, r});
            continue;
        }
        bool vertical = s->orientation == Orientation::Vertical;
        float length = vertical ? r.width() : r.height();
        const auto along = [&](DockNodeKey child) {
            if (least.empty())
                return MIN_AREA;
            const Vec2 m = least[child.index];
            return vertical ? m.x : m.y;
        };
        const float first_min = along(s->first);
        const float second_min = along(s->second);
        float t = 0;
        if (s->size.fixed) {
            const bool first = s->size.fixed->half == Half::First;
            // fixed_fraction expects the fixed half's minimum first, so the two change places when
            // the second half is fixed.
            t = fixed_fraction(length, s->size.fixed->size * per_point, s->size.fixed->half,
                               first ? first_min : second_min, first ? second_min : first_min);
        } else {
            t = clamp_fraction(length, s->size.fraction, first_min, second_min);
        }
        Rect first = r;
        Rect second = r;
        Rect handle = r;
        if (vertical) {
            // The divider's centre. From 100 to 500 with t at 0.25 it lies at 200; taking HALF_GAP
            // as 10, the first half ends at 190, the second starts at 210 and the handle fills the
            // space between.
            float x = r.min_x + t * r.width();
            first.max_x = x - HALF_GAP;
            second.min_x = x + HALF_GAP;
            handle.min_x = x - HALF_GAP;
            handle.max_x = x + HALF_GAP;
        } else {
            float y = r.min_y + t * r.height();
            first.max_y = y - HALF_GAP;
            second.min_y = y + HALF_GAP;
            handle.min_y = y - HALF_GAP;
            handle.max_y = y + HALF_GAP;
        }
        // The split's full rectangle is stored beside the handle's own, because fixed_size_command
        // needs the length of the whole split.
        out.handles.push_back({k, handle, r, s->orientation});
        // Pushed in reverse, as in collect_leaves, so the rectangles come out in the order that
        // leaves gives.
        stack.push_back({s->second, second});
        stack.push_back({s->first, first});
    }
}

Layout layout(const DockTree& tree, Rect rect, float points, Minimums minimums) {
    Layout out;
    // The maximised area fills the whole rectangle and no handles are produced, so there is
    // nothing to drag until it is restored.
    if (tree.maximised && tree.is_leaf(*tree.maximised)) {
        out.leaves.push_back({*tree.maximised, rect});
        return out;
    }
    layout_node(tree, tree.root, rect, out, points, minimums);
    return out;
}

// p is the pointer's distance in pixels from the start of the split. The return value says whether
// anything was changed.
bool drag_split(DockTree& tree, DockNodeKey split, float length, float p, float points) {
    Split* s = tree.split(split);
    if (s == nullptr || !std::isfinite(p) || !std::isfinite(length))
        return false;
    if (s->size.fixed) {
        const float per_point = usable_points(points);
        // The pointer marks the middle of the gap, so half the gap is taken off the side that is
        // fixed. Taking HALF_GAP as 10, p at 210 gives a first half of 200 pixels, stored as 100
        // points at a scale of 2.
        float requested =
            s->size.fixed->half == Half::First ? p - HALF_GAP : (length - p) - HALF_GAP;
        float size = clamp_fixed_size(length, requested) / per_point;
        // Steps of a pixel or less are ignored. The test is written as a negation so that a NaN
        // also ends here.
        if (!(std::fabs(size - s->size.fixed->size) * per_point > 1.0f) || !storable_size(size)) {
            return false;
        }
        s->size.fixed->size = size;
        return true;
    }
    // A zero length would make the division below meaningless. The fixed case above doesn't divide
    // by the length and needs no such test.
    if (!(length > 0))
        return false;
    float f = clamp_fraction(length, p / length);
    // The shift is measured in pixels, not as a share. At a length of 1000 and a fraction of 0.5,
    // a pointer at 500.8 moves it by 0.8 and changes nothing.
    if (!(std::fabs(length * (f - s->size.fraction)) > 1.0f) || !storable_fraction(f)) {
        return false;
    }
    s->size.fraction = f;
    return true;
}

// The match is exact, including case. Any other text gives none and leaves the decision to the
// caller.
std::optional<Orientation> orientation_field(std::string_view text) {
    if (text == "horizontal")
        return Orientation::Horizontal;
    if (text == "vertical")
        return Orientation::Vertical;
    return std::nullopt;
}

// Follows the same rule as orientation_field: unknown text gives none instead of a default half.
std::optional<Half> half_field(std::string_view text) {
    if (text == "first")
        return Half::First;
    if (text == "second")
        return Half::Second;
    return std::nullopt;
}

}  // namespace tree
}  // namespace moriv::docking
