// Leela Zero / Lizzie analysis (LZ, or LZOP on setup nodes) and Sabaki's SBKV and SBKS.
#include <string>
#include <vector>

#include "moriv/game/point.h"
#include "moriv/review/sgf/import.h"
#include "moriv/sgf/values.h"

#include "import_text.h"

namespace moriv::review::sgf {

namespace {

using SgfNode = ::moriv::sgf::PropertyList;

AnalysisReadError message(std::string text) {
    return AnalysisReadError::message(std::move(text));
}

// A move on the node decides the turn before PL does: W means Black is next, B means White.
// Without a move, only a PL that parses as White gives White; a missing or unreadable PL falls
// back to Black.
bool black_to_play(const SgfNode& node) {
    if (::moriv::sgf::node_has(node, "W"))
        return true;
    if (::moriv::sgf::node_has(node, "B"))
        return false;
    const auto pl = ::moriv::sgf::node_first(node, "PL");
    if (!pl)
        return true;
    const auto c = ::moriv::sgf::parse_color(*pl);
    return !(c && *c == ::moriv::sgf::Color::White);
}

// Raw text of one candidate, still unconverted. The views borrow from the property text, so read
// turns them into numbers and moves before it returns. An empty optional means the key did not
// occur.
struct Piece {
    std::optional<std::string_view> move, visits, winrate, prior, score_mean;
    std::vector<std::string_view> pv;
};

// Walks the tokens as key and value pairs. "move D4 visits 10 pv D4 Q16" gives move D4, visits 10
// and a two-move pv. Unknown keys are skipped with their value, and a repeated key keeps its last
// value.
Result<Piece, AnalysisReadError> read_pairs(const std::vector<std::string_view>& tokens) {
    Piece p;
    std::size_t i = 0;
    // A piece that begins with a lone "info" (the first piece of a remainder that starts with
    // it) would otherwise pair every key with the wrong value.
    if (!tokens.empty() && tokens[0] == "info")
        i = 1;
    while (i < tokens.size()) {
        const std::string_view key = tokens[i];
        // pv takes a run of moves instead of one value, so it ends the pairing: tokens up to
        // pvVisits are collected and whatever follows is ignored.
        if (key == "pv") {
            for (std::size_t k = i + 1; k < tokens.size() && tokens[k] != "pvVisits"; ++k) {
                p.pv.push_back(tokens[k]);
            }
            break;
        }
        std::optional<std::string_view>* slot = nullptr;
        if (key == "move")
            slot = &p.move;
        if (key == "visits")
            slot = &p.visits;
        if (key == "winrate")
            slot = &p.winrate;
        if (key == "prior")
            slot = &p.prior;
        if (key == "scoreMean")
            slot = &p.score_mean;
        // A key at the very end has no partner. That is an error for a key kept here, while an
        // unknown one is just dropped.
        if (i + 1 >= tokens.size()) {
            if (slot != nullptr) {
                return fail(message("LZ candidate '" + std::string(key) + "' has no value"));
            }
            break;
        }
        if (slot != nullptr)
            *slot = tokens[i + 1];
        i += 2;
    }
    return p;
}

}  // namespace

namespace lz {

// An empty optional is a success meaning the node carries no analysis, while malformed text is an
// error. Winrates and scores are converted to Black's view, using the side to play.
ImportResult read(const SgfNode& node, std::uint8_t width, std::uint8_t height) {
    auto value = ::moriv::sgf::node_first(node, "LZ");
    if (!value) {
        // LZOP is consulted only on nodes without a move; a move node lacking LZ has nothing to
        // import.
        if (::moriv::sgf::node_has(node, "B") || ::moriv::sgf::node_has(node, "W")) {
            return std::optional<NodeAnalysis>{};
        }
        value = ::moriv::sgf::node_first(node, "LZOP");
        if (!value)
            return std::optional<NodeAnalysis>{};
    }
    const bool black = black_to_play(node);
    const std::string_view text = *value;
    const std::size_t nl = text.find('\n');
    // With no newline, nl is npos and the whole text becomes the header line.
    const std::string_view first = text.substr(0, nl);
    std::vector<std::string_view> fields;
    detail::for_each_token(first, [&](std::string_view t) { fields.push_back(t); });
    if (fields.size() < 3) {
        return fail(message("LZ line 1 has " + std::to_string(fields.size()) +
                            " field(s), expected at least 3 (engine, winrate, playouts)"));
    }
    auto winrate = parse_number(fields[1], "LZ line 1 winrate");
    if (!winrate)
        return fail(winrate.error());
    auto playouts = detail::parse_u32(fields[2]);
    if (!playouts) {
        return fail(
            message("LZ line 1 playouts " + detail::quoted(fields[2]) + ": " + playouts.error()));
    }
    double score = 0.0;
    if (fields.size() > 3) {
        auto s = parse_number(fields[3], "LZ line 1 scoreMean");
        if (!s)
            return fail(s.error());
        score = *s;
    }
    NodeAnalysis out;
    RootInfo root;
    root.visits = *playouts;
    // The header winrate is a percentage counted against the side to play, so it is flipped when
    // Black is next: 40 becomes 0.6 with Black to play and 0.4 with White. The score on the next
    // line is taken the other way round and negated for White.
    root.winrate = black ? (100.0 - *winrate) / 100.0 : *winrate / 100.0;
    root.score_lead = black ? score : -score;
    out.root = root;
    out.visits_requested = *playouts;
    out.source = source::LZ;

    if (nl != std::string_view::npos) {
        std::string_view rest = text.substr(nl + 1);
        // Cuts the ownership data off before splitting, so its values are not paired up as
        // candidate keys; if the word is absent the full remainder stays.
        rest = rest.substr(0, rest.find("ownership"));
        std::uint32_t number = 0;
        std::size_t start = 0;
        // The leading space means an "info" at the very start is not a separator; it stays in the
        // first piece, where read_pairs skips it. Later pieces begin right after the separator.
        constexpr std::string_view SEPARATOR = " info ";
        // number advances for empty pieces and unreadable moves too, so order is the piece's
        // position in the text and may have gaps.
        for (;; ++number) {
            const std::size_t at = rest.find(SEPARATOR, start);
            const std::string_view piece = rest.substr(
                start, at == std::string_view::npos ? std::string_view::npos : at - start);
            std::vector<std::string_view> tokens;
            detail::for_each_token(piece, [&](std::string_view t) { tokens.push_back(t); });
            if (!tokens.empty()) {
                auto p = read_pairs(tokens);
                if (!p)
                    return fail(p.error());
                std::optional<std::uint32_t> visits;
                if (p->visits) {
                    auto v = detail::parse_u32(*p->visits);
                    if (!v) {
                        return fail(message("LZ candidate visits " + detail::quoted(*p->visits) +
                                            ": " + v.error()));
                    }
                    visits = *v;
                }
                std::optional<double> wr, prior, mean;
                if (p->winrate) {
                    auto r = parse_number(*p->winrate, "LZ candidate winrate");
                    if (!r)
                        return fail(r.error());
                    wr = *r;
                }
                if (p->prior) {
                    auto r = parse_number(*p->prior, "LZ candidate prior");
                    if (!r)
                        return fail(r.error());
                    prior = *r;
                }
                if (p->score_mean) {
                    auto r = parse_number(*p->score_mean, "LZ candidate scoreMean");
                    if (!r)
                        return fail(r.error());
                    mean = *r;
                }
                // These four are required, and one candidate lacking any of them fails the whole
                // import. scoreMean may be absent and then counts as 0.
                if (!p->move || !visits || !wr || !prior) {
                    return fail(message("LZ candidate is missing move, visits, winrate or prior"));
                }
                // A move that does not parse for this board size drops just its candidate, without
                // an error. Inside pv, such a token is left out and the moves after it are still
                // kept.
                if (const auto mv = game::point::parse_move(*p->move, width, height)) {
                    Candidate c;
                    c.mv = *mv;
                    for (const auto t : p->pv) {
                        if (const auto m = game::point::parse_move(t, width, height)) {
                            c.pv.push_back(*m);
                        }
                    }
                    // Candidate winrates are in hundredths of a percent and, unlike the header's,
                    // belong to the side to play: 5500 gives 0.55 for Black to play and 0.45 for
                    // White. Prior uses the same scale, so 1234 becomes 0.1234.
                    c.winrate = black ? (*wr / 100.0) / 100.0 : (100.0 - *wr / 100.0) / 100.0;
                    c.prior = *prior / 10000.0;
                    c.score_lead = black ? mean.value_or(0.0) : -mean.value_or(0.0);
                    c.visits = *visits;
                    c.order = number;
                    // Candidates are keyed by move, so a later piece for the same move replaces
                    // the earlier one, including its order.
                    out.candidates[c.mv] = std::move(c);
                }
            }
            if (at == std::string_view::npos)
                break;
            start = at + SEPARATOR.size();
        }
    }
    // A header without usable candidates still returns its root values, but is not marked
    // complete.
    out.complete = !out.candidates.empty();
    return std::optional<NodeAnalysis>(std::move(out));
}

}  // namespace lz

namespace sbkv {

// SBKV decides whether there is a result: SBKS alone yields nothing, and SBKV alone gets a lead of
// 0. A value that is present but not numeric fails the import.
ImportResult read(const SgfNode& node) {
    const auto value = ::moriv::sgf::node_first(node, "SBKV");
    if (!value)
        return std::optional<NodeAnalysis>{};
    auto winrate = parse_number(*value, "SBKV");
    if (!winrate)
        return fail(winrate.error());
    double lead = 0.0;
    if (const auto s = ::moriv::sgf::node_first(node, "SBKS")) {
        auto r = parse_number(*s, "SBKS");
        if (!r)
            return fail(r.error());
        lead = *r;
    }
    NodeAnalysis out;
    RootInfo root;
    root.visits = 0;
    // Only the percentage is scaled, 62.5 to 0.625; neither value is flipped by turn, unlike in
    // the LZ reader. Visits are 0 because these properties supply no count.
    root.winrate = *winrate / 100.0;
    root.score_lead = lead;
    out.root = root;
    out.source = source::SBKV;
    return std::optional<NodeAnalysis>(std::move(out));
}

}  // namespace sbkv

}  // namespace moriv::review::sgf
