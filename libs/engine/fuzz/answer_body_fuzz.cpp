// Catalogue, signature and release-feed answers before they are parsed, as a server hands
// them over piece by piece: the body is taken whole up to the limit and refused past it,
// whatever its pieces; and with no trusted key no body is ever accepted as a catalogue.
// The first byte sets the piece size, the second how often the rest repeats (so that a short
// input can pass the limit).
#include <cstdint>
#include <string>

#include "moriv/engine/catalog.h"

#include "manifest_oracle.h"

namespace {

using namespace moriv::engine;

class Replay final : public http::Client {
public:
    Replay(std::string body, std::size_t piece) : body_(std::move(body)), piece_(piece) {}

    http::Ended get(const std::string&,
                    const std::optional<std::string>&,
                    const http::Callbacks& callbacks,
                    const std::atomic<bool>*) override {
        http::Head head;
        head.status = 200;
        if (callbacks.head && callbacks.head(head) == http::Next::Stop)
            return {http::Outcome::Stopped, {}, false};
        for (std::size_t at = 0; at < body_.size(); at += piece_) {
            const std::size_t n = std::min(piece_, body_.size() - at);
            if (callbacks.piece(std::span<const char>(body_.data() + at, n)) == http::Next::Stop)
                return {http::Outcome::Stopped, {}, false};
        }
        return {};
    }

private:
    std::string body_;
    std::size_t piece_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t piece = 1 + static_cast<std::size_t>(data[0]) * 257;
    const std::size_t copies = 1 + (data[1] == 0xff ? install::ANSWER_LIMIT : data[1] % 4);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::string body;
    if (!rest.empty() || copies == 1)
        for (std::size_t i = 0; i < copies && body.size() <= install::ANSWER_LIMIT; ++i)
            body.append(rest);
    const install::CatalogSource source{{},
                                        "https://h/katago/stable.json",
                                        "https://h/katago/models.json",
                                        {},
                                        std::make_shared<Replay>(body, piece)};
    auto got = install::fetch_bytes(source, "https://h/katago/stable.json");
    if (body.size() <= install::ANSWER_LIMIT) {
        fuzz::check(got && *got == body);
    } else {
        fuzz::check(!got &&
                    got.error() == InstallError(install_error::TooLarge{install::ANSWER_LIMIT}));
    }
    // No key trusts anything: the answer is never read as a catalogue.
    fuzz::check(!install::fetch_engine_manifest(source));
    return 0;
}
