#pragma once
// The instructions the calling thread retires in user space, counted by the kernel's
// performance events: a figure that does not move with the machine's load, where the time of
// a benchmark on a shared machine does. Where the kernel refuses the counter (a container, a
// paranoid setting) the counter reads nothing and the benchmark reports no such figure.
//
// Thread contract: one counter per thread; it counts the thread that made it.
#include <cstdint>
#include <optional>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace moriv::bench {

class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }

    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    ~InstructionCounter() {
        if (fd_ >= 0)
            close(fd_);
    }

    void start() {
        if (fd_ < 0)
            return;
        ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }

    // The instructions since `start`; none without a counter.
    std::optional<std::uint64_t> stop() {
        if (fd_ < 0)
            return std::nullopt;
        ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
        std::uint64_t count = 0;
        if (read(fd_, &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count)))
            return std::nullopt;
        return count;
    }

private:
    int fd_ = -1;
};

}  // namespace moriv::bench
