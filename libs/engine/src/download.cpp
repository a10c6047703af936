/*
 * Fetches a file over the network or from a local path into a ".part" file, hashing the bytes as
 * they pass, and renames it to the target once it is complete and its digest agrees.
 * download_to_file() picks copy_local() or NetworkDownload, and both end in close_file() and then
 * finish(). A network run resumes from a part file left earlier: its callbacks check the answer,
 * feed the old bytes to the digest and append the new ones. Since callbacks can merely continue or
 * stop, they leave the reason in members that run() reads after the transfer. Room and Reporter
 * serve both paths.
 */
#include "moriv/engine/download.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <openssl/evp.h>
#include <sys/statvfs.h>

#include "moriv/base/sync_file.h"
#include "moriv/base/text.h"

namespace moriv::engine {

namespace fs = std::filesystem;

// With a description the text reads "cannot open x: No such file or directory"; without one it is
// the system's message alone.
IoError io_error(std::error_code ec, std::string_view what) {
    std::string message = ec.message();
    if (!what.empty())
        message = std::string(what) + ": " + message;
    return IoError{ec, std::move(message)};
}

// For failures with no system error behind them: the code is a fixed invalid_argument, so the
// message carries the meaning.
IoError io_other(std::string message) {
    return IoError{std::make_error_code(std::errc::invalid_argument), std::move(message)};
}

std::string display(const DownloadError& e) {
    // There is no catch-all overload, so a new kind of failure does not compile until it gets its
    // text here.
    struct Text {
        std::string operator()(const download_error::Http& h) const { return "http " + h.message; }

        std::string operator()(const download_error::Io& io) const {
            return "io: " + io.error.message;
        }

        std::string operator()(const download_error::Checksum& c) const {
            return "checksum mismatch: expected " + c.expected + ", got " + c.got;
        }

        std::string operator()(const download_error::Canceled&) const { return "canceled"; }

        std::string operator()(const download_error::TooLong& t) const {
            return "longer than its " + std::to_string(t.size) + " bytes";
        }

        std::string operator()(const download_error::Stalled& s) const {
            return "stalled: " + s.message;
        }
    };

    return std::visit(Text{}, e);
}

namespace download {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t RESUME_READ = 64 * 1024;
constexpr std::size_t COPY_BUFFER = 256 * 1024;
constexpr auto REPORT_SPACING = std::chrono::milliseconds(100);

Failure<DownloadError> http_failure(std::string message) {
    return fail(DownloadError(download_error::Http{std::move(message)}));
}

Failure<DownloadError> io_failure(std::error_code ec, std::string_view what) {
    return fail(DownloadError(download_error::Io{io_error(ec, what)}));
}

Failure<DownloadError> errno_failure(std::string_view what) {
    return io_failure(std::error_code(errno, std::generic_category()), what);
}

Failure<DownloadError> canceled() {
    return fail(DownloadError(download_error::Canceled{}));
}

// A null flag means that the download cannot be canceled.
bool is_canceled(const std::atomic<bool>* cancel) {
    return cancel != nullptr && cancel->load(std::memory_order_acquire);
}

struct Sha256 {
    struct Free {
        void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
    };

    std::unique_ptr<EVP_MD_CTX, Free> ctx{EVP_MD_CTX_new()};

    Sha256() { EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr); }

    void update(const void* data, std::size_t n) { EVP_DigestUpdate(ctx.get(), data, n); }

    // Finalizes the context, so it may be called once, after the last update().
    std::string hex() {
        unsigned char digest[32] = {};
        unsigned int n = 0;
        EVP_DigestFinal_ex(ctx.get(), digest, &n);
        return hex_digest(digest);
    }
};

// Drops the result of fclose, which is enough for files that were read or are given up. Written
// files that are to be kept go through close_file(), where a failed close is reported.
struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

using File = std::unique_ptr<std::FILE, FileClose>;

// Progress reports of one attempt, at most one per 100 ms plus the final one.
class Reporter {
public:
    Reporter(const std::optional<runtime::Sender<DownloadProgress>>& channel,
             const std::optional<ProgressSpan>& span)
        : channel_(channel), span_(span) {}

    void start(std::uint64_t initial) {
        // Bytes that were on disk beforehand; progress_record() leaves them out of the rate.
        initial_ = initial;
        started_ = Clock::now();
        // The first piece is reported at once.
        last_ = started_ - std::chrono::seconds(1);
    }

    void piece(std::uint64_t received, std::optional<std::uint64_t> total) {
        const auto now = Clock::now();
        if (now - last_ < REPORT_SPACING)
            return;
        last_ = now;
        send(received, total);
    }

    void send(std::uint64_t received, std::optional<std::uint64_t> total) const {
        if (!channel_)
            return;
        const double elapsed = std::chrono::duration<double>(Clock::now() - started_).count();
        channel_->send(progress_record(received, total, initial_, elapsed, span_));
    }

private:
    const std::optional<runtime::Sender<DownloadProgress>>& channel_;
    const std::optional<ProgressSpan>& span_;
    std::uint64_t initial_ = 0;
    Clock::time_point started_;
    Clock::time_point last_;
};

// Whether more bytes may be written beside `at` and still leave `keep` bytes free on its disk.
// The free space is asked of the system again only when the figure last read would not
// cover the next write, so a large download asks seldom and never overshoots.
class Room {
public:
    Room(std::optional<std::uint64_t> keep, fs::path at) : keep_(keep), at_(std::move(at)) {}

    // A true answer also books the bytes, so each write must ask once and then take place. The
    // estimate starts at 0, which makes the first non-empty write ask the system. Without a
    // reserve to keep there is no limit.
    bool allows(std::uint64_t bytes) {
        if (!keep_)
            return true;
        if (!fits(bytes)) {
            struct statvfs st {};

            if (::statvfs(at_.c_str(), &st) != 0)
                return true;  // a disk that cannot be asked is not taken for a full one
            free_ = static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
            if (!fits(bytes))
                return false;
        }
        free_ -= bytes;
        return true;
    }

    // The download's failure when the disk has no room left: the partial file is deleted.
    DownloadError refusal(const fs::path& part) const {
        // Reads keep_ without a check, so it may be called only after allows() returned false,
        // which cannot happen unless keep_ is set. The figure is rounded down to whole MiB.
        return DownloadError(
            download_error::Io{io_error(std::make_error_code(std::errc::no_space_on_device),
                                        "cannot write " + text::path_to_utf8(part) + " and leave " +
                                            std::to_string(*keep_ / (1024 * 1024)) + " MiB free")});
    }

private:
    // The first test keeps the unsigned subtraction from wrapping. With 150 bytes free and 100 to
    // keep, a write of 50 fits and one of 51 does not.
    bool fits(std::uint64_t bytes) const { return free_ >= bytes && free_ - bytes >= *keep_; }

    std::optional<std::uint64_t> keep_;
    fs::path at_;
    std::uint64_t free_ = 0;
};

// The last step of every download: compare, then move the partial file into place.
Result<void, DownloadError> finish(const fs::path& part,
                                   const fs::path& target,
                                   std::string got,
                                   const std::optional<std::string>& expected) {
    // Without an expected digest the file is accepted as it is. On a mismatch the part file is
    // deleted, because resuming from wrong bytes would give a wrong digest again.
    if (expected && !digest_matches(*expected, got)) {
        std::error_code ignored;
        fs::remove(part, ignored);
        return fail(DownloadError(download_error::Checksum{*expected, std::move(got)}));
    }
    std::error_code ec;
    // The part file lies in the target's folder, so the rename stays on one file system and
    // replaces an older target in a single step.
    fs::rename(part, target, ec);
    if (ec)
        return io_failure(ec, "cannot move " + text::path_to_utf8(part) + " into place");
    files::sync_folder(target.parent_path());
    return {};
}

Result<void, DownloadError> close_file(File& file, const fs::path& part) {
    // An empty handle counts as success. release() empties it below, so run() can close again
    // after a callback already has.
    if (!file)
        return {};
    // Synced before the rename that names it complete, so a power cut never leaves a whole
    // model's name over missing data.
    if (!files::close_synced(file.release()))
        return errno_failure("cannot write " + text::path_to_utf8(part));
    return {};
}

Result<void, DownloadError> prepare(const fs::path& target) {
    const fs::path parent = target.parent_path();
    // A bare file name has no folder to create. Folders that already exist are not an error.
    if (parent.empty())
        return {};
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec)
        return io_failure(ec, "cannot create " + text::path_to_utf8(parent));
    return {};
}

Result<void, DownloadError> copy_local(
    const fs::path& source,
    const fs::path& target,
    const std::optional<std::string>& expected,
    const std::optional<ProgressSpan>& span,
    const std::optional<runtime::Sender<DownloadProgress>>& progress,
    std::optional<std::uint64_t> limit,
    std::optional<std::uint64_t> keep_free) {
    const fs::path part = part_path(target);
    MORIV_TRY(prepare(target));
    // Free space is asked of the folder, which prepare() has just made sure exists; a bare name
    // has an empty parent, so "." stands in for it.
    Room room(keep_free, part.parent_path().empty() ? fs::path(".") : part.parent_path());
    std::error_code ec;
    const std::uint64_t total = fs::file_size(source, ec);
    if (ec)
        return io_failure(ec, "cannot read " + text::path_to_utf8(source));
    // Checked before the part file is opened, so a source that is too long leaves an existing part
    // file untouched.
    if (limit && total > *limit)
        return fail(DownloadError(download_error::TooLong{*limit}));
    File in(std::fopen(source.c_str(), "rb"));
    if (!in)
        return errno_failure("cannot open " + text::path_to_utf8(source));
    // Truncates: a local copy starts from the beginning and does not resume.
    File out(std::fopen(part.c_str(), "wb"));
    if (!out)
        return errno_failure("cannot create " + text::path_to_utf8(part));
    Reporter reporter(progress, span);
    reporter.start(0);
    Sha256 digest;
    std::vector<char> buffer(COPY_BUFFER);
    std::uint64_t received = 0;
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in.get());
        // fread returns 0 both at the end and on an error, and ferror tells which it was.
        if (n == 0) {
            if (std::ferror(in.get()))
                return errno_failure("cannot read " + text::path_to_utf8(source));
            break;
        }
        if (!room.allows(n)) {
            // Closed before the removal, as an open file would keep its disk space even after its
            // name is gone.
            out.reset();
            fs::remove(part, ec);
            return fail(room.refusal(part));
        }
        digest.update(buffer.data(), n);
        if (std::fwrite(buffer.data(), 1, n, out.get()) != n)
            return errno_failure("cannot write " + text::path_to_utf8(part));
        received += n;
        reporter.piece(received, total);
    }
    MORIV_TRY(close_file(out, part));
    // piece() may have skipped the last report as too soon after the one before, so the final
    // count is sent directly.
    reporter.send(received, total);
    return finish(part, target, digest.hex(), expected);
}

// One network download: the first answer, perhaps a restart without a range, the body.
class NetworkDownload {
public:
    NetworkDownload(const std::string& address,
                    const fs::path& target,
                    const std::optional<ProgressSpan>& span,
                    const std::optional<runtime::Sender<DownloadProgress>>& progress,
                    const std::atomic<bool>* cancel,
                    std::optional<std::uint64_t> limit,
                    std::optional<std::uint64_t> keep_free)
        : address_(address),
          target_(target),
          part_(part_path(target)),
          cancel_(cancel),
          limit_(limit),
          reporter_(progress, span),
          room_(keep_free, part_.parent_path().empty() ? fs::path(".") : part_.parent_path()) {}

    // Makes at most two requests. An interrupted or canceled transfer keeps its part file, so that
    // a later call can resume from the bytes already received.
    Result<void, DownloadError> run(http::Client& client,
                                    const std::optional<std::string>& expected) {
        MORIV_TRY(prepare(target_));
        std::error_code ec;
        const auto size = fs::file_size(part_, ec);
        // On an error file_size returns the largest value rather than 0, so a missing part file
        // has to be turned into offset 0 here.
        offset_ = ec ? 0 : size;
        if (limit_ && offset_ > *limit_) {
            // Nothing longer than the file can be a start of it.
            fs::remove(part_, ec);
            offset_ = 0;
        }
        std::optional<std::string> range;
        if (offset_ > 0)
            range = "bytes=" + std::to_string(offset_) + "-";
        auto ended = attempt(client, range);
        // restart_ is set before any old byte reaches the digest, so the digest is still fresh for
        // the second attempt. That one runs with offset 0, where on_head() cannot ask for a
        // restart again. head_seen_ is cleared so that a failure before the second answer is not
        // taken for a broken body.
        if (ended.outcome == http::Outcome::Stopped && restart_) {
            // The server would not resume: the whole file again, from nothing.
            offset_ = 0;
            restart_ = false;
            head_seen_ = false;
            ended = attempt(client, std::nullopt);
        }
        switch (ended.outcome) {
            case http::Outcome::Canceled:
                // Closed with a sync even though the download ends here, since these bytes are
                // what the next call resumes from.
                MORIV_TRY(close_file(file_, part_));
                return canceled();
            case http::Outcome::Failed:
                // No answer came, so no file was opened and an earlier part file is still intact.
                if (!head_seen_)
                    return http_failure(ended.error);
                // A body the server ended before its announced length is told by the count
                // of bytes below; any other break by the client's own words.
                if (ended.cut_short && total_)
                    break;
                MORIV_TRY(close_file(file_, part_));
                if (ended.timed_out)
                    return fail(DownloadError(download_error::Stalled{ended.error}));
                return http_failure("stream interrupted: " + ended.error);
            case http::Outcome::Stopped:
                // If a callback has already recorded a reason, that one is returned and a failed
                // close is not allowed to hide it.
                if (auto closed = close_file(file_, part_); !closed && !error_)
                    return closed;
                if ((error_ && std::holds_alternative<download_error::TooLong>(*error_)) ||
                    no_room_) {
                    // A body longer than the file is no part of it to resume from; one that
                    // would fill the disk gives its room back.
                    fs::remove(part_, ec);
                }
                if (error_)
                    return fail(*error_);
                return http_failure("the transfer stopped");
            case http::Outcome::Done:
                break;
        }
        MORIV_TRY(close_file(file_, part_));
        reporter_.send(received_, total_);
        // This also catches a partial range that was delivered in full: "bytes 100-149/200" ends
        // cleanly at 150 and is reported as 150 of 200 bytes, with the part file kept. When no
        // total was announced, the body is accepted at the length it had.
        if (total_ && received_ < *total_)
            return http_failure("connection closed after " + std::to_string(received_) + " of " +
                                std::to_string(*total_) + " bytes");
        return finish(part_, target_, digest_.hex(), expected);
    }

private:
    http::Ended attempt(http::Client& client, const std::optional<std::string>& range) {
        http::Callbacks callbacks;
        // The callbacks capture this, so the object has to stay in place until get() has finished.
        callbacks.head = [this](const http::Head& head) {
            return on_head(head);
        };
        callbacks.piece = [this](std::span<const char> piece) {
            return on_piece(piece);
        };
        return client.get(address_, range, callbacks, cancel_);
    }

    http::Next stop_with(DownloadError e) {
        error_ = std::move(e);
        return http::Next::Stop;
    }

    http::Next stop_with(Failure<DownloadError> f) { return stop_with(std::move(f.error)); }

    // Decides between resuming and starting over, in an order that matters: the size limit is
    // checked before old bytes are hashed, and both come before the file is opened, since opening
    // it with "wb" empties it.
    http::Next on_head(const http::Head& head) {
        head_seen_ = true;
        bool resuming = false;
        if (offset_ > 0) {
            // The server has nothing from this offset on, as when the part file is already as long
            // as the whole file. run() then fetches everything again.
            if (head.status == 416) {
                restart_ = true;
                return http::Next::Stop;
            }
            if (head.status == 206) {
                // A 206 without a Content-Range, or with one that does not start at our offset,
                // cannot be appended, so it leads to a restart.
                const auto accepted =
                    head.content_range
                        ? resume_range(*head.content_range, offset_, head.content_length)
                        : std::nullopt;
                if (!accepted) {
                    restart_ = true;
                    return http::Next::Stop;
                }
                resuming = true;
                total_ = accepted->total;
                declared_end_ = accepted->declared_end;
            }
        }
        if (!resuming) {
            // A 200 in reply to a range request is fine: the server sends the whole file and the
            // old part is overwritten. A 206 that was not asked for ends up here as an error.
            if (head.status != 200)
                return stop_with(http_failure(http::status_text(head.status) + " for " +
                                              http::address_shown(address_)));
            total_ = head.content_length;
            declared_end_ = head.content_length;
        }
        if (limit_ && total_ && *total_ > *limit_)
            return stop_with(DownloadError(download_error::TooLong{*limit_}));
        if (resuming) {
            if (auto fed = feed_existing(); !fed)
                return stop_with(std::move(fed).error());
        }
        // "r+b" keeps the old bytes and the seek puts the new ones after them; "wb" starts from an
        // empty file.
        file_.reset(std::fopen(part_.c_str(), resuming ? "r+b" : "wb"));
        if (!file_ || (resuming && std::fseek(file_.get(), 0, SEEK_END) != 0))
            return stop_with(errno_failure("cannot open " + text::path_to_utf8(part_)));
        received_ = resuming ? offset_ : 0;
        reporter_.start(received_);
        return http::Next::Continue;
    }

    // The digest of a resumed file starts with the bytes already on disk.
    Result<void, DownloadError> feed_existing() {
        File in(std::fopen(part_.c_str(), "rb"));
        if (!in)
            return errno_failure("cannot read " + text::path_to_utf8(part_));
        std::vector<char> buffer(RESUME_READ);
        for (;;) {
            // Hashing a large part file takes time and no pieces arrive meanwhile, so the cancel
            // flag is looked at between blocks.
            if (is_canceled(cancel_))
                return canceled();
            const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in.get());
            if (n == 0) {
                if (std::ferror(in.get()))
                    return errno_failure("cannot read " + text::path_to_utf8(part_));
                return {};
            }
            digest_.update(buffer.data(), n);
        }
    }

    // All checks come before the digest and the write, so a refused piece changes neither. Digest,
    // file and received_ have to advance together, or the final comparison would not describe the
    // file.
    http::Next on_piece(std::span<const char> piece) {
        // Written without adding, so it cannot overflow: with a limit of 100 and 90 received, a
        // piece of 11 is refused. The min() keeps the subtraction from wrapping.
        if (limit_ && piece.size() > *limit_ - std::min(received_, *limit_))
            return stop_with(DownloadError(download_error::TooLong{*limit_}));
        if (declared_end_) {
            // Both figures are positions in the whole file, not in this body. For "bytes
            // 100-199/200" the end is 200, so at 150 received there is room for 50 more.
            const std::uint64_t room = *declared_end_ > received_ ? *declared_end_ - received_ : 0;
            if (piece.size() > room) {
                if (auto closed = close_file(file_, part_); !closed)
                    return stop_with(std::move(closed).error());
                return stop_with(http_failure("response body exceeds its declared range"));
            }
        }
        if (!room_.allows(piece.size())) {
            // Set before the close, so that run() deletes the part file even when the close fails
            // and its error is the one recorded.
            no_room_ = true;
            if (auto closed = close_file(file_, part_); !closed)
                return stop_with(std::move(closed).error());
            return stop_with(room_.refusal(part_));
        }
        digest_.update(piece.data(), piece.size());
        if (std::fwrite(piece.data(), 1, piece.size(), file_.get()) != piece.size())
            return stop_with(errno_failure("cannot write " + text::path_to_utf8(part_)));
        received_ += piece.size();
        reporter_.piece(received_, total_);
        return http::Next::Continue;
    }

    const std::string& address_;
    const fs::path& target_;
    // Has to stay declared above room_, because members are initialized in this order and room_ is
    // built from part_.
    const fs::path part_;
    const std::atomic<bool>* cancel_;
    const std::optional<std::uint64_t> limit_;
    Reporter reporter_;
    Room room_;
    bool no_room_ = false;
    Sha256 digest_;
    File file_;
    std::uint64_t offset_ = 0;
    std::uint64_t received_ = 0;
    std::optional<std::uint64_t> total_;
    // Where the current body must end. It equals total_ for a full answer but may be smaller for a
    // partial range.
    std::optional<std::uint64_t> declared_end_;
    // Why a callback stopped the transfer. It stays empty for a restart, which restart_ signals
    // instead.
    std::optional<DownloadError> error_;
    bool head_seen_ = false;
    bool restart_ = false;
};

}  // namespace

fs::path part_path(const fs::path& target) {
    // A target such as "dir/" gives "dir/.part", while "m.bin" gives "m.bin.part".
    if (!target.has_filename())
        return target / ".part";
    fs::path out = target;
    out += ".part";
    return out;
}

// Takes a Content-Range value apart and accepts it only if it continues our file. For "bytes
// 100-199/200" with offset 100 and a content length of 100, the result is a total of 200 and an
// end of 200. Anything that does not fit gives nullopt, which makes on_head() restart.
std::optional<ResumeRange> resume_range(std::string_view value,
                                        std::uint64_t offset,
                                        std::optional<std::uint64_t> content_length) {
    for (const unsigned char c : value)
        if (c != '\t' && (c < 0x20 || c > 0x7e))
            return std::nullopt;
    const auto space = value.find(' ');
    if (space == std::string_view::npos || !text::iequals_ascii(value.substr(0, space), "bytes"))
        return std::nullopt;
    std::string_view rest = value.substr(space + 1);
    const auto dash = rest.find('-');
    const auto slash = rest.find('/');
    // With the slash known to come after the dash, the lengths computed for the pieces below
    // cannot wrap.
    if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash)
        return std::nullopt;
    // Digits only: parse_unsigned would take a leading "+".
    const auto number = [](std::string_view s) -> std::optional<std::uint64_t> {
        if (s.empty() || s.front() == '+')
            return std::nullopt;
        return text::parse_unsigned(s);
    };
    const auto start = number(rest.substr(0, dash));
    const auto end = number(rest.substr(dash + 1, slash - dash - 1));
    const auto total = number(rest.substr(slash + 1));
    // Requires offset = start <= end < total. Because end is below total, the additions of 1
    // further down cannot overflow.
    if (!start || !end || !total || *start != offset || *start > *end || *end >= *total)
        return std::nullopt;
    if (content_length && *content_length != *end - *start + 1)
        return std::nullopt;
    // The header's end is inclusive, so one is added to get the position just past the last byte.
    return ResumeRange{*total, *end + 1};
}

DownloadProgress progress_record(std::uint64_t received,
                                 std::optional<std::uint64_t> total,
                                 std::uint64_t initial,
                                 double elapsed_seconds,
                                 const std::optional<ProgressSpan>& span) {
    DownloadProgress p;
    p.received = received;
    p.total = total;
    // The rate covers this attempt alone: 300 received with 100 there at the start, over 2
    // seconds, gives 100 bytes per second. The min() prevents wrapping and the floor of a
    // millisecond prevents a division by zero.
    p.rate = static_cast<double>(received - std::min(received, initial)) /
             std::max(elapsed_seconds, 0.001);
    if (span) {
        // Within a span, the count is shifted by what came before it: base 1000 and 300 received
        // report 1300 of the span's total. The sum stops at the maximum instead of wrapping, and
        // the rate is unaffected.
        p.received = span->base > UINT64_MAX - received ? UINT64_MAX : span->base + received;
        p.total = span->total;
    }
    return p;
}

std::string hex_digest(const unsigned char (&digest)[32]) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(64);
    for (const unsigned char b : digest) {
        // High half first, in lower case: the byte 0xa7 becomes "a7".
        out += HEX[b >> 4];
        out += HEX[b & 15];
    }
    return out;
}

bool digest_matches(std::string_view expected, std::string_view got) {
    // Letter case is ignored because hex_digest() writes lower case while an expected digest may
    // be given in capitals.
    return text::iequals_ascii(expected, got);
}

Result<void, DownloadError> download_to_file(
    http::Client& client,
    const std::string& address,
    const fs::path& target,
    const std::optional<std::string>& expected_sha256,
    const std::optional<ProgressSpan>& span,
    const std::optional<runtime::Sender<DownloadProgress>>& progress,
    const std::atomic<bool>* cancel,
    std::optional<std::uint64_t> size,
    std::optional<std::uint64_t> keep_free) {
    if (is_canceled(cancel))
        return canceled();
    if (address.starts_with("file:")) {
        // A file: address that yields no path falls through to the network client, which then
        // reports its own outcome. The size argument is the upper limit on both routes.
        if (auto local = http::file_url_to_path(address))
            return copy_local(*local, target, expected_sha256, span, progress, size, keep_free);
    }
    NetworkDownload download(address, target, span, progress, cancel, size, keep_free);
    return download.run(client, expected_sha256);
}

}  // namespace download
}  // namespace moriv::engine
