/*
 * Logs a failed assertion, then passes it to an optional process-wide hook, and aborts even if
 * that hook returns.
 */
#include "moriv/base/assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "moriv/base/assert_hook.h"
#include "moriv/base/log.h"

namespace moriv::detail {

namespace {
std::atomic<AssertHook> assert_hook{nullptr};
}

AssertHook set_assert_hook(AssertHook hook) {
    return assert_hook.exchange(hook);
}

void assert_failed(std::string_view condition, ::moriv::SourceLocation where) {
    std::string message = "assertion failed: ";
    message += condition;
    log::write(log::Level::Error, "moriv::assert", message, where);
    std::fflush(stderr);
    // Loaded once into a local, so a concurrent set_assert_hook(nullptr) cannot clear the pointer
    // between the test and the call.
    if (auto hook = assert_hook.load())
        hook(condition, where);
    std::abort();
}

}  // namespace moriv::detail
