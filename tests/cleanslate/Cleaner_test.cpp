/*
 * Drives the Cleanslate window through a Harness against a real temporary preferences folder,
 * reached through XDG_CONFIG_HOME, and checks which items whose names begin with Quillobanks it
 * lists, deletes, keeps or reports. CleanerTest builds the tree in SetUp, lays out each Entry with
 * Make, starts the app with Start, and removes everything in TearDown. Parameterised suites cover
 * ordinary folders, very deep ones under descriptor limits, a folder swapped after listing, odd
 * bytes in names, window placement, and the owner lock a running Quillobanks holds. Where file
 * modes must bind, the deletion runs as user nobody, and the test skips when root cannot be given
 * up.
 */
#include "cleanslate/Cleanslate.h"
#include "cleanslate/FPR.h"
#include "cleanslate/Listing.h"
#include "cleanslate/Module1.h"
#include "framework/OwnerLock.h"
#include "support/FirstOpenFails.h"
#include "support/Harness.h"
#include "support/ScopedMount.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cleanslate {
namespace {

namespace fs = std::filesystem;

// BindMount: the folder outside, bound onto the item.
enum class Kind { File, Folder, LinkOutside, Undeletable, BindMount };

// One item to lay out in the preferences folder before the app starts; the kind defaults to a
// plain file, so a bare name in braces makes a file.
struct Entry {
    std::string name;
    Kind kind = Kind::File;
};

// Root may delete anything; with the effective user switched to nobody a read-only folder holds.
class Unprivileged {
  public:
    // Switches only when running as root and the switch to uid 65534 succeeds; switched_ records
    // whether the destructor must switch back.
    Unprivileged() : switched_(geteuid() == 0 && seteuid(65534) == 0) {}
    ~Unprivileged() {
        // Failing to regain root would leave the rest of the test and TearDown running as nobody,
        // so the process aborts instead.
        if (switched_ && seteuid(0) != 0) std::abort();
    }
    // True whenever the effective user is not root, whether the switch happened here or the test
    // never ran as root; callers skip when it is false.
    bool held() const { return geteuid() != 0; }

  private:
    bool switched_;
};

// Another process that waits until it is killed: killed with the test, whatever ends it (a failed ASSERT
// included), so that it does not outlive it.
class ProcessUntilKilled {
  public:
    explicit ProcessUntilKilled(pid_t pid) : pid_(pid) {}
    ~ProcessUntilKilled() { kill(); }
    ProcessUntilKilled(const ProcessUntilKilled&) = delete;
    ProcessUntilKilled& operator=(const ProcessUntilKilled&) = delete;

    // Kill then reap, so no zombie stays; setting pid_ to 0 makes a second call, such as the
    // destructor's after an explicit kill, do nothing, and the guard keeps a failed fork's -1 away
    // from kill, where -1 means every process the caller may signal.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

  private:
    pid_t pid_;
};

class CleanerTest : public ::testing::Test {
  protected:
    // Every test gets a fresh tree under /tmp, so no run sees what an earlier one left.
    void SetUp() override {
        // mkdtemp fills in the X's in place, so the name must be a writable buffer.
        char name[] = "/tmp/qb-cleanslate-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        // Others get search rights on the root only, enough for the nobody user of later tests to
        // reach Preferences without listing the root.
        fs::permissions(root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        prefs = root / "Preferences";
        fs::create_directories(prefs);
        // Whoever deletes must be able to unlink in the folder itself.
        fs::permissions(prefs, fs::perms::all);
        // The outside tree is what links and bind mounts lead to; its kept file must survive every
        // deletion.
        fs::create_directories(root / "outside/inner");
        WriteFile(root / "outside/inner/kept");
        // The caller's value is saved so TearDown can restore it, or unset it when there was none.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome = old;
        setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    }
    void TearDown() override {
        // Unmounting first lets rm reach the mount points, and --one-file-system keeps it from
        // deleting through any mount still in place.
        mounts.clear();
        oldConfigHome ? setenv("XDG_CONFIG_HOME", oldConfigHome->c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
        // The tools walk folders deeper than a path can name, and read-only ones, where std::filesystem fails.
        const std::string remove = "chmod -R u+rwx " + root.string() + "; rm -rf --one-file-system " + root.string();
        EXPECT_EQ(std::system(remove.c_str()), 0);
    }

    // Every file holds the same bytes: only names and kinds matter to these tests.
    static void WriteFile(const fs::path& path) { std::ofstream(path) << "contents"; }

    void Make(const Entry& entry) {
        const fs::path path = prefs / entry.name;
        switch (entry.kind) {
        case Kind::File:
            WriteFile(path);
            break;
        case Kind::Folder:
            // The nested file makes the folder non-empty, so deleting it needs a walk into it.
            fs::create_directories(path / "deep");
            WriteFile(path / "deep/file");
            break;
        case Kind::LinkOutside:
            // The link leads outside, where kept is checked afterwards: deleting the link must not
            // delete through it.
            fs::create_directory_symlink(root / "outside", path);
            break;
        case Kind::Undeletable:
            fs::create_directories(path);
            WriteFile(path / "held");
            // Read and search but no write, so nobody cannot unlink held; root still can, hence
            // the Unprivileged switch in tests that use this kind.
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
            break;
        case Kind::BindMount:
            // A deque keeps the mounts already made in place as more are added; one that could not
            // be made reports why through refused(), and the test then skips.
            mounts.emplace_back(ScopedMount::Kind::Bind, root / "outside", path);
            break;
        }
    }

    // Items are laid out before the app starts, because the window shows its listing as soon as it
    // opens; one harness turn lets it open.
    FPR& Start(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries)
            Make(entry);
        app.start([] { FPR::instance(); });
        h.turn();
        return FPR::instance();
    }

    // Only the folder's top level, names alone; used to compare what is left before and after a
    // click.
    std::set<std::string> Left() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(prefs))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The first reason a mount was refused, or empty when every mount was made or none was asked
    // for.
    std::string MountRefused() const {
        for (const ScopedMount& mount : mounts)
            if (!mount.refused().empty()) return mount.refused();
        return {};
    }

    // Both are needed: the event loop has exited and the window no longer exists.
    bool Quit() { return h.platform().loopExited && FPR::ifOpen() == nullptr; }

    // A Quillobanks (another process, made ready by `prepare`) that owns the store until the object goes;
    // null where it could not own it.
    std::unique_ptr<ProcessUntilKilled> RunningQuillobanks(const std::function<bool()>& prepare) const {
        // The pipe carries one byte from the child: y when it owns the store's lock, n when it
        // does not.
        int owned[2];
        if (pipe(owned) != 0) return nullptr;
        const pid_t pid = fork();
        if (pid == 0) {
            // prepare may change user or the environment before the lock is taken; a failed one
            // ends the child without an answer.
            if (!prepare()) _exit(1);
            OwnerLock store(FolderItem(prefs / "Quillobanks2prefs"));
            const char taken = store.Take() == OwnerLock::Taken::Owned ? 'y' : 'n';
            if (write(owned[1], &taken, 1) != 1) _exit(1);
            // pause keeps the child, and with it the lock, alive until SIGKILL.
            pause();
            _exit(0);
        }
        // Wrapped at once, so any return below still kills and reaps the child.
        auto process = std::make_unique<ProcessUntilKilled>(pid);
        // Closed here first, so that a child that ends without an answer ends the read.
        close(owned[1]);
        char taken = 0;
        // Blocks until the child writes its byte or exits; read returns 0 when it exits without
        // one.
        const ssize_t answered = read(owned[0], &taken, 1);
        close(owned[0]);
        // A child that could not own the store is killed as its wrapper goes out of scope here.
        return answered == 1 && taken == 'y' ? std::move(process) : nullptr;
    }

    fs::path root, prefs;
    std::optional<std::string> oldConfigHome;
    std::deque<ScopedMount> mounts;
    Harness h;
    Cleanslate app;
};

// One listing scenario: what is laid out, the names the window lists in byte order, what the
// folder holds afterwards, and the names reported as undeletable.
struct Case {
    const char* what;
    std::vector<Entry> entries;
    std::vector<std::string> listed;
    std::set<std::string> left;
    std::vector<std::string> undeletable;
};

// Gives each case its name in gtest output instead of a dump of its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

// Twelve matching files numbered 101 to 112, so their byte order is their numeric order, and one
// that must stay.
std::vector<Entry> TwelveAndAnother() {
    std::vector<Entry> entries{{"Other.conf"}};
    for (int i = 1; i <= 12; ++i)
        entries.push_back({"Quillobanks" + std::to_string(100 + i)});
    return entries;
}

std::vector<std::string> Twelve() {
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i)
        names.push_back("Quillobanks" + std::to_string(100 + i));
    return names;
}

// The near misses show matching is by the exact prefix at the start of the name, case included:
// Quillobank lacks the final s, and lowercase or MyQuillobanks are not listed.
const Case kCases[] = {
    {"None", {}, {}, {}, {}},
    {"OnlyThePreferenceFile", {{"Quillobanks2prefs"}}, {"Quillobanks2prefs"}, {}, {}},
    {"BothFiles",
     {{"Quillobanksprefs"}, {"Other.conf"}, {"Quillobanks2prefs"}},
     {"Quillobanks2prefs", "Quillobanksprefs"},
     {"Other.conf"},
     {}},
    {"TenCharacterNearMissAndOtherCase",
     {{"Quillobank"}, {"Quillobank2prefs"}, {"quillobanks2prefs"}},
     {},
     {"Quillobank", "Quillobank2prefs", "quillobanks2prefs"},
     {}},
    {"PrefixInsideTheName",
     {{"MyQuillobanks"}, {"Old Quillobanks2prefs", Kind::Folder}},
     {},
     {"MyQuillobanks", "Old Quillobanks2prefs"},
     {}},
    {"FolderWithContents", {{"Quillobanks backups", Kind::Folder}}, {"Quillobanks backups"}, {}, {}},
    {"LinkPointingOutside", {{"Quillobanks link", Kind::LinkOutside}}, {"Quillobanks link"}, {}, {}},
    {"UndeletableItem",
     {{"QuillobanksLocked", Kind::Undeletable}, {"Quillobanks2prefs"}},
     {"Quillobanks2prefs", "QuillobanksLocked"},
     {"QuillobanksLocked"},
     {"QuillobanksLocked"}},
    {"MoreThanTen", TwelveAndAnother(), Twelve(), {"Other.conf"}, {}},
    // Root deletes it all but what is on the mount, and says so.
    {"MountNamedWithThePrefix",
     {{"Quillobanks mount", Kind::BindMount}, {"Quillobanks2prefs"}},
     {"Quillobanks mount", "Quillobanks2prefs"},
     {"Quillobanks mount"},
     {"Quillobanks mount"}},
};

class CleanerCases : public CleanerTest, public ::testing::WithParamInterface<Case> {};

// Each case checks the listing layout, deletes with the first button, checks the outcome, then
// quits with a second click.
TEST_P(CleanerCases, ListsTheMatchingItemsAndDeletesExactlyThem) {
    const Case& c = GetParam();
    FPR& w = Start(c.entries);
    // Making a bind mount needs privileges a run may lack; such a case skips rather than fails.
    if (const std::string refused = MountRefused(); !refused.empty()) GTEST_SKIP() << refused;
    const std::size_t n = c.listed.size();

    // Width is fixed at 360; the label takes 16 pixels per line of ListedLines plus three, or 32
    // when nothing is found, and the button sits 40 above the bottom.
    EXPECT_EQ(w.Label1().Text.get(), ListingText(c.listed));
    EXPECT_EQ(w.Width.get(), 360);
    EXPECT_EQ(w.Height.get(), ListingHeight(n));
    EXPECT_EQ(w.Label1().Height.get(), n == 0 ? 32 : 16 * static_cast<int>(ListedLines(n) + 3));
    EXPECT_EQ(w.PushButton1().Left.get(), 258);
    EXPECT_EQ(w.PushButton1().Top.get(), w.Height - 40);
    EXPECT_EQ(w.PushButton1().Caption.get(), n == 0 ? "OK" : "Supprimer");
    EXPECT_EQ(w.PushButton2().Visible.get(), n > 0);

    std::set<std::string> before = Left();
    // With nothing found the single OK button quits at once and the folder stays as it was.
    if (n == 0) {
        h.clickOn(w.PushButton1());
        EXPECT_TRUE(Quit());
        EXPECT_EQ(Left(), before);
        return;
    }

    {
        // Only cases with a read-only folder give up root, and only for the click, so the checks
        // after it run as the original user.
        std::optional<Unprivileged> deleter;
        const bool locked = std::ranges::any_of(c.entries, [](const Entry& e) { return e.kind == Kind::Undeletable; });
        // emplace().held() both switches and checks; in a run that is not root, held() is already
        // true.
        if (locked && !deleter.emplace().held()) GTEST_SKIP() << "cannot give up root here";
        h.clickOn(w.PushButton1());
    }
    EXPECT_EQ(Left(), c.left);
    // Opening the shared outside file proves neither the link nor the bind mount was followed
    // into.
    std::ifstream kept(root / "outside/inner/kept");
    EXPECT_TRUE(kept.good()) << "a link's target and what lies on a mount must survive";
    // Success centres Terminé. at a height taken from the listing; any failure shows what stayed,
    // left-aligned at top 14.
    if (c.undeletable.empty()) {
        EXPECT_EQ(w.Label1().Text.get(), "Terminé.");
        EXPECT_EQ(w.Label1().TextAlign.get(), Label::AlignCenter);
        EXPECT_EQ(w.Label1().Top.get(), DoneLabelTop(n));
    } else {
        EXPECT_EQ(w.Label1().Text.get(), FailureText(c.undeletable));
        EXPECT_EQ(w.Label1().TextAlign.get(), Label::AlignLeft);
        EXPECT_EQ(w.Label1().Top.get(), 14);
    }
    EXPECT_FALSE(w.PushButton2().Visible.get());
    EXPECT_EQ(w.PushButton1().Caption.get(), "OK");
    // After the deletion the app waits: only the second click on OK quits.
    EXPECT_FALSE(h.platform().loopExited);

    h.clickOn(w.PushButton1());
    EXPECT_TRUE(Quit());
    EXPECT_EQ(Left(), c.left);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(PreferencesFolders, CleanerCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The process's open-file limit for as long as the object lives; raised beyond the hard limit where
// that is allowed (root), else as far as it goes.
class FileLimit {
  public:
    // The hard limit is raised only when the wanted soft limit is above it, which needs privilege.
    explicit FileLimit(rlim_t limit) {
        getrlimit(RLIMIT_NOFILE, &old_);
        const rlimit wanted{limit, std::max(limit, old_.rlim_max)};
        const rlimit allowed{std::min(limit, old_.rlim_max), old_.rlim_max};
        // Without privilege the first call fails and the soft limit is set as far as the hard
        // limit allows.
        if (setrlimit(RLIMIT_NOFILE, &wanted) != 0) setrlimit(RLIMIT_NOFILE, &allowed);
    }
    // Restores both limits, so later tests keep their usual descriptors.
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &old_); }
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;

  private:
    rlimit old_{};
};

// A chain of `depth` folders named "d" under `top`, made level by level: its path is far longer than a
// path may be. Every folder is open to all, so that another user can delete it; the deepest holds a file
// and, when `readOnlyBottom`, cannot lose it.
void MakeDeepFolder(const fs::path& top, int depth, bool readOnlyBottom) {
    fs::create_directory(top);
    fs::permissions(top, fs::perms::all);
    // Each level is made and opened through the previous level's descriptor, so no path longer
    // than the system allows is ever formed.
    int level = open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(level, 0);
    for (int i = 0; i < depth; ++i) {
        ASSERT_EQ(mkdirat(level, "d", 0777), 0) << "at depth " << i;
        const int next = openat(level, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // One descriptor at a time is held open, however deep the chain goes.
        close(level);
        ASSERT_GE(next, 0) << "at depth " << i;
        // The umask may cut mkdirat's mode; fchmod sets it in full so another user can delete.
        ASSERT_EQ(fchmod(next, 0777), 0);
        level = next;
    }
    close(openat(level, "file", O_CREAT | O_WRONLY | O_CLOEXEC, 0666));
    // 0555 keeps anyone but root from unlinking the file at the bottom.
    if (readOnlyBottom) fchmod(level, 0555);
    close(level);
}

// openFiles is the descriptor limit during the deletion: 64 is far below kDeep levels, so a walk
// holding a descriptor per level would run out.
struct DeepCase {
    const char* what;
    rlim_t openFiles;
    bool readOnlyBottom;
};

void PrintTo(const DeepCase& c, std::ostream* out) {
    *out << c.what;
}

// Deep enough to overflow the stack of a walk that recurses once per level.
constexpr int kDeep = 10000;

const DeepCase kDeepCases[] = {
    {"MoreDescriptorsThanLevels", 1 << 16, false},
    {"FewDescriptors", 64, false},
    {"ReadOnlyAtTheBottom", 1 << 16, true},
};

class DeepFolders : public CleanerTest, public ::testing::WithParamInterface<DeepCase> {};

TEST_P(DeepFolders, AreDeletedWithFewDescriptorsOrNamedWhenTheyStay) {
    const DeepCase& c = GetParam();
    // Made before Start so it is listed; Other.conf shows nothing else is touched.
    MakeDeepFolder(prefs / "Quillobanks deep", kDeep, c.readOnlyBottom);
    FPR& w = Start({{"Quillobanks2prefs"}, {"Other.conf"}});
    // The deep folder must be found and listed like any other before the deletion is tried.
    ASSERT_EQ(w.Label1().Text.get(), ListingText({"Quillobanks deep", "Quillobanks2prefs"}));
    {
        // The limit lasts only for the click, so the checks and TearDown keep their descriptors.
        const FileLimit limit(c.openFiles);
        std::optional<Unprivileged> deleter;
        // Only the read-only case needs nobody, since root may unlink inside a 0555 folder.
        if (c.readOnlyBottom && !deleter.emplace().held()) GTEST_SKIP() << "cannot give up root here";
        h.clickOn(w.PushButton1());
    }
    // A read-only bottom leaves the whole chain in place and names it; otherwise all ten thousand
    // levels go.
    if (c.readOnlyBottom) {
        EXPECT_EQ(Left(), (std::set<std::string>{"Other.conf", "Quillobanks deep"}));
        EXPECT_EQ(w.Label1().Text.get(), FailureText({"Quillobanks deep"}));
    } else {
        EXPECT_EQ(Left(), std::set<std::string>{"Other.conf"});
        EXPECT_EQ(w.Label1().Text.get(), "Terminé.");
    }
    EXPECT_EQ(w.PushButton1().Caption.get(), "OK");
}

INSTANTIATE_TEST_SUITE_P(Levels, DeepFolders, ::testing::ValuesIn(kDeepCases),
                         [](const auto& info) { return std::string(info.param.what); });

// Between the listing and the confirmation the listed folder is moved away, and a link to another
// folder, or another folder, takes its path.
class SwappedFolders : public CleanerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SwappedFolders, DeletionStaysInTheFolderThatWasListed) {
    const bool byLink = GetParam();
    const fs::path other = root / "other";
    // other holds the same names as the listed folder, so a deletion that looked the path up again
    // would find them there.
    fs::create_directories(other / "Quillobanks backups");
    WriteFile(other / "Quillobanks2prefs");
    FPR& w = Start({{"Quillobanks2prefs"}, {"Quillobanks backups", Kind::Folder}});

    const fs::path listed = root / "listed";
    // The listed folder is moved away under the running app; prefs then becomes a link to other,
    // or other itself.
    fs::rename(prefs, listed);
    const fs::path kept = byLink ? other : prefs;
    byLink ? fs::create_directory_symlink(other, prefs) : fs::rename(other, prefs);
    h.clickOn(w.PushButton1());

    // What now lies at the path survives while the moved folder is emptied: deletion happened in
    // the folder that was listed, wherever it now lies.
    EXPECT_TRUE(fs::is_regular_file(kept / "Quillobanks2prefs"));
    EXPECT_TRUE(fs::is_directory(kept / "Quillobanks backups"));
    EXPECT_TRUE(fs::is_empty(listed));
    EXPECT_EQ(w.Label1().Text.get(), "Terminé.");
}

INSTANTIATE_TEST_SUITE_P(ByLinkOrFolder, SwappedFolders, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Link" : "Folder"); });

// A name may hold any byte but the slash: line breaks, terminal escapes, bytes that are not UTF-8.
TEST_F(CleanerTest, EachItemTakesOneLineAndIsDeletedByItsRealName) {
    // The first and last names also contain Other.conf, a real name, so a listing that split them
    // into lines or words would show it as an item.
    const std::vector<std::string> names{"Quillobanks\nOther.conf", "Quillobanks\r\r\r\r\r\r\r\r\rx",
                                         "Quillobanks\x1b[2J\xC2\x85\xE2\x80\xA8", "Quillobanks\xFF\xC3",
                                         "Quillobanks a long name whose words would wrap onto the next line Other.conf"};
    std::vector<Entry> entries{{"Other.conf"}};
    for (const std::string& name : names)
        entries.push_back({name});
    FPR& w = Start(entries);

    const std::string text = w.Label1().Text.get();
    // One carriage return per item plus two from the listing's frame, and no line feed anywhere:
    // no name can add a line.
    EXPECT_EQ(std::ranges::count(text, '\r'), static_cast<long>(names.size() + 2)) << text;
    EXPECT_EQ(std::ranges::count(text, '\n'), 0) << text;
    EXPECT_FALSE(w.Label1().Multiline.get()) << "a long name must not wrap onto further lines";
    // Each item is indented by seven spaces, and each ? in these lines stands for one replaced
    // character or invalid byte; printable bytes such as [2J stay as they are.
    EXPECT_NE(text.find("       Quillobanks?Other.conf\r"), std::string::npos) << text;
    EXPECT_NE(text.find("       Quillobanks?????????x\r"), std::string::npos) << text;
    EXPECT_NE(text.find("       Quillobanks?[2J??\r"), std::string::npos) << text;
    EXPECT_NE(text.find("       Quillobanks??\r"), std::string::npos) << text;

    // Deletion uses the names as they are on disk, not as shown, so all five go.
    h.clickOn(w.PushButton1());
    EXPECT_EQ(Left(), std::set<std::string>{"Other.conf"});
    EXPECT_EQ(w.Label1().Text.get(), "Terminé.");
}

// Started while Quillobanks runs, the window must not open under the palette, which floats above it at the
// default place: it opens centred, however tall its listing made it.
class CentredWindow : public CleanerTest, public ::testing::WithParamInterface<int> {};

TEST_P(CentredWindow, OpensInTheMiddleOfTheScreen) {
    std::vector<Entry> entries;
    for (int i = 1; i <= GetParam(); ++i)
        entries.push_back({"Quillobanks" + std::to_string(i)});
    // A screen from y 24, 1280 by 1000: its centre lies at 640, 524.
    h.platform().screen = {0, 24, 1280, 1000};
    FPR& w = Start(entries);
    // Within a pixel, to allow for halving odd sizes.
    EXPECT_NEAR(w.Left + w.Width / 2, 640, 1);
    EXPECT_NEAR(w.Top + w.Height / 2, 24 + 500, 1);
}

// Nothing found, a short listing and one of twelve, so the window's height differs in each.
INSTANTIATE_TEST_SUITE_P(ItemsFound, CentredWindow, ::testing::Values(0, 4, 12));

TEST_F(CleanerTest, CancelQuitsAndDeletesNothing) {
    FPR& w = Start({{"Quillobanks2prefs"}, {"Quillobanksprefs"}});
    // The second button only shows when something was listed, and it cancels.
    h.clickOn(w.PushButton2());
    EXPECT_TRUE(Quit());
    EXPECT_EQ(Left(), (std::set<std::string>{"Quillobanks2prefs", "Quillobanksprefs"}));
}

TEST_F(CleanerTest, ClosingQuitsAndDeletesNothing) {
    FPR& w = Start({{"Quillobanks2prefs"}});
    // The close box quits without asking.
    EXPECT_TRUE(h.closeBox(w));
    EXPECT_TRUE(h.platform().loopExited);
    EXPECT_EQ(Left(), (std::set<std::string>{"Quillobanks2prefs"}));
}

// Return acts as the first button in both states: first it deletes, then it quits.
TEST_F(CleanerTest, ReturnDeletesThenQuits) {
    FPR& w = Start({{"Quillobanks2prefs"}, {"Other.conf"}});
    EXPECT_TRUE(h.type(w, "\r"));
    EXPECT_EQ(Left(), std::set<std::string>{"Other.conf"});
    EXPECT_EQ(w.Label1().Text.get(), "Terminé.");
    EXPECT_FALSE(h.platform().loopExited);
    EXPECT_TRUE(h.type(w, "\r"));
    EXPECT_TRUE(Quit());
}

// A running Quillobanks would write its store again at its next change: Cleanslate says so and deletes
// nothing until it has quit, and keeps nothing that would stop the next start. Quillobanks was started with
// a runtime folder, Cleanslate without one.
TEST_F(CleanerTest, NothingIsDeletedWhileQuillobanksRuns) {
    FPR& w = Start({{"Quillobanks2prefs"}, {"Quillobanksprefs"}});
    // The owner gets its own runtime folder while Cleanslate has none, so the two can only meet at
    // the lock beside the store.
    char runtime[] = "/tmp/qb-cleaner-runtime-XXXXXX";
    ASSERT_NE(mkdtemp(runtime), nullptr);
    const ScopedVariable noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    const std::unique_ptr<ProcessUntilKilled> owner =
        RunningQuillobanks([&] { return setenv("XDG_RUNTIME_DIR", runtime, 1) == 0; });
    ASSERT_TRUE(owner);
    const std::set<std::string> before = Left();

    h.clickOn(w.PushButton1());
    // While the owner runs, nothing goes and the listing is replaced by the Quillobanks-is-open
    // label.
    EXPECT_EQ(Left(), before);
    EXPECT_EQ(w.Label1().Text.get(), Module1::LLABELQuillobanksOuvert());
    EXPECT_EQ(w.PushButton1().Caption.get(), "Supprimer") << "the deletion can be asked again";
    EXPECT_TRUE(w.PushButton2().Visible.get());

    // Once the owner is gone the same button deletes everything, the lock file too, and a fresh
    // OwnerLock can still be owned.
    owner->kill();
    h.clickOn(w.PushButton1());
    EXPECT_EQ(Left(), std::set<std::string>{}) << "nothing of Quillobanks' is left, its lock included";
    EXPECT_EQ(w.Label1().Text.get(), "Terminé.");
    EXPECT_EQ(OwnerLock(FolderItem(prefs / "Quillobanks2prefs")).Take(), OwnerLock::Taken::Owned)
        << "the next Quillobanks starts";
    // Removed by hand, since it lies outside root and TearDown does not reach it.
    fs::remove_all(runtime);
}

// What a confirmed deletion came to.
struct LockOutcome {
    // Deleted: all matches and the lock gone, no alert. QuillobanksRuns: the running label, no
    // alert. Told: exactly one alert, the listing kept.
    enum Kind { Deleted, QuillobanksRuns, Told } kind;
    // Where told: the cause, and the words of what stands in the lock's place, after which its name comes.
    int cause = 0;
    // A function giving the words for what stands in the lock's place; null when the alert need
    // not hold them.
    std::string (*inPlace)() = nullptr;
    bool named = false;
};

struct LockPlaceCase {
    const char* what;
    // Lays it out at the lock's name, as nobody's unless it says otherwise.
    bool (*make)(const fs::path& lock);
    // By the opening: as the system does it, refused, out of descriptors.
    LockOutcome opened, refused, outOfDescriptors;
    // Held by a Quillobanks of nobody's while Cleanslate deletes.
    bool held = false;
    // Given to it then, where not 0.
    mode_t modeOnceHeld = 0;
};

void PrintTo(const LockPlaceCase& c, std::ostream* out) {
    *out << c.what;
}

// Creates an empty file, sets its mode and gives it to uid and gid 65534; false when any step
// fails, and chown to another user needs root.
bool NobodysFile(const fs::path& p, mode_t mode) {
    return static_cast<bool>(std::ofstream(p) << "") && chmod(p.c_str(), mode) == 0 &&
           chown(p.c_str(), 65534, 65534) == 0;
}

// Deleted needs no cause or words.
const LockOutcome kDeleted{LockOutcome::Deleted};
LockOutcome Told(int cause, bool named) {
    return {LockOutcome::Told, cause, nullptr, named};
}

// Nothing stands at the lock's name in the first case, so a refused or short open is told without
// a name; a folder with something in it is told with ENOTEMPTY however the opening ends; a link or
// a root-owned file never stops the deletion.
const LockPlaceCase kLockPlaces[] = {
    {"Nothing", [](const fs::path&) { return true; }, kDeleted, Told(EACCES, false), Told(EMFILE, false)},
    {"TheUsersLock", [](const fs::path& p) { return NobodysFile(p, 0600); }, kDeleted, Told(EACCES, true),
     Told(EMFILE, true)},
    {"TheUsersLockHeld",
     [](const fs::path& p) { return NobodysFile(p, 0600); },
     {LockOutcome::QuillobanksRuns},
     Told(EACCES, true),
     Told(EMFILE, true),
     true},
    {"TheUsersLockOfMode0400", [](const fs::path& p) { return NobodysFile(p, 0400); }, Told(EACCES, true),
     Told(EACCES, true), Told(EMFILE, true)},
    {"TheUsersLockMade0400WhileHeld", [](const fs::path& p) { return NobodysFile(p, 0600); },
     Told(EACCES, true), Told(EACCES, true), Told(EMFILE, true), true, 0400},
    {"AnotherUsersFile", [](const fs::path& p) { return static_cast<bool>(std::ofstream(p) << "taken"); },
     kDeleted, kDeleted, kDeleted},
    {"ALink", [](const fs::path& p) { return symlink("elsewhere", p.c_str()) == 0; }, kDeleted, kDeleted,
     kDeleted},
    {"AFolderOfTheUsersWithSomethingInIt",
     [](const fs::path& p) {
         // The folder and the file inside both belong to nobody, the user who then deletes.
         return fs::create_directory(p) && chown(p.c_str(), 65534, 65534) == 0 &&
                NobodysFile(p / "kept", 0600);
     },
     {LockOutcome::Told, ENOTEMPTY, Module1::LMSGEnPlaceDossier, true},
     {LockOutcome::Told, ENOTEMPTY, Module1::LMSGEnPlaceDossier, true},
     {LockOutcome::Told, ENOTEMPTY, Module1::LMSGEnPlaceDossier, true}},
};

class LockPlaces : public CleanerTest,
                   public ::testing::WithParamInterface<std::tuple<LockPlaceCase, int>> {};

// Cleanslate run by a user (nobody, whom modes bind), by what stands at the store's lock and how opening it
// ends: it deletes only while it holds the lock; else it deletes nothing and says why, the lock's name with a
// cause that lies there.
TEST_P(LockPlaces, DeletesOnlyWhileItHoldsTheLock) {
    // opening picks one of the case's three outcomes: 0 the plain open, EACCES a refused first
    // open, EMFILE one short of descriptors.
    const auto& [c, opening] = GetParam();
    const LockOutcome& expected = opening == 0        ? c.opened
                                  : opening == EACCES ? c.refused
                                                      : c.outOfDescriptors;
    // The lock lies hidden beside the store file, named after it with a leading dot and a .lock
    // ending.
    const fs::path lock = prefs / ".Quillobanks2prefs.lock";
    ASSERT_TRUE(c.make(lock));
    std::unique_ptr<ProcessUntilKilled> quillobanks;
    if (c.held) {
        // The holder runs as nobody too, the same user Cleanslate later deletes as.
        quillobanks = RunningQuillobanks([] { return setgid(65534) == 0 && setuid(65534) == 0; });
        ASSERT_TRUE(quillobanks);
    }
    // The mode changes after the lock is taken, so the holder keeps it while a new open by that
    // user is refused.
    if (c.modeOnceHeld != 0) {
        ASSERT_EQ(chmod(lock.c_str(), c.modeOnceHeld), 0);
    }
    // Started as root; the listing is kept to check it stays on screen when the deletion is
    // refused.
    FPR& w = Start({{"Quillobanks2prefs"}, {"Quillobanksprefs"}, {"Other.conf"}});
    const std::string listing = w.Label1().Text.get();
    // The lock calls are replaced only after start, so only the deletion's lock opens through
    // FirstOpenFails, steered by firstOpenFails just before the click.
    w.lockCalls = {FirstOpenFails, ::flock};
    const std::set<std::string> before = Left();
    // What stood at the lock's name is recorded by inode and mode, to prove afterwards it was
    // neither removed, replaced nor changed.
    struct stat was {};
    const bool stood = lstat(lock.c_str(), &was) == 0;
    {
        const Unprivileged deleter;
        if (!deleter.held()) GTEST_SKIP() << "cannot give up root here";
        // Set inside the unprivileged block, right before the click, so only the deletion sees it.
        firstOpenFails = opening;
        h.clickOn(w.PushButton1());
    }
    const std::vector<std::string>& alerts = h.platform().alerts;
    switch (expected.kind) {
    case LockOutcome::Deleted:
        EXPECT_EQ(Left(), std::set<std::string>{"Other.conf"});
        EXPECT_EQ(w.Label1().Text.get(), Module1::LLABELTermine());
        EXPECT_TRUE(alerts.empty());
        // A deletion that went through needs no more checks: every listed item and the lock are
        // gone.
        return;
    case LockOutcome::QuillobanksRuns:
        EXPECT_EQ(w.Label1().Text.get(), Module1::LLABELQuillobanksOuvert());
        EXPECT_TRUE(alerts.empty());
        break;
    case LockOutcome::Told: {
        ASSERT_EQ(alerts.size(), 1u);
        const std::string& told = alerts.front();
        // The alert opens with the unavailable-lock message and the folder's path, each set off by
        // carriage returns, and carries the system's words for the cause.
        EXPECT_TRUE(told.starts_with(Module1::LMSGVerrouIndisponible() + "\r\r" + prefs.string() + "\r"))
            << told;
        EXPECT_NE(told.find(strerror(expected.cause)), std::string::npos) << told;
        // It ends with the lock's name in brackets only where something stood there to name.
        EXPECT_EQ(told.ends_with(" (.Quillobanks2prefs.lock)"), expected.named) << told;
        if (expected.inPlace != nullptr) {
            EXPECT_NE(told.find(expected.inPlace()), std::string::npos) << told;
        }
        EXPECT_EQ(w.Label1().Text.get(), listing);
        break;
    }
    }
    EXPECT_EQ(Left(), before) << "nothing is deleted";
    struct stat is {};
    const bool stands = lstat(lock.c_str(), &is) == 0;
    // Same presence, and where present the same inode and mode: a refused deletion leaves the
    // lock's place untouched.
    EXPECT_TRUE(stands == stood && (!stood || (is.st_ino == was.st_ino && is.st_mode == was.st_mode)))
        << "what stood at the lock's name was removed or changed";
    EXPECT_EQ(w.PushButton1().Caption.get(), Module1::LBOUTONSupprimer())
        << "the deletion can be asked again";
    EXPECT_TRUE(w.PushButton2().Visible.get());
}

INSTANTIATE_TEST_SUITE_P(ByHowTheOpeningEnds, LockPlaces,
                         ::testing::Combine(::testing::ValuesIn(kLockPlaces),
                                            ::testing::Values(0, EACCES, EMFILE)),
                         [](const auto& info) {
                             // Each name joins the case and how the opening ended, such as
                             // NothingRefused.
                             const int opening = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).what) + (opening == 0 ? "Opened"
                                                                                 : opening == EACCES
                                                                                     ? "Refused"
                                                                                     : "OutOfDescriptors");
                         });

// Where the lock's file system keeps no locks, no lock can be held, and Quillobanks does not start: nothing
// keeps the deletion back.
class WithoutLocks : public CleanerTest, public ::testing::WithParamInterface<int> {};

TEST_P(WithoutLocks, NothingKeepsTheDeletionBack) {
    // Static, so the lambda below can read it without capturing anything.
    static int refused;
    refused = GetParam();
    FPR& w = Start({{"Quillobanks2prefs"}, {"Other.conf"}});
    // Opening goes through the system as usual, but every lock attempt fails with the parameter's
    // errno.
    w.lockCalls = {OwnerLockCalls::System().open, [](int, int) {
                       errno = refused;
                       return -1;
                   }};
    h.clickOn(w.PushButton1());
    // With no lock to be had, the deletion goes ahead silently: the store goes, Other.conf stays,
    // and no alert comes up.
    EXPECT_FALSE(fs::exists(prefs / "Quillobanks2prefs"));
    EXPECT_TRUE(fs::exists(prefs / "Other.conf"));
    EXPECT_EQ(w.Label1().Text.get(), Module1::LLABELTermine());
    EXPECT_TRUE(h.platform().alerts.empty());
}

// ENOLCK and EOPNOTSUPP, the two refusals a file system without locks may give.
INSTANTIATE_TEST_SUITE_P(LockRefused, WithoutLocks, ::testing::Values(ENOLCK, EOPNOTSUPP));

TEST_F(CleanerTest, ReturnQuitsWhenNothingWasFound) {
    // Only a non-matching file, so nothing is listed and the single button quits.
    FPR& w = Start({{"Other.conf"}});
    // With nothing found, Return quits at once.
    EXPECT_TRUE(h.type(w, "\r"));
    EXPECT_TRUE(Quit());
}

} // namespace
} // namespace cleanslate
