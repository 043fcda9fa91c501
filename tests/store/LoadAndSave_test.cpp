/*
 * Drives the palette's start, save and close through the headless harness and the real preferences
 * folder. It checks the bytes left on disk, the folder listing, and the alerts and questions
 * raised. FPR::instance() loads the store, harness.closeBox and Sauvegardercontenu save it, and
 * Stored serializes a store so that expectations compare exact file bytes. Support helpers provoke
 * failures: a damaged or unreadable file, items that are not files, a file-size limit, a limited
 * address space and denied permissions. The order of a start matters to several tests: leftovers
 * are cleaned, the file is read or set aside, and a previous version is opened before its
 * question.
 */
#include "OldFiles.h"
#include "framework/FolderListing.h"
#include "StoreSamples.h"
#include "support/LargeFile.h"
#include "support/LimitedAddressSpace.h"
#include "support/ReadCounter.h"
#include "support/ItemsThatAreNotFiles.h"
#include "support/NoPermissionBypass.h"

#include "framework/Application.h"
#include "framework/Localization.h"
#include "framework/Runtime.h"
#include "framework/WindowRegistry.h"
#include "palette/PaletteFixture.h"
#include "shell/Langues.h"
#include "store/LightTint.h"
#include "store/PreferenceFile.h"
#include "store/PreviousVersionMigration.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <iterator>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// A script run with this id and the single parameter "Quillobanks" is what BroughtToTheFront
// counts as bringing the application forward.
constexpr int ActiverAppScript = 168;

class LoadAndSave : public PaletteTest {
  protected:
    // Every file helper works in this folder, so the names used here are the ones the palette
    // itself reads and writes.
    FolderItem folder() const { return FolderItem::PreferencesFolder(); }
    std::string Contents(const std::string& name) const {
        // A missing or unopenable file leaves the stream failed, so the result is then an empty
        // string rather than an error.
        std::ifstream in(folder().Child(name).path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Put(const std::string& name, const std::string& bytes) const {
        // The stream truncates an existing file, so Put replaces its bytes whole.
        std::ofstream(folder().Child(name).path(), std::ios::binary) << bytes;
    }
    std::vector<std::string> Names() const {
        // FolderListing items are numbered from 1. Expectations compare the names in the listing's
        // own order.
        std::vector<std::string> names;
        const FolderListing listing(folder());
        for (int i = 1; i <= listing.Count(); ++i)
            names.push_back(listing.Item(i)->Name());
        return names;
    }
    bool BroughtToTheFront() {
        // Every script run so far is scanned, not just the last one.
        for (const auto& run : harness.platform().scripts)
            if (run.id == ActiverAppScript && run.parameters == std::vector<ScriptParameter>{"Quillobanks"})
                return true;
        return false;
    }
    HeadlessPlatform& platform() { return harness.platform(); }
};

using Strings = std::vector<std::string>;

TEST_F(LoadAndSave, FirstStartShowsTheSamplePlatesAndAsksNothing) {
    FPR& w = FPR::instance();

    EXPECT_EQ(Stored(w), Stored(FirstStartStore()));
    EXPECT_EQ(w.texteacopier[1].substr(0, 7), "\rDoctor");
    // Six rows of 30 plus 40 gives a first-start palette 220 high.
    EXPECT_EQ(w.Height, 6 * 30 + 40);
    EXPECT_TRUE(platform().dialogs.empty());
    EXPECT_TRUE(platform().alerts.empty());
    EXPECT_FALSE(BroughtToTheFront());
    EXPECT_FALSE(w.Visible);
    EXPECT_FALSE(w.msgencours);
    // Loading writes nothing.
    EXPECT_EQ(Names(), Strings{});
}

TEST_F(LoadAndSave, StoreComesBackThroughCloseAndOpenByteForByte) {
    Application app;
    FPR& first = FPR::instance();
    // Only the PlateStore part of the window is replaced, so the window itself stays open, with
    // the full store as its contents.
    static_cast<PlateStore&>(first) = FullStore();
    // Closing the window saves, and the file must hold exactly the serialized store.
    ASSERT_TRUE(harness.closeBox(first));
    EXPECT_EQ(Contents(kPreferenceFileName), Stored(FullStore()));

    FPR& again = FPR::instance();
    EXPECT_EQ(Stored(again), Stored(FullStore()));
    EXPECT_EQ(again.couleurencours, 3);
    // The height follows the current colour's row count: 30 per row plus 40.
    EXPECT_EQ(again.Height, FullStore().nombreLignes[3] * 30 + 40);
    EXPECT_TRUE(platform().dialogs.empty());

    // Opening and closing without a change writes the same bytes back.
    ASSERT_TRUE(harness.closeBox(again));
    EXPECT_EQ(Contents(kPreferenceFileName), Stored(FullStore()));
    // Only the preference file remains, so the save left no temporary file behind.
    EXPECT_EQ(Names(), Strings{kPreferenceFileName});
}

TEST_F(LoadAndSave, DamagedFileIsSetAsideWholeAndTheUserTold) {
    // Cut to its first 2000 bytes, a full store's serialization cannot be read as a whole file.
    const std::string damaged = Stored(FullStore()).substr(0, 2000);
    Put(kPreferenceFileName, damaged);
    // A damaged file is not a missing one: no migration is offered.
    Put(kPreviousVersionFileName, OldFile({}, 2));

    FPR& w = FPR::instance();

    EXPECT_EQ(Stored(w), Stored(FirstStartStore()));
    ASSERT_EQ(platform().alerts.size(), 1u);
    EXPECT_EQ(platform().alerts[0], Langues::LMSGFichierEndommage());
    EXPECT_TRUE(platform().alerts[0].starts_with("Le fichier des préférences de Quillobanks est endommagé."));
    EXPECT_TRUE(platform().dialogs.empty());
    // The palette is shown and brought forward, so that the alert is seen over it.
    EXPECT_TRUE(w.Visible);
    EXPECT_TRUE(BroughtToTheFront());
    // The palette's Open switches Timer11 off: the application's Open clears the flag.
    EXPECT_TRUE(w.msgencours);
    // The damaged file is renamed, not rewritten, and the previous-version file is not touched.
    EXPECT_EQ(Names(), (Strings{"Quillobanks2prefs.damaged", kPreviousVersionFileName}));
    EXPECT_EQ(Contents("Quillobanks2prefs.damaged"), damaged);

    // The next save writes a fresh preference file and leaves the set-aside copy as it was.
    w.Sauvegardercontenu();
    EXPECT_EQ(Contents(kPreferenceFileName), Stored(FirstStartStore()));
    EXPECT_EQ(Contents("Quillobanks2prefs.damaged"), damaged);
}

// What the user sees of the palette: nothing while it is hidden, else its size, colours and rows.
std::string Look(const FPR& w) {
    // The look is a string so that two moments can be compared for equality. After std::hex, every
    // later number in it is written in hex too.
    if (!w.Visible) return "hidden";
    std::ostringstream look;
    look << "height " << w.Height << ", ground " << std::hex << w.RectangleFond().FillColor.get().value()
         << ", tabs";
    for (int k = 1; k <= PlateStore::kColours; ++k)
        look << ' ' << w.rectanglecouleur[k]->FillColor.get().value() << '/'
             << w.rectanglecouleur[k]->BorderWidth;
    look << ", hide button " << (w.CanvasminiA().Backdrop.get() ? "pictured" : "bare") << ", rows";
    for (int n = 1; n <= PlateStore::kRows; ++n)
        look << " [" << w.LabelTligne[n]->Text.get() << ' ' << w.rectangleTligne[n]->FillColor.get().value()
             << ']';
    return look.str();
}

// Something the start has to tell or ask; every one of these starts ends with the first contents.
struct StartUpCase {
    // The name appears in test output. An absent file is not created, and an absent answer means
    // that no question is expected.
    const char* name;
    std::optional<std::string> preferenceFile;
    std::optional<std::string> previousVersionFile;
    std::optional<DialogAnswer> answer;
};
// Lets GoogleTest print each case by its name instead of its bytes.
void PrintTo(const StartUpCase& c, std::ostream* os) {
    *os << c.name;
}

class StartUpLook : public LoadAndSave, public testing::WithParamInterface<StartUpCase> {};

// Every snapshot taken while an alert or question is up must either be "hidden" or be the final
// look, so the user never sees a half-built palette behind it.
TEST_P(StartUpLook, BehindTheAlertOrQuestionThePaletteIsAsItWillBeOrNotYetShown) {
    const StartUpCase& c = GetParam();
    if (c.preferenceFile) Put(kPreferenceFileName, *c.preferenceFile);
    if (c.previousVersionFile) Put(kPreviousVersionFileName, *c.previousVersionFile);
    std::vector<std::string> behind;
    // The window is looked up with ifOpen because w is bound only when FPR::instance() returns,
    // after these callbacks have run.
    platform().whileAlertUp = [&](const std::string&) { behind.push_back(Look(*FPR::ifOpen())); };
    if (c.answer)
        harness.answer([&](const DialogRequest&) {
            behind.push_back(Look(*FPR::ifOpen()));
            return *c.answer;
        });

    FPR& w = FPR::instance();
    harness.wait(1); // the steps the start left for later
    // The final look must include the pictured hide button, so the comparison is made against a
    // fully drawn palette.
    EXPECT_NE(Look(w).find("hide button pictured"), std::string::npos) << Look(w);
    ASSERT_FALSE(behind.empty());
    for (const std::string& seen : behind)
        EXPECT_TRUE(seen == "hidden" || seen == Look(w)) << seen << "\n" << Look(w);
}

// The three starts are: an alert only; a question that is declined; and a question that is
// accepted, then followed by an alert because the file cannot be read.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartUpLook,
    testing::Values(StartUpCase{"a damaged preference file", "damaged", std::nullopt, std::nullopt},
                    StartUpCase{"the previous version declined", std::nullopt,
                                OldFile({{0x111111, 4, {9, 176, 9, 1}}}, 1), DialogAnswer::Cancel},
                    StartUpCase{"the previous version unreadable", std::nullopt, "x", DialogAnswer::Action}));

TEST_F(LoadAndSave, DamagedFileThatCannotBeSetAsideIsNeverSavedOver) {
    // With .damaged and .damaged-2 through .damaged-1000 all taken, the damaged file cannot be set
    // aside, and the LMSGFichierEndommageGarde alert is the one given.
    Put(kPreferenceFileName, "junk");
    Put("Quillobanks2prefs.damaged", "");
    for (int n = 2; n <= 1000; ++n)
        Put("Quillobanks2prefs.damaged-" + std::to_string(n), "");

    FPR& w = FPR::instance();
    EXPECT_EQ(Stored(w), Stored(FirstStartStore()));
    EXPECT_EQ(platform().alerts, Strings{Langues::LMSGFichierEndommageGarde()});

    w.nom[1] = "changed";
    // A changed store is still not written over the kept damaged file. The folder still holds 1
    // preference file, .damaged and 999 numbered copies, 1001 items in all.
    w.Sauvegardercontenu();
    EXPECT_EQ(Contents(kPreferenceFileName), "junk");
    EXPECT_EQ(FolderListing(folder()).Count(), 1001);
}

TEST_F(LoadAndSave, PreviousVersionIsOfferedWithThePaletteInFrontAndMigratedWhenAccepted) {
    Application app;
    const std::string old = OldFile({{0x111111, 4, {9, 176, 9, 1}}, {0x000000, 2, {5, 6}}}, 2);
    Put(kPreviousVersionFileName, old);
    bool visible = false, flagged = false, inFront = false;
    // The state is sampled while the question is up: the palette is visible, flagged busy, and
    // already brought forward.
    harness.answer([&](const DialogRequest&) {
        visible = FPR::ifOpen()->Visible;
        flagged = FPR::ifOpen()->msgencours;
        inFront = BroughtToTheFront();
        return DialogAnswer::Action;
    });

    FPR& w = FPR::instance();

    ASSERT_EQ(platform().dialogs.size(), 1u);
    const DialogRequest& q = platform().dialogs[0];
    EXPECT_EQ(q.message, "Des contenus ont déjà été stockée dans une précédente version de Quillobanks.");
    EXPECT_EQ(q.explanation, "Souhaitez vous utiliser a nouveau ces tontenus ?");
    EXPECT_EQ(q.actionCaption, "Utiliser");
    EXPECT_EQ(q.cancelCaption, "Ne pas utiliser");
    EXPECT_TRUE(q.cancelVisible);
    EXPECT_FALSE(q.alternateVisible);
    EXPECT_EQ(q.icon, DialogIcon::None);
    EXPECT_EQ(q.defaultButton, DialogAnswer::Action);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(flagged);
    EXPECT_TRUE(inFront);

    PlateStore expected = FirstStartStore();
    // The expected store is built by running the same migration on a first-start store, where
    // std::nullopt means that it succeeded.
    BinaryReader oldStream(old);
    ASSERT_EQ(MigratePreviousVersion(oldStream, expected), std::nullopt);
    EXPECT_EQ(Stored(w), Stored(expected));
    EXPECT_EQ(w.nom[1], "old 9");
    EXPECT_EQ(w.couleurencours, 2);
    EXPECT_EQ(w.nombreLignes[2], 3);
    EXPECT_EQ(w.CouleurB[1], RGB(0xB0, 0xB0, 0xB0));
    // The CouleurB values match LightTint: 0x11 becomes 255 − 238 / 3 = 176 = 0xB0, and black
    // becomes 170.
    EXPECT_EQ(w.CouleurB[2], RGB(170, 170, 170));
    EXPECT_TRUE(platform().alerts.empty());
    // Nothing is saved before the palette closes.
    EXPECT_EQ(Names(), Strings{kPreviousVersionFileName});

    w.msgencours = false; // as the application's Open does
    ASSERT_TRUE(harness.closeBox(w));
    // The migrated store is saved as the new preference file, and the old file is left byte for
    // byte.
    EXPECT_EQ(Contents(kPreferenceFileName), Stored(expected));
    EXPECT_EQ(Contents(kPreviousVersionFileName), old);

    // From now on the preference file is read and nothing is asked.
    EXPECT_EQ(Stored(FPR::instance()), Stored(expected));
    EXPECT_EQ(platform().dialogs.size(), 1u);
}

TEST_F(LoadAndSave, DecliningKeepsTheFirstStartContentsAndTheOldFileAsItWas) {
    Application app;
    const std::string old = OldFile({{0x111111, 4, {9, 176, 9, 1}}}, 1);
    Put(kPreviousVersionFileName, old);
    harness.answer(DialogAnswer::Cancel);

    FPR& w = FPR::instance();
    EXPECT_EQ(platform().dialogs.size(), 1u);
    EXPECT_EQ(Stored(w), Stored(FirstStartStore()));
    EXPECT_TRUE(platform().alerts.empty());
    EXPECT_TRUE(w.msgencours);

    w.msgencours = false;
    ASSERT_TRUE(harness.closeBox(w));
    // Closing writes the preference file beside the old one, which keeps its bytes.
    EXPECT_EQ(Names(), (Strings{kPreferenceFileName, kPreviousVersionFileName}));
    EXPECT_EQ(Contents(kPreviousVersionFileName), old);
}

// The file is opened before the question: what happens to its name meanwhile does not matter.
TEST_F(LoadAndSave, OldFileIsOpenedBeforeTheQuestion) {
    Put(kPreviousVersionFileName, OldFile({{0x111111, 3, {7, 8, 9}}}, 1));
    harness.answer([&](const DialogRequest&) {
        // Removing the file's name while the question is up still leaves the migration able to
        // read it.
        fs::remove(folder().Child(kPreviousVersionFileName).path());
        return DialogAnswer::Action;
    });
    FPR& w = FPR::instance();
    EXPECT_EQ(w.nom[3], "old 9");
    EXPECT_TRUE(platform().alerts.empty());
}

TEST_F(LoadAndSave, UnusableOldFileKeepsTheFirstStartContentsAndIsLeftAlone) {
    const std::string valid = OldFile({{0x111111, 3, {7, 8, 9}}}, 1);
    struct Case {
        const char* what;
        std::optional<std::string> bytes; // no value: an item of that kind
        std::optional<SpecialItem> special; // no value either: a folder
    };
    const Case cases[] = {
        {"truncated", valid.substr(0, valid.size() - 1), {}},
        {"empty", "", {}},
        {"seven colours", OldFile(std::vector<OldColour>(7, {0x111111, 3, {1, 2, 3}}), 1), {}},
        {"folder", std::nullopt, {}},
        {"FIFO", std::nullopt, SpecialItem::Fifo},
        {"device", std::nullopt, SpecialItem::Device},
    };
    // The guard is held across every case; opening a FIFO for reading can wait for a writer.
    FailIfStuck guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path oldPath = folder().Child(kPreviousVersionFileName).path();
        if (c.bytes)
            Put(kPreviousVersionFileName, *c.bytes);
        else if (c.special)
            ASSERT_TRUE(MakeSpecialItem(*c.special, oldPath));
        else
            fs::create_directory(oldPath);
        platform().alerts.clear();
        harness.answer(DialogAnswer::Action);

        FPR& w = FPR::instance();
        EXPECT_EQ(Stored(w), Stored(FirstStartStore()));
        EXPECT_EQ(platform().alerts, Strings{Langues::LMSGVersion1Illisible()});
        // A start that refuses the old file writes no preference file.
        EXPECT_EQ(Names(), Strings{kPreviousVersionFileName});
        if (c.bytes)
            EXPECT_EQ(Contents(kPreviousVersionFileName), *c.bytes);
        else if (c.special)
            EXPECT_TRUE(IsSpecialItem(*c.special, oldPath));
        else
            EXPECT_TRUE(fs::is_directory(oldPath));

        // The window is destroyed so that the next case starts again, and remove_all removes
        // whichever kind of item was made.
        Runtime::instance().destroyWindows();
        fs::remove_all(oldPath);
    }
}

// The question is up for as long as the user likes: the old file is opened before it, but not read into memory.
TEST_F(LoadAndSave, HugeOldFileIsNotHeldWhileTheQuestionIsUpAndIsRefusedFromItsFirstBadField) {
    // The file is 1 GiB. Less than 1 MiB (1u << 20) may have been read by the time the question is
    // up, and less than that in total, so the refusal must come from an early field.
    ASSERT_TRUE(MakeLargeFile(folder().Child(kPreviousVersionFileName).path(), kOneGigabyte));
    ReadCounter counter;
    std::uint64_t readByTheQuestion = 0;
    harness.answer([&](const DialogRequest&) {
        readByTheQuestion = counter.bytes();
        return DialogAnswer::Action;
    });

    FPR& w = FPR::instance();
    EXPECT_EQ(platform().dialogs.size(), 1u);
    EXPECT_LT(readByTheQuestion, 1u << 20);
    EXPECT_LT(counter.bytes(), 1u << 20);
    EXPECT_EQ(Stored(w), Stored(FirstStartStore()));
    EXPECT_EQ(platform().alerts, Strings{Langues::LMSGVersion1Illisible()});
    EXPECT_EQ(fs::file_size(folder().Child(kPreviousVersionFileName).path()), kOneGigabyte);
}

// A save cut short leaves its temporary file beside the preference file; the next start removes it, and
// only it: the user's own copies stay whatever their names.
TEST_F(LoadAndSave, StartRemovesWhatSavesCutShortLeftAndNothingElse) {
    // Only the unfinished-save-<suffix> file goes at start. Names that merely look like copies,
    // including one that ends in the same suffix, stay with their contents.
    Put(kPreferenceFileName, Stored(FullStore()));
    Put("Quillobanks2prefs.unfinished-save-x8Kq2Z", "left by a kill");
    const Strings kept = {"Quillobanks2prefs.backup", "Quillobanks2prefs.copy01", "Quillobanks2prefs.damaged",
                          "Quillobanks2prefs.old123", "Quillobanks2prefs.x8Kq2Z"};
    for (const std::string& name : kept)
        Put(name, name);
    Put(kPreviousVersionFileName, "old");

    FPR& w = FPR::instance();
    EXPECT_EQ(Stored(w), Stored(FullStore()));
    Strings expected = kept;
    expected.insert(expected.begin(), kPreferenceFileName);
    expected.push_back(kPreviousVersionFileName);
    // The listing must be the preference file, then the kept copies, then the previous-version
    // file. This order relies on FolderListing's ordering.
    EXPECT_EQ(Names(), expected);
    for (const std::string& name : kept)
        EXPECT_EQ(Contents(name), name);
}

// Writes beyond `bytes` fail with EFBIG, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // SIGXFSZ is ignored, so a write past the limit fails with EFBIG instead of ending the
        // process.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The old limit and the old handler are put back on scope exit, even when a check failed
    // inside.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A file the system would not give may be whole: the alert gives the system's reason and the file, and
// nothing is written over it, nor set aside, nor saved beside it.
struct UnreadCase {
    const char* name;
    // make creates the item at the preference file's place, and reason is the system error that
    // the alert must quote.
    void (*make)(const fs::path& place);
    std::errc reason;
};
void PrintTo(const UnreadCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadFile : public LoadAndSave, public testing::WithParamInterface<UnreadCase> {};

TEST_P(UnreadFile, StaysAsItIsAndIsToldWithTheSystemsReason) {
    const UnreadCase& c = GetParam();
    const fs::path place = folder().Child(kPreferenceFileName).path();
    c.make(place);
    const Strings names = Names();
    {
        // The start, the edit and both saves all run inside this scope, and the test stops if the
        // scope could not be held.
        NoPermissionBypass asTheUser;
        ASSERT_TRUE(asTheUser.held());
        FPR& w = FPR::instance();
        EXPECT_TRUE(w.fichiernonlu);
        w.nom[1] = "changed";
        w.Sauvegardercontenu();
        w.Sauvegarderenfond();
    }
    ASSERT_EQ(platform().alerts.size(), 1u);
    const std::string& alert = platform().alerts[0];
    // The expected alert is the notice, two \r, the system's message for the reason, and the path
    // in parentheses.
    EXPECT_EQ(alert, Langues::LMSGFichierIllisible() + "\r\r" + std::make_error_code(c.reason).message() +
                         " (" + place.string() + ")");
    // The listing is unchanged, so nothing was set aside or saved beside the file.
    EXPECT_EQ(Names(), names);
    // symlink_status does not follow the link loop. Only the mode-000 file is regular, and it is
    // made readable again to check that it is whole.
    if (fs::is_regular_file(fs::symlink_status(place))) {
        fs::permissions(place, fs::perms::owner_read);
        EXPECT_EQ(Contents(kPreferenceFileName), Stored(FullStore()));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadFile,
                         testing::Values(UnreadCase{"mode 000",
                                                    [](const fs::path& p) {
                                                        std::ofstream(p, std::ios::binary)
                                                            << Stored(FullStore());
                                                        fs::permissions(p, fs::perms::none);
                                                    },
                                                    std::errc::permission_denied},
                                         UnreadCase{"a link loop",
                                                    [](const fs::path& p) {
                                                        fs::create_symlink("loop", p);
                                                        // "loop" points to the preference file's name and
                                                        // the preference file to "loop", so resolving either
                                                        // one fails with too many levels of links.
                                                        fs::create_symlink(p.filename(),
                                                                           p.parent_path() / "loop");
                                                    },
                                                    std::errc::too_many_symbolic_link_levels}));

// The alert says that the old file keeps its contents only when there was one.
TEST_F(LoadAndSave, FailedSaveLeavesThePreviousFileWholeAndTellsWhatIsOnDisk) {
    Put(kPreferenceFileName, Stored(FullStore()));
    FPR& w = FPR::instance();
    w.texteacopier[5] = std::string(1 << 20, 'x');
    {
        // The limit sits 1000 bytes above the old file's size, and the 1 MiB text pushes the new
        // file past it, so the save fails midway.
        FileSizeLimit limit(Stored(FullStore()).size() + 1000);
        w.Sauvegardercontenu();
    }
    EXPECT_EQ(Contents(kPreferenceFileName), Stored(FullStore()));
    // A failed save leaves no temporary file behind.
    EXPECT_EQ(Names(), Strings{kPreferenceFileName});
    ASSERT_EQ(platform().alerts.size(), 1u);
    EXPECT_TRUE(platform().alerts[0].starts_with(Langues::LMSGEnregistrementImpossible() + "\r\r"))
        << platform().alerts[0];

    fs::remove(folder().Child(kPreferenceFileName).path());
    {
        // With no preference file present, the alert uses the variant that does not say that an
        // old file keeps its contents.
        FileSizeLimit limit(1000);
        w.Sauvegardercontenu();
    }
    EXPECT_EQ(Names(), Strings{});
    ASSERT_EQ(platform().alerts.size(), 2u);
    EXPECT_TRUE(platform().alerts[1].starts_with(Langues::LMSGEnregistrementImpossibleSansFichier() + "\r\r"))
        << platform().alerts[1];
    EXPECT_EQ(platform().alerts[1].find("garde ses contenus"), std::string::npos) << platform().alerts[1];
}

// A store near the bound a file is read with: a save takes one copy of it beyond what the program holds, the
// file's; with less room than that, it fails as any failed save does, told, the old file whole, and the
// program goes on.
TEST_F(LoadAndSave, ASaveOfTheBiggestStoreTakesOneCopyOfItOrFailsAsTold) {
    constexpr std::size_t most = PlateStore::kMostStringBytesRead;
    // The store is 15 plates, each with a text of kMostStringBytesRead bytes, the largest that a
    // file may hold per text.
    constexpr std::uint64_t store = 15 * most;
    {
        PlateStore big = FirstStartStore();
        for (int plate = 1; plate <= 15; ++plate)
            big.texteacopier[plate] = std::string(most, 'b');
        // The file is written directly, and reading it back must give the last plate its full
        // length.
        ASSERT_TRUE(SavePreferenceFile(folder(), big));
    }
    FPR& w = FPR::instance();
    ASSERT_EQ(w.texteacopier[15].size(), most);
    w.nom[1] = "changed";
    const fs::path file = folder().Child(kPreferenceFileName).path();
    const FileStamp before = FileStamp::OfPath(file.c_str());

    // The address sanitizer ends a process whose memory runs out instead of failing the allocation.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(HoldsWithinAddressSpace(store / 2, [&] {
        w.Sauvegardercontenu();
        const std::string told = Langues::LMSGEnregistrementImpossible() + "\r\r" +
                                 std::make_error_code(std::errc::not_enough_memory).message();
        return platform().alerts.size() == 1 && platform().alerts[0].starts_with(told) &&
               FileStamp::OfPath(file.c_str()) == before;
    }));
#endif
    // With 1.25 times the store as room, one extra copy fits, so the save succeeds with no alert
    // and changes the file.
    EXPECT_TRUE(HoldsWithinAddressSpace(store + store / 4, [&] {
        w.Sauvegardercontenu();
        return platform().alerts.empty() && FileStamp::OfPath(file.c_str()) != before;
    }));
}

// Put in the file's place while the program runs, a FIFO is told as it is: no preference file is said to keep
// anything.
TEST_F(LoadAndSave, SaveOverAnItemThatIsNotAFileIsRefusedAndToldAsItIs) {
    FailIfStuck guard;
    FPR& w = FPR::instance();
    // The FIFO is put in place after the start, so it is the save that meets it.
    ASSERT_TRUE(MakeSpecialItem(SpecialItem::Fifo, folder().Child(kPreferenceFileName).path()));
    w.Sauvegardercontenu();
    EXPECT_TRUE(IsSpecialItem(SpecialItem::Fifo, folder().Child(kPreferenceFileName).path()));
    EXPECT_EQ(platform().alerts, Strings{Langues::LMSGElementIllisibleEnPlace()});
    // The alert must not claim that a preference file keeps its contents.
    EXPECT_EQ(platform().alerts[0].find("garde ses contenus"), std::string::npos) << platform().alerts[0];
}

TEST_F(LoadAndSave, PreferencesFolderThatIsAFileIsNeitherReadNorWritten) {
    Put("not a folder", "keep");
    const FolderItem notAFolder = folder().Child("not a folder");
    // XDG_CONFIG_HOME now names a regular file, so the preferences folder under it cannot exist.
    setenv("XDG_CONFIG_HOME", notAFolder.path().c_str(), 1);

    FPR& w = FPR::instance();
    EXPECT_EQ(Stored(w), Stored(FirstStartStore()));
    EXPECT_TRUE(platform().alerts.empty());
    w.Sauvegardercontenu();
    EXPECT_TRUE(fs::is_regular_file(notAFolder.path()));
    // The file is still the 4 bytes of "keep", so the save wrote nothing.
    EXPECT_EQ(fs::file_size(notAFolder.path()), 4u);
}

TEST_F(LoadAndSave, CopiesRepaintOnlyTheDestinationTab) {
    FPR& w = FPR::instance();
    w.CouleurA[3] = RGB(0, 0, 0);
    // CouleurB is derived from CouleurA, so black gives 170 grey.
    w.CalculercouleurB(3);
    EXPECT_EQ(w.CouleurB[3], RGB(170, 170, 170));

    w.rectanglecouleur[3]->FillColor = RGB(1, 2, 3);
    w.couleurencours = 3;
    // Arguments run destination then source, so colour 3 is copied onto 7. Tab 7 is repainted from
    // the copied data, which is black. Tab 3 keeps the fill set by hand, and the current colour
    // follows to 7.
    w.RecopierCouleur(7, 3);
    EXPECT_EQ(w.rectanglecouleur[7]->FillColor.get(), RGB(0, 0, 0));
    EXPECT_EQ(w.rectanglecouleur[3]->FillColor.get(), RGB(1, 2, 3));
    EXPECT_EQ(w.CouleurB[7], RGB(170, 170, 170));
    EXPECT_EQ(w.couleurencours, 7);

    // Plate 1's name and text are copied onto plate 30.
    w.RecopierContenu(30, 1);
    EXPECT_EQ(w.nom[30], w.nom[1]);
    EXPECT_EQ(w.texteacopier[30], w.texteacopier[1]);
}

TEST(StoreNotices, HaveEnglishTexts) {
    // Three levels up from this test file is the repository root, where the language resources are
    // kept.
    const fs::path repository = fs::path(__FILE__).parent_path().parent_path().parent_path();
    const Catalogue english = Catalogue::load(repository / "resources" / "lang", "en");
    // Every store notice must have an English entry under its "Langues." key.
    for (const char* name :
         {"LMSGFichierEndommage", "LMSGFichierEndommageGarde", "LMSGVersion1Illisible",
          "LMSGEnregistrementImpossible", "LMSGEnregistrementImpossibleSansFichier",
          "LMSGElementIllisibleEnPlace", "LMSGFichierIllisible", "LMSGTexteCoupe", "LMSGPlusDePlace"})
        EXPECT_TRUE(english.holds(std::string("Langues.") + name)) << name;
}

} // namespace
