#pragma once
// SGF trees: SgfNode and Property, their compact storage, and the accessors that read and edit
// them.
//
// Layout, chosen for records of hundreds of thousands of nodes:
//   Identifier   8 bytes; up to 7 bytes of text inline, longer texts in one shared,
//                reference-counted block (copying never copies the text).
//   ValueList   16 bytes; one value of up to 14 bytes inline (B[aa], W[], KM[6.5]),
//                otherwise all values of the property in one heap block.
//   Property    24 bytes: identifier, values.
//   PropertyList 32 bytes: a vector of Property with room for one property inline.
//   ChildList    8 bytes: one word, the address of the children's array (a lone child,
//                the usual case, is a block of one node with no header).
//   SgfNode     40 bytes. A plain move node (one short property, one child) costs one
//                block: the 40 bytes of its parent's lone child.
//
// Trees built under a pool scope (the reader's) take these blocks from large shared slabs
// instead of the heap (src/node_pool.h); a container remembers where its block came from,
// so nodes of both kinds mix freely.
//
// Copying, comparing and releasing a tree never recurse: a main line of N moves is a
// chain N nodes deep. Copying an SgfNode copies its whole subtree.
//
// Thread contract: values; no shared mutable state. Long identifiers share an immutable
// block whose count is atomic, so copies may live on different threads.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace moriv::sgf {

namespace detail {
struct NodeFill;  // the reader's way of filling nodes in place (src/node_fill.h)

// The shared text of a long identifier.
struct LongIdentifier {
    std::atomic<std::uint32_t> refs;
    std::uint32_t size;

    // followed by `size` bytes of text
    const char* text() const noexcept { return reinterpret_cast<const char*>(this + 1); }
};

// The heap form of a ValueList: counts, then the end offset of each value, then the text.
struct ValueBlock {
    std::uint32_t count;
    std::uint32_t count_capacity;
    std::uint32_t bytes;
    std::uint32_t bytes_capacity;

    std::uint32_t* ends() noexcept { return reinterpret_cast<std::uint32_t*>(this + 1); }

    const std::uint32_t* ends() const noexcept {
        return reinterpret_cast<const std::uint32_t*>(this + 1);
    }

    char* text() noexcept { return reinterpret_cast<char*>(ends() + count_capacity); }

    const char* text() const noexcept {
        return reinterpret_cast<const char*>(ends() + count_capacity);
    }
};

// The bytes the pools of every thread hold now in slabs with blocks alive. Their slabs are
// mapped from the system, not taken with operator new, so a count of the heap's blocks (a
// benchmark's) adds this.
std::size_t pool_bytes_held() noexcept;
// Gives back to the system the released slabs kept for the next reads: a measure of what a
// read makes resident starts from none.
void pool_release_kept() noexcept;
// How many helper threads large reads have started to fault their slabs in ahead, in the
// process so far; and whether this build has such helpers at all (it has none where the slabs
// come from the heap, as under AddressSanitizer).
std::size_t pool_helpers_started() noexcept;
bool pool_has_helpers() noexcept;
}  // namespace detail

// A property identifier: immutable text compared byte for byte, case-sensitively.
class Identifier {
public:
    Identifier() noexcept { set_inline_empty(); }

    Identifier(std::string_view text) {  // NOLINT: implicit on purpose ("B", "AB")
        if (text.size() <= INLINE_CAPACITY) [[likely]] {
            // Built in a register: identifiers are one or two letters nearly always.
            std::uint64_t word = (text.size() << 1) | 1u;
            for (std::size_t i = 0; i < text.size(); ++i) {
                word |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * (i + 1));
            }
            std::memcpy(bytes_, &word, sizeof bytes_);
        } else {
            make_long(text);
        }
    }

    Identifier(const char* text) : Identifier(std::string_view(text)) {}  // NOLINT

    Identifier(const std::string& text) : Identifier(std::string_view(text)) {}  // NOLINT

    Identifier(const Identifier& other) noexcept;

    // Moves are inline: the reader moves every identifier it makes into its property.
    Identifier(Identifier&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.set_inline_empty();
    }

    Identifier& operator=(const Identifier& other) noexcept;

    Identifier& operator=(Identifier&& other) noexcept {
        if (this != &other) {
            if (!is_inline()) {
                release();
            }
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
            other.set_inline_empty();
        }
        return *this;
    }

    ~Identifier() {
        if (!is_inline()) {
            release();
        }
    }

    std::string_view view() const noexcept {
        if (is_inline()) {
            return {reinterpret_cast<const char*>(bytes_ + 1),
                    static_cast<std::size_t>(bytes_[0] >> 1)};
        }
        const detail::LongIdentifier* block = long_block();
        return {block->text(), block->size};
    }

    std::string str() const { return std::string(view()); }

    std::size_t size() const noexcept { return view().size(); }

    bool empty() const noexcept { return size() == 0; }

    friend bool operator==(const Identifier& a, const Identifier& b) noexcept {
        if (a.is_inline() && b.is_inline()) {
            return std::memcmp(a.bytes_, b.bytes_, sizeof a.bytes_) == 0;
        }
        return a.view() == b.view();
    }

    friend bool operator==(const Identifier& a, std::string_view b) noexcept {
        return a.view() == b;
    }

    friend bool operator==(const Identifier& a, const char* b) noexcept {
        return a.view() == std::string_view(b);
    }

    friend bool operator==(const Identifier& a, const std::string& b) noexcept {
        return a.view() == std::string_view(b);
    }

    friend auto operator<=>(const Identifier& a, const Identifier& b) noexcept {
        return a.view() <=> b.view();
    }

    // Longest text held inside the identifier itself.
    static constexpr std::size_t INLINE_CAPACITY = 7;

private:
    // Inline form: byte 0 holds (size << 1) | 1, bytes 1..7 the text, zero-padded, so two
    // inline identifiers compare as 8 bytes. Long form: the bytes hold a pointer to a
    // LongIdentifier; its alignment keeps bit 0 of byte 0 clear (little-endian targets).
    bool is_inline() const noexcept { return (bytes_[0] & 1u) != 0; }

    void set_inline_empty() noexcept {
        std::memset(bytes_, 0, sizeof bytes_);
        bytes_[0] = 1;
    }

    const detail::LongIdentifier* long_block() const noexcept {
        const detail::LongIdentifier* block = nullptr;
        // The pointer's own bytes are what the identifier keeps.
        std::memcpy(&block, bytes_, sizeof block);  // NOLINT(bugprone-sizeof-expression)
        return block;
    }

    friend struct detail::NodeFill;

    void make_long(std::string_view text);
    void release() noexcept;

    alignas(8) unsigned char bytes_[8];
};

// The values of one property, in order: UTF-8 texts with escapes already resolved.
// Values are read as std::string_view; a view stays valid until the list is changed or
// released.
class ValueList {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;

        const_iterator(const ValueList* list, std::size_t index) : list_(list), index_(index) {}

        std::string_view operator*() const { return (*list_)[index_]; }

        std::string_view operator[](difference_type n) const {
            return (*list_)[static_cast<std::size_t>(static_cast<difference_type>(index_) + n)];
        }

        const_iterator& operator++() {
            ++index_;
            return *this;
        }

        const_iterator operator++(int) {
            const_iterator old = *this;
            ++index_;
            return old;
        }

        const_iterator& operator--() {
            --index_;
            return *this;
        }

        const_iterator operator--(int) {
            const_iterator old = *this;
            --index_;
            return old;
        }

        const_iterator& operator+=(difference_type n) {
            index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
            return *this;
        }

        const_iterator& operator-=(difference_type n) { return *this += -n; }

        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }

        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }

        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }

        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }

        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }

        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.index_ <=> b.index_;
        }

    private:
        const ValueList* list_ = nullptr;
        std::size_t index_ = 0;
    };

    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    ValueList() noexcept { set_empty(); }

    ValueList(std::initializer_list<std::string_view> values);  // NOLINT: implicit
    ValueList(const std::vector<std::string>& values);          // NOLINT: implicit
    ValueList(const std::vector<std::string_view>& values);     // NOLINT: implicit

    // From any sequence of texts (elements convertible to std::string_view).
    template <typename It>

    requires(!std::is_convertible_v<It, std::string_view>) ValueList(It first, It last) {
        set_empty();
        std::size_t count = 0;
        std::size_t bytes = 0;
        for (It it = first; it != last; ++it) {
            ++count;
            bytes += std::string_view(*it).size();
        }
        reserve(count, bytes);
        for (It it = first; it != last; ++it) {
            push_back(std::string_view(*it));
        }
    }

    ValueList(const ValueList& other);

    ValueList(ValueList&& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        other.set_empty();
    }

    ValueList& operator=(const ValueList& other);
    ValueList& operator=(ValueList&& other) noexcept;

    ~ValueList() {
        if (has_block()) {
            release();
        }
    }

    std::size_t size() const noexcept {
        switch (tag()) {
            case TAG_EMPTY:
                return 0;
            case TAG_INLINE:
                return 1;
            default:
                return block()->count;
        }
    }

    bool empty() const noexcept { return size() == 0; }

    // The value at `index` (index < size(); checked: a bad index stops the program).
    std::string_view operator[](std::size_t index) const noexcept {
        if (tag() == TAG_INLINE) {
            check_index(index, 1);
            return {reinterpret_cast<const char*>(raw_), raw_[INLINE_SIZE_BYTE]};
        }
        const detail::ValueBlock* b = block();
        check_index(index, tag() == TAG_EMPTY ? 0 : b->count);
        const std::uint32_t* ends = b->ends();
        const std::uint32_t begin = index == 0 ? 0 : ends[index - 1];
        return {b->text() + begin, ends[index] - begin};
    }

    std::string_view front() const noexcept { return (*this)[0]; }

    std::string_view back() const noexcept { return (*this)[size() - 1]; }

    const_iterator begin() const noexcept { return {this, 0}; }

    const_iterator end() const noexcept { return {this, size()}; }

    void push_back(std::string_view value) {
        if (tag() == TAG_EMPTY && value.size() <= INLINE_CAPACITY) [[likely]] {
            // The common case, one short value: no storage to share with `value`.
            put_inline(value);
            return;
        }
        push_back_slow(value);
    }

    // Replaces the value at `index` (index < size()).
    void set(std::size_t index, std::string_view value);
    // Removes the value at `index` (index < size()); later values move up.
    void erase(std::size_t index);

    void clear() noexcept {
        release();
        set_empty();
    }

    // Makes room for `count` values holding `bytes` bytes of text in all.
    void reserve(std::size_t count, std::size_t bytes);
    // The bytes of text of all values together.
    std::size_t text_bytes() const noexcept;
    std::vector<std::string> to_strings() const;

    friend bool operator==(const ValueList& a, const ValueList& b) noexcept;

    // Longest single value held inside the list itself.
    static constexpr std::size_t INLINE_CAPACITY = 14;

private:
    friend struct detail::NodeFill;

    static constexpr unsigned char TAG_EMPTY = 0;
    static constexpr unsigned char TAG_INLINE = 1;
    static constexpr unsigned char TAG_HEAP = 2;
    static constexpr unsigned char TAG_POOL = 3;  // a ValueBlock from a pool slab
    static constexpr std::size_t INLINE_SIZE_BYTE = 14;
    static constexpr std::size_t TAG_BYTE = 15;

    unsigned char tag() const noexcept { return raw_[TAG_BYTE]; }

    // Makes the list hold the one value `value` (at most INLINE_CAPACITY bytes) inline,
    // whatever it held: the two words are built in registers and stored whole (byte stores
    // followed by a wide load would stall).
    void put_inline(std::string_view value) noexcept {
        std::uint64_t low = 0;
        std::uint64_t high =
            (std::uint64_t{TAG_INLINE} << 56) | (std::uint64_t{value.size()} << 48);
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::uint64_t byte = static_cast<unsigned char>(value[i]);
            if (i < 8) {
                low |= byte << (8 * i);
            } else {
                high |= byte << (8 * (i - 8));
            }
        }
        std::memcpy(raw_, &low, 8);
        std::memcpy(raw_ + 8, &high, 8);
    }

    bool has_block() const noexcept { return tag() >= TAG_HEAP; }

    void set_empty() noexcept {
        std::memset(raw_, 0, sizeof raw_);
        raw_[TAG_BYTE] = TAG_EMPTY;
    }

    detail::ValueBlock* block() const noexcept {
        detail::ValueBlock* b = nullptr;
        // The pointer's own bytes are what the list keeps.
        std::memcpy(&b, raw_, sizeof b);  // NOLINT(bugprone-sizeof-expression)
        return b;
    }

    static void check_index(std::size_t index, std::size_t size) noexcept {
        if (index >= size) [[unlikely]] {
            bad_index();
        }
    }

    [[noreturn]] static void bad_index() noexcept;
    bool holds(std::string_view text) const noexcept;
    void push_back_slow(std::string_view value);
    void release() noexcept;
    void to_heap(std::size_t count, std::size_t bytes);

    alignas(8) unsigned char raw_[16];
};

// One property: an identifier and its values.
struct Property {
    Identifier identifier;
    ValueList values;

    bool operator==(const Property&) const = default;
};

// The properties of a node, in the order they were first added. A vector of Property with
// room for one property inside the list itself.
class PropertyList {
public:
    using value_type = Property;
    using iterator = Property*;
    using const_iterator = const Property*;
    using size_type = std::size_t;

    PropertyList() noexcept = default;
    PropertyList(std::initializer_list<Property> properties);  // NOLINT: implicit
    PropertyList(const std::vector<Property>& properties);     // NOLINT: implicit
    PropertyList(const PropertyList& other);
    PropertyList(PropertyList&& other) noexcept;
    PropertyList& operator=(const PropertyList& other);
    PropertyList& operator=(PropertyList&& other) noexcept;

    ~PropertyList() { destroy(); }

    std::size_t size() const noexcept { return size_; }

    bool empty() const noexcept { return size_ == 0; }

    std::size_t capacity() const noexcept { return is_inline() ? 1 : capacity_ & CAPACITY_MASK; }

    Property* data() noexcept { return is_inline() ? inline_ptr() : heap_; }

    const Property* data() const noexcept { return is_inline() ? inline_ptr() : heap_; }

    Property* begin() noexcept { return data(); }

    Property* end() noexcept { return data() + size_; }

    const Property* begin() const noexcept { return data(); }

    const Property* end() const noexcept { return data() + size_; }

    Property& operator[](std::size_t i) noexcept { return data()[i]; }

    const Property& operator[](std::size_t i) const noexcept { return data()[i]; }

    Property& front() noexcept { return data()[0]; }

    const Property& front() const noexcept { return data()[0]; }

    Property& back() noexcept { return data()[size_ - 1]; }

    const Property& back() const noexcept { return data()[size_ - 1]; }

    void reserve(std::size_t count);

    void push_back(const Property& property) { emplace_back(property); }

    void push_back(Property&& property) { emplace_back(std::move(property)); }

    template <typename... Args>
    Property& emplace_back(Args&&... args) {
        if (size_ == capacity()) [[unlikely]] {
            // The arguments may refer into this list: build the property before it moves.
            Property fresh{std::forward<Args>(args)...};
            grow(size_ + 1);
            Property* slot = new (data() + size_) Property(std::move(fresh));
            ++size_;
            return *slot;
        }
        Property* slot = new (data() + size_) Property{std::forward<Args>(args)...};
        ++size_;
        return *slot;
    }

    // Inserts before `pos`; returns the new element.
    Property* insert(const Property* pos, Property property);
    // Removes the element at `pos`; later ones move up. Returns the element after it.
    Property* erase(const Property* pos);
    void pop_back() noexcept;
    void clear() noexcept;

    friend bool operator==(const PropertyList& a, const PropertyList& b) noexcept;

private:
    friend struct detail::NodeFill;

    // The top bit of capacity_ marks a block from a pool slab.
    static constexpr std::uint32_t POOLED = 0x80000000u;
    static constexpr std::uint32_t CAPACITY_MASK = 0x7fffffffu;

    bool is_inline() const noexcept { return (capacity_ & CAPACITY_MASK) == 0; }

    Property* inline_ptr() noexcept { return reinterpret_cast<Property*>(inline_); }

    const Property* inline_ptr() const noexcept {
        return reinterpret_cast<const Property*>(inline_);
    }

    void grow(std::size_t min_capacity);
    void destroy() noexcept;

    // capacity 0: the list holds at most one property, in inline_.
    union {
        Property* heap_;
        alignas(Property) unsigned char inline_[sizeof(Property)];
    };

    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

struct SgfNode;

namespace detail {
struct ChildAppend;  // the reader's way of adding a first child (src/child_append.h)
}  // namespace detail

// The children of a node: the first continues the main line, the others are variations.
// A vector of SgfNode; its elements are defined below, once SgfNode is complete.
class ChildList {
public:
    using value_type = SgfNode;
    using iterator = SgfNode*;
    using const_iterator = const SgfNode*;
    using size_type = std::size_t;

    ChildList() noexcept = default;
    ChildList(const ChildList& other);  // copies every subtree, without recursion

    ChildList(ChildList&& other) noexcept : word_(other.word_) { other.word_ = 0; }

    ChildList& operator=(const ChildList& other);
    ChildList& operator=(ChildList&& other) noexcept;
    ~ChildList();

    std::size_t size() const noexcept {
        if ((word_ & ONE) != 0) {
            return 1;
        }
        return word_ == 0 ? 0 : header()->size;
    }

    bool empty() const noexcept { return size() == 0; }

    std::size_t capacity() const noexcept {
        if ((word_ & ONE) != 0) {
            return 1;
        }
        return word_ == 0 ? 0 : header()->capacity;
    }

    inline SgfNode* data() noexcept;
    inline const SgfNode* data() const noexcept;

    inline SgfNode* begin() noexcept;
    inline SgfNode* end() noexcept;
    inline const SgfNode* begin() const noexcept;
    inline const SgfNode* end() const noexcept;
    inline SgfNode& operator[](std::size_t i) noexcept;
    inline const SgfNode& operator[](std::size_t i) const noexcept;
    inline SgfNode& front() noexcept;
    inline const SgfNode& front() const noexcept;
    inline SgfNode& back() noexcept;
    inline const SgfNode& back() const noexcept;

    void reserve(std::size_t count);
    void push_back(const SgfNode& node);
    void push_back(SgfNode&& node);
    // Appends an empty node and returns it.
    SgfNode& emplace_back();
    // Inserts before `pos`; returns the new element.
    SgfNode* insert(const SgfNode* pos, SgfNode node);
    // Removes the element at `pos` (and its subtree); returns the element after it.
    SgfNode* erase(const SgfNode* pos);
    void pop_back() noexcept;
    void clear() noexcept;

private:
    friend struct detail::ChildAppend;

    // The list is one word. 0: no children. Otherwise the address of its block, whose low
    // bits say what it is: ONE, a block holding exactly one node (a line of moves needs
    // nothing more per node); without ONE, a Header followed by `capacity` node slots.
    // POOLED marks a block from a pool slab.
    struct Header {
        std::uint32_t size;
        std::uint32_t capacity;
    };

    static constexpr std::uintptr_t ONE = 1;
    static constexpr std::uintptr_t POOLED = 2;
    static constexpr std::uintptr_t FLAGS = ONE | POOLED;

    void* block() const noexcept { return reinterpret_cast<void*>(word_ & ~FLAGS); }

    Header* header() const noexcept { return static_cast<Header*>(block()); }

    void set_size(std::size_t n) noexcept;
    void release_block() noexcept;
    // Room for `min_capacity` children; `adding_one`: the caller adds one child at once, so
    // an empty list may take a block of one.
    void grow(std::size_t min_capacity, bool adding_one);

    std::uintptr_t word_ = 0;
};

// A node of an SGF game tree. A collection (a record file) is a std::vector<SgfNode> of
// roots, one per game tree, in file order.
struct SgfNode {
    PropertyList properties;
    ChildList children;

    SgfNode() noexcept = default;

    explicit SgfNode(PropertyList props) noexcept : properties(std::move(props)) {}

    SgfNode(const SgfNode& other);  // deep copy of the subtree (copy_tree)
    SgfNode(SgfNode&& other) noexcept = default;
    SgfNode& operator=(const SgfNode& other);
    SgfNode& operator=(SgfNode&& other) noexcept;
    ~SgfNode();  // releases the subtree with drop_node first

    // Same properties in the same order and equal subtrees, compared without recursion.
    friend bool operator==(const SgfNode& a, const SgfNode& b) noexcept;
};

inline SgfNode* ChildList::data() noexcept {
    if ((word_ & ONE) != 0) {
        return static_cast<SgfNode*>(block());
    }
    return word_ == 0 ? nullptr : reinterpret_cast<SgfNode*>(header() + 1);
}

inline const SgfNode* ChildList::data() const noexcept {
    return const_cast<ChildList*>(this)->data();
}

inline SgfNode* ChildList::begin() noexcept {
    return data();
}

inline SgfNode* ChildList::end() noexcept {
    return data() + size();
}

inline const SgfNode* ChildList::begin() const noexcept {
    return data();
}

inline const SgfNode* ChildList::end() const noexcept {
    return data() + size();
}

inline SgfNode& ChildList::operator[](std::size_t i) noexcept {
    return data()[i];
}

inline const SgfNode& ChildList::operator[](std::size_t i) const noexcept {
    return data()[i];
}

inline SgfNode& ChildList::front() noexcept {
    return data()[0];
}

inline const SgfNode& ChildList::front() const noexcept {
    return data()[0];
}

inline SgfNode& ChildList::back() noexcept {
    return data()[size() - 1];
}

inline const SgfNode& ChildList::back() const noexcept {
    return data()[size() - 1];
}

// ---- accessors ----
// Each works on the first property with the identifier. Overloads take a node, a
// PropertyList or a std::vector<Property> (the game model keeps properties of its own).

// The values of the first property with that identifier (possibly empty), or nullptr when
// no property has it. The pointer borrows from the list and is invalidated by changes.
const ValueList* node_values(const SgfNode& node, std::string_view identifier) noexcept;
const ValueList* node_values(const PropertyList& props, std::string_view identifier) noexcept;
const ValueList* node_values(const std::vector<Property>& props,
                             std::string_view identifier) noexcept;

bool node_has(const SgfNode& node, std::string_view identifier) noexcept;
bool node_has(const PropertyList& props, std::string_view identifier) noexcept;
bool node_has(const std::vector<Property>& props, std::string_view identifier) noexcept;

// The first value of the first matching property; nothing when missing or without values.
std::optional<std::string_view> node_first(const SgfNode& node,
                                           std::string_view identifier) noexcept;
std::optional<std::string_view> node_first(const PropertyList& props,
                                           std::string_view identifier) noexcept;
std::optional<std::string_view> node_first(const std::vector<Property>& props,
                                           std::string_view identifier) noexcept;

// Replaces the first matching property's values (it keeps its place), or appends a new
// property at the end.
void node_set(SgfNode& node, std::string_view identifier, ValueList values);
void node_set(PropertyList& props, std::string_view identifier, ValueList values);
void node_set(std::vector<Property>& props, std::string_view identifier, ValueList values);

// Appends one value to the first matching property, or appends a new property holding it.
void node_add_value(SgfNode& node, std::string_view identifier, std::string_view value);
void node_add_value(PropertyList& props, std::string_view identifier, std::string_view value);
void node_add_value(std::vector<Property>& props,
                    std::string_view identifier,
                    std::string_view value);

// Removes and returns the first matching property (later ones move up); nothing and no
// change when absent.
std::optional<Property> node_take(SgfNode& node, std::string_view identifier);
std::optional<Property> node_take(PropertyList& props, std::string_view identifier);
std::optional<Property> node_take(std::vector<Property>& props, std::string_view identifier);

// A deep copy of the node and its subtree, built with a work stack (no recursion).
SgfNode copy_tree(const SgfNode& node);

// Releases every descendant of the node, leaving it with no children, with a work list
// (no recursion). Releasing an SgfNode always begins with this.
void drop_node(SgfNode& node) noexcept;

// The number of nodes in the tree under and including `node` (no recursion).
std::size_t count_nodes(const SgfNode& node) noexcept;

}  // namespace moriv::sgf
