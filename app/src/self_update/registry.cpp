#include "self_update/registry.h"

#include <limits>
#include <system_error>
#include <vector>

namespace moriv::app::self_update {
namespace {

namespace fs = std::filesystem;

// Linux and macOS have no registry: the entry is never there.
class NoRegistry final : public RegistryWriter {
public:
    bool open_uninstall_entry() override { return false; }

    void set_estimated_size(std::uint32_t) override {}

    bool open_maker_key() override { return false; }

    void set_data_dir(const fs::path&) override {}
};

}  // namespace

std::unique_ptr<RegistryWriter> system_registry() {
    return std::make_unique<NoRegistry>();
}

std::uint64_t folder_size(const fs::path& folder) {
    std::uint64_t total = 0;
    std::vector<fs::path> stack{folder};
    while (!stack.empty()) {
        const fs::path next = std::move(stack.back());
        stack.pop_back();
        std::error_code ec;
        fs::directory_iterator it(next, ec);
        if (ec)
            continue;
        for (const fs::directory_iterator end; it != end; it.increment(ec)) {
            if (ec)
                break;
            std::error_code entry_ec;
            const auto status = it->symlink_status(entry_ec);
            if (entry_ec || fs::is_symlink(status))
                continue;
            if (fs::is_directory(status)) {
                stack.push_back(it->path());
                continue;
            }
            const auto size = it->file_size(entry_ec);
            if (!entry_ec)
                total += size;
        }
    }
    return total;
}

std::uint32_t kibibytes(std::uint64_t bytes) {
    const std::uint64_t kib = bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0);
    constexpr std::uint64_t MOST = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(kib > MOST ? MOST : kib);
}

void record_install_registry(RegistryWriter& writer,
                             const std::optional<fs::path>& program,
                             const fs::path& data_dir) {
    if (!writer.open_uninstall_entry())
        return;
    std::uint64_t size = folder_size(data_dir);
    if (program && program->has_parent_path())
        size += folder_size(program->parent_path());
    writer.set_estimated_size(kibibytes(size));
    if (!writer.open_maker_key())
        return;
    writer.set_data_dir(data_dir);
}

}  // namespace moriv::app::self_update
