#include "moriv/engine/unpack.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/sync_file.h"
#include "moriv/base/text.h"
#include "moriv/engine/download.h"
#include "moriv/engine/install_record.h"
#include "moriv/engine/manifest/read.h"
#include "moriv/engine/manifest/write.h"
#include "moriv/engine/resolve.h"

namespace moriv::engine {

namespace fs = std::filesystem;

namespace {

struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};

using Archive = std::unique_ptr<archive, ArchiveFree>;

// libarchive may leave no message after a fatal error.
std::string archive_message(archive* a, std::string_view fallback) {
    const char* m = archive_error_string(a);
    return m != nullptr && *m != '\0' ? std::string(m) : std::string(fallback);
}

Failure<InstallError> io_failure(std::error_code ec, std::string_view what) {
    return fail(InstallError(install_error::Io{io_error(ec, what)}));
}

Failure<InstallError> errno_failure(std::string_view what) {
    return io_failure(std::error_code(errno, std::generic_category()), what);
}

Failure<InstallError> unsafe(std::string_view name) {
    return fail(InstallError(install_error::UnsafeName{std::string(name)}));
}

Failure<InstallError> zip_failure(std::string message) {
    return fail(InstallError(install_error::Zip{std::move(message)}));
}

// Opens the archive; the file itself first, so that a missing one is an I/O failure.
Result<Archive, InstallError> open_archive(const fs::path& path, bool zip) {
    {
        std::FILE* probe = std::fopen(path.c_str(), "rb");
        if (probe == nullptr)
            return errno_failure("cannot open " + text::path_to_utf8(path));
        std::fclose(probe);
    }
    Archive a(archive_read_new());
    if (!a)
        return zip_failure("cannot start the archive reader");
    if (zip) {
        archive_read_support_format_zip(a.get());
    } else {
        archive_read_support_filter_xz(a.get());
        archive_read_support_format_tar(a.get());
    }
    if (archive_read_open_filename(a.get(), path.c_str(), 8192) != ARCHIVE_OK)
        return zip_failure(archive_message(a.get(), "not a readable archive"));
    return a;
}

std::string entry_name(archive_entry* e) {
    const char* utf8 = archive_entry_pathname_utf8(e);
    const char* raw = utf8 != nullptr ? utf8 : archive_entry_pathname(e);
    return text::sanitize_utf8(raw != nullptr ? raw : "");
}

bool is_symlink(archive_entry* e) {
    return (archive_entry_mode(e) & 0xA000) == 0xA000 || archive_entry_symlink(e) != nullptr;
}

// The relative path of an engine archive's entry, or none when a part is unsafe.
std::optional<fs::path> safe_relative(std::string_view name) {
    if (!name.empty() && (name.back() == '/' || name.back() == '\\'))
        name.remove_suffix(1);
    if (name.empty())
        return std::nullopt;
    fs::path out;
    for (;;) {
        const auto cut = name.find_first_of("/\\");
        const std::string_view part = name.substr(0, cut);
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string_view(":\0", 2)) != std::string_view::npos)
            return std::nullopt;
        out /= std::string(part);
        if (cut == std::string_view::npos)
            return out;
        name.remove_prefix(cut + 1);
    }
}

// What an archive may still write; an entry takes its cost before its data.
class Budget {
public:
    explicit Budget(std::uint64_t limit) : left_(limit) {}

    // False once the archive has written all it may.
    bool take(std::uint64_t n) {
        if (n > left_)
            return false;
        left_ -= n;
        return true;
    }

private:
    std::uint64_t left_;
};

Failure<InstallError> over_budget() {
    return zip_failure("it unpacks to more than its download allows");
}

// The entry's data into `out` through an 8 KiB buffer (or `chunk` bytes), and into the digest.
Result<void, InstallError> copy_data(archive* a,
                                     std::FILE* out,
                                     const fs::path& target,
                                     EVP_MD_CTX* digest,
                                     std::size_t chunk,
                                     Budget& budget) {
    std::vector<char> buffer(chunk);
    for (;;) {
        const la_ssize_t n = archive_read_data(a, buffer.data(), buffer.size());
        if (n == 0)
            return {};
        if (n == ARCHIVE_RETRY)
            continue;
        if (n < 0)
            return fail(InstallError(
                install_error::Io{io_other("cannot read " + text::path_to_utf8(target) + ": " +
                                           archive_message(a, "the archive is damaged"))}));
        const auto size = static_cast<std::size_t>(n);
        if (!budget.take(size))
            return over_budget();
        if (digest != nullptr)
            EVP_DigestUpdate(digest, buffer.data(), size);
        if (std::fwrite(buffer.data(), 1, size, out) != size)
            return errno_failure("cannot write " + text::path_to_utf8(target));
    }
}

}  // namespace

namespace install {

Result<void, InstallError> make_executable(const fs::path& program) {
    std::error_code ec;
    fs::permissions(program,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace, ec);
    if (ec)
        return io_failure(ec, "cannot make " + text::path_to_utf8(program) + " executable");
    return {};
}

std::uint64_t unpack_limit(std::uint64_t archive_size) {
    if (archive_size > (UINT64_MAX - UNPACK_FLOOR) / UNPACK_FACTOR)
        return UINT64_MAX;
    return archive_size * UNPACK_FACTOR + UNPACK_FLOOR;
}

Result<void, InstallError> unpack_engine(const fs::path& archive_file,
                                         const fs::path& engine_folder,
                                         std::string_view executable,
                                         std::uint64_t limit) {
    auto opened = open_archive(archive_file, true);
    if (!opened)
        return fail(std::move(opened).error());
    archive* a = opened->get();
    Budget budget(limit);
    const std::string with_exe = std::string(executable) + ".exe";
    const fs::path program = engine_folder / exe_name(executable);
    bool found = false;
    for (;;) {
        archive_entry* e = nullptr;
        const int rc = archive_read_next_header(a, &e);
        if (rc == ARCHIVE_EOF)
            break;
        if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN)
            return zip_failure(archive_message(a, "the archive is damaged"));
        const std::string name = entry_name(e);
        const auto relative = safe_relative(name);
        if (!relative || is_symlink(e))
            return unsafe(name);
        if (!budget.take(install::UNPACK_ENTRY_COST))
            return over_budget();
        const bool folder =
            name.back() == '/' || name.back() == '\\' || archive_entry_filetype(e) == AE_IFDIR;
        std::error_code ec;
        if (folder) {
            fs::create_directories(engine_folder / *relative, ec);
            if (ec)
                return io_failure(ec,
                                  "cannot create " + text::path_to_utf8(engine_folder / *relative));
            continue;
        }
        fs::path target = engine_folder / *relative;
        const bool top = ++relative->begin() == relative->end();
        if (top) {
            const std::string part = relative->string();
            for (const auto reserved : RESERVED_ENGINE_NAMES)
                if (part == reserved)
                    return unsafe(name);
            if (part == executable || part == with_exe) {
                target = program;
                found = true;
            }
        }
        fs::create_directories(target.parent_path(), ec);
        if (ec)
            return io_failure(ec, "cannot create " + text::path_to_utf8(target.parent_path()));
        std::FILE* out = std::fopen(target.c_str(), "wb");
        if (out == nullptr)
            return errno_failure("cannot create " + text::path_to_utf8(target));
        auto copied = copy_data(a, out, target, nullptr, 8192, budget);
        const bool closed = files::close_synced(out);
        if (!copied)
            return copied;
        if (!closed)
            return errno_failure("cannot write " + text::path_to_utf8(target));
    }
    if (!found)
        return fail(InstallError(install_error::NoExecutable{std::string(executable)}));
    // Archives carry no mode we trust, and a program without its execute bit cannot start.
    return make_executable(program);
}

Result<std::vector<std::string>, IoError> prune_superseded(const fs::path& data_dir,
                                                           manifest::BuildBackend backend) {
    const auto scanned = resolve::scan_engines(data_dir);
    std::vector<const InstalledEngine*> candidates;
    for (const auto& e : scanned) {
        std::error_code ec;
        if (e.backend == backend && fs::is_regular_file(e.executable, ec))
            candidates.push_back(&e);
    }
    std::vector<std::string> removed;
    if (!candidates.empty()) {
        std::vector<std::string> kept = {candidates[0]->id};
        if (!candidates[0]->verified) {
            if (candidates.size() > 1)
                kept.push_back(candidates[1]->id);
            for (const auto* c : candidates)
                if (c->verified) {
                    kept.push_back(c->id);
                    break;
                }
        }
        std::uint64_t latest = 0;
        for (const auto& e : scanned)
            if (e.backend == backend)
                latest = std::max(latest, e.installed_at);
        for (const auto& e : scanned) {
            if (e.backend != backend || e.installed_at == latest ||
                std::find(kept.begin(), kept.end(), e.id) != kept.end())
                continue;
            if (auto r = remove_engine(data_dir, e.id); !r)
                return fail(std::move(r).error());
            removed.push_back(e.id);
        }
    }
    if (auto pruned = resolve::prune_components(data_dir); !pruned)
        return fail(std::move(pruned).error());
    return removed;
}

}  // namespace install

namespace component {

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

struct DigestFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// One listed file from the entry at the reader's position: through "<install_as>.tmp", its
// digest compared, then renamed into place.
Result<void, InstallError> write_listed(archive* a,
                                        const manifest::ComponentFile& f,
                                        const fs::path& folder,
                                        Budget& budget) {
    const fs::path target = folder / f.install_as;
    fs::path temp = target;
    temp += ".tmp";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr)
        return errno_failure("cannot create " + text::path_to_utf8(temp));
    std::unique_ptr<EVP_MD_CTX, DigestFree> digest(EVP_MD_CTX_new());
    EVP_DigestInit_ex(digest.get(), EVP_sha256(), nullptr);
    auto copied = copy_data(a, out, temp, digest.get(), 1024 * 1024, budget);
    const bool closed = files::close_synced(out);
    if (!copied) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return copied;
    }
    if (!closed)
        return errno_failure("cannot write " + text::path_to_utf8(temp));
    unsigned char bytes[32] = {};
    unsigned int n = 0;
    EVP_DigestFinal_ex(digest.get(), bytes, &n);
    const std::string got = download::hex_digest(bytes);
    if (!download::digest_matches(f.sha256, got)) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(InstallError(install_error::Download{download_error::Checksum{f.sha256, got}}));
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec)
        return io_failure(ec, "cannot move " + text::path_to_utf8(temp) + " into place");
    return {};
}

}  // namespace

ArchiveKind archive_kind(std::string_view url) {
    if (ends_with(url, ".tar.xz"))
        return ArchiveKind::TarXz;
    if (ends_with(url, ".zip"))
        return ArchiveKind::Zip;
    return ArchiveKind::Other;
}

Result<void, InstallError> unpack_files(bool zip,
                                        const fs::path& archive_file,
                                        const std::vector<manifest::ComponentFile>& files,
                                        const fs::path& folder,
                                        std::uint64_t limit) {
    auto opened = open_archive(archive_file, zip);
    if (!opened)
        return fail(std::move(opened).error());
    archive* a = opened->get();
    Budget budget(limit);
    // Zip: every listed file is looked up by its stored name, so a path listed twice is
    // written twice. Tar: each entry satisfies one wanted file, taken off the list.
    std::vector<manifest::ComponentFile> wanted = files;
    std::vector<bool> written(files.size(), false);
    while (!wanted.empty()) {
        archive_entry* e = nullptr;
        const int rc = archive_read_next_header(a, &e);
        if (rc == ARCHIVE_EOF)
            break;
        if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN) {
            const std::string message = archive_message(a, "the archive is damaged");
            if (zip)
                return zip_failure(message);
            return fail(InstallError(install_error::Io{io_other(message)}));
        }
        std::string name = entry_name(e);
        if (zip) {
            bool any = false;
            for (std::size_t i = 0; i < files.size(); ++i) {
                if (written[i] || files[i].path != name)
                    continue;
                const bool folder_entry = ends_with(name, "/") || ends_with(name, "\\") ||
                                          archive_entry_filetype(e) == AE_IFDIR;
                if (folder_entry || is_symlink(e))
                    return unsafe(files[i].path);
                if (!any) {
                    MORIV_TRY(write_listed(a, files[i], folder, budget));
                    any = true;
                } else {
                    // The entry's data is read once; a second listing copies the first file.
                    std::error_code ec;
                    const fs::path first =
                        folder / files[std::find_if(files.begin(), files.end(),
                                                    [&](const auto& f) { return f.path == name; }) -
                                       files.begin()]
                                     .install_as;
                    fs::copy_file(first, folder / files[i].install_as,
                                  fs::copy_options::overwrite_existing, ec);
                    if (ec)
                        return io_failure(
                            ec, "cannot write " + text::path_to_utf8(folder / files[i].install_as));
                }
                written[i] = true;
            }
            continue;
        }
        std::replace(name.begin(), name.end(), '\\', '/');
        const auto match = std::find_if(wanted.begin(), wanted.end(),
                                        [&](const auto& f) { return f.path == name; });
        if (match == wanted.end())
            continue;
        if (archive_entry_filetype(e) != AE_IFREG || archive_entry_hardlink(e) != nullptr)
            return unsafe(name);
        MORIV_TRY(write_listed(a, *match, folder, budget));
        *match = std::move(wanted.back());
        wanted.pop_back();
    }
    if (zip) {
        for (std::size_t i = 0; i < files.size(); ++i)
            if (!written[i])
                return zip_failure(files[i].path + " is not in the archive");
        return {};
    }
    if (!wanted.empty())
        return zip_failure(wanted.front().path + " is not in the archive");
    return {};
}

bool folder_matches(const fs::path& folder, const manifest::Component& wanted) {
    auto bytes = files::read_file(folder / "component.json", 16 * 1024 * 1024);
    if (!bytes)
        return false;
    auto stored = manifest::component_from_slice(*bytes);
    if (!stored || !(*stored == wanted))
        return false;
    for (const auto& f : wanted.files) {
        std::error_code ec;
        if (!fs::is_regular_file(fs::symlink_status(folder / f.install_as, ec)))
            return false;
    }
    return true;
}

bool is_installed(const fs::path& data_dir, const manifest::Component& c) {
    if (!install::check_safe_name(c.id))
        return false;
    return folder_matches(resolve::components_dir(data_dir) / c.id, c);
}

Result<void, IoError> link_files(const fs::path& source,
                                 const std::vector<manifest::ComponentFile>& files,
                                 const fs::path& target) {
    for (const auto& f : files) {
        const fs::path to = target / f.install_as;
        std::error_code ec;
        fs::remove(to, ec);
        if (ec)
            return fail(io_error(ec, "cannot remove " + text::path_to_utf8(to)));
        fs::create_hard_link(source / f.install_as, to, ec);
        if (!ec)
            continue;
        fs::copy_file(source / f.install_as, to, ec);
        if (ec)
            return fail(io_error(ec, "cannot copy " + text::path_to_utf8(to)));
    }
    return {};
}

Result<void, InstallError> check_names(const manifest::Component& c, std::string_view executable) {
    const std::string program = install::exe_name(executable);
    for (const auto& f : c.files) {
        for (const auto reserved : install::RESERVED_ENGINE_NAMES)
            if (f.install_as == reserved)
                return unsafe(f.install_as);
        if (f.install_as == executable || f.install_as == program)
            return unsafe(f.install_as);
    }
    MORIV_TRY(install::check_safe_name(c.id));
    for (const auto& f : c.files)
        MORIV_TRY(install::check_safe_name(f.install_as));
    return {};
}

fs::path archive_path(const fs::path& folder, ArchiveKind kind) {
    return folder / (kind == ArchiveKind::Zip ? "download.zip" : "download.tar.xz");
}

Result<void, InstallError> write_record(const fs::path& folder, const manifest::Component& c) {
    moriv::json::Writer w(moriv::json::Writer::Style::Indented, 256);
    manifest::serialize_component(c, w);
    if (auto written = install::write_atomic(folder / "component.json", w.text()); !written)
        return fail(InstallError(install_error::Io{std::move(written).error()}));
    return {};
}

}  // namespace component
}  // namespace moriv::engine
