// A contribute run: classifying its output lines, preparing its private configuration,
// pruning old output, its command, and the bus identifiers its device choice matches by.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/engine/contribute_line.h"
#include "moriv/engine/contribute_run.h"
#include "moriv/engine/gpu.h"

namespace moriv::engine::contribute {
namespace {

namespace fs = std::filesystem;
using namespace line;

// A valid record line of the smallest shape.
const std::string RECORD =
    R"({"gameId":"g7","blackPlayer":"b","whitePlayer":"w","boardXSize":9,"boardYSize":9,)"
    R"("rules":{"komi":7,"ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":false,)"
    R"("hasButton":false,"whiteHandicapBonus":"0"},"initialPlayer":"B","moves":[["B","E5"]],)"
    R"("turnNumber":0,"move":["B","E5"],"rootInfo":{"visits":3,"winrate":0.5,"scoreLead":0}})";

// The trailing ": " is what ends the stamp. The colons inside the time and zone are followed by
// digits, so a search for the first ": " lands just before the text.
constexpr std::string_view TS = "2026-12-19 12:00:00+0000: ";

std::string stamped(std::string_view text) {
    return std::string(TS) + std::string(text);
}

// Each row pairs a raw line with the exact variant value it must become, so a wrong kind and a
// wrong field both fail the comparison.
TEST(ContributeLines, EachKindOfLineIsRecognised) {
    struct Case {
        std::string line;
        ContributeLine expected;
    };

    // A game's identifier comes from the saved file's name with its last extension cut:
    // "C:\\b\\x.y.sgf" gives "x.y", while ".hidden" has nothing before its dot and stays whole.
    // The flag is true just for games marked "(rating)". A finished download reports its one
    // number as both received and total, so 2000 bytes gives 2000 and 2000. The message of an
    // uncaught exception starts after the type name, or is the type name itself when nothing
    // follows it.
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
    // Every row is parsed twice, bare and with a space and a CR LF added, because trailing blanks
    // and line endings must not change the result.
    for (auto& c : cases) {
        EXPECT_EQ(parse(c.line), c.expected) << c.line;
        EXPECT_EQ(parse(c.line + " \r\n"), c.expected) << "with its line ending: " << c.line;
    }
}

// The record must begin at the first character and end the line, apart from the line ending, which
// this first call includes.
TEST(ContributeLines, AMoveRecordIsReadOnlyFromALineStartingWithABrace) {
    auto rec = parse(RECORD + "\r\n");
    auto* move = std::get_if<MoveRecord>(&rec);
    // The pointer is checked together with the variant's kind, and a fatal assertion is used
    // because the next lines dereference both.
    ASSERT_TRUE(move != nullptr && move->record != nullptr);
    EXPECT_EQ(move->record->game_id, "g7");
    EXPECT_EQ(move->record->board_x_size, 9u);

    // The third line lacks most of a record's fields but quotes a server error. It must stay
    // unrecognised, since text inside a record could otherwise be taken for a refused login.
    for (const std::string& line : {
             " " + RECORD, RECORD + " trailing",
             std::string(R"({"gameId":"g","note":"Server returned error 401: no"})"),
             std::string("{"),
             std::string("  \"gameId\": \"g7\","),  // a line of an indented record
         }) {
        EXPECT_EQ(parse(line), ContributeLine(Unrecognized{})) << line;
    }
}

// Most of these lines are one small change away from a recognised one, so they mark how far the
// matching may be loosened.
TEST(ContributeLines, MisshapenLinesAreUnrecognized) {
    // Several rows sit at an edge. 18446744073709551616 is 2 to the 64th, one more than an
    // unsigned 64-bit count can hold. "++2" has a second sign where one is accepted. "/b/.." and
    // ".bin.gz" leave no usable name, and the doubled space before "/b/g.sgf" is not skipped.
    for (const std::string& line : {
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

// The number is read as a decimal with an optional sign and exponent, so "+1.5e2" gives 150. A
// negative rate is passed on as it stands, and hexadecimal is refused by the test above.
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
    // The words for infinity and NaN count as numbers in any case. They are checked with isfinite
    // and not by equality, because NaN differs from itself and a comparison with an expected Rate
    // would fail. Whoever uses the rate must therefore expect a value that is not finite.
    for (const char* word : {"inf", "Infinity", "-INF", "NaN"}) {
        const auto r = parse(stamped(std::string("Performance: 1 nn evals (") + word + "/sec)"));
        const auto* rate = std::get_if<Rate>(&r);
        ASSERT_NE(rate, nullptr) << word;
        EXPECT_FALSE(std::isfinite(rate->evals_per_second)) << word;
    }
}

// A server error needs a whole number followed directly by a colon. When that part cannot be read,
// the line must not turn into some other failure either.
TEST(ContributeLines, AServerErrorWithoutAReadableStatusFallsToTheStatusLines) {
    // Steps past the crash and error rules: the status rules alone decide.
    for (const char* status : {"-1", "", "+", "65536", "4 01", "401x"}) {
        // "Invalid username" is the kind of text that means a refused login after a readable
        // status, so a rule that looked at the words alone would show up here.
        const std::string rest = std::string(status) + ": Invalid username";
        EXPECT_EQ(parse("Server returned error " + rest), ContributeLine(Unrecognized{})) << rest;
        // A stamped "ERROR: " line normally becomes a general failure carrying its text. With an
        // unreadable server status inside, it yields nothing.
        EXPECT_EQ(parse(stamped("ERROR: Server returned error " + rest)),
                  ContributeLine(Unrecognized{}))
            << rest;
        // The same text after "Starting game 1" still reports a started game. The flag is false
        // because the line holds no "(rating)".
        EXPECT_EQ(parse(stamped("Starting game 1 Server returned error " + rest)),
                  ContributeLine(GameStarted{false}))
            << rest;
    }
    // The status itself is readable here, but no colon follows it, so the line is not taken as a
    // server error.
    EXPECT_EQ(parse("Server returned error 401 no colon"), ContributeLine(Unrecognized{}));
    // The unsupported build wins over a server error in the same line.
    EXPECT_EQ(parse("Server returned error 401: NOT compiled with support for distributed "
                    "training"),
              ContributeLine(Failure{failure::Unsupported{}}));
}

// Both helpers are tested directly, since the line rules above depend on where they cut.
TEST(ContributeLines, TimeStampsAndModelNames) {
    // The cut is at the first ": " after the stamp, and later ones belong to the text, so "a: b"
    // comes back whole.
    EXPECT_EQ(strip_timestamp("2026-01-01 10:00:00: a: b"),
              std::optional<std::string_view>("a: b"));
    // An empty remainder is still a stamped line. It differs from no stamp at all, which gives
    // nullopt.
    EXPECT_EQ(strip_timestamp("1: "), std::optional<std::string_view>(""));
    EXPECT_EQ(strip_timestamp(""), std::nullopt);
    // The separator alone is not enough: "a" before it is refused where "1" was accepted.
    EXPECT_EQ(strip_timestamp("a: b"), std::nullopt);
    // Without the space after the colon there is no separator.
    EXPECT_EQ(strip_timestamp("1:b"), std::nullopt);

    struct Case {
        const char* address;
        std::optional<std::string> name;
    };

    // One known ending is removed, once: "kata.bin.gz.txt.gz" loses ".txt.gz" and keeps ".bin.gz".
    // A bare ".gz" is not a known ending, so "b.gz" keeps it. Blanks around the address are
    // ignored, and an address that leaves an empty name has none.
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

// ---- preparing a run ----

class ContributeRunTest : public ::testing::Test {
protected:
    // The process number and the test's name keep runs in parallel apart. Clearing the folder
    // first matters because process numbers are reused and a killed run leaves its files behind.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-contribute-run-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    // GoogleTest calls this after a failed ASSERT too, so the folder goes whatever the outcome.
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode keeps the bytes as they are on disk, and a file that cannot be opened reads as
    // an empty string.
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The mask drops the file type bits and leaves the nine permission bits, ready to compare with
    // an octal number. If stat fails, the zeroed structure gives 0 and the test goes on.
    static mode_t mode_of(const fs::path& p) {
        struct stat st {};

        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_mode & 0777;
    }

    // A file written `age` before `now`.
    fs::path aged(const fs::path& p, fs::file_time_type now, std::chrono::seconds age) {
        fs::create_directories(p.parent_path());
        // The temporary stream is closed at the end of this statement. The time must be set after
        // that, because a later write would replace it with the present.
        std::ofstream(p) << "x";
        // A negative age gives a time in the future.
        fs::last_write_time(p, now - age);
        return p;
    }

    fs::path dir_;
};

// A quote or backslash can be escaped within a value, but a line break would start a new line of
// the configuration, so it is refused.
TEST_F(ContributeRunTest, TheConfigQuotesItsValuesAndRefusesLineBreaks) {
    auto text = process::render_config("https://t/", R"(a"b\c)", "p\"w", "/h/katago home", 8);
    ASSERT_TRUE(text) << text.error().message;
    // The whole text is compared, so the order of the keys, the comment line and the final line
    // break are all fixed by this test.
    EXPECT_EQ(*text,
              "# Written by moriv for each run of katago contribute.\n"
              "serverUrl = \"https://t/\"\n"
              "username = \"a\\\"b\\\\c\"\n"
              "password = \"p\\\"w\"\n"
              "maxSimultaneousGames = 8\n"
              "logGamesAsJson = true\n"
              "homeDataDir = \"/h/katago home\"\n");

    struct Case {
        std::string server, name, password, home;
        std::string key;
    };

    // Each row puts a CR or LF into one value, at its end or in its middle. The last row spoils
    // two values, and the error names the key that comes first in the file.
    const Case cases[] = {
        {"https://t/\n", "n", "secret-one", "/h", "serverUrl"},
        {"https://t/", "n\r", "secret-one", "/h", "username"},
        {"https://t/", "n", "secret\none", "/h", "password"},
        {"https://t/", "n", "secret-one", "/h\n", "homeDataDir"},
        {"https://t/", "n\n", "secret\rone", "/h", "username"},  // the first in order
    };
    for (const auto& c : cases) {
        const fs::path cfg = dir_ / "contribute" / "contribute.cfg";
        auto r = process::write_config(cfg, c.server, c.name, c.password, c.home, 1);
        ASSERT_FALSE(r) << c.key;
        // The message is compared in full, which also shows that it names the key without
        // repeating the value, such as the password.
        EXPECT_EQ(r.error().message, c.key + " cannot be written to a KataGo config");
        // A refusal must come before anything is written, as a half-made file could otherwise be
        // picked up by a later run.
        EXPECT_FALSE(fs::exists(cfg)) << c.key;
    }
}

// The file holds a password, so both its own mode and that of its folder matter, as does not
// writing through whatever already stands at the path.
TEST_F(ContributeRunTest, APrivateFileIsCreatedAnewForTheUserAlone) {
    const fs::path folder = dir_ / "data" / "contribute";
    const fs::path cfg = folder / "contribute.cfg";
    // A stale file and a planted link: both are replaced, the link's target untouched.
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    std::ofstream(cfg) << "old";
    auto first = write_private_file(cfg, "one\n");
    ASSERT_TRUE(first) << first.error().message;
    const fs::path target = dir_ / "elsewhere";
    std::ofstream(target) << "keep";
    // The first file is removed so that a link can take its name. Its identity stays in `first`
    // for the removal check below.
    fs::remove(cfg);
    fs::create_symlink(target, cfg);
    auto second = write_private_file(cfg, "two\n");
    ASSERT_TRUE(second) << second.error().message;
    // symlink_status looks at the entry itself. The plain status call follows links and would
    // never report one.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(cfg)));
    EXPECT_EQ(slurp(cfg), "two\n");
    EXPECT_EQ(slurp(target), "keep");
    // The owner may read and write, and nobody else has access. The folder existed with mode 0755,
    // so it must have been tightened and not just created.
    EXPECT_EQ(mode_of(cfg), 0600u);
    EXPECT_EQ(mode_of(folder), 0700u);

    // Removing by identity: the older write's removal leaves the newer file.
    EXPECT_TRUE(remove_written(cfg, *first));
    // `first` describes a file that is gone, though another now has its path. Removal reports
    // success without deleting, so a run that ends late cannot take away the configuration of its
    // successor.
    EXPECT_TRUE(fs::exists(cfg));
    EXPECT_TRUE(remove_written(cfg, *second));
    EXPECT_FALSE(fs::exists(cfg));
    EXPECT_TRUE(remove_written(cfg, *second));  // already gone: no error

    // A folder that cannot be made leaves nothing and says where.
    std::ofstream(dir_ / "plain") << "x";
    // "plain" is a regular file, so it cannot serve as the folder and creating one there fails.
    auto blocked = write_private_file(dir_ / "plain" / "contribute.cfg", "x");
    ASSERT_FALSE(blocked);
    EXPECT_NE(blocked.error().message.find("plain"), std::string::npos);
}

TEST_F(ContributeRunTest, PruningDeletesOnlyOldFilesOfTheRunFolders) {
    const fs::path c = dir_ / "contribute";
    // The time is taken once and handed to both the files and the pruning, so ages are exact to
    // the second and do not depend on how long the test takes.
    const auto now = fs::file_time_type::clock::now();
    const auto day = std::chrono::seconds(86'400);
    // Thirty days of 86,400 seconds each.
    const auto month = std::chrono::seconds(2'592'000);
    const auto one = std::chrono::seconds(1);
    // Files below "tdata" go after a day, at any depth, while those below "sgfs" and "logs" go
    // after thirty days. One second past the limit is enough.
    const fs::path gone[] = {
        aged(c / "run1" / "tdata" / "a.npz", now, day + one),
        aged(c / "run1" / "tdata" / "deep" / "b.npz", now, day + one),
        aged(c / "run2" / "sgfs" / "g.sgf", now, month + one),
        aged(c / "run2" / "logs" / "l.log", now, month + one),
    };
    // An age of exactly the limit is kept. "young.sgf" is as old as the deleted training data but
    // falls under the longer limit. Files in other folders, directly in a run folder or beside the
    // runs are left alone however old, and so is one dated in the future.
    const fs::path kept[] = {
        aged(c / "run1" / "tdata" / "exact.npz", now, day),
        aged(c / "run1" / "sgfs" / "young.sgf", now, day + one),
        aged(c / "run1" / "other" / "old.txt", now, month + one),
        aged(c / "run1" / "old.txt", now, month + one),
        aged(c / "account.json", now, month + one),
        aged(c / "run1" / "tdata" / "future.npz", now, -day),
        aged(dir_ / "outside" / "tdata" / "old.npz", now, month + one),
    };
    // A linked run folder is not walked.
    fs::create_directory_symlink(dir_ / "outside", c / "linked");
    auto n = process::prune_output(c, now);
    ASSERT_TRUE(n) << n.error().message;
    // The count covers deleted files, not folders.
    EXPECT_EQ(*n, 4u);
    for (const auto& p : gone)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : kept)
        EXPECT_TRUE(fs::exists(p)) << p;
    // A folder emptied by pruning stays in place.
    EXPECT_TRUE(fs::is_directory(c / "run1" / "tdata" / "deep"));

    // A base folder that does not exist yet has nothing to prune and is no error. The 99 turns an
    // unexpected error into a mismatch.
    EXPECT_EQ(process::prune_output(dir_ / "missing", now).value_or(99), 0u);
    // A base path that names a file is an error, unlike a missing one.
    EXPECT_FALSE(process::prune_output(c / "account.json", now));
}

TEST_F(ContributeRunTest, TheCommandNamesTheConfigTheBaseFolderAndABundleBesideTheProgram) {
    const fs::path data = dir_ / "data";
    const fs::path program = dir_ / "engine" / "katago";
    fs::create_directories(program.parent_path());
    std::ofstream(program) << "#!/bin/sh\n";
    EngineRunConfig config;
    config.executable = program;
    const fs::path cfg = resolve::contribute_dir(data) / "contribute.cfg";

    // This first call finds no bundle beside the program, so it shows the arguments in their plain
    // form.
    auto plain = process::prepare(config, data, cfg);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->program, program.string());
    // The order is part of the check: the subcommand comes first and each option is followed by
    // its value.
    EXPECT_EQ(plain->args,
              (std::vector<std::string>{"contribute", "-config", cfg.string(), "-base-dir",
                                        resolve::contribute_dir(data).string()}));
    // The test does not create this folder itself, so preparing the command has to leave it ready.
    EXPECT_TRUE(fs::is_directory(resolve::katago_home_dir(data)));

    // A linked bundle is no bundle; a plain file is.
    fs::create_symlink(dir_ / "nowhere.pem", program.parent_path() / "cacert.pem");
    // Five arguments mean that no bundle option was added.
    EXPECT_EQ(process::prepare(config, data, cfg)->args.size(), 5u);
    // The link has to go before the file is written, because opening it for writing would follow
    // the link and create "nowhere.pem" instead.
    fs::remove(program.parent_path() / "cacert.pem");
    std::ofstream(program.parent_path() / "cacert.pem") << "pem";
    auto with_bundle = process::prepare(config, data, cfg);
    ASSERT_TRUE(with_bundle);
    // The size is asserted first, as the next lines index the last two arguments.
    ASSERT_EQ(with_bundle->args.size(), 7u);
    EXPECT_EQ(with_bundle->args[5], "-cacerts");
    EXPECT_EQ(with_bundle->args[6], (program.parent_path() / "cacert.pem").string());
}

TEST(PciBusIds, ReadStrictly) {
    struct Case {
        const char* text;
        std::optional<gpu::PciAddress> address;
    };

    // Domain, bus and device are hexadecimal and the function is decimal: "0a" is 10 and "1F" is
    // 31, while ".a" is refused. Bus, device and function must fit in 8 bits, so bus "100", which
    // is 256, fails, as does function "256". The domain must fit in 32 bits. One plus sign and
    // leading zeros are accepted, and blanks are allowed around the text but not inside it.
    const Case cases[] = {
        {"00000000:01:00.0", gpu::PciAddress{0, 1, 0, 0}},
        {"  0000:0a:1F.7 ", gpu::PciAddress{0, 10, 31, 7}},
        {"+1:+0:00000ff.+255", gpu::PciAddress{1, 0, 255, 255}},
        {"FFFFFFFF:ff:ff.0", gpu::PciAddress{0xFFFFFFFFu, 255, 255, 0}},
        {"0000:01:00", std::nullopt},
        {"0000:100:00.0", std::nullopt},
        {"0000:01:00.1.2", std::nullopt},
        {"0000::00.0", std::nullopt},
        {"-1:01:00.0", std::nullopt},
        {"0000:01:00.a", std::nullopt},
        {"0000:01:00.256", std::nullopt},
        {"100000000:01:00.0", std::nullopt},
        {"0000:0 1:00.0", std::nullopt},
        {"0000:+:00.0", std::nullopt},
        {"0000:01:00.", std::nullopt},
        {"0000:01:0:0.0", std::nullopt},
        {"0000", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gpu::read_pci_bus_id(c.text), c.address) << c.text;

    // The rest of the array is zero, so the text ends at the first zero byte and not at the
    // array's size.
    char field[32] = "0000:02:00.0";
    EXPECT_EQ(gpu::read_pci_bus_id_field(field, sizeof field), (gpu::PciAddress{0, 2, 0, 0}));
    // There is no terminating zero here, so the reader has to stay within the size it is given.
    char full[4] = {'0', ':', '0', ':'};
    EXPECT_EQ(gpu::read_pci_bus_id_field(full, sizeof full), std::nullopt);
    // The byte 0xFF is neither a hexadecimal digit nor part of valid UTF-8. The field is
    // terminated, so the content alone causes the refusal.
    char bad[8] = {'\xff', ':', '0', ':', '0', '.', '0', 0};
    EXPECT_EQ(gpu::read_pci_bus_id_field(bad, sizeof bad), std::nullopt);
}

TEST(PciBusIds, OpenClDevicesAreMatchedByAddressBeforeName) {
    // The names are equal on purpose: only the three address bytes tell the two cards apart.
    const std::vector<gpu::OpenClDevice> list = {
        {"NVIDIA GeForce RTX 3080", std::nullopt, std::array<std::uint8_t, 3>{1, 0, 0}},
        {"NVIDIA GeForce RTX 3080", std::nullopt, std::array<std::uint8_t, 3>{2, 0, 0}},
    };
    gpu::Device second;
    second.name = "NVIDIA GeForce RTX 3080";
    second.ordinals.pci_address = gpu::PciAddress{7, 2, 0, 0};  // the domain is not compared
    // Bus 2 picks the second entry, where a match by name would have stopped at the first.
    EXPECT_EQ(gpu::opencl_index(list, second), (std::pair<bool, std::size_t>{true, 1}));
    gpu::Device unplaced = second;
    unplaced.ordinals.pci_address.reset();
    // Without an address the name decides, and the first of two equal names wins.
    EXPECT_EQ(gpu::opencl_index(list, unplaced), (std::pair<bool, std::size_t>{true, 0}));
    gpu::Device elsewhere = second;
    elsewhere.ordinals.pci_address = gpu::PciAddress{0, 9, 0, 0};
    // An address that matches no entry falls back to the name as well, so the answer is index 0
    // and not a failure.
    EXPECT_EQ(gpu::opencl_index(list, elsewhere), (std::pair<bool, std::size_t>{true, 0}));
}

}  // namespace
}  // namespace moriv::engine::contribute
