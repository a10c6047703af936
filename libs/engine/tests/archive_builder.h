/*
 * Packs a list of in-memory entries into one archive file on disk, as zip or as xz-compressed tar.
 * Each entry becomes a header followed, for a regular file with content, by its bytes, in the
 * order of the list. The writer must have its format and filter set before the file is opened, and
 * closing it completes the archive, so the file is readable only after the function returns.
 */
#pragma once
// Archives written by the test with libarchive's writer: zip (entries' Unix modes kept in
// their external attributes, so a symbolic link reads back as one) and tar.xz.
#include <filesystem>
#include <string>
#include <vector>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

namespace moriv_test {

struct ArchiveEntry {
    enum class Kind { File, Folder, Symlink, HardLink };
    std::string name;
    std::string data;  // a link's target for Symlink and HardLink
    Kind kind = Kind::File;
};

// Returns void because gtest's ASSERT macros need it; a failed one leaves this function only, and
// the calling test runs on.
inline void write_archive(const std::filesystem::path& path,
                          const std::vector<ArchiveEntry>& entries,
                          bool zip) {
    archive* a = archive_write_new();
    if (zip) {
        archive_write_set_format_zip(a);
    } else {
        archive_write_set_format_pax_restricted(a);
        archive_write_add_filter_xz(a);
    }
    ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK) << archive_error_string(a);
    for (const auto& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.c_str());
        switch (e.kind) {
            case ArchiveEntry::Kind::File:
                archive_entry_set_filetype(entry, AE_IFREG);
                archive_entry_set_perm(entry, 0644);
                // The header carries the size, so it must be set before archive_write_header; the
                // writer takes no more data than was declared.
                archive_entry_set_size(entry, static_cast<la_int64_t>(e.data.size()));
                break;
            case ArchiveEntry::Kind::Folder:
                archive_entry_set_filetype(entry, AE_IFDIR);
                archive_entry_set_perm(entry, 0755);
                break;
            case ArchiveEntry::Kind::Symlink:
                archive_entry_set_filetype(entry, AE_IFLNK);
                archive_entry_set_perm(entry, 0777);
                archive_entry_set_symlink(entry, e.data.c_str());
                break;
            case ArchiveEntry::Kind::HardLink:
                archive_entry_set_filetype(entry, AE_IFREG);
                // A hard link has no size and no data of its own, only the name of the entry it
                // points to, which belongs earlier in the list.
                archive_entry_set_hardlink(entry, e.data.c_str());
                break;
        }
        ASSERT_EQ(archive_write_header(a, entry), ARCHIVE_OK) << archive_error_string(a);
        if (e.kind == ArchiveEntry::Kind::File && !e.data.empty())
            archive_write_data(a, e.data.data(), e.data.size());
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
}

}  // namespace moriv_test
