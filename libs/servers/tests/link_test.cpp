#include "moriv/servers/link.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace moriv::servers::link::landed {
namespace {

struct Case {
    const char* name;
    std::string text;
    std::optional<GameLink> link;  // none: refused with `refusal`
    Refusal refusal = Refusal::NotAWebAddress;
};

class LinkCases : public ::testing::TestWithParam<Case> {};

TEST_P(LinkCases, ParseGivesTheDownloadAddressOrTheReasonItRefuses) {
    const Case& c = GetParam();
    const auto got = parse(c.text);
    if (c.link) {
        ASSERT_TRUE(got) << c.text;
        EXPECT_EQ(*got, *c.link);
        return;
    }
    ASSERT_FALSE(got) << c.text << " gave " << got->record_address;
    EXPECT_EQ(got.error(), c.refusal);
}

const Case CASES[] = {
    {"https_with_port_query_and_fragment", "https://Example.org:8443/games/a.sgf?x=1#top",
     GameLink{"https://Example.org:8443/games/a.sgf?x=1", "example.org", "a.sgf"}},
    {"scheme_in_capitals", "HTTPS://example.org/g/7",
     GameLink{"https://example.org/g/7", "example.org", "7"}},
    {"host_alone", "https://example.org", GameLink{"https://example.org", "example.org", ""}},
    {"non_ascii_path_is_percent_encoded", "https://example.org/\xe6\xa3\x8b.sgf",
     GameLink{"https://example.org/%E6%A3%8B.sgf", "example.org", "\xe6\xa3\x8b.sgf"}},
    {"plain_http_on_loopback", "http://127.0.0.1:8080/g.sgf",
     GameLink{"http://127.0.0.1:8080/g.sgf", "127.0.0.1", "g.sgf"}},
    {"plain_http_on_localhost", "http://LocalHost/g.sgf",
     GameLink{"http://LocalHost/g.sgf", "localhost", "g.sgf"}},
    {"plain_http_on_ipv6_loopback", "http://[::1]:9/x", GameLink{"http://[::1]:9/x", "[::1]", "x"}},
    {"plain_http_elsewhere", "http://example.org/g.sgf", std::nullopt, Refusal::NotSecure},
    {"plain_http_to_a_name_starting_like_loopback", "http://127.0.0.1.example.org/g", std::nullopt,
     Refusal::NotSecure},
    {"file_transfer", "ftp://example.org/g.sgf", std::nullopt, Refusal::NotSecure},
    {"local_file", "file:///etc/passwd", std::nullopt, Refusal::NotSecure},
    {"user_name_before_the_host", "https://trusted.example@elsewhere.example/g", std::nullopt},
    {"no_scheme", "example.org/g.sgf", std::nullopt},
    {"starts_with_separator", "://example.org", std::nullopt},
    {"scheme_starting_with_a_digit", "1https://example.org", std::nullopt},
    {"no_host", "https:///g.sgf", std::nullopt},
    {"space_inside", "https://example.org/a b", std::nullopt},
    {"space_around", " https://example.org/a", std::nullopt},
    {"control_character", "https://example.org/a\x01", std::nullopt},
    {"empty_label", "https://example..org/", std::nullopt},
    {"port_out_of_range", "https://example.org:65536/", std::nullopt},
    {"empty_port", "https://example.org:/", std::nullopt},
    {"unclosed_ip_literal", "https://[::1/", std::nullopt},
    {"non_ascii_host", "https://\xe4\xbe\x8b.jp/", std::nullopt},
    {"hello", "hello", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Link, LinkCases, ::testing::ValuesIn(CASES), [](const auto& p) {
    return std::string(p.param.name);
});

TEST(Link, AnAddressIsShownWithoutItsUserInformation) {
    struct Shown {
        std::string_view address, shown;
    };

    for (const Shown& c : {
             Shown{"https://joe:secret@example.org/a.sgf", "https://example.org/a.sgf"},
             Shown{"https://joe@example.org", "https://example.org"},
             Shown{"http://a@b:pw@127.0.0.1:8080/g?x=1", "http://127.0.0.1:8080/g?x=1"},
             Shown{"ftp://u:p@example.org/", "ftp://example.org/"},
             Shown{"//joe:pw@example.org/x", "//example.org/x"},
             Shown{"joe:pw@example.org/x", "example.org/x"},
             // An "@" after the host belongs to the path, query or fragment and stays.
             Shown{"https://example.org/@joe?to=a@b#c@d", "https://example.org/@joe?to=a@b#c@d"},
             Shown{"https://example.org", "https://example.org"},
             Shown{"file:///etc/passwd", "file:///etc/passwd"},
             Shown{"hello", "hello"},
             Shown{"", ""},
         }) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(without_user_info(c.address), c.shown);
    }
}

}  // namespace
}  // namespace moriv::servers::link::landed
