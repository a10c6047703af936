#pragma once
// The desktop's file dialogs: one service that asks the user for a file to open or a file to
// write, through the desktop's FileChooser portal when a session bus and a portal are there,
// else through the program's own dialog drawn with the toolkit.
//
// Every dialog answers on a later frame: `ask` starts it, `take_answer` hands its answer over
// once (the chosen path, or none when the user cancelled). One dialog at a time: while one is
// open, `ask` refuses another.
//
// The portal road: the request goes out on the session bus named by DBUS_SESSION_BUS_ADDRESS
// (never an autolaunched one), from a thread of this service that runs its own GLib main
// loop; the answer comes back through a locked slot and a wake-up of the UI. A missing bus, a
// missing portal or an error reply sends the same request to the built-in dialog instead.
//
// Thread contract: every member is for the UI thread; the portal's thread is private and is
// joined by the destructor (an open portal dialog is closed first).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace moriv::app::file_dialogs {

// A name shown in the dialog's file-type list and its extensions, without dots.
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;
    bool operator==(const FileFilter&) const = default;
};

enum class DialogKind : std::uint8_t { Open, Save };

struct DialogRequest {
    DialogKind kind = DialogKind::Open;
    std::string title;           // already translated
    std::string suggested_name;  // Save: the proposed file name
    std::vector<FileFilter> filters;
    // Where the dialog starts; none (or an empty path) lets the dialog choose.
    std::optional<std::filesystem::path> start_folder;
};

// A dialog's answer: the ticket `ask` gave, and the chosen file (none: cancelled).
struct DialogAnswer {
    std::uint64_t ticket = 0;
    std::optional<std::filesystem::path> path;
};

// Where a dialog is being shown.
enum class DialogRoad : std::uint8_t { Portal, BuiltIn };

class PortalClient;
struct BuiltInDialog;

class FileDialogs {
public:
    FileDialogs();
    ~FileDialogs();
    FileDialogs(const FileDialogs&) = delete;
    FileDialogs& operator=(const FileDialogs&) = delete;

    // Lets dialogs go to the desktop's portal, owned by the window `parent` ("x11:<hex XID>",
    // or empty), waking the UI with `wake` (callable from any thread) when an answer arrives.
    // Without it (a service that was never attached, as in interface tests) every dialog is
    // the built-in one. Connects at once; when no session bus is named, the portal is never
    // tried.
    void attach_window(std::string parent, std::function<void()> wake);

    // Starts a dialog; its ticket, or none while another dialog is still open.
    std::optional<std::uint64_t> ask(DialogRequest request);

    // The three dialogs the program asks for, each answering later like `ask`: an existing
    // file to open (the dialog's own title), a file to write with a suggested name, and an
    // existing file under the caller's title. An empty starting folder lets the dialog choose.
    std::optional<std::uint64_t> pick_file(std::vector<FileFilter> filters,
                                           std::optional<std::filesystem::path> start_folder);
    std::optional<std::uint64_t> save_file(std::string suggested_name,
                                           std::vector<FileFilter> filters,
                                           std::optional<std::filesystem::path> start_folder);
    std::optional<std::uint64_t> pick_file_titled(
        std::string title,
        std::vector<FileFilter> filters,
        std::optional<std::filesystem::path> start_folder);

    // The request of the dialog that is open; null when none is.
    const DialogRequest* open_request() const;

    // Whether a dialog is open (asked and not yet answered).
    bool busy() const;

    // Where the open dialog is shown; none when none is open.
    std::optional<DialogRoad> road() const;

    // The answer of the dialog that closed, once.
    std::optional<DialogAnswer> take_answer();

    // Once per frame: collects the portal's answer (or its failure, which opens the built-in
    // dialog with the same request) and draws the built-in dialog while it is open.
    void show();

private:
    struct Open {
        std::uint64_t ticket = 0;
        DialogRequest request;
        DialogRoad road = DialogRoad::BuiltIn;
    };

    void open_builtin();

    std::string parent_;
    std::unique_ptr<PortalClient> portal_;
    std::unique_ptr<BuiltInDialog> builtin_;
    std::optional<Open> open_;
    std::optional<DialogAnswer> answer_;
    std::uint64_t next_ticket_ = 1;
};

// The portal's parent-window text of an X11 window: "x11:" and the window id in hexadecimal.
std::string x11_parent(unsigned long window);

}  // namespace moriv::app::file_dialogs
