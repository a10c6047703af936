// The FTL writer: messages and terms back to text that the reader turns into the same texts,
// in the catalogue layout or in the layout translators keep their files in.
#include <cstdio>
#include <variant>
#include <vector>

#include "i18n/ftl.h"

namespace moriv::app::i18n::ftl {
namespace {

std::string literal_placeable(std::string_view text) {
    return "{ " + quote_literal(text) + " }";
}

// One line of a text element. At the start of a line the reader skips blanks and takes "[",
// "*" and "." as syntax, so those go into literals; braces always do, and so does a carriage
// return, which before a line feed would end the line.
void write_line(std::string& out, std::string_view line, bool at_line_start, bool at_end) {
    std::size_t i = 0;
    if (at_line_start) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i > 0) {
            out += literal_placeable(line.substr(0, i));
        } else if (!line.empty() && (line[0] == '[' || line[0] == '*' || line[0] == '.')) {
            out += literal_placeable(line.substr(0, 1));
            i = 1;
        }
    }
    // The reader trims blanks at the end of a pattern.
    std::size_t end = line.size();
    if (at_end) {
        while (end > i && (line[end - 1] == ' ' || line[end - 1] == '\t'))
            --end;
    }
    for (std::size_t k = i; k < end; ++k) {
        if (line[k] == '{' || line[k] == '}' || line[k] == '\r')
            out += literal_placeable(line.substr(k, 1));
        else
            out += line[k];
    }
    if (end < line.size())
        out += literal_placeable(line.substr(end));
}

bool holds_select(const Expression* e) {
    while (const auto* p = std::get_if<Placeable>(&e->node))
        e = p->inner.get();
    return std::holds_alternative<Select>(e->node);
}

// Whether a pattern in the kept layout starts on the line after its key: it has a line break
// in its text or a select, unless its text begins with ".", "*" or "[" (which at the start of
// an indented line would begin an attribute or a variant instead of text).
bool starts_on_new_line(const Pattern& p) {
    bool multiline = false;
    for (const auto& element : p.elements) {
        if (const auto* text = std::get_if<std::string>(&element))
            multiline = multiline || text->find('\n') != std::string::npos;
        else
            multiline = multiline || holds_select(std::get<ExpressionPtr>(element).get());
    }
    if (!multiline)
        return false;
    if (!p.elements.empty()) {
        if (const auto* text = std::get_if<std::string>(&p.elements.front()))
            return text->empty() ||
                   (text->front() != '.' && text->front() != '*' && text->front() != '[');
    }
    return true;
}

// What is left to write: text as it stands, an expression, or a pattern.
struct PatternTask {
    const Pattern* pattern;
    std::size_t indent;  // of the pattern's lines after its key's
    bool new_line;       // it starts on the line after its key
};

struct ExpressionTask {
    const Expression* expression;
    std::size_t indent;  // of the pattern that holds it
};

using Task = std::variant<std::string, ExpressionTask, PatternTask>;

// Both layouts, written from an explicit stack (nested selects and calls are expanded last
// pushed first); each line break inside a pattern is followed by the indentation of the
// pattern that holds it.
class Writer {
public:
    explicit Writer(Layout layout) : layout_(layout) {}

    // A pattern after its key ("id =", ".name =", "[key]") whose further lines are indented
    // by `indent`: after one space, or in the kept layout perhaps on the next line.
    void pattern_after_key(const Pattern& p, std::size_t indent) {
        work_.emplace_back(PatternTask{&p, indent, kept() && starts_on_new_line(p)});
        run();
    }

    std::string take() { return std::move(out_); }

private:
    bool kept() const { return layout_ == Layout::Kept; }

    void run() {
        while (!work_.empty()) {
            Task task = std::move(work_.back());
            work_.pop_back();
            if (auto* text = std::get_if<std::string>(&task)) {
                out_ += *text;
            } else if (auto* e = std::get_if<ExpressionTask>(&task)) {
                expand(*e);
            } else {
                expand(std::get<PatternTask>(task));
            }
        }
    }

    void push_reversed(std::vector<Task>& tasks) {
        for (auto it = tasks.rbegin(); it != tasks.rend(); ++it)
            work_.push_back(std::move(*it));
    }

    void expand(const PatternTask& t) {
        const std::string newline = "\n" + std::string(t.indent, ' ');
        std::vector<Task> tasks;
        tasks.emplace_back(t.new_line ? newline : std::string(" "));
        if (kept())
            kept_elements(tasks, *t.pattern, t.indent, newline, !t.new_line);
        else
            catalogue_elements(tasks, *t.pattern, t.indent, newline);
        push_reversed(tasks);
    }

    // Text as it stands, each line break followed by the pattern's indentation, and each
    // carriage return in a literal: before a line feed it would end the line, and the file's
    // reader takes any at a line's end for part of it. Below a first line written on the key's
    // line, the blanks that begin a line go into a literal too: the reader takes the blanks
    // the lines below share for indentation, and with no first line among them to say how
    // much that is, a line's own blanks would be taken with it.
    static void kept_elements(std::vector<Task>& tasks,
                              const Pattern& pattern,
                              std::size_t indent,
                              const std::string& newline,
                              bool on_key_line) {
        bool first = true;
        for (const auto& element : pattern.elements) {
            if (const auto* text = std::get_if<std::string>(&element)) {
                std::string written;
                // The blanks from `from` on, up to the first other character, as a literal.
                const auto leading_blanks = [&](std::size_t from) {
                    std::size_t end = from;
                    while (end < text->size() && ((*text)[end] == ' ' || (*text)[end] == '\t'))
                        ++end;
                    if (end > from)
                        written += literal_placeable(text->substr(from, end - from));
                    return end;
                };
                // The reader skips the blanks after the key's "=" too.
                std::size_t i = on_key_line && first ? leading_blanks(0) : 0;
                for (; i < text->size(); ++i) {
                    const char c = (*text)[i];
                    if (c == '\n') {
                        written += newline;
                        if (on_key_line)
                            i = leading_blanks(i + 1) - 1;
                    } else if (c == '\r') {
                        written += literal_placeable("\r");
                    } else {
                        written += c;
                    }
                }
                tasks.emplace_back(std::move(written));
            } else {
                kept_placeable(tasks, std::get<ExpressionPtr>(element).get(), indent);
            }
            first = false;
        }
    }

    // Text with what the reader would not keep as written put into literals.
    static void catalogue_elements(std::vector<Task>& tasks,
                                   const Pattern& pattern,
                                   std::size_t indent,
                                   const std::string& newline) {
        bool line_start = true;
        const auto& elements = pattern.elements;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const bool last = i + 1 == elements.size();
            if (const auto* text = std::get_if<std::string>(&elements[i])) {
                if (text->empty())
                    continue;
                std::string written;
                std::size_t from = 0;
                for (;;) {
                    const std::size_t nl = text->find('\n', from);
                    const std::string_view line = std::string_view(*text).substr(
                        from, nl == std::string::npos ? std::string::npos : nl - from);
                    const bool final_line = nl == std::string::npos;
                    if (line.empty() && line_start && (!final_line || last)) {
                        // An empty line (or a final line feed) holds an empty literal, or
                        // the reader would take it for the end of the pattern.
                        written += literal_placeable("");
                    } else {
                        write_line(written, line, line_start, last && final_line);
                    }
                    if (final_line)
                        break;
                    written += newline;
                    line_start = true;
                    from = nl + 1;
                }
                line_start = text->back() == '\n';
                tasks.emplace_back(std::move(written));
            } else {
                const auto& expr = std::get<ExpressionPtr>(elements[i]);
                if (std::holds_alternative<Select>(expr->node)) {
                    tasks.emplace_back(ExpressionTask{expr.get(), indent});
                } else {
                    tasks.emplace_back(std::string("{ "));
                    tasks.emplace_back(ExpressionTask{expr.get(), indent});
                    tasks.emplace_back(std::string(" }"));
                }
                line_start = false;
            }
        }
    }

    // A placeable holding `e` in the kept layout: placeables nested directly in it add a
    // brace on each side ("{{ $x }}"); a select closes its own.
    static void kept_placeable(std::vector<Task>& tasks, const Expression* e, std::size_t indent) {
        std::size_t depth = 0;
        while (const auto* inner = std::get_if<Placeable>(&e->node)) {
            ++depth;
            e = inner->inner.get();
        }
        if (depth > 0)
            tasks.emplace_back(std::string(depth, '{'));
        tasks.emplace_back(std::string("{ "));
        tasks.emplace_back(ExpressionTask{e, indent});
        if (!std::holds_alternative<Select>(e->node))
            tasks.emplace_back(std::string(" }"));
        if (depth > 0)
            tasks.emplace_back(std::string(depth, '}'));
    }

    static void arguments(std::vector<Task>& tasks,
                          const std::vector<ExpressionPtr>& positional,
                          const std::vector<std::pair<std::string, ExpressionPtr>>& named,
                          std::size_t indent) {
        tasks.emplace_back(std::string("("));
        bool first = true;
        for (const auto& p : positional) {
            if (!first)
                tasks.emplace_back(std::string(", "));
            tasks.emplace_back(ExpressionTask{p.get(), indent});
            first = false;
        }
        for (const auto& [name, value] : named) {
            if (!first)
                tasks.emplace_back(std::string(", "));
            tasks.emplace_back(name + ": ");
            tasks.emplace_back(ExpressionTask{value.get(), indent});
            first = false;
        }
        tasks.emplace_back(std::string(")"));
    }

    void expand(const ExpressionTask& t) {
        std::vector<Task> tasks;
        std::visit(
            [&](const auto& node) {
                using T = std::decay_t<decltype(node)>;
                if constexpr (std::is_same_v<T, StringLiteral>) {
                    tasks.emplace_back(quote_literal(node.value));
                } else if constexpr (std::is_same_v<T, NumberLiteral>) {
                    tasks.emplace_back(node.text.empty() ? std::to_string(node.value) : node.text);
                } else if constexpr (std::is_same_v<T, VariableRef>) {
                    tasks.emplace_back("$" + node.name);
                } else if constexpr (std::is_same_v<T, MessageRef>) {
                    tasks.emplace_back(node.id +
                                       (node.attribute.empty() ? "" : "." + node.attribute));
                } else if constexpr (std::is_same_v<T, TermRef>) {
                    tasks.emplace_back("-" + node.id +
                                       (node.attribute.empty() ? "" : "." + node.attribute));
                    if (!node.named.empty())
                        arguments(tasks, {}, node.named, t.indent);
                } else if constexpr (std::is_same_v<T, FunctionCall>) {
                    tasks.emplace_back(node.name);
                    arguments(tasks, node.positional, node.named, t.indent);
                } else if constexpr (std::is_same_v<T, Placeable>) {
                    if (kept()) {
                        kept_placeable(tasks, t.expression, t.indent);
                    } else {
                        // A select writes its own opening brace, which is this placeable's.
                        const bool select = std::holds_alternative<Select>(node.inner->node);
                        if (!select)
                            tasks.emplace_back(std::string("{ "));
                        tasks.emplace_back(ExpressionTask{node.inner.get(), t.indent});
                        if (!select)
                            tasks.emplace_back(std::string(" }"));
                    }
                } else if constexpr (std::is_same_v<T, Select>) {
                    // The selector and " ->", each variant on its own line one level deeper
                    // (the default's "*" in the column before its "["), then "}" on a line of
                    // its own at the pattern's level. In the kept layout the placeable around
                    // the select has written its opening brace.
                    if (!kept())
                        tasks.emplace_back(std::string("{ "));
                    tasks.emplace_back(ExpressionTask{node.selector.get(), t.indent});
                    tasks.emplace_back(std::string(" ->"));
                    const std::string base(t.indent, ' ');
                    for (const auto& v : node.variants) {
                        tasks.emplace_back("\n" + base + (v.is_default ? "   *[" : "    [") +
                                           v.key + "]");
                        tasks.emplace_back(PatternTask{&v.value, t.indent + 8,
                                                       kept() && starts_on_new_line(v.value)});
                    }
                    tasks.emplace_back("\n" + base + "}");
                }
            },
            t.expression->node);
        push_reversed(tasks);
    }

    Layout layout_;
    std::vector<Task> work_;
    std::string out_;
};

}  // namespace

std::string quote_literal(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void write_message(std::string& out,
                   std::string_view prefix,
                   std::string_view id,
                   const Message& m,
                   Layout layout) {
    out += prefix;
    out += id;
    out += " =";
    if (m.value) {
        Writer w(layout);
        w.pattern_after_key(*m.value, 4);
        out += w.take();
    }
    for (const auto& [name, value] : m.attributes) {
        Writer w(layout);
        w.pattern_after_key(value, 8);
        out += "\n    ." + name + " =" + w.take();
    }
    out += "\n";
}

std::string serialize(const Resource& resource) {
    std::string out;
    for (const auto& [id, m] : resource.messages)
        write_message(out, "", id, m, Layout::Catalogue);
    for (const auto& [id, m] : resource.terms)
        write_message(out, "-", id, m, Layout::Catalogue);
    return out;
}

}  // namespace moriv::app::i18n::ftl
