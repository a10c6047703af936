#include "i18n/pseudo.h"

#include <array>
#include <map>
#include <vector>

namespace moriv::app::i18n::pseudo {
namespace {

constexpr std::array<char32_t, 26> UPPER = {
    U'\u00C1', U'\u0243', U'\u00C7', U'\u00D0', U'\u00C9', U'\u0191', U'\u011E',
    U'\u0124', U'\u00CD', U'\u0134', U'\u0136', U'\u0139', U'\u2C6E', U'\u00D1',
    U'\u00D3', U'\u00DE', U'\u01EA', U'\u0154', U'\u0160', U'\u0166', U'\u00DA',
    U'\u1E7C', U'\u0174', U'\u1E8A', U'\u00DD', U'\u017D'};
constexpr std::array<char32_t, 26> LOWER = {
    U'\u00E1', U'\u0180', U'\u00E7', U'\u00F0', U'\u00E9', U'\u0192', U'\u011F',
    U'\u0125', U'\u00ED', U'\u0135', U'\u0137', U'\u013A', U'\u0271', U'\u00F1',
    U'\u00F3', U'\u00FE', U'\u01EB', U'\u0155', U'\u0161', U'\u0167', U'\u00FA',
    U'\u1E7D', U'\u0175', U'\u1E8B', U'\u00FD', U'\u017E'};

bool is_ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

const ftl::Select* as_select(const ftl::Pattern& p, std::size_t i) {
    const auto* e = std::get_if<ftl::ExpressionPtr>(&p.elements[i]);
    if (e == nullptr || *e == nullptr)
        return nullptr;
    return std::get_if<ftl::Select>(&(*e)->node);
}

}  // namespace

char32_t pseudo_char(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return UPPER[c - U'A'];
    if (c >= U'a' && c <= U'z')
        return LOWER[c - U'a'];
    return c;
}

std::string pseudo_text(std::string_view text) {
    // Only ASCII letters change, so every other byte (multi-byte sequences included) is copied.
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (is_ascii_letter(c))
            append_utf8(out, pseudo_char(static_cast<char32_t>(c)));
        else
            out += c;
    }
    return out;
}

std::string pseudo_text_element(std::string_view text) {
    const bool line_feed = !text.empty() && text.back() == '\n';
    if (line_feed)
        text.remove_suffix(1);
    std::size_t letters = 0;
    for (char c : text)
        letters += is_ascii_letter(c) ? 1 : 0;
    std::string out = pseudo_text(text);
    out.append(letters / 3, '~');
    if (line_feed)
        out += '\n';
    return out;
}

ftl::Pattern pseudo_elements(const ftl::Pattern& pattern) {
    // Selects nest inside the variants of selects. The nesting is collected with a work list
    // first and rebuilt innermost first, so that each select is made from finished variants.
    std::vector<const ftl::Pattern*> patterns{&pattern};
    for (std::size_t next = 0; next < patterns.size(); ++next) {
        const ftl::Pattern& p = *patterns[next];
        for (std::size_t i = 0; i < p.elements.size(); ++i) {
            if (const auto* sel = as_select(p, i)) {
                for (const auto& v : sel->variants)
                    patterns.push_back(&v.value);
            }
        }
    }
    std::map<const ftl::Pattern*, ftl::Pattern> done;
    for (auto it = patterns.rbegin(); it != patterns.rend(); ++it) {
        const ftl::Pattern& p = **it;
        ftl::Pattern out;
        for (std::size_t i = 0; i < p.elements.size(); ++i) {
            const auto& el = p.elements[i];
            if (const auto* text = std::get_if<std::string>(&el)) {
                out.elements.emplace_back(pseudo_text_element(*text));
            } else if (const auto* sel = as_select(p, i)) {
                ftl::Select copy{sel->selector, {}};
                for (const auto& v : sel->variants)
                    copy.variants.push_back({v.key, std::move(done.at(&v.value)), v.is_default});
                out.elements.emplace_back(
                    std::make_shared<const ftl::Expression>(ftl::Expression{std::move(copy)}));
            } else {
                out.elements.push_back(el);
            }
        }
        done[&p] = std::move(out);
    }
    return std::move(done.at(&pattern));
}

ftl::Pattern pseudo_pattern(const ftl::Pattern& pattern) {
    ftl::Pattern out = pseudo_elements(pattern);
    out.elements.insert(out.elements.begin(), std::string("["));
    out.elements.emplace_back(std::string("]"));
    return out;
}

ftl::Resource pseudo_resource(const ftl::Resource& english) {
    ftl::Resource out;
    auto convert = [](const ftl::Message& m) {
        ftl::Message t;
        if (m.value)
            t.value = pseudo_pattern(*m.value);
        for (const auto& [name, value] : m.attributes)
            t.attributes.emplace(name, pseudo_pattern(value));
        return t;
    };
    for (const auto& [id, m] : english.messages)
        out.messages.emplace_back(id, convert(m));
    for (const auto& [id, m] : english.terms)
        out.terms.emplace_back(id, convert(m));
    return out;
}

std::string pseudo_source(std::string_view english) {
    return ftl::serialize(pseudo_resource(ftl::parse(english)));
}

}  // namespace moriv::app::i18n::pseudo
