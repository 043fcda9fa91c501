#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class FolderItem;

// Reads big-endian binary data from the front of bytes held in memory or of a file open for reading. A read
// past the end yields zero, false or what is left, and marks the reader.
class BinaryReader {
  public:
    explicit BinaryReader(std::string bytes);
    // A regular file, read only as far as the reads ask; its size when opened is the reader's end. No value
    // when it cannot be opened (errno says why) or is anything but a regular file, which is never waited on
    // (errno EISDIR for a folder, ENOTSUP for anything else).
    static std::optional<BinaryReader> Open(const FolderItem& file);

    BinaryReader(BinaryReader&&) noexcept;
    BinaryReader& operator=(BinaryReader&&) noexcept;
    ~BinaryReader();

    std::int32_t ReadInt32();
    bool ReadBoolean();
    // A negative count reads nothing and marks the reader.
    std::string Read(std::int32_t byteCount);

    // Set by the first read that asked for more than was left.
    bool ReadPastEnd() const { return readPastEnd_; }
    // Set when the file gave less than its size promised (a read error, or it was cut shorter since it was
    // opened); the reader then ends where the file did. The read that found it is also past the end.
    bool ReadFailed() const { return readFailed_; }
    // The system's reason when a read failed; 0 while none did, also when the file only ended sooner.
    int ReadError() const { return readError_; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return size_ - position_; }

    // Where the bytes come from.
    class Source;

  private:
    BinaryReader(std::unique_ptr<Source> source, std::size_t size);
    std::size_t Take(char* into, std::size_t count);

    std::unique_ptr<Source> source_;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
    bool readPastEnd_ = false;
    bool readFailed_ = false;
    int readError_ = 0;
};
