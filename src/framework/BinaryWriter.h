#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Big-endian binary data built in memory: each write appends at the end.
class BinaryWriter {
  public:
    void WriteInt32(std::int32_t value);
    // One byte, 1 or 0.
    void WriteBoolean(bool value);
    void Write(std::string_view bytes);

    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
};
