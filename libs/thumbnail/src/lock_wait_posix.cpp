// Parking on a word with C++20's atomic wait (a futex on Linux).
#include "lock_wait.h"

namespace moriv::thumbnail_shell::provider::detail {

void wait_while(std::atomic<std::uint32_t>& word, std::uint32_t value) {
    word.wait(value, std::memory_order_relaxed);
}

void wake_one(std::atomic<std::uint32_t>& word) {
    word.notify_one();
}

}  // namespace moriv::thumbnail_shell::provider::detail
