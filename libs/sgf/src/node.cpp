/*
 * Stores SGF trees compactly and implements copying, moving, comparing, searching, editing and
 * releasing them. Small contents sit in the containers themselves (one short value, one property,
 * a bare pointer to a lone child); larger ones go into blocks from the thread's pool or the global
 * allocator, marked with their origin so that they are freed the same way. Walks over whole trees
 * use work lists instead of recursion, since a long game is a very deep tree. Growing or editing a
 * container can move its contents, which ends pointers and views into it.
 */
#include "moriv/sgf/node.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <new>
#include <utility>

#include "moriv/base/assert.h"

#include "node_pool.h"

// The inline identifier keeps its tag in byte 0, which must be the low byte of a pointer.
static_assert(std::endian::native == std::endian::little);
// The containers pack tags, counts and pointers into these exact sizes; an added field or a
// platform with other pointer sizes stops the build here.
static_assert(sizeof(moriv::sgf::Identifier) == 8);
static_assert(sizeof(moriv::sgf::ValueList) == 16);
static_assert(sizeof(moriv::sgf::Property) == 24);
static_assert(sizeof(moriv::sgf::PropertyList) == 32);
static_assert(sizeof(moriv::sgf::ChildList) == 8);
static_assert(sizeof(moriv::sgf::SgfNode) == 40);
// An alignment of at least 2 keeps the lowest bit of a block's address zero, which leaves that bit
// free to tell an inline identifier from a pointer.
static_assert(alignof(moriv::sgf::detail::LongIdentifier) >= 2);

namespace moriv::sgf {

namespace {

// Raw blocks of the compact containers: from the thread's pool scope when there is one,
// otherwise from the global allocation functions (which a counting operator new, as in the
// benchmarks, sees; the pool's slabs it does not, see detail::pool_bytes_held).
void* allocate_bytes(std::size_t bytes, bool& pooled) {
    // `pooled` reports where the block came from. The caller must store it and pass it to
    // free_bytes, because neither allocator can free the other's blocks.
    if (void* p = detail::pool_allocate(bytes)) {
        pooled = true;
        return p;
    }
    pooled = false;
    return ::operator new(bytes);
}

void free_bytes(void* p, bool pooled) noexcept {
    if (pooled) {
        detail::pool_free(p);
    } else {
        ::operator delete(p);
    }
}

// Sizes and counts of the containers, whose top bit marks a pooled block.
std::uint32_t to_capacity(std::size_t n) {
    MORIV_ASSERT(n < (std::size_t{1} << 31));
    return static_cast<std::uint32_t>(n);
}

std::uint32_t to_u32(std::size_t n) {
    MORIV_ASSERT(n <= std::numeric_limits<std::uint32_t>::max());
    return static_cast<std::uint32_t>(n);
}

}  // namespace

// ---- Identifier ----

void Identifier::make_long(std::string_view text) {
    // Header and text share one allocation, which starts with one reference for this owner. bytes_
    // is overwritten with its address and nothing here releases what it held, so it must not still
    // own a block.
    void* raw = ::operator new(sizeof(detail::LongIdentifier) + text.size());
    auto* block = new (raw) detail::LongIdentifier{{1}, to_u32(text.size())};
    std::memcpy(const_cast<char*>(block->text()), text.data(), text.size());
    std::memcpy(bytes_, &block, sizeof block);  // NOLINT(bugprone-sizeof-expression): its bytes
}

// Long text is shared, not copied. Relaxed order is enough to add a reference, since the one being
// copied keeps the block alive meanwhile.
Identifier::Identifier(const Identifier& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    if (!is_inline()) {
        const_cast<detail::LongIdentifier*>(long_block())
            ->refs.fetch_add(1, std::memory_order_relaxed);
    }
}

Identifier& Identifier::operator=(const Identifier& other) noexcept {
    if (this != &other) {
        Identifier copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Identifier::release() noexcept {
    if (is_inline()) {
        return;
    }
    auto* block = const_cast<detail::LongIdentifier*>(long_block());
    // The release half publishes this owner's use of the block, and the acquire half lets the last
    // owner see all such use before it destroys the block. Ending as an empty inline identifier
    // makes a second release do nothing.
    if (block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~LongIdentifier();
        ::operator delete(static_cast<void*>(block));
    }
    set_inline_empty();
}

// ---- ValueList ----

ValueList::ValueList(std::initializer_list<std::string_view> values)
    : ValueList(values.begin(), values.end()) {}

ValueList::ValueList(const std::vector<std::string>& values)
    : ValueList(values.begin(), values.end()) {}

ValueList::ValueList(const std::vector<std::string_view>& values)
    : ValueList(values.begin(), values.end()) {}

ValueList::ValueList(const ValueList& other) {
    if (!other.has_block()) {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        return;
    }
    // to_heap reads this list's own size and tag, so they must hold a valid empty state before it
    // is called.
    set_empty();
    const detail::ValueBlock* src = other.block();
    // A block can hold what would fit inline: the reader sizes a value's block before its
    // escapes are resolved, so a value can shrink below the inline capacity. The copy then
    // takes the inline form (or none), as reserve would leave it without a block.
    if (src->count == 0) {
        return;
    }
    if (src->count == 1 && src->bytes <= INLINE_CAPACITY) {
        put_inline(std::string_view(src->text(), src->bytes));
        return;
    }
    to_heap(src->count, src->bytes);
    detail::ValueBlock* dst = block();
    // Ends and text are copied apart because the copy has room for exactly `count` values, so its
    // text may start at another distance from the header.
    std::memcpy(dst->ends(), src->ends(), src->count * sizeof(std::uint32_t));
    std::memcpy(dst->text(), src->text(), src->bytes);
    dst->count = src->count;
    dst->bytes = src->bytes;
}

ValueList& ValueList::operator=(const ValueList& other) {
    if (this != &other) {
        ValueList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ValueList& ValueList::operator=(ValueList&& other) noexcept {
    if (this != &other) {
        // The old block goes first, then pointer and tag are taken over as plain bytes. Emptying
        // `other` leaves the block with one owner.
        release();
        std::memcpy(raw_, other.raw_, sizeof raw_);
        other.set_empty();
    }
    return *this;
}

void ValueList::bad_index() noexcept {
    ::moriv::detail::assert_failed("index < size()");
}

// Leaves the old pointer and tag in raw_, so code that goes on using the list must overwrite raw_
// next.
void ValueList::release() noexcept {
    if (has_block()) {
        free_bytes(block(), tag() == TAG_POOL);
    }
}

// One value of at most INLINE_CAPACITY bytes needs no block. Growth is to the size asked for,
// where push_back_slow doubles.
void ValueList::reserve(std::size_t count, std::size_t bytes) {
    if (has_block()) {
        const detail::ValueBlock* b = block();
        if (count <= b->count_capacity && bytes <= b->bytes_capacity) {
            return;
        }
    } else if (count <= 1 && bytes <= INLINE_CAPACITY) {
        return;
    }
    to_heap(count, bytes);
}

// Moves the values into a heap block with room for at least `count` values and `bytes`
// bytes of text.
void ValueList::to_heap(std::size_t count, std::size_t bytes) {
    const std::size_t old_count = size();
    const std::size_t old_bytes = text_bytes();
    // Asking for less than is held cannot lose values. The list stays unchanged until the new
    // block is filled, so a throwing allocation leaves it intact, and the old block is freed only
    // after its text is copied.
    count = std::max(count, old_count);
    bytes = std::max(bytes, old_bytes);
    bool pooled = false;
    void* raw =
        allocate_bytes(sizeof(detail::ValueBlock) + count * sizeof(std::uint32_t) + bytes, pooled);
    auto* fresh = new (raw) detail::ValueBlock{0, to_u32(count), 0, to_u32(bytes)};
    // ends[i] is where value i stops in the joined text: "ab" and "cde" are stored as "abcde" with
    // ends 2 and 5, and an empty value repeats the end before it.
    std::uint32_t* ends = fresh->ends();
    char* text = fresh->text();
    if (tag() == TAG_INLINE) {
        const std::size_t n = raw_[INLINE_SIZE_BYTE];
        std::memcpy(text, raw_, n);
        ends[0] = to_u32(n);
    } else if (has_block()) {
        const detail::ValueBlock* b = block();
        std::memcpy(ends, b->ends(), b->count * sizeof(std::uint32_t));
        std::memcpy(text, b->text(), b->bytes);
    }
    fresh->count = to_u32(old_count);
    fresh->bytes = to_u32(old_bytes);
    release();
    std::memcpy(raw_, &fresh, sizeof fresh);  // NOLINT(bugprone-sizeof-expression): its bytes
    raw_[TAG_BYTE] = pooled ? TAG_POOL : TAG_HEAP;
}

std::size_t ValueList::text_bytes() const noexcept {
    switch (tag()) {
        case TAG_EMPTY:
            return 0;
        case TAG_INLINE:
            return raw_[INLINE_SIZE_BYTE];
        default:
            return block()->bytes;
    }
}

bool ValueList::holds(std::string_view text) const noexcept {
    if (text.empty()) {
        return false;
    }
    const auto inside = [&](const void* begin, std::size_t n) {
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const auto* b = static_cast<const unsigned char*>(begin);
        // std::less and std::less_equal order pointers into unrelated storage, which the built-in
        // operators do not promise.
        return std::less_equal<>()(b, p) && std::less<>()(p, b + n);
    };
    if (has_block()) {
        const detail::ValueBlock* b = block();
        return inside(b->text(), b->bytes_capacity);
    }
    return inside(raw_, sizeof raw_);
}

void ValueList::push_back_slow(std::string_view value) {
    if (holds(value)) {
        // The value is a view into this list: copy it before the storage changes.
        const std::string keep(value);
        push_back(std::string_view(keep));
        return;
    }
    if (tag() == TAG_EMPTY && value.size() <= INLINE_CAPACITY) {
        std::memset(raw_, 0, sizeof raw_);
        // An empty view may have a null pointer, which memcpy does not accept even for zero bytes.
        if (!value.empty()) {
            std::memcpy(raw_, value.data(), value.size());
        }
        raw_[INLINE_SIZE_BYTE] = static_cast<unsigned char>(value.size());
        raw_[TAG_BYTE] = TAG_INLINE;
        return;
    }
    const std::size_t count = size() + 1;
    const std::size_t bytes = text_bytes() + value.size();
    if (!has_block()) {
        to_heap(count, bytes);
    } else {
        const detail::ValueBlock* b = block();
        if (count > b->count_capacity || bytes > b->bytes_capacity) {
            // Doubling keeps a run of appends from copying the text each time. With room for 2
            // values and 20 bytes, a third value that brings the text to 23 bytes leads to room
            // for 4 and 40.
            to_heap(std::max<std::size_t>(count, 2 * b->count_capacity),
                    std::max<std::size_t>(bytes, 2 * b->bytes_capacity));
        }
    }
    detail::ValueBlock* b = block();
    if (!value.empty()) {
        std::memmove(b->text() + b->bytes, value.data(), value.size());
    }
    b->bytes = to_u32(bytes);
    b->ends()[b->count] = b->bytes;
    b->count = to_u32(count);
}

// Rebuilds the whole list through strings, because a value of another length shifts those after
// it. `value` may be a view into this list, as it is copied before the storage is replaced; views
// taken earlier are invalid afterwards.
void ValueList::set(std::size_t index, std::string_view value) {
    check_index(index, size());
    std::vector<std::string> values = to_strings();
    values[index] = std::string(value);
    *this = ValueList(values);
}

void ValueList::erase(std::size_t index) {
    check_index(index, size());
    std::vector<std::string> values = to_strings();
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(index));
    *this = ValueList(values);
}

std::vector<std::string> ValueList::to_strings() const {
    std::vector<std::string> out;
    out.reserve(size());
    for (std::string_view v : *this) {
        out.emplace_back(v);
    }
    return out;
}

// Compares the values, not the storage, so an inline list can equal one held in a block.
bool operator==(const ValueList& a, const ValueList& b) noexcept {
    const std::size_t n = a.size();
    if (n != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// ---- PropertyList ----

PropertyList::PropertyList(std::initializer_list<Property> properties) {
    reserve(properties.size());
    for (const Property& p : properties) {
        emplace_back(p);
    }
}

PropertyList::PropertyList(const std::vector<Property>& properties) {
    reserve(properties.size());
    for (const Property& p : properties) {
        emplace_back(p);
    }
}

PropertyList::PropertyList(const PropertyList& other) {
    reserve(other.size());
    for (const Property& p : other) {
        emplace_back(p);
    }
}

PropertyList::PropertyList(PropertyList&& other) noexcept {
    if (other.is_inline()) {
        // The moved-from property is destroyed here, since a size of 0 tells `other` that nothing
        // is left to destroy.
        if (other.size_ == 1) {
            new (inline_ptr()) Property(std::move(*other.inline_ptr()));
            other.inline_ptr()->~Property();
            size_ = 1;
            other.size_ = 0;
        }
        return;
    }
    heap_ = other.heap_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    // Capacity 0 puts `other` back in the inline state, so its destructor does not free the block
    // that was taken.
    other.size_ = 0;
    other.capacity_ = 0;
}

PropertyList& PropertyList::operator=(const PropertyList& other) {
    if (this != &other) {
        PropertyList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

PropertyList& PropertyList::operator=(PropertyList&& other) noexcept {
    if (this != &other) {
        // After destroy the object owns nothing, so it can be constructed again in place.
        destroy();
        new (this) PropertyList(std::move(other));
    }
    return *this;
}

void PropertyList::destroy() noexcept {
    clear();
    if (!is_inline()) {
        free_bytes(heap_, (capacity_ & POOLED) != 0);
        capacity_ = 0;
    }
}

void PropertyList::reserve(std::size_t count) {
    if (count > capacity()) {
        grow(count);
    }
}

void PropertyList::grow(std::size_t min_capacity) {
    // At least doubles, and asks for no block below 2: from a capacity of 4 with 5 needed it goes
    // to 8.
    const std::size_t cap = std::max<std::size_t>({min_capacity, 2 * capacity(), 2});
    bool pooled = false;
    auto* fresh = static_cast<Property*>(allocate_bytes(cap * sizeof(Property), pooled));
    Property* old = data();
    for (std::uint32_t i = 0; i < size_; ++i) {
        new (fresh + i) Property(std::move(old[i]));
        old[i].~Property();
    }
    if (!is_inline()) {
        free_bytes(heap_, (capacity_ & POOLED) != 0);
    }
    // heap_ overlaps the inline property, as 32 bytes hold 24 for a Property and 4 each for size
    // and capacity. It is therefore written only after the property has moved out and is_inline
    // has been asked.
    heap_ = fresh;
    capacity_ = to_capacity(cap) | (pooled ? POOLED : 0);
}

Property* PropertyList::insert(const Property* pos, Property property) {
    // The index is taken first, as emplace_back can move the array and leave `pos` dangling.
    const std::size_t index = static_cast<std::size_t>(pos - data());
    MORIV_ASSERT(index <= size_);
    emplace_back(std::move(property));
    Property* d = data();
    // The new property sits last and is turned into place: with index 1, [a, b, c, X] becomes [a,
    // X, b, c].
    std::rotate(d + index, d + size_ - 1, d + size_);
    return d + index;
}

Property* PropertyList::erase(const Property* pos) {
    const std::size_t index = static_cast<std::size_t>(pos - data());
    MORIV_ASSERT(index < size_);
    Property* d = data();
    // Shifts the later properties down by one; pop_back then destroys the moved-from last slot.
    // The result points at the property that followed, or at the end.
    std::move(d + index + 1, d + size_, d + index);
    pop_back();
    return data() + index;
}

void PropertyList::pop_back() noexcept {
    MORIV_ASSERT(size_ > 0);
    --size_;
    data()[size_].~Property();
}

void PropertyList::clear() noexcept {
    Property* d = data();
    for (std::uint32_t i = 0; i < size_; ++i) {
        d[i].~Property();
    }
    size_ = 0;
}

bool operator==(const PropertyList& a, const PropertyList& b) noexcept {
    // Order counts: the same properties in another sequence are unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// ---- ChildList ----

ChildList::ChildList(const ChildList& other) {
    reserve(other.size());
    for (const SgfNode& child : other) {
        push_back(copy_tree(child));
    }
}

ChildList& ChildList::operator=(const ChildList& other) {
    if (this != &other) {
        ChildList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ChildList& ChildList::operator=(ChildList&& other) noexcept {
    if (this != &other) {
        // `other` may lie inside the subtree given up here. Its word is taken before `dying` is
        // destroyed at the end of the block, while it can still be read.
        ChildList dying(std::move(*this));
        word_ = other.word_;
        other.word_ = 0;
    }
    return *this;
}

ChildList::~ChildList() {
    // Each child's destructor releases its own subtree without recursion.
    clear();
    release_block();
}

// Frees the memory alone; the nodes in it must already be destroyed.
void ChildList::release_block() noexcept {
    if (word_ != 0) {
        free_bytes(block(), (word_ & POOLED) != 0);
        word_ = 0;
    }
}

// A lone child has no header to write to; the ONE bit itself stands for a size of 1.
void ChildList::set_size(std::size_t n) noexcept {
    if ((word_ & ONE) != 0) {
        MORIV_ASSERT(n == 1);
        return;
    }
    header()->size = to_u32(n);
}

// adding_one is false, so even a reservation for 1 gets a block with a header, which can stand
// empty.
void ChildList::reserve(std::size_t count) {
    if (count > capacity()) {
        grow(count, false);
    }
}

void ChildList::grow(std::size_t min_capacity, bool adding_one) {
    const std::size_t old_size = size();
    // Capacities run 0, 1, 2, 4, 8 when children are added one at a time. If the lone form is
    // chosen, the word already says size 1, so the caller must construct the child straight away.
    const std::size_t cap = std::max<std::size_t>(min_capacity, 2 * capacity());
    bool pooled = false;
    std::uintptr_t word = 0;
    SgfNode* fresh = nullptr;
    if (cap == 1 && adding_one) {
        // An empty list about to get its first child: a lone child, without a header (a
        // block of one cannot stand empty).
        fresh = static_cast<SgfNode*>(allocate_bytes(sizeof(SgfNode), pooled));
        word = reinterpret_cast<std::uintptr_t>(fresh) | ONE;
    } else {
        auto* h =
            static_cast<Header*>(allocate_bytes(sizeof(Header) + cap * sizeof(SgfNode), pooled));
        h->size = to_u32(old_size);
        h->capacity = to_capacity(cap);
        fresh = reinterpret_cast<SgfNode*>(h + 1);
        word = reinterpret_cast<std::uintptr_t>(h);
    }
    SgfNode* old = data();
    for (std::size_t i = 0; i < old_size; ++i) {
        new (fresh + i) SgfNode(std::move(old[i]));
        old[i].~SgfNode();
    }
    // This reads the old word_ to free the old block, so the new word is stored after it.
    release_block();
    word_ = word | (pooled ? POOLED : 0);
}

void ChildList::push_back(const SgfNode& node) {
    push_back(copy_tree(node));
}

void ChildList::push_back(SgfNode&& node) {
    const std::size_t n = size();
    if (n == capacity()) {
        // `node` may live in this list: move it out before the array moves.
        SgfNode keep(std::move(node));
        grow(n + 1, true);
        new (data() + n) SgfNode(std::move(keep));
    } else {
        new (data() + n) SgfNode(std::move(node));
    }
    set_size(n + 1);
}

// The reference returned lasts until the list next grows or the node is moved or removed.
SgfNode& ChildList::emplace_back() {
    const std::size_t n = size();
    if (n == capacity()) {
        // The first child, nearly always the only one (a line of moves), gets a block of one.
        grow(n + 1, true);
    }
    SgfNode* slot = new (data() + n) SgfNode();
    set_size(n + 1);
    return *slot;
}

SgfNode* ChildList::insert(const SgfNode* pos, SgfNode node) {
    const std::size_t index = static_cast<std::size_t>(pos - data());
    MORIV_ASSERT(index <= size());
    push_back(std::move(node));
    SgfNode* d = data();
    const std::size_t n = size();
    // Moving a node hands over its containers, so the cost depends on the number of siblings, not
    // on the size of their subtrees.
    std::rotate(d + index, d + n - 1, d + n);
    return d + index;
}

SgfNode* ChildList::erase(const SgfNode* pos) {
    const std::size_t index = static_cast<std::size_t>(pos - data());
    MORIV_ASSERT(index < size());
    SgfNode* d = data();
    // Each assignment releases the subtree it overwrites, starting with that of the erased node.
    // When the last child is erased nothing shifts, and pop_back releases it.
    std::move(d + index + 1, d + size(), d + index);
    pop_back();
    return data() + index;
}

void ChildList::pop_back() noexcept {
    const std::size_t n = size();
    MORIV_ASSERT(n > 0);
    data()[n - 1].~SgfNode();
    if ((word_ & ONE) != 0) {
        // A block of one holds no empty slot: it goes with its node.
        release_block();
        return;
    }
    header()->size = static_cast<std::uint32_t>(n - 1);
}

// Destroys from the back. A block with a header is kept for reuse, while a lone child's goes with
// its node.
void ChildList::clear() noexcept {
    while (!empty()) {
        pop_back();
    }
}

// ---- SgfNode ----

SgfNode::SgfNode(const SgfNode& other) : SgfNode(copy_tree(other)) {}

SgfNode& SgfNode::operator=(const SgfNode& other) {
    if (this != &other) {
        // The copy is made before anything is released, so `other` may be a node of this subtree.
        SgfNode copy = copy_tree(other);
        *this = std::move(copy);
    }
    return *this;
}

SgfNode& SgfNode::operator=(SgfNode&& other) noexcept {
    if (this != &other) {
        // `other` may sit inside this node's subtree: take it out before releasing.
        SgfNode taken(std::move(other));
        drop_node(*this);
        properties = std::move(taken.properties);
        children = std::move(taken.children);
    }
    return *this;
}

// drop_node empties children, so the member destructors that follow find no subtree to descend
// into.
SgfNode::~SgfNode() {
    if (!children.empty()) {
        drop_node(*this);
    }
}

// Walks both trees with a stack of pairs; the order of properties and of children counts. Child
// counts are compared before the pairs are queued, so index i exists on both sides.
bool operator==(const SgfNode& a, const SgfNode& b) noexcept {
    std::vector<std::pair<const SgfNode*, const SgfNode*>> work;
    work.emplace_back(&a, &b);
    while (!work.empty()) {
        auto [x, y] = work.back();
        work.pop_back();
        if (!(x->properties == y->properties) || x->children.size() != y->children.size()) {
            return false;
        }
        for (std::size_t i = 0; i < x->children.size(); ++i) {
            work.emplace_back(&x->children[i], &y->children[i]);
        }
    }
    return true;
}

// ---- accessors ----

namespace {

// Linear search for the first match. The return type follows the list, so a const list yields a
// const pointer, and the same code serves PropertyList and std::vector.
template <typename List>
auto find_property(List& props, std::string_view identifier) noexcept -> decltype(&*props.begin()) {
    for (auto& p : props) {
        if (p.identifier == identifier) {
            return &p;
        }
    }
    return nullptr;
}

template <typename List>
const ValueList* values_of(const List& props, std::string_view identifier) noexcept {
    const Property* p = find_property(props, identifier);
    return p == nullptr ? nullptr : &p->values;
}

// A missing property and one without values both give nullopt; an empty first value gives an empty
// view instead.
template <typename List>
std::optional<std::string_view> first_of(const List& props, std::string_view identifier) noexcept {
    const Property* p = find_property(props, identifier);
    if (p == nullptr || p->values.empty()) {
        return std::nullopt;
    }
    return p->values[0];
}

// Replaces the values of the first match where it stands, which keeps the property order, and
// appends a new property otherwise.
template <typename List>
void set_of(List& props, std::string_view identifier, ValueList values) {
    if (Property* p = find_property(props, identifier)) {
        p->values = std::move(values);
        return;
    }
    props.push_back(Property{Identifier(identifier), std::move(values)});
}

template <typename List>
void add_value_of(List& props, std::string_view identifier, std::string_view value) {
    if (Property* p = find_property(props, identifier)) {
        p->values.push_back(value);
        return;
    }
    ValueList values;
    values.push_back(value);
    props.push_back(Property{Identifier(identifier), std::move(values)});
}

template <typename List>
std::optional<Property> take_of(List& props, std::string_view identifier) {
    Property* p = find_property(props, identifier);
    if (p == nullptr) {
        return std::nullopt;
    }
    std::optional<Property> out(std::move(*p));
    // The pointer is turned into an offset because a vector's iterator need not be a pointer.
    // Later properties keep their order, and a second one with the same identifier stays.
    props.erase(props.begin() + (p - &*props.begin()));
    return out;
}

}  // namespace

// The pointer leads into the node's own storage, so it must not be kept across a change to its
// properties.
const ValueList* node_values(const SgfNode& node, std::string_view identifier) noexcept {
    return values_of(node.properties, identifier);
}

const ValueList* node_values(const PropertyList& props, std::string_view identifier) noexcept {
    return values_of(props, identifier);
}

const ValueList* node_values(const std::vector<Property>& props,
                             std::string_view identifier) noexcept {
    return values_of(props, identifier);
}

bool node_has(const SgfNode& node, std::string_view identifier) noexcept {
    return find_property(node.properties, identifier) != nullptr;
}

bool node_has(const PropertyList& props, std::string_view identifier) noexcept {
    return find_property(props, identifier) != nullptr;
}

bool node_has(const std::vector<Property>& props, std::string_view identifier) noexcept {
    return find_property(props, identifier) != nullptr;
}

std::optional<std::string_view> node_first(const SgfNode& node,
                                           std::string_view identifier) noexcept {
    return first_of(node.properties, identifier);
}

std::optional<std::string_view> node_first(const PropertyList& props,
                                           std::string_view identifier) noexcept {
    return first_of(props, identifier);
}

std::optional<std::string_view> node_first(const std::vector<Property>& props,
                                           std::string_view identifier) noexcept {
    return first_of(props, identifier);
}

void node_set(SgfNode& node, std::string_view identifier, ValueList values) {
    set_of(node.properties, identifier, std::move(values));
}

void node_set(PropertyList& props, std::string_view identifier, ValueList values) {
    set_of(props, identifier, std::move(values));
}

void node_set(std::vector<Property>& props, std::string_view identifier, ValueList values) {
    set_of(props, identifier, std::move(values));
}

void node_add_value(SgfNode& node, std::string_view identifier, std::string_view value) {
    add_value_of(node.properties, identifier, value);
}

void node_add_value(PropertyList& props, std::string_view identifier, std::string_view value) {
    add_value_of(props, identifier, value);
}

void node_add_value(std::vector<Property>& props,
                    std::string_view identifier,
                    std::string_view value) {
    add_value_of(props, identifier, value);
}

std::optional<Property> node_take(SgfNode& node, std::string_view identifier) {
    return take_of(node.properties, identifier);
}

std::optional<Property> node_take(PropertyList& props, std::string_view identifier) {
    return take_of(props, identifier);
}

std::optional<Property> node_take(std::vector<Property>& props, std::string_view identifier) {
    return take_of(props, identifier);
}

// ---- whole trees ----

SgfNode copy_tree(const SgfNode& node) {
    SgfNode root(node.properties);
    // Pairs of (source, copy) whose children are still to be copied. The copies' children
    // arrays are reserved in full before any pointer into them is stored.
    std::vector<std::pair<const SgfNode*, SgfNode*>> work;
    work.emplace_back(&node, &root);
    while (!work.empty()) {
        auto [src, dst] = work.back();
        work.pop_back();
        // A lone child needs no reservation: it gets a block of one.
        if (src->children.size() > 1) {
            dst->children.reserve(src->children.size());
        }
        for (const SgfNode& child : src->children) {
            dst->children.emplace_back().properties = child.properties;
        }
        for (std::size_t i = 0; i < src->children.size(); ++i) {
            // A leaf is complete once its properties are copied, so it is not queued.
            if (!src->children[i].children.empty()) {
                work.emplace_back(&src->children[i], &dst->children[i]);
            }
        }
    }
    return root;
}

void drop_node(SgfNode& node) noexcept {
    // `work` holds nodes still to release. A node is released only once it has no
    // children, so no destructor below goes deeper than one level.
    ChildList work = std::move(node.children);
    while (!work.empty()) {
        SgfNode& last = work.back();
        if (last.children.empty()) {
            work.pop_back();
            continue;
        }
        // The grandchildren are taken out before pop_back destroys their parent, which then has no
        // children left to release.
        ChildList grand = std::move(last.children);
        work.pop_back();
        if (work.empty()) {
            // On a line without variations `work` empties at each step and adopts the next block
            // as it is, so even a very long game is released without moving a node or allocating.
            work = std::move(grand);
        } else {
            work.reserve(work.size() + grand.size());
            for (SgfNode& g : grand) {
                work.push_back(std::move(g));
            }
        }
    }
}

// Counts the given node too, so a leaf gives 1.
std::size_t count_nodes(const SgfNode& node) noexcept {
    std::size_t count = 0;
    std::vector<const SgfNode*> work{&node};
    while (!work.empty()) {
        const SgfNode* n = work.back();
        work.pop_back();
        ++count;
        for (const SgfNode& child : n->children) {
            work.push_back(&child);
        }
    }
    return count;
}

}  // namespace moriv::sgf
