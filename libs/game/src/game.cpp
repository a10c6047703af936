#include "moriv/game/game.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "moriv/base/assert.h"
#include "moriv/base/guarded.h"
#include "moriv/sgf/values.h"

#include "node_step.h"

namespace moriv::game {

// ---- setup ----

namespace {

std::vector<Point> points_of(const sgf::PropertyList& props,
                             std::string_view id,
                             std::uint8_t width,
                             std::uint8_t height) {
    std::vector<Point> out;
    const sgf::ValueList* values = sgf::node_values(props, id);
    if (values == nullptr || values->empty())
        return out;
    for (sgf::Point p : sgf::parse_points(*values, width, height))
        out.push_back(Point{p.x, p.y});
    return out;
}

std::optional<Color> player_of(const sgf::PropertyList& props) {
    auto pl = sgf::node_first(props, "PL");
    if (!pl)
        return std::nullopt;
    auto c = sgf::parse_color(*pl);
    if (!c)
        return std::nullopt;
    return *c == sgf::Color::Black ? Color::Black : Color::White;
}

std::optional<Move> move_of(const sgf::PropertyList& props,
                            std::uint8_t width,
                            std::uint8_t height) {
    auto read = [&](std::string_view id, Color c) -> std::optional<Move> {
        auto value = sgf::node_first(props, id);
        if (!value)
            return std::nullopt;
        auto mv = sgf::parse_move_value(*value, width, height);
        if (!mv)
            return std::nullopt;
        if (mv->pass)
            return Move{c, Vertex::pass()};
        return Move{c, Vertex::at(Point{mv->point.x, mv->point.y})};
    };
    if (sgf::node_has(props, "B"))
        return read("B", Color::Black);
    if (sgf::node_has(props, "W"))
        return read("W", Color::White);
    return std::nullopt;
}

}  // namespace

NodeSetup read_setup(const sgf::PropertyList& properties, std::uint8_t width, std::uint8_t height) {
    NodeSetup out;
    out.black = points_of(properties, "AB", width, height);
    out.white = points_of(properties, "AW", width, height);
    out.cleared = points_of(properties, "AE", width, height);
    out.player = player_of(properties);
    return out;
}

// ---- Node ----

// A Game holds one Node per record node; large records keep a million of them.
static_assert(sizeof(void*) != 8 || sizeof(Node) <= 72);

Node::Node(const Node& other)
    : properties_(other.properties_),
      children_(other.children_),
      setup_(other.setup_ ? std::make_unique<SetupPoints>(*other.setup_) : nullptr),
      parent_(other.parent_),
      move_number_(other.move_number_),
      move_point_(other.move_point_),
      state_(other.state_) {}

void Node::set_move(std::optional<Move> move) {
    state_ = static_cast<std::uint8_t>(state_ & ~(HAS_MOVE | MOVE_WHITE | MOVE_PASS));
    move_point_ = Point{};
    if (!move)
        return;
    state_ |= HAS_MOVE;
    if (move->color == Color::White)
        state_ |= MOVE_WHITE;
    if (const std::optional<Point> p = move->point())
        move_point_ = *p;
    else
        state_ |= MOVE_PASS;
}

void Node::set_player(std::optional<Color> player) {
    state_ = static_cast<std::uint8_t>(state_ & ~(HAS_PLAYER | PLAYER_WHITE));
    if (!player)
        return;
    state_ |= HAS_PLAYER;
    if (*player == Color::White)
        state_ |= PLAYER_WHITE;
}

Node& Node::operator=(const Node& other) {
    if (this != &other) {
        Node copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Node::ChildKeys::insert(std::size_t position, NodeKey key) {
    MORIV_ASSERT(position <= size_);
    if (size_ == 0 && capacity_ == 0) {
        one_ = key;
        size_ = 1;
        return;
    }
    if (capacity_ == 0 || size_ == capacity_) {
        std::uint32_t fresh_capacity = capacity_ == 0 ? 4 : capacity_ * 2;
        auto* fresh = new NodeKey[fresh_capacity];
        std::span<const NodeKey> old = view();
        std::copy(old.begin(), old.end(), fresh);
        release();
        heap_ = fresh;
        capacity_ = fresh_capacity;
        size_ = static_cast<std::uint32_t>(old.size());
    }
    std::copy_backward(heap_ + position, heap_ + size_, heap_ + size_ + 1);
    heap_[position] = key;
    ++size_;
}

void Node::ChildKeys::erase(std::size_t position) {
    MORIV_ASSERT(position < size_);
    if (capacity_ == 0) {
        one_ = NodeKey{};
        size_ = 0;
        return;
    }
    std::copy(heap_ + position + 1, heap_ + size_, heap_ + position);
    --size_;
}

void Node::ChildKeys::assign(std::span<const NodeKey> keys) {
    release();
    if (keys.size() <= 1) {
        one_ = keys.empty() ? NodeKey{} : keys.front();
        size_ = static_cast<std::uint32_t>(keys.size());
        capacity_ = 0;
        return;
    }
    heap_ = new NodeKey[keys.size()];
    std::copy(keys.begin(), keys.end(), heap_);
    size_ = static_cast<std::uint32_t>(keys.size());
    capacity_ = size_;
}

void Node::ChildKeys::take(ChildKeys& other) noexcept {
    size_ = other.size_;
    capacity_ = other.capacity_;
    if (capacity_ == 0) {
        one_ = other.one_;
    } else {
        heap_ = other.heap_;
    }
    other.capacity_ = 0;
    other.size_ = 0;
    other.one_ = NodeKey{};
}

void Node::ChildKeys::release() noexcept {
    if (capacity_ != 0)
        delete[] heap_;
    capacity_ = 0;
    size_ = 0;
    one_ = NodeKey{};
}

// ---- caches ----

// The caches, each behind its own lock. Lock order, always: superko, positions.
//
// Positions: a board is kept at every KEEP_EVERY-th node down a line (counted from the top of
// the node's tree) and at the last RECENT nodes asked for; any other node's position is built
// again from the nearest kept board above it, at most KEEP_EVERY - 1 steps away. A line of a
// million moves so keeps some thirty thousand boards instead of a million. What a built
// position leaves besides its board, its hash and its forced mark, is kept for every node
// (line_hashes and is_forced read them), and with them the node's depth below its top.
struct Game::Caches {
    struct Superko {
        PositionHashes hashes;
        std::optional<std::uint32_t> node;  // the node the set was last extended to
    };

    static constexpr std::uint32_t KEEP_EVERY = 32;
    static constexpr std::size_t RECENT = 64;

    static constexpr std::uint8_t BUILT = 1;   // the position was built: hash and depth hold
    static constexpr std::uint8_t FORCED = 2;  // its move had to be forced

    struct Built {
        std::uint64_t hash = 0;
        std::uint32_t depth = 0;  // steps below the top of the node's tree
        std::uint8_t flags = 0;
    };

    struct Positions {
        std::vector<Built> built;  // by slot index
        std::unordered_map<std::uint32_t, std::shared_ptr<const Board>> boards;
        std::deque<std::uint32_t>
            recent;  // kept boards off the every-KEEP_EVERY grid, oldest first

        bool is_built(std::uint32_t index) const {
            return index < built.size() && (built[index].flags & BUILT) != 0;
        }
    };

    // The last path asked for, root first, and each of its nodes' place on it by slot index
    // (place + 1; 0: not on it). A long record's frames ask for the path to the same node, or
    // to one near it, many times: a node on the kept path, or one whose ancestors meet it, is
    // answered from it without walking the whole line again, and the path's end is answered
    // with the kept list itself. Only the edits that move an existing node (attach, detach, a
    // new root) make it stale; a node inserted changes no existing node's ancestors. The list
    // is never changed once made: a reader may hold it while another path is kept.
    struct Path {
        std::shared_ptr<const std::vector<NodeKey>> nodes;
        std::vector<std::uint32_t> place;

        std::size_t size() const { return nodes ? nodes->size() : 0; }

        std::optional<std::size_t> place_of(NodeKey key) const {
            if (key.index >= place.size() || place[key.index] == 0)
                return std::nullopt;
            const std::size_t at = place[key.index] - 1;
            if (at >= size() || (*nodes)[at] != key)
                return std::nullopt;
            return at;
        }

        // Keeps `line`, whose first `common` nodes are the kept path's first.
        void keep(std::shared_ptr<const std::vector<NodeKey>> line, std::size_t common) {
            if (nodes) {
                for (std::size_t i = common; i < nodes->size(); ++i)
                    place[(*nodes)[i].index] = 0;
            }
            const std::vector<NodeKey>& fresh = *line;
            std::uint32_t* const to = place.data();
            for (std::size_t i = common; i < fresh.size(); ++i)
                to[fresh[i].index] = static_cast<std::uint32_t>(i + 1);
            nodes = std::move(line);
        }

        void clear() {
            if (nodes) {
                for (const NodeKey k : *nodes)
                    place[k.index] = 0;
            }
            nodes.reset();
        }
    };

    Guarded<Superko> superko;
    Guarded<Positions> positions;
    Guarded<Path> path;

    // Computed on first request; NOT_COUNTED after each tree edit.
    static constexpr std::size_t NOT_COUNTED = SIZE_MAX;
    std::atomic<std::size_t> node_count{NOT_COUNTED};
};

// ---- Game ----

namespace {

// Shape stamps are drawn from one counter for every game, from any thread (a record is read
// off the UI thread).
std::uint64_t fresh_shape_stamp() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// 1 when the properties hold a BL or WL (readable or not), else 0: one pass over them, since
// every node a record stores is asked.
std::size_t holds_time_left(const sgf::PropertyList& props) {
    for (const sgf::Property& p : props) {
        const std::string_view id = p.identifier.view();
        if (id.size() == 2 && id[1] == 'L' && (id[0] == 'B' || id[0] == 'W'))
            return 1;
    }
    return 0;
}

}  // namespace

Game::Game(const GameSettings& settings, sgf::PropertyList root_properties)
    : settings_(settings), caches_(std::make_unique<Caches>()), shape_stamp_(fresh_shape_stamp()) {
    MORIV_ASSERT(settings.width <= MAX_BOARD_SIZE && settings.height <= MAX_BOARD_SIZE);
    nodes_.emplace_back();
    links_.emplace_back();
    nodes_.back().properties_ = std::move(root_properties);
    time_left_nodes_ = holds_time_left(nodes_.back().properties_);
    root_ = key_of(0);
    refresh_node(root_);
}

Game::Game(const Game& other)
    : nodes_(other.nodes_),
      links_(other.links_),
      regions_(other.regions_),
      exclusions_(other.exclusions_),
      root_(other.root_),
      settings_(other.settings_),
      caches_(std::make_unique<Caches>()),
      shape_stamp_(fresh_shape_stamp()),
      time_left_nodes_(other.time_left_nodes_) {}

Game& Game::operator=(const Game& other) {
    if (this != &other) {
        Game copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Game::Game(Game&&) noexcept = default;
Game& Game::operator=(Game&&) noexcept = default;

Game::~Game() = default;

void Game::set_analysis_regions(std::vector<Region> regions, std::vector<Region> exclusions) {
    regions_ = std::move(regions);
    exclusions_ = std::move(exclusions);
}

Color Game::to_play(NodeKey key) const {
    check(key);
    std::optional<NodeKey> at = key;
    while (at) {
        const Node& n = nodes_[at->index];
        if (const std::optional<Color> player = n.player_to_move())
            return *player;
        if (const std::optional<Move> move = n.move())
            return opponent(move->color);
        at = n.parent();
    }
    if (settings_.handicap < 2)
        return Color::Black;
    return handicap_left(key) == 0 ? Color::White : Color::Black;
}

std::uint32_t Game::handicap_left(NodeKey key) const {
    check(key);
    if (settings_.handicap < 2)
        return 0;
    for (std::optional<NodeKey> at = key; at; at = nodes_[at->index].parent()) {
        const Node& n = nodes_[at->index];
        if ((n.state_ & (Node::HAS_PLAYER | Node::HAS_MOVE)) != 0)
            return 0;
    }
    std::shared_ptr<const Board> board = position(key);
    std::uint32_t black = 0;
    for (std::uint8_t v : board->points()) {
        if (v == 2)
            return 0;
        if (v == 1)
            ++black;
    }
    return settings_.handicap > black ? settings_.handicap - black : 0;
}

bool Game::is_attached(NodeKey key) const {
    if (!is_live(key))
        return false;
    // Parent links always lead up to the top of the node's own tree; the kept path starts at
    // the root, so meeting it is reaching the root.
    auto kept = caches_->path.lock();
    NodeKey at = key;
    while (true) {
        if (at == root_ || kept->place_of(at))
            return true;
        const Node& n = nodes_[at.index];
        if (n.parent_.version == 0)
            return false;
        at = n.parent_;
    }
}

const Node* Game::attached_node(NodeKey key) const {
    if (!is_attached(key))
        return nullptr;
    return &nodes_[key.index];
}

std::size_t Game::node_count() const {
    std::size_t n = caches_->node_count.load(std::memory_order_acquire);
    if (n != Caches::NOT_COUNTED)
        return n;
    n = all_nodes().size();
    caches_->node_count.store(n, std::memory_order_release);
    return n;
}

void Game::discard_node_count() {
    caches_->node_count.store(Caches::NOT_COUNTED, std::memory_order_release);
    shape_stamp_ = fresh_shape_stamp();
}

void Game::discard_kept_path() {
    caches_->path.with([](Caches::Path& p) { p.clear(); });
}

// ---- positions ----

namespace {

const PositionHashes& empty_hashes() {
    static const PositionHashes NONE;
    return NONE;
}

}  // namespace

bool detail::apply_node(Board& board,
                        const Node& node,
                        const Rules& rules,
                        const PositionHashes& seen) {
    for (Point p : node.cleared_setup()) {
        board.put(p, 0);
        board.set_ko(std::nullopt);
    }
    for (Point p : node.black_setup())
        board = board::set_point(board, p, 1);
    for (Point p : node.white_setup())
        board = board::set_point(board, p, 2);
    const std::optional<Move> move = node.move();
    if (!move)
        return false;
    const std::optional<Point> p = move->point();
    if (!p) {
        board.set_ko(std::nullopt);
        return false;
    }
    auto played = board::play(board, move->color, *p, rules, seen);
    if (played) {
        board = std::move(*played);
        return false;
    }
    board = board::force_play(board, move->color, *p);
    return true;
}

std::shared_ptr<const Board> Game::position(NodeKey key) const {
    check(key);
    Caches& c = *caches_;
    std::vector<std::uint32_t> pending;  // nodes to build, requested node first
    std::shared_ptr<const Board> start;
    std::optional<std::uint32_t> start_node;
    std::uint32_t start_depth = 0;
    {
        auto positions = c.positions.lock();
        std::uint32_t at = key.index;
        while (true) {
            if (auto it = positions->boards.find(at); it != positions->boards.end()) {
                if (at == key.index)
                    return it->second;
                start = it->second;
                start_node = at;
                start_depth = positions->built[at].depth;
                break;
            }
            pending.push_back(at);
            const Node& n = nodes_[at];
            if (n.parent_.version == 0)
                break;
            at = n.parent_.index;
        }
    }

    auto superko = c.superko.lock();
    const bool use_superko = rules::uses_superko(settings_.rules);
    if (use_superko && !(start_node && superko->node == start_node)) {
        superko->hashes.clear();
        if (start_node) {
            auto positions = c.positions.lock();
            for (std::optional<std::uint32_t> at = start_node; at;) {
                MORIV_ASSERT(positions->is_built(*at));
                superko->hashes.insert(positions->built[*at].hash);
                const Node& n = nodes_[*at];
                at = n.parent_.version == 0 ? std::nullopt
                                            : std::optional<std::uint32_t>(n.parent_.index);
            }
        }
    }

    Board board = start ? *start : Board(settings_.width, settings_.height);
    std::shared_ptr<const Board> last;
    // The top of a tree is at depth 0; below a kept board, one more per step.
    std::uint32_t depth = start_node ? start_depth + 1 : 0;
    for (auto it = pending.rbegin(); it != pending.rend(); ++it, ++depth) {
        const std::uint32_t index = *it;
        const bool forced = detail::apply_node(board, nodes_[index], settings_.rules,
                                               use_superko ? superko->hashes : empty_hashes());
        const bool on_grid = depth % Caches::KEEP_EVERY == 0;
        const bool asked = index == key.index;
        std::shared_ptr<const Board> kept;
        if (on_grid || asked)
            kept = std::make_shared<const Board>(board);
        {
            auto positions = c.positions.lock();
            if (positions->built.size() < nodes_.size())
                positions->built.resize(nodes_.size());
            positions->built[index] = Caches::Built{
                board.hash(), depth,
                static_cast<std::uint8_t>(Caches::BUILT | (forced ? Caches::FORCED : 0))};
            if (kept) {
                positions->boards[index] = kept;
                if (!on_grid) {
                    positions->recent.push_back(index);
                    if (positions->recent.size() > Caches::RECENT) {
                        const std::uint32_t old = positions->recent.front();
                        positions->recent.pop_front();
                        if (positions->built[old].depth % Caches::KEEP_EVERY != 0)
                            positions->boards.erase(old);
                    }
                }
            }
        }
        if (asked)
            last = std::move(kept);
        if (use_superko)
            superko->hashes.insert(board.hash());
        superko->node = index;
    }
    return last;
}

PositionHashes Game::line_hashes(NodeKey key) const {
    (void)position(key);
    PositionHashes out;
    Caches& c = *caches_;
    auto positions = c.positions.lock();
    for (std::optional<NodeKey> at = key; at; at = nodes_[at->index].parent()) {
        // A concurrent edit could not have dropped these: edits are exclusive.
        MORIV_ASSERT(positions->is_built(at->index));
        out.insert(positions->built[at->index].hash);
    }
    return out;
}

bool Game::is_forced(NodeKey key) const {
    check(key);
    return caches_->positions.with([key](const Caches::Positions& p) {
        return p.is_built(key.index) && (p.built[key.index].flags & Caches::FORCED) != 0;
    });
}

void Game::forget_positions(NodeKey key) {
    check(key);
    Caches& c = *caches_;
    auto superko = c.superko.lock();
    auto positions = c.positions.lock();
    superko->hashes.clear();
    superko->node.reset();
    if (positions->built.empty())
        return;
    std::vector<NodeKey> work{key};
    while (!work.empty()) {
        NodeKey k = work.back();
        work.pop_back();
        if (k.index < positions->built.size())
            positions->built[k.index] = Caches::Built{};
        positions->boards.erase(k.index);
        for (NodeKey child : nodes_[k.index].children())
            work.push_back(child);
    }
    // A forgotten board leaves the recent list too: left there, its stale entry would later
    // evict the board built again in its slot.
    std::erase_if(positions->recent,
                  [&](std::uint32_t index) { return !positions->is_built(index); });
}

// ---- lines and lists ----

std::vector<NodeKey> Game::main_line() const {
    // Counted first, so that the list is made at its size and never moved as it grows.
    const Link* const links = links_.data();
    std::size_t count = 1;
    for (std::uint32_t at = links[root_.index].first_child; at != NO_LINK;
         at = links[at].first_child)
        ++count;
    std::vector<NodeKey> out;
    out.reserve(count);
    out.push_back(root_);
    for (std::uint32_t at = links[root_.index].first_child; at != NO_LINK;
         at = links[at].first_child)
        out.push_back(key_of(at));
    return out;
}

std::vector<NodeKey> Game::path_to(NodeKey key) const {
    return *shared_path_to(key);
}

std::shared_ptr<const std::vector<NodeKey>> Game::shared_path_to(NodeKey key) const {
    check(key);
    auto kept = caches_->path.lock();
    // Nodes stored since the last walk are on no path yet.
    if (kept->place.size() < nodes_.size())
        kept->place.resize(nodes_.size(), 0);
    // Up until the kept path is met (or the top of the node's tree is reached), counting.
    const Link* const links = links_.data();
    const std::uint32_t* const place = kept->place.data();
    std::size_t above = 0;
    std::uint32_t at = key.index;
    while (at != NO_LINK && place[at] == 0) {
        ++above;
        at = links[at].parent;
    }
    // The kept path's nodes down to the one met: place + 1 of them.
    const std::size_t common = at == NO_LINK ? 0 : place[at];
    MORIV_ASSERT(common <= kept->size());
    if (above == 0 && common == kept->size())
        return kept->nodes;
    auto line = std::make_shared<std::vector<NodeKey>>();
    line->reserve(common + above);
    if (common > 0)
        line->assign(kept->nodes->begin(),
                     kept->nodes->begin() + static_cast<std::ptrdiff_t>(common));
    line->resize(common + above);
    NodeKey* to = line->data() + common + above;
    for (std::uint32_t up = key.index; above > 0; --above, up = links[up].parent)
        *--to = key_of(up);
    // Keep the answer when it leaves the kept path (a new end, another variation): the next
    // frame asks for the same line again. A detached node's path does not start at the root
    // and is not kept; nor is a part of the kept path.
    if (line->size() > common && line->front() == root_) {
        kept->keep(line, common);
        return kept->nodes;
    }
    return line;
}

std::vector<NodeKey> Game::all_nodes() const {
    std::vector<NodeKey> out;
    std::vector<NodeKey> work{root_};
    while (!work.empty()) {
        NodeKey k = work.back();
        work.pop_back();
        out.push_back(k);
        std::span<const NodeKey> kids = nodes_[k.index].children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            work.push_back(*it);
    }
    return out;
}

NodeKey Game::line_end(NodeKey key) const {
    check(key);
    const Link* const links = links_.data();
    std::uint32_t at = key.index;
    for (std::uint32_t next = links[at].first_child; next != NO_LINK; next = links[at].first_child)
        at = next;
    return key_of(at);
}

NodeKey Game::line_end_via(NodeKey from, NodeKey via) const {
    check(from);
    if (contains_below(via, from))
        return line_end(via);
    return line_end(from);
}

std::optional<NodeKey> Game::step_toward(NodeKey from, NodeKey target) const {
    check(from);
    if (target != from && contains_below(target, from)) {
        NodeKey at = target;
        while (nodes_[at.index].parent_ != from)
            at = nodes_[at.index].parent_;
        return at;
    }
    return first_child(from);
}

std::optional<NodeKey> Game::first_child(NodeKey key) const {
    std::span<const NodeKey> kids = entry(key).children();
    if (kids.empty())
        return std::nullopt;
    return kids.front();
}

namespace {

// The place of a node among its parent's children.
std::size_t place_in(std::span<const NodeKey> kids, NodeKey key) {
    auto it = std::find(kids.begin(), kids.end(), key);
    MORIV_ASSERT(it != kids.end());
    return static_cast<std::size_t>(it - kids.begin());
}

}  // namespace

std::optional<NodeKey> Game::next_sibling(NodeKey key) const {
    auto p = entry(key).parent();
    if (!p)
        return std::nullopt;
    std::span<const NodeKey> kids = nodes_[p->index].children();
    std::size_t i = place_in(kids, key);
    if (i + 1 >= kids.size())
        return std::nullopt;
    return kids[i + 1];
}

std::optional<NodeKey> Game::previous_sibling(NodeKey key) const {
    auto p = entry(key).parent();
    if (!p)
        return std::nullopt;
    std::span<const NodeKey> kids = nodes_[p->index].children();
    std::size_t i = place_in(kids, key);
    if (i == 0)
        return std::nullopt;
    return kids[i - 1];
}

std::optional<NodeKey> Game::next_fork(NodeKey key) const {
    check(key);
    NodeKey at = key;
    while (true) {
        std::span<const NodeKey> kids = nodes_[at.index].children();
        if (kids.size() > 1)
            return at;
        if (kids.empty())
            return std::nullopt;
        at = kids.front();
    }
}

std::optional<NodeKey> Game::previous_fork(NodeKey key) const {
    for (auto at = entry(key).parent(); at; at = nodes_[at->index].parent()) {
        if (nodes_[at->index].children().size() > 1)
            return at;
    }
    return std::nullopt;
}

namespace {

bool has_comment(const Node& n) {
    return sgf::node_first(n.properties(), "C").has_value();
}

}  // namespace

std::optional<NodeKey> Game::next_commented(NodeKey key) const {
    check(key);
    NodeKey at = key;
    while (true) {
        std::span<const NodeKey> kids = nodes_[at.index].children();
        if (kids.empty())
            return std::nullopt;
        at = kids.front();
        if (has_comment(nodes_[at.index]))
            return at;
    }
}

std::optional<NodeKey> Game::previous_commented(NodeKey key) const {
    for (auto at = entry(key).parent(); at; at = nodes_[at->index].parent()) {
        if (has_comment(nodes_[at->index]))
            return at;
    }
    return std::nullopt;
}

std::optional<NodeKey> Game::node_at_move(NodeKey key, std::uint32_t number) const {
    check(key);
    if (nodes_[key.index].move_number_ < number) {
        NodeKey at = key;
        while (true) {
            std::span<const NodeKey> kids = nodes_[at.index].children();
            if (kids.empty())
                return std::nullopt;
            at = kids.front();
            if (nodes_[at.index].move_number_ >= number)
                return at;
        }
    }
    std::optional<NodeKey> at = key;
    while (at && nodes_[at->index].move_number_ > number)
        at = nodes_[at->index].parent();
    if (!at)
        return std::nullopt;
    while (true) {
        auto p = nodes_[at->index].parent();
        if (!p || nodes_[p->index].move_number_ != number)
            return at;
        at = p;
    }
}

bool Game::is_main_line(NodeKey key) const {
    check(key);
    NodeKey at = key;
    while (true) {
        auto p = nodes_[at.index].parent();
        if (!p)
            return true;
        if (nodes_[p->index].children().front() != at)
            return false;
        at = *p;
    }
}

bool Game::contains_below(NodeKey node, NodeKey top) const {
    if (!is_live(node))
        return false;
    // Up from the node until the kept path (or the top of the node's tree): every ancestor of
    // a node on the kept path is on it above that node.
    auto kept = caches_->path.lock();
    const std::optional<std::size_t> top_place = kept->place_of(top);
    bool passed = false;
    NodeKey at = node;
    while (true) {
        passed = passed || at == top;
        if (const auto place = kept->place_of(at))
            return passed || (top_place && *top_place <= *place);
        if (at == root_)
            return passed;
        const Node& n = nodes_[at.index];
        if (n.parent_.version == 0)
            return false;
        at = n.parent_;
    }
}

// ---- tree edits ----

NodeKey Game::insert_child(NodeKey parent, std::size_t position, sgf::PropertyList properties) {
    check(parent);
    MORIV_ASSERT(nodes_.size() < UINT32_MAX);
    const NodeKey key = key_of(static_cast<std::uint32_t>(nodes_.size()));
    nodes_.emplace_back();
    links_.push_back(Link{parent.index, NO_LINK});
    Node& n = nodes_.back();
    n.properties_ = std::move(properties);
    time_left_nodes_ += holds_time_left(n.properties_);
    n.parent_ = parent;
    Node& p = nodes_[parent.index];
    p.children_.insert(std::min(position, p.children().size()), key);
    relink(parent.index);
    // A new node has no children yet: only its own fields need computing.
    refresh_one(key.index, p.move_number_);
    discard_node_count();
    return key;
}

void Game::attach_child(NodeKey parent, std::size_t position, NodeKey child) {
    check(parent);
    Node& c = node_mut(child);
    MORIV_ASSERT(c.parent_.version == 0 && child != root_);
    // A node put under its own subtree would make a cycle that every upward walk loops on.
    for (std::optional<NodeKey> at = parent; at; at = nodes_[at->index].parent()) {
        MORIV_ASSERT(*at != child);
    }
    c.parent_ = parent;
    Node& p = nodes_[parent.index];
    p.children_.insert(std::min(position, p.children().size()), child);
    links_[child.index].parent = parent.index;
    relink(parent.index);
    forget_positions(child);
    refresh_node(child);
    discard_kept_path();
    discard_node_count();
}

DetachedFrom Game::detach(NodeKey key) {
    Node& n = node_mut(key);
    MORIV_ASSERT(n.parent_.version != 0);
    const NodeKey parent = n.parent_;
    Node& p = nodes_[parent.index];
    const std::size_t position = place_in(p.children(), key);
    p.children_.erase(position);
    relink(parent.index);
    forget_positions(key);
    n.parent_ = NodeKey{};
    links_[key.index].parent = NO_LINK;
    discard_kept_path();
    discard_node_count();
    return DetachedFrom{parent, position};
}

void Game::set_properties(NodeKey key, sgf::PropertyList properties) {
    Node& n = node_mut(key);
    time_left_nodes_ -= holds_time_left(n.properties_);
    n.properties_ = std::move(properties);
    time_left_nodes_ += holds_time_left(n.properties_);
    if (key == root_) {
        if (auto s = root_settings(n.properties_))
            settings_ = *s;
    }
    forget_positions(key);
    refresh_node(key);
}

void Game::refresh_one(std::uint32_t index, std::uint32_t parent_number) {
    const std::uint8_t w = settings_.width;
    const std::uint8_t h = settings_.height;
    Node& n = nodes_[index];
    const sgf::PropertyList& props = n.properties_;
    const bool has_move = sgf::node_has(props, "B") || sgf::node_has(props, "W");
    n.move_number_ = has_move ? parent_number + 1 : parent_number;
    n.set_move(has_move ? move_of(props, w, h) : std::nullopt);
    n.set_player(player_of(props));
    std::vector<Point> black = points_of(props, "AB", w, h);
    std::vector<Point> white = points_of(props, "AW", w, h);
    std::vector<Point> cleared = points_of(props, "AE", w, h);
    if (black.empty() && white.empty() && cleared.empty()) {
        n.setup_.reset();
    } else {
        n.setup_ = std::make_unique<Node::SetupPoints>(
            Node::SetupPoints{std::move(black), std::move(white), std::move(cleared)});
    }
}

void Game::refresh_node(NodeKey key) {
    check(key);
    const Node& top = nodes_[key.index];
    std::uint32_t parent_number =
        top.parent_.version == 0 ? 0 : nodes_[top.parent_.index].move_number_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> work{{key.index, parent_number}};
    while (!work.empty()) {
        auto [index, number] = work.back();
        work.pop_back();
        refresh_one(index, number);
        const Node& n = nodes_[index];
        for (NodeKey child : n.children())
            work.emplace_back(child.index, n.move_number_);
    }
}

void Game::relink(std::uint32_t index) {
    const std::span<const NodeKey> kids = nodes_[index].children();
    links_[index].first_child = kids.empty() ? NO_LINK : kids.front().index;
}

void Game::replace_root(NodeKey key) {
    Node& n = node_mut(key);
    MORIV_ASSERT(n.parent_.version == 0);
    root_ = key;
    discard_kept_path();
    discard_node_count();
}

}  // namespace moriv::game
