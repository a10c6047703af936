// KaTrain's KT property: gzip-compressed, base64-written parts (ownership, policy, and a JSON
// main part), checked against the root's KTV layout version.
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "moriv/base/base64.h"
#include "moriv/base/text.h"
#include "moriv/game/point.h"
#include "moriv/json/parse.h"
#include "moriv/review/sgf/import.h"
#include "moriv/review/sgf/wire.h"

namespace moriv::review::sgf::katrain {

namespace {

using json = nlohmann::json;

AnalysisReadError message(std::string text) {
    return AnalysisReadError::message(std::move(text));
}

// ---- gzip, at most limit + 1 bytes out ----

Result<std::vector<std::uint8_t>, std::string> gunzip(std::span<const std::uint8_t> in,
                                                      std::size_t limit) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer; 15 is the largest
    // window.
    if (inflateInit2(&zs, 16 + 15) != Z_OK)
        return fail(std::string("cannot start the decoder"));
    std::vector<std::uint8_t> out;
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    std::string error;
    for (;;) {
        // Output may grow one byte past the limit, which is how read_part tells a payload of
        // exactly the limit from a longer one. The test also keeps the subtraction below from
        // wrapping, so room is at least 1. With a limit of 722, the first round offers 723 bytes.
        if (out.size() > limit)
            break;
        const std::size_t room = std::min<std::size_t>(64 * 1024, limit + 1 - out.size());
        const std::size_t before = out.size();
        out.resize(before + room);
        zs.next_out = out.data() + before;
        zs.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        // Cut back to what inflate wrote before looking at rc, so that the size is right on every
        // way out of the loop.
        out.resize(before + (room - zs.avail_out));
        if (rc == Z_STREAM_END)
            break;
        if (rc == Z_OK || rc == Z_BUF_ERROR) {
            // Input used up with output space left means the stream stopped before its end marker.
            // When the output space is full instead, the loop goes round for more, even with no
            // input left, since inflate may still hold data.
            if (zs.avail_in == 0 && zs.avail_out != 0) {
                error = "unexpected end of stream";
                break;
            }
            continue;
        }
        error = zs.msg != nullptr ? zs.msg : "a damaged stream";
        break;
    }
    inflateEnd(&zs);
    // An error met after the output has passed the limit is dropped, so read_part reports the
    // payload as too large. Within the limit, the error wins and the partial output is discarded.
    if (!error.empty() && out.size() <= limit)
        return fail(error);
    return out;
}

// Takes one KT value from text to raw bytes: trim, base64, gunzip, then the size check. Each
// failure names the label and the step, so the message shows which part broke and where.
Result<std::vector<std::uint8_t>, AnalysisReadError> read_part(std::string_view value,
                                                               std::string_view label,
                                                               std::size_t limit) {
    const std::string_view trimmed = moriv::text::trim(value);
    // KaTrain's writer may leave the padding's unused bits set.
    auto raw = base64::decode(trimmed, base64::UnusedBits::Ignored);
    if (!raw)
        return fail(message(std::string(label) + " base64: " + raw.error()));
    auto bytes = gunzip(*raw, limit);
    if (!bytes)
        return fail(message(std::string(label) + " gzip: " + bytes.error()));
    if (bytes->size() > limit) {
        return fail(message(std::string(label) + " gzip payload exceeds " + std::to_string(limit) +
                            " bytes"));
    }
    return std::move(bytes).value();
}

// Turns a part of n half-floats into floats. An empty part is not an error: it gives an empty
// optional, meaning the record has no such data. Otherwise the length must match exactly, so 361
// values need 722 bytes.
Result<std::optional<std::vector<float>>, AnalysisReadError> unpack_halves(
    const std::vector<std::uint8_t>& bytes, std::size_t n) {
    if (bytes.empty())
        return std::optional<std::vector<float>>{};
    if (bytes.size() != 2 * n) {
        return fail(message("expected " + std::to_string(n) + " packed half-float(s) (" +
                            std::to_string(2 * n) + " bytes), got " + std::to_string(bytes.size()) +
                            " byte(s)"));
    }
    std::vector<float> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The low byte comes first: bytes 00 3C make 0x3C00, which is 1.0 as a half-float.
        const auto h = static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        const float v = wire::f16_to_f32(h);
        // Half-floats can encode infinities and NaN; one such value fails the whole part.
        if (!std::isfinite(v))
            return fail(message("KT ownership/policy carries a non-finite value"));
        out.push_back(v);
    }
    return std::optional<std::vector<float>>(std::move(out));
}

// ---- version ----

std::optional<std::vector<std::uint64_t>> version_numbers(std::string_view text) {
    // Reads dotted numbers into a list that can be compared part by part: "1.10" gives {1, 10}. A
    // part may have a leading plus, but an empty part, as in "1..2" or "1.", makes the whole text
    // unreadable.
    std::vector<std::uint64_t> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        std::string_view part =
            text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (!part.empty() && part.front() == '+')
            part.remove_prefix(1);
        if (part.empty())
            return std::nullopt;
        std::uint64_t v = 0;
        // A minus sign, trailing characters or a value beyond 64 bits all end in no version.
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (ec != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        out.push_back(v);
        if (dot == std::string_view::npos)
            return out;
        start = dot + 1;
    }
}

// ---- JSON of the main part ----

constexpr std::size_t MAX_DEPTH = 64;

// Fields of our records may appear once; the keys of "moves" are move texts, where a later
// spelling replaces an earlier one. A repeated field is noted and the reading goes on, so that
// text that is not JSON at all is reported as such first.
struct DuplicateWatch : moriv::json::Watcher {
    // One frame for each object or array now open, outermost first, so the number of frames is the
    // nesting depth.
    struct Frame {
        bool checked = false;
        bool is_moves = false;
        std::set<std::string> keys;
        // The member whose value is being read; open() uses it to tell what a new object is.
        std::string last_key;
    };

    std::vector<Frame> frames;
    std::optional<std::string> problem;

    bool open(bool object, std::size_t /*level*/) override {
        Frame f;  // arrays hold no keys: nothing to check
        if (object) {
            // Repeats are checked in the outermost object, in "root" and in each entry of "moves".
            // In {"moves":{"D4":{"visits":1}}}, the first object is checked, the second is marked
            // is_moves, and the third is checked because its parent is so marked. Objects
            // elsewhere go unchecked.
            if (frames.empty()) {
                f.checked = true;
            } else if (frames.size() == 1 && frames[0].last_key == "moves") {
                f.is_moves = true;
            } else if (frames.size() == 1 && frames[0].last_key == "root") {
                f.checked = true;
            } else if (frames.size() == 2 && frames[1].is_moves) {
                f.checked = true;
            }
        }
        // Arrays get a frame too; otherwise close() would pop the wrong one and the depth tests
        // above would misjudge what follows.
        frames.push_back(std::move(f));
        return true;
    }

    bool close(bool /*object*/, std::size_t /*level*/) override {
        if (!frames.empty())
            frames.pop_back();
        return true;
    }

    bool key(std::string_view name, std::size_t /*level*/) override {
        if (frames.empty())
            return true;
        Frame& f = frames.back();
        f.last_key = std::string(name);
        // Only the first repeat is kept as the problem. Returning true lets the parse go on to
        // find broken syntax later in the text.
        if (f.checked && !f.keys.insert(f.last_key).second && !problem)
            problem = "duplicate field `" + f.last_key + "`";
        return true;
    }
};

// Accepts only JSON integers from 0 to 4294967295; a number written as 5.0 is a float and is
// refused.
Result<std::uint32_t, std::string> u32_of(const json& v, std::string_view key) {
    if (!v.is_number_integer())
        return fail("`" + std::string(key) + "` is not an unsigned integer");
    // Values held as unsigned are compared as such, since one above the signed 64-bit maximum
    // would not survive being read as int64_t.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > std::numeric_limits<std::uint32_t>::max()) {
            return fail("`" + std::string(key) + "` is out of range");
        }
        return static_cast<std::uint32_t>(u);
    }
    const auto s = v.get<std::int64_t>();
    if (s < 0 || s > std::numeric_limits<std::uint32_t>::max()) {
        return fail("`" + std::string(key) + "` is out of range");
    }
    return static_cast<std::uint32_t>(s);
}

Result<double, std::string> number_of(const json& v, std::string_view key) {
    if (!v.is_number())
        return fail("`" + std::string(key) + "` is not a number");
    return v.get<double>();
}

// Gives a pointer into obj, valid only while that object lives unchanged, or null when the key is
// absent. A member whose value is JSON null is present, so callers that allow it test is_null()
// themselves.
const json* field(const json& obj, const char* key) {
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// The defaults stand for fields missing from the JSON: a move without "order" stays UNRANKED, and
// one without "prior" has none, which differs from a prior of 0.
struct MoveJson {
    std::uint32_t visits = 0;
    double winrate = 0.0;
    double score_lead = 0.0;
    std::optional<double> prior;
    std::uint32_t order = UNRANKED;
    std::vector<std::string> pv;
};

struct RootJson {
    std::uint32_t visits = 0;
    double winrate = 0.0;
    double score_lead = 0.0;
};

struct MainJson {
    std::vector<std::pair<std::string, MoveJson>> moves;  // ascending byte order of the texts
    std::optional<RootJson> root;
    bool completed = false;
};

// Every field is optional and unknown names are ignored, but a known field of the wrong type fails
// the entry, and through read_main the whole main part.
Result<MoveJson, std::string> read_move(const json& v) {
    if (!v.is_object())
        return fail(std::string("a move entry is not an object"));
    MoveJson m;
    if (const json* f = field(v, "visits")) {
        auto r = u32_of(*f, "visits");
        if (!r)
            return fail(r.error());
        m.visits = *r;
    }
    if (const json* f = field(v, "winrate")) {
        auto r = number_of(*f, "winrate");
        if (!r)
            return fail(r.error());
        m.winrate = *r;
    }
    if (const json* f = field(v, "scoreLead")) {
        auto r = number_of(*f, "scoreLead");
        if (!r)
            return fail(r.error());
        m.score_lead = *r;
    }
    // Null counts as absent here alone; in the other fields it is a type error.
    if (const json* f = field(v, "prior"); f != nullptr && !f->is_null()) {
        auto r = number_of(*f, "prior");
        if (!r)
            return fail(r.error());
        m.prior = *r;
    }
    if (const json* f = field(v, "order")) {
        auto r = u32_of(*f, "order");
        if (!r)
            return fail(r.error());
        m.order = *r;
    }
    if (const json* f = field(v, "pv")) {
        if (!f->is_array())
            return fail(std::string("`pv` is not an array"));
        for (const auto& t : *f) {
            if (!t.is_string())
                return fail(std::string("`pv` holds a value that is not text"));
            m.pv.push_back(t.get<std::string>());
        }
    }
    return m;
}

// Failures are reported in a fixed order: bad syntax or depth, then a repeated field, then the
// shape of the content.
Result<MainJson, std::string> read_main(std::string_view text) {
    DuplicateWatch watch;
    auto parsed = moriv::json::parse_bounded(text, MAX_DEPTH, &watch);
    if (!parsed) {
        // Reading stops at the first level too deep, so only a repeated field seen before it
        // can be named.
        if (std::holds_alternative<moriv::json::error::TooDeep>(parsed.error()))
            return fail(watch.problem.value_or("nested too deeply"));
        return fail(std::string("not valid JSON"));
    }
    // The repeat has to come from the watcher, because the parsed object holds a single value for
    // each key and no longer shows it.
    if (watch.problem)
        return fail(*watch.problem);
    const json& doc = *parsed;
    if (!doc.is_object())
        return fail(std::string("the main part is not an object"));
    MainJson out;
    if (const json* moves = field(doc, "moves")) {
        if (!moves->is_object())
            return fail(std::string("`moves` is not an object"));
        for (const auto& [key, value] : moves->items()) {
            auto m = read_move(value);
            if (!m)
                return fail(m.error());
            out.moves.emplace_back(key, std::move(m).value());
        }
    }
    // A null root is treated like a missing one.
    if (const json* root = field(doc, "root"); root != nullptr && !root->is_null()) {
        if (!root->is_object())
            return fail(std::string("`root` is not an object"));
        RootJson r;
        if (const json* f = field(*root, "visits")) {
            auto v = u32_of(*f, "visits");
            if (!v)
                return fail(v.error());
            r.visits = *v;
        }
        // Unlike in a move entry, "winrate" and "scoreLead" are required once a root object is
        // there; only "visits" may be left out, and then counts as 0.
        const json* wr = field(*root, "winrate");
        if (wr == nullptr)
            return fail(std::string("missing field `winrate`"));
        auto w = number_of(*wr, "winrate");
        if (!w)
            return fail(w.error());
        r.winrate = *w;
        const json* sl = field(*root, "scoreLead");
        if (sl == nullptr)
            return fail(std::string("missing field `scoreLead`"));
        auto s = number_of(*sl, "scoreLead");
        if (!s)
            return fail(s.error());
        r.score_lead = *s;
        out.root = r;
    }
    if (const json* c = field(doc, "completed")) {
        if (!c->is_boolean())
            return fail(std::string("`completed` is not a boolean"));
        out.completed = c->get<bool>();
    }
    return out;
}

}  // namespace

// Reads a node's KT property into a NodeAnalysis. A node without KT gives an empty optional, not
// an error, and its version is then not looked at. Nothing partial is returned: any failure below
// discards the whole analysis.
ImportResult read(const ::moriv::sgf::PropertyList& node,
                  std::uint8_t width,
                  std::uint8_t height,
                  std::optional<std::string_view> version) {
    const ::moriv::sgf::ValueList* values = ::moriv::sgf::node_values(node, "KT");
    if (values == nullptr)
        return std::optional<NodeAnalysis>{};
    // Without a version the layout is taken as readable.
    if (version) {
        const auto given = version_numbers(*version);
        const auto supported = version_numbers(SUPPORTED_VERSION);
        // The lists compare number by number, so {1, 10} ranks above {1, 9}, and a longer list
        // ranks above its own beginning. Equal or lower versions pass; an unreadable one is
        // refused like a newer one. SUPPORTED_VERSION must itself parse, as its result is
        // dereferenced without a test.
        if (!given || *given > *supported) {
            return fail(AnalysisReadError::version(std::string(*version)));
        }
    }
    // Values after the third are ignored.
    if (values->size() < 3) {
        return fail(message("KT has " + std::to_string(values->size()) +
                            " value(s), expected at least 3 (ownership, policy, main)"));
    }
    // The board size fixes both limits, with policy holding one value more than there are points.
    // At 19 by 19, p is 361, so ownership may unpack to 722 bytes and policy to 724.
    const std::size_t p = static_cast<std::size_t>(width) * height;
    auto own_bytes = read_part((*values)[0], "KT ownership", 2 * p);
    if (!own_bytes)
        return fail(own_bytes.error());
    auto policy_bytes = read_part((*values)[1], "KT policy", 2 * (p + 1));
    if (!policy_bytes)
        return fail(policy_bytes.error());
    auto main_bytes = read_part((*values)[2], "KT", MAIN_LIMIT);
    if (!main_bytes)
        return fail(main_bytes.error());

    // Unpacking starts only after all three parts have been decompressed, so a damaged main part
    // is reported before a wrong ownership length.
    auto ownership = unpack_halves(*own_bytes, p);
    if (!ownership)
        return fail(ownership.error());
    auto policy = unpack_halves(*policy_bytes, p + 1);
    if (!policy)
        return fail(policy.error());

    // A view without a copy: main_bytes must outlive the parse.
    const std::string_view main_text(reinterpret_cast<const char*>(main_bytes->data()),
                                     main_bytes->size());
    auto main = read_main(main_text);
    if (!main)
        return fail(message("KT main JSON: " + main.error()));

    NodeAnalysis out;
    if (main->root) {
        if (!std::isfinite(main->root->winrate) || !std::isfinite(main->root->score_lead)) {
            return fail(message("KT analysis carries a non-finite score or winrate"));
        }
        RootInfo root;
        root.visits = main->root->visits;
        root.winrate = main->root->winrate;
        root.score_lead = main->root->score_lead;
        out.root = root;
        // The root's visits also serve as the requested count; without a root, the field keeps its
        // default.
        out.visits_requested = root.visits;
    }
    for (const auto& [text, m] : main->moves) {
        // Tested before the move text is parsed, so a non-finite figure fails the read even in an
        // entry that would be skipped below.
        if (!std::isfinite(m.winrate) || !std::isfinite(m.score_lead) ||
            (m.prior && !std::isfinite(*m.prior))) {
            return fail(message("KT analysis carries a non-finite score or winrate"));
        }
        // An entry whose text is no move on this board is skipped, and the others are still read.
        const auto mv = game::point::parse_move(text, width, height);
        if (!mv)
            continue;
        Candidate c;
        c.mv = *mv;
        c.prior = m.prior;
        for (const auto& t : m.pv) {
            if (const auto step = game::point::parse_move(t, width, height))
                c.pv.push_back(*step);
        }
        c.winrate = m.winrate;
        c.score_lead = m.score_lead;
        c.visits = m.visits;
        c.order = m.order;
        // When two texts parse to the same move, the entry later in byte order replaces the
        // earlier one. The key c.mv is still intact here: std::move is only a cast, and c is
        // emptied by the assignment, after the lookup.
        out.candidates[c.mv] = std::move(c);
    }
    // Either of these may be an empty optional, when its part unpacked to no bytes.
    out.ownership = std::move(ownership).value();
    out.policy = std::move(policy).value();
    out.complete = main->completed;
    out.source = source::KT;
    return std::optional<NodeAnalysis>(std::move(out));
}

}  // namespace moriv::review::sgf::katrain
