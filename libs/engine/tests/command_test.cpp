#include "moriv/engine/command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/runtime/channel.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine::command {
namespace {

TEST(DisplayLine, QuotesOnlyArgumentsWithASpace) {
    LaunchSpec s{
        "/opt/katago",
        {"analysis", "-config", "/data/my configs/a.cfg", "tab\there", "say \"hi\" now", ""},
        {}};
    EXPECT_EQ(
        display_line(s),
        "/opt/katago analysis -config \"/data/my configs/a.cfg\" tab\there \"say \"hi\" now\" ");
}

TEST(LineSplitting, LineEndsAndBadBytes) {
    std::string pending;
    std::vector<std::string> lines;
    split_lines(pending,
                "a\r\nb\r\r\n\r\n\xFF"
                "A\nrest",
                lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "",
                                               "\xEF\xBF\xBD"
                                               "A"}));
    EXPECT_EQ(pending, "rest");
}

// Reads every line of `bytes` through a real pipe and the awaitable reader.
std::vector<std::string> read_through_pipe(const std::string& bytes) {
    auto rt = runtime::Runtime::build(1, 1);
    EXPECT_TRUE(rt);
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    EXPECT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fds[1]);
    auto [tx, rx] = runtime::unbounded<std::vector<std::string>>();
    auto reader = [](int fd,
                     runtime::Sender<std::vector<std::string>> out) -> asio::awaitable<void> {
        LineReader r(co_await asio::this_coro::executor, fd);
        std::vector<std::string> got;
        while (auto line = co_await r.next_line())
            got.push_back(*line);
        out.send(got);
    };
    runtime::spawn((*rt)->handle(), "reader", reader(fds[0], tx));
    auto got = rx.recv_for(std::chrono::seconds(20));
    EXPECT_TRUE(got);
    return got.value_or(std::vector<std::string>{});
}

TEST(LineReader, LastLineWithoutLineFeedThenTheEnd) {
    EXPECT_EQ(read_through_pipe("one\ntwo\r\n\r\nlast"),
              (std::vector<std::string>{"one", "two", "", "last"}));
}

TEST(LineReader, LinesLongerThanTheBuffer) {
    std::string big(20000, 'x');
    EXPECT_EQ(read_through_pipe(big + "\n" + big), (std::vector<std::string>{big, big}));
}

}  // namespace
}  // namespace moriv::engine::command
