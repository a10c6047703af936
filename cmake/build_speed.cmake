# Build speed: ccache as the compiler launcher, a fast linker, and precompiled headers.
#
# ccache gets its settings on the command line of every compile (through env), so a build
# started by `cmake --build` alone caches the same way as one started by make:
#   CCACHE_BASEDIR    the checkout's root, so paths in compile commands are relative and a
#                     clone in another folder hits the cache of this one;
#   CCACHE_NOHASHDIR  the build folder's absolute path (in -g debug info) stays out of the
#                     hash for the same reason;
#   CCACHE_SLOPPINESS what precompiled headers need to be cacheable: the PCH is rebuilt in a
#                     fresh build folder, so its time stamps are always new.
option(MORIV_CCACHE "Compile through ccache when it is installed" ON)
set(MORIV_LINKER "auto" CACHE STRING "Linker for -fuse-ld: auto (mold when installed), default, mold, lld, gold")
option(MORIV_PCH "Precompile the heavy third-party headers" ON)

if(MORIV_CCACHE)
    find_program(MORIV_CCACHE_PROGRAM ccache)
    if(MORIV_CCACHE_PROGRAM)
        set(launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${MORIV_CCACHE_PROGRAM})
        # A normal variable: it wins over a launcher left in the cache by an older configure.
        set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    endif()
endif()

set(linker ${MORIV_LINKER})
if(linker STREQUAL "auto")
    find_program(MORIV_MOLD_PROGRAM mold)
    set(linker default)
    if(MORIV_MOLD_PROGRAM)
        set(linker mold)
    endif()
endif()
if(NOT linker STREQUAL "default")
    add_link_options(-fuse-ld=${linker})
endif()
# Debug information makes up most of every linked test, benchmark and program binary (each
# about 400 MB in the sanitized Debug build, a dozen of them). Compressing it at link time keeps
# a build folder to a few GB, costs the linker little, and leaves the compile commands, and so
# the compiler cache, as they were; debuggers read compressed sections.
if(CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
    add_link_options(-Wl,--compress-debug-sections=zlib)
endif()
# Static libraries are thin archives, naming their objects rather than holding a copy: in the
# sanitized Debug build the program's core is 1.5 GB of objects, and copying them into an
# archive took longer (73 s on a cold two-core build) than linking the program from it. The
# linkers read the objects where they lie; the archives are not meant to leave the build folder.
foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
message(STATUS "moriv: launcher '${CMAKE_CXX_COMPILER_LAUNCHER}', linker ${linker}, PCH ${MORIV_PCH}")

# Precompiled headers, measured (g++ 12, Debug + ASan, one core): a PCH saves the parsing of
# what it holds, but every file pays for loading it and for the templates it brings. A heavy
# header in the PCH of a target whose files mostly do not use it made that target slower
# (the application core with Asio, ImGui and json for all files: 189 s -> 222 s), while
# GoogleTest for the tests (game tests: 168 s -> 143 s) and Asio for the engine (166 s ->
# 154 s) helped. So a heavy header goes into a target's PCH only when at least half of the
# target's sources reach it, directly or through our own headers. Only system headers go in,
# so a PCH never changes what our code means; a target with fewer than three sources gets none.
set(MORIV_PCH_MIN_SOURCES 3)
# Clang records the time stamps of a PCH's inputs and refuses a PCH whose cmake_pch.hxx is
# newer, which is always so for a PCH that ccache brings into a fresh build folder.
if(MORIV_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
set(MORIV_PCH_STD <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map>
    <memory> <optional> <string> <string_view> <utility> <variant> <vector>)
# Each group: how an include of it begins, then what the PCH gets for it.
set(MORIV_PCH_GROUPS asio nlohmann imgui gtest gmock)
set(MORIV_PCH_asio_MARK "asio/")
set(MORIV_PCH_asio <asio/any_io_executor.hpp> <asio/awaitable.hpp> <asio/co_spawn.hpp>
    <asio/io_context.hpp> <asio/post.hpp> <asio/steady_timer.hpp> <asio/strand.hpp>
    <asio/use_awaitable.hpp>)
set(MORIV_PCH_nlohmann_MARK "nlohmann/json.hpp")
set(MORIV_PCH_nlohmann <nlohmann/json.hpp>)
set(MORIV_PCH_imgui_MARK "imgui.h")
set(MORIV_PCH_imgui <imgui.h>)
set(MORIV_PCH_gtest_MARK "gtest/gtest.h")
set(MORIV_PCH_gtest <gtest/gtest.h>)
set(MORIV_PCH_gmock_MARK "gmock/gmock.h")
set(MORIV_PCH_gmock <gmock/gmock.h>)
# Marks looked for beside the PCH groups: Xlib, whose macros and type names (None, Bool,
# Screen) would reach every file after the one that includes it.
set(MORIV_INCLUDE_MARKS ${MORIV_PCH_GROUPS} xlib)
set(MORIV_PCH_xlib_MARK "X11/")

# The includes of one file of the checkout, read once in a configure step and kept in global
# properties (every source file's walk below goes through the same few hundred headers, and
# reading them anew for each took most of the configure step): the headers beside the file
# that its quoted includes name, the other names that some header of the checkout ends with
# (left for the include folders of a compile to resolve), and the marks its includes carry.
function(moriv_includes_of f)
    get_property(read GLOBAL PROPERTY MORIV_INCLUDES_READ_${f} SET)
    if(read)
        return()
    endif()
    get_filename_component(here ${f} DIRECTORY)
    file(STRINGS ${f} lines REGEX "^#include [<\"]")
    set(beside)
    set(searched)
    set(marks)
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^#include [<\"]([^>\"]+)[>\"]")
            continue()
        endif()
        set(inc ${CMAKE_MATCH_1})
        foreach(g ${MORIV_INCLUDE_MARKS})
            string(FIND "${inc}" "${MORIV_PCH_${g}_MARK}" at)
            if(at EQUAL 0)
                list(APPEND marks ${g})
            endif()
        endforeach()
        # Only a path that ends some header of the checkout is looked for (the list of them by
        # ending is made once, in moriv_finish_targets: asking the file system for every
        # system include in every folder took as long as the rest of the configure step).
        if(line MATCHES "^#include \"" AND EXISTS ${here}/${inc})
            list(APPEND beside ${here}/${inc})
        elseif(DEFINED MORIV_HEADERS_ENDING_${inc})
            list(APPEND searched ${inc})
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY MORIV_INCLUDES_READ_${f} 1)
    set_property(GLOBAL PROPERTY MORIV_INCLUDES_BESIDE_${f} "${beside}")
    set_property(GLOBAL PROPERTY MORIV_INCLUDES_SEARCHED_${f} "${searched}")
    set_property(GLOBAL PROPERTY MORIV_INCLUDES_MARKS_${f} "${marks}")
endfunction()

# The groups a source file reaches through its includes, following our own headers with a work
# list. An include is looked for as the compiler looks for it: a quoted one first beside the
# including file, then each in the include folders of the compile (`ARGN`, those of the target
# and of the file, in the checkout only). So two folders may each have a "model.h", and one
# target's includes never reach a header of another target's folders; a header found in none
# is a system one, whose groups are its mark alone. The headers a file's includes reach in one
# list of folders are kept too: the files of a target share their folders and most headers.
function(moriv_pch_groups_of file out)
    string(MD5 folders "${ARGN}")
    # A target's precompiled header and its units both ask for each of its sources.
    get_property(known GLOBAL PROPERTY MORIV_GROUPS_IN_${folders}_${file} SET)
    if(known)
        get_property(groups GLOBAL PROPERTY MORIV_GROUPS_IN_${folders}_${file})
        set(${out} ${groups} PARENT_SCOPE)
        return()
    endif()
    set(todo ${file})
    set(groups)
    while(todo)
        list(POP_FRONT todo f)
        if(DEFINED seen_${f})
            continue()
        endif()
        set(seen_${f} 1)
        # The headers the file's includes reach in these folders, with a first element that
        # marks the list as made (a file may reach none).
        get_property(reached GLOBAL PROPERTY MORIV_INCLUDES_IN_${folders}_${f})
        if(NOT reached)
            moriv_includes_of(${f})
            get_property(reached GLOBAL PROPERTY MORIV_INCLUDES_BESIDE_${f})
            get_property(searched GLOBAL PROPERTY MORIV_INCLUDES_SEARCHED_${f})
            foreach(inc IN LISTS searched)
                foreach(dir IN LISTS ARGN)
                    if("${dir}/${inc}" IN_LIST MORIV_HEADERS_ENDING_${inc})
                        list(APPEND reached ${dir}/${inc})
                        break()
                    endif()
                endforeach()
            endforeach()
            list(PREPEND reached "+")
            set_property(GLOBAL PROPERTY MORIV_INCLUDES_IN_${folders}_${f} "${reached}")
        endif()
        list(POP_FRONT reached)
        list(APPEND todo ${reached})
        get_property(marks GLOBAL PROPERTY MORIV_INCLUDES_MARKS_${f})
        list(APPEND groups ${marks})
    endwhile()
    list(REMOVE_DUPLICATES groups)
    set_property(GLOBAL PROPERTY MORIV_GROUPS_IN_${folders}_${file} "${groups}")
    set(${out} ${groups} PARENT_SCOPE)
endfunction()

# The include folders of the checkout that the compiles of `target` search: its own, and those
# that the libraries it links (and theirs, all the way down) give their users. Generator
# expressions other than $<BUILD_INTERFACE:…> and $<LINK_ONLY:…> name nothing here.
function(moriv_include_dirs_of target out)
    get_target_property(dirs ${target} INCLUDE_DIRECTORIES)
    if(NOT dirs)
        set(dirs)
    endif()
    get_target_property(todo ${target} LINK_LIBRARIES)
    if(NOT todo)
        set(todo)
    endif()
    set(seen)
    while(todo)
        list(POP_FRONT todo lib)
        if(lib MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
            set(lib ${CMAKE_MATCH_1})
        endif()
        if(NOT TARGET ${lib} OR lib IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${lib})
        get_target_property(real ${lib} ALIASED_TARGET)
        if(real)
            set(lib ${real})
        endif()
        get_target_property(more ${lib} INTERFACE_INCLUDE_DIRECTORIES)
        if(more)
            list(APPEND dirs ${more})
        endif()
        get_target_property(more ${lib} INTERFACE_LINK_LIBRARIES)
        if(more)
            list(APPEND todo ${more})
        endif()
    endwhile()
    moriv_checkout_dirs(dirs ${dirs})
    set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# moriv_checkout_dirs(out dirs…): the folders of `dirs` inside the checkout, in order,
# $<BUILD_INTERFACE:…> unwrapped.
function(moriv_checkout_dirs out)
    set(kept)
    foreach(dir IN LISTS ARGN)
        if(dir MATCHES "^\\$<BUILD_INTERFACE:([^>]+)>$")
            set(dir ${CMAKE_MATCH_1})
        endif()
        if(dir MATCHES "^\\$<")
            continue()
        endif()
        cmake_path(SET dir NORMALIZE "${dir}")
        string(REGEX REPLACE "/$" "" dir "${dir}")
        string(FIND "${dir}/" "${PROJECT_SOURCE_DIR}/" in_source)
        if(in_source EQUAL 0)
            list(APPEND kept ${dir})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES kept)
    set(${out} ${kept} PARENT_SCOPE)
endfunction()

# The include folders of one source file of `target`: the target's (`ARGN`) after the file's
# own, given as a property or as -I options.
function(moriv_source_include_dirs target abs out)
    get_source_file_property(own ${abs} TARGET_DIRECTORY ${target} INCLUDE_DIRECTORIES)
    get_source_file_property(options ${abs} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    set(dirs)
    if(own)
        list(APPEND dirs ${own})
    endif()
    if(options)
        foreach(o IN LISTS options)
            if(o MATCHES "^-I(.+)$")
                list(APPEND dirs ${CMAKE_MATCH_1})
            endif()
        endforeach()
    endif()
    moriv_checkout_dirs(dirs ${dirs})
    list(APPEND dirs ${ARGN})
    set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# Test programs are compiled in groups: each group is one translation unit that includes up to
# MORIV_UNITY_TESTS files of one folder (see moriv_unity_folder), so that GoogleTest, the
# toolkit and our headers are parsed once for the group rather than once for each file; on two
# cores that is most of a cold build's test compiles. CMake's own UNITY_BUILD is not used: its
# group files include the sources by absolute path, which puts the checkout's folder into the
# cached text and keeps every other clone from reusing the objects; these include them by a
# path relative to the group file. 0 turns the grouping off.
#
# A file's helpers are its own in a group too, as long as the file keeps to the unnamed
# namespace (and `using namespace` for what it reaches): the group file includes each such file
# inside a namespace of its own, after the file's own includes at the top level, so two files
# may each have a `wait_for` or a `Widget`. A file that opens a named namespace (moriv::app …)
# is included at the top level, and its unnamed namespace is shared with the other such files
# of the group: their helpers of the same name must differ. A file that reaches Xlib is
# compiled alone.
set(MORIV_UNITY_TESTS 8 CACHE STRING "Test files compiled together in one unit (0: each alone)")
# The program's core (app/src) can be compiled in groups of a folder's files the same way, with
# no namespaces added: its files define what their headers declare. Measured on four of its
# heavy files (Debug + ASan, one core): 109 s alone, 48 s as one unit. The groups are for
# builds made from nothing (CI, `make test`, `make run`): an edit of one file recompiles its
# group, so a build folder for day-to-day work keeps it off. With it on, two files of a folder
# must not define helpers of the same name in their unnamed namespaces.
set(MORIV_UNITY_CORE 0 CACHE STRING "Program core files compiled together in one unit (0: each alone)")
# The libraries' sources (libs/<lib>/src) the same way, with the same rule for their helpers.
set(MORIV_UNITY_LIBS 0 CACHE STRING "Library files compiled together in one unit (0: each alone)")

# The lines of a group file that include one file from the group file's folder `dir`; with
# `wrap`, a file that keeps to the unnamed namespace goes into a namespace of its own.
#
# A file may need a macro of its own that its compile definitions give it when compiled alone
# (`define`, NAME=VALUE, or empty: a fuzz target's renamed entry point); in a group file it is
# defined just before the file and undefined after, so no other file of the unit sees it.
function(moriv_unity_member abs dir index wrap define out)
    file(RELATIVE_PATH rel ${dir} ${abs})
    # Only the lines the loop below looks at: the filter runs in CMake itself, the loop in script.
    file(STRINGS ${abs} lines REGEX "^(namespace |#include )")
    set(named OFF)
    set(includes "")
    get_filename_component(own_dir ${abs} DIRECTORY)
    foreach(line IN LISTS lines)
        if(line MATCHES "^namespace [A-Za-z_][A-Za-z_0-9:]* *{")
            set(named ON)
        elseif(line MATCHES "^#include \"([^\"]+)\"")
            # A header beside the file is found from the group file by its path from there.
            if(EXISTS ${own_dir}/${CMAKE_MATCH_1})
                file(RELATIVE_PATH header ${dir} ${own_dir}/${CMAKE_MATCH_1})
                string(APPEND includes "#include \"${header}\"\n")
            else()
                string(APPEND includes "${line}\n")
            endif()
        elseif(line MATCHES "^#include <")
            string(APPEND includes "${line}\n")
        endif()
    endforeach()
    set(before "")
    set(after "")
    if(define MATCHES "^([A-Za-z_][A-Za-z_0-9]*)=(.*)$")
        # Its headers come first (below), so the macro reaches the file's own text alone.
        set(before "#define ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}\n")
        set(after "#undef ${CMAKE_MATCH_1}\n")
        if(named OR NOT wrap)
            set(before "${includes}${before}")
        endif()
    endif()
    if(named OR NOT wrap)
        set(${out} "${before}#include \"${rel}\"\n${after}" PARENT_SCOPE)
    else()
        # Its headers come first, at the top level; inside the namespace their guards keep
        # them out.
        set(${out}
            "${includes}${before}namespace moriv_unity_${index} {\n#include \"${rel}\"\n}  // namespace moriv_unity_${index}\n${after}"
            PARENT_SCOPE)
    endif()
endfunction()

# The folder whose files may share a unit: the top-level folder under app/src, app/tests,
# libs/<lib>/src or libs/<lib>/tests (the files directly in one of those are a group of their
# own), any other file's own folder. Units never cross such a folder, so that an edit of a
# header that only one part of the program includes (app/app.h) recompiles that part alone.
function(moriv_unity_folder abs out)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    get_filename_component(leaf ${rel} DIRECTORY)
    if(rel MATCHES "^(app/(src|tests)|libs/[^/]+/(src|tests))/([^/]+/)?")
        string(REGEX REPLACE "/$" "" leaf "${CMAKE_MATCH_0}")
    endif()
    set(${out} ${leaf} PARENT_SCOPE)
endfunction()

# Groups the sources of `target` whose path matches `pattern` by folder (moriv_unity_folder),
# at most `size` to a unit, the units of a folder of about the same size. Files with settings
# of their own (options, definitions, include folders) are grouped with those of their folder
# that have the same settings, and the unit takes them.
function(moriv_unity target pattern size wrap)
    if(NOT size GREATER 1)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    moriv_include_dirs_of(${target} target_dirs)
    set(dir ${CMAKE_BINARY_DIR}/moriv_unity/${target})
    set(groups)
    foreach(src IN LISTS sources)
        get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${source_dir})
        # A file without a precompiled header stays alone, and so do one that reaches Xlib and
        # one whose CMakeLists.txt sets MORIV_UNITY_ALONE on it (its value says why).
        get_source_file_property(skip ${abs} TARGET_DIRECTORY ${target} SKIP_PRECOMPILE_HEADERS)
        get_source_file_property(alone ${abs} TARGET_DIRECTORY ${target} MORIV_UNITY_ALONE)
        get_source_file_property(options ${abs} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
        get_source_file_property(defs ${abs} TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
        get_source_file_property(dirs ${abs} TARGET_DIRECTORY ${target} INCLUDE_DIRECTORIES)
        get_source_file_property(define ${abs} TARGET_DIRECTORY ${target} MORIV_UNITY_DEFINE)
        if(define)
            # The group file defines it around this file (moriv_unity_member).
            list(REMOVE_ITEM defs ${define})
            set(define_of_${abs} ${define})
        endif()
        set(reached)
        if(abs MATCHES "${pattern}" AND EXISTS ${abs})
            moriv_source_include_dirs(${target} ${abs} look ${target_dirs})
            moriv_pch_groups_of(${abs} reached ${look})
        endif()
        if(NOT abs MATCHES "${pattern}" OR NOT EXISTS ${abs} OR skip OR alone
           OR "xlib" IN_LIST reached)
            continue()
        endif()
        moriv_unity_folder(${abs} folder_name)
        string(MAKE_C_IDENTIFIER "${folder_name}" group)
        set(own "")
        foreach(p options defs dirs)
            if(${p})
                string(APPEND own "${p}=${${p}};")
            endif()
        endforeach()
        if(own)
            string(MD5 own_hash "${own}")
            string(SUBSTRING ${own_hash} 0 8 own_hash)
            string(APPEND group "_s${own_hash}")
            set(options_${group} "${options}")
            set(defs_${group} "${defs}")
            set(dirs_${group} "${dirs}")
        endif()
        if(NOT group IN_LIST groups)
            list(APPEND groups ${group})
            set(files_${group})
        endif()
        list(APPEND files_${group} ${abs})
    endforeach()
    set(kind "files")
    if(wrap)
        set(kind "test files")
    endif()
    set(all_units)
    foreach(group IN LISTS groups)
        list(SORT files_${group})
        list(LENGTH files_${group} total)
        if(total LESS 2)
            continue()
        endif()
        # ceil(total / size) units, the files spread evenly over them: the first `extra`
        # units take one file more than the others.
        math(EXPR count "(${total} + ${size} - 1) / ${size}")
        math(EXPR base "${total} / ${count}")
        math(EXPR extra "${total} % ${count}")
        set(n 0)
        set(index 0)
        set(text "")
        set(members)
        set(units)
        foreach(abs IN LISTS files_${group})
            moriv_unity_member(${abs} ${dir} ${n} ${wrap} "${define_of_${abs}}" member)
            string(APPEND text "${member}")
            list(APPEND members ${abs})
            math(EXPR n "${n} + 1")
            set(want ${base})
            if(index LESS extra)
                math(EXPR want "${base} + 1")
            endif()
            if(n EQUAL want)
                set(unit ${dir}/${group}_${index}.cpp)
                file(CONFIGURE OUTPUT ${unit} CONTENT
                     "// Generated by cmake/build_speed.cmake: ${kind} compiled as one unit.\n${text}")
                list(APPEND units ${unit})
                # The group's files stay in the target, for editors, but are compiled through it.
                set_source_files_properties(${members} TARGET_DIRECTORY ${target}
                                            PROPERTIES HEADER_FILE_ONLY ON)
                math(EXPR index "${index} + 1")
                set(n 0)
                set(text "")
                set(members)
            endif()
        endforeach()
        foreach(p options defs dirs)
            if(${p}_${group})
                if(p STREQUAL "defs")
                    set(prop COMPILE_DEFINITIONS)
                elseif(p STREQUAL "dirs")
                    set(prop INCLUDE_DIRECTORIES)
                else()
                    set(prop COMPILE_OPTIONS)
                endif()
                set_property(SOURCE ${units} TARGET_DIRECTORY ${target} APPEND PROPERTY ${prop}
                             ${${p}_${group}})
            endif()
        endforeach()
        list(APPEND all_units ${units})
    endforeach()
    target_sources(${target} PRIVATE ${all_units})
    # GCC takes every included file for a header and warns of a type without linkage (a
    # test's lambda in a coroutine frame) inside a type it could share with other files; in a
    # group file nothing is shared.
    if(all_units AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set_property(SOURCE ${all_units} TARGET_DIRECTORY ${target} APPEND PROPERTY
                     COMPILE_OPTIONS -Wno-subobject-linkage)
    endif()
endfunction()

# Paths of this checkout given to the tests as -DMORIV_..._DIR="/abs/path" would put the
# checkout's folder into every test file's compile command, and no other clone could reuse
# those objects. So each such definition becomes a name for a constant defined in one small
# generated file per target: the macro then expands to an expression of type const char*
# (std::string(X), fs::path(X), X + "/..." all work; "literal" X concatenation does not).
function(moriv_move_path_definitions target)
    get_target_property(defs ${target} COMPILE_DEFINITIONS)
    if(NOT defs)
        return()
    endif()
    set(kept)
    set(header "// Generated by cmake/build_speed.cmake: the same text in every checkout.\n")
    set(source "// Generated by cmake/build_speed.cmake: this build's paths.\n")
    foreach(def IN LISTS defs)
        if(def MATCHES "^(MORIV_[A-Z0-9_]+)=\"(/.*|\\$<.*)\"$")
            set(name ${CMAKE_MATCH_1})
            set(value ${CMAKE_MATCH_2})
            string(APPEND header "extern \"C\" const char* const moriv_path_${name};\n"
                                 "#define ${name} (moriv_path_${name})\n")
            string(APPEND source "extern \"C\" const char* const moriv_path_${name} = \"${value}\";\n")
        else()
            list(APPEND kept "${def}")
        endif()
    endforeach()
    if(header MATCHES "moriv_path_")
        set(dir ${CMAKE_BINARY_DIR}/moriv_paths/${target})
        file(GENERATE OUTPUT ${dir}/moriv_paths.h CONTENT "${header}" TARGET ${target})
        file(GENERATE OUTPUT ${dir}/moriv_paths.cpp CONTENT "${source}" TARGET ${target})
        set_property(TARGET ${target} PROPERTY COMPILE_DEFINITIONS "${kept}")
        target_sources(${target} PRIVATE ${dir}/moriv_paths.cpp)
        set_source_files_properties(${dir}/moriv_paths.cpp TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        target_include_directories(${target} PRIVATE ${dir})
        # GCC uses a precompiled header only when nothing comes before it, so with a PCH the
        # declarations go into the PCH (by name, keeping its text the same in every clone).
        get_target_property(pch ${target} PRECOMPILE_HEADERS)
        if(pch)
            target_precompile_headers(${target} PRIVATE <moriv_paths.h>)
        else()
            target_compile_options(${target} PRIVATE -include moriv_paths.h)
        endif()
    endif()
endfunction()

function(moriv_precompile target)
    if(NOT MORIV_PCH)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    list(LENGTH sources count)
    if(count LESS MORIV_PCH_MIN_SOURCES)
        return()
    endif()
    set(headers ${MORIV_PCH_STD})
    foreach(g ${MORIV_PCH_GROUPS})
        set(uses_${g} 0)
    endforeach()
    moriv_include_dirs_of(${target} target_dirs)
    foreach(src ${sources})
        get_filename_component(src ${src} ABSOLUTE BASE_DIR ${source_dir})
        if(NOT EXISTS ${src})
            continue()
        endif()
        moriv_source_include_dirs(${target} ${src} look ${target_dirs})
        moriv_pch_groups_of(${src} groups ${look})
        foreach(g ${groups})
            math(EXPR uses_${g} "${uses_${g}} + 1")
        endforeach()
    endforeach()
    foreach(g ${MORIV_PCH_GROUPS})
        math(EXPR twice "${uses_${g}} * 2")
        if(twice GREATER_EQUAL count)
            list(APPEND headers ${MORIV_PCH_${g}})
        endif()
    endforeach()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Runs once every target of the project is known, at the end of the configure step.
function(moriv_finish_targets)
    # Our headers by every ending of their path ("runtime.h", "moriv/runtime/runtime.h", ...).
    file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/libs/*.h
         ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/tools/*.h)
    foreach(h ${headers})
        string(REPLACE "/" ";" parts ${h})
        set(ending)
        while(parts)
            list(POP_BACK parts part)
            if(ending)
                set(ending ${part}/${ending})
            else()
                set(ending ${part})
            endif()
            list(APPEND MORIV_HEADERS_ENDING_${ending} ${PROJECT_SOURCE_DIR}/${h})
        endwhile()
    endforeach()
    set(dirs ${PROJECT_SOURCE_DIR})
    set(targets)
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(sub DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${sub})
        get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND targets ${here})
    endwhile()
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            moriv_precompile(${target})
            moriv_move_path_definitions(${target})
        endif()
        if(type STREQUAL "EXECUTABLE" AND target MATCHES "^moriv_.*_tests$")
            moriv_unity(${target} "_test\\.cpp$" ${MORIV_UNITY_TESTS} ON)
        elseif(type STREQUAL "EXECUTABLE" AND target MATCHES "^moriv_bench_")
            # The files of a shared benchmark program, grouped as test files are; a program of
            # one file keeps it as it is (what replaces operator new must stay at the top level).
            get_target_property(bench_sources ${target} SOURCES)
            list(LENGTH bench_sources bench_count)
            if(bench_count GREATER 1)
                moriv_unity(${target} "_bench\\.cpp$" ${MORIV_UNITY_TESTS} ON)
            endif()
        elseif(type STREQUAL "EXECUTABLE" AND target MATCHES "^moriv_fuzz_replay_")
            # A shared replay program's fuzz targets, grouped as test files are.
            moriv_unity(${target} "_fuzz\\.cpp$" ${MORIV_UNITY_TESTS} ON)
        elseif(target MATCHES "^moriv_app_(core|settings)$")
            moriv_unity(${target} "/app/src/.*\\.cpp$" ${MORIV_UNITY_CORE} OFF)
        elseif(type STREQUAL "STATIC_LIBRARY" AND target MATCHES "^moriv_")
            moriv_unity(${target} "/libs/[^/]+/src/.*\\.cpp$" ${MORIV_UNITY_LIBS} OFF)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL moriv_finish_targets)
