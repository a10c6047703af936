#include "command_line.h"

#include <gtest/gtest.h>

namespace moriv::app::command_line {
namespace {

ParseOutcome parse(std::vector<std::string> args, Environment env = {}) {
    return parse_args(env, args);
}

ParsedArgs values(std::vector<std::string> args, Environment env = {}) {
    auto out = parse(std::move(args), std::move(env));
    EXPECT_TRUE(std::holds_alternative<ParsedArgs>(out));
    if (auto* p = std::get_if<ParsedArgs>(&out))
        return *p;
    return {};
}

TEST(CommandLine, HelpVersionAndUnknownOptionEndTheReading) {
    EXPECT_TRUE(std::holds_alternative<Help>(parse({"-h"})));
    EXPECT_TRUE(std::holds_alternative<Help>(parse({"a.sgf", "--help", "--bogus"})));
    EXPECT_TRUE(std::holds_alternative<Version>(parse({"--version", "--bogus"})));
    EXPECT_TRUE(std::holds_alternative<Version>(parse({"-V"})));
    EXPECT_EQ(std::get<UnknownOption>(parse({"-v"})).argument, "-v");
    EXPECT_EQ(std::get<UnknownOption>(parse({"--bogus", "--help"})).argument, "--bogus");
    EXPECT_EQ(std::get<UnknownOption>(parse({"-"})).argument, "-");
    EXPECT_EQ(std::get<UnknownOption>(parse({"-psnX"})).argument, "-psnX");
}

TEST(CommandLine, PositionalArgumentsLastOneWins) {
    auto p = values({"a.sgf", "b.sgf"});
    EXPECT_EQ(p.file, std::filesystem::path("b.sgf"));
    p = values({"a.sgf", "HTTPS://example.com/g"});
    EXPECT_FALSE(p.file);
    EXPECT_EQ(p.link, "HTTPS://example.com/g");
    p = values({"https"});
    EXPECT_EQ(p.file, std::filesystem::path("https"));
    p = values({"--", "-x.sgf"});
    EXPECT_EQ(p.file, std::filesystem::path("-x.sgf"));
    p = values({""});
    EXPECT_EQ(p.file, std::filesystem::path(""));
    p = values({"-psn_0_123", "c.sgf"});
    EXPECT_EQ(p.file, std::filesystem::path("c.sgf"));
}

TEST(CommandLine, MoveNumbers) {
    struct Case {
        const char* text;
        std::optional<std::uint32_t> move;
    };

    for (const Case& c : {Case{"12", 12u}, Case{"+12", 12u}, Case{"4294967295", 4294967295u},
                          Case{"4294967296", std::nullopt}, Case{"-3", std::nullopt},
                          Case{"abc", std::nullopt}, Case{"--help", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(values({"--move", c.text}).move, c.move);
    }
    EXPECT_FALSE(values({"--move"}).move);
}

TEST(CommandLine, DataFolderAndLocaleFromOptionOrEnvironment) {
    Environment env{std::string("/env/data"), std::string("de"), std::nullopt, std::nullopt};
    auto p = values({}, env);
    EXPECT_EQ(p.data_dir, std::filesystem::path("/env/data"));
    EXPECT_EQ(p.locale, "de");
    p = values({"--data-dir", "/opt/d", "--locale", "ko"}, env);
    EXPECT_EQ(p.data_dir, std::filesystem::path("/opt/d"));
    EXPECT_EQ(p.locale, "ko");
    // A value missing at the end drops the environment's value too.
    p = values({"--locale"}, env);
    EXPECT_FALSE(p.locale);
    p = values({"--data-dir"}, env);
    EXPECT_FALSE(p.data_dir);
    p = values({"--new-instance", "--clear-settings"});
    EXPECT_TRUE(p.flags.new_instance);
    EXPECT_TRUE(p.flags.clear_settings);
}

TEST(CommandLine, Texts) {
    EXPECT_EQ(unknown_option_text("--x"),
              "moriv: unknown option --x\nTry 'moriv --help' for the options.\n");
    const std::string usage = usage_text();
    EXPECT_EQ(usage.substr(0, 38), "Usage: moriv [OPTIONS] [FILE | URL]\n\nO");
    EXPECT_EQ(usage.back(), '\n');
    EXPECT_NE(usage.find("\n      --data-dir <DIR>     keep settings, engines and caches in DIR\n"),
              std::string::npos);
    EXPECT_EQ(version_line(), "Moriv.AI 0.6.2\n");
}

TEST(CommandLine, RelativeFileBecomesAbsolute) {
    const auto abs = absolute_file("x/../a.sgf");
    EXPECT_TRUE(abs.is_absolute());
    EXPECT_EQ(abs.filename(), "a.sgf");
    EXPECT_EQ(abs.parent_path(), std::filesystem::current_path());
}

}  // namespace
}  // namespace moriv::app::command_line
