// Model headers from outside bytes: never a crash, and what reads agrees with itself — the
// name is one non-empty trimmed line, and reading the same bytes again gives the same answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "moriv/engine/model_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace model_info = moriv::engine::model_info;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto split = bytes.find('\0');
    const std::string_view header = bytes.substr(0, split);
    const std::string_view file_name =
        split == std::string_view::npos ? "" : bytes.substr(split + 1);
    auto got = model_info::read_header(header, file_name);
    if (got) {
        if (got->name.empty() || got->name.find('\n') != std::string::npos ||
            got->name.front() == ' ' || got->name.back() == ' ')
            std::abort();
        auto again = model_info::read_header(header, file_name);
        if (!again || !(*again == *got))
            std::abort();
    }
    const model_info::ModelInfo info = model_info::read(header);
    if (auto s = model_info::size(info); s && !info.size)
        std::abort();
    return 0;
}
