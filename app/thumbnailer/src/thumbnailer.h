#pragma once
// moriv-thumbnailer: what a freedesktop file manager runs to get the thumbnail of a game record,
// `moriv-thumbnailer [-s SIZE] INPUT OUTPUT`. It reads INPUT (a file:// URI or a path) the way
// the Explorer provider reads its stream, draws it with the same `render`, and writes a PNG to
// OUTPUT through a temporary file beside it, so OUTPUT is either a whole PNG or absent. It needs
// no display, network or settings.
//
// Thread contract: run on the main thread of its own process; the helpers keep no state.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/thumbnail/render.h"

namespace moriv::thumbnailer {

// What exits mean: a PNG was written; the input gave no thumbnail or it could not be written;
// the command line was wrong.
inline constexpr int EXIT_WRITTEN = 0;
inline constexpr int EXIT_NO_THUMBNAIL = 1;
inline constexpr int EXIT_USAGE = 2;

inline constexpr std::uint32_t DEFAULT_SIZE = 128;

struct Arguments {
    std::uint32_t size = DEFAULT_SIZE;
    std::string input;
    std::string output;
};

// The command line (without the program's name), or the one-line reason it is wrong.
Result<Arguments, std::string> parse_arguments(const std::vector<std::string_view>& args);

// The record file at `path`, drawn at `size`. Opens without blocking and refuses anything but a
// regular file before a byte is read, and a file over 16 MiB before it is read.
Result<thumbnail_shell::provider::Picture, std::string> thumbnail_of_file(const std::string& path,
                                                                          std::uint32_t size);

// Writes the picture as an RGBA PNG to a temporary file beside `output`, flushes it to disk and
// renames it into place. On failure nothing is left at `output` or beside it.
Result<bool, std::string> write_png(const thumbnail_shell::provider::Picture& picture,
                                    const std::string& output);

// The whole program: its exit code, after at most one line on `err` (a failure's reason).
int run(const std::vector<std::string_view>& args, std::string& err);

}  // namespace moriv::thumbnailer
