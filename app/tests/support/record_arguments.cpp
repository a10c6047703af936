// A stand-in for a new copy of the program in the update tests: a real program of this
// machine that writes "started" and then "arg=<argument>" for each argument, one a line, into
// the file MORIV_TEST_RECORD names (through a temporary file renamed into place, so that a
// reader never sees half of it), and ends.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* record = std::getenv("MORIV_TEST_RECORD");
    if (record == nullptr || *record == '\0')
        return 2;
    std::string text = "started\n";
    for (int i = 1; i < argc; ++i)
        text += std::string("arg=") + argv[i] + "\n";
    const std::string temporary = std::string(record) + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (out == nullptr)
        return 1;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) != 0 || !written)
        return 1;
    return std::rename(temporary.c_str(), record) == 0 ? 0 : 1;
}
