/*
 * Reads JSON manifests into records, with one RecordReader passed down by reference from the
 * *_from_slice entry points to the readers of nested values. Every reader leaves the shared
 * position just after its value, and an error ends the whole read, so no half-filled record gets
 * out. Most records pair a FIELDS table with a callback that receives a field's index.
 * Requirements are the exception: their fields depend on a tag that may come last, so they are
 * read in two passes. Names of backends, artifact kinds and requirement kinds that are not known
 * become catch-all values, not errors.
 */
#include <string>
#include <utility>

#include "moriv/engine/manifest/read.h"

namespace moriv::engine::manifest {

namespace {

using moriv::json::FieldSpec;
using moriv::json::Read;
using moriv::json::RecordReader;
using moriv::json::store;

// Each element is default-constructed at the back of the list and then filled from one(r). If an
// element fails, the local list is dropped with it, so callers see either the full list or an
// error.
template <typename T, typename F>
Read<std::vector<T>> read_list(RecordReader& r, F&& one) {
    std::vector<T> out;
    MORIV_TRY(r.list([&]() -> Read<void> { return store(one(r), out.emplace_back()); }));
    return out;
}

// The rules keep the kind's fields back until the requirement closes, so an error in them
// stands just after its closing bracket.
moriv::json::ReadError moved_to(const RecordReader& r,
                                const moriv::json::ReadError& e,
                                std::uint64_t offset) {
    return r.error_at(e.message, offset);
}

// A value passed over in the first pass. The mark is where the value starts, after its key; the
// key stays empty for elements of the array form, which are matched by position.
struct HeldMember {
    std::string key;
    std::size_t mark = 0;
};

// The fields of one requirement kind, read from what was held back.
struct KindFields {
    std::string_view description;  // for arrays that end early
    // The order is a contract: it is the index given to read_kind_field, the order of the array
    // form, and the order in which missing fields are reported.
    std::span<const std::string_view> names;
};

// min_compute_capability has to stay first, as read_kind_field takes index 0 for it and any other
// index for min_driver.
constexpr std::string_view NVIDIA_FIELDS[] = {"min_compute_capability", "min_driver"};
constexpr std::string_view AMD_FIELDS[] = {"gfx_targets"};
constexpr std::string_view OS_FIELDS[] = {"min_version"};

// An unrecognised name is not an error, so a manifest that uses a new kind still loads. Only the
// builds that carry it are held back, because requirement_met is false for Unknown.
Requirement requirement_of_kind(std::string_view kind) {
    if (kind == "avx2")
        return requirement::Avx2{};
    if (kind == "nvidia")
        return requirement::Nvidia{};
    if (kind == "amd_gpu")
        return requirement::AmdGpu{};
    if (kind == "direct3d12")
        return requirement::Direct3d12{};
    if (kind == "os_version")
        return requirement::OsVersion{};
    return requirement::Unknown{};
}

// Kinds without fields return an empty set. In object form their other members are then ignored,
// while in array form anything after the tag is an error.
KindFields fields_of(const Requirement& r) {
    struct Visitor {
        KindFields operator()(const requirement::Avx2&) const { return {}; }

        KindFields operator()(const requirement::Nvidia&) const {
            return {"struct variant Requirement::Nvidia with 2 elements", NVIDIA_FIELDS};
        }

        KindFields operator()(const requirement::AmdGpu&) const {
            return {"struct variant Requirement::AmdGpu with 1 element", AMD_FIELDS};
        }

        KindFields operator()(const requirement::Direct3d12&) const { return {}; }

        KindFields operator()(const requirement::OsVersion&) const {
            return {"struct variant Requirement::OsVersion with 1 element", OS_FIELDS};
        }

        KindFields operator()(const requirement::Unknown&) const { return {}; }
    };

    return std::visit(Visitor{}, r);
}

// Reads field `index` of the kind at the reader's position.
Read<void> read_kind_field(RecordReader& r, Requirement& req, std::size_t index) {
    // The overloads for kinds without fields exist to make the visit complete; the caller loops
    // over the kind's field names, so it has no index to pass for them.
    struct Visitor {
        RecordReader& r;
        std::size_t index;

        Read<void> operator()(requirement::Avx2&) const { return {}; }

        Read<void> operator()(requirement::Nvidia& n) const {
            return index == 0 ? store(r.text(), n.min_compute_capability)
                              : store(r.text(), n.min_driver);
        }

        Read<void> operator()(requirement::AmdGpu& a) const {
            return store(read_list<std::string>(r, [](RecordReader& rr) { return rr.text(); }),
                         a.gfx_targets);
        }

        Read<void> operator()(requirement::Direct3d12&) const { return {}; }

        Read<void> operator()(requirement::OsVersion& o) const {
            return store(r.text(), o.min_version);
        }

        Read<void> operator()(requirement::Unknown&) const { return {}; }
    };

    return std::visit(Visitor{r, index}, req);
}

std::string elements_in_sequence(std::size_t n) {
    return n == 1 ? std::string("1 element in sequence")
                  : std::to_string(n) + " elements in sequence";
}

}  // namespace

// Accepts an object with a "kind" member or an array whose first element is the kind. The first
// pass finds the kind and only marks the other values; the second goes back and decodes them. This
// lets {"min_driver": "550", "kind": "nvidia", "min_compute_capability": "7.5"} read the same as
// with the kind in front.
moriv::json::Read<Requirement> read_requirement(RecordReader& r) {
    auto shape = r.shape();
    if (!shape)
        return fail(shape.error());
    if (*shape == RecordReader::Shape::Other)
        return fail(r.invalid_type("internally tagged enum Requirement"));
    const bool object = *shape == RecordReader::Shape::Object;
    r.open();
    std::optional<std::string> kind;
    std::vector<HeldMember> held;
    if (object) {
        for (;;) {
            if (r.close_if_end())
                break;
            auto key = r.key();
            if (!key)
                return fail(key.error());
            if (*key == "kind") {
                // A second "kind" is refused at once, even if it repeats the same name.
                if (kind)
                    return fail(r.error_at("duplicate field `kind`", r.consumed()));
                auto name = r.text("variant identifier");
                if (!name)
                    return fail(name.error());
                kind = std::move(*name);
                continue;
            }
            // The mark must be taken before skip(), which moves past the value. Skipping also
            // brings the reader to the next member, so a failure here ends the read before any
            // field is decoded.
            held.push_back({std::move(*key), r.mark()});
            MORIV_TRY(r.skip());
        }
    } else if (!r.close_if_end()) {
        // The tag has to be first here, as array elements have no keys to find it by.
        auto name = r.text("variant identifier");
        if (!name)
            return fail(name.error());
        kind = std::move(*name);
        for (;;) {
            auto more = r.shape();  // reports a syntax error that stands here
            if (!more)
                return fail(more.error());
            if (r.close_if_end())
                break;
            held.push_back({std::string(), r.mark()});
            MORIV_TRY(r.skip());
        }
    }
    // Both are saved before the second pass, whose seeks move the reader. The first places the
    // errors found from here on, the second is where reading resumes.
    const std::uint64_t close = r.last_end();
    const std::size_t after = r.mark();
    // Reached by an empty array as well as by an object without the tag.
    if (!kind)
        return fail(r.error_at("missing field `kind`", close));

    Requirement req = requirement_of_kind(*kind);
    const KindFields fields = fields_of(req);
    auto relocated = [&](Read<void> done) -> Read<void> {
        if (!done)
            return fail(moved_to(r, done.error(), close));
        return {};
    };
    if (object) {
        // Guards against both duplicates and omissions: a field is set once, and each one the kind
        // names must be set by the end.
        std::vector<bool> seen(fields.names.size(), false);
        for (const HeldMember& m : held) {
            std::size_t f = 0;
            while (f < fields.names.size() && fields.names[f] != m.key)
                ++f;
            // A member the kind does not know is ignored, even when it occurs twice; its value was
            // already skipped in the first pass.
            if (f == fields.names.size())
                continue;
            if (seen[f])
                return fail(r.error_at("duplicate field `" + m.key + "`", close));
            seen[f] = true;
            r.seek(m.mark);
            // Fields are decoded in the order they stand in the input, so with several faulty
            // values the earliest is reported, ahead of any missing field.
            MORIV_TRY(relocated(read_kind_field(r, req, f)));
        }
        for (std::size_t f = 0; f < fields.names.size(); ++f) {
            if (!seen[f])
                return fail(
                    r.error_at("missing field `" + std::string(fields.names[f]) + "`", close));
        }
    } else {
        // Here held[f] is field f, the tag not counted. ["nvidia", "7.5"] reads the compute
        // capability at f = 0, then fails at f = 1 with length 1, as two fields are wanted.
        const std::size_t want = fields.names.size();
        for (std::size_t f = 0; f < want; ++f) {
            if (f >= held.size())
                return fail(r.invalid_length(f, fields.description, close));
            r.seek(held[f].mark);
            MORIV_TRY(relocated(read_kind_field(r, req, f)));
        }
        // Stricter than the object form, where extra members pass. ["avx2", 1] holds one value
        // where none is wanted and fails with "0 elements in sequence".
        if (held.size() > want)
            return fail(r.invalid_length(held.size(), elements_in_sequence(want), close));
    }
    // The last seek left the reader inside the requirement. Without this return, the enclosing
    // list would go on reading from the middle of it.
    r.seek(after);
    return req;
}

// An unlisted name gives BuildBackend::Unknown, so one new backend does not cost the whole
// manifest; sorted_engines and runnable_builds pass over such builds.
moriv::json::Read<BuildBackend> read_backend(RecordReader& r) {
    auto name = r.named();
    if (!name)
        return fail(name.error());
    return backend_from_name(*name);
}

moriv::json::Read<License> read_license(RecordReader& r) {
    // The callback's f is the position in this table. Table and callback have to change together:
    // swapping the two rows alone would put the URL in the name, with no error, as both are text.
    static constexpr FieldSpec FIELDS[] = {{"name"}, {"url"}};
    License out;
    MORIV_TRY(r.record({"License", FIELDS}, [&](std::size_t f) -> Read<void> {
        return f == 0 ? store(r.text(), out.name) : store(r.text(), out.url);
    }));
    return out;
}

moriv::json::Read<std::vector<ComponentFile>> read_component_files(RecordReader& r) {
    static constexpr FieldSpec FIELDS[] = {{"path"}, {"install_as"}, {"sha256"}};
    return read_list<ComponentFile>(r, [](RecordReader& rr) -> Read<ComponentFile> {
        ComponentFile out;
        MORIV_TRY(rr.record({"ComponentFile", FIELDS}, [&](std::size_t f) -> Read<void> {
            switch (f) {
                case 0:
                    return store(rr.text(), out.path);
                case 1:
                    return store(rr.text(), out.install_as);
                // Stands for index 2, the last row. A row added to the table without its own case
                // would land here and overwrite sha256.
                default:
                    return store(rr.text(), out.sha256);
            }
        }));
        return out;
    });
}

// Shared by the component lists inside engine assets and by component_from_slice, so a change to
// the fields alters both inputs.
moriv::json::Read<Component> read_component(RecordReader& r) {
    static constexpr FieldSpec FIELDS[] = {{"id"},   {"name"},    {"url"},  {"sha256"},
                                           {"size"}, {"license"}, {"files"}};
    Component out;
    MORIV_TRY(r.record({"Component", FIELDS}, [&](std::size_t f) -> Read<void> {
        switch (f) {
            case 0:
                return store(r.text(), out.id);
            case 1:
                return store(r.text(), out.name);
            case 2:
                return store(r.text(), out.url);
            case 3:
                return store(r.text(), out.sha256);
            case 4:
                return store(r.u64(), out.size);
            case 5:
                return store(read_license(r), out.license);
            default:
                return store(read_component_files(r), out.files);
        }
    }));
    return out;
}

moriv::json::Read<std::vector<Component>> read_components(RecordReader& r) {
    return read_list<Component>(r, [](RecordReader& rr) { return read_component(rr); });
}

namespace {

moriv::json::Read<EngineAsset> read_engine_asset(RecordReader& r) {
    // Seventeen rows, indexes 0 to 16, matched by the case numbers below. New rows are easiest to
    // add at the end; one put in the middle shifts every case after it.
    static constexpr FieldSpec FIELDS[] = {
        {"id"},
        {"version"},
        {"build", false},
        {"backend"},
        {"os"},
        {"arch"},
        {"url"},
        {"sha256"},
        {"size"},
        {"executable"},
        {"recommended", false},
        {"notes", false},
        {"requires", false},
        {"priority", false},
        {"config", false},
        {"env", false},
        {"components", false},
    };
    EngineAsset out;
    MORIV_TRY(r.record({"EngineAsset", FIELDS}, [&](std::size_t f) -> Read<void> {
        switch (f) {
            case 0:
                return store(r.text(), out.id);
            case 1:
                return store(r.text(), out.version);
            case 2:
                return store(r.u32(), out.build);
            case 3:
                return store(read_backend(r), out.backend);
            case 4:
                return store(r.text(), out.os);
            case 5:
                return store(r.text(), out.arch);
            case 6:
                return store(r.text(), out.url);
            case 7:
                return store(r.text(), out.sha256);
            case 8:
                return store(r.u64(), out.size);
            case 9:
                return store(r.text(), out.executable);
            case 10:
                return store(r.boolean(), out.recommended);
            case 11:
                return store(r.text(), out.notes);
            case 12:
                // A requirement that fails to read fails the asset, and with it the manifest; only
                // an unknown kind is tolerated.
                return store(read_list<Requirement>(
                                 r, [](RecordReader& rr) { return read_requirement(rr); }),
                             out.requires_);
            case 13:
                return store(r.i32(), out.priority);
            case 14:
                return store(r.text_map(), out.config);
            case 15:
                return store(r.text_map(), out.env);
            // Index 16, the components.
            default:
                return store(read_components(r), out.components);
        }
    }));
    return out;
}

moriv::json::Read<ModelAsset> read_model_asset(RecordReader& r) {
    static constexpr FieldSpec FIELDS[] = {
        {"id"},
        {"upload_time"},
        {"recommended", false},
        {"url"},
        {"sha256"},
        {"size"},
        {"min_engine_version", false},
        {"notes", false},
        {"elo", false},
        {"elo_margin", false},
    };
    ModelAsset out;
    MORIV_TRY(r.record({"ModelAsset", FIELDS}, [&](std::size_t f) -> Read<void> {
        switch (f) {
            case 0:
                return store(r.text(), out.id);
            case 1:
                return store(r.text(), out.upload_time);
            case 2:
                return store(r.boolean(), out.recommended);
            case 3:
                return store(r.text(), out.url);
            case 4:
                return store(r.text(), out.sha256);
            case 5:
                return store(r.u64(), out.size);
            case 6:
                // This field and the two Elo numbers go through the readers that take null, so an
                // explicit null is accepted there; a null in notes goes to the plain text reader.
                return store(r.text_or_null(), out.min_engine_version);
            case 7:
                return store(r.text(), out.notes);
            case 8:
                return store(r.number_or_null(), out.elo);
            default:
                return store(r.number_or_null(), out.elo_margin);
        }
    }));
    return out;
}

// An artifact's size only tightens the download's cap: a size that is no whole number of
// bytes (a text, a fraction, a negative) is read as none named, so that the release is still
// offered and its download keeps the cap of a size not named. Broken JSON stays an error.
Read<void> read_optional_size(RecordReader& r, std::optional<std::uint64_t>& size) {
    // Marked first because a failed u64() may already have moved the reader.
    const std::size_t at = r.mark();
    if (auto n = r.u64()) {
        size = *n;
        return {};
    }
    // Going back and skipping the value as a whole tells the two failures apart: 12.5 or "big"
    // skips well and leaves no size, while malformed JSON makes skip() fail and that error is
    // returned.
    r.seek(at);
    size.reset();
    return r.skip();
}

moriv::json::Read<Artifact> read_artifact(RecordReader& r) {
    static constexpr FieldSpec FIELDS[] = {
        {"os"}, {"arch"}, {"kind"}, {"url"}, {"sha256"}, {"minimum_os", false}, {"size", false}};
    Artifact out;
    MORIV_TRY(r.record({"Artifact", FIELDS}, [&](std::size_t f) -> Read<void> {
        switch (f) {
            case 0:
                return store(r.text(), out.os);
            case 1:
                return store(r.text(), out.arch);
            case 2: {
                auto name = r.named();
                if (!name)
                    return fail(name.error());
                // A name that is not listed becomes ArtifactKind::Other, so a release that adds a
                // new kind of package can still be read for its other artifacts.
                out.kind = artifact_kind_from_name(*name);
                return {};
            }
            case 3:
                return store(r.text(), out.url);
            case 4:
                return store(r.text(), out.sha256);
            case 5:
                return store(r.text_or_null(), out.minimum_os);
            default:
                return read_optional_size(r, out.size);
        }
    }));
    return out;
}

// Keeps only the rendered text of the reader's error, so callers that need its parts must take
// them before this point.
ManifestError json_error(const moriv::json::ReadError& e) {
    return manifest_error::Json{moriv::json::display(e)};
}

}  // namespace

moriv::json::Read<std::vector<EngineAsset>> read_engine_assets(RecordReader& r) {
    return read_list<EngineAsset>(r, [](RecordReader& rr) { return read_engine_asset(rr); });
}

// The checks run in a fixed order: the record, the end of the input, then the version. A manifest
// of version 2 gives a Version error only if it still fits the fields read here; if its layout
// differs, the caller gets a Json error instead.
Result<EngineManifest, ManifestError> engine_manifest_from_slice(std::string_view bytes) {
    static constexpr FieldSpec FIELDS[] = {{"manifest_version"}, {"engines"}};
    RecordReader r(bytes);
    EngineManifest out;
    auto read = r.record({"EngineManifest", FIELDS}, [&](std::size_t f) -> Read<void> {
        return f == 0 ? store(r.u32(), out.manifest_version)
                      : store(read_engine_assets(r), out.engines);
    });
    if (!read)
        return fail(json_error(read.error()));
    // Needed even after a good record, as finish() can still fail; the manifest is not returned
    // until it has passed.
    if (auto end = r.finish(); !end)
        return fail(json_error(end.error()));
    if (out.manifest_version != 1)
        return fail(ManifestError(manifest_error::Version{out.manifest_version}));
    return out;
}

// Checks in the same order as engine_manifest_from_slice, and accepts version 1 alone: 0 and 2
// both end as a Version error carrying the number read.
Result<ModelManifest, ManifestError> model_manifest_from_slice(std::string_view bytes) {
    static constexpr FieldSpec FIELDS[] = {{"manifest_version"}, {"models"}};
    RecordReader r(bytes);
    ModelManifest out;
    auto read = r.record({"ModelManifest", FIELDS}, [&](std::size_t f) -> Read<void> {
        return f == 0 ? store(r.u32(), out.manifest_version)
                      : store(read_list<ModelAsset>(
                                  r, [](RecordReader& rr) { return read_model_asset(rr); }),
                              out.models);
    });
    if (!read)
        return fail(json_error(read.error()));
    if (auto end = r.finish(); !end)
        return fail(json_error(end.error()));
    if (out.manifest_version != 1)
        return fail(ManifestError(manifest_error::Version{out.manifest_version}));
    return out;
}

// Unlike the two manifests above, this hands back the reader's own error and does not compare
// manifest_version; the number is returned as read, for the caller to judge.
Result<LatestRelease, moriv::json::ReadError> latest_release_from_slice(std::string_view bytes) {
    static constexpr FieldSpec FIELDS[] = {{"manifest_version"}, {"version"}, {"artifacts"}};
    RecordReader r(bytes);
    LatestRelease out;
    MORIV_TRY(r.record({"LatestRelease", FIELDS}, [&](std::size_t f) -> Read<void> {
        switch (f) {
            case 0:
                return store(r.u32(), out.manifest_version);
            case 1:
                return store(r.text(), out.version);
            default:
                return store(
                    read_list<Artifact>(r, [](RecordReader& rr) { return read_artifact(rr); }),
                    out.artifacts);
        }
    }));
    MORIV_TRY(r.finish());
    return out;
}

Result<Component, moriv::json::ReadError> component_from_slice(std::string_view bytes) {
    RecordReader r(bytes);
    auto c = read_component(r);
    if (!c)
        return fail(c.error());
    MORIV_TRY(r.finish());
    // Moves the component out of the read result, which is a local about to end, instead of
    // copying its strings and file list.
    return std::move(*c);
}

}  // namespace moriv::engine::manifest
