// Draws the program's icon for the desktop's icon theme from the drawing the windows show:
//   moriv_draw_icons FOLDER NAME SIZE...
// writes FOLDER/scalable/apps/NAME.svg and, for each SIZE, FOLDER/SIZExSIZE/apps/NAME.png.
// Each file is written beside its place and renamed into it, so that a failed run leaves no
// half-written icon for the install to pick up. Exit 0 when every file was written.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "png_encode.h"
#include "window_icon.h"

namespace fs = std::filesystem;
namespace icon = moriv::app::window_icon;

namespace {

bool write_file(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path part = path.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "moriv_draw_icons: cannot write %s\n", part.c_str());
            return false;
        }
    }
    fs::rename(part, path, ec);
    if (ec) {
        std::fprintf(stderr, "moriv_draw_icons: %s: %s\n", path.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: moriv_draw_icons FOLDER NAME SIZE...\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const std::string name = argv[2];
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        const std::string_view arg = argv[i];
        int size = 0;
        const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
        if (ec != std::errc() || end != arg.data() + arg.size() || size < 1 || size > 4096) {
            std::fprintf(stderr, "moriv_draw_icons: not a size: %s\n", argv[i]);
            return 2;
        }
        sizes.push_back(size);
    }
    if (!write_file(folder / "scalable" / "apps" / (name + ".svg"), icon::svg()))
        return 1;
    for (const int size : sizes) {
        const icon::Icon painted = icon::paint(size);
        const std::vector<unsigned char> png =
            moriv::thumbnailer::encode_png({static_cast<std::uint32_t>(size), painted.rgba});
        const std::string edge = std::to_string(size);
        if (png.empty() || !write_file(folder / (edge + "x" + edge) / "apps" / (name + ".png"),
                                       {reinterpret_cast<const char*>(png.data()), png.size()}))
            return 1;
    }
    return 0;
}
