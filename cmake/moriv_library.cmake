# Helpers for the kinds of target this project has.
#
#   moriv_library(<lib> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
#       static library moriv_<lib> with alias moriv::<lib>; include/ is public, src/ private.
#   moriv_tests(<lib> SOURCES ... [DEPS ...] [DATA_DIR dir])
#       one GoogleTest program moriv_<lib>_tests, each of its suites registered with ctest.
#   moriv_fuzz(<name> SOURCE file DEPS ... CORPUS dir [SHARED <program>])
#       a libFuzzer target when MORIV_FUZZ is on; otherwise a replay program that
#       runs every file of the corpus once, registered with ctest. With SHARED, the replays
#       of every target that names the same <program> are one program,
#       moriv_fuzz_replay_<program>, told which target to replay by its first argument.
#   moriv_bench(<program> SOURCES ... DEPS ...)
#       one Google Benchmark program moriv_bench_<program> of the given files, and for each
#       file <name>_bench.cpp a smoke run bench.<name> (its benchmarks, each once) with ctest.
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
    # One ctest test per source file's suites, listed after each link
    # (cmake/add_suite_tests.cmake says why).
    set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    set(labels ${lib} ${ARG_LABELS})
    string(REPLACE ";" "|" labels "${labels}")
    add_custom_command(TARGET ${target} POST_BUILD
        BYPRODUCTS ${tests_file}
        COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${target}>
                -D CTEST_FILE=${tests_file} -D TEST_PREFIX=${lib}. -D TEST_LABELS=${labels}
                -D TEST_ENVIRONMENT=TMPDIR=${MORIV_TEST_TMPDIR} -D DISCOVERY_TIMEOUT=60
                -P ${PROJECT_SOURCE_DIR}/cmake/add_suite_tests.cmake
        VERBATIM)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
    file(WRITE ${include_file}
        "if(EXISTS \"${tests_file}\")\n"
        "    include(\"${tests_file}\")\n"
        "else()\n"
        "    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

function(moriv_fuzz name)
    cmake_parse_arguments(ARG "" "SOURCE;CORPUS;SHARED" "DEPS" ${ARGN})
    set(target moriv_fuzz_${name})
    if(NOT MORIV_FUZZ AND ARG_SHARED)
        # Replays that link the program's core would each be a program of about 400 MB and a
        # link of their own in the sanitized build; a library's replays share one too, a link
        # rather than one a target, and their files are compiled together as tests are. Each target's entry point takes a name of
        # its own in the shared program, and a registration file of one line tells the
        # runner that name.
        set(target moriv_fuzz_replay_${ARG_SHARED})
        set(entry moriv_fuzz_entry_${name})
        set(registration ${CMAKE_CURRENT_BINARY_DIR}/moriv_fuzz_replays/${name}.cpp)
        file(CONFIGURE OUTPUT ${registration} CONTENT
"// Generated by cmake/moriv_library.cmake: the replay of the fuzz target ${name}.
#include <cstddef>
#include <cstdint>
extern \"C\" int ${entry}(const std::uint8_t* data, std::size_t size);
namespace moriv::fuzz_replay {
bool add_target(const char* name, int (*entry)(const std::uint8_t*, std::size_t));
}
[[maybe_unused]] static const bool moriv_fuzz_registered_${name} = moriv::fuzz_replay::add_target(\"${name}\", ${entry});
")
        if(NOT TARGET ${target})
            add_executable(${target})
            target_link_libraries(${target} PRIVATE moriv_fuzz_replay_shared_main)
            set_property(GLOBAL APPEND PROPERTY MORIV_OPTIMISED_TARGETS ${target})
        endif()
        target_sources(${target} PRIVATE ${ARG_SOURCE} ${registration})
        set_source_files_properties(${registration} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        target_link_libraries(${target} PRIVATE ${ARG_DEPS})
        # The unit that compiles it with other targets' files of its folder renames the entry
        # point around that file alone (cmake/build_speed.cmake).
        set_source_files_properties(${ARG_SOURCE} TARGET_DIRECTORY ${target}
                                    PROPERTIES COMPILE_DEFINITIONS LLVMFuzzerTestOneInput=${entry}
                                               MORIV_UNITY_DEFINE LLVMFuzzerTestOneInput=${entry})
        if(MORIV_TESTS)
            add_test(NAME fuzz_replay.${name} COMMAND ${target} ${name} ${ARG_CORPUS})
            set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS "fuzz;optimised")
        endif()
        return()
    endif()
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

# The benchmarks a file registers: the first argument of each BENCHMARK(...) and
# BENCHMARK_CAPTURE(...) in it (a capture's benchmarks are named <first>/<capture>).
function(moriv_benchmarks_of file out)
    file(READ ${file} text)
    string(REGEX MATCHALL "BENCHMARK(_CAPTURE)?\\([ \t\r\n]*[A-Za-z_][A-Za-z_0-9]*" found "${text}")
    set(names)
    foreach(m IN LISTS found)
        string(REGEX REPLACE "^BENCHMARK(_CAPTURE)?\\([ \t\r\n]*" "" m "${m}")
        list(APPEND names ${m})
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# Files of benchmarks share a program, as one of the many that link the program's core costs
# about 400 MB and a link in the sanitized build; each file keeps a smoke run of its own, which
# runs only that file's benchmarks (--benchmark_filter), so a file's benchmarks still fail by
# its name. A file with a main of its own links none (the rest take Google Benchmark's).
function(moriv_bench program)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    find_package(benchmark REQUIRED)
    set(target moriv_bench_${program})
    add_executable(${target} ${ARG_SOURCES})
    set(main benchmark::benchmark_main)
    set(claims "")
    foreach(src IN LISTS ARG_SOURCES)
        file(STRINGS ${src} own_main REGEX "^int main\\(")
        if(own_main)
            set(main)
        endif()
    endforeach()
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark ${main} moriv_warnings)
    set_property(GLOBAL APPEND PROPERTY MORIV_BENCH_TARGETS ${target})
    set_property(GLOBAL APPEND PROPERTY MORIV_OPTIMISED_TARGETS ${target})
    list(LENGTH ARG_SOURCES count)
    foreach(src IN LISTS ARG_SOURCES)
        get_filename_component(stem ${src} NAME_WE)
        string(REGEX REPLACE "_bench$" "" name ${stem})
        # A program of one file runs all it has.
        set(filter ".")
        if(count GREATER 1)
            moriv_benchmarks_of(${src} names)
            if(NOT names)
                message(FATAL_ERROR "${src} registers no BENCHMARK or BENCHMARK_CAPTURE")
            endif()
            list(JOIN names "|" alternatives)
            set(filter "^(${alternatives})(/|$)")
            list(JOIN names " " listed)
            string(APPEND claims "${name} ${listed}\n")
        endif()
        set_property(GLOBAL APPEND PROPERTY MORIV_BENCH_RUNS "$<TARGET_FILE:${target}> ${filter}")
        # Every benchmark runs once (its shortest measuring time is none), so that one that
        # crashes or asserts fails a test; how long it takes is never checked. MORIV_BENCH_SMOKE
        # lets a benchmark of a million nodes run at a smaller size (bench/smoke.h).
        if(MORIV_TESTS)
            add_test(NAME bench.${name}
                     COMMAND ${target} --benchmark_min_time=0 "--benchmark_filter=${filter}")
            set_tests_properties(bench.${name} PROPERTIES LABELS "bench;optimised"
                                 ENVIRONMENT MORIV_BENCH_SMOKE=1)
        endif()
    endforeach()
    # A benchmark that no file's filter names (registered some other way than the two macros
    # above, or a name two files share) would escape every smoke run: the program's own list
    # must be exactly what the files claim.
    if(MORIV_TESTS AND count GREATER 1)
        set(claimed ${CMAKE_CURRENT_BINARY_DIR}/${target}-benchmarks.txt)
        file(WRITE ${claimed} "${claims}")
        add_test(NAME bench.${program}.every_benchmark_has_one_smoke_run
                 COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DCLAIMED=${claimed}
                         -P ${PROJECT_SOURCE_DIR}/cmake/check_bench_runs.cmake)
        set_tests_properties(bench.${program}.every_benchmark_has_one_smoke_run
                             PROPERTIES LABELS "bench;optimised")
    endif()
endfunction()
