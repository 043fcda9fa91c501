#include "QtSession.h"
#include "framework/OwnerLock.h"
#include "qt/QtPlatform.h"
#include "support/NoDescriptorLeft.h"

#include <QTemporaryDir>

#include <filesystem>
#include <optional>

namespace {

class StoreOwnershipOnQt : public QtTest {};

// What the store's lock says just before each write, as the save is to act on it: this copy writes; it
// waits, told why, while its lock cannot be looked at; another copy took the store while its lock was
// deleted, and this one writes it no more.
TEST_F(StoreOwnershipOnQt, IsWhatTheLockSaysAtTheMomentOfTheWrite) {
    QTemporaryDir preferences;
    ASSERT_TRUE(preferences.isValid());
    const FolderItem storeFile(preferences.filePath(QStringLiteral("store")).toStdString());
    ASSERT_EQ(settleOnDesktop(platform(), "QbStoreOwnership", nullptr, storeFile).outcome,
              DesktopStart::Outcome::Run);
    EXPECT_EQ(platform().ownStoreNow().state, StoreOwnership::State::Owned);

    std::optional<StoreOwnership> noDescriptor;
    {
        NoDescriptorLeft none;
        ASSERT_TRUE(none.held());
        noDescriptor = platform().ownStoreNow();
    }
    EXPECT_EQ(noDescriptor->state, StoreOwnership::State::LockUnavailable);
    EXPECT_EQ(noDescriptor->unavailable.cause, std::errc::too_many_files_open);
    EXPECT_EQ(noDescriptor->unavailable.folder, storeFile.path().parent_path());
    EXPECT_EQ(platform().ownStoreNow().state, StoreOwnership::State::Owned);

    std::filesystem::remove(storeFile.path().parent_path() / ".store.lock");
    OwnerLock second(storeFile);
    ASSERT_EQ(second.Take(), OwnerLock::Taken::Owned);
    EXPECT_EQ(platform().ownStoreNow().state, StoreOwnership::State::TakenByAnother);
}

} // namespace
