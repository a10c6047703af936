#pragma once
// A small disk of its own for tests that need one to fill up: a tmpfs of a given size mounted
// on a fresh folder (which needs the right to mount, as root has it here), filled on request
// until only a few bytes are left. Where no mount can be made, `reason` says why and the test
// skips with it.
//
// Thread contract: one test thread.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <unistd.h>

namespace moriv::test {

class SmallDisk {
public:
    SmallDisk(std::filesystem::path at, std::uint64_t bytes) : at_(std::move(at)) {
        std::error_code ec;
        std::filesystem::create_directories(at_, ec);
        if (ec) {
            reason_ = "no folder " + at_.string() + " for the small disk: " + ec.message();
            return;
        }
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            reason_ = "cannot mount a small tmpfs on " + at_.string() + ": " +
                      std::strerror(errno) + " (mounting needs root's right to mount)";
            return;
        }
        mounted_ = true;
    }

    ~SmallDisk() {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }

    const std::string& reason() const { return reason_; }

    const std::filesystem::path& path() const { return at_; }

    // Fills the disk with one file until at most `left` bytes (rounded down to whole pages)
    // stay free.
    void fill_leaving(std::uint64_t left) {
        const std::filesystem::path filler = at_ / ".filler";
        {
            std::ofstream out(filler, std::ios::binary);
            const std::vector<char> block(64 * 1024, 'f');
            while (out.write(block.data(), static_cast<std::streamsize>(block.size())))
                out.flush();
        }
        // A write that met the full disk may have left part of a block behind; the size the
        // file reached is what the disk could hold.
        std::error_code ec;
        const auto size = std::filesystem::file_size(filler, ec);
        if (!ec)
            std::filesystem::resize_file(filler, size > left ? size - left : 0, ec);
    }

private:
    std::filesystem::path at_;
    std::string reason_;
    bool mounted_ = false;
};

}  // namespace moriv::test
