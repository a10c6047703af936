/*
 * Asks the owner of the CLIPBOARD selection to write its text onto a window of this call's own
 * connection, and waits for the answer against one deadline. read_clipboard asks for one form
 * after the other, next_event does the waiting, and take_property fetches what was written. Every
 * return closes the connection, and the window goes with it.
 */
#include "platform/clipboard_x11.h"

#include <climits>
#include <cstdint>
#include <memory>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace moriv::app::platform::clipboard_x11 {
namespace {

using Clock = std::chrono::steady_clock;

// unique_ptr calls this only for a pointer that is not null, so a display that failed to open
// never reaches XCloseDisplay.
struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

// Waits until an event of `type` for `window` arrives, or the deadline passes.
bool next_event(Display* d, Window window, int type, Clock::time_point deadline, XEvent& out) {
    // The queue is looked at before the clock, so an event that has already arrived is returned
    // even after the deadline. Events of other types or windows stay queued.
    for (;;) {
        if (XCheckTypedWindowEvent(d, window, type, &out) != 0)
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The cast drops fractions: 0.9 ms left counts as 0 and ends the wait. So poll never gets
        // a negative timeout, which would wait for ever.
        if (left.count() <= 0)
            return false;
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        // The result is not needed: after data, a timeout or a signal, the loop looks at the queue
        // and the clock again.
        poll(&fd, 1, static_cast<int>(left.count()));
        // Reads what arrived into Xlib's queue without blocking.
        XEventsQueued(d, QueuedAfterReading);
    }
}

struct Property {
    Atom type = None;
    std::string bytes;
};

// Reads and deletes the property of the window.
Property take_property(Display* d, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Property out;
    // The length is counted in units of four bytes, hence the division. True deletes the property
    // once it has been read to its end.
    if (XGetWindowProperty(d, window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success) {
        return out;
    }
    out.type = type;
    if (data != nullptr) {
        // Xlib hands 32-bit items over as longs, so where a long has 8 bytes, 3 items take 24
        // bytes, not 12.
        const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
        out.bytes.assign(reinterpret_cast<const char*>(data), count * unit);
        XFree(data);
    }
    return out;
}

std::string latin1_to_utf8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (const char c : in) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.push_back(c);
        } else {
            // Latin-1 bytes are the code points up to U+00FF, so two UTF-8 bytes are enough: 0xE9
            // becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

}  // namespace

clipboard::ReadAnswer read_clipboard(std::chrono::milliseconds wait,
                                     const std::optional<std::string>& display) {
    // One deadline for the whole call: a slow refusal of the first form leaves less time for the
    // second.
    const Clock::time_point deadline = Clock::now() + wait;
    // With a null name Xlib takes the display from the DISPLAY variable.
    const std::unique_ptr<Display, DisplayCloser> owned(
        XOpenDisplay(display ? display->c_str() : nullptr));
    Display* d = owned.get();
    if (d == nullptr)
        return fail(clipboard::ReadFailure::Unavailable);
    const Atom selection = XInternAtom(d, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom incr = XInternAtom(d, "INCR", False);
    const Atom property = XInternAtom(d, "MORIV_PASTE", False);
    if (XGetSelectionOwner(d, selection) == None)
        return std::string();
    const Window window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, window, PropertyChangeMask);
    // UTF-8 first, since Latin-1 cannot hold most scripts; STRING is asked for only after the
    // owner has refused UTF8_STRING.
    for (const Atom target : {utf8, static_cast<Atom>(XA_STRING)}) {
        XConvertSelection(d, selection, target, property, window, CurrentTime);
        XFlush(d);
        XEvent event;
        if (!next_event(d, window, SelectionNotify, deadline, event))
            return fail(clipboard::ReadFailure::NoAnswer);
        if (event.xselection.property == None)
            continue;  // the owner does not offer this form
        Property got = take_property(d, window, property);
        std::string text;
        if (got.type == incr) {
            // In chunks: each new value of the property is the next chunk, an empty one ends.
            Atom chunk_type = None;
            for (;;) {
                XEvent change;
                if (!next_event(d, window, PropertyNotify, deadline, change))
                    return fail(clipboard::ReadFailure::NoAnswer);
                if (change.xproperty.atom != property || change.xproperty.state != PropertyNewValue)
                    continue;
                Property chunk = take_property(d, window, property);
                if (chunk.bytes.empty())
                    break;
                chunk_type = chunk.type;
                text += chunk.bytes;
            }
            got.type = chunk_type;
        } else {
            text = std::move(got.bytes);
        }
        // An owner may answer the UTF-8 request with text typed STRING; that is Latin-1 and is
        // converted like an answer to the second request.
        return target == utf8 && got.type != XA_STRING ? text : latin1_to_utf8(text);
    }
    return std::string();
}

}  // namespace moriv::app::platform::clipboard_x11
