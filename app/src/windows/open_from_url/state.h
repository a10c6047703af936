#pragma once
// What the Open from URL window keeps for the whole run: the address being typed, why the
// last attempt failed, whether a download runs, and its paste-on-open step.
//
// Light on purpose (no toolkit headers): App holds it.
//
// Thread contract: UI thread only; `stop` is read by the download on the blocking pool.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace moriv::app::windows::open_from_url {

// The paste that fills a blank address field when the window opens: asked for then, taken
// only within a second, and only when it is a link.
struct AddressPaste {
    bool armed = false;
    double armed_at = 0;                   // seconds of the interface clock
    std::optional<std::string> delivered;  // the clipboard's text once it arrived
};

struct OpenFromUrlState {
    std::string address;
    // Shown under the field while no download runs; cleared by Open, replaced by a newer one.
    std::optional<std::string> error_line;
    bool downloading = false;
    // A record waits behind "Replace this game?": Open waits too, as it does while downloading.
    bool held = false;
    bool focus_field = false;
    bool paste_on_open = false;
    AddressPaste paste;
    // Set when the program closes: a download under way gives up within a few milliseconds.
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace moriv::app::windows::open_from_url
