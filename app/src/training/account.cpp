/*
 * Keeps the training account in two places, the name in a small JSON file and the password in the
 * credential store, and turns the pair into a run that can be started. Loading at start-up also
 * moves a password found in the file into the store. Starting a run reads the account again by
 * itself, so it does not depend on an earlier load. Errors travel as values: plain texts for the
 * account functions, and a StartFailure for a start, which tells a missing login and a missing
 * engine from other failures.
 */
#include "training/account.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/json.h"
#include "moriv/servers/secrets.h"

namespace fs = std::filesystem;

namespace moriv::app::training {
namespace {

constexpr std::string_view ACCOUNT_LOG_TARGET = "moriv_app::app::training";
constexpr std::uint64_t ACCOUNT_FILE_LIMIT = 64 * 1024;

fs::path account_path(const fs::path& folder) {
    return folder / "account.json";
}

// The key serves only the error text, so the array form, which has no keys, can name the element
// that was wrong.
Result<std::string, std::string> text_member(const moriv::engine::json::Value& v,
                                             std::string_view key) {
    if (const auto* s = v.as_string())
        return *s;
    return fail("invalid type for `" + std::string(key) + "`, expected a string");
}

// The account file's bytes; none when there is no file.
Result<std::optional<std::string>, std::string> read_account_file(const fs::path& folder) {
    auto bytes = moriv::files::read_file(account_path(folder), ACCOUNT_FILE_LIMIT);
    if (!bytes) {
        // Only ENOENT means that there is no account. Any other failure, such as a denied read,
        // stays an error, so a file that exists but cannot be read is not taken for a signed-out
        // user.
        if (bytes.error().reason == moriv::files::ReadError::Reason::System &&
            bytes.error().errno_value == ENOENT)
            return std::optional<std::string>();
        return fail(moriv::files::display(bytes.error()));
    }
    return std::optional<std::string>(std::move(*bytes));
}

}  // namespace

Result<StoredAccount, std::string> read_account_json(std::string_view bytes) {
    auto parsed = moriv::engine::json::parse(bytes);
    if (!parsed)
        return fail(parsed.error().message);
    StoredAccount account;
    // The older form is positional and needs both elements: ["ann","pw"] is accepted, and ["ann"]
    // fails with "invalid length 1, expected 2 elements".
    if (const auto* pair = parsed->as_array()) {
        if (pair->size() != 2)
            return fail("invalid length " + std::to_string(pair->size()) + ", expected 2 elements");
        auto name = text_member((*pair)[0], "name");
        auto password = text_member((*pair)[1], "password");
        if (!name)
            return fail(name.error());
        if (!password)
            return fail(password.error());
        return StoredAccount{std::move(*name), std::move(*password)};
    }
    const auto* object = parsed->as_object();
    if (object == nullptr)
        return fail("invalid type, expected an account");
    // An empty name is accepted, so name.empty() could not tell "not seen yet" from "seen and
    // empty". The password needs no such flag because its optional already tells them apart.
    bool has_name = false;
    for (const auto& member : *object) {
        const bool is_name = member.key == "name";
        if (!is_name && member.key != "password")
            continue;
        // Checked before the value is read, so a second "name" is reported as a duplicate even
        // when its value is not a string.
        if (is_name ? has_name : account.password.has_value())
            return fail("duplicate field `" + member.key + "`");
        auto value = text_member(member.value, member.key);
        if (!value)
            return fail(value.error());
        if (is_name) {
            account.name = std::move(*value);
            has_name = true;
        } else {
            account.password = std::move(*value);
        }
    }
    if (!has_name)
        return fail("missing field `name`");
    return account;
}

std::string account_json(std::string_view name) {
    std::string out = "{\"name\":";
    text::append_json_string(out, name);
    out += "}";
    return out;
}

Result<void, std::string> save_account(const fs::path& folder,
                                       std::string_view name,
                                       std::string_view password,
                                       servers::SecretStore& secrets) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return fail("creating " + text::path_to_utf8(folder) + ": " + ec.message());
    // The password goes first: if the store refuses it, account.json is left as it was and does
    // not name an account whose password was not stored.
    if (auto stored = secrets.set(PASSWORD_KEY, password); !stored)
        return fail(servers::display(stored.error()));
    auto written =
        moriv::engine::contribute::write_private_file(account_path(folder), account_json(name));
    if (!written)
        return fail(written.error().message);
    return {};
}

Result<void, std::string> remove_account(const fs::path& folder, servers::SecretStore& secrets) {
    const fs::path path = account_path(folder);
    // A missing file does not end the call, so removal can be repeated after the file is gone and
    // the store failed. Any other unlink error returns before the stored password is touched.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return fail("deleting " + text::path_to_utf8(path) + ": " + std::strerror(errno));
    if (auto cleared = secrets.set(PASSWORD_KEY, ""); !cleared)
        return fail(servers::display(cleared.error()));
    return {};
}

Result<std::optional<std::string>, std::string> load_account(const fs::path& folder,
                                                             servers::SecretStore& secrets) {
    auto bytes = read_account_file(folder);
    if (!bytes)
        return fail(bytes.error());
    // Two layers are unwrapped here: the Result was checked above, and the optional inside it is
    // empty when there is no file.
    if (!*bytes)
        return std::optional<std::string>();
    auto account = read_account_json(**bytes);
    if (!account)
        return fail(account.error());
    // The order matters: the file loses its password only after the store has accepted it. If the
    // store fails, the file still holds the password and the next load tries again; if the rewrite
    // fails, the next load simply stores the same password once more.
    if (account->password) {
        // An older file kept the password beside the name: the store takes it, and the file
        // keeps only the name.
        if (auto stored = secrets.set(PASSWORD_KEY, *account->password); !stored)
            return fail(servers::display(stored.error()));
        auto rewritten =
            moriv::files::write_atomic(account_path(folder), account_json(account->name),
                                       moriv::files::Permissions::OwnerOnly);
        if (!rewritten)
            return fail(moriv::files::display(rewritten.error()));
    }
    return std::optional<std::string>(std::move(account->name));
}

Result<PreparedRun, StartFailure> start_run(const fs::path& data_dir,
                                            const moriv::engine::EngineRunConfig& config,
                                            std::uint32_t games,
                                            servers::SecretStore& secrets) {
    const fs::path folder = moriv::engine::resolve::contribute_dir(data_dir);
    auto bytes = read_account_file(folder);
    if (!bytes)
        return fail(StartFailure(start_failure::Io{bytes.error()}));
    if (!*bytes)
        return fail(StartFailure(start_failure::NoLogin{}));
    auto account = read_account_json(**bytes);
    if (!account)
        return fail(StartFailure(start_failure::Io{account.error()}));
    std::string password;
    // A password still in the file takes precedence over the store. It is used for this run only;
    // moving it is left to load_account.
    if (account->password) {
        password = *account->password;
    } else {
        auto stored = secrets.get(PASSWORD_KEY);
        if (!stored)
            return fail(StartFailure(start_failure::Io{servers::display(stored.error())}));
        password = stored->value_or("");
    }
    if (password.empty())
        return fail(StartFailure(start_failure::NoLogin{}));

    const fs::path config_path = folder / "contribute.cfg";
    // Prepared before the configuration is written, so a missing engine ends the start before
    // write_config is handed the password.
    auto command = moriv::engine::contribute::process::prepare(config, data_dir, config_path);
    if (!command) {
        if (std::holds_alternative<moriv::engine::resolve_error::NoBinary>(command.error()))
            return fail(StartFailure(start_failure::NoEngine{}));
        return fail(StartFailure(start_failure::Io{moriv::engine::display(command.error())}));
    }
    // Taken from the file system's own clock, which makes it directly comparable with the files'
    // modification times.
    const auto now = fs::file_time_type::clock::now();
    if (auto pruned = moriv::engine::contribute::process::prune_output(folder, now); !pruned) {
        log::warn(ACCOUNT_LOG_TARGET,
                  "pruning " + text::path_to_utf8(folder) + ": " + pruned.error().message);
    }
    auto written = moriv::engine::contribute::process::write_config(
        config_path, moriv::engine::contribute::TRAINING_SERVER, account->name, password,
        moriv::engine::resolve::katago_home_dir(data_dir), games);
    if (!written)
        return fail(StartFailure(start_failure::Io{written.error().message}));
    // The record of the written file travels with the command because contribute.cfg has the same
    // path for each run. The path alone could not tell delete_run_file whose file it finds there.
    return PreparedRun{std::move(*command), config_path, *written};
}

void delete_run_file(const fs::path& path, const moriv::engine::contribute::WrittenFile& written) {
    if (auto removed = moriv::engine::contribute::remove_written(path, written); !removed) {
        log::warn(ACCOUNT_LOG_TARGET,
                  "deleting " + text::path_to_utf8(path) + ": " + removed.error().message);
    }
}

}  // namespace moriv::app::training
