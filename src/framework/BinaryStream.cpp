#include "framework/BinaryStream.h"

#include "framework/FolderItem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<BinaryStream> BinaryStream::Open(const FolderItem& file) {
    int fd = ::open(file.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string bytes;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (ok) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return BinaryStream(std::move(bytes));
}

std::string_view BinaryStream::Take(std::size_t count) {
    if (count > Remaining()) {
        readPastEnd_ = true;
        count = Remaining();
    }
    std::string_view taken(bytes_.data() + position_, count);
    position_ += count;
    return taken;
}

std::int32_t BinaryStream::ReadInt32() {
    std::string_view b = Take(4);
    if (b.size() < 4) return 0;
    std::uint32_t value = 0;
    for (char c : b)
        value = (value << 8) | static_cast<unsigned char>(c);
    return static_cast<std::int32_t>(value);
}

bool BinaryStream::ReadBoolean() {
    std::string_view b = Take(1);
    return !b.empty() && b[0] != 0;
}

std::string BinaryStream::Read(std::int32_t byteCount) {
    if (byteCount < 0) {
        readPastEnd_ = true;
        return {};
    }
    return std::string(Take(static_cast<std::size_t>(byteCount)));
}

void BinaryStream::WriteInt32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                           static_cast<char>(bits >> 8), static_cast<char>(bits)};
    bytes_.append(bytes, 4);
}

void BinaryStream::WriteBoolean(bool value) {
    bytes_.push_back(value ? 1 : 0);
}

void BinaryStream::Write(std::string_view bytes) {
    bytes_.append(bytes);
}
