/*
 * Checks the URL reader and the helpers that work on what it has read. One table goes through a
 * single parameterized test: each row gives an input and either its normal form with its origin or
 * the text of the fault. The normal form matters because hosts and addresses are compared later:
 * different spellings of one address must come out the same. The remaining tests cover path
 * segments, form pairs and the question of whether two URLs belong to one site.
 */
#include "moriv/servers/url.h"

#include <string>

#include <gtest/gtest.h>

namespace moriv::servers::url {
namespace {

// A row is read in one of two ways, and a null `href` decides which.
struct UrlCase {
    const char* name;
    const char* input;
    const char* href;   // nullptr: refused with `fault`
    const char* fault;  // the fault text, or what origin() gives for an accepted one
};

// Holds no state. It only ties the rows of the table to the test, so that each row runs and is
// reported as a test of its own.
class UrlCases : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlCases, ReadsAsABrowserDoes) {
    const UrlCase& c = GetParam();
    const auto got = parse(c.input);
    if (c.href == nullptr) {
        // The streamed message is evaluated only when the check fails, so the URL is not touched
        // on a Result that holds an error.
        ASSERT_FALSE(got) << c.input << " gave " << href(*got);
        EXPECT_EQ(got.error(), c.fault);
        return;
    }
    ASSERT_TRUE(got) << c.input << ": " << got.error();
    EXPECT_EQ(href(*got), c.href);
    EXPECT_EQ(origin(*got), c.fault);
    // What comes out reads back as itself.
    const auto again = parse(href(*got));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *got);
}

const UrlCase URL_CASES[] = {
    {"lower_case_scheme_and_host", "HTTPS://Example.ORG/A", "https://example.org/A",
     "https://example.org"},
    {"default_port_dropped", "https://h.example:443/x", "https://h.example/x", "https://h.example"},
    {"http_default_port", "http://h.example:0080/", "http://h.example/", "http://h.example"},
    {"other_port_kept", "http://h.example:8080", "http://h.example:8080/", "http://h.example:8080"},
    {"empty_port_is_none", "https://h.example:/x", "https://h.example/x", "https://h.example"},
    {"dot_segments", "https://h/a/./b/../c/.", "https://h/a/c/", "https://h"},
    {"encoded_dot_segments", "https://h/a/%2e/b/%2E%2e/.%2e/c", "https://h/c", "https://h"},
    {"double_dot_at_end", "https://h/a/b/..", "https://h/a/", "https://h"},
    {"backslashes_are_slashes", "https:\\\\h\\a\\b", "https://h/a/b", "https://h"},
    {"missing_slashes", "https:h.example/x", "https://h.example/x", "https://h.example"},
    {"extra_slashes", "https:////h.example/x", "https://h.example/x", "https://h.example"},
    {"trimmed_and_tabs_removed", " \x01https://h.ex\tample/a\nb \x1f", "https://h.example/ab",
     "https://h.example"},
    {"path_encode_set", "https://h/a b\"<>`{}%41", "https://h/a%20b%22%3C%3E%60%7B%7D%41",
     "https://h"},
    {"non_ascii_path_and_query", "https://h/\xe6\xa3\x8b?q=\xc3\xa9 '",
     "https://h/%E6%A3%8B?q=%C3%A9%20%27", "https://h"},
    {"invalid_utf8_becomes_replacement", "https://h/\xff", "https://h/%EF%BF%BD", "https://h"},
    {"fragment_kept", "https://h/a?b#c d", "https://h/a?b#c%20d", "https://h"},
    {"query_without_path", "https://h?x=1", "https://h/?x=1", "https://h"},
    {"idna",
     "https://B\xc3\xbc"
     "cher.example/",
     "https://xn--bcher-kva.example/", "https://xn--bcher-kva.example"},
    {"fullwidth_dot_and_capitals", "https://EXAMPLE\xef\xbc\x8eorg/", "https://example.org/",
     "https://example.org"},
    {"percent_encoded_host", "https://%65xample.org/", "https://example.org/",
     "https://example.org"},
    {"ipv4_forms", "http://0x7f.1/", "http://127.0.0.1/", "http://127.0.0.1"},
    {"ipv4_one_number", "http://2130706433/", "http://127.0.0.1/", "http://127.0.0.1"},
    {"ipv4_octal", "http://0177.0.0.01/", "http://127.0.0.1/", "http://127.0.0.1"},
    {"ipv6_compressed", "http://[0:0:0:0:0:0:0:1]:9/", "http://[::1]:9/", "http://[::1]:9"},
    {"ipv6_longest_run", "http://[1:0:0:2:0:0:0:3]/", "http://[1:0:0:2::3]/",
     "http://[1:0:0:2::3]"},
    {"ipv6_with_ipv4", "http://[::ffff:192.168.0.1]/", "http://[::ffff:c0a8:1]/",
     "http://[::ffff:c0a8:1]"},
    {"user_info_encoded", "https://a b:p@ss@h/", "https://a%20b:p%40ss@h/", "https://h"},
    {"other_scheme_read_to_its_scheme", "ftp://x/y", "ftp://x/y", "null"},
    {"file_scheme", "file:///C:/x.sgf", "file:///C:/x.sgf", "null"},

    {"no_scheme", "example.org/a", nullptr, "relative URL without a base"},
    {"scheme_with_a_digit_first", "1http://h/", nullptr, "relative URL without a base"},
    {"empty", "", nullptr, "relative URL without a base"},
    {"space_in_host", "https://a b/", nullptr, "invalid domain character"},
    {"forbidden_host_character", "https://a<b/", nullptr, "invalid domain character"},
    {"percent_in_host", "https://a%zz/", nullptr, "invalid domain character"},
    {"encoded_nul_in_host", "https://a%00b/", nullptr, "invalid domain character"},
    {"port_not_digits", "https://h:8x/", nullptr, "invalid port number"},
    {"port_too_large", "https://h:65536/", nullptr, "invalid port number"},
    {"port_very_long", "https://h:000000000000000000000000080000/", nullptr, "invalid port number"},
    {"empty_host", "https://:443/", nullptr, "empty host"},
    {"nothing_after_slashes", "https://", nullptr, "empty host"},
    {"credentials_without_host", "https://user@/", nullptr, "invalid credentials"},
    {"ipv4_out_of_range", "http://1.2.3.256/", nullptr, "invalid IPv4 address"},
    {"ipv4_too_many_parts", "http://1.2.3.4.5/", nullptr, "invalid IPv4 address"},
    {"last_label_a_bad_number", "http://a.09/", nullptr, "invalid IPv4 address"},
    {"ipv6_unclosed", "http://[::1/", nullptr, "invalid IPv6 address"},
    {"ipv6_two_compressions", "http://[1::2::3]/", nullptr, "invalid IPv6 address"},
    {"ipv6_too_many_pieces", "http://[1:2:3:4:5:6:7:8:9]/", nullptr, "invalid IPv6 address"},
    {"ipv6_bad_ipv4_tail", "http://[::1.2.3]/", nullptr, "invalid IPv6 address"},
    {"bad_international_name", "https://xn--a.example/", nullptr,
     "invalid international domain name"},
};

// GoogleTest takes only letters, digits and underscores in these names and wants them unique,
// which binds the `name` field of a new row.
INSTANTIATE_TEST_SUITE_P(Url, UrlCases, ::testing::ValuesIn(URL_CASES), [](const auto& param_info) {
    return std::string(param_info.param.name);
});

TEST(Url, SegmentsAndFormPairs) {
    const auto u = parse("https://h/a/b%20c/");
    ASSERT_TRUE(u);
    // Segments stay percent-encoded, so an encoded slash could not be mistaken for a separator.
    // The slash at the end gives a last, empty segment.
    EXPECT_EQ(segments(*u), (std::vector<std::string_view>{"a", "b%20c", ""}));
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The empty piece between && is skipped, and a name without "=" gets an empty value. Names are
    // decoded too, so g%69d is a second "gid", and both are kept in their order. A plus sign means
    // a space.
    EXPECT_EQ(form_pairs("gid=5&&move=3&g%69d=x+y&flag"),
              (Pairs{{"gid", "5"}, {"move", "3"}, {"gid", "x y"}, {"flag", ""}}));
    // %41 is decoded to A, while %zz and the cut-off %4 are no valid escapes and stay as they are.
    EXPECT_EQ(percent_decode("%41%zz%4"), "A%zz%4");
}

TEST(Url, SameSiteIsTheHostOrItsLastTwoLabels) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };

    const Case cases[] = {
        {"https://h5.foxwq.com/x", "https://www.foxwq.com/y", true},
        {"https://foxwq.com/x", "https://newframe.foxwq.com:8443/y", true},
        {"http://127.0.0.1:80/x", "http://127.0.0.1:81/y", true},
        {"https://h5.foxwq.com/x", "https://foxwq.com.evil.example/y", false},
        {"https://yikeweiqi.com/x", "https://evil-yikeweiqi.com/y", false},
        {"http://127.0.0.1/x", "http://localhost/y", false},
        {"http://127.0.0.1/x", "http://10.0.0.1/y", false},
        {"http://1.0.0.127/x", "http://2.0.0.127/y", false},
        {"http://[::1]/x", "http://[::2]/y", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " ~ " + c.b);
        EXPECT_EQ(same_site(parse(c.a).value(), parse(c.b).value()), c.same);
        // Asked the other way round as well, as the answer must not depend on which URL comes
        // first.
        EXPECT_EQ(same_site(parse(c.b).value(), parse(c.a).value()), c.same);
    }
}

}  // namespace
}  // namespace moriv::servers::url
