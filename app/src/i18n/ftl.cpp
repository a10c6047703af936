#include "i18n/ftl.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "moriv/base/text.h"

namespace moriv::app::i18n::ftl {
namespace {

// Placeables inside placeables are bounded so that hostile overlay files cannot exhaust the
// stack.
constexpr int MAX_DEPTH = 32;

bool is_id_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_id_char(char c) {
    return is_id_start(c) || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

class Parser {
public:
    explicit Parser(std::string_view src) : src_(src) {}

    Resource run() {
        Resource res;
        while (!at_end()) {
            const std::size_t line_start = pos_;
            const char c = peek();
            if (c == '\n' || c == '\r') {
                advance_line();
                continue;
            }
            if (c == '#') {
                skip_to_line_end();
                continue;
            }
            if (c == ' ' || c == '\t') {
                // Stray indented text outside any entry.
                error_here("expected an entry");
                skip_to_line_end();
                continue;
            }
            bool term = false;
            if (c == '-') {
                term = true;
                ++pos_;
            }
            std::string id = identifier();
            skip_inline_space();
            if (id.empty() || peek() != '=') {
                pos_ = line_start;
                error_here("expected a message, a term or a comment");
                skip_junk();
                continue;
            }
            ++pos_;
            failed_ = false;
            Message msg;
            msg.value = pattern(0, false);
            while (!failed_ && attribute_follows()) {
                skip_blank_inline();
                ++pos_;  // '.'
                std::string attr = identifier();
                skip_inline_space();
                if (attr.empty() || peek() != '=') {
                    fail_entry("expected an attribute");
                    break;
                }
                ++pos_;
                auto value = pattern(0, false);
                if (!value) {
                    fail_entry("an attribute has no value");
                    break;
                }
                msg.attributes.emplace(std::move(attr), std::move(*value));
            }
            if (failed_) {
                // The junk is the whole entry: from its first line to the next line that
                // starts an entry, even when the error was found further down.
                pos_ = line_start;
                skip_junk();
                continue;
            }
            if (!msg.value && msg.attributes.empty()) {
                error_at(line_start, "a message has neither a value nor attributes");
                continue;
            }
            if (term) {
                if (!msg.value) {
                    error_at(line_start, "a term needs a value");
                    continue;
                }
                res.terms.emplace_back(std::move(id), std::move(msg));
            } else {
                res.messages.emplace_back(std::move(id), std::move(msg));
            }
        }
        res.errors = std::move(errors_);
        return res;
    }

private:
    bool at_end() const { return pos_ >= src_.size(); }

    char peek(std::size_t ahead = 0) const {
        return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0';
    }

    std::size_t line_of(std::size_t at) const {
        std::size_t line = 1;
        for (std::size_t i = 0; i < at && i < src_.size(); ++i)
            line += src_[i] == '\n';
        return line;
    }

    void error_at(std::size_t at, std::string message) {
        errors_.push_back(ParseError{line_of(at), std::move(message)});
    }

    void error_here(std::string message) { error_at(pos_, std::move(message)); }

    void fail_entry(std::string message) {
        if (!failed_)
            error_here(std::move(message));
        failed_ = true;
    }

    void skip_to_line_end() {
        while (!at_end() && peek() != '\n')
            ++pos_;
        if (!at_end())
            ++pos_;
    }

    void advance_line() {
        if (peek() == '\r')
            ++pos_;
        if (peek() == '\n')
            ++pos_;
    }

    // Junk runs to the next line that starts an entry or a comment.
    void skip_junk() {
        skip_to_line_end();
        while (!at_end()) {
            char c = peek();
            if (is_id_start(c) || c == '-' || c == '#')
                return;
            skip_to_line_end();
        }
    }

    void skip_inline_space() {
        while (peek() == ' ' || peek() == '\t')
            ++pos_;
    }

    void skip_blank_inline() { skip_inline_space(); }

    // Spaces, tabs and line breaks inside a placeable.
    void skip_blank() {
        while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')
            ++pos_;
    }

    std::string identifier() {
        std::string id;
        if (!is_id_start(peek()))
            return id;
        while (is_id_char(peek()))
            id += src_[pos_++];
        return id;
    }

    // Whether a line ends at `p`: a line feed, or a carriage return and a line feed. A carriage
    // return alone is text, as Fluent reads it.
    bool line_end_at(std::size_t p) const {
        return p < src_.size() &&
               (src_[p] == '\n' || (src_[p] == '\r' && p + 1 < src_.size() && src_[p + 1] == '\n'));
    }

    // Whether the next line that is not blank is indented and holds `.attr =`.
    bool attribute_follows() {
        if (!line_end_at(pos_))
            return false;
        const std::size_t p = continuation_after(pos_).line;
        std::size_t q = p;
        while (q < src_.size() && (src_[q] == ' ' || src_[q] == '\t'))
            ++q;
        if (q == p || q >= src_.size() || src_[q] != '.')
            return false;
        pos_ = p;
        return true;
    }

    // Whether `c` is a blank inside a line.
    static bool inline_blank(char c) { return c == ' ' || c == '\t'; }

    // How many of a line's leading blanks may be indentation it shares with the other lines:
    // all of them, but for the tabs that end them after a space ("    \tx"), which begin the
    // line's own text whatever the lines around it hold. A tab counts as one blank elsewhere.
    static std::size_t shareable(std::string_view blanks) {
        const std::size_t last_space = blanks.find_last_of(' ');
        return last_space == std::string_view::npos ? blanks.size() : last_space + 1;
    }

    // Past the line end at `p` ("\n" or "\r\n").
    std::size_t past_line_end(std::size_t p) const {
        if (p < src_.size() && src_[p] == '\r')
            ++p;
        if (p < src_.size() && src_[p] == '\n')
            ++p;
        return p;
    }

    // What follows the line end at `p`: the blank lines below it are skipped.
    struct Continuation {
        std::size_t line_ends = 0;  // the one at `p` and those of the blank lines
        std::size_t line = 0;       // the start of the first line that holds something
        std::size_t indent = 0;     // its blanks before the first other character
        bool continues = false;     // it goes on the pattern
    };

    // A line goes on a pattern when it is indented and does not begin an attribute (".") or
    // a variant ("[", "*") or close a select ("}"); a placeable may also begin in the first
    // column.
    Continuation continuation_after(std::size_t p) const {
        Continuation c;
        for (;;) {
            p = past_line_end(p);
            ++c.line_ends;
            std::size_t q = p;
            while (q < src_.size() && inline_blank(src_[q]))
                ++q;
            if (line_end_at(q)) {
                p = q;
                continue;
            }
            c.line = p;
            c.indent = q - p;
            if (q >= src_.size())
                return c;
            const char next = src_[q];
            c.continues = next == '{' || (c.indent > 0 && next != '.' && next != '[' &&
                                          next != '*' && next != '}');
            return c;
        }
    }

    // A pattern after "=" or a variant's key, read as Fluent reads one: text on the key's line
    // and indented lines below it, blank lines between them kept as line breaks; the
    // indentation common to the lines below is not part of the text, nor are the blanks and
    // line breaks at the end. Absent when there is nothing (a variant's value ends also at a
    // '}' on its line).
    std::optional<Pattern> pattern(int depth, bool in_variant) {
        skip_inline_space();

        // Text pieces, placeables, and the line breaks with the indentation of the line after
        // them, whose common part comes off once every line is read.
        struct Piece {
            std::string text;
            ExpressionPtr expression;
            bool indent = false;
        };

        std::vector<Piece> pieces;
        std::size_t common = std::string::npos;
        if (line_end_at(pos_) || at_end()) {
            if (at_end())
                return std::nullopt;
            const Continuation c = continuation_after(pos_);
            if (!c.continues)
                return std::nullopt;
            // A pattern that starts on the line below its key: blank lines before it are not
            // part of it.
            pieces.push_back(Piece{std::string(src_.substr(c.line, c.indent)), nullptr, true});
            common = shareable(src_.substr(c.line, c.indent));
            pos_ = c.line + c.indent;
        }
        while (!at_end()) {
            const char c = peek();
            if (line_end_at(pos_)) {
                const Continuation next = continuation_after(pos_);
                if (!next.continues)
                    break;
                common = std::min(common, shareable(src_.substr(next.line, next.indent)));
                pieces.push_back(Piece{std::string(next.line_ends, '\n') +
                                           std::string(src_.substr(next.line, next.indent)),
                                       nullptr, true});
                pos_ = next.line + next.indent;
                continue;
            }
            if (c == '{') {
                ++pos_;
                auto expr = placeable_body(depth);
                if (!expr)
                    return std::nullopt;
                pieces.push_back(Piece{{}, std::move(expr), false});
                continue;
            }
            if (c == '}') {
                if (in_variant)
                    break;
                fail_entry("an unmatched '}'");
                return std::nullopt;
            }
            if (pieces.empty() || pieces.back().expression || pieces.back().indent)
                pieces.push_back(Piece{});
            pieces.back().text += c;
            ++pos_;
        }
        Pattern pat;
        std::string text;
        for (auto& piece : pieces) {
            if (piece.expression) {
                if (!text.empty())
                    pat.elements.emplace_back(std::move(text));
                text.clear();
                pat.elements.emplace_back(std::move(piece.expression));
                continue;
            }
            if (piece.indent) {
                // The indentation after the line breaks loses its first `common` blanks, the
                // ones every line has; what is left of it (a tab a line has beyond the others
                // included) is the line's own text.
                const std::size_t breaks = piece.text.find_first_not_of('\n');
                if (breaks != std::string::npos)
                    piece.text.erase(breaks, std::min(common, piece.text.size() - breaks));
            }
            text += piece.text;
        }
        while (!text.empty() && (inline_blank(text.back()) || text.back() == '\n'))
            text.pop_back();
        if (!text.empty())
            pat.elements.emplace_back(std::move(text));
        if (pat.elements.empty())
            return std::nullopt;
        return pat;
    }

    // After '{': an expression, or a select, then '}'.
    ExpressionPtr placeable_body(int depth) {
        if (depth > MAX_DEPTH) {
            fail_entry("placeables nest too deep");
            return nullptr;
        }
        skip_blank();
        auto inner = inline_expression(depth);
        if (!inner)
            return nullptr;
        skip_blank();
        if (peek() == '-' && peek(1) == '>') {
            pos_ += 2;
            Select sel;
            sel.selector = inner;
            bool has_default = false;
            for (;;) {
                skip_blank();
                bool is_default = false;
                if (peek() == '*') {
                    is_default = true;
                    ++pos_;
                }
                if (peek() != '[')
                    break;
                ++pos_;
                skip_inline_space();
                std::string key;
                while (!at_end() && peek() != ']' && peek() != '\n' && peek() != ' ') {
                    key += src_[pos_++];
                }
                skip_inline_space();
                if (peek() != ']' || key.empty()) {
                    fail_entry("a variant key is not closed");
                    return nullptr;
                }
                ++pos_;
                auto value = pattern(depth + 1, true);
                if (failed_)
                    return nullptr;
                if (is_default) {
                    if (has_default) {
                        fail_entry("a select expression has two default variants");
                        return nullptr;
                    }
                    has_default = true;
                }
                sel.variants.push_back(
                    Variant{std::move(key), std::move(value).value_or(Pattern{}), is_default});
            }
            if (!has_default) {
                fail_entry("a select expression has no default variant");
                return nullptr;
            }
            skip_blank();
            if (peek() != '}') {
                fail_entry("a select expression is not closed");
                return nullptr;
            }
            ++pos_;
            return std::make_shared<const Expression>(Expression{std::move(sel)});
        }
        if (peek() != '}') {
            fail_entry("a placeable is not closed");
            return nullptr;
        }
        ++pos_;
        return inner;
    }

    ExpressionPtr inline_expression(int depth) {
        const char c = peek();
        if (c == '"') {
            ++pos_;
            std::string value;
            while (!at_end() && peek() != '"' && peek() != '\n') {
                char ch = src_[pos_++];
                if (ch == '\\') {
                    char e = peek();
                    if (e == '"' || e == '\\') {
                        value += e;
                        ++pos_;
                    } else if (e == 'u' || e == 'U') {
                        const std::size_t n = e == 'u' ? 4 : 6;
                        ++pos_;
                        std::string_view hex = src_.substr(pos_, n);
                        unsigned cp = 0;
                        auto [end, ec] =
                            std::from_chars(hex.data(), hex.data() + hex.size(), cp, 16);
                        if (ec != std::errc() || end != hex.data() + hex.size() ||
                            hex.size() != n) {
                            fail_entry("a bad unicode escape");
                            return nullptr;
                        }
                        pos_ += n;
                        moriv::text::append_utf8(value, static_cast<char32_t>(cp));
                    } else {
                        fail_entry("an unknown escape");
                        return nullptr;
                    }
                } else {
                    value += ch;
                }
            }
            if (peek() != '"') {
                fail_entry("a string literal is not closed");
                return nullptr;
            }
            ++pos_;
            return std::make_shared<const Expression>(Expression{StringLiteral{std::move(value)}});
        }
        if (is_digit(c) || (c == '-' && is_digit(peek(1)))) {
            std::string text;
            if (c == '-')
                text += src_[pos_++];
            while (is_digit(peek()))
                text += src_[pos_++];
            std::size_t fraction = 0;
            if (peek() == '.' && is_digit(peek(1))) {
                text += src_[pos_++];
                while (is_digit(peek())) {
                    text += src_[pos_++];
                    ++fraction;
                }
            }
            return std::make_shared<const Expression>(
                Expression{NumberLiteral{std::strtod(text.c_str(), nullptr), text, fraction}});
        }
        if (c == '$') {
            ++pos_;
            std::string name = identifier();
            if (name.empty()) {
                fail_entry("a variable has no name");
                return nullptr;
            }
            return std::make_shared<const Expression>(Expression{VariableRef{std::move(name)}});
        }
        if (c == '{') {
            ++pos_;
            auto inner = placeable_body(depth + 1);
            if (!inner)
                return nullptr;
            return std::make_shared<const Expression>(Expression{Placeable{inner}});
        }
        bool term = false;
        if (c == '-') {
            term = true;
            ++pos_;
        }
        std::string id = identifier();
        if (id.empty()) {
            fail_entry("expected an expression");
            return nullptr;
        }
        std::string attribute;
        if (peek() == '.') {
            ++pos_;
            attribute = identifier();
        }
        skip_inline_space();
        if (peek() == '(') {
            ++pos_;
            std::vector<ExpressionPtr> positional;
            std::vector<std::pair<std::string, ExpressionPtr>> named;
            for (;;) {
                skip_blank();
                if (peek() == ')') {
                    ++pos_;
                    break;
                }
                const std::size_t before = pos_;
                std::string maybe_name = identifier();
                skip_blank();
                if (!maybe_name.empty() && peek() == ':') {
                    ++pos_;
                    skip_blank();
                    auto value = inline_expression(depth + 1);
                    if (!value)
                        return nullptr;
                    named.emplace_back(std::move(maybe_name), value);
                } else {
                    pos_ = before;
                    auto value = inline_expression(depth + 1);
                    if (!value)
                        return nullptr;
                    positional.push_back(value);
                }
                skip_blank();
                if (peek() == ',')
                    ++pos_;
            }
            if (term) {
                return std::make_shared<const Expression>(
                    Expression{TermRef{std::move(id), std::move(attribute), std::move(named)}});
            }
            return std::make_shared<const Expression>(
                Expression{FunctionCall{std::move(id), std::move(positional), std::move(named)}});
        }
        if (term) {
            return std::make_shared<const Expression>(
                Expression{TermRef{std::move(id), std::move(attribute), {}}});
        }
        return std::make_shared<const Expression>(
            Expression{MessageRef{std::move(id), std::move(attribute)}});
    }

    std::string_view src_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    std::vector<ParseError> errors_;
};

}  // namespace

Resource parse(std::string_view source) {
    Resource res = Parser(source).run();
    // The reader's lookahead answers NUL past the text's end, so a NUL byte inside it reads as
    // an end that the writer does not keep: no translation holds one, and a file that does is
    // damaged.
    if (const auto nul = source.find('\0'); nul != std::string_view::npos) {
        const auto before = source.substr(0, nul);
        const auto line =
            1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        res.errors.push_back(ParseError{line, "a NUL byte is not text"});
    }
    return res;
}

}  // namespace moriv::app::i18n::ftl
