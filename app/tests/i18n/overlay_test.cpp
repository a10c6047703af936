// Translator overlays: the serializer's layout and the source hash it feeds, merging, stamping
// and reverting messages in a file, setting damaged files aside without losing any, and the
// catalogue showing what the translations folder holds.
#include "i18n/overlay.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "i18n/assets.h"
#include "i18n/generation.h"
#include "i18n/i18n.h"
#include "scoped_languages.h"
#include "support/log_lines.h"
#include "translate/overlays.h"

namespace moriv::app::i18n::overlay {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_text(const fs::path& p, std::string_view text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// The one message of a source text.
Entry message_of(std::string_view source) {
    Document doc = parse(source);
    EXPECT_TRUE(doc.errors.empty()) << source;
    for (Entry& e : doc.entries) {
        if (e.kind == Entry::Kind::Message)
            return e;
    }
    ADD_FAILURE() << "no message in " << source;
    return {};
}

// The English message of an identifier, as the shipped catalogue has it.
Entry english(std::string_view id) {
    for (const auto& [file, text] : assets::locale_sources("en")) {
        for (Entry& e : parse(text).entries) {
            if (e.kind == Entry::Kind::Message && e.id == id)
                return e;
        }
    }
    ADD_FAILURE() << "English has no " << id;
    return {};
}

class OverlayFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-overlay-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        folder_ = dir_ / "translations";
    }

    void TearDown() override { fs::remove_all(dir_); }

    void save(std::string_view source, std::string_view hash = "0123456789ab") {
        const Entry m = message_of(source);
        ASSERT_TRUE(save_translation(folder_, "de", m.id, m.message, hash));
    }

    fs::path dir_;
    fs::path folder_;
};

TEST(SourceHash, TheSerializedFormFeedsTheHash) {
    const Entry separator = english("units-list-separator");
    EXPECT_EQ(serialize_message(separator.id, separator.message),
              "units-list-separator = { \", \" }\n");
    EXPECT_EQ(source_hash(separator.id, separator.message), "d1220b1fd359");

    const Entry moves = english("units-moves");
    EXPECT_EQ(serialize_message(moves.id, moves.message),
              "units-moves =\n"
              "    { $count ->\n"
              "        [one] { $count } move\n"
              "       *[other] { $count } moves\n"
              "    }\n");

    // The comment plays no part; one character of the value does.
    const Entry commented = message_of("# a note\n# @source 000000000000\nm = Text\n");
    EXPECT_EQ(source_hash("m", commented.message),
              source_hash("m", message_of("m = Text").message));
    EXPECT_NE(source_hash("m", message_of("m = Text").message),
              source_hash("m", message_of("m = Texts").message));
}

TEST(SourceHash, PatternsTakeTheSerializersLayout) {
    struct Case {
        const char* source;
        const char* written;
    };

    const Case cases[] = {
        // Whatever the source's spacing, placeables have one space inside their braces.
        {"m = {$name}   says {  \"hi\"  }", "m = { $name }   says { \"hi\" }\n"},
        // Text with a line break starts on its own line, four spaces in.
        {"m = one\n  two", "m =\n    one\n    two\n"},
        // Unless it starts with ".".
        {"m = .x\n  y", "m = .x\n    y\n"},
        // Attributes on their own lines; a select inside an attribute one level deeper.
        {"m = Value\n    .tip = { $n ->\n        [one] one\n       *[other] many\n    }",
         "m = Value\n    .tip =\n        { $n ->\n            [one] one\n           *[other] many\n"
         "        }\n"},
        // A select nested in a variant, and a variant whose text breaks lines.
        {"m = { $a ->\n    [x] { $b ->\n        [y] Y\n       *[z] Z\n    }\n   *[w] first\n"
         "        second\n}",
         "m =\n    { $a ->\n        [x]\n            { $b ->\n                [y] Y\n"
         "               *[z] Z\n            }\n       *[w]\n            first\n"
         "            second\n    }\n"},
        // A placeable directly in a placeable, functions and terms with arguments.
        {"m = { { $x } } { NUMBER($n, minimumFractionDigits: 2) } { -brand(case: \"gen\") }",
         "m = {{ $x }} { NUMBER($n, minimumFractionDigits: 2) } { -brand(case: \"gen\") }\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const Entry m = message_of(c.source);
        const std::string written = serialize_message(m.id, m.message);
        EXPECT_EQ(written, c.written);
        // What is written reads back into the same text.
        const Entry back = message_of(written);
        EXPECT_EQ(serialize_message(back.id, back.message), written);
    }
}

// A text starting with "." (or a text of one line) is written on the key's line; it keeps the
// blanks it begins with, and the lines below it the blanks they begin with (tabs, spaces, a line
// of blanks alone), as a literal where the reader would take them for indentation.
TEST(SourceHash, AFirstLineOnTheKeysLineKeepsTheBlanksThatBeginTheLinesBelow) {
    for (const char* text :
         {".a\n\tx", ".a\n   \t\t\t h\nz", ".a\n  \nb", "[a]\n b\n  c", "*a\n\n\t\tb"}) {
        SCOPED_TRACE(text);
        ftl::Message message;
        message.value = ftl::Pattern{};
        message.value->elements.emplace_back(std::string(text));
        const std::string written = serialize_message("m", message);
        EXPECT_EQ(written.rfind("m = ", 0), 0u) << written;
        const Entry back = message_of(written);
        std::string read;
        for (const auto& element : back.message.value->elements) {
            if (const auto* t = std::get_if<std::string>(&element))
                read += *t;
            else if (const auto* literal = std::get_if<ftl::StringLiteral>(
                         &std::get<ftl::ExpressionPtr>(element)->node))
                read += literal->value;
        }
        EXPECT_EQ(read, text) << written;
        EXPECT_EQ(serialize_message(back.id, back.message), written);
    }
}

TEST(OverlayDocument, CommentsAndOtherEntriesSurviveARewrite) {
    const std::string source =
        "### Resource comment\n"
        "\n"
        "## Group\n"
        "\n"
        "# A note of the user's\n"
        "#\n"
        "# @source 0123456789ab\n"
        "# @by user\n"
        "first = One\n"
        "-term = Term\n"
        "\n"
        "# Free-standing\n"
        "\n"
        "second = Two\n";
    const Document doc = parse(source);
    ASSERT_TRUE(doc.errors.empty());
    ASSERT_EQ(doc.entries.size(), 6u);
    EXPECT_EQ(serialize(doc),
              "### Resource comment\n\n\n## Group\n\n"
              "# A note of the user's\n#\n# @source 0123456789ab\n# @by user\nfirst = One\n"
              "-term = Term\n\n# Free-standing\n\nsecond = Two\n");
    EXPECT_EQ(serialize(parse(serialize(doc))), serialize(doc));

    const OverlayEntry e = entry_from_message(doc.entries[2]);
    EXPECT_EQ(e.id, "first");
    EXPECT_EQ(e.source, "0123456789ab");
    EXPECT_FALSE(e.submitted);
    EXPECT_EQ(entry_from_message(message_of("#   @submitted  2026-01-02 \nm = x")).submitted,
              "2026-01-02");

    for (const char* bad : {"m = { $x", "  stray\n", "m = x }", "?? = x\n"})
        EXPECT_FALSE(parse(bad).errors.empty()) << bad;
    // A NUL byte is damage, not text: the reader's lookahead would take it for the file's end
    // and read a select that writes back as something else.
    using namespace std::string_view_literals;

    struct Case {
        std::string_view text;
        std::size_t line;
    };

    for (const Case c : {Case{"u=\0{n ->*[o]}"sv, 1}, Case{"m = A\n\0\n"sv, 2}}) {
        const Document damaged = parse(c.text);
        ASSERT_FALSE(damaged.errors.empty()) << ::testing::PrintToString(std::string(c.text));
        EXPECT_EQ(damaged.errors.back().line, c.line);
    }
}

// Lines that end in carriage returns, more than a CRLF's one (a file edited on another
// system, or damaged): what reads is written back in a form that reads the same again.
TEST(OverlayDocument, LinesEndingInCarriageReturnsReadTheSameOnceWrittenBack) {
    for (const std::string text :
         {"# \r\r", "# note\r\r\nfiles-a = A\r\r\r\n", "files-a = A\r\n    .title = T\r\r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(text));
        const Document first = parse(text);
        ASSERT_TRUE(first.errors.empty());
        const std::string written = serialize(first);
        EXPECT_EQ(written.find('\r'), std::string::npos) << written;
        const Document second = parse(written);
        ASSERT_TRUE(second.errors.empty());
        EXPECT_EQ(second.entries.size(), first.entries.size());
        EXPECT_EQ(serialize(second), written);
    }
}

// A value of several lines whose text begins with "*", "[" or ".": on a line of its own, that
// sign would begin a variant or an attribute, so the value is written on the line of its "="
// and reads back the same.
TEST(OverlayDocument, ValuesBeginningWithAVariantOrAttributeSignReadTheSameOnceWrittenBack) {
    for (const std::string text : {"u=*\n u", "u = [x]\n  more", "u = .\n  a\n  b\n"}) {
        SCOPED_TRACE(::testing::PrintToString(text));
        const Document first = parse(text);
        ASSERT_TRUE(first.errors.empty());
        const std::string written = serialize(first);
        const Document second = parse(written);
        ASSERT_TRUE(second.errors.empty()) << written;
        ASSERT_EQ(second.entries.size(), first.entries.size());
        EXPECT_EQ(serialize(second), written);
    }
}

TEST(OverlayDocument, AnOverlayIsStaleWhenItsEnglishChanged) {
    std::map<std::string, ftl::Message, std::less<>> en;
    en["m"] = message_of("m = Text").message;
    const std::string current = source_hash("m", en["m"]);

    struct Case {
        const char* id;
        std::string source;
        bool stale;
    };

    const Case cases[] = {
        {"m", current, false},
        {"m", "0123456789ab", true},
        {"m", "", true},  // no "@source " line
        {"gone", "0123456789ab", false},
    };
    for (const auto& c : cases) {
        OverlayEntry e;
        e.id = c.id;
        e.source = c.source;
        EXPECT_EQ(is_stale(en, e), c.stale) << c.id << " " << c.source;
    }
}

// The texts of a pattern, with "{}" for each placeable and a variant's texts after its key.
std::string texts_of(const ftl::Pattern& p) {
    std::string out;
    for (const auto& element : p.elements) {
        if (const auto* text = std::get_if<std::string>(&element)) {
            out += *text;
            continue;
        }
        const auto* expr = std::get<ftl::ExpressionPtr>(element).get();
        out += "{";
        if (const auto* select = std::get_if<ftl::Select>(&expr->node)) {
            for (const auto& v : select->variants)
                out += "[" + v.key + "]" + texts_of(v.value);
        }
        out += "}";
    }
    return out;
}

// Multi-line patterns as Fluent reads them: blank lines inside a pattern (their blanks or none)
// are line breaks of its text, the indentation the lines share is not part of it, lines
// indented further keep their extra blanks, and a select's variants are patterns of their own.
// Each file as the program writes it reads back into the same bytes.
TEST(OverlayDocument, MultiLinePatternsReadAsFluentReadsThemAndWriteBackTheSame) {
    struct Case {
        const char* name;
        const char* file;   // as written
        const char* texts;  // of the value
    };

    const Case cases[] = {
        {"blank_line", "m =\n    One paragraph.\n    \n    Another.\n",
         "One paragraph.\n\nAnother."},
        {"two_blank_lines", "m =\n    One.\n    \n    \n    Two.\n", "One.\n\n\nTwo."},
        {"indented_continuation", "m =\n    Steps:\n      1. Open\n        the file\n",
         "Steps:\n  1. Open\n    the file"},
        {"select_with_paragraphs",
         "m =\n"
         "    { $n ->\n"
         "        [one]\n"
         "            One stone.\n"
         "            \n"
         "              Take it.\n"
         "       *[other] { $n } stones.\n"
         "    }\n",
         "{[one]One stone.\n\n  Take it.[other]{} stones.}"},
        {"paragraph_after_a_select",
         "m =\n"
         "    { $n ->\n"
         "        [one] a\n"
         "       *[other] b\n"
         "    }\n"
         "    \n"
         "    After.\n"
         "    .title =\n"
         "        T\n"
         "        \n"
         "        U\n",
         "{[one]a[other]b}\n\nAfter."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entry m = message_of(c.file);
        ASSERT_TRUE(m.message.value);
        EXPECT_EQ(texts_of(*m.message.value), c.texts);
        EXPECT_EQ(serialize_message(m.id, m.message), c.file);
        EXPECT_EQ(serialize(parse(c.file)), c.file);
    }

    // What a translator types reads the same: empty blank lines, blank lines before the first
    // line or after the last, line ends of another system, blank lines before an attribute.
    struct Typed {
        const char* file;
        const char* value;
        const char* title;  // the attribute's texts, if any
    };

    for (const Typed t : {Typed{"m =\n    One.\n\n    Two.\n", "One.\n\nTwo.", ""},
                          Typed{"m =\n\n    One.\n\n\n", "One.", ""},
                          Typed{"m = One.\r\n    \r\n    Two.\r\n", "One.\n\nTwo.", ""},
                          Typed{"m = One\n\n    .title = T\n", "One", "T"},
                          Typed{"m =\n  A\n\n    b\n", "A\n\n  b", ""}}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(t.file)));
        const Document doc = parse(t.file);
        ASSERT_TRUE(doc.errors.empty());
        const Entry m = message_of(t.file);
        ASSERT_TRUE(m.message.value);
        EXPECT_EQ(texts_of(*m.message.value), t.value);
        const auto title = m.message.attributes.find("title");
        EXPECT_EQ(title == m.message.attributes.end() ? "" : texts_of(title->second), t.title);
    }
    // A blank line still ends a pattern when nothing indented follows it.
    const Document two = parse("m = One\n\nn = Two\n");
    ASSERT_TRUE(two.errors.empty());
    EXPECT_EQ(two.entries.size(), 2u);
}

// Tabs, carriage returns, indentation and blank lines as a translator leaves them: the reader
// takes the texts below, and the file the program writes back reads as the same texts and is
// written the same again. A tab counts as one blank of indentation, but for tabs that end the
// blanks after a space (they begin the text), and what a line has beyond the blanks every line
// shares is its text, tabs and all; a carriage return alone is text.
TEST(OverlayDocument, TabsCarriageReturnsAndBlankLinesComeBackAsTheTranslatorWroteThem) {
    struct Case {
        const char* name;
        const char* file;
        const char* value;  // the value's texts
        const char* title;  // the attribute's texts, if any
    };

    const Case cases[] = {
        {"tab_after_the_indentation", "m =\n    Name:\tvalue\n    \tby a tab\n",
         "Name:\tvalue\n\tby a tab", ""},
        {"tab_in_the_indentation", "m =\n\t    a\n    b\n", " a\nb", ""},
        {"tab_beyond_a_shorter_line", "m =\n  \ta\n  b\n", "\ta\nb", ""},
        {"indentation_of_tab_and_spaces", "m =\n    One\n\n 43\n\t        U\n",
         "   One\n\n43\n        U", ""},
        {"tab_in_a_blank_line", "m =\n    a\n\t\n    b\n", "a\n\nb", ""},
        {"tab_in_an_attribute", "m = x\n    .title =\n        T\n        \tU\n", "x", "T\n\tU"},
        {"tab_after_the_indentation_below_a_first_line", "m = a\n    \tx\n", "a\n\tx", ""},
        {"tab_after_the_indentation_of_every_line", "m =\n    \ta\n    \tb\n", "\ta\n\tb", ""},
        {"tab_after_the_indentation_below_a_first_line_of_an_attribute",
         "m = x\n    .title = T\n        \tU\n", "x", "T\n\tU"},
        {"carriage_return_in_a_line", "m = a\rb\n", "a\rb", ""},
        {"carriage_return_before_indented_text", "m = a\r b\n", "a\r b", ""},
        {"carriage_return_ending_a_line_of_several", "m =\n    a\r\r\n    b\r\n", "a\nb", ""},
        {"carriage_return_at_a_line_start", "m =\n    a\n    \rb\n", "a\n\rb", ""},
    };
    // What a pattern says: its texts with its string literals' characters in place.
    const auto said = [](const ftl::Pattern& p) {
        std::string out;
        for (const auto& element : p.elements) {
            if (const auto* text = std::get_if<std::string>(&element)) {
                out += *text;
            } else if (const auto* literal = std::get_if<ftl::StringLiteral>(
                           &std::get<ftl::ExpressionPtr>(element)->node)) {
                out += literal->value;
            } else {
                out += "{}";
            }
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texts = [&](const Document& doc) {
            std::pair<std::string, std::string> out;
            for (const Entry& e : doc.entries) {
                if (e.kind != Entry::Kind::Message)
                    continue;
                if (e.message.value)
                    out.first = said(*e.message.value);
                if (const auto t = e.message.attributes.find("title");
                    t != e.message.attributes.end())
                    out.second = said(t->second);
            }
            return out;
        };
        const Document first = parse(c.file);
        ASSERT_TRUE(first.errors.empty());
        const std::pair<std::string, std::string> expected(c.value, c.title);
        EXPECT_EQ(texts(first), expected);
        const std::string written = serialize(first);
        const Document second = parse(written);
        ASSERT_TRUE(second.errors.empty()) << written;
        EXPECT_EQ(texts(second), texts(first)) << written;
        EXPECT_EQ(serialize(second), written);
    }

    // Comment lines keep their blanks too; only an empty one is written as a bare "#".
    const Document notes = parse("# \tnote\n#  \n#\nm = x\n");
    ASSERT_EQ(notes.entries.size(), 1u);
    const std::vector<std::string> lines{"\tnote", " ", ""};
    EXPECT_EQ(notes.entries[0].comment, lines);
    EXPECT_EQ(parse(serialize(notes)).entries[0].comment, lines);
}

// A hand-edited translation with paragraphs is used at the next start, not set aside.
TEST_F(OverlayFiles, AFileWithParagraphsSurvivesARestart) {
    fs::create_directories(folder_);
    const std::string file =
        "# @source 0123456789ab\n"
        "# @by user\n"
        "menu-title-file =\n"
        "    Akte\n"
        "\n"
        "    zwei\n";
    write_text(folder_ / "de.ftl", file);
    const auto loaded = translate::load_overlays(translate::list_overlays(folder_), folder_);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FALSE(fs::exists(folder_ / "de.ftl.bad"));
    EXPECT_EQ(read_text(folder_ / "de.ftl"), file);
    testing::ScopedLanguages german(loaded, {"de"});
    EXPECT_EQ(tr("menu-title-file"), "Akte\n\nzwei");
}

TEST_F(OverlayFiles, SavingMergesInPlaceAndKeepsTheStampOnlyForTheSameText) {
    save("file-title = Datei", "aaaaaaaaaaaa");
    EXPECT_EQ(read_text(folder_ / "de.ftl"),
              "# @source aaaaaaaaaaaa\n# @by user\nfile-title = Datei\n");
    save("edit-title = Bearbeiten");
    ASSERT_TRUE(mark_submitted(folder_, "de", {"file-title", "not-there"}, "2026-12-01"));
    ASSERT_TRUE(mark_submitted(folder_, "de", {"file-title"}, "2026-12-17"));
    const std::string stamped = read_text(folder_ / "de.ftl");
    EXPECT_EQ(stamped,
              "# @source aaaaaaaaaaaa\n# @by user\n# @submitted 2026-12-17\nfile-title = Datei\n"
              "# @source 0123456789ab\n# @by user\nedit-title = Bearbeiten\n");
    ASSERT_TRUE(mark_submitted(folder_, "de", {}, "2030-01-01"));
    EXPECT_EQ(read_text(folder_ / "de.ftl"), stamped);

    // The same text keeps its stamp and its place; the hash is the one given.
    save("file-title = Datei", "bbbbbbbbbbbb");
    EXPECT_EQ(read_text(folder_ / "de.ftl")
                  .rfind("# @source bbbbbbbbbbbb\n# @by user\n"
                         "# @submitted 2026-12-17\nfile-title = Datei\n",
                         0),
              0u);
    save("file-title = Datei!", "bbbbbbbbbbbb");
    const std::string changed = read_text(folder_ / "de.ftl");
    EXPECT_EQ(changed.find("@submitted"), std::string::npos) << changed;
    EXPECT_LT(changed.find("file-title"), changed.find("edit-title"));

    ASSERT_TRUE(revert_translation(folder_, "de", "file-title"));
    EXPECT_EQ(read_text(folder_ / "de.ftl"),
              "# @source 0123456789ab\n# @by user\nedit-title = Bearbeiten\n");
    ASSERT_TRUE(translate::remove_language_file(folder_, "de"));
    EXPECT_FALSE(fs::exists(folder_ / "de.ftl"));
    EXPECT_TRUE(translate::remove_language_file(folder_, "de"));
}

TEST_F(OverlayFiles, DamagedFilesAreSetAsideAndOlderCopiesKept) {
    fs::create_directories(folder_);
    const std::string broken = "file-title = { Datei\n";
    const std::string not_utf8 = "file-title = Dat\xff\xfei\n";
    write_text(folder_ / "de.ftl", broken);
    EXPECT_EQ(read_overlay(folder_, "de"), std::nullopt);
    EXPECT_FALSE(fs::exists(folder_ / "de.ftl"));
    EXPECT_EQ(read_text(folder_ / "de.ftl.bad"), broken);

    write_text(folder_ / "de.ftl", not_utf8);
    save("file-title = Datei");
    EXPECT_EQ(read_text(folder_ / "de.ftl.bad"), broken);
    EXPECT_EQ(read_text(folder_ / "de.ftl.bad.1"), not_utf8);
    EXPECT_EQ(read_text(folder_ / "de.ftl"),
              "# @source 0123456789ab\n# @by user\nfile-title = Datei\n");
    EXPECT_EQ(translate::list_overlays(folder_), (std::vector<std::string>{"de"}));
}

TEST_F(OverlayFiles, ADamagedFileThatCannotBeSetAsideIsNeverOverwritten) {
    fs::create_directories(folder_);
    write_text(folder_ / "de.ftl", "file-title = { Datei\n");
    // Every name a copy could take is in use.
    write_text(folder_ / "de.ftl.bad", "older");
    for (int n = 1; n <= 999; ++n)
        write_text(folder_ / ("de.ftl.bad." + std::to_string(n)), "older");
    EXPECT_EQ(read(folder_, "de").state, ReadResult::State::Stuck);
    const Entry m = message_of("file-title = Datei");
    const auto saved = save_translation(folder_, "de", m.id, m.message, "0123456789ab");
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().step, OverlayError::Step::SetAsideFailed);
    EXPECT_FALSE(mark_submitted(folder_, "de", {"file-title"}, "2026-12-17"));
    EXPECT_FALSE(revert_translation(folder_, "de", "file-title"));
    EXPECT_EQ(read_text(folder_ / "de.ftl"), "file-title = { Datei\n");
}

TEST_F(OverlayFiles, AFailedWriteLeavesTheOldFileAsItWas) {
    save("file-title = Datei");
    const std::string before = read_text(folder_ / "de.ftl");
    ::chmod((folder_ / "de.ftl").c_str(), 0444);
    const Entry m = message_of("file-title = Neu");
    const auto saved = save_translation(folder_, "de", m.id, m.message, "0123456789ab");
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().step, OverlayError::Step::Write);
    EXPECT_EQ(read_text(folder_ / "de.ftl"), before);

    // A folder that cannot be made.
    write_text(dir_ / "file", "x");
    const auto no_folder =
        save_translation(dir_ / "file" / "translations", "de", m.id, m.message, "0123456789ab");
    ASSERT_FALSE(no_folder);
    EXPECT_EQ(no_folder.error().step, OverlayError::Step::CreateFolder);
}

// A file of many messages the program has none of: the catalogue gets only the ones it has,
// and the log says how many were left out and names the first few.
TEST_F(OverlayFiles, MessagesTheProgramDoesNotHaveAreLeftOutAndCountedInTheLog) {
    fs::create_directories(folder_);
    std::string file = "## Kept\n\nmenu-title-file = Akte\n";
    for (int i = 0; i < 2000; ++i)
        file += "# @by user\nno-such-message-" + std::to_string(i) + " = x\n";
    file += "-brand = Moriv\nmenu-go-end = Vom Rand\n";
    write_text(folder_ / "de.ftl", file);
    const app::testing::LogLines log;
    const auto loaded = translate::load_overlays({"de"}, folder_);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].second,
              "## Kept\n\nmenu-title-file = Akte\n-brand = Moriv\nmenu-go-end = Vom Rand\n");
    EXPECT_EQ(log.count("de.ftl: 2000 messages match none of the program's: no-such-message-0, "
                        "no-such-message-1, no-such-message-2 and 1997 more; they are not used"),
              1u)
        << log.messages_of("moriv_app::translate");
    // A file of the program's messages alone is handed on as it stands, without a word.
    write_text(folder_ / "de.ftl", "menu-title-file  =  Akte\n");
    const app::testing::LogLines quiet;
    EXPECT_EQ(translate::load_overlays({"de"}, folder_)[0].second, "menu-title-file  =  Akte\n");
    EXPECT_EQ(quiet.count("match"), 0u);
}

TEST_F(OverlayFiles, TheCatalogueShowsTheFolderAtStartAndAfterAReload) {
    fs::create_directories(folder_);
    write_text(folder_ / "de.ftl", "menu-title-file = Akte\n");
    write_text(folder_ / "fr.ftl", "menu-title-file = Fichier\n");
    for (const char* other : {"fr.FTL", "notes.txt", "es.ftl.bad", "not a tag.ftl"})
        write_text(folder_ / other, "menu-title-file = x\n");
    EXPECT_EQ(translate::list_overlays(folder_),
              (std::vector<std::string>{"de", "fr", "not a tag"}));
    const auto loaded = translate::load_overlays(translate::list_overlays(folder_), folder_);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].first, "de");
    EXPECT_EQ(translate::list_overlays(dir_ / "missing"), std::vector<std::string>{});

    testing::ScopedLanguages german({}, {"de"});
    EXPECT_EQ(translate::reload(folder_), 2u);
    EXPECT_EQ(tr("menu-title-file"), "Akte");
    EXPECT_EQ(tr("menu-title-edit"), "Bearbeiten");  // the shipped German behind it
    write_text(folder_ / "de.ftl", "menu-title-file = Datei (bearbeitet)\n");
    EXPECT_EQ(tr("menu-title-file"), "Akte");
    translate::reload(folder_);
    EXPECT_EQ(tr("menu-title-file"), "Datei (bearbeitet)");
    set_locales({"fr"});
    EXPECT_EQ(tr("menu-title-file"), "Fichier");
    EXPECT_EQ(tr("menu-title-edit"), "Edit");

    EXPECT_EQ(translate::translations_folder(dir_ / "settings.json"), dir_ / "translations");
    EXPECT_EQ(translate::translations_folder(std::nullopt), std::nullopt);
}

// Start-up reads the folder just before it sets the languages: a reload that finds what the
// chain already holds (no file at all, most often) leaves the texts and the catalogue's count
// of changes as they were, and every real change is still taken at the next reload.
TEST_F(OverlayFiles, AReloadFindingTheSameFilesChangesNothingAndANewTextIsTaken) {
    fs::create_directories(folder_);
    testing::ScopedLanguages german({}, {"de"});
    const std::string shipped = tr("menu-title-file");
    const std::uint64_t start = catalogue_generation();
    EXPECT_EQ(translate::reload(folder_), 0u);
    EXPECT_EQ(catalogue_generation(), start);
    EXPECT_EQ(tr("menu-title-file"), shipped);

    write_text(folder_ / "de.ftl", "menu-title-file = Akte\n");
    translate::reload(folder_);
    EXPECT_EQ(tr("menu-title-file"), "Akte");
    const std::uint64_t taken = catalogue_generation();
    EXPECT_GT(taken, start);
    translate::reload(folder_);
    EXPECT_EQ(catalogue_generation(), taken);
    EXPECT_EQ(tr("menu-title-file"), "Akte");

    // The same language with a new text, another language beside it, then no file again.
    write_text(folder_ / "de.ftl", "menu-title-file = Akte (neu)\n");
    translate::reload(folder_);
    EXPECT_EQ(tr("menu-title-file"), "Akte (neu)");
    write_text(folder_ / "fr.ftl", "menu-title-file = Fichier\n");
    EXPECT_EQ(translate::reload(folder_), 2u);
    EXPECT_EQ(overlay_languages(), (std::vector<std::string>{"de", "fr"}));
    fs::remove(folder_ / "de.ftl");
    fs::remove(folder_ / "fr.ftl");
    const std::uint64_t before_removal = catalogue_generation();
    EXPECT_EQ(translate::reload(folder_), 0u);
    EXPECT_GT(catalogue_generation(), before_removal);
    EXPECT_EQ(tr("menu-title-file"), shipped);
    EXPECT_TRUE(overlay_languages().empty());
}

// Asking again for the languages in use changes nothing; another list, or the same languages
// in another order, is taken at once, and so is an overlay set between two equal requests.
TEST_F(OverlayFiles, TheSameLanguagesAskedAgainChangeNothingAndAnotherListIsTaken) {
    testing::ScopedLanguages german({}, {"de", "es"});
    const std::string shipped = tr("menu-title-file");
    const std::uint64_t start = catalogue_generation();
    set_locales({"de", "es"});
    EXPECT_EQ(catalogue_generation(), start);
    EXPECT_EQ(tr("menu-title-file"), shipped);
    EXPECT_EQ(current_langid(), "de");

    set_locales({"es", "de"});
    EXPECT_GT(catalogue_generation(), start);
    EXPECT_EQ(current_langid(), "es");
    const std::string spanish = tr("menu-title-file");
    EXPECT_NE(spanish, shipped);

    set_overlays({{"es", "menu-title-file = Carpeta\n"}});
    const std::uint64_t overlaid = catalogue_generation();
    set_locales({"es", "de"});
    EXPECT_EQ(catalogue_generation(), overlaid);
    EXPECT_EQ(tr("menu-title-file"), "Carpeta");
    set_locales({"de"});
    EXPECT_EQ(tr("menu-title-file"), shipped);
}

}  // namespace
}  // namespace moriv::app::i18n::overlay
