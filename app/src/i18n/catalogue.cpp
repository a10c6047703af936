// The catalogue's state, its bundle chain and the Fluent formatter.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include "moriv/base/assert.h"
#include "moriv/base/log.h"

#include "i18n/assets.h"
#include "i18n/generation.h"
#include "i18n/glyph_demand.h"
#include "i18n/i18n.h"
#include "i18n/langid.h"
#include "i18n/numbers.h"
#include "i18n/pseudo.h"

namespace moriv::app::i18n {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::i18n";
// Message references inside messages are followed at most this deep (a cycle ends here).
constexpr int MAX_REFERENCE_DEPTH = 16;

// x in plain digits with `decimals` after the point, as printf writes it.
std::string fmt_fixed(double x, std::uint32_t decimals) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed,
                           static_cast<int>(decimals));
    if (r.ec != std::errc())
        return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
    return std::string(buf, r.ptr);
}

// Whether strtod could read a number from the start of the text: a digit, a sign, a point,
// or the first letter of "inf", "infinity" or "nan".
bool may_start_number(std::string_view text) {
    if (text.empty())
        return false;
    const char c = text.front();
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'i' || c == 'I' ||
           c == 'n' || c == 'N' || c == ' ' || (c >= '\t' && c <= '\r');
}

std::string to_utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// Hashes an identifier held as a string or looked up as a view alike. Not marked noexcept:
// libstdc++ then keeps each entry's hash beside it, and a look-up compares hashes as it walks a
// bucket instead of hashing every identifier it passes again.
struct IdHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
};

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
    void add(ftl::Resource&& resource) {
        for (auto& [id, msg] : resource.messages)
            messages_.emplace(std::move(id), std::move(msg));
        for (auto& [id, msg] : resource.terms)
            terms_.emplace(std::move(id), std::move(msg));
    }

    const ftl::Message* message(std::string_view id) const {
        auto it = messages_.find(id);
        return it == messages_.end() ? nullptr : &it->second;
    }

    // In the order of the identifiers.
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        out.reserve(messages_.size());
        for (const auto& [id, msg] : messages_)
            out.push_back(id);
        std::sort(out.begin(), out.end());
        return out;
    }

    std::string format(const ftl::Pattern& pattern,
                       const FluentArgs& args,
                       std::vector<std::string>& errors) const {
        std::string out;
        write_pattern(out, pattern, args, errors, 0);
        return out;
    }

private:
    struct Resolved {
        FluentValue value;
        numbers::NumberOptions options;
    };

    // The bundle's language writes the number; when it declines (not finite, an absurd
    // precision), the plain shortest text stands in.
    std::string format_number(double x, const numbers::NumberOptions& options) const {
        if (auto text = numbers::number_formatter(tag_, x, options))
            return std::move(*text);
        if (std::isnan(x))
            return "NaN";
        if (std::isinf(x))
            return x < 0 ? "-inf" : "inf";
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, x);
        return std::string(buf, r.ptr);
    }

    // The category of the number as it is written: with fraction digits asked for, "1.0" is
    // not "1" (in English it takes "other").
    std::string plural_category(double x, const numbers::NumberOptions& options) const {
        if (!plurals_)
            return "other";
        // A language's plural rules never change, and choosing a category through ICU's rule
        // chains (and, with fraction digits, a formatter) took microseconds for each count a
        // frame shows: each thread keeps the categories it chose, by language, number and
        // digits. A table grown large is forgotten whole.
        using Digits = std::optional<std::uint32_t>;
        // The sign is kept apart: a map's order takes -0 and 0 for one number.
        using Key = std::tuple<std::string, double, bool, Digits, Digits>;
        constexpr std::size_t CATEGORIES_KEPT = 4096;
        thread_local std::map<Key, std::string> kept;
        // Not a number is never equal to itself, so it would never be found again.
        if (std::isnan(x))
            return choose_category(x, options);
        // A language tag is most often short enough to sit inside its string: the key then
        // takes no allocation.
        Key key{tag_, x, std::signbit(x), options.minimum_fraction_digits,
                options.maximum_fraction_digits};
        if (const auto it = kept.find(key); it != kept.end())
            return it->second;
        std::string category = choose_category(x, options);
        if (kept.size() >= CATEGORIES_KEPT)
            kept.clear();
        kept.emplace(std::move(key), category);
        return category;
    }

    std::string choose_category(double x, const numbers::NumberOptions& options) const {
        constexpr std::uint32_t MOST_DIGITS = 20;
        if ((options.minimum_fraction_digits || options.maximum_fraction_digits) &&
            std::isfinite(x)) {
            const std::uint32_t least = options.minimum_fraction_digits.value_or(0);
            const std::uint32_t most =
                std::max(least, options.maximum_fraction_digits.value_or(std::max(least, 3U)));
            if (most <= MOST_DIGITS) {
                UErrorCode st = U_ZERO_ERROR;
                const icu::number::FormattedNumber written =
                    plural_formatter(least, most).formatDouble(x, st);
                if (U_SUCCESS(st)) {
                    const icu::UnicodeString category = plurals_->select(written, st);
                    if (U_SUCCESS(st))
                        return to_utf8(category);
                }
            }
        }
        return to_utf8(plurals_->select(x));
    }

    // The formatter that writes a number with `least` to `most` fraction digits before its
    // plural category is chosen. A formatter made for one number goes through the whole of
    // ICU's set-up each time (a move's announcement, with its points lost, took tens of
    // microseconds of every step's frame): each thread keeps those it made, by language and
    // digits, as the number formatters are kept.
    const icu::number::LocalizedNumberFormatter& plural_formatter(std::uint32_t least,
                                                                  std::uint32_t most) const {
        using Key = std::tuple<std::string, std::uint32_t, std::uint32_t>;
        thread_local std::map<Key, icu::number::LocalizedNumberFormatter> kept;
        Key key{tag_, least, most};
        if (auto it = kept.find(key); it != kept.end())
            return it->second;
        return kept
            .emplace(std::move(key),
                     icu::number::NumberFormatter::withLocale(locale_).precision(
                         icu::number::Precision::minMaxFraction(static_cast<std::int32_t>(least),
                                                                static_cast<std::int32_t>(most))))
            .first->second;
    }

    std::string value_text(const Resolved& r) const {
        if (const auto* s = std::get_if<std::string>(&r.value))
            return *s;
        return format_number(std::get<double>(r.value), r.options);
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
                    return Resolved{node.value, {}};
                } else if constexpr (std::is_same_v<T, ftl::NumberLiteral>) {
                    numbers::NumberOptions literal;
                    literal.minimum_fraction_digits =
                        static_cast<std::uint32_t>(node.fraction_digits);
                    return Resolved{node.value, literal};
                } else if constexpr (std::is_same_v<T, ftl::VariableRef>) {
                    const FluentValue* v = arg(args, node.name);
                    if (v == nullptr) {
                        errors.push_back("unknown variable: $" + node.name);
                        return std::nullopt;
                    }
                    return Resolved{*v, {}};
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
                        if (name == "useGrouping") {
                            const auto* text = std::get_if<ftl::StringLiteral>(&value->node);
                            base->options.use_grouping = text == nullptr || text->value != "false";
                            continue;
                        }
                        const auto* lit = std::get_if<ftl::NumberLiteral>(&value->node);
                        if (lit == nullptr || !(lit->value >= 0))
                            continue;
                        // Counts beyond any sensible precision are clamped here and refused by
                        // the number formatter.
                        const auto count = static_cast<std::uint32_t>(std::min(lit->value, 1e6));
                        if (name == "minimumFractionDigits")
                            base->options.minimum_fraction_digits = count;
                        if (name == "maximumFractionDigits")
                            base->options.maximum_fraction_digits = count;
                    }
                    return base;
                } else if constexpr (std::is_same_v<T, ftl::Placeable>) {
                    return resolve(*node.inner, args, errors, depth);
                } else {
                    // Message and term references and selects produce text.
                    std::string text;
                    write_expression(text, e, args, errors, depth);
                    return Resolved{text, {}};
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
                        // Most keys are plural categories ("one", "other"): only a key that
                        // can start a number is read as one.
                        if (!may_start_number(v.key))
                            continue;
                        char* end = nullptr;
                        const double k = std::strtod(v.key.c_str(), &end);
                        if (end != v.key.c_str() && *end == '\0' && k == *num) {
                            chosen = &v;
                            break;
                        }
                    }
                    if (chosen == nullptr) {
                        const std::string cat = plural_category(*num, key->options);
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
        // A variable placed as it stands, the most common placeable, is written straight
        // from the arguments rather than copied into a resolved value and out again.
        if (const auto* v = std::get_if<ftl::VariableRef>(&e.node)) {
            if (const FluentValue* value = arg(args, v->name)) {
                if (const auto* s = std::get_if<std::string>(value))
                    out += *s;
                else
                    out += format_number(std::get<double>(*value), {});
                return;
            }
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
    // Hashed: every text the program shows is a look-up here, several thousand of them when
    // the help's search index reads the book, and a tree of four thousand identifiers took a
    // dozen string comparisons each.
    std::unordered_map<std::string, ftl::Message, IdHash, std::equal_to<>> messages_;
    std::unordered_map<std::string, ftl::Message, IdHash, std::equal_to<>> terms_;
};

void warn_syntax_errors(const ftl::Resource& res) {
    if (res.errors.empty())
        return;
    std::string list;
    for (const auto& e : res.errors) {
        list += (list.empty() ? "" : ", ") + ("line " + std::to_string(e.line) + ": " + e.message);
    }
    moriv::log::warn(
        LOG_TARGET,
        "a locale file has syntax errors; its good messages are kept errors=[" + list + "]");
}

std::unique_ptr<Bundle> build_bundle(const std::string& tag,
                                     const std::vector<std::string_view>& sources) {
    auto bundle = std::make_unique<Bundle>(tag);
    for (auto src : sources) {
        ftl::Resource res = ftl::parse(src);
        warn_syntax_errors(res);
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

constexpr std::string_view PSEUDO_TAG = "en-XA";

// The pseudo-locale made anew from the English files, written as FTL and read back like any
// other source. The English files' own syntax errors are the English bundle's to report; the
// written text parses cleanly.
std::unique_ptr<Bundle> pseudo_bundle() {
    std::vector<std::string> texts;
    for (auto src : embedded_texts("en"))
        texts.push_back(pseudo::pseudo_source(src));
    return build_bundle(std::string(PSEUDO_TAG), {texts.begin(), texts.end()});
}

// The process-wide catalogue: requested languages, overlays and the bundle chain. Created on
// first use with English alone.
struct LocaleState {
    std::vector<std::string> requested{"en"};
    std::vector<std::shared_ptr<const Bundle>> bundles;
    std::map<std::string, std::string> overlays;
    // The shipped languages' bundles read so far, by tag: their files never change, so a
    // language chosen again (English, behind every other, at each change) is not parsed anew.
    // At most the seven shipped languages are kept.
    std::map<std::string, std::shared_ptr<const Bundle>, std::less<>> shipped;

    std::shared_ptr<const Bundle> shipped_bundle(const std::string& tag) {
        if (const auto it = shipped.find(tag); it != shipped.end())
            return it->second;
        auto texts = embedded_texts(tag);
        if (texts.empty())
            return nullptr;
        std::shared_ptr<const Bundle> built = build_bundle(tag, texts);
        shipped.emplace(tag, built);
        return built;
    }

    void rebuild() {
        std::vector<LanguageId> wanted;
        for (const auto& r : requested) {
            if (auto id = parse_language_id(r))
                wanted.push_back(std::move(*id));
        }
        const auto pseudo_tag = parse_language_id(PSEUDO_TAG);
        const auto english_tag = parse_language_id("en");
        MORIV_ASSERT(pseudo_tag && english_tag);
        const LanguageId& pseudo_id = *pseudo_tag;
        std::vector<LanguageId> available;
        for (const auto& f : assets::files()) {
            if (auto id = parse_language_id(f.path.substr(0, f.path.find('/'))))
                available.push_back(std::move(*id));
        }
        for (const auto& [tag, text] : overlays) {
            if (auto id = parse_language_id(tag))
                available.push_back(std::move(*id));
        }
        if (std::find(wanted.begin(), wanted.end(), pseudo_id) != wanted.end())
            available.push_back(pseudo_id);
        std::sort(available.begin(), available.end(), tag_text_less);
        available.erase(std::unique(available.begin(), available.end()), available.end());

        const LanguageId& english = *english_tag;
        std::vector<std::shared_ptr<const Bundle>> chain;
        for (const auto& id : negotiate(wanted, available, english)) {
            const std::string tag = to_text(id);
            if (auto it = overlays.find(tag); it != overlays.end())
                chain.push_back(build_bundle(tag, {it->second}));
            if (id == pseudo_id) {
                chain.push_back(pseudo_bundle());
                continue;
            }
            if (auto bundle = shipped_bundle(tag))
                chain.push_back(std::move(bundle));
        }
        if (chain.empty() || chain.back()->tag() != "en") {
            auto fallback = shipped_bundle("en");
            chain.push_back(fallback != nullptr
                                ? std::move(fallback)
                                : std::shared_ptr<const Bundle>(build_bundle("en", {})));
        }
        bundles = std::move(chain);
    }
};

struct Catalogue {
    std::shared_mutex mutex;
    LocaleState state;
    std::atomic<std::uint64_t> generation{0};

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

namespace {

// The texts of messages without arguments, kept by each thread for one generation of the
// catalogue: a frame asks for the same few hundred labels, and formatting each again under
// the read lock cost a few per cent of every frame. A new chain or new texts move the
// generation, which empties the list.
struct PlainTexts {
    std::uint64_t generation = 0;
    bool filled = false;
    std::unordered_map<std::string, std::string, IdHash, std::equal_to<>> texts;
};

std::string plain_text(std::string_view key) {
    thread_local PlainTexts kept;
    const std::uint64_t generation = catalogue_generation();
    if (!kept.filled || kept.generation != generation) {
        kept.texts.clear();
        kept.generation = generation;
        kept.filled = true;
    }
    if (auto it = kept.texts.find(key); it != kept.texts.end())
        return it->second;
    std::string text = lookup(key).value_or("[" + std::string(key) + "]");
    kept.texts.emplace(std::string(key), text);
    return text;
}

}  // namespace

std::string tr(std::string_view key, const FluentArgs& args) {
    if (args.empty())
        return plain_text(key);
    if (auto text = lookup(key, args)) {
        // A message's own characters are in the atlas; what its arguments brought (a file
        // name, a player) may not be.
        ui::glyph_demand().want(*text);
        return std::move(*text);
    }
    return "[" + std::string(key) + "]";
}

std::string current_langid() {
    auto& c = catalogue();
    std::shared_lock lock(c.mutex);
    return c.state.bundles.front()->tag();
}

std::optional<std::string> canonical_tag(std::string_view text) {
    if (auto id = parse_language_id(text))
        return to_text(*id);
    return std::nullopt;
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
    // The same request over the same overlays makes the same chain: asked again (each help
    // page's test, a settings change that keeps the language), reading every file of the
    // chain anew is most of the cost and changes nothing.
    if (requested == c.state.requested)
        return;
    c.state.requested = requested;
    c.state.rebuild();
    c.generation.fetch_add(1, std::memory_order_release);
}

void set_overlays(const std::vector<std::pair<std::string, std::string>>& overlays) {
    std::map<std::string, std::string> wanted;
    for (const auto& [tag, text] : overlays) {
        // Keyed by the canonical form, so "zh-hant" and "zh-Hant" are one language (the later
        // pair wins); a key that is not a tag names no language and is left out.
        if (auto canonical = canonical_tag(tag))
            wanted[*canonical] = text;
    }
    auto& c = catalogue();
    std::unique_lock lock(c.mutex);
    // The same overlays make the same chain. Start-up reads the folder (empty for most players)
    // just before it sets the languages, and parsing every bundle of the old chain again there
    // cost the first frame a few milliseconds.
    if (wanted == c.state.overlays)
        return;
    c.state.overlays = std::move(wanted);
    c.state.rebuild();
    c.generation.fetch_add(1, std::memory_order_release);
}

void texts_changed() {
    catalogue().generation.fetch_add(1, std::memory_order_release);
}

std::uint64_t catalogue_generation() {
    return catalogue().generation.load(std::memory_order_acquire);
}

std::vector<std::string> overlay_languages() {
    auto& c = catalogue();
    std::shared_lock lock(c.mutex);
    std::vector<std::string> out;
    for (const auto& [tag, text] : c.state.overlays)
        out.push_back(tag);
    return out;
}

std::string format_decimal(double x, std::uint32_t min_decimals, std::uint32_t max_decimals) {
    const std::string lang = current_langid();
    max_decimals = std::min<std::uint32_t>(max_decimals, 16);
    min_decimals = std::min(min_decimals, max_decimals);
    // The fewest decimals whose text reads back as the same single-precision value.
    const auto same = [](float a, float b) {
        const float scale = std::max(std::fabs(a), std::fabs(b));
        return scale <= 0x1p-19F || std::fabs(a - b) <= scale * 0x1p-19F;
    };
    const float target = static_cast<float>(x);
    std::string plain;
    for (std::uint32_t d = min_decimals; d < max_decimals; ++d) {
        std::string text = fmt_fixed(x, d);
        float back = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), back);
        if (r.ec == std::errc() && same(back, target)) {
            plain = std::move(text);
            break;
        }
    }
    if (plain.empty())
        plain = fmt_fixed(x, max_decimals);
    return numbers::localize_digits(lang, plain, false).value_or(plain);
}

std::vector<std::string> english_message_ids() {
    auto& c = catalogue();
    std::shared_lock lock(c.mutex);
    return c.state.bundles.back()->ids();
}

bool english_has(std::string_view id) {
    auto& c = catalogue();
    std::shared_lock lock(c.mutex);
    return c.state.bundles.back()->message(id) != nullptr;
}

}  // namespace moriv::app::i18n
