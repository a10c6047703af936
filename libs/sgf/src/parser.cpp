#include "moriv/sgf/parser.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "moriv/sgf/encoding.h"
#include "moriv/sgf/lexer.h"
#include "moriv/sgf/properties.h"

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
    SgfNode& append() {
        if (last == nullptr) {
            last = &head;
        } else {
            last = &last->children.emplace_back();
        }
        return *last;
    }
};

// One open game tree or variation.
struct OpenTree {
    Line sequence;           // nodes after its "("
    ChildList variations;    // subtrees of its closed child variations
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
            if (!lexer::detail::scan_token(text_, pos_, failure_, slots_[slot], scratch_[slot])) {
                return nullptr;
            }
            ++count_;
        }
        return &slots_[(head_ + k) & 1];
    }

    void advance() noexcept {
        head_ ^= 1;
        --count_;
    }

    const std::optional<SgfError>& failure() const noexcept { return failure_; }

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
    Token slots_[2];
    std::string scratch_[2];
    std::size_t head_ = 0;
    std::size_t count_ = 0;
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

    const PropertyInfo* find(std::string_view id) const noexcept {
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
    Reader(std::string_view text) : tokens_(text), length_(text.size()) {}

    moriv::Result<Parsed, SgfError> run() {
        Parsed out;
        while (const Token* t = tokens_.peek(0)) {
            if (t->kind != TokenKind::LParen) {
                warn(warning::StrayToken{}, t->offset);
                tokens_.advance();
                continue;
            }
            tokens_.advance();
            read_game(out.collection);
        }
        // An unterminated value fails the whole text, whatever was read before it.
        if (tokens_.failure()) {
            return moriv::fail(*tokens_.failure());
        }
        if (out.collection.empty()) {
            return moriv::fail(SgfError{SgfErrorKind::NoGames, 0});
        }
        out.warnings = std::move(warnings_);
        return out;
    }

private:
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
        // A deque keeps open trees in place, so their lines' pointers stay valid.
        stack_.clear();
        stack_.emplace_back();
        parse_sequence(stack_.back().sequence);
        while (!stack_.empty()) {
            const Token* t = tokens_.peek(0);
            if (t == nullptr) {
                warn(warning::UnexpectedEnd{}, length_);
                close_top(collection, length_);
                continue;
            }
            OpenTree& top = stack_.back();
            switch (t->kind) {
                case TokenKind::LParen:
                    if (stack_.size() < NESTING_LIMIT + 1) {
                        tokens_.advance();
                        stack_.emplace_back();
                        parse_sequence(stack_.back().sequence);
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
                        parse_node(top.deep.append());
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
    void close_top(std::vector<SgfNode>& collection, std::uint64_t after) {
        OpenTree& entry = stack_.back();
        if (!entry.deep.empty()) {
            entry.variations.push_back(std::move(entry.deep.head));
        }
        std::optional<SgfNode> subtree;
        if (!entry.sequence.empty()) {
            entry.sequence.last->children = std::move(entry.variations);
            subtree.emplace(std::move(entry.sequence.head));
        } else if (!entry.variations.empty()) {
            warn(warning::EmptyVariationNode{}, after);
            subtree.emplace();
            subtree->children = std::move(entry.variations);
        } else {
            warn(warning::EmptyVariation{}, after);
        }
        stack_.pop_back();
        if (!stack_.empty()) {
            if (subtree) {
                stack_.back().variations.push_back(std::move(*subtree));
            }
        } else if (subtree) {
            collection.push_back(std::move(*subtree));
        }
    }

    void parse_sequence(Line& line) {
        bool first = true;
        while (true) {
            // A ";" straight after the node before it (the usual line of moves) is taken
            // from the bytes, without a token.
            if (tokens_.next_byte() == ';') {
                tokens_.skip_byte();
                first = false;
                parse_node(line.append());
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
            parse_node(line.append());
        }
    }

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

    void parse_node(SgfNode& node) {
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
            if (next == nullptr || next->kind != TokenKind::Value) {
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
    static bool plain_move(const ValueType& type, std::string_view v) noexcept {
        const auto letter = [](char c) {
            return static_cast<unsigned char>((static_cast<unsigned char>(c) | 0x20u) - 'a') < 26;
        };
        return type.kind() == ValueTypeKind::Move &&
               (v.empty() || (v.size() == 2 && letter(v[0]) && letter(v[1])));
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
    std::vector<Warning> warnings_;
    std::deque<OpenTree> stack_;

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
    // The tree's small blocks come from shared chunks: reading pays one allocation per chunk
    // instead of one per node, and releasing the tree hands whole chunks back.
    detail::PoolScope pool;
    Reader reader(text);
    return reader.run();
}

moriv::Result<Parsed, SgfError> parse_bytes(std::string_view bytes) {
    // Valid UTF-8 is read in place, without the decoder's copy.
    if (const auto view = encoding::utf8_view(bytes)) {
        return parse(*view);
    }
    const std::string text = encoding::decode(bytes);
    return parse(text);
}

}  // namespace moriv::sgf::parser
