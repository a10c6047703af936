#pragma once
// The training account and the start of one contribute run: account.json holds the account's
// name only, the password lives in the credential store under "contribute:password"; a run
// is prepared by reading both, pruning old output, writing the per-run configuration and
// building the command.
//
// Thread contract: blocking file and credential-store work with no state; call from the
// blocking pool, never from the UI thread.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/engine/command.h"
#include "moriv/engine/contribute_run.h"
#include "moriv/engine/resolve.h"

#include "events/training_event.h"

namespace moriv::servers {
class SecretStore;
}

namespace moriv::app::training {

inline constexpr std::string_view PASSWORD_KEY = "contribute:password";

// account.json as read: the name, and the password of a file written before the password
// moved to the credential store.
struct StoredAccount {
    std::string name;
    std::optional<std::string> password;
    bool operator==(const StoredAccount&) const = default;
};

// {"name": …} or the older [name, password]; members other than "name" and "password" are
// ignored, a member given twice is refused. The error is the reader's English message.
Result<StoredAccount, std::string> read_account_json(std::string_view bytes);
// The compact {"name":…} the program writes.
std::string account_json(std::string_view name);

// Stores the password, then writes account.json anew (the folder created, private to the
// user).
Result<void, std::string> save_account(const std::filesystem::path& folder,
                                       std::string_view name,
                                       std::string_view password,
                                       servers::SecretStore& secrets);
// Deletes account.json (a missing one is no error) and empties the stored password.
Result<void, std::string> remove_account(const std::filesystem::path& folder,
                                         servers::SecretStore& secrets);
// The stored account's name at start-up; none without account.json. A file still holding a
// password has it moved into the credential store and is rewritten as {"name": …}.
Result<std::optional<std::string>, std::string> load_account(const std::filesystem::path& folder,
                                                             servers::SecretStore& secrets);

// A run ready to start: its command, and the per-run configuration it wrote.
struct PreparedRun {
    moriv::engine::LaunchSpec command;
    std::filesystem::path config_path;
    moriv::engine::contribute::WrittenFile config_file;
};

// Reads the account, builds the command, prunes old output (a failure is only logged),
// writes contribute.cfg for `games` games at once.
Result<PreparedRun, StartFailure> start_run(const std::filesystem::path& data_dir,
                                            const moriv::engine::EngineRunConfig& config,
                                            std::uint32_t games,
                                            servers::SecretStore& secrets);

// Deletes a run's file when it is still the one `written` names; a failure is a warning.
void delete_run_file(const std::filesystem::path& path,
                     const moriv::engine::contribute::WrittenFile& written);

}  // namespace moriv::app::training
