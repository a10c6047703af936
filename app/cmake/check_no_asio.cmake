# Fails when the preprocessed translation unit that includes only app/app.h names a header of
# Asio: the application's state must stay free of the runtime's headers.
# Input: PREPROCESSED (the compiler's -E output).
file(STRINGS "${PREPROCESSED}" markers REGEX "^# [0-9]+ \".*/asio[/.]")
if(markers)
    list(GET markers 0 first)
    message(FATAL_ERROR "app/app.h pulls in Asio: ${first}")
endif()
file(SIZE "${PREPROCESSED}" size)
if(size LESS 1000)
    message(FATAL_ERROR "${PREPROCESSED} does not look like preprocessed output")
endif()
message(STATUS "app/app.h includes no Asio header")
