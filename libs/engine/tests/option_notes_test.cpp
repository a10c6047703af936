// What KataGo says of the options it does not use or refuses, read from its own lines: the
// recorded real engine's start-up lines and answers, and the forms of its warnings.
#include "moriv/engine/option_notes.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/engine/protocol.h"
#include "moriv/testing/fixtures.h"

namespace moriv::engine {
namespace {

std::vector<std::string> real_lines(const std::string& name) {
    std::vector<std::string> out;
    std::istringstream in(::moriv::fixtures::corpus("katago-real/" + name));
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(OptionNotes, TheRealEnginesLinesGiveTheKeysItDoesNotUseAndNothingElse) {
    // Its start-up lines name every key it read ("Config override: logDir = …",
    // "nnRandomize = true"), and none of them is an unused one.
    OptionNotes notes;
    for (const char* file : {"session-9x9.stderr.txt", "edge-cases.stderr.txt"}) {
        const auto lines = real_lines(file);
        ASSERT_GT(lines.size(), 50u) << file;
        for (const auto& line : lines)
            EXPECT_FALSE(option_notes::note_line(notes, line)) << line;
    }
    // Its answers: the unknown override is named; the unknown field beside it is a key of the
    // query itself, not an option, and the other answers name nothing.
    std::size_t read = 0;
    for (const auto& line : real_lines("edge-cases.out.jsonl")) {
        auto answer = protocol::read_response(line);
        if (!answer)
            continue;  // a few recorded lines were cut short
        ++read;
        option_notes::note_answer(notes, *answer);
    }
    EXPECT_GE(read, 8u);
    EXPECT_EQ(notes.unknown_query, std::set<std::string>{"bogusSetting"});
    EXPECT_TRUE(notes.unused_launch.empty());

    struct Case {
        const char* line;
        const char* key;  // none: not an unused key
    };

    const Case cases[] = {
        {"2026-12-29 05:56:49+0000: WARNING: Unused key 'madeUpKey' in prog.cfg and/or "
         "command-line and query overrides",
         "madeUpKey"},
        {"WARNING: Unused key 'cudaUseFP16' in analysis.cfg", "cudaUseFP16"},
        {"2026-12-29 05:56:49+0000: WARNING: Config had unused keys! You may have a typo, an "
         "option you specified is unused from prog.cfg and/or command-line and query overrides",
         nullptr},
        {"WARNING: Unused key '' in prog.cfg", nullptr},
        {"WARNING: Unused key 'cut short", nullptr},
        {"2026-12-29 05:56:49+0000: Config override: logDir = <work folder>/logs", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto key = option_notes::unused_launch_key(c.line);
        EXPECT_EQ(key, c.key ? std::optional<std::string>(c.key) : std::nullopt);
    }
    Response several;
    several.id = "q4";
    several.field = "overrideSettings";
    several.warning = "Unknown config params: fooA, fooB,fooC";
    EXPECT_EQ(option_notes::unknown_query_keys(several),
              (std::vector<std::string>{"fooA", "fooB", "fooC"}));
}

TEST(OptionNotes, ARefusalNamesTheKeysItHolds) {
    const std::vector<std::string> sent = {"cpuctExploration", "humanSLProfile",
                                           "humanSLCpuctExploration", "rootNumSymmetriesToSample"};

    struct Case {
        const char* error;
        std::vector<std::string> refused;
    };

    const Case cases[] = {
        {"Could not set settings: humanSL* parameters were specified but no human model was "
         "specified",
         {"humanSLProfile", "humanSLCpuctExploration"}},
        {"Could not set settings: key 'cpuctExploration' must be a number", {"cpuctExploration"}},
        // "cpuctExplorationLog" is another key: a part of a key names nothing.
        {"Could not set settings: bad value for cpuctExplorationLog", {}},
        {"Could not set settings: something went wrong", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(option_notes::refused_keys(c.error, sent), c.refused);
    }
    Response refusal;
    refusal.id = "q1";
    refusal.field = "overrideSettings";
    refusal.error = cases[0].error;
    EXPECT_TRUE(option_notes::refuses_settings(refusal));
    refusal.error = "Illegal move 1: D4";
    EXPECT_FALSE(option_notes::refuses_settings(refusal));
}

}  // namespace
}  // namespace moriv::engine
