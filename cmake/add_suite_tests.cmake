# Registers ctest tests for a test program's GoogleTest suites (run after each link, as
# `cmake -P`): the suites of one source file run as one test, one start of the program, named
# <prefix><suite>+<suite>... (two programs may hold suites of one name; `ctest -R <Suite>`
# finds a suite's test), with --gtest_filter=<suite>.*:<suite>.*... A sanitized test program
# takes 0.1 to 0.2 s to start and stop (shared libraries, the sanitizers' own set-up, the leak
# check at exit), about as much as a small suite's tests take to run, and most files hold two
# or more small suites. The suites of a file of more than SUITES_PER_TEST are dealt out evenly
# over as few tests as hold at most that many each, so that no one test grows long enough to
# leave a core idle at the end of a run. A suite whose tests sit in several files goes whole
# with the file of its first test.
# A failing test is still named in the output (GoogleTest's own "[  FAILED  ] Suite.Test"
# lines), and `<program> --gtest_filter=Suite.Test` runs it alone.
#
# A test whose every test was skipped shows as skipped: the program's main exits with the code
# in MORIV_TEST_SKIPPED_STATUS then (libs/base/testing/test_main.cpp). Matching GoogleTest's
# "[  SKIPPED ]" in the output instead would hide a failure beside a skip in the same test.
#
# Arguments (-D): TEST_EXECUTABLE, CTEST_FILE (the file written), TEST_PREFIX, TEST_LABELS and
# TEST_ENVIRONMENT (lists, `;` written as `|`), DISCOVERY_TIMEOUT (seconds), SUITES_PER_TEST
# (optional, 8 when not given).
cmake_policy(VERSION 3.25)
string(REPLACE "|" ";" labels "${TEST_LABELS}")
string(REPLACE "|" ";" environment "${TEST_ENVIRONMENT}")
set(skipped_status 77)
list(APPEND environment "MORIV_TEST_SKIPPED_STATUS=${skipped_status}")
if(NOT SUITES_PER_TEST)
    set(SUITES_PER_TEST 8)
endif()

# The JSON listing names the file and line of every test; the text one on standard output
# is not read.
set(listing_file "${CTEST_FILE}.listing.json")
file(REMOVE "${listing_file}")
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                        "--gtest_output=json:${listing_file}"
                TIMEOUT ${DISCOVERY_TIMEOUT}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${listing_file}")
    file(REMOVE "${CTEST_FILE}" "${listing_file}")
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n"
                        "${output}${errors}")
endif()
file(READ "${listing_file}" listing)
file(REMOVE "${listing_file}")

# string(JSON) parses the whole text again at each call, seconds for a listing of hundreds of
# suites, so the listing is read a line at a time: GoogleTest writes each member on a line of
# its own, a suite's "name" followed by its "tests" count, a test's "name" by its "file". A
# square bracket would join list items (a file's name is only the key of its group here).
string(REGEX REPLACE "[][;]" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(files)
set(name "")
set(suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^ *\"name\": \"(.*)\",?$")
        string(REPLACE "\\/" "/" name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ *\"tests\": [0-9]+,?$" AND NOT name STREQUAL "")
        set(suite "${name}")
        if(NOT suite IN_LIST suites)
            list(APPEND suites "${suite}")
            set(suite_file_${suite} "")
        endif()
    elseif(line MATCHES "^ *\"file\": \"(.*)\",?$" AND NOT suite STREQUAL "")
        if(suite_file_${suite} STREQUAL "")
            string(REPLACE "\\/" "/" file "${CMAKE_MATCH_1}")
            string(REPLACE "\\\\" "\\" file "${file}")
            # A unity build names a file through its unity folder: ../a/x.cpp and
            # unity/t/../../a/x.cpp are one file.
            cmake_path(NORMAL_PATH file)
            set(suite_file_${suite} "${file}")
            list(FIND files "${file}" index)
            if(index EQUAL -1)
                list(LENGTH files index)
                list(APPEND files "${file}")
                set(file_suites_${index})
            endif()
            list(APPEND file_suites_${index} "${suite}")
        endif()
    endif()
endforeach()
if(NOT suites)
    file(REMOVE "${CTEST_FILE}")
    message(FATAL_ERROR "${TEST_EXECUTABLE} lists no tests:\n${output}${errors}")
endif()
foreach(suite IN LISTS suites)
    if(suite_file_${suite} STREQUAL "")
        file(REMOVE "${CTEST_FILE}")
        message(FATAL_ERROR "the listing of ${TEST_EXECUTABLE} gives no file for ${suite}")
    endif()
endforeach()

# Quoted bracket arguments keep every character of a name or a value as it is.
set(content "# Written by cmake/add_suite_tests.cmake from ${TEST_EXECUTABLE} --gtest_list_tests.\n")
list(LENGTH files file_count)
math(EXPR last_file "${file_count} - 1")
foreach(index RANGE ${last_file})
    set(group ${file_suites_${index}})
    list(LENGTH group count)
    # ceil(count / SUITES_PER_TEST) tests, the suites dealt out in order, the first tests
    # taking one more where they do not divide evenly.
    math(EXPR parts "(${count} + ${SUITES_PER_TEST} - 1) / ${SUITES_PER_TEST}")
    math(EXPR base "${count} / ${parts}")
    math(EXPR extra "${count} % ${parts}")
    set(start 0)
    math(EXPR last_part "${parts} - 1")
    foreach(part RANGE ${last_part})
        set(size ${base})
        if(part LESS extra)
            math(EXPR size "${base} + 1")
        endif()
        list(SUBLIST group ${start} ${size} members)
        math(EXPR start "${start} + ${size}")
        list(JOIN members "+" joined)
        set(name "${TEST_PREFIX}${joined}")
        list(TRANSFORM members APPEND ".*")
        list(JOIN members ":" filter)
        string(APPEND content
            "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
            "set_tests_properties([==[${name}]==] PROPERTIES SKIP_RETURN_CODE ${skipped_status}\n"
            "    LABELS [==[${labels}]==] ENVIRONMENT [==[${environment}]==])\n")
    endforeach()
endforeach()
file(WRITE "${CTEST_FILE}" "${content}")
