#include "i18n/langid.h"

#include <algorithm>
#include <cctype>

#include <unicode/locid.h>

namespace moriv::app::i18n {
namespace {

bool all_of(std::string_view s, int (*pred)(int)) {
    return std::all_of(s.begin(), s.end(),
                       [pred](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Splits a canonical tag, as the locale data writes it (language, script, region, variants,
// then singletons), into its parts.
std::optional<LanguageId> split_canonical(std::string_view tag) {
    LanguageId id;
    bool first = true;
    std::size_t pos = 0;
    while (pos <= tag.size()) {
        std::size_t end = tag.find('-', pos);
        if (end == std::string_view::npos)
            end = tag.size();
        const std::string_view part = tag.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty())
            return std::nullopt;
        const bool nothing_after_language =
            id.script.empty() && id.region.empty() && id.variants.empty();
        if (first) {
            if (!all_of(part, &isalpha))
                return std::nullopt;
            id.language = part == "und" ? "" : lower(part);
            first = false;
        } else if (part.size() == 1) {
            break;  // an extension or private use: not part of the identifier
        } else if (nothing_after_language && part.size() == 4 && all_of(part, &isalpha)) {
            id.script = upper(part.substr(0, 1)) + lower(part.substr(1));
        } else if (id.region.empty() && id.variants.empty() &&
                   ((part.size() == 2 && all_of(part, &isalpha)) ||
                    (part.size() == 3 && all_of(part, &isdigit)))) {
            id.region = upper(part);
        } else {
            id.variants.push_back(lower(part));
        }
    }
    return id;
}

bool part_matches(const std::string& a, const std::string& b, bool a_range, bool b_range) {
    return (a_range && a.empty()) || (b_range && b.empty()) || a == b;
}

}  // namespace

std::optional<LanguageId> parse_language_id(std::string_view text) {
    if (text.empty() || text.size() > 64)
        return std::nullopt;
    std::size_t lang = 0;
    while (lang < text.size() && std::isalpha(static_cast<unsigned char>(text[lang])))
        ++lang;
    if (lang < 2 || lang > 8)
        return std::nullopt;
    for (char ch : text) {
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '_')
            return std::nullopt;
    }
    std::string input(text);
    std::replace(input.begin(), input.end(), '_', '-');
    UErrorCode st = U_ZERO_ERROR;
    icu::Locale loc = icu::Locale::forLanguageTag(input, st);
    if (U_FAILURE(st) || loc.isBogus())
        return std::nullopt;
    const std::string canonical = loc.toLanguageTag<std::string>(st);
    if (U_FAILURE(st) || canonical.empty() || canonical == "und")
        return std::nullopt;
    return split_canonical(canonical);
}

std::string to_text(const LanguageId& id) {
    std::string out = id.language.empty() ? "und" : id.language;
    for (const std::string* part : {&id.script, &id.region}) {
        if (!part->empty())
            out += "-" + *part;
    }
    for (const auto& v : id.variants)
        out += "-" + v;
    return out;
}

LanguageId maximize(const LanguageId& id) {
    LanguageId base = id;
    base.variants.clear();
    UErrorCode st = U_ZERO_ERROR;
    icu::Locale loc = icu::Locale::forLanguageTag(to_text(base), st);
    if (U_FAILURE(st))
        return id;
    loc.addLikelySubtags(st);
    if (U_FAILURE(st) || loc.isBogus())
        return id;
    LanguageId out = id;
    out.language = lower(loc.getLanguage());
    out.script = loc.getScript();
    out.region = loc.getCountry();
    return out;
}

bool matches(const LanguageId& a, const LanguageId& b, bool a_as_range, bool b_as_range) {
    return part_matches(a.language, b.language, a_as_range, b_as_range) &&
           part_matches(a.script, b.script, a_as_range, b_as_range) &&
           part_matches(a.region, b.region, a_as_range, b_as_range) &&
           ((a_as_range && a.variants.empty()) || (b_as_range && b.variants.empty()) ||
            a.variants == b.variants);
}

std::vector<LanguageId> negotiate(const std::vector<LanguageId>& requested,
                                  const std::vector<LanguageId>& available,
                                  const LanguageId& fallback) {
    std::vector<LanguageId> chosen;
    std::vector<bool> taken(available.size(), false);
    // Every available identifier not chosen yet that matches `req` joins the result.
    auto take = [&](const LanguageId& req, bool req_range, bool avail_range) {
        for (std::size_t i = 0; i < available.size(); ++i) {
            if (!taken[i] && matches(req, available[i], req_range, avail_range)) {
                taken[i] = true;
                chosen.push_back(available[i]);
            }
        }
    };
    for (const auto& original : requested) {
        LanguageId req = original;
        take(req, false, false);
        take(req, false, true);
        if (req.language.empty())
            continue;
        if (LanguageId max = maximize(req); max != req) {
            req = std::move(max);
            take(req, false, true);
        }
        req.variants.clear();
        take(req, true, true);
        req.region.clear();
        if (LanguageId max = maximize(req); max != req) {
            req = std::move(max);
            take(req, false, true);
        }
        req.region.clear();
        take(req, true, true);
    }
    if (std::find(chosen.begin(), chosen.end(), fallback) == chosen.end())
        chosen.push_back(fallback);
    return chosen;
}

bool tag_text_less(const LanguageId& a, const LanguageId& b) {
    // The standard string order compares bytes as unsigned values, a prefix first.
    return to_text(a) < to_text(b);
}

}  // namespace moriv::app::i18n
