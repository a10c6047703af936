// What a real KataGo (v1.17.2, CPU build, a real 6-block network) printed, read through the
// program's own readers: every answer line as the engine meant it, its start-up lines' phases
// and its network file's header.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "moriv/engine/config.h"
#include "moriv/engine/model_info.h"
#include "moriv/engine/process.h"
#include "moriv/engine/response.h"
#include "moriv/testing/fixtures.h"

namespace moriv::engine {
namespace {

std::vector<std::string> corpus_lines(const std::string& name) {
    std::vector<std::string> out;
    std::istringstream in(::moriv::fixtures::corpus("katago-real/" + name));
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The reader keeps floats for the long arrays: compare them at float precision.
void expect_floats(const std::vector<float>& got, const nlohmann::json& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], want[i].get<float>()) << what << " " << i;
}

TEST(RealKataGoAnswers, EverySessionLineReadsAsTheEngineMeantIt) {
    const auto lines = corpus_lines("session-9x9.out.jsonl");
    ASSERT_EQ(lines.size(), 67u);
    std::size_t finals = 0, partials = 0, echoes = 0, versions = 0, stopped = 0;
    bool overshoot = false;
    for (const auto& line : lines) {
        const auto want = nlohmann::json::parse(line);
        auto got = protocol::read_response(line);
        ASSERT_TRUE(got) << got.error().message << "\n" << line.substr(0, 200);
        EXPECT_EQ(got->id, want["id"].get<std::string>());
        if (want.contains("action")) {
            EXPECT_EQ(got->action, want["action"].get<std::string>());
            if (want["action"] == "query_version") {
                ++versions;
                EXPECT_EQ(got->version, "1.17.2");
                EXPECT_EQ(got->git_hash, "<omitted>");
            } else {
                ++echoes;
                EXPECT_EQ(got->terminate_id.has_value(), want.contains("terminateId"));
            }
            continue;
        }
        if (want.value("noResults", false)) {  // a query terminated before it began
            ++stopped;
            EXPECT_TRUE(got->no_results);
            EXPECT_FALSE(got->root_info);
            EXPECT_FALSE(protocol::is_partial(*got));
            continue;
        }
        EXPECT_FALSE(got->error || got->warning || got->no_results) << line.substr(0, 200);
        ASSERT_TRUE(got->root_info) << line.substr(0, 200);
        const auto& root = want["rootInfo"];
        EXPECT_EQ(got->root_info->visits, root["visits"].get<std::uint32_t>());
        EXPECT_EQ(got->root_info->winrate, root["winrate"].get<double>());
        EXPECT_EQ(got->root_info->score_lead, root["scoreLead"].get<double>());
        EXPECT_EQ(got->root_info->current_player, root["currentPlayer"].get<std::string>());
        EXPECT_EQ(got->is_during_search, want["isDuringSearch"].get<bool>());
        EXPECT_EQ(got->turn_number, want["turnNumber"].get<std::uint32_t>());
        (got->is_during_search ? partials : finals) += 1;
        ASSERT_EQ(got->move_infos.size(), want["moveInfos"].size());
        for (std::size_t i = 0; i < got->move_infos.size(); ++i) {
            const auto& m = got->move_infos[i];
            const auto& w = want["moveInfos"][i];
            EXPECT_EQ(m.move, w["move"].get<std::string>());
            EXPECT_EQ(m.visits, w["visits"].get<std::uint32_t>());
            EXPECT_EQ(m.winrate, w["winrate"].get<double>());
            EXPECT_EQ(m.score_lead, w["scoreLead"].get<double>());
            EXPECT_EQ(m.prior, w["prior"].get<double>());  // "6.6255443e-06" and the like
            EXPECT_EQ(m.order, w["order"].get<std::uint32_t>());
            EXPECT_EQ(m.pv, w["pv"].get<std::vector<std::string>>());
        }
        if (!got->is_during_search && want["rootInfo"]["visits"].get<int>() > 25 &&
            got->root_info->visits % 25 != 0)
            overshoot = true;
        ASSERT_TRUE(got->ownership);
        expect_floats(*got->ownership, want["ownership"], "ownership");
        ASSERT_EQ(got->policy.has_value(), want.contains("policy"));
        if (got->policy)
            expect_floats(*got->policy, want["policy"], "policy");
    }
    EXPECT_EQ(versions, 1u);
    EXPECT_GT(echoes, 0u);
    EXPECT_GT(finals, 40u);
    EXPECT_GT(partials, 0u);
    EXPECT_GT(stopped, 0u);
    // Final visits past the target (25 → 26 or 27): the reader takes them as they come.
    EXPECT_TRUE(overshoot);
}

// The hand-sent edge cases. Five answers were recorded cut at about 150 characters; of those only
// what the cut leaves is checked.
TEST(RealKataGoAnswers, EdgeCaseAnswersNameTheirCauseAsTheEngineWroteIt) {
    const auto lines = corpus_lines("edge-cases.out.jsonl");
    ASSERT_EQ(lines.size(), 13u);

    struct Case {
        std::size_t line;
        const char* id;  // "" for an answer without id
        const char* error;
        const char* warning;
        const char* field;
        const char* action;
    };

    const std::vector<Case> cases = {
        {0, "v", nullptr, nullptr, nullptr, "query_version"},
        {2, "", "Request must have a string \"id\" field", nullptr, nullptr, nullptr},
        {3, "",
         "'action' field must be 'query_version' or 'query_models' or 'clear_cache' or "
         "'terminate' or 'terminate_all'",
         nullptr, nullptr, nullptr},
        {4, "ill", "Illegal move 1: D4", nullptr, "moves", nullptr},
        {5, "suicide", "Illegal move 0: A1", nullptr, "moves", nullptr},
        {6, "unk", nullptr, "Unknown config params: bogusSetting", "overrideSettings", nullptr},
        {8, "c", nullptr, nullptr, nullptr, "clear_cache"},
        {10, "big", "Must provide an integer from 2 to 19", nullptr, "boardXSize", nullptr},
    };
    std::vector<bool> whole(lines.size(), false);
    for (const auto& c : cases) {
        SCOPED_TRACE(lines[c.line]);
        whole[c.line] = true;
        auto got = protocol::read_response(lines[c.line]);
        ASSERT_TRUE(got) << got.error().message;
        EXPECT_EQ(got->id, c.id);
        auto opt = [](const char* s) {
            return s ? std::optional<std::string>(s) : std::nullopt;
        };
        EXPECT_EQ(got->error, opt(c.error));
        EXPECT_EQ(got->warning, opt(c.warning));
        EXPECT_EQ(got->field, opt(c.field));
        EXPECT_EQ(got->action, opt(c.action));
        EXPECT_FALSE(got->root_info);
        EXPECT_FALSE(protocol::is_partial(*got));
    }
    EXPECT_EQ(protocol::read_response(lines[0])->version, "1.17.2");
    // The rest are the recording's cut lines; none is whole JSON, and the errors among them
    // carry no id, as the real engine writes them.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (whole[i])
            continue;
        EXPECT_GE(lines[i].size(), 150u) << i;
        EXPECT_TRUE(nlohmann::json::accept(lines[i]) == false) << i;
    }
    EXPECT_EQ(lines[1].rfind(R"({"error":"[json.exception.parse_error.101])", 0), 0u);
}

TEST(RealKataGoAnswers, StartUpLinesStepThePhasesAsTheyCome) {
    for (const char* name : {"session-9x9.stderr.txt", "edge-cases.stderr.txt"}) {
        SCOPED_TRACE(name);
        status::Phase phase = status::Phase::Launching;
        bool ready = false;
        std::size_t loading_at = 0, index = 0;
        for (const auto& line : corpus_lines(name)) {
            ++index;
            const auto next = process::startup_phase(line, phase);
            if (next == status::Phase::LoadingModel && phase == status::Phase::Launching)
                loading_at = index;
            phase = next;
            ready = ready ||
                    line.find("Started, ready to begin handling requests") != std::string::npos;
        }
        // The config echo comes first, untimed; the model line is the first that moves.
        EXPECT_GT(loading_at, 13u);
        EXPECT_EQ(phase, status::Phase::LoadingModel);  // a CPU build never tunes
        EXPECT_TRUE(ready);
    }
    // A GPU build's tuning lines, and a model line after them that keeps the phase.
    const std::vector<std::pair<const char*, status::Phase>> steps = {
        {"2026-12-29 06:31:05+0000: Initializing neural net buffer to be size 19 * 19",
         status::Phase::LoadingModel},
        {"2026-12-29 06:31:06+0000: Performing autotuning", status::Phase::Tuning},
        {"2026-12-29 06:31:06+0000: After dedups: nnModelFile0 = m.bin.gz useFP16 auto",
         status::Phase::Tuning},
        {"2026-12-29 06:31:07+0000: Loaded model m.bin.gz", status::Phase::Tuning},
    };
    status::Phase phase = status::Phase::Launching;
    for (const auto& [line, want] : steps) {
        phase = process::startup_phase(line, phase);
        EXPECT_EQ(phase, want) << line;
    }
    EXPECT_EQ(process::startup_phase("Beginning GPU tuning for m", status::Phase::LoadingModel),
              status::Phase::Tuning);
}

// `katago version` names its backend before any network is loaded; the stand-in answers as the
// real build did, its backend line following the backend it plays.
TEST(RealKataGoAnswers, TheVersionAnswerNamesTheBackendAndTheStandInAnswersAlike) {
    const std::string real = ::moriv::fixtures::corpus("katago-real/version.stdout.txt");
    EXPECT_EQ(config::version_names_cpu_backend(real), true);
    EXPECT_EQ(config::version_names_cpu_backend("Using CUDA backend\r\n"), false);
    EXPECT_EQ(config::version_names_cpu_backend("KataGo v1.17.2\nUsing  backend\n"), std::nullopt);
    const auto answer = [](const std::string& backend) {
        const std::string command = "standinBackend='" + backend + "' '" +
                                    std::string(MORIV_STANDIN_PATH) + "' version 2>&1";
        std::string out;
        if (FILE* p = ::popen(command.c_str(), "r")) {
            char buf[512];
            for (std::size_t n = 0; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
                out.append(buf, n);
            ::pclose(p);
        }
        return out;
    };
    EXPECT_EQ(answer("Eigen (CPU)"), real);
    const std::string cuda = answer("CUDA");
    EXPECT_NE(cuda.find("\nUsing CUDA backend\n"), std::string::npos) << cuda;
    EXPECT_EQ(config::version_names_cpu_backend(cuda), false);
}

TEST(RealKataGoAnswers, TheRealNetworkFileReadsThroughTheModelReader) {
    const auto path = ::moriv::fixtures::corpus_dir() / "katago-real" /
                      "g170-b6c96-s175395328-d26788732.head.bin.gz";
    auto info = model_info::read_model_file(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "g170-b6c96-s175395328-d26788732");
    EXPECT_EQ(info->version, 8u);
    EXPECT_EQ(info->blocks, 6u);
    EXPECT_EQ(info->channels, 96u);
    EXPECT_EQ(info->info.family, "g170");
    EXPECT_EQ(info->info.size, "b6c96");
    EXPECT_EQ(info->info.steps, 175395328u);
    EXPECT_EQ(info->info.rows, 26788732u);
}

}  // namespace
}  // namespace moriv::engine
