# Our warnings, as an INTERFACE target linked PRIVATE so they never leak to dependants.
add_library(moriv_warnings INTERFACE)
target_compile_options(moriv_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wformat=2 -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
if(MORIV_WERROR)
    target_compile_options(moriv_warnings INTERFACE -Werror)
endif()

# GCC 12 at -O2 reports, from its flow analysis after inlining, faults that are not there:
# -Wrestrict inside libstdc++'s char_traits, -Wmaybe-uninitialized on moved-from
# std::optional<shared_ptr> members, -Warray-bounds and -Wstringop-overflow/-overread inside
# std::variant's and std::copy's inlined bodies, and -Wmismatched-new-delete where Asio's
# coroutine frames, or a replaced global operator new over malloc, are freed by their own
# matching delete. Warnings are errors in the optimised build too, so keep it quiet about them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(moriv_warnings INTERFACE
        $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
        -Wno-stringop-overflow -Wno-stringop-overread -Wno-mismatched-new-delete>)
endif()

# Clang's -Wconversion also warns of every change of signedness, which GCC's (C++) leaves to
# -Wsign-conversion; the sanitized build is Clang's and the optimised one GCC's, and both
# hold the code to the same set.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(moriv_warnings INTERFACE -Wno-sign-conversion)
endif()
