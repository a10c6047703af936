#include "moriv/sgf/parser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "moriv/sgf/encoding.h"
#include "moriv/sgf/lexer.h"
#include "moriv/sgf/properties.h"

#include "bytes.h"
#include "child_append.h"
#include "encoding_detail.h"
#include "node_fill.h"
#include "node_pool.h"
#include "scan.h"

namespace moriv::sgf::parser {

namespace {

using lexer::Token;
using lexer::TokenKind;

// A line of nodes built in place, each the only child of the one before: `head` is the
// first node and `last` the node that gets the next one. `last` may point at `head`, so a
// Line must not move while it grows.
struct Line {
    SgfNode head;
    SgfNode* last = nullptr;

    bool empty() const noexcept { return last == nullptr; }

    // A new empty node at the end of the line.
    SgfNode& append(sgf::detail::PoolScope& pool) {
        if (last == nullptr) {
            last = &head;
        } else {
            last = &sgf::detail::ChildAppend::append(last->children, pool);
        }
        return *last;
    }
};

// One open game tree or variation.
struct OpenTree {
    Line sequence;  // nodes after its "("
    // Where the subtrees of its closed child variations begin in the reader's list of
    // closed subtrees (they run to its end).
    std::size_t first_closed = 0;
    Line deep;               // nodes read while it stood at the depth limit
    std::uint64_t skip = 0;  // refused "(" still waiting for their ")"
    bool marked = false;     // a "(" was refused here
};

// The tokens with two of lookahead, each slot with its own buffer for rewritten texts.
class TokenStream {
public:
    explicit TokenStream(std::string_view text) : text_(text) {}

    // The k-th token from the current one (k < 2), or nullptr past the end.
    const Token* peek(std::size_t k) {
        while (count_ <= k) {
            const std::size_t slot = (head_ + count_) & 1;
            const std::size_t from = pos_;
            if (!lexer::detail::scan_token(text_, pos_, failure_, slots_[slot], scratch_[slot],
                                           &strays_)) {
                return nullptr;
            }
            after_skipped_[slot] = skipped_text(from, slots_[slot].offset);
            ++strays_.tokens;
            ++count_;
        }
        return &slots_[(head_ + k) & 1];
    }

    // Whether the lexer passed over bytes before the k-th token that are neither white space
    // nor a stray "]" (a run of lower-case letters, digits): a name that is no property's.
    // A value after them is not one more value of the property before them.
    bool after_skipped(std::size_t k) const noexcept { return after_skipped_[(head_ + k) & 1]; }

    void advance() noexcept {
        head_ ^= 1;
        --count_;
    }

    const std::optional<SgfError>& failure() const noexcept { return failure_; }

    // The "]" bytes skipped while noting was on (inside a game tree).
    lexer::detail::StrayCloses& strays() noexcept { return strays_; }

    // Direct reading of the bytes, allowed while no token is looked ahead: the reader's fast
    // path for plain properties moves the position itself.
    bool at_bytes() const noexcept { return count_ == 0 && !failure_; }

    std::string_view text() const noexcept { return text_; }

    std::size_t& position() noexcept { return pos_; }

    // The byte at the position when tokens are read straight from the bytes and one is
    // left, or -1.
    int next_byte() const noexcept {
        return count_ == 0 && !failure_ && pos_ < text_.size()
                   ? static_cast<unsigned char>(text_[pos_])
                   : -1;
    }

    // Steps over the byte next_byte() gave (a ";" that is a token by itself).
    void skip_byte() noexcept { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::optional<SgfError> failure_;
    lexer::detail::StrayCloses strays_;
    Token slots_[2];
    std::string scratch_[2];
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    bool after_skipped_[2] = {false, false};

    bool skipped_text(std::size_t from, std::size_t to) const noexcept {
        for (std::size_t i = from; i < to && i < text_.size(); ++i) {
            const char c = text_[i];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\v' && c != '\f' &&
                c != ']')
                return true;
        }
        return false;
    }
};

// The index of the SGF table's entries, so that a property is found without comparing
// it against all 77 identifiers.
class TableIndex {
public:
    TableIndex() {
        const PropertyTable& table = property_table();
        for (const PropertyInfo& info : table) {
            const std::string_view id = info.identifier;
            if (id.size() == 1) {
                one_[id[0] - 'A'] = &info;
            } else if (id.size() == 2) {
                two_[(id[0] - 'A') * 26 + (id[1] - 'A')] = &info;
            } else {
                longer_.push_back(&info);
            }
        }
    }

    [[gnu::always_inline]] const PropertyInfo* find(std::string_view id) const noexcept {
        // Identifiers from the lexer are upper-case letters; anything else is not listed.
        const auto letter = [](char c) {
            return c >= 'A' && c <= 'Z';
        };
        if (id.size() == 1 && letter(id[0])) {
            return one_[id[0] - 'A'];
        }
        if (id.size() == 2 && letter(id[0]) && letter(id[1])) {
            return two_[(id[0] - 'A') * 26 + (id[1] - 'A')];
        }
        for (const PropertyInfo* info : longer_) {
            if (info->identifier == id) {
                return info;
            }
        }
        return nullptr;
    }

private:
    const PropertyInfo* one_[26] = {};
    const PropertyInfo* two_[26 * 26] = {};
    std::vector<const PropertyInfo*> longer_;
};

const TableIndex& table_index() {
    static const TableIndex INDEX;
    return INDEX;
}

class Reader {
public:
    // `check_utf8`: the text is not known to be UTF-8; the reader checks it as it goes and
    // stops early at the first ill-formed byte (see not_utf8()).
    // `shortcuts`: nodes of plain properties are read straight from the bytes (plain_node).
    Reader(std::string_view text,
           bool check_utf8,
           sgf::detail::PoolScope& pool,
           bool shortcuts = true)
        : tokens_(text),
          length_(text.size()),
          check_utf8_(check_utf8),
          shortcuts_(shortcuts),
          pool_(pool),
          checked_(check_utf8 ? 0 : SIZE_MAX) {
        pool_.follow(&tokens_.position(), length_);
    }

    // Whether the text turned out not to be UTF-8 (when it was to be checked); the result
    // of run() is then of no use.
    bool not_utf8() const noexcept { return not_utf8_; }

    moriv::Result<Parsed, SgfError> run() {
        Parsed out;
        while (const Token* t = tokens_.peek(0)) {
            if (t->kind != TokenKind::LParen) {
                warn(warning::StrayToken{}, t->offset);
                tokens_.advance();
                continue;
            }
            tokens_.advance();
            tokens_.strays().active = true;
            read_game(out.collection);
            tokens_.strays().active = false;
        }
        check_utf8_up_to(length_);
        if (out.collection.empty()) {
            // An unclosed value that took the text before any game is the reason.
            if (tokens_.failure()) {
                return moriv::fail(*tokens_.failure());
            }
            return moriv::fail(SgfError{SgfErrorKind::NoGames, 0});
        }
        // The warnings the token stream met on its own go in among the others by offset.
        std::vector<Warning> late;
        late.reserve(tokens_.strays().runs.size() + 1);
        for (const auto& run : tokens_.strays().runs) {
            late.push_back(Warning{warning::StrayClose{}, run.offset, run.count});
        }
        if (tokens_.failure()) {
            late.push_back(Warning{warning::UnclosedValue{}, tokens_.failure()->offset});
        }
        out.warnings = late.empty() ? std::move(warnings_) : merged_by_offset(late);
        return out;
    }

private:
    // The reader's warnings with `late` (in offset order) put in before the first warning
    // of a later offset; equal neighbours merge as when raised.
    std::vector<Warning> merged_by_offset(std::vector<Warning>& late) {
        std::vector<Warning> out;
        out.reserve(warnings_.size() + late.size());
        std::size_t k = 0;
        for (Warning& w : warnings_) {
            while (k < late.size() && late[k].offset < w.offset) {
                append_merged(out, std::move(late[k++]));
            }
            append_merged(out, std::move(w));
        }
        while (k < late.size()) {
            append_merged(out, std::move(late[k++]));
        }
        return out;
    }

    template <typename Kind>
    void warn(Kind kind, std::uint64_t offset) {
        append_merged(warnings_, Warning{WarningKind(std::move(kind)), offset});
    }

    // Appends `w`, or counts it into the last warning when that one is equal apart from
    // its offset: runs of one repair (a million refused "(", a page of stray text) keep
    // the memory of one warning.
    static void append_merged(std::vector<Warning>& list, Warning w) {
        if (!list.empty() && list.back().kind == w.kind) {
            list.back().count += w.count;
            return;
        }
        list.push_back(std::move(w));
    }

    // A warning of a node's tokens (step 1 of parse_node). It merges into the previous one
    // only when no property or value came between them: then no value check's warning can
    // fall between the two once the node's warnings are sorted, and the result is what
    // merging after the sort would give.
    void node_warn(Warning w) {
        if (!node_warnings_.empty() && added_ == added_at_last_warning_ &&
            node_warnings_.back().kind == w.kind) {
            node_warnings_.back().count += w.count;
            return;
        }
        node_warnings_.push_back(std::move(w));
        added_at_last_warning_ = added_;
    }

    bool at(TokenKind kind) {
        const Token* t = tokens_.peek(0);
        return t != nullptr && t->kind == kind;
    }

    // The game tree whose "(" was just consumed, up to its closing.
    void read_game(std::vector<SgfNode>& collection) {
        depth_ = 0;
        closed_.clear();
        open_tree();
        while (depth_ > 0) {
            const Token* t = tokens_.peek(0);
            if (t == nullptr) {
                warn(warning::UnexpectedEnd{}, length_);
                close_top(collection, length_);
                continue;
            }
            OpenTree& top = stack_[depth_ - 1];
            switch (t->kind) {
                case TokenKind::LParen:
                    if (depth_ < NESTING_LIMIT + 1) {
                        tokens_.advance();
                        open_tree();
                    } else {
                        warn(warning::NestingTooDeep{NESTING_LIMIT}, t->offset);
                        tokens_.advance();
                        top.marked = true;
                        ++top.skip;
                    }
                    break;
                case TokenKind::RParen:
                    tokens_.advance();
                    if (top.skip > 0) {
                        --top.skip;
                    } else {
                        const Token* after = tokens_.peek(0);
                        close_top(collection, after != nullptr ? after->offset : length_);
                    }
                    break;
                case TokenKind::Semicolon:
                    if (top.marked) {
                        tokens_.advance();
                        parse_node(top.deep.append(pool_));
                        break;
                    }
                    [[fallthrough]];
                case TokenKind::Ident:
                case TokenKind::Value:
                    warn(warning::UnexpectedToken{lexer::debug(*t)}, t->offset);
                    tokens_.advance();
                    break;
            }
        }
    }

    // Closes the innermost open tree; `after` is the offset for the empty-variation warnings.
    // Its closed variations wait at the end of closed_ until then, and go into its last node
    // in one block of their number; its subtree then waits there in turn (or goes into the
    // collection): a list of variations grown one at a time would move its nodes at every
    // growth and leave the outgrown blocks unused.
    void close_top(std::vector<SgfNode>& collection, std::uint64_t after) {
        OpenTree& entry = stack_[depth_ - 1];
        if (!entry.deep.empty()) {
            closed_.push_back(std::move(entry.deep.head));
        }
        const std::size_t first = entry.first_closed;
        const std::size_t count = closed_.size() - first;
        const auto place = [&](SgfNode&& subtree) {
            closed_.erase(closed_.begin() + static_cast<std::ptrdiff_t>(first), closed_.end());
            if (depth_ > 1) {
                closed_.push_back(std::move(subtree));
            } else {
                collection.push_back(std::move(subtree));
            }
        };
        if (!entry.sequence.empty()) {
            sgf::detail::ChildAppend::adopt(entry.sequence.last->children, closed_.data() + first,
                                            count, pool_);
            place(std::move(entry.sequence.head));
        } else if (count > 0) {
            warn(warning::EmptyVariationNode{}, after);
            SgfNode subtree;
            sgf::detail::ChildAppend::adopt(subtree.children, closed_.data() + first, count, pool_);
            place(std::move(subtree));
        } else {
            warn(warning::EmptyVariation{}, after);
        }
        --depth_;
    }

    // Opens a variation (or a game tree, the first of the stack) and reads its first nodes.
    // The entries of trees closed before stay for the next ones: their lines were moved
    // out, so an entry is ready again once its marks are cleared.
    void open_tree() {
        if (depth_ == stack_.size()) {
            stack_.emplace_back();
        }
        OpenTree& entry = stack_[depth_];
        ++depth_;
        entry.sequence.last = nullptr;
        entry.deep.last = nullptr;
        entry.skip = 0;
        entry.marked = false;
        entry.first_closed = closed_.size();
        parse_sequence(entry.sequence);
    }

    // Flattened: the shortcut for plain nodes, and the containers it fills, inline here.
    [[gnu::flatten]] void parse_sequence(Line& line) {
        bool first = true;
        while (true) {
            const Moves moves = read_moves(line);
            if (moves != Moves::None) {
                first = false;
            }
            if (moves == Moves::Pending) {
                parse_node_tokens(*line.last);
                continue;
            }
            // A ";" straight after the node before it (the usual line of moves) is taken
            // from the bytes, without a token.
            if (tokens_.next_byte() == ';') {
                tokens_.skip_byte();
                first = false;
                parse_node(line.append(pool_));
                continue;
            }
            const Token* t = tokens_.peek(0);
            if (t == nullptr) {
                return;
            }
            if (t->kind == TokenKind::Semicolon) {
                tokens_.advance();
            } else if (first && t->kind == TokenKind::Ident) {
                warn(warning::MissingSemicolon{}, t->offset);
            } else {
                return;
            }
            first = false;
            parse_node(line.append(pool_));
        }
    }

    // What read_moves did: read no node, read nodes (the position is after the last), or
    // appended a node after its ";" that the token loop is to read.
    enum class Moves { None, Read, Pending };

    // Reads the run of nodes of a single move from the position on: ";B[pd]" or ";W[pd]",
    // each followed at once or after one byte of white space by a ";", "(" or ")". They are
    // the bulk of most records, so they are taken in a loop of their own, each recognised
    // from one load of eight bytes and written whole. Stops before the first ";" of any
    // other node, and at the "(" or ")" after the run. A move followed by more properties
    // (a commented move) it reads too when the node is plain; when it is not, the node is
    // left appended and empty after its ";" for the token loop (Moves::Pending). A
    // function of its own: inside the flattened parse_sequence its loop's pointers spill to
    // the stack, here they stay in registers, for one call a run of moves.
    [[gnu::noinline]] Moves read_moves(Line& line) {
        if (!shortcuts_ || !tokens_.at_bytes()) {
            return Moves::None;
        }
        const std::size_t begin = tokens_.position();
        if (checked_ < begin) [[unlikely]] {
            check_utf8_up_to(begin);
            if (not_utf8_) {
                return Moves::None;
            }
        }
        const auto* b = reinterpret_cast<const unsigned char*>(tokens_.text().data());
        const std::size_t n = length_;
        std::size_t pos = begin;
        SgfNode* last = line.last;
        // The first node of a line is its head, every other the lone child of the one before,
        // which has no children yet.
        if (last == nullptr) {
            const std::size_t next = move_end(b, pos, n);
            if (next == 0) {
                return Moves::None;
            }
            sgf::detail::NodeFill::put_move(line.head.properties, b[pos + 1], point_of(b, pos));
            last = &line.head;
            pos = next;
        }
        sgf::detail::PoolScope::Run run = pool_.begin_run();
        while (true) {
            const std::size_t next = move_end(b, pos, n);
            if (next == 0) {
                // A move with more properties after it, such as a comment: the node is read
                // here too when it is plain, and the run goes on after it.
                if (!move_then_more(b, pos, n)) {
                    break;
                }
                pool_.end_run(run);
                SgfNode& node = sgf::detail::ChildAppend::append(last->children, pool_);
                line.last = &node;
                tokens_.position() = pos + 1;
                if (!plain_node_general(node, pos + 1, true)) {
                    return Moves::Pending;
                }
                last = &node;
                pos = tokens_.position();
                run = pool_.begin_run();
                continue;
            }
            // The pool reckons the tree's rest from where the read stands when a slab runs out.
            if (static_cast<std::size_t>(run.end - run.cursor) < sizeof(SgfNode)) [[unlikely]] {
                tokens_.position() = pos;
            }
            SgfNode& node = sgf::detail::ChildAppend::append_lone_in(last->children, pool_, run);
            sgf::detail::NodeFill::put_move(node.properties, b[pos + 1], point_of(b, pos));
            last = &node;
            pos = next;
        }
        pool_.end_run(run);
        line.last = last;
        if (pos == begin) {
            return Moves::None;
        }
        tokens_.position() = pos;
        checked_ = pos + 1;  // the bytes of moves are ASCII, and so is the one after them
        return Moves::Read;
    }

    // Whether the node at `pos` begins ";B[pd]" or ";W[pd]" followed at once by the capital
    // of another property.
    static bool move_then_more(const unsigned char* b, std::size_t pos, std::size_t n) noexcept {
        if (pos + 8 > n) {
            return false;
        }
        const unsigned char* at = b + pos;
        return at[0] == ';' && (CLASSES[at[1]] & COLOR) != 0 && at[2] == '[' &&
               (CLASSES[at[3]] & CLASSES[at[4]] & LETTER) != 0 && at[5] == ']' &&
               lexer::detail::is_upper(at[6]);
    }

    // The position after the node of a single move at `pos`, ";B[pd]" or ";W[pd]" followed at
    // once or after one byte of white space by a ";", "(" or ")", recognised from one load of
    // eight bytes; 0 when the bytes there are no such node.
    [[gnu::always_inline]] static std::size_t move_end(const unsigned char* b,
                                                       std::size_t pos,
                                                       std::size_t n) noexcept {
        if (pos + 8 > n) {
            return 0;
        }
        const unsigned char* at = b + pos;
        std::uint64_t word = 0;
        std::memcpy(&word, at, 8);
        // ";", "[" and "]" where a move has them, "B" or "W", two letters.
        constexpr std::uint64_t MARKS = 0x0000FF0000FF00FFull;
        constexpr std::uint64_t MOVE =
            (std::uint64_t{']'} << 40) | (std::uint64_t{'['} << 16) | std::uint64_t{';'};
        if ((word & MARKS) != MOVE || (CLASSES[at[1]] & COLOR) == 0 ||
            (CLASSES[at[3]] & CLASSES[at[4]] & LETTER) == 0) {
            return 0;
        }
        // A line feed first: most writers end each node's line.
        if (at[6] == '\n' && (CLASSES[at[7]] & ENDS) != 0) {
            return pos + 7;
        }
        if ((CLASSES[at[6]] & ENDS) != 0) {
            return pos + 6;
        }
        if ((CLASSES[at[6]] & SPACE) == 0 || (CLASSES[at[7]] & ENDS) == 0) {
            return 0;
        }
        return pos + 7;
    }

    // The two letters of the move at `pos` (see move_end), the first in the low byte.
    static std::uint16_t point_of(const unsigned char* b, std::size_t pos) noexcept {
        std::uint16_t point = 0;
        std::memcpy(&point, b + pos + 3, 2);
        return point;
    }

    // What a byte can be in a move node, one bit each, looked up by its value.
    static constexpr unsigned char ENDS = 1;    // ";", "(" or ")": the end of a node
    static constexpr unsigned char SPACE = 2;   // white space between nodes
    static constexpr unsigned char LETTER = 4;  // a letter of a point
    static constexpr unsigned char COLOR = 8;   // "B" or "W"

    static constexpr std::array<unsigned char, 256> CLASSES = [] {
        std::array<unsigned char, 256> classes{};
        for (const char c : {';', '(', ')'}) {
            classes[static_cast<unsigned char>(c)] = ENDS;
        }
        for (const char c : {' ', '\n', '\r', '\t'}) {
            classes[static_cast<unsigned char>(c)] = SPACE;
        }
        for (unsigned c = 'a'; c <= 'z'; ++c) {
            classes[c] = LETTER;
            classes[c - 'a' + 'A'] = LETTER;
        }
        classes['B'] |= COLOR;
        classes['W'] |= COLOR;
        return classes;
    }();

    static bool ends_node(unsigned char c) noexcept { return (CLASSES[c] & ENDS) != 0; }

    // The property of `node` that receives the values of identifier `id` (first seen at
    // `offset`): an identifier repeated in one node goes on into its first property.
    [[gnu::always_inline]] std::size_t property_for(SgfNode& node,
                                                    std::string_view id,
                                                    std::uint64_t offset) {
        // Short identifiers compare as one word each.
        Identifier key(id);
        PropertyList& props = node.properties;
        for (std::size_t k = 0; k < props.size(); ++k) {
            if (props[k].identifier == key) {
                return k;
            }
        }
        props.emplace_back(std::move(key), ValueList());
        // The table entry is found once, here, for the value checks.
        seen_.push_back(Seen{offset, index_.find(id), false, false});
        ++added_;
        return props.size() - 1;
    }

    [[gnu::always_inline]] void add_value(SgfNode& node,
                                          std::size_t k,
                                          std::string_view value,
                                          std::uint64_t offset) {
        node.properties[k].values.push_back(value);
        value_offsets_.emplace_back(k, offset);
        ++added_;
        // A property's first value is checked here, while its text is at hand; a second
        // value sends the property to the full check.
        Seen& seen = seen_[k];
        seen.plain =
            seen.info != nullptr && !seen.any_value && plain_move(seen.info->value_type, value);
        seen.any_value = true;
    }

    // Reads plain properties straight from the bytes: an identifier of capitals followed at
    // once by values without escapes or carriage returns, with white space between them.
    // Stops without consuming at anything else (the end of the node included), leaving it
    // to the token loop, which sees the same tokens the lexer would give. `current` is the
    // property receiving values, as in the token loop.
    void read_plain_properties(SgfNode& node, std::size_t& current) {
        if (!tokens_.at_bytes()) {
            return;
        }
        const std::string_view text = tokens_.text();
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        const std::size_t n = text.size();
        std::size_t& pos = tokens_.position();
        std::size_t i = pos;
        while (true) {
            while (i < n &&
                   (bytes[i] == ' ' || bytes[i] == '\n' || bytes[i] == '\r' || bytes[i] == '\t')) {
                ++i;
            }
            // White space is no token: stepping over it leaves the tokens as they were.
            pos = i;
            if (i >= n) {
                break;
            }
            std::size_t k = current;
            std::size_t at = i;
            if (lexer::detail::is_upper(bytes[i])) {
                std::size_t e = i + 1;
                while (e < n && lexer::detail::is_upper(bytes[e])) {
                    ++e;
                }
                if (e >= n || bytes[e] != '[') {
                    break;  // lower-case letters, a value after white space, or none
                }
                k = SIZE_MAX;  // found below, once the value is known to be plain
                at = e;
            } else if (bytes[i] != '[' || current == SIZE_MAX) {
                break;
            }
            const std::size_t close = lexer::detail::find_value_special(bytes, at + 1, n);
            if (close >= n || bytes[close] != ']') {
                break;
            }
            if (k == SIZE_MAX) {
                k = property_for(node, text.substr(i, at - i), i);
            }
            add_value(node, k, text.substr(at + 1, close - at - 1), at);
            current = k;
            i = close + 1;
            pos = i;
        }
    }

    // Checks the bytes from the last checked position up to `end` (a character boundary)
    // when the text is to be checked; at an ill-formed byte the reading stops early.
    void check_utf8_up_to(std::size_t end) {
        if (!check_utf8_ || checked_ >= end) {
            return;
        }
        // Mostly the few bytes between two variations ("\n)\n(\n;"): ASCII, seen at once.
        if (end - checked_ <= 8) {
            const auto* b = reinterpret_cast<const unsigned char*>(tokens_.text().data());
            unsigned char any = 0;
            for (std::size_t k = checked_; k < end; ++k) {
                any |= b[k];
            }
            if (any < 0x80) {
                checked_ = end;
                return;
            }
        }
        if (!encoding::is_utf8(tokens_.text().substr(checked_, end - checked_))) {
            give_up_not_utf8();
            return;
        }
        checked_ = end;
    }

    // Ends the reading at once: the text is not UTF-8, so it is read again once decoded.
    void give_up_not_utf8() {
        not_utf8_ = true;
        checked_ = length_;
        tokens_.position() = length_;
    }

    // The whole-text check, kept out of the reading loop: few values hold more than ASCII.
    [[gnu::noinline]] static bool valid_utf8(const unsigned char* b, std::size_t n) noexcept {
        return bytes::utf8_valid(b, n);
    }

    // Whether the bytes b[start, end) (each end after an ASCII byte, so at a character's
    // boundary) are UTF-8. The check runs over a window of the record at a time, and a node
    // inside a window already found valid needs none: the text beyond ASCII of most records
    // is in comment after comment, and a check of a few kilobytes costs little more per byte
    // than the check of one node, without that check's fixed cost at every node. Windows of
    // 16 KiB read the generated collection about 8 % faster than windows of 4 KiB: each new
    // window first reads the byte at its end, far ahead, which is not yet in the cache. In a
    // window holding an ill-formed byte, each node before it is checked alone (the byte sends
    // the text to the decoder once reached), not by the window again.
    bool wide_valid(const unsigned char* b, std::size_t start, std::size_t end) {
        if (start >= valid_from_ && end <= valid_until_) {
            return true;
        }
        // Inside a window found to hold a fault, each node is checked alone.
        if (start >= faulty_until_) {
            std::size_t until = std::min<std::size_t>(length_, start + UTF8_WINDOW);
            // The window ends after an ASCII byte too: a character cut by its end is no fault.
            for (int k = 0; k < 4 && until > end && b[until - 1] >= 0x80; ++k) {
                --until;
            }
            if (until > end && b[until - 1] < 0x80) {
                if (valid_utf8(b + start, until - start)) {
                    valid_from_ = start;
                    valid_until_ = until;
                    return true;
                }
                faulty_until_ = until;
            }
        }
        // A fault in the window may lie beyond this node: the node's own bytes decide.
        return valid_utf8(b + start, end - start);
    }

    // The end of the value whose text begins at `i`: the first "]", "\" or carriage return,
    // or `n`. When the bytes on the way are not all ASCII they are checked as UTF-8; when
    // they are ill-formed `bad` is set and `n` answered.
    [[gnu::always_inline]] static std::size_t scan_plain_value(const unsigned char* b,
                                                               std::size_t i,
                                                               std::size_t n,
                                                               bool& bad) noexcept {
        bool wide = false;
        const std::size_t j = bytes::find_any_noting_wide(b, i, n, ']', '\\', '\r', wide);
        if (wide && !valid_utf8(b + i, j - i)) [[unlikely]] {
            bad = true;
            return n;
        }
        return j;
    }

    // A value read by plain_node_general: where its text stands, in the record when it holds
    // no escape or carriage return, else (`special`) in unescaped_, resolved.
    struct PlainValue {
        std::size_t begin;
        std::size_t size;
        bool special;
    };

    // The text of `v`, a value of the record `text`.
    std::string_view text_of(const PlainValue& v, std::string_view text) const noexcept {
        return {(v.special ? unescaped_.data() : text.data()) + v.begin, v.size};
    }

    // Finds the end of the value whose text begins at `i` (after its "["): answers the
    // position of its "]", or `n` when the value is left to the token loop (unterminated, or
    // an escaped byte beyond ASCII). Sets `wide` when a byte of it is beyond ASCII and
    // `special` to the position of its first escape or carriage return (untouched when it
    // holds none).
    [[gnu::always_inline]] static std::size_t scan_value(const unsigned char* b,
                                                         std::size_t i,
                                                         std::size_t n,
                                                         bool& wide,
                                                         std::size_t& special) noexcept {
        return bytes::find_value_end(b, i, n, wide, special);
    }

    // Writes the text of the value b[begin, close) (scanned by scan_value, its first escape
    // or carriage return at `special`) at `used` in unescaped_, escapes and line breaks
    // resolved, and answers it. The bytes before `special` go over in one copy, the rest in
    // one pass that copies sixteen bytes a step.
    PlainValue resolve(const unsigned char* b,
                       std::size_t begin,
                       std::size_t special,
                       std::size_t close,
                       std::size_t used) {
        // Room for the raw bytes and one step's store past them.
        const std::size_t need = used + (close - begin) + 16;
        if (unescaped_.size() < need) {
            unescaped_.resize(std::max(need, 2 * unescaped_.size()));
        }
        char* out = unescaped_.data() + used;
        const std::size_t prefix = special - begin;
        std::memcpy(out, b + begin, prefix);
        const std::size_t rest = bytes::unescape_value(b, special, close, length_, out + prefix);
        return PlainValue{used, prefix + rest, true};
    }

    // Writes `value` into `block` as its next value.
    static void fill_value(sgf::detail::ValueBlock* block, std::string_view value) noexcept {
        std::memcpy(block->text() + block->bytes, value.data(), value.size());
        sgf::detail::NodeFill::end_value(block, value.size());
    }

    // Makes the empty `list` hold the one value `value`: inline when short, else in a block
    // of the pool.
    void put_one(ValueList& list, std::string_view value) {
        using sgf::detail::NodeFill;
        if (value.size() <= ValueList::INLINE_CAPACITY) {
            NodeFill::put_short(list, value);
            return;
        }
        fill_value(NodeFill::open_block(list, 1, value.size(), pool_), value);
    }

    static bool is_space(unsigned char c) noexcept {
        return c == ' ' || c == '\n' || c == '\r' || c == '\t';
    }

    // Reads the node whose ";" was just taken straight from the bytes when everything in it
    // is plain: properties of capitals followed at once by values (with white space between
    // them), no identifier twice, no escaped byte beyond ASCII, every value of its property's
    // type. Such a node raises no warning, so it needs none of the token loop's bookkeeping.
    // Stops before the ";", "(" or ")" that ends the node and answers true; anything else
    // answers false with the node as it was and the position unmoved, for the token loop to
    // read it.
    [[gnu::always_inline]] bool plain_node(SgfNode& node) {
        const std::string_view text = tokens_.text();
        const auto* b = reinterpret_cast<const unsigned char*>(text.data());
        const std::size_t n = text.size();
        const std::size_t start = tokens_.position();
        if (checked_ < start) [[unlikely]] {
            check_utf8_up_to(start);
            if (not_utf8_) {
                return false;
            }
        }
        if (const auto move = move_node(node, b, start, n); move != MoveRead::NotAMove) [[likely]] {
            return move == MoveRead::Read;
        }
        // The next most usual node, another property of one or two capitals with one value
        // without escapes, followed by the next node.
        const std::size_t i = start;
        if (i + 2 < n && lexer::detail::is_upper(b[i])) [[likely]] {
            const std::size_t e = lexer::detail::is_upper(b[i + 1]) ? i + 2 : i + 1;
            bool bad = false;
            if (b[e] == '[') {
                const std::size_t close = scan_plain_value(b, e + 1, n, bad);
                if (close < n && b[close] == ']') {
                    std::size_t j = close + 1;
                    while (j < n && is_space(b[j])) {
                        ++j;
                    }
                    if (j < n && (b[j] == ';' || b[j] == '(' || b[j] == ')')) {
                        const std::string_view id(text.data() + i, e - i);
                        const std::string_view value(text.data() + e + 1, close - e - 1);
                        const PropertyInfo* info = index_.find(id);
                        if (info == nullptr || plain_move(info->value_type, value) ||
                            value_matches(info->value_type, value)) {
                            // The list is filled in its place, word by word: a list built
                            // aside and moved in would be read back whole from the two
                            // stores that just wrote it, which stalls.
                            Property& p = node.properties.emplace_back(Identifier(id), ValueList());
                            if (value.size() <= ValueList::INLINE_CAPACITY) [[likely]] {
                                sgf::detail::NodeFill::put_short(p.values, value);
                            } else {
                                put_one(p.values, value);
                            }
                            tokens_.position() = j;
                            checked_ = j + 1;
                            return true;
                        }
                    }
                }
            }
        }
        return plain_node_general(node, start);
    }

    enum class MoveRead {
        NotAMove,  // the node does not begin with a move of two letters
        Read,      // the node is read
        Refused,   // the node is left to the token loop
    };

    // Reads the node at `i` when it is a single move, "B[pd]" or "W[pd]", followed at once
    // or after one byte of white space by the ";", "(" or ")" after the node: most nodes of
    // most records, recognised from one load of eight bytes.
    [[gnu::always_inline]] MoveRead move_node(SgfNode& node,
                                              const unsigned char* b,
                                              std::size_t i,
                                              std::size_t n) {
        if (i + 8 > n) [[unlikely]] {
            return MoveRead::NotAMove;
        }
        std::uint64_t word = 0;
        std::memcpy(&word, b + i, 8);
        const auto byte = [word](int k) {
            return static_cast<unsigned char>(word >> (8 * k));
        };
        constexpr std::uint64_t BRACKETS = 0x000000FF0000FF00ull;
        constexpr std::uint64_t OPEN_CLOSE = (std::uint64_t{']'} << 32) | (std::uint64_t{'['} << 8);
        if ((word & BRACKETS) != OPEN_CLOSE || (byte(0) != 'B' && byte(0) != 'W') ||
            !lexer::detail::is_letter(byte(2)) || !lexer::detail::is_letter(byte(3))) {
            return MoveRead::NotAMove;
        }
        const auto ends_node = [](unsigned char c) {
            return c == ';' || c == '(' || c == ')';
        };
        std::size_t end = i + 5;
        if (!ends_node(byte(5))) {
            if (!is_space(byte(5)) || !ends_node(byte(6))) {
                // More of the node follows, such as a comment: the longer way, which goes on
                // after the move.
                return plain_node_general(node, i, true) ? MoveRead::Read : MoveRead::Refused;
            }
            end = i + 6;
        }
        const auto* chars = reinterpret_cast<const char*>(b);
        Property& p =
            node.properties.emplace_back(Identifier(std::string_view(chars + i, 1)), ValueList());
        sgf::detail::NodeFill::put_short(p.values, std::string_view(chars + i + 2, 2));
        tokens_.position() = end;
        checked_ = end + 1;
        return MoveRead::Read;
    }

    // Everything of a plain node read: build its properties, each with room for all its
    // values, and check them; false leaves the node empty for the token loop.
    [[gnu::always_inline]] bool fill_plain_node(SgfNode& node,
                                                std::size_t props,
                                                std::string_view text) {
        PropertyList& list = node.properties;
        if (props > 1) {
            sgf::detail::NodeFill::open_properties(list, props, pool_);
        }
        for (std::size_t k = 0; k < props; ++k) {
            const PlainProperty& p = plain_props_[k];
            const PlainValue* first = plain_values_ + p.first;
            Property& property =
                sgf::detail::NodeFill::add_read_property(list, p.id, text.data() + text.size());
            if (p.count == 1) {
                put_one(property.values, text_of(first[0], text));
            } else {
                std::size_t bytes = 0;
                for (std::size_t v = 0; v < p.count; ++v) {
                    bytes += first[v].size;
                }
                sgf::detail::ValueBlock* block =
                    sgf::detail::NodeFill::open_block(property.values, p.count, bytes, pool_);
                for (std::size_t v = 0; v < p.count; ++v) {
                    fill_value(block, text_of(first[v], text));
                }
            }
            const PropertyInfo* info = index_.find(p.id);
            if (info == nullptr) {
                continue;
            }
            if (p.count == 1) {
                // The value is checked where it was read, in the record or resolved.
                const std::string_view one = text_of(first[0], text);
                if (any_text(info->value_type) || plain_move(info->value_type, one) ||
                    value_matches(info->value_type, one)) {
                    continue;
                }
            }
            if (!check_property(*info, property.values).empty()) {
                list.clear();
                return false;  // the token loop words the warnings
            }
        }
        return true;
    }

    // plain_node for any other node. The values are found first; once the whole node is
    // known to be plain, each is written once, straight into the list that keeps it.
    // `after_move`: the node begins with a move, "B[pd]" or "W[pd]", that move_node saw.
    [[gnu::noinline]] bool plain_node_general(SgfNode& node,
                                              std::size_t start,
                                              bool after_move = false) {
        const std::string_view text = tokens_.text();
        const auto* b = reinterpret_cast<const unsigned char*>(text.data());
        const std::size_t n = text.size();
        if (not_utf8_) {
            return false;
        }
        std::size_t i = start;
        bool wide = false;
        std::size_t props = 0;
        std::size_t values = 0;
        std::size_t resolved = 0;  // bytes of unescaped_ in use
        bool seen = after_move;    // the next property and value are already known
        while (true) {
            std::size_t e = start + 1;
            if (!seen) {
                while (i < n && is_space(b[i])) {
                    ++i;
                }
                if (i >= n) {
                    return false;  // the end of the text inside a game: the token loop repairs it
                }
                const unsigned char c = b[i];
                if (c == ';' || c == '(' || c == ')') {
                    break;
                }
                if (!lexer::detail::is_upper(c)) {
                    return false;
                }
                e = i + 1;
                while (e < n && lexer::detail::is_upper(b[e])) {
                    ++e;
                }
                if (e >= n || b[e] != '[' || props == PLAIN_PROPERTIES) {
                    return false;
                }
            }
            const std::string_view id = text.substr(i, e - i);
            for (std::size_t k = 0; k < props; ++k) {
                if (same_identifier(plain_props_[k].id, id)) {
                    return false;  // a repeated identifier joins the first: the token loop
                }
            }
            PlainProperty& p = plain_props_[props];
            p.id = id;
            p.first = values;
            // The values, "[" at e each, with white space between them.
            while (true) {
                if (values == PLAIN_VALUES) {
                    return false;
                }
                std::size_t special = SIZE_MAX;
                std::size_t close = start + 4;
                if (!seen) {
                    close = scan_value(b, e + 1, n, wide, special);
                    if (close >= n) {
                        return false;  // unterminated, or an escape the token loop resolves
                    }
                }
                seen = false;
                if (special == SIZE_MAX) [[likely]] {
                    plain_values_[values] = PlainValue{e + 1, close - e - 1, false};
                } else {
                    plain_values_[values] = resolve(b, e + 1, special, close, resolved);
                    resolved += plain_values_[values].size;
                }
                ++values;
                i = close + 1;
                std::size_t j = i;
                while (j < n && is_space(b[j])) {
                    ++j;
                }
                if (j >= n || b[j] != '[') {
                    break;
                }
                e = j;
            }
            p.count = values - p.first;
            ++props;
        }
        // The bytes of the node are checked as UTF-8 once, all together; escapes and line
        // breaks are ASCII, so they change nothing of that. A text already known to be UTF-8
        // needs no check: the plain reading and the token loop read other bytes alike.
        if (wide && check_utf8_ && !wide_valid(b, start, i)) [[unlikely]] {
            give_up_not_utf8();
            return false;
        }
        if (!fill_plain_node(node, props, text)) {
            return false;
        }
        tokens_.position() = i;
        // The byte that ends the node is ASCII: checked too.
        checked_ = i + 1;
        return true;
    }

    [[gnu::always_inline]] void parse_node(SgfNode& node) {
        if (shortcuts_ && tokens_.at_bytes() && plain_node(node)) [[likely]] {
            return;
        }
        parse_node_tokens(node);
    }

    // parse_node through the tokens, for any node.
    [[gnu::noinline]] void parse_node_tokens(SgfNode& node) {
        seen_.clear();
        value_offsets_.clear();
        // The property receiving values, or none.
        std::size_t current = SIZE_MAX;
        read_plain_properties(node, current);
        while (true) {
            // The node ends at a ";", "(" or ")" right after its plain properties: no token
            // needs reading to see it.
            const int b = tokens_.next_byte();
            if (b == ';' || b == '(' || b == ')') {
                break;
            }
            const Token* t = tokens_.peek(0);
            if (t == nullptr) {
                break;
            }
            if (t->kind == TokenKind::Value) {
                if (tokens_.after_skipped(0)) {
                    current = SIZE_MAX;
                }
                if (current == SIZE_MAX) {
                    node_warn(Warning{warning::ValueWithoutKey{}, t->offset});
                } else {
                    add_value(node, current, t->text, t->offset);
                }
                tokens_.advance();
                read_plain_properties(node, current);
                continue;
            }
            if (t->kind != TokenKind::Ident) {
                break;
            }
            const Token* next = tokens_.peek(1);
            if (next == nullptr || next->kind != TokenKind::Value || tokens_.after_skipped(1)) {
                node_warn(Warning{warning::NoValue{std::string(t->text)}, t->offset});
                current = SIZE_MAX;
                tokens_.advance();
                read_plain_properties(node, current);
                continue;
            }
            current = property_for(node, t->text, t->offset);
            tokens_.advance();
        }
        check_node(node);
        if (!node_warnings_.empty()) {
            std::stable_sort(
                node_warnings_.begin(), node_warnings_.end(),
                [](const Warning& a, const Warning& b) { return a.offset < b.offset; });
            for (Warning& w : node_warnings_) {
                append_merged(warnings_, std::move(w));
            }
            node_warnings_.clear();
        }
    }

    // The offset of the index-th value of property k.
    std::uint64_t value_offset(std::size_t k, std::size_t index) const {
        for (const auto& [prop, offset] : value_offsets_) {
            if (prop == k) {
                if (index == 0) {
                    return offset;
                }
                --index;
            }
        }
        return seen_[k].offset;
    }

    // A move of two letters (or a pass), which nearly every node holds, read without the
    // general check; anything else goes to value_matches.
    [[gnu::always_inline]] static bool plain_move(const ValueType& type,
                                                  std::string_view v) noexcept {
        const auto letter = [](char c) {
            return static_cast<unsigned char>((static_cast<unsigned char>(c) | 0x20u) - 'a') < 26;
        };
        return type.kind() == ValueTypeKind::Move &&
               (v.empty() || (v.size() == 2 && letter(v[0]) && letter(v[1])));
    }

    // a == b for identifiers, the short ones (nearly all) compared without a call.
    static bool same_identifier(std::string_view a, std::string_view b) noexcept {
        if (a.size() != b.size()) {
            return false;
        }
        if (a.size() <= 2) {
            return a[0] == b[0] && (a.size() == 1 || a[1] == b[1]);
        }
        return a == b;
    }

    // Whether every value reads as `type`: a text of any bytes does.
    static bool any_text(const ValueType& type) noexcept {
        return type.kind() == ValueTypeKind::Text || type.kind() == ValueTypeKind::TextBlock;
    }

    void check_node(const SgfNode& node) {
        for (std::size_t k = 0; k < node.properties.size(); ++k) {
            const Property& p = node.properties[k];
            const PropertyInfo* info = seen_[k].info;
            if (info == nullptr || seen_[k].plain) {
                continue;
            }
            // The common case, one value that reads, needs no list of findings.
            if (p.values.size() == 1 && (plain_move(info->value_type, p.values[0]) ||
                                         value_matches(info->value_type, p.values[0]))) {
                continue;
            }
            for (Finding& f : check_property(*info, p.values)) {
                switch (f.what) {
                    case FindingWhat::TooManyValues:
                        node_warnings_.push_back(
                            Warning{warning::ExtraValues{p.values.size(), std::move(f.key)},
                                    seen_[k].offset});
                        break;
                    case FindingWhat::NotOfType:
                        node_warnings_.push_back(Warning{
                            warning::NotOfType{std::move(f.key), std::string(p.values[f.index]),
                                               info->value_type},
                            value_offset(k, f.index)});
                        break;
                }
            }
        }
    }

    TokenStream tokens_;
    const TableIndex& index_ = table_index();
    std::uint64_t length_;
    bool check_utf8_;
    bool shortcuts_;
    sgf::detail::PoolScope& pool_;
    std::size_t checked_;  // the bytes before it are known to be UTF-8
    bool not_utf8_ = false;
    // The bytes from valid_from_ to valid_until_ are known to be UTF-8 (wide_valid).
    static constexpr std::size_t UTF8_WINDOW = 16384;
    std::size_t valid_from_ = 0;
    std::size_t valid_until_ = 0;
    // The end of the last window found to hold an ill-formed byte.
    std::size_t faulty_until_ = 0;

    // Scratch of plain_node: a node with more properties or values goes to the token loop.
    static constexpr std::size_t PLAIN_PROPERTIES = 32;
    static constexpr std::size_t PLAIN_VALUES = 256;

    struct PlainProperty {
        std::string_view id;
        std::size_t first;  // its first value in plain_values_
        std::size_t count;
    };

    PlainProperty plain_props_[PLAIN_PROPERTIES];
    PlainValue plain_values_[PLAIN_VALUES];
    // The texts of the node's values that hold escapes or carriage returns, resolved.
    std::vector<char> unescaped_;
    std::vector<Warning> warnings_;
    // The open trees are the first depth_ entries (a deque keeps them in place, so their
    // lines' pointers stay valid).
    std::deque<OpenTree> stack_;
    std::size_t depth_ = 0;
    // Subtrees of closed variations not yet given to the node they follow (see close_top).
    std::vector<SgfNode> closed_;

    // Scratch of parse_node, kept between nodes so that a node costs no extra allocation.
    // Per property of the node: where its identifier first stood, and its table entry.
    struct Seen {
        std::uint64_t offset;
        const PropertyInfo* info;  // nullptr: not in the table, not checked
        bool any_value;            // a value was added
        bool plain;                // one value so far, and it is a plain move
    };

    std::vector<Seen> seen_;
    std::vector<std::pair<std::size_t, std::uint64_t>> value_offsets_;
    std::vector<Warning> node_warnings_;
    // Properties and values added so far, and their number at the last token warning.
    std::uint64_t added_ = 0;
    std::uint64_t added_at_last_warning_ = 0;
};

}  // namespace

moriv::Result<Parsed, SgfError> parse(std::string_view text) {
    // The tree's small blocks come from shared slabs: reading pays one allocation per slab
    // instead of one per node, and releasing the tree hands whole slabs back.
    sgf::detail::PoolScope pool(text.size());
    Reader reader(text, false, pool);
    return reader.run();
}

moriv::Result<Parsed, SgfError> detail::parse_by_tokens(std::string_view text) {
    sgf::detail::PoolScope pool;
    Reader reader(text, false, pool, false);
    return reader.run();
}

moriv::Result<Parsed, SgfError> parse_bytes(std::string_view bytes) {
    // A text that is to be read as UTF-8 when it is valid UTF-8 is read in place, without
    // the decoder's copy, and checked by the reading itself; one that is not valid after
    // all is decoded and read again.
    if (const auto view = encoding::detail::utf8_if_valid(bytes)) {
        {
            sgf::detail::PoolScope pool(view->size());
            Reader reader(*view, true, pool);
            auto parsed = reader.run();
            if (!reader.not_utf8()) {
                return parsed;
            }
        }
        const std::string text = encoding::decode(bytes);
        return parse(text);
    }
    const std::string text = encoding::decode(bytes);
    return parse(text);
}

}  // namespace moriv::sgf::parser
