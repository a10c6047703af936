/*
 * Checks the pseudo-locale from the inside out: single characters, short texts, a parsed resource,
 * and at last the whole catalogue with en-XA requested. The first two tests call the
 * transformation directly and leave the process's language alone. The last two go through tr, so
 * each holds a ScopedLanguages for its whole body, which puts English back when the test ends.
 */
#include "i18n/pseudo.h"

#include <gtest/gtest.h>

#include "i18n/i18n.h"
#include "scoped_languages.h"

namespace moriv::app::i18n::pseudo {
namespace {

TEST(Pseudo, LettersAreAccentedAndTextsLengthened) {
    EXPECT_EQ(pseudo_char(U'A'), U'\u00C1');
    EXPECT_EQ(pseudo_char(U'M'), U'\u2C6E');
    EXPECT_EQ(pseudo_char(U'z'), U'\u017E');
    // A digit, or a letter that already carries an accent, comes back as it is.
    EXPECT_EQ(pseudo_char(U'7'), U'7');
    EXPECT_EQ(pseudo_char(U'\u00E9'), U'\u00E9');

    struct Case {
        const char* english;
        const char* pseudo;
    };

    // The padding fits one tilde for every three plain letters, rounded down: two letters get
    // none, four get one and the seven of "New game" get two. Signs, digits and spaces do not
    // count.
    const Case cases[] = {
        {"File", "Ƒíĺé~"},
        {"F", "Ƒ"},
        {"Ok", "Óķ"},
        {"New game\n", "Ñéŵ ğáɱé~~\n"},  // the line feed stays last
        {"3 × 4 — ok!", "3 × 4 — óķ!"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(pseudo_text_element(c.english), c.pseudo);
    }
}

TEST(Pseudo, PlaceablesSurviveAndOnlyTheWholeValueIsBracketed) {
    auto english = ftl::parse(
        "m = { $count ->\n"
        "    [one] one { $x ->\n"
        "        [a] inner\n"
        "       *[b] { $y }\n"
        "    }\n"
        "   *[other] many\n"
        "}\n"
        "  .tip = Tip { -term } { \", \" } { NUMBER($n) }\n"
        "-term = Term\n"
        "bad = { $\n");
    auto res = pseudo_resource(english);
    // The unfinished entry "bad" yields no message, so the indexed reads below find "m" at 0.
    ASSERT_EQ(res.messages.size(), 1u);
    ASSERT_EQ(res.terms.size(), 1u);
    const auto& m = res.messages[0].second;
    ASSERT_TRUE(m.value);
    const auto& value = m.value->elements;
    // Opening bracket, select expression, closing bracket: the brackets are text elements of their
    // own around the value, and the variants inside get none.
    ASSERT_EQ(value.size(), 3u);
    EXPECT_EQ(std::get<std::string>(value.front()), "[");
    EXPECT_EQ(std::get<std::string>(value.back()), "]");
    const auto& outer = std::get<ftl::Select>(std::get<ftl::ExpressionPtr>(value[1])->node);
    ASSERT_EQ(outer.variants.size(), 2u);
    EXPECT_EQ(outer.variants[0].key, "one");
    // The space before the nested placeable belongs to this text, so the tilde follows it.
    EXPECT_EQ(std::get<std::string>(outer.variants[0].value.elements[0]), "óñé ~");
    const auto& inner = std::get<ftl::Select>(
        std::get<ftl::ExpressionPtr>(outer.variants[0].value.elements[1])->node);
    EXPECT_EQ(std::get<std::string>(inner.variants[0].value.elements[0]), "íññéŕ~");
    EXPECT_TRUE(inner.variants[1].is_default);
    EXPECT_EQ(std::get<std::string>(res.terms[0].second.value->elements[1]), "Ŧéŕɱ~");
    EXPECT_EQ(m.attributes.count("tip"), 1u);
}

TEST(PseudoLocale, EveryCatalogueTextIsBracketedAndNumbersStayEnglish) {
    testing::ScopedLanguages pseudo({}, {"en-XA"});
    EXPECT_EQ(current_langid(), "en-XA");
    EXPECT_EQ(tr("menu-save"), "[Šáṽé~]");
    EXPECT_EQ(tr("units-list-separator"), "[, ]");
    EXPECT_EQ(tr("units-moves", {{"count", 1.0}}), "[1 ɱóṽé~]");
    EXPECT_EQ(tr("units-moves", {{"count", 1200.0}}), "[1,200 ɱóṽéš~]");
    EXPECT_EQ(tr("units-size-binary", {{"per_second", std::string("yes")},
                                       {"unit", std::string("kib")},
                                       {"value", std::string("1.0")}}),
              "[1.0 ĶíɃ/š~]");
    // A missing message is still its key, unbracketed by the pseudo-locale.
    EXPECT_EQ(tr("no-such-message"), "[no-such-message]");
    // Every English message is in the pseudo bundle: none reaches English behind it.
    std::size_t checked = 0;
    for (const auto& id : english_message_ids()) {
        auto text = lookup(id);
        if (!text)
            continue;  // a message with attributes only
        SCOPED_TRACE(id);
        // front and back are undefined on an empty string, so this check has to end the test.
        ASSERT_FALSE(text->empty());
        EXPECT_EQ(text->front(), '[');
        EXPECT_EQ(text->back(), ']');
        ++checked;
    }
    // With an empty list of identifiers the loop would pass without having checked anything.
    EXPECT_GT(checked, 100u);
}

TEST(PseudoLocale, IsNeverChosenUnlessAskedFor) {
    testing::ScopedLanguages english({}, {"en-US", "en-GB"});
    EXPECT_EQ(current_langid(), "en");
    EXPECT_EQ(tr("menu-save"), "Save");
}

}  // namespace
}  // namespace moriv::app::i18n::pseudo
