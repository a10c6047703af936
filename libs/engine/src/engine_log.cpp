#include "moriv/engine/engine_log.h"

#include <algorithm>

namespace moriv::engine {

std::shared_ptr<EngineLog> EngineLog::create() {
    return std::shared_ptr<EngineLog>(new EngineLog());
}

namespace {

// The longest prefix of at most `limit` bytes that ends on a character boundary.
std::size_t cut_point(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    std::size_t cut = limit;
    // Step back over continuation bytes (10xxxxxx) so a character is never split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

}  // namespace

void EngineLog::push(LogSource source, std::string_view text) {
    std::size_t cut = cut_point(text, MAX_LINE_BYTES);
    LogLine line;
    line.text = std::string(text.substr(0, cut));
    line.truncated = cut < text.size();
    line.source = source;
    line.time = std::chrono::system_clock::now();
    ring_.with([&](Ring& ring) {
        if (ring.lines.size() >= MAX_LINES)
            ring.lines.pop_front();
        // Numbered under the lock, so the ring stays in the order of its numbers.
        line.seq = last_seq_.fetch_add(1, std::memory_order_acq_rel) + 1;
        ring.lines.push_back(std::move(line));
    });
}

std::vector<LogLine> EngineLog::lines() const {
    return ring_.with([](const Ring& ring) {
        return std::vector<LogLine>(ring.lines.begin(), ring.lines.end());
    });
}

LogBatch EngineLog::lines_since(std::uint64_t after) const {
    return ring_.with([&](const Ring& ring) {
        LogBatch batch;
        batch.latest = last_seq_.load(std::memory_order_acquire);
        if (after < ring.cleared_at || after > batch.latest) {
            batch.reset = true;
            batch.lines.assign(ring.lines.begin(), ring.lines.end());
            return batch;
        }
        auto first = std::upper_bound(ring.lines.begin(), ring.lines.end(), after,
                                      [](std::uint64_t s, const LogLine& l) { return s < l.seq; });
        batch.lines.assign(first, ring.lines.end());
        return batch;
    });
}

void EngineLog::clear() {
    ring_.with([&](Ring& ring) {
        ring.lines.clear();
        ring.cleared_at = last_seq_.fetch_add(1, std::memory_order_acq_rel) + 1;
    });
}

}  // namespace moriv::engine
