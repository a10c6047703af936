# Writes OUTPUT_DIR/moriv-<version>-linux-x86_64.tar.gz, the program as a folder to unpack
# anywhere, from the install rules of the built folder BUILD_DIR:
#   cmake -DBUILD_DIR=… -DOUTPUT_DIR=… -DREADME=… -P cmake/tarball.cmake
# Its one top folder, moriv-<version>, holds the program file `moriv` with the desktop entry
# `moriv.desktop` beside it (what tells the program at run time that it is such a folder and
# may replace it with a newer one), a MANIFEST naming every file of the release (what an update
# leaves behind of the old folder is whatever MANIFEST does not name: the user's own files), the
# thumbnailer with its entry and MIME types, the icons, the metadata, the README and the
# licences. Beside the archive, release-key.txt names the key the program trusts for releases.
foreach(v BUILD_DIR OUTPUT_DIR README)
    if(NOT DEFINED ${v})
        message(FATAL_ERROR "tarball.cmake: ${v} not given")
    endif()
endforeach()
foreach(v BUILD_DIR OUTPUT_DIR README)
    get_filename_component(${v} ${${v}} ABSOLUTE)
endforeach()
file(STRINGS ${BUILD_DIR}/CMakeCache.txt version_line REGEX "^CMAKE_PROJECT_VERSION:")
string(REGEX REPLACE "^[^=]*=" "" version "${version_line}")
file(STRINGS ${BUILD_DIR}/CMakeCache.txt key_line REGEX "^MORIV_RELEASE_KEY:")
string(REGEX REPLACE "^[^=]*=" "" key "${key_line}")
if(version STREQUAL "")
    message(FATAL_ERROR "tarball.cmake: ${BUILD_DIR} names no project version")
endif()

set(stage ${OUTPUT_DIR}/tarball)
set(name moriv-${version})
set(top ${stage}/${name})
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}/usr --strip
                RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "tarball.cmake: the install into ${stage} failed")
endif()
set(usr ${stage}/usr)
file(GLOB desktop_entry ${usr}/share/applications/*.desktop)
file(GLOB metainfo ${usr}/share/metainfo/*.metainfo.xml)
list(LENGTH desktop_entry entries)
if(NOT entries EQUAL 1 OR NOT metainfo)
    message(FATAL_ERROR "tarball.cmake: the install holds no one desktop entry and metadata")
endif()
file(MAKE_DIRECTORY ${top})
file(COPY ${usr}/bin/moriv ${usr}/bin/moriv-thumbnailer ${metainfo}
          ${usr}/share/thumbnailers/moriv.thumbnailer ${usr}/share/mime/packages/moriv.xml
          ${usr}/share/doc/moriv/copyright ${usr}/share/doc/moriv/libraries.txt
     DESTINATION ${top})
file(COPY_FILE ${desktop_entry} ${top}/moriv.desktop)
file(COPY_FILE ${README} ${top}/README.md)
# The README's pictures, where its links find them.
get_filename_component(readme_dir ${README} DIRECTORY)
if(EXISTS ${readme_dir}/docs/screenshots)
    file(COPY ${readme_dir}/docs/screenshots DESTINATION ${top}/docs)
endif()
file(COPY ${usr}/share/icons DESTINATION ${top})
file(REMOVE_RECURSE ${usr})

file(GLOB_RECURSE files RELATIVE ${top} ${top}/*)
list(APPEND files MANIFEST)
list(SORT files)
list(JOIN files "\n" manifest)
file(WRITE ${top}/MANIFEST "${manifest}\n")

set(archive ${OUTPUT_DIR}/${name}-linux-x86_64.tar.gz)
file(REMOVE ${archive})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${archive} --format=gnutar ${name}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
    message(FATAL_ERROR "tarball.cmake: ${archive} could not be written")
endif()
file(REMOVE_RECURSE ${stage})
file(WRITE ${OUTPUT_DIR}/release-key.txt "${key}\n")
message(STATUS "tarball: ${archive}")
