#include "moriv/sgf/writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "moriv/base/huge_pages.h"
#include "moriv/base/text.h"

#include "bytes.h"

namespace moriv::sgf {

namespace {

// A large text is past what the heap keeps for reuse (the C library maps every block of
// over 32 MiB from the system on its own, and gives it back when it is freed): its block comes
// as fresh pages, and a fault for every 4 KiB of them cost a 100 MB write more than its own
// work. So a block of that size the text is written into is asked to be backed by huge pages (one
// fault for 2 MiB), where the system offers them; smaller ones are left as the heap gives them,
// often pages it had already.
constexpr std::size_t HUGE_TEXT = std::size_t{32} << 20;

// How much of a collection is written before its whole size is estimated from it.
constexpr std::size_t ESTIMATE_AFTER = std::size_t{1} << 20;

// Huge pages for a text of HUGE_TEXT or more; a smaller one keeps the heap's own pages.
void advise_huge(char* block, std::size_t bytes) noexcept {
    if (bytes >= HUGE_TEXT)
        memory::advise_huge_pages(block, bytes);
}

// The output text, written through a pointer into a buffer of the writer's own: bytes are
// stored without a capacity check each. A text of up to HUGE_TEXT grows in that buffer by
// realloc (which moves a large block by remapping its pages rather than copying them, and
// never clears the new room) and is appended to the caller's string in one step at the end,
// so the result is exactly its size. A larger one goes straight to the caller's string: once
// the buffer would pass HUGE_TEXT, or the writer tells that the text is heading past it
// (expect(), from the trees of a collection written so far against all of them), the string
// is reserved for the whole and the buffer is handed on to it a chunk at a time while the
// chunk is still in the cache. A 100 MB text took fresh pages for a buffer as large as itself
// and for the string, and a copy of the whole between them: more than its own writing.
class Sink {
public:
    explicit Sink(std::string& out) : out_(out) {}

    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    ~Sink() { std::free(buffer_); }

    // Appends what is still in the buffer to the caller's string.
    void finish() { flush(); }

    // Room for at least `n` more bytes at the write position. Inlined into every write, the
    // growing and handing on kept out of line.
    [[gnu::always_inline]] char* room(std::size_t n) {
        if (limit_ - used_ < n) [[unlikely]] {
            make_room(n);
        }
        return buffer_ + used_;
    }

    void advance(std::size_t n) noexcept { used_ += n; }

    [[gnu::always_inline]] void put(char c) {
        *room(1) = c;
        ++used_;
    }

    [[gnu::always_inline]] void put(std::string_view s) {
        char* p = room(s.size());
        if (s.size() <= 16) {
            // Identifiers and moves: a short loop beats a call to memcpy.
            for (std::size_t i = 0; i < s.size(); ++i) {
                p[i] = s[i];
            }
        } else {
            std::memcpy(p, s.data(), s.size());
        }
        used_ += s.size();
    }

    // The length of the caller's string were the text written so far appended to it.
    std::size_t used() const noexcept { return out_.size() + used_; }

    // Tells that the text is heading for `total` bytes in all (used() included): past
    // HUGE_TEXT, the caller's string is reserved for it and the text goes to it directly. Only
    // a wish: the string grows past it as needed.
    void expect(std::size_t total) {
        if (total >= HUGE_TEXT) {
            go_direct(total);
        }
    }

    // The UTF-8 check of Utf8::CHECK_WHOLE, a part at a time while the part is in the cache
    // still: start_check marks where the checked text begins, check_written checks what was
    // written since the last check once it is CHECK_PART bytes long, check_rest checks the
    // rest. They are called where the text ends in ASCII, so the parts split no character;
    // so is a flush of the buffer (at a room(), between two whole writes), which checks what
    // it hands on.
    void start_check() noexcept {
        checked_ = used_;
        checking_ = true;
        broken_ = false;
    }

    void check_written() noexcept {
        if (used_ - checked_ >= CHECK_PART) [[unlikely]] {
            check_rest();
        }
    }

    void check_rest() noexcept {
        if (!checking_) {
            return;
        }
        const auto* text = reinterpret_cast<const unsigned char*>(buffer_) + checked_;
        if (!bytes::utf8_valid(text, used_ - checked_)) [[unlikely]] {
            broken_ = true;
        }
        checked_ = used_;
    }

    // Ends the check that start_check began.
    void end_check() noexcept {
        check_rest();
        checking_ = false;
    }

    // Whether a part checked since start_check was not valid UTF-8.
    bool broken() const noexcept { return broken_; }

    // Cuts the text back to `size` (a used() of before).
    void truncate(std::size_t size) {
        if (size >= out_.size()) {
            used_ = size - out_.size();
        } else {
            out_.resize(size);
            used_ = 0;
        }
        checked_ = std::min(checked_, used_);
    }

private:
    [[gnu::noinline]] void make_room(std::size_t n) {
        if (!direct_ && used_ + n > HUGE_TEXT) {
            go_direct(2 * used());
        }
        if (direct_) {
            flush();
        }
        if (capacity_ - used_ < n) {
            const std::size_t wanted =
                direct_ ? std::max(CHUNK, n + 4096) : std::max(2 * capacity_, used_ + n + 4096);
            void* grown = std::realloc(buffer_, wanted);
            if (grown == nullptr) {
                throw std::bad_alloc();
            }
            buffer_ = static_cast<char*>(grown);
            capacity_ = wanted;
        }
        limit_ = direct_ ? std::min(capacity_, std::max(CHUNK, n)) : capacity_;
    }

    // From now on the text goes to the caller's string a chunk at a time, the string reserved
    // for `total` bytes (and asked to be backed by huge pages, its block being that large).
    void go_direct(std::size_t total) {
        if (total > out_.capacity()) {
            const std::size_t size = out_.size();
            out_.reserve(total);
            advise_huge(out_.data() + size, out_.capacity() - size);
        }
        if (!direct_) {
            direct_ = true;
            flush();
            // The buffer's pages past the chunk go back to the system.
            if (capacity_ > 2 * CHUNK) {
                if (void* shrunk = std::realloc(buffer_, CHUNK)) {
                    buffer_ = static_cast<char*>(shrunk);
                    capacity_ = CHUNK;
                }
            }
            limit_ = std::min(capacity_, CHUNK);
        }
    }

    // Appends the buffer to the caller's string, checked where a check is on.
    void flush() {
        check_rest();
        if (used_ > 0) {
            const std::size_t size = out_.size();
            if (direct_ && out_.capacity() - size < used_) {
                // Grown as append would (doubling), so that huge pages can be asked for the
                // new block before its first byte is written.
                go_direct(std::max(2 * out_.capacity(), size + used_));
            }
            out_.append(buffer_, used_);
        }
        used_ = 0;
        checked_ = 0;
    }

    // The part of the buffer filled between two flushes once the text goes to the caller's
    // string directly: well within the second-level cache, and large enough that a flush is
    // rare against the writing.
    static constexpr std::size_t CHUNK = std::size_t{128} << 10;
    static constexpr std::size_t CHECK_PART = std::size_t{64} << 10;

    std::string& out_;
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t limit_ = 0;  // room() grows or flushes past it
    std::size_t used_ = 0;
    std::size_t checked_ = 0;
    bool direct_ = false;
    bool checking_ = false;
    bool broken_ = false;
};

// What the writer does with each byte of a value: ESCAPE_NONE copies it, ESCAPE_BACKSLASH
// puts a backslash before it, ESCAPE_WIDE starts a character beyond ASCII whose UTF-8 is
// checked.
inline constexpr unsigned char ESCAPE_NONE = 0;
inline constexpr unsigned char ESCAPE_BACKSLASH = 1;
inline constexpr unsigned char ESCAPE_WIDE = 2;

constexpr std::array<unsigned char, 256> ESCAPE_CLASS = [] {
    std::array<unsigned char, 256> table{};
    table.fill(ESCAPE_NONE);
    for (std::size_t c = 0x80; c < 256; ++c) {
        table[c] = ESCAPE_WIDE;
    }
    table[static_cast<unsigned char>(']')] = ESCAPE_BACKSLASH;
    table[static_cast<unsigned char>('\\')] = ESCAPE_BACKSLASH;
    return table;
}();

// Copies the `n` bytes at `b` to out[w...] with a backslash before each "\" and "]", through
// the table without a branch, and moves `w` past them; false, with `w` unmoved, at a byte
// beyond ASCII, whose UTF-8 the full escape checks. Out has room for 2n bytes from `w`.
inline bool copy_short(char* out, std::size_t& w, const unsigned char* b, std::size_t n) {
    std::size_t k = w;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char what = ESCAPE_CLASS[b[i]];
        if (what == ESCAPE_WIDE) {
            return false;
        }
        out[k] = '\\';
        k += what;
        out[k++] = static_cast<char>(b[i]);
    }
    w = k;
    return true;
}

// Copies the `n` bytes at `b` to `out` with a backslash before each "\" and "]", and
// answers how many bytes it wrote. Sixteen bytes a step are stored whole and the step moves on
// to the next byte to escape, so the runs between escapes cost a store each and no call;
// `out` has room for 2n + 16 bytes.
std::size_t copy_escaping(char* out, const unsigned char* b, std::size_t n) noexcept {
    std::size_t w = 0;
    std::size_t i = 0;
#if defined(MORIV_SGF_SSE2)
    const __m128i close = _mm_set1_epi8(']');
    const __m128i slash = _mm_set1_epi8('\\');
    while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + w), v);
        const auto marks = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, close), _mm_cmpeq_epi8(v, slash))));
        if (marks == 0) {
            i += 16;
            w += 16;
            continue;
        }
        const auto k = static_cast<std::size_t>(std::countr_zero(marks));
        w += k;
        i += k;
        out[w++] = '\\';
        out[w++] = static_cast<char>(b[i++]);
    }
#endif
    for (; i < n; ++i) {
        if (b[i] == ']' || b[i] == '\\') {
            out[w++] = '\\';
        }
        out[w++] = static_cast<char>(b[i]);
    }
    return w;
}

// How the writer makes sure its text is valid UTF-8. Values normally hold valid UTF-8 (the
// decoder guarantees it); one built elsewhere with broken bytes is repaired before it is
// written. CHECK_EACH checks every value beyond ASCII as it is written. CHECK_WHOLE writes the
// values as they stand and leaves the check to one pass over the whole text afterwards (see
// write_checked_once), which is cheaper than a check of each comment.
enum class Utf8 { CHECK_EACH, CHECK_WHOLE };

// Writes the value with "\" and "]" escaped, inside its brackets when BRACKETS, through one
// reservation.
template <Utf8 CHECK, bool BRACKETS>
void write_escaped(Sink& sink, std::string_view value) {
    constexpr std::size_t BRACKET_BYTES = BRACKETS ? 2 : 0;
    const auto* b = reinterpret_cast<const unsigned char*>(value.data());
    std::size_t n = value.size();
    if (n <= 16) {
        // Short ASCII values (moves, numbers, names) in one pass; anything else below.
        char* out = sink.room(2 * n + BRACKET_BYTES);
        std::size_t w = 0;
        if constexpr (BRACKETS) {
            out[w++] = '[';
        }
        if (copy_short(out, w, b, n)) {
            if constexpr (BRACKETS) {
                out[w++] = ']';
            }
            sink.advance(w);
            return;
        }
    }
    std::string repaired;
    if (CHECK == Utf8::CHECK_EACH && !bytes::utf8_valid(b, n)) [[unlikely]] {
        repaired = moriv::text::sanitize_utf8(value);
        b = reinterpret_cast<const unsigned char*>(repaired.data());
        n = repaired.size();
    }
    char* out = sink.room(2 * n + 16 + BRACKET_BYTES);
    std::size_t w = 0;
    if constexpr (BRACKETS) {
        out[w++] = '[';
    }
    w += copy_escaping(out + w, b, n);
    if constexpr (BRACKETS) {
        out[w++] = ']';
    }
    sink.advance(w);
}

template <Utf8 CHECK>
void write_property(Sink& sink, const Property& p) {
    sink.put(p.identifier.view());
    if (p.values.empty()) {
        // A bare identifier would run into the next one (TB then TW[aa] would read as
        // TBTW[aa]); an empty value keeps the property and reads back as one empty value.
        sink.put("[]");
        return;
    }
    const std::size_t count = p.values.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view value = p.values[k];
        const auto* b = reinterpret_cast<const unsigned char*>(value.data());
        const std::size_t n = value.size();
        if (n <= 16) {
            // Short ASCII values (moves, numbers, names) with their brackets in one pass,
            // escapes through the table without a branch; anything else below.
            char* out = sink.room(2 * n + 2);
            out[0] = '[';
            std::size_t w = 1;
            if (copy_short(out, w, b, n)) {
                out[w++] = ']';
                sink.advance(w);
                continue;
            }
        }
        write_escaped<CHECK, true>(sink, value);
    }
}

template <Utf8 CHECK>
void write_properties(Sink& sink, const PropertyList& properties) {
    sink.put(';');
    for (const Property& p : properties) {
        write_property<CHECK>(sink, p);
    }
}

// Writes ";", the identifier and its one value with the line feed, when both are held inside
// their objects (their texts begin in them: one value of up to 14 bytes at the list's first
// byte, an identifier of up to 7 at its second) and the value needs no escape and is ASCII:
// a few wide stores of the objects' bytes in place of a byte loop. False, with nothing
// written, otherwise.
[[gnu::always_inline]] inline bool write_inline_move(Sink& sink, const Property& p) {
#if defined(MORIV_SGF_SSE2)
    static_assert(sizeof(ValueList) == 16 && sizeof(Identifier) == 8);
    if (p.values.size() != 1) {
        return false;
    }
    const std::string_view value = p.values[0];
    const std::string_view id = p.identifier.view();
    const auto* list = reinterpret_cast<const unsigned char*>(&p.values);
    const auto* name = reinterpret_cast<const unsigned char*>(&p.identifier);
    if (reinterpret_cast<const unsigned char*>(value.data()) != list ||
        reinterpret_cast<const unsigned char*>(id.data()) != name + 1) {
        return false;
    }
    const std::size_t n = value.size();
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(list));
    const __m128i special =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(']')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\')));
    const auto marks = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(special, v)));
    if ((marks & ((1u << n) - 1u)) != 0) {
        return false;
    }
    std::uint64_t word = 0;
    std::memcpy(&word, name, 8);
    const std::uint64_t text = word >> 8;
    // ";" + 8 identifier bytes + "[" + 16 value bytes + "]\n" at most.
    char* out = sink.room(1 + 8 + 1 + 16 + 2);
    out[0] = ';';
    std::memcpy(out + 1, &text, 8);
    std::size_t w = 1 + id.size();
    out[w++] = '[';
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + w), v);
    w += n;
    out[w++] = ']';
    out[w++] = '\n';
    sink.advance(w);
    return true;
#else
    (void)sink;
    (void)p;
    return false;
#endif
}

// Writes a node and the line feed after it. The usual node, one property with one short
// value (a move), is written through one reservation, its value's escapes through the table.
template <Utf8 CHECK>
void write_node_line(Sink& sink, const PropertyList& properties) {
    if (properties.size() == 1) [[likely]] {
        if (write_inline_move(sink, properties[0])) [[likely]] {
            return;
        }
        const Property& p = properties[0];
        if (p.values.size() == 1) {
            const std::string_view id = p.identifier.view();
            const std::string_view value = p.values[0];
            const std::size_t n = value.size();
            if (n <= ValueList::INLINE_CAPACITY && id.size() <= Identifier::INLINE_CAPACITY) {
                char* out = sink.room(1 + Identifier::INLINE_CAPACITY + 2 * n + 3);
                out[0] = ';';
                std::size_t w = 1;
                for (std::size_t i = 0; i < id.size(); ++i) {
                    out[w++] = id[i];
                }
                out[w++] = '[';
                const auto* b = reinterpret_cast<const unsigned char*>(value.data());
                if (copy_short(out, w, b, n)) {
                    out[w++] = ']';
                    out[w++] = '\n';
                    sink.advance(w);
                    return;
                }
            }
        }
    }
    write_properties<CHECK>(sink, properties);
    sink.put('\n');
}

// One work item of the tree walk: a node to write, or a ")" to close a variation.
struct Item {
    const SgfNode* node;  // nullptr: write ")"
    bool variation;       // write "(" before the node
};

// The walk's stack of work items, grown by hand before each node's variations are pushed, so
// that a push is a store and no call.
class WorkStack {
public:
    void clear() noexcept { top_ = 0; }

    bool empty() const noexcept { return top_ == 0; }

    Item pop() noexcept { return items_[--top_]; }

    // Room for `n` more pushes.
    void make_room(std::size_t n) {
        if (items_.size() - top_ < n) [[unlikely]] {
            items_.resize(std::max(2 * items_.size(), top_ + n + 64));
        }
    }

    void push(Item item) noexcept { items_[top_++] = item; }

private:
    std::vector<Item> items_;
    std::size_t top_ = 0;
};

template <Utf8 CHECK>
void write_tree_to(Sink& sink, const SgfNode& root, WorkStack& work) {
    // The root's CA always says UTF-8, the set this text is in.
    sink.put("(;");
    bool has_ca = false;
    for (const Property& p : root.properties) {
        if (p.identifier == "CA") {
            has_ca = true;
            break;
        }
    }
    if (!has_ca) {
        sink.put("CA[UTF-8]");
    }
    bool ca_done = false;
    for (const Property& p : root.properties) {
        if (!ca_done && p.identifier == "CA") {
            sink.put("CA[UTF-8]");
            ca_done = true;
            continue;
        }
        write_property<CHECK>(sink, p);
    }
    sink.put('\n');

    work.clear();
    const auto push_children = [&work](const SgfNode& node) {
        const std::size_t n = node.children.size();
        work.make_room(2 * n);
        if (n == 1) {
            work.push(Item{&node.children[0], false});
            return;
        }
        // Pushed in reverse so that they come off the stack in order, each followed by ")".
        // The reader gives a node its variations' block once they are all read, far from
        // their own children: asking for each one's first block now, while the first line is
        // written, saves a wait from memory at each (an eighth of the writing of the
        // collection of the benchmarks).
        const SgfNode* children = node.children.data();
        for (std::size_t i = 0; i < n; ++i) {
            __builtin_prefetch(children[i].children.data());
        }
        for (std::size_t i = n; i-- > 0;) {
            work.push(Item{nullptr, false});
            work.push(Item{children + i, true});
        }
    };
    push_children(root);
    while (!work.empty()) {
        const Item item = work.pop();
        if (item.node == nullptr) {
            sink.put(")\n");
            continue;
        }
        if (item.variation) {
            sink.put("(\n");
        }
        write_node_line<CHECK>(sink, item.node->properties);
        // A line of play, the common case, goes on without the work stack.
        const SgfNode* at = item.node;
        while (at->children.size() == 1) {
            at = &at->children[0];
            const PropertyList& properties = at->properties;
            if (properties.size() == 1 && write_inline_move(sink, properties[0])) [[likely]] {
                continue;
            }
            write_node_line<CHECK>(sink, properties);
            if constexpr (CHECK == Utf8::CHECK_WHOLE) {
                sink.check_written();
            }
        }
        push_children(*at);
    }
    sink.put(")\n");
}

// Writes what `write` writes (called with the Utf8 way to take) and makes sure it is valid
// UTF-8 with one check of the whole text. Each value stands between ASCII brackets and an
// escape puts its backslash before an ASCII byte only, so where the whole is valid every value
// in it is, and checking each would have written the same bytes. Where it is not, the text is
// written again with each value checked and repaired, as it would have been from the start.
template <typename Write>
void write_checked_once(Sink& sink, const Write& write) {
    const std::size_t start = sink.used();
    sink.start_check();
    write(std::integral_constant<Utf8, Utf8::CHECK_WHOLE>{});
    sink.end_check();
    if (sink.broken()) [[unlikely]] {
        sink.truncate(start);
        write(std::integral_constant<Utf8, Utf8::CHECK_EACH>{});
    }
}

}  // namespace

std::string escape_value(std::string_view value) {
    std::string out;
    {
        Sink sink(out);
        write_escaped<Utf8::CHECK_EACH, false>(sink, value);
        sink.finish();
    }
    return out;
}

void write_node(const PropertyList& properties, std::string& out) {
    Sink sink(out);
    write_properties<Utf8::CHECK_EACH>(sink, properties);
    sink.finish();
}

void write_tree(const SgfNode& root, std::string& out) {
    Sink sink(out);
    WorkStack work;
    write_checked_once(sink, [&](auto check) { write_tree_to<check()>(sink, root, work); });
    sink.finish();
}

std::string to_text(const SgfNode& root) {
    std::string out;
    write_tree(root, out);
    return out;
}

std::string collection_to_text(const std::vector<SgfNode>& roots) {
    std::string out;
    {
        Sink sink(out);
        WorkStack work;
        write_checked_once(sink, [&](auto check) {
            // Once the first trees are a megabyte of text, the whole is taken to be as large a
            // tree as they are, and a sixteenth more.
            const std::size_t start = sink.used();
            bool expected = false;
            for (std::size_t k = 0; k < roots.size(); ++k) {
                write_tree_to<check()>(sink, roots[k], work);
                const std::size_t written = sink.used() - start;
                if (!expected && written >= ESTIMATE_AFTER) {
                    const double each = static_cast<double>(written) / static_cast<double>(k + 1);
                    const double all = each * static_cast<double>(roots.size()) * 17.0 / 16.0;
                    sink.expect(start + static_cast<std::size_t>(all));
                    expected = true;
                }
            }
        });
        sink.finish();
    }
    return out;
}

}  // namespace moriv::sgf
