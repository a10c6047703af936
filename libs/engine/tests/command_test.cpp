/*
 * Checks how a launch command is shown as text and how an engine's output bytes are turned into
 * lines. The splitter is first fed chunks directly, which fixes the rules for line ends, bad bytes
 * and the length limit without any input or output. The awaitable reader is then run on a real
 * pipe, with the bytes written and the writing end closed beforehand, and its lines come back to
 * the test over a channel. Throughout, text after the last line feed is delivered only when the
 * input ends.
 */
#include "moriv/engine/command.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/runtime/channel.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine::command {
namespace {

// The result is for reading, not for pasting into a shell: inner quotes aren't escaped, a tab
// brings no quotes, and an empty argument leaves just its separating space, hence the space at the
// end.
TEST(DisplayLine, QuotesOnlyArgumentsWithASpace) {
    LaunchSpec s{
        "/opt/katago",
        {"analysis", "-config", "/data/my configs/a.cfg", "tab\there", "say \"hi\" now", ""},
        {}};
    EXPECT_EQ(
        display_line(s),
        "/opt/katago analysis -config \"/data/my configs/a.cfg\" tab\there \"say \"hi\" now\" ");
}

// The lines of a splitter fed `chunks` one after the other, then ended; an Overlong shows as
// "<overlong N>".
std::vector<std::string> split(const std::vector<std::string>& chunks, std::size_t limit) {
    // One splitter takes all the chunks, so a line begun in one can end in another; the items are
    // appended to the same list in order.
    LineSplitter splitter(limit);
    std::vector<LineItem> items;
    for (const auto& c : chunks)
        splitter.feed(c, items);
    std::vector<std::string> out;
    for (auto& item : items) {
        if (auto* line = std::get_if<std::string>(&item))
            out.push_back(*line);
        else
            out.push_back("<overlong " + std::to_string(std::get<Overlong>(item).limit) + ">");
    }
    // A tail without a line feed gets the prefix "last:", so the tests can tell it from a line
    // that was ended.
    if (auto last = splitter.finish())
        out.push_back("last:" + *last);
    return out;
}

// All carriage returns before the line feed go, so "b\r\r\n" gives "b" and "\r\n" an empty line.
// The byte 0xFF is not valid UTF-8 and becomes the replacement character.
TEST(LineSplitting, LineEndsAndBadBytes) {
    EXPECT_EQ(split({"a\r\nb\r\r\n\r\n\xFF"
                     "A\nrest"},
                    MAX_LINE_BYTES),
              (std::vector<std::string>{"a", "b", "",
                                        "\xEF\xBF\xBD"
                                        "A",
                                        "last:rest"}));
}

// A line longer than the limit is dropped whole with one Overlong, wherever the chunks
// break it, and the lines around it come through; one of exactly the limit is kept.
TEST(LineSplitting, LinesOverTheLimitAreDroppedWithOneNotice) {
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<std::string> lines;
    };

    // The limit is 8 bytes and counts the carriage return: "1234567\r" is exactly 8 and kept,
    // while "12345678\r" is 9 and dropped. In "grown over in pieces" the first two chunks fill the
    // 8 bytes, the third goes over, and "def" is still thrown away because it belongs to the same
    // line. A dropped line that never ends leaves nothing for finish().
    const Case cases[] = {
        {"exactly the limit", {"12345678\n"}, {"12345678"}},
        {"one over", {"123456789\nok\n"}, {"<overlong 8>", "ok"}},
        {"grown over in pieces", {"1234", "5678", "9abc", "def\nok"}, {"<overlong 8>", "last:ok"}},
        {"never ends", {"a\n", "123456789", std::string(1000, 'x'), "yyy"}, {"a", "<overlong 8>"}},
        {"two in a row", {"123456789\n987654321\n\n"}, {"<overlong 8>", "<overlong 8>", ""}},
        {"the feed in its own chunk", {"123456789", "\n", "b\n"}, {"<overlong 8>", "b"}},
        {"CR counts", {"1234567\r\n12345678\r\n"}, {"1234567", "<overlong 8>"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.chunks, 8), c.lines) << c.name;
}

// An endless line holds at most the limit, and its memory is given back once it is dropped.
TEST(LineSplitting, AnEndlessLineHoldsNoMoreThanTheLimit) {
    // The limit is 1 MiB and a chunk 8 KiB, so 128 chunks fill it exactly and the next one goes
    // over; the remaining input must be discarded without being stored or reported again.
    LineSplitter splitter(1 << 20);
    std::vector<LineItem> items;
    const std::string chunk(8192, 'e');
    std::size_t most = 0;
    for (int i = 0; i < 4096; ++i) {  // 32 MiB
        splitter.feed(chunk, items);
        most = std::max(most, splitter.pending_bytes());
    }
    EXPECT_LE(most, std::size_t{1} << 20);
    EXPECT_EQ(splitter.pending_bytes(), 0u);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], LineItem(Overlong{1 << 20}));
    // The first line feed only ends the dropped line; what follows it is read normally again.
    splitter.feed("\nafter\n", items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1], LineItem(std::string("after")));
}

// Reads every line of `bytes` through a real pipe and the awaitable reader.
std::vector<std::string> read_through_pipe(const std::string& bytes) {
    auto rt = runtime::Runtime::build(1, 1);
    EXPECT_TRUE(rt);
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    // Everything is written before a reader exists, so the bytes must fit in the pipe's own buffer
    // or this call would block. The largest input here is 40001 bytes.
    EXPECT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fds[1]);
    auto [tx, rx] = runtime::unbounded<std::vector<std::string>>();
    // The descriptor and the sender are parameters, not captures, so they live in the coroutine's
    // own frame for as long as it runs.
    auto reader = [](int fd,
                     runtime::Sender<std::vector<std::string>> out) -> asio::awaitable<void> {
        LineReader r(co_await asio::this_coro::executor, fd);
        std::vector<std::string> got;
        while (auto line = co_await r.next_line())
            got.push_back(*line);
        out.send(got);
    };
    runtime::spawn((*rt)->handle(), "reader", reader(fds[0], tx));
    // The wait is bounded, so a reader that never sees the end fails the test instead of hanging
    // it.
    auto got = rx.recv_for(std::chrono::seconds(20));
    EXPECT_TRUE(got);
    return got.value_or(std::vector<std::string>{});
}

TEST(LineReader, LastLineWithoutLineFeedThenTheEnd) {
    EXPECT_EQ(read_through_pipe("one\ntwo\r\n\r\nlast"),
              (std::vector<std::string>{"one", "two", "", "last"}));
}

// Two lines of 20000 bytes, the second without a line feed, so both an ended line and the final
// tail must be put together from several reads.
TEST(LineReader, LinesLongerThanTheBuffer) {
    std::string big(20000, 'x');
    EXPECT_EQ(read_through_pipe(big + "\n" + big), (std::vector<std::string>{big, big}));
}

}  // namespace
}  // namespace moriv::engine::command
