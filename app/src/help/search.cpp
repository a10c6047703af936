#include "help/search.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "moriv/base/text.h"

#include "help/examples/figures.h"

namespace moriv::app::help::search {
namespace {

constexpr std::uint32_t TITLE_AT_WORD = 60;
constexpr std::uint32_t TITLE_INSIDE = 40;
constexpr std::uint32_t BODY_CAP = 30;
constexpr std::size_t SNIPPET_BEFORE = 48;
constexpr std::size_t SNIPPET_AFTER = 96;

bool alphanumeric(char32_t c) {
    const auto cp = static_cast<UChar32>(c);
    return u_isUAlphabetic(cp) || u_getIntPropertyValue(cp, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool white(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

std::u32string trimmed(std::u32string_view s) {
    std::size_t a = 0;
    std::size_t b = s.size();
    while (a < b && white(s[a]))
        ++a;
    while (b > a && white(s[b - 1]))
        --b;
    return std::u32string(s.substr(a, b - a));
}

// The text's words with one space between neighbours, as the query's terms are joined.
std::u32string words_joined(std::u32string_view text) {
    std::u32string out;
    bool gap = false;
    for (char32_t c : text) {
        if (white(c)) {
            gap = !out.empty();
            continue;
        }
        if (gap)
            out.push_back(U' ');
        gap = false;
        out.push_back(c);
    }
    return out;
}

}  // namespace

std::u32string to_chars(std::string_view text) {
    std::u32string out(text.size(), U'\0');
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::size_t n = 0;
    std::int32_t i = 0;
    while (i < length) {
        // Runs of ASCII, most of the book, a byte a character without the decoder's checks.
        if (bytes[i] < 0x80) {
            out[n++] = bytes[i++];
            continue;
        }
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        out[n++] = c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
    }
    out.resize(n);
    return out;
}

std::string to_utf8(std::u32string_view chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t c : chars)
        text::append_utf8(out, c);
    return out;
}

char32_t lowercase_char(char32_t c) {
    if (c < 0x80) {
        return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    }
    // ICU's simple mapping is the first character of the full one for every character taken
    // alone (the full mappings that differ depend on the text around them or the language,
    // which a character alone does not have, but "İ", whose simple mapping is the "i" its full
    // one starts with), and is a look-up in ICU's case table, not a string conversion.
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

void lowercase_in_place(std::u32string& chars) {
    for (char32_t& c : chars)
        c = lowercase_char(c);
}

std::u32string lowercase_chars(std::string_view text) {
    std::u32string chars = to_chars(text);
    lowercase_in_place(chars);
    return chars;
}

namespace {

// strip_markup of a text that is not valid UTF-8: character by character, as the decoder reads
// it, so that what comes out is valid.
std::string strip_markup_decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : to_chars(text)) {
        if (c >= U'\uE000' && c <= U'\uE003')
            continue;
        text::append_utf8(out, c);
    }
    return out;
}

}  // namespace

std::string strip_markup(std::string_view text) {
    // The four characters are EE 80 80 to EE 80 83 in UTF-8, and in valid UTF-8 those bytes
    // stand for nothing else: the runs between them are copied whole. The book is ASCII but
    // for them, mostly; a text with other bytes beyond ASCII is checked once.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::string out;
    out.reserve(n);
    std::size_t start = 0;
    bool checked = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] < 0x80)
            continue;
        if (bytes[i] == 0xEE && i + 2 < n && bytes[i + 1] == 0x80 && bytes[i + 2] >= 0x80 &&
            bytes[i + 2] <= 0x83) {
            out.append(text, start, i - start);
            start = i + 3;
            i += 2;
            continue;
        }
        if (!checked) {
            if (!text::is_valid_utf8(text))
                return strip_markup_decoded(text);
            checked = true;
        }
    }
    out.append(text, start);
    return out;
}

bool starts_word(std::u32string_view text, std::size_t pos) {
    return pos == 0 || !alphanumeric(text[pos - 1]);
}

bool whole_word(std::u32string_view text, std::size_t pos, std::size_t count) {
    return starts_word(text, pos) &&
           (pos + count >= text.size() || !alphanumeric(text[pos + count]));
}

bool unspaced(std::u32string_view term) {
    if (term.empty())
        return false;
    const auto lb = u_getIntPropertyValue(static_cast<UChar32>(term.front()), UCHAR_LINE_BREAK);
    return lb == U_LB_IDEOGRAPHIC || lb == U_LB_COMPLEX_CONTEXT ||
           lb == U_LB_CONDITIONAL_JAPANESE_STARTER;
}

std::vector<std::size_t> find_all(std::u32string_view term, std::u32string_view text) {
    std::vector<std::size_t> out;
    if (term.empty() || term.size() > text.size())
        return out;
    // From one place of the term's first character to the next, not a comparison at every
    // position.
    for (std::size_t p = text.find(term); p != std::u32string_view::npos;
         p = text.find(term, p + 1))
        out.push_back(p);
    return out;
}

std::vector<std::u32string> split_words(std::string_view query) {
    std::vector<std::u32string> out;
    std::u32string word;
    for (char32_t c : to_chars(query)) {
        if (white(c)) {
            if (!word.empty())
                out.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty())
        out.push_back(std::move(word));
    return out;
}

std::vector<std::u32string> query_terms(std::string_view query) {
    std::vector<std::u32string> out = split_words(query);
    for (std::u32string& word : out)
        lowercase_in_place(word);
    return out;
}

namespace {

// Hands each searchable text of the document to `add` in reading order, with whether it is a
// text of the book (which may carry markup) or a command's label, description or chord.
template <class Add>
void each_text(const HelpDoc& doc, const PageContext& ctx, Add&& add) {
    namespace actions = input::actions;
    namespace keymap = input::keymap;
    add(std::string_view(doc.lead), true);
    auto commands = [&](const std::vector<actions::Action>& list) {
        for (actions::Action a : list) {
            const auto [label, description] = actions::texts(a);
            add(std::string_view(label), false);
            add(std::string_view(description), false);
            if (ctx.keymap == nullptr)
                continue;
            for (const keymap::KeyBinding& b : ctx.keymap->bindings) {
                if (b.action == a)
                    add(std::string_view(keymap::format_shortcut(b.chord, ctx.apple_keys)), false);
            }
        }
    };
    for (const HelpBlock& b : doc.blocks) {
        if (const auto* s = std::get_if<block::Subheading>(&b)) {
            add(std::string_view(s->text), true);
        } else if (const auto* p = std::get_if<block::Paragraph>(&b)) {
            add(std::string_view(p->text), true);
        } else if (const auto* t = std::get_if<block::Tip>(&b)) {
            add(std::string_view(t->text), true);
        } else if (const auto* w = std::get_if<block::Warning>(&b)) {
            add(std::string_view(w->text), true);
        } else if (const auto* st = std::get_if<block::Steps>(&b)) {
            for (const auto& item : st->items)
                add(std::string_view(item), true);
        } else if (const auto* bu = std::get_if<block::Bullets>(&b)) {
            for (const auto& item : bu->items)
                add(std::string_view(item), true);
        } else if (const auto* te = std::get_if<block::Terms>(&b)) {
            for (const auto& e : te->entries) {
                add(std::string_view(e.term), true);
                add(std::string_view(e.description), true);
            }
        } else if (const auto* ct = std::get_if<block::CommandTable>(&b)) {
            commands(ct->commands);
        } else if (const auto* cb = std::get_if<block::CommandButtons>(&b)) {
            commands(cb->commands);
        } else if (const auto* f = std::get_if<block::Figure>(&b)) {
            // What the figure shows, so that a search for a word of a caption finds its page.
            for (const std::string& caption : examples::figure_captions(f->figure, ctx.engine))
                add(std::string_view(caption), true);
        }
        // See also links add nothing of their own.
    }
}

char32_t ascii_lower(char32_t c) {
    return c - U'A' < 26U ? c + (U'a' - U'A') : c;
}

bool markup_char(char32_t c) {
    return c >= U'\uE000' && c <= U'\uE003';
}

// Writes texts into an entry's body and lowered body as they come, a line feed between
// neighbours: each text decoded once, each character written to both in the same step, with
// no copy of the text and no joined string in between. The characters go to scratch room that
// serves one entry after the other (every character takes at least a byte, so a text's byte
// count is room enough), and each entry takes an exact copy of its own.
class BodyWriter {
public:
    void add(std::string_view text, bool drop_markup) {
        make_room(text.size() + 1);
        char32_t* body = body_.data();
        char32_t* lowered = lowered_.data();
        if (texts_++ > 0) {
            body[n_] = U'\n';
            lowered[n_++] = U'\n';
        }
        const auto* b = reinterpret_cast<const std::uint8_t*>(text.data());
        const auto length = static_cast<std::int32_t>(text.size());
        std::int32_t i = 0;
        while (i < length) {
            // Most of the book is ASCII: sixteen or eight bytes a step while they all are.
#if defined(__SSE2__)
            for (; i + 16 <= length; i += 16, n_ += 16) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
                if (_mm_movemask_epi8(bytes) != 0)
                    break;
                // ASCII bytes are positive as signed ones: one comparison a side finds A to Z.
                const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('A' - 1)),
                                                    _mm_cmplt_epi8(bytes, _mm_set1_epi8('Z' + 1)));
                const __m128i lower =
                    _mm_add_epi8(bytes, _mm_and_si128(upper, _mm_set1_epi8('a' - 'A')));
                widen(bytes, body + n_);
                widen(lower, lowered + n_);
            }
#endif
            constexpr std::int32_t WORD = sizeof(std::uint64_t);
            for (std::uint64_t w = 0; i + WORD <= length; i += WORD, n_ += WORD) {
                std::memcpy(&w, b + i, WORD);
                if ((w & 0x8080808080808080ULL) != 0)
                    break;
                for (std::int32_t k = 0; k < WORD; ++k) {
                    const auto c = static_cast<char32_t>((w >> (8 * k)) & 0xFFU);
                    body[n_ + k] = c;
                    lowered[n_ + k] = ascii_lower(c);
                }
            }
            if (i == length)
                break;
            if (b[i] < 0x80) {
                const char32_t c = b[i++];
                body[n_] = c;
                lowered[n_++] = ascii_lower(c);
                continue;
            }
            UChar32 c = 0;
            U8_NEXT(b, i, length, c);
            const char32_t ch = c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
            if (drop_markup && markup_char(ch))
                continue;
            body[n_] = ch;
            lowered[n_++] = lowercase_char(ch);
        }
    }

#if defined(__SSE2__)
    // Sixteen ASCII bytes as sixteen characters.
    static void widen(__m128i bytes, char32_t* out) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i low = _mm_unpacklo_epi8(bytes, zero);
        const __m128i high = _mm_unpackhi_epi8(bytes, zero);
        auto* to = reinterpret_cast<__m128i*>(out);
        _mm_storeu_si128(to, _mm_unpacklo_epi16(low, zero));
        _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(low, zero));
        _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(high, zero));
        _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(high, zero));
    }
#endif

    // Hands what was written to the entry and starts the next one.
    void finish(HelpIndexEntry& e) {
        e.body.assign(body_.data(), n_);
        e.lowered_body.assign(lowered_.data(), n_);
        n_ = 0;
        texts_ = 0;
    }

private:
    void make_room(std::size_t more) {
        if (n_ + more <= body_.size())
            return;
        const std::size_t size = std::max(n_ + more, 2 * body_.size());
        body_.resize(size);
        lowered_.resize(size);
    }

    std::u32string body_;
    std::u32string lowered_;
    std::size_t n_ = 0;
    std::size_t texts_ = 0;
};

}  // namespace

std::vector<std::string> doc_texts(const HelpDoc& doc, const PageContext& ctx) {
    std::vector<std::string> out;
    each_text(doc, ctx, [&](std::string_view text, bool book) {
        out.push_back(book ? strip_markup(text) : std::string(text));
    });
    return out;
}

HelpIndexEntry make_entry(HelpPage page,
                          std::string_view title,
                          const std::vector<std::string>& texts) {
    HelpIndexEntry e;
    e.title = lowercase_chars(title);
    e.page = page;
    BodyWriter writer;
    for (const std::string& t : texts)
        writer.add(t, false);
    writer.finish(e);
    return e;
}

std::vector<HelpIndexEntry> build_index(std::span<const HelpPage> pages, const PageContext& ctx) {
    // The same entries as make_entry of doc_texts, with the texts written straight in.
    std::vector<HelpIndexEntry> out;
    out.reserve(pages.size());
    BodyWriter writer;
    for (HelpPage page : pages) {
        const HelpDoc doc = build_page(page, ctx);
        HelpIndexEntry& e = out.emplace_back();
        e.title = lowercase_chars(page_title(page));
        e.page = page;
        each_text(doc, ctx, [&](std::string_view text, bool book) { writer.add(text, book); });
        writer.finish(e);
    }
    return out;
}

std::optional<SearchHit> score_entry(const std::vector<std::u32string>& terms,
                                     const HelpIndexEntry& entry) {
    std::uint32_t score = 0;
    std::optional<std::size_t> first;
    for (const auto& term : terms) {
        const auto in_title = find_all(term, entry.title);
        const auto in_body = find_all(term, entry.lowered_body);
        if (in_title.empty() && in_body.empty())
            return std::nullopt;
        if (!in_title.empty()) {
            const bool at_word = std::any_of(in_title.begin(), in_title.end(), [&](std::size_t p) {
                return starts_word(entry.title, p);
            });
            score += at_word ? TITLE_AT_WORD : TITLE_INSIDE;
        }
        std::size_t words = 0;
        for (std::size_t p : in_body) {
            if (starts_word(entry.lowered_body, p))
                ++words;
        }
        score +=
            static_cast<std::uint32_t>(std::min<std::size_t>(in_body.size() + 3 * words, BODY_CAP));
        if (!in_body.empty() && (!first || in_body.front() < *first))
            first = in_body.front();
    }
    SearchHit hit;
    hit.score = score;
    hit.page = entry.page;
    if (first) {
        const std::u32string_view body = entry.body;
        const std::size_t m = *first;
        const std::size_t nl_before = m == 0 ? std::u32string_view::npos : body.rfind(U'\n', m - 1);
        const std::size_t line_start = nl_before == std::u32string_view::npos ? 0 : nl_before + 1;
        const std::size_t nl_after = body.find(U'\n', m);
        const std::size_t line_end = nl_after == std::u32string_view::npos ? body.size() : nl_after;
        const std::size_t back = m < SNIPPET_BEFORE ? 0 : m - SNIPPET_BEFORE;
        const std::size_t start = std::max(line_start, back);
        const std::size_t end = std::min(line_end, m + SNIPPET_AFTER);
        std::u32string snippet;
        if (m >= SNIPPET_BEFORE && m - SNIPPET_BEFORE > line_start)
            snippet += U'\u2026';
        snippet += body.substr(start, end - start);
        if (m + SNIPPET_AFTER < line_end)
            snippet += U'\u2026';
        hit.snippet = to_utf8(trimmed(snippet));
    }
    return hit;
}

std::vector<SearchHit> search(const std::vector<HelpIndexEntry>& entries, std::string_view query) {
    const auto terms = query_terms(query);
    std::vector<SearchHit> hits;
    if (terms.empty())
        return hits;
    // A reader who types a page's whole title wants that page, however often other pages use
    // its words: the title's own page leads, the rest follow by score.
    std::u32string whole;
    for (const auto& term : terms) {
        if (!whole.empty())
            whole.push_back(U' ');
        whole += term;
    }
    std::vector<HelpPage> titled;
    for (const auto& e : entries) {
        if (auto hit = score_entry(terms, e)) {
            if (words_joined(e.title) == whole)
                titled.push_back(e.page);
            hits.push_back(std::move(*hit));
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SearchHit& a, const SearchHit& b) { return a.score > b.score; });
    std::stable_partition(hits.begin(), hits.end(), [&](const SearchHit& h) {
        return std::find(titled.begin(), titled.end(), h.page) != titled.end();
    });
    return hits;
}

bool same_bindings(const std::vector<input::keymap::KeyBinding>& a,
                   const std::vector<input::keymap::KeyBinding>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace moriv::app::help::search
