#include "store/FieldReader.h"

// Appended in place: " " + std::to_string(...) makes gcc 12 warn of an overlap that cannot be (-Wrestrict).
static std::string Describe(FieldName name) {
    std::string described = name.record;
    if (name.index > 0) described.append(" ").append(std::to_string(name.index));
    return described.append(", ").append(name.field);
}

void FieldReader::Fail(const std::string& reason, std::size_t fieldBytes) {
    if (!error_) error_ = FormatError{Offset() - start_ - fieldBytes, reason};
}

bool FieldReader::Has(std::size_t byteCount, FieldName name) {
    if (failed()) return false;
    if (stream_.Remaining() >= byteCount) return true;
    Fail("the file ends in " + Describe(name));
    return false;
}

// `read` runs only when `byteCount` bytes are left; a file that cannot give them fails the field. Memory
// running short is no fault of the file: the byte counts are bounded so that a file read whole fits, and
// should it not fit all the same, the file is not refused for it.
template <typename Read>
auto FieldReader::Take(std::size_t byteCount, FieldName name, Read read) -> decltype(read()) {
    if (!Has(byteCount, name)) return {};
    auto value = read();
    if (!stream_.ReadFailed()) return value;
    Fail("the file cannot be read in " + Describe(name));
    return {};
}

std::int32_t FieldReader::AnyInt32(FieldName name) {
    return Take(4, name, [this] { return stream_.ReadInt32(); });
}

std::int32_t FieldReader::Int32(std::int32_t min, std::int32_t max, FieldName name) {
    std::int32_t value = AnyInt32(name);
    if (failed()) return 0;
    if (value >= min && value <= max) return value;
    Fail(Describe(name) + ": " + std::to_string(value) + " is outside " + std::to_string(min) + ".." +
             std::to_string(max),
         4);
    return 0;
}

bool FieldReader::Boolean(FieldName name) {
    return Take(1, name, [this] { return stream_.ReadBoolean(); });
}

Color FieldReader::Colour(const char* record, int index) {
    int red = Int32(0, 255, {record, index, "red"});
    int green = Int32(0, 255, {record, index, "green"});
    int blue = Int32(0, 255, {record, index, "blue"});
    return RGB(red, green, blue);
}

std::string FieldReader::String(FieldName name) {
    std::int32_t length = AnyInt32(name);
    if (failed()) return {};
    if (length < 0 || static_cast<std::size_t>(length) > stream_.Remaining()) {
        Fail(Describe(name) + ": byte count " + std::to_string(length) + " but " +
                 std::to_string(stream_.Remaining()) + " bytes are left",
             4);
        return {};
    }
    if (length > PlateStore::kMostStringBytesRead) {
        Fail(Describe(name) + ": byte count " + std::to_string(length) + " is more than a plate holds (" +
                 std::to_string(PlateStore::kMostStringBytesRead) + ")",
             4);
        return {};
    }
    if (static_cast<std::size_t>(length) > stringBytesLeft_) {
        Fail(Describe(name) + ": byte count " + std::to_string(length) + " is more than the store holds (" +
                 std::to_string(PlateStore::kMostStoreBytesRead) + " in all)",
             4);
        return {};
    }
    stringBytesLeft_ -= static_cast<std::size_t>(length);
    return Take(length, name, [this, length] { return stream_.Read(length); });
}

void FieldReader::ExpectEnd() {
    if (!failed() && stream_.Remaining() > 0)
        Fail(std::to_string(stream_.Remaining()) + " bytes are left over after the last field");
}
