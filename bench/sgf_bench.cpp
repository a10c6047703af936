// SGF reading and writing: throughput and memory per node.
//
// Inputs are generated, the same on every run:
//   collection  2,000 games of 250 moves, a comment every 10th move (CJK text and escapes),
//               a 3-way fork every 50 moves (two 5-move variations beside the main line);
//   tree100k    one game of 100,000 nodes built the same way; tree1m: 1,000,000 nodes. Each
//               fork nests the main line one variation deeper, so these nest 1,666 and
//               16,666 deep and the reader flattens them past its limit of 1,000 levels;
//   shallow100k one game of 100,000 nodes with a fork every 100 moves: 909 levels deep,
//               within the limit, so nothing is repaired;
//   plain       2,000 games of 250 moves and nothing else;
//   plain1m     one game of 1,000,000 moves and nothing else (the memory target);
//   nesting1m   one game of 1,000,000 nested variations of one move each (its warnings).
//
// Memory is counted by this file's own operator new and delete: "heap_per_node" is the
// usable size of the blocks a parsed tree holds, divided by its nodes; "malloc_per_node"
// is what malloc itself reports in use (mallinfo2), chunk headers included. The reader's pool
// maps its slabs from the system, past both counts, so both add the bytes it holds (its
// slabs whole, the room never carved from included).
//
// Extra flags, read before Google Benchmark's:
//   --write-generated=PATH       write the collection's SGF text to PATH
//   --write-generated-tree=PATH  write the 100,000-node tree's SGF text to PATH
//   --write-generated-plain=PATH write the plain collection's SGF text to PATH
//   --write-generated-shallow=PATH     write the 100,000-node tree within the limit
//   --write-generated-plain1m=PATH     write the 1,000,000-move game
//   --first-read=PATH            read the SGF file at PATH as a fresh program's first read
//                                does (the file dropped from the page cache first), then
//                                again, and print both times and their ratio (first_read)
//   --peak-rss=PATH              read the SGF file at PATH twice and print the peak resident
//                                memory the second read added, per node, all of it and its
//                                data (see peak_rss_read)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/sgf/encoding.h"
#include "moriv/sgf/node.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

#include "smoke.h"

// ---- counting allocator ----

namespace {
// Counting is switched on only while memory is measured, so timed runs pay nothing for it.
std::atomic<bool> g_counting{false};
std::atomic<std::int64_t> g_live_bytes{0};
std::atomic<std::int64_t> g_allocations{0};

void* counted_alloc(std::size_t n, std::size_t align) {
    void* p = nullptr;
    if (align <= alignof(std::max_align_t)) {
        p = std::malloc(n == 0 ? 1 : n);
    } else if (posix_memalign(&p, align, n == 0 ? 1 : n) != 0) {
        p = nullptr;
    }
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    if (!g_counting.load(std::memory_order_relaxed)) {
        return p;
    }
    g_live_bytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p)),
                           std::memory_order_relaxed);
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void counted_free(void* p) noexcept {
    if (p == nullptr) {
        return;
    }
    if (!g_counting.load(std::memory_order_relaxed)) {
        std::free(p);
        return;
    }
    g_live_bytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)),
                           std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t n) {
    return counted_alloc(n, 0);
}

void* operator new[](std::size_t n) {
    return counted_alloc(n, 0);
}

void* operator new(std::size_t n, std::align_val_t a) {
    return counted_alloc(n, static_cast<std::size_t>(a));
}

void* operator new[](std::size_t n, std::align_val_t a) {
    return counted_alloc(n, static_cast<std::size_t>(a));
}

void operator delete(void* p) noexcept {
    counted_free(p);
}

void operator delete[](void* p) noexcept {
    counted_free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    counted_free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    counted_free(p);
}

void operator delete(void* p, std::align_val_t) noexcept {
    counted_free(p);
}

void operator delete[](void* p, std::align_val_t) noexcept {
    counted_free(p);
}

void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    counted_free(p);
}

void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    counted_free(p);
}

namespace {

using moriv::sgf::Property;
using moriv::sgf::SgfNode;

// The node count of the "1M" records: a tenth of it in the smoke run (the nesting keeps its
// million, the depth being what it shows).
const int MILLION = moriv::bench::full_or_smoke(1000000, 100000);

// The games of the collections: a tenth of them in the smoke run, every game still built the
// same way (its comments, escapes and forks are what a read of the collection meets).
const std::size_t COLLECTION_GAMES = moriv::bench::full_or_smoke<std::size_t>(2000, 200);

// ---- generated records ----

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint32_t next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state_ >> 33);
    }

    std::string point() {
        const std::uint32_t v = next();
        return std::string{static_cast<char>('a' + v % 19), static_cast<char>('a' + (v / 19) % 19)};
    }

private:
    std::uint64_t state_;
};

SgfNode move_node(Random& rng, std::size_t number) {
    SgfNode n;
    n.properties.push_back(Property{number % 2 == 1 ? "B" : "W", {rng.point()}});
    return n;
}

SgfNode commented(SgfNode n, std::size_t number) {
    n.properties.push_back(Property{"C",
                                    {"第" + std::to_string(number) +
                                     "手：好棋！ A note [with brackets] and a "
                                     "backslash \\ — 囲碁の手筋, 바둑 수읽기.\nSecond line."}});
    return n;
}

// One game: `moves` moves on the main line, comments and forks (every `fork_every` moves)
// as described above.
SgfNode make_game(
    Random& rng, std::size_t index, std::size_t moves, bool plain, std::size_t fork_every = 50) {
    SgfNode root;
    root.properties = {
        Property{"GM", {"1"}},
        Property{"FF", {"4"}},
        Property{"CA", {"UTF-8"}},
        Property{"SZ", {"19"}},
        Property{"KM", {"6.5"}},
        Property{"PB", {"黑棋手 " + std::to_string(index)}},
        Property{"PW", {"白棋手 " + std::to_string(index)}},
        Property{"DT", {"2024-01-01"}},
        Property{"RE", {"B+R"}},
    };
    SgfNode* at = &root;
    for (std::size_t m = 1; m <= moves; ++m) {
        SgfNode n = move_node(rng, m);
        if (!plain && m % 10 == 0) {
            n = commented(std::move(n), m);
        }
        const bool fork = !plain && m % fork_every == 0 && m < moves;
        if (fork) {
            at->children.reserve(3);
        }
        SgfNode& placed = at->children.emplace_back();
        placed = std::move(n);
        if (fork) {
            for (int v = 0; v < 2; ++v) {
                SgfNode* line = &at->children.emplace_back();
                *line = move_node(rng, m);
                for (std::size_t k = 1; k < 5; ++k) {
                    SgfNode& next = line->children.emplace_back();
                    next = move_node(rng, m + k);
                    line = &next;
                }
            }
        }
        at = &at->children[0];
    }
    return root;
}

std::vector<SgfNode> make_collection(std::size_t games, std::size_t moves, bool plain) {
    Random rng(20240101);
    std::vector<SgfNode> out;
    out.reserve(games);
    for (std::size_t g = 0; g < games; ++g) {
        out.push_back(make_game(rng, g, moves, plain));
    }
    return out;
}

// Forks every `fork_every` moves add 10 nodes: a tree of about `nodes` nodes.
SgfNode make_tree(std::size_t nodes, std::size_t fork_every = 50) {
    Random rng(7);
    return make_game(rng, 0, nodes * fork_every / (fork_every + 10), false, fork_every);
}

const std::string& collection_text() {
    static const std::string TEXT =
        moriv::sgf::collection_to_text(make_collection(COLLECTION_GAMES, 250, false));
    return TEXT;
}

const std::string& plain_text() {
    static const std::string TEXT =
        moriv::sgf::collection_to_text(make_collection(COLLECTION_GAMES, 250, true));
    return TEXT;
}

const std::string& tree100k_text() {
    static const std::string TEXT = moriv::sgf::to_text(make_tree(100000));
    return TEXT;
}

const std::string& shallow100k_text() {
    static const std::string TEXT = moriv::sgf::to_text(make_tree(100000, 100));
    return TEXT;
}

const std::string& plain1m_text() {
    static const std::string TEXT = [] {
        Random rng(11);
        return moriv::sgf::to_text(make_game(rng, 0, MILLION, true));
    }();
    return TEXT;
}

// "(;GM[1]" and a million "(;B[aa]" each inside the one before, then all the ")".
const std::string& nesting1m_text() {
    static const std::string TEXT = [] {
        std::string t = "(;GM[1]";
        t.reserve(8 * 1000000 + 16);
        for (int i = 0; i < 1000000; ++i) {
            t += i % 2 == 0 ? "(;B[aa]" : "(;W[bb]";
        }
        t.append(1000001, ')');
        return t;
    }();
    return TEXT;
}

const std::string& tree1m_text() {
    static const std::string TEXT = moriv::sgf::to_text(make_tree(MILLION));
    return TEXT;
}

std::size_t count_all(const std::vector<SgfNode>& roots) {
    std::size_t n = 0;
    for (const SgfNode& r : roots) {
        n += moriv::sgf::count_nodes(r);
    }
    return n;
}

// ---- benchmarks ----

struct Memory {
    std::size_t nodes = 0;
    double heap_per_node = 0;    // usable bytes of the blocks the result holds
    double malloc_per_node = 0;  // malloc's own count, chunk headers included
    double allocs_per_node = 0;
};

// One read with counting on: what the parsed result holds. Blocks freed during the read
// (the decoded text, scratch) count only while they live, so they drop out.
Memory measure_read(const std::string& bytes) {
    Memory m;
    malloc_trim(0);
    g_counting.store(true);
    const std::int64_t live_before = g_live_bytes.load();
    const std::int64_t allocs_before = g_allocations.load();
    const std::size_t malloc_before = mallinfo2().uordblks;
    const std::size_t pool_before = moriv::sgf::detail::pool_bytes_held();
    auto parsed = moriv::sgf::parser::parse_bytes(bytes);
    const std::size_t pool_after = moriv::sgf::detail::pool_bytes_held();
    const std::size_t malloc_after = mallinfo2().uordblks;
    const std::int64_t live_after = g_live_bytes.load();
    const std::int64_t allocs_after = g_allocations.load();
    m.nodes = parsed ? count_all(parsed->collection) : 0;
    if (m.nodes > 0) {
        const auto n = static_cast<double>(m.nodes);
        const double pooled = static_cast<double>(pool_after) - static_cast<double>(pool_before);
        m.heap_per_node = (static_cast<double>(live_after - live_before) + pooled) / n;
        m.malloc_per_node =
            (static_cast<double>(malloc_after) - static_cast<double>(malloc_before) + pooled) / n;
        m.allocs_per_node = static_cast<double>(allocs_after - allocs_before) / n;
    }
    { auto dying = std::move(parsed); }
    g_counting.store(false);
    return m;
}

// Reads `bytes` (decode and parse); reports throughput and the memory of the result.
void read_bench(benchmark::State& state, const std::string& bytes) {
    const Memory m = measure_read(bytes);
    for (auto _ : state) {
        auto parsed = moriv::sgf::parser::parse_bytes(bytes);
        benchmark::DoNotOptimize(parsed);
        // The tree is released outside the timed part.
        state.PauseTiming();
        { auto dying = std::move(parsed); }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["nodes"] = static_cast<double>(m.nodes);
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["heap_per_node"] = m.heap_per_node;
    state.counters["malloc_per_node"] = m.malloc_per_node;
    state.counters["allocs_per_node"] = m.allocs_per_node;
    state.counters["nodes_per_s"] = benchmark::Counter(
        static_cast<double>(m.nodes), benchmark::Counter::kIsIterationInvariantRate);
}

void write_bench(benchmark::State& state, const std::string& bytes) {
    auto parsed = moriv::sgf::parser::parse_bytes(bytes);
    if (!parsed) {
        state.SkipWithError("generated text did not parse");
        return;
    }
    std::size_t out_size = 0;
    for (auto _ : state) {
        std::string text = moriv::sgf::collection_to_text(parsed->collection);
        out_size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out_size));
    state.counters["nodes"] = static_cast<double>(count_all(parsed->collection));
}

void BM_ReadCollection(benchmark::State& state) {
    read_bench(state, collection_text());
}

void BM_ReadPlainGames(benchmark::State& state) {
    read_bench(state, plain_text());
}

void BM_ReadTree100k(benchmark::State& state) {
    read_bench(state, tree100k_text());
}

void BM_ReadShallow100k(benchmark::State& state) {
    read_bench(state, shallow100k_text());
}

void BM_WritePlainGames(benchmark::State& state) {
    write_bench(state, plain_text());
}

void BM_WriteShallow100k(benchmark::State& state) {
    write_bench(state, shallow100k_text());
}

void BM_ReadTree1M(benchmark::State& state) {
    read_bench(state, tree1m_text());
}

void BM_WriteCollection(benchmark::State& state) {
    write_bench(state, collection_text());
}

void BM_WriteTree100k(benchmark::State& state) {
    write_bench(state, tree100k_text());
}

void BM_WriteTree1M(benchmark::State& state) {
    write_bench(state, tree1m_text());
}

// Decoding alone: the UTF-8 check and copy that every read begins with.
void BM_DecodeCollection(benchmark::State& state) {
    const std::string& bytes = collection_text();
    for (auto _ : state) {
        std::string text = moriv::sgf::encoding::decode(bytes);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The floor a reader is measured against: one memchr pass over the same bytes that stops at
// every "]" (each value's end), touching every byte once.
void BM_MemchrCollection(benchmark::State& state) {
    const std::string& bytes = collection_text();
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        const char* p = bytes.data();
        const char* end = p + bytes.size();
        while ((p = static_cast<const char*>(std::memchr(p, ']', end - p))) != nullptr) {
            ++found;
            ++p;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["brackets"] = static_cast<double>(found);
}

// The warnings of a million nested variations: one merged warning, not a million.
void BM_ReadNesting1M(benchmark::State& state) {
    const std::string& bytes = nesting1m_text();
    std::size_t warnings = 0;
    std::uint64_t stands_for = 0;
    std::size_t warning_bytes = 0;
    for (auto _ : state) {
        auto parsed = moriv::sgf::parser::parse_bytes(bytes);
        benchmark::DoNotOptimize(parsed);
        state.PauseTiming();
        if (parsed) {
            warnings = parsed->warnings.size();
            // What the list holds: its array (the warnings of this text carry no strings).
            warning_bytes = parsed->warnings.capacity() * sizeof(moriv::sgf::Warning);
            stands_for = 0;
            for (const moriv::sgf::Warning& w : parsed->warnings) {
                stands_for += w.count;
            }
        }
        { auto dying = std::move(parsed); }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["warnings"] = static_cast<double>(warnings);
    state.counters["warnings_stand_for"] = static_cast<double>(stands_for);
    state.counters["warning_bytes"] = static_cast<double>(warning_bytes);
}

// Copying and releasing a 1,000,000-node tree (work lists, no recursion).
void BM_CopyAndDropTree1M(benchmark::State& state) {
    auto parsed = moriv::sgf::parser::parse_bytes(tree1m_text());
    if (!parsed) {
        state.SkipWithError("generated text did not parse");
        return;
    }
    const SgfNode& root = parsed->collection[0];
    for (auto _ : state) {
        SgfNode copy = moriv::sgf::copy_tree(root);
        benchmark::DoNotOptimize(copy);
        moriv::sgf::drop_node(copy);
    }
    state.counters["nodes"] = static_cast<double>(moriv::sgf::count_nodes(root));
}

// The fastest of repeated runs (--benchmark_repetitions), as the Node comparison takes the
// best of its runs too.
double fastest(const std::vector<double>& v) {
    double best = v.empty() ? 0.0 : v[0];
    for (double x : v) {
        best = x < best ? x : best;
    }
    return best;
}

// ---- ratios from alternate rounds ----
//
// On a loaded machine two benchmarks run a minute apart meet different loads; rounds of the
// two things compared taken in turn meet the same one. Each of these runs its rounds one after
// another in every iteration and reports each round's fastest and median time (ms) and the
// ratio of the medians that the figure is judged by.

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median_of(std::vector<double> v) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The minor page faults of this process so far.
long minor_faults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The memchr pass of BM_MemchrCollection over `bytes`, in ms.
double memchr_round(const std::string& bytes) {
    const Clock::time_point start = Clock::now();
    std::size_t found = 0;
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while ((p = static_cast<const char*>(std::memchr(p, ']', end - p))) != nullptr) {
        ++found;
        ++p;
    }
    benchmark::DoNotOptimize(found);
    return ms_since(start);
}

// One read of `bytes`, in ms; the tree is released outside the time. `cold` first hands the
// pool's kept slabs back to the system, as a process's first read finds it.
double read_round(const std::string& bytes, bool cold) {
    if (cold) {
        moriv::sgf::detail::pool_release_kept();
    }
    const Clock::time_point start = Clock::now();
    auto parsed = moriv::sgf::parser::parse_bytes(bytes);
    benchmark::DoNotOptimize(parsed);
    const double ms = ms_since(start);
    { auto dying = std::move(parsed); }
    return ms;
}

void report_round(benchmark::State& state, const char* name, const std::vector<double>& ms) {
    state.counters[std::string(name) + "_min_ms"] = fastest(ms);
    state.counters[std::string(name) + "_median_ms"] = median_of(ms);
}

// The first read of the collection in a process against a read into the kept slabs of the
// read before. Judged by cold_over_warm (at most 1.5); faults_cold and faults_warm count the
// page faults a read takes, first_cold_ms is the first of all (run the benchmark alone, in a
// process of its own, for it to be the process's first read).
void BM_ReadCollectionColdOverWarm(benchmark::State& state) {
    const std::string& bytes = collection_text();
    std::vector<double> cold;
    std::vector<double> warm;
    long faults_cold = 0;
    long faults_warm = 0;
    for (auto _ : state) {
        const long f0 = minor_faults();
        cold.push_back(read_round(bytes, true));
        const long f1 = minor_faults();
        warm.push_back(read_round(bytes, false));
        faults_cold = f1 - f0;
        faults_warm = minor_faults() - f1;
    }
    report_round(state, "cold", cold);
    report_round(state, "warm", warm);
    // The process's very first read, its heap not yet grown either.
    state.counters["first_cold_ms"] = cold.empty() ? 0.0 : cold.front();
    state.counters["faults_cold"] = static_cast<double>(faults_cold);
    state.counters["faults_warm"] = static_cast<double>(faults_warm);
    state.counters["cold_over_warm"] = median_of(cold) / median_of(warm);
}

// Rounds of writing `text`'s collections, each after a memchr pass over the same text; the
// median write over the median pass is the counter `ratio`.
void write_against_memchr(benchmark::State& state, const std::string& text, const char* ratio) {
    auto parsed = moriv::sgf::parser::parse_bytes(text);
    if (!parsed) {
        state.SkipWithError("generated text did not parse");
        return;
    }
    std::vector<double> scan;
    std::vector<double> write;
    for (auto _ : state) {
        scan.push_back(memchr_round(text));
        const Clock::time_point start = Clock::now();
        std::string written = moriv::sgf::collection_to_text(parsed->collection);
        benchmark::DoNotOptimize(written);
        write.push_back(ms_since(start));
    }
    report_round(state, "memchr", scan);
    report_round(state, "write", write);
    state.counters[ratio] = median_of(write) / median_of(scan);
}

// Writing the collection against a memchr pass over its text. Judged by write_over_memchr
// (at most 2).
void BM_WriteCollectionOverMemchr(benchmark::State& state) {
    write_against_memchr(state, collection_text(), "write_over_memchr");
}

// Ten copies of the collection in one text of 100 MB (one in the smoke run).
const std::string& large_text() {
    static const std::string TEXT = [] {
        const std::string& small = collection_text();
        std::string t;
        const int copies = moriv::bench::full_or_smoke(10, 1);
        t.reserve(small.size() * static_cast<std::size_t>(copies));
        for (int i = 0; i < copies; ++i) {
            t += small;
        }
        return t;
    }();
    return TEXT;
}

// The ten collections of the 100 MB text, read once, written against a memchr pass over that
// text in alternate rounds. Judged by write_100mb_over_memchr (at most 2.5): a text this large
// is past what the heap keeps for reuse, so each write takes fresh pages from the system.
void BM_Write100MBOverMemchr(benchmark::State& state) {
    write_against_memchr(state, large_text(), "write_100mb_over_memchr");
}

// Ten collections in one text of 100 MB against the one of 10 MB, each read as a user's first
// read of a file is (cold) and again (warm), with a memchr pass over each. Judged by
// per_byte_100mb_over_10mb (the 100 MB read's time a byte over the 10 MB read's, warm: at
// most about 1) and the reads' ratios to their memchr passes.
void BM_Read100MBOver10MB(benchmark::State& state) {
    const std::string& small = collection_text();
    const std::string& large = large_text();
    std::vector<double> scan_small;
    std::vector<double> scan_large;
    std::vector<double> small_cold;
    std::vector<double> small_warm;
    std::vector<double> large_cold;
    std::vector<double> large_warm;
    for (auto _ : state) {
        scan_small.push_back(memchr_round(small));
        small_cold.push_back(read_round(small, true));
        small_warm.push_back(read_round(small, false));
        scan_large.push_back(memchr_round(large));
        large_cold.push_back(read_round(large, true));
        large_warm.push_back(read_round(large, false));
    }
    const double per = static_cast<double>(small.size()) / static_cast<double>(large.size());
    report_round(state, "read_10mb_warm", small_warm);
    report_round(state, "read_100mb_warm", large_warm);
    report_round(state, "read_100mb_cold", large_cold);
    state.counters["per_byte_100mb_over_10mb"] =
        median_of(large_warm) * per / median_of(small_warm);
    state.counters["per_byte_100mb_over_10mb_cold"] =
        median_of(large_cold) * per / median_of(small_cold);
    state.counters["read_10mb_over_memchr"] = median_of(small_warm) / median_of(scan_small);
    state.counters["read_100mb_over_memchr"] = median_of(large_warm) / median_of(scan_large);
    state.counters["read_100mb_cold_over_memchr"] = median_of(large_cold) / median_of(scan_large);
}

BENCHMARK(BM_MemchrCollection)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_DecodeCollection)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReadCollection)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReadPlainGames)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReadTree100k)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReadShallow100k)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReadTree1M)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReadNesting1M)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_WriteCollection)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_WritePlainGames)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_WriteTree100k)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_WriteShallow100k)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_WriteTree1M)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_CopyAndDropTree1M)->Unit(benchmark::kMillisecond);
// Rounds enough for a median; one in the smoke run.
BENCHMARK(BM_ReadCollectionColdOverWarm)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(moriv::bench::full_or_smoke(12, 1));
BENCHMARK(BM_WriteCollectionOverMemchr)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(moriv::bench::full_or_smoke(30, 1));
BENCHMARK(BM_Write100MBOverMemchr)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(moriv::bench::full_or_smoke(10, 1));
BENCHMARK(BM_Read100MBOver10MB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(moriv::bench::full_or_smoke(5, 1));

// Resident memory now, from /proc/self/statm, in bytes: all of it, and the data alone (less
// the pages of mapped files, such as the code of the program and its libraries).
struct Resident {
    std::size_t all = 0;
    std::size_t data = 0;
};

Resident resident_bytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    unsigned long resident = 0;
    unsigned long shared = 0;
    if (f != nullptr) {
        if (std::fscanf(f, "%lu %lu %lu", &pages, &resident, &shared) != 3) {
            resident = 0;
            shared = 0;
        }
        std::fclose(f);
    }
    return {static_cast<std::size_t>(resident) * 4096,
            static_cast<std::size_t>(resident - shared) * 4096};
}

// The peak resident memory since the last reset_peak_resident (or the process's start), in
// bytes, from /proc/self/status; 0 where it cannot be read.
std::size_t peak_resident_bytes() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) {
        return 0;
    }
    char line[256];
    unsigned long kib = 0;
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::sscanf(line, "VmHWM: %lu kB", &kib) == 1) {
            break;
        }
    }
    std::fclose(f);
    return static_cast<std::size_t>(kib) * 1024;
}

// From here on the peak counts from what is resident now; false where the system does not
// offer it.
bool reset_peak_resident() {
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (f == nullptr) {
        return false;
    }
    const bool written = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && written;
}

// Reads the file at `path` into memory, then parses it twice, and prints the peak resident
// memory of the second read over what was resident before it, per node of the parsed tree:
// the memory the tree and the read itself cost. Run it in a process of its own.
int peak_rss_read(const char* path) {
    // Read in one step into a text of the file's size, before anything is measured, so that
    // neither the file nor what loading it touched counts.
    std::string bytes;
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr || std::fseek(f, 0, SEEK_END) != 0) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    bytes.resize(static_cast<std::size_t>(std::ftell(f)));
    std::rewind(f);
    const bool read = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    if (!read) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    // A first read of the same text brings in every page of code and tables the measured read
    // runs through, so that the measured read's growth is its data, and so does a first run of
    // the measurement itself (the first fscanf faults the system's scanning code in after it
    // has read the count). All of that read's data then goes back to the system (its tree, the
    // slabs the pool would keep, the heap's free room): what the measured read allocates is
    // counted afresh, none of it found resident.
    {
        const Clock::time_point warm_start = Clock::now();
        auto warm = moriv::sgf::parser::parse_bytes(bytes);
        benchmark::DoNotOptimize(warm);
        benchmark::DoNotOptimize(ms_since(warm_start));
    }
    moriv::sgf::detail::pool_release_kept();
    malloc_trim(0);
    benchmark::DoNotOptimize(resident_bytes());
    benchmark::DoNotOptimize(peak_resident_bytes());
    const bool reset = reset_peak_resident();
    const Resident baseline = resident_bytes();
    const Clock::time_point start = Clock::now();
    auto parsed = moriv::sgf::parser::parse_bytes(bytes);
    const double read_ms = ms_since(start);
    if (!parsed) {
        std::fprintf(stderr, "%s did not parse\n", path);
        return 1;
    }
    const Resident after = resident_bytes();
    std::size_t peak = reset ? peak_resident_bytes() : 0;
    if (peak == 0) {
        // The process's whole peak then, which the first read's reaches too.
        std::fprintf(stderr, "the peak could not be reset: it counts the first read's too\n");
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        peak = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
    }
    const auto nodes = static_cast<double>(count_all(parsed->collection));
    const auto over = [&](double now, std::size_t before) {
        return (now - static_cast<double>(before)) / nodes;
    };
    // Pages of mapped files the measured read touched first stay resident: the peak's data
    // is the peak less them.
    const double files_grown = static_cast<double>(after.all - after.data) -
                               static_cast<double>(baseline.all - baseline.data);
    const auto whole = static_cast<double>(peak);
    std::printf(
        "%s: %zu bytes, %.0f nodes, %zu warnings; resident before the read %.1f MB, peak "
        "%.1f MB; peak over that: %.2f bytes per node, of it data: %.2f (resident after the "
        "read: %.2f, of it data: %.2f); the read took %.1f ms\n",
        path, bytes.size(), nodes, parsed->warnings.size(), static_cast<double>(baseline.all) / 1e6,
        whole / 1e6, over(whole, baseline.all), over(whole - files_grown, baseline.all),
        over(static_cast<double>(after.all), baseline.all),
        over(static_cast<double>(after.data), baseline.data), read_ms);
    return 0;
}

// The file at `path` read as the program reads a record (files::read_file) and parsed, in
// ms, the part that read the file in `file_ms`; false when it cannot be read or does not
// parse. `drop` first asks the system to forget the file's pages, so that it comes from the
// disk as a file not opened since the machine started does.
bool timed_file_read(const char* path, bool drop, double& ms, double& file_ms) {
    if (drop) {
        const int fd = ::open(path, O_RDONLY);
        if (fd < 0) {
            return false;
        }
        (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
    const Clock::time_point start = Clock::now();
    auto bytes = moriv::files::read_file(path);
    if (!bytes) {
        return false;
    }
    file_ms = ms_since(start);
    auto parsed = moriv::sgf::parser::parse_bytes(*bytes);
    ms = ms_since(start);
    return parsed.has_value();
}

// A fresh process's first read of the file at `path`, dropped from the page cache first,
// against the read of it that follows (the file in the cache, the heap grown and the pool's
// slabs kept): prints both, in ms, with the part of each that read the file, and
// first_over_warm. Run it in a process of its own.
int first_read(const char* path) {
    double first = 0;
    double warm = 0;
    double first_file = 0;
    double warm_file = 0;
    if (!timed_file_read(path, true, first, first_file) ||
        !timed_file_read(path, false, warm, warm_file)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    std::printf(
        "%s: first read %.2f ms (%.2f of them the file's), warm read %.2f ms (%.2f), "
        "first_over_warm %.3f\n",
        path, first, first_file, warm, warm_file, first / warm);
    return 0;
}

bool write_file(const char* path, const std::string& text) {
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    bool wrote = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        const auto take = [&](std::string_view flag, const std::string& (*text)()) {
            if (arg.starts_with(flag)) {
                if (!write_file(argv[i] + flag.size(), text())) {
                    std::exit(1);
                }
                wrote = true;
                return true;
            }
            return false;
        };
        if (take("--write-generated=", collection_text) ||
            take("--write-generated-tree=", tree100k_text) ||
            take("--write-generated-plain=", plain_text) ||
            take("--write-generated-shallow=", shallow100k_text) ||
            take("--write-generated-plain1m=", plain1m_text)) {
            continue;
        }
        if (arg.starts_with("--first-read=")) {
            return first_read(argv[i] + std::string_view("--first-read=").size());
        }
        if (arg.starts_with("--peak-rss=")) {
            return peak_rss_read(argv[i] + std::string_view("--peak-rss=").size());
        }
        rest.push_back(argv[i]);
    }
    if (wrote && rest.size() == 1) {
        return 0;  // only asked for the files
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
