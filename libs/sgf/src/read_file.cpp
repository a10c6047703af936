#include "moriv/sgf/read_file.h"

#include <system_error>

#include "node_pool.h"

namespace moriv::sgf {

Result<std::string, files::ReadError> read_file(const std::filesystem::path& path,
                                                std::uint64_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Only a hint: a file that cannot be sized, or is over the limit, is read (and refused) as
    // without it.
    const std::size_t expected = error || size > limit ? 0 : static_cast<std::size_t>(size);
    detail::ReadAhead ahead(expected);
    return files::read_file(path, limit);
}

}  // namespace moriv::sgf
