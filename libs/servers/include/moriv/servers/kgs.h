#pragma once
// KGS: the stored login, the archive page read as plain text (one month of one account's
// games, the account's name and rank as the page writes them, and the next older month it
// links to), and the listing that signs in with the stored login when KGS asks for it.
//
// The sign-in posts the password: it is sent over https only (plain http only to this
// machine, for tests), never logged, and each listing's cookies end with the listing.
//
// Thread contract: the page readers are pure functions; `store_login` and `stored_login`
// block on the credential store (call them on the blocking pool); `list_archive` is an Asio
// coroutine for the runtime's workers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <asio/awaitable.hpp>

#include "moriv/base/result.h"
#include "moriv/servers/client.h"
#include "moriv/servers/records.h"
#include "moriv/servers/secrets.h"

namespace moriv::servers::kgs {

struct Month {
    int year = 0;
    unsigned month = 0;
    auto operator<=>(const Month&) const = default;
};

struct Login {
    std::string name;
    std::string password;
};

struct ArchivePage {
    std::vector<GameSummary> games;
    std::optional<Side> player;
    std::optional<std::string> next;
};

bool is_name(std::string_view text);
std::optional<Month> parse_month(std::string_view cursor);
Result<void, Error> store_login(SecretStore& store,
                                std::string_view name,
                                std::string_view password);
Result<std::optional<Login>, Error> stored_login(SecretStore& store);

std::string decode_entities(std::string_view text);
std::string cell_text(std::string_view html);
std::optional<std::string> href_value(std::string_view html);
std::optional<std::string> query_value(std::string_view query, std::string_view key);
bool record_path(std::string_view path);

struct PlayerCell {
    std::string account;
    Side side;
};

std::optional<PlayerCell> player_cell(std::string_view html);
std::optional<Side> player_cell_of(std::string_view html, std::string_view account);
ArchivePage parse_archive(std::string_view page,
                          std::string_view account,
                          std::optional<Month> month);

asio::awaitable<Result<ArchivePage, Error>> list_archive(std::shared_ptr<const ServerClient> client,
                                                         std::string name,
                                                         std::optional<std::string> cursor);

}  // namespace moriv::servers::kgs
