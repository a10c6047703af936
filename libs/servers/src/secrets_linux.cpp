/*
 * Logins are read from and written to the desktop's secret service through blocking libsecret
 * calls. Each entry is keyed by a fixed service attribute and the account name, so get finds what
 * set stored only while both pass the same schema and attributes. Failures of either call go
 * through keychain, which turns a GError into an Error.
 */
#include <libsecret/secret.h>

#include "moriv/servers/secrets.h"

namespace moriv::servers {
namespace {

const SecretSchema* schema() {
    static const SecretSchema SCHEMA = {
        "com.kelvara.moriv.Login",
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &SCHEMA;
}

constexpr const char* SERVICE = "moriv";

// Takes ownership of the error: the message is copied before g_error_free releases it, so callers
// must not touch the pointer afterwards. Null is accepted and gives the fixed text.
Error keychain(GError* error) {
    std::string text = error != nullptr && error->message != nullptr
                           ? std::string(error->message)
                           : std::string("the credential store gave no reason");
    if (error != nullptr)
        g_error_free(error);
    return error::Keychain{std::move(text)};
}

}  // namespace

Result<std::optional<std::string>, Error> SystemSecrets::get(std::string_view account) {
    const std::string name(account);
    GError* error = nullptr;
    // The C call needs terminated strings, which a string_view does not promise, and a closing
    // nullptr to end the attribute list.
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "service", SERVICE,
                                               "account", name.c_str(), nullptr);
    if (error != nullptr)
        return fail(keychain(error));
    // No error and no password means the account has no entry, which is a success holding nothing.
    if (found == nullptr)
        return std::optional<std::string>();
    std::optional<std::string> value(std::in_place, found);
    secret_password_free(found);
    return value;
}

Result<void, Error> SystemSecrets::set(std::string_view account, std::string_view value) {
    const std::string name(account);
    const std::string secret(value);
    const std::string label = "Moriv.AI login " + name;
    GError* error = nullptr;
    const gboolean stored = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
        "service", SERVICE, "account", name.c_str(), nullptr);
    if (error != nullptr || stored == FALSE)
        return fail(keychain(error));
    return {};
}

}  // namespace moriv::servers
