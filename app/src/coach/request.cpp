/*
 * Gathers what a review knows about one position into a CoachRequest, writes that as JSON, and
 * parses the service's JSON answers. build_request copies board, moves and analyses into plain
 * values; write_request then emits them in a fixed order through Body, which appends to the same
 * string. coach_lines supplies the lines for both build_request and reading_progress, so the lines
 * counted and the lines sent follow one rule. Numbers an analysis lacks travel between the two
 * stages as NaN, and absent objects as empty optionals that are written as null.
 */
#include "coach/request.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "moriv/base/json_number.h"
#include "moriv/base/text.h"
#include "moriv/game/node_properties.h"
#include "moriv/game/point.h"
#include "moriv/game/rules.h"
#include "moriv/json/records.h"
#include "moriv/review/classes.h"
#include "moriv/review/review.h"

#include "panels/graph/tree.h"

namespace moriv::app::coach {

namespace {

namespace graph = panels::graph;

std::string colour_text(game::Color c) {
    return c == game::Color::Black ? "B" : "W";
}

CoachMove coach_move(const game::Move& mv, std::uint8_t height) {
    return CoachMove{colour_text(mv.color), game::point::move_text(mv.vertex, height)};
}

std::vector<std::string> board_rows(const game::Board& board) {
    std::vector<std::string> rows;
    rows.reserve(board.height());
    const auto points = board.points();
    for (std::size_t y = 0; y < board.height(); ++y) {
        std::string row(board.width(), '.');
        for (std::size_t x = 0; x < board.width(); ++x) {
            // The points lie row by row from y = 0: on a board 19 wide, x = 3, y = 2 is index 2 *
            // 19 + 3 = 41. A value other than 1 or 2 is shown as an empty point.
            const std::uint8_t v = points[y * board.width() + x];
            row[x] = v == 1 ? 'X' : v == 2 ? 'O' : '.';
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

CoachCaptures captures_of(const game::Board& board) {
    return CoachCaptures{board.captures_of(game::Color::Black),
                         board.captures_of(game::Color::White)};
}

// The tree's resolver and the finished lines share this conversion, so a line that coach_lines
// returns can be passed to line_analysis in the same form the tree used.
std::vector<review::CandidateMove> vertices(const graph::MovePath& path) {
    std::vector<review::CandidateMove> out;
    out.reserve(path.size());
    for (const graph::PathMove& m : path)
        out.push_back(graph::vertex_of(m));
    return out;
}

// The candidate tree below the node (no cut on a candidate's loss, no line stones), and its
// lines of one and two moves in the tree's order.
std::vector<std::vector<review::CandidateMove>> coach_lines(const game::Game& game,
                                                            game::NodeKey node,
                                                            const review::Review& review) {
    graph::GraphParams params;
    // One level per width. Minus infinity is a bound no finite loss falls below, which is what
    // turns the cut off.
    for (const unsigned width : COACH_LEVELS)
        params.levels.push_back(graph::GraphLevel{width, -std::numeric_limits<double>::infinity()});
    params.classes = review::classes::defaults();
    params.tail = 0;
    params.to_move = game.to_play(node);
    // A node without a move, such as an empty starting position, leaves the root's mover and move
    // at their defaults.
    if (const auto mv = game.node_move(node)) {
        params.root_mover = static_cast<std::uint8_t>(mv->color);
        params.root_move = graph::path_move(mv->vertex);
    }
    const review::NodeAnalysis* root = review::analysis_of(review.analyses, node);
    // An analysis with neither root nor candidates is passed as none, by the same test that
    // decides what goes into the request.
    params.root_analysis = usable(root) ? root : nullptr;
    // Paths are relative to the node, so the lookup needs the node as well as the moves. The
    // review is held by reference, which is enough because the resolver does not outlive this
    // call.
    const graph::Resolver resolve = [&review, node](const graph::MovePath& path) {
        return review::line_analysis(review, node, vertices(path));
    };
    const graph::GraphTree tree = graph::tree::build(params, resolve);
    std::vector<std::vector<review::CandidateMove>> lines;
    for (const graph::GraphNode& n : tree.nodes) {
        // The length test is separate from COACH_LEVELS: with a further level there, longer paths
        // would be built and still dropped here.
        if (n.kind == graph::GraphNodeKind::Candidate && (n.path.size() == 1 || n.path.size() == 2))
            lines.push_back(vertices(n.path));
    }
    return lines;
}

// Marks a number the analysis did not give, in fields that are plain doubles. It compares unequal
// even to itself, so a test for it needs std::isnan.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

CoachAnalysis coach_analysis(const review::NodeAnalysis& a, std::uint8_t height) {
    CoachAnalysis out;
    if (a.root) {
        out.visits = a.root->visits;
        out.winrate = a.root->winrate;
        out.score_lead = a.root->score_lead;
        out.score_stdev = a.root->score_stdev;
    } else {
        // Without a root the win rate must not stay a number that looks real: 0 would read as a
        // lost game. Visits and the deviation keep the struct's defaults.
        out.winrate = NOT_A_NUMBER;
        out.score_lead = NOT_A_NUMBER;
    }
    // The list takes the sequence of ranked_candidates, while each candidate's own order value is
    // copied beside it; the code does not assume that the two agree.
    for (const review::Candidate* c : review::ranked_candidates(a)) {
        CoachCandidate cc;
        cc.move = game::point::move_text(c->mv, height);
        cc.visits = c->visits;
        cc.winrate = c->winrate;
        cc.score_lead = c->score_lead;
        cc.prior = c->prior.value_or(NOT_A_NUMBER);
        cc.order = c->order;
        cc.pv.reserve(c->pv.size());
        for (const review::CandidateMove& m : c->pv)
            cc.pv.push_back(game::point::move_text(m, height));
        out.candidates.push_back(std::move(cc));
    }
    out.ownership = a.ownership;
    out.policy = a.policy;
    // Unfinished analyses are sent too; this flag is how the receiver can tell.
    out.complete = a.complete;
    return out;
}

// The usable test also covers null, so the dereference below it has an object. An empty result is
// later written as null.
std::optional<CoachAnalysis> analysis_block(const review::NodeAnalysis* a, std::uint8_t height) {
    if (!usable(a))
        return std::nullopt;
    return coach_analysis(*a, height);
}

// ---- the writer ----

void put_u64(std::string& out, std::uint64_t v) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits, so the conversion cannot run
    // out of room and its error code needs no check. to_chars writes no terminator, hence the
    // append by range.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// The key goes out unescaped, so it must hold no quote, backslash or control character; the
// callers pass literals. The comma between fields is the caller's to write.
void put_key(std::string& out, std::string_view key) {
    out += '"';
    out += key;
    out += "\":";
}

// Writes JSON values into a string it refers to but does not own. write_request adds keys and
// punctuation to that same string between the calls, so the order of calls is the order of the
// output and the string must outlive the Body. A text that is not UTF-8 does not stop the writing:
// it is remembered, and bad() has to be asked before the output is used.
class Body {
public:
    explicit Body(std::string& out) : out_(out) {}

    void text(std::string_view s) {
        // Before "::" the name text means the namespace, since that lookup skips functions; a
        // plain text(...) in this class is this method. The first bad text is kept and later ones
        // do not replace it.
        if (!text::is_valid_utf8(s) && !bad_)
            bad_ = std::string(s);
        text::append_json_string(out_, s);
    }

    // An absent value becomes null and its key stays, so the service sees the same set of keys in
    // each request.
    void optional_text(const std::optional<std::string>& s) {
        if (s)
            text(*s);
        else
            out_ += "null";
    }

    void texts(const std::vector<std::string>& list) {
        out_ += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0)
                out_ += ',';
            text(list[i]);
        }
        out_ += ']';
    }

    // A move is a pair, colour first: ["B", move text]. No move at all is null, not an empty pair.
    void move(const std::optional<CoachMove>& mv) {
        if (!mv) {
            out_ += "null";
            return;
        }
        out_ += '[';
        text(mv->colour);
        out_ += ',';
        text(mv->move);
        out_ += ']';
    }

    void captures(const std::optional<CoachCaptures>& c) {
        if (!c) {
            out_ += "null";
            return;
        }
        out_ += "{\"black\":";
        put_u64(out_, c->black);
        out_ += ",\"white\":";
        put_u64(out_, c->white);
        out_ += '}';
    }

    // No list and an empty list stay distinct: null for the first, [] for the second.
    void floats(const std::optional<std::vector<float>>& values) {
        if (!values) {
            out_ += "null";
            return;
        }
        out_ += '[';
        for (std::size_t i = 0; i < values->size(); ++i) {
            if (i > 0)
                out_ += ',';
            moriv::text::append_json_real(out_, (*values)[i]);
        }
        out_ += ']';
    }

    void analysis(const std::optional<CoachAnalysis>& a) {
        if (!a) {
            out_ += "null";
            return;
        }
        out_ += '{';
        put_key(out_, "visits");
        put_u64(out_, a->visits);
        out_ += ',';
        put_key(out_, "winrate");
        moriv::text::append_json_real(out_, a->winrate);
        out_ += ',';
        put_key(out_, "score_lead");
        moriv::text::append_json_real(out_, a->score_lead);
        out_ += ',';
        put_key(out_, "score_stdev");
        // A missing deviation takes the same NaN form as a missing prior, so append_json_real
        // alone decides how an absent number looks.
        moriv::text::append_json_real(out_, a->score_stdev.value_or(NOT_A_NUMBER));
        out_ += ',';
        put_key(out_, "candidates");
        out_ += '[';
        for (std::size_t i = 0; i < a->candidates.size(); ++i) {
            const CoachCandidate& c = a->candidates[i];
            if (i > 0)
                out_ += ',';
            out_ += '{';
            put_key(out_, "move");
            text(c.move);
            out_ += ',';
            put_key(out_, "visits");
            put_u64(out_, c.visits);
            out_ += ',';
            put_key(out_, "winrate");
            moriv::text::append_json_real(out_, c.winrate);
            out_ += ',';
            put_key(out_, "score_lead");
            moriv::text::append_json_real(out_, c.score_lead);
            out_ += ',';
            put_key(out_, "prior");
            moriv::text::append_json_real(out_, c.prior);
            out_ += ',';
            put_key(out_, "order");
            put_u64(out_, c.order);
            out_ += ',';
            put_key(out_, "pv");
            texts(c.pv);
            out_ += '}';
        }
        out_ += "],";
        put_key(out_, "ownership");
        floats(a->ownership);
        out_ += ',';
        put_key(out_, "policy");
        floats(a->policy);
        out_ += ',';
        put_key(out_, "complete");
        out_ += a->complete ? "true" : "false";
        out_ += '}';
    }

    // Empty as long as each text written so far was valid UTF-8.
    const std::optional<std::string>& bad() const { return bad_; }

private:
    std::string& out_;
    std::optional<std::string> bad_;  // the first text that is not UTF-8
};

}  // namespace

// Either half is enough, a root without candidates or candidates without a root, which is why
// coach_analysis must cope with a missing root.
bool usable(const review::NodeAnalysis* analysis) {
    return analysis != nullptr && (analysis->root.has_value() || !analysis->candidates.empty());
}

ReadingProgress reading_progress(const game::Game& game,
                                 game::NodeKey node,
                                 const review::Review& review) {
    ReadingProgress out;
    out.lines = coach_lines(game, node, review);
    // The extra one is the node's own position. With three lines, the node and two of them
    // complete, positions is 4 and analyzed is 3. The lines come from the analyses present now, so
    // the total can change from call to call.
    out.positions = out.lines.size() + 1;
    const review::NodeAnalysis* own = review::analysis_of(review.analyses, node);
    out.analyzed = own != nullptr && own->complete ? 1 : 0;
    for (const auto& line : out.lines) {
        const review::NodeAnalysis* a = review::line_analysis(review, node, line);
        // Counts finished analyses, a stricter test than usable: a line still being read does not
        // count here, yet build_request would already send it.
        if (a != nullptr && a->complete)
            ++out.analyzed;
    }
    // Both are required, so a first node that carries a move but has no parent gives false.
    out.has_move = game.node_move(node).has_value() && game.parent(node).has_value();
    return out;
}

// The node must belong to review.game, since its entry and position are used directly. Everything
// is copied into plain values, so writing the request later needs neither the game nor the review.
CoachRequest build_request(game::NodeKey node,
                           const review::Review& review,
                           std::string_view language) {
    const game::Game& g = review.game;
    const std::uint8_t height = g.height();
    const std::optional<game::NodeKey> parent = g.parent(node);
    const auto position = g.position(node);
    CoachRequest out;
    out.language = std::string(language);
    out.width = g.width();
    out.height = height;
    out.komi = g.komi();
    out.rules = game::rules::ru_text(g.rules());
    out.handicap = g.handicap();
    const game::GameInfo info = game::game_info(g);
    out.black_rank = info.black_rank;
    out.white_rank = info.white_rank;
    out.move_number = g.entry(node).move_number();
    for (const game::NodeKey k : g.path_to(node)) {
        // Nodes on the path that carry no move are skipped, so the list can be shorter than the
        // path.
        if (const auto mv = g.node_move(k))
            out.moves.push_back(coach_move(*mv, height));
    }
    out.to_play = colour_text(g.to_play(node));
    out.board = board_rows(*position);
    out.captures = captures_of(*position);
    if (const auto ko = position->ko())
        out.ko = game::point::vertex_text(*ko, height);
    if (const auto mv = g.node_move(node))
        out.last_move = coach_move(*mv, height);
    out.current = analysis_block(review::analysis_of(review.analyses, node), height);
    // At the first node there is no earlier position: before, before_captures, previous_move and
    // parent stay unset and are written as null.
    if (parent) {
        const auto before = g.position(*parent);
        out.before = board_rows(*before);
        out.before_captures = captures_of(*before);
        if (const auto mv = g.node_move(*parent))
            out.previous_move = coach_move(*mv, height);
        out.parent = analysis_block(review::analysis_of(review.analyses, *parent), height);
    }
    for (const auto& line : coach_lines(g, node, review)) {
        const review::NodeAnalysis* a = review::line_analysis(review, node, line);
        // A line without a usable analysis is left out, so there can be fewer explorations than
        // lines in reading_progress.
        if (!usable(a))
            continue;
        CoachExploration e;
        e.line.reserve(line.size());
        for (const review::CandidateMove& m : line)
            e.line.push_back(game::point::move_text(m, height));
        e.analysis = coach_analysis(*a, height);
        out.explorations.push_back(std::move(e));
    }
    return out;
}

// Commas are written by hand: most follow their value as a separate ',', but some sit in the text
// that closes a group ("}," or "],"). Moving or adding a field means checking the comma on both
// sides.
Result<std::string, std::string> write_request(const CoachRequest& r) {
    std::string out;
    out.reserve(128);
    Body b(out);
    out += '{';
    put_key(out, "language");
    b.text(r.language);
    out += ',';
    put_key(out, "width");
    put_u64(out, r.width);
    out += ',';
    put_key(out, "height");
    put_u64(out, r.height);
    out += ',';
    put_key(out, "komi");
    moriv::text::append_json_real(out, r.komi);
    out += ',';
    put_key(out, "rules");
    b.text(r.rules);
    out += ',';
    put_key(out, "handicap");
    put_u64(out, r.handicap);
    out += ',';
    put_key(out, "ranks");
    out += "{\"black\":";
    b.optional_text(r.black_rank);
    out += ",\"white\":";
    b.optional_text(r.white_rank);
    out += "},";
    put_key(out, "move_number");
    put_u64(out, r.move_number);
    out += ',';
    put_key(out, "moves");
    out += '[';
    for (std::size_t i = 0; i < r.moves.size(); ++i) {
        // The comma goes before each element but the first, so an empty list gives [] and no list
        // ends in a comma.
        if (i > 0)
            out += ',';
        b.move(r.moves[i]);
    }
    out += "],";
    put_key(out, "to_play");
    b.text(r.to_play);
    out += ',';
    put_key(out, "board");
    b.texts(r.board);
    out += ',';
    put_key(out, "before");
    if (r.before)
        b.texts(*r.before);
    else
        out += "null";
    out += ',';
    put_key(out, "captures");
    b.captures(r.captures);
    out += ',';
    put_key(out, "before_captures");
    b.captures(r.before_captures);
    out += ',';
    put_key(out, "ko");
    b.optional_text(r.ko);
    out += ',';
    put_key(out, "last_move");
    b.move(r.last_move);
    out += ',';
    put_key(out, "previous_move");
    b.move(r.previous_move);
    out += ',';
    put_key(out, "analysis");
    // Both analyses share one object, and each is null on its own when it is absent.
    out += "{\"current\":";
    b.analysis(r.current);
    out += ",\"parent\":";
    b.analysis(r.parent);
    out += "},";
    put_key(out, "explorations");
    out += '[';
    for (std::size_t i = 0; i < r.explorations.size(); ++i) {
        if (i > 0)
            out += ',';
        out += "{\"line\":";
        b.texts(r.explorations[i].line);
        out += ",\"analysis\":";
        b.analysis(r.explorations[i].analysis);
        out += '}';
    }
    out += "]}";
    // Asked once, after the last text has been written. With a bad text the whole output is
    // dropped, and exchange ends before it sends anything.
    if (b.bad())
        return fail("a text of the request is not UTF-8: " + text::debug_quoted(*b.bad()));
    return out;
}

Result<Reply, std::string> read_reply(std::string_view body) {
    // The handler below gets a field's position in this table, not its name: 0 is advice, 1 is
    // model, and anything else is read as sheet. A new or moved entry needs its branch changed
    // with it.
    static constexpr json::FieldSpec FIELDS[] = {{"advice"}, {"model"}, {"sheet", false}};
    json::RecordReader r(body);
    Reply out;
    auto read = r.record({"Reply", FIELDS}, [&](std::size_t f) -> json::Read<void> {
        if (f == 0)
            return json::store(r.text(), out.advice);
        if (f == 1)
            return json::store(r.text(), out.model);
        // Here null is accepted in place of a text, unlike for the two fields above.
        return json::store(r.text_or_null(), out.sheet);
    });
    // Runs only after the record was read without error, so an earlier error is the one reported.
    if (read)
        read = r.finish();
    if (!read)
        return fail(json::display(read.error()));
    return out;
}

// Accepts the form {"error":{"message":"..."}}. For a body of another shape the result is an
// error, which exchange takes as the sign to quote the body itself.
Result<ErrorBody, std::string> read_error(std::string_view body) {
    static constexpr json::FieldSpec OUTER[] = {{"error"}};
    static constexpr json::FieldSpec DETAIL[] = {{"message"}};
    json::RecordReader r(body);
    ErrorBody out;
    auto read = r.record({"ErrorBody", OUTER}, [&](std::size_t) -> json::Read<void> {
        // The inner record uses the same reader, which stands at the value of "error" at this
        // point. Each table has one field, so both handlers ignore the index.
        return r.record({"ErrorDetail", DETAIL}, [&](std::size_t) -> json::Read<void> {
            return json::store(r.text(), out.message);
        });
    });
    if (read)
        read = r.finish();
    if (!read)
        return fail(json::display(read.error()));
    return out;
}

}  // namespace moriv::app::coach
