/*
 * Finds the server to download from and fetches the engine and model catalogues from it. Both take
 * the same path: the body and its ".sig" file are fetched under a size limit, the signature is
 * verified over the raw bytes, and only then is the catalogue parsed and its relative addresses
 * resolved against its own URL. fetch_catalogs runs the two side by side and hands each result to
 * the sink as it arrives. An accepted model catalogue is also kept in the data folder.
 */
#include "moriv/engine/catalog.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/manifest/read.h"
#include "moriv/engine/resolve.h"

#ifndef MORIV_DOWNLOAD_SERVER
#define MORIV_DOWNLOAD_SERVER ""
#endif

namespace moriv::engine::install {

namespace {

constexpr std::string_view LOG_TARGET = "moriv_engine::install";

Failure<InstallError> http_failure(std::string message) {
    return fail(InstallError(install_error::Http{std::move(message)}));
}

Failure<InstallError> manifest_failure(manifest::ManifestError e) {
    return fail(InstallError(install_error::Manifest{std::move(e)}));
}

// The catalogue paths are appended with their own leading slash, so a slash left here would be
// doubled.
std::string without_final_slash(std::string s) {
    while (!s.empty() && s.back() == '/')
        s.pop_back();
    return s;
}

bool loopback_host(std::string_view host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    // 127.0.0.0/8 in dotted form.
    if (!host.starts_with("127."))
        return false;
    int parts = 0;
    std::string_view rest = host;
    for (;;) {
        const auto dot = rest.find('.');
        if (!text::parse_unsigned(rest.substr(0, dot), 255) || rest.substr(0, dot).front() == '+')
            return false;
        ++parts;
        if (dot == std::string_view::npos)
            break;
        rest.remove_prefix(dot + 1);
    }
    return parts == 4;
}

}  // namespace

CatalogSource CatalogSource::make(std::filesystem::path data_dir,
                                  std::string engine_manifest_url,
                                  std::string model_manifest_url,
                                  http::ProxySetup proxy) {
    return CatalogSource{std::move(data_dir), std::move(engine_manifest_url),
                         std::move(model_manifest_url), manifest::release_keys(),
                         http::make_client(std::move(proxy))};
}

bool acceptable_server(std::string_view address) {
    if (address.starts_with("https://"))
        return address.size() > 8;
    if (!address.starts_with("http://"))
        return false;
    std::string_view authority = address.substr(7);
    authority = authority.substr(0, authority.find('/'));
    // Searched from the right, since an IPv6 host has colons of its own: "[::1]:8080" splits into
    // "[::1]" and "8080".
    const auto colon = authority.rfind(':');
    if (colon == std::string_view::npos || colon + 1 == authority.size())
        return false;
    if (!text::parse_unsigned(authority.substr(colon + 1), 65535))
        return false;
    return loopback_host(authority.substr(0, colon));
}

// The environment variable goes before the built-in address. An unacceptable value is logged and
// passed over, so a typing mistake falls back to the built-in server, if there is one, and does
// not end the search.
std::optional<std::string> download_server() {
    if (const char* env = std::getenv("MORIV_DOWNLOAD_SERVER"); env != nullptr && *env != '\0') {
        if (acceptable_server(env))
            return without_final_slash(env);
        log::warn(LOG_TARGET, std::string("MORIV_DOWNLOAD_SERVER is not an https address: ") +
                                  http::address_shown(env));
    }
    const std::string built = MORIV_DOWNLOAD_SERVER;
    if (!built.empty() && acceptable_server(built))
        return without_final_slash(built);
    return std::nullopt;
}

// Every channel name other than "beta", an unknown one included, gets the stable catalogue.
std::string engine_catalog_url(std::string_view server, std::string_view channel) {
    return std::string(server) + (channel == "beta" ? "/katago/beta.json" : "/katago/stable.json");
}

std::string model_catalog_url(std::string_view server) {
    return std::string(server) + "/katago/models.json";
}

// Collects the whole answer in memory. The callbacks can only stop the transfer, so each notes its
// reason in a local, and these are looked at before the transfer's own outcome: otherwise a 404 or
// an oversized answer would be reported as a mere interruption.
Result<std::string, InstallError> fetch_bytes(const CatalogSource& source,
                                              const std::string& address) {
    std::string body;
    std::optional<int> refused;
    http::Callbacks callbacks;
    callbacks.head = [&](const http::Head& head) {
        if (head.status < 200 || head.status > 299) {
            refused = head.status;
            return http::Next::Stop;
        }
        return http::Next::Continue;
    };
    bool too_large = false;
    callbacks.piece = [&](std::span<const char> piece) {
        // Written as a subtraction because body never exceeds ANSWER_LIMIT, so it cannot wrap.
        // With a limit of 100 and 90 bytes held, a piece of 10 still fits and one of 11 stops the
        // transfer before anything is appended.
        if (piece.size() > ANSWER_LIMIT - body.size()) {
            too_large = true;
            return http::Next::Stop;
        }
        body.append(piece.data(), piece.size());
        return http::Next::Continue;
    };
    const auto ended = source.client->get(address, std::nullopt, callbacks, nullptr);
    if (refused)
        return http_failure(http::status_text(*refused) + " for " + http::address_shown(address));
    if (too_large)
        return fail(InstallError(install_error::TooLarge{ANSWER_LIMIT}));
    if (ended.outcome != http::Outcome::Done)
        return http_failure(ended.error.empty() ? "the transfer stopped" : ended.error);
    return body;
}

// Returns the body only once its signature has been verified, so callers parse nothing unverified.
// The bytes are returned unchanged; only the signature is cleaned up as text.
Result<std::string, InstallError> fetch_signed(const CatalogSource& source,
                                               const std::string& address) {
    auto body = fetch_bytes(source, address);
    if (!body)
        return body;
    auto signature = fetch_bytes(source, address + ".sig");
    if (!signature)
        return fail(std::move(signature).error());
    const std::string sig_text = text::sanitize_utf8(*signature);
    if (auto verified = manifest::verify_signature(*body, sig_text, source.keys); !verified)
        return manifest_failure(std::move(verified).error());
    return body;
}

// Rewrites the addresses in place, those of each build's components too. On a failure the earlier
// ones are already rewritten, so the manifest must then be dropped, as fetch_engine_manifest does.
Result<void, manifest::ManifestError> resolve_engine_urls(manifest::EngineManifest& m,
                                                          std::string_view base) {
    for (auto& asset : m.engines) {
        auto url = manifest::resolve_url(base, asset.url);
        if (!url)
            return fail(std::move(url).error());
        asset.url = std::move(*url);
        for (auto& c : asset.components) {
            auto curl = manifest::resolve_url(base, c.url);
            if (!curl)
                return fail(std::move(curl).error());
            c.url = std::move(*curl);
        }
    }
    return {};
}

Result<manifest::EngineManifest, InstallError> fetch_engine_manifest(const CatalogSource& source) {
    auto bytes = fetch_signed(source, source.engine_manifest_url);
    if (!bytes)
        return fail(std::move(bytes).error());
    auto m = manifest::engine_manifest_from_slice(*bytes);
    if (!m)
        return manifest_failure(std::move(m).error());
    if (auto resolved = resolve_engine_urls(*m, source.engine_manifest_url); !resolved)
        return manifest_failure(std::move(resolved).error());
    return std::move(*m);
}

// The file kept is the body as it was received, with addresses still unresolved. It is written
// only after the parse succeeds, and a failed save costs a warning, not the fetched result.
Result<manifest::ModelManifest, InstallError> fetch_model_manifest(const CatalogSource& source) {
    auto bytes = fetch_signed(source, source.model_manifest_url);
    if (!bytes)
        return fail(std::move(bytes).error());
    auto m = manifest::model_manifest_from_slice(*bytes);
    if (!m)
        return manifest_failure(std::move(m).error());
    // Kept whole or not at all as the catalogue last accepted: a save cut short must not leave
    // a torn copy in place of the last good one.
    if (auto kept = files::write_atomic(resolve::models_json_path(source.data_dir), *bytes); !kept)
        log::warn(LOG_TARGET, "could not keep the model manifest: " + files::display(kept.error()));
    if (auto resolved = manifest::resolve_model_urls(*m, source.model_manifest_url); !resolved)
        return manifest_failure(std::move(resolved).error());
    return std::move(*m);
}

// Returns once everything asked for has been handed over. The engine result reaches the sink on a
// second thread and the model result on the caller's, in either order, and both fetches may use
// source.client at the same time.
void fetch_catalogs(const CatalogSource& source,
                    bool want_engines,
                    bool want_models,
                    CatalogSink& sink) {
    std::mutex handing;
    std::thread engine_branch;
    if (want_engines)
        engine_branch = std::thread([&] {
            auto r = fetch_engine_manifest(source);
            // Taken after the fetch, not before: the mutex keeps the sink's two calls apart
            // without making one download wait for the other.
            std::lock_guard lock(handing);
            sink.engines(std::move(r));
        });
    if (want_models) {
        auto r = fetch_model_manifest(source);
        std::lock_guard lock(handing);
        sink.models(std::move(r));
    }
    // The thread holds references to this call's locals and arguments, so it must end before the
    // function returns. It is not joinable when no engines were wanted.
    if (engine_branch.joinable())
        engine_branch.join();
}

}  // namespace moriv::engine::install
