/*
 * Checks how JSON text becomes engine, model and release catalogues, and how component and install
 * records are written back out. Small helpers wrap a fragment in a whole document, a reader runs
 * over it, and the result is compared with either the parsed value or the exact error text.
 * Records may come as objects or as arrays of their fields in order, so many cases exist in both
 * forms. The catalogue readers put "invalid manifest json: " in front of a parse error, while the
 * release, requirement and component readers hand back the bare one. Error columns are part of the
 * expectations, so changing a helper's text shifts them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/engine/install_record.h"
#include "moriv/engine/manifest/read.h"
#include "moriv/engine/manifest/write.h"

namespace moriv::engine::manifest {
namespace {

// One build in object form; `extra` goes in front of the closing brace.
std::string build(std::string_view extra = "", std::string_view without = "") {
    // The defaults cover the fields a build can't do without; optional ones such as build,
    // priority and notes come in through `extra`.
    std::string members[] = {
        R"("id":"b1")",     R"("version":"1.15.3")", R"("backend":"cuda")",
        R"("os":"linux")",  R"("arch":"x64")",       R"("url":"b1.zip")",
        R"("sha256":"ab")", R"("size":10)",          R"("executable":"katago")",
    };
    std::string out = "{";
    for (const std::string& m : members) {
        // The search runs over the member's whole text, value included, so `without` has to be
        // specific. Passing "size" with its quotes drops just the size member.
        if (!without.empty() && m.find(without) != std::string::npos)
            continue;
        if (out.size() > 1)
            out += ",";
        out += m;
    }
    // The comma is added unconditionally, so `extra` relies on at least one default member
    // standing before it.
    if (!extra.empty())
        out += std::string(",") + std::string(extra);
    return out + "}";
}

// Everything stays on one line so that columns can be counted. With a one-digit version, 33
// characters precede the first build; a default build() is 134 long and therefore closes at column
// 167.
std::string engines(std::string_view builds, std::string_view version = "1") {
    return R"({"manifest_version":)" + std::string(version) + R"(,"engines":[)" +
           std::string(builds) + "]}";
}

// Folds success and failure into one string, so a table row can expect "read" or an error message
// in the same column.
std::string outcome(const Result<EngineManifest, ManifestError>& r) {
    return r ? std::string("read") : display(r.error());
}

// The first build is an object with its optional fields filled in, the second an array that stops
// after its tenth element. Fields beyond the end of an array take their defaults, which is why b
// has no requirements and no notes. The unknown member "display" is skipped without an error.
TEST(EngineCatalogue, ReadsBothFormsWithDefaultsAndNestedRecords) {
    const std::string text = engines(
        build(R"("build":3,"recommended":true,"notes":"n","priority":-5,)"
              R"("requires":[{"kind":"avx2"},["nvidia","7.5","535"],)"
              R"({"min_version":"13.0","kind":"os_version"},{"kind":"tpu","cores":8}],)"
              R"("config":{"b":"2","a":"1"},"env":{"X":"y"},"display":"ignored",)"
              R"("components":[{"id":"c","name":"cuDNN","url":"c.zip","sha256":"cd","size":5,)"
              R"("license":["L","https://l"],"files":[["lib.so","lib.so","ef"]]}])") +
        R"(,["b2","1.15.3",0,{"eigen":null},"linux","x64","b2.zip","00",0,"katago"])");
    auto r = engine_manifest_from_slice(text);
    ASSERT_TRUE(r) << display(r.error());
    ASSERT_EQ(r->engines.size(), 2u);
    const EngineAsset& a = r->engines[0];
    EXPECT_EQ(a.build, 3u);
    EXPECT_EQ(a.backend, BuildBackend::Cuda);
    EXPECT_TRUE(a.recommended);
    EXPECT_EQ(a.priority, -5);
    // Requirements keep their order in the list. The os_version entry names its kind last, and the
    // tpu entry shows that an unfamiliar kind becomes Unknown and loses its other members rather
    // than making the whole catalogue unreadable.
    EXPECT_EQ(a.requires_,
              (std::vector<Requirement>{requirement::Avx2{}, requirement::Nvidia{"7.5", "535"},
                                        requirement::OsVersion{"13.0"}, requirement::Unknown{}}));
    EXPECT_EQ(a.config, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    ASSERT_EQ(a.components.size(), 1u);
    EXPECT_EQ(a.components[0].license, (License{"L", "https://l"}));
    EXPECT_EQ(a.components[0].files, (std::vector<ComponentFile>{{"lib.so", "lib.so", "ef"}}));
    const EngineAsset& b = r->engines[1];
    EXPECT_EQ(b.backend, BuildBackend::Eigen);
    EXPECT_FALSE(b.recommended);
    EXPECT_TRUE(b.requires_.empty());
    EXPECT_TRUE(b.notes.empty());
    // An empty list of engines is a valid catalogue, not an error.
    EXPECT_TRUE(engine_manifest_from_slice(engines(""))->engines.empty());
}

// The whole text is parsed before the version is judged, so a version 2 catalogue that also lacks
// sha256 reports the lacking field. When several required fields are absent, the error names the
// one that comes first in the record's own order: {"version":"1"} is reported for `id`, not for
// `url`.
TEST(EngineCatalogue, RefusalsCarryTheFirstErrorOrTheVersion) {
    struct Case {
        const char* name;
        std::string text;
        const char* outcome;
    };

    // An absent field is reported at the object's closing brace: dropping sha256 and its comma
    // takes 14 characters off, so 167 becomes 153. A repeated key is reported at the end of the
    // key itself: 33 + 133 characters, a comma and the five of "url" give 172. For a short array
    // the length is the position of the first required field not found: ["b","1"] reports 3, not
    // 2, because build at position 2 has a default and backend at position 3 has none. Numbers are
    // checked for range as well as kind: 2147483648 is one more than an i32 holds.
    const Case cases[] = {
        {"version_2", engines(build(), "2"), "unsupported manifest version 2"},
        {"version_2_and_malformed", engines(build("", "sha256"), "2"),
         "invalid manifest json: missing field `sha256` at line 1 column 153"},
        {"no_keys", "{}",
         "invalid manifest json: missing field `manifest_version` at line 1 column 2"},
        {"scalar", "7",
         "invalid manifest json: invalid type: integer `7`, expected struct EngineManifest at "
         "line 1 column 1"},
        {"short_array", "[1]",
         "invalid manifest json: invalid length 1, expected struct EngineManifest with 2 "
         "elements at line 1 column 3"},
        {"no_id_nor_url", engines(R"({"version":"1"})"),
         "invalid manifest json: missing field `id` at line 1 column 48"},
        {"second_url", engines(build(R"("url":"b1.zip")")),
         "invalid manifest json: duplicate field `url` at line 1 column 172"},
        {"two_element_build", engines(R"(["b","1"])"),
         "invalid manifest json: invalid length 3, expected struct EngineAsset with 17 "
         "elements at line 1 column 42"},
        {"eighteen_elements",
         engines(R"(["b","1",0,"cuda","linux","x64","u","s",1,"k",false,"",[],0,{},{},[],7])"),
         "invalid manifest json: trailing characters at line 1 column 103"},
        {"build_fraction", engines(build(R"("build":3.0)")),
         "invalid manifest json: invalid type: floating point `3.0`, expected u32 at line 1 "
         "column 178"},
        {"build_text", engines(build(R"("build":"3")")),
         "invalid manifest json: invalid type: string \"3\", expected u32 at line 1 column 178"},
        {"build_null", engines(build(R"("build":null)")),
         "invalid manifest json: invalid type: null, expected u32 at line 1 column 179"},
        {"priority_out_of_range", engines(build(R"("priority":2147483648)")),
         "invalid manifest json: invalid value: integer `2147483648`, expected i32 at line 1 "
         "column 188"},
        {"negative_size", engines(build(R"("size":-1)", R"("size")")),
         "invalid manifest json: invalid value: integer `-1`, expected u64 at line 1 column 166"},
        {"zero_size", engines(build(R"("size":0)", R"("size")")), "read"},
        {"negative_priority", engines(build(R"("priority":-5)")), "read"},
        {"notes_null", engines(build(R"("notes":null)")),
         "invalid manifest json: invalid type: null, expected a string at line 1 column 179"},
        {"requires_null", engines(build(R"("requires":null)")),
         "invalid manifest json: invalid type: null, expected a sequence at line 1 column 182"},
        {"config_number", engines(build(R"("config":{"a":1})")),
         "invalid manifest json: invalid type: integer `1`, expected a string at line 1 column "
         "182"},
        {"config_array", engines(build(R"("config":[])")),
         "invalid manifest json: invalid type: sequence, expected a map at line 1 column 176"},
        {"recommended_one", engines(build(R"("recommended":1)")),
         "invalid manifest json: invalid type: integer `1`, expected a boolean at line 1 column "
         "182"},
        {"components_null", engines(build(R"("components":null)")),
         "invalid manifest json: invalid type: null, expected a sequence at line 1 column 184"},
        {"component_without_size_and_license",
         engines(
             build(R"("components":[{"id":"c","name":"n","url":"u","sha256":"s","files":[]}])")),
         "invalid manifest json: missing field `size` at line 1 column 236"},
        {"component_of_six", engines(build(R"("components":[["c","n","u","s",1,["L","l"]]])")),
         "invalid manifest json: invalid length 6, expected struct Component with 7 elements at "
         "line 1 column 210"},
        {"license_null", engines(build(R"("components":[["c","n","u","s",1,null,[]]])")),
         "invalid manifest json: invalid type: null, expected struct License at line 1 column "
         "204"},
        {"license_without_url",
         engines(build(R"("components":[["c","n","u","s",1,{"name":"L","x":1},[]]])")),
         "invalid manifest json: missing field `url` at line 1 column 218"},
        {"install_as_twice",
         engines(build(R"("components":[["c","n","u","s",1,["L","l"],)"
                       R"([{"path":"p","install_as":"a","install_as":"a","sha256":"s"}]]])")),
         "invalid manifest json: duplicate field `install_as` at line 1 column 252"},
    };
    for (const Case& c : cases) {
        // Names the failing row in the output, since the comparison itself would show just two
        // long messages.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome(engine_manifest_from_slice(c.text)), c.outcome);
    }
}

// Reads one requirement on its own, so columns count from the start of `text`. The call to
// finish() makes anything left over after the requirement an error too.
Result<Requirement, moriv::json::ReadError> requirement_of(std::string_view text) {
    moriv::json::RecordReader r(text);
    auto req = read_requirement(r);
    if (!req)
        return fail(req.error());
    MORIV_TRY(r.finish());
    return std::move(*req);
}

// An object may name its kind after its other members, so those can't be interpreted until the
// kind is known. Errors in them surface once the object has ended: the number 7.5 in nvidia_number
// ends at column 45 but is reported at 63, the closing brace, and field_twice is reported at 57,
// also the brace. A fault in the kind itself is reported on the spot, so kind_twice stops at
// column 21, right after the second key.
TEST(Requirements, KindsFieldsAndTheirRefusals) {
    struct Case {
        const char* name;
        const char* text;
        // Empty means the text has to be refused, and then `error` holds the exact message;
        // otherwise `error` goes unused.
        std::optional<Requirement> read;
        const char* error;
    };

    const requirement::Nvidia nvidia{"7.5", "535"};
    // In array form the kind comes first and isn't counted in the reported length:
    // ["nvidia","7.5"] is length 1, with two fields expected. An empty target list is readable
    // here, although requirement_met later refuses it for the machine tried.
    const Case cases[] = {
        {"avx2", R"({"kind":"avx2"})", requirement::Avx2{}, ""},
        {"avx2_after_other", R"({"note":1,"kind":"avx2"})", requirement::Avx2{}, ""},
        {"avx2_array", R"(["avx2"])", requirement::Avx2{}, ""},
        {"avx2_extra", R"(["avx2",true])", std::nullopt,
         "invalid length 1, expected 0 elements in sequence at line 1 column 13"},
        {"nvidia_kind_last",
         R"({"min_driver":"535","min_compute_capability":"7.5","kind":"nvidia"})", nvidia, ""},
        {"nvidia_array", R"(["nvidia","7.5","535"])", nvidia, ""},
        {"nvidia_number", R"({"kind":"nvidia","min_compute_capability":7.5,"min_driver":"1"})",
         std::nullopt, "invalid type: floating point `7.5`, expected a string at line 1 column 63"},
        {"nvidia_without_driver", R"({"kind":"nvidia","min_compute_capability":"7.5"})",
         std::nullopt, "missing field `min_driver` at line 1 column 48"},
        {"nvidia_without_both", R"({"kind":"nvidia"})", std::nullopt,
         "missing field `min_compute_capability` at line 1 column 17"},
        {"nvidia_short", R"(["nvidia","7.5"])", std::nullopt,
         "invalid length 1, expected struct variant Requirement::Nvidia with 2 elements at line "
         "1 column 16"},
        {"nvidia_long", R"(["nvidia","7.5","1","2"])", std::nullopt,
         "invalid length 3, expected 2 elements in sequence at line 1 column 24"},
        {"unknown_kind", R"({"kind":"tpu","cores":8})", requirement::Unknown{}, ""},
        {"kind_number", R"({"kind":3})", std::nullopt,
         "invalid type: integer `3`, expected variant identifier at line 1 column 9"},
        {"kind_twice", R"({"kind":"avx2","kind":"avx2"})", std::nullopt,
         "duplicate field `kind` at line 1 column 21"},
        {"empty_object", "{}", std::nullopt, "missing field `kind` at line 1 column 2"},
        {"empty_array", "[]", std::nullopt, "missing field `kind` at line 1 column 2"},
        {"bare_string", R"("avx2")", std::nullopt,
         "invalid type: string \"avx2\", expected internally tagged enum Requirement at line 1 "
         "column 6"},
        {"amd_empty", R"({"kind":"amd_gpu","gfx_targets":[]})", requirement::AmdGpu{}, ""},
        {"amd_string", R"({"kind":"amd_gpu","gfx_targets":"gfx1100"})", std::nullopt,
         "invalid type: string \"gfx1100\", expected a sequence at line 1 column 42"},
        {"field_twice", R"({"kind":"os_version","min_version":"1","min_version":"2"})",
         std::nullopt, "duplicate field `min_version` at line 1 column 57"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = requirement_of(c.text);
        if (c.read) {
            // ASSERT and not EXPECT, because the next line dereferences the result.
            ASSERT_TRUE(r) << moriv::json::display(r.error());
            EXPECT_EQ(*r, *c.read);
        } else {
            ASSERT_FALSE(r);
            EXPECT_EQ(moriv::json::display(r.error()), c.error);
        }
    }
}

TEST(Requirements, HeldBackMembersCountTowardsTheNestingLimit) {
    // The requirement sits at level 5 (document, engines, build, requires, requirement).
    auto deep = [](std::size_t inside) {
        return engines(build(R"("requires":[{"kind":"avx2","x":)" + std::string(inside, '[') +
                             std::string(inside, ']') + "}]"));
    };
    // Five levels around the member plus 122 brackets make 127, which still reads; one more makes
    // 128 and is refused. Skipping an unknown member therefore counts from the document's
    // outermost level, not afresh from the requirement.
    EXPECT_EQ(outcome(engine_manifest_from_slice(deep(122))), "read");
    EXPECT_NE(outcome(engine_manifest_from_slice(deep(123))).find("recursion limit exceeded"),
              std::string::npos);
}

// An unfamiliar name, an empty one or one in another case becomes Unknown, so a catalogue with a
// new backend stays readable. A value of the wrong shape is an error instead: the object form
// takes exactly one key, and its value has to be null.
TEST(Backends, NamesReadAsTheirCaseOrUnknown) {
    struct Case {
        const char* text;
        // Empty means the text is refused, which differs from being read as Unknown.
        std::optional<BuildBackend> read;
    };

    const Case cases[] = {
        {R"("cuda")", BuildBackend::Cuda},
        {R"({"cuda":null})", BuildBackend::Cuda},
        {R"("eigenavx2")", BuildBackend::Eigenavx2},
        {R"("CUDA")", BuildBackend::Unknown},
        {R"("")", BuildBackend::Unknown},
        {R"("vulkan")", BuildBackend::Unknown},
        {R"({"cuda":1})", std::nullopt},
        {R"({"cuda":null,"rocm":null})", std::nullopt},
        {"5", std::nullopt},
        {"null", std::nullopt},
        {"[]", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        moriv::json::RecordReader r(c.text);
        auto b = read_backend(r);
        ASSERT_EQ(b.has_value(), c.read.has_value());
        if (b) {
            EXPECT_EQ(*b, *c.read);
        }
    }
    // Goes through the enumerators by number, so it relies on them being contiguous and on Unknown
    // being the last; one placed after Unknown would not be checked. Unknown takes part as well,
    // so its own name has to read back as Unknown.
    for (int i = 0; i <= static_cast<int>(BuildBackend::Unknown); ++i) {
        const auto b = static_cast<BuildBackend>(i);
        EXPECT_EQ(backend_from_name(backend_name(b)), b);
    }
}

// Counterpart of engines() for models. With a one-digit version, 32 characters come before the
// first model, one fewer than there.
std::string models(std::string_view list, std::string_view version = "1") {
    return R"({"manifest_version":)" + std::string(version) + R"(,"models":[)" + std::string(list) +
           "]}";
}

// Covers reading, choosing and refusing in one go. The blanks and line ends after the document are
// accepted, while the later " x" is refused at column 36, where the x stands.
TEST(ModelCatalogue, ReadsRecommendsAndRefuses) {
    auto r = model_manifest_from_slice(
        models(
            R"({"id":"a","upload_time":"2024-01-02","url":"a.bin.gz","sha256":"s","size":0,)"
            R"("elo":3500,"elo_margin":null,"min_engine_version":null,"name":"x"},)"
            R"(["b","2024-02-03",true,"b.bin.gz","t",9],)"
            R"({"id":"c","upload_time":"t","recommended":true,"url":"u","sha256":"s","size":1})") +
        " \t\r\n");
    ASSERT_TRUE(r) << display(r.error());
    ASSERT_EQ(r->models.size(), 3u);
    // The text says 3500 without a fraction, and an integer is accepted for this floating-point
    // field. The reverse isn't true: integer fields refuse 3.0 in the engine catalogue.
    EXPECT_EQ(r->models[0].elo, 3500.0);
    EXPECT_FALSE(r->models[0].elo_margin.has_value());
    EXPECT_FALSE(r->models[0].min_engine_version.has_value());
    // Both b and c are marked, and the first marked one wins.
    EXPECT_EQ(recommended_model(*r)->id, "b");
    EXPECT_EQ(model_by_id(*r, "c")->url, "u");
    // Ids are compared with case, so "C" doesn't find "c".
    EXPECT_FALSE(model_by_id(*r, "C").has_value());
    // With no model marked, the first in the list is chosen. Both entries start as copies of the
    // same model, so the second gets another id to tell which one was picked; an empty list gives
    // no model.
    ModelManifest none_marked{1, {r->models[0], r->models[0]}};
    none_marked.models[1].id = "second";
    EXPECT_EQ(recommended_model(none_marked)->id, "a");
    EXPECT_FALSE(recommended_model(ModelManifest{}).has_value());

    struct Case {
        const char* name;
        std::string text;
        const char* outcome;
    };

    // In notes_null the first null, ending at column 61, passes because its field is optional; the
    // second ends at 66 and is refused, since notes may be left out but not null. The array
    // ["a","t"] reports length 3 because the third field, recommended, has a default and the
    // fourth, url, doesn't.
    const Case cases[] = {
        {"version_2", models("", "2"), "unsupported manifest version 2"},
        {"version_2_without_url",
         models(R"({"id":"a","upload_time":"t","sha256":"s","size":1})", "2"),
         "invalid manifest json: missing field `url` at line 1 column 82"},
        {"no_id_nor_url", models(R"({"upload_time":"t","sha256":"s","size":1})"),
         "invalid manifest json: missing field `id` at line 1 column 73"},
        {"notes_null", models(R"(["a","t",false,"u","s",1,null,null])"),
         "invalid manifest json: invalid type: null, expected a string at line 1 column 66"},
        {"size_negative", models(R"(["a","t",false,"u","s",-1])"),
         "invalid manifest json: invalid value: integer `-1`, expected u64 at line 1 column 57"},
        {"size_text", models(R"(["a","t",false,"u","s","1"])"),
         "invalid manifest json: invalid type: string \"1\", expected u64 at line 1 column 58"},
        {"second_sha", models(R"({"id":"a","sha256":"s","sha256":"s"})"),
         "invalid manifest json: duplicate field `sha256` at line 1 column 63"},
        {"two_elements", models(R"(["a","t"])"),
         "invalid manifest json: invalid length 3, expected struct ModelAsset with 10 elements "
         "at line 1 column 41"},
        {"text_after", models("") + " x",
         "invalid manifest json: trailing characters at line 1 column 36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = model_manifest_from_slice(c.text);
        EXPECT_EQ(m ? std::string("read") : display(m.error()), c.outcome);
    }
}

// Unlike the two catalogues, the release reader accepts manifest version 2 and leaves the number
// to its caller. Artifact kinds are matched with case, so "DMG" is as unfamiliar as "flatpak";
// both become Other and leave the rest of the release readable.
TEST(ReleaseManifest, KindsByNameAndTheArtifactsRules) {
    auto r = latest_release_from_slice(
        R"({"manifest_version":2,"version":"1.2.0","artifacts":[)"
        R"({"os":"linux","arch":"x64","kind":"appimage","url":"a","sha256":"s","minimum_os":null},)"
        R"(["macos","universal",{"dmg":null},"b","t","13.0"],)"
        R"(["windows","x64","DMG","c","u"],["linux","x64","flatpak","d","v"]]})");
    ASSERT_TRUE(r) << moriv::json::display(r.error());
    EXPECT_EQ(r->manifest_version, 2u);
    ASSERT_EQ(r->artifacts.size(), 4u);
    EXPECT_EQ(r->artifacts[0].kind, ArtifactKind::Appimage);
    EXPECT_FALSE(r->artifacts[0].minimum_os.has_value());
    EXPECT_EQ(r->artifacts[1].kind, ArtifactKind::Dmg);
    EXPECT_EQ(r->artifacts[1].minimum_os, "13.0");
    EXPECT_EQ(r->artifacts[2].kind, ArtifactKind::Other);
    EXPECT_EQ(r->artifacts[3].kind, ArtifactKind::Other);

    struct Case {
        const char* name;
        const char* artifact;
        const char* error;
    };

    // The text before the artifact is 49 characters long. A null kind is refused at its first
    // letter, 49 + 16 = 65, whereas an array cut short is refused at its closing bracket, 49 + 19
    // = 68. Four elements are too few since sha256 is the fifth; the two after it, minimum_os and
    // size, may be left out.
    const Case cases[] = {
        {"null_kind", R"(["linux","x64",null,"u","s"])", "expected value at line 1 column 65"},
        {"without_sha", R"({"os":"l","arch":"a","kind":"dmg","url":"u"})",
         "missing field `sha256` at line 1 column 93"},
        {"without_arch_and_url", R"({"os":"l","kind":"dmg","sha256":"s"})",
         "missing field `arch` at line 1 column 85"},
        {"four_elements", R"(["l","a","dmg","u"])",
         "invalid length 4, expected struct Artifact with 7 elements at line 1 column 68"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bad = latest_release_from_slice(
            std::string(R"({"manifest_version":1,"version":"1","artifacts":[)") + c.artifact +
            "]}");
        ASSERT_FALSE(bad);
        EXPECT_EQ(moriv::json::display(bad.error()), c.error);
    }
}

// A size only tightens the download's cap: one that is no whole number of bytes reads as none
// named, in either form of the artifact, and the release stays readable; broken JSON does not.
TEST(ReleaseManifest, AnArtifactSizeOfAnotherKindReadsAsNoneNamed) {
    // Wraps one artifact in an otherwise valid release, so a refusal can come from the artifact
    // alone.
    const auto release = [](const std::string& artifact) {
        return latest_release_from_slice(
            R"({"manifest_version":1,"version":"1.2.0","artifacts":[)" + artifact + "]}");
    };
    // 18446744073709551616 is 2 to the power of 64, one more than a 64-bit unsigned number can
    // hold. The nested object makes sure that a value of another kind is skipped to its end,
    // brackets and all, before reading goes on.
    for (const std::string_view size : {R"("12")", "1.5", "-3", "true", "null", "{}", "[1]",
                                        "18446744073709551616", R"({"bytes":[1,{"deep":2}]})"}) {
        SCOPED_TRACE(size);
        for (const std::string& artifact :
             {R"({"os":"linux","arch":"x64","kind":"tarball","url":"a","sha256":"s","size":)" +
                  std::string(size) + "}",
              R"(["linux","x64","tarball","a","s",null,)" + std::string(size) + "]"}) {
            auto r = release(artifact);
            ASSERT_TRUE(r) << moriv::json::display(r.error());
            ASSERT_EQ(r->artifacts.size(), 1u);
            // No size at all, which is different from a size of zero. Checking sha256 next to it
            // shows that its neighbour survived.
            EXPECT_EQ(r->artifacts[0].size, std::nullopt);
            EXPECT_EQ(r->artifacts[0].sha256, "s");
        }
    }
    auto sized = release(R"(["linux","x64","tarball","a","s",null,42])");
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->artifacts[0].size, 42u);
    // Leniency ends where the JSON itself breaks: `tru` is no value and `[1,` never closes, so the
    // reader couldn't tell where the next member starts.
    EXPECT_FALSE(release(R"(["linux","x64","tarball","a","s",null,tru])"));
    EXPECT_FALSE(release(R"({"os":"linux","arch":"x64","kind":"tarball","url":"a","sha256":"s",)"
                         R"("size":[1,})"));
}

// The quotes in the name force escaping on the way out, and two files are the least that can show
// a change of order.
Component sample_component() {
    return {"cudnn",
            "cuDNN \"9\"",
            "https://x/c.zip",
            "ab",
            12,
            {"Licence", "https://l"},
            {{"lib/a.so", "a.so", "01"}, {"lib/b.so", "b.so", "02"}}};
}

// Pins the layout to the byte: members in a fixed order, two blanks per level and no line end
// after the last brace. The same text is then read back, so writer and reader have to agree.
TEST(ComponentRecord, WritesReadsBackAndComparesByPosition) {
    moriv::json::Writer w(moriv::json::Writer::Style::Indented);
    serialize_component(sample_component(), w);
    EXPECT_EQ(w.text(), R"({
  "id": "cudnn",
  "name": "cuDNN \"9\"",
  "url": "https://x/c.zip",
  "sha256": "ab",
  "size": 12,
  "license": {
    "name": "Licence",
    "url": "https://l"
  },
  "files": [
    {
      "path": "lib/a.so",
      "install_as": "a.so",
      "sha256": "01"
    },
    {
      "path": "lib/b.so",
      "install_as": "b.so",
      "sha256": "02"
    }
  ]
})");
    // A line end after the record is accepted, as in a file saved with one; a second value after
    // it is not.
    auto back = component_from_slice(w.text() + "\n");
    ASSERT_TRUE(back) << moriv::json::display(back.error());
    EXPECT_EQ(*back, sample_component());
    EXPECT_FALSE(component_from_slice(w.text() + "{}"));

    Component empty = sample_component();
    empty.files.clear();
    moriv::json::Writer e(moriv::json::Writer::Style::Indented);
    serialize_component(empty, e);
    // An empty list is written on one line even in the indented style, and still as a member,
    // because leaving `files` out would make the record unreadable.
    EXPECT_NE(e.text().find(R"("files": [])"), std::string::npos);
    EXPECT_EQ(*component_from_slice(e.text()), empty);

    // The comparison goes position by position, so the same files in another order count as
    // different.
    auto swapped = sample_component().files;
    std::swap(swapped[0], swapped[1]);
    EXPECT_FALSE(component_files_eq(sample_component().files, swapped));
    // Hashes are compared as text: "0A" and "0a" differ although they spell the same byte.
    auto upper = sample_component().files;
    upper[0].sha256 = "0A";
    auto lower = upper;
    lower[0].sha256 = "0a";
    EXPECT_FALSE(component_files_eq(upper, lower));
    EXPECT_TRUE(component_files_eq(upper, upper));

    const char* without_license =
        R"({"id":"c","name":"n","url":"u","sha256":"s","size":1,"files":[]})";
    EXPECT_EQ(moriv::json::display(component_from_slice(without_license).error()),
              "missing field `license` at line 1 column 64");
    // 1.5e6 equals the whole number 1,500,000, but the exponent makes it a floating-point value,
    // and a component's size has to be an integer. An artifact's size would merely be read as
    // none.
    const char* exponent_size =
        R"({"id":"c","name":"n","url":"u","sha256":"s","size":1.5e6,"license":["a","b"],"files":[]})";
    EXPECT_FALSE(component_from_slice(exponent_size));
}

}  // namespace
}  // namespace moriv::engine::manifest

namespace moriv::engine::install {
namespace {

using manifest::BuildBackend;

// Compares the complete text, so a renamed, moved or added member shows up at once. Values at
// their defaults are written too: build 0, verified false and the empty env all appear.
TEST(InstallRecords, EngineRecordMatchesItsGoldenBytes) {
    InstalledEngine e;
    e.id = "b1";
    // A quote and a line end have to be escaped in the output, while é goes out as it is in UTF-8.
    e.version = "1.15 \"q\"\n é";
    e.build = 0;
    e.priority = -3;
    e.backend = BuildBackend::Unknown;
    // An Unknown requirement keeps nothing but its kind. One read from a catalogue as
    // {"kind":"tpu","cores":8} would therefore be recorded as {"kind":"unknown"}.
    e.requires_ = {manifest::requirement::Nvidia{"7.5", "535"},
                   manifest::requirement::AmdGpu{{"gfx1100", "gfx1101"}},
                   manifest::requirement::Unknown{}};
    e.executable = "/data/engines/b1/katago";
    e.installed_at = 1700000000;
    e.config = {{"b", "2"}, {"B", "1"}, {"a", "\x01"}};
    e.components = {"cudnn"};
    moriv::json::Writer w(moriv::json::Writer::Style::Indented);
    ASSERT_TRUE(serialize_installed_engine(e, w));
    EXPECT_EQ(w.text(), R"({
  "id": "b1",
  "version": "1.15 \"q\"\n é",
  "build": 0,
  "priority": -3,
  "backend": "unknown",
  "requires": [
    {
      "kind": "nvidia",
      "min_compute_capability": "7.5",
      "min_driver": "535"
    },
    {
      "kind": "amd_gpu",
      "gfx_targets": [
        "gfx1100",
        "gfx1101"
      ]
    },
    {
      "kind": "unknown"
    }
  ],
  "executable": "/data/engines/b1/katago",
  "installed_at": 1700000000,
  "verified": false,
  "config": {
    "B": "1",
    "a": "\u0001",
    "b": "2"
  },
  "env": {},
  "components": [
    "cudnn"
  ]
})");

    // Empty lists stay on one line, with a comma after requires and none after components, the
    // last member.
    InstalledEngine bare;
    bare.id = "x";
    bare.backend = BuildBackend::Eigen;
    moriv::json::Writer b(moriv::json::Writer::Style::Indented);
    ASSERT_TRUE(serialize_installed_engine(bare, b));
    EXPECT_NE(b.text().find("\"requires\": [],\n"), std::string::npos);
    EXPECT_NE(b.text().find("\"components\": []\n}"), std::string::npos);
    EXPECT_EQ(b.text().back(), '}');
}

// Serializing an install record can fail because JSON text has to be valid UTF-8 while a path on
// Linux may hold nearly any bytes. That is why the result is checked before the text is looked at.
TEST(InstallRecords, ModelRecordAndPathsThatAreNotText) {
    InstalledModel m{"kata1-b18", "/data/models/kata1-b18.bin.gz", 5, "ff"};
    moriv::json::Writer w(moriv::json::Writer::Style::Indented);
    ASSERT_TRUE(serialize_installed_model(m, w));
    EXPECT_EQ(w.text(), R"({
  "id": "kata1-b18",
  "file": "/data/models/kata1-b18.bin.gz",
  "installed_at": 5,
  "sha256": "ff"
})");

    // The byte 0xFF never occurs in valid UTF-8, so this path has no faithful text form; the
    // writer reports an error instead of storing a path that would lead elsewhere.
    m.file = std::filesystem::path(std::string("/data/\xff.bin"));
    moriv::json::Writer bad(moriv::json::Writer::Style::Indented);
    auto r = serialize_installed_model(m, bad);
    ASSERT_FALSE(r);
    EXPECT_EQ(display(r.error()), "path contains invalid UTF-8 characters");
    // The engine's executable follows the same rule as the model's file.
    InstalledEngine e;
    e.executable = m.file;
    moriv::json::Writer bad_engine(moriv::json::Writer::Style::Indented);
    EXPECT_FALSE(serialize_installed_engine(e, bad_engine));
}

TEST(InstallRecords, ClockBeforeTheEpochReadsAsZero) {
    using std::chrono::system_clock;
    const auto epoch = system_clock::time_point{};
    // One year before the epoch would be a negative count; it is clamped to zero.
    EXPECT_EQ(unix_seconds(epoch - std::chrono::hours(24 * 365)), 0u);
    // Part seconds are cut off, not rounded: 1999 milliseconds give 1.
    EXPECT_EQ(unix_seconds(epoch + std::chrono::milliseconds(1999)), 1u);
    // A lower bound in the past suffices, since the clock's actual value can't be known; it would
    // catch a wrong unit such as minutes.
    EXPECT_GT(unix_now(), 1'600'000'000u);
}

}  // namespace
}  // namespace moriv::engine::install
