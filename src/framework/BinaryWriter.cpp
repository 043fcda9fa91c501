/*
 * Appends values big-endian to an in-memory string: an int32 as four bytes, most significant
 * first, and a boolean as a single byte.
 */
#include "framework/BinaryWriter.h"

void BinaryWriter::WriteInt32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                           static_cast<char>(bits >> 8), static_cast<char>(bits)};
    bytes_.append(bytes, 4);
}

void BinaryWriter::WriteBoolean(bool value) {
    bytes_.push_back(value ? 1 : 0);
}

void BinaryWriter::Write(std::string_view bytes) {
    bytes_.append(bytes);
}
