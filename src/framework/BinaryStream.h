#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class FolderItem;

// Big-endian binary stream over bytes held in memory. Reads consume from the front, writes append at the
// end. A read past the end yields zero, false or what is left, and marks the stream.
class BinaryStream {
public:
    BinaryStream() = default;
    explicit BinaryStream(std::string bytes) : bytes_(std::move(bytes)) {}

    // The whole file read into memory; nothing is ever written back. No value when it cannot be read.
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
    std::size_t Remaining() const { return bytes_.size() - position_; }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string_view Take(std::size_t count);

    std::string bytes_;
    std::size_t position_ = 0;
    bool readPastEnd_ = false;
};
