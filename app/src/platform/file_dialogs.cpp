/*
 * Runs one file dialog at a time, from the request to an answer that waits to be taken. ask fills
 * open_ and picks the road, show moves the dialog on each frame, and take_answer empties answer_.
 * open_ keeps the request while the dialog is up, so a portal failure can start the built-in
 * dialog under the same ticket.
 */
#include "platform/file_dialogs.h"

#include <cstdio>

#include "moriv/base/log.h"

#include "platform/file_dialogs_builtin.h"
#include "platform/file_dialogs_portal.h"

namespace moriv::app::file_dialogs {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::platform::file_dialogs";

}  // namespace

// Defined here, as is the destructor, because the unique_ptr members need the complete types of
// the portal client and the built-in dialog.
FileDialogs::FileDialogs() = default;

FileDialogs::~FileDialogs() = default;

// portal_ may be null after this; ask then takes the built-in road.
void FileDialogs::attach_window(std::string parent, std::function<void()> wake) {
    parent_ = std::move(parent);
    portal_ = PortalClient::connect(std::move(wake));
}

// Tickets count up from 1, and a refused call uses none. An answer that was not taken yet is
// dropped when the next dialog starts, so take it before asking again.
std::optional<std::uint64_t> FileDialogs::ask(DialogRequest request) {
    if (open_)
        return std::nullopt;
    const std::uint64_t ticket = next_ticket_++;
    answer_.reset();
    open_ = Open{ticket, std::move(request), portal_ ? DialogRoad::Portal : DialogRoad::BuiltIn};
    if (open_->road == DialogRoad::Portal) {
        moriv::log::info(LOG_TARGET, "file dialog through the desktop's portal");
        portal_->request(ticket, open_->request, parent_);
    } else {
        moriv::log::info(LOG_TARGET, "file dialog of the program's own");
        open_builtin();
    }
    return ticket;
}

namespace {

DialogRequest request_of(DialogKind kind,
                         std::vector<FileFilter> filters,
                         std::optional<std::filesystem::path> start_folder) {
    DialogRequest r;
    r.kind = kind;
    r.filters = std::move(filters);
    // An empty path is left out here, so the dialog sees one form of "no folder".
    if (start_folder && !start_folder->empty())
        r.start_folder = std::move(start_folder);
    return r;
}

}  // namespace

std::optional<std::uint64_t> FileDialogs::pick_file(
    std::vector<FileFilter> filters, std::optional<std::filesystem::path> start_folder) {
    return ask(request_of(DialogKind::Open, std::move(filters), std::move(start_folder)));
}

std::optional<std::uint64_t> FileDialogs::save_file(
    std::string suggested_name,
    std::vector<FileFilter> filters,
    std::optional<std::filesystem::path> start_folder) {
    DialogRequest r = request_of(DialogKind::Save, std::move(filters), std::move(start_folder));
    r.suggested_name = std::move(suggested_name);
    return ask(std::move(r));
}

std::optional<std::uint64_t> FileDialogs::pick_file_titled(
    std::string title,
    std::vector<FileFilter> filters,
    std::optional<std::filesystem::path> start_folder) {
    DialogRequest r = request_of(DialogKind::Open, std::move(filters), std::move(start_folder));
    r.title = std::move(title);
    return ask(std::move(r));
}

const DialogRequest* FileDialogs::open_request() const {
    return open_ ? &open_->request : nullptr;
}

bool FileDialogs::busy() const {
    return open_.has_value();
}

std::optional<DialogRoad> FileDialogs::road() const {
    if (!open_)
        return std::nullopt;
    return open_->road;
}

std::optional<DialogAnswer> FileDialogs::take_answer() {
    std::optional<DialogAnswer> out = std::move(answer_);
    // Moving from an optional leaves it engaged; without the reset the next call would hand out an
    // answer again.
    answer_.reset();
    return out;
}

void FileDialogs::open_builtin() {
    open_->road = DialogRoad::BuiltIn;
    // The qualified name reaches the free function, not this member. It gets a copy of the
    // request, as open_request still points to the one in open_.
    builtin_ = std::make_unique<BuiltInDialog>(file_dialogs::open_builtin(open_->request));
}

void FileDialogs::show() {
    if (!open_)
        return;
    if (open_->road == DialogRoad::Portal) {
        auto reply = portal_->take_reply();
        // A reply under another ticket is not for this dialog, which stays open.
        if (!reply || reply->ticket != open_->ticket)
            return;
        switch (reply->outcome) {
            case PortalOutcome::Chosen:
            case PortalOutcome::Cancelled:
                moriv::log::info(LOG_TARGET, reply->path
                                                 ? "the desktop's file dialog chose a file"
                                                 : "the desktop's file dialog was cancelled");
                answer_ = DialogAnswer{open_->ticket, reply->path};
                open_.reset();
                return;
            case PortalOutcome::Failed:
                moriv::log::warn(LOG_TARGET, "the desktop's file dialog failed (" + reply->error +
                                                 "); the program's own dialog is used");
                // A bus without a working portal stays without one for this run.
                portal_.reset();
                // This sets the road to BuiltIn, and the break leads on to the drawing below, so
                // the replacement shows in the same frame.
                open_builtin();
                break;
        }
    }
    if (!builtin_)
        return;
    // The outer optional says that the dialog closed, the inner one holds the file or, when
    // cancelled, nothing. The ticket is read before open_ is reset.
    if (auto closed = show_builtin(*builtin_)) {
        answer_ = DialogAnswer{open_->ticket, std::move(*closed)};
        open_.reset();
        builtin_.reset();
    }
}

// Window 60817415 gives "x11:3a00007". The longest text, with 16 hex digits, takes 21 bytes with
// its end, so 32 are enough.
std::string x11_parent(unsigned long window) {
    char text[32];
    std::snprintf(text, sizeof text, "x11:%lx", window);
    return text;
}

}  // namespace moriv::app::file_dialogs
