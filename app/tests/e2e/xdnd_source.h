/*
 * Plays the source side of an XDND drop on an X connection that drop_files opens and closes
 * itself. It first owns the XdndSelection through a tiny window of its own, then sends enter and
 * position, and after that the target's messages drive the event loop: an accepting status brings
 * the drop, a selection request brings the URI list, and finished ends the wait. file_uri and
 * send_client_message only serve that exchange. Including this header brings in Xlib with its
 * macros.
 */
#pragma once
// A drag-and-drop source of the tests' own: drops files on a window of the X server the way a
// file manager does (XDND version 5: enter, position, the target's status, drop, the
// selection's text/uri-list handed over, finished). xdotool cannot drop; this can.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace moriv_e2e {

namespace xdnd_detail {

// A file URI with every byte outside the unreserved set and "/" written as %XX.
inline std::string file_uri(const std::filesystem::path& file) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out = "file://";
    // Bytes are read as unsigned, because a negative char would make the HEX lookups below index
    // outside the array.
    for (unsigned char c : file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // The high four bits come first, then the low four: é in UTF-8 is C3 A9 and gives
            // "%C3%A9".
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

inline void send_client_message(Display* dpy,
                                Window target,
                                Atom type,
                                const std::array<long, 5>& data) {
    // Format 32 means five values passed as C longs, also where a long has 64 bits. With an empty
    // event mask the X server delivers the event to the client that created the window.
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.display = dpy;
    ev.xclient.window = target;
    ev.xclient.message_type = type;
    ev.xclient.format = 32;
    for (std::size_t i = 0; i < data.size(); ++i)
        ev.xclient.data.l[i] = data[i];
    XSendEvent(dpy, target, False, NoEventMask, &ev);
    XFlush(dpy);
}

}  // namespace xdnd_detail

// Drops the files on the middle of the window (its X id as xdotool prints it). Answers whether
// the window accepted the drop and said it was finished within the time given.
inline bool drop_files(const std::string& window_id,
                       const std::vector<std::filesystem::path>& files,
                       std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    using namespace xdnd_detail;
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr)
        return false;
    const Window target = std::stoul(window_id);
    const Window root = DefaultRootWindow(dpy);
    const auto atom = [&](const char* name) {
        return XInternAtom(dpy, name, False);
    };
    const Atom enter = atom("XdndEnter");
    const Atom position = atom("XdndPosition");
    const Atom status = atom("XdndStatus");
    const Atom drop = atom("XdndDrop");
    const Atom finished = atom("XdndFinished");
    const Atom selection = atom("XdndSelection");
    const Atom copy = atom("XdndActionCopy");
    const Atom uri_list = atom("text/uri-list");

    // The window is never mapped. It is the address the target replies to and the selection's
    // owner; client messages and selection requests reach it without an event mask being selected.
    const Window source = XCreateSimpleWindow(dpy, root, 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(dpy, selection, source, CurrentTime);
    XWindowAttributes attributes{};
    XGetWindowAttributes(dpy, target, &attributes);
    // XdndPosition carries root coordinates, so the middle is translated first: an 800×600 window
    // at (100, 50) gives (500, 350), packed below as x in the upper 16 bits and y in the lower.
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, target, root, attributes.width / 2, attributes.height / 2, &x, &y,
                          &child);

    // In text/uri-list each line ends with CR LF, the last one too.
    std::string uris;
    for (const auto& f : files)
        uris += file_uri(f) + "\r\n";

    const long from = static_cast<long>(source);
    // The protocol version sits in the top byte. The lowest bit stays 0, which says that the
    // offered types all fit in the last three values, here just one.
    send_client_message(dpy, target, enter, {from, 5L << 24, static_cast<long>(uri_list), 0, 0});
    send_client_message(
        dpy, target, position,
        {from, 0, (static_cast<long>(x) << 16) | y, CurrentTime, static_cast<long>(copy)});

    bool accepted = false;
    bool dropped = false;
    bool done = false;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done && std::chrono::steady_clock::now() < end) {
        // XNextEvent blocks while the queue is empty, so the queue is polled first; otherwise a
        // silent target would hold the loop past its limit.
        if (XPending(dpy) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        XEvent ev{};
        XNextEvent(dpy, &ev);
        // A target may send more than one status; `dropped` keeps a later one from sending a
        // second drop.
        if (ev.type == ClientMessage && ev.xclient.message_type == status && !dropped) {
            accepted = (ev.xclient.data.l[1] & 1) != 0;
            if (!accepted)
                break;
            dropped = true;
            send_client_message(dpy, target, drop, {from, 0, CurrentTime, 0, 0});
        } else if (ev.type == SelectionRequest) {
            const XSelectionRequestEvent& req = ev.xselectionrequest;
            XEvent reply{};
            reply.xselection.type = SelectionNotify;
            reply.xselection.display = dpy;
            reply.xselection.requestor = req.requestor;
            reply.xselection.selection = req.selection;
            reply.xselection.target = req.target;
            reply.xselection.time = req.time;
            // None tells the requestor that the conversion was refused. It stays so for every type
            // but the URI list.
            reply.xselection.property = None;
            if (req.target == uri_list) {
                // The property is written before the notify goes out, since the requestor reads it
                // as soon as the notify arrives.
                XChangeProperty(dpy, req.requestor, req.property, uri_list, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(uris.data()),
                                static_cast<int>(uris.size()));
                reply.xselection.property = req.property;
            }
            XSendEvent(dpy, req.requestor, False, NoEventMask, &reply);
            XFlush(dpy);
        } else if (ev.type == ClientMessage && ev.xclient.message_type == finished) {
            done = true;
        }
    }
    XDestroyWindow(dpy, source);
    XCloseDisplay(dpy);
    // A refusal leaves both flags false, and a target that accepts but does not finish before the
    // limit leaves `done` false.
    return accepted && done;
}

}  // namespace moriv_e2e
