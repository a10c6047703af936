# Helpers for the kinds of target this project has.
#
#   moriv_library(<lib> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
#       static library moriv_<lib> with alias moriv::<lib>; include/ is public, src/ private.
#   moriv_tests(<lib> SOURCES ... [DEPS ...] [DATA_DIR dir])
#       one GoogleTest program moriv_<lib>_tests, each test registered with ctest.
#   moriv_fuzz(<name> SOURCE file DEPS ... CORPUS dir)
#       a libFuzzer target when MORIV_FUZZ is on; otherwise a replay program that
#       runs every file of the corpus once, registered with ctest.
#   moriv_bench(<name> SOURCES ... DEPS ...)
#       a Google Benchmark program, and its smoke run (every benchmark once) with ctest.
#
# The optimised build's test phase (make release-test) builds the target moriv_optimised
# only: the program, the libraries' tests, the fuzz replays and the benchmarks, each of
# which joins it here, and runs the tests whose label optimised-labels.regex matches (the
# libraries' names, and `optimised` on the replays and smoke runs); the program's own tests
# (label app, and the end-to-end ones, label gui) run in the sanitized build.

function(moriv_library lib)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(moriv_${lib} STATIC ${ARG_SOURCES})
    add_library(moriv::${lib} ALIAS moriv_${lib})
    target_include_directories(moriv_${lib}
        PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
        PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(moriv_${lib} PUBLIC ${ARG_DEPS} PRIVATE moriv_warnings ${ARG_PRIVATE_DEPS})
    if(MORIV_FUZZ)
        target_compile_options(moriv_${lib} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

function(moriv_tests lib)
    if(NOT MORIV_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "DATA_DIR" "SOURCES;DEPS;LABELS" ${ARGN})
    set(target moriv_${lib}_tests)
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE moriv_test_main ${ARG_DEPS} GTest::gtest GTest::gmock
                                            moriv_warnings)
    if(ARG_DATA_DIR)
        target_compile_definitions(${target} PRIVATE MORIV_TEST_DATA_DIR="${ARG_DATA_DIR}")
    else()
        target_compile_definitions(${target} PRIVATE
            MORIV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
    endif()
    target_compile_definitions(${target} PRIVATE MORIV_BINARY_DIR="${PROJECT_BINARY_DIR}")
    # A property with a list value does not survive test discovery (the properties after it
    # are lost), so a library's tests carry its name alone, and the optimised build selects
    # them by the names listed in optimised-labels.regex (see the top CMakeLists.txt).
    if(NOT lib STREQUAL "app")
        set_property(GLOBAL APPEND PROPERTY MORIV_OPTIMISED_TARGETS ${target})
        set_property(GLOBAL APPEND PROPERTY MORIV_OPTIMISED_LABELS ${lib})
    endif()
    # Each build folder's tests keep their temporary folders apart from every other build's:
    # folders named after a test would otherwise be shared, and wiped, by two trees' runs of
    # the same test at once.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${lib};${ARG_LABELS}"
                         ENVIRONMENT "TMPDIR=${MORIV_TEST_TMPDIR}")
endfunction()

function(moriv_fuzz name)
    cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
    set(target moriv_fuzz_${name})
    if(MORIV_FUZZ)
        add_executable(${target} ${ARG_SOURCE})
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${target} PRIVATE ${ARG_DEPS})
        set_property(GLOBAL APPEND PROPERTY MORIV_FUZZ_TARGETS "${target}|${ARG_CORPUS}")
    else()
        add_executable(${target} ${ARG_SOURCE})
        target_link_libraries(${target} PRIVATE moriv_fuzz_replay_main ${ARG_DEPS})
        set_property(GLOBAL APPEND PROPERTY MORIV_OPTIMISED_TARGETS ${target})
        if(MORIV_TESTS)
            add_test(NAME fuzz_replay.${name} COMMAND ${target} ${ARG_CORPUS})
            set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS "fuzz;optimised")
        endif()
    endif()
endfunction()

function(moriv_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(moriv_bench_${name} ${ARG_SOURCES})
    target_link_libraries(moriv_bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark moriv_warnings)
    set_property(GLOBAL APPEND PROPERTY MORIV_BENCH_TARGETS moriv_bench_${name})
    set_property(GLOBAL APPEND PROPERTY MORIV_OPTIMISED_TARGETS moriv_bench_${name})
    # Every benchmark runs once (its shortest measuring time is none), so that one that
    # crashes or asserts fails a test; how long it takes is never checked.
    if(MORIV_TESTS)
        add_test(NAME bench.${name} COMMAND moriv_bench_${name} --benchmark_min_time=0)
        set_tests_properties(bench.${name} PROPERTIES LABELS "bench;optimised")
    endif()
endfunction()
