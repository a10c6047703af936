// What a real KataGo (v1.17.2, CPU build, a real 6-block network) printed, read through the
// program's own readers: every answer line as the engine meant it, its start-up lines' phases
// and its network file's header.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "moriv/engine/config.h"
#include "moriv/engine/model_info.h"
#include "moriv/engine/process.h"
#include "moriv/engine/response.h"
#include "moriv/engine/scheduler.h"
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

// The stall bound against a real engine's pace: through the recorded session (the program's
// own queries, KataGo's answers on a CPU build), from the moment it was ready, the longest it
// ever said nothing while queries were outstanding stays far inside the bound the queries'
// pace gives, which is the floor for every query the program sends with its defaults.
TEST(RealKataGoAnswers, TheEnginesPaceStaysInsideTheStallBound) {
    // The quiet of each query the program sent, by id, from its own fields.
    std::map<std::string, std::chrono::steady_clock::duration> quiet;
    for (const auto& line : corpus_lines("session-9x9.in.jsonl")) {
        const auto j = nlohmann::json::parse(line);
        if (!j.contains("moves"))
            continue;
        std::optional<double> report, max_time;
        if (j.contains("reportDuringSearchEvery"))
            report = j["reportDuringSearchEvery"].get<double>();
        if (j.contains("overrideSettings") && j["overrideSettings"].contains("maxTime"))
            max_time = j["overrideSettings"]["maxTime"].get<double>();
        quiet[j["id"].get<std::string>()] =
            scheduler::quiet_limit(j["maxVisits"].get<std::uint32_t>(), report, max_time);
    }
    ASSERT_EQ(quiet.size(), 61u);
    const auto id_of = [](const std::string& text) {
        const auto at = text.find("\"id\":\"");
        if (at == std::string::npos)
            return std::string();
        const auto from = at + 6;
        return text.substr(from, text.find('"', from) - from);
    };
    std::set<std::string> outstanding;
    bool ready = false;
    double last_said = 0, longest_silence = 0;
    std::chrono::steady_clock::duration tightest = std::chrono::hours(1);
    for (const auto& row : corpus_lines("session-9x9.timeline.tsv")) {
        std::istringstream cells(row);
        std::string at, stream, text;
        std::getline(cells, at, '\t');
        std::getline(cells, stream, '\t');
        std::getline(cells, text);
        if (stream != "in" && stream != "out" && stream != "err")
            continue;  // the header
        const double t = std::stod(at);
        if (ready && !outstanding.empty()) {
            longest_silence = std::max(longest_silence, t - last_said);
            std::chrono::steady_clock::duration longest{0};
            for (const auto& id : outstanding)
                longest = std::max(longest, quiet.at(id));
            tightest = std::min(tightest, scheduler::stall_bound(longest));
        }
        const std::string id = id_of(text);
        if (stream == "in") {
            if (quiet.count(id) && outstanding.empty())
                last_said = t;  // the silence runs from the first query outstanding
            if (quiet.count(id))
                outstanding.insert(id);
            continue;
        }
        last_said = t;
        if (stream != "out")
            continue;
        if (text.find("__moriv_ready__") != std::string::npos)
            ready = true;
        // A final answer or a noResults ends its query; a partial one leaves it running.
        if (text.find("\"isDuringSearch\":false") != std::string::npos)
            outstanding.erase(id);
    }
    EXPECT_TRUE(outstanding.empty());
    EXPECT_EQ(tightest, std::chrono::steady_clock::duration(scheduler::STALL_FLOOR));
    // Recorded facts, not timings of this machine: the longest silence was under a second.
    EXPECT_LT(longest_silence, 1.0);
    EXPECT_LT(std::chrono::duration<double>(longest_silence),
              std::chrono::duration<double>(tightest) / 30);
}

// The pace a query's own fields make plain, and the bound made of it.
TEST(StallBound, TheQuietOfAQueryAndTheBoundOfTheLongest) {
    using std::chrono::duration;
    using std::chrono::duration_cast;
    using D = std::chrono::steady_clock::duration;

    struct Case {
        const char* name;
        std::uint32_t visits;
        std::optional<double> report, max_time;
        double quiet, bound;
    };

    const Case cases[] = {
        {"a fast pass, ended by its visits", 25, std::nullopt, 8.0, 5.0, 30.0},
        {"a full pass, ended by its time", 500, std::nullopt, 8.0, 8.0, 30.0},
        {"a reporting search reports within its interval", 500, 0.2, 8.0, 0.2, 30.0},
        {"the continuous focus search", 10'000'000, 0.2, std::nullopt, 0.2, 30.0},
        {"no time limit: the visits at the slowest rate", 500, std::nullopt, std::nullopt, 100.0,
         300.0},
        {"a zero time or interval is none", 500, 0.0, 0.0, 100.0, 300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const D quiet = scheduler::quiet_limit(c.visits, c.report, c.max_time);
        EXPECT_NEAR(duration<double>(quiet).count(), c.quiet, 1e-6);
        EXPECT_NEAR(duration<double>(scheduler::stall_bound(quiet)).count(), c.bound, 1e-6);
    }
    Query q;
    q.max_visits = 500;
    q.override_settings = OverrideSettings{};
    q.override_settings->max_time = 8.0;
    EXPECT_EQ(scheduler::quiet_limit(q), scheduler::quiet_limit(500, std::nullopt, 8.0));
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
