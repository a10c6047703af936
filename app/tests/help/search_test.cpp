// The help search: terms, scores, snippets and the order of hits.
#include "help/search.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "help/examples/figures.h"
#include "i18n/i18n.h"
#include "input/keymap.h"

namespace moriv::app::help::search {
namespace {

std::u32string u(std::string_view s) {
    return to_chars(s);
}

TEST(HelpSearch, TitleWordsScore60AtAWordStartAnd40Inside) {
    const HelpIndexEntry e = make_entry(HelpPage::Ownership, "Ownership and dead stones", {});

    struct Case {
        const char* query;
        std::optional<std::uint32_t> score;
    };

    const Case cases[] = {
        {"Dead", 60},       {"wner", 40},      {"DEAD stones", 120},
        {"dead dead", 120}, {"dead cats", {}}, {"   ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const auto hit = score_entry(query_terms(c.query), e);
        if (!c.score) {
            EXPECT_FALSE(hit && !query_terms(c.query).empty());
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->score, *c.score);
        // Matched in the title only: no snippet.
        EXPECT_EQ(hit->snippet, "");
    }
}

TEST(HelpSearch, BodyOccurrencesAddAtMost30) {
    // Fifty occurrences, ten of them at word starts: 50 + 3 × 10 = 80, capped at 30.
    std::string body;
    for (int i = 0; i < 10; ++i)
        body += " ko kokokoko";
    const HelpIndexEntry e = make_entry(HelpPage::Variations, "Variations", {body});
    const auto hit = score_entry(query_terms("ko"), e);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->score, 30u);
    // Few occurrences: n + 3w exactly ("ko" twice, one at a word start: 2 + 3).
    const HelpIndexEntry f = make_entry(HelpPage::Variations, "Variations", {"a ko xko"});
    EXPECT_EQ(score_entry(query_terms("ko"), f)->score, 5u);
}

TEST(HelpSearch, SnippetsAreCutAroundTheFirstMatchWithinItsLine) {
    std::string line(200, 'x');
    auto at = [&](std::size_t pos) {
        std::string s = line;
        s.replace(pos, 4, " ko ");
        return s;
    };
    {
        // Ten characters in: no leading mark, 106 characters from the line's start and "…".
        const auto e = make_entry(HelpPage::Find, "Find", {"first line", at(9)});
        const auto hit = score_entry(query_terms("ko"), e);
        ASSERT_TRUE(hit);
        const std::u32string s = u(hit->snippet);
        EXPECT_EQ(s.size(), 106u + 1u);
        EXPECT_NE(s.front(), U'\u2026');
        EXPECT_EQ(s.back(), U'\u2026');
    }
    {
        const auto e = make_entry(HelpPage::Find, "Find", {at(99)});
        const auto hit = score_entry(query_terms("ko"), e);
        ASSERT_TRUE(hit);
        const std::u32string s = u(hit->snippet);
        EXPECT_EQ(s.front(), U'\u2026');
        EXPECT_EQ(s.back(), U'\u2026');
        // From 48 before the match to 96 after it.
        EXPECT_EQ(s.size(), 1u + 144u + 1u);
    }
}

TEST(HelpSearch, EveryTermMustOccurAndEqualScoresKeepBookOrder) {
    const std::vector<HelpIndexEntry> entries = {
        make_entry(HelpPage::Welcome, "Welcome", {"stones and ko"}),
        make_entry(HelpPage::Playing, "Playing", {"stones only"}),
        make_entry(HelpPage::Scoring, "Scoring", {"ko and stones"}),
    };
    const auto hits = search(entries, "Stones KO");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].page, HelpPage::Welcome);
    EXPECT_EQ(hits[1].page, HelpPage::Scoring);
    EXPECT_EQ(hits[0].score, hits[1].score);
    EXPECT_TRUE(search(entries, "").empty());
    EXPECT_TRUE(search(entries, " \t ").empty());
}

TEST(HelpSearch, MarkupIsDroppedButWhatItEnclosesIsFound) {
    HelpDoc doc;
    doc.lead = "Press \uE000Ctrl+S\uE001 to save, or \uE002File \u203a Save\uE003.";
    const auto texts = doc_texts(doc, PageContext{});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Press Ctrl+S to save, or File \u203a Save.");
    const auto e = make_entry(HelpPage::Saving, "Saving", texts);
    const auto hit = score_entry(query_terms("ctrl+s"), e);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->snippet.find("\uE000"), std::string::npos);
    EXPECT_NE(hit->snippet.find("Ctrl+S"), std::string::npos);
}

TEST(HelpSearch, ACommandsCurrentChordFindsThePagesThatListIt) {
    namespace km = input::keymap;
    km::Keymap keys = km::keymap_for(km::KeyPreset::Katrain, {});
    HelpDoc doc;
    doc.blocks.push_back(block::CommandTable{{input::actions::Action::Undo}});
    auto entry = [&] {
        return make_entry(HelpPage::UndoRedo, "Undo and redo", doc_texts(doc, {&keys, false}));
    };
    EXPECT_FALSE(score_entry(query_terms("f12"), entry()));
    keys.bindings.push_back({*km::parse_shortcut("F12"), input::actions::Action::Undo});
    EXPECT_TRUE(score_entry(query_terms("f12"), entry()));
}

TEST(HelpSearch, LowerCasingKeepsOneCharacterForEach) {
    // "İ" lower-cases to "i" and a combining dot: only the "i" is kept.
    EXPECT_EQ(lowercase_chars("\u0130STANBUL"), u("istanbul"));
    EXPECT_EQ(lowercase_chars("ÄÖÜ ẞ"), u("äöü ß"));
    EXPECT_EQ(find_all(u("aa"), u("aaa")).size(), 2u);
    EXPECT_TRUE(find_all(u("aaaa"), u("aaa")).empty());
    EXPECT_TRUE(starts_word(u("a-b"), 2));
    EXPECT_FALSE(starts_word(u("ab"), 1));
    EXPECT_FALSE(starts_word(u("9b"), 1));
}

// The rule, taken from ICU's full lower-case mapping of each character alone (the first
// character of what it answers), against the look-up the index makes. Every character of the
// first two planes; past them no character has a lower-case form.
TEST(HelpSearch, LowerCasingAgreesWithTheFullMappingOfEveryCharacter) {
    std::size_t wrong = 0;
    for (char32_t c = 0; c < 0x20000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        UChar src[2];
        std::int32_t n = 0;
        [[maybe_unused]] UBool error = false;
        U16_APPEND(src, n, 2, static_cast<UChar32>(c), error);
        UChar dst[8];
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t len = u_strToLower(dst, 8, src, n, "", &status);
        ASSERT_TRUE(U_SUCCESS(status) && len > 0) << static_cast<std::uint32_t>(c);
        UChar32 first = 0;
        std::int32_t i = 0;
        U16_NEXT(dst, i, len, first);
        if (lowercase_char(c) != static_cast<char32_t>(first) && ++wrong <= 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
    EXPECT_EQ(wrong, 0u);
}

TEST(HelpSearch, TheWholeBookIsIndexedWithItsTitles) {
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const auto entries = build_index(all_pages(), {&km, false});
    ASSERT_EQ(entries.size(), PAGE_COUNT);
    const auto hits = search(entries, "dead");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().page, HelpPage::Ownership);
    // A word starting the title counts 60, the page's own mentions of it at most 30 more.
    EXPECT_GT(hits.front().score, 60u);
    EXPECT_LE(hits.front().score, 90u);
}

TEST(HelpSearch, AFiguresCaptionsAreSearchedWithItsPage) {
    i18n::set_locales({"en"});
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    // In place of the figure block, in the figure's own order, the menu names of its commands.
    HelpDoc doc;
    doc.blocks.push_back(block::Paragraph{"before"});
    doc.blocks.push_back(block::Figure{{static_cast<std::uint8_t>(examples::Family::Navigate), 0}});
    doc.blocks.push_back(block::Paragraph{"after"});
    const std::vector<std::string> texts = doc_texts(doc, {&km, false});
    ASSERT_EQ(texts.size(), 1u + 1 + 7 + 1);
    EXPECT_EQ(texts[1], "before");
    EXPECT_EQ(texts[2], "Next Move steps forward one move.");
    EXPECT_EQ(texts.back(), "after");
    // The whole book: words found only in a caption lead to the page that shows the figure.
    const auto entries = build_index(all_pages(), {&km, false});
    const auto autoplay = std::find_if(entries.begin(), entries.end(),
                                       [](const auto& e) { return e.page == HelpPage::Autoplay; });
    ASSERT_NE(autoplay, entries.end());
    EXPECT_NE(to_utf8(autoplay->body).find("Any key or click that moves the board stops it."),
              std::string::npos);
    const auto ring = search(entries, "latest result added visits");
    ASSERT_FALSE(ring.empty());
    EXPECT_EQ(ring.front().page, HelpPage::Candidates);
}

}  // namespace
}  // namespace moriv::app::help::search
