// Classifying the output lines of KataGo's contribute mode.
#include "moriv/engine/contribute_line.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::engine::contribute {
namespace {

using namespace line;

// A valid record line of the smallest shape.
const std::string RECORD =
    R"({"gameId":"g7","blackPlayer":"b","whitePlayer":"w","boardXSize":9,"boardYSize":9,)"
    R"("rules":{"komi":7,"ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":false,)"
    R"("hasButton":false,"whiteHandicapBonus":"0"},"initialPlayer":"B","moves":[["B","E5"]],)"
    R"("turnNumber":0,"move":["B","E5"],"rootInfo":{"visits":3,"winrate":0.5,"scoreLead":0}})";

// Ends in a colon and a space, which is what separates the stamp from the message; the colons
// inside the time have no space after them.
constexpr std::string_view TS = "2026-12-19 12:00:00+0000: ";

std::string stamped(std::string_view text) {
    return std::string(TS) + std::string(text);
}

// One line or more for every kind of result, including the places where two rules could claim the
// same line.
TEST(ContributeLines, EachKindOfLineIsRecognised) {
    struct Case {
        std::string line;
        // The complete value is compared, fields included, so a row also fixes how names, counts
        // and flags are taken from the text.
        ContributeLine expected;
    };

    // A finished game is named after its file without the last ending, with either slash as
    // separator: "C:\b\x.y.sgf" gives "x.y", and ".hidden" stays whole. The flag is set only when
    // the line also mentions training data. Among server errors, 401 means a refused login
    // whatever the text says, unless it asks to verify the email; other codes count as refused
    // when the text speaks of the username or credentials, in any case. A closing "Did you verify"
    // hint is cut from the message, but only with that capital letter.
    Case cases[] = {
        {stamped("Attempting to connect to server"), Phase{ContributePhase::Connecting}},
        {stamped("Running tiny net to sanity-check that the GPU is working"),
         Phase{ContributePhase::CheckingGpu}},
        {stamped("Testing loaded net"), Phase{ContributePhase::TestingModel}},
        {stamped("Signal to stop (e.g. ctrl-c) detected, cleaning up gracefully"),
         Phase{ContributePhase::Stopping}},
        {stamped("Starting game 3 (training) (kata1-b18)"), GameStarted{false}},
        {stamped("Starting game 4 (rating) (kata1-b18)"), GameStarted{true}},
        {stamped("Finished game 4 (rating), uploaded sgf /b/sgfs/ABC123.sgf and training data"),
         GameFinished{"ABC123", "/b/sgfs/ABC123.sgf", true}},
        {stamped("Finished game 5 (training), uploading sgf C:\\b\\x.y.sgf"),
         GameFinished{"x.y", "C:\\b\\x.y.sgf", false}},
        {stamped("Finished game 6, uploaded sgf /b/.hidden"),
         GameFinished{".hidden", "/b/.hidden", false}},
        {stamped("Beginning download of model  https://a.b/net.bin.gz "),
         Download{"https://a.b/net.bin.gz", 0, 0}},
        {stamped("Downloaded +1000 / 2000 bytes for model: https://a.b/n/kata.bin.gz"),
         Download{"kata", 1000, 2000}},
        {stamped("Done downloading 2000 bytes for model: https://a.b/n/kata.txt.gz"),
         Download{"kata", 2000, 2000}},
        {stamped("Downloaded 1 / 2 bytes for model: kata.tar.gz"), Download{"kata.tar.gz", 1, 2}},
        {stamped("Performance: in the last 10.0 seconds, 1234 nn evals ( 123.5/sec)"), Rate{123.5}},
        {"This version of KataGo was NOT compiled with support for distributed training",
         Failure{failure::Unsupported{}}},
        {stamped("Server returned error 401: anything at all"), Failure{failure::LoginRefused{}}},
        {"Server returned error 403: Invalid Username or password",
         Failure{failure::LoginRefused{}}},
        {"x Server returned error 400: bad CREDENTIALS", Failure{failure::LoginRefused{}}},
        {"Server returned error 401: Please VERIFY your Email first",
         Failure{failure::EmailNotVerified{}}},
        {"Server returned error +500:  Internal trouble. Did you verify your e-mail?",
         Failure{failure::ServerError{500, "Internal trouble."}}},
        {"Server returned error 500: Trouble. did you verify it",
         Failure{failure::ServerError{500, "Trouble. did you verify it"}}},
        {"terminating due to uncaught exception of type std::runtime_error: bad: worse ",
         Failure{failure::Other{"bad: worse"}}},
        {"terminating due to uncaught exception of type std::bad_alloc",
         Failure{failure::Other{"std::bad_alloc"}}},
        {stamped("ERROR: could not open  "), Failure{failure::Other{"could not open"}}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(parse(c.line), c.expected) << c.line;
        // Each line must give the same result with a space and a line ending after it, so trailing
        // white space never decides the kind.
        EXPECT_EQ(parse(c.line + " \r\n"), c.expected) << "with its line ending: " << c.line;
    }
}

// A record has to fill the line from its first character; only the line ending may follow it.
TEST(ContributeLines, AMoveRecordIsReadOnlyFromALineStartingWithABrace) {
    auto rec = parse(RECORD + "\r\n");
    auto* move = std::get_if<MoveRecord>(&rec);
    // The record is held through a pointer, so it is checked before its fields are read.
    ASSERT_TRUE(move != nullptr && move->record != nullptr);
    EXPECT_EQ(move->record->game_id, "g7");
    EXPECT_EQ(move->record->board_x_size, 9u);

    // The third line is valid JSON but lacks a record's fields. The server error quoted inside it
    // must not be reported: a line starting with a brace is either a record or nothing.
    for (const std::string& line : {
             " " + RECORD, RECORD + " trailing",
             std::string(R"({"gameId":"g","note":"Server returned error 401: no"})"),
             std::string("{"),
             std::string("  \"gameId\": \"g7\","),  // a line of an indented record
         }) {
        EXPECT_EQ(parse(line), ContributeLine(Unrecognized{})) << line;
    }
}

// Near misses of the lines above, each off by one detail, which must give Unrecognized and not a
// half-filled result.
TEST(ContributeLines, MisshapenLinesAreUnrecognized) {
    for (const std::string& line : {
             // Spacing is strict inside a message: a second space before "Testing" or before the
             // file's path is enough to refuse it. Counts are unsigned 64-bit numbers with at most
             // one plus sign, so 18446744073709551616, one more than fits, is refused along with
             // "-1" and "++2". A model address that ends in a slash, or is nothing but ".bin.gz",
             // leaves no name and is refused too.
             std::string(),
             std::string(" \t\r\n"),
             std::string("Attempting to connect to server"),  // no time stamp
             std::string("x: Attempting to connect to server"),
             std::string("2026 Attempting to connect to server"),
             std::string("12: 00: Attempting to connect to server"),  // the stamp holds ": "
             stamped(" Testing loaded net"),
             stamped("Testing loaded net now"),
             stamped("Finished game 1 (training), uploaded /b/g.sgf"),
             stamped("Finished game 1, uploaded sgf /b/.."),
             stamped("Finished game 1, uploaded sgf  /b/g.sgf"),
             stamped("Beginning download of model "),
             stamped("Downloaded "),
             stamped("Done downloading "),
             stamped("Downloaded 1000 / 2000 bytes for model: https://a.b/models/"),
             stamped("Downloaded 1000/2000 bytes for model: https://a.b/m.bin.gz"),
             stamped("Downloaded -1 / 2000 bytes for model: https://a.b/m.bin.gz"),
             stamped("Downloaded 1 / 18446744073709551616 bytes for model: m"),
             stamped("Done downloading ++2 bytes for model: m"),
             stamped("Done downloading 2 bytes for model: .bin.gz"),
             stamped("Performance: 1234 nn evals (fast/sec)"),
             stamped("Performance: 1234 nn evals (12.5 per second)"),
             stamped("Performance: 1234 evals (12.5/sec)"),
             stamped("Performance: 1 nn evals (0x10/sec)"),
             std::string("ERROR: no time stamp"),
             stamped("error: lower case"),
         }) {
        EXPECT_EQ(parse(line), ContributeLine(Unrecognized{})) << line;
    }
}

// The number may have a sign, a fraction without a leading digit or an exponent. Each of the
// finite values is exact in binary, so plain equality is enough.
TEST(ContributeLines, RatesReadEveryFloatingPointForm) {
    struct Case {
        const char* number;
        double expected;
    };

    const Case cases[] = {{"12", 12}, {"+1.5e2", 150}, {"-3", -3}, {".5", 0.5}};
    for (const auto& c : cases) {
        const auto r =
            parse(stamped(std::string("Performance: 1 nn evals (") + c.number + "/sec)"));
        EXPECT_EQ(r, ContributeLine(Rate{c.expected})) << c.number;
    }
    // Infinities and NaN are accepted in any case and reach the caller as they are, so code using
    // a rate must be ready for them. NaN never equals itself, hence the check with isfinite.
    for (const char* word : {"inf", "Infinity", "-INF", "NaN"}) {
        const auto r = parse(stamped(std::string("Performance: 1 nn evals (") + word + "/sec)"));
        const auto* rate = std::get_if<Rate>(&r);
        ASSERT_NE(rate, nullptr) << word;
        EXPECT_FALSE(std::isfinite(rate->evals_per_second)) << word;
    }
}

TEST(ContributeLines, AServerErrorWithoutAReadableStatusFallsToTheStatusLines) {
    // Steps past the crash and error rules: the status rules alone decide.
    for (const char* status : {"-1", "", "+", "65536", "4 01", "401x"}) {
        // None of these is a status: it must be a plain number directly before the colon, and
        // 65536 is one more than 16 bits hold. The login text after it must not count on its own,
        // although "Invalid username" would mean a refused login behind a readable code.
        const std::string rest = std::string(status) + ": Invalid username";
        EXPECT_EQ(parse("Server returned error " + rest), ContributeLine(Unrecognized{})) << rest;
        // With a stamp and "ERROR: " in front, the line still doesn't become a general failure,
        // because the server error text takes it out of that rule.
        EXPECT_EQ(parse(stamped("ERROR: Server returned error " + rest)),
                  ContributeLine(Unrecognized{}))
            << rest;
        // The same broken error at the end of a game line doesn't hide the start of the game.
        EXPECT_EQ(parse(stamped("Starting game 1 Server returned error " + rest)),
                  ContributeLine(GameStarted{false}))
            << rest;
    }
    EXPECT_EQ(parse("Server returned error 401 no colon"), ContributeLine(Unrecognized{}));
    // The unsupported build wins over a server error in the same line.
    EXPECT_EQ(parse("Server returned error 401: NOT compiled with support for distributed "
                    "training"),
              ContributeLine(Failure{failure::Unsupported{}}));
}

// Tests the two helpers by themselves, where the exact text they return can be seen.
TEST(ContributeLines, TimeStampsAndModelNames) {
    // The stamp ends at the first colon followed by a space, so a later one stays in the message:
    // "a: b" comes back whole. It must also look like a time, which is why "a: b" alone has no
    // stamp while "1: " has one with an empty message after it.
    EXPECT_EQ(strip_timestamp("2026-01-01 10:00:00: a: b"),
              std::optional<std::string_view>("a: b"));
    EXPECT_EQ(strip_timestamp("1: "), std::optional<std::string_view>(""));
    EXPECT_EQ(strip_timestamp(""), std::nullopt);
    EXPECT_EQ(strip_timestamp("a: b"), std::nullopt);
    EXPECT_EQ(strip_timestamp("1:b"), std::nullopt);

    struct Case {
        const char* address;
        std::optional<std::string> name;
    };

    // White space around the address goes first, then everything up to the last slash, then a
    // single ".bin.gz" or ".txt.gz": "kata.bin.gz.txt.gz" keeps its inner ending, and a bare ".gz"
    // is not removed. If nothing is left there is no name, which differs from an empty one.
    const Case cases[] = {
        {" https://x/y/kata1-b18.bin.gz\t", "kata1-b18"},
        {"kata.txt.gz", "kata"},
        {"kata.bin.gz.txt.gz", "kata.bin.gz"},
        {"a/b.gz", "b.gz"},
        {"a/", std::nullopt},
        {".bin.gz", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model_name(c.address), c.name) << c.address;
}

}  // namespace
}  // namespace moriv::engine::contribute
