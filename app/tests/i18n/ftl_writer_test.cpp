#include <gtest/gtest.h>

#include "i18n/assets.h"
#include "i18n/ftl.h"
#include "i18n/i18n.h"
#include "i18n/pseudo.h"
#include "scoped_languages.h"

namespace moriv::app::i18n::ftl {
namespace {

Resource one_message(const std::string& id, Pattern value) {
    Resource res;
    Message m;
    m.value = std::move(value);
    res.messages.emplace_back(id, std::move(m));
    return res;
}

TEST(FtlWriter, TextThatTheSyntaxWouldEatIsWrittenAsLiterals) {
    const std::string texts[] = {
        "  leading blanks",
        "trailing blanks  ",
        "braces { and } inside",
        "[starts like a variant",
        "*starts like a default",
        ".starts like an attribute",
        "two\nlines",
        "a blank\n\nline between",
        "a final line feed\n",
        "\nan opening line feed",
        "line two\n  is indented\n[and this one bracketed",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const std::string written = serialize(one_message("t", Pattern{{text}}));
        const Resource back = parse(written);
        EXPECT_TRUE(back.errors.empty()) << written;
        testing::ScopedLanguages british({{"en-GB", written}}, {"en-GB"});
        EXPECT_EQ(tr("t"), text) << written;
    }
}

TEST(FtlWriter, ExpressionsAndNestedSelectsRoundTrip) {
    // A select inside a select's variant, a term with arguments, a function with named
    // options, a nested placeable and a string literal that needs escapes.
    const std::string source =
        "-brand = { $case ->\n"
        "   *[nominative] Moriv\n"
        "    [genitive] Moriv's\n"
        "}\n"
        "m = Start { $count ->\n"
        "    [one] one { $kind ->\n"
        "        [a] inner A\n"
        "       *[b] inner { $name }\n"
        "    }\n"
        "   *[other] { NUMBER($count, minimumFractionDigits: 1) } many\n"
        "} end { -brand(case: \"genitive\") } { { \"q\\\"b\\\\\" } }\n"
        "    .tip = Tip { m.other } and { \"\\u000A\" }\n"
        "m.other = x\n"
        "other = Other\n"
        "    .x = Attribute only\n"
        // A select in a placeable of its own: its braces are the placeable's, not one more
        // pair each time the file is written.
        "n = a { { $x ->\n"
        "    [a] b\n"
        "   *[c] d\n"
        "} }\n";
    const Resource first = parse(source);
    const std::string written = serialize(first);
    const Resource back = parse(written);
    EXPECT_TRUE(back.errors.empty()) << written;
    EXPECT_EQ(serialize(back), written);
    testing::ScopedLanguages british({{"en-GB", written}}, {"en-GB"});
    EXPECT_EQ(tr("m", {{"count", 1.0}, {"kind", std::string("a")}}),
              "Start one inner A end Moriv's q\"b\\");
    EXPECT_EQ(tr("m", {{"count", 1.0}, {"kind", std::string("b")}, {"name", std::string("N")}}),
              "Start one inner N end Moriv's q\"b\\");
    EXPECT_EQ(tr("m", {{"count", 3.0}}), "Start 3.0 many end Moriv's q\"b\\");
    EXPECT_EQ(tr("other.x"), "Attribute only");
    EXPECT_EQ(tr("n", {{"x", std::string("a")}}), "a b");
}

TEST(FtlWriter, EveryEnglishFileReadsBackToTheSameTexts) {
    std::string all;
    std::size_t messages = 0;
    for (const auto& [name, text] : assets::locale_sources("en")) {
        SCOPED_TRACE(std::string(name));
        const Resource res = parse(text);
        const std::string written = serialize(res);
        const Resource back = parse(written);
        EXPECT_TRUE(back.errors.empty()) << written;
        ASSERT_EQ(back.messages.size(), res.messages.size());
        for (std::size_t i = 0; i < res.messages.size(); ++i)
            EXPECT_EQ(back.messages[i].first, res.messages[i].first);
        EXPECT_EQ(serialize(back), written);
        // The pseudo-locale's text parses cleanly as well.
        EXPECT_TRUE(parse(pseudo::pseudo_source(text)).errors.empty());
        all += written;
        messages += res.messages.size();
    }
    EXPECT_GT(messages, 100u);
    // Laid over English as a regional English, the written files give English's texts.
    std::vector<std::string> ids = english_message_ids();
    std::vector<std::optional<std::string>> english;
    for (const auto& id : ids)
        english.push_back(lookup(id, {{"count", 2.0}}));
    testing::ScopedLanguages british({{"en-GB", all}}, {"en-GB"});
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(lookup(ids[i], {{"count", 2.0}}), english[i]) << ids[i];
}

}  // namespace
}  // namespace moriv::app::i18n::ftl
