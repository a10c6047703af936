#pragma once

// Where a log record or a failed assertion comes from.
//
// std::source_location would do, but clang 14 with libstdc++ 12 (the fuzz build) lacks the
// builtin it needs; the __builtin_FILE family works on both compilers.

namespace moriv {

class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            unsigned line = __builtin_LINE()) noexcept {
        SourceLocation s;
        s.file_ = file;
        s.function_ = function;
        s.line_ = line;
        return s;
    }

    constexpr const char* file_name() const noexcept { return file_; }

    constexpr const char* function_name() const noexcept { return function_; }

    constexpr unsigned line() const noexcept { return line_; }

    constexpr unsigned column() const noexcept { return 0; }

private:
    const char* file_ = "";
    const char* function_ = "";
    unsigned line_ = 0;
};

}  // namespace moriv
