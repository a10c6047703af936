// The catalogue's state, its bundle chain and the Fluent formatter.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include "moriv/base/log.h"

#include "i18n/assets.h"
#include "i18n/i18n.h"

namespace moriv::app::i18n {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::i18n";
// Message references inside messages are followed at most this deep (a cycle ends here).
constexpr int MAX_REFERENCE_DEPTH = 16;

std::string to_utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// One language's messages and terms, with its plural rules and number formatter.
class Bundle {
public:
    explicit Bundle(std::string tag)
        : tag_(std::move(tag)), locale_(icu::Locale::forLanguageTag(tag_, status_)) {
        UErrorCode st = U_ZERO_ERROR;
        plurals_.reset(icu::PluralRules::forLocale(locale_, st));
        if (U_FAILURE(st))
            plurals_.reset();
    }

    const std::string& tag() const { return tag_; }

    // Adds a resource; identifiers already present keep their first definition.
    void add(ftl::Resource resource) {
        for (auto& [id, msg] : resource.messages)
            messages_.emplace(std::move(id), std::move(msg));
        for (auto& [id, msg] : resource.terms)
            terms_.emplace(std::move(id), std::move(msg));
    }

    const ftl::Message* message(std::string_view id) const {
        auto it = messages_.find(id);
        return it == messages_.end() ? nullptr : &it->second;
    }

    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& [id, msg] : messages_)
            out.push_back(id);
        return out;
    }

    std::string format(const ftl::Pattern& pattern,
                       const FluentArgs& args,
                       std::vector<std::string>& errors) const {
        std::string out;
        write_pattern(out, pattern, args, errors, 0);
        return out;
    }

    std::string format_number(double x,
                              std::optional<int> min_fraction,
                              std::optional<int> max_fraction) const {
        UErrorCode st = U_ZERO_ERROR;
        auto fmt = icu::number::NumberFormatter::withLocale(locale_);
        if (min_fraction || max_fraction) {
            const int lo = std::clamp(min_fraction.value_or(0), 0, 20);
            const int hi = std::clamp(max_fraction.value_or(std::max(lo, 3)), lo, 20);
            fmt = fmt.precision(icu::number::Precision::minMaxFraction(lo, hi));
        }
        icu::UnicodeString s = fmt.formatDouble(x, st).toString(st);
        if (U_FAILURE(st))
            return std::to_string(x);
        return to_utf8(s);
    }

private:
    struct Resolved {
        FluentValue value;
        std::optional<int> min_fraction;
        std::optional<int> max_fraction;
    };

    std::string plural_category(double x) const {
        if (!plurals_)
            return "other";
        return to_utf8(plurals_->select(x));
    }

    std::string value_text(const Resolved& r) const {
        if (const auto* s = std::get_if<std::string>(&r.value))
            return *s;
        return format_number(std::get<double>(r.value), r.min_fraction, r.max_fraction);
    }

    const FluentValue* arg(const FluentArgs& args, std::string_view name) const {
        for (const auto& [n, v] : args) {
            if (n == name)
                return &v;
        }
        return nullptr;
    }

    std::optional<Resolved> resolve(const ftl::Expression& e,
                                    const FluentArgs& args,
                                    std::vector<std::string>& errors,
                                    int depth) const {
        return std::visit(
            [&](const auto& node) -> std::optional<Resolved> {
                using T = std::decay_t<decltype(node)>;
                if constexpr (std::is_same_v<T, ftl::StringLiteral>) {
                    return Resolved{node.value, {}, {}};
                } else if constexpr (std::is_same_v<T, ftl::NumberLiteral>) {
                    return Resolved{node.value, static_cast<int>(node.fraction_digits), {}};
                } else if constexpr (std::is_same_v<T, ftl::VariableRef>) {
                    const FluentValue* v = arg(args, node.name);
                    if (v == nullptr) {
                        errors.push_back("unknown variable: $" + node.name);
                        return std::nullopt;
                    }
                    return Resolved{*v, {}, {}};
                } else if constexpr (std::is_same_v<T, ftl::FunctionCall>) {
                    if (node.name != "NUMBER" || node.positional.empty()) {
                        errors.push_back("unknown function: " + node.name);
                        return std::nullopt;
                    }
                    auto base = resolve(*node.positional.front(), args, errors, depth);
                    if (!base)
                        return std::nullopt;
                    if (!std::holds_alternative<double>(base->value))
                        return base;
                    for (const auto& [name, value] : node.named) {
                        const auto* lit = std::get_if<ftl::NumberLiteral>(&value->node);
                        if (lit == nullptr)
                            continue;
                        if (name == "minimumFractionDigits")
                            base->min_fraction = static_cast<int>(lit->value);
                        if (name == "maximumFractionDigits")
                            base->max_fraction = static_cast<int>(lit->value);
                    }
                    return base;
                } else if constexpr (std::is_same_v<T, ftl::Placeable>) {
                    return resolve(*node.inner, args, errors, depth);
                } else {
                    // Message and term references and selects produce text.
                    std::string text;
                    write_expression(text, e, args, errors, depth);
                    return Resolved{text, {}, {}};
                }
            },
            e.node);
    }

    void write_pattern(std::string& out,
                       const ftl::Pattern& p,
                       const FluentArgs& args,
                       std::vector<std::string>& errors,
                       int depth) const {
        for (const auto& el : p.elements) {
            if (const auto* text = std::get_if<std::string>(&el)) {
                out += *text;
            } else {
                write_expression(out, *std::get<ftl::ExpressionPtr>(el), args, errors, depth);
            }
        }
    }

    void write_reference(std::string& out,
                         const ftl::Message* msg,
                         std::string_view id,
                         std::string_view attribute,
                         const FluentArgs& args,
                         std::vector<std::string>& errors,
                         int depth,
                         bool term) const {
        const ftl::Pattern* pattern = nullptr;
        if (msg != nullptr) {
            if (attribute.empty()) {
                if (msg->value)
                    pattern = &*msg->value;
            } else {
                auto it = msg->attributes.find(attribute);
                if (it != msg->attributes.end())
                    pattern = &it->second;
            }
        }
        std::string shown = (term ? "-" : "") + std::string(id);
        if (!attribute.empty())
            shown += "." + std::string(attribute);
        if (pattern == nullptr || depth >= MAX_REFERENCE_DEPTH) {
            errors.push_back("unknown reference: " + shown);
            out += "{" + shown + "}";
            return;
        }
        write_pattern(out, *pattern, args, errors, depth + 1);
    }

    void write_expression(std::string& out,
                          const ftl::Expression& e,
                          const FluentArgs& args,
                          std::vector<std::string>& errors,
                          int depth) const {
        if (const auto* sel = std::get_if<ftl::Select>(&e.node)) {
            const ftl::Variant* chosen = nullptr;
            if (auto key = resolve(*sel->selector, args, errors, depth)) {
                if (const auto* num = std::get_if<double>(&key->value)) {
                    for (const auto& v : sel->variants) {
                        char* end = nullptr;
                        const double k = std::strtod(v.key.c_str(), &end);
                        if (end != v.key.c_str() && *end == '\0' && k == *num) {
                            chosen = &v;
                            break;
                        }
                    }
                    if (chosen == nullptr) {
                        const std::string cat = plural_category(*num);
                        for (const auto& v : sel->variants) {
                            if (v.key == cat) {
                                chosen = &v;
                                break;
                            }
                        }
                    }
                } else {
                    const auto& s = std::get<std::string>(key->value);
                    for (const auto& v : sel->variants) {
                        if (v.key == s) {
                            chosen = &v;
                            break;
                        }
                    }
                }
            }
            if (chosen == nullptr) {
                for (const auto& v : sel->variants) {
                    if (v.is_default)
                        chosen = &v;
                }
            }
            if (chosen != nullptr)
                write_pattern(out, chosen->value, args, errors, depth);
            return;
        }
        if (const auto* ref = std::get_if<ftl::MessageRef>(&e.node)) {
            write_reference(out, message(ref->id), ref->id, ref->attribute, args, errors, depth,
                            false);
            return;
        }
        if (const auto* ref = std::get_if<ftl::TermRef>(&e.node)) {
            auto it = terms_.find(ref->id);
            FluentArgs term_args;
            for (const auto& [name, value] : ref->named) {
                if (auto r = resolve(*value, args, errors, depth))
                    term_args.emplace_back(name, r->value);
            }
            write_reference(out, it == terms_.end() ? nullptr : &it->second, ref->id,
                            ref->attribute, term_args, errors, depth, true);
            return;
        }
        auto r = resolve(e, args, errors, depth);
        if (!r) {
            if (const auto* v = std::get_if<ftl::VariableRef>(&e.node)) {
                out += "{$" + v->name + "}";
            } else {
                out += "{???}";
            }
            return;
        }
        out += value_text(*r);
    }

    std::string tag_;
    UErrorCode status_ = U_ZERO_ERROR;
    icu::Locale locale_;
    std::unique_ptr<icu::PluralRules> plurals_;
    std::map<std::string, ftl::Message, std::less<>> messages_;
    std::map<std::string, ftl::Message, std::less<>> terms_;
};

std::unique_ptr<Bundle> build_bundle(const std::string& tag,
                                     const std::vector<std::string_view>& sources) {
    auto bundle = std::make_unique<Bundle>(tag);
    for (auto src : sources) {
        ftl::Resource res = ftl::parse(src);
        if (!res.errors.empty()) {
            std::string list;
            for (const auto& e : res.errors) {
                list += (list.empty() ? "" : ", ") +
                        ("line " + std::to_string(e.line) + ": " + e.message);
            }
            moriv::log::warn(
                LOG_TARGET, "a locale file has syntax errors; its good messages are kept errors=[" +
                                list + "]");
        }
        bundle->add(std::move(res));
    }
    return bundle;
}

std::vector<std::string_view> embedded_texts(std::string_view tag) {
    std::vector<std::string_view> out;
    for (const auto& [name, text] : assets::locale_sources(tag))
        out.push_back(text);
    return out;
}

std::string primary_language(const std::string& tag) {
    return tag.substr(0, tag.find('-'));
}

// The process-wide catalogue: requested languages, overlays and the bundle chain. Created on
// first use with English alone.
struct LocaleState {
    std::vector<std::string> requested{"en"};
    std::vector<std::unique_ptr<Bundle>> bundles;
    std::map<std::string, std::string> overlays;

    void rebuild() {
        std::vector<std::string> available;
        for (const auto& f : assets::files()) {
            std::string_view lang = f.path.substr(0, f.path.find('/'));
            available.emplace_back(lang);
        }
        for (const auto& [tag, text] : overlays)
            available.push_back(tag);
        std::sort(available.begin(), available.end());
        available.erase(std::unique(available.begin(), available.end()), available.end());

        // Exact matches first, then the same language with any script or region.
        std::vector<std::string> negotiated;
        auto take = [&](const std::string& tag) {
            if (std::find(negotiated.begin(), negotiated.end(), tag) == negotiated.end()) {
                negotiated.push_back(tag);
            }
        };
        for (const auto& req : requested) {
            for (const auto& a : available) {
                if (a == req)
                    take(a);
            }
            for (const auto& a : available) {
                if (primary_language(a) == primary_language(req) &&
                    a.find('-') == std::string::npos)
                    take(a);
            }
        }
        take("en");

        std::vector<std::unique_ptr<Bundle>> chain;
        for (const auto& tag : negotiated) {
            if (auto it = overlays.find(tag); it != overlays.end()) {
                chain.push_back(build_bundle(tag, {it->second}));
            }
            auto texts = embedded_texts(tag);
            if (!texts.empty())
                chain.push_back(build_bundle(tag, texts));
        }
        if (chain.empty() || chain.back()->tag() != "en") {
            chain.push_back(build_bundle("en", embedded_texts("en")));
        }
        bundles = std::move(chain);
    }
};

struct Catalogue {
    std::shared_mutex mutex;
    LocaleState state;

    Catalogue() { state.rebuild(); }
};

// The one catalogue of the process, behind its read-write lock.
Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

}  // namespace

std::optional<std::string> lookup(std::string_view key, const FluentArgs& args) {
    std::string_view id = key;
    std::string_view attribute;
    bool has_attribute = false;
    if (auto dot = key.find('.'); dot != std::string_view::npos) {
        id = key.substr(0, dot);
        attribute = key.substr(dot + 1);
        has_attribute = true;
    }
    auto& c = catalogue();
    std::shared_lock lock(c.mutex);
    for (const auto& bundle : c.state.bundles) {
        const ftl::Message* msg = bundle->message(id);
        if (msg == nullptr)
            continue;
        const ftl::Pattern* pattern = nullptr;
        if (has_attribute) {
            auto it = msg->attributes.find(attribute);
            if (it != msg->attributes.end())
                pattern = &it->second;
        } else if (msg->value) {
            pattern = &*msg->value;
        }
        if (pattern == nullptr)
            continue;
        std::vector<std::string> errors;
        std::string text = bundle->format(*pattern, args, errors);
        if (!errors.empty()) {
            std::string list;
            for (const auto& e : errors)
                list += (list.empty() ? "" : ", ") + e;
            moriv::log::warn(LOG_TARGET, "a message formatted with errors id=" + std::string(key) +
                                             " errors=[" + list + "]");
        }
        return text;
    }
    return std::nullopt;
}

std::string tr(std::string_view key, const FluentArgs& args) {
    if (auto text = lookup(key, args))
        return std::move(*text);
    return "[" + std::string(key) + "]";
}

std::string current_langid() {
    auto& c = catalogue();
    std::shared_lock lock(c.mutex);
    return c.state.bundles.front()->tag();
}

std::optional<std::string> canonical_tag(std::string_view text) {
    if (text.empty() || text.size() > 64)
        return std::nullopt;
    // Letters, digits and hyphens, a 2-3 letter (or 4-8) language first.
    std::size_t lang = 0;
    while (lang < text.size() && std::isalpha(static_cast<unsigned char>(text[lang])))
        ++lang;
    if (lang < 2 || lang > 8)
        return std::nullopt;
    for (std::size_t i = lang; i < text.size(); ++i) {
        const char ch = text[i];
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '_')
            return std::nullopt;
    }
    std::string input(text);
    std::replace(input.begin(), input.end(), '_', '-');
    UErrorCode st = U_ZERO_ERROR;
    icu::Locale loc = icu::Locale::forLanguageTag(input, st);
    if (U_FAILURE(st) || loc.isBogus())
        return std::nullopt;
    std::string out = loc.toLanguageTag<std::string>(st);
    if (U_FAILURE(st) || out.empty() || out == "und")
        return std::nullopt;
    return out;
}

std::vector<std::string> requested_locales(const std::optional<std::string>& explicit_locale,
                                           std::string_view setting) {
    std::vector<std::string> out;
    if (explicit_locale) {
        if (auto t = canonical_tag(*explicit_locale))
            out.push_back(*t);
    }
    if (!setting.empty()) {
        if (auto t = canonical_tag(setting))
            out.push_back(*t);
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v == nullptr || v[0] == '\0')
            continue;
        std::string s(v);
        s = s.substr(0, s.find_first_of(".@"));
        if (s == "C" || s == "POSIX")
            break;
        if (auto t = canonical_tag(s))
            out.push_back(*t);
        break;
    }
    return out;
}

void set_locales(const std::vector<std::string>& requested) {
    auto& c = catalogue();
    std::unique_lock lock(c.mutex);
    c.state.requested = requested;
    c.state.rebuild();
}

void set_overlays(const std::vector<std::pair<std::string, std::string>>& overlays) {
    auto& c = catalogue();
    std::unique_lock lock(c.mutex);
    c.state.overlays.clear();
    for (const auto& [tag, text] : overlays)
        c.state.overlays[tag] = text;
    c.state.rebuild();
}

std::string join_clauses(const std::vector<std::string>& clauses) {
    std::string sep = tr("units-clause-separator");
    if (sep.empty() || sep.front() == '[')
        sep = "; ";
    std::string out;
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        if (i > 0)
            out += sep;
        out += clauses[i];
    }
    return out;
}

std::vector<std::string> english_message_ids() {
    auto& c = catalogue();
    std::shared_lock lock(c.mutex);
    return c.state.bundles.back()->ids();
}

}  // namespace moriv::app::i18n
