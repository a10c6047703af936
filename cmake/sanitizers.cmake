# One sanitized build for the tests: ASan + UBSan, stopping at the first report.
option(MORIV_TSAN "Build with ThreadSanitizer (not together with MORIV_SANITIZE)" OFF)
if(MORIV_SANITIZE AND MORIV_TSAN)
    message(FATAL_ERROR "MORIV_SANITIZE and MORIV_TSAN cannot be on in the same build")
endif()
if(MORIV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
# A ThreadSanitizer build for the threaded libraries (runtime, engine, review) and their tests.
if(MORIV_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    # GCC 12 warns that TSan does not model the atomic_thread_fence inside Asio's fenced
    # blocks; the warning is about Asio's header and cannot be acted on here.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-tsan)
    endif()
    add_link_options(-fsanitize=thread)
endif()
