#pragma once
// Posting results to the UI thread: an EventSender is an unbounded channel sender plus a
// request to repaint. The event type is the application's (its AppEvent); the runtime only
// carries it.
//
// Thread contract: an EventSender is copied into every task that reports and used from any
// thread; send_event never blocks and never fails towards the caller.
#include <functional>
#include <utility>

#include <asio/awaitable.hpp>

#include "moriv/runtime/channel.h"

namespace moriv::runtime {

template <typename Event>
class EventSender {
public:
    EventSender() = default;

    // `repaint` asks the UI for a frame; it must be safe to call from any thread.
    EventSender(Sender<Event> tx, std::function<void()> repaint)
        : tx_(std::move(tx)), repaint_(std::move(repaint)) {}

    // Queues the event (dropped when the UI's receiver is gone) and asks for a repaint on
    // both paths, so a closed channel still wakes the UI.
    void send(Event event) const {
        tx_.send(std::move(event));
        if (repaint_)
            repaint_();
    }

    const Sender<Event>& sender() const { return tx_; }

    const std::function<void()>& repaint() const { return repaint_; }

private:
    Sender<Event> tx_;
    std::function<void()> repaint_;
};

template <typename Event>
void send_event(const EventSender<Event>& sender, Event event) {
    sender.send(std::move(event));
}

// A relay: every report of `source` goes unchanged into `destination` and wakes the UI.
// Ends when every sender of `source` is gone; `destination` is released then, so its
// receiver sees the end after the reports already relayed.
template <typename T>
asio::awaitable<void> forward_events(Receiver<T> source,
                                     Sender<T> destination,
                                     std::function<void()> repaint) {
    for (;;) {
        auto report = co_await source.recv();
        if (!report)
            break;
        destination.send(std::move(*report));
        if (repaint)
            repaint();
    }
}

}  // namespace moriv::runtime
