#pragma once
#include "framework/OwnerLock.h"

#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <sys/stat.h>

// The one copy of a program that runs on a store. It owns the store (an OwnerLock) for as long as it runs,
// and listens on a local socket beside its lock, in the user's private folder, where every later start says
// which display it runs on: one on the same display asks the running copy to come forward, one on another
// display learns that the store is in use there; either ends. A start asks there before anything else, so a
// running copy that answers is never run beside, whatever happened to its lock. A later start that gets no
// answer waits a few seconds for the owner to go (a copy that is dying goes within that time) and then runs
// itself. Each side listens only to a process of the same user.
class SoleInstance {
  public:
    enum class Outcome {
        // This process owns the store: it is the running copy.
        Running,
        // No copy answered, and the store cannot be locked (see OwnerLock::Taken::Unavailable): this
        // process cannot make sure that it alone would write the store.
        CannotOwn,
        // The running copy answered and comes forward: this process ends at once.
        HandedOver,
        // The running copy answered that it runs on another display.
        OwnedOnAnotherDisplay,
        // A copy holds the store but neither answered nor went (it hangs).
        OwnerSilent,
    };
    struct Claim {
        Outcome outcome;
        std::unique_ptr<SoleInstance> instance; // only when Running
        // Only when CannotOwn: why, and the folder where the lock would be.
        std::error_code cannotOwnBecause;
        std::filesystem::path cannotOwnWhere;
    };

    // The socket of the store `storeFile`, whatever display: beside the store's lock. Empty where the user
    // has no private folder.
    static QString addressFor(const FolderItem& storeFile);

    // Owns the store and listens at `address`, calling `onLaterLaunch` for every later start on this
    // display; or hands over to the copy that owns it, or says that it could do neither.
    static Claim claim(const FolderItem& storeFile, const QString& address, std::function<void()> onLaterLaunch);

    SoleInstance(std::unique_ptr<OwnerLock> owner, const QString& address, std::function<void()> onLaterLaunch);
    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

  private:
    // Listens anew at the address, in place of whatever is there.
    void listen();
    // The lock and the socket deleted under this copy are made again, so that later starts still find it.
    void keepReachable();
    void takeLaunches();

    std::unique_ptr<OwnerLock> owner_;
    QString address_;
    std::function<void()> onLaterLaunch_;
    // Where this copy runs: a later start elsewhere is told so.
    QByteArray display_;
    QLocalServer server_;
    // The socket this copy made, to tell it from none or another one.
    struct stat socket_ {};
    QFileSystemWatcher folder_;
};
