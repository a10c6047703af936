// katago-standin: our own program speaking KataGo's analysis protocol over standard streams,
// so that the engine code can be exercised through real child processes. Its values are
// deterministic and plausible, never analysis. Behaviour switches (keys starting with
// "standin") come from the environment, the -config file and -override-config, last wins.
//
// ---- sections ----
// settings and switches · output · board · search model · request handling · start-up · main
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <signal.h>
#include <unistd.h>

#include "moriv/game/point.h"

// POSIX leaves this declaration to the program. It stands outside the unnamed namespace because
// inside it would name a separate internal variable instead of the C library's; read_environment
// walks it.
extern char** environ;

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// ---- settings and switches ----

struct Settings {
    // Every source writes its text into this one map, so a later source replaces an earlier one
    // key by key. Conversion happens at each reading, which means a malformed value goes unnoticed
    // until some getter asks for it.
    std::map<std::string, std::string> values;

    std::string str(const std::string& k, const std::string& fallback = "") const {
        auto it = values.find(k);
        return it == values.end() ? fallback : it->second;
    }

    double num(const std::string& k, double fallback) const {
        auto it = values.find(k);
        if (it == values.end())
            return fallback;
        char* end = nullptr;
        double d = std::strtod(it->second.c_str(), &end);
        // strtod reads the longest number at the front and leaves end where it stopped. "12abc"
        // therefore gives 12, while "abc" leaves end at the start and yields the fallback.
        return end == it->second.c_str() ? fallback : d;
    }

    // Goes through double and drops the fraction, so "2.9" gives 2 and "1e3" gives 1000.
    long integer(const std::string& k, long fallback) const {
        return static_cast<long>(num(k, static_cast<double>(fallback)));
    }

    bool flag(const std::string& k, bool fallback = false) const {
        auto it = values.find(k);
        if (it == values.end())
            return fallback;
        // The fallback applies only to an absent key. A key that is present with any other text is
        // false, even where the fallback is true: warnUnusedFields=on turns the warnings off, and
        // so does "True", as the comparison is case-sensitive.
        return it->second == "true" || it->second == "1" || it->second == "yes";
    }

    bool has(const std::string& k) const { return values.count(k) > 0; }
};

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    // Text made of blanks alone has to leave here, because substr would throw when given npos as
    // its start.
    if (b == std::string::npos)
        return "";
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

Settings g_settings;  // filled once at start-up, read-only afterwards
// Multiplies the waits that go through scaled, and search divides its elapsed time by it, so one
// value speeds up or slows down the simulated engine as a whole. The fixed polling sleeps ignore
// it. It is set before any other thread starts.
double g_scale = 1.0;

std::chrono::microseconds scaled(double seconds) {
    return std::chrono::microseconds(static_cast<long long>(seconds * g_scale * 1e6));
}

void sleep_scaled(double seconds) {
    std::this_thread::sleep_for(scaled(seconds));
}

// ---- output ----

std::mutex g_out_mutex;
// Counts the lines that go through answer, from the reader and all search threads, hence atomic.
// Replies to actions are written with write_stdout directly and do not count.
std::atomic<long> g_answers{0};
std::ofstream g_transcript;
std::mutex g_transcript_mutex;

// Has a lock of its own because it is called both with g_out_mutex held (from write_stdout) and
// without it. It must therefore not take g_out_mutex itself. Does nothing when no transcript was
// opened.
void transcript(const std::string& what) {
    if (!g_transcript.is_open())
        return;
    std::lock_guard lock(g_transcript_mutex);
    // Uses the system clock rather than the steady one, so the times can be set against those
    // noted by another process.
    auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    g_transcript << now << ' ' << what << '\n';
    // Flushed line by line, since the crash switches end the process without flushing streams and
    // the last lines would be lost.
    g_transcript.flush();
}

// Every answer line goes to the transcript too, cut short: with the request lines it makes a
// timeline of which query was answered when.
void write_stdout(const std::string& line) {
    // The lock covers the text, its line feed and the flush, so lines of different threads cannot
    // mix. The flush matters because standard output is fully buffered when it is a pipe, and a
    // waiting reader would otherwise see nothing.
    std::lock_guard lock(g_out_mutex);
    transcript("stdout " + line.substr(0, 120));
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// KataGo's stamp for its standard error lines: "2026-12-29 06:31:05+0000".
std::string timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[40];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S+0000", &tm);
    return stamp;
}

// Shares g_out_mutex with standard output, so a thread blocked while writing an answer holds up
// the log as well. A caller must not hold that lock already, as std::mutex is not recursive.
void log_stderr(const std::string& text) {
    const std::string stamp = timestamp();
    std::lock_guard lock(g_out_mutex);
    std::fprintf(stderr, "%s: %s\n", stamp.c_str(), text.c_str());
    std::fflush(stderr);
}

// Counts an answer line and carries out the crash switches once their count is reached.
void after_answer() {
    // The increment returns a number that no other thread gets, so each threshold below is judged
    // on this thread's own count. It runs after the line is written: with standinCrashAfter=3 the
    // third answer still reaches the reader. A negative value, the default, switches each
    // behaviour off; 0 acts on the first answer, like 1.
    long n = ++g_answers;
    long crash_after = g_settings.integer("standinCrashAfter", -1);
    if (crash_after >= 0 && n >= crash_after) {
        std::string style = g_settings.str("standinCrashMessage");
        std::string msg = g_settings.str("standinCrashText", "simulated failure");
        {
            std::lock_guard lock(g_out_mutex);
            // Any other style, including none, ends the process with no message at all.
            if (style == "uncaught") {
                std::fprintf(stderr, "Uncaught exception: %s\n", msg.c_str());
            } else if (style == "terminate") {
                std::fprintf(stderr,
                             "terminate called after throwing an instance of 'std::runtime_error'\n"
                             "  what():  %s\n",
                             msg.c_str());
            }
            std::fflush(stderr);
        }
        // Skips destructors and exit handlers. Other threads are still running here, and an
        // ordinary exit would destroy the globals they use.
        std::_Exit(static_cast<int>(g_settings.integer("standinCrashCode", 1)));
    }
    // Ends through SIGABRT, so the parent sees death by signal instead of an exit code.
    long abort_after = g_settings.integer("standinAbortAfter", -1);
    if (abort_after >= 0 && n >= abort_after)
        std::abort();
    // An engine gone wrong that writes one line without end: after K answers, standard output
    // gets bytes and never a line feed, until the process is killed.
    long endless_after = g_settings.integer("standinEndlessLineAfter", -1);
    if (endless_after >= 0 && n >= endless_after) {
        // The lock is kept until the process ends, so every other thread that wants to write or
        // log stays blocked and nothing can put a line feed into the endless line. A short write,
        // as when the pipe fails, is the way out of the loop.
        std::lock_guard lock(g_out_mutex);
        const std::string chunk(65536, 'e');
        std::fputs("{\"id\":\"endless\",\"text\":\"", stdout);
        for (;;) {
            if (std::fwrite(chunk.data(), 1, chunk.size(), stdout) != chunk.size())
                std::_Exit(1);
            std::fflush(stdout);
        }
    }
}

// The usual way out for query answers: writes first, counts second. Since after_answer may end the
// process, code after this call may not run, and the caller must not hold g_out_mutex.
void answer(const json& j) {
    write_stdout(j.dump());
    after_answer();
}

// ---- board ----

// The index of a point in a row-major board `w` points wide, computed in the index's own width.
std::size_t cell_index(int x, int y, int w) {
    // For example, x = 3 and y = 2 on a board 19 wide give 2 * 19 + 3 = 41. The coordinates must
    // be on the board; a negative one would become a huge index.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
}

// Holds the stones of the moment and no history, so ko is not checked: an immediate recapture is
// accepted. Neither at nor set checks its range; neighbours is what keeps the walks on the board.
struct Board {
    int w = 19, h = 19;
    std::vector<int> cells;  // 0 empty, 1 black, 2 white; index y * w + x, y from the top

    Board(int width, int height)
        : w(width), h(height), cells(static_cast<std::size_t>(width * height), 0) {}

    int at(int x, int y) const { return cells[cell_index(x, y, w)]; }

    void set(int x, int y, int c) { cells[cell_index(x, y, w)] = c; }

    // Calls f for the up to four points that lie on the board, so callbacks can index cells
    // without testing the edges.
    template <typename F>
    void neighbours(int x, int y, F&& f) const {
        if (x > 0)
            f(x - 1, y);
        if (x + 1 < w)
            f(x + 1, y);
        if (y > 0)
            f(x, y - 1);
        if (y + 1 < h)
            f(x, y + 1);
    }

    // Whether the chain at (x, y) has a liberty; with `chain`, its stones too (the whole chain
    // is walked then, else the walk stops at the first liberty).
    bool chain_has_liberty(int x, int y, std::vector<int>* chain = nullptr) const {
        // The point must hold a stone, whose colour then defines the chain. Stones are marked as
        // seen when they are pushed, not when they are popped, so none enters the stack twice even
        // if two neighbours lead to it.
        int colour = at(x, y);
        std::vector<int> stack{y * w + x};
        std::vector<char> seen(cells.size(), 0);
        seen[cell_index(x, y, w)] = 1;
        bool liberty = false;
        while (!stack.empty()) {
            int i = stack.back();
            stack.pop_back();
            if (chain)
                chain->push_back(i);
            neighbours(i % w, i / w, [&](int nx, int ny) {
                const auto j = cell_index(nx, ny, w);
                int v = cells[j];
                if (v == 0)
                    liberty = true;
                if (v == colour && !seen[j]) {
                    seen[j] = 1;
                    stack.push_back(ny * w + nx);
                }
            });
            // Without a list to fill, one liberty settles the question. With a list the walk has
            // to go on, or the list would lack stones.
            if (liberty && !chain)
                return true;
        }
        return liberty;
    }

    // Plays a stone with captures; false when the point is taken or the move is suicide.
    bool play(int x, int y, int colour) {
        if (at(x, y) != 0)
            return false;
        set(x, y, colour);
        // Swaps the colours: 3 - 1 is 2 and 3 - 2 is 1. Captures come before the test of the
        // stone's own liberties, because a stone on a point with no free neighbour is legal when
        // it takes something.
        int other = 3 - colour;
        neighbours(x, y, [&](int nx, int ny) {
            // Also handles a chain that touches the stone on two sides: once taken from the first
            // side, its points are 0 and the second side is skipped.
            if (at(nx, ny) != other)
                return;
            std::vector<int> chain;
            // The first walk is the cheap one that stops at a liberty. Only a chain without any is
            // walked again, and that second call is there for the stones it puts in the list.
            if (!chain_has_liberty(nx, ny) && !chain_has_liberty(nx, ny, &chain)) {
                for (int i : chain)
                    cells[static_cast<std::size_t>(i)] = 0;
            }
        });
        // Reaching this with no liberty means that nothing was captured, since a captured
        // neighbour would have left an empty point. Taking back the one stone therefore restores
        // the whole board.
        if (!chain_has_liberty(x, y)) {
            set(x, y, 0);
            return false;
        }
        return true;
    }

    // Where `colour` may play, found from one labelling of the chains and their liberties: a
    // point is legal when it has an empty neighbour, joins an own chain that keeps a liberty,
    // or takes the last liberty of an opposing chain. Linear in the board, so long records
    // stay cheap to answer.
    std::vector<bool> legal_points(int colour) const {
        // Works in two passes: the first gives each chain a number and a liberty count, the second
        // judges each empty point from its neighbours' chains. The board is not altered, unlike in
        // play, and the two agree on which moves are legal.
        const std::size_t n = cells.size();
        std::vector<int> chain(n, -1);
        std::vector<int> liberties;
        std::vector<int> stack, stones;
        // Holds the number of the last chain that counted this empty point. A point touching one
        // chain twice is thus counted once, yet counts again for the next chain, without clearing
        // the array in between.
        std::vector<int> seen_liberty(n, -1);
        for (std::size_t start = 0; start < n; ++start) {
            if (cells[start] == 0 || chain[start] >= 0)
                continue;
            // The chain's number is also its index in liberties, so exactly one count must be
            // pushed for each number handed out.
            const int id = static_cast<int>(liberties.size());
            int count = 0;
            stack.assign(1, static_cast<int>(start));
            chain[start] = id;
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                neighbours(i % w, i / w, [&](int nx, int ny) {
                    const int j = ny * w + nx;
                    const auto uj = static_cast<std::size_t>(j);
                    if (cells[uj] == 0) {
                        if (seen_liberty[uj] != id) {
                            seen_liberty[uj] = id;
                            ++count;
                        }
                    } else if (cells[uj] == cells[static_cast<std::size_t>(i)] && chain[uj] < 0) {
                        chain[uj] = id;
                        stack.push_back(j);
                    }
                });
            }
            liberties.push_back(count);
        }
        std::vector<bool> out(n, false);
        for (std::size_t i = 0; i < n; ++i) {
            if (cells[i] != 0)
                continue;
            const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
            bool ok = false;
            // The point being judged is itself a liberty of every chain beside it. An own chain
            // thus needs more than one to survive the move, while an opposing chain with exactly
            // one is left with none and is taken.
            neighbours(x, y, [&](int nx, int ny) {
                const auto j = cell_index(nx, ny, w);
                if (cells[j] == 0)
                    ok = true;
                else if (cells[j] == colour)
                    ok = ok || liberties[static_cast<std::size_t>(chain[j])] > 1;
                else
                    ok = ok || liberties[static_cast<std::size_t>(chain[j])] == 1;
            });
            out[i] = ok;
        }
        return out;
    }

    // Folds the cells in order into one number, the same in every run, which is what makes the
    // answers repeatable. Whose turn it is and the board's shape are not part of it;
    // analysis_answer adds the side to move itself.
    std::uint64_t hash() const {
        std::uint64_t acc = 1469598103934665603ull;
        for (int c : cells)
            acc = (acc ^ static_cast<std::uint64_t>(c + 1)) * 1099511628211ull;
        return acc;
    }
};

// Each step can be undone, so different inputs give different outputs, and inputs that differ in
// one bit end up far apart. Zero stays zero.
std::uint64_t mix(std::uint64_t a) {
    a ^= a >> 33;
    a *= 0xff51afd7ed558ccdull;
    a ^= a >> 33;
    a *= 0xc4ceb9fe1a85ec53ull;
    a ^= a >> 33;
    return a;
}

// Drops 11 of the 64 bits and divides the other 53 by 2 to the power 53, which a double holds
// exactly. The result is at least 0 and below 1.
double unit(std::uint64_t a) {
    return static_cast<double>(mix(a) >> 11) / 9007199254740992.0;
}

// ---- search model ----

struct Request {
    // The query is kept whole, since search and analysis_answer read their options from it later.
    // The order is the arrival number that settles equal priorities.
    json q;
    std::string id;
    long priority = 0;
    std::uint64_t order = 0;
};

std::mutex g_queue_mutex;
std::condition_variable g_queue_cv;
std::deque<Request> g_queue;  // waiting queries, guarded by g_queue_mutex
// The queries being searched (one per analysis thread), each with its terminate flag;
// guarded by g_queue_mutex.
std::map<std::string, bool> g_running;
bool g_input_ended = false;  // guarded by g_queue_mutex
// Arrival number for the next query; handle_line takes it while holding g_queue_mutex.
std::uint64_t g_order = 0;
long g_processed = 0;  // queries finished, guarded by g_queue_mutex
// Every visit of every finished search: its own count, in the transcript as "searched N" and at
// its input's end as "NN rows: N".
std::atomic<std::uint64_t> g_visits_searched{0};

// to_move uses the board's colour numbers, 1 for black and 2 for white. turn is the asked turn
// number, which the answer gives back as turnNumber.
struct Position {
    Board board;
    int to_move = 1;
    int turn = 0;
};

// Everything that is not W or w counts as black; there is no error for an unknown colour.
int colour_of(const std::string& s) {
    return (s == "W" || s == "w") ? 2 : 1;
}

std::optional<Position> position_at(const json& q,
                                    int turn,
                                    std::string& error,
                                    std::string& field) {
    // Relies on checks made in handle_line: both sizes are integers in range and moves is an
    // array. It is called there once with all the moves, to refuse a bad record before it is
    // queued, and again from search for each analysed turn. On failure error and field hold what
    // the answer should say.
    int w = q["boardXSize"].get<int>();
    int h = q["boardYSize"].get<int>();
    Position pos{Board(w, h), 1, turn};
    int index = 0;  // of the move being placed, for the error
    auto place = [&](const json& stone, bool as_move) -> bool {
        if (!stone.is_array() || stone.size() != 2 || !stone[0].is_string() ||
            !stone[1].is_string()) {
            error = "Expected [player, location] pair";
            return false;
        }
        int c = colour_of(stone[0].get<std::string>());
        auto v = moriv::game::point::parse_move(stone[1].get<std::string>(),
                                                static_cast<std::uint8_t>(w),
                                                static_cast<std::uint8_t>(h));
        if (!v) {
            error = "Could not parse location: " + stone[1].get<std::string>();
            return false;
        }
        // A parsed move without a point is a pass: it puts nothing on the board but still hands
        // the turn over below.
        if (auto p = v->point()) {
            if (as_move) {
                if (!pos.board.play(p->x, p->y, c)) {
                    error = "Illegal move " + std::to_string(index) + ": " +
                            stone[1].get<std::string>();
                    return false;
                }
            } else {
                // Setup stones are placed as they come, with no captures and no test for an
                // occupied point, so a later one overwrites an earlier one. Only moves go through
                // play.
                pos.board.set(p->x, p->y, c);
            }
        }
        // The next player is the opponent of whoever moved last, not the result of strict
        // alternation. Two black moves in a row are accepted and leave white to move.
        pos.to_move = 3 - c;
        return true;
    };
    if (q.contains("initialStones")) {
        for (const auto& s : q["initialStones"]) {
            if (!place(s, false)) {
                field = "initialStones";
                return std::nullopt;
            }
        }
    }
    // The setup stones above went through place and changed the side to move, so it is set again
    // here: black, unless the query names a player.
    pos.to_move = 1;
    if (q.contains("initialPlayer") && q["initialPlayer"].is_string()) {
        pos.to_move = colour_of(q["initialPlayer"].get<std::string>());
    }
    const auto& moves = q["moves"];
    // A turn beyond the last move stops at the end of the record and gives its final position, not
    // an error. The index kept for error texts counts from 0, so the first move is "Illegal move
    // 0".
    for (int i = 0; i < turn && i < static_cast<int>(moves.size()); ++i) {
        index = i;
        if (!place(moves[static_cast<std::size_t>(i)], true)) {
            field = "moves";
            return std::nullopt;
        }
    }
    return pos;
}

std::string vertex(int x, int y, int h) {
    return moriv::game::point::vertex_text(
        moriv::game::Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)},
        static_cast<std::uint8_t>(h));
}

// The moves a restriction list forbids (avoid) or alone allows (allow) at the root.
std::set<std::string> restricted(const json& q, const char* key, int player) {
    // Takes the entries for the player to move and merges their moves into one set. The names are
    // later compared as text with what vertex produces, so they must be written the same way. An
    // absent key gives an empty set.
    std::set<std::string> out;
    if (!q.contains(key))
        return out;
    for (const auto& r : q[key]) {
        if (!r.is_object() || !r.contains("player") ||
            colour_of(r["player"].get<std::string>()) != player)
            continue;
        for (const auto& m : r["moves"]) {
            if (m.is_string())
                out.insert(m.get<std::string>());
        }
    }
    return out;
}

// An override in the query wins over the launch setting. Anything but BLACK, including WHITE, is
// treated as the view of the side to move.
bool black_view(const json& q) {
    std::string as = g_settings.str("reportAnalysisWinratesAs", "SIDETOMOVE");
    if (q.contains("overrideSettings") &&
        q["overrideSettings"].contains("reportAnalysisWinratesAs")) {
        as = q["overrideSettings"]["reportAnalysisWinratesAs"].get<std::string>();
    }
    return as == "BLACK";
}

std::string fault_for(const std::string& id) {
    for (const char* k : {"standinErrorFor", "standinWarningFor", "standinNoRootInfoFor",
                          "standinBadOwnershipFor", "standinBadMovesFor", "standinNoResultsFor",
                          "standinNoResultsWarningFor", "standinNoResultsErrorFor"}) {
        // Each switch names one query id, and the first match in the list's order is the one fault
        // the query gets. The test for an empty id is needed because an unset switch also reads as
        // empty text and would match it.
        if (g_settings.str(k) == id && !id.empty())
            return k;
    }
    return "";
}

// KataGo writes its numbers with 9 significant digits ("0.50695311", "6.6255443e-06"); every
// float of an answer is cut the same way. The walk keeps its own stack.
void nine_digits(json& root) {
    // The stack holds pointers into the tree. They stay valid because the loop replaces single
    // numbers and never adds or removes elements. For example, 0.1234567894 becomes 0.123456789.
    std::vector<json*> stack{&root};
    while (!stack.empty()) {
        json* j = stack.back();
        stack.pop_back();
        if (j->is_number_float()) {
            char text[40];
            std::snprintf(text, sizeof text, "%.9g", j->get<double>());
            *j = std::strtod(text, nullptr);
        } else if (j->is_structured()) {
            for (auto& item : *j)
                stack.push_back(&item);
        }
    }
}

json analysis_answer(const Request& r, const Position& pos, std::uint32_t visits, bool during) {
    const json& q = r.q;
    const Board& b = pos.board;
    int w = b.w, h = b.h;
    // All the made-up values derive from the stones and the side to move, so the same position
    // gets the same winrate at every visit count and in every run. The winrate falls between 0.25
    // and 0.75, and the lead follows from it, from -7.5 to 7.5.
    std::uint64_t seed = b.hash() ^ static_cast<std::uint64_t>(pos.to_move);
    double black_winrate = 0.25 + 0.5 * unit(seed);
    double black_lead = (black_winrate - 0.5) * 30.0;
    bool as_black = black_view(q);
    // Values are worked out for black and turned round on the way out when white is to move and
    // black's view was not asked for: a winrate of 0.6 becomes 0.4 and a lead of 3 becomes -3. New
    // fields need wr or sl according to their kind.
    bool flip = !as_black && pos.to_move == 2;
    auto wr = [&](double bw) {
        return flip ? 1.0 - bw : bw;
    };
    auto sl = [&](double bl) {
        return flip ? -bl : bl;
    };

    auto avoid = restricted(q, "avoidMoves", pos.to_move);
    auto allow = restricted(q, "allowMoves", pos.to_move);

    struct Cand {
        std::string move;
        double score;
    };

    std::vector<Cand> cands;
    const std::vector<bool> legal = b.legal_points(pos.to_move);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!legal[cell_index(x, y, w)])
                continue;
            std::string v = vertex(x, y, h);
            // An empty allow set means no restriction, not that everything is forbidden.
            if (avoid.count(v) || (!allow.empty() && !allow.count(v)))
                continue;
            // The added 1 keeps the first point from using the bare seed, which would make its
            // score equal to the draw behind the winrate.
            cands.push_back({v, unit(seed ^ static_cast<std::uint64_t>(y * w + x + 1))});
        }
    }
    // Keeps the list from being empty when no point is left, so an answer can still name a move.
    // The low score puts the pass near the end of the ranking when it was allowed beside other
    // moves.
    if (cands.empty() || allow.count("pass"))
        cands.push_back({"pass", 0.01});
    std::sort(cands.begin(), cands.end(),
              [](const Cand& a, const Cand& c) { return a.score > c.score; });
    // As many candidates as a real search shows: a few at 25 visits, 22 to 30 from 100 on.
    const long shown = g_settings.has("standinCandidates")
                           ? g_settings.integer("standinCandidates", 10)
                           : std::clamp(2L + static_cast<long>(visits) / 5, 1L, 30L);
    // No more moves are shown than there are candidates. By default 25 visits give 2 + 25 / 5 = 7
    // moves and 100 give 22, and from 140 on it is 30.
    std::size_t count = std::min<std::size_t>(cands.size(), static_cast<std::size_t>(shown));
    // Sums over all candidates and not just the shown ones, so the priors in an answer add up to
    // less than 1 when the list is cut.
    double score_total = 0;
    for (const auto& c : cands)
        score_total += c.score;
    std::string fault = fault_for(r.id);

    json out;
    out["id"] = r.id;
    out["isDuringSearch"] = during;
    out["turnNumber"] = pos.turn;
    json root = {{"visits", visits},
                 {"winrate", wr(black_winrate)},
                 {"scoreLead", sl(black_lead)},
                 {"scoreSelfplay", sl(black_lead * 1.1)},
                 {"scoreStdev", 10.0 + 5.0 * unit(seed + 7)},
                 {"utility", wr(black_winrate) - 0.5},
                 {"thisHash", std::to_string(b.hash())},
                 {"symHash", std::to_string(b.hash() ^ 0x5bd1e995)},
                 {"currentPlayer", pos.to_move == 1 ? "B" : "W"},
                 {"rawWinrate", wr(black_winrate * 0.98)},
                 {"rawLead", sl(black_lead * 0.9)},
                 {"rawNoResultProb", 0.0},
                 {"rawScoreSelfplay", sl(black_lead * 0.95)},
                 {"rawScoreSelfplayStdev", 12.0 + unit(seed + 3)},
                 {"rawStScoreError", 3.0 + unit(seed + 4)},
                 {"rawStWrError", 0.05 + 0.01 * unit(seed + 5)},
                 {"rawVarTimeLeft", 20.0 + unit(seed + 6)},
                 {"weight", static_cast<double>(visits) * 0.97}};
    if (fault != "standinNoRootInfoFor")
        out["rootInfo"] = root;
    json infos = json::array();
    // The visits fall off with the rank; every shown move has at least one.
    const std::uint32_t spread = visits > 1 ? visits - 1 : 1;
    for (std::size_t i = 0; i < count; ++i) {
        // Half of the spread goes to the first move and the rest falls with the rank to the power
        // 1.3. With 101 visits the spread is 100, and the first three moves get 50, 20 and 11.
        const auto mv = std::max<std::uint32_t>(
            1, static_cast<std::uint32_t>(static_cast<double>(spread) * 0.5 /
                                          std::pow(static_cast<double>(i) + 1.0, 1.3)));
        // Each rank is 0.01 worse for the player to move. As the value is still black's winrate
        // here, that means less for black and more when white is to move.
        double bw = black_winrate + (pos.to_move == 1 ? -0.01 : 0.01) * static_cast<double>(i);
        // A line of 4 to 6 moves from the candidates after it.
        json pv = json::array({cands[i].move});
        // The lengths run 4, 5, 6, 4 and so on with the rank. The line can end sooner when few
        // candidates exist. The move itself and the pass are left out of its continuation, so no
        // move appears twice.
        const std::size_t length = 4 + i % 3;
        for (std::size_t k = 1; k < cands.size() && pv.size() < length; ++k) {
            if (k != i && cands[k].move != "pass")
                pv.push_back(cands[k].move);
        }
        const double prior = cands[i].score / score_total;
        // Z99 lies on no board this program accepts by default, so a reader that checks its moves
        // has to refuse it.
        json info = {{"move", fault == "standinBadMovesFor" ? "Z99" : cands[i].move},
                     {"visits", mv},
                     {"edgeVisits", mv},
                     {"edgeWeight", static_cast<double>(mv)},
                     {"playSelectionValue", static_cast<double>(mv) * 1.02},
                     {"winrate", wr(bw)},
                     {"scoreLead", sl(black_lead)},
                     {"scoreMean", sl(black_lead)},
                     {"scoreSelfplay", sl(black_lead * 1.1)},
                     {"scoreStdev", 11.0},
                     {"prior", prior},
                     {"order", i},
                     {"pv", pv},
                     {"lcb", wr(bw) - 0.02},
                     {"utility", wr(bw) - 0.5},
                     {"utilityLcb", wr(bw) - 0.52},
                     {"weight", static_cast<double>(mv)}};
        if (q.value("includePVVisits", false))
            info["pvVisits"] = json::array({mv, mv / 2});
        if (q.value("includeMovesOwnership", false))
            info["ownership"] = std::vector<double>(static_cast<std::size_t>(w * h), 0.0);
        infos.push_back(info);
    }
    out["moveInfos"] = infos;
    if (q.value("includeOwnership", false)) {
        std::vector<double> own;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int c = b.at(x, y);
                // Stones count 0.9 for their owner and empty points lie between -0.1 and 0.1. Like
                // the winrate, the values are black's and change sign with flip.
                double v = c == 1 ? 0.9
                           : c == 2
                               ? -0.9
                               : 0.2 * (unit(seed + static_cast<std::uint64_t>(y * w + x)) - 0.5);
                own.push_back(flip ? -v : v);
            }
        }
        // Leaves three values, fewer than even the smallest board of 2 by 2 has points, so the
        // length cannot match.
        if (fault == "standinBadOwnershipFor")
            own.resize(3);
        out["ownership"] = own;
    }
    if (q.value("includePolicy", false)) {
        // Positive on every point without a stone, -1 where one stands; the pass last.
        std::vector<double> pol(static_cast<std::size_t>(w * h + 1), -1.0);
        // Starts from the pass's share, set further down, so that after the division the positive
        // entries add up to 1. The -1 of occupied points must stay out of the sum and is skipped
        // by the division too.
        double total = 0.001;
        for (int i = 0; i < w * h; ++i) {
            if (b.cells[static_cast<std::size_t>(i)] == 0) {
                pol[static_cast<std::size_t>(i)] =
                    1e-6 + unit(seed ^ static_cast<std::uint64_t>(i + 1));
                total += pol[static_cast<std::size_t>(i)];
            }
        }
        pol.back() = 0.001;
        for (auto& v : pol) {
            if (v > 0)
                v /= total;
        }
        out["policy"] = pol;
    }
    // Comes last so that it reaches every number put into the answer above.
    nine_digits(out);
    return out;
}

// Final answers held back by standinOutOfOrder=N, guarded by g_held_mutex.
std::mutex g_held_mutex;
std::vector<json> g_held_finals;

// Writes the held final answers newest first, so that answers arrive in another order than
// their queries were sent and the reader has to route by id, not by position.
void release_held_finals() {
    // Keeps g_held_mutex while it writes, and answer then takes the output lock inside it. Code
    // that holds g_out_mutex must therefore not wait for this one. With nothing held, the call
    // writes nothing.
    std::lock_guard lock(g_held_mutex);
    for (auto it = g_held_finals.rbegin(); it != g_held_finals.rend(); ++it)
        answer(*it);
    g_held_finals.clear();
}

void final_answer(json j) {
    long hold = g_settings.integer("standinOutOfOrder", 0);
    // Both 0 and 1 mean no holding back, since a batch of one could not change the order.
    if (hold <= 1) {
        answer(j);
        return;
    }
    {
        // The block ends the lock before release_held_finals takes the same mutex, which would
        // otherwise deadlock. With a setting of 3, the first two answers wait and the third sends
        // them out as third, second, first. What remains of an incomplete batch goes out when the
        // input ends.
        std::lock_guard lock(g_held_mutex);
        g_held_finals.push_back(std::move(j));
        if (static_cast<long>(g_held_finals.size()) < hold)
            return;
    }
    release_held_finals();
}

// ---- replay ----

// With standinReplay=<prefix>, the final answers a real engine gave (<prefix>.out.jsonl) to the
// queries of a recorded session (<prefix>.in.jsonl) are given again, under the new query's id,
// to every query that asks for the same position with the same visits.
std::map<std::string, json> g_replay;  // filled once at start-up, read-only afterwards

// Only the moves up to the turn enter the key, so a query for turn 5 of a long record matches a
// recorded one whose first 5 moves were the same. Absent fields get the same defaults on both
// sides. Komi and rules are not compared.
std::string replay_key(const json& q, int turn) {
    json moves = json::array();
    const json& all = q.contains("moves") ? q["moves"] : json::array();
    for (int i = 0; i < turn && i < static_cast<int>(all.size()); ++i)
        moves.push_back(all[static_cast<std::size_t>(i)]);
    return json::array({q.value("initialStones", json::array()), moves,
                        q.value("maxVisits", json()), q.value("boardXSize", 19)})
        .dump();
}

// Without analyzeTurns the final position is the one to analyse. Given turns are kept in their
// order, repeats included, and an empty list means that search has nothing to do.
std::vector<int> analysed_turns(const json& q) {
    std::vector<int> turns;
    if (q.contains("analyzeTurns")) {
        for (const auto& t : q["analyzeTurns"])
            turns.push_back(t.get<int>());
    } else {
        turns.push_back(static_cast<int>(q["moves"].size()));
    }
    return turns;
}

void load_replay(const std::string& prefix) {
    // Pairs the two files by id: the queries are collected first, then each final answer looks up
    // its query to learn the position it belongs to. If no pair is found, g_replay stays empty and
    // search simulates as usual.
    std::map<std::string, json> asked;
    std::ifstream in(prefix + ".in.jsonl");
    for (std::string line; std::getline(in, line);) {
        // With exceptions switched off, a line that does not parse becomes a discarded value,
        // which is no object and is passed over by the next test.
        json q = json::parse(line, nullptr, false);
        if (q.is_object() && q.contains("moves") && q.contains("id"))
            asked[q["id"].get<std::string>()] = q;
    }
    std::ifstream out(prefix + ".out.jsonl");
    for (std::string line; std::getline(out, line);) {
        json a = json::parse(line, nullptr, false);
        // The default of true drops answers that do not say whether they are final.
        if (!a.is_object() || !a.contains("rootInfo") || a.value("isDuringSearch", true))
            continue;
        auto q = asked.find(a.value("id", std::string()));
        if (q != asked.end())
            g_replay[replay_key(q->second, a.value("turnNumber", 0))] = a;
    }
}

// Waits until a file exists at `path`: a test holds a step of the stand-in back until it is
// ready to see it, instead of racing it.
void wait_for_file(const std::string& path) {
    // Looks every 5 ms of real time, whatever the time scale, and has no time limit: if the file
    // never appears, the caller never goes on.
    while (::access(path.c_str(), F_OK) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Searches one query turn by turn; partial answers at the report interval, one final answer
// per analysed turn. Returns early when the query is terminated.
void search(const Request& r) {
    const json& q = r.q;
    const std::vector<int> turns = analysed_turns(q);
    // Replay comes before everything else, so fault switches, progress reports and terminate
    // requests have no effect on a replayed query. A turn without a recorded answer gets an error
    // line and the other turns are still answered.
    if (!g_replay.empty()) {
        for (int turn : turns) {
            auto it = g_replay.find(replay_key(q, turn));
            if (it == g_replay.end()) {
                answer({{"id", r.id}, {"error", "no recorded answer for this query"}});
                continue;
            }
            json a = it->second;
            a["id"] = r.id;
            final_answer(std::move(a));
        }
        return;
    }
    std::string fault = fault_for(r.id);
    if (fault == "standinErrorFor") {
        answer({{"id", r.id}, {"error", "simulated error for this query"}});
        return;
    }
    // Unlike the error above, a warning does not end the query: its search and answers follow.
    if (fault == "standinWarningFor") {
        answer({{"id", r.id}, {"warning", "simulated warning for this query"}, {"field", "moves"}});
    }
    if (fault == "standinNoResultsFor" || fault == "standinNoResultsWarningFor" ||
        fault == "standinNoResultsErrorFor") {
        json out = {{"id", r.id},
                    {"isDuringSearch", false},
                    {"noResults", true},
                    {"turnNumber", turns.empty() ? 0 : turns.front()}};
        if (fault == "standinNoResultsWarningFor") {
            out["warning"] = "simulated warning without results";
        }
        if (fault == "standinNoResultsErrorFor")
            out["error"] = "simulated error without results";
        answer(out);
        return;
    }
    double max_visits =
        q.contains("maxVisits") ? q["maxVisits"].get<double>() : g_settings.num("maxVisits", 500);
    // Large enough to mean no time limit when the query sets none.
    double max_time = 1e18;
    if (q.contains("overrideSettings") && q["overrideSettings"].contains("maxTime") &&
        q["overrideSettings"]["maxTime"].is_number()) {
        max_time = q["overrideSettings"]["maxTime"].get<double>();
    }
    double report =
        q.contains("reportDuringSearchEvery") ? q["reportDuringSearchEvery"].get<double>() : 0.0;
    // Visits per second of simulated time. With the default of 2000, a query for 500 visits takes
    // a quarter of a second at scale 1.
    double rate = g_settings.num("standinVisitsPerSecond", 2000.0);
    for (int turn : turns) {
        std::string error, field;
        auto pos = position_at(q, turn, error, field);
        // Ends the whole query, so turns after this one get no answer. The full record was already
        // played through in handle_line.
        if (!pos) {
            answer({{"id", r.id}, {"error", error}, {"field", field}});
            return;
        }
        auto start = Clock::now();
        auto next_report = start + scaled(report);
        std::uint32_t visits = 1;
        bool terminated = false;
        for (;;) {
            // Dividing by the scale turns real time into simulated time. At a scale of 0.1, 25 ms
            // on the clock count as 0.25 s, which at 2000 a second makes 500 visits.
            double elapsed = std::chrono::duration<double>(Clock::now() - start).count() / g_scale;
            visits =
                static_cast<std::uint32_t>(std::min(max_visits, std::max(1.0, elapsed * rate)));
            // Tested before the terminate flag, so a search that has reached its target ends as
            // complete even if a terminate request came in at the same moment.
            if (visits >= max_visits || elapsed >= max_time)
                break;
            {
                // The flag is set by the reader thread in terminate_matching, so it is read under
                // the queue's lock. The entry exists for as long as the search runs, because
                // engine_loop adds it before and removes it after.
                std::lock_guard lock(g_queue_mutex);
                if (g_running[r.id]) {
                    terminated = true;
                    break;
                }
            }
            if (report > 0 && Clock::now() >= next_report) {
                answer(analysis_answer(r, *pos, visits, true));
                // Moves on by one interval from the planned time and not from now, so a late
                // report does not shift those that follow it.
                next_report += scaled(report);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // A search held until the file is there: a test that must see the engine busy
        // decides when the search ends, however slowly the machine runs meanwhile.
        if (!terminated && g_settings.has("standinSearchGate"))
            wait_for_file(g_settings.str("standinSearchGate"));
        // A real search ends a little past its visit target (25 → 26 or 27, 500 → 510 to
        // 531): its threads finish the playouts they began.
        if (!terminated && visits >= max_visits && !g_settings.flag("standinExactVisits")) {
            // The extra share is at least 4 and below 8 percent and depends on the board, so a
            // position overshoots by the same amount each time. A target of 500 ends between 520
            // and 539 visits, and the lower limit of 1 keeps small targets from ending exactly on
            // the mark.
            const double over = 0.04 + 0.04 * unit(pos->board.hash() + 11);
            visits += std::max<std::uint32_t>(1, static_cast<std::uint32_t>(max_visits * over));
        }
        // A terminated search still gives its final answer, with the visits it had reached. The
        // return at the end of the loop then drops the turns that were left.
        final_answer(analysis_answer(r, *pos, visits, false));
        // Adding and reading the new total is one atomic step, so two threads finishing together
        // note different totals.
        transcript("searched " + std::to_string(g_visits_searched += visits));
        // Goes through answer and not final_answer, so the copy is written at once even when the
        // first one is being held back.
        if (g_settings.flag("standinDuplicateFinal"))
            answer(analysis_answer(r, *pos, visits, false));
        // A search report that lost the race with its own final answer: same query and turn,
        // fewer visits, written after the final one.
        if (g_settings.str("standinOlderAnswerFor") == r.id) {
            answer(analysis_answer(r, *pos, std::max<std::uint32_t>(1, visits / 2), true));
        }
        if (terminated)
            return;
    }
}

void engine_loop() {
    for (;;) {
        Request r;
        {
            std::unique_lock lock(g_queue_mutex);
            g_queue_cv.wait(lock, [] { return !g_queue.empty() || g_input_ended; });
            // The wait ends with an empty queue only when the input has ended. Queries still
            // waiting at that point are thus searched before the threads stop.
            if (g_queue.empty()) {
                // Releasing the held answers writes to standard output, which can block on a slow
                // reader; the queue must not stay locked meanwhile.
                lock.unlock();
                release_held_finals();  // input ended: nothing is held back for ever
                return;
            }
            // Highest priority first, first come first served on ties.
            auto best = std::max_element(g_queue.begin(), g_queue.end(),
                                         [](const Request& a, const Request& b) {
                                             if (a.priority != b.priority)
                                                 return a.priority < b.priority;
                                             // Reversed on purpose: max_element looks for the
                                             // greatest, so among equal priorities the earliest
                                             // arrival has to compare as greater.
                                             return a.order > b.order;
                                         });
            r = *best;
            g_queue.erase(best);
            // Done under the same lock as the removal from the queue. A terminate request
            // therefore finds the query in one place or the other and cannot slip between them.
            g_running[r.id] = false;
        }
        // Runs without the lock, which search takes for itself at each look at the terminate flag.
        search(r);
        std::lock_guard lock(g_queue_mutex);
        g_running.erase(r.id);
        ++g_processed;
    }
}

// ---- request handling ----

const std::set<std::string> QUERY_KEYS = {"id",
                                          "moves",
                                          "initialStones",
                                          "initialPlayer",
                                          "rules",
                                          "komi",
                                          "whiteHandicapBonus",
                                          "boardXSize",
                                          "boardYSize",
                                          "analyzeTurns",
                                          "maxVisits",
                                          "rootFpuReductionMax",
                                          "analysisPVLen",
                                          "includeOwnership",
                                          "includeOwnershipStdev",
                                          "includeMovesOwnership",
                                          "includeMovesOwnershipStdev",
                                          "includePolicy",
                                          "includePVVisits",
                                          "avoidMoves",
                                          "allowMoves",
                                          "overrideSettings",
                                          "reportDuringSearchEvery",
                                          "priority",
                                          "priorities"};

// Names that raise no warning. Being listed does not mean having an effect: of these, a query's
// maxTime and reportAnalysisWinratesAs are the ones this program reads.
const std::set<std::string> OVERRIDE_KEYS = {"maxTime",
                                             "wideRootNoise",
                                             "playoutDoublingAdvantage",
                                             "rootPolicyTemperature",
                                             "reportAnalysisWinratesAs",
                                             "numSearchThreads",
                                             "maxVisits",
                                             "cpuctExploration",
                                             "conservativePass",
                                             "humanSLProfile",
                                             "ignorePreRootHistory",
                                             "antiMirror"};

// Empty text for the id or the field leaves that key out. That is how errors are reported when the
// request's id could not be read.
void error_answer(const std::string& id, const std::string& field, const std::string& message) {
    json j = {{"error", message}};
    if (!field.empty())
        j["field"] = field;
    if (!id.empty())
        j["id"] = id;
    answer(j);
}

void no_results(const Request& r) {
    // A dropped query gets a single line, for its first analysed turn or else for its last
    // position, even when it asked for several turns.
    int turn = static_cast<int>(r.q["moves"].size());
    if (r.q.contains("analyzeTurns") && !r.q["analyzeTurns"].empty())
        turn = r.q["analyzeTurns"][0].get<int>();
    answer({{"id", r.id}, {"isDuringSearch", false}, {"noResults", true}, {"turnNumber", turn}});
}

// Without an id it matches everything. Waiting queries are taken out and answered here, while
// running ones are just flagged: their own thread notices within a polling step and writes the
// final answer.
void terminate_matching(const std::optional<std::string>& only) {
    std::vector<Request> dropped;
    {
        std::lock_guard lock(g_queue_mutex);
        for (auto it = g_queue.begin(); it != g_queue.end();) {
            if (!only || it->id == *only) {
                dropped.push_back(*it);
                it = g_queue.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& [id, terminate] : g_running) {
            if (!only || id == *only)
                terminate = true;
        }
    }
    // The copies are answered after the lock is gone, because writing can block on a slow reader
    // and the search threads need the queue.
    for (const auto& r : dropped)
        no_results(r);
}

void handle_action(const json& j, const std::string& id) {
    std::string action = j["action"].get<std::string>();
    if (action == "query_version") {
        if (g_settings.flag("standinNeverAnswerVersion"))
            return;
        // The answer is the request with fields added, so whatever was sent, the id included,
        // comes back with it.
        json out = j;
        if (!g_settings.flag("standinOmitVersion")) {
            // A build made outside a git checkout says "<omitted>"; standinGitHash gives one.
            out["version"] = "1.17.2";
            out["git_hash"] = g_settings.str("standinGitHash", "<omitted>");
        }
        if (g_settings.flag("standinVersionError"))
            out["error"] = "simulated version error";
        write_stdout(out.dump());
        return;
    }
    if (action == "terminate") {
        if (!j.contains("terminateId") || !j["terminateId"].is_string()) {
            error_answer(id, "terminateId", "Field terminateId must be a string");
            return;
        }
        // The acknowledgement goes out before the queries are stopped, so it stands ahead of the
        // no-result lines that stopping causes.
        write_stdout(
            json({{"action", "terminate"}, {"id", id}, {"terminateId", j["terminateId"]}}).dump());
        terminate_matching(j["terminateId"].get<std::string>());
        return;
    }
    if (action == "terminate_all") {
        write_stdout(json({{"action", "terminate_all"}, {"id", id}}).dump());
        terminate_matching(std::nullopt);
        return;
    }
    if (action == "clear_cache") {
        write_stdout(json({{"action", "clear_cache"}, {"id", id}}).dump());
        return;
    }
    if (action == "query_models") {
        const std::string model = g_settings.str("standinModelPath");
        std::string name = std::filesystem::path(model).filename().string();
        // Cuts at the first dot, so "net.bin.gz" gives "net" but a name with an earlier dot loses
        // more. The start-up log shortens the name in another way, by known endings.
        if (const auto dot = name.find('.'); dot != std::string::npos)
            name.resize(dot);
        json m = {{"internalName", name},
                  {"maxBatchSize", g_settings.integer("nnMaxBatchSize", 8)},
                  {"name", model},
                  {"usesHumanSLProfile", false},
                  {"version", 8}};
        write_stdout(json({{"action", "query_models"}, {"id", id}, {"models", {m}}}).dump());
        return;
    }
    // KataGo names the actions it knows, and the answer carries no id.
    error_answer("", "",
                 "'action' field must be 'query_version' or 'query_models' or 'clear_cache' or "
                 "'terminate' or 'terminate_all'");
}

void handle_line(const std::string& line) {
    json j;
    try {
        // This overload throws on bad input, and the text of the exception becomes part of the
        // error answer. No id can be given, as none was read.
        j = json::parse(line);
    } catch (const json::exception& e) {
        error_answer("", "", std::string(e.what()) + " - could not parse input line as json");
        return;
    }
    if (!j.is_object() || !j.contains("id") || !j["id"].is_string()) {
        error_answer("", "", "Request must have a string \"id\" field");
        return;
    }
    std::string id = j["id"].get<std::string>();
    // Actions are told apart before the query checks, as they have no moves or board size to
    // offer.
    if (j.contains("action")) {
        handle_action(j, id);
        return;
    }
    auto require = [&](const char* k) {
        if (j.contains(k))
            return true;
        error_answer(id, k, std::string("Request must have field '") + k + "'");
        return false;
    };
    // Stops at the first field that is absent, so a request gets one such error, not a list of
    // them.
    for (const char* k : {"moves", "rules", "boardXSize", "boardYSize"}) {
        if (!require(k))
            return;
    }
    long max_size = g_settings.integer("standinMaxBoardSize", 19);
    for (const char* k : {"boardXSize", "boardYSize"}) {
        // The type is tested first, so a text or a fraction is refused before anything is read
        // from it as a number.
        if (!j[k].is_number_integer() || j[k].get<long>() < 2 || j[k].get<long>() > max_size) {
            error_answer(id, k, "Must provide an integer from 2 to " + std::to_string(max_size));
            return;
        }
    }
    if (j.contains("komi")) {
        double k = j["komi"].is_number() ? j["komi"].get<double>() : 1e9;
        if (!j["komi"].is_number() || std::abs(k) > 400 || std::floor(k * 2) != k * 2) {
            error_answer(id, "komi", "Must provide an integer or half integer from -400 to 400");
            return;
        }
    }
    if (!j["moves"].is_array()) {
        error_answer(id, "moves", "Field moves must be an array");
        return;
    }
    // These warnings go out before the query is searched and do not refuse it. Either switch can
    // silence them.
    bool warn =
        g_settings.flag("warnUnusedFields", true) && !g_settings.flag("standinNoUnusedWarnings");
    if (warn) {
        // As KataGo: one warning naming every unknown override, then one per unknown field.
        if (j.contains("overrideSettings") && j["overrideSettings"].is_object()) {
            std::string unknown;
            for (auto it = j["overrideSettings"].begin(); it != j["overrideSettings"].end(); ++it) {
                // Names starting with humanSL count as known here; whether they may be used is
                // decided by the model check that follows.
                if (!OVERRIDE_KEYS.count(it.key()) && it.key().rfind("humanSL", 0) != 0)
                    unknown += (unknown.empty() ? "" : ", ") + it.key();
            }
            if (!unknown.empty()) {
                answer({{"id", id},
                        {"warning", "Unknown config params: " + unknown},
                        {"field", "overrideSettings"}});
            }
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!QUERY_KEYS.count(it.key())) {
                answer({{"id", id},
                        {"warning",
                         "Unexpected or unused field, do you have a typo? (set "
                         "warnUnusedFields=false in the config to disable this warning)"},
                        {"field", it.key()}});
            }
        }
    }
    // A human-style setting needs a human model (-human-model), else the query is refused.
    if (j.contains("overrideSettings") && j["overrideSettings"].is_object() &&
        !g_settings.has("standinHumanModel")) {
        for (auto it = j["overrideSettings"].begin(); it != j["overrideSettings"].end(); ++it) {
            if (it.key().rfind("humanSL", 0) == 0) {
                error_answer(id, "overrideSettings",
                             "Could not set settings: humanSL* parameters were specified but no "
                             "human model was specified");
                return;
            }
        }
    }
    std::string err, field;
    // Plays the whole record through once on the reader's thread, just to find illegal moves. A
    // bad record is refused at once and does not take up a search thread. The position itself is
    // thrown away.
    if (!position_at(j, static_cast<int>(j["moves"].size()), err, field)) {
        error_answer(id, field, err);
        return;
    }
    if (g_settings.flag("standinUnknownIdAnswers")) {
        answer({{"id", "nobody-" + id},
                {"isDuringSearch", false},
                {"turnNumber", 0},
                {"rootInfo", {{"visits", 1}, {"winrate", 0.5}, {"scoreLead", 0.0}}},
                {"moveInfos", json::array()}});
    }
    Request r;
    r.q = j;
    r.id = id;
    // A priority that is absent or no integer counts as 0.
    r.priority =
        j.contains("priority") && j["priority"].is_number_integer() ? j["priority"].get<long>() : 0;
    {
        std::lock_guard lock(g_queue_mutex);
        // Numbered under the same lock that guards the queue, so the numbers follow the order in
        // which the queries were put in.
        r.order = g_order++;
        g_queue.push_back(std::move(r));
    }
    g_queue_cv.notify_all();
}

// A series of lines that a reader has to survive: no JSON, JSON without the usual fields, text
// after a complete object, a carriage return before the line feed, bytes that are not UTF-8, an
// empty line and two very long ones. They use write_stdout, so they do not advance the crash
// counters.
void malformed_burst() {
    write_stdout("this line is plain text, not JSON");
    write_stdout("{\"foo\":1}");
    write_stdout("{\"id\":\"x\"} trailing garbage");
    write_stdout("{\"id\":\"crlf\",\"action\":\"noop\"}\r");
    write_stdout("\xFF\xFE not utf-8");
    write_stdout("");
    write_stdout(std::string(9000, 'x'));
    // The character after the 4100 letters takes two bytes in UTF-8, so a reader that cuts the
    // line at a fixed length can split it.
    write_stdout(std::string(4100, 'y') + "\xC3\xA9");
}

void reader_loop() {
    // These switches count input lines of every kind, valid or not, and act after the line has
    // been handled. With standinCloseStdinAfter=2, the second request is still queued and
    // answered.
    long close_after = g_settings.integer("standinCloseStdinAfter", -1);
    long stop_after = g_settings.integer("standinStopReadingAfter", -1);
    double stop_for = g_settings.num("standinStopReadingSeconds", 0);
    long lines = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        transcript("stdin " + line);
        ++lines;
        handle_line(line);
        if (close_after >= 0 && lines >= close_after) {
            ::close(STDIN_FILENO);
            break;
        }
        // While nothing is read the pipe can fill up, which makes the writer on the other side
        // block. The switch is reset afterwards, so the pause happens once.
        if (stop_after >= 0 && lines >= stop_after && stop_for > 0) {
            sleep_scaled(stop_for);
            stop_after = -1;
        }
    }
    transcript("stdin end");
    // Leaves at once, dropping the queries that are waiting or being searched.
    if (g_settings.flag("standinQuitOnEof"))
        std::_Exit(0);
    {
        // The flag is set under the lock so that a search thread cannot test it, miss the change
        // and then sleep through the notification.
        std::lock_guard lock(g_queue_mutex);
        g_input_ended = true;
    }
    g_queue_cv.notify_all();
}

// ---- start-up ----

bool read_config_file(const std::string& path, Settings& s) {
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        // A hash cuts the rest of the line, even inside a value. Lines without an equals sign are
        // passed over, and the first one splits the line, so a value may contain more of them.
        // Repeated keys keep the last value.
        auto hash = line.find('#');
        if (hash != std::string::npos)
            line = line.substr(0, hash);
        auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        s.values[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return true;
}

// Splits at commas, so a value cannot contain one. Empty items are ignored, as in "a=1,,b=2". An
// item without an equals sign gives false, but the items before it are already stored by then.
bool read_overrides(const std::string& arg, Settings& s) {
    std::stringstream ss(arg);
    std::string item;
    while (std::getline(ss, item, ',')) {
        if (trim(item).empty())
            continue;
        auto eq = item.find('=');
        if (eq == std::string::npos)
            return false;
        s.values[trim(item.substr(0, eq))] = trim(item.substr(eq + 1));
    }
    return true;
}

// Returns 1 so that callers can pass it straight on as the exit code.
int fail_usage(const std::string& msg) {
    std::fprintf(stderr, "%s\n", msg.c_str());
    return 1;
}

// Sleeps instead of spinning: the process stays alive and silent without using the processor.
[[noreturn]] void hang_forever() {
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

// KataGo's first-run tuning lines, and the time it takes.
void tune() {
    log_stderr("Beginning GPU tuning for standin model");
    log_stderr("Performing autotuning");
    sleep_scaled(g_settings.num("standinTuningSeconds", 0.5));
    // The tuning goes on until the file is there: a test that must watch the tuning decides
    // when it ends, however slowly the machine runs the program meanwhile.
    if (g_settings.has("standinTuningGate"))
        wait_for_file(g_settings.str("standinTuningGate"));
    log_stderr("Tuning done");
    // Phase 2 hangs at the end of the tuning, so it takes effect only when the tuning is switched
    // on; phase 1 is handled in run_analysis.
    if (g_settings.integer("standinHangPhase", 0) == 2)
        hang_forever();
}

// Positions searched at once, from numAnalysisThreads as KataGo reads it.
long analysis_threads() {
    // The lower limit of 1 matters: with no search thread, queries would be accepted and not
    // answered.
    return std::clamp(g_settings.integer("numAnalysisThreads", 1), 1L, 64L);
}

// The backend's threads, as many as the search threads the machine can run.
long backend_threads() {
    // The switch sets the number directly, without the limit that the machine's cores put on the
    // usual case.
    if (g_settings.has("standinBackendThreads"))
        return std::max(1L, g_settings.integer("standinBackendThreads", 1));
    // hardware_concurrency may return 0 when it does not know. At least 1 is needed, because clamp
    // is undefined when its upper bound is below its lower one.
    const long cores = std::max(1L, static_cast<long>(std::thread::hardware_concurrency()));
    const long search = g_settings.integer("numSearchThreadsPerAnalysisThread",
                                           g_settings.integer("numSearchThreads", 1));
    return std::clamp(search, 1L, cores);
}

// The launch keys this KataGo reads; any other (but the stand-in's own switches) is named in
// a warning at start-up, as KataGo names unused keys.
bool known_launch_key(const std::string& k) {
    static const std::set<std::string> KEYS = {"logDir",
                                               "logAllRequests",
                                               "logAllResponses",
                                               "logSearchInfo",
                                               "logToStderr",
                                               "homeDataDir",
                                               "reportAnalysisWinratesAs",
                                               "warnUnusedFields",
                                               "analysisPVLen",
                                               "maxVisits",
                                               "maxPlayouts",
                                               "maxTime",
                                               "numAnalysisThreads",
                                               "numSearchThreads",
                                               "numSearchThreadsPerAnalysisThread",
                                               "nnMaxBatchSize",
                                               "nnCacheSizePowerOfTwo",
                                               "nnMutexPoolSizePowerOfTwo",
                                               "nnRandomize",
                                               "nnRandSeed",
                                               "conservativePass",
                                               "wideRootNoise",
                                               "cpuctExploration",
                                               "cpuctExplorationLog",
                                               "fpuReductionMax",
                                               "rootFpuReductionMax",
                                               "rootPolicyTemperature",
                                               "playoutDoublingAdvantage",
                                               "numNNServerThreadsPerModel",
                                               "gpuToUseThread0",
                                               "cudaUseFP16",
                                               "cudaUseNHWC",
                                               "openclUseFP16",
                                               "trtUseFP16",
                                               "ignorePreRootHistory",
                                               "antiMirror",
                                               "useGraphSearch",
                                               "subtreeValueBiasFactor",
                                               "rules",
                                               "koRule",
                                               "scoringRule",
                                               "taxRule",
                                               "multiStoneSuicideLegal",
                                               "hasButton",
                                               "whiteHandicapBonus",
                                               "humanSLProfile",
                                               "dynamicScoreUtilityFactor",
                                               "staticScoreUtilityFactor",
                                               "winLossUtilityFactor",
                                               "useLcbForSelection",
                                               "lcbStdevs",
                                               "minVisitPropForLCB",
                                               "useNoisePruning",
                                               "numVirtualLossesPerThread"};
    // The prefix test lets every switch of this program pass, even a misspelt one, so a typo in a
    // switch is not reported.
    return k.rfind("standin", 0) == 0 || KEYS.count(k) > 0;
}

// The switches of the environment (tests building a launch with its own variables).
void read_environment() {
    // The block ends with a null pointer. Variables without the prefix are ignored. The values are
    // stored untrimmed, and since this runs first, the config file and the overrides can replace
    // them.
    for (char** e = environ; e && *e; ++e) {
        std::string entry(*e);
        if (entry.rfind("standin", 0) != 0)
            continue;
        auto eq = entry.find('=');
        if (eq != std::string::npos)
            g_settings.values[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
}

int run_analysis(int argc, char** argv) {
    std::string model, config, overrides, human_model;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the value and moves i onto it, so the loop goes on behind it.
        // False means that the option was the last argument.
        auto need = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        if (a == "-model") {
            if (!need(model))
                return fail_usage("Missing value for -model");
        } else if (a == "-config") {
            if (!need(config))
                return fail_usage("Missing value for -config");
        } else if (a == "-override-config") {
            if (!need(overrides))
                return fail_usage("Missing value for -override-config");
        } else if (a == "-human-model") {
            if (!need(human_model))
                return fail_usage("Missing value for -human-model");
        } else {
            return fail_usage("Unknown argument: " + a);
        }
    }
    // The order sets the precedence: environment, then config file, then overrides, each replacing
    // keys of the one before. All of it has to be finished before any thread starts, as g_settings
    // is read without a lock.
    read_environment();
    if (config.empty())
        return fail_usage("Error: -config CONFIG_FILE is required");
    if (!read_config_file(config, g_settings)) {
        return fail_usage("Could not open or read config file: " + config);
    }
    if (!overrides.empty() && !read_overrides(overrides, g_settings)) {
        return fail_usage("Could not parse -override-config: " + overrides);
    }
    g_scale = g_settings.num("standinTimeScale", 1.0);
    if (g_settings.has("standinReplay"))
        load_replay(g_settings.str("standinReplay"));
    if (g_settings.has("standinTranscript")) {
        g_transcript.open(g_settings.str("standinTranscript"), std::ios::app);
        std::string args;
        for (int i = 0; i < argc; ++i)
            args += std::string(i ? " " : "") + argv[i];
        transcript("argv " + args);
        for (const auto& [k, v] : g_settings.values)
            transcript("setting " + k + "=" + v);
    }
    if (model.empty())
        return fail_usage("Error: -model MODEL_FILE is required");
    // The model is opened only to see that it can be; its content is not read.
    if (std::ifstream(model).fail()) {
        log_stderr("Error: could not open model file " + model);
        return 1;
    }
    if (g_settings.has("standinStartGate"))
        wait_for_file(g_settings.str("standinStartGate"));
    if (g_settings.has("standinStartTurnstile")) {
        // Like the start gate, but each run takes the file away as it passes, so every run
        // (a restarted one too) waits until it is let go: whoever drives the engine sees each
        // start held for as long as it needs.
        const std::string turnstile = g_settings.str("standinStartTurnstile");
        // Removing the file succeeds for one process only. If two runs see the same file, the
        // loser goes back to waiting, so one file lets one run through.
        do {
            wait_for_file(turnstile);
        } while (::unlink(turnstile.c_str()) != 0);
        transcript("start turnstile passed");
    }
    // Stored under the switches' prefix, which keeps both paths out of the printed config and the
    // unused-key warnings. handle_line looks for the first when it judges human-style settings,
    // and query_models reports the second.
    if (!human_model.empty())
        g_settings.values["standinHumanModel"] = human_model;
    g_settings.values["standinModelPath"] = model;
    if (g_settings.flag("standinStderrNoise"))
        log_stderr("some stray noise on standard error");
    // KataGo's own start-up: the config it runs with (untimed, one key a line, a blank line),
    // then its timestamped steps. standinQuietStartup leaves the config out.
    if (!g_settings.flag("standinQuietStartup")) {
        // Taken before the lock. The lines below are printed directly because log_stderr would try
        // to take the same mutex again.
        const std::string stamp = timestamp();
        std::lock_guard lock(g_out_mutex);
        std::fprintf(stderr, "%s: Running with following config:\n", stamp.c_str());
        for (const auto& [k, v] : g_settings.values) {
            if (k.rfind("standin", 0) != 0)
                std::fprintf(stderr, "%s = %s\n", k.c_str(), v.c_str());
        }
        std::fprintf(stderr, "\n");
        std::fflush(stderr);
    }
    log_stderr("Analysis Engine starting...");
    log_stderr("KataGo v1.17.2");
    log_stderr("nnRandSeed0 = 14439828604153392580");
    log_stderr("After dedups: nnModelFile0 = " + model + " useFP16 auto");
    // The value is the exit code itself, so being set is what triggers the exit, with 1 used if
    // the value is no number.
    if (g_settings.has("standinExitDuringStartup")) {
        std::_Exit(static_cast<int>(g_settings.integer("standinExitDuringStartup", 1)));
    }
    sleep_scaled(g_settings.num("standinLoadDelay", 0.3));
    log_stderr("Initializing neural net buffer to be size 19 * 19 allowing smaller boards");
    if (g_settings.integer("standinHangPhase", 0) == 1)
        hang_forever();
    if (g_settings.flag("standinBadModel")) {
        // What KataGo does with a network file it cannot read: an uncaught error, then abort.
        {
            std::lock_guard lock(g_out_mutex);
            std::fprintf(stderr,
                         "terminate called after throwing an instance of 'StringError'\n"
                         "  what():  Error loading or parsing model file %s: bad model file\n",
                         model.c_str());
            std::fflush(stderr);
        }
        std::abort();
    }
    if (g_settings.flag("standinTuning"))
        tune();
    const std::string backend = g_settings.str("standinBackend", "Eigen (CPU)");
    std::string name = std::filesystem::path(model).filename().string();
    // The order of the endings matters: "net.bin.gz" first loses .gz and then .bin, leaving "net".
    // The size test keeps at least one character and stops the subtraction from wrapping round.
    for (const char* ext : {".gz", ".bin", ".txt"}) {
        if (name.size() > std::strlen(ext) &&
            name.compare(name.size() - std::strlen(ext), std::strlen(ext), ext) == 0)
            name.resize(name.size() - std::strlen(ext));
    }
    for (long i = 0; i < backend_threads(); ++i) {
        const std::string thread = backend + " backend thread " + std::to_string(i) + ": ";
        log_stderr(thread + "Model version 8");
        log_stderr(thread + "Model name: " + name + " (convnet, 1027911 params)");
    }
    log_stderr("Loaded config " + config + " and/or command-line and query overrides");
    log_stderr("Loaded model " + model);
    {
        // Reads the overrides a second time into an empty map, because the merged settings no
        // longer tell which keys came from the command line.
        Settings launch;
        if (!overrides.empty())
            read_overrides(overrides, launch);
        for (const auto& [k, v] : launch.values) {
            if (k.rfind("standin", 0) != 0)
                log_stderr("Config override: " + k + " = " + v);
        }
    }
    // `standinUnknownKeys=a,b`: keys an older KataGo would not know, named unused as well.
    const std::string unknown = "," + g_settings.str("standinUnknownKeys", "") + ",";
    std::vector<std::string> unused;
    for (const auto& [k, v] : g_settings.values) {
        // The list and the key are both wrapped in commas, so that whole names are compared:
        // "maxTime" is not found in a list that has just "maxTimeX".
        if (!known_launch_key(k) || unknown.find("," + k + ",") != std::string::npos)
            unused.push_back(k);
    }
    if (!unused.empty()) {
        log_stderr(
            "WARNING: Config had unused keys! You may have a typo, an option you "
            "specified is unused from " +
            config + " and/or command-line and query overrides");
        for (const auto& k : unused) {
            log_stderr("WARNING: Unused key '" + k + "' in " + config +
                       " and/or command-line and query overrides");
        }
    }
    log_stderr("Analyzing up to " + std::to_string(analysis_threads()) +
               " positions at a time in parallel");
    if (g_settings.flag("standinHangBeforeReady"))
        hang_forever();
    log_stderr("Started, ready to begin handling requests");
    // The switches from here on act after the ready line and before the first request is read, so
    // their output reaches a reader that already takes the engine for ready.
    if (g_settings.flag("standinMalformed"))
        malformed_burst();
    if (long n = g_settings.integer("standinBurst", 0); n > 0) {
        for (long i = 0; i < n; ++i)
            write_stdout("burst line " + std::to_string(i));
    }
    if (double t = g_settings.num("standinExitAfterSeconds", 0); t > 0) {
        // Runs beside the normal work and ends the process from its own thread, so the exit can
        // fall in the middle of a search.
        std::thread([t] {
            sleep_scaled(t);
            std::_Exit(static_cast<int>(g_settings.integer("standinCrashCode", 1)));
        }).detach();
    }
    if (g_settings.has("standinExitGate")) {
        // The gate lets one run go: it is taken away, so the restarted run waits again.
        std::thread([] {
            const std::string gate = g_settings.str("standinExitGate");
            do {
                wait_for_file(gate);
            } while (::unlink(gate.c_str()) != 0);
            transcript("exit gate passed");
            std::_Exit(static_cast<int>(g_settings.integer("standinCrashCode", 1)));
        }).detach();
    }
    // The searchers start first and the reader runs on this thread. reader_loop returns at the end
    // of input after setting the flag that lets them finish, which the joins depend on. Queued
    // queries are completed before the closing lines are logged.
    std::vector<std::thread> engines;
    for (long i = 0; i < analysis_threads(); ++i)
        engines.emplace_back(engine_loop);
    reader_loop();
    for (auto& t : engines)
        t.join();
    // As KataGo ends at its input's end: each backend thread's count, then its last word.
    {
        std::lock_guard lock(g_queue_mutex);
        // The total counts every finished search's visits, while the lines that follow repeat the
        // number of processed queries once for each backend thread.
        log_stderr("NN rows: " + std::to_string(g_visits_searched.load()));
        for (long i = 0; i < backend_threads(); ++i) {
            log_stderr("GPU -1 finishing, processed " + std::to_string(g_processed) + " rows " +
                       std::to_string(g_processed) + " batches");
        }
    }
    log_stderr("All cleaned up, quitting");
    return 0;
}

// ---- contribute mode ----

std::atomic<bool> g_stop{false};

// Does nothing but set an atomic flag, since little else is permitted in a signal handler. The
// game loop looks at the flag between moves.
void on_signal(int) {
    g_stop = true;
}

int run_contribute(int argc, char** argv) {
    std::string config, base_dir;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // Every option here needs a value, so one that stands last falls through and is reported
        // as unknown. The -cacerts value is accepted and not used.
        if ((a == "-config" || a == "-base-dir" || a == "-cacerts" || a == "-override-config") &&
            i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "-config")
                config = v;
            if (a == "-base-dir")
                base_dir = v;
            if (a == "-override-config")
                read_overrides(v, g_settings);
            continue;
        }
        return fail_usage("Unknown argument: " + a);
    }
    if (!config.empty())
        read_config_file(config, g_settings);
    g_scale = g_settings.num("standinTimeScale", 1.0);
    ::signal(SIGINT, on_signal);
    ::signal(SIGTERM, on_signal);
    // Each known failure ends the run before any game begins, with exit code 1, except "uncaught",
    // which aborts. Any other text has no effect.
    std::string failure = g_settings.str("standinContributeFailure");
    log_stderr("Attempting to connect to server");
    if (failure == "401") {
        log_stderr("Server returned error 401: Invalid username or password");
        return 1;
    }
    if (failure == "400") {
        log_stderr(
            "Server returned error 400: Your account is not yet able to contribute, please verify "
            "your email address");
        return 1;
    }
    if (failure == "500") {
        log_stderr(
            "Server returned error 500: The server had an internal problem. Did you verify your "
            "connection?");
        return 1;
    }
    if (failure == "error") {
        log_stderr("ERROR: simulated contribute failure");
        return 1;
    }
    if (failure == "uncaught") {
        log_stderr(
            "terminating due to uncaught exception of type std::runtime_error: simulated failure");
        std::abort();
    }
    if (failure == "nodistributed") {
        log_stderr("This version of KataGo was NOT compiled with support for distributed training");
        return 1;
    }
    // "forcequit" on standard input stops the run as KataGo's own stop does, unless the
    // switch makes this stand-in ignore it (for the kill after the grace time).
    const bool ignore_forcequit = g_settings.flag("standinIgnoreForcequit");
    // Reading standard input blocks, so it has a thread of its own, detached because it may still
    // be waiting when the run ends. The switch is captured by value, as the local variable can be
    // gone by then.
    std::thread([ignore_forcequit] {
        std::string line;
        while (std::getline(std::cin, line)) {
            transcript("stdin " + line);
            if (line == "forcequit" && !ignore_forcequit) {
                g_stop = true;
                return;
            }
        }
    }).detach();
    log_stderr("Running tiny net to sanity-check that the GPU is working");
    log_stderr("Testing loaded net");
    std::string url = "https://example.invalid/networks/standin.bin.gz";
    log_stderr("Beginning download of model " + url);
    log_stderr("Downloaded 1000 / 2000 bytes for model: " + url);
    log_stderr("Done downloading 2000 bytes for model: " + url);
    // Points far enough apart that no stone is ever captured: every move is legal.
    static const char* const POINTS[] = {"Q16", "D4", "Q4", "D16", "K10", "C10", "R10", "K3"};
    // The upper limit of 8 is the number of entries in POINTS, which the move counter indexes.
    // Anyone who changes the list must change the limit too.
    const long moves_per_game = std::clamp(g_settings.integer("standinGameMoves", 5), 1L, 8L);
    // Games follow one another until a signal or "forcequit" sets the flag. It is also tested
    // before each move, so stopping takes at most the pause of one move. Odd games are logged as
    // training and even ones as rating.
    for (int game = 1; !g_stop; ++game) {
        const std::string id = "g" + std::to_string(game);
        log_stderr("Starting game " + std::to_string(game) +
                   (game % 2 ? " (training)" : " (rating)") + " (standin)");
        json moves = json::array();
        std::string sgf_moves;
        for (long move = 0; move < moves_per_game && !g_stop; ++move) {
            const char* player = move % 2 ? "W" : "B";
            // Added before the record is built, so the moves in each line include the one just
            // played, while turnNumber is its index from 0: the third move has turnNumber 2 and a
            // list of three.
            moves.push_back({player, POINTS[move]});
            if (const auto p = moriv::game::point::parse_point(POINTS[move], 19, 19))
                sgf_moves +=
                    std::string(";") + player + "[" + moriv::game::point::sgf_text(*p) + "]";
            json rec = {{"gameId", id},
                        {"blackPlayer", "standin"},
                        {"whitePlayer", "standin"},
                        {"boardXSize", 19},
                        {"boardYSize", 19},
                        {"rules",
                         {{"komi", 7.5},
                          {"ko", "POSITIONAL"},
                          {"scoring", "AREA"},
                          {"tax", "NONE"},
                          {"suicide", true},
                          {"hasButton", false},
                          {"whiteHandicapBonus", "N"},
                          {"friendlyPassOk", true}}},
                        {"initialStones", json::array()},
                        {"initialPlayer", "B"},
                        {"initialTurnNumber", 0},
                        {"moves", moves},
                        {"turnNumber", move},
                        {"move", {player, POINTS[move]}},
                        {"rootInfo", {{"visits", 100}, {"winrate", 0.5}, {"scoreLead", 0.5}}},
                        {"moveInfos",
                         {{{"move", POINTS[move]},
                           {"visits", 100},
                           {"winrate", 0.5},
                           {"scoreLead", 0.5},
                           {"prior", 0.5},
                           {"order", 0},
                           {"pv", {POINTS[move]}}}}},
                        {"ownership", nullptr},
                        {"policy", nullptr}};
            write_stdout(rec.dump());
            sleep_scaled(0.2);
        }
        // A game broken off by the stop leaves no file and no "Finished game" line.
        if (g_stop)
            break;
        // The finished game's record, inside the base folder only.
        std::string sgf_path = id + ".sgf";
        // Without a base folder no file is written, and the log line gives just the bare file
        // name.
        if (!base_dir.empty()) {
            const std::string folder = base_dir + "/standin/sgfs";
            std::error_code ec;
            // The error-code form does not throw if the folder cannot be made, so the run goes on
            // even then.
            std::filesystem::create_directories(folder, ec);
            sgf_path = folder + "/" + id + ".sgf";
            // The stream is a temporary that closes at the end of the statement, so the record is
            // complete on disk before the log line below announces its path.
            std::ofstream(sgf_path) << "(;GM[1]FF[4]SZ[19]KM[7.5]RE[B+0.5]" << sgf_moves << ")\n";
        }
        log_stderr("Finished game " + std::to_string(game) +
                   (game % 2 ? " (training)" : " (rating)") + ", uploaded sgf " + sgf_path +
                   " and training data");
        log_stderr("Performance: in the last 10.0 seconds, 1234 nn evals (123.4/sec)");
    }
    log_stderr("Signal to stop (e.g. ctrl-c) detected, cleaning up gracefully");
    return 0;
}

// `version` as the real build answers it, on standard output alone; its backend line names the
// backend the start-up lines name (`standinBackend`), written as `version` writes it ("Eigen
// (CPU)" in the one, "Eigen(CPU)" in the other). `standinVersionQuiet=1` leaves the backend
// lines out, as a launcher that does not pass the word on would.
int run_version() {
    // This mode has no config or overrides, so its switches can come from the environment alone.
    read_environment();
    std::string backend = g_settings.str("standinBackend", "Eigen (CPU)");
    std::erase(backend, ' ');
    // Noted before the answer: an asker may end the program as soon as the answer is whole.
    if (g_settings.has("standinTranscript")) {
        g_transcript.open(g_settings.str("standinTranscript"), std::ios::app);
        transcript("version asked");
    }
    std::cout << "KataGo v1.17.2\nGit revision: <omitted>\nCompile Time: Dec 30 2026 22:42:02\n";
    if (!g_settings.flag("standinVersionQuiet")) {
        std::cout << "Using " << backend << " backend\n";
        if (backend.starts_with("Eigen"))
            std::cout << "Compiled with AVX2 and FMA instructions\n";
    }
    std::cout.flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before argv[1] is used. Each mode's return value becomes the exit code, and an
    // unknown mode gives 1 like the other usage errors.
    if (argc < 2)
        return fail_usage("Usage: katago-standin analysis|contribute|version ...");
    std::string mode = argv[1];
    if (mode == "version")
        return run_version();
    if (mode == "analysis")
        return run_analysis(argc, argv);
    if (mode == "contribute")
        return run_contribute(argc, argv);
    return fail_usage("Unknown subcommand: " + mode);
}
