// Bytes a Go server answers, read as each server's game-list answer. The oracle: reading
// never crashes; every game kept has an id of digits that is also its locator (FoxWQ,
// Tencent, Yike), or a square board of at most 25 lines (the maker's server); a next cursor
// is digits; and a FoxWQ page's cursor is the id of its last game.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "moriv/servers/client.h"
#include "moriv/servers/fox.h"
#include "moriv/servers/yike.h"
#include "moriv/servers/zorv.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace s = moriv::servers;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto doc = s::client::parse_answer(bytes);
    if (!doc)
        return 0;
    if (const auto page = s::zorv::read_games_response(*doc)) {
        for (const auto& row : page->results) {
            if (const auto g = s::zorv::summary_of_row(row))
                check(g->size <= 25 && g->id == g->locator);
        }
        if (page->next) {
            if (const auto n = s::zorv::next_page(*page->next))
                check(s::client::is_digits(*n));
        }
    }
    (void)s::fox::check_result(*doc);
    const auto fox = s::fox::read_page(*doc, "42", "0");
    for (const auto& g : fox.games)
        check(s::client::is_digits(g.id) && g.id == g.locator);
    if (fox.next)
        check(!fox.games.empty() && *fox.next == fox.games.back().id);
    (void)s::fox::record_text(*doc, "fox", "1");
    (void)s::yike::check_status(*doc);
    (void)s::yike::user_name(*doc);
    if (doc->is_object() && doc->contains("Result") && (*doc)["Result"].is_object() &&
        (*doc)["Result"].contains("list")) {
        for (const auto& g : s::yike::collect_rows((*doc)["Result"]["list"]))
            check(s::client::is_digits(g.id) && g.id == g.locator);
    }
    return 0;
}
