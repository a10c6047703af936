#pragma once
// The desktop's FileChooser portal (org.freedesktop.portal.FileChooser) over GLib's D-Bus
// client: OpenFile for pickers and SaveFile for save dialogs, each answered by the Response
// signal of its request object.
//
// The protocol, as the portal documents it: the caller names its request with a
// `handle_token`, so the request object's path is known before the call returns
// (/org/freedesktop/portal/desktop/request/<sender>/<token>, the sender being the caller's
// unique bus name without its ":" and with "." as "_"); the caller subscribes to Response on
// that path first, so an answer that comes before the call's reply is never lost. Response
// 0 carries the chosen files as file:// URIs; 1 (cancelled by the user) and 2 (ended some
// other way) are cancels.
//
// Thread contract: `connect`, `request`, `take_reply` and the destructor are for the UI
// thread. The client's own thread runs a GLib main loop on a private context; every bus
// callback runs there, and hands its reply over through a locked slot and `wake`.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_dialogs.h"

namespace moriv::app::file_dialogs {

// How a portal request ended.
enum class PortalOutcome : std::uint8_t {
    Chosen,     // the user chose a file
    Cancelled,  // the user closed the dialog without one
    Failed,     // no portal, an error reply or an unreadable answer: nothing was shown
};

struct PortalReply {
    std::uint64_t ticket = 0;
    PortalOutcome outcome = PortalOutcome::Cancelled;
    std::optional<std::filesystem::path> path;
    std::string error;  // Failed: why, for the log
};

// The request object's path the portal gives a request of this unique bus name and token.
std::string request_path(std::string_view unique_name, std::string_view token);

// The options of a request (a{sv}) in GLib's text form: handle_token, the title's modal
// flag, current_name (Save), current_folder as NUL-ended bytes (when a folder is given and
// not empty) and the filters with the first as current_filter. For tests and the log.
std::string options_text(const DialogRequest& request, std::string_view token);

// Reads a Response: its code and its results (a{sv}) in GLib's text form.
PortalReply reply_of(std::uint64_t ticket, std::uint32_t code, std::string_view results_text);

class PortalClient {
public:
    // Connects to the session bus named by DBUS_SESSION_BUS_ADDRESS; none when it names none
    // (no bus is ever started for us) or the connection fails.
    static std::unique_ptr<PortalClient> connect(std::function<void()> wake);

    ~PortalClient();
    PortalClient(const PortalClient&) = delete;
    PortalClient& operator=(const PortalClient&) = delete;

    // Sends the request for the dialog; its reply comes through `take_reply`.
    void request(std::uint64_t ticket, const DialogRequest& request, const std::string& parent);

    std::optional<PortalReply> take_reply();

    struct State;

    explicit PortalClient(std::shared_ptr<State> state);

private:
    std::shared_ptr<State> state_;
};

}  // namespace moriv::app::file_dialogs
