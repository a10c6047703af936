# Our warnings, as an INTERFACE target linked PRIVATE so they never leak to dependants.
add_library(moriv_warnings INTERFACE)
target_compile_options(moriv_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wformat=2 -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
if(MORIV_WERROR)
    target_compile_options(moriv_warnings INTERFACE -Werror)
endif()

# GCC 12 at -O2 reports -Wrestrict inside libstdc++'s char_traits and -Wmaybe-uninitialized on
# moved-from std::optional<shared_ptr> members: false positives that the Debug build (where
# warnings are errors) does not see. Keep optimised builds quiet about them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(moriv_warnings INTERFACE
        $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-maybe-uninitialized>)
endif()
