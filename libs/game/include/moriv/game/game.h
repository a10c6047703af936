#pragma once
// The game tree: nodes keyed by NodeKey, navigation, the player to move, and the position at
// every node (built on demand; a board is kept at every 32nd node of a line and at the last
// nodes asked for, so that any other is at most 31 steps from a kept one).
//
// A Game only grows: nodes are stored once and never freed before the Game. Deleting a node
// from the tree detaches it (it keeps its subtree), so keys held elsewhere keep their meaning.
// A key that names no node of this Game is a programming error that stops the program, except
// where a function says it tolerates one.
//
// Threads: the const members (lookup, navigation, position, line_hashes, node_count) may run
// on several threads at once. Edits (the non-const members) need exclusive access.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "moriv/base/assert.h"
#include "moriv/game/board.h"
#include "moriv/game/chunk_store.h"
#include "moriv/game/game_settings.h"
#include "moriv/game/point.h"
#include "moriv/game/rules.h"
#include "moriv/sgf/node.h"

namespace moriv::game {

// Names one node of one Game: a slot index and the version the slot had when the node was
// stored. Version 0 names no node.
struct NodeKey {
    std::uint32_t index = 0;
    std::uint32_t version = 0;

    bool operator==(const NodeKey&) const = default;
    auto operator<=>(const NodeKey&) const = default;
};

// The setup of a node: points read from AB, AW and AE, and PL.
struct NodeSetup {
    std::vector<Point> black;
    std::vector<Point> white;
    std::vector<Point> cleared;
    std::optional<Color> player;  // PL

    bool operator==(const NodeSetup&) const = default;
};

// Reads AB, AW, AE (rectangles expanded, off-board points left out) and PL.
NodeSetup read_setup(const sgf::PropertyList& properties, std::uint8_t width, std::uint8_t height);

// One node of the tree. Everything but the properties, the children and the parent is derived
// from the properties, and the Game keeps it so.
class Node {
public:
    Node() = default;
    Node(const Node& other);
    Node& operator=(const Node& other);
    Node(Node&&) noexcept = default;
    Node& operator=(Node&&) noexcept = default;
    ~Node() = default;

    const sgf::PropertyList& properties() const { return properties_; }

    // First child continues the main line; the others are variations.
    std::span<const NodeKey> children() const { return children_.view(); }

    std::optional<NodeKey> parent() const {
        if (parent_.version == 0)
            return std::nullopt;
        return parent_;
    }

    std::span<const Point> black_setup() const {
        return setup_ ? std::span<const Point>(setup_->black) : std::span<const Point>();
    }

    std::span<const Point> white_setup() const {
        return setup_ ? std::span<const Point>(setup_->white) : std::span<const Point>();
    }

    std::span<const Point> cleared_setup() const {
        return setup_ ? std::span<const Point>(setup_->cleared) : std::span<const Point>();
    }

    bool has_setup_points() const { return setup_ != nullptr; }

    std::optional<Color> player_to_move() const {
        if ((state_ & HAS_PLAYER) == 0)
            return std::nullopt;
        return (state_ & PLAYER_WHITE) != 0 ? Color::White : Color::Black;
    }

    // From B (which wins when both are there) or W; none when absent or unreadable.
    std::optional<Move> move() const {
        if (!has_move())
            return std::nullopt;
        return played();
    }

    // The same question in two, with no optional between: whether there is a move, and the
    // move (a pass of Black when there is none). A walk over every node of a long line asks
    // them of each, where building and opening an optional costs more than the rest.
    bool has_move() const { return (state_ & HAS_MOVE) != 0; }

    Move played() const {
        const Color color = (state_ & MOVE_WHITE) != 0 ? Color::White : Color::Black;
        return Move{color, (state_ & MOVE_PASS) != 0 ? Vertex::pass() : Vertex::at(move_point_)};
    }

    // Nodes with a B or W property (readable or not) from the root down to this one.
    std::uint32_t move_number() const { return move_number_; }

private:
    friend class Game;

    struct SetupPoints {
        std::vector<Point> black;
        std::vector<Point> white;
        std::vector<Point> cleared;
    };

    // Children with room for one key inline: most nodes have exactly one child.
    class ChildKeys {
    public:
        ChildKeys() = default;

        ChildKeys(const ChildKeys& other) { assign(other.view()); }

        ChildKeys& operator=(const ChildKeys& other) {
            if (this != &other)
                assign(other.view());
            return *this;
        }

        ChildKeys(ChildKeys&& other) noexcept { take(other); }

        ChildKeys& operator=(ChildKeys&& other) noexcept {
            if (this != &other) {
                release();
                take(other);
            }
            return *this;
        }

        ~ChildKeys() { release(); }

        std::span<const NodeKey> view() const { return {capacity_ == 0 ? &one_ : heap_, size_}; }

        void insert(std::size_t position, NodeKey key);
        void erase(std::size_t position);

    private:
        void assign(std::span<const NodeKey> keys);
        void take(ChildKeys& other) noexcept;
        void release() noexcept;

        union {
            NodeKey one_{};
            NodeKey* heap_;
        };

        std::uint32_t size_ = 0;
        std::uint32_t capacity_ = 0;  // 0: at most one key, in one_
    };

    sgf::PropertyList properties_;
    ChildKeys children_;
    std::unique_ptr<SetupPoints> setup_;  // null when AB, AW and AE give no points
    NodeKey parent_{};                    // version 0: none
    std::uint32_t move_number_ = 0;
    // The move and the player to move, packed into three bytes (with the fields before
    // them, a node takes 72 bytes where optionals took 80): bits of state_, and the move's
    // point when it is no pass.
    static constexpr std::uint8_t HAS_MOVE = 1;
    static constexpr std::uint8_t MOVE_WHITE = 2;
    static constexpr std::uint8_t MOVE_PASS = 4;
    static constexpr std::uint8_t HAS_PLAYER = 8;
    static constexpr std::uint8_t PLAYER_WHITE = 16;

    void set_move(std::optional<Move> move);
    void set_player(std::optional<Color> player);

    Point move_point_{};
    std::uint8_t state_ = 0;
};

// Where a detached node was: its former parent and its place among the parent's children.
struct DetachedFrom {
    NodeKey parent;
    std::size_t position = 0;

    bool operator==(const DetachedFrom&) const = default;
};

class Game {
public:
    // A game of one root node with these properties and settings (see record.h for reading a
    // record and for a new game).
    Game(const GameSettings& settings, sgf::PropertyList root_properties);
    // Copies the tree and the settings; the caches of the copy start empty.
    Game(const Game& other);
    Game& operator=(const Game& other);
    Game(Game&&) noexcept;
    Game& operator=(Game&&) noexcept;
    ~Game();

    // ---- settings ----
    double komi() const { return settings_.komi; }

    std::uint32_t handicap() const { return settings_.handicap; }

    const Rules& rules() const { return settings_.rules; }

    std::uint8_t width() const { return settings_.width; }

    std::uint8_t height() const { return settings_.height; }

    const GameSettings& settings() const { return settings_; }

    // Analysis regions and exclusions: not part of the record.
    const std::vector<Region>& analysis_regions() const { return regions_; }

    const std::vector<Region>& analysis_exclusions() const { return exclusions_; }

    void set_analysis_regions(std::vector<Region> regions, std::vector<Region> exclusions);

    // ---- lookup ----
    NodeKey root() const { return root_; }

    // Whether the key names a stored node of this Game (attached or not). Never fatal.
    bool is_live(NodeKey key) const { return key.version == VERSION && key.index < nodes_.size(); }

    // The node; fatal on a stale key. The reference stays valid while the Game lives
    // (storing new nodes moves no node); edits of this node change what it shows. Inline:
    // a frame of a long record asks for every node of its line.
    const Node& entry(NodeKey key) const {
        check(key);
        return nodes_[key.index];
    }

    std::optional<Move> node_move(NodeKey key) const { return entry(key).move(); }

    // Every stored node, attached or not.
    std::size_t stored_count() const { return nodes_.size(); }

    // The colour to play at the node: the nearest PL, else the opposite of the nearest move,
    // else Black, or under a handicap of 2 or more White once the handicap stones are placed.
    Color to_play(NodeKey key) const;
    // Handicap stones Black still has to place at the node (0 below a handicap of 2, and once
    // the line has a move or a PL).
    std::uint32_t handicap_left(NodeKey key) const;

    // True when the node hangs under the root; false for a stale key.
    bool is_attached(NodeKey key) const;
    // The node when the key is live and attached; nullptr otherwise. Never fatal.
    const Node* attached_node(NodeKey key) const;
    // Attached nodes, root included (cached until the next tree edit).
    std::size_t node_count() const;

    // A number no other shape of any game's tree has had in this process: it changes with
    // every node inserted, attached or detached and every new root, and a new or copied game
    // takes its own. A reader that keeps what it made from the shape compares it, where
    // counting the attached nodes walks the tree after every edit.
    std::uint64_t shape_stamp() const { return shape_stamp_; }

    // Stored nodes (attached or not) with a BL or WL property, kept as properties are set:
    // while there are none, no node gives a side's time left, and a reader looking for the
    // nearest clock needs no walk up a long record.
    std::size_t time_left_nodes() const { return time_left_nodes_; }

    // The position after the node (works on detached nodes too). Records' illegal moves are
    // placed anyway and the node is marked forced.
    std::shared_ptr<const Board> position(NodeKey key) const;
    // The hashes of the positions of the node and all its ancestors.
    PositionHashes line_hashes(NodeKey key) const;
    // Whether the node's recorded move had to be forced when its position was built.
    bool is_forced(NodeKey key) const;

    // ---- lines and lists ----
    // The root, then each first child down to a node without children.
    std::vector<NodeKey> main_line() const;
    // The nodes from the top of the node's tree down to the node, top first.
    std::vector<NodeKey> path_to(NodeKey key) const;
    // The same path, shared: for the end of the path the Game keeps (the last one asked that
    // left it), the kept list itself, so that the frame's readers of one long line hold one
    // list between them instead of a copy each. Never changed once handed out.
    std::shared_ptr<const std::vector<NodeKey>> shared_path_to(NodeKey key) const;
    // Every attached node, a node before its children, children in order.
    std::vector<NodeKey> all_nodes() const;
    NodeKey line_end(NodeKey key) const;
    // line_end(via) when via is live, attached and is `from` or below it; else line_end(from).
    NodeKey line_end_via(NodeKey from, NodeKey via) const;
    // The child of `from` toward `target` when target is live, attached and strictly below;
    // else the first child; none without children.
    std::optional<NodeKey> step_toward(NodeKey from, NodeKey target) const;
    std::optional<NodeKey> first_child(NodeKey key) const;

    std::optional<NodeKey> parent(NodeKey key) const { return entry(key).parent(); }

    std::optional<NodeKey> next_sibling(NodeKey key) const;
    std::optional<NodeKey> previous_sibling(NodeKey key) const;
    // The node itself or the first node below along first children with two or more children.
    std::optional<NodeKey> next_fork(NodeKey key) const;
    // The nearest strict ancestor with two or more children.
    std::optional<NodeKey> previous_fork(NodeKey key) const;
    // The first node strictly below along first children with a C value.
    std::optional<NodeKey> next_commented(NodeKey key) const;
    // The nearest strict ancestor with a C value.
    std::optional<NodeKey> previous_commented(NodeKey key) const;
    // The node with that move number on the line through the node (the topmost of several
    // that share it when looking back).
    std::optional<NodeKey> node_at_move(NodeKey key, std::uint32_t number) const;
    // The node and every ancestor are first children.
    bool is_main_line(NodeKey key) const;
    // True when node is live and attached and top is node or one of its ancestors.
    bool contains_below(NodeKey node, NodeKey top) const;

    // ---- tree edits ----
    // Stores a new node under the parent at min(position, child count); returns its key.
    NodeKey insert_child(NodeKey parent, std::size_t position, sgf::PropertyList properties);
    // Puts a stored node without parent under the parent at min(position, child count). The
    // parent must not lie in the child's own subtree (fatal: it would make a cycle).
    void attach_child(NodeKey parent, std::size_t position, NodeKey child);
    // Takes the node out of its parent's children (it stays stored with its subtree). Fatal
    // when the node has no parent.
    DetachedFrom detach(NodeKey key);
    // Replaces the node's properties and refreshes its subtree. On the root, the settings are
    // read again from the new properties (kept when a side is over 25).
    void set_properties(NodeKey key, sgf::PropertyList properties);
    // Recomputes the derived fields of the node and its whole subtree.
    void refresh_node(NodeKey key);
    // Drops the cached positions and forced marks of the node and below, and the superko set.
    void forget_positions(NodeKey key);
    // Makes a stored node without parent the root; the former root stays stored, detached.
    void replace_root(NodeKey key);

private:
    struct Caches;

    void check(NodeKey key) const { MORIV_ASSERT(is_live(key)); }

    Node& node_mut(NodeKey key) {
        check(key);
        return nodes_[key.index];
    }

    NodeKey key_of(std::uint32_t index) const { return NodeKey{index, VERSION}; }

    // The derived fields of one node, from its properties and its parent's move number.
    void refresh_one(std::uint32_t index, std::uint32_t parent_number);
    void discard_node_count();
    void discard_kept_path();

    static constexpr std::uint32_t VERSION = 1;

    // Each node's parent and first child by slot, as the nodes hold them (NO_LINK: none): the
    // walks up and down a line of a hundred thousand moves read one plain array, where each
    // step through the nodes finds a chunk and a node of 72 bytes.
    static constexpr std::uint32_t NO_LINK = 0xffffffffU;

    struct Link {
        std::uint32_t parent = NO_LINK;
        std::uint32_t first_child = NO_LINK;
    };

    void relink(std::uint32_t index);

    ChunkStore<Node> nodes_;  // storing a node moves no other node
    std::vector<Link> links_;
    std::vector<Region> regions_;
    std::vector<Region> exclusions_;
    NodeKey root_{};
    GameSettings settings_;
    std::unique_ptr<Caches> caches_;
    std::uint64_t shape_stamp_ = 0;
    std::size_t time_left_nodes_ = 0;
};

}  // namespace moriv::game

template <>
struct std::hash<moriv::game::NodeKey> {
    std::size_t operator()(const moriv::game::NodeKey& k) const noexcept {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(k.version) << 32) | k.index);
    }
};
