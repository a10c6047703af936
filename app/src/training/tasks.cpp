/*
 * Runs the contribution's slow work away from the UI thread and reports every outcome through Post
 * as a TrainingEvent. A run has two halves: launch prepares the files and starts the process on a
 * blocking worker, then run_body forwards the process's events until it exits and removes the
 * run's files. The account tasks and the result reader are single blocking calls that post one
 * answer each. Each event carries the generation, request number or game id it was started with,
 * which lets the receiver match it to its cause.
 */
#include "training/tasks.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "training/account.h"

namespace fs = std::filesystem;

namespace moriv::app::training {
namespace {

namespace contribute = moriv::engine::contribute;

constexpr std::string_view LOG_TARGET = "moriv_app::app::training";

// What the blocking half of a run hands to its forwarding half.
struct Launched {
    std::uint64_t generation = 0;
    fs::path config_path;
    contribute::WrittenFile config_file;
    fs::path pid_path;
    std::optional<contribute::WrittenFile> pid_file;
    moriv::runtime::Receiver<contribute::ContributeEvent> events;
    bool ok = false;
};

// Posts one RunStarted, with either the process control or the failure, unless the runtime is
// already gone. Events are read only after this returns, so RunStarted is posted before the run's
// first RunEvent. Only a result with ok set has events to read.
Launched launch(const moriv::runtime::Handle& rt, const RunRequest& request, const Post& post) {
    Launched out;
    out.generation = request.generation;
    if (!rt.valid())
        return out;  // the program is ending
    auto prepared = start_run(request.data_dir, request.config, request.games, *request.secrets);
    if (!prepared) {
        post(training_event::RunStarted{request.generation, prepared.error()});
        return out;
    }
    out.config_path = prepared->config_path;
    out.config_file = prepared->config_file;
    auto spawned = request.launcher->spawn(rt, prepared->command, request.log);
    // The configuration file is on disk from here on, so a failed start has to delete it: run_body
    // returns early for such a run and does not reach its own clean-up.
    if (!spawned || !spawned->control) {
        delete_run_file(out.config_path, out.config_file);
        post(training_event::RunStarted{
            request.generation,
            StartFailure(start_failure::Io{
                "starting KataGo: " + (spawned ? std::string("no control") : spawned.error())})});
        return out;
    }
    out.pid_path = prepared->config_path.parent_path() / "katago.pid";
    // The process number has to be read before the control is moved into the RunStarted event
    // below.
    if (auto pid = spawned->control->pid()) {
        // The process number's digits are the whole file; a failed write costs only the file.
        if (auto written = contribute::write_private_file(out.pid_path, std::to_string(*pid))) {
            out.pid_file = *written;
        } else {
            log::warn(LOG_TARGET, "writing " + moriv::text::path_to_utf8(out.pid_path) + ": " +
                                      written.error().message);
        }
    }
    out.events = std::move(spawned->events);
    out.ok = true;
    post(training_event::RunStarted{request.generation, std::move(spawned->control)});
    return out;
}

asio::awaitable<void> run_body(moriv::runtime::WeakHandle weak, RunRequest request, Post post) {
    // The frame holds the runtime weakly: a run parked on its events while the runtime shuts
    // down must not keep the runtime, and so itself, alive. Named: GCC 12 destroys a temporary
    // with a destructor inside a co_await twice.
    auto prepare_and_spawn = [weak, request = std::move(request), post] {
        // The lock happens on the worker, so a strong handle exists only while launch runs. If the
        // runtime has gone by then, launch gets an invalid handle and returns with ok false.
        return launch(weak.lock(), request, post);
    };
    auto launched = std::make_shared<Launched>(
        co_await moriv::runtime::run_blocking(weak, std::move(prepare_and_spawn)));
    // Nothing to report here: launch has already posted the failure, or the runtime is ending.
    if (!launched->ok)
        co_return;
    bool first = true;
    bool exited = false;
    // recv yields nothing once the channel is closed, which ends the loop even when no Exited
    // event came.
    while (auto event = co_await launched->events.recv()) {
        if (first) {
            // The password's file has done its work once KataGo has said anything.
            delete_run_file(launched->config_path, launched->config_file);
            first = false;
        }
        // Checked before the event is moved into the post.
        exited = std::holds_alternative<contribute::event::Exited>(*event);
        post(training_event::RunEvent{launched->generation, std::move(*event)});
        if (exited)
            break;
    }
    // The channel closed without an exit event, so one with default values is posted in its place.
    // The receiver therefore sees an Exited at the end of the forwarding in both cases.
    if (!exited)
        post(training_event::RunEvent{launched->generation, contribute::event::Exited{}});
    // Needed for a run that closed before its first event; for the others this is the second call
    // on the same file.
    delete_run_file(launched->config_path, launched->config_file);
    // pid_file is set only when the write succeeded, so a path this run did not write is left
    // alone.
    if (launched->pid_file)
        delete_run_file(launched->pid_path, *launched->pid_file);
}

void wipe_text(std::string& text) {
    // Filling comes first: once the string is cleared, begin() to end() spans nothing.
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

}  // namespace

moriv::runtime::TaskHandle run_process(const moriv::runtime::Handle& rt,
                                       RunRequest request,
                                       Post post) {
    // The request and the callback are moved into the coroutine's frame because the run goes on
    // after this function returns. The runtime goes in as a weak handle.
    return moriv::runtime::spawn(rt, "training run",
                                 run_body(rt, std::move(request), std::move(post)));
}

moriv::runtime::TaskHandle account_task(const moriv::runtime::Handle& rt,
                                        fs::path contribute_dir,
                                        std::shared_ptr<servers::SecretStore> secrets,
                                        std::uint64_t request,
                                        Post post) {
    return moriv::runtime::spawn_blocking(
        rt, "training account",
        [contribute_dir = std::move(contribute_dir), secrets = std::move(secrets), request,
         post = std::move(post)] {
            auto name = load_account(contribute_dir, *secrets);
            if (!name)
                post(training_event::AccountResult{true, name.error(), request});
            else
                post(training_event::AccountResult{false, *name, request});
        });
}

moriv::runtime::TaskHandle sign_in_task(const moriv::runtime::Handle& rt,
                                        fs::path contribute_dir,
                                        std::string name,
                                        std::string password,
                                        std::shared_ptr<servers::SecretStore> secrets,
                                        std::uint64_t request,
                                        Post post) {
    // The lambda is mutable because it wipes its captured password; otherwise the capture would be
    // const.
    return moriv::runtime::spawn_blocking(
        rt, "training sign-in",
        [contribute_dir = std::move(contribute_dir), name = std::move(name),
         password = std::move(password), secrets = std::move(secrets), request,
         post = std::move(post)]() mutable {
            auto saved = save_account(contribute_dir, name, password, *secrets);
            wipe_text(password);
            if (!saved)
                post(training_event::AccountResult{true, saved.error(), request});
            else
                post(training_event::AccountResult{false, name, request});
        });
}

moriv::runtime::TaskHandle sign_out_task(const moriv::runtime::Handle& rt,
                                         fs::path contribute_dir,
                                         std::shared_ptr<servers::SecretStore> secrets,
                                         std::uint64_t request,
                                         Post post) {
    return moriv::runtime::spawn_blocking(
        rt, "training sign-out",
        [contribute_dir = std::move(contribute_dir), secrets = std::move(secrets), request,
         post = std::move(post)] {
            auto removed = remove_account(contribute_dir, *secrets);
            if (!removed)
                post(training_event::AccountResult{true, removed.error(), request});
            else
                post(training_event::AccountResult{false, std::nullopt, request});
        });
}

moriv::runtime::TaskHandle retry_timer(const moriv::runtime::Handle& rt,
                                       std::uint64_t generation,
                                       std::chrono::milliseconds delay,
                                       Post post) {
    // The values are passed as parameters, not captured. A coroutine copies its parameters into
    // its frame, while captures stay in the lambda object, which is destroyed when this function
    // returns, before the delay is over.
    auto body = [](std::uint64_t g, std::chrono::milliseconds d, Post p) -> asio::awaitable<void> {
        co_await moriv::runtime::sleep_for(d);
        p(training_event::RetryDue{g});
    };
    return moriv::runtime::spawn(rt, "training retry", body(generation, delay, std::move(post)));
}

std::optional<std::string> game_result_of(std::string_view sgf) {
    // The first node's RE: KataGo writes its records with the result on the root.
    const auto root_end = sgf.find(';', sgf.find(';') + 1);
    // For "(;GM[1]RE[B+R];B[dd])" this keeps "(;GM[1]RE[B+R]". Without a second semicolon root_end
    // is npos and substr keeps the whole text, so a record without moves works too.
    std::string_view root = sgf.substr(0, root_end);
    for (std::size_t at = root.find("RE["); at != std::string_view::npos;
         at = root.find("RE[", at + 1)) {
        // In "PRE[x]RE[W+2.5]" the first match follows a P and is skipped; the second follows a
        // bracket and gives "W+2.5".
        if (at > 0 && std::isupper(static_cast<unsigned char>(root[at - 1])))
            continue;  // part of a longer identifier
        std::string value;
        for (std::size_t i = at + 3; i < root.size(); ++i) {
            // A backslash is dropped and the character after it is taken literally, so an escaped
            // closing bracket does not end the value. An empty RE[] gives an empty string, not
            // none.
            if (root[i] == '\\' && i + 1 < root.size()) {
                value += root[++i];
            } else if (root[i] == ']') {
                return value;
            } else {
                value += root[i];
            }
        }
        return std::nullopt;  // never closed
    }
    return std::nullopt;
}

moriv::runtime::TaskHandle read_game_result(const moriv::runtime::Handle& rt,
                                            std::string game_id,
                                            fs::path sgf_path,
                                            Post post) {
    return moriv::runtime::spawn_blocking(
        rt, "training game result",
        [game_id = std::move(game_id), sgf_path = std::move(sgf_path), post = std::move(post)] {
            // The read is limited to 16 MiB. A failed read and a record without a result both post
            // an empty result, so the game still gets its answer.
            auto bytes = moriv::files::read_file(sgf_path, 16 * 1024 * 1024);
            post(
                training_event::GameResult{game_id, bytes ? game_result_of(*bytes) : std::nullopt});
        });
}

}  // namespace moriv::app::training
