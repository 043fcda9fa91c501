#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class FolderItem;

// Big-endian binary stream over bytes held in memory or over a file open for reading. Reads consume from the
// front, writes append at the end of the bytes in memory. A read past the end yields zero, false or what is
// left, and marks the stream.
class BinaryStream {
public:
    BinaryStream() = default;
    explicit BinaryStream(std::string bytes) : bytes_(std::move(bytes)) {}

    // A regular file, read only as far as the reads ask; its size when opened is the stream's end. Nothing is
    // ever written back. No value when it cannot be opened.
    static std::optional<BinaryStream> Open(const FolderItem& file);

    std::int32_t ReadInt32();
    bool ReadBoolean();
    // A negative count reads nothing and marks the stream.
    std::string Read(std::int32_t byteCount);

    void WriteInt32(std::int32_t value);
    void WriteBoolean(bool value);
    void Write(std::string_view bytes);

    // Set by the first read that asked for more than was left.
    bool ReadPastEnd() const { return readPastEnd_; }
    // Set when the file gave less than its size promised (a read error, or it was cut shorter since it was
    // opened); the stream then ends where the file did. The read that found it is also past the end.
    bool ReadFailed() const { return readFailed_; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return (file_ ? fileSize_ : bytes_.size()) - position_; }
    // What was written; a stream over a file has none.
    const std::string& Bytes() const { return bytes_; }

private:
    std::string_view Take(std::size_t count);
    std::string_view TakeFromFile(std::size_t count);

    std::string bytes_;
    std::size_t position_ = 0;
    bool readPastEnd_ = false;
    bool readFailed_ = false;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
    std::size_t fileSize_ = 0;
    // The bytes of the last read from the file.
    std::string taken_;
};
