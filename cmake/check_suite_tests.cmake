# Checks how ctest reads the suites that cmake/add_suite_tests.cmake registers, with the probe
# program (libs/base/testing/suite_probe): a suite whose every test skipped is skipped, a skip
# beside a passing test passes, and a skip beside a failing test fails. Run as `cmake -P` with
# -D PROBE=<program> -D WORK=<folder> -D SOURCE_DIR=<the tree>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -D TEST_EXECUTABLE=${PROBE}
                        -D CTEST_FILE=${WORK}/suites.cmake -D TEST_PREFIX=probe.
                        -D TEST_LABELS=probe -D TEST_ENVIRONMENT=MORIV_PROBE=1
                        -D DISCOVERY_TIMEOUT=60 -P ${SOURCE_DIR}/cmake/add_suite_tests.cmake
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "listing the probe's suites failed")
endif()
file(WRITE "${WORK}/CTestTestfile.cmake" "include(\"${WORK}/suites.cmake\")\n")

# run_probe(fail expected...) runs the probe's suites, MORIV_SUITE_PROBE_FAIL set when fail
# is 1, and checks that each "<test>=<status>" of expected is in ctest's report.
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
        string(REPLACE "." "\\." pattern "${test}")
        if(NOT report MATCHES "${pattern} \\.+ *${status}")
            message(FATAL_ERROR "${test} is not reported as ${status}"
                                " (MORIV_SUITE_PROBE_FAIL ${fail}):\n${report}")
        endif()
    endforeach()
endfunction()

run_probe(0 probe.AllSkipped=\\*\\*\\*Skipped probe.SkipBesideFailure=Passed
          probe.SkipBesidePass=Passed)
run_probe(1 probe.AllSkipped=\\*\\*\\*Skipped probe.SkipBesideFailure=\\*\\*\\*Failed
          probe.SkipBesidePass=Passed)
