#pragma once
// The signed catalogues of the download server: fetched, accepted only when a trusted release
// key verifies the detached signature (before a byte of them is read), parsed, and every
// download address made absolute against the catalogue's own. The model catalogue that was
// accepted last is kept as models.json in the data directory.
//
// Thread contract: a CatalogSource does not change after it is made and may be shared by
// several threads; the fetches block their caller (run them on the blocking pool) and may run
// side by side on one source.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/http.h"
#include "moriv/engine/install_error.h"
#include "moriv/engine/manifest/records.h"
#include "moriv/engine/manifest/signature.h"

namespace moriv::engine::install {

// Where catalogues come from, and the client the install job downloads through.
struct CatalogSource {
    std::filesystem::path data_dir;
    std::string engine_manifest_url;
    std::string model_manifest_url;
    std::vector<manifest::PublicKey> keys;
    std::shared_ptr<http::Client> client;

    // keys: the built-in release key (none in a build without one: every catalogue fails its
    // signature); a new client whose proxy options come from `proxy`.
    static CatalogSource make(std::filesystem::path data_dir,
                              std::string engine_manifest_url,
                              std::string model_manifest_url,
                              http::ProxySetup proxy = {});
};

// The server's address without a final "/": the MORIV_DOWNLOAD_SERVER environment variable
// when it is an https address or a plain http one to a loopback host, else the build's
// setting of that name; none when neither gives one.
std::optional<std::string> download_server();
// True for "https://…", and for "http://" followed by 127.x.x.x, [::1] or localhost and a
// port.
bool acceptable_server(std::string_view address);
// "<server>/katago/stable.json" (channel "stable") or ".../beta.json", and the models'.
std::string engine_catalog_url(std::string_view server, std::string_view channel);
std::string model_catalog_url(std::string_view server);

// The most a catalogue, signature or release feed answer may hold; the real ones are a few
// KiB, and a server that sends without end must not fill the memory.
inline constexpr std::size_t ANSWER_LIMIT = 4 * 1024 * 1024;

// One GET; any status outside 200–299 is Http "<code> <phrase> for <address>"; a body past
// ANSWER_LIMIT is TooLarge, the transfer dropped there.
Result<std::string, InstallError> fetch_bytes(const CatalogSource& source,
                                              const std::string& address);
// The body and then "<address>.sig", the body returned only when a key verifies it.
Result<std::string, InstallError> fetch_signed(const CatalogSource& source,
                                               const std::string& address);
// Verified, read, and every build's and component's address resolved.
Result<manifest::EngineManifest, InstallError> fetch_engine_manifest(const CatalogSource& source);
// Verified and read; the bytes kept as models.json (a failure to keep them is only logged);
// every model's address resolved.
Result<manifest::ModelManifest, InstallError> fetch_model_manifest(const CatalogSource& source);

// Where fetch_catalogs hands each result, the moment its own fetch completes (on the thread
// that fetched it; the two may come in either order, never at the same time).
class CatalogSink {
public:
    virtual ~CatalogSink() = default;
    virtual void engines(Result<manifest::EngineManifest, InstallError> r) = 0;
    virtual void models(Result<manifest::ModelManifest, InstallError> r) = 0;
};

// The wanted catalogues fetched side by side; returns when both have been handed over. A
// catalogue not wanted is not fetched and nothing is said of it.
void fetch_catalogs(const CatalogSource& source,
                    bool want_engines,
                    bool want_models,
                    CatalogSink& sink);

// Every build's url, then each of its components' urls, resolved against `base`.
Result<void, manifest::ManifestError> resolve_engine_urls(manifest::EngineManifest& m,
                                                          std::string_view base);

}  // namespace moriv::engine::install
