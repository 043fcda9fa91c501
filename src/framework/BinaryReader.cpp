#include "framework/BinaryReader.h"

#include "framework/Descriptor.h"
#include "framework/FolderItem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class BinaryReader::Source {
  public:
    virtual ~Source() = default;
    // Copies the next `count` bytes to `into`; fewer only when they cannot be had.
    virtual std::size_t Get(char* into, std::size_t count) = 0;
    // Why the last Get gave fewer bytes: the system's reason, or 0 when there were no more.
    virtual int Error() const { return 0; }
};

namespace {

class MemorySource final : public BinaryReader::Source {
  public:
    explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Get(char* into, std::size_t count) override {
        count = std::min(count, bytes_.size() - next_);
        std::memcpy(into, bytes_.data() + next_, count);
        next_ += count;
        return count;
    }

  private:
    std::string bytes_;
    std::size_t next_ = 0;
};

class FileSource final : public BinaryReader::Source {
  public:
    explicit FileSource(std::FILE* file) : file_(file, &std::fclose) {}
    std::size_t Get(char* into, std::size_t count) override {
        std::size_t got = 0;
        while (got < count) {
            got += std::fread(into + got, 1, count - got, file_.get());
            if (got == count || !std::ferror(file_.get())) break;
            if (errno != EINTR) {
                error_ = errno;
                break;
            }
            std::clearerr(file_.get());
        }
        return got;
    }
    int Error() const override { return error_; }

  private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    int error_ = 0;
};

} // namespace

BinaryReader::BinaryReader(std::string bytes) : size_(bytes.size()) {
    source_ = std::make_unique<MemorySource>(std::move(bytes));
}

BinaryReader::BinaryReader(std::unique_ptr<Source> source, std::size_t size)
    : source_(std::move(source)), size_(size) {}

BinaryReader::BinaryReader(BinaryReader&&) noexcept = default;
BinaryReader& BinaryReader::operator=(BinaryReader&&) noexcept = default;
BinaryReader::~BinaryReader() = default;

std::optional<BinaryReader> BinaryReader::Open(const FolderItem& file) {
    // A FIFO would hold open() until a writer came: nothing waits, and what opened is looked at before any
    // read. O_NONBLOCK means nothing for a regular file.
    Descriptor fd(::open(file.path().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) return std::nullopt;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return std::nullopt;
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : ENOTSUP;
        return std::nullopt;
    }
    std::FILE* stream = ::fdopen(fd.get(), "rb");
    if (stream == nullptr) return std::nullopt;
    fd.release();
    return BinaryReader(std::make_unique<FileSource>(stream), static_cast<std::size_t>(info.st_size));
}

// Fills `into` with up to `count` bytes and says how many it got.
std::size_t BinaryReader::Take(char* into, std::size_t count) {
    if (count > Remaining()) {
        readPastEnd_ = true;
        count = Remaining();
    }
    const std::size_t got = source_->Get(into, count);
    position_ += got;
    if (got < count) {
        readFailed_ = readPastEnd_ = true;
        readError_ = source_->Error();
        size_ = position_;
    }
    return got;
}

std::int32_t BinaryReader::ReadInt32() {
    unsigned char b[4];
    if (Take(reinterpret_cast<char*>(b), 4) < 4) return 0;
    return static_cast<std::int32_t>(std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 |
                                     std::uint32_t(b[2]) << 8 | b[3]);
}

bool BinaryReader::ReadBoolean() {
    char b = 0;
    return Take(&b, 1) == 1 && b != 0;
}

std::string BinaryReader::Read(std::int32_t byteCount) {
    if (byteCount < 0) {
        readPastEnd_ = true;
        return {};
    }
    // Never more than is left: a count from a damaged file makes no huge allocation.
    std::string taken(std::min(static_cast<std::size_t>(byteCount), Remaining()), '\0');
    taken.resize(Take(taken.data(), static_cast<std::size_t>(byteCount)));
    return taken;
}
