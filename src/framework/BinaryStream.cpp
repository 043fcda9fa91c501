/*
 * Reads big-endian values from the front of bytes in memory or of a regular file, and appends
 * writes to the bytes in memory. Take bounds every read by Remaining and sets readPastEnd_ when it
 * cuts a request. It then serves the bytes as a view into bytes_ or, for a file, through
 * TakeFromFile, which reuses taken_ as its buffer. A view taken from a file is overwritten by the
 * next read.
 */
#include "framework/BinaryStream.h"

#include "framework/FolderItem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

std::optional<BinaryStream> BinaryStream::Open(const FolderItem& file) {
    // A FIFO would hold open() until a writer came: nothing waits, and what opened is looked at before any
    // read. O_NONBLOCK means nothing for a regular file.
    const int fd = ::open(file.path().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Anything but a regular file, such as a FIFO or a folder, is closed and refused, so no later
    // read can wait on it.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    BinaryStream stream;
    stream.file_.reset(::fdopen(fd, "rb"));
    // When fdopen fails the descriptor is still open and is closed here; once it succeeds, the
    // FILE owns it and fclose ends it.
    if (!stream.file_) {
        ::close(fd);
        return std::nullopt;
    }
    stream.fileSize_ = static_cast<std::size_t>(info.st_size);
    return stream;
}

std::string_view BinaryStream::Take(std::size_t count) {
    if (count > Remaining()) {
        readPastEnd_ = true;
        count = Remaining();
    }
    if (file_) return TakeFromFile(count);
    std::string_view taken(bytes_.data() + position_, count);
    position_ += count;
    return taken;
}

std::string_view BinaryStream::TakeFromFile(std::size_t count) {
    taken_.resize(count);
    std::size_t got = 0;
    while (got < count) {
        got += std::fread(taken_.data() + got, 1, count - got, file_.get());
        // Only an interruption by a signal clears the error and asks again for the bytes still
        // missing; end of file or any other error stops the loop.
        if (got == count || !std::ferror(file_.get()) || errno != EINTR) break;
        std::clearerr(file_.get());
    }
    position_ += got;
    // A short read moves the stream's end to where the file stopped, so Remaining is 0 afterwards.
    if (got < count) {
        readFailed_ = readPastEnd_ = true;
        fileSize_ = position_;
        taken_.resize(got);
    }
    return taken_;
}

std::int32_t BinaryStream::ReadInt32() {
    std::string_view b = Take(4);
    if (b.size() < 4) return 0;
    std::uint32_t value = 0;
    // Bytes fold in most significant first: 00 00 01 02 gives 258.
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
    std::string_view taken = Take(static_cast<std::size_t>(byteCount));
    // A long text from a file is handed over, not copied.
    return file_ ? std::exchange(taken_, {}) : std::string(taken);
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
