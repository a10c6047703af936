// The review driven end to end: the real stand-in engine process behind the real scheduler.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "moriv/engine/process.h"
#include "moriv/engine/scheduler.h"
#include "moriv/game/point.h"
#include "moriv/game/record.h"
#include "moriv/review/review.h"
#include "moriv/runtime/runtime.h"
#include "moriv/sgf/parser.h"
#include "moriv/testing/fixtures.h"

#include "review_fixture.h"

namespace moriv::review {
namespace {

using namespace std::chrono_literals;
using game::NodeKey;
using testing::main_line;
using testing::make_game;
using testing::play;

constexpr auto LONG = 60s;  // loaded 2-core CI machines: never the expected path

class ReviewE2eTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto built = runtime::Runtime::build(2, 2);
        ASSERT_TRUE(built);
        rt_ = std::move(*built);
        dir_ = std::filesystem::temp_directory_path() /
               ("moriv-review-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "model.bin.gz") << "not a real model";
        std::ofstream(dir_ / "analysis.cfg")
            << "maxVisits = 50\nreportAnalysisWinratesAs = BLACK\n";
    }

    void TearDown() override {
        scheduler_.reset();
        if (engine_)
            engine_->shutdown();
        engine_.reset();
        rt_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A ready stand-in behind a fresh scheduler with small visit targets. The time scale keeps
    // start-up short; the slow visit rate keeps searches long enough to see partial answers.
    void boot(engine::SchedulerSettings settings,
              std::vector<std::pair<std::string, std::string>> switches = {}) {
        engine::LaunchSpec s;
        s.program = MORIV_STANDIN_PATH;
        s.args = {
            "analysis",
            "-model",
            (dir_ / "model.bin.gz").string(),
            "-config",
            (dir_ / "analysis.cfg").string(),
            "-override-config",
            "homeDataDir=" + (dir_ / "home").string() + ",logDir=" + (dir_ / "logs").string()};
        s.envs = {{"standinTimeScale", "0.05"},
                  {"standinVisitsPerSecond", "50"},
                  {"standinTranscript", (dir_ / "transcript.txt").string()}};
        for (auto& kv : switches)
            s.envs.push_back(std::move(kv));
        engine::process::Options options;
        options.restart_delay = 20ms;
        auto p = engine::process::start_logged(rt_->handle(), s, nullptr, options);
        ASSERT_TRUE(p) << engine::display(p.error());
        engine_ = *p;
        ASSERT_TRUE(engine::process::wait_ready_blocking(engine_, LONG));
        auto [sched, rx] = engine::scheduler::start(rt_->handle(), engine_);
        sched->set_settings(settings);
        scheduler_ = sched;
        events_ = std::move(rx);
    }

    // The analysis requests the stand-in received, as JSON.
    std::vector<nlohmann::json> requests() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir_ / "transcript.txt");
        std::string line;
        while (std::getline(in, line)) {
            const auto pos = line.find(" stdin ");
            if (pos == std::string::npos)
                continue;
            auto j = nlohmann::json::parse(line.substr(pos + 7), nullptr, false);
            if (j.is_object() && j.contains("maxVisits"))
                out.push_back(std::move(j));
        }
        return out;
    }

    std::vector<nlohmann::json> wait_requests(std::size_t n) const {
        const auto deadline = std::chrono::steady_clock::now() + LONG;
        for (;;) {
            auto r = requests();
            if (r.size() >= n || std::chrono::steady_clock::now() > deadline)
                return r;
            std::this_thread::sleep_for(5ms);
        }
    }

    // Drains frame after frame until `done` holds; every frame's report goes to `seen`.
    bool drain_until(Review& review,
                     const std::function<bool()>& done,
                     const std::function<void(const ReviewUpdate&)>& seen = {}) {
        const auto deadline = std::chrono::steady_clock::now() + LONG;
        while (std::chrono::steady_clock::now() < deadline) {
            auto update = drain_results(review, events_);
            if (seen)
                seen(update);
            if (done())
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    std::unique_ptr<runtime::Runtime> rt_;
    std::filesystem::path dir_;
    std::shared_ptr<engine::KataGoProcess> engine_;
    std::shared_ptr<engine::Scheduler> scheduler_;
    runtime::Receiver<engine::SchedulerEvent> events_;
};

// The stones on the board of a request without captures: its node's move number.
std::size_t depth(const nlohmann::json& request) {
    std::size_t n = request.value("moves", nlohmann::json::array()).size();
    if (request.contains("initialStones"))
        n += request["initialStones"].size();
    return n;
}

engine::SchedulerSettings small_settings() {
    engine::SchedulerSettings s;
    s.fast_visits = 20;
    s.full_visits = 300;
    s.report_every = 0.2;
    return s;
}

// Settings under which no query ends while a test looks: visits out of reach, and a time
// limit out of reach too (the stand-in's clock runs twenty times real time, so the default
// eight seconds end a query 0.4 s after it starts, which a loaded machine's test outlasts).
engine::SchedulerSettings unending_settings() {
    auto s = small_settings();
    s.fast_visits = 4'000'000;
    s.full_visits = 5'000'000;
    s.max_time = 1e9;
    return s;
}

bool complete_at(const Review& r, NodeKey node, std::uint32_t visits) {
    const NodeAnalysis* a = analysis_of(r.analyses, node);
    return a != nullptr && a->complete && a->visits_requested >= visits && a->root &&
           a->root->visits >= visits;
}

TEST_F(ReviewE2eTest, FocusAsksForItsPassesThenTheLineAndMergesPartialAndFinalAnswers) {
    ASSERT_NO_FATAL_FAILURE(boot(small_settings()));
    auto g = make_game();
    const auto line = main_line(g, {"ee", "cc", "gg", "cg"});
    ReviewConfig config;
    config.analyse_line = true;
    Review review = make(std::move(g), scheduler_, config);
    ASSERT_EQ(review.focus, line[0]);

    // Before the first refocus the line is not armed: only the full pass goes out.
    ASSERT_TRUE(focus_node(review, line[2]));
    EXPECT_TRUE(review.line_queue.empty());
    auto sent = wait_requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["maxVisits"], 300);
    EXPECT_EQ(depth(sent[0]), 2u);

    // Arming replaces the running full pass: quick pass, full pass, then the line from its end.
    auto count = refocus(review);
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, 2u + 4u);
    sent = wait_requests(7);
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[1]["maxVisits"], 20);
    EXPECT_EQ(depth(sent[1]), 2u);
    EXPECT_EQ(sent[2]["maxVisits"], 300);
    const std::vector<std::size_t> queue_turns = {4, 3, 1, 0};
    for (std::size_t i = 0; i < queue_turns.size(); ++i) {
        EXPECT_EQ(sent[3 + i]["maxVisits"], 20) << i;
        EXPECT_EQ(depth(sent[3 + i]), queue_turns[i]) << i;
        EXPECT_LT(sent[3 + i]["priority"].get<int>(), sent[1]["priority"].get<int>());
    }

    // Partial answers land before the final one; the final one completes the analysis.
    bool saw_partial = false;
    std::uint32_t last_root_visits = 0;
    bool root_visits_shrank = false;
    ASSERT_TRUE(drain_until(
        review,
        [&] {
            for (const auto node : line) {
                if (!complete_at(review, node, node == line[2] ? 300 : 20))
                    return false;
            }
            return path_backlog(review) == 0;
        },
        [&](const ReviewUpdate& u) {
            EXPECT_TRUE(u.node_errors.empty());
            const NodeAnalysis* a = analysis_of(review.analyses, line[2]);
            if (a == nullptr || !a->root)
                return;
            if (!a->complete || a->visits_requested < 300) {
                saw_partial = saw_partial || (a->root->visits > 20 && a->root->visits < 300);
            }
            root_visits_shrank = root_visits_shrank || a->root->visits < last_root_visits;
            last_root_visits = a->root->visits;
        }));
    EXPECT_TRUE(saw_partial);
    EXPECT_FALSE(root_visits_shrank);
    const NodeAnalysis& focus = *analysis_of(review.analyses, line[2]);
    EXPECT_EQ(focus.source, source::ENGINE);
    ASSERT_TRUE(focus.ownership);
    EXPECT_EQ(focus.ownership->size(), 81u);
    ASSERT_NE(best_candidate(focus), nullptr);
    EXPECT_EQ(best_candidate(focus)->order, 0u);
    // The move into the focus became a candidate of its parent.
    EXPECT_NE(candidate_for_move(*analysis_of(review.analyses, line[1]),
                                 review.game.node_move(line[2])->vertex),
              nullptr);
    EXPECT_TRUE(line_at_full_visits(review) == false);

    // Settled: focusing again asks for nothing more.
    const auto before = requests().size();
    auto again = refocus(review);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, 0u);
    EXPECT_EQ(scheduler_->pending_count(), 0u);
    EXPECT_EQ(requests().size(), before);
}

TEST_F(ReviewE2eTest, MovingTheFocusCancelsOffLineWorkAndPlansTheNewLine) {
    ASSERT_NO_FATAL_FAILURE(boot(unending_settings()));
    auto g = make_game();
    const auto line = main_line(g, {"ee", "cc", "gg"});
    const auto side = play(g, line[1], "W", "gc");  // a variation below the first move
    const auto side2 = play(g, side, "B", "cg");
    ReviewConfig config;
    config.analyse_line = true;
    config.focus_mode = FocusMode::Deeper;
    Review review = make(std::move(g), scheduler_, config);
    review.focus = line[3];
    ASSERT_TRUE(refocus(review));
    ASSERT_TRUE(focus_node(review, line[3]));
    // A failed line and pending lines of the old focus.
    const std::vector<CandidateMove> mv = {CandidateMove::at({1, 1})};
    const std::vector<CandidateMove> failed = {CandidateMove::at({7, 1})};
    review.lines.failed.insert({line[3], failed});
    auto asked = request_line(review, line[3], failed);
    ASSERT_TRUE(asked);
    EXPECT_FALSE(*asked);  // failed since the focus last moved: not asked again yet
    asked = request_line(review, line[3], mv);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(*asked);
    EXPECT_TRUE(review.lines.pending.count({line[3], mv}));
    EXPECT_TRUE(scheduler_->is_pending(line[3]));

    ASSERT_TRUE(focus_node(review, side));
    const auto keys = scheduler_->pending_keys();
    const engine::NodeSet new_line = {line[0], line[1], side, side2};
    for (const auto& k : keys)
        EXPECT_TRUE(new_line.count(k)) << k.index;
    EXPECT_TRUE(keys.count(side));
    EXPECT_FALSE(scheduler_->is_pending(line[3]));
    EXPECT_FALSE(scheduler_->is_pending(line[2]));
    EXPECT_TRUE(review.lines.pending.empty());
    EXPECT_TRUE(review.lines.failed.empty());
    EXPECT_EQ(scheduler_->only_pending_for(side, engine::PriorityClass::Focus), 5'000'000u);

    // Both focus passes and the line request of the old focus, its focus query, then the
    // new focus's two passes, the one node of its line not yet in flight and its focus query.
    ASSERT_EQ(wait_requests(11).size(), 11u);

    // Focusing the same node again cancels nothing and sends nothing new: the next request
    // the engine sees is the marker sent after it.
    const auto pending = scheduler_->pending_count();
    ASSERT_TRUE(focus_node(review, side));
    EXPECT_EQ(scheduler_->pending_count(), pending);
    ASSERT_TRUE(request_graph_line(review, side, mv));
    const auto all = wait_requests(12);
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[11]["includePolicy"], false);

    stop_all(review);
    EXPECT_EQ(scheduler_->pending_count(), 0u);
    EXPECT_TRUE(review.line_queue.empty());
}

TEST_F(ReviewE2eTest, ExploredLinesAndGuessesKeepTheirOwnAnalyses) {
    ASSERT_NO_FATAL_FAILURE(boot(small_settings()));
    auto g = make_game();
    const auto line = main_line(g, {"ee", "cc"});
    Review review = make(std::move(g), scheduler_, ReviewConfig{});
    ASSERT_TRUE(focus_node(review, line[1]));
    ASSERT_TRUE(drain_until(review, [&] { return complete_at(review, line[1], 300); }));
    const NodeAnalysis own = *analysis_of(review.analyses, line[1]);

    // An explored line: two moves from the focus, analysed apart from the node itself.
    const std::vector<CandidateMove> moves = {CandidateMove::at({6, 6}), CandidateMove::at({2, 6})};
    auto sent = request_line(review, line[1], moves);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(*sent);
    auto twice = request_line(review, line[1], moves);
    ASSERT_TRUE(twice);
    EXPECT_FALSE(*twice);  // pending: nothing to do
    bool lines_changed = false;
    ASSERT_TRUE(drain_until(
        review,
        [&] {
            return review.lines.done.count({line[1], moves}) != 0;
        },
        [&](const ReviewUpdate& u) { lines_changed = lines_changed || u.lines_changed; }));
    EXPECT_TRUE(lines_changed);
    const NodeAnalysis* la = line_analysis(review, line[1], moves);
    ASSERT_NE(la, nullptr);
    EXPECT_TRUE(la->complete);
    ASSERT_TRUE(la->root);
    EXPECT_TRUE(la->ownership);
    EXPECT_FALSE(la->policy);  // lines ask for no policy
    EXPECT_TRUE(review.lines.pending.empty());
    EXPECT_EQ(*analysis_of(review.analyses, line[1]), own);
    auto done = request_line(review, line[1], moves);
    ASSERT_TRUE(done);
    EXPECT_FALSE(*done);

    // A guess on an occupied point is refused without a request.
    const auto before = requests().size();
    auto illegal = evaluate_guess(review, CandidateMove::at({4, 4}));
    ASSERT_TRUE(std::holds_alternative<guess_outcome::Illegal>(illegal));
    EXPECT_EQ(std::get<guess_outcome::Illegal>(illegal).reason, game::IllegalMove::Occupied);
    EXPECT_EQ(requests().size(), before);

    // A guess the engine did not list: evaluated after the move, then judged.
    const NodeAnalysis& focus = *analysis_of(review.analyses, line[1]);
    std::optional<CandidateMove> guess;
    for (std::uint8_t y = 0; y < 9 && !guess; ++y) {
        for (std::uint8_t x = 0; x < 9 && !guess; ++x) {
            const auto m = CandidateMove::at({x, y});
            if (x != 4 && x != 2 && candidate_for_move(focus, m) == nullptr)
                guess = m;
        }
    }
    ASSERT_TRUE(guess) << "the stand-in listed every point";
    std::optional<GuessVerdict> verdict;
    {
        auto outcome = evaluate_guess(review, *guess);
        ASSERT_TRUE(std::holds_alternative<guess_outcome::Waiting>(outcome));
        EXPECT_EQ(review.pending_guess, guess);
        ASSERT_TRUE(drain_until(
            review, [&] { return (verdict = take_guess_verdict(review)).has_value(); }));
        EXPECT_FALSE(review.pending_guess);
        const Candidate* c = candidate_for_move(*analysis_of(review.analyses, line[1]), *guess);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->order, UNRANKED);
        EXPECT_EQ(c->pv.front(), *guess);
        EXPECT_EQ(verdict->guess, *guess);
        EXPECT_EQ(verdict->best, best_candidate(*analysis_of(review.analyses, line[1]))->mv);
    }
    // A ranked candidate is judged at once.
    const auto best = best_candidate(*analysis_of(review.analyses, line[1]))->mv;
    auto judged = evaluate_guess(review, best);
    ASSERT_TRUE(std::holds_alternative<guess_outcome::Judged>(judged));
    EXPECT_EQ(std::get<guess_outcome::Judged>(judged).verdict.guess_behind, 0.0);
    // The explored line was untouched by the guess.
    EXPECT_EQ(*line_analysis(review, line[1], moves), *la);
}

TEST_F(ReviewE2eTest, DeeperVisitsAndReanalysisAskOnlyForWhatIsMissing) {
    ASSERT_NO_FATAL_FAILURE(boot(small_settings()));
    auto g = make_game();
    const auto line = main_line(g, {"ee", "cc"});
    Review review = make(std::move(g), scheduler_, ReviewConfig{});
    ASSERT_TRUE(focus_node(review, line[2]));
    ASSERT_TRUE(drain_until(review, [&] { return complete_at(review, line[2], 300); }));
    const auto root_visits = analysis_of(review.analyses, line[2])->root->visits;

    auto same = request_visits(review, line[2], root_visits);
    ASSERT_TRUE(same);
    EXPECT_FALSE(*same);
    auto deeper = request_visits(review, line[2], root_visits + 40);
    ASSERT_TRUE(deeper);
    EXPECT_TRUE(*deeper);
    ASSERT_TRUE(
        drain_until(review, [&] { return complete_at(review, line[2], root_visits + 40); }));

    // Mistakes only with a scale of three thresholds qualifies nothing.
    review.config.classes = classes::from_thresholds({3.0, 1.0, 0.0});
    auto none = reanalyze_nodes(review, 30, true, {});
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, 0u);
    auto some = reanalyze_nodes(review, 30, false, ReanalyzeFilter{true, 1, 2});
    ASSERT_TRUE(some);
    EXPECT_EQ(*some, 2u);
    ASSERT_TRUE(drain_until(review, [&] { return scheduler_->pending_count() == 0; }));

    // Forgetting a node off the focus throws its analysis away and asks once more, at full visits.
    const auto asked = requests().size();
    ASSERT_TRUE(forget_node(review, line[1]));
    EXPECT_EQ(analysis_of(review.analyses, line[1]), nullptr);
    EXPECT_EQ(scheduler_->only_pending_for(line[1], engine::PriorityClass::Focus), 300u);
    EXPECT_EQ(scheduler_->pending_count(), 1u);
    ASSERT_TRUE(drain_until(review, [&] { return complete_at(review, line[1], 300); }));
    EXPECT_EQ(requests().size(), asked + 1);
}

TEST_F(ReviewE2eTest, TheContinuousFocusQueryFeedsTheSettleTestUntilItSettles) {
    ASSERT_NO_FATAL_FAILURE(boot(small_settings()));
    auto g = make_game();
    const auto line = main_line(g, {"ee", "cc"});
    ReviewConfig config;
    config.focus_mode = FocusMode::Deeper;
    Review review = make(std::move(g), scheduler_, config);
    ASSERT_TRUE(focus_node(review, line[1]));
    ASSERT_TRUE(scheduler_->only_pending_for(line[1], engine::PriorityClass::Focus));

    SettleWindow window;
    SettleLimits limits;
    limits.seconds = 0.0;
    limits.visits = 200;
    limits.max_visits = 0;
    limits.max_seconds = 0.0;
    std::size_t samples = 0;
    SettleOutcome outcome = SettleOutcome::Pending;
    ASSERT_TRUE(drain_until(
        review, [&] { return outcome != SettleOutcome::Pending; },
        [&](const ReviewUpdate& u) {
            for (const auto& sample : u.settle_samples) {
                EXPECT_EQ(sample.node, line[1]);
                ++samples;
                if (outcome == SettleOutcome::Pending) {
                    outcome = settle::observe(window, limits, sample, SettleClock::now());
                }
            }
        }));
    EXPECT_EQ(outcome, SettleOutcome::Settled);
    EXPECT_GE(samples, 2u);
    // The continuous query never counts as a requested visit target.
    const NodeAnalysis& a = *analysis_of(review.analyses, line[1]);
    EXPECT_LE(a.visits_requested, 300u);

    stop_focus(review);
    EXPECT_EQ(review.config.focus_mode, FocusMode::Off);
}

TEST_F(ReviewE2eTest, WholeGameStepsRaiseTheLineLevelAndAlternativesAddUnrankedMoves) {
    auto settings = small_settings();
    settings.full_visits = 60;
    // The stand-in ends each search a little past its target, as a real engine does: the
    // rounds still go up a whole step each.
    ASSERT_NO_FATAL_FAILURE(boot(settings));
    auto g = make_game();
    const auto line = main_line(g, {"ee", "cc"});
    Review review = make(std::move(g), scheduler_, ReviewConfig{});
    std::vector<std::size_t> sent_per_step;
    for (std::uint32_t target = 20; target <= 100; target += 20) {
        auto sent = whole_game_step(review);
        ASSERT_TRUE(sent);
        sent_per_step.push_back(*sent);
        if (*sent == 0)
            break;
        // Wait for the answers themselves: the scheduler forgets a query just before its
        // final answer reaches the channel.
        ASSERT_TRUE(drain_until(review, [&] {
            return std::all_of(line.begin(), line.end(),
                               [&](NodeKey n) { return complete_at(review, n, target); });
        }));
    }
    // 0 -> 20 -> 40 -> 60 for all three nodes, then nothing.
    EXPECT_EQ(sent_per_step, (std::vector<std::size_t>{3, 3, 3, 0}));
    EXPECT_TRUE(line_at_full_visits(review));

    // Enough visits for a restriction (more than 99 over the candidates).
    ASSERT_TRUE(request_visits(review, line[2], 400));
    ASSERT_TRUE(drain_until(review, [&] { return complete_at(review, line[2], 400); }));
    const NodeAnalysis before = *analysis_of(review.analyses, line[2]);
    auto pass = deepen_alternatives(review, line[2], 400);
    ASSERT_TRUE(pass);
    EXPECT_TRUE(*pass);
    const auto requests_now = wait_requests(11);
    ASSERT_EQ(requests_now.size(), 11u);
    EXPECT_TRUE(requests_now[10].contains("avoidMoves"));
    ASSERT_TRUE(drain_until(review, [&] {
        return analysis_of(review.analyses, line[2])->candidates.size() > before.candidates.size();
    }));
    const NodeAnalysis& after = *analysis_of(review.analyses, line[2]);
    EXPECT_EQ(after.root, before.root);  // the pass adds candidates only
    for (const auto& [mv, c] : after.candidates) {
        if (before.candidates.count(mv) == 0) {
            EXPECT_EQ(c.order, UNRANKED);
        }
    }
    // The original ranking keeps its first place.
    EXPECT_EQ(best_candidate(after)->mv, best_candidate(before)->mv);
}

TEST_F(ReviewE2eTest, TheLineQueueKeepsAtMost64NodesInFlight) {
    ASSERT_NO_FATAL_FAILURE(boot(unending_settings()));
    // 70 moves on rows 0, 2, 4 and 6 of a 19x19 board: every stone keeps a liberty.
    std::vector<std::string> points;
    for (char row = 'a'; points.size() < 70; row = static_cast<char>(row + 2)) {
        for (char col = 'a'; col <= 's' && points.size() < 70; ++col)
            points.push_back({col, row});
    }
    std::vector<const char*> moves;
    for (const auto& p : points)
        moves.push_back(p.c_str());
    auto g = make_game(19);
    const auto line = main_line(g, moves);
    ReviewConfig config;
    config.analyse_line = true;
    Review review = make(std::move(g), scheduler_, config);
    review.focus = line.back();
    auto sent = refocus(review);
    ASSERT_TRUE(sent);
    // The focus counts as one node in flight, so the queue sends 63 of the other 70.
    EXPECT_EQ(*sent, 2u + 63u);
    EXPECT_EQ(scheduler_->pending_keys().size(), 64u);
    EXPECT_EQ(review.line_queue.size(), 7u);
    EXPECT_EQ(review.line_queue.back(), line[6]);  // worked from the end of the line
    EXPECT_EQ(path_backlog(review), 65u + 7u);
    // Nothing more goes out while the engine is full.
    auto frame = drain_results(review, events_);
    EXPECT_TRUE(frame.node_errors.empty());
    EXPECT_EQ(review.line_queue.size(), 7u);
    stop_all(review);
}

// The stand-in's timeline: each query's node (by its number of moves) and visit target from
// the request lines, and the order of the final answers.
struct Timeline {
    std::map<std::string, std::pair<std::size_t, std::uint32_t>> asked;  // id → moves, visits
    std::vector<std::string> finals;                                     // ids, in order
};

Timeline read_timeline(const std::filesystem::path& transcript) {
    Timeline t;
    std::ifstream in(transcript);
    std::string line;
    while (std::getline(in, line)) {
        if (const auto at = line.find(" stdin "); at != std::string::npos) {
            const auto j = nlohmann::json::parse(line.substr(at + 7), nullptr, false);
            if (j.is_object() && j.contains("maxVisits"))
                t.asked[j["id"].get<std::string>()] = {j["moves"].size(),
                                                       j["maxVisits"].get<std::uint32_t>()};
        } else if (const auto out = line.find(" stdout "); out != std::string::npos) {
            const std::string text = line.substr(out + 8);
            const auto id_at = text.find(R"("id":")");
            if (id_at == std::string::npos ||
                text.find(R"("isDuringSearch":false)") == std::string::npos)
                continue;
            const auto from = id_at + 6;
            t.finals.push_back(text.substr(from, text.find('"', from) - from));
        }
    }
    return t;
}

TEST_F(ReviewE2eTest, TheShownPositionIsAnsweredBeforeTheWholeGamePassEnds) {
    // One position at a time, as a CPU engine answers: 300 quick queries of 4 visits take a
    // second or more, a focus pass of 40 visits a fraction of one.
    auto settings = small_settings();
    settings.fast_visits = 4;
    settings.full_visits = 40;
    ASSERT_NO_FATAL_FAILURE(boot(settings));
    // 300 moves without a capture: Black fills the columns left of K, White those right of L.
    std::vector<std::string> points;
    for (char row = 'a'; row <= 's' && points.size() < 300; ++row) {
        for (char col = 0; col < 8 && points.size() < 300; ++col) {
            points.push_back({static_cast<char>('a' + col), row});
            points.push_back({static_cast<char>('k' + col), row});
        }
    }
    std::vector<const char*> moves;
    for (const auto& p : points)
        moves.push_back(p.c_str());
    auto g = make_game(19);
    const auto line = main_line(g, moves);
    ASSERT_EQ(line.size(), 301u);
    ReviewConfig config;
    config.analyse_line = true;
    Review review = make(std::move(g), scheduler_, config);

    // Open at move 150, then three steps forward, each once the shown position is answered.
    const std::vector<std::size_t> shown = {150, 151, 152, 153};
    review.focus = line[shown[0]];
    ASSERT_TRUE(refocus(review));
    for (std::size_t step = 0; step < shown.size(); ++step) {
        if (step > 0) {
            ASSERT_TRUE(focus_node(review, line[shown[step]]));
        }
        ASSERT_TRUE(drain_until(review, [&] { return complete_at(review, line[shown[step]], 40); }))
            << step;
    }
    ASSERT_TRUE(drain_until(review, [&] { return path_backlog(review) == 0; }));

    const Timeline t = read_timeline(dir_ / "transcript.txt");
    std::size_t last_quick = 0;
    std::map<std::size_t, std::size_t> focus_final;  // move number → place among the finals
    for (std::size_t i = 0; i < t.finals.size(); ++i) {
        const auto it = t.asked.find(t.finals[i]);
        ASSERT_NE(it, t.asked.end()) << t.finals[i];
        const auto [moves_before, visits] = it->second;
        if (visits == 4)
            last_quick = i;
        else if (visits == 40)
            focus_final.emplace(moves_before, i);
    }
    ASSERT_GT(last_quick, 290u);  // the whole game had its quick pass
    for (const std::size_t move : shown) {
        ASSERT_TRUE(focus_final.count(move)) << move;
        EXPECT_LT(focus_final[move], last_quick) << move;
    }
    // Each shown position was answered while the pass had most of the game still to do.
    EXPECT_LT(focus_final[shown.back()], last_quick / 2);
}

// The recorded answers of a real KataGo, given again by a fake engine to the queries the review
// asks while it opens and analyses the record the session analysed: what the review keeps is
// what the engine said, for every final answer of the session.
TEST_F(ReviewE2eTest, ARealEnginesRecordedAnswersGiveTheReviewTheirValues) {
    const auto real = ::moriv::fixtures::corpus_dir() / "katago-real";
    ASSERT_NO_FATAL_FAILURE(
        boot(engine::SchedulerSettings{}, {{"standinReplay", (real / "session-9x9").string()}}));
    auto parsed =
        ::moriv::sgf::parser::parse(::moriv::fixtures::corpus("katago/sampletest9x9.sgf"));
    ASSERT_TRUE(parsed);
    auto g = game::from_sgf_first(parsed->collection.at(0));
    ASSERT_TRUE(g);
    ReviewConfig config;
    config.analyse_line = true;
    Review review = make(std::move(*g), scheduler_, config);
    const auto line = review.game.path_to(review.game.line_end(review.game.root()));
    ASSERT_EQ(line.size(), 39u);
    review.focus = line.back();

    // The recorded queries and their final answers.
    std::map<std::string, nlohmann::json> asked;
    {
        std::ifstream in(real / "session-9x9.in.jsonl");
        for (std::string text; std::getline(in, text);) {
            auto q = nlohmann::json::parse(text);
            asked[q["id"].get<std::string>()] = q;
        }
    }
    std::vector<std::pair<nlohmann::json, nlohmann::json>> finals;  // query, answer
    {
        std::ifstream in(real / "session-9x9.out.jsonl");
        for (std::string text; std::getline(in, text);) {
            auto a = nlohmann::json::parse(text);
            if (a.contains("rootInfo") && !a["isDuringSearch"].get<bool>())
                finals.emplace_back(asked.at(a["id"].get<std::string>()), a);
        }
    }
    ASSERT_EQ(finals.size(), 57u);

    // The record's passes, then each explored line of the session.
    auto vertex = [](const nlohmann::json& text) {
        auto v = game::point::parse_move(text.get<std::string>(), 9, 9);
        EXPECT_TRUE(v) << text;
        return v.value_or(game::Vertex::pass());
    };
    auto line_of = [&](const nlohmann::json& q) {
        std::vector<CandidateMove> moves;
        for (std::size_t i = 38; i < q["moves"].size(); ++i)
            moves.push_back(vertex(q["moves"][i][1]));
        return moves;
    };
    ASSERT_TRUE(refocus(review));
    for (const auto& [q, a] : finals) {
        if (q["moves"].size() > 38) {
            ASSERT_TRUE(request_graph_line(review, line.back(), line_of(q)));
        }
    }
    ASSERT_TRUE(drain_until(review, [&] {
        if (path_backlog(review) != 0 || !complete_at(review, line.back(), 500))
            return false;
        return std::all_of(finals.begin(), finals.end(), [&](const auto& f) {
            return f.first["moves"].size() <= 38 ||
                   line_analysis(review, line.back(), line_of(f.first)) != nullptr;
        });
    }));

    // The session asked for the last position's full pass twice; the fake engine gives the
    // later answer, so the earlier one is passed over.
    std::set<std::pair<std::string, std::size_t>> seen;
    for (auto f = finals.rbegin(); f != finals.rend(); ++f) {
        const auto& [q, a] = *f;
        if (!seen.emplace(q["moves"].dump() + q["maxVisits"].dump(),
                          a["turnNumber"].get<std::size_t>())
                 .second)
            continue;
        SCOPED_TRACE(q["id"].get<std::string>());
        const std::size_t turn = a["turnNumber"].get<std::size_t>();
        const NodeAnalysis* got = q["moves"].size() > 38
                                      ? line_analysis(review, line.back(), line_of(q))
                                      : analysis_of(review.analyses, line[turn]);
        ASSERT_NE(got, nullptr);
        ASSERT_TRUE(got->root);
        // The quick pass's answer at the last move gave way to the full one.
        if (turn == 38 && q["maxVisits"] == 25)
            continue;
        const auto& root = a["rootInfo"];
        EXPECT_EQ(got->root->visits, root["visits"].get<std::uint32_t>());
        EXPECT_EQ(got->root->winrate, root["winrate"].get<double>());
        EXPECT_EQ(got->root->score_lead, root["scoreLead"].get<double>());
        // Beside the engine's candidates, at most the move the record plays (unranked).
        const std::size_t extra = q["moves"].size() <= 38 && turn + 1 < line.size() ? 1 : 0;
        EXPECT_GE(got->candidates.size(), a["moveInfos"].size());
        EXPECT_LE(got->candidates.size(), a["moveInfos"].size() + extra);
        for (const auto& m : a["moveInfos"]) {
            const Candidate* c = candidate_for_move(*got, vertex(m["move"]));
            ASSERT_NE(c, nullptr) << m["move"];
            // The move the record plays next takes the values of the next position's own
            // analysis, which searched it further.
            if (q["moves"].size() <= 38 && turn + 1 < line.size() &&
                review.game.node_move(line[turn + 1])->vertex == c->mv) {
                EXPECT_GE(c->visits, m["visits"].get<std::uint32_t>());
                continue;
            }
            EXPECT_EQ(c->visits, m["visits"].get<std::uint32_t>());
            EXPECT_EQ(c->winrate, m["winrate"].get<double>());
            EXPECT_EQ(c->score_lead, m["scoreLead"].get<double>());
            EXPECT_EQ(c->order, m["order"].get<std::uint32_t>());
            EXPECT_EQ(c->pv.size(), m["pv"].size());
        }
        ASSERT_TRUE(got->ownership);
        ASSERT_EQ(got->ownership->size(), a["ownership"].size());
        for (std::size_t i = 0; i < got->ownership->size(); ++i)
            EXPECT_EQ((*got->ownership)[i], a["ownership"][i].get<float>()) << i;
    }
    // The best move of the last position is the engine's first.
    const NodeAnalysis& last = *analysis_of(review.analyses, line.back());
    ASSERT_NE(best_candidate(last), nullptr);
    EXPECT_EQ(best_candidate(last)->order, 0u);
}

// ---- merging without an engine: hand-made events on a review with no scheduler ----

engine::Response answer(std::uint32_t visits, bool during, std::vector<std::string> moves) {
    engine::Response r;
    r.id = "q1";
    r.is_during_search = during;
    engine::RootInfo root;
    root.visits = visits;
    root.winrate = 0.5;
    r.root_info = root;
    std::uint32_t order = 0;
    for (auto& m : moves) {
        engine::MoveInfo info;
        info.move = m;
        info.visits = visits / 2;
        info.order = order++;
        info.pv = {m};
        r.move_infos.push_back(info);
    }
    return r;
}

TEST(ReviewResultsTest, EventsMergeByTagAndReportEachNodeOnce) {
    auto g = make_game();
    const auto line = main_line(g, {"ee", "cc"});
    Review review = make(std::move(g), nullptr, ReviewConfig{});
    review.model_label = "b18";
    const std::vector<CandidateMove> mv = {CandidateMove::at({1, 1})};
    review.lines.pending.insert({line[2], mv});

    ReviewUpdate frame;
    const std::vector<engine::SchedulerEvent> events = {
        engine::event::Analysis{engine::tag::Position{}, line[2], answer(50, true, {"D4"}), 0, 300,
                                true},
        engine::event::Analysis{engine::tag::Position{}, line[2], answer(300, false, {"D4", "E3"}),
                                0, 300, false},
        engine::event::Analysis{engine::tag::Focus{}, line[2], answer(100, true, {"F4"}), 0,
                                10'000'000, true},
        engine::event::Analysis{engine::tag::Line{mv}, line[2], answer(40, true, {"A1"}), 0, 100,
                                true},
    };
    std::vector<ReviewUpdate> updates;
    for (const auto& e : events)
        updates.push_back(apply_result(review, e));
    const NodeAnalysis& a = *analysis_of(review.analyses, line[2]);
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.visits_requested, 300u);  // the focus query never raises it
    EXPECT_EQ(a.root->visits, 300u);      // the older focus answer changed no root value
    EXPECT_EQ(updates[1].changed, (std::vector<NodeKey>{line[2], line[1]}));
    ASSERT_EQ(updates[2].settle_samples.size(), 1u);
    EXPECT_EQ(updates[2].settle_samples[0].visits, 100u);
    EXPECT_EQ(updates[2].settle_samples[0].candidates.size(), a.candidates.size());
    EXPECT_TRUE(updates[3].lines_changed);
    EXPECT_TRUE(review.lines.pending.count({line[2], mv}));  // still searching
    EXPECT_NE(line_analysis(review, line[2], mv), nullptr);
    EXPECT_EQ(review.models_used, (std::set<std::string>{"b18"}));

    // A failure of a line and of a node, then a reset that keeps every analysis.
    review.line_queue = {line[0], line[1]};
    auto lf =
        apply_result(review, engine::event::Failed{"boom", engine::tag::Line{mv}, line[2], 0});
    EXPECT_TRUE(review.lines.failed.count({line[2], mv}));
    EXPECT_EQ(lf.line_errors.size(), 1u);
    EXPECT_EQ(review.line_queue.size(), 2u);
    review.pending_guess = CandidateMove::at({0, 0});
    review.focus = line[2];
    auto nf =
        apply_result(review, engine::event::Failed{"gone", engine::tag::Position{}, line[2], 0});
    EXPECT_EQ(nf.node_errors, (std::vector<std::pair<NodeKey, std::string>>{{line[2], "gone"}}));
    EXPECT_TRUE(review.line_queue.empty());
    EXPECT_FALSE(review.pending_guess);
    auto rs = apply_result(review, engine::event::Reset{});
    EXPECT_TRUE(rs.reset);
    EXPECT_TRUE(review.lines.failed.empty());
    EXPECT_NE(analysis_of(review.analyses, line[2]), nullptr);

    // An answer for a line the store refuses (the node holds the most lines) ends its wait.
    for (std::uint8_t i = 0; i < 32; ++i) {
        for (std::uint8_t j = 0; j < 32; ++j) {
            ASSERT_TRUE(store_loaded(review.lines, line[1],
                                     {CandidateMove::at({i, 0}), CandidateMove::at({j, 1})},
                                     NodeAnalysis{}));
        }
    }
    const std::vector<CandidateMove> extra = {CandidateMove::pass()};
    review.lines.pending.insert({line[1], extra});
    auto refused =
        apply_result(review, engine::event::Analysis{engine::tag::Line{extra}, line[1],
                                                     answer(40, false, {"A1"}), 0, 100, false});
    EXPECT_TRUE(refused.lines_changed);
    EXPECT_TRUE(review.lines.pending.empty());
    EXPECT_EQ(line_analysis(review, line[1], extra), nullptr);

    // Answers for a detached node are dropped.
    (void)review.game.detach(line[2]);
    auto gone =
        apply_result(review, engine::event::Analysis{engine::tag::Position{}, line[2],
                                                     answer(900, false, {"A1"}), 0, 900, false});
    EXPECT_TRUE(gone.changed.empty());
    EXPECT_EQ(analysis_of(review.analyses, line[2])->root->visits, 300u);
}

TEST(ReviewResultsTest, WithoutASchedulerRequestsFailCleanly) {
    auto g = make_game();
    const auto line = main_line(g, {"ee"});
    Review review = make(std::move(g), nullptr, ReviewConfig{});
    auto r = focus_node(review, line[1]);
    ASSERT_FALSE(r);
    EXPECT_TRUE(std::holds_alternative<engine::engine_error::NotRunning>(r.error()));
    EXPECT_EQ(review.focus, line[1]);
    auto l = request_line(review, line[1], {CandidateMove::at({0, 0})});
    EXPECT_FALSE(l);
    EXPECT_TRUE(review.lines.pending.empty());
    EXPECT_TRUE(std::holds_alternative<guess_outcome::Failed>(
        evaluate_guess(review, CandidateMove::at({0, 0}))));
    EXPECT_FALSE(review.pending_guess);
    auto empty = request_line(review, line[1], {});
    ASSERT_TRUE(empty);
    EXPECT_FALSE(*empty);
    // A line longer than the store keeps is never asked for, so it cannot wait for ever.
    auto too_long =
        request_line(review, line[1], std::vector<CandidateMove>(33, CandidateMove::pass()));
    ASSERT_TRUE(too_long);
    EXPECT_FALSE(*too_long);
    EXPECT_TRUE(review.lines.pending.empty());
    stop_all(review);
    EXPECT_EQ(path_backlog(review), 0u);

    // A reset forgets every analysis but keeps the settings and the model label.
    review.analyses[line[1]] = testing::with_root(0.5, 1.0);
    review.models_used = {"b18"};
    review.model_label = "b28";
    review.config.focus_mode = FocusMode::EqualizeVisits;
    ASSERT_TRUE(store_loaded(review.lines, line[1], {CandidateMove::pass()}, NodeAnalysis{}));
    reset(review);
    EXPECT_TRUE(review.analyses.empty());
    EXPECT_TRUE(review.lines.analyses.empty());
    EXPECT_TRUE(review.models_used.empty());
    EXPECT_EQ(review.model_label, "b28");
    EXPECT_EQ(review.config.focus_mode, FocusMode::EqualizeVisits);
    EXPECT_EQ(review.focus, line[1]);
}

}  // namespace
}  // namespace moriv::review
