#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// For tests that a reader decides from the first bytes of a huge file instead of reading it all.

inline constexpr std::uint64_t kOneGigabyte = std::uint64_t(1) << 30;

// `size` zero bytes after `head`; sparse, so it takes no room and no time to make.
inline bool MakeLargeFile(const std::filesystem::path& path, std::uint64_t size, const std::string& head = {}) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size()) &&
              ::ftruncate(fd, static_cast<off_t>(head.size() + size)) == 0;
    return ::close(fd) == 0 && ok;
}

// Counts the bytes this process takes in through read calls, from any file, from its making on.
class ReadCounter {
public:
    ReadCounter() : start_(Total()) {}
    std::uint64_t bytes() const { return Total() - start_; }

private:
    static std::uint64_t Total() {
        std::ifstream io("/proc/self/io");
        std::string key;
        std::uint64_t value = 0;
        while (io >> key >> value)
            if (key == "rchar:") return value;
        ADD_FAILURE() << "/proc/self/io gives no count of bytes read";
        return 0;
    }

    std::uint64_t start_;
};
