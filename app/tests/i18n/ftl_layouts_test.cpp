// The FTL writer's two layouts, byte for byte: the catalogue layout (every text that the
// syntax would take for something else written as a literal, each pattern on its key's line)
// and the layout of a file as translators keep it, which an overlay's source hash is taken
// over (text as it stands, a multi-line pattern on the line after its key).
#include <string>

#include <gtest/gtest.h>

#include "i18n/ftl.h"
#include "i18n/overlay.h"

namespace moriv::app::i18n {
namespace {

struct LayoutCase {
    const char* name;
    const char* source;     // one message, or a term and then the message
    const char* catalogue;  // ftl::serialize of the whole source
    const char* kept;       // serialize_message of the last message
};

const LayoutCase LAYOUT_CASES[] = {
    {"plain", "m = Plain text\n", "m = Plain text\n", "m = Plain text\n"},
    {"two_lines", "m =\n    First line\n    second line\n",
     "m = First line\n"
     "    second line\n",
     "m =\n"
     "    First line\n"
     "    second line\n"},
    {"select", "m = { $n ->\n    [one] One item\n   *[other] { $n } items\n}\n",
     "m = { $n ->\n"
     "        [one] One item\n"
     "       *[other] { $n } items\n"
     "    }\n",
     "m =\n"
     "    { $n ->\n"
     "        [one] One item\n"
     "       *[other] { $n } items\n"
     "    }\n"},
    {"select_after_text", "m = Before { $n ->\n    [one] one\n   *[other] many\n    } after\n",
     "m = Before { $n ->\n"
     "        [one] one\n"
     "       *[other] many\n"
     "    } after\n",
     "m =\n"
     "    Before { $n ->\n"
     "        [one] one\n"
     "       *[other] many\n"
     "    } after\n"},
    {"variant_on_its_own_lines",
     "m = { $n ->\n   *[other]\n        Line one\n        line two\n}\n",
     "m = { $n ->\n"
     "       *[other] Line one\n"
     "            line two\n"
     "    }\n",
     "m =\n"
     "    { $n ->\n"
     "       *[other]\n"
     "            Line one\n"
     "            line two\n"
     "    }\n"},
    {"nested_select",
     "m = { $a ->\n    [x] { $b ->\n        [y] Y\n       *[z] Z\n    }\n   *[w] W\n}\n",
     "m = { $a ->\n"
     "        [x] { $b ->\n"
     "                [y] Y\n"
     "               *[z] Z\n"
     "            }\n"
     "       *[w] W\n"
     "    }\n",
     "m =\n"
     "    { $a ->\n"
     "        [x]\n"
     "            { $b ->\n"
     "                [y] Y\n"
     "               *[z] Z\n"
     "            }\n"
     "       *[w] W\n"
     "    }\n"},
    {"attributes", "m = Value\n    .title = Title\n    .tip =\n        Two\n        lines\n",
     "m = Value\n"
     "    .tip = Two\n"
     "        lines\n"
     "    .title = Title\n",
     "m = Value\n"
     "    .tip =\n"
     "        Two\n"
     "        lines\n"
     "    .title = Title\n"},
    {"attributes_only", "m =\n    .label = Label\n",
     "m =\n"
     "    .label = Label\n",
     "m =\n"
     "    .label = Label\n"},
    {"escapes",
     "m = { \"{\" }braces{ \"}\" } a { \"\\\"quoted\\\"\" } { \"\\\\\" } { \"\\u0009\" }\n",
     "m = { \"{\" }braces{ \"}\" } a { \"\\\"quoted\\\"\" } { \"\\\\\" } { \"\\u0009\" }\n",
     "m = { \"{\" }braces{ \"}\" } a { \"\\\"quoted\\\"\" } { \"\\\\\" } { \"\\u0009\" }\n"},
    {"blanks_and_syntax_at_line_start",
     "m = { \"  \" }indented{ \"  \" }\n    { \"[\" }bracket\n    { \"*\" }star { \".\" }dot\n",

     "m = { \"  \" }indented{ \"  \" }\n"
     "    { \"[\" }bracket\n"
     "    { \"*\" }star { \".\" }dot\n",
     "m =\n"
     "    { \"  \" }indented{ \"  \" }\n"
     "    { \"[\" }bracket\n"
     "    { \"*\" }star { \".\" }dot\n"},
    // Text that begins with "[" stays on its key's line in the kept layout, where the reader
    // takes it for text.
    {"bracket_text_keeps_its_line", "m = [a\n    b\n",
     "m = { \"[\" }a\n"
     "    b\n",
     "m = [a\n"
     "    b\n"},
    {"nested_placeable", "m = A { { $x } } B\n", "m = A { { $x } } B\n", "m = A {{ $x }} B\n"},
    {"references_and_calls",
     "-brand = Moriv\n    .gender = masculine\nm = { -brand(case: \"gen\") } { -brand.gender } "
     "{ NUMBER($n, minimumFractionDigits: 2) } { other.attr } { 3.50 }\n",

     "m = { -brand(case: \"gen\") } { -brand.gender } { NUMBER($n, minimumFractionDigits: 2) } { "
     "other.attr } { 3.50 }\n"
     "-brand = Moriv\n"
     "    .gender = masculine\n",
     "m = { -brand(case: \"gen\") } { -brand.gender } { NUMBER($n, minimumFractionDigits: 2) } { "
     "other.attr } { 3.50 }\n"},
    {"text_starting_like_syntax_on_its_own_lines",
     "m =\n    { \".\" }starts with a dot\n    and goes on\n",
     "m = { \".\" }starts with a dot\n"
     "    and goes on\n",
     "m =\n"
     "    { \".\" }starts with a dot\n"
     "    and goes on\n"},
};

TEST(FtlLayouts, EachLayoutWritesItsOwnBytes) {
    for (const LayoutCase& c : LAYOUT_CASES) {
        SCOPED_TRACE(c.name);
        const ftl::Resource read = ftl::parse(c.source);
        if (!read.errors.empty() || read.messages.empty()) {
            ADD_FAILURE() << "the case does not read";
            continue;
        }
        const std::string catalogue = ftl::serialize(read);
        const auto& [id, message] = read.messages.back();
        const std::string kept = serialize_message(id, message);
        EXPECT_EQ(catalogue, c.catalogue);
        EXPECT_EQ(kept, c.kept);
        // Each layout reads back to a message that it writes as before.
        EXPECT_EQ(ftl::serialize(ftl::parse(catalogue)), catalogue);
        const ftl::Resource back = ftl::parse(kept);
        ASSERT_EQ(back.messages.size(), 1u) << kept;
        EXPECT_EQ(serialize_message(id, back.messages.front().second), kept);
    }
}

}  // namespace
}  // namespace moriv::app::i18n
