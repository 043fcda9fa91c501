/*
 * Tests FolderItem, FolderListing, WriteFileSafely and RemoveLeftoverTemporaries against a real
 * temporary folder that the FolderItemTest fixture creates before each test and removes after it.
 * The path tests cover places, naming and kinds of items. The listing tests fix a 1-based,
 * byte-sorted snapshot of a folder. The deletion tests check that neither links nor other mounts
 * are followed. The safe-writer tests inject faults through kFaultyCalls, steered by the globals
 * gFailAt, gCrash and gChunk, and use fork so that a crash or dropped privileges affect only a
 * child process while the parent checks what is left on disk.
 */
#include "framework/FolderItem.h"
#include "framework/FolderListing.h"
#include "support/ScopedMount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FolderItemTest : public ::testing::Test {
protected:
    // mkdtemp fills in the trailing XXXXXX of the buffer in place and creates the folder with mode
    // 0700, so the buffer must be writable and not a literal. A null result stops the test before
    // anything uses root.
    void SetUp() override {
        char name[] = "/tmp/qb-folderitem-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
    }
    // remove_all also takes whatever killed child processes left behind in root.
    void TearDown() override { fs::remove_all(root); }

    void WriteFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names come back in directory order, not sorted, so they are only compared against lists
    // of a single name.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path root;
};

// Sets an environment variable for the object's lifetime, or unsets it when value is null. The
// destructor restores the former value, or its absence. name_ keeps the caller's pointer, so the
// name must outlive the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// An absolute XDG_CONFIG_HOME is used as it is. A relative, empty or unset one falls back to HOME
// with .config appended, so all three give /home/someone/.config.
TEST(FolderItemPreferences, UsesAnAbsoluteXdgConfigHomeElseHomeConfig) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg/config", "/xdg/config"},
        {"relative/config", "/home/someone/.config"},
        {"", "/home/someone/.config"},
        {nullptr, "/home/someone/.config"},
    };
    ScopedEnv home("HOME", "/home/someone");
    for (const Case& c : cases) {
        // This object lives for one iteration only, so XDG_CONFIG_HOME is restored before the next
        // case sets it; HOME stays set for the whole loop.
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(FolderItem::PreferencesFolder().path(), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(FolderItemPlaces, CurrentFolderAndExecutable) {
    EXPECT_EQ(FolderItem::CurrentFolder().path(), fs::current_path());
    FolderItem executable = FolderItem::ExecutableFile();
    EXPECT_TRUE(executable.Exists());
    // The executable is expected as the resolved file itself, not as a link to it.
    EXPECT_FALSE(executable.IsSymlink());
    EXPECT_FALSE(executable.Directory());
}

TEST_F(FolderItemTest, ChildParentAndName) {
    FolderItem folder(root);
    FolderItem child = folder.Child("Quillobanks2prefs");
    EXPECT_EQ(child.Name(), "Quillobanks2prefs");
    ASSERT_TRUE(child.Parent().has_value());
    EXPECT_EQ(child.Parent()->path(), root);
    // A trailing slash still gives the last component as the name. The filesystem root has no
    // parent, so Parent gives an empty optional.
    EXPECT_EQ(FolderItem(root / "sub/").Name(), "sub");
    EXPECT_FALSE(FolderItem("/").Parent().has_value());
}

TEST_F(FolderItemTest, KindsOfItems) {
    fs::create_directory(root / "folder");
    WriteFile(root / "file", "x");
    fs::create_directory_symlink(root / "folder", root / "link-to-folder");
    fs::create_symlink(root / "nowhere", root / "dangling");
    struct Case {
        const char* name;
        bool exists, directory, symlink;
    };
    // Exists reports the entry itself, so a dangling link exists. Directory follows links, so the
    // link to a folder is a directory. IsSymlink is true only for the links.
    const Case cases[] = {
        {"folder", true, true, false},        {"file", true, false, false},
        {"link-to-folder", true, true, true}, {"dangling", true, false, true},
        {"missing", false, false, false},
    };
    for (const Case& c : cases) {
        FolderItem item = FolderItem(root).Child(c.name);
        EXPECT_EQ(item.Exists(), c.exists) << c.name;
        EXPECT_EQ(item.Directory(), c.directory) << c.name;
        EXPECT_EQ(item.IsSymlink(), c.symlink) << c.name;
    }
}

TEST_F(FolderItemTest, ItemsAreSortedByNameBytesFromOne) {
    for (const char* name : {"b", "\xC3\xA9t\xC3\xA9", "B", "a", "Z"})
        WriteFile(root / name, "");
    const FolderListing listing{FolderItem(root)};
    ASSERT_EQ(listing.Count(), 5);
    std::vector<std::string> names;
    for (int i = 1; i <= listing.Count(); ++i)
        names.push_back(listing.Item(i)->Name());
    // Names sort by byte value: B (0x42) before Z (0x5A) before a (0x61) before b (0x62). The name
    // whose first byte is above 0x7F comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "Z", "a", "b", "\xC3\xA9t\xC3\xA9"}));
    EXPECT_EQ(listing.Item(1)->path(), root / "B");
    // Valid indices run from 1 to Count(); both 0 and Count()+1, here 6, give no item.
    EXPECT_FALSE(listing.Item(0).has_value());
    EXPECT_FALSE(listing.Item(6).has_value());
    // A folder that does not exist lists as empty rather than failing.
    EXPECT_EQ(FolderListing(FolderItem(root).Child("missing")).Count(), 0);
}

TEST_F(FolderItemTest, AListingIsTheFolderAsReadOnce) {
    for (const char* name : {"a", "b", "c"})
        WriteFile(root / name, "");
    const FolderListing listing{FolderItem(root)};
    // Changes made after construction do not reach the listing, which still holds a, b and c. A
    // fresh listing reads b, c and d, so its third item is d.
    fs::remove(root / "a");
    WriteFile(root / "d", "");
    ASSERT_EQ(listing.Count(), 3);
    EXPECT_EQ(listing.Item(1)->Name(), "a");
    EXPECT_EQ(listing.Item(3)->Name(), "c");
    EXPECT_EQ(FolderListing(FolderItem(root)).Item(3)->Name(), "d");
}

TEST_F(FolderItemTest, DeleteRemovesFilesFoldersAndLinksButNeverALinksTarget) {
    fs::create_directories(root / "target/inner");
    WriteFile(root / "target/inner/kept", "kept");
    fs::create_directory_symlink(root / "target", root / "link");
    fs::create_directories(root / "folder/deep/deeper");
    WriteFile(root / "folder/deep/deeper/file", "x");
    WriteFile(root / "file", "x");
    fs::create_symlink(root / "nowhere", root / "dangling");

    for (const char* name : {"link", "folder", "file", "dangling", "missing"}) {
        FolderItem item = FolderItem(root).Child(name);
        // Deleting the link removes only the link, as the later read of target/inner/kept shows.
        // Deleting an item that is already missing also counts as success.
        EXPECT_TRUE(item.Delete()) << name;
        EXPECT_FALSE(item.Exists()) << name;
    }
    EXPECT_EQ(ReadFile(root / "target/inner/kept"), "kept");
}

// Whatever lies on another mount stays, with the folders that lead to it; the rest goes.
TEST_F(FolderItemTest, DeleteNeverEntersAnotherMount) {
    struct Case {
        const char* what;
        ScopedMount::Kind kind;
        const char* mountedAt; // inside the deleted folder; empty: the folder itself
    };
    const Case cases[] = {
        {"BoundFolder", ScopedMount::Kind::Bind, ""},
        {"TmpfsFolder", ScopedMount::Kind::Tmpfs, ""},
        {"BindMountInside", ScopedMount::Kind::Bind, "inner"},
        {"TmpfsDeepInside", ScopedMount::Kind::Tmpfs, "deep/inner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works in its own subfolder of root, so no two cases share a mount point.
        const fs::path outside = root / c.what / "outside", folder = root / c.what / "deleted";
        fs::create_directories(outside);
        WriteFile(outside / "kept", "kept");
        fs::create_directories(folder / "deep");
        WriteFile(folder / "deep/file", "x");
        const fs::path mountPoint = folder / c.mountedAt;
        ScopedMount mount(c.kind, outside, mountPoint);
        // GTEST_SKIP returns from the whole test, so the cases after a refused mount do not run
        // either.
        if (!mount.refused().empty()) GTEST_SKIP() << mount.refused();
        WriteFile(mountPoint / "written-there", "kept");

        // Delete reports failure because part of the folder could not be removed. The file written
        // on the mount still keeps its contents.
        EXPECT_FALSE(FolderItem(folder).Delete());
        EXPECT_EQ(ReadFile(mountPoint / "written-there"), "kept");
        if (c.kind == ScopedMount::Kind::Bind) {
            EXPECT_EQ(ReadFile(outside / "kept"), "kept");
        }
        // When the mount lies inside the folder, the files beside it are still removed: deep/file
        // goes even where deep leads to deep/inner.
        if (*c.mountedAt != '\0') {
            EXPECT_FALSE(fs::exists(folder / "deep/file"));
        }
    }
}

// Fault injection for the safe writer: the step numbered gFailAt fails, or ends the process when gCrash.
enum Step { kCreate = 1, kWrite, kSync, kClose, kRename };
// gFailAt holds a Step value, with 0 meaning that no step fails. These are plain globals, so a
// test must set gFailAt and gChunk back to 0 before it writes without faults.
int gFailAt = 0;
bool gCrash = false;
int gChunk = 0; // when set, every write writes at most this many bytes

// Each call site asks about its own step, and only the step equal to gFailAt fails. errno is set
// to ENOSPC so that the writer sees a plausible error. _exit ends the process without running
// destructors or flushing streams, which comes as close to a kill as a child can.
bool Fails(Step step) {
    if (step != gFailAt) return false;
    if (gCrash) _exit(0);
    errno = ENOSPC;
    return true;
}

// The five calls follow the order of Step: create the temporary with mkstemp, write, fsync, close,
// then rename it over the target.
const SafeWriteCalls kFaultyCalls{
    [](char* name) { return Fails(kCreate) ? -1 : mkstemp(name); },
    [](int fd, const void* data, std::size_t size) -> ssize_t {
        if (Fails(kWrite)) return -1;
        return write(fd, data, gChunk > 0 && size > std::size_t(gChunk) ? std::size_t(gChunk) : size);
    },
    [](int fd) { return Fails(kSync) ? -1 : fsync(fd); },
    [](int fd) {
        // The descriptor is closed before the failure is reported, so a failing close leaves no
        // descriptor open, and a crash at kClose comes after the real close.
        int result = close(fd);
        return Fails(kClose) ? -1 : result;
    },
    [](const char* from, const char* to) { return Fails(kRename) ? -1 : rename(from, to); },
};

TEST_F(FolderItemTest, SafeWriteCreatesOrReplacesTheWholeFile) {
    FolderItem target = FolderItem(root).Child("Quillobanks2prefs");
    // The embedded zero byte checks that all 10 bytes are written, not just those before the zero.
    ASSERT_TRUE(WriteFileSafely(target, std::string("first\0file", 10)));
    EXPECT_EQ(ReadFile(target.path()), std::string("first\0file", 10));

    // With 3-byte writes, the 100000 bytes take 33334 calls, the last one carrying a single byte.
    // The contents check fails unless the writer keeps going after every short write.
    gChunk = 3; // short writes must be continued, not taken as the whole
    std::string big(100000, 'q');
    EXPECT_TRUE(WriteFileSafely(target, big, kFaultyCalls));
    gChunk = 0;
    EXPECT_EQ(ReadFile(target.path()), big);
    // Only the target remains, because the temporary was renamed over it.
    EXPECT_EQ(Names(), std::vector<std::string>{"Quillobanks2prefs"});
}

TEST_F(FolderItemTest, SafeWriteThatFailsAtAnyStepKeepsTheOldFileAndRemovesTheTemporary) {
    FolderItem target = FolderItem(root).Child("Quillobanks2prefs");
    WriteFile(target.path(), "old contents");
    // Each pass fails a different step, from 1 to 5. After each one the target must still hold the
    // old contents, with no temporary left in root.
    for (int step = kCreate; step <= kRename; ++step) {
        gFailAt = step;
        EXPECT_FALSE(WriteFileSafely(target, "new contents", kFaultyCalls)) << "step " << step;
        gFailAt = 0;
        EXPECT_EQ(ReadFile(target.path()), "old contents") << "step " << step;
        EXPECT_EQ(Names(), std::vector<std::string>{"Quillobanks2prefs"}) << "step " << step;
    }
    // A target whose folder does not exist cannot be written.
    EXPECT_FALSE(WriteFileSafely(FolderItem(root / "missing-folder").Child("file"), "x"));
}

// The new file keeps who owns the old one, its group and its mode, as far as the system lets the writer:
// root gives both away, a user keeps a group they belong to; set-id and sticky bits never pass. A group that
// cannot be kept lets no one read: the new file is its writer's alone.
TEST_F(FolderItemTest, SafeWriteKeepsOwnerGroupAndModeOfTheFileItReplaces) {
    // Giving files to other owners with chown needs root, so without root the whole test is
    // skipped.
    if (geteuid() != 0) GTEST_SKIP() << "files of other owners need root";
    struct Writer {
        uid_t user;
        gid_t group;
        std::vector<gid_t> otherGroups;
    };
    // An empty Writer means that root writes from the test's own process.
    const std::optional<Writer> asRoot;
    const Writer inGroup100{1000, 1000, {100}};
    const Writer outsideGroup100{1000, 1000, {}};
    struct Case {
        const char* what;
        std::optional<Writer> writer;
        uid_t owner;
        gid_t group;
        int mode;
        uid_t newOwner;
        gid_t newGroup;
        int newMode;
    };
    // Each case gives the old owner, group and mode, then what the new file must have. The set-id
    // and sticky bits of 07770 drop away to leave 0770. A writer that cannot keep group 100 ends
    // with its own user and group, 1000, and mode 0600.
    const Case cases[] = {
        {"root", asRoot, 65534, 100, 0660, 65534, 100, 0660},
        {"set-id bits", asRoot, 65534, 100, 07770, 65534, 100, 0770},
        {"another's file, a user in its group", inGroup100, 65534, 100, 0640, 1000, 100, 0640},
        {"own file, a user outside its group", outsideGroup100, 1000, 100, 0640, 1000, 1000, 0600},
        {"another's file, a user outside its group", outsideGroup100, 65534, 100, 0664, 1000, 1000, 0600},
    };
    // The non-root writer must create its temporary in root, which mkdtemp made with mode 0700.
    ASSERT_EQ(chmod(root.c_str(), 0777), 0);
    FolderItem target = FolderItem(root).Child("Quillobanks2prefs");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(target.path(), "old contents");
        ASSERT_EQ(chown(target.path().c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(target.path().c_str(), c.mode), 0);
        if (c.writer) {
            // Privileges are dropped in a child, because a test process that dropped them could
            // neither run the remaining cases nor tear down.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Supplementary groups are set first, then the group, then the user, since once
                // the user is no longer root neither setgroups nor setresgid is allowed. Exit code
                // 2 tells a failed drop apart from a failed write, which exits with 1.
                const Writer& w = *c.writer;
                // Leaving root's user drops its powers over other people's files too.
                if (setgroups(w.otherGroups.size(), w.otherGroups.data()) != 0 ||
                    setresgid(w.group, w.group, w.group) != 0 || setresuid(w.user, w.user, w.user) != 0)
                    _exit(2);
                _exit(WriteFileSafely(target, "new contents") ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            // Any exit code other than 0 fails the case, and the raw status is printed.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        } else {
            ASSERT_TRUE(WriteFileSafely(target, "new contents"));
        }
        struct stat status {};
        ASSERT_EQ(stat(target.path().c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, c.newOwner);
        EXPECT_EQ(status.st_gid, c.newGroup);
        // Only the permission bits are compared; the file-type bits are masked out.
        EXPECT_EQ(status.st_mode & 07777, mode_t(c.newMode));
        EXPECT_EQ(ReadFile(target.path()), "new contents");
    }
}

TEST_F(FolderItemTest, ProcessKilledAtAnyStepLeavesTheOldOrTheNewFile) {
    FolderItem target = FolderItem(root).Child("Quillobanks2prefs");
    WriteFile(target.path(), "old contents");
    for (int step = kCreate; step <= kRename; ++step) {
        // The kill happens in a forked child, so gFailAt and gCrash are set only in its copy of
        // memory and the parent's globals stay at 0.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            gFailAt = step;
            gCrash = true;
            WriteFileSafely(target, "new contents", kFaultyCalls);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Fails runs before the real rename, so even a kill at kRename comes before the target is
        // replaced and leaves the old file.
        EXPECT_EQ(ReadFile(target.path()), "old contents") << "killed at step " << step;
    }
    // After five kills, a write without faults still succeeds and replaces the contents.
    ASSERT_TRUE(WriteFileSafely(target, "new contents"));
    EXPECT_EQ(ReadFile(target.path()), "new contents");
}

// What kills during saves leave is removed; nothing else is, whatever it looks like.
TEST_F(FolderItemTest, LeftoversOfCutShortWritesAreRemovedAndNothingElse) {
    const fs::path preferences = root / "Preferences";
    const fs::path outside = root / "outside";
    fs::create_directories(preferences);
    fs::create_directories(outside);
    WriteFile(outside / "file", "outside");
    FolderItem target = FolderItem(preferences).Child("Quillobanks2prefs");
    WriteFile(target.path(), "kept");
    // The loop starts at kWrite because a kill at kCreate comes before mkstemp and would leave no
    // temporary to find.
    for (int step = kWrite; step <= kRename; ++step) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            gFailAt = step;
            gCrash = true;
            WriteFileSafely(target, "cut short", kFaultyCalls);
            _exit(0);
        }
        waitpid(child, nullptr, 0);
    }
    // The folder holds the target plus one temporary for each killed step: 1 + 5 − 2 + 1 = 5
    // entries, counted before the look-alikes are added.
    ASSERT_EQ(std::distance(fs::directory_iterator(preferences), {}), 1 + kRename - kWrite + 1);

    // The user's own copies, whatever their names look like, and what other programs keep there.
    const std::vector<std::string> lookAlikes = {
        "Quillobanks2prefs.backup", "Quillobanks2prefs.old123", "Quillobanks2prefs.copy01",
        "Quillobanks2prefs.damaged", "Quillobanks2prefs.damaged-2", "Quillobanks2prefs.abcde",
        "Quillobanks2prefs.abcdefg", "Quillobanks2prefs.abc-de", "Quillobanks2prefs.abc de",
        "Quillobanks2prefs.abcd\xC3\xA9", "Quillobanks2prefs_abcdef", "Quillobanks2prefsXabcdef",
        "quillobanks2prefs.abcdef", "Quillobanksprefs.abcdef", ".Quillobanks2prefs.abcdef", "other.abcdef",
        "Quillobanks2prefs.lock", "Quillobanks.lock",
    };
    // Each look-alike holds its own name as contents, so reading it back later proves it was
    // neither removed nor replaced. The names differ from a leftover in suffix length, characters,
    // separator, case or prefix.
    for (const std::string& name : lookAlikes)
        WriteFile(preferences / name, name);
    // A second name of a file elsewhere, and a file that belongs to another user.
    fs::create_hard_link(outside / "file", preferences / "Quillobanks2prefs.linked");
    WriteFile(preferences / "Quillobanks2prefs.theirs", "theirs");
    // Giving the file to another user needs root. Without root the file stays the tester's own,
    // and it must be kept all the same.
    if (geteuid() == 0) {
        ASSERT_EQ(chown((preferences / "Quillobanks2prefs.theirs").c_str(), 12345, 12345), 0);
    }
    fs::create_directory(preferences / "Quillobanks2prefs.folder");
    WriteFile(preferences / "Quillobanks2prefs.folder" / "inside", "inside");
    fs::create_symlink(outside / "file", preferences / "Quillobanks2prefs.tofile");
    fs::create_directory_symlink(outside, preferences / "Quillobanks2prefs.tofold");

    // Only the four temporaries are expected to go. The folder, the link to a file, the link to a
    // folder, the hard link and the other user's file all stay.
    RemoveLeftoverTemporaries(target);

    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(preferences))
        kept.push_back(entry.path().filename().string());
    std::vector<std::string> expected = lookAlikes;
    expected.insert(expected.end(), {"Quillobanks2prefs", "Quillobanks2prefs.folder", "Quillobanks2prefs.tofile",
                                     "Quillobanks2prefs.tofold", "Quillobanks2prefs.linked",
                                     "Quillobanks2prefs.theirs"});
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    // Directory order is unspecified, so both lists are sorted before they are compared.
    EXPECT_EQ(kept, expected);
    for (const std::string& name : lookAlikes)
        EXPECT_EQ(ReadFile(preferences / name), name);
    EXPECT_EQ(ReadFile(target.path()), "kept");
    EXPECT_EQ(ReadFile(preferences / "Quillobanks2prefs.folder" / "inside"), "inside");
    EXPECT_EQ(ReadFile(outside / "file"), "outside");
    // The file outside still has two names, so the hard link in preferences was kept.
    EXPECT_EQ(fs::hard_link_count(outside / "file"), 2u);
    EXPECT_EQ(ReadFile(preferences / "Quillobanks2prefs.theirs"), "theirs");
}

} // namespace
