#pragma once
// The area tree of one window: a slot map of leaves (areas) and two-way splits, the
// rectangles it yields, and its layout-file form.
//
// Thread contract: UI thread only; trees are plain values with no locking.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::docking {

// ---- geometry -------------------------------------------------------------

struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

// (min x, min y, max x, max y) in the toolkit's points, y growing downwards.
struct Rect {
    float min_x = 0;
    float min_y = 0;
    float max_x = 0;
    float max_y = 0;

    float width() const { return max_x - min_x; }

    float height() const { return max_y - min_y; }

    Vec2 centre() const { return {(min_x + max_x) * 0.5f, (min_y + max_y) * 0.5f}; }

    // Edges included; a coordinate that is not a number never lies inside.
    bool contains(Vec2 p) const {
        return p.x >= min_x && p.x <= max_x && p.y >= min_y && p.y <= max_y;
    }

    bool operator==(const Rect&) const = default;
};

// ---- areas ----------------------------------------------------------------

// The application's record of one area as the docking library sees it. The library
// copies, drops and creates areas, compares their kinds and writes their layout-file
// form; it knows nothing else of them.
class AreaValue {
public:
    virtual ~AreaValue() = default;
    virtual std::unique_ptr<AreaValue> clone() const = 0;
    // The same kind of panel: the same editor variant, and for the graph of lines also
    // the same arrangement.
    virtual bool same_kind(const AreaValue& other) const = 0;
    // The area shows the board (drawing order, Focus Mode).
    virtual bool shows_board() const = 0;
    // The area's layout-file form: one JSON object, as text.
    virtual std::string to_json() const = 0;

    // The least width and height, in points, at which the area's content still reads. The
    // layout of a live window gives the area this much wherever the window has the room; none
    // (zero) leaves it to the floor every area has.
    virtual Vec2 minimum_size() const { return {}; }
};

// A value-semantic handle on an AreaValue: copying an Area copies the whole record.
class Area {
public:
    explicit Area(std::unique_ptr<AreaValue> value);
    Area(const Area& other);
    Area& operator=(const Area& other);
    Area(Area&&) noexcept = default;
    Area& operator=(Area&&) noexcept = default;
    ~Area() = default;

    const AreaValue& value() const;
    AreaValue& value();

    bool same_kind(const Area& other) const { return value().same_kind(other.value()); }

    bool shows_board() const { return value().shows_board(); }

    Vec2 minimum_size() const { return value().minimum_size(); }

    std::string to_json() const { return value().to_json(); }

    // The application's own type, or nullptr when the area holds another.
    template <typename T>
    const T* as() const {
        return dynamic_cast<const T*>(value_.get());
    }

    template <typename T>
    T* as() {
        return dynamic_cast<T*>(value_.get());
    }

private:
    std::unique_ptr<AreaValue> value_;
};

// ---- nodes ----------------------------------------------------------------

// Names a node while the slot at `index` exists with this `version` (odd when occupied).
struct DockNodeKey {
    std::uint32_t index = 0;
    std::uint32_t version = 0;
    bool operator==(const DockNodeKey&) const = default;
    auto operator<=>(const DockNodeKey&) const = default;
};

// Horizontal: the first half lies above the second. Vertical: the first lies left.
enum class Orientation { Horizontal, Vertical };
enum class Half { First, Second };
// A side of a window's docking rectangle.
enum class DockSide { Left, Right, Top, Bottom };

struct FixedHalf {
    Half half = Half::First;
    float size = 0;  // points
    bool operator==(const FixedHalf&) const = default;
};

struct SplitSize {
    float fraction = 0.5f;  // share of the first half; kept while a half is fixed
    std::optional<FixedHalf> fixed;
    bool operator==(const SplitSize&) const = default;
};

struct Split {
    Orientation orientation = Orientation::Vertical;
    DockNodeKey first;
    DockNodeKey second;
    SplitSize size;
};

using DockNode = std::variant<Area, Split>;

// A vector of slots; slot 0 is a sentinel never occupied. Freed slots are reused last
// in, first out; a removed node's key never names a later node in the same slot.
//
// The map carries a revision: a number from one process-wide counter that every way of
// changing its nodes replaces (insert, remove, and each mutable `get`, since the caller may
// change the node through the pointer). Two maps with the same revision hold the same nodes:
// a copy keeps its original's, a moved-from map takes a new one. So whoever keeps a form
// derived from the nodes (the layout the settings store) can skip rebuilding it while the
// revision stands, and an edit cannot slip past, as no path to a mutable node leaves the
// revision standing. A mutable pointer is valid only until the next change of the map and
// must not be written through after the revision was read.
class SlotMap {
public:
    SlotMap();
    SlotMap(const SlotMap&) = default;
    SlotMap& operator=(const SlotMap&) = default;
    SlotMap(SlotMap&& other) noexcept;
    SlotMap& operator=(SlotMap&& other) noexcept;
    ~SlotMap() = default;

    DockNodeKey insert(DockNode node);
    // The removed node, or none for a key that names no node.
    std::optional<DockNode> remove(DockNodeKey key);
    const DockNode* get(DockNodeKey key) const;
    DockNode* get(DockNodeKey key);

    bool contains(DockNodeKey key) const { return get(key) != nullptr; }

    // Occupied slots in index order.
    template <typename F>
    void for_each(F&& f) const {
        for (std::uint32_t i = 1; i < slots_.size(); ++i) {
            const Slot& s = slots_[i];
            if ((s.version & 1u) != 0 && s.node)
                f(DockNodeKey{i, s.version}, *s.node);
        }
    }

    std::size_t slot_count() const { return slots_.size(); }

    std::uint64_t revision() const { return revision_; }

private:
    struct Slot {
        std::uint32_t version = 0;
        std::uint32_t next_free = 0;
        std::optional<DockNode> node;
    };

    std::vector<Slot> slots_;
    std::uint32_t free_head_ = 0;  // 0: no free slot (slot 0 is never free)
    std::uint64_t revision_ = 0;
};

// The area layout of one window.
struct DockTree {
    SlotMap nodes;
    DockNodeKey root;
    std::optional<DockNodeKey> maximised;  // the leaf that fills the window alone
    bool focus = false;                    // the maximised leaf is in Focus Mode
    std::uint64_t identity = 0;            // keys of two trees agree only when these do

    const Area* area(DockNodeKey key) const;
    Area* area(DockNodeKey key);
    const Split* split(DockNodeKey key) const;
    Split* split(DockNodeKey key);

    bool is_leaf(DockNodeKey key) const { return area(key) != nullptr; }
};

// What the layout-file form of a tree depends on, in a form cheap to compare: equal revisions
// mean equal forms (see SlotMap).
struct TreeRevision {
    std::uint64_t nodes = 0;
    DockNodeKey root;
    bool operator==(const TreeRevision&) const = default;
};

// ---- layout ---------------------------------------------------------------

inline constexpr float HALF_GAP = 1.4f;
inline constexpr float MIN_AREA = 28.0f;
inline constexpr float MIN_HALF_SHARE = 29.4f;  // MIN_AREA + HALF_GAP
inline constexpr float DROP_FRACTION_MIN = 0.05f;
inline constexpr float DROP_FRACTION_MAX = 0.95f;

struct LeafRect {
    DockNodeKey key;
    Rect rect;
};

struct SplitHandle {
    DockNodeKey key;
    Rect handle;  // the gap between the halves
    Rect split;   // the split's whole rectangle
    Orientation orientation = Orientation::Vertical;
};

struct Layout {
    std::vector<LeafRect> leaves;      // leaf order (or the maximised leaf alone)
    std::vector<SplitHandle> handles;  // parent before children
};

namespace tree {

// ---- building and reading ----
// A new tree with one leaf; a new identity.
DockTree create(Area area);
// A fresh identity from the process-wide counter (for trees the application saves,
// exports or puts in place).
std::uint64_t next_identity();
// Appends the leaves under node in leaf order. node must be a node of the tree.
void collect_leaves(const DockTree& tree, DockNodeKey node, std::vector<DockNodeKey>& out);
std::vector<DockNodeKey> leaves(const DockTree& tree);
std::vector<DockNodeKey> visible_leaves(const DockTree& tree);
std::size_t leaf_count(const DockTree& tree);
TreeRevision revision(const DockTree& tree);
std::optional<Area> leaf_content(const DockTree& tree, DockNodeKey key);
// The first leaf in leaf order showing the same kind of panel as `like`.
std::optional<DockNodeKey> find_leaf_of_kind(const DockTree& tree, const Area& like);
std::optional<DockNodeKey> sibling_leaf(const DockTree& tree, DockNodeKey leaf);
// The split that has node as a child, and which half it is; none for the root.
std::optional<std::pair<DockNodeKey, Half>> parent_of(const DockTree& tree, DockNodeKey node);
// As parent_of, for a valid leaf only.
std::optional<std::pair<DockNodeKey, Half>> parent_split(const DockTree& tree, DockNodeKey leaf);

struct FixedSizeOf {
    bool fixed = false;
    float size = 0;
};

FixedSizeOf fixed_size_of(const DockTree& tree,
                          DockNodeKey leaf,
                          Orientation orientation,
                          float fallback);

// ---- structure: each returns the new leaf's key, or none when refused ----
// The share of the window a new area along one side takes: a quarter.
inline constexpr float EDGE_AREA_SHARE = 0.25f;
// A new area along the whole of one side: EDGE_AREA_SHARE of the window, the rest keeps the
// tree.
std::optional<DockNodeKey> add_edge_area(DockTree& tree, DockSide side, Area blank);
// Refused while a leaf is maximised, for a stale target, and for a fraction that is not
// strictly inside (0, 1) (it could not be written back).
std::optional<DockNodeKey> insert_beside(DockTree& tree,
                                         DockNodeKey target,
                                         Area area,
                                         Orientation orientation,
                                         float fraction,
                                         bool new_first);
std::optional<DockNodeKey> split_duplicate(
    DockTree& tree, DockNodeKey leaf, Orientation orientation, float fraction, bool new_first);
bool remove_leaf(DockTree& tree, DockNodeKey leaf);
bool join_into_sibling(DockTree& tree, DockNodeKey keeper, DockNodeKey other);
std::optional<DockNodeKey> move_leaf(DockTree& tree,
                                     DockNodeKey source,
                                     DockNodeKey target,
                                     Orientation orientation,
                                     float fraction,
                                     bool new_first);
std::optional<DockNodeKey> move_leaf_keep(DockTree& tree,
                                          DockNodeKey source,
                                          DockNodeKey target,
                                          Orientation orientation,
                                          float fraction,
                                          bool new_first);
bool swap_leaves(DockTree& tree, DockNodeKey a, DockNodeKey b);
std::optional<Area> replace_area(DockTree& tree, DockNodeKey leaf, Area area);

// ---- sizes ----
// Fixes the leaf's half of its parent at size points. A size that is not a positive
// finite length is refused (false): it could not be written back.
bool set_parent_split(DockTree& tree, DockNodeKey leaf, float size);
// The Fixed Size command: frees a fixed half (back to the fraction it showed), or fixes
// the leaf's half at size (its current extent along the split's axis).
// `points` is the pixels per point of the layout the size and length were measured in.
bool adjust_parent_split(
    DockTree& tree, DockNodeKey leaf, float size, float length, float points = 1.0f);

// ---- maximising ----
void toggle_maximise(DockTree& tree, DockNodeKey leaf);
void toggle_focus(DockTree& tree, DockNodeKey leaf);

// ---- history support ----
void keep_area_state(DockTree& restored, const DockTree& live);

// ---- rectangles ----
// What bounds a split's line besides the stored sizes.
enum class Minimums {
    // Each half keeps MIN_AREA: a layout drawn in miniature (a figure, a preview).
    Floor,
    // Each half also keeps the minimum sizes of the areas in it (AreaValue::minimum_size, in
    // points): a window the user works in, where a panel too small for its text helps nobody.
    // The room goes to the halves that need it, from those that have it to spare; where the
    // rectangle is too small for all, each half gets its share in proportion to its need.
    // A fixed half (a bar, a shelf) keeps its size first: the other half gives way down to
    // MIN_AREA.
    Areas,
};

// `points` is the pixels per point of rect: a fixed half of s points takes s * points of it,
// and an area's minimum size of m points m * points, so that a bar fixed at a text line's
// height and a panel's least room grow with the interface scale. Fractions, the gaps between
// areas and MIN_AREA do not change with it.
Layout layout(const DockTree& tree,
              Rect rect,
              float points = 1.0f,
              Minimums minimums = Minimums::Floor);
// Lays out the node at key into rect, appending to out (no clearing).
void layout_node(const DockTree& tree,
                 DockNodeKey key,
                 Rect rect,
                 Layout& out,
                 float points = 1.0f,
                 Minimums minimums = Minimums::Floor);
// The least width and height, in the layout's pixels, of the node at key and everything under
// it: each area its minimum size (at least MIN_AREA), the halves of a split side by side along
// its axis with the gap between them.
Vec2 minimum_extent(const DockTree& tree, DockNodeKey key, float points = 1.0f);
float clamp_fraction(float length, float fraction);
float fixed_fraction(float length, float size, Half half);
// As clamp_fraction and fixed_fraction, with each half's own least extent in place of
// MIN_AREA (MIN_AREA for both gives the same positions).
float clamp_fraction(float length, float fraction, float first_min, float second_min);
float fixed_fraction(float length, float size, Half half, float fixed_min, float other_min);
float clamp_fixed_size(float length, float requested);
// The split's new size for a border dragged to p (measured from the split's start);
// true when the split changed (more than 1 point). A p that is not a number changes
// nothing. length and p are in the layout's pixels, `points` of them to a point.
bool drag_split(DockTree& tree, DockNodeKey split, float length, float p, float points = 1.0f);

std::optional<Orientation> orientation_field(std::string_view text);
std::optional<Half> half_field(std::string_view text);

}  // namespace tree

// ---- layout-file form -----------------------------------------------------

namespace error {
struct Json {
    std::string message;
    bool operator==(const Json&) const = default;
};

struct UnknownSplit {
    std::string text;
    bool operator==(const UnknownSplit&) const = default;
};

struct Fraction {
    std::string value;  // the value as the file held it (JSON text)
    bool operator==(const Fraction&) const = default;
};

struct UnknownHalf {
    std::string text;
    bool operator==(const UnknownHalf&) const = default;
};

struct FixedSize {
    std::string value;  // the value as the file held it (JSON text)
    bool operator==(const FixedSize&) const = default;
};

struct NotANode {
    bool operator==(const NotANode&) const = default;
};
}  // namespace error

// Why a layout is refused.
using LayoutError = std::variant<error::Json,
                                 error::UnknownSplit,
                                 error::Fraction,
                                 error::UnknownHalf,
                                 error::FixedSize,
                                 error::NotANode>;

// English text for logs: "fraction 1 is not inside (0, 1)".
std::string display(const LayoutError& e);
// The catalogue id the application describes the error with ("errors-layout-fraction").
std::string_view message_id(const LayoutError& e);

// Turns the layout-file form of one area (a JSON object, as text) back into an area;
// none when it is no area.
using AreaReader = std::function<std::optional<Area>(std::string_view area_json)>;

// Deepest nesting of JSON arrays and objects a layout text may hold.
inline constexpr int MAX_LAYOUT_NESTING = 512;
// Largest layout file read.
inline constexpr std::size_t MAX_LAYOUT_FILE_BYTES = 1'048'576;

namespace tree {

// The layout-file form of the node at key: two-space indentation, keys in alphabetical
// order, numbers as the 32-bit values widened. Equal texts mean equal layouts.
std::string to_json(const DockTree& tree, DockNodeKey key);

inline std::string to_json(const DockTree& tree) {
    return to_json(tree, tree.root);
}

// True when the layout-file forms of the two trees are equal.
bool layout_eq(const DockTree& a, const DockTree& b);

// Reads a tree from the layout-file form of its top node. The first bad node ends the
// reading with its LayoutError; nothing of the partial tree survives. Never recurses.
Result<DockTree, LayoutError> from_json(std::string_view text, const AreaReader& read_area);

}  // namespace tree

// A layout file: version 1, a name and a tree.
struct LayoutFile {
    std::int64_t version = 1;
    std::string name;
    DockTree tree;
};

Result<LayoutFile, LayoutError> read_layout_file(std::string_view text,
                                                 const AreaReader& read_area);
std::string write_layout_file(std::string_view name, const DockTree& tree);

}  // namespace moriv::docking
