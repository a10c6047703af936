# Writes OUTPUT, the program's desktop entry, with its name, kind and description in every
# language whose catalogue (LOCALES_DIR/<tag>/desktop.ftl) has them, English first and plain.
#   cmake -DLOCALES_DIR=… -DOUTPUT=… -DID=… -DEXEC=… -DMIME_TYPES=a,b -P desktop_entry.cmake
# A message of more than one line, or one that has a placeable, is not a desktop value: the
# build fails naming it rather than writing a wrong entry.
set(keys Name GenericName Comment)
set(message_Name desktop-name)
set(message_GenericName desktop-generic-name)
set(message_Comment desktop-comment)

# The value of each message of `file` in variables `<prefix>_<message>`.
function(read_messages file prefix)
    file(STRINGS ${file} lines ENCODING UTF-8)
    foreach(line IN LISTS lines)
        if(line MATCHES "^(desktop-[a-z-]+) = (.*)$")
            set(id ${CMAKE_MATCH_1})
            set(value ${CMAKE_MATCH_2})
            if(value MATCHES "[{}]" OR value STREQUAL "")
                message(FATAL_ERROR "${file}: ${id} is no plain one-line text")
            endif()
            set(${prefix}_${id} "${value}" PARENT_SCOPE)
        elseif(line MATCHES "^[ \t]+[^ \t]")
            message(FATAL_ERROR "${file}: a desktop message runs over more than one line")
        endif()
    endforeach()
endfunction()

# The desktop entry's spelling of a catalogue's language tag.
function(desktop_locale tag out)
    if(tag STREQUAL "zh-Hans")
        set(tag zh_CN)
    elseif(tag STREQUAL "zh-Hant")
        set(tag zh_TW)
    else()
        string(REPLACE "-" "_" tag "${tag}")
    endif()
    set(${out} ${tag} PARENT_SCOPE)
endfunction()

read_messages(${LOCALES_DIR}/en/desktop.ftl en)
file(GLOB catalogues RELATIVE ${LOCALES_DIR} ${LOCALES_DIR}/*/desktop.ftl)
list(SORT catalogues)
set(text "[Desktop Entry]\nType=Application\n")
foreach(key IN LISTS keys)
    set(id ${message_${key}})
    if(NOT DEFINED en_${id})
        message(FATAL_ERROR "${LOCALES_DIR}/en/desktop.ftl has no ${id}")
    endif()
    string(APPEND text "${key}=${en_${id}}\n")
    foreach(catalogue IN LISTS catalogues)
        get_filename_component(tag ${catalogue} DIRECTORY)
        if(tag STREQUAL "en")
            continue()
        endif()
        read_messages(${LOCALES_DIR}/${catalogue} tr)
        if(DEFINED tr_${id} AND NOT tr_${id} STREQUAL en_${id})
            desktop_locale(${tag} locale)
            string(APPEND text "${key}[${locale}]=${tr_${id}}\n")
        endif()
        unset(tr_${id})
    endforeach()
endforeach()
string(REPLACE "," ";" mime "${MIME_TYPES}")
string(APPEND text "Exec=${EXEC} %F\n"
                   "Icon=${ID}\n"
                   "Terminal=false\n"
                   "Categories=Game;BoardGame;\n"
                   "Keywords=Go;Baduk;Weiqi;SGF;KataGo;\n"
                   "MimeType=${mime};\n"
                   "StartupWMClass=${ID}\n")
file(WRITE ${OUTPUT}.tmp "${text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
