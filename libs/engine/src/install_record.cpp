// Reading the install records back, and the file operations on them.
#include "moriv/engine/install_record.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "moriv/base/atomic_file.h"
#include "moriv/base/text.h"
#include "moriv/engine/install_error.h"
#include "moriv/engine/manifest/read.h"

namespace moriv::engine::install {

namespace fs = std::filesystem;

namespace {

using moriv::json::FieldSpec;
using moriv::json::Read;
using moriv::json::RecordReader;
using moriv::json::store;

// Records are small; anything larger is not one of ours.
constexpr std::uint64_t RECORD_LIMIT = 16 * 1024 * 1024;

// Converts from the UTF-8 that JSON text uses to the platform's own path encoding, so paths with
// non-ASCII names survive the round trip. On a failed read, into keeps its previous value.
Read<void> read_path(RecordReader& r, fs::path& into) {
    auto t = r.text();
    if (!t)
        return fail(t.error());
    into = text::utf8_to_path(*t);
    return {};
}

// Reads a JSON list by calling one for each element and storing the result in a slot just added to
// out. The first failing element ends the read, and the partly filled vector is dropped with it,
// so callers get the whole list or an error.
template <typename T>
Read<std::vector<T>> read_list(RecordReader& r, const std::function<Read<T>()>& one) {
    std::vector<T> out;
    MORIV_TRY(r.list([&]() -> Read<void> { return store(one(), out.emplace_back()); }));
    return out;
}

// Shared by the operations that turn an id into a path, so that each refuses a bad id with the
// same message before it touches the disk.
Failure<IoError> unsafe_id(std::string_view id) {
    return fail(io_other("unsafe engine id " + std::string(id)));
}

// Like files::read_file with the record limit, but with the failure turned into the IoError that
// callers such as set_verified return.
Result<std::string, IoError> read_whole(const fs::path& p) {
    auto bytes = files::read_file(p, RECORD_LIMIT);
    if (!bytes) {
        // An error_code holding 0 means success, so a failure that carries no errno, and would
        // otherwise test as "no error", is reported as EINVAL.
        const int err = bytes.error().errno_value != 0 ? bytes.error().errno_value : EINVAL;
        return fail(
            IoError{std::error_code(err, std::generic_category()), files::display(bytes.error())});
    }
    return std::move(*bytes);
}

// The record is serialized completely in memory before the target is touched. If serialize fails,
// the function returns early and an existing record file stays as it was.
Result<void, IoError> store_record(
    const fs::path& target,
    const std::function<Result<void, RecordWriteError>(moriv::json::Writer&)>& serialize) {
    moriv::json::Writer w(moriv::json::Writer::Style::Indented, 128);
    if (auto written = serialize(w); !written)
        return fail(io_other(display(written.error())));
    return write_atomic(target, w.text());
}

// Compares spelling after normalization, without asking the file system: "d/x/../models" equals
// "d/models", but symlinks are not resolved, a relative path does not match its absolute form, and
// a trailing separator still makes a difference.
bool same_path(const fs::path& a, const fs::path& b) {
    return a.lexically_normal() == b.lexically_normal();
}

}  // namespace

Result<InstalledEngine, moriv::json::ReadError> installed_engine_from_slice(
    std::string_view bytes) {
    // The switch below selects by position in this table, counting from 0: "id" is case 0 and
    // "components", at 11, takes the default. Adding or moving an entry means renumbering the
    // cases, otherwise a value lands in the wrong member.
    static constexpr FieldSpec FIELDS[] = {
        {"id"},       {"version"},         {"build", false}, {"priority", false},
        {"backend"},  {"requires", false}, {"executable"},   {"installed_at"},
        {"verified"}, {"config", false},   {"env", false},   {"components", false},
    };
    RecordReader r(bytes);
    InstalledEngine out;
    MORIV_TRY(r.record({"InstalledEngine", FIELDS}, [&](std::size_t f) -> Read<void> {
        switch (f) {
            case 0:
                return store(r.text(), out.id);
            case 1:
                return store(r.text(), out.version);
            case 2:
                return store(r.u32(), out.build);
            case 3:
                return store(r.i32(), out.priority);
            case 4:
                return store(manifest::read_backend(r), out.backend);
            case 5:
                return store(read_list<manifest::Requirement>(
                                 r, [&] { return manifest::read_requirement(r); }),
                             out.requires_);
            case 6:
                return read_path(r, out.executable);
            case 7:
                return store(r.u64(), out.installed_at);
            case 8:
                return store(r.boolean(), out.verified);
            case 9:
                return store(r.text_map(), out.config);
            case 10:
                return store(r.text_map(), out.env);
            default:
                return store(read_list<std::string>(r, [&] { return r.text(); }), out.components);
        }
    }));
    MORIV_TRY(r.finish());
    return out;
}

Result<InstalledModel, moriv::json::ReadError> installed_model_from_slice(std::string_view bytes) {
    // Positions here pair with the case numbers below, with "sha256" at 3 handled by the default.
    static constexpr FieldSpec FIELDS[] = {{"id"}, {"file"}, {"installed_at"}, {"sha256"}};
    RecordReader r(bytes);
    InstalledModel out;
    MORIV_TRY(r.record({"InstalledModel", FIELDS}, [&](std::size_t f) -> Read<void> {
        switch (f) {
            case 0:
                return store(r.text(), out.id);
            case 1:
                return read_path(r, out.file);
            case 2:
                return store(r.u64(), out.installed_at);
            default:
                return store(r.text(), out.sha256);
        }
    }));
    MORIV_TRY(r.finish());
    return out;
}

// Yields a record only if it can be read, parses, has an acceptable id and sits in the folder
// named after that id. All failures look the same to the caller: nullopt, with no reason given.
std::optional<InstalledEngine> read_engine_record(const fs::path& folder) {
    auto bytes = files::read_file(folder / "install.json", RECORD_LIMIT);
    if (!bytes)
        return std::nullopt;
    auto record = installed_engine_from_slice(*bytes);
    if (!record || !check_safe_name(record->id))
        return std::nullopt;
    // set_verified and remove_engine build the folder from the id, so a record whose id differs
    // from its folder would lead them elsewhere. A folder "a" holding a record with id "b" is
    // therefore passed over. The path must come without a trailing separator, since filename()
    // would then be empty.
    const std::string name = folder.filename().string();
    if (!text::is_valid_utf8(name) || name != record->id)
        return std::nullopt;
    return std::move(*record);
}

// Applies the same checks as read_engine_record, with the file's stem in place of the folder name,
// and also requires that the model file itself is present.
std::optional<InstalledModel> read_model_record(const fs::path& record_file) {
    if (record_file.extension() != ".json")
        return std::nullopt;
    auto bytes = files::read_file(record_file, RECORD_LIMIT);
    if (!bytes)
        return std::nullopt;
    auto record = installed_model_from_slice(*bytes);
    if (!record || !check_safe_name(record->id))
        return std::nullopt;
    // stem() drops just the last extension, so "a.b.json" gives "a.b". That undoes the id +
    // ".json" of write_model_record even for ids with dots.
    const std::string stem = record_file.stem().string();
    if (!text::is_valid_utf8(stem) || stem != record->id)
        return std::nullopt;
    std::error_code ec;
    // With an error_code this answers false for a missing or unreachable file instead of throwing,
    // so a record whose model has gone is treated as not installed. A relative path is resolved
    // against the process's current directory.
    if (!fs::is_regular_file(record->file, ec))
        return std::nullopt;
    return std::move(*record);
}

// Hands the work to files::write_atomic and translates its error into an IoError. A target without
// a file name gets its own message, as no system error lies behind it.
Result<void, IoError> write_atomic(const fs::path& target, std::string_view bytes) {
    auto written = files::write_atomic(target, bytes);
    if (written)
        return {};
    const files::WriteError& e = written.error();
    if (e.step == files::WriteError::Step::NoFileName)
        return fail(io_other("no file name in " + text::path_to_utf8(target)));
    // As in read_whole, an errno of 0 must not become a "success" code; here EIO stands in.
    const int err = e.errno_value != 0 ? e.errno_value : EIO;
    return fail(IoError{std::error_code(err, std::generic_category()), files::display(e)});
}

// The id becomes a folder name, so it is checked before it is joined to the path.
Result<void, IoError> write_engine_record(const fs::path& data_dir, const InstalledEngine& e) {
    if (!check_safe_name(e.id))
        return unsafe_id(e.id);
    return write_engine_record_in(data_dir / "engines" / e.id, e);
}

// The caller picks the folder, and e.id plays no part in the path. read_engine_record will accept
// the result just when the folder's last component equals e.id.
Result<void, IoError> write_engine_record_in(const fs::path& folder, const InstalledEngine& e) {
    return store_record(folder / "install.json",
                        [&](moriv::json::Writer& w) { return serialize_installed_engine(e, w); });
}

Result<void, IoError> write_model_record(const fs::path& data_dir, const InstalledModel& m) {
    if (!check_safe_name(m.id))
        return unsafe_id(m.id);
    return store_record(data_dir / "models" / (m.id + ".json"),
                        [&](moriv::json::Writer& w) { return serialize_installed_model(m, w); });
}

// Reads the whole record, changes one member and writes the whole record back. A record that
// cannot be read or parsed is reported as an error before any write, so the file stays as it is.
Result<void, IoError> set_verified(const fs::path& data_dir, std::string_view id) {
    if (!check_safe_name(id))
        return unsafe_id(id);
    const fs::path file = data_dir / "engines" / std::string(id) / "install.json";
    auto bytes = read_whole(file);
    if (!bytes)
        return fail(bytes.error());
    auto record = installed_engine_from_slice(*bytes);
    if (!record)
        return fail(io_other(moriv::json::display(record.error())));
    record->verified = true;
    return store_record(
        file, [&](moriv::json::Writer& w) { return serialize_installed_engine(*record, w); });
}

Result<void, IoError> remove_engine(const fs::path& data_dir, std::string_view id) {
    if (!check_safe_name(id))
        return unsafe_id(id);
    const fs::path folder = data_dir / "engines" / std::string(id);
    std::error_code ec;
    // remove_all answers 0 without an error for a path that is not there.
    if (!fs::exists(fs::symlink_status(folder, ec)))
        return fail(io_error(std::make_error_code(std::errc::no_such_file_or_directory),
                             "cannot remove " + text::path_to_utf8(folder)));
    // Symlinks inside the folder are removed as links, without following them. A failure may come
    // after some entries are already deleted.
    fs::remove_all(folder, ec);
    if (ec)
        return fail(io_error(ec, "cannot remove " + text::path_to_utf8(folder)));
    return {};
}

// Removes the model file where that is allowed, then the record. The record has to be read first
// because it holds the model file's path.
Result<void, IoError> remove_model(const fs::path& data_dir, std::string_view id) {
    if (!check_safe_name(id))
        return unsafe_id(id);
    const fs::path models = data_dir / "models";
    const fs::path record_file = models / (std::string(id) + ".json");
    // A record that cannot be read or parsed does not stop the removal: the model file is left
    // alone and the record file is still deleted below.
    if (auto bytes = files::read_file(record_file, RECORD_LIMIT)) {
        if (auto record = installed_model_from_slice(*bytes)) {
            const std::string name = record->file.filename().string();
            // Only a file of our own folder is ours to delete.
            if (same_path(record->file.parent_path(), models) && text::is_valid_utf8(name) &&
                check_safe_name(name)) {
                // Failing to delete the model file is not reported; the function's result depends
                // on the record file alone.
                std::error_code ignored;
                fs::remove(record->file, ignored);
            }
        }
    }
    std::error_code ec;
    // remove() returns false without an error when there was nothing to delete. That case is
    // turned into an error, so removing an unknown model fails just as remove_engine does for an
    // unknown engine.
    if (!fs::remove(record_file, ec) && !ec)
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    if (ec)
        return fail(io_error(ec, "cannot remove " + text::path_to_utf8(record_file)));
    return {};
}

}  // namespace moriv::engine::install
