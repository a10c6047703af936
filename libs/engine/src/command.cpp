#include "moriv/engine/command.h"

#include <asio/posix/stream_descriptor.hpp>
#include <asio/redirect_error.hpp>
#include <asio/use_awaitable.hpp>
#include <unistd.h>

#include "moriv/base/text.h"

namespace moriv::engine::command {

std::string display_line(const LaunchSpec& spec) {
    std::string out = spec.program;
    for (const auto& a : spec.args) {
        out += ' ';
        if (a.find(' ') != std::string::npos) {
            out += '"';
            out += a;
            out += '"';
        } else {
            out += a;
        }
    }
    return out;
}

std::string finish_line(std::string_view raw) {
    std::string text = text::is_valid_utf8(raw) ? std::string(raw) : text::sanitize_utf8(raw);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

namespace {
// Capacity kept for the next line; a longer line's buffer is given back once it is done,
// so one large answer does not stay resident.
constexpr std::size_t KEEP_CAPACITY = 64 << 10;
}  // namespace

void LineSplitter::take_line(std::vector<LineItem>& out) {
    out.emplace_back(std::in_place_index<0>, finish_line(pending_));
    if (pending_.capacity() > KEEP_CAPACITY)
        std::string().swap(pending_);
    else
        pending_.clear();
}

void LineSplitter::feed(std::string_view bytes, std::vector<LineItem>& out) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto nl = bytes.find('\n', start);
        const std::size_t end = nl == std::string_view::npos ? bytes.size() : nl;
        if (dropping_) {
            if (nl == std::string_view::npos)
                return;
            dropping_ = false;
            start = nl + 1;
            continue;
        }
        const std::size_t piece = end - start;
        if (pending_.size() + piece > max_line_) {
            // Over the limit: say so once, and keep nothing of it.
            out.emplace_back(Overlong{max_line_});
            std::string().swap(pending_);
            if (nl == std::string_view::npos) {
                dropping_ = true;
                return;
            }
            start = nl + 1;
            continue;
        }
        pending_.append(bytes.substr(start, piece));
        if (nl == std::string_view::npos)
            return;
        pending_ += '\n';
        take_line(out);
        start = nl + 1;
    }
}

std::optional<std::string> LineSplitter::finish() {
    if (dropping_ || pending_.empty()) {
        dropping_ = false;
        std::string().swap(pending_);
        return std::nullopt;
    }
    std::string last = finish_line(pending_);
    std::string().swap(pending_);
    return last;
}

struct LineReader::Impl {
    Impl(asio::any_io_executor ex, int fd, std::size_t max_line) : pipe(ex, fd), lines(max_line) {}

    asio::posix::stream_descriptor pipe;
    std::array<char, 8192> buffer{};
    LineSplitter lines;
    std::vector<LineItem> ready;
    std::size_t next = 0;
    bool ended = false;
};

LineReader::LineReader(asio::any_io_executor ex, int fd, std::size_t max_line)
    : impl_(std::make_unique<Impl>(ex, fd, max_line)) {}

LineReader::~LineReader() = default;
LineReader::LineReader(LineReader&&) noexcept = default;
LineReader& LineReader::operator=(LineReader&&) noexcept = default;

asio::awaitable<std::optional<LineItem>> LineReader::next() {
    auto& s = *impl_;
    for (;;) {
        if (s.next < s.ready.size()) {
            LineItem item = std::move(s.ready[s.next++]);
            if (s.next == s.ready.size()) {
                s.ready.clear();
                s.next = 0;
            }
            co_return item;
        }
        if (s.ended) {
            if (auto last = s.lines.finish())
                co_return LineItem(std::in_place_index<0>, std::move(*last));
            co_return std::nullopt;
        }
        std::error_code ec;
        std::size_t n = co_await s.pipe.async_read_some(
            asio::buffer(s.buffer), asio::redirect_error(asio::use_awaitable, ec));
        if (ec == asio::error::operation_aborted)
            throw std::system_error(ec);
        if (ec || n == 0) {
            // End of stream or a read error: both end the stream.
            s.ended = true;
            continue;
        }
        s.lines.feed(std::string_view(s.buffer.data(), n), s.ready);
    }
}

asio::awaitable<std::optional<std::string>> LineReader::next_line() {
    for (;;) {
        auto item = co_await next();
        if (!item)
            co_return std::nullopt;
        if (auto* line = std::get_if<std::string>(&*item))
            co_return std::move(*line);
    }
}

}  // namespace moriv::engine::command
