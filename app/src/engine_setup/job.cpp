/*
 * Runs the background work of the engine setup and turns its outcomes into worded results. An
 * install goes from start_install to the library's runner, which reports back through Poster;
 * catalogue fetches, the bundle check and the metered probe each run as a blocking task and answer
 * through a callback. Library errors become text here, before they are posted. Setup events carry
 * the id of their job or request, except the metered answer, which has none.
 */
#include "engine_setup/job.h"

#include <exception>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/engine/bundle.h"
#include "moriv/engine/network.h"
#include "moriv/engine/smoke.h"

#include "i18n/describe_engine.h"
#include "i18n/describe_install.h"
#include "i18n/describe_io.h"
#include "i18n/i18n.h"

namespace moriv::app::engine_setup::job {
namespace {

namespace install = moriv::engine::install;
namespace manifest = moriv::engine::manifest;
namespace fs = std::filesystem;

constexpr std::string_view LOG_TARGET = "moriv_app::engine_setup::job";

// Everything but Engine maps to Model, so a further library kind would need its own case here.
AssetKind app_kind(install::AssetKind k) {
    return k == install::AssetKind::Engine ? AssetKind::Engine : AssetKind::Model;
}

std::string start_failed(std::string_view why) {
    return i18n::tr("wizard-installer-start-failed", {{"error", std::string(why)}});
}

// The engine library's job reports here; each report becomes one setup event of this job.
class Poster final : public install::JobEvents {
public:
    // Owns the post function, because the runner holds this object by shared pointer and may
    // report after start_install has returned.
    Poster(std::uint64_t job_id, Post post) : job_id_(job_id), post_(std::move(post)) {}

    void progress(install::AssetKind kind, const moriv::engine::DownloadProgress& p) override {
        post_(setup_event::Progress{p, job_id_, app_kind(kind)});
    }

    void step_done(install::AssetKind kind,
                   const Result<fs::path, moriv::engine::InstallError>& r) override {
        if (r)
            post_(setup_event::StepDone{app_kind(kind), job_id_, *r});
        else
            post_(setup_event::StepDone{app_kind(kind), job_id_, fail(step_failure(r.error()))});
    }

    void finished(
        const Result<moriv::engine::smoke::SmokeReport, install::JobFailure>& r) override {
        if (r)
            post_(setup_event::Finished{*r, job_id_});
        else
            post_(setup_event::Finished{fail(job_failure_text(r.error())), job_id_});
    }

private:
    std::uint64_t job_id_;
    Post post_;
};

// A catalogue fetch's results, worded and posted with their request ids.
class CatalogPoster final : public install::CatalogSink {
public:
    // Keeps only a reference, so the request must outlive the sink. In catalog_task the request
    // belongs to the closure and the sink is a local of its call.
    CatalogPoster(const CatalogRequest& r) : request_(r) {}

    // Needs the engine id to be set. catalog_task asks the fetch for engines only when the request
    // has that id; the model id follows the same rule.
    void engines(Result<manifest::EngineManifest, moriv::engine::InstallError> r) override {
        if (r)
            request_.events(setup_event::EngineCatalog{std::move(*r), *request_.engine});
        else
            request_.events(setup_event::EngineCatalog{
                fail(i18n::describe::install_error(r.error())), *request_.engine});
    }

    void models(Result<manifest::ModelManifest, moriv::engine::InstallError> r) override {
        if (r)
            request_.events(setup_event::ModelCatalog{std::move(*r), *request_.model});
        else
            request_.events(setup_event::ModelCatalog{
                fail(i18n::describe::install_error(r.error())), *request_.model});
    }

private:
    const CatalogRequest& request_;
};

}  // namespace

MakeSource real_source(fs::path data_dir,
                       std::string engine_manifest_url,
                       std::string model_manifest_url,
                       moriv::engine::http::ProxySetup proxy) {
    // Captures copies, so the maker can be called later and more than once, each call working from
    // the same settings.
    return [=] {
        return install::CatalogSource::make(data_dir, engine_manifest_url, model_manifest_url,
                                            proxy);
    };
}

// Gives a missing maker and a throwing one the same kind of worded error, so callers have one
// failure path. An exception that got out here would end catalog_task's work before it had
// answered the ids it was asked for.
Result<install::CatalogSource, std::string> run_guarded(const MakeSource& make) {
    if (!make)
        return fail(start_failed("no catalogue source"));
    try {
        return make();
    } catch (const std::exception& e) {
        return fail(start_failed(e.what()));
    } catch (...) {
        return fail(start_failed("an unknown fault"));
    }
}

StepFailure step_failure(const moriv::engine::InstallError& e) {
    const StepErrorKind kind = [&] {
        // Names each kind without a default, so a build with switch warnings points here when the
        // library gains one. The return after the switch serves a value outside the enum.
        switch (install::classify(e)) {
            case install::StepErrorKind::Message:
                return StepErrorKind::Message;
            case install::StepErrorKind::Download:
                return StepErrorKind::Download;
            case install::StepErrorKind::Install:
                return StepErrorKind::Install;
        }
        return StepErrorKind::Install;
    }();
    switch (kind) {
        case StepErrorKind::Message: {
            // The network's own words, untranslated: the text the retries logged.
            if (const auto* h = std::get_if<moriv::engine::install_error::Http>(&e))
                return {kind, h->message};
            // An HTTP failure can arrive directly or wrapped in a download error; both give the
            // bare message.
            if (const auto* d = std::get_if<moriv::engine::install_error::Download>(&e)) {
                if (const auto* h = std::get_if<moriv::engine::download_error::Http>(&d->error))
                    return {kind, h->message};
                // A stalled server is said in the player's words; the client's are logged.
                if (std::holds_alternative<moriv::engine::download_error::Stalled>(d->error))
                    return {kind, i18n::describe::download_error(d->error)};
            }
            return {kind, install::fmt_install_error(e)};
        }
        case StepErrorKind::Download:
            // The wrapped error is worded by itself, so the text tells why the download failed;
            // without that wrapper the general install wording is used.
            if (const auto* d = std::get_if<moriv::engine::install_error::Download>(&e))
                return {kind, i18n::describe::download_error(d->error)};
            return {kind, i18n::describe::install_error(e)};
        case StepErrorKind::Install:
            return {kind, i18n::describe::install_error(e)};
    }
    return {kind, i18n::describe::install_error(e)};
}

std::string smoke_failure_text(const moriv::engine::smoke::SmokeError& e) {
    namespace se = moriv::engine::smoke::smoke_error;
    // An engine that would not start or that went during the test is worded as the engine
    // panel words it: the library's report ("engine died (…):   what():  …") is not for the
    // player. The engine's own refusal of the test's question is its own plain words.
    if (const auto* start = std::get_if<se::Start>(&e))
        return i18n::describe::engine_failure(start->message);
    if (const auto* refused = std::get_if<se::Engine>(&e)) {
        std::string worded = i18n::describe::engine_query_error(refused->message);
        // Text handed back unchanged means there was no better wording for the refusal, and the
        // library's full report below is used instead.
        if (worded != refused->message)
            return worded;
    }
    return moriv::engine::smoke::fmt_smoke_error(e);
}

std::string job_failure_text(const install::JobFailure& f) {
    namespace jf = install::job_failure;
    // There is no catch-all handler, so a new kind of failure does not build until it is given its
    // words here.
    return std::visit(
        moriv::overloaded{
            [](const jf::NoPair&) { return i18n::tr("wizard-no-pair-to-test"); },
            [](const jf::Command& c) {
                return i18n::tr("wizard-command-failed", {{"error", c.message}});
            },
            [](const jf::Smoke& s) { return smoke_failure_text(s.error); },
            [](const jf::Verify& v) {
                return i18n::tr(
                    "wizard-verify-failed",
                    {{"error", i18n::describe::io_error(i18n::describe::io_error_of(v.error))}});
            },
        },
        f);
}

void start_install(moriv::runtime::Handle rt, install::JobRunner& runner, InstallJob job) {
    // The previous job ends before anything of this one is built, even when this one cannot
    // start: its files never mix with a later attempt's.
    runner.stop();
    auto source = run_guarded(job.source);
    if (!source) {
        moriv::log::warn(LOG_TARGET, "setup job " + std::to_string(job.job_id) +
                                         " could not start: " + source.error());
        StepFailure failure{StepErrorKind::Install, source.error()};
        // The failure is reported on the first step that still had work to do. With the engine
        // already installed and a model to fetch, that is the Model step; with nothing left to
        // install, the job as a whole is reported finished with the error.
        if (job.engine && !job.installed_engine)
            job.events(setup_event::StepDone{AssetKind::Engine, job.job_id, fail(failure)});
        else if (job.model && !job.installed_model)
            job.events(setup_event::StepDone{AssetKind::Model, job.job_id, fail(failure)});
        else
            job.events(setup_event::Finished{fail(source.error()), job.job_id});
        return;
    }
    // Filled by position, so the order must match the fields of JobInput; neighbours of the same
    // type could be swapped without an error.
    install::JobInput input{std::move(job.engine),
                            std::move(job.model),
                            std::move(*source),
                            std::move(job.installed_engine),
                            std::move(job.installed_model),
                            std::move(job.active_engine),
                            std::move(job.active_model),
                            job.retry,
                            job.smoke_timeout,
                            std::move(job.engine_log)};
    // Most of the job has been moved away by now; only plain values such as its id may still be
    // read.
    runner.start(std::move(rt), std::move(input),
                 std::make_shared<Poster>(job.job_id, std::move(job.events)), std::move(job.sleep));
}

void catalog_task(moriv::runtime::Handle rt, CatalogRequest request) {
    moriv::runtime::spawn_blocking(rt, "catalog fetch", [request = std::move(request)]() {
        auto source = run_guarded(request.source);
        // Each catalogue asked for gets the same error under its own id, so a request for both
        // posts two events and neither is left waiting.
        if (!source) {
            if (request.engine)
                request.events(setup_event::EngineCatalog{fail(source.error()), *request.engine});
            if (request.model)
                request.events(setup_event::ModelCatalog{fail(source.error()), *request.model});
            return;
        }
        CatalogPoster sink(request);
        install::fetch_catalogs(*source, request.engine.has_value(), request.model.has_value(),
                                sink);
    });
}

// Compares the tag twice: first from the index alone, to stop before the bundle is prepared, then
// from the prepared bundle. Each early return leaves the later fields at their defaults, so a
// bundle tried before or one that failed comes back without builds or a model.
BundleCheck check_bundle(const std::filesystem::path& folder,
                         std::span<const manifest::PublicKey> keys,
                         const std::optional<std::string>& tried,
                         const install::Machine& machine) {
    BundleCheck out;
    out.folder = folder;
    // An unreadable index is no failure yet; prepare_bundle decides that and supplies the reason.
    if (auto index = install::read_bundle_index(folder)) {
        out.index_tag = index->katago_tag;
        if (tried && *tried == index->katago_tag) {
            out.tried_before = true;
            return out;
        }
    }
    auto setup = install::prepare_bundle(folder, keys);
    if (!setup) {
        out.failure = install::fmt_bundle_error(setup.error());
        return out;
    }
    out.katago_tag = setup->katago_tag;
    // Any channel other than "beta", even an empty or unknown one, counts as stable, so the result
    // holds one of two known words.
    out.channel = setup->index.channel == "beta" ? "beta" : "stable";
    // This catches a tried bundle whose index could not be read above, or gave another tag than
    // the prepared setup does.
    if (tried && *tried == out.katago_tag) {
        out.tried_before = true;
        return out;
    }
    // Parts that were set aside do not fail the check; their names and reasons travel beside the
    // builds that remain.
    for (const auto& [name, why] : setup->set_aside)
        out.set_aside.emplace_back(name, install::fmt_bundle_error(why));
    out.builds = install::bundle_builds_for_machine(*setup, machine);
    out.model = setup->model;
    return out;
}

// Calls `done` on the blocking task's thread, not the caller's, so a callback meant for UI state
// has to pass the result on.
void bundle_task(moriv::runtime::Handle rt,
                 std::filesystem::path folder,
                 std::optional<std::string> tried,
                 install::Machine machine,
                 std::function<void(BundleCheck)> done) {
    moriv::runtime::spawn_blocking(rt, "bundle check",
                                   [folder = std::move(folder), tried = std::move(tried),
                                    machine = std::move(machine), done = std::move(done)]() {
                                       // Kept in a local because check_bundle takes only a view of
                                       // the keys, which must stay alive throughout the call.
                                       const auto keys = manifest::release_keys();
                                       done(check_bundle(folder, keys, tried, machine));
                                   });
}

MeteredAnswer system_metered_probe() {
    switch (moriv::engine::network::metered_probe(std::chrono::seconds(2))) {
        case moriv::engine::network::METERED:
            return MeteredAnswer::Metered;
        case moriv::engine::network::NOT_METERED:
            return MeteredAnswer::NotMetered;
        // Any other value becomes NoAnswer, so an unclear reply is not taken for either a metered
        // or an unmetered connection.
        default:
            return MeteredAnswer::NoAnswer;
    }
}

// Raises probe_running before the task is spawned, so the flag is up before an answer can be
// posted; nothing here lowers it again. The task works on a copy of the probe and does not touch
// `s`. With no probe set, the flag stays as it was and no event comes.
void start_metered_probe(SetupState& s, moriv::runtime::Handle rt, Post post) {
    if (!s.metered_probe)
        return;
    s.probe_running = true;
    moriv::runtime::spawn_blocking(rt, "metered probe",
                                   [probe = s.metered_probe, post = std::move(post)]() {
                                       MeteredAnswer answer = MeteredAnswer::NoAnswer;
                                       // A probe that throws counts as NoAnswer, so the event is
                                       // still posted; otherwise the flag would stay up with no
                                       // answer to follow.
                                       try {
                                           answer = probe();
                                       } catch (...) {
                                           answer = MeteredAnswer::NoAnswer;
                                       }
                                       post(setup_event::Metered{answer});
                                   });
}

}  // namespace moriv::app::engine_setup::job
