// Writes the bookkeeping comment of every shipped translation: "@source " with the source
// hash of the English message it translates, then "@by machine", in place of whatever
// comment the message had. Everything else in the files stays as it is.
//
// Run by scripts/stamp-translations.sh after the translations were brought up to date with
// English; the build never runs it.
//
//   moriv_stamp_translations <locales folder> [tag ...]
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/ftl.h"
#include "i18n/overlay.h"

namespace fs = std::filesystem;
namespace i18n = moriv::app::i18n;

namespace {

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The identifier a line opens, when it opens a message.
std::string message_id(const std::string& line) {
    if (line.empty() || !((line[0] >= 'a' && line[0] <= 'z') || (line[0] >= 'A' && line[0] <= 'Z')))
        return {};
    std::size_t i = 0;
    while (i < line.size() &&
           (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '-' || line[i] == '_'))
        ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] == ' ')
        ++j;
    if (j >= line.size() || line[j] != '=')
        return {};
    return line.substr(0, i);
}

bool message_comment(const std::string& line) {
    return line == "#" || line.rfind("# ", 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: moriv_stamp_translations <locales folder> [tag ...]\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<std::string> tags(argv + 2, argv + argc);
    if (tags.empty())
        tags = {"de", "es", "ja", "ko", "zh-Hans", "zh-Hant"};

    std::map<std::string, std::string> hashes;
    for (const auto& entry : fs::directory_iterator(root / "en")) {
        if (entry.path().extension() != ".ftl")
            continue;
        const auto doc = i18n::overlay::parse(read(entry.path()));
        for (const auto& e : doc.errors)
            std::cerr << entry.path().string() << ":" << e.line << ": " << e.message << "\n";
        for (const auto& e : doc.entries) {
            if (e.kind == i18n::overlay::Entry::Kind::Message)
                hashes[e.id] = i18n::source_hash(e.id, e.message);
        }
    }

    int unknown = 0;
    for (const auto& tag : tags) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(root / tag)) {
            if (entry.path().extension() == ".ftl")
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::istringstream in(read(file));
            std::vector<std::string> out;
            for (std::string line; std::getline(in, line);) {
                const std::string id = message_id(line);
                if (!id.empty()) {
                    const auto h = hashes.find(id);
                    if (h == hashes.end()) {
                        std::cerr << tag << " " << id << ": no English message\n";
                        ++unknown;
                    } else {
                        while (!out.empty() && message_comment(out.back()))
                            out.pop_back();
                        out.push_back("# @source " + h->second);
                        out.push_back("# @by machine");
                    }
                }
                out.push_back(line);
            }
            std::ofstream of(file, std::ios::binary | std::ios::trunc);
            for (const auto& line : out)
                of << line << '\n';
        }
    }
    return unknown == 0 ? 0 : 1;
}
