/*
 * Turns a list of entries held in memory into a compressed archive on disk through libarchive. The
 * tar_ helpers fill a TarEntry for each kind, and write_tarball walks the list in the order given,
 * writing a header for each entry and then the bytes of a non-empty file. Names and link targets
 * are handed to the library as given, so absolute paths, ".." and duplicates are the test's own
 * choice. A false result can leave a partial archive at the path.
 */
#pragma once
// Writing small gzip-compressed tar archives for tests: files, folders and links given by
// name, so that a test can make exactly the hostile or well-formed archive it needs.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <archive.h>
#include <archive_entry.h>

namespace moriv::test {

struct TarEntry {
    enum class Kind { File, Folder, Link, HardLink };
    std::string name;
    Kind kind = Kind::File;
    std::string content;  // the file's bytes, or the link's target
    int mode = 0644;
};

inline TarEntry tar_file(std::string name, std::string content, int mode = 0644) {
    return {std::move(name), TarEntry::Kind::File, std::move(content), mode};
}

inline TarEntry tar_folder(std::string name) {
    return {std::move(name), TarEntry::Kind::Folder, {}, 0755};
}

inline TarEntry tar_link(std::string name, std::string to) {
    return {std::move(name), TarEntry::Kind::Link, std::move(to), 0777};
}

// The target is the name of another entry, which should come earlier in the list, since extraction
// links to a file already there.
inline TarEntry tar_hard_link(std::string name, std::string to) {
    return {std::move(name), TarEntry::Kind::HardLink, std::move(to), 0644};
}

// Writes the entries, in order, as a pax tar archive compressed with gzip.
inline bool write_tarball(const std::filesystem::path& path, const std::vector<TarEntry>& entries) {
    struct Free {
        void operator()(archive* a) const { archive_write_free(a); }
    };

    std::unique_ptr<archive, Free> a(archive_write_new());
    archive_write_add_filter_gzip(a.get());
    archive_write_set_format_pax_restricted(a.get());
    if (archive_write_open_filename(a.get(), path.c_str()) != ARCHIVE_OK)
        return false;
    for (const auto& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.c_str());
        archive_entry_set_perm(entry, static_cast<mode_t>(e.mode));
        switch (e.kind) {
            case TarEntry::Kind::File:
                archive_entry_set_filetype(entry, AE_IFREG);
                // The size has to be known before the header is written: tar stores it there,
                // ahead of the bytes.
                archive_entry_set_size(entry, static_cast<la_int64_t>(e.content.size()));
                break;
            case TarEntry::Kind::Folder:
                archive_entry_set_filetype(entry, AE_IFDIR);
                break;
            case TarEntry::Kind::Link:
                archive_entry_set_filetype(entry, AE_IFLNK);
                archive_entry_set_symlink(entry, e.content.c_str());
                break;
            case TarEntry::Kind::HardLink:
                archive_entry_set_filetype(entry, AE_IFREG);
                // A hard link is marked by its target, not by a file type of its own, and no bytes
                // follow its header.
                archive_entry_set_hardlink(entry, e.content.c_str());
                break;
        }
        // A header that draws only a warning counts as failure too, as does a short write.
        const bool ok = archive_write_header(a.get(), entry) == ARCHIVE_OK &&
                        (e.kind != TarEntry::Kind::File || e.content.empty() ||
                         archive_write_data(a.get(), e.content.data(), e.content.size()) ==
                             static_cast<la_ssize_t>(e.content.size()));
        // Freed before the result is looked at, so the early return doesn't leak it.
        archive_entry_free(entry);
        if (!ok)
            return false;
    }
    // Closed by hand because the last blocks are flushed here; the deleter alone would drop an
    // error from that.
    return archive_write_close(a.get()) == ARCHIVE_OK;
}

}  // namespace moriv::test
