#include "moriv/sgf/encoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include <uchardet/uchardet.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucsdet.h>

#include "moriv/base/text.h"

#include "bytes.h"
#include "encoding_detail.h"

namespace moriv::sgf::encoding {

namespace {

// ---- labels ----

struct LabelEntry {
    std::string_view label;
    std::string_view encoding;
};

// The label table of the WHATWG Encoding Standard (labels in lower case).
constexpr LabelEntry LABELS[] = {
    {"unicode-1-1-utf-8", "UTF-8"},
    {"unicode11utf8", "UTF-8"},
    {"unicode20utf8", "UTF-8"},
    {"utf-8", "UTF-8"},
    {"utf8", "UTF-8"},
    {"x-unicode20utf8", "UTF-8"},
    {"866", "IBM866"},
    {"cp866", "IBM866"},
    {"csibm866", "IBM866"},
    {"ibm866", "IBM866"},
    {"csisolatin2", "ISO-8859-2"},
    {"iso-8859-2", "ISO-8859-2"},
    {"iso-ir-101", "ISO-8859-2"},
    {"iso8859-2", "ISO-8859-2"},
    {"iso88592", "ISO-8859-2"},
    {"iso_8859-2", "ISO-8859-2"},
    {"iso_8859-2:1987", "ISO-8859-2"},
    {"l2", "ISO-8859-2"},
    {"latin2", "ISO-8859-2"},
    {"csisolatin3", "ISO-8859-3"},
    {"iso-8859-3", "ISO-8859-3"},
    {"iso-ir-109", "ISO-8859-3"},
    {"iso8859-3", "ISO-8859-3"},
    {"iso88593", "ISO-8859-3"},
    {"iso_8859-3", "ISO-8859-3"},
    {"iso_8859-3:1988", "ISO-8859-3"},
    {"l3", "ISO-8859-3"},
    {"latin3", "ISO-8859-3"},
    {"csisolatin4", "ISO-8859-4"},
    {"iso-8859-4", "ISO-8859-4"},
    {"iso-ir-110", "ISO-8859-4"},
    {"iso8859-4", "ISO-8859-4"},
    {"iso88594", "ISO-8859-4"},
    {"iso_8859-4", "ISO-8859-4"},
    {"iso_8859-4:1988", "ISO-8859-4"},
    {"l4", "ISO-8859-4"},
    {"latin4", "ISO-8859-4"},
    {"csisolatincyrillic", "ISO-8859-5"},
    {"cyrillic", "ISO-8859-5"},
    {"iso-8859-5", "ISO-8859-5"},
    {"iso-ir-144", "ISO-8859-5"},
    {"iso8859-5", "ISO-8859-5"},
    {"iso88595", "ISO-8859-5"},
    {"iso_8859-5", "ISO-8859-5"},
    {"iso_8859-5:1988", "ISO-8859-5"},
    {"arabic", "ISO-8859-6"},
    {"asmo-708", "ISO-8859-6"},
    {"csiso88596e", "ISO-8859-6"},
    {"csiso88596i", "ISO-8859-6"},
    {"csisolatinarabic", "ISO-8859-6"},
    {"ecma-114", "ISO-8859-6"},
    {"iso-8859-6", "ISO-8859-6"},
    {"iso-8859-6-e", "ISO-8859-6"},
    {"iso-8859-6-i", "ISO-8859-6"},
    {"iso-ir-127", "ISO-8859-6"},
    {"iso8859-6", "ISO-8859-6"},
    {"iso88596", "ISO-8859-6"},
    {"iso_8859-6", "ISO-8859-6"},
    {"iso_8859-6:1987", "ISO-8859-6"},
    {"csisolatingreek", "ISO-8859-7"},
    {"ecma-118", "ISO-8859-7"},
    {"elot_928", "ISO-8859-7"},
    {"greek", "ISO-8859-7"},
    {"greek8", "ISO-8859-7"},
    {"iso-8859-7", "ISO-8859-7"},
    {"iso-ir-126", "ISO-8859-7"},
    {"iso8859-7", "ISO-8859-7"},
    {"iso88597", "ISO-8859-7"},
    {"iso_8859-7", "ISO-8859-7"},
    {"iso_8859-7:1987", "ISO-8859-7"},
    {"sun_eu_greek", "ISO-8859-7"},
    {"csiso88598e", "ISO-8859-8"},
    {"csisolatinhebrew", "ISO-8859-8"},
    {"hebrew", "ISO-8859-8"},
    {"iso-8859-8", "ISO-8859-8"},
    {"iso-8859-8-e", "ISO-8859-8"},
    {"iso-ir-138", "ISO-8859-8"},
    {"iso8859-8", "ISO-8859-8"},
    {"iso88598", "ISO-8859-8"},
    {"iso_8859-8", "ISO-8859-8"},
    {"iso_8859-8:1988", "ISO-8859-8"},
    {"visual", "ISO-8859-8"},
    {"csiso88598i", "ISO-8859-8-I"},
    {"iso-8859-8-i", "ISO-8859-8-I"},
    {"logical", "ISO-8859-8-I"},
    {"csisolatin6", "ISO-8859-10"},
    {"iso-8859-10", "ISO-8859-10"},
    {"iso-ir-157", "ISO-8859-10"},
    {"iso8859-10", "ISO-8859-10"},
    {"iso885910", "ISO-8859-10"},
    {"l6", "ISO-8859-10"},
    {"latin6", "ISO-8859-10"},
    {"iso-8859-13", "ISO-8859-13"},
    {"iso8859-13", "ISO-8859-13"},
    {"iso885913", "ISO-8859-13"},
    {"iso-8859-14", "ISO-8859-14"},
    {"iso8859-14", "ISO-8859-14"},
    {"iso885914", "ISO-8859-14"},
    {"csisolatin9", "ISO-8859-15"},
    {"iso-8859-15", "ISO-8859-15"},
    {"iso8859-15", "ISO-8859-15"},
    {"iso885915", "ISO-8859-15"},
    {"iso_8859-15", "ISO-8859-15"},
    {"l9", "ISO-8859-15"},
    {"iso-8859-16", "ISO-8859-16"},
    {"cskoi8r", "KOI8-R"},
    {"koi", "KOI8-R"},
    {"koi8", "KOI8-R"},
    {"koi8-r", "KOI8-R"},
    {"koi8_r", "KOI8-R"},
    {"koi8-ru", "KOI8-U"},
    {"koi8-u", "KOI8-U"},
    {"csmacintosh", "macintosh"},
    {"mac", "macintosh"},
    {"macintosh", "macintosh"},
    {"x-mac-roman", "macintosh"},
    {"dos-874", "windows-874"},
    {"iso-8859-11", "windows-874"},
    {"iso8859-11", "windows-874"},
    {"iso885911", "windows-874"},
    {"tis-620", "windows-874"},
    {"windows-874", "windows-874"},
    {"cp1250", "windows-1250"},
    {"windows-1250", "windows-1250"},
    {"x-cp1250", "windows-1250"},
    {"cp1251", "windows-1251"},
    {"windows-1251", "windows-1251"},
    {"x-cp1251", "windows-1251"},
    {"ansi_x3.4-1968", "windows-1252"},
    {"ascii", "windows-1252"},
    {"cp1252", "windows-1252"},
    {"cp819", "windows-1252"},
    {"csisolatin1", "windows-1252"},
    {"ibm819", "windows-1252"},
    {"iso-8859-1", "windows-1252"},
    {"iso-ir-100", "windows-1252"},
    {"iso8859-1", "windows-1252"},
    {"iso88591", "windows-1252"},
    {"iso_8859-1", "windows-1252"},
    {"iso_8859-1:1987", "windows-1252"},
    {"l1", "windows-1252"},
    {"latin1", "windows-1252"},
    {"us-ascii", "windows-1252"},
    {"windows-1252", "windows-1252"},
    {"x-cp1252", "windows-1252"},
    {"cp1253", "windows-1253"},
    {"windows-1253", "windows-1253"},
    {"x-cp1253", "windows-1253"},
    {"cp1254", "windows-1254"},
    {"csisolatin5", "windows-1254"},
    {"iso-8859-9", "windows-1254"},
    {"iso-ir-148", "windows-1254"},
    {"iso8859-9", "windows-1254"},
    {"iso88599", "windows-1254"},
    {"iso_8859-9", "windows-1254"},
    {"iso_8859-9:1989", "windows-1254"},
    {"l5", "windows-1254"},
    {"latin5", "windows-1254"},
    {"windows-1254", "windows-1254"},
    {"x-cp1254", "windows-1254"},
    {"cp1255", "windows-1255"},
    {"windows-1255", "windows-1255"},
    {"x-cp1255", "windows-1255"},
    {"cp1256", "windows-1256"},
    {"windows-1256", "windows-1256"},
    {"x-cp1256", "windows-1256"},
    {"cp1257", "windows-1257"},
    {"windows-1257", "windows-1257"},
    {"x-cp1257", "windows-1257"},
    {"cp1258", "windows-1258"},
    {"windows-1258", "windows-1258"},
    {"x-cp1258", "windows-1258"},
    {"x-mac-cyrillic", "x-mac-cyrillic"},
    {"x-mac-ukrainian", "x-mac-cyrillic"},
    {"chinese", "GBK"},
    {"csgb2312", "GBK"},
    {"csiso58gb231280", "GBK"},
    {"gb2312", "GBK"},
    {"gb_2312", "GBK"},
    {"gb_2312-80", "GBK"},
    {"gbk", "GBK"},
    {"iso-ir-58", "GBK"},
    {"x-gbk", "GBK"},
    {"gb18030", "gb18030"},
    {"big5", "Big5"},
    {"big5-hkscs", "Big5"},
    {"cn-big5", "Big5"},
    {"csbig5", "Big5"},
    {"x-x-big5", "Big5"},
    {"cseucpkdfmtjapanese", "EUC-JP"},
    {"euc-jp", "EUC-JP"},
    {"x-euc-jp", "EUC-JP"},
    {"csiso2022jp", "ISO-2022-JP"},
    {"iso-2022-jp", "ISO-2022-JP"},
    {"csshiftjis", "Shift_JIS"},
    {"ms932", "Shift_JIS"},
    {"ms_kanji", "Shift_JIS"},
    {"shift-jis", "Shift_JIS"},
    {"shift_jis", "Shift_JIS"},
    {"sjis", "Shift_JIS"},
    {"windows-31j", "Shift_JIS"},
    {"x-sjis", "Shift_JIS"},
    {"cseuckr", "EUC-KR"},
    {"csksc56011987", "EUC-KR"},
    {"euc-kr", "EUC-KR"},
    {"iso-ir-149", "EUC-KR"},
    {"korean", "EUC-KR"},
    {"ks_c_5601-1987", "EUC-KR"},
    {"ks_c_5601-1989", "EUC-KR"},
    {"ksc5601", "EUC-KR"},
    {"ksc_5601", "EUC-KR"},
    {"windows-949", "EUC-KR"},
    {"csiso2022kr", "replacement"},
    {"hz-gb-2312", "replacement"},
    {"iso-2022-cn", "replacement"},
    {"iso-2022-cn-ext", "replacement"},
    {"iso-2022-kr", "replacement"},
    {"replacement", "replacement"},
    {"unicodefffe", "UTF-16BE"},
    {"utf-16be", "UTF-16BE"},
    {"csunicode", "UTF-16LE"},
    {"iso-10646-ucs-2", "UTF-16LE"},
    {"ucs-2", "UTF-16LE"},
    {"unicode", "UTF-16LE"},
    {"unicodefeff", "UTF-16LE"},
    {"utf-16", "UTF-16LE"},
    {"utf-16le", "UTF-16LE"},
    {"x-user-defined", "x-user-defined"},
};

bool is_label_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// Whether bytes found by searching for ASCII "CA[" can be in this encoding: not in UTF-16,
// and not in the replacement encoding, which decodes nothing.
bool describes_ascii(std::string_view encoding) {
    return encoding != "UTF-16LE" && encoding != "UTF-16BE" && encoding != "replacement";
}

// ---- UTF-8 ----

void append_utf8(std::string& out, char32_t cp) {
    moriv::text::append_utf8(out, cp);
}

// ---- decoders of our own: UTF-16, windows-1252, x-user-defined ----

std::string decode_utf16(std::string_view bytes, bool little) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    const auto unit = [&](std::size_t i) -> char32_t {
        return little ? static_cast<char32_t>(b[i] | (b[i + 1] << 8))
                      : static_cast<char32_t>((b[i] << 8) | b[i + 1]);
    };
    std::size_t i = 0;
    while (i + 1 < n) {
        const char32_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < n) {
                const char32_t v = unit(i);
                if (v >= 0xDC00 && v <= 0xDFFF) {
                    i += 2;
                    append_utf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                    continue;
                }
            }
            append_utf8(out, 0xFFFD);  // a lead surrogate without its trail
            continue;
        }
        if (u >= 0xDC00 && u <= 0xDFFF) {
            append_utf8(out, 0xFFFD);
            continue;
        }
        append_utf8(out, u);
    }
    if (i < n) {
        append_utf8(out, 0xFFFD);  // an odd byte at the end
    }
    return out;
}

// windows-1252 as the WHATWG index has it: 0x80..0x9F differ from Latin-1, and the five
// holes of Microsoft's table decode to the C1 controls.
constexpr std::array<char16_t, 32> WINDOWS_1252_HIGH = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string decode_windows_1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else if (c < 0xA0) {
            append_utf8(out, WINDOWS_1252_HIGH[c - 0x80]);
        } else {
            append_utf8(out, c);
        }
    }
    return out;
}

std::string decode_user_defined(std::string_view bytes) {
    std::string out;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            append_utf8(out, 0xF780 + c - 0x80);
        }
    }
    return out;
}

// ---- ICU ----

// The ICU converter that serves a WHATWG encoding, or none for those decoded here.
const char* icu_name(std::string_view encoding) {
    struct Pair {
        std::string_view whatwg;
        const char* icu;
    };

    static constexpr Pair PAIRS[] = {
        {"IBM866", "ibm-866"},
        {"ISO-8859-2", "ISO-8859-2"},
        {"ISO-8859-3", "ISO-8859-3"},
        {"ISO-8859-4", "ISO-8859-4"},
        {"ISO-8859-5", "ISO-8859-5"},
        {"ISO-8859-6", "ISO-8859-6"},
        {"ISO-8859-7", "ISO-8859-7"},
        {"ISO-8859-8", "ISO-8859-8"},
        {"ISO-8859-8-I", "ISO-8859-8"},
        {"ISO-8859-10", "ISO-8859-10"},
        {"ISO-8859-13", "ISO-8859-13"},
        {"ISO-8859-14", "ISO-8859-14"},
        {"ISO-8859-15", "ISO-8859-15"},
        {"ISO-8859-16", "ISO-8859-16"},
        {"KOI8-R", "KOI8-R"},
        {"KOI8-U", "KOI8-U"},
        {"macintosh", "macintosh"},
        {"windows-874", "windows-874"},
        {"windows-1250", "windows-1250"},
        {"windows-1251", "windows-1251"},
        {"windows-1253", "windows-1253"},
        {"windows-1254", "windows-1254"},
        {"windows-1255", "windows-1255"},
        {"windows-1256", "windows-1256"},
        {"windows-1257", "windows-1257"},
        {"windows-1258", "windows-1258"},
        {"x-mac-cyrillic", "x-mac-cyrillic"},
        // The WHATWG GBK decoder is the gb18030 decoder.
        {"GBK", "GB18030"},
        {"gb18030", "GB18030"},
        {"Big5", "Big5-HKSCS"},
        {"EUC-JP", "EUC-JP"},
        {"ISO-2022-JP", "ISO-2022-JP"},
        {"Shift_JIS", "Shift_JIS"},
        // The WHATWG EUC-KR decoder is Microsoft's code page 949 (UHC).
        {"EUC-KR", "windows-949"},
    };
    for (const Pair& p : PAIRS) {
        if (p.whatwg == encoding) {
            return p.icu;
        }
    }
    return nullptr;
}

struct ConverterCloser {
    void operator()(UConverter* c) const noexcept { ucnv_close(c); }
};

using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// How a converter treats what it cannot map.
struct BadSequences {
    bool strict = false;      // stop at the first one; else each becomes one U+FFFD
    bool euro_at_80 = false;  // the single byte 0x80 is U+20AC (GBK and gb18030)
};

// The WHATWG gb18030 decoder (which is also its GBK decoder) reads a lone 0x80 as the euro
// sign, where ICU's GB18030 table has no mapping for it; every other bad sequence follows the
// mode.
void U_CALLCONV on_bad_sequence(const void* context,
                                UConverterToUnicodeArgs* args,
                                const char* code_units,
                                int32_t length,
                                UConverterCallbackReason reason,
                                UErrorCode* err) {
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR) {
        return;
    }
    const auto* mode = static_cast<const BadSequences*>(context);
    if (mode->euro_at_80 && length == 1 && static_cast<unsigned char>(code_units[0]) == 0x80) {
        *err = U_ZERO_ERROR;
        const UChar euro = 0x20AC;
        ucnv_cbToUWriteUChars(args, &euro, 1, 0, err);
        return;
    }
    if (mode->strict) {
        return;  // the error stays: the conversion stops here
    }
    *err = U_ZERO_ERROR;
    const UChar fffd = 0xFFFD;
    ucnv_cbToUWriteUChars(args, &fffd, 1, 0, err);
}

// Decodes with ICU; nothing when the converter cannot be opened, or, in strict mode, at the
// first malformed or unmapped sequence.
std::optional<std::string> decode_icu(std::string_view bytes, const char* name, bool strict) {
    UErrorCode status = U_ZERO_ERROR;
    Converter conv(ucnv_open(name, &status));
    if (U_FAILURE(status) || !conv) {
        return std::nullopt;
    }
    // Outlives the conversion below, which is the only user of the callback.
    const BadSequences mode{strict, std::string_view(name) == "GB18030"};
    ucnv_setToUCallBack(conv.get(), on_bad_sequence, &mode, nullptr, nullptr, &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::vector<UChar> buffer(16 * 1024);
    const char* source = bytes.data();
    const char* source_end = bytes.data() + bytes.size();
    UChar pending_lead = 0;
    while (true) {
        UChar* target = buffer.data();
        status = U_ZERO_ERROR;
        ucnv_toUnicode(conv.get(), &target, buffer.data() + buffer.size(), &source, source_end,
                       nullptr, true, &status);
        for (const UChar* p = buffer.data(); p < target; ++p) {
            const char32_t u = *p;
            if (pending_lead != 0) {
                if (u >= 0xDC00 && u <= 0xDFFF) {
                    append_utf8(out, 0x10000 +
                                         ((static_cast<char32_t>(pending_lead) - 0xD800) << 10) +
                                         (u - 0xDC00));
                    pending_lead = 0;
                    continue;
                }
                append_utf8(out, 0xFFFD);
                pending_lead = 0;
            }
            if (u >= 0xD800 && u <= 0xDBFF) {
                pending_lead = static_cast<UChar>(u);
            } else {
                append_utf8(out, u);
            }
        }
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            continue;
        }
        if (U_FAILURE(status)) {
            return std::nullopt;  // strict mode stopped at a bad sequence
        }
        break;
    }
    if (pending_lead != 0) {
        append_utf8(out, 0xFFFD);
    }
    return out;
}

// ---- detection ----

struct DetectorCloser {
    void operator()(uchardet_t d) const noexcept { uchardet_delete(d); }
};

// The WHATWG encoding of a name uchardet gives, or nothing.
std::optional<std::string_view> from_detector_name(std::string_view name) {
    std::string lower = moriv::text::to_ascii_lower(name);
    // uchardet names EUC-KR text by Microsoft's superset, unknown to the label table.
    if (lower == "uhc" || lower == "cp949") {
        return "EUC-KR";
    }
    if (lower == "mac-cyrillic") {
        return "x-mac-cyrillic";
    }
    if (lower == "mac-centraleurope") {
        return std::nullopt;
    }
    const auto found = lookup_label(lower);
    if (!found || !describes_ascii(*found)) {
        return std::nullopt;
    }
    return found;
}

// The order of the strict trial decodes when the detector gives no answer. Shift_JIS
// comes first: its byte pairs are the most constrained of the four.
constexpr std::string_view TRIALS[] = {"Shift_JIS", "GBK", "EUC-KR", "Big5"};

}  // namespace

bool is_utf8(std::string_view text) noexcept {
    return bytes::utf8_valid(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

namespace {

// Whether the controls among the bytes are few enough for a damaged text. Every character set
// the reader knows writes these bytes as themselves: a trail byte of a two-byte character is
// never below 0x40. Two NULs in a row are the padding of a binary format, never damage.
bool few_controls(std::string_view bytes) {
    if (bytes.find(std::string_view("\0\0", 2)) != std::string_view::npos)
        return false;
    std::size_t controls = 0;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        const bool writing = u >= 0x20 || u == '\t' || u == '\n' || u == '\v' || u == '\f' ||
                             u == '\r' || u == 0x1A || u == 0x1B;
        controls += writing ? 0 : 1;
    }
    return controls < 4 || controls * 32 <= bytes.size();
}

// Drops the NUL characters of a decoded text, noting how many and where.
void drop_nuls(Decoded& out) {
    std::string& text = out.text;
    if (text.find('\0') == std::string::npos)
        return;
    std::size_t kept = 0;
    for (const char c : text) {
        if (c != '\0') {
            text[kept++] = c;
            continue;
        }
        ++out.nuls_dropped;
        if (out.nuls_at.size() < NULS_AT)
            out.nuls_at.push_back(kept);
    }
    text.resize(kept);
}

bool holds_nul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

}  // namespace

bool is_text(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return few_controls(
            decode_as(bytes.substr(2), bytes.starts_with("\xFF\xFE") ? "UTF-16LE" : "UTF-16BE"));
    return few_controls(bytes);
}

std::optional<std::string_view> lookup_label(std::string_view label) noexcept {
    while (!label.empty() && is_label_space(label.front())) {
        label.remove_prefix(1);
    }
    while (!label.empty() && is_label_space(label.back())) {
        label.remove_suffix(1);
    }
    if (label.empty() || label.size() > 24) {
        return std::nullopt;
    }
    char lower[24];
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::string_view key(lower, label.size());
    for (const LabelEntry& e : LABELS) {
        if (e.label == key) {
            return e.encoding;
        }
    }
    return std::nullopt;
}

namespace {

bool is_multibyte_cjk(std::string_view encoding) {
    return encoding == "Shift_JIS" || encoding == "GBK" || encoding == "gb18030" ||
           encoding == "EUC-KR" || encoding == "EUC-JP" || encoding == "Big5" ||
           encoding == "ISO-2022-JP";
}

std::optional<std::string> uchardet_guess(std::string_view bytes) {
    std::unique_ptr<struct uchardet, DetectorCloser> detector(uchardet_new());
    if (!detector || uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) {
        return std::nullopt;
    }
    uchardet_data_end(detector.get());
    const char* name = uchardet_get_charset(detector.get());
    if (name == nullptr || *name == '\0') {
        return std::nullopt;
    }
    if (const auto found = from_detector_name(name)) {
        return std::string(*found);
    }
    return std::nullopt;
}

struct CsdetCloser {
    void operator()(UCharsetDetector* d) const noexcept { ucsdet_close(d); }
};

// ICU's detector's best East Asian multi-byte candidate, when it is confident and the bytes
// decode without a single error.
std::optional<std::string> icu_cjk_guess(std::string_view bytes) {
    constexpr std::int32_t MIN_CONFIDENCE = 50;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, CsdetCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    // ICU reads at most 2^31 bytes; a record that large is not a record.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(bytes.size(), 1u << 30));
    ucsdet_setText(detector.get(), bytes.data(), length, &status);
    std::int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status) || matches == nullptr) {
        return std::nullopt;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const char* name = ucsdet_getName(matches[i], &status);
        const std::int32_t confidence = ucsdet_getConfidence(matches[i], &status);
        if (U_FAILURE(status) || name == nullptr || confidence < MIN_CONFIDENCE) {
            break;  // matches come best first
        }
        const auto found = lookup_label(name);
        if (found && is_multibyte_cjk(*found) && decode_strict(bytes, *found)) {
            return std::string(*found);
        }
    }
    return std::nullopt;
}

}  // namespace

// uchardet answers first. It misreads some Japanese records as Thai or Central European
// single-byte text, so a single-byte answer is checked against ICU's detector, whose
// confident East Asian answer wins when the bytes decode cleanly in it. Without any
// answer, strict trial decodes decide.
std::string detect(std::string_view bytes) {
    const std::optional<std::string> first = uchardet_guess(bytes);
    if (first && is_multibyte_cjk(*first)) {
        return *first;
    }
    if (auto cjk = icu_cjk_guess(bytes)) {
        return std::move(*cjk);
    }
    if (first) {
        return *first;
    }
    for (std::string_view trial : TRIALS) {
        if (decode_strict(bytes, trial)) {
            return std::string(trial);
        }
    }
    return "windows-1252";
}

std::string decode_as(std::string_view bytes, std::string_view encoding) {
    if (encoding == "UTF-8") {
        return is_utf8(bytes) ? std::string(bytes) : moriv::text::sanitize_utf8(bytes);
    }
    if (encoding == "UTF-16LE") {
        return decode_utf16(bytes, true);
    }
    if (encoding == "UTF-16BE") {
        return decode_utf16(bytes, false);
    }
    if (encoding == "windows-1252") {
        return decode_windows_1252(bytes);
    }
    if (encoding == "x-user-defined") {
        return decode_user_defined(bytes);
    }
    if (encoding == "replacement") {
        // The standard's replacement decoder: one U+FFFD for any input at all.
        return bytes.empty() ? std::string() : std::string("\xEF\xBF\xBD");
    }
    if (const char* name = icu_name(encoding)) {
        if (auto text = decode_icu(bytes, name, false)) {
            return std::move(*text);
        }
    }
    // An encoding this build's ICU lacks (ISO-8859-16 on some systems): the Latin reading
    // keeps ASCII intact.
    return decode_windows_1252(bytes);
}

std::optional<std::string> decode_strict(std::string_view bytes, std::string_view encoding) {
    if (encoding == "UTF-8") {
        if (!is_utf8(bytes)) {
            return std::nullopt;
        }
        return std::string(bytes);
    }
    if (encoding == "windows-1252" || encoding == "x-user-defined" || encoding == "UTF-16LE" ||
        encoding == "UTF-16BE") {
        if ((encoding == "UTF-16LE" || encoding == "UTF-16BE") && bytes.size() % 2 != 0) {
            return std::nullopt;
        }
        std::string text = decode_as(bytes, encoding);
        if (encoding.starts_with("UTF-16") && text.find("\xEF\xBF\xBD") != std::string::npos) {
            return std::nullopt;
        }
        return text;
    }
    if (encoding == "replacement") {
        return std::nullopt;
    }
    const char* name = icu_name(encoding);
    if (name == nullptr) {
        return std::nullopt;
    }
    return decode_icu(bytes, name, true);
}

namespace {

// What decode will do: the encoding, why, and how many leading bytes (marks) it drops.
struct Choice {
    std::string encoding;
    Source source = Source::Utf8;
    std::size_t skip = 0;
    bool valid_utf8 = false;  // the bytes after `skip` were checked and are valid UTF-8
};

// The marks at the start of `bytes`: how many bytes they take, and whether the first is a
// UTF-8 mark.
struct Marks {
    std::size_t skip = 0;
    bool utf8_bom = false;
};

Marks leading_mark(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return Marks{3, true};
    }
    return Marks{};
}

// A label as a warning names it: trimmed, and cut (at a character) after 64 bytes, since the
// window lets a label run to 4 KiB.
std::string shown_label(std::string_view label) {
    constexpr std::size_t MAX = 64;
    label = moriv::text::trim(label);
    if (label.size() <= MAX) {
        return std::string(label);
    }
    std::size_t cut = MAX;
    while (cut > 0 && (static_cast<unsigned char>(label[cut]) & 0xC0u) == 0x80u) {
        --cut;
    }
    return std::string(label.substr(0, cut)) + "\xE2\x80\xA6";
}

// The choice made by a byte-order mark after the first UTF-8 one, or by a CA label, or
// nothing when the bytes themselves decide. The first label that names no encoding is put in
// `unknown` when given.
std::optional<Choice> choose_by_mark_or_label(std::string_view rest,
                                              std::size_t skip,
                                              std::optional<std::string>* unknown = nullptr) {
    // A byte-order mark at the start of the rest overrides any label or guess, so neither
    // is looked for.
    if (rest.starts_with("\xEF\xBB\xBF")) {
        return Choice{"UTF-8", Source::Bom, skip + 3};
    }
    if (rest.starts_with("\xFF\xFE")) {
        return Choice{"UTF-16LE", Source::Bom, skip + 2};
    }
    if (rest.starts_with("\xFE\xFF")) {
        return Choice{"UTF-16BE", Source::Bom, skip + 2};
    }
    if (rest.size() >= 3) {
        const std::string_view window = rest.substr(0, 4096);
        std::size_t pos = 0;
        while ((pos = window.find("CA[", pos)) != std::string_view::npos) {
            const std::size_t label_start = pos + 3;
            const std::size_t close = window.find(']', label_start);
            ++pos;
            if (close == std::string_view::npos) {
                continue;
            }
            const std::string_view label = window.substr(label_start, close - label_start);
            if (!is_utf8(label)) {
                continue;
            }
            const auto found = lookup_label(label);
            if (found && describes_ascii(*found)) {
                return Choice{std::string(*found), Source::Label, skip};
            }
            if (!found && unknown != nullptr && !*unknown) {
                *unknown = shown_label(label);
            }
        }
    }
    return std::nullopt;
}

// The first label naming no encoding goes in `unknown` when given, unless the bytes are ASCII.
Choice choose(std::string_view bytes, std::optional<std::string>* unknown = nullptr) {
    const Marks marks = leading_mark(bytes);
    const std::string_view rest = bytes.substr(marks.skip);
    // A UTF-8 mark before valid UTF-8 means UTF-8: tools that convert a record to UTF-8
    // often keep its old CA label, and trusting the label would garble the re-saved file.
    if (marks.utf8_bom && is_utf8(rest)) {
        return Choice{"UTF-8", Source::Bom, marks.skip, true};
    }
    if (auto by_label = choose_by_mark_or_label(rest, marks.skip, unknown)) {
        if (unknown != nullptr) {
            unknown->reset();  // a later label chose the encoding
        }
        return std::move(*by_label);
    }
    // A label no encoding has matters only when some byte is beyond ASCII.
    if (unknown != nullptr && *unknown && std::all_of(rest.begin(), rest.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) {
        unknown->reset();
    }
    if (is_utf8(rest)) {
        return Choice{"UTF-8", Source::Utf8, marks.skip, true};
    }
    return Choice{detect(rest), Source::Detected, marks.skip};
}

}  // namespace

Decoded decode_detailed(std::string_view bytes) {
    std::optional<std::string> unknown;
    Choice c = choose(bytes, &unknown);
    const std::string_view rest = bytes.substr(c.skip);
    Decoded out{{}, std::move(c.encoding), c.source, std::move(unknown), false, 0, {}};
    if (out.encoding == "UTF-8") {
        // The one place where the bytes are checked, so that bytes a label calls UTF-8 and
        // are not are known to have been replaced.
        if (c.valid_utf8 || is_utf8(rest)) {
            out.text = std::string(rest);
        } else {
            out.text = moriv::text::sanitize_utf8(rest);
            out.not_utf8 = true;
        }
    } else {
        out.text = decode_as(rest, out.encoding);
    }
    drop_nuls(out);
    return out;
}

std::optional<std::string_view> utf8_view(std::string_view bytes) {
    const Choice c = choose(bytes);
    const std::string_view rest = bytes.substr(c.skip);
    if (c.encoding == "UTF-8" && (c.valid_utf8 || is_utf8(rest)) && !holds_nul(rest)) {
        return rest;
    }
    return std::nullopt;
}

std::string decode(std::string_view bytes) {
    return decode_detailed(bytes).text;
}

namespace detail {

std::optional<std::string_view> utf8_if_valid(std::string_view bytes) {
    // choose() without its checks of the whole text: valid bytes after a UTF-8 mark are
    // UTF-8, and so are valid bytes without a mark or label that says otherwise. A NUL is
    // dropped by the decoding, so bytes holding one are not read in place.
    if (holds_nul(bytes))
        return std::nullopt;
    const Marks marks = leading_mark(bytes);
    const std::string_view rest = bytes.substr(marks.skip);
    if (marks.utf8_bom) {
        return rest;
    }
    if (const auto by_label = choose_by_mark_or_label(rest, marks.skip)) {
        if (by_label->encoding == "UTF-8") {
            return bytes.substr(by_label->skip);
        }
        return std::nullopt;
    }
    return rest;
}

}  // namespace detail

}  // namespace moriv::sgf::encoding
