#pragma once
// A hook that runs when an assertion fails, after the failure is logged and before the
// process aborts: the crash reporter sends its report from there. One hook per process.
//
// Thread contract: set the hook at start-up, before other threads exist; it runs on the
// failing thread and must return (the abort follows).
#include <string_view>

#include "moriv/base/source_location.h"

namespace moriv::detail {

using AssertHook = void (*)(std::string_view condition, const ::moriv::SourceLocation& where);

// Installs the hook (nullptr: none) and returns the previous one.
AssertHook set_assert_hook(AssertHook hook);

}  // namespace moriv::detail
