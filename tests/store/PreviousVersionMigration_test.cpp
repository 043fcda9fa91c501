/*
 * Checks MigratePreviousVersion by building old-format files with OldFile, reading them through a
 * BinaryReader into a first-start store, and then checking the plates, tab colours, row counts,
 * grid and current colour it leaves. Each case that succeeds returns no FormatError. Each refused
 * file gives a reason that is matched by substring, and the store must still encode, through
 * Stored, to the same bytes as a fresh first-start store. That shows nothing is half-applied,
 * whether the file is malformed, cut short, too large for the store, or claims more bytes than
 * memory holds.
 */
#include "store/PreviousVersionMigration.h"

#include "OldFiles.h"
#include "StoreSamples.h"

#include "framework/FolderItem.h"
#include "store/WhatAStoreHolds.h"
#include "support/LargeFile.h"
#include "support/LimitedAddressSpace.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Returns nullopt when the migration succeeds. The reader sees the string from its first byte, so
// bytes appended after a whole file are left unread.
std::optional<FormatError> Migrate(const std::string& bytes, PlateStore& store) {
    BinaryReader file(bytes);
    return MigratePreviousVersion(file, store);
}

// Checks the fields that OldFile gives old plate k. For k = 9 that is name "old 9", text "text 9",
// encouleur true because 9 is odd, and colour RGB(9, 0, 246).
void ExpectOldPlate(const PlateStore& store, int record, int k) {
    EXPECT_EQ(store.nom[record], "old " + std::to_string(k)) << "record " << record;
    EXPECT_EQ(store.texteacopier[record], "text " + std::to_string(k)) << "record " << record;
    EXPECT_EQ(store.encouleur[record], k % 2 == 1) << "record " << record;
    EXPECT_EQ(store.CouleurNom[record], RGB(k, 0, 255 - k)) << "record " << record;
}

// Colour 1's four rows name old plates 9, 176, 9 and 1, and colour 2's 25 rows all name 2. Record
// r of colour c is 25 * (c - 1) + r, so they fill records 1 to 4 and 26 to 50, leaving records 5
// and 51 empty.
TEST(MigratePreviousVersion, RowsTakeTheOldPlatesTheyNameOverTheFirstStartGrid) {
    PlateStore store = FirstStartStore();
    const std::string bytes =
        OldFile({{0x111111, 4, {9, 176, 9, 1}}, {0x222222, 25, std::vector<std::int32_t>(25, 2)}}, 2);
    ASSERT_EQ(Migrate(bytes + "trailing bytes", store), std::nullopt);

    ExpectOldPlate(store, 1, 9);
    ExpectOldPlate(store, 2, 176);
    ExpectOldPlate(store, 3, 9); // the same old plate twice gives two equal plates
    ExpectOldPlate(store, 4, 1);
    EXPECT_TRUE(store.nom[5].empty());
    ExpectOldPlate(store, 26, 2);
    ExpectOldPlate(store, 50, 2);
    EXPECT_TRUE(store.nom[51].empty());
    EXPECT_EQ(store.CouleurA[1], RGB(0x11, 0x11, 0x11));
    EXPECT_EQ(store.CouleurA[2], RGB(0x22, 0x22, 0x22));
    EXPECT_EQ(store.nombreLignes[1], 4);
    EXPECT_EQ(store.nombreLignes[2], 25);
    // Colour 3 is not in the file, so it keeps its first-start row count.
    EXPECT_EQ(store.nombreLignes[3], 6);
    EXPECT_EQ(store.couleurencours, 2);
    // The grid comes out in row order, so colour 2 row 1 holds record 26.
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 25; ++r)
            EXPECT_EQ(store.contenu(c, r), 25 * (c - 1) + r);
}

TEST(MigratePreviousVersion, FewerThanThreeRowsShowThreeAndKeepTheFirstStartPlates) {
    const PlateStore firstStart = FirstStartStore();
    for (std::int32_t rows = 0; rows <= 2; ++rows) {
        PlateStore store = firstStart;
        ASSERT_EQ(Migrate(OldFile({{0x111111, rows, std::vector<std::int32_t>(rows, 9)}}, 1), store),
                  std::nullopt);
        // Up to 2 named rows still show 3. Rows the file does not name keep their first-start name
        // and text.
        EXPECT_EQ(store.nombreLignes[1], 3) << rows;
        for (int record = 1; record <= rows; ++record)
            ExpectOldPlate(store, record, 9);
        for (int record = rows + 1; record <= 3; ++record) {
            EXPECT_EQ(store.nom[record], firstStart.nom[record]) << rows;
            EXPECT_EQ(store.texteacopier[record], firstStart.texteacopier[record]) << rows;
        }
    }
}

// Each unnamed position keeps its own default colour when no named colour equals it, as in case 2
// for positions 2 to 5. Otherwise it takes one of the defaults left free, as in position 6 of case
// 2 and positions 4 to 6 of case 3.
TEST(MigratePreviousVersion, ColoursTheFileDoesNotNameTakeFreeDefaultColours) {
    struct Case {
        std::vector<std::uint32_t> old;
        std::uint32_t expected[6];
    };
    const Case cases[] = {
        {{0x111111, 0x222222, 0x333333}, {0x111111, 0x222222, 0x333333, 0xBA0014, 0x6B59D8, 0x000000}},
        {{0x000000}, {0x000000, 0xA5680B, 0x67AD7A, 0xBA0014, 0x6B59D8, 0xDBC800}},
        {{0xBA0014, 0x6B59D8, 0x000000}, {0xBA0014, 0x6B59D8, 0x000000, 0x67AD7A, 0xA5680B, 0xDBC800}},
        {{}, {0xDBC800, 0xA5680B, 0x67AD7A, 0xBA0014, 0x6B59D8, 0x000000}},
    };
    for (const Case& c : cases) {
        std::vector<OldColour> colours;
        for (std::uint32_t rgb : c.old)
            colours.push_back({rgb, 3, {1, 2, 3}});
        PlateStore store = FirstStartStore();
        ASSERT_EQ(Migrate(OldFile(colours, 5), store), std::nullopt);
        for (int j = 1; j <= 6; ++j)
            EXPECT_EQ(store.CouleurA[j].value(), c.expected[j - 1])
                << c.old.size() << " old colours, colour " << j;
    }
}

// With no colours in the file, only the current colour changes.
TEST(MigratePreviousVersion, NoColoursKeepsTheFirstStartPlatesAndTakesTheCurrentColour) {
    PlateStore store = FirstStartStore();
    ASSERT_EQ(Migrate(OldFile({}, 4), store), std::nullopt);
    PlateStore expected = FirstStartStore();
    expected.couleurencours = 4;
    EXPECT_EQ(Stored(store), Stored(expected));
}

TEST(MigratePreviousVersion, RefusesWhatTheStoreHasNoRoomFor) {
    const std::vector<OldColour> seven(7, {0x111111, 3, {1, 2, 3}});
    const std::size_t records = OldFile({}, 1).size() - 8; // the 176 records end before the count
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Overwrites the 4 bytes at offset with the value as BinaryWriter writes an int32.
    auto patched = [](std::string bytes, std::size_t offset, std::int32_t value) {
        BinaryWriter patch;
        patch.WriteInt32(value);
        return bytes.replace(offset, 4, patch.Bytes());
    };
    // Old plate 1 begins with two one-byte booleans and four int32, the second of which, at byte
    // 6, is its red. Its name's byte count is at byte 18.
    const std::string one = OldFile({{0x111111, 3, {1, 2, 3}}}, 1);
    const Case cases[] = {
        {"seven colours", OldFile(seven, 1), "colour count: 7 is outside 0..6"},
        {"negative colour count", patched(one, records, -1), "colour count: -1"},
        {"26 rows", OldFile({{0x111111, 26, std::vector<std::int32_t>(26, 1)}}, 1),
         "row count: 26 is outside 0..25"},
        {"negative row count", OldFile({{0x111111, -1, {}}}, 1), "row count: -1"},
        {"old index 0", OldFile({{0x111111, 3, {1, 0, 3}}}, 1),
         "old colour 1, old index: 0 is outside 1..176"},
        {"old index 177", OldFile({{0x111111, 3, {1, 2, 177}}}, 1), "old index: 177"},
        {"negative name length", patched(one, 18, -5), "old plate 1, name: byte count -5"},
        {"old own colour 256", patched(one, 6, 256), "old plate 1, red: 256"},
        {"tab colour 256", OldFile({{0x111111, 3, {1, 2, 3}}}, 1).replace(records + 4, 4, "\0\0\1\0", 4),
         "old colour 1, red: 256"},
        {"current colour 0", OldFile({}, 0), "current colour: 0 is outside 1..6"},
        {"current colour 7", OldFile({}, 7), "current colour: 7"},
    };
    for (const Case& c : cases) {
        PlateStore store = FirstStartStore();
        std::optional<FormatError> error = Migrate(c.bytes, store);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_NE(error->reason.find(c.reason), std::string::npos) << c.name << ": " << error->reason;
        // Every refusal leaves the store exactly as it was, so a bad file never changes it partly.
        EXPECT_EQ(Stored(store), Stored(FirstStartStore())) << c.name;
    }
}

// An old plate shown on several rows fills several plates: the store they make must still read back once
// saved, and is refused before it outgrows that.
TEST(MigratePreviousVersion, RefusesPlatesThatWouldFillTheStorePastWhatAFileReads) {
    // Fifteen texts of kMostStringBytesRead bytes still read back, but a sixteenth is refused
    // before anything is stored. The reason names the old colour and index where the refusal
    // happened.
    constexpr std::int32_t most = PlateStore::kMostStringBytesRead;
    auto firstPlateOnRows = [](int rows) {
        BinaryWriter text;
        text.WriteInt32(most);
        text.Write(std::string(most, 't'));
        // Old plate 1's text, "text 1", begins at byte 27.
        return OldFile({{0x111111, rows, std::vector<std::int32_t>(rows, 1)}}, 1)
            .replace(27, 4 + 6, text.Bytes());
    };
    PlateStore store = FirstStartStore();
    ASSERT_EQ(Migrate(firstPlateOnRows(15), store), std::nullopt);
    EXPECT_EQ(store.texteacopier[15].size(), std::size_t(most));
    EXPECT_TRUE(ReadsBack(store));

    store = FirstStartStore();
    const std::optional<FormatError> error = Migrate(firstPlateOnRows(16), store);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(
        error->reason.find("old colour 1, old index 1: the plates would hold more than a preference file"),
        std::string::npos)
        << error->reason;
    EXPECT_EQ(Stored(store), Stored(FirstStartStore()));
}

// Every prefix shorter than the whole file, from 0 bytes up, is refused, and the store is left
// untouched each time.
TEST(MigratePreviousVersion, EveryTruncationIsRefused) {
    const std::string bytes =
        OldFile({{0x111111, 3, {1, 2, 3}}, {0x222222, 25, std::vector<std::int32_t>(25, 4)}}, 2);
    const PlateStore firstStart = FirstStartStore();
    const std::string firstStartBytes = Stored(firstStart);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        PlateStore store = firstStart;
        EXPECT_TRUE(Migrate(bytes.substr(0, length), store).has_value()) << length;
        EXPECT_EQ(Stored(store), firstStartBytes) << length;
    }
}

// Old plate 1's name claims 2^31 - 1 bytes, and all of them are there (as zeros): refused from its byte
// count, within 512 MB of room.
TEST(MigratePreviousVersion, AFileClaimingMoreThanMemoryHoldsIsRefusedWithinALimitedAddressSpace) {
    // mkdtemp fills in the X characters and creates the folder, or returns null on failure.
    char folder[] = "/tmp/qb-old-file-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::filesystem::path path = std::filesystem::path(folder) / "Quillobanksprefs";
    BinaryWriter head;
    head.WriteBoolean(true);
    head.WriteBoolean(false);
    for (int number = 0; number < 4; ++number)
        head.WriteInt32(0);
    head.WriteInt32(INT32_MAX);
    // The file holds the head, then zeros up to INT32_MAX bytes, so the claimed name is really
    // present.
    ASSERT_TRUE(MakeLargeFile(path, INT32_MAX, head.Bytes()));

    // 512 << 20 is 536,870,912 bytes, under the 2,147,483,647 the name claims. The refusal must
    // therefore come from the byte count, before any buffer of that size is asked for.
    EXPECT_TRUE(HoldsWithinAddressSpace(std::uint64_t(512) << 20, [&] {
        std::optional<BinaryReader> file = BinaryReader::Open(FolderItem(path));
        PlateStore store = FirstStartStore();
        // If the file cannot be opened, error is empty and the check fails.
        std::optional<FormatError> error = file ? MigratePreviousVersion(*file, store) : std::nullopt;
        return error && error->reason.find("is more than a plate holds") != std::string::npos &&
               Stored(store) == Stored(FirstStartStore());
    }));
    std::filesystem::remove_all(folder);
}

} // namespace
