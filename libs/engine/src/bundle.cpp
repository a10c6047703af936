/*
 * Turns a folder holding an index, two signed manifests and the archives they describe into a
 * BundleSetup whose assets point at local files. prepare_bundle reads the index, then each
 * manifest with its signature, and gives up at the first of these that fails; after that, an
 * engine or model that does not check out is only set aside with its reason. The index merely
 * picks ids, while the sizes and digests that files are held to come from the manifests.
 * bundle_builds_for_machine then narrows a finished setup to the builds one machine can run.
 */
#include "moriv/engine/bundle.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <openssl/evp.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/text.h"
#include "moriv/engine/download.h"
#include "moriv/engine/install_error.h"
#include "moriv/engine/manifest/read.h"
#include "moriv/json/records.h"

namespace moriv::engine {

namespace fs = std::filesystem;

namespace download {

// Hashes in 64 KiB pieces, so memory use does not grow with the size of the archive. An empty file
// is no error: the loop ends at once and the result is the digest of zero bytes.
Result<std::string, IoError> sha256_file(const fs::path& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!in)
        return fail(io_error(std::error_code(errno, std::generic_category()),
                             "cannot open " + text::path_to_utf8(path)));
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr);
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in.get());
        if (n == 0)
            break;
        EVP_DigestUpdate(ctx.get(), buffer.data(), n);
    }
    // fread returns 0 at the end of the file and on a read error alike. Without this check the
    // digest of the part read so far would be returned as that of the whole file.
    if (std::ferror(in.get()))
        return fail(io_error(std::error_code(errno, std::generic_category()),
                             "cannot read " + text::path_to_utf8(path)));
    unsigned char digest[32] = {};
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx.get(), digest, &len);
    return hex_digest(digest);
}

}  // namespace download

namespace install {

namespace {

// 64 MiB, that is 67,108,864 bytes: the limit for the index, the manifests and the signatures,
// which are held in memory whole. Archives do not pass through here, since sha256_file streams
// them.
constexpr std::uint64_t FILE_LIMIT = 64 * 1024 * 1024;

// An errno of 0 is replaced by EINVAL, because an error_code of value 0 means success and would
// test as "no error" in whoever looks at it.
Failure<BundleError> io_failure(const files::ReadError& e) {
    const int err = e.errno_value != 0 ? e.errno_value : EINVAL;
    return fail(BundleError(bundle_error::Io{
        IoError{std::error_code(err, std::generic_category()), files::display(e)}}));
}

Result<std::string, BundleError> read_all(const fs::path& p) {
    auto bytes = files::read_file(p, FILE_LIMIT);
    if (!bytes)
        return io_failure(bytes.error());
    return std::move(*bytes);
}

// For the signature files, which the manifest functions take as text. The manifests themselves go
// through read_all untouched, because a signature holds for exact bytes.
Result<std::string, BundleError> read_text(const fs::path& p) {
    auto bytes = read_all(p);
    if (bytes && !text::is_valid_utf8(*bytes))
        return fail(
            BundleError(bundle_error::Io{io_other(text::path_to_utf8(p) + ": not UTF-8 text")}));
    return bytes;
}

}  // namespace

std::string fmt_bundle_error(const BundleError& e) {
    // One overload for each kind of error and no catch-all, so a new alternative in BundleError
    // does not compile until it is given a text here.
    struct Text {
        std::string operator()(const bundle_error::Io& io) const { return io.error.message; }

        std::string operator()(const bundle_error::Manifest& m) const {
            return manifest::display(m.error);
        }

        std::string operator()(const bundle_error::Index& i) const {
            return "bundle.json: " + i.message;
        }

        std::string operator()(const bundle_error::NotInManifest& n) const {
            return n.id + " is not in the signed manifest";
        }

        std::string operator()(const bundle_error::Mismatch& m) const {
            return m.id + " does not match the signed manifest";
        }
    };

    return std::visit(Text{}, e);
}

Result<BundleIndex, BundleError> bundle_index_from_str(std::string_view text) {
    // The callback receives a field's position in this list, so the order here and the switch
    // below must change together: 0 is channel, 1 katago_tag, 2 engines, and 3, model, lands in
    // default.
    static constexpr moriv::json::FieldSpec FIELDS[] = {
        {"channel"}, {"katago_tag"}, {"engines"}, {"model"}};
    moriv::json::RecordReader r(text);
    BundleIndex out;
    auto read = r.record({"BundleIndex", FIELDS}, [&](std::size_t f) -> moriv::json::Read<void> {
        switch (f) {
            case 0:
                return moriv::json::store(r.text(), out.channel);
            case 1:
                return moriv::json::store(r.text(), out.katago_tag);
            case 2:
                return r.list([&]() -> moriv::json::Read<void> {
                    return moriv::json::store(r.text(), out.engines.emplace_back());
                });
            default:
                return moriv::json::store(r.text(), out.model);
        }
    });
    if (read)
        read = r.finish();
    if (!read)
        return fail(BundleError(bundle_error::Index{moriv::json::display(read.error())}));
    return out;
}

Result<BundleIndex, BundleError> read_bundle_index(const fs::path& folder) {
    auto text = read_all(folder / "bundle.json");
    if (!text)
        return fail(std::move(text).error());
    return bundle_index_from_str(*text);
}

// Holds a file to the size and digest the caller took from a manifest, and returns its file URL
// only when both agree. `name` is not looked up anywhere; it only says in a Mismatch which item
// failed.
Result<std::string, BundleError> bundle_file_address(const fs::path& file,
                                                     std::string_view sha256,
                                                     std::uint64_t size,
                                                     std::string_view name) {
    std::error_code ec;
    const auto length = fs::file_size(file, ec);
    if (ec)
        return fail(
            BundleError(bundle_error::Io{io_error(ec, "cannot read " + text::path_to_utf8(file))}));
    // The length comes first because it needs no reading: an archive cut short is refused here
    // without being hashed.
    if (length != size)
        return fail(BundleError(bundle_error::Mismatch{std::string(name)}));
    auto digest = download::sha256_file(file);
    if (!digest)
        return fail(BundleError(bundle_error::Io{std::move(digest).error()}));
    if (!download::digest_matches(sha256, *digest))
        return fail(BundleError(bundle_error::Mismatch{std::string(name)}));
    // The URL is used later, perhaps from another working folder, so symbolic links and relative
    // parts are resolved now. canonical needs the file to exist, which the hashing above has just
    // shown.
    const fs::path canonical = fs::canonical(file, ec);
    if (ec)
        return fail(BundleError(
            bundle_error::Io{io_error(ec, "cannot resolve " + text::path_to_utf8(file))}));
    if (!canonical.is_absolute())
        return fail(BundleError(
            bundle_error::Index{text::path_to_utf8(canonical) + " is not an absolute path"}));
    return http::path_to_file_url(canonical);
}

// Takes the last folder of the address as the tag if it begins with "v" and contains "-moriv.".
// For "a/v1.2-moriv.3/b.zip", cutting at the last slash leaves "a/v1.2-moriv.3", and what follows
// the slash in that is "v1.2-moriv.3". With a single slash, all that stands before it is the
// candidate.
std::optional<std::string> release_tag_of_url(std::string_view address) {
    const auto last = address.rfind('/');
    if (last == std::string_view::npos)
        return std::nullopt;
    const std::string_view before = address.substr(0, last);
    const auto prev = before.rfind('/');
    const std::string_view candidate =
        prev == std::string_view::npos ? before : before.substr(prev + 1);
    if (candidate.empty() || candidate.front() != 'v' ||
        candidate.find("-moriv.") == std::string_view::npos)
        return std::nullopt;
    return std::string(candidate);
}

Result<BundleSetup, BundleError> prepare_bundle(const fs::path& folder,
                                                std::span<const manifest::PublicKey> keys) {
    auto index = read_bundle_index(folder);
    if (!index)
        return fail(std::move(index).error());
    auto engines_bytes = read_all(folder / "engines.json");
    if (!engines_bytes)
        return fail(std::move(engines_bytes).error());
    auto engines_sig = read_text(folder / "engines.json.sig");
    if (!engines_sig)
        return fail(std::move(engines_sig).error());
    // The signature is checked against the bytes as read from disk, so nothing may normalise or
    // re-encode them between read_all and this call.
    auto engines = manifest::signed_engine_manifest(*engines_bytes, *engines_sig, keys);
    if (!engines)
        return fail(BundleError(bundle_error::Manifest{std::move(engines).error()}));
    auto models_bytes = read_all(folder / "models.json");
    if (!models_bytes)
        return fail(std::move(models_bytes).error());
    auto models_sig = read_text(folder / "models.json.sig");
    if (!models_sig)
        return fail(std::move(models_sig).error());
    auto models = manifest::signed_model_manifest(*models_bytes, *models_sig, keys);
    if (!models)
        return fail(BundleError(bundle_error::Manifest{std::move(models).error()}));

    // From here on no failure ends the call. A damaged or unlisted item goes to set_aside with its
    // id and reason, and the others stay usable, so a caller can get a setup with no engines or no
    // model.
    BundleSetup setup;
    setup.folder = folder;
    setup.index = *index;
    for (const auto& id : index->engines) {
        const auto found = std::find_if(engines->engines.begin(), engines->engines.end(),
                                        [&](const auto& a) { return a.id == id; });
        if (found == engines->engines.end()) {
            setup.set_aside.emplace_back(id, bundle_error::NotInManifest{id});
            continue;
        }
        // The id becomes a file name; a hostile one must not reach outside engines/.
        if (!check_safe_name(id)) {
            setup.set_aside.emplace_back(id, bundle_error::Mismatch{id});
            continue;
        }
        // An engine's file name is built from its id, so the name check above must come before
        // this path is formed. A missing archive ends up as an Io error in set_aside.
        auto address =
            bundle_file_address(folder / "engines" / (id + ".zip"), found->sha256, found->size, id);
        if (!address) {
            setup.set_aside.emplace_back(id, std::move(address).error());
            continue;
        }
        // A copy, so that the parsed manifest keeps its own addresses: the tag search at the end
        // still reads them.
        auto copy = *found;
        copy.url = std::move(*address);
        setup.engines.push_back(std::move(copy));
    }
    if (auto m = manifest::model_by_id(*models, index->model); !m) {
        setup.set_aside.emplace_back(index->model, bundle_error::NotInManifest{index->model});
    } else {
        // Unlike an engine, a model is stored under the file name in its manifest address. A name
        // that fails the check becomes a Mismatch before any path is built from it.
        const std::string file = url_file_name(m->url);
        auto address =
            check_model_file_name(file)
                ? bundle_file_address(folder / "models" / file, m->sha256, m->size, m->id)
                : Result<std::string, BundleError>(
                      fail(BundleError(bundle_error::Mismatch{m->id})));
        if (!address) {
            setup.set_aside.emplace_back(m->id, std::move(address).error());
        } else {
            setup.model = *m;
            setup.model->url = std::move(*address);
        }
    }
    // The index's tag is only the fallback. The first engine in the manifest whose address carries
    // a release tag replaces it, whether or not that engine is in the bundle.
    setup.katago_tag = index->katago_tag;
    for (const auto& a : engines->engines)
        if (auto tag = release_tag_of_url(a.url)) {
            setup.katago_tag = std::move(*tag);
            break;
        }
    return setup;
}

// Keeps the order sorted_engines gives and drops what cannot run. The assets are copied out, so
// the result does not depend on `setup` staying alive; it is empty when nothing is runnable.
std::vector<manifest::EngineAsset> bundle_builds_for_machine(const BundleSetup& setup,
                                                             const Machine& machine) {
    std::vector<manifest::EngineAsset> out;
    for (const auto& c : resolve::sorted_engines(setup.engines, machine))
        if (c.runnable())
            out.push_back(*c.asset);
    return out;
}

}  // namespace install
}  // namespace moriv::engine
