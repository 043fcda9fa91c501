#pragma once
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

inline constexpr std::uint64_t kOneGigabyte = std::uint64_t(1) << 30;

// `size` zero bytes after `head`; sparse, so it takes no room and no time to make.
inline bool MakeLargeFile(const std::filesystem::path& path, std::uint64_t size, const std::string& head = {}) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size()) &&
              ::ftruncate(fd, static_cast<off_t>(head.size() + size)) == 0;
    return ::close(fd) == 0 && ok;
}
