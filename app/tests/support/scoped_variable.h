#pragma once
// An environment variable set for a test's scope and put back as it was at the scope's end,
// so that the tests after it, in the same test process, meet the environment the run began
// with (ctest runs each test in a process of its own; a whole test program does not).
//
// Thread contract: the test's own thread, while no other thread reads the environment.
#include <cstdlib>
#include <optional>
#include <string>

namespace moriv::app::testing {

// Sets the variable (or removes it, for none) for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace moriv::app::testing
