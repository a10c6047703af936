#include "moriv/review/sgf/payload.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <zlib.h>

namespace moriv::review::sgf {

std::string display(const AnalysisReadError& e) {
    switch (e.kind) {
        case AnalysisReadErrorKind::Version:
            return "analysis format version " + e.text + " is not one this build reads";
        case AnalysisReadErrorKind::Message:
            return e.text;
    }
    return e.text;
}

std::string_view kind_word(const AnalysisReadError& e) {
    switch (e.kind) {
        case AnalysisReadErrorKind::Version:
            return "version";
        case AnalysisReadErrorKind::Message:
            return "message";
    }
    return "message";
}

}  // namespace moriv::review::sgf

namespace moriv::review::sgf::payload {

namespace {

using wire::WireError;
using wire::WireReader;

constexpr std::int64_t SCORE_LIMIT_MILLI = 1'000'000'000'000;  // 1e9 points
constexpr std::uint8_t FLAG_COMPLETE = 1u << 0;
constexpr std::uint8_t FLAG_ROOT = 1u << 1;
constexpr std::uint8_t FLAG_OWNERSHIP = 1u << 2;
constexpr std::uint8_t FLAG_POLICY = 1u << 3;
constexpr std::uint8_t FLAG_ORDERS = 1u << 4;
constexpr std::uint8_t FLAG_STDEV = 1u << 5;

constexpr std::uint8_t PRIOR_NONE = 0;
constexpr std::uint8_t PRIOR_FROM_POLICY = 1;
constexpr std::uint8_t PRIOR_STORED = 2;

AnalysisReadError mva(std::string_view text) {
    return AnalysisReadError::message("MVA: " + std::string(text));
}

AnalysisReadError mva(WireError e) {
    return mva(wire::display(e));
}

// ---- quantisation: nearest integer, halves away from zero; NaN gives 0 ----

std::uint16_t quant_fraction(double v) {
    if (std::isnan(v))
        return 0;
    return static_cast<std::uint16_t>(std::round(std::clamp(v, 0.0, 1.0) * 65535.0));
}

std::int64_t quant_milli(double v) {
    if (std::isnan(v))
        return 0;
    return static_cast<std::int64_t>(std::round(std::clamp(v, -1e9, 1e9) * 1000.0));
}

std::uint64_t quant_stdev(double v) {
    if (std::isnan(v))
        return 0;
    return static_cast<std::uint64_t>(std::round(std::clamp(v, 0.0, 1e9) * 1000.0));
}

std::int16_t quant_ownership(float v) {
    if (std::isnan(v))
        return 0;
    return static_cast<std::int16_t>(std::round(std::clamp(v, -1.0f, 1.0f) * 2047.0f));
}

bool half_is_finite(std::uint16_t h) {
    return (h & 0x7C00u) != 0x7C00u;
}

bool same_move(const CandidateMove& a, const CandidateMove& b) {
    return a == b;
}

bool on_board(const CandidateMove& mv, std::uint8_t width, std::uint8_t height) {
    const auto p = mv.point();
    return !p || (p->x < width && p->y < height);
}

bool all_on_board(const std::vector<CandidateMove>& moves,
                  std::uint8_t width,
                  std::uint8_t height) {
    return std::all_of(moves.begin(), moves.end(),
                       [&](const CandidateMove& m) { return on_board(m, width, height); });
}

// A policy the reader accepts back: every value it keeps as a half float must stay finite.
bool policy_storable(const std::vector<float>& policy) {
    return std::all_of(policy.begin(), policy.end(),
                       [](float v) { return v < 0.0f || half_is_finite(wire::f32_to_f16(v)); });
}

template <typename T>
Result<T, AnalysisReadError> lift(Result<T, WireError> r) {
    if (!r)
        return fail(mva(r.error()));
    return std::move(r).value();
}

Result<std::uint32_t, AnalysisReadError> read_u32(WireReader& reader, std::string_view what) {
    auto v = read_varint(reader);
    if (!v)
        return fail(mva(v.error()));
    if (*v > std::numeric_limits<std::uint32_t>::max())
        return fail(mva(what));
    return static_cast<std::uint32_t>(*v);
}

}  // namespace

// ---- helpers ----

Result<CandidateMove, AnalysisReadError> move_at(std::uint64_t index,
                                                 std::uint8_t width,
                                                 std::uint8_t height) {
    const std::uint64_t w = static_cast<std::uint64_t>(width) * height;
    if (index > w || width == 0) {
        if (index == w)
            return CandidateMove::pass();
        return fail(mva("a point off the board"));
    }
    if (index == w)
        return CandidateMove::pass();
    return CandidateMove::at(game::Point{static_cast<std::uint8_t>(index % width),
                                         static_cast<std::uint8_t>(index / width)});
}

std::uint64_t move_index(const CandidateMove& mv, std::uint8_t width, std::uint8_t height) {
    const auto p = mv.point();
    if (!p)
        return static_cast<std::uint64_t>(width) * height;
    return static_cast<std::uint64_t>(p->x) + static_cast<std::uint64_t>(p->y) * width;
}

Result<void, AnalysisReadError> check_count(std::size_t bytes_left,
                                            std::uint64_t count,
                                            std::uint64_t bytes_per_item) {
    std::uint64_t need = 0;
    if (__builtin_mul_overflow(count, bytes_per_item, &need)) {
        need = std::numeric_limits<std::uint64_t>::max();
    }
    if (need > bytes_left)
        return fail(mva("a count past the end"));
    return {};
}

Result<double, AnalysisReadError> score_from_milli(std::optional<std::int64_t> milli) {
    if (!milli || *milli > SCORE_LIMIT_MILLI || *milli < -SCORE_LIMIT_MILLI) {
        return fail(mva("a score past the range"));
    }
    return static_cast<double>(*milli) / 1000.0;
}

Result<void, AnalysisReadError> finite_prior(float value) {
    if (!std::isfinite(value))
        return fail(mva("a value that is not finite"));
    return {};
}

// ---- one node ----

void encode(std::vector<std::uint8_t>& out,
            const NodeAnalysis& analysis,
            std::uint8_t width,
            std::uint8_t height,
            bool full) {
    const std::size_t w = static_cast<std::size_t>(width) * height;
    const bool own = full && analysis.ownership && analysis.ownership->size() == w;
    // A policy value that would turn into an infinity as a half float makes the whole
    // payload unreadable, so such a policy is left out rather than written.
    const bool pol = full && analysis.policy && analysis.policy->size() == w + 1 &&
                     policy_storable(*analysis.policy);

    // A move off this board could not be read back; such a candidate is not written.
    auto ranked = ranked_candidates(analysis);
    std::erase_if(ranked, [&](const Candidate* c) { return !on_board(c->mv, width, height); });
    std::size_t ranked_prefix = 0;
    while (ranked_prefix < ranked.size() && ranked[ranked_prefix]->order == ranked_prefix) {
        ++ranked_prefix;
    }
    const bool explicit_orders =
        std::any_of(ranked.begin() + static_cast<std::ptrdiff_t>(ranked_prefix), ranked.end(),
                    [](const Candidate* c) { return c->order != UNRANKED; });

    const bool has_root = analysis.root.has_value();
    const bool has_stdev = has_root && analysis.root->score_stdev.has_value();
    std::uint8_t flags = 0;
    if (analysis.complete)
        flags |= FLAG_COMPLETE;
    if (has_root)
        flags |= FLAG_ROOT;
    if (own)
        flags |= FLAG_OWNERSHIP;
    if (pol)
        flags |= FLAG_POLICY;
    if (explicit_orders)
        flags |= FLAG_ORDERS;
    if (has_stdev)
        flags |= FLAG_STDEV;
    out.push_back(flags);

    if (own) {
        std::vector<std::int16_t> q;
        q.reserve(w);
        for (const float v : *analysis.ownership)
            q.push_back(quant_ownership(v));
        const auto packed = wire::pack_i12(q);
        out.insert(out.end(), packed.begin(), packed.end());
    }
    if (pol) {
        const auto& policy = *analysis.policy;
        const auto bits = wire::sign_bits(policy);
        out.insert(out.end(), bits.begin(), bits.end());
        std::vector<std::uint16_t> halves;
        halves.reserve(policy.size());
        for (const float v : policy) {
            if (!(v < 0.0f))
                halves.push_back(wire::f32_to_f16(v));
        }
        for (const auto h : halves)
            out.push_back(static_cast<std::uint8_t>(h & 0xFF));
        for (const auto h : halves)
            out.push_back(static_cast<std::uint8_t>(h >> 8));
    }
    std::int64_t base = 0;
    if (has_root) {
        const RootInfo& root = *analysis.root;
        wire::write_varint(out, root.visits);
        const std::uint16_t wr = quant_fraction(root.winrate);
        out.push_back(static_cast<std::uint8_t>(wr & 0xFF));
        out.push_back(static_cast<std::uint8_t>(wr >> 8));
        base = quant_milli(root.score_lead);
        wire::write_zigzag(out, base);
        if (has_stdev)
            wire::write_varint(out, quant_stdev(*root.score_stdev));
    }
    wire::write_varint(out, analysis.visits_requested);
    wire::write_varint(out, ranked.size());
    if (!explicit_orders)
        wire::write_varint(out, ranked_prefix);

    for (const Candidate* c : ranked) {
        const std::uint64_t index = move_index(c->mv, width, height);
        std::uint8_t prior_kind = PRIOR_NONE;
        std::uint16_t prior_half = 0;
        if (c->prior) {
            prior_half = wire::f32_to_f16(static_cast<float>(*c->prior));
            // A policy entry below zero reads back as -1, so only a kept entry can stand in.
            const bool from_policy = pol && index < analysis.policy->size() &&
                                     !((*analysis.policy)[index] < 0.0f) &&
                                     wire::f32_to_f16((*analysis.policy)[index]) == prior_half;
            if (from_policy) {
                prior_kind = PRIOR_FROM_POLICY;
            } else if (half_is_finite(prior_half)) {
                prior_kind = PRIOR_STORED;
            }
            // A prior with no finite half form is dropped: the reader refuses it.
        }
        // A line that leaves the board is cut where it does.
        std::vector<CandidateMove> line;
        for (const auto& m : c->pv) {
            if (!on_board(m, width, height))
                break;
            line.push_back(m);
        }
        std::size_t skip = 0;
        if (!line.empty() && same_move(line.front(), c->mv))
            skip = 1;
        const std::size_t stored = line.size() - skip;
        const std::size_t n = std::min<std::size_t>(stored, 31);
        std::uint8_t header = prior_kind;
        if (skip == 1)
            header |= 1u << 2;
        header = static_cast<std::uint8_t>(header | (n << 3));
        out.push_back(header);
        if (stored >= 31)
            wire::write_varint(out, stored - 31);
        wire::write_varint(out, index);
        if (explicit_orders)
            wire::write_varint(out, c->order);
        wire::write_varint(out, c->visits);
        const std::uint16_t wr = quant_fraction(c->winrate);
        out.push_back(static_cast<std::uint8_t>(wr & 0xFF));
        out.push_back(static_cast<std::uint8_t>(wr >> 8));
        wire::write_zigzag(out, quant_milli(c->score_lead) - base);
        if (prior_kind == PRIOR_STORED) {
            out.push_back(static_cast<std::uint8_t>(prior_half & 0xFF));
            out.push_back(static_cast<std::uint8_t>(prior_half >> 8));
        }
        auto prev = static_cast<std::int64_t>(index);
        for (std::size_t k = skip; k < line.size(); ++k) {
            const auto next = static_cast<std::int64_t>(move_index(line[k], width, height));
            wire::write_zigzag(out, next - prev);
            prev = next;
        }
    }
}

Result<NodeAnalysis, AnalysisReadError> decode(WireReader& reader,
                                               std::uint8_t width,
                                               std::uint8_t height) {
    const std::size_t w = static_cast<std::size_t>(width) * height;
    NodeAnalysis out;
    out.source = source::STORED;

    auto flags_r = reader.read_u8();
    if (!flags_r)
        return fail(mva(flags_r.error()));
    const std::uint8_t flags = *flags_r;
    out.complete = (flags & FLAG_COMPLETE) != 0;

    if ((flags & FLAG_OWNERSHIP) != 0) {
        auto bytes = reader.take(wire::i12_size(w));
        if (!bytes)
            return fail(mva(bytes.error()));
        const auto q = wire::unpack_i12(*bytes, w);
        std::vector<float> ownership;
        ownership.reserve(w);
        for (const auto v : q)
            ownership.push_back(static_cast<float>(v) / 2047.0f);
        out.ownership = std::move(ownership);
    }
    if ((flags & FLAG_POLICY) != 0) {
        const std::size_t count = w + 1;
        auto bits = reader.take((count + 7) / 8);
        if (!bits)
            return fail(mva(bits.error()));
        const auto signs = wire::unpack_bits(*bits, 0, count);
        const auto kept = static_cast<std::size_t>(std::count(signs.begin(), signs.end(), 0));
        auto low = reader.take(kept);
        if (!low)
            return fail(mva(low.error()));
        auto high = reader.take(kept);
        if (!high)
            return fail(mva(high.error()));
        std::vector<float> policy;
        policy.reserve(count);
        std::size_t j = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (signs[i] != 0) {
                policy.push_back(-1.0f);
                continue;
            }
            const auto h = static_cast<std::uint16_t>((*low)[j] | ((*high)[j] << 8));
            ++j;
            const float v = wire::f16_to_f32(h);
            if (!std::isfinite(v))
                return fail(mva("a value that is not finite"));
            policy.push_back(v);
        }
        out.policy = std::move(policy);
    }
    std::int64_t base = 0;
    if ((flags & FLAG_ROOT) != 0) {
        RootInfo root;
        auto visits = read_u32(reader, "root visits");
        if (!visits)
            return fail(visits.error());
        root.visits = *visits;
        auto wr = reader.read_u16();
        if (!wr)
            return fail(mva(wr.error()));
        root.winrate = static_cast<double>(*wr) / 65535.0;
        auto milli = lift(wire::read_zigzag(reader));
        if (!milli)
            return fail(milli.error());
        auto lead = score_from_milli(*milli);
        if (!lead)
            return fail(lead.error());
        root.score_lead = *lead;
        base = *milli;
        if ((flags & FLAG_STDEV) != 0) {
            auto stdev = lift(wire::read_varint(reader));
            if (!stdev)
                return fail(stdev.error());
            root.score_stdev = static_cast<double>(*stdev) / 1000.0;
        }
        out.root = std::move(root);
    }
    auto requested = read_u32(reader, "visits requested");
    if (!requested)
        return fail(requested.error());
    out.visits_requested = *requested;

    auto count_r = lift(wire::read_varint(reader));
    if (!count_r)
        return fail(count_r.error());
    const std::uint64_t count = *count_r;
    MORIV_TRY(check_count(reader.remaining(), count, 6));
    const bool explicit_orders = (flags & FLAG_ORDERS) != 0;
    std::uint64_t ranked = 0;
    if (!explicit_orders) {
        auto r = lift(wire::read_varint(reader));
        if (!r)
            return fail(r.error());
        ranked = *r;
        if (ranked > count)
            return fail(mva("more ranked candidates than candidates"));
    }

    for (std::uint64_t i = 0; i < count; ++i) {
        auto header_r = reader.read_u8();
        if (!header_r)
            return fail(mva(header_r.error()));
        const std::uint8_t header = *header_r;
        const std::uint8_t prior_kind = header & 3u;
        const bool starts_with_move = (header & 4u) != 0;
        std::uint64_t line_len = header >> 3;
        if (line_len == 31) {
            auto ext = lift(wire::read_varint(reader));
            if (!ext)
                return fail(ext.error());
            MORIV_TRY(check_count(reader.remaining(), *ext, 1));
            line_len = 31 + *ext;  // bounded by the bytes left, so no overflow
        }
        auto index_r = lift(wire::read_varint(reader));
        if (!index_r)
            return fail(index_r.error());
        const std::uint64_t index = *index_r;
        auto mv = move_at(index, width, height);
        if (!mv)
            return fail(mv.error());

        Candidate c;
        c.mv = *mv;
        if (explicit_orders) {
            auto order = read_u32(reader, "an order");
            if (!order)
                return fail(order.error());
            c.order = *order;
        } else {
            c.order = i < ranked ? static_cast<std::uint32_t>(i) : UNRANKED;
        }
        auto visits = read_u32(reader, "candidate visits");
        if (!visits)
            return fail(visits.error());
        c.visits = *visits;
        auto wr = reader.read_u16();
        if (!wr)
            return fail(mva(wr.error()));
        c.winrate = static_cast<double>(*wr) / 65535.0;
        auto diff = lift(wire::read_zigzag(reader));
        if (!diff)
            return fail(diff.error());
        std::int64_t milli = 0;
        std::optional<std::int64_t> sum;
        if (!__builtin_add_overflow(base, *diff, &milli))
            sum = milli;
        auto lead = score_from_milli(sum);
        if (!lead)
            return fail(lead.error());
        c.score_lead = *lead;

        switch (prior_kind) {
            case PRIOR_NONE:
                break;
            case PRIOR_FROM_POLICY:
                if (!out.policy)
                    return fail(mva("a prior from a missing policy"));
                c.prior = static_cast<double>((*out.policy)[index]);
                break;
            case PRIOR_STORED: {
                auto p = lift(wire::read_f16(reader));
                if (!p)
                    return fail(p.error());
                MORIV_TRY(finite_prior(*p));
                c.prior = static_cast<double>(*p);
                break;
            }
            default:
                return fail(mva("an unknown prior kind"));
        }

        c.pv.reserve(line_len + (starts_with_move ? 1 : 0));
        if (starts_with_move)
            c.pv.push_back(c.mv);
        auto prev = static_cast<std::int64_t>(index);
        for (std::uint64_t k = 0; k < line_len; ++k) {
            auto delta = lift(wire::read_zigzag(reader));
            if (!delta)
                return fail(delta.error());
            std::int64_t next = 0;
            if (__builtin_add_overflow(prev, *delta, &next) || next < 0 ||
                static_cast<std::uint64_t>(next) > w) {
                return fail(mva("a point off the board"));
            }
            auto step = move_at(static_cast<std::uint64_t>(next), width, height);
            if (!step)
                return fail(step.error());
            c.pv.push_back(*step);
            prev = next;
        }
        const CandidateMove key = c.mv;
        if (!out.candidates.emplace(key, std::move(c)).second) {
            return fail(mva("a candidate twice"));
        }
    }
    return out;
}

// ---- container ----

Result<std::vector<std::uint8_t>, AnalysisReadError> inflate(std::span<const std::uint8_t> bytes) {
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK)
        return fail(mva("deflate: cannot start the decoder"));
    constexpr std::size_t IN_CHUNK = 32 * 1024;
    constexpr std::size_t OUT_CHUNK = 64 * 1024;
    std::vector<std::uint8_t> out;
    std::size_t offset = 0;
    int rc = Z_OK;
    std::string error;
    for (;;) {
        if (zs.avail_in == 0 && offset < bytes.size()) {
            const std::size_t n = std::min(IN_CHUNK, bytes.size() - offset);
            zs.next_in = const_cast<Bytef*>(bytes.data() + offset);
            zs.avail_in = static_cast<uInt>(n);
            offset += n;
        }
        if (out.size() > INFLATE_CAP)
            break;
        const std::size_t room = std::min(OUT_CHUNK, INFLATE_CAP + 1 - out.size());
        const std::size_t before = out.size();
        out.resize(before + room);
        zs.next_out = out.data() + before;
        zs.avail_out = static_cast<uInt>(room);
        rc = ::inflate(&zs, Z_NO_FLUSH);
        out.resize(before + (room - zs.avail_out));
        if (rc == Z_STREAM_END)
            break;
        if (rc == Z_OK || rc == Z_BUF_ERROR) {
            // Everything was fed and there was room to spare: the stream was cut short.
            if (zs.avail_in == 0 && offset == bytes.size() && zs.avail_out != 0) {
                error = "unexpected end of stream";
                break;
            }
            continue;
        }
        error = zs.msg != nullptr ? zs.msg : "a damaged stream";
        break;
    }
    inflateEnd(&zs);
    if (out.size() > INFLATE_CAP)
        return fail(mva("inflates past the cap"));
    if (!error.empty())
        return fail(mva("deflate: " + error));
    return out;
}

namespace {

std::vector<std::uint8_t> deflate_raw(const std::vector<std::uint8_t>& body) {
    z_stream zs{};
    std::vector<std::uint8_t> out;
    if (deflateInit2(&zs, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return out;
    out.resize(deflateBound(&zs, static_cast<uLong>(body.size())));
    zs.next_in = const_cast<Bytef*>(body.data());
    zs.avail_in = static_cast<uInt>(body.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = ::deflate(&zs, Z_FINISH);
    const std::size_t written = out.size() - zs.avail_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return {};  // the stored form is used instead
    out.resize(written);
    return out;
}

}  // namespace

std::string encode_container(const NodeAnalysis& analysis,
                             std::span<const ExploredLine> lines,
                             std::uint8_t width,
                             std::uint8_t height,
                             bool full) {
    std::vector<std::uint8_t> body;
    encode(body, analysis, width, height, full);
    std::vector<const ExploredLine*> kept;
    std::set<std::vector<CandidateMove>, MovesOrder> seen;
    for (const auto& line : lines) {
        if (kept.size() == MAX_NODE_LINES)
            break;
        if (line.first.empty() || line.first.size() > MAX_LINE_MOVES)
            continue;
        if (!all_on_board(line.first, width, height))
            continue;
        if (!seen.insert(line.first).second)
            continue;
        kept.push_back(&line);
    }
    wire::write_varint(body, kept.size());
    for (const ExploredLine* line : kept) {
        wire::write_varint(body, line->first.size());
        for (const auto& mv : line->first)
            wire::write_varint(body, move_index(mv, width, height));
        encode(body, line->second, width, height, full);
    }
    const auto packed = deflate_raw(body);
    std::vector<std::uint8_t> container;
    container.reserve(2 + body.size());
    container.push_back(FORMAT_VERSION);
    if (!packed.empty() && packed.size() < body.size()) {
        container.push_back(1);
        container.insert(container.end(), packed.begin(), packed.end());
    } else {
        container.push_back(0);
        container.insert(container.end(), body.begin(), body.end());
    }
    return wire::base85_encode(container);
}

Result<Container, AnalysisReadError> decode_container(std::string_view text,
                                                      std::uint8_t width,
                                                      std::uint8_t height) {
    auto bytes_r = wire::base85_decode(text);
    if (!bytes_r)
        return fail(mva(bytes_r.error()));
    const auto& bytes = *bytes_r;
    if (bytes.empty())
        return fail(mva(WireError::EndsEarly));
    if (bytes[0] != FORMAT_VERSION)
        return fail(AnalysisReadError::version(std::to_string(bytes[0])));
    if (bytes.size() < 2)
        return fail(mva(WireError::EndsEarly));
    std::vector<std::uint8_t> inflated;
    std::span<const std::uint8_t> body;
    const std::span<const std::uint8_t> rest(bytes.data() + 2, bytes.size() - 2);
    switch (bytes[1]) {
        case 0:
            body = rest;
            break;
        case 1: {
            auto r = inflate(rest);
            if (!r)
                return fail(r.error());
            inflated = std::move(r).value();
            body = inflated;
            break;
        }
        default:
            return fail(mva("an unknown container"));
    }
    WireReader reader(body);
    Container out;
    auto analysis = decode(reader, width, height);
    if (!analysis)
        return fail(analysis.error());
    out.analysis = std::move(analysis).value();

    auto count = lift(wire::read_varint(reader));
    if (!count)
        return fail(count.error());
    MORIV_TRY(check_count(reader.remaining(), *count, 2));
    if (*count > MAX_NODE_LINES)
        return fail(mva("more explored lines than any graph asks for"));
    out.lines.reserve(*count);
    std::set<std::vector<CandidateMove>, MovesOrder> seen;
    for (std::uint64_t i = 0; i < *count; ++i) {
        auto m = lift(wire::read_varint(reader));
        if (!m)
            return fail(m.error());
        MORIV_TRY(check_count(reader.remaining(), *m, 1));
        if (*m < 1 || *m > MAX_LINE_MOVES) {
            return fail(mva("an explored line that is empty or too long"));
        }
        std::vector<CandidateMove> moves;
        moves.reserve(*m);
        for (std::uint64_t k = 0; k < *m; ++k) {
            auto index = lift(wire::read_varint(reader));
            if (!index)
                return fail(index.error());
            auto mv = move_at(*index, width, height);
            if (!mv)
                return fail(mv.error());
            moves.push_back(*mv);
        }
        if (!seen.insert(moves).second)
            return fail(mva("an explored line twice"));
        auto line = decode(reader, width, height);
        if (!line)
            return fail(line.error());
        out.lines.emplace_back(std::move(moves), std::move(line).value());
    }
    if (!reader.empty())
        return fail(mva("bytes after the end"));
    return out;
}

}  // namespace moriv::review::sgf::payload
