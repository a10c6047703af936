#include "i18n/langid.h"

#include <gtest/gtest.h>

#include "i18n/i18n.h"
#include "scoped_languages.h"

namespace moriv::app::i18n {
namespace {

std::vector<LanguageId> ids(const std::vector<std::string>& tags) {
    std::vector<LanguageId> out;
    for (const auto& t : tags) {
        auto id = parse_language_id(t);
        EXPECT_TRUE(id) << t;
        if (id)
            out.push_back(*id);
    }
    return out;
}

std::vector<std::string> texts(const std::vector<LanguageId>& list) {
    std::vector<std::string> out;
    for (const auto& id : list)
        out.push_back(to_text(id));
    return out;
}

TEST(LanguageId, TagsReadInAnyCaseAndComeOutCanonical) {
    struct Case {
        const char* text;
        const char* canonical;  // nullptr: not a tag
    };

    const Case cases[] = {
        {"de", "de"},
        {"DE-ch", "de-CH"},
        {"de_CH", "de-CH"},
        {"zh-hant-tw", "zh-Hant-TW"},
        {"en-XA", "en-XA"},
        {"es-419", "es-419"},
        {"de-DE-1996", "de-DE-1996"},
        {"en-US-u-ca-buddhist", "en-US"},
        {"x", nullptr},
        {"", nullptr},
        {"not a tag", nullptr},
        {"12-34", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto id = parse_language_id(c.text);
        if (c.canonical == nullptr) {
            EXPECT_FALSE(id);
        } else {
            ASSERT_TRUE(id);
            EXPECT_EQ(to_text(*id), c.canonical);
            EXPECT_EQ(canonical_tag(c.text), std::string(c.canonical));
        }
    }
    EXPECT_EQ(to_text(maximize(*parse_language_id("zh-TW"))), "zh-Hant-TW");
    EXPECT_EQ(to_text(maximize(*parse_language_id("de"))), "de-Latn-DE");
}

TEST(Negotiation, RequestedLanguagesAgainstTheShippedOnes) {
    const auto shipped = ids({"de", "en", "es", "ja", "ko", "zh-Hans", "zh-Hant"});

    struct Case {
        std::vector<std::string> requested;
        std::vector<std::string> negotiated;
    };

    const Case cases[] = {
        {{}, {"en"}},
        {{"de-CH"}, {"de", "en"}},
        {{"zh-TW"}, {"zh-Hant", "en"}},
        {{"zh-CN"}, {"zh-Hans", "en"}},
        {{"zh"}, {"zh-Hans", "en"}},
        {{"zh-HK"}, {"zh-Hant", "en"}},
        {{"en-US", "de"}, {"en", "de"}},
        {{"ja-JP", "ko"}, {"ja", "ko", "en"}},
        {{"de-DE-1996"}, {"de", "en"}},
        {{"pt-BR", "fr"}, {"en"}},
        {{"es-MX", "es"}, {"es", "en"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.requested));
        EXPECT_EQ(texts(negotiate(ids(c.requested), shipped, *parse_language_id("en"))),
                  c.negotiated);
    }
    // The pseudo-locale is chosen, and English after it as a range.
    auto with_pseudo = shipped;
    with_pseudo.push_back(*parse_language_id("en-XA"));
    EXPECT_EQ(texts(negotiate(ids({"en-XA"}), with_pseudo, *parse_language_id("en"))),
              (std::vector<std::string>{"en-XA", "en"}));
    // Regional Englishes beside plain English: the exact match first, then the range, then
    // the likely region of the language without its own.
    EXPECT_EQ(
        texts(negotiate(ids({"en-GB"}), ids({"en", "en-GB", "en-US"}), *parse_language_id("en"))),
        (std::vector<std::string>{"en-GB", "en", "en-US"}));
}

TEST(Catalogue, TheChainFollowsTheNegotiatedLanguages) {
    {
        testing::ScopedLanguages fr({{"fr", "menu-save = Enregistrer\n"}}, {"fr-CA"});
        EXPECT_EQ(current_langid(), "fr");
        EXPECT_EQ(tr("menu-save"), "Enregistrer");
        // The attribute the overlay lacks comes from English.
        EXPECT_EQ(tr("menu-save.description"), "Save the game, with its analysis, to its file");
        EXPECT_EQ(overlay_languages(), std::vector<std::string>{"fr"});
    }
    EXPECT_EQ(current_langid(), "en");
    EXPECT_EQ(tr("menu-save"), "Save");
    EXPECT_TRUE(overlay_languages().empty());
    {
        // Keys are kept in canonical form; one that is not a tag names no language.
        testing::ScopedLanguages two(
            {{"zh-hant", "menu-save = A\n"}, {"zh-Hant", "menu-save = B\n"}, {"?!", "x = y\n"}},
            {"zh-TW"});
        EXPECT_EQ(overlay_languages(), std::vector<std::string>{"zh-Hant"});
        EXPECT_EQ(current_langid(), "zh-Hant");
        EXPECT_EQ(tr("menu-save"), "B");
    }
    {
        // A language with neither files nor an overlay leaves English alone in the chain.
        testing::ScopedLanguages none({}, {"pt-BR"});
        EXPECT_EQ(current_langid(), "en");
    }
}

TEST(Catalogue, RequestedLanguagesSkipWhatIsNotATag) {
    struct Env {
        const char* name;
        std::string saved;
        bool had;
    };

    Env env[] = {{"LC_ALL", {}, false}, {"LC_MESSAGES", {}, false}, {"LANG", {}, false}};
    for (auto& e : env) {
        if (const char* v = std::getenv(e.name)) {
            e.saved = v;
            e.had = true;
        }
        unsetenv(e.name);
    }
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(requested_locales(std::string("not a tag!"), "ja"),
              (std::vector<std::string>{"ja", "ko-KR"}));
    EXPECT_EQ(requested_locales(std::string("de_CH"), ""),
              (std::vector<std::string>{"de-CH", "ko-KR"}));
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(requested_locales(std::nullopt, ""), std::vector<std::string>{});
    for (auto& e : env) {
        if (e.had)
            setenv(e.name, e.saved.c_str(), 1);
        else
            unsetenv(e.name);
    }
}

TEST(LanguageOrder, TagsSortByTheirTextsBytewiseWithAPrefixFirst) {
    struct Row {
        const char* a;
        const char* b;
        bool less;
    };

    const Row rows[] = {
        {"en", "en-GB", true},  {"en-GB", "en", false},
        {"de", "en", true},     {"zh-Hant", "zh-TW", true},  // "H" (0x48) sorts before "T"
        {"EN", "en", false},                                 // read first: both are "en"
        {"pt-BR", "pt", false},
    };
    for (const Row& r : rows) {
        const auto a = parse_language_id(r.a);
        const auto b = parse_language_id(r.b);
        ASSERT_TRUE(a && b) << r.a << " " << r.b;
        EXPECT_EQ(tag_text_less(*a, *b), r.less) << r.a << " " << r.b;
    }
}

}  // namespace
}  // namespace moriv::app::i18n
