/*
 * Downloads an engine and a model, tests the pair and reports the outcome through JobEvents, on a
 * thread that JobRunner owns. run_job drives the steps in order: engine, model, launch check,
 * smoke test, then marking the engine verified and pruning older ones. Each install step runs
 * through with_retry, which repeats failures that classify calls Message and forwards progress
 * from a second thread. One cancel flag is shared by the runner, the retry wait and the downloads,
 * and a canceled job ends without a final event. An engine is built in a staging folder and
 * renamed into place only when complete.
 */
#include "moriv/engine/install_job.h"

#include <thread>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/sync_file.h"
#include "moriv/base/text.h"
#include "moriv/engine/config.h"
#include "moriv/engine/http.h"
#include "moriv/engine/resolve.h"
#include "moriv/engine/unpack.h"

namespace moriv::engine::install {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view JOB_LOG_TARGET = "moriv_engine::install::job";

// A null flag means that the work cannot be canceled.
bool canceled(const std::atomic<bool>* cancel) {
    return cancel != nullptr && cancel->load(std::memory_order_acquire);
}

Failure<InstallError> io_failure(std::error_code ec, std::string_view what) {
    return fail(InstallError(install_error::Io{io_error(ec, what)}));
}

Failure<InstallError> download_failure(DownloadError e) {
    // A download's own I/O failure stays a download error, so that it is worded as one.
    return fail(InstallError(install_error::Download{std::move(e)}));
}

Result<void, InstallError> make_dirs(const fs::path& data_dir) {
    if (auto made = resolve::engine_dirs(data_dir); !made)
        return fail(InstallError(install_error::Io{io_other(engine::display(made.error()))}));
    return {};
}

// The most a download may be: its catalogued size; 0 is a catalogue that does not say.
std::optional<std::uint64_t> size_cap(std::uint64_t size) {
    return size > 0 ? std::optional<std::uint64_t>(size) : std::nullopt;
}

// What an archive may unpack to: a few times its catalogued size, else its size on disk.
std::uint64_t unpack_limit_of(std::uint64_t size, const fs::path& archive) {
    // The error code matters because file_size returns the largest value on failure, which would
    // otherwise pass as an enormous limit. A catalogued size wins over the size on disk.
    std::error_code ec;
    const std::uint64_t on_disk = fs::file_size(archive, ec);
    return unpack_limit(size > 0 ? size : ec ? 0 : on_disk);
}

// A leftover archive is only logged, so it never turns a finished unpack into a failed install.
void remove_archive(const fs::path& archive) {
    std::error_code ec;
    fs::remove(archive, ec);
    if (ec)
        log::warn(JOB_LOG_TARGET,
                  "could not remove \"" + text::path_to_utf8(archive) + "\": " + ec.message());
}

// Steps 1 to 9 of one component: checked names, skipped when in place, downloaded, unpacked,
// recorded, linked beside the engine. Returns whether anything was downloaded.
Result<bool, InstallError> install_component(
    const CatalogSource& source,
    const manifest::Component& c,
    const manifest::EngineAsset& build,
    const fs::path& engine_folder,
    const std::optional<ProgressSpan>& span,
    const std::optional<runtime::Sender<DownloadProgress>>& progress,
    const std::atomic<bool>* cancel) {
    // Checked again although install_engine has done so, because c.id becomes part of a path on
    // the next line.
    MORIV_TRY(component::check_names(c, build.executable));
    // The folder depends on the data folder and the component id but not on the engine, so several
    // engines can use one download.
    const fs::path folder = resolve::components_dir(source.data_dir) / c.id;
    bool downloaded = false;
    if (!component::folder_matches(folder, c)) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec)
            return io_failure(ec, "cannot create " + text::path_to_utf8(folder));
        const auto kind = component::archive_kind(c.url);
        if (kind == component::ArchiveKind::Other)
            return fail(InstallError(
                install_error::Zip{http::address_shown(c.url) + ": not a .tar.xz or .zip"}));
        const fs::path archive = component::archive_path(folder, kind);
        if (auto got = download::download_to_file(*source.client, c.url, archive, c.sha256, span,
                                                  progress, cancel, size_cap(c.size));
            !got)
            return download_failure(std::move(got).error());
        auto unpacked = component::unpack_files(kind == component::ArchiveKind::Zip, archive,
                                                c.files, folder, unpack_limit_of(c.size, archive));
        // Removed before the result is looked at, so that an archive that fails to unpack is not
        // kept either.
        remove_archive(archive);
        if (!unpacked)
            return fail(std::move(unpacked).error());
        // Recorded only after the unpack has succeeded, so a failed unpack returns before any
        // record is written.
        MORIV_TRY(component::write_record(folder, c));
        downloaded = true;
    }
    // Runs also when the download was skipped, because the engine folder being filled is new and
    // has no links yet.
    if (auto linked = component::link_files(folder, c.files, engine_folder); !linked)
        return fail(InstallError(install_error::Io{std::move(linked).error()}));
    return downloaded;
}

// Renames the staging folder to the engine folder. An install of the same id already there
// is set aside first and removed after; when the rename fails it is put back.
Result<void, InstallError> put_in_place(const fs::path& data_dir,
                                        const std::string& id,
                                        const fs::path& staging,
                                        const fs::path& folder) {
    std::error_code ec;
    // The files are synced as they are written; their folders' entries must be on disk too
    // before the rename names the install complete.
    for (auto it = fs::recursive_directory_iterator(staging, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            files::sync_folder(it->path());
    files::sync_folder(staging);
    // An error from the walk is dropped here: it only cuts the syncing short and does not stop the
    // install.
    ec.clear();
    const fs::path replaced = resolve::replaced_dir(data_dir, id);
    // Clears what an earlier run may have left under this name, since a folder cannot be renamed
    // onto one that is not empty.
    fs::remove_all(replaced, ec);
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // something to move aside.
    const bool had_one = fs::exists(fs::symlink_status(folder, ec));
    if (had_one) {
        fs::rename(folder, replaced, ec);
        if (ec)
            return io_failure(ec, "cannot move " + text::path_to_utf8(folder) + " aside");
    }
    fs::rename(staging, folder, ec);
    if (ec) {
        std::error_code ignored;
        // Uses an error code of its own, so that the message below still gives the reason why the
        // first rename failed.
        if (had_one)
            fs::rename(replaced, folder, ignored);
        return io_failure(ec, "cannot move " + text::path_to_utf8(staging) + " into place");
    }
    // The rename is an entry in the parent folder, so that folder is synced too, and before the
    // old install is deleted.
    files::sync_folder(folder.parent_path());
    if (had_one)
        fs::remove_all(replaced, ec);
    return {};
}

// Runs one step's attempts, each with its own progress thread that is joined before the next
// attempt or the step's result, so that no progress follows the result.
template <typename Record, typename Attempt>
Result<Record, InstallError> with_retry(AssetKind kind,
                                        const RetryPolicy& policy,
                                        JobEvents& events,
                                        const Sleep& sleep,
                                        const std::atomic<bool>* cancel,
                                        Attempt attempt) {
    // Left only by a return. With max_retries 3 and a base delay of 2 s there are at most four
    // attempts, with waits of 2, 4 and 8 s between them.
    for (std::uint32_t retries = 0;;) {
        std::optional<Result<Record, InstallError>> result;
        {
            auto [tx, rx] = runtime::unbounded<DownloadProgress>();
            // The thread holds events by reference and calls progress while the attempt runs on
            // the calling thread, so an implementation of JobEvents must expect calls from both
            // threads.
            std::thread forwarder([&events, kind, rx = std::move(rx)]() mutable {
                while (auto p = rx.recv_for(std::chrono::hours(24)))
                    events.progress(kind, *p);
            });
            std::optional<runtime::Sender<DownloadProgress>> sender(std::move(tx));
            result.emplace(attempt(sender));
            sender.reset();  // the last sender gone: the forwarder drains and ends
            forwarder.join();
        }
        // After a cancel the result is returned as it is, success or failure; run_job looks at the
        // flag first and drops it.
        if (*result || canceled(cancel))
            return std::move(*result);
        const auto& error = result->error();
        // Only errors of kind Message are tried again. When the retries are used up, the last
        // error is the step's result.
        if (classify(error) != StepErrorKind::Message || retries >= policy.max_retries)
            return std::move(*result);
        ++retries;
        const auto delay = retry_delay(policy, retries);
        log::info(JOB_LOG_TARGET, std::string(asset_name(kind)) + " download failed (" +
                                      fmt_install_error(error) + "); retry " +
                                      std::to_string(retries) + " of " +
                                      std::to_string(policy.max_retries) + " in " +
                                      std::to_string(delay.count() / 1000) + "s");
        sleep(delay);
        // The wait may have ended early because of a cancel, so the flag is read again before
        // another attempt starts.
        if (canceled(cancel))
            return std::move(*result);
    }
}

}  // namespace

// The wait before retry n doubles each time: with a base of 500 ms and n = 3 the shift is 2 and
// the wait is 2000 ms. A result that would overflow becomes the longest duration, and for n above
// 0 a negative base counts as 0.
std::chrono::milliseconds retry_delay(const RetryPolicy& p, std::uint32_t n) {
    const auto base = static_cast<std::uint64_t>(std::max<std::int64_t>(p.base_delay.count(), 0));
    if (n == 0)
        return p.base_delay;
    const std::uint32_t shift = n - 1;
    const std::uint64_t max = static_cast<std::uint64_t>(std::chrono::milliseconds::max().count());
    // The shift is tested first, as shifting a 64-bit value by 64 or more is undefined. Comparing
    // base with max >> shift finds the overflow without causing it.
    if (shift >= 63 || (base != 0 && base > (max >> shift)))
        return std::chrono::milliseconds::max();
    return std::chrono::milliseconds(static_cast<std::int64_t>(base << shift));
}

std::string_view asset_name(AssetKind k) {
    return k == AssetKind::Engine ? "engine" : "model";
}

// Decides what with_retry does: Message is tried again, while Download and Install end the step at
// once.
StepErrorKind classify(const InstallError& e) {
    if (std::holds_alternative<install_error::Http>(e))
        return StepErrorKind::Message;
    if (const auto* d = std::get_if<install_error::Download>(&e)) {
        // A stalled transfer keeps its partial file, which the next attempt resumes.
        if (std::holds_alternative<download_error::Http>(d->error) ||
            std::holds_alternative<download_error::Stalled>(d->error))
            return StepErrorKind::Message;
        // Content that does not match its checksum or runs past its size is reported as a download
        // problem and not fetched again.
        if (std::holds_alternative<download_error::Checksum>(d->error) ||
            std::holds_alternative<download_error::TooLong>(d->error))
            return StepErrorKind::Download;
    }
    // Everything else ends here, including a canceled download and a download's own I/O failure.
    return StepErrorKind::Install;
}

// Counts the build and only those components that are not installed yet: a build of 100 with
// components of 30, already there, and 20 gives 120. An asset without a catalogued size adds 0.
std::uint64_t plan_download_size(const fs::path& data_dir, const manifest::EngineAsset& build) {
    std::uint64_t total = build.size;
    for (const auto& c : build.components)
        if (!component::is_installed(data_dir, c))
            total += c.size;
    return total;
}

// Checks names first, then downloads, unpacks, adds the components, writes the record and renames
// the folder. A return before the rename leaves the folder of an installed engine untouched.
Result<InstalledEngine, InstallError> install_engine(
    const CatalogSource& source,
    const manifest::EngineAsset& build,
    const std::optional<runtime::Sender<DownloadProgress>>& progress,
    const std::atomic<bool>* cancel) {
    MORIV_TRY(check_safe_name(build.id));
    MORIV_TRY(check_file_name(build.executable));
    // Every component's names are checked before anything is downloaded.
    for (const auto& c : build.components)
        MORIV_TRY(component::check_names(c, build.executable));
    MORIV_TRY(make_dirs(source.data_dir));
    // The build is put together in a staging folder, which becomes the engine folder only
    // whole: a kill or a failure at any moment leaves no folder that looks installed.
    const fs::path folder = resolve::engine_dir(source.data_dir, build.id);
    const fs::path staging = resolve::staging_dir(source.data_dir, build.id);
    std::error_code ec;
    // A run that was killed may have left a staging folder; its files must not mix with this
    // build.
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec)
        return io_failure(ec, "cannot create " + text::path_to_utf8(staging));

    // Deletes the staging folder on every early return below. It holds a reference to the path, so
    // it must be declared after staging.
    struct Discard {
        const fs::path& staging;
        bool placed = false;

        ~Discard() {
            if (placed)
                return;
            std::error_code ignored;
            fs::remove_all(staging, ignored);
        }
    } discard{staging};

    const std::string program_name = exe_name(build.executable);
    const fs::path staged_program = staging / program_name;

    // Taken once, before any component is installed; computed later it would shrink as components
    // arrive and the progress would jump.
    const std::uint64_t total = plan_download_size(source.data_dir, build);
    std::uint64_t finished = 0;
    // Captures by reference, so each call sees the current count: with a build of 100 and a new
    // component of 20, the spans start at 0 of 120 and then 100 of 120.
    const auto span = [&] {
        return std::optional<ProgressSpan>(ProgressSpan{finished, total});
    };
    const bool zip = build.url.size() >= 4 && build.url.ends_with(".zip");
    // The download lies beside the staging folder, so that a retry resumes it.
    const fs::path download = resolve::engine_download(source.data_dir, build.id, zip);
    if (auto got = download::download_to_file(*source.client, build.url, download, build.sha256,
                                              span(), progress, cancel, size_cap(build.size));
        !got)
        return download_failure(std::move(got).error());
    if (zip) {
        auto unpacked = unpack_engine(download, staging, build.executable,
                                      unpack_limit_of(build.size, download));
        // The archive goes whether or not it unpacked, so a later attempt does not start from one
        // that failed.
        remove_archive(download);
        if (!unpacked)
            return fail(std::move(unpacked).error());
    } else {
        // An address that does not end in ".zip" is taken to be the program itself, so the
        // download is moved and no archive remains to be deleted.
        fs::rename(download, staged_program, ec);
        if (ec)
            return io_failure(ec, "cannot move " + text::path_to_utf8(download) + " into place");
        // Downloaded bytes get no execute bit; the program must be able to start.
        MORIV_TRY(make_executable(staged_program));
    }
    // Covers both branches, and catches an archive that unpacked without giving the expected
    // program.
    if (!fs::is_regular_file(staged_program, ec))
        return fail(InstallError(install_error::NoExecutable{program_name}));
    finished += build.size;

    for (const auto& c : build.components) {
        if (canceled(cancel))
            return fail(InstallError(install_error::Download{download_error::Canceled{}}));
        // Links go into the staging folder, so they reach the final place together with the
        // engine.
        auto placed = install_component(source, c, build, staging, span(), progress, cancel);
        if (!placed)
            return fail(std::move(placed).error());
        // A component already in place was left out of the total, so it must not be added here
        // either.
        if (*placed)
            finished += c.size;
    }

    InstalledEngine record;
    record.id = build.id;
    record.version = build.version;
    record.build = build.build;
    record.priority = build.priority;
    record.backend = build.backend;
    record.requires_ = build.requires_;
    // Names the final folder although the record is written in staging, because the record moves
    // there unchanged with the rename.
    record.executable = folder / program_name;
    record.installed_at = unix_now();
    // Stays false until run_job has tested the engine with a model and calls set_verified.
    record.verified = false;
    record.config = build.config;
    record.env = build.env;
    for (const auto& c : build.components)
        record.components.push_back(c.id);
    if (auto written = write_engine_record_in(staging, record); !written)
        return fail(InstallError(install_error::Io{std::move(written).error()}));
    // The record must read back as written before the folder counts as an engine.
    const auto bytes = files::read_file(staging / "install.json", 16 * 1024 * 1024);
    // The test for bytes comes first, so a file that cannot be read counts as not reading back.
    // The parsed record must equal the one in memory field for field as its comparison defines.
    const bool reads_back = bytes && [&] {
        const auto back = installed_engine_from_slice(*bytes);
        return back && *back == record;
    }();
    if (!reads_back)
        return fail(InstallError(install_error::Io{
            io_other("the record in " + text::path_to_utf8(staging) + " does not read back")}));
    // The last point where a cancel is honoured; from here the folder swap runs to its end.
    if (canceled(cancel))
        return fail(InstallError(install_error::Download{download_error::Canceled{}}));
    MORIV_TRY(put_in_place(source.data_dir, build.id, staging, folder));
    // Set only after the rename has succeeded, so a failed one still has its staging folder
    // removed.
    discard.placed = true;
    return record;
}

// Unlike an engine, a model is a single file that is downloaded to its target path without a
// staging folder.
Result<InstalledModel, InstallError> install_model(
    const CatalogSource& source,
    const manifest::ModelAsset& model,
    const std::optional<runtime::Sender<DownloadProgress>>& progress,
    const std::atomic<bool>* cancel) {
    MORIV_TRY(check_safe_name(model.id));
    // The file name comes from the address, not from the id, so it gets the checks for model names
    // before it is joined to a path.
    auto name = check_model_file_name(url_file_name(model.url));
    if (!name)
        return fail(std::move(name).error());
    MORIV_TRY(make_dirs(source.data_dir));
    const fs::path target = resolve::models_dir(source.data_dir) / *name;
    // A model that is already there and matches returns its existing record, and nothing is
    // downloaded.
    if (auto in_place = resolve::matching_installed_model(source.data_dir, model, target))
        return std::move(*in_place);
    if (auto got = download::download_to_file(*source.client, model.url, target, model.sha256,
                                              std::nullopt, progress, cancel, size_cap(model.size));
        !got)
        return download_failure(std::move(got).error());
    // Written after the download, so a failed transfer leaves no new record.
    InstalledModel record{model.id, target, unix_now(), model.sha256};
    if (auto written = write_model_record(source.data_dir, record); !written)
        return fail(InstallError(install_error::Io{std::move(written).error()}));
    return record;
}

// Reports each install through step_done and the whole job through finished. A failed install ends
// the job after its step_done, without a finished event; a cancel seen at one of the checks ends
// it with no further event.
void run_job(runtime::Handle rt,
             const JobInput& input,
             JobEvents& events,
             const Sleep& sleep,
             const std::atomic<bool>* cancel) {
    // An engine that is already installed skips the install step, and no step_done is sent for it.
    std::optional<fs::path> engine_path = input.installed_engine;
    if (!engine_path && input.engine) {
        auto r = with_retry<InstalledEngine>(
            AssetKind::Engine, input.retry, events, sleep, cancel,
            [&](const std::optional<runtime::Sender<DownloadProgress>>& progress) {
                return install_engine(input.source, *input.engine, progress, cancel);
            });
        // Read before the result, so a step that succeeded just as the job was canceled is not
        // reported either.
        if (canceled(cancel))
            return;
        if (!r) {
            events.step_done(AssetKind::Engine, fail(std::move(r).error()));
            return;
        }
        engine_path = r->executable;
        events.step_done(AssetKind::Engine, *engine_path);
    }
    std::optional<fs::path> model_path = input.installed_model;
    if (!model_path && input.model) {
        auto r = with_retry<InstalledModel>(
            AssetKind::Model, input.retry, events, sleep, cancel,
            [&](const std::optional<runtime::Sender<DownloadProgress>>& progress) {
                return install_model(input.source, *input.model, progress, cancel);
            });
        if (canceled(cancel))
            return;
        if (!r) {
            events.step_done(AssetKind::Model, fail(std::move(r).error()));
            return;
        }
        model_path = r->file;
        events.step_done(AssetKind::Model, *model_path);
    }
    // The active engine or model fills in only for a half that was neither given as installed nor
    // installed now, so a job may bring just one of them.
    if (!engine_path)
        engine_path = input.active_engine;
    if (!model_path)
        model_path = input.active_model;
    if (!engine_path || !model_path) {
        events.finished(fail(JobFailure(job_failure::NoPair{})));
        return;
    }

    EngineRunConfig config;
    config.executable = engine_path;
    config.model = model_path;
    auto launch = resolve::prepare_launch(config, input.source.data_dir);
    if (!launch) {
        events.finished(fail(JobFailure(job_failure::Command{engine::display(launch.error())})));
        return;
    }
    // The resolver falls back to another engine or model when a configured file is gone; a
    // test of that pair would verify the wrong thing.
    if (launch->program != engine_path->string()) {
        events.finished(fail(JobFailure(
            job_failure::Command{engine::display(ResolveError(resolve_error::NoBinary{}))})));
        return;
    }
    // The model path is expected as the third argument; the size is tested first so that the index
    // is valid.
    if (launch->args.size() < 3 || launch->args[2] != model_path->string()) {
        events.finished(fail(JobFailure(
            job_failure::Command{engine::display(ResolveError(resolve_error::NoModel{}))})));
        return;
    }
    if (canceled(cancel))
        return;

    auto tested = smoke::run(std::move(rt), *launch, input.smoke_timeout, input.engine_log, cancel);
    if (canceled(cancel))
        return;
    if (!tested) {
        events.finished(fail(JobFailure(job_failure::Smoke{std::move(tested).error()})));
        return;
    }
    // Verification needs the catalogue entry for its id, so a job that only tests an active engine
    // with a new model changes no engine record.
    if (input.engine) {
        if (auto verified = set_verified(input.source.data_dir, input.engine->id); !verified) {
            events.finished(fail(JobFailure(job_failure::Verify{std::move(verified).error()})));
            return;
        }
        // Older engines are removed only once the new one has passed its test and is marked. A
        // failure here is logged, as the job itself has succeeded.
        auto pruned = prune_superseded(input.source.data_dir, input.engine->backend);
        if (!pruned) {
            log::warn(JOB_LOG_TARGET, "could not prune old engines: " + pruned.error().message);
        } else if (!pruned->empty()) {
            std::string ids;
            for (const auto& id : *pruned)
                ids += (ids.empty() ? "" : ", ") + id;
            log::info(JOB_LOG_TARGET, "removed superseded engines: " + ids);
        }
    }
    events.finished(std::move(*tested));
}

}  // namespace moriv::engine::install

namespace moriv::engine::install {

// Destroying a std::thread that is still joinable ends the program, so the job is canceled and
// joined first.
JobRunner::~JobRunner() {
    stop();
}

void JobRunner::start(runtime::Handle rt,
                      JobInput input,
                      std::shared_ptr<JobEvents> events,
                      Sleep sleep) {
    // Waits for an earlier job to end; assigning to a thread that is still joinable would end the
    // program.
    stop();
    // Each job gets new flags, because stop leaves the old cancel flag set to true.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    done_ = std::make_shared<std::atomic<bool>>(false);
    if (!sleep) {
        // The retry wait ends early when the job is stopped.
        sleep = [cancel = cancel_](std::chrono::milliseconds d) {
            const auto until = std::chrono::steady_clock::now() + d;
            // Sleeps in pieces of 20 ms, so a stop is noticed after about one piece and not after
            // the whole delay. A caller's own sleep is used as given.
            while (!cancel->load() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        };
    }
    // The thread owns its input and shares the two flags, so it does not touch the runner's
    // members. The lambda is mutable because rt is moved out of it.
    thread_ = std::thread([rt = std::move(rt), input = std::move(input), events = std::move(events),
                           sleep = std::move(sleep), cancel = cancel_, done = done_]() mutable {
        run_job(std::move(rt), input, *events, sleep, cancel.get());
        // Set after run_job returns, so running turns false only after the job's last event.
        done->store(true);
    });
}

// Blocks until run_job has returned, and may be called again or before any start. It must not be
// called from inside a job event, since the job would then wait for itself.
void JobRunner::stop() {
    if (cancel_)
        cancel_->store(true);
    if (thread_.joinable())
        thread_.join();
}

// False before the first start, and false again after stop, because the join waits until the flag
// has been set.
bool JobRunner::running() const {
    return done_ && !done_->load();
}

}  // namespace moriv::engine::install
