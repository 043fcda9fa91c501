#pragma once
// Items that are not regular files, put where a file is expected: opening some of them blocks.
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

enum class SpecialItem { Fifo, Socket, Device };

inline const char* NameOf(SpecialItem kind) {
    switch (kind) {
    case SpecialItem::Fifo:
        return "FIFO";
    case SpecialItem::Socket:
        return "socket";
    case SpecialItem::Device:
        return "device";
    }
    return "";
}

inline constexpr SpecialItem kSpecialItems[] = {SpecialItem::Fifo, SpecialItem::Socket, SpecialItem::Device};

// The device is the null device, reached through a link where mknod is not permitted.
inline bool MakeSpecialItem(SpecialItem kind, const std::filesystem::path& path) {
    switch (kind) {
    case SpecialItem::Fifo:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case SpecialItem::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.string().size() >= sizeof address.sun_path) return false;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) ::close(fd);
        return bound;
    }
    case SpecialItem::Device:
        if (::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) return true;
        std::error_code ec;
        std::filesystem::create_symlink("/dev/null", path, ec);
        return !ec;
    }
    return false;
}

inline bool IsSpecialItem(SpecialItem kind, const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    switch (kind) {
    case SpecialItem::Fifo:
        return S_ISFIFO(info.st_mode);
    case SpecialItem::Socket:
        return S_ISSOCK(info.st_mode);
    case SpecialItem::Device:
        return S_ISCHR(info.st_mode);
    }
    return false;
}

// A test that blocks ends its process with SIGALRM, which shows as a failure instead of a test that never
// ends.
class FailIfStuck {
  public:
    explicit FailIfStuck(unsigned seconds = 20) { ::alarm(seconds); }
    ~FailIfStuck() { ::alarm(0); }
    FailIfStuck(const FailIfStuck&) = delete;
    FailIfStuck& operator=(const FailIfStuck&) = delete;
};
