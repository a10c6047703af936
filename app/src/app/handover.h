#pragma once
// One running copy per settings file. A launch first offers its request (open this file, open
// this link, or just come forward) to a copy already running with the same settings file, over
// a local socket named after that file; when a copy takes it, the launch ends with success.
// Otherwise the launch becomes the running copy and listens for later launches on a thread
// of its own, each request reaching the UI as an AppEvent. That thread serves every
// connection at once without blocking, gives each half a second to say what it wants and
// holds at most eight (the oldest makes room), so idle peers cannot keep a launch waiting.
//
// Wire format, one line each way: "moriv-instance 1 " + JSON ("Show", {"Path":"…"} or
// {"Link":"…"}) + "\n" from the new launch; "ok\n" back. A path to open at a move carries it
// beside the path, {"Move":30,"Path":"…"}; a line without it opens at the main line's end, as
// the lines of earlier versions do. Only peers of this user are
// answered: others are dropped without a word.
//
// Thread contract: `hand_over` runs on the main thread before the window opens; the
// listener's thread only posts events; everything taking App runs on the UI thread.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <sys/types.h>

#include "moriv/base/result.h"

#include "app/handover_state.h"
#include "events/launch_request.h"
#include "platform/local_socket.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::handover {

// What a launch asks: the link when there is one, else the file (at `move`, as a fresh start
// opens it), else to show the window.
LaunchRequest launch_request(const std::optional<std::string>& link,
                             const std::optional<std::filesystem::path>& file,
                             std::optional<std::uint32_t> move = std::nullopt);

// Why a launch was not taken by a running copy.
struct HandOverError {
    std::string text;

    const std::string& display() const { return text; }
};

// "moriv-" and the first 8 bytes of the SHA-256 of the settings path's bytes, in lowercase
// hexadecimal.
std::string channel_name(const std::filesystem::path& settings_path);

// The request line, or "not a Unicode path" for a path that is not valid UTF-8.
Result<std::string, HandOverError> encode_request(const LaunchRequest& req);

// The request a received line carries, or none when the line is not one.
std::optional<LaunchRequest> decode_request(std::string_view line);

// The new launch's side of one exchange on a connected stream: writes the line and waits for
// "ok", all within the time given.
Result<void, HandOverError> await_answer(int fd,
                                         const std::string& line,
                                         std::chrono::milliseconds limit);

// What `hand_over` decided.
struct HandedOver {};

struct GoOn {
    // The listener for later launches; none when it could not be made (another copy already
    // listens, or no safe place for the socket).
    std::shared_ptr<platform::local_socket::Listener> listener;
};

using HandOverOutcome = std::variant<HandedOver, GoOn>;

// Offers the request to a running copy (unless `new_instance`), then makes this launch's
// listener. The channel lives where `places` says.
HandOverOutcome hand_over(const std::filesystem::path& settings_path,
                          const LaunchRequest& req,
                          bool new_instance,
                          const platform::local_socket::Places& places);

// Serves one accepted connection synchronously: a peer whose uid is not `allowed_uid` is
// dropped unanswered; a line that decodes is given to `handler` and answered "ok".
void serve(int fd, uid_t allowed_uid, const std::function<void(LaunchRequest)>& handler);

// Starts the listener's thread with the listener taken from `app.handover`; each request
// becomes a LaunchHandedOver event. Peers must have `allowed_uid`.
void start_listening(App& app, uid_t allowed_uid);

// Stops accepting and removes the socket, so that a copy started next listens at once.
void stop_listening(App& app);

// The UI's answer to a request: open the file (unless unsaved edits stand in the way) at the
// move it names, and in every case bring the window forward.
void on_request(App& app, LaunchRequest req);

// The arguments of a relaunch: "--new-instance" first, then this launch's arguments without
// "--new-instance" and "--clear-settings" (a relaunch must not delete the settings saved since).
std::vector<std::string> relaunch_arguments(const std::vector<std::string>& args);

}  // namespace moriv::app::handover
