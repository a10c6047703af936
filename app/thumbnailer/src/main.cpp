// moriv-thumbnailer [-s SIZE] INPUT OUTPUT: the thumbnail of a game record, for file managers.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "thumbnailer.h"

int main(int argc, char** argv) {
    // Nothing may escape as an uncaught exception: the file manager only learns of a failure
    // from the exit code.
    try {
        std::vector<std::string_view> args;
        for (int i = 1; i < argc; ++i)
            args.emplace_back(argv[i]);
        std::string err;
        const int code = moriv::thumbnailer::run(args, err);
        if (!err.empty()) {
            // One line, whatever the file's name holds.
            for (char& c : err) {
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                    c = '?';
            }
            std::fprintf(stderr, "moriv-thumbnailer: %s\n", err.c_str());
        }
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "moriv-thumbnailer: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "moriv-thumbnailer: failed\n");
    }
    return moriv::thumbnailer::EXIT_NO_THUMBNAIL;
}
