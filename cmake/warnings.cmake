# Our warnings, as an INTERFACE target linked PRIVATE so they never leak to dependants.
add_library(moriv_warnings INTERFACE)
target_compile_options(moriv_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wformat=2 -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
if(MORIV_WERROR)
    target_compile_options(moriv_warnings INTERFACE -Werror)
endif()
