#pragma once
// Turning the bytes of a record file into UTF-8 text: CA labels, byte-order marks, detection
// of other character sets, and decoding as the WHATWG Encoding Standard does (malformed
// sequences become U+FFFD).
//
// Thread contract: every function is safe to call from any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moriv::sgf::encoding {

// The bytes of a record file as UTF-8 text. Never fails.
//  1. A leading UTF-8 byte-order mark is set aside; if the rest is valid UTF-8 the text is
//     UTF-8 whatever a CA label says (records re-saved by tools that kept an old CA).
//  2. The first CA[label] in the first 4096 bytes whose label names an encoding that can
//     describe bytes found by an ASCII search chooses it. Unknown labels, UTF-16 labels
//     and labels of the WHATWG "replacement" encoding are passed over.
//  3. Else valid UTF-8 is UTF-8; else the detector guesses.
//  4. A byte-order mark at the start of the bytes overrides the choice.
//  5. NUL characters of the decoded text are dropped: no record means one, and every text
//     field and widget would end at it.
std::string decode(std::string_view bytes);

// How decode chose the encoding.
enum class Source : unsigned char { Bom, Label, Utf8, Detected };

struct Decoded {
    std::string text;
    std::string encoding;  // the WHATWG name, for example "UTF-8", "Shift_JIS", "GBK"
    Source source = Source::Utf8;
    // The first label of the search window that names no encoding, when no label chose one and
    // the bytes hold more than ASCII (so that the encoding used instead matters); else none.
    std::optional<std::string> unknown_label;
    // The bytes were read as UTF-8 and were not: each ill-formed sequence became U+FFFD.
    bool not_utf8 = false;
    // How many NUL characters were dropped, and where the first NULS_AT of them stood in
    // `text` (the offset of the character after each, in order).
    std::uint64_t nuls_dropped = 0;
    std::vector<std::uint64_t> nuls_at;
};

// How many places of dropped NUL characters a Decoded keeps: enough to name the fields.
inline constexpr std::size_t NULS_AT = 256;

// decode, telling which encoding it used and why, and what it could not read as the record
// said.
Decoded decode_detailed(std::string_view bytes);

// The part of `bytes` that decode would return unchanged, when it would (UTF-8 text without a
// NUL, with any leading mark left out); nothing when decoding changes the bytes. Lets a reader skip
// the copy.
std::optional<std::string_view> utf8_view(std::string_view bytes);

// The WHATWG encoding a label names ("sjis" -> "Shift_JIS", "latin1" -> "windows-1252",
// "gb2312" -> "GBK", "euc-kr" -> "EUC-KR", "utf-16" -> "UTF-16LE", "iso-2022-kr" ->
// "replacement"). ASCII case and surrounding white space do not matter. Nothing for a label
// that names no encoding.
std::optional<std::string_view> lookup_label(std::string_view label) noexcept;

// The detector's guess for bytes that are not UTF-8: a WHATWG encoding name, never
// "replacement" or a UTF-16 encoding. Falls back to strict trial decodes (Shift_JIS, GBK,
// EUC-KR, Big5) and finally "windows-1252".
std::string detect(std::string_view bytes);

// Decodes with a WHATWG encoding (a name lookup_label gives), replacing malformed
// sequences with U+FFFD. An encoding this build cannot decode is read as windows-1252.
std::string decode_as(std::string_view bytes, std::string_view encoding);

// Decodes with a WHATWG encoding, or nothing when any byte sequence is malformed or
// unmapped (for trial decodes).
std::optional<std::string> decode_strict(std::string_view bytes, std::string_view encoding);

// Whether the bytes are well-formed UTF-8 (fast path for mostly-ASCII input).
bool is_utf8(std::string_view bytes) noexcept;

// Whether the bytes can be the text of a record at all. Not text: two NULs in a row, or
// control characters that no character set decodes into writing (NUL and the C0 controls
// other than tab, the line breaks, form feed, SUB and ESC) making up more than one byte in
// 32, four at the least; in a file that begins with a UTF-16 byte-order mark, the same of its
// characters once decoded. A few stray ones are damage in a text (decode drops its NULs). An
// empty file is text.
bool is_text(std::string_view bytes);

}  // namespace moriv::sgf::encoding
