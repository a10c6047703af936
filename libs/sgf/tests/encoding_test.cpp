/*
 * Checks how the raw bytes of a record become UTF-8 text: looking up charset labels, decoding
 * under a named encoding, and choosing the encoding from a byte order mark, a CA label or the
 * bytes themselves. decode_detailed returns the text with the encoding chosen and where that
 * choice came from; decode and utf8_view are held to the same text, and decode_strict to the text
 * of decode_as when the bytes are well formed. Several tests parse the decoded text and compare
 * one property, so a wrong choice of encoding shows up as a wrong value. Expected texts are UTF-8
 * literals, while inputs in other encodings are hex escapes or fixture files.
 */
#include "moriv/sgf/encoding.h"

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "moriv/sgf/parser.h"
#include "moriv/testing/fixtures.h"

namespace moriv::sgf::encoding {
namespace {

std::string encoding_corpus(const std::string& name) {
    return fixtures::corpus(name);
}

// The bytes without their CA property.
std::string without_ca(std::string bytes) {
    // The search runs on raw bytes because the encoding is not known yet, and it removes the first
    // match alone. In "(;CA[X]C[y])" the match is at 2 and its bracket at 6, so 6 - 2 + 1 = 5
    // bytes go and "(;C[y])" stays.
    const std::size_t at = bytes.find("CA[");
    if (at != std::string::npos) {
        bytes.erase(at, bytes.find(']', at) - at + 1);
    }
    return bytes;
}

// The first value of `id` in the first node that has it, on the main line.
std::string first_value(const std::string& text, std::string_view id) {
    auto r = parser::parse(text);
    EXPECT_TRUE(r.has_value());
    // EXPECT_TRUE records a failure but lets the function run on, so this return is what keeps the
    // code below from dereferencing an empty result.
    if (!r) {
        return {};
    }
    const SgfNode* n = &r->collection[0];
    while (true) {
        if (auto v = node_first(*n, id)) {
            // Copied into a string because the tree the value was read from is destroyed with r on
            // return.
            return std::string(*v);
        }
        if (n->children.empty()) {
            return {};
        }
        // Follows the first child alone, so a property that stands in a side variation is not
        // found. An empty result can mean either that or an empty value.
        n = &n->children[0];
    }
}

TEST(Labels, WhatwgLabelsNameTheirEncodings) {
    struct Case {
        const char* label;
        std::optional<std::string_view> want;
    };

    // Matching ignores case and surrounding blanks but takes the whole label, so "utf-8x" is
    // unknown. The result is the canonical name, which may be a wider encoding than the label
    // suggests: GB2312 gives GBK and latin1 gives windows-1252. "replacement" is a found encoding,
    // unlike std::nullopt, although strict decoding refuses it.
    const Case cases[] = {
        {"UTF-8", "UTF-8"},
        {"  utf8 ", "UTF-8"},
        {"Shift_JIS", "Shift_JIS"},
        {"sjis", "Shift_JIS"},
        {"MS_KANJI", "Shift_JIS"},
        {"GB2312", "GBK"},
        {"gbk", "GBK"},
        {"GB18030", "gb18030"},
        {"EUC-KR", "EUC-KR"},
        {"ks_c_5601-1987", "EUC-KR"},
        {"latin1", "windows-1252"},
        {"ISO-8859-1", "windows-1252"},
        {"us-ascii", "windows-1252"},
        {"Big5", "Big5"},
        {"utf-16", "UTF-16LE"},
        {"UTF-16BE", "UTF-16BE"},
        {"iso-2022-kr", "replacement"},
        {"nonsense", std::nullopt},
        {"", std::nullopt},
        {"utf-8x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(lookup_label(c.label), c.want);
    }
}

// UTF-16 and "replacement" are not in the list because neither of them reads ASCII bytes one for
// one.
TEST(Decode, EveryEncodingOfTheLabelTableKeepsAscii) {
    const std::string ascii = "(;GM[1]C[plain text, 0-9 & ~]B[aa])";
    for (const char* label :
         {"utf-8",        "ibm866",        "iso-8859-2",   "iso-8859-3",     "iso-8859-4",
          "iso-8859-5",   "iso-8859-6",    "iso-8859-7",   "iso-8859-8",     "iso-8859-8-i",
          "iso-8859-10",  "iso-8859-13",   "iso-8859-14",  "iso-8859-15",    "iso-8859-16",
          "koi8-r",       "koi8-u",        "macintosh",    "windows-874",    "windows-1250",
          "windows-1251", "windows-1252",  "windows-1253", "windows-1254",   "windows-1255",
          "windows-1256", "windows-1257",  "windows-1258", "x-mac-cyrillic", "gbk",
          "gb18030",      "big5",          "euc-jp",       "iso-2022-jp",    "shift_jis",
          "euc-kr",       "x-user-defined"}) {
        SCOPED_TRACE(label);
        const auto encoding = lookup_label(label);
        ASSERT_TRUE(encoding.has_value());
        EXPECT_EQ(decode_as(ascii, *encoding), ascii);
    }
    // The trail byte 40 is "@" in ASCII. After a lead byte it belongs to the pair, so keeping
    // plain ASCII does not mean that each byte below 0x80 stands for itself.
    EXPECT_EQ(decode_as("\xA4\x40", "Big5"), "一");
    EXPECT_EQ(decode_as("\xB0\xCF\xB8\xEB", "EUC-JP"), "囲碁");
}

TEST(Decode, CorpusRecordsWithTheirCaLabels) {
    struct Case {
        const char* file;
        const char* encoding;
        const char* id;
        const char* want;
    };

    const Case cases[] = {
        {"sabaki-sgf/chinese.sgf", "GBK", "C", "围棋 is fun"},
        {"sabaki-sgf/chinese.sgf", "GBK", "PW", "柯洁"},
        {"sabaki-sgf/japanese.sgf", "Shift_JIS", "C", "囲碁 is fun"},
        {"sabaki-sgf/korean.sgf", "EUC-KR", "C", "바둑 is fun"},
        {"sabaki-sgf/korean.sgf", "EUC-KR", "PB", "이세돌"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.id);
        const Decoded d = decode_detailed(encoding_corpus(c.file));
        EXPECT_EQ(d.encoding, c.encoding);
        // Checking the source matters as much as the name: a detector that happened to guess the
        // same encoding would otherwise hide a label that was ignored.
        EXPECT_EQ(d.source, Source::Label);
        EXPECT_EQ(first_value(d.text, c.id), c.want);
    }
}

TEST(Decode, CorpusRecordsWithoutCaAreDetected) {
    {
        const Decoded d = decode_detailed(encoding_corpus("sabaki-sgf/no-ca.sgf"));
        EXPECT_EQ(d.source, Source::Detected);
        // The detector names gb18030 here, whereas a GB2312 or GBK label gives GBK. Code that
        // compares encoding names has to expect both for simplified Chinese.
        EXPECT_EQ(d.encoding, "gb18030");
        // rfind with position 0 can match at the very start alone, so this is a "starts with"
        // test.
        EXPECT_EQ(first_value(d.text, "C").rfind("【第三型】", 0), 0u);
    }
    {
        const Decoded d = decode_detailed(encoding_corpus("sabaki-sgf/encoding-nihon-kiin.sgf"));
        EXPECT_EQ(d.source, Source::Detected);
        EXPECT_EQ(d.encoding, "Shift_JIS");
        EXPECT_EQ(first_value(d.text, "PW"), "党毅飛");
        EXPECT_NE(first_value(d.text, "TE").find("世界最高棋士決定戦"), std::string::npos);
    }
    {
        // A longer EUC-KR text (a record of another format; the decoder does not care).
        const std::string bytes = encoding_corpus("sabaki/gib-euc-kr.gib");
        const Decoded d = decode_detailed(bytes);
        EXPECT_EQ(d.source, Source::Detected);
        EXPECT_EQ(d.encoding, "EUC-KR");
        // This text is not SGF, so no property can be read from it; comparing with an explicit
        // EUC-KR decoding checks the whole text instead.
        EXPECT_EQ(d.text, decode_as(bytes, "EUC-KR"));
    }
    {
        // The short Shift_JIS record once its label is gone.
        const Decoded d = decode_detailed(without_ca(encoding_corpus("sabaki-sgf/japanese.sgf")));
        EXPECT_EQ(d.source, Source::Detected);
        // The encoding is not pinned down here. The check is that no U+FFFD (EF BF BD) appears in
        // the text, and the name chosen is printed if one does.
        EXPECT_EQ(d.text.find("\xEF\xBF\xBD"), std::string::npos) << d.encoding;
    }
}

// The literal is split after some escapes because a hex escape takes every hex digit that follows
// it: "\xE7ade" would be one oversized escape, while "\xE7" "ade" is the byte E7 and three
// letters.
TEST(Decode, Latin1WithAndWithoutCa) {
    // "José Müller", "Café crème, naïve façade" in ISO-8859-1.
    const std::string body =
        "PB[Jos\xE9 M\xFCller]C[Caf\xE9 cr\xE8me, na\xEFve fa\xE7"
        "ade, \xE0 la carte. "
        "D\xE9j\xE0 vu, r\xE9sum\xE9, fianc\xE9"
        "e, \xFC"
        "ber gr\xF6\xDF"
        "er.]";
    for (const bool with_ca : {true, false}) {
        SCOPED_TRACE(with_ca ? "with CA" : "without CA");
        const std::string bytes =
            "(;GM[1]" + std::string(with_ca ? "CA[ISO-8859-1]" : "") + body + ")";
        const Decoded d = decode_detailed(bytes);
        // Both rounds must end at the same name: the ISO-8859-1 label maps to windows-1252, and
        // without it the detector has to arrive there from the accented bytes.
        EXPECT_EQ(d.encoding, "windows-1252");
        EXPECT_EQ(first_value(d.text, "PB"), "José Müller");
        EXPECT_EQ(first_value(d.text, "C").rfind("Café crème, naïve façade", 0), 0u);
    }
    // windows-1252's own letters in 0x80..0x9F, and its holes, which decode to C1 controls.
    EXPECT_EQ(decode_as("\x80\x93x\x94\x81", "windows-1252"), "€“x”\xC2\x81");
}

TEST(Decode, ByteOrderMarks) {
    const std::string utf8 = "(;C[围棋])";
    // The mark itself is not part of the text: its three bytes are gone from the result.
    EXPECT_EQ(decode("\xEF\xBB\xBF" + utf8), utf8);
    EXPECT_EQ(decode(utf8), utf8);
    const Decoded bom = decode_detailed("\xEF\xBB\xBF" + utf8);
    EXPECT_EQ(bom.source, Source::Bom);

    const std::string le = encoding_corpus("sabaki-sgf/utf16le.sgf");
    const Decoded d = decode_detailed(le);
    EXPECT_EQ(d.encoding, "UTF-16LE");
    auto parsed = parser::parse(d.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->collection.size(), 1u);

    // UTF-16BE with a mark; a lone surrogate and an odd last byte become U+FFFD.
    std::string be = "\xFE\xFF";
    // The surrogate is appended as a number because a u"" literal cannot spell one. Each unit is
    // then written high byte first, so U+56F2 becomes 56 F2.
    for (char16_t u : std::u16string(u"(;C[囲碁]") + char16_t(0xD800) + u"x)") {
        be += static_cast<char>(u >> 8);
        be += static_cast<char>(u & 0xFF);
    }
    // This byte is half a unit, so it counts as damage and yields U+FFFD. It is not taken for a
    // NUL character, which the decoding would have dropped.
    be.push_back('\0');
    EXPECT_EQ(decode(be), "(;C[囲碁]\xEF\xBF\xBDx)\xEF\xBF\xBD");
}

TEST(Decode, Utf8MarkBeforeValidUtf8WinsOverAnOldLabel) {
    // Re-saved by a tool that converted the text to UTF-8 but kept CA[GB2312].
    const std::string text = "(;CA[GB2312]PB[古力]C[围棋])";
    const Decoded d = decode_detailed("\xEF\xBB\xBF" + text);
    EXPECT_EQ(d.encoding, "UTF-8");
    // The old CA[GB2312] is still in the text: decoding chooses an encoding but does not rewrite
    // the property, so the label in decoded text may disagree with how it was read.
    EXPECT_EQ(d.text, text);
    // Without valid UTF-8 after the mark, the label decides.
    const std::string gbk = encoding_corpus("sabaki-sgf/chinese.sgf");
    // The mark is removed here too. If it were left in, the text would not begin with the record.
    const Decoded g = decode_detailed("\xEF\xBB\xBF" + gbk);
    EXPECT_EQ(g.encoding, "GBK");
    EXPECT_EQ(first_value(g.text, "C"), "围棋 is fun");
}

TEST(Decode, LabelsThatCannotDescribeTheBytesArePassedOver) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* want;
    };

    const std::string sjis = encoding_corpus("sabaki-sgf/japanese.sgf");
    // The search for a label works on raw bytes, so it also finds "CA[" inside a comment value,
    // and a useless match there must not end the search. A UTF-16 label that can be read as plain
    // ASCII contradicts itself, which is why it is passed over. substr(2) cuts the two opening
    // bytes of the fixture, since each case supplies its own "(;".
    const Case cases[] = {
        {"utf-16 label before utf-8", "(;CA[UTF-16]C[围棋])", "UTF-8"},
        {"replacement label before utf-8", "(;CA[iso-2022-kr]C[围棋])", "UTF-8"},
        {"unknown label then a good one", "(;C[CA[nonsense]]CA[UTF-8]C[x])", "UTF-8"},
        {"utf-16 label then shift_jis", "(;C[CA[utf-16le]]" + sjis.substr(2), "Shift_JIS"},
        {"lower case with spaces", "(;CA[ shift_jis ]" + sjis.substr(2), "Shift_JIS"},
        {"unterminated label", "(;C[x]CA[UTF-8", "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode_detailed(c.bytes).encoding, c.want);
    }
    // Passing over the label must also leave the value intact, which the encoding name alone would
    // not show.
    EXPECT_EQ(first_value(decode("(;CA[UTF-16]C[围棋])"), "C"), "围棋");
}

// What the decoding could not read as the record said is told: a label no encoding has (when
// the bytes hold more than ASCII, so that the choice matters), and bytes read as UTF-8 that
// were not.
TEST(Decode, SaysWhatItCouldNotReadAsTheRecordSaid) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> unknown_label;
        bool not_utf8;
    };

    const std::string sjis = encoding_corpus("sabaki-sgf/japanese.sgf");
    // The record's own label is taken out first. If it stayed behind the unknown one, a good label
    // would follow and no unknown label would be told, as in the fourth case below. The blanks
    // inside the brackets check that the label is told trimmed.
    const std::string klingon = "(;CA[ EBCDIC-Klingon ]" + without_ca(sjis).substr(2);
    // not_utf8 needs a claim of UTF-8, by label or by mark: the lone E9 in a record without either
    // is a matter for detection and leaves it false. A label that names a real encoding but cannot
    // fit, such as UTF-16 here, is passed over without being told as unknown.
    const Case cases[] = {
        {"unknown label, shift_jis bytes", klingon, "EBCDIC-Klingon", false},
        {"unknown label, utf-8 bytes", "(;CA[klingon]PB[李])", "klingon", false},
        {"unknown label, ascii bytes", "(;CA[klingon]PB[Lee])", std::nullopt, false},
        {"unknown label then a good one", "(;C[CA[nonsense]]CA[UTF-8]C[\xC3\xA9])", std::nullopt,
         false},
        {"utf-8 label, bad bytes", "(;CA[UTF-8]PB[Lee \xC0\xAF\xFF])", std::nullopt, true},
        {"utf-8 mark, bad bytes", "\xEF\xBB\xBF(;CA[utf8]PB[\xFF])", std::nullopt, true},
        {"no label, bad bytes are detected", "(;PB[Lee \xE9])", std::nullopt, false},
        {"utf-8 label, good bytes", "(;CA[UTF-8]PB[李])", std::nullopt, false},
        {"utf-16 label passed over", "(;CA[UTF-16]C[围棋])", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded d = decode_detailed(c.bytes);
        EXPECT_EQ(d.unknown_label, c.unknown_label);
        EXPECT_EQ(d.not_utf8, c.not_utf8);
        EXPECT_EQ(d.text, decode(c.bytes));
    }
    // A label of 4 KiB is cut at a character after 64 bytes.
    const std::string long_label =
        "(;CA[" + std::string(63, 'x') + "\xC3\xA9" + std::string(4000, 'y') + "]C[\xC3\xA9])";
    // The two bytes of C3 A9 are the 64th and 65th of the label, so a cut at 64 would split them.
    // The whole character is left out, and 63 letters and an ellipsis (E2 80 A6) remain. The
    // closing bracket is at offset 5 + 63 + 2 + 4000 = 4070, still inside the 4096 bytes that are
    // searched.
    EXPECT_EQ(decode_detailed(long_label).unknown_label, std::string(63, 'x') + "\xE2\x80\xA6");
    // Shift_JIS bytes under an unknown label are detected as Shift_JIS.
    EXPECT_EQ(decode_detailed(klingon).encoding, "Shift_JIS");
}

TEST(Decode, OnlyTheFirst4096BytesAreSearchedForALabel) {
    const std::string sjis =
        encoding_corpus("sabaki-sgf/japanese.sgf");  // holds CA[Shift_JIS] early
    // The filler takes 5 + 4000 + 1 = 4006 bytes, which leaves 90 bytes of the search for the
    // label that follows.
    const std::string near = "(;GC[" + std::string(4000, 'x') + "]" + sjis.substr(2);
    EXPECT_EQ(decode_detailed(near).encoding, "Shift_JIS");
    EXPECT_EQ(decode_detailed(near).source, Source::Label);
    // Here the filler alone is 5 + 5000 + 1 = 5006 bytes, so the label lies past the limit and the
    // bytes have to decide.
    const std::string far = "(;GC[" + std::string(5000, 'x') + "]" + sjis.substr(2);
    EXPECT_EQ(decode_detailed(far).source, Source::Detected);
}

TEST(Decode, MalformedSequencesBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* encoding;
        std::string want;
    };

    const std::string R = "\xEF\xBF\xBD";
    // In UTF-8 a broken but valid beginning gives one U+FFFD as a whole: F0 9F 98 is one. Bytes
    // that cannot begin or continue a sequence count singly: C0 80 gives two, and ED A0 80 gives
    // three because A0 may not follow ED. In the double-byte encodings a lead before an ASCII byte
    // is replaced and the ASCII byte kept, so a bracket or a space after the damage is not
    // swallowed.
    const Case cases[] = {
        {"utf-8 truncated four-byte", "a\xF0\x9F\x98", "UTF-8", "a" + R},
        {"utf-8 overlong", "\xC0\x80", "UTF-8", R + R},
        {"utf-8 surrogate", "\xED\xA0\x80", "UTF-8", R + R + R},
        {"utf-8 broken then ascii",
         "\xE2\x82"
         "A",
         "UTF-8", R + "A"},
        {"utf-8 stray continuation",
         "a\x80"
         "b",
         "UTF-8", "a" + R + "b"},
        {"shift_jis lead at end", "a\x81", "Shift_JIS", "a" + R},
        {"shift_jis lead before ascii", "\x81 b", "Shift_JIS", R + " b"},
        {"gbk lead before ascii", "\x81 b", "GBK", R + " b"},
        {"euc-kr lead before space", "\xB0 b", "EUC-KR", R + " b"},
        {"shift_jis 5c trail byte", "\x95\x5C", "Shift_JIS", "表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode_as(c.bytes, c.encoding), c.want);
    }
    // Decoding never stops early: text after the damage survives.
    const std::string damaged = "(;CA[Shift_JIS]C[\x88\xCD\x81 x]B[aa];W[bb])";
    const std::string text = decode(damaged);
    EXPECT_NE(text.find(R), std::string::npos);
    EXPECT_NE(text.find(";W[bb])"), std::string::npos);
}

TEST(Decode, Utf8ViewIsTheTextDecodeWouldCopy) {
    // The UTF-16 string is given its length, 8, because a constructor that takes only the pointer
    // would stop at the first NUL.
    for (const std::string& bytes :
         {std::string("(;C[x])"), std::string("\xEF\xBB\xBF(;C[围棋])"),
          std::string("(;CA[UTF-8]C[\xFF])"), std::string("(;CA[latin1]C[x])"),
          std::string("(;C[\xE9t\xE9])"), std::string("\xEF\xBB\xBF\xEF\xBB\xBF(;C[\xFF])"),
          std::string("\xFF\xFE(\0;\0)\0", 8), encoding_corpus("sabaki-sgf/japanese.sgf")}) {
        SCOPED_TRACE(bytes);
        const auto view = utf8_view(bytes);
        const std::string text = decode(bytes);
        if (view) {
            EXPECT_EQ(*view, text);
        }
    }
    // The loop accepts a missing view for any input, so a function that returned none at all would
    // pass it. These two lines pin one input of each kind: FF needs a replacement character that
    // the input bytes do not hold, so there is nothing to view.
    EXPECT_TRUE(utf8_view("(;C[x])").has_value());
    EXPECT_FALSE(utf8_view("(;CA[UTF-8]C[\xFF])").has_value());
}

TEST(Decode, StrictTrialsRefuseMalformedBytes) {
    // The strict form gives std::nullopt where decode_as would put U+FFFD: "a\x81" decodes there
    // to "a" and one replacement. Under "replacement" even a plain "x" is refused.
    EXPECT_EQ(decode_strict("\x88\xCD\x8C\xE9", "Shift_JIS"), "囲碁");
    EXPECT_EQ(decode_strict("a\x81", "Shift_JIS"), std::nullopt);
    EXPECT_EQ(decode_strict("\xFF", "UTF-8"), std::nullopt);
    EXPECT_EQ(decode_strict("x", "replacement"), std::nullopt);
}

TEST(Decode, GbkReadsTheSingleByte80AsTheEuroSign) {
    // A record in GBK, without a CA property, whose comments hold euro signs (0x80).
    const std::string bytes =
        fixtures::read(std::filesystem::path(MORIV_TEST_DATA_DIR) / "gbk-euro.sgf").value_or("");
    // A fixture that cannot be read arrives as an empty string, and the test stops here with that
    // as the reason. The next check guards the detection at the end, which a CA property in the
    // file would bypass.
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(bytes.find("CA["), std::string::npos);
    const std::string prize = "冠军奖金€200万，亚军奖金€80万。";
    for (const char* encoding : {"GBK", "gb18030"}) {
        SCOPED_TRACE(encoding);
        const std::string text = decode_as(bytes, encoding);
        EXPECT_EQ(first_value(text, "C"), prize);
        EXPECT_EQ(first_value(text, "PB"), "柯洁");
        // The strict trial takes it whole.
        EXPECT_EQ(decode_strict(bytes, encoding), text);
        // Only a lone 0x80 is the euro: as the second byte of a pair it is part of that pair.
        EXPECT_EQ(decode_as("\x80\x80"
                            "a\x80",
                            encoding),
                  "€€a€");
        EXPECT_EQ(decode_as("\x81\x80", encoding), "亐");
    }
    // Labelled, and left to the detector, it reads the same.
    EXPECT_EQ(first_value(decode("(;CA[GBK]" + bytes.substr(2)), "C"), prize);
    const Decoded d = decode_detailed(bytes);
    // Either name will do, because the loop above has shown that both read this file alike.
    EXPECT_TRUE(d.encoding == "GBK" || d.encoding == "gb18030") << d.encoding;
    EXPECT_EQ(first_value(d.text, "C"), prize);
}

TEST(Decode, ShiftJisTrailBackslashIsNotAnEscape) {
    // 表 is 95 5C in Shift_JIS: decoding before lexing keeps the bracket that follows.
    const std::string bytes = "(;CA[Shift_JIS]C[\x95\x5C]B[aa])";
    auto r = parser::parse(decode(bytes));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(node_first(r->collection[0], "C"), "表");
    // Had 5C been taken as an escape, the comment would have run on to the next bracket and held
    // "]B[aa", leaving no B property.
    EXPECT_EQ(node_first(r->collection[0], "B"), "aa");
}

// What can be a record's text: any character set's bytes, stray control and NUL bytes and
// all, but no two NULs in a row and no run of controls that no character set writes as text.
TEST(IsText, NulBytesAndControlsAreNotText) {
    using namespace std::string_literals;

    struct Case {
        const char* name;
        std::string bytes;
        bool text;
    };

    // Three stray controls pass even in a record of nine bytes, while four are weighed against the
    // length: 4 in 64 bytes is too many, and 4 in 128, exactly one in 32, is still text. With a
    // UTF-16 mark the units are judged and not the bytes, so the zero halves of ASCII letters do
    // not count. The s suffix keeps NULs inside a literal, and "1" is written \x31 after a NUL
    // because "\01" would be a single octal escape.
    const Case cases[] = {
        {"empty", "", true},
        {"ascii", "(;GM[1]SZ[19];B[pd])", true},
        {"shift_jis", "(;PB[\x96\x7b\x88\xf6])", true},
        {"latin1 with a stray control and a DOS end", "(;C[caf\xe9\x01])\r\n\x1a", true},
        {"tabs, form feeds and escapes", "(;C[a\tb\fc\x1b$B])", true},
        {"a NUL", "(;GM[1]\0)"s, true},
        {"two NULs in a row", "(;GM[1]C[a\0\0b])"s, false},
        {"four NULs apart in a short record", "(;C[\0a\0b\0c\0])"s, false},
        {"a PNG", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, false},
        {"three stray controls in a short record", "(;C[\x01\x02\x03])", true},
        {"controls past one byte in 32", std::string(4, '\x02') + std::string(60, 'a'), false},
        {"controls at one byte in 32", std::string(4, '\x02') + std::string(124, 'a'), true},
        {"UTF-16 with its mark", "\xFF\xFE(\0;\0)\0"s, true},
        {"UTF-16 holding a NUL character", "\xFF\xFE(\0\0\0)\0"s, true},
        {"UTF-16 holding two NUL characters in a row", "\xFF\xFE(\0\0\0\0\0)\0"s, false},
        {"UTF-16 without its mark", "(\0;\0G\0M\0[\0\x31\0]\0)\0"s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_text(c.bytes), c.text);
    }
}

// The NUL characters of a text are dropped by the decoding whatever the character set, and
// where each stood is kept; bytes holding one are never read in place.
TEST(Decode, DropsNulCharactersAndSaysWhere) {
    using namespace std::string_literals;

    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        std::vector<std::uint64_t> at;
    };

    // Places are byte offsets in the decoded text, after the NULs are gone. In the first case the
    // NULs stand at 5 and 7 of the input but are told as 5 and 6. In the second, 17 bytes precede
    // the character and it takes 3 in UTF-8, which gives 20, though the NUL was at 19 in the
    // input.
    const Case cases[] = {
        {"UTF-8", "(;C[a\0b\0])"s, "(;C[ab])", {5, 6}},
        {"Shift_JIS", "(;CA[Shift_JIS]C[\x95\x5c\0])"s, "(;CA[Shift_JIS]C[表])", {20}},
        {"UTF-16", "\xFF\xFE(\0;\0\0\0)\0"s, "(;)", {2}},
        {"none", "(;C[ab])", "(;C[ab])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded d = decode_detailed(c.bytes);
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.nuls_dropped, c.at.size());
        EXPECT_EQ(d.nuls_at, c.at);
        EXPECT_EQ(decode(c.bytes), c.text);
        // A view exists exactly when the input already is the text: a mark, a conversion or a
        // dropped NUL each rules it out.
        EXPECT_EQ(utf8_view(c.bytes).has_value(), c.at.empty() && c.bytes == c.text);
    }
    // Many dropped are all counted; only the first places are kept.
    const Decoded many = decode_detailed("(;C[" + std::string(2 * NULS_AT + 2, 'a') + "])" + [] {
        std::string s;
        for (std::size_t i = 0; i < NULS_AT + 5; ++i)
            s += "x\0"s;
        return s;
    }());
    // Five more are dropped than the list can hold, so the two numbers part here. The length of
    // nuls_at is no substitute for nuls_dropped.
    EXPECT_EQ(many.nuls_dropped, NULS_AT + 5);
    EXPECT_EQ(many.nuls_at.size(), NULS_AT);
}

}  // namespace
}  // namespace moriv::sgf::encoding
