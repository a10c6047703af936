#include "updates/self_update_flow.h"

#include <algorithm>
#include <system_error>
#include <variant>

#include "moriv/base/log.h"
#include "moriv/engine/download.h"
#include "moriv/runtime/runtime.h"

#include "i18n/i18n.h"
#include "i18n/units.h"
#include "self_update/installer.h"
#include "self_update/messages.h"
#include "self_update/stage.h"
#include "updates/offers.h"

namespace moriv::app::self_update_flow {
namespace {

namespace fs = std::filesystem;
using moriv::engine::DownloadProgress;

constexpr std::string_view LOG_TARGET = "moriv_app::app::self_update_flow";

updates::DownloadProgress as_shown(const DownloadProgress& p) {
    return {p.total.has_value(), p.total.value_or(0), p.received};
}

// Posts one progress event per report until every sender is gone.
asio::awaitable<void> forward_progress(moriv::runtime::Receiver<DownloadProgress> rx,
                                       runtime::EventSender tx) {
    while (auto report = co_await rx.recv())
        runtime::send_event(tx, event::SelfUpdateProgress{as_shown(*report)});
}

asio::awaitable<void> download_task(moriv::runtime::WeakHandle rt,
                                    DownloadRequest request,
                                    runtime::EventSender tx,
                                    std::shared_ptr<moriv::engine::http::Client> client) {
    auto [progress_tx, progress_rx] = moriv::runtime::unbounded<DownloadProgress>();
    // The runtime is held only to start the forwarder, never across a wait: a frame parked
    // in the blocking pool that held it would keep the runtime, and itself, alive for ever.
    moriv::runtime::TaskHandle forwarder;
    {
        const auto handle = rt.lock();
        if (!handle.valid())
            co_return;
        forwarder = moriv::runtime::spawn(handle, "update progress",
                                          forward_progress(std::move(progress_rx), tx));
    }
    Result<self_update::StagedUpdate, std::string> result = fail(std::string());
    // The job is a named local rather than a temporary inside the co_await: GCC 12 destroys a
    // lambda temporary of a co_await expression twice, freeing its captures twice.
    auto job = [client, request, sender = std::optional(std::move(progress_tx))]() mutable {
        auto r = download_and_stage(*client, request, sender);
        // The channel closes once the download is over, whatever its outcome.
        sender.reset();
        return r;
    };
    try {
        result = co_await moriv::runtime::run_blocking(rt, std::move(job));
    } catch (const std::exception& e) {
        result = fail(i18n::tr("errors-stage-task-failed", {{"detail", std::string(e.what())}}));
    }
    // Every progress event goes out before the last one.
    co_await forwarder.join();
    runtime::send_event(tx, event::SelfUpdateDone{std::move(result)});
}

}  // namespace

std::uint64_t download_limit(std::optional<std::uint64_t> catalogue_size) {
    // A release of this program is some hundreds of megabytes at most.
    constexpr std::uint64_t CEILING = 2ULL * 1024 * 1024 * 1024;
    if (!catalogue_size)
        return CEILING;
    const std::uint64_t margin = std::max<std::uint64_t>(*catalogue_size / 100, 64 * 1024);
    return *catalogue_size > UINT64_MAX - margin ? UINT64_MAX : *catalogue_size + margin;
}

std::string too_long_message(std::optional<std::uint64_t> catalogue_size) {
    return i18n::tr("errors-update-too-long",
                    {{"sized", std::string(catalogue_size ? "yes" : "no")},
                     {"limit", i18n::format_byte_size(download_limit(catalogue_size), false)}});
}

std::string download_file_name(std::string_view url) {
    const auto slash = url.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? url : url.substr(slash + 1);
    if (last.empty() || last == "." || last == ".." ||
        last.find_first_of(":\\") != std::string_view::npos)
        return "moriv-update";
    return std::string(last);
}

Result<self_update::StagedUpdate, std::string> download_and_stage(
    moriv::engine::http::Client& client,
    const DownloadRequest& request,
    const std::optional<moriv::runtime::Sender<DownloadProgress>>& progress) {
    if (!updates::download_address_allowed(request.url))
        return fail(i18n::tr("errors-download-address", {{"address", request.url}}));
    const fs::path folder = request.data_dir / "updates";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        return fail(i18n::tr("errors-stage-io", {{"doing", std::string("downloads-folder")},
                                                 {"detail", ec.message()}}));
    }
    const fs::path destination = folder / download_file_name(request.url);
    if (auto got = moriv::engine::download::download_to_file(
            client, request.url, destination, request.sha256, std::nullopt, progress, nullptr,
            download_limit(request.size), KEEP_FREE);
        !got) {
        // Past its limit the body is no update of the catalogue's.
        if (std::holds_alternative<moriv::engine::download_error::TooLong>(got.error()))
            return fail(too_long_message(request.size));
        return fail(self_update::describe(got.error()));
    }
    auto staged = self_update::stage(request.target, destination, folder);
    if (!staged)
        return fail(self_update::describe(staged.error()));
    // Until the exit puts it in place, the next start would say it was not.
    if (auto marked = self_update::mark_pending(request.data_dir); !marked)
        moriv::log::warn(LOG_TARGET,
                         "the update's waiting mark was not written: " + marked.error());
    return std::move(*staged);
}

runtime::TaskHandle start_download(const runtime::Handle& rt,
                                   DownloadRequest request,
                                   runtime::EventSender events,
                                   std::shared_ptr<moriv::engine::http::Client> client) {
    return moriv::runtime::spawn(rt, "update download",
                                 download_task(moriv::runtime::WeakHandle(rt), std::move(request),
                                               std::move(events), std::move(client)));
}

}  // namespace moriv::app::self_update_flow
