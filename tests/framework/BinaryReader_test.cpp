/*
 * Checks BinaryReader against BinaryWriter and against real files. Values written come back in
 * order, and reads that run out of bytes return what is left and set ReadPastEnd. Open gives a
 * reader for a regular file and none for a missing name or a folder. The file tests work in a
 * temporary folder made per test and read large or shrinking files in parts, checking Position,
 * Remaining and ReadFailed.
 */
#include "framework/BinaryReader.h"

#include "framework/BinaryWriter.h"
#include "framework/FolderItem.h"
#include "support/LargeFile.h"
#include "support/ReadCounter.h"
#include "support/ItemsThatAreNotFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>

namespace {

TEST(BinaryReader, ReadsBackWhatAWriterWrote) {
    BinaryWriter out;
    // The values cover zero, both signs, the 32-bit limits and the 255/256 byte boundary.
    for (std::int32_t v : {0, 1, -1, INT32_MIN, INT32_MAX, 255, 256})
        out.WriteInt32(v);
    out.Write("\xC3\xA9t\xC3\xA9");

    BinaryReader in(out.Bytes());
    for (std::int32_t v : {0, 1, -1, INT32_MIN, INT32_MAX, 255, 256})
        EXPECT_EQ(in.ReadInt32(), v);
    // Read takes a byte count, and the five bytes written come back unchanged. Ending exactly on
    // the last byte does not set ReadPastEnd.
    EXPECT_EQ(in.Read(5), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_FALSE(in.ReadPastEnd());
}

TEST(BinaryReader, AnyNonZeroByteIsTrue) {
    // The bytes 0x00, 0x01, 0x7F and 0xFF are read as one boolean each, and of these only 0x00
    // gives false.
    BinaryReader in(std::string("\x00\x01\x7F\xFF", 4));
    EXPECT_FALSE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
}

TEST(BinaryReader, ReadsPastTheEndYieldWhatIsLeftAndMarkTheReader) {
    struct Case {
        const char* name;
        std::string bytes;
        std::function<bool(BinaryReader&)> read; // true when the value read is the expected one
    };
    // Each case reads more than is there or asks for a negative count. The reader returns zero,
    // false, the bytes left or an empty string, and the flag is set in every case.
    const Case cases[] = {
        {"int32 from 3 bytes", "\x01\x02\x03", [](BinaryReader& s) { return s.ReadInt32() == 0; }},
        {"int32 from nothing", "", [](BinaryReader& s) { return s.ReadInt32() == 0; }},
        {"boolean from nothing", "", [](BinaryReader& s) { return !s.ReadBoolean(); }},
        {"5 bytes from 3", "abc", [](BinaryReader& s) { return s.Read(5) == "abc"; }},
        {"negative count", "abc", [](BinaryReader& s) { return s.Read(-1).empty(); }},
    };
    for (const Case& c : cases) {
        BinaryReader in(c.bytes);
        EXPECT_TRUE(c.read(in)) << c.name;
        EXPECT_TRUE(in.ReadPastEnd()) << c.name;
    }
    // Reading exactly to the end and then asking for zero bytes does not set the flag.
    BinaryReader exact("abcd");
    exact.Read(4);
    EXPECT_EQ(exact.Read(0), "");
    EXPECT_FALSE(exact.ReadPastEnd());
}

class BinaryReaderFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX suffix in place, so name then holds the created folder's
        // path.
        char name[] = "/tmp/qb-binarystream-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = FolderItem(name);
    }
    // The folder and everything in it are removed after each test.
    void TearDown() override { std::filesystem::remove_all(folder.path()); }

    FolderItem folder{"/"};
};

TEST_F(BinaryReaderFile, OpensAFileAndOnlyAFile) {
    // Byte i is i * 7 truncated to a char, so the first four bytes are 0, 7, 14 and 21. ReadInt32
    // gives 0x00070E15, read most significant byte first.
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    std::ofstream(folder.Child("file").path(), std::ios::binary) << bytes;

    std::optional<BinaryReader> file = BinaryReader::Open(folder.Child("file"));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Remaining(), bytes.size());
    EXPECT_EQ(file->ReadInt32(), 0x00070E15);
    // The rest of the file, 199996 bytes, is read in one call.
    EXPECT_EQ(file->Read(static_cast<std::int32_t>(bytes.size() - 4)), bytes.substr(4));
    EXPECT_EQ(file->Remaining(), 0u);
    EXPECT_FALSE(file->ReadPastEnd());
    EXPECT_FALSE(file->ReadFailed());
    EXPECT_FALSE(BinaryReader::Open(folder.Child("missing")).has_value());
    EXPECT_FALSE(BinaryReader::Open(folder).has_value());
}

// Opening a FIFO with no writer would wait for one; nothing but a regular file is read.
TEST_F(BinaryReaderFile, RefusesWhatIsNotAFileWithoutWaiting) {
    FailIfStuck guard;
    for (SpecialItem kind : kSpecialItems) {
        const FolderItem item = folder.Child(NameOf(kind));
        ASSERT_TRUE(MakeSpecialItem(kind, item.path())) << NameOf(kind);
        EXPECT_FALSE(BinaryReader::Open(item).has_value()) << NameOf(kind);
    }
}

TEST_F(BinaryReaderFile, ReadsOnlyAsFarAsAskedAndKnowsWhatRemains) {
    const FolderItem huge = folder.Child("huge");
    ASSERT_TRUE(MakeLargeFile(huge.path(), kOneGigabyte, "\x01\x02\x03\x04"));
    // The check at the end bounds counter.bytes() by 1u << 20 (1,048,576), against a file of
    // kOneGigabyte.
    ReadCounter counter;

    std::optional<BinaryReader> file = BinaryReader::Open(huge);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->ReadInt32(), 0x01020304);
    EXPECT_EQ(file->Read(1000), std::string(1000, '\0'));
    // The position after a 4-byte integer and 1000 bytes is 1004.
    EXPECT_EQ(file->Position(), 1004u);
    EXPECT_EQ(file->Remaining(), kOneGigabyte - 1000);
    EXPECT_LT(counter.bytes(), 1u << 20);
}

// The size at opening is the end; a file cut shorter meanwhile fails the read that finds it short.
TEST_F(BinaryReaderFile, FileCutShortWhileOpenFailsTheRead) {
    const FolderItem file = folder.Child("file");
    std::ofstream(file.path(), std::ios::binary) << std::string(100, 'x');
    std::optional<BinaryReader> stream = BinaryReader::Open(file);
    ASSERT_TRUE(stream.has_value());
    std::filesystem::resize_file(file.path(), 10);

    // The file was shrunk from 100 to 10 bytes after Open. The 50-byte read gets the 10 bytes that
    // remain and sets both ReadFailed and ReadPastEnd.
    EXPECT_EQ(stream->Read(50), std::string(10, 'x'));
    EXPECT_TRUE(stream->ReadFailed());
    EXPECT_TRUE(stream->ReadPastEnd());
    EXPECT_EQ(stream->Remaining(), 0u);
}

} // namespace
