# Registers one ctest test per GoogleTest suite of a test program (run after each link, as
# `cmake -P`): the program lists its tests, and each suite becomes a test <prefix><suite> (two
# programs may hold suites of one name) that runs the program once with
# --gtest_filter=<suite>.*. A sanitized test program takes 0.15 to 0.25 s to start and stop
# (shared libraries, the sanitizers' own set-up, the leak check at exit), which over three
# thousand tests of a fraction of a second each was about a sixth of the whole test run on two
# cores; a suite's tests share that cost. A failing test is still named in the output
# (GoogleTest's own "[  FAILED  ] Suite.Test" lines), and `<program> --gtest_filter=Suite.Test`
# runs it alone.
#
# A suite whose every test was skipped shows as skipped: the program's main exits with the code
# in MORIV_TEST_SKIPPED_STATUS then (libs/base/testing/test_main.cpp). Matching GoogleTest's
# "[  SKIPPED ]" in the output instead would hide a failure beside a skip in the same suite.
#
# Arguments (-D): TEST_EXECUTABLE, CTEST_FILE (the file written), TEST_PREFIX, TEST_LABELS and
# TEST_ENVIRONMENT (lists, `;` written as `|`), DISCOVERY_TIMEOUT (seconds).
string(REPLACE "|" ";" labels "${TEST_LABELS}")
string(REPLACE "|" ";" environment "${TEST_ENVIRONMENT}")
set(skipped_status 77)
list(APPEND environment "MORIV_TEST_SKIPPED_STATUS=${skipped_status}")

execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                TIMEOUT ${DISCOVERY_TIMEOUT}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${CTEST_FILE}")
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n"
                        "${listing}${errors}")
endif()

# The listing names each suite on a line of its own ("Suite." or "Prefix/Suite.  # TypeParam
# = ..."), its tests indented below it.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(REMOVE_DUPLICATES suites)
if(NOT suites)
    file(REMOVE "${CTEST_FILE}")
    message(FATAL_ERROR "${TEST_EXECUTABLE} lists no tests:\n${listing}")
endif()

# Quoted bracket arguments keep every character of a name or a value as it is.
set(content "# Written by cmake/add_suite_tests.cmake from ${TEST_EXECUTABLE} --gtest_list_tests.\n")
foreach(suite IN LISTS suites)
    set(name "${TEST_PREFIX}${suite}")
    string(APPEND content
        "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES SKIP_RETURN_CODE ${skipped_status}\n"
        "    LABELS [==[${labels}]==] ENVIRONMENT [==[${environment}]==])\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${content}")
