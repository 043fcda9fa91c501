#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Big-endian binary data built in memory: each write appends at the end.
class BinaryWriter {
  public:
    BinaryWriter() = default;
    // Room for `expectedBytes` is taken at once.
    explicit BinaryWriter(std::size_t expectedBytes) { bytes_.reserve(expectedBytes); }

    void WriteInt32(std::int32_t value);
    // One byte, 1 or 0.
    void WriteBoolean(bool value);
    void Write(std::string_view bytes);

    const std::string& Bytes() const { return bytes_; }
    // Hands the bytes over without a copy; nothing is written after.
    std::string TakeBytes() { return std::move(bytes_); }

  private:
    std::string bytes_;
};
