# Checks the tests that cmake/add_suite_tests.cmake registers, with the probe program
# (libs/base/testing/suite_probe) and at most two suites to a test: the suites of a file share
# a test and a suite spread over two files runs whole in the test of the first; a test whose
# every test skipped is skipped, a skip beside a passing test passes, a skip beside a failing
# test fails and its output names the failed test. Run as `cmake -P` with -D PROBE=<program>
# -D WORK=<folder> -D SOURCE_DIR=<the tree>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -D TEST_EXECUTABLE=${PROBE}
                        -D CTEST_FILE=${WORK}/suites.cmake -D TEST_PREFIX=probe.
                        -D TEST_LABELS=probe -D TEST_ENVIRONMENT=MORIV_PROBE=1
                        -D DISCOVERY_TIMEOUT=60 -D SUITES_PER_TEST=2
                        -P ${SOURCE_DIR}/cmake/add_suite_tests.cmake
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "listing the probe's suites failed")
endif()
# Each test with its filter (name=filter), in the order of the files.
file(STRINGS "${WORK}/suites.cmake" registered REGEX "^add_test")
set(expected
    probe.AllSkipped=AllSkipped.*
    probe.SkipBesideFailure=SkipBesideFailure.*
    probe.SkipBesidePass+AllSkippedBesidePass=SkipBesidePass.*:AllSkippedBesidePass.*
    probe.SpreadSuite=SpreadSuite.*
    probe.FirstOfThree+SecondOfThree=FirstOfThree.*:SecondOfThree.*
    probe.ThirdOfThree=ThirdOfThree.*)
set(form "^add_test\\(\\[==\\[([^ ]+)\\]==\\] .* \\[==\\[--gtest_filter=([^ ]+)\\]==\\]\\)$")
set(found)
foreach(line IN LISTS registered)
    if(NOT line MATCHES "${form}")
        message(FATAL_ERROR "not a test of the expected form: ${line}")
    endif()
    list(APPEND found "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
endforeach()
if(NOT found STREQUAL expected)
    string(REPLACE ";" "\n" found "${found}")
    message(FATAL_ERROR "the probe's tests are not those expected:\n${found}")
endif()
file(WRITE "${WORK}/CTestTestfile.cmake" "include(\"${WORK}/suites.cmake\")\n")

# run_probe(fail expected...) runs the probe's tests, MORIV_SUITE_PROBE_FAIL set when fail
# is 1, and checks that each "<test>=<status>" of expected is in ctest's report, and each
# "output=<test>" that the report names <test> as failed.
function(run_probe fail)
    if(fail)
        set(ENV{MORIV_SUITE_PROBE_FAIL} 1)
    else()
        unset(ENV{MORIV_SUITE_PROBE_FAIL})
    endif()
    execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK}" --output-on-failure
                    OUTPUT_VARIABLE report ERROR_VARIABLE report)
    foreach(expected IN LISTS ARGN)
        string(REPLACE "=" ";" pair "${expected}")
        list(GET pair 0 test)
        list(GET pair 1 status)
        string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${test}")
        if(test STREQUAL "output")
            string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${status}")
            if(NOT report MATCHES "\\[  FAILED  \\] ${pattern}")
                message(FATAL_ERROR "the report does not name ${status} as failed:\n${report}")
            endif()
        elseif(NOT report MATCHES "${pattern} \\.+ *${status}")
            message(FATAL_ERROR "${test} is not reported as ${status}"
                                " (MORIV_SUITE_PROBE_FAIL ${fail}):\n${report}")
        endif()
    endforeach()
endfunction()

run_probe(0 probe.AllSkipped=\\*\\*\\*Skipped probe.SkipBesideFailure=Passed
          probe.SkipBesidePass+AllSkippedBesidePass=Passed probe.SpreadSuite=Passed
          probe.FirstOfThree+SecondOfThree=Passed probe.ThirdOfThree=Passed)
run_probe(1 probe.AllSkipped=\\*\\*\\*Skipped probe.SkipBesideFailure=\\*\\*\\*Failed
          probe.SkipBesidePass+AllSkippedBesidePass=Passed probe.SpreadSuite=\\*\\*\\*Failed
          probe.FirstOfThree+SecondOfThree=Passed probe.ThirdOfThree=\\*\\*\\*Failed
          output=SpreadSuite.FailsWhenAsked output=ThirdOfThree.FailsWhenAsked)
