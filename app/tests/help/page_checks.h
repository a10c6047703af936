#pragma once
// What the help pages' tests read of a built page: its blocks' kinds as letters, the sizes of its
// lists and its texts, shared by the chapters' page tables.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "help/book.h"
#include "help/search.h"
#include "input/keymap.h"

namespace moriv::app::help::page_checks {

// One letter per block kind, in the variant's order: Subheading, Paragraph, Steps (N), Bullets,
// Terms, CommandTable, Tip (I), Warning, Figure, CommandButtons (U), SeeAlso.
inline constexpr std::string_view KIND_LETTERS = "HPNBTCIWFUS";

inline std::string kinds_of(const HelpDoc& doc) {
    std::string out;
    for (const HelpBlock& b : doc.blocks)
        out += KIND_LETTERS[b.index()];
    return out;
}

// The number of items of every list block (steps, bullets, terms, commands, links), in order.
inline std::vector<std::size_t> list_sizes(const HelpDoc& doc) {
    std::vector<std::size_t> out;
    for (const HelpBlock& b : doc.blocks) {
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, block::Steps> || std::is_same_v<T, block::Bullets>)
                    out.push_back(v.items.size());
                else if constexpr (std::is_same_v<T, block::Terms>)
                    out.push_back(v.entries.size());
                else if constexpr (std::is_same_v<T, block::CommandTable> ||
                                   std::is_same_v<T, block::CommandButtons>)
                    out.push_back(v.commands.size());
                else if constexpr (std::is_same_v<T, block::SeeAlso>)
                    out.push_back(v.pages.size());
            },
            b);
    }
    return out;
}

// Every text of the page: the lead, each block's text, list item, term and explanation.
inline std::vector<std::string> texts_of(const HelpDoc& doc) {
    std::vector<std::string> out{doc.lead};
    for (const HelpBlock& b : doc.blocks) {
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (requires { v.text; })
                    out.push_back(v.text);
                else if constexpr (requires { v.items; })
                    out.insert(out.end(), v.items.begin(), v.items.end());
                else if constexpr (std::is_same_v<T, block::Terms>) {
                    for (const HelpTerm& t : v.entries) {
                        out.push_back(t.term);
                        out.push_back(t.description);
                    }
                }
            },
            b);
    }
    return out;
}

// The whole page as one text, each text on a line of its own.
inline std::string page_text(HelpPage page, const PageContext& ctx) {
    std::string out;
    for (const std::string& t : texts_of(build_page(page, ctx)))
        out += t + '\n';
    return out;
}

// A word that stands in a page's body and not in its title, and the page it must find.
struct BodyWord {
    const char* query;
    HelpPage page;
};

// Each word, searched in the index of every page (the KaTrain keys, and a build whose
// installer brings an engine and that downloads others, so the engine page is whole), lists
// its page with a snippet that holds the word; the page's title lacks it, so the body is what
// was searched.
inline void expect_body_words_find_their_pages(std::initializer_list<BodyWord> words) {
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const std::vector<search::HelpIndexEntry> index =
        search::build_index(all_pages(), {&km, false, {true, true}});
    for (const BodyWord& w : words) {
        SCOPED_TRACE(w.query);
        const std::vector<search::SearchHit> hits = search::search(index, w.query);
        const auto hit = std::ranges::find(hits, w.page, &search::SearchHit::page);
        ASSERT_NE(hit, hits.end());
        EXPECT_NE(search::lowercase_chars(hit->snippet).find(search::lowercase_chars(w.query)),
                  std::u32string::npos)
            << hit->snippet;
        EXPECT_EQ(
            search::lowercase_chars(page_title(w.page)).find(search::lowercase_chars(w.query)),
            std::u32string::npos);
    }
}

}  // namespace moriv::app::help::page_checks
