#include "engine_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "moriv/base/text.h"

namespace moriv::app::engine_stats {

void add(StatsHistory& history, StatsSample sample) {
    if (history.samples.size() >= HISTORY_SIZE)
        history.samples.pop_front();
    history.samples.push_back(sample);
}

std::uint64_t reports(const StatsSample& s) {
    return s.engine.responses;
}

std::uint64_t visits(const StatsSample& s) {
    return s.engine.visits_searched;
}

std::uint64_t bytes_in(const StatsSample& s) {
    return s.engine.stdout_bytes + s.engine.stderr_bytes;
}

std::uint64_t bytes_out(const StatsSample& s) {
    return s.engine.stdin_bytes;
}

std::optional<double> rate(const StatsSample& old, const StatsSample& newest, Quantity q) {
    const std::uint64_t a = q(old);
    const std::uint64_t b = q(newest);
    if (b < a || newest.engine.elapsed <= old.engine.elapsed)
        return std::nullopt;
    const double seconds =
        std::chrono::duration<double>(newest.engine.elapsed - old.engine.elapsed).count();
    if (!(seconds > 0))
        return std::nullopt;
    return static_cast<double>(b - a) / seconds;
}

std::optional<double> interval_ms(const StatsSample& old, const StatsSample& newest) {
    const auto& o = old.engine;
    const auto& n = newest.engine;
    if (n.gap_count < o.gap_count || n.gap_total_us < o.gap_total_us || n.gap_count == o.gap_count)
        return std::nullopt;
    const std::uint64_t us = (n.gap_total_us - o.gap_total_us) / (n.gap_count - o.gap_count);
    return static_cast<double>(us) / 1000.0;
}

std::optional<double> window_rate(const StatsHistory& h, Quantity q) {
    if (h.samples.size() < WINDOW)
        return std::nullopt;
    return rate(h.samples[h.samples.size() - WINDOW], h.samples.back(), q);
}

std::optional<double> window_interval_ms(const StatsHistory& h) {
    if (h.samples.size() < WINDOW)
        return std::nullopt;
    return interval_ms(h.samples[h.samples.size() - WINDOW], h.samples.back());
}

namespace {

template <class F>
std::vector<float> pairwise(const StatsHistory& h, F&& f) {
    std::vector<float> out;
    for (std::size_t i = 1; i < h.samples.size(); ++i) {
        const std::optional<double> v = f(h.samples[i - 1], h.samples[i]);
        out.push_back(v ? static_cast<float>(*v) : 0.0F);
    }
    return out;
}

// Whether byte `at` of `s` starts a character (is not a UTF-8 continuation byte).
bool starts_character(std::string_view s, std::size_t at) {
    return (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80;
}

std::uint64_t saturate(double x) {
    if (!(x > 0))
        return 0;
    if (x >= static_cast<double>(std::numeric_limits<std::uint64_t>::max()))
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(x);
}

}  // namespace

std::vector<float> rate_trend(const StatsHistory& h, Quantity q) {
    return pairwise(h, [q](const StatsSample& a, const StatsSample& b) { return rate(a, b, q); });
}

std::vector<float> interval_trend(const StatsHistory& h) {
    return pairwise(h,
                    [](const StatsSample& a, const StatsSample& b) { return interval_ms(a, b); });
}

std::string version_text(const std::string& version, const std::optional<std::string>& commit) {
    // A KataGo built outside a git checkout answers "<omitted>": there is no commit to show.
    if (!commit || commit->empty() || *commit == "<omitted>")
        return version;
    std::string shown = *commit;
    if (shown.size() > 8 && starts_character(shown, 8))
        shown.resize(8);
    return version + " (" + shown + ")";
}

std::optional<std::string> model_name(const std::filesystem::path& path) {
    if (!path.has_filename())
        return std::nullopt;
    std::filesystem::path name = path.filename();
    std::string text = name.string();
    if (text == ".." || text == "." || !moriv::text::is_valid_utf8(text))
        return std::nullopt;
    // Strip one extension at a time: "net.bin.gz" -> "net.bin" -> "net". A dot-file such as
    // ".hidden" keeps its name (its stem is itself).
    for (;;) {
        std::filesystem::path stem = name.stem();
        const std::string s = stem.string();
        if (s.empty() || s == text || !moriv::text::is_valid_utf8(s))
            break;
        name = std::move(stem);
        text = s;
    }
    return text;
}

StatsSample demo_sample(std::uint64_t k) {
    const double t = 0.25 * static_cast<double>(k);
    // A counter that runs b a second and swings by a either way, w radians a second.
    const auto counter = [t](double b, double a, double w) {
        return saturate(b * t + a / w * (1 - std::cos(w * t)));
    };
    constexpr auto MOST_US = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    const auto micros = [&](double seconds) {
        return std::chrono::microseconds(static_cast<std::int64_t>(
            std::min(static_cast<double>(saturate(seconds * 1e6)), std::nextafter(MOST_US, 0.0))));
    };
    StatsSample s;
    s.memory_known = true;
    s.memory = saturate(1'180'000'000.0 + static_cast<double>(counter(40000, 30000, 0.3)));
    const std::uint64_t r = counter(10.2, 1.4, 0.55);
    auto& e = s.engine;
    e.responses = r;
    e.stdout_bytes = counter(52000, 14000, 0.55);
    e.stdout_lines = r > std::numeric_limits<std::uint64_t>::max() - 18 ? r : r + 18;
    e.stdin_bytes = counter(900, 650, 0.8);
    e.stdin_lines = counter(2, 1.4, 0.8);
    e.stderr_bytes = 3120;
    e.stderr_lines = 42;
    // 17 in 20 without overflowing the product.
    e.partial_responses = r / 20 * 17 + r % 20 * 17 / 20;
    e.unparsed_lines = 0;
    e.gap_total_us = saturate(1'000'000 * t);
    e.gap_count = r == 0 ? 0 : r - 1;
    e.elapsed = micros(t);
    e.uptime = micros(t + 612);
    e.visits_searched = counter(1450, 420, 0.35);
    s.visits = saturate(1'800'000.0 + static_cast<double>(e.visits_searched));
    s.in_flight = std::sin(0.9 * t) > 0.3 ? 3 : 2;
    s.queued = saturate(std::round(5 + 4 * std::sin(0.21 * t)));
    s.positions = 3;
    return s;
}

StatsState demo_history() {
    StatsState state;
    for (std::uint64_t k = 0; k < HISTORY_SIZE; ++k)
        add(state.history, demo_sample(k));
    return state;
}

}  // namespace moriv::app::engine_stats
