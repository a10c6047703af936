#include "moriv/engine/semver.h"

#include "moriv/base/text.h"

namespace moriv::engine::semver {
namespace {

bool is_digits(std::string_view s) {
    if (s.empty())
        return false;
    for (const char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::optional<std::uint64_t> number(std::string_view s) {
    if (!is_digits(s) || (s.size() > 1 && s[0] == '0'))
        return std::nullopt;
    return text::parse_unsigned(s);
}

std::optional<std::vector<std::string>> identifiers(std::string_view s, bool numeric_strict) {
    std::vector<std::string> out;
    for (;;) {
        const auto dot = s.find('.');
        const std::string_view id = s.substr(0, dot);
        if (id.empty())
            return std::nullopt;
        for (const char c : id) {
            const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                            (c >= 'A' && c <= 'Z') || c == '-';
            if (!ok)
                return std::nullopt;
        }
        if (numeric_strict && is_digits(id) && id.size() > 1 && id[0] == '0')
            return std::nullopt;
        out.emplace_back(id);
        if (dot == std::string_view::npos)
            return out;
        s.remove_prefix(dot + 1);
    }
}

std::strong_ordering compare_ids(const std::vector<std::string>& a,
                                 const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const bool an = is_digits(a[i]), bn = is_digits(b[i]);
        if (an && bn) {
            // Numeric identifiers without leading zeros: a longer one is larger.
            if (a[i].size() != b[i].size())
                return a[i].size() <=> b[i].size();
            if (const auto c = a[i].compare(b[i]); c != 0)
                return c <=> 0;
        } else if (an != bn) {
            return an ? std::strong_ordering::less : std::strong_ordering::greater;
        } else if (const auto c = a[i].compare(b[i]); c != 0) {
            return c <=> 0;
        }
    }
    return a.size() <=> b.size();
}

}  // namespace

std::optional<Version> parse(std::string_view text) {
    Version v;
    const auto plus = text.find('+');
    if (plus != std::string_view::npos) {
        auto build = identifiers(text.substr(plus + 1), false);
        if (!build)
            return std::nullopt;
        v.build = std::move(*build);
        text = text.substr(0, plus);
    }
    const auto dash = text.find('-');
    if (dash != std::string_view::npos) {
        auto pre = identifiers(text.substr(dash + 1), true);
        if (!pre)
            return std::nullopt;
        v.pre = std::move(*pre);
        text = text.substr(0, dash);
    }
    const auto d1 = text.find('.');
    const auto d2 = d1 == std::string_view::npos ? d1 : text.find('.', d1 + 1);
    if (d2 == std::string_view::npos)
        return std::nullopt;
    const auto major = number(text.substr(0, d1));
    const auto minor = number(text.substr(d1 + 1, d2 - d1 - 1));
    const auto patch = number(text.substr(d2 + 1));
    if (!major || !minor || !patch)
        return std::nullopt;
    v.major = *major;
    v.minor = *minor;
    v.patch = *patch;
    return v;
}

std::strong_ordering compare(const Version& a, const Version& b) {
    if (const auto c = std::tie(a.major, a.minor, a.patch) <=> std::tie(b.major, b.minor, b.patch);
        c != 0)
        return c;
    if (a.pre.empty() != b.pre.empty())
        return a.pre.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
    if (const auto c = compare_ids(a.pre, b.pre); c != 0)
        return c;
    return compare_ids(a.build, b.build);
}

}  // namespace moriv::engine::semver
