#pragma once
// What Windows keeps of the install: the size of the program's folder and the data folder in
// the uninstall entry ("EstimatedSize", in KiB), and where the data folder is ("DataDir"),
// written once per start on a thread nothing waits for. Other systems keep no such record:
// their writer opens nothing, so nothing is measured either.
//
// Thread contract: record_install_registry and folder_size block on the file system; run
// them off the UI thread. A writer is used by one thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace moriv::app::self_update {

// The registry values this program writes, behind an interface so that the order of the steps
// is tested on every system.
class RegistryWriter {
public:
    virtual ~RegistryWriter() = default;
    // The current user's uninstall entry of the program; false when it is not there.
    virtual bool open_uninstall_entry() = 0;
    virtual void set_estimated_size(std::uint32_t kibibytes) = 0;
    // The maker's key with its "moriv" subkey, made when missing; false when it cannot be.
    virtual bool open_maker_key() = 0;
    virtual void set_data_dir(const std::filesystem::path& data_dir) = 0;
};

// This system's writer (on Linux and macOS one that opens nothing).
std::unique_ptr<RegistryWriter> system_registry();

// Every file's size below the folder, walked with an explicit stack: links are neither
// followed nor counted; folders and entries that cannot be read are left out.
std::uint64_t folder_size(const std::filesystem::path& folder);

// Bytes as kibibytes rounded up, at most 4294967295.
std::uint32_t kibibytes(std::uint64_t bytes);

// Writes both values: without the uninstall entry, neither (and nothing is measured). The
// install folder is the program file's folder; an unknown program counts 0 bytes.
void record_install_registry(RegistryWriter& writer,
                             const std::optional<std::filesystem::path>& program,
                             const std::filesystem::path& data_dir);

}  // namespace moriv::app::self_update
