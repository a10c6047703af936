# moriv_glob_library(<lib> DEPS ... PRIVATE_DEPS ... TEST_DEPS ... FUZZ_DEPS ...)
# A library whose sources, tests and fuzz targets are found by name, so that several
# people can add files to it without editing its build file:
#   src/*.cpp             the library
#   tests/*_test.cpp      its one test program
#   fuzz/<name>_fuzz.cpp  one fuzz target each, seeded from fuzz/corpus/<name>/ (their replays
#                         share one program, moriv_fuzz_replay_<lib>)
function(moriv_glob_library lib)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS;FUZZ_DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
    if(NOT sources)
        add_library(moriv_${lib} INTERFACE)
        add_library(moriv::${lib} ALIAS moriv_${lib})
        target_include_directories(moriv_${lib} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
        target_link_libraries(moriv_${lib} INTERFACE ${ARG_DEPS})
        return()
    endif()
    moriv_library(${lib} SOURCES ${sources} DEPS ${ARG_DEPS} PRIVATE_DEPS ${ARG_PRIVATE_DEPS})

    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
    if(tests AND MORIV_TESTS)
        moriv_tests(${lib} SOURCES ${tests} DEPS moriv::${lib} ${ARG_TEST_DEPS})
        target_include_directories(moriv_${lib}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src
                                                              ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    endif()

    file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*_fuzz.cpp)
    foreach(f ${fuzzers})
        get_filename_component(stem ${f} NAME_WE)
        string(REGEX REPLACE "_fuzz$" "" name ${stem})
        moriv_fuzz(${name} SOURCE ${f} DEPS moriv::${lib} ${ARG_FUZZ_DEPS}
                   CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name} SHARED ${lib})
    endforeach()
endfunction()
