#pragma once
// Parking a thread on a word and waking it, for WordLock: the system's wait-on-address on
// Windows (windows_glue.cpp), the standard library's atomic wait elsewhere (lock_wait_posix.cpp).
//
// Thread contract: callable from any thread; a wait may wake spuriously, callers re-check.
#include <atomic>
#include <cstdint>

namespace moriv::thumbnail_shell::provider::detail {

// Sleeps while `word` holds `value`.
void wait_while(std::atomic<std::uint32_t>& word, std::uint32_t value);

// Wakes one thread sleeping on `word`.
void wake_one(std::atomic<std::uint32_t>& word);

}  // namespace moriv::thumbnail_shell::provider::detail
