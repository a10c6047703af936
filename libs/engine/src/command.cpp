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

void split_lines(std::string& pending, std::string_view bytes, std::vector<std::string>& lines) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto nl = bytes.find('\n', start);
        if (nl == std::string_view::npos) {
            pending.append(bytes.substr(start));
            return;
        }
        pending.append(bytes.substr(start, nl - start + 1));
        lines.push_back(finish_line(pending));
        pending.clear();
        start = nl + 1;
    }
}

struct LineReader::Impl {
    Impl(asio::any_io_executor ex, int fd) : pipe(ex, fd) {}

    asio::posix::stream_descriptor pipe;
    std::array<char, 8192> buffer{};
    std::string pending;
    std::vector<std::string> ready;
    std::size_t next = 0;
    bool ended = false;
};

LineReader::LineReader(asio::any_io_executor ex, int fd) : impl_(std::make_unique<Impl>(ex, fd)) {}

LineReader::~LineReader() = default;
LineReader::LineReader(LineReader&&) noexcept = default;
LineReader& LineReader::operator=(LineReader&&) noexcept = default;

asio::awaitable<std::optional<std::string>> LineReader::next_line() {
    auto& s = *impl_;
    for (;;) {
        if (s.next < s.ready.size()) {
            std::string line = std::move(s.ready[s.next++]);
            if (s.next == s.ready.size()) {
                s.ready.clear();
                s.next = 0;
            }
            co_return line;
        }
        if (s.ended) {
            if (!s.pending.empty()) {
                std::string last = finish_line(s.pending);
                s.pending.clear();
                co_return last;
            }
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
        split_lines(s.pending, std::string_view(s.buffer.data(), n), s.ready);
    }
}

}  // namespace moriv::engine::command
