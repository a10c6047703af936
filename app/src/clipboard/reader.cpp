#include "clipboard/reader.h"

#include <mutex>
#include <thread>
#include <utility>

namespace moriv::app::clipboard {

struct PendingRead::Shared {
    std::mutex mutex;
    std::optional<ReadAnswer> answer;
};

PendingRead PendingRead::start(ClipboardReader reader, std::function<void()> wake) {
    PendingRead read;
    read.shared_ = std::make_shared<Shared>();
    // Detached: a clipboard owner that never answers keeps only this thread, never the frame
    // or the program's exit. The thread holds the shared answer, not the read.
    std::thread([shared = read.shared_, reader = std::move(reader), wake = std::move(wake)]() {
        ReadAnswer answer = reader ? reader() : ReadAnswer(fail(ReadFailure::Unavailable));
        {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            shared->answer = std::move(answer);
        }
        if (wake)
            wake();
    }).detach();
    return read;
}

std::optional<ReadAnswer> PendingRead::take() {
    if (shared_ == nullptr)
        return std::nullopt;
    std::optional<ReadAnswer> out;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        out = std::move(shared_->answer);
    }
    if (out)
        shared_.reset();
    return out;
}

}  // namespace moriv::app::clipboard
