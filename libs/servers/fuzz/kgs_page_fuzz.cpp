// KGS archive pages as the server (or anyone between) sends them. The oracle: reading never
// crashes; every game kept has a record path for its id and locator that names one file
// below "/games/" (four parts, no "..", no empty part), a square board of 2 to 38 lines and
// two named players; a next month reads back as a month earlier than the page's.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "moriv/servers/kgs.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace kgs = moriv::servers::kgs;
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const kgs::Month month{2024, 3};
    for (const auto& m : {std::optional<kgs::Month>(month), std::optional<kgs::Month>()}) {
        const auto read = kgs::parse_archive(page, "alice", m);
        for (const auto& g : read.games) {
            check(kgs::record_path(g.id) && g.id == g.locator);
            check(g.id.find("..") == std::string::npos && g.id.find("//") == std::string::npos);
            check(g.size >= 2 && g.size <= 38);
            check(!g.black.name.empty() && !g.white.name.empty());
        }
        if (read.next) {
            const auto next = kgs::parse_month(*read.next);
            check(next.has_value());
            if (m)
                check(*next < *m);
        }
    }
    (void)kgs::decode_entities(page);
    (void)kgs::cell_text(page);
    return 0;
}
