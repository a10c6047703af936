# Writes OUTPUT: a C++ source defining `std::string_view NAMESPACE::SYMBOL()` over the bytes of
# INPUT, for a text made at build time and carried inside the program.
file(READ ${INPUT} content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(LENGTH "${content}" hex_len)
math(EXPR len "${hex_len} / 2")
set(body "// Generated at build time; do not edit.\n#include <string_view>\n\n")
string(APPEND body "namespace ${NAMESPACE} {\nnamespace {\nconst unsigned char BYTES[] = {${bytes} 0};\n}  // namespace\n\n")
string(APPEND body "std::string_view ${SYMBOL}() {\n    return std::string_view(reinterpret_cast<const char*>(BYTES), ${len});\n}\n\n}  // namespace ${NAMESPACE}\n")
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
