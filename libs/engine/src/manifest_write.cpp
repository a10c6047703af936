/*
 * Writes manifest parts and install records as JSON, pushing keys and values to a Writer in a
 * fixed order. The install records reuse the manifest functions for the backend and the
 * requirements. Those manifest functions cannot report failure, whereas the two record functions
 * fail when a path is not valid UTF-8. By then part of the object has been written, so the output
 * is complete only on success.
 */
#include <chrono>
#include <string>

#include "moriv/base/text.h"
#include "moriv/engine/install_record.h"
#include "moriv/engine/manifest/write.h"

namespace moriv::engine::manifest {

void serialize_license(const License& l, moriv::json::Writer& w) {
    w.begin_object();
    w.key("name");
    w.string(l.name);
    w.key("url");
    w.string(l.url);
    w.end_object();
}

void serialize_component_file(const ComponentFile& f, moriv::json::Writer& w) {
    w.begin_object();
    w.key("path");
    w.string(f.path);
    w.key("install_as");
    w.string(f.install_as);
    w.key("sha256");
    w.string(f.sha256);
    w.end_object();
}

void serialize_component(const Component& c, moriv::json::Writer& w) {
    w.begin_object();
    w.key("id");
    w.string(c.id);
    w.key("name");
    w.string(c.name);
    w.key("url");
    w.string(c.url);
    w.key("sha256");
    w.string(c.sha256);
    w.key("size");
    w.u64(c.size);
    w.key("license");
    serialize_license(c.license, w);
    w.key("files");
    w.begin_array();
    for (const ComponentFile& f : c.files)
        serialize_component_file(f, w);
    w.end_array();
    w.end_object();
}

// Writes one flat object: "kind" first, then the fields of the alternative held. An Nvidia
// requirement thus has three keys: kind, min_compute_capability and min_driver.
void serialize_requirement(const Requirement& r, moriv::json::Writer& w) {
    struct Visitor {
        moriv::json::Writer& w;

        void operator()(const requirement::Avx2&) const {}

        void operator()(const requirement::Nvidia& n) const {
            w.key("min_compute_capability");
            w.string(n.min_compute_capability);
            w.key("min_driver");
            w.string(n.min_driver);
        }

        void operator()(const requirement::AmdGpu& a) const {
            w.key("gfx_targets");
            w.begin_array();
            for (const std::string& t : a.gfx_targets)
                w.string(t);
            w.end_array();
        }

        void operator()(const requirement::Direct3d12&) const {}

        void operator()(const requirement::OsVersion& o) const {
            w.key("min_version");
            w.string(o.min_version);
        }

        // Only the "kind" text written before the visit remains of an unknown requirement.
        void operator()(const requirement::Unknown&) const {}
    };

    w.begin_object();
    w.key("kind");
    w.string(kind_name(r));
    // std::visit needs an overload for each alternative, so one added to Requirement without a
    // matching operator() does not compile.
    std::visit(Visitor{w}, r);
    w.end_object();
}

// Opens no object itself but adds one key to the object the caller has open, as
// serialize_installed_engine does between "priority" and "requires".
void serialize_backend(BuildBackend b, moriv::json::Writer& w) {
    w.key("backend");
    w.string(backend_name(b));
}

}  // namespace moriv::engine::manifest

namespace moriv::engine::install {

namespace {

void write_map(const std::map<std::string, std::string>& m, moriv::json::Writer& w) {
    // std::map orders its keys by byte value already.
    w.begin_object();
    for (const auto& [k, v] : m) {
        w.key(k);
        w.string(v);
    }
    w.end_object();
}

// A POSIX path may hold arbitrary bytes while JSON text is Unicode, so the bytes are checked
// before they are written. The caller has already written the key, so a failure leaves that key
// without a value.
Result<void, RecordWriteError> write_path(const std::filesystem::path& p, moriv::json::Writer& w) {
    const std::string& bytes = p.native();
    if (!text::is_valid_utf8(bytes))
        return fail(RecordWriteError{});
    w.string(bytes);
    return {};
}

}  // namespace

std::string display(const RecordWriteError&) {
    return "path contains invalid UTF-8 characters";
}

Result<void, RecordWriteError> serialize_installed_engine(const InstalledEngine& e,
                                                          moriv::json::Writer& w) {
    w.begin_object();
    w.key("id");
    w.string(e.id);
    w.key("version");
    w.string(e.version);
    w.key("build");
    w.u64(e.build);
    w.key("priority");
    w.i64(e.priority);
    manifest::serialize_backend(e.backend, w);
    // The member is called `requires_` because `requires` is a keyword in C++20; the JSON key has
    // no underscore.
    w.key("requires");
    w.begin_array();
    for (const manifest::Requirement& r : e.requires_)
        manifest::serialize_requirement(r, w);
    w.end_array();
    w.key("executable");
    // A bad path returns from here with the object still open and the later keys unwritten.
    MORIV_TRY(write_path(e.executable, w));
    w.key("installed_at");
    w.u64(e.installed_at);
    w.key("verified");
    w.boolean(e.verified);
    w.key("config");
    write_map(e.config, w);
    w.key("env");
    write_map(e.env, w);
    w.key("components");
    w.begin_array();
    for (const std::string& c : e.components)
        w.string(c);
    w.end_array();
    w.end_object();
    return {};
}

Result<void, RecordWriteError> serialize_installed_model(const InstalledModel& m,
                                                         moriv::json::Writer& w) {
    w.begin_object();
    w.key("id");
    w.string(m.id);
    w.key("file");
    MORIV_TRY(write_path(m.file, w));
    w.key("installed_at");
    w.u64(m.installed_at);
    w.key("sha256");
    w.string(m.sha256);
    w.end_object();
    return {};
}

// Drops fractions of a second, so 1.9 seconds after the epoch gives 1. Times before the epoch give
// 0, because casting a negative count to an unsigned type would turn -1 into 2^64 - 1.
std::uint64_t unix_seconds(std::chrono::system_clock::time_point t) {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    return s < 0 ? 0 : static_cast<std::uint64_t>(s);
}

std::uint64_t unix_now() {
    return unix_seconds(std::chrono::system_clock::now());
}

}  // namespace moriv::engine::install
