# One sanitized build for the tests: ASan + UBSan, stopping at the first report.
option(MORIV_TSAN "Build with ThreadSanitizer (not together with MORIV_SANITIZE)" OFF)
if(MORIV_SANITIZE AND MORIV_TSAN)
    message(FATAL_ERROR "MORIV_SANITIZE and MORIV_TSAN cannot be on in the same build")
endif()
if(MORIV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # Every sanitizer check site carries data with pointers in it (a test program holds some
    # ten million), and a position-independent program has the loader relocate each of them
    # at every start: 0.9 s and 700 MB for the app tests' program before its first test, and
    # ctest starts one process per test suite. Linked at a fixed address, the start takes 0.55 s
    # and 470 MB. The objects are compiled as before (the compiler cache still hits them).
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
# A ThreadSanitizer build for the threaded libraries (runtime, engine, review) and their tests.
if(MORIV_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    # GCC 12 warns that TSan does not model the atomic_thread_fence inside Asio's fenced
    # blocks; the warning is about Asio's header and cannot be acted on here.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-tsan)
    endif()
    add_link_options(-fsanitize=thread)
endif()

# A sanitizer's report names the file and line of every frame, and that is all the debug
# information a failing test needs: with line tables alone (-g1) the sanitized objects, links
# and folder are a fraction of what -g makes them, while a debugger session still has the
# plain Debug build (no sanitizer) with everything. Split debug information (-gsplit-dwarf)
# was tried and left: GCC's sanitizer runtime then prints frames without file and line.
set(MORIV_DEBUG_INFO "auto" CACHE STRING
    "Debug information of Debug builds: auto (lines with a sanitizer, else full), full, lines")
set_property(CACHE MORIV_DEBUG_INFO PROPERTY STRINGS auto full lines)
set(debug_info ${MORIV_DEBUG_INFO})
if(debug_info STREQUAL "auto")
    set(debug_info full)
    if(MORIV_SANITIZE OR MORIV_TSAN)
        set(debug_info lines)
    endif()
endif()
if(debug_info STREQUAL "lines")
    foreach(lang C CXX)
        string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${lang}_FLAGS_DEBUG
                             "${CMAKE_${lang}_FLAGS_DEBUG}")
    endforeach()
elseif(NOT debug_info STREQUAL "full")
    message(FATAL_ERROR "MORIV_DEBUG_INFO must be auto, full or lines, not '${MORIV_DEBUG_INFO}'")
endif()
