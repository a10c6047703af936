#pragma once
// "Update and restart": the chosen release is downloaded into the data folder's "updates"
// folder (through a ".part" file that a later attempt resumes, checked against its SHA-256
// digest, cut off past the size its catalogue names, and never taking the disk's last free
// space), staged beside the running copy, and reported as one SelfUpdateDone after every
// SelfUpdateProgress of the download.
//
// Example: an artifact at "https://dl.example.org/moriv/Moriv-0.7.0.AppImage" downloads to
// "<data>/updates/Moriv-0.7.0.AppImage" and stages as "<AppImage>.update".
//
// Thread contract: start_download is called on the UI thread; the download and the staging
// run on the runtime's blocking pool and the progress forwarder on its workers. They share
// nothing with the UI thread and post events only. download_and_stage blocks its caller.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/base/result.h"
#include "moriv/engine/download_error.h"
#include "moriv/engine/http.h"
#include "moriv/runtime/channel.h"

#include "events/update_state.h"
#include "runtime.h"
#include "self_update/install.h"

namespace moriv::app::self_update_flow {

struct DownloadRequest {
    self_update::Target target;
    std::filesystem::path data_dir;
    std::string url;
    std::string sha256;
    std::optional<std::uint64_t> size;  // as the catalogue names it
};

// The most an update's download may bring: the catalogue's size with a small margin, or a
// hard ceiling when the catalogue names none. A body past it is cut off and deleted.
std::uint64_t download_limit(std::optional<std::uint64_t> catalogue_size);

// What the user reads of a body cut off at its limit: larger than the catalogue says, or,
// where the catalogue names no size, past the ceiling (named).
std::string too_long_message(std::optional<std::uint64_t> catalogue_size);

// What a download leaves free on the disk of the data folder: it stops before taking more.
inline constexpr std::uint64_t KEEP_FREE = 64ULL * 1024 * 1024;

// The name the download is saved under: the address's last part after "/", or
// "moriv-update" when that is empty, "." or "..", or holds ":" or "\".
std::string download_file_name(std::string_view url);

// The whole job on the calling thread: the address checked (https, or plain http on this
// computer), the folder made, the file downloaded and checked, then staged. The failure is
// the user's text.
Result<self_update::StagedUpdate, std::string> download_and_stage(
    moriv::engine::http::Client& client,
    const DownloadRequest& request,
    const std::optional<moriv::runtime::Sender<moriv::engine::DownloadProgress>>& progress);

// Starts the download task and its progress forwarder on the runtime.
runtime::TaskHandle start_download(const runtime::Handle& rt,
                                   DownloadRequest request,
                                   runtime::EventSender events,
                                   std::shared_ptr<moriv::engine::http::Client> client);

}  // namespace moriv::app::self_update_flow
