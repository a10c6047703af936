// What a pasted text is and where it goes: links by shape, whole records, the branches a
// paste adds (root-only properties dropped), the line an unclosed bracket is reported on,
// and the routing by where the paste was asked for.
#include "clipboard/paste.h"

#include <gtest/gtest.h>

#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

namespace moriv::app::clipboard {
namespace {

TEST(ClassifyPaste, LinksByShape) {
    struct Case {
        const char* name;
        const char* text;
        LinkKind kind;
        const char* link;
    };

    const Case cases[] = {
        {"https", "  https://online-go.com/game/123\n", LinkKind::Link,
         "https://online-go.com/game/123"},
        {"https_upper_scheme", "HTTPS://example.org/x", LinkKind::Link, "HTTPS://example.org/x"},
        {"plain_http_on_this_machine", "http://127.0.0.1:8080/g.sgf", LinkKind::Link,
         "http://127.0.0.1:8080/g.sgf"},
        {"plain_http_elsewhere_is_a_link_too", "HTTP://example.org/x", LinkKind::Link,
         "HTTP://example.org/x"},
        {"a_user_before_the_host_is_a_link_we_cannot_open", "https://joe@example.org/x",
         LinkKind::UnopenableLink, "https://joe@example.org/x"},
        {"ftp_is_a_link_we_cannot_open", "ftp://example.org/g.sgf", LinkKind::UnopenableLink,
         "ftp://example.org/g.sgf"},
        // Read as a browser reads it: the slashes before a host are skipped.
        {"https_with_a_third_slash", "https:///path", LinkKind::Link, "https:///path"},
        {"https_without_host", "https://?q=1", LinkKind::UnopenableLink, "https://?q=1"},
        {"space_inside", "https://example.org/a b", LinkKind::NotALink, ""},
        {"no_break_space_inside",
         "https://example.org/a\xc2\xa0"
         "b",
         LinkKind::NotALink, ""},
        {"no_scheme", "://example.org", LinkKind::NotALink, ""},
        {"nothing_after", "https://", LinkKind::NotALink, ""},
        {"scheme_starts_with_digit", "1http://example.org", LinkKind::NotALink, ""},
        {"scheme_with_bad_character", "ht_tp://example.org", LinkKind::NotALink, ""},
        {"no_separator", "(;GM[1])", LinkKind::NotALink, ""},
        {"ideographic_space_trimmed", "\xe3\x80\x80https://a.org/g\xe3\x80\x80", LinkKind::Link,
         "https://a.org/g"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PasteLink got = classify_paste(c.text);
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.text, c.link);
    }
}

TEST(LooksLikeSgf, WholeRecordsOnly) {
    EXPECT_TRUE(looks_like_sgf("(;GM[1];B[aa])"));
    EXPECT_TRUE(looks_like_sgf("(;SZ[9];B[aa])"));
    EXPECT_TRUE(looks_like_sgf("(;FF[4])"));
    EXPECT_FALSE(looks_like_sgf("(;B[aa];W[bb])"));
    EXPECT_FALSE(looks_like_sgf("(;C[a comment])"));
    EXPECT_FALSE(looks_like_sgf("hello"));
    EXPECT_FALSE(looks_like_sgf("(;GM[1]C[never closed"));
    // A record of another format is a whole record too.
    EXPECT_TRUE(looks_like_sgf("\\HS\n\\[GAMEBLACKNAME=a\\]\n\\HE\n\\GS\n2 1 0\n\\GE\n"));
}

std::vector<std::string> written(const std::vector<sgf::SgfNode>& branches) {
    std::vector<std::string> out;
    for (const sgf::SgfNode& b : branches)
        out.push_back(sgf::to_text(b));
    return out;
}

// The expected branches, each read and written the same way.
std::vector<std::string> written(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const std::string& t : texts) {
        auto parsed = sgf::parser::parse(t);
        out.push_back(parsed && !parsed->collection.empty()
                          ? sgf::to_text(parsed->collection.front())
                          : "unreadable: " + t);
    }
    return out;
}

TEST(ExtractSgf, GamesLoseTheirRootOnlyProperties) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> branches;
    };

    const Case cases[] = {
        // The root held only game information: its first move tops the branch.
        {"game_root_dropped",
         "(;GM[1]FF[4]SZ[19]PB[Black]PW[White]KM[6.5];B[pd];W[dp])",
         {"(;B[pd];W[dp])"}},
        // What else the root held (a comment, setup stones) stays with it.
        {"root_with_setup_kept", "(;GM[1]SZ[19]AB[dd]C[start];B[pd])", {"(;AB[dd]C[start];B[pd])"}},
        // Every property of the game's information goes, the time settings with the rest.
        {"every_game_property_dropped",
         "(;GM[1]FF[4]CA[UTF-8]AP[a:1]SZ[19]KM[6.5]HA[2]RU[Japanese]ST[2]BR[1d]BT[t]DT[2020-01-02]"
         "EV[e]GN[g]GC[c]PB[b]PW[w]RE[B+R]SO[s]WT[t]WR[2d]PC[p]AN[a]US[u]CP[c]RO[3]TM[600]"
         "OT[3x30 byo-yomi]C[start];B[pd])",
         {"(;C[start];B[pd])"}},
        // A root left empty gives each of its children as a branch.
        {"root_with_two_children", "(;SZ[19](;B[aa])(;B[bb]))", {"(;B[aa])", "(;B[bb])"}},
        // A node sequence without game information is one branch unchanged.
        {"plain_sequence", "(;B[aa];W[bb])", {"(;B[aa];W[bb])"}},
        {"two_games", "(;GM[1];B[aa])(;GM[1];B[bb])", {"(;B[aa])", "(;B[bb])"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto got = extract_sgf(c.text);
        ASSERT_TRUE(got);
        EXPECT_EQ(written(*got), written(c.branches));
    }
}

TEST(ExtractSgf, FailuresNameTheirKindAndLine) {
    const std::string unclosed = "(;B[aa]\n;W[bb]\n;B[cc]C[never closed\n)";
    auto got = extract_sgf(unclosed);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().kind, sgf::SgfErrorKind::UnterminatedValue);
    EXPECT_EQ(error_line(unclosed, got.error()), 3u);

    auto none = extract_sgf("just words");
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind, sgf::SgfErrorKind::NoGames);
    // A game whose root held only game information and nothing after it adds nothing.
    auto empty = extract_sgf("(;GM[1]SZ[19])");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().kind, sgf::SgfErrorKind::NoGames);
    // An offset past the end counts every line.
    EXPECT_EQ(error_line("a\nb", sgf::SgfError{sgf::SgfErrorKind::UnterminatedValue, 99}), 2u);
}

TEST(ChoosePasteRoute, ByIntentAndKeyBinding) {
    struct Case {
        const char* name;
        PasteIntent kind;
        bool v_pastes_branch;
        const char* text;
        Route route;
    };

    const char* game = "(;GM[1]SZ[19];B[pd])";
    const char* moves = "(;B[pd];W[dp])";
    const char* link = "https://example.org/game/1";
    const char* ftp = "ftp://example.org/g.sgf";
    const Case cases[] = {
        // The paste keys open whole records and links; plain moves are offered as a record too.
        {"keys_game", PasteIntent::None, false, game, Route::Record},
        {"keys_moves", PasteIntent::None, false, moves, Route::Record},
        {"keys_link", PasteIntent::None, false, link, Route::Link},
        {"keys_ftp", PasteIntent::None, false, ftp, Route::UnopenableLink},
        // V bound to paste_subtree: whatever is no whole record nor link is a branch.
        {"bound_moves", PasteIntent::None, true, moves, Route::Branch},
        {"bound_game", PasteIntent::None, true, game, Route::Record},
        {"bound_link", PasteIntent::None, true, link, Route::Link},
        // The menu's Paste Branch adds even a whole game as a branch.
        {"menu_game", PasteIntent::Menu, false, game, Route::Branch},
        {"menu_link", PasteIntent::Menu, false, link, Route::Branch},
        // Paste Branch from a key behaves like the bound paste keys.
        {"key_moves", PasteIntent::Key, false, moves, Route::Branch},
        {"key_game", PasteIntent::Key, false, game, Route::Record},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(choose_route(c.kind, c.v_pastes_branch, c.text), c.route);
    }
}

}  // namespace
}  // namespace moriv::app::clipboard
