#pragma once
// Every record file enters here: which of the four formats it holds (by extension, failing
// that by content), its bytes turned into text, and the text read as SGF or converted from
// GIB, NGF or UGF into the same SgfNode trees. Also what the three converters share: their
// failure (Malformed), a foreign field as the file spelled it (SourceField), the result of an
// import (Imported), small helpers, and the per-format property tables.
//
// Thread contract: every function is pure and safe to call from any thread; the property
// tables are built once, on first use, and only read afterwards.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/sgf/encoding.h"
#include "moriv/sgf/errors.h"
#include "moriv/sgf/node.h"
#include "moriv/sgf/properties.h"
#include "moriv/sgf/record_format.h"

namespace moriv::sgf {

// ---- failures ----

namespace malformed {
// A GIB or UGF record that yields no move and no black player.
struct Empty {
    RecordFormat format = RecordFormat::Gib;
    bool operator==(const Empty&) const = default;
};

// An NGF record shorter than its fixed header.
struct TooFewLines {
    std::uint64_t found = 0;
    std::uint64_t needed = 0;
    bool operator==(const TooFewLines&) const = default;
};

// A file whose collection holds no game.
struct NoGame {
    bool operator==(const NoGame&) const = default;
};
}  // namespace malformed

// A GIB, NGF or UGF record that is not one.
struct Malformed {
    std::variant<malformed::Empty, malformed::TooFewLines, malformed::NoGame> kind;
    bool operator==(const Malformed&) const = default;
};

// "GIB: no header and no moves", "NGF: expected at least 11 header lines, found 3",
// "no game in the file".
std::string display(const Malformed& m);
// "empty", "too-few-lines", "no-game": what the on-screen descriptions look up.
std::string_view kind_word(const Malformed& m);

// Why a record file could not be imported: the SGF reader's failure or a foreign record's.
struct ImportError {
    std::variant<SgfError, Malformed> error;
    bool operator==(const ImportError&) const = default;
};

// The text of what the error holds.
std::string display(const ImportError& e);

// ---- results ----

// One field of a foreign record as the file spells it.
struct SourceField {
    std::string key;                  // the format's own name for the field (GAMEBLACKNAME, STO)
    std::vector<std::string> values;  // the readers always put exactly one
    std::uint64_t line = 0;           // 0-based index of the file line; people read index + 1

    bool operator==(const SourceField&) const = default;
};

struct Imported {
    std::vector<SgfNode> collection;  // a converted foreign record always yields one tree
    // The decoder's (offset 0), then the reader's: FieldNotOfType and MovesOffBoard (line
    // indices) for foreign records.
    std::vector<Warning> warnings;
    std::vector<SourceField> header;  // foreign header fields in file order; empty for SGF
    // Entry i: the fields that produced the i-th move node of the main line (the root's first
    // child is move 1); empty for SGF.
    std::vector<std::vector<SourceField>> moves;
    std::optional<RecordFormat> source;  // none for SGF
};

// What each foreign reader returns.
struct Converted {
    SgfNode root;  // with its main line attached
    std::vector<Warning> warnings;
    std::vector<SourceField> header;
    std::vector<std::vector<SourceField>> moves;
    RecordFormat format = RecordFormat::Gib;
};

// The property table of a format: SGF's own, or the fields of GIB, NGF or UGF with the SGF
// identifiers they correspond to. Shared and read-only; built on the first call.
const PropertyTable& property_table_for(RecordFormat format);

namespace import {

// The format of a whole file. A three-letter extension (without its dot, any ASCII case)
// decides by itself: sgf, gib, ngf, ugf or ugi. Otherwise the decoded content decides, and
// text that shows no sign of another format is SGF. Never fails.
RecordFormat detect_format(std::string_view bytes, std::optional<std::string_view> extension);

// Decodes the bytes and reads them as the given format: import_decoded of decode_detailed.
Result<Imported, ImportError> import(std::string_view bytes, RecordFormat format);

// Reads the bytes as the given format from their decoding (encoding::decode_detailed of the
// same bytes), the decoder's own warnings first: a CA label that names no character set
// (UnknownCharset), bytes read as UTF-8 that were not (NotUtf8, naming the SGF fields that held
// them).
Result<Imported, ImportError> import_decoded(std::string_view bytes,
                                             const encoding::Decoded& decoded,
                                             RecordFormat format);

// ---- helpers the readers share ----

// A root holding GM[1] FF[4] CA[UTF-8] SZ[size], in that order.
SgfNode new_root(std::uint8_t size);

SourceField source_field(std::string_view key, std::string_view value, std::uint64_t line);

// Checks one field against its entry in the table (matched by key, case-sensitively) and
// appends a FieldNotOfType warning, carrying the line index, when the value does not read as
// the entry's type. A key the table lacks, and every text field, adds nothing.
void check_field(std::vector<Warning>& warnings,
                 const PropertyTable& table,
                 std::string_view key,
                 std::string_view value,
                 std::uint64_t line);

// A move as the converters collect them: "B" or "W", and the point's two SGF letters.
using ImportedMove = std::pair<std::string, std::string>;

// Hangs the moves from the root as one line of play, each a node with one property.
void build_main_line(SgfNode& root, const std::vector<ImportedMove>& moves);

// The decimal number at the start of a text after white space: an optional sign, digits, and
// a fraction ("6.5 points" reads 6.5, ".5" reads 0.5, "12." reads 12); no exponent. None when
// no digit is there.
std::optional<double> leading_number(std::string_view text);

// The fixed handicap points of a square board of the given size: 2 to 9 stones, boards of 7
// or more; (x, y) from the top-left corner. Even boards and 7 x 7 give at most the corners.
std::vector<std::pair<std::uint8_t, std::uint8_t>> handicap_points(std::uint8_t size,
                                                                   std::uint32_t count);

// The text cut into lines at line feeds; a carriage return just before a line feed goes with
// it; a last line without line feed counts, an empty remainder after a final one does not.
std::vector<std::string_view> split_lines(std::string_view text);

// The text without Unicode white space at either end.
std::string_view trim_space(std::string_view text);

// The text cut at every occurrence of the separator (consecutive ones give empty fields).
std::vector<std::string_view> split_at(std::string_view text, char separator);

// A real written without a decimal point when whole ("6", "-5", "0"), otherwise in the
// shortest form that reads back ("6.5"), with an ASCII minus sign.
std::string number_text(double value);

// The floor of a real as a signed 64-bit integer, saturating at the ends; NaN gives 0.
std::int64_t floor_saturated(double value);

}  // namespace import

}  // namespace moriv::sgf
