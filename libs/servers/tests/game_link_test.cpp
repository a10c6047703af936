#include "moriv/servers/game_link.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace moriv::servers::link {
namespace {

struct GameLinkCase {
    const char* name;
    std::string text;
    std::optional<GameLink> link;  // none: refused as Malformed with `fault`
    std::string fault = {};
};

class GameLinkCases : public ::testing::TestWithParam<GameLinkCase> {};

TEST_P(GameLinkCases, ParseNamesTheRecordOrSaysWhatIsWrong) {
    const GameLinkCase& c = GetParam();
    const auto got = parse(c.text);
    if (c.link) {
        ASSERT_TRUE(got) << c.text << ": " << display(got.error());
        EXPECT_EQ(got->url, c.link->url);
        EXPECT_EQ(got->site, c.link->site);
        EXPECT_EQ(got->file_name, c.link->file_name);
        // The record address is a link of its own that leads to itself.
        const auto again = parse(got->url);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->url, got->url);
        return;
    }
    ASSERT_FALSE(got) << c.text << " gave " << got->url;
    EXPECT_EQ(got.error(), Error(error::Malformed{c.fault}));
}

const std::string Z = "https://kelvara.com";

const GameLinkCase GAME_LINK_CASES[] = {
    {"zorv_game_without_scheme", "kelvara.com/game/123",
     GameLink{Z + "/api/v1/games/123/sgf", "Kelvara", "zorv-123.sgf"}},
    {"zorv_game_view", "https://kelvara.com/game/view/123",
     GameLink{Z + "/api/v1/games/123/sgf", "Kelvara", "zorv-123.sgf"}},
    {"zorv_game_trailing_slash", "https://kelvara.com/game/123/",
     GameLink{Z + "/api/v1/games/123/sgf", "Kelvara", "zorv-123.sgf"}},
    {"zorv_game_with_title_query_fragment", "https://kelvara.com/game/0123/some-title?x#y",
     GameLink{Z + "/api/v1/games/0123/sgf", "Kelvara", "zorv-0123.sgf"}},
    {"zorv_demo", "https://kelvara.com/demo/77",
     GameLink{Z + "/api/v1/reviews/77/sgf", "Kelvara", "zorv-review-77.sgf"}},
    {"zorv_review", "https://kelvara.com/review/view/8",
     GameLink{Z + "/api/v1/reviews/8/sgf", "Kelvara", "zorv-review-8.sgf"}},
    {"zorv_keeps_http_subdomain_and_port", "http://Sub.Kelvara.com:8080/game/5",
     GameLink{"http://sub.kelvara.com:8080/api/v1/games/5/sgf", "Kelvara", "zorv-5.sgf"}},
    {"zorv_view_alone_is_no_id", "https://kelvara.com/game/view",
     GameLink{Z + "/game/view", "Kelvara", "view"}},
    {"zorv_id_not_digits", "https://kelvara.com/game/12a",
     GameLink{Z + "/game/12a", "Kelvara", "12a"}},
    {"zorv_case_sensitive_segment", "https://kelvara.com/Game/12",
     GameLink{Z + "/Game/12", "Kelvara", "12"}},
    {"zorv_encoded_dots_leave_the_game_path", "https://kelvara.com/game/%2e%2e/12",
     GameLink{Z + "/12", "Kelvara", "12"}},
    {"not_zorv_without_dot", "https://notkelvara.com/game/1",
     GameLink{"https://notkelvara.com/game/1", "notkelvara.com", "1"}},
    {"dgs_game", "https://www.dragongoserver.net/game.php?gid=5&move=3",
     GameLink{"https://www.dragongoserver.net/sgf.php?gid=5", "Dragon Go Server", "dgs-5.sgf"}},
    {"dgs_first_gid_counts", "https://dragongoserver.net/sgf.php?gid=7&gid=8",
     GameLink{"https://dragongoserver.net/sgf.php?gid=7", "Dragon Go Server", "dgs-7.sgf"}},
    {"dgs_gid_not_digits", "https://dragongoserver.net/game.php?gid=7x",
     GameLink{"https://dragongoserver.net/game.php?gid=7x", "dragongoserver.net", "game.php"}},
    {"dgs_two_segments", "https://dragongoserver.net/a/game.php?gid=7",
     GameLink{"https://dragongoserver.net/a/game.php?gid=7", "dragongoserver.net", "game.php"}},
    {"github_file", "https://github.com/owner/repo/blob/main/dir/game.sgf",
     GameLink{"https://github.com/owner/repo/raw/main/dir/game.sgf", "GitHub", "game.sgf"}},
    {"github_www", "https://www.github.com/o/r/blob/m/g.sgf",
     GameLink{"https://www.github.com/o/r/raw/m/g.sgf", "GitHub", "g.sgf"}},
    {"github_blob_alone", "https://github.com/owner/repo/blob",
     GameLink{"https://github.com/owner/repo/raw/", "GitHub", "blob"}},
    {"github_other_subdomain", "https://api.github.com/o/r/blob/m/g.sgf",
     GameLink{"https://api.github.com/o/r/blob/m/g.sgf", "api.github.com", "g.sgf"}},
    {"gist", "https://gist.github.com/someone/abc123",
     GameLink{"https://gist.github.com/someone/abc123/raw", "GitHub", ""}},
    {"gist_third_segment", "https://gist.github.com/someone/abc123/x",
     GameLink{"https://gist.github.com/someone/abc123/x", "gist.github.com", "x"}},
    {"other_site_with_white_space", "\xe3\x80\x80 https://example.org/a%20b.sgf?x=1#t\xc2\xa0",
     GameLink{"https://example.org/a%20b.sgf?x=1#t", "example.org", "a%20b.sgf"}},
    {"other_site_trailing_slash", "https://example.org/games/",
     GameLink{"https://example.org/games/", "example.org", ""}},
    {"plain_http_is_a_link", "http://example.org/g.sgf",
     GameLink{"http://example.org/g.sgf", "example.org", "g.sgf"}},

    {"ftp", "ftp://x/y", std::nullopt, "not a web address: ftp"},
    {"file", "file:///C:/x.sgf", std::nullopt, "not a web address: file"},
    {"two_words", "two words", std::nullopt, "invalid domain character"},
    {"bad_port", "https://example.org:99999/", std::nullopt, "invalid port number"},
    {"user_before_host", "https://trusted.example@elsewhere.example/g", std::nullopt,
     "url names a user or a password"},
    {"empty", "  ", std::nullopt, "empty host"},
    {"one_word", "hello", std::nullopt, "not a web address: no scheme and no domain"},
    {"one_word_and_a_path", "hello/g.sgf", std::nullopt,
     "not a web address: no scheme and no domain"},
    {"one_word_with_its_scheme", "https://hello/g.sgf",
     GameLink{"https://hello/g.sgf", "hello", "g.sgf"}},
    {"this_machine_without_scheme", "localhost:8080/g.sgf",
     GameLink{"https://localhost:8080/g.sgf", "localhost", "g.sgf"}},
};

INSTANTIATE_TEST_SUITE_P(Link,
                         GameLinkCases,
                         ::testing::ValuesIn(GAME_LINK_CASES),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Link, DgsLinkAndStandardOrigins) {
    EXPECT_EQ(dgs_link("https://www.dragongoserver.net", "0042"),
              (GameLink{"https://www.dragongoserver.net/sgf.php?gid=0042", "Dragon Go Server",
                        "dgs-0042.sgf"}));
    const Origins o = Origins::standard();
    for (const std::string* origin :
         {&o.zorv, &o.fox_users, &o.fox_games, &o.tencent_games, &o.tencent_records, &o.kgs_web,
          &o.kgs_files, &o.yike, &o.dgs, &o.github, &o.gist}) {
        SCOPED_TRACE(*origin);
        const auto u = url::parse(*origin);
        ASSERT_TRUE(u);
        EXPECT_EQ(u->scheme, "https");
        EXPECT_EQ(url::origin(*u), *origin);
    }
    EXPECT_EQ(without_user_info("https://joe:secret@example.org/a@b"), "https://example.org/a@b");
}

}  // namespace
}  // namespace moriv::servers::link

namespace moriv::servers {
namespace {

TEST(Origins, OverridesChangeOnlyTheNamedOriginsAndRefuseAnyFault) {
    const Origins standard = Origins::standard();
    const auto none = Origins::with_overrides(standard, " ; \n");
    ASSERT_TRUE(none) << none.error();
    EXPECT_EQ(*none, standard);

    const auto local = Origins::with_overrides(
        standard,
        "zorv=http://127.0.0.1:8080/; kgs_web=HTTP://[::1]:9000\tyike=https://LOCALHOST:443");
    ASSERT_TRUE(local) << local.error();
    Origins want = standard;
    want.zorv = "http://127.0.0.1:8080";
    want.kgs_web = "http://[::1]:9000";
    want.yike = "https://localhost";
    EXPECT_EQ(*local, want);

    // A site's stand-in on this machine reads that site's game pages, and its other
    // addresses and the site's own hosts stay as they were.
    const auto sites = Origins::with_overrides(
        standard,
        "zorv=http://127.0.0.1:81 dgs=http://127.0.0.1:82 github=http://127.0.0.1:83 "
        "gist=http://127.0.0.1:84");
    ASSERT_TRUE(sites) << sites.error();

    struct Case {
        const char* text;
        link::GameLink link;
    };

    const Case cases[] = {
        {"http://127.0.0.1:81/game/7",
         {"http://127.0.0.1:81/api/v1/games/7/sgf", "Kelvara", "zorv-7.sgf"}},
        {"http://127.0.0.1:81/players/7", {"http://127.0.0.1:81/players/7", "Kelvara", "7"}},
        {"http://127.0.0.1:82/game.php?gid=5",
         {"http://127.0.0.1:82/sgf.php?gid=5", "Dragon Go Server", "dgs-5.sgf"}},
        {"http://127.0.0.1:83/o/r/blob/main/a.sgf",
         {"http://127.0.0.1:83/o/r/raw/main/a.sgf", "GitHub", "a.sgf"}},
        {"http://127.0.0.1:84/o/abc", {"http://127.0.0.1:84/o/abc/raw", "GitHub", ""}},
        // Another port of the same host is no stand-in.
        {"http://127.0.0.1:85/game/7", {"http://127.0.0.1:85/game/7", "127.0.0.1", "7"}},
        {"https://kelvara.com/game/7",
         {"https://kelvara.com/api/v1/games/7/sgf", "Kelvara", "zorv-7.sgf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = link::parse(c.text, *sites);
        ASSERT_TRUE(got) << display(got.error());
        EXPECT_EQ(*got, c.link);
    }

    const char* refused[] = {
        "zorv",                               // no "="
        "ogs=http://127.0.0.1",               // no such origin
        "zorv=ftp://127.0.0.1",               // not the web
        "zorv=http://127.0.0.1/api",          // a path
        "zorv=http://127.0.0.1/?a=1",         // a query
        "zorv=http://127.0.0.1/#top",         // a fragment
        "zorv=http://joe:pw@127.0.0.1",       // a user and a password
        "zorv=http://127.0.0.1:99999",        // no port
        "zorv=http://127.0.0.1 fox_users=x",  // one bad member fails the whole text
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        const auto got = Origins::with_overrides(standard, text);
        ASSERT_FALSE(got);
        EXPECT_FALSE(got.error().empty());
    }
}

}  // namespace
}  // namespace moriv::servers
