/*
 * Tests DecodePreferences, which reads a preference file from a BinaryReader into a PlateStore and
 * returns a FormatError with an offset and a reason on refusal. Good files are made with Stored
 * and changed in place with WithInt32, cut short or byte-corrupted. Every refusal must leave the
 * store exactly as it was. A load changes only the fields the file holds, and the strings it
 * accepts are bounded per plate and in total.
 */
#include "store/PreferenceFormat.h"

#include "StoreSamples.h"
#include "framework/BinaryWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// A nullopt result means the whole file was accepted.
std::optional<FormatError> Decode(const std::string& bytes, PlateStore& store) {
    BinaryReader file(bytes);
    return DecodePreferences(file, store);
}

// Replaces the four bytes at offset with value as WriteInt32 encodes it, keeping the length. The
// offset must lie within bytes.
std::string WithInt32(std::string bytes, std::size_t offset, std::int32_t value) {
    BinaryWriter patch;
    patch.WriteInt32(value);
    bytes.replace(offset, 4, patch.Bytes());
    return bytes;
}

// What the rest of the program relies on after a load.
void ExpectWithinLimits(const PlateStore& store) {
    // Collecting every grid cell into a set shows that all pool indexes from 1 to 150 appear: size
    // 150 with smallest 1 and largest 150 leaves no gaps.
    std::set<int> indexes;
    for (int c = 1; c <= PlateStore::kColours; ++c) {
        EXPECT_GE(store.nombreLignes[c], 3);
        EXPECT_LE(store.nombreLignes[c], 25);
        EXPECT_TRUE(store.Etatcadenas[c] == 0 || store.Etatcadenas[c] == 1);
        for (int r = 1; r <= PlateStore::kRows; ++r)
            indexes.insert(store.contenu(c, r));
    }
    EXPECT_EQ(indexes.size(), 150u);
    EXPECT_EQ(*indexes.begin(), 1);
    EXPECT_EQ(*indexes.rbegin(), 150);
    EXPECT_GE(store.couleurencours, 1);
    EXPECT_LE(store.couleurencours, 6);
}

TEST(DecodePreferences, ReadsBackEveryStoredFieldAndWritesTheSameBytes) {
    const std::string bytes = Stored(FullStore());
    PlateStore store = NewStore();
    // Decoding then re-encoding gives back the same bytes, so every stored field is read.
    ASSERT_EQ(Decode(bytes, store), std::nullopt);
    EXPECT_EQ(Stored(store), bytes);
    EXPECT_EQ(store.texteacopier[43].size(), 10000u);
    EXPECT_EQ(store.nom[1], "\xC3\xA9t\xC3\xA9 1");
    EXPECT_EQ(store.CouleurNom[1], RGB(1, 254, 255)); // kept although the plate has no own colour
    EXPECT_FALSE(store.encouleur[1]);
    EXPECT_EQ(store.couleurencours, 3);
    EXPECT_EQ(store.nombreLignes[3], 11);
}

TEST(DecodePreferences, KeepsWhatTheFileDoesNotHold) {
    PlateStore store = NewStore();
    store.CouleurB[2] = RGB(1, 2, 3);
    store.contenu(2, 26) = 40;
    store.contenu(7, 5) = 41;
    store.nombreLignes[7] = 9;
    store.ligneencours = 4;
    // CouleurB, row 26, colour 7, ligneencours and CouleurO are not in the file, so the values set
    // above must survive the load.
    ASSERT_EQ(Decode(Stored(FullStore()), store), std::nullopt);
    EXPECT_EQ(store.CouleurB[2], RGB(1, 2, 3));
    EXPECT_EQ(store.contenu(2, 26), 40);
    EXPECT_EQ(store.contenu(7, 5), 41);
    EXPECT_EQ(store.nombreLignes[7], 9);
    EXPECT_EQ(store.ligneencours, 4);
    EXPECT_EQ(store.CouleurO[1], NewStore().CouleurO[1]);
}

TEST(DecodePreferences, RefusesDamagedFilesAndLeavesTheStoreAlone) {
    // A file without strings: plate i starts at 21 (i - 1), colour c at 3150 + 120 (c - 1), the trailer at
    // 3870.
    PlateStore valid = FirstStartStore();
    // Only plates 1 and 2 are cleared. The plate offsets below hold only if every plate's name and
    // text are empty, so FirstStartStore's other plates must already be empty. Each such plate
    // takes 21 bytes: a flag, three colour ints and two zero lengths.
    for (int i = 1; i <= 2; ++i)
        valid.nom[i] = valid.texteacopier[i] = "";
    const std::string good = Stored(valid);
    auto plate = [](int i) { return std::size_t(21 * (i - 1)); };
    // A colour is 120 bytes: red, green, blue, row count and padlock at +0 to +16, then 25 grid
    // cells at +20 to +116.
    auto colour = [](int c) { return std::size_t(3150 + 120 * (c - 1)); };

    struct Case {
        const char* name;
        std::string bytes;
        std::size_t offset;
        const char* reason;
    };
    // In the duplicate case, colour(4) + 28 is row 3's cell, and writing 1 there repeats colour 1
    // row 1. The truncation case drops byte 3875, the last of the two trailer bytes after the
    // current-colour int at 3870.
    const Case cases[] = {
        {"name longer than the file", WithInt32(good, plate(150) + 13, 1000000), plate(150) + 13,
         "plate 150, name: byte count 1000000"},
        {"negative text length", WithInt32(good, plate(1) + 17, -1), plate(1) + 17,
         "plate 1, text: byte count -1"},
        {"own colour red 256", WithInt32(good, plate(5) + 1, 256), plate(5) + 1,
         "plate 5, red: 256 is outside 0..255"},
        {"own colour blue -1", WithInt32(good, plate(1) + 9, -1), plate(1) + 9, "plate 1, blue: -1"},
        {"tab colour green 300", WithInt32(good, colour(2) + 4, 300), colour(2) + 4, "colour 2, green: 300"},
        {"row count 2", WithInt32(good, colour(1) + 12, 2), colour(1) + 12,
         "colour 1, row count: 2 is outside 3..25"},
        {"row count 26", WithInt32(good, colour(6) + 12, 26), colour(6) + 12, "colour 6, row count: 26"},
        {"padlock 2", WithInt32(good, colour(3) + 16, 2), colour(3) + 16,
         "colour 3, padlock: 2 is outside 0..1"},
        {"padlock -1", WithInt32(good, colour(1) + 16, -1), colour(1) + 16, "colour 1, padlock: -1"},
        {"grid cell 0", WithInt32(good, colour(1) + 20, 0), colour(1) + 20,
         "colour 1, grid cell: 0 is outside 1..150"},
        {"grid cell 151", WithInt32(good, colour(6) + 116, 151), colour(6) + 116, "colour 6, grid cell: 151"},
        {"pool index twice", WithInt32(good, colour(4) + 28, 1), colour(4) + 28,
         "pool index 1 is in the grid twice, at colour 1 row 1 and colour 4 row 3"},
        {"current colour 0", WithInt32(good, 3870, 0), 3870, "current colour: 0 is outside 1..6"},
        {"current colour 7", WithInt32(good, 3870, 7), 3870, "current colour: 7"},
        {"a byte left over", good + '\0', 3876, "1 bytes are left over"},
        {"last byte missing", good.substr(0, 3875), 3875, "the file ends in trailer, Welcome flag"},
        {"empty file", "", 0, "the file ends in plate 1, own-colour flag"},
    };
    for (const Case& c : cases) {
        PlateStore store = FullStore();
        std::optional<FormatError> error = Decode(c.bytes, store);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->offset, c.offset) << c.name;
        EXPECT_NE(error->reason.find(c.reason), std::string::npos) << c.name << ": " << error->reason;
        // Even a refusal found deep in the file leaves the store byte-for-byte equal to FullStore,
        // so nothing from a damaged file reaches it.
        EXPECT_EQ(Stored(store), Stored(FullStore())) << c.name;
    }
}

// A file takes in bounded names and texts, one by one and all together, so that none outgrows memory; a
// plate stored before plates were cut to what they hold still loads whole.
TEST(DecodePreferences, NamesAndTextsLoadUpToTheirBoundsAndNoFurther) {
    constexpr std::int32_t most = PlateStore::kMostStringBytesRead;
    PlateStore older = FirstStartStore();
    older.texteacopier[7] = std::string(4 * PlateStore::kMostStringBytes, 'o');
    older.nom[150] = std::string(most, 'n');
    PlateStore store = NewStore();
    ASSERT_EQ(Decode(Stored(older), store), std::nullopt);
    EXPECT_EQ(store.texteacopier[7], older.texteacopier[7]);
    EXPECT_EQ(store.nom[150].size(), std::size_t(most));

    PlateStore beyondOne = FirstStartStore();
    beyondOne.nom[4] = std::string(most + 1, 'x');
    PlateStore beyondAll = FirstStartStore();
    // This fills whole texts while the bytes before the plate are within the total bound, so the
    // sum ends past it by up to one text. Say with 10 bytes per text and 25 in all: plates 1 to 3
    // are filled, giving 30 bytes, and plate 4 is not, since 30 exceeds 25.
    for (int plate = 1; std::size_t(plate - 1) * most <= PlateStore::kMostStoreBytesRead; ++plate)
        beyondAll.texteacopier[plate] = std::string(most, 't');
    const struct {
        const char* name;
        const PlateStore& file;
        std::string reason;
    } cases[] = {
        {"one text", beyondOne, "byte count " + std::to_string(most + 1) + " is more than a plate holds"},
        {"all texts", beyondAll, "is more than the store holds"},
    };
    for (const auto& c : cases) {
        store = FullStore();
        std::optional<FormatError> error = Decode(Stored(c.file), store);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_NE(error->reason.find(c.reason), std::string::npos) << c.name << ": " << error->reason;
        EXPECT_EQ(Stored(store), Stored(FullStore())) << c.name;
    }
}

TEST(DecodePreferences, EveryTruncationIsRefused) {
    const std::string good = Stored(FirstStartStore());
    const PlateStore full = FullStore();
    const std::string fullBytes = Stored(full);
    // Every prefix shorter than the whole file, down to zero bytes, must be refused without
    // touching a fully populated store.
    for (std::size_t length = 0; length < good.size(); ++length) {
        PlateStore store = full;
        EXPECT_TRUE(Decode(good.substr(0, length), store).has_value()) << length;
        EXPECT_EQ(Stored(store), fullBytes) << length;
    }
}

TEST(DecodePreferences, AnyCorruptedByteIsRefusedOrLoadsWithinLimits) {
    const std::string good = Stored(FirstStartStore());
    for (std::size_t position = 0; position < good.size(); ++position) {
        for (char value : {'\x80', '\xFF', '\x01'}) {
            std::string bytes = good;
            bytes[position] = value;
            PlateStore store = NewStore();
            // A corrupted byte may still decode, for example inside a text. Then the store must
            // meet the limits the program relies on.
            if (!Decode(bytes, store)) ExpectWithinLimits(store);
        }
    }
}

} // namespace
