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
            msg.value = pattern_after_equals();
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
                auto value = pattern_after_equals();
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

    // Whether the next line is indented and holds `.attr =`.
    bool attribute_follows() {
        std::size_t p = pos_;
        while (p < src_.size() && (src_[p] == '\n' || src_[p] == '\r'))
            ++p;
        std::size_t q = p;
        while (q < src_.size() && (src_[q] == ' ' || src_[q] == '\t'))
            ++q;
        if (q == p || q >= src_.size() || src_[q] != '.')
            return false;
        pos_ = p;
        return true;
    }

    // After the '=': an inline pattern and indented continuation lines, or none.
    std::optional<Pattern> pattern_after_equals() {
        skip_inline_space();
        Pattern pat;
        std::string text;
        bool any = false;
        bool first_line = true;
        for (;;) {
            if (at_end())
                break;
            const char c = peek();
            if (c == '\r' || c == '\n') {
                // A continuation line is indented and does not start an attribute, a variant
                // or the end of a select.
                std::size_t p = pos_;
                if (src_[p] == '\r')
                    ++p;
                if (p < src_.size() && src_[p] == '\n')
                    ++p;
                std::size_t q = p;
                while (q < src_.size() && (src_[q] == ' ' || src_[q] == '\t'))
                    ++q;
                const bool indented = q > p;
                const char next = q < src_.size() ? src_[q] : '\0';
                if (!indented || next == '.' || next == '[' || next == '*' || next == '}' ||
                    next == '\n' || next == '\r' || next == '\0') {
                    break;
                }
                if (!first_line || any)
                    text += '\n';
                pos_ = q;
                first_line = false;
                continue;
            }
            if (c == '{') {
                ++pos_;
                if (!text.empty()) {
                    pat.elements.emplace_back(std::move(text));
                    text.clear();
                }
                auto expr = placeable_body(0);
                if (!expr)
                    return std::nullopt;
                pat.elements.emplace_back(std::move(expr));
                any = true;
                continue;
            }
            if (c == '}') {
                fail_entry("an unmatched '}'");
                return std::nullopt;
            }
            text += c;
            ++pos_;
            any = true;
        }
        // Trailing blanks of the pattern are not part of it.
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.pop_back();
        if (!text.empty())
            pat.elements.emplace_back(std::move(text));
        if (pat.elements.empty())
            return std::nullopt;
        return pat;
    }

    // A variant's value inside a select: like a pattern, but it also ends where the next
    // variant or the closing '}' begins.
    std::optional<Pattern> variant_pattern(int depth) {
        skip_inline_space();
        Pattern pat;
        std::string text;
        for (;;) {
            if (at_end()) {
                fail_entry("a select expression is not closed");
                return std::nullopt;
            }
            const char c = peek();
            if (c == '\r' || c == '\n') {
                std::size_t p = pos_;
                while (p < src_.size() &&
                       (src_[p] == '\n' || src_[p] == '\r' || src_[p] == ' ' || src_[p] == '\t')) {
                    ++p;
                }
                const char next = p < src_.size() ? src_[p] : '\0';
                if (next == '[' || next == '*' || next == '}' || next == '\0') {
                    pos_ = p;
                    break;
                }
                // A variant's text may start on the line after its key.
                if (!text.empty() || !pat.elements.empty())
                    text += '\n';
                pos_ = p;
                continue;
            }
            if (c == '{') {
                ++pos_;
                if (!text.empty()) {
                    pat.elements.emplace_back(std::move(text));
                    text.clear();
                }
                auto expr = placeable_body(depth + 1);
                if (!expr)
                    return std::nullopt;
                pat.elements.emplace_back(std::move(expr));
                continue;
            }
            if (c == '}')
                break;
            text += c;
            ++pos_;
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.pop_back();
        if (!text.empty())
            pat.elements.emplace_back(std::move(text));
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
                auto value = variant_pattern(depth);
                if (!value)
                    return nullptr;
                if (is_default) {
                    if (has_default) {
                        fail_entry("a select expression has two default variants");
                        return nullptr;
                    }
                    has_default = true;
                }
                sel.variants.push_back(Variant{std::move(key), std::move(*value), is_default});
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
