#include "store/PreferenceFile.h"

#include "framework/FolderListing.h"

#include "StoreSamples.h"
#include "framework/BinaryWriter.h"
#include "support/LargeFile.h"
#include "support/LimitedAddressSpace.h"
#include "support/NoDescriptorLeft.h"
#include "support/NoPermissionBypass.h"
#include "support/ReadCounter.h"
#include "support/ItemsThatAreNotFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

class PreferenceFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/qb-preferences-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = FolderItem(name);
    }
    void TearDown() override { fs::remove_all(folder.path()); }

    std::string Contents(const std::string& name) const {
        std::ifstream in(folder.Child(name).path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder.Child(name).path(), std::ios::binary) << bytes;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        const FolderListing listing(folder);
        for (int i = 1; i <= listing.Count(); ++i)
            names.push_back(listing.Item(i)->Name());
        return names;
    }

    FolderItem folder{"/"};
};

TEST_F(PreferenceFileTest, MissingFileLeavesTheStoreAndTheFolderAlone) {
    PlateStore store = FullStore();
    PreferenceLoad load = LoadPreferenceFile(folder, store);
    EXPECT_EQ(load.outcome, PreferenceLoad::Outcome::NoFile);
    EXPECT_EQ(Stored(store), Stored(FullStore()));
    EXPECT_TRUE(Names().empty());
}

TEST_F(PreferenceFileTest, SavedStoreLoadsBackAndSavesTheSameBytes) {
    FolderItem nested = folder.Child("not-yet").Child("there");
    ASSERT_TRUE(SavePreferenceFile(nested, FullStore()));
    const std::string saved = Stored(FullStore());

    PlateStore store = NewStore();
    PreferenceLoad load = LoadPreferenceFile(nested, store);
    EXPECT_EQ(load.outcome, PreferenceLoad::Outcome::Loaded);
    EXPECT_EQ(Stored(store), saved);

    ASSERT_TRUE(SavePreferenceFile(nested, FirstStartStore()));
    EXPECT_EQ(FolderListing(nested).Count(), 1);
    EXPECT_EQ(Stored(FirstStartStore()).size(), fs::file_size(nested.Child(kPreferenceFileName).path()));
}

TEST_F(PreferenceFileTest, DamagedFilesAreMovedAsideWholeAndNeverReplaced) {
    const std::string damaged = Stored(FullStore()).substr(0, 2000);
    Put(kPreferenceFileName, damaged);
    PlateStore store = FullStore();
    store.nom[1] = "kept";

    PreferenceLoad load = LoadPreferenceFile(folder, store);
    EXPECT_EQ(load.outcome, PreferenceLoad::Outcome::Damaged);
    EXPECT_NE(load.reason.find("byte "), std::string::npos) << load.reason;
    EXPECT_EQ(store.nom[1], "kept");
    ASSERT_TRUE(load.movedTo.has_value());
    EXPECT_EQ(load.movedTo->Name(), "Quillobanks2prefs.damaged");
    EXPECT_EQ(Contents("Quillobanks2prefs.damaged"), damaged);
    EXPECT_FALSE(folder.Child(kPreferenceFileName).Exists());

    // A second damaged file keeps the first one.
    Put(kPreferenceFileName, "junk");
    EXPECT_EQ(LoadPreferenceFile(folder, store).movedTo->Name(), "Quillobanks2prefs.damaged-2");
    EXPECT_EQ(Contents("Quillobanks2prefs.damaged"), damaged);
    EXPECT_EQ(Contents("Quillobanks2prefs.damaged-2"), "junk");
}

// What is there may be all the user has left when it could not be moved aside.
TEST_F(PreferenceFileTest, SaveNeverWritesOverAFileThatDoesNotRead) {
    const std::string valid = Stored(FullStore());
    for (const std::string& bytes :
         {std::string(), std::string("junk"), valid.substr(0, valid.size() - 1), valid + "x"}) {
        Put(kPreferenceFileName, bytes);
        EXPECT_FALSE(SavePreferenceFile(folder, FirstStartStore())) << bytes.size();
        EXPECT_EQ(Contents(kPreferenceFileName), bytes) << bytes.size();
        EXPECT_EQ(Names(), std::vector<std::string>{kPreferenceFileName}) << bytes.size();
    }
}

// The file this process last loaded or saved is not read again while it stays as it was, so a save of a big
// store costs one write; any change since has it checked again before it is replaced.
TEST_F(PreferenceFileTest, ASaveReadsTheFileAgainOnlyWhenItChangedSinceItWasLoadedOrSaved) {
    const fs::path place = folder.Child(kPreferenceFileName).path();
    const std::string valid = Stored(FullStore());
    Put(kPreferenceFileName, valid);
    PlateStore store = NewStore();
    const PreferenceLoad load = LoadPreferenceFile(folder, store);
    ASSERT_EQ(load.outcome, PreferenceLoad::Outcome::Loaded);
    FileStamp known = load.stamp;
    {
        ReadCounter counter;
        ASSERT_TRUE(SavePreferenceFile(folder, store, &known));
        store.nom[1] = "changed";
        ASSERT_TRUE(SavePreferenceFile(folder, store, &known));
        EXPECT_LT(counter.bytes(), valid.size());
    }

    struct Case {
        const char* what;
        void (*change)(const fs::path& place);
    };
    const Case cases[] = {
        {"written over in place to the same length",
         [](const fs::path& p) {
             const auto size = fs::file_size(p);
             std::ofstream(p, std::ios::binary) << std::string(size, 'j');
             fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(24));
         }},
        {"replaced by another file of the same length and time",
         [](const fs::path& p) {
             const fs::path other = p.string() + ".new";
             std::ofstream(other, std::ios::binary) << std::string(fs::file_size(p), 'j');
             fs::last_write_time(other, fs::last_write_time(p));
             fs::rename(other, p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SavePreferenceFile(folder, FullStore(), &known));
        c.change(place);
        const std::string changed = Contents(kPreferenceFileName);
        EXPECT_EQ(SavePreferenceFile(folder, FirstStartStore(), &known).outcome,
                  PreferenceSave::Outcome::UnreadableInPlace);
        EXPECT_EQ(Contents(kPreferenceFileName), changed);
        fs::remove(place);
    }
}

// What a save writes, a load takes back: a store at the bounds a file is read with is saved; one byte
// beyond them, in one text or in all together, it is not, and the file there stays as it was.
TEST_F(PreferenceFileTest, ASaveWritesNothingALoadWouldRefuse) {
    constexpr std::size_t most = PlateStore::kMostStringBytesRead;
    PlateStore atTheBounds = FirstStartStore();
    for (int i = 1; i <= PlateStore::kPlates; ++i) {
        atTheBounds.nom[i].clear();
        atTheBounds.texteacopier[i].clear();
    }
    for (int i = 1; std::size_t(i) * most <= PlateStore::kMostStoreBytesRead; ++i)
        atTheBounds.texteacopier[i] = std::string(most, 't');
    ASSERT_TRUE(SavePreferenceFile(folder, atTheBounds));
    const FileStamp saved = FileStamp::OfPath(folder.Child(kPreferenceFileName).path().c_str());

    PlateStore pastAll = std::move(atTheBounds);
    pastAll.nom[150] = "x";
    PlateStore pastOne = FirstStartStore();
    pastOne.texteacopier[1] = std::string(most + 1, 't');
    for (const PlateStore* past : {&pastAll, &pastOne}) {
        const PreferenceSave save = SavePreferenceFile(folder, *past);
        EXPECT_EQ(save.outcome, PreferenceSave::Outcome::WriteFailed);
        EXPECT_EQ(save.error, std::make_error_code(std::errc::file_too_large)) << save.error.message();
        EXPECT_TRUE(save.hadFile);
        EXPECT_EQ(FileStamp::OfPath(folder.Child(kPreferenceFileName).path().c_str()), saved);
    }
}

// The refusal is decided from the first bad field; the rest of the file is never read.
TEST_F(PreferenceFileTest, HugeFilesAreRefusedFromTheirFirstBadFieldAndMovedAsideWhole) {
    struct Case {
        const char* what;
        std::string head; // followed by 1 GB of zeros
        std::string reason;
    };
    const std::string whole = Stored(FullStore());
    const Case cases[] = {
        {"zeros", "", "byte 3162: colour 1, row count: 0 is outside 3..25"},
        {"a whole file and more", whole,
         "byte " + std::to_string(whole.size()) + ": 1073741824 bytes are left over after the last field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(MakeLargeFile(folder.Child(kPreferenceFileName).path(), kOneGigabyte, c.head));
        PlateStore store = FullStore();
        ReadCounter counter;

        EXPECT_FALSE(SavePreferenceFile(folder, FirstStartStore()));
        PreferenceLoad load = LoadPreferenceFile(folder, store);
        EXPECT_LT(counter.bytes(), 1u << 20);
        EXPECT_EQ(load.outcome, PreferenceLoad::Outcome::Damaged);
        EXPECT_EQ(load.reason, c.reason);
        EXPECT_EQ(Stored(store), Stored(FullStore()));
        ASSERT_TRUE(load.movedTo.has_value());
        EXPECT_EQ(fs::file_size(load.movedTo->path()), c.head.size() + kOneGigabyte);
        fs::remove(load.movedTo->path());
    }
}

// Plate 1's name claims 2^31 - 1 bytes, and all of them are there (as zeros): within 512 MB of room the file
// is refused from its byte count and set aside, so that the next start runs.
TEST_F(PreferenceFileTest, AFileClaimingMoreThanMemoryHoldsIsSetAsideWithinALimitedAddressSpace) {
    BinaryWriter head;
    head.WriteBoolean(false);
    for (int component = 0; component < 3; ++component)
        head.WriteInt32(0);
    head.WriteInt32(INT32_MAX);
    ASSERT_TRUE(MakeLargeFile(folder.Child(kPreferenceFileName).path(), INT32_MAX, head.Bytes()));

    EXPECT_TRUE(HoldsWithinAddressSpace(std::uint64_t(512) << 20, [&] {
        PlateStore store = FullStore();
        const PreferenceLoad load = LoadPreferenceFile(folder, store);
        return load.outcome == PreferenceLoad::Outcome::Damaged && load.movedTo &&
               load.reason.find("is more than a plate holds") != std::string::npos &&
               Stored(store) == Stored(FullStore());
    }));
    EXPECT_EQ(Names(), std::vector<std::string>{"Quillobanks2prefs.damaged"});
    EXPECT_EQ(fs::file_size(folder.Child("Quillobanks2prefs.damaged").path()),
              head.Bytes().size() + INT32_MAX);
}

// Its size when opened is what the checks go by; a file cut shorter under the reader fails where it ends.
TEST_F(PreferenceFileTest, FileCutShortWhileReadIsRefused) {
    const std::string whole = Stored(FullStore());
    for (std::size_t cut : {std::size_t(2000), whole.size() - 1}) {
        SCOPED_TRACE(cut);
        Put(kPreferenceFileName, whole);
        std::optional<BinaryReader> stream = BinaryReader::Open(folder.Child(kPreferenceFileName));
        ASSERT_TRUE(stream.has_value());
        fs::resize_file(folder.Child(kPreferenceFileName).path(), cut);
        PlateStore store = FirstStartStore();

        std::optional<FormatError> error = DecodePreferences(*stream, store);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->reason.find("the file cannot be read in "), 0u) << error->reason;
        EXPECT_EQ(Stored(store), Stored(FirstStartStore()));
    }
}

// A file the system would not give, or gave only in part, may be whole: the load gives the system's reason
// and the item it met, and leaves everything as it was; a save does not write over it either.
TEST_F(PreferenceFileTest, AFileThatCannotBeReadStaysAsItIsWithTheSystemsReason) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& place);
        std::errc reason;
        // Where the open or the read failed, when not at the place itself.
        const char* item = nullptr;
        bool noDescriptorLeft = false;
    };
    static const fs::path kFailingRead = "/sys/class/net/lo/speed";
    const auto store = [](const fs::path& p) { std::ofstream(p, std::ios::binary) << Stored(FullStore()); };
    const Case cases[] = {
        {"mode 000",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << Stored(FullStore());
             fs::permissions(p, fs::perms::none);
         },
         std::errc::permission_denied},
        {"no descriptor left", store, std::errc::too_many_files_open, nullptr, true},
        {"a read that fails", [](const fs::path& p) { fs::create_symlink(kFailingRead, p); },
         std::errc::invalid_argument, kFailingRead.c_str()},
        {"a link loop",
         [](const fs::path& p) {
             fs::create_symlink("loop", p);
             fs::create_symlink(p.filename(), p.parent_path() / "loop");
         },
         std::errc::too_many_symbolic_link_levels},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, std::errc::is_a_directory},
    };
    const fs::path place = folder.Child(kPreferenceFileName).path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.item != nullptr && !fs::exists(c.item)) continue;
        c.make(place);
        const std::vector<std::string> names = Names();
        PlateStore store = NewStore();
        PreferenceLoad load;
        {
            NoPermissionBypass asTheUser;
            ASSERT_TRUE(asTheUser.held());
            std::optional<NoDescriptorLeft> noDescriptor;
            if (c.noDescriptorLeft) {
                ASSERT_TRUE(noDescriptor.emplace().held());
            }
            load = LoadPreferenceFile(folder, store);
        }
        EXPECT_EQ(load.outcome, PreferenceLoad::Outcome::Unreadable);
        EXPECT_EQ(load.error, std::make_error_code(c.reason)) << load.error.message();
        EXPECT_EQ(load.path, c.item != nullptr ? fs::path(c.item) : place);
        EXPECT_EQ(Stored(store), Stored(NewStore()));
        EXPECT_FALSE(load.movedTo.has_value());
        EXPECT_EQ(Names(), names);
        if (fs::is_regular_file(fs::symlink_status(place))) {
            fs::permissions(place, fs::perms::owner_read);
            EXPECT_EQ(Contents(kPreferenceFileName), Stored(FullStore()));
        }
        for (const fs::directory_entry& item : fs::directory_iterator(folder.path()))
            fs::remove_all(item.path());
    }
}

// Another user's store in a Preferences folder the user can write: the save is refused with the system's
// reason, and the file stays as it is.
TEST_F(PreferenceFileTest, ASaveOverAFileThatCannotBeReadTellsTheSystemsReason) {
    const fs::path place = folder.Child(kPreferenceFileName).path();
    ASSERT_TRUE(SavePreferenceFile(folder, FullStore()));
    fs::permissions(place, fs::perms::none);
    PreferenceSave save;
    {
        NoPermissionBypass asTheUser;
        ASSERT_TRUE(asTheUser.held());
        save = SavePreferenceFile(folder, FirstStartStore());
    }
    EXPECT_EQ(save.outcome, PreferenceSave::Outcome::WriteFailed);
    EXPECT_EQ(save.error, std::make_error_code(std::errc::permission_denied)) << save.error.message();
    EXPECT_EQ(save.path, place);
    EXPECT_TRUE(save.hadFile);
    fs::permissions(place, fs::perms::owner_read);
    EXPECT_EQ(Contents(kPreferenceFileName), Stored(FullStore()));
    EXPECT_EQ(Names(), std::vector<std::string>{kPreferenceFileName});
}

// A save keeps who may read the file: the mode of the file it replaces, also where a link leads; a file
// made for the first time is the user's alone.
TEST_F(PreferenceFileTest, ASaveKeepsTheModeOfTheFileItReplaces) {
    const fs::path place = folder.Child(kPreferenceFileName).path();
    ASSERT_TRUE(SavePreferenceFile(folder, FirstStartStore()));
    EXPECT_EQ(fs::status(place).permissions(), fs::perms(0600));
    for (int mode : {0644, 0640, 0604, 0600}) {
        SCOPED_TRACE(mode);
        fs::permissions(place, fs::perms(mode));
        ASSERT_TRUE(SavePreferenceFile(folder, FullStore()));
        EXPECT_EQ(fs::status(place).permissions(), fs::perms(mode));
        EXPECT_EQ(Contents(kPreferenceFileName), Stored(FullStore()));
    }

    const fs::path linked = folder.path() / "linked-store";
    fs::rename(place, linked);
    fs::create_symlink("linked-store", place);
    fs::permissions(linked, fs::perms(0640));
    ASSERT_TRUE(SavePreferenceFile(folder, FirstStartStore()));
    EXPECT_TRUE(fs::is_symlink(place));
    EXPECT_EQ(fs::status(linked).permissions(), fs::perms(0640));
    EXPECT_EQ(Contents("linked-store"), Stored(FirstStartStore()));
}

// A FIFO, a socket or a device is refused as a folder is, and nothing waits on it: left unread where it is
// when loaded, never written over.
TEST_F(PreferenceFileTest, ItemsThatAreNotFilesAreLeftAloneAndNeverWrittenWithoutWaiting) {
    FailIfStuck guard;
    const fs::path place = folder.Child(kPreferenceFileName).path();
    for (SpecialItem kind : kSpecialItems) {
        SCOPED_TRACE(NameOf(kind));
        ASSERT_TRUE(MakeSpecialItem(kind, place));

        PreferenceSave save = SavePreferenceFile(folder, FullStore());
        EXPECT_EQ(save.outcome, PreferenceSave::Outcome::UnreadableInPlace);
        EXPECT_TRUE(IsSpecialItem(kind, place));

        PlateStore store = NewStore();
        PreferenceLoad load = LoadPreferenceFile(folder, store);
        EXPECT_EQ(load.outcome, PreferenceLoad::Outcome::Unreadable);
        EXPECT_TRUE(load.error) << "no reason given";
        EXPECT_EQ(Stored(store), Stored(NewStore()));
        EXPECT_EQ(Names(), std::vector<std::string>{kPreferenceFileName});
        EXPECT_TRUE(IsSpecialItem(kind, place));
        fs::remove(place);
    }
}

// Dotfile managers keep the file as a link into a repository: saves go to the file the link leads to.
TEST_F(PreferenceFileTest, SavesGoThroughLinksAndTheLinksStay) {
    struct Case {
        const char* what;
        fs::path link;   // what Quillobanks2prefs points to
        fs::path second; // when not empty, a second link at that place leads on to the file
    };
    const fs::path repository = folder.path() / "repository";
    const fs::path file = repository / "quillobanks-store";
    const Case cases[] = {
        {"absolute", file, {}},
        {"relative", "repository/quillobanks-store", {}},
        {"chain", folder.path() / "elsewhere/next", folder.path() / "elsewhere/next"},
    };
    const fs::path place = folder.Child(kPreferenceFileName).path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(repository);
        std::ofstream(file, std::ios::binary) << Stored(FirstStartStore());
        fs::create_symlink(c.link, place);
        if (!c.second.empty()) {
            fs::create_directories(c.second.parent_path());
            fs::create_symlink("../repository/quillobanks-store", c.second);
        }
        PlateStore store = NewStore();
        ASSERT_EQ(LoadPreferenceFile(folder, store).outcome, PreferenceLoad::Outcome::Loaded);
        EXPECT_EQ(Stored(store), Stored(FirstStartStore()));

        ASSERT_TRUE(SavePreferenceFile(folder, FullStore()));
        EXPECT_TRUE(fs::is_symlink(place));
        EXPECT_EQ(fs::read_symlink(place), c.link);
        if (!c.second.empty()) {
            EXPECT_TRUE(fs::is_symlink(c.second));
        }
        EXPECT_EQ(Contents(kPreferenceFileName), Stored(FullStore()));
        std::vector<std::string> inRepository;
        for (const auto& entry : fs::directory_iterator(repository))
            inRepository.push_back(entry.path().filename().string());
        EXPECT_EQ(inRepository, std::vector<std::string>{"quillobanks-store"});

        fs::remove_all(repository);
        fs::remove_all(folder.path() / "elsewhere");
        fs::remove(place);
    }
}

// A link whose file is not there yet stands for a first start; the first save makes the file.
TEST_F(PreferenceFileTest, DanglingLinkIsAFileStillToBeMade) {
    const fs::path place = folder.Child(kPreferenceFileName).path();
    fs::create_directory(folder.path() / "repository");
    fs::create_symlink("repository/prefs", place);

    PlateStore store = FullStore();
    EXPECT_EQ(LoadPreferenceFile(folder, store).outcome, PreferenceLoad::Outcome::NoFile);
    EXPECT_EQ(Stored(store), Stored(FullStore()));
    ASSERT_TRUE(SavePreferenceFile(folder, FirstStartStore()));
    EXPECT_TRUE(fs::is_symlink(place));
    EXPECT_EQ(Contents("repository/prefs"), Stored(FirstStartStore()));
}

// What a link leads to is written only when it is a preference file or nothing yet.
TEST_F(PreferenceFileTest, LinksThatLeadToNoFileAreNeverWrittenThrough) {
    FailIfStuck guard;
    const fs::path place = folder.Child(kPreferenceFileName).path();
    struct Case {
        const char* what;
        void (*make)(const fs::path& place);
    };
    const Case cases[] = {
        {"to a FIFO",
         [](const fs::path& p) {
             MakeSpecialItem(SpecialItem::Fifo, p.parent_path() / "fifo");
             fs::create_symlink("fifo", p);
         }},
        {"to a folder",
         [](const fs::path& p) {
             fs::create_directory(p.parent_path() / "folder");
             fs::create_symlink("folder", p);
         }},
        {"in a loop",
         [](const fs::path& p) {
             fs::create_symlink("loop", p);
             fs::create_symlink(p.filename(), p.parent_path() / "loop");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(place);
        const std::vector<std::string> before = Names();
        EXPECT_FALSE(SavePreferenceFile(folder, FullStore()));
        EXPECT_EQ(Names(), before);
        EXPECT_TRUE(fs::is_symlink(place));
        EXPECT_TRUE(!fs::exists(folder.path() / "fifo") || fs::is_fifo(folder.path() / "fifo"));
        EXPECT_TRUE(!fs::exists(folder.path() / "folder") || fs::is_empty(folder.path() / "folder"));
        for (const std::string& name : Names())
            fs::remove(folder.Child(name).path());
    }
}

} // namespace
