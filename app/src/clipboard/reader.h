#pragma once
// Reading the system clipboard's text away from the frame. The clipboard belongs to another
// program, which answers a request for its text when it likes, or never: the read runs on a
// thread of its own, and the frame asks each time it runs whether the text has come.
//
// Example: `PendingRead read = PendingRead::start(reader, wake);` on the UI thread; each
// frame `if (auto got = read.take()) route(*got);`. The reader runs once, on its own thread;
// `wake` runs on that thread once the answer is there, to wake a frame loop that sleeps.
//
// Thread contract: a `ClipboardReader` and the `wake` function run on the read's own thread
// (the reader may block as long as the clipboard's owner takes; it must touch no interface
// state). `PendingRead` is made, asked and dropped on the UI thread; dropping it before the
// answer came leaves the thread to finish alone, and its answer is thrown away.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "moriv/base/result.h"

namespace moriv::app::clipboard {

// Why the clipboard's text could not be had.
enum class ReadFailure : std::uint8_t {
    NoAnswer,     // its owner did not answer in time
    Unavailable,  // the clipboard could not be reached at all
};

using ReadAnswer = Result<std::string, ReadFailure>;

// Reads the clipboard's text (UTF-8; an empty clipboard is an empty text). Blocks.
using ClipboardReader = std::function<ReadAnswer()>;

// One read of the clipboard in progress.
class PendingRead {
public:
    // Starts `reader` on a thread of its own; `wake` (may be empty) runs there after the
    // answer is kept.
    static PendingRead start(ClipboardReader reader, std::function<void()> wake);

    // The answer once it is there, handed out once; none while the reader still waits.
    std::optional<ReadAnswer> take();

    // Whether the answer was handed out (or nothing was ever started).
    bool finished() const { return shared_ == nullptr; }

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace moriv::app::clipboard
