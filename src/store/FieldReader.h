#pragma once
#include "framework/BinaryReader.h"
#include "framework/Color.h"
#include "store/FormatError.h"
#include "store/PlateStore.h"

#include <cstdint>
#include <optional>
#include <string>

// Names a field for an error message: "plate 12, red"; index 0 names a record without a number.
struct FieldName {
    const char* record;
    int index;
    const char* field;
};

// Reads checked fields from a stream. The first failure is kept; every later read is skipped and yields a
// default, so a decoder can read straight through and look at error() once at the end. Nothing is read
// from the stream after the failure, and a byte count is checked against what is left before it is read.
class FieldReader {
public:
    explicit FieldReader(BinaryReader& stream) : stream_(stream), start_(Offset()) {}

    std::int32_t Int32(std::int32_t min, std::int32_t max, FieldName name);
    std::int32_t AnyInt32(FieldName name);
    bool Boolean(FieldName name);
    // Three components of 0 to 255.
    Color Colour(const char* record, int index);
    // A byte count, of at most what a plate holds and what is left of the store's share, followed by that
    // many bytes.
    std::string String(FieldName name);

    // `fieldBytes`: how many bytes of the failing field were already read, so the offset points at it.
    void Fail(const std::string& reason, std::size_t fieldBytes = 0);
    void ExpectEnd();

    bool failed() const { return error_.has_value(); }
    const std::optional<FormatError>& error() const { return error_; }

private:
    std::size_t Offset() const { return stream_.Position(); }
    bool Has(std::size_t byteCount, FieldName name);
    template <typename Read>
    auto Take(std::size_t byteCount, FieldName name, Read read) -> decltype(read());

    BinaryReader& stream_;
    std::size_t start_;
    std::optional<FormatError> error_;
    std::size_t stringBytesLeft_ = PlateStore::kMostStoreBytesRead;
};
