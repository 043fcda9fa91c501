#pragma once
#include "framework/OwnerLock.h"

#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QString>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

// The one copy of a program that runs on a store. It owns the store (an OwnerLock) for as long as it runs,
// and listens on a local socket whose name, random and in the abstract namespace (no file, nothing left
// behind, nothing another user can make first), it leaves in its lock, which only the user can read; where
// the name cannot be left there (a full disk), it is left once it can. Every later start of the user finds
// that lock beside the store, whatever its environment, reads the name there and says which display it runs
// on: one on the same display (however its name is spelt) asks the running copy to come forward, one on
// another display learns that the store is in use there; either ends. A later start that gets no answer waits a few
// seconds for the owner to go (a copy that is dying goes within that time) and then runs itself. Each side
// listens only to a process of the same user. Abstract sockets do not cross network namespaces: a start in
// another one is told that the owner does not answer.
class SoleInstance {
  public:
    enum class Outcome {
        // This process owns the store: it is the running copy.
        Running,
        // The store cannot be locked (see OwnerLock::Taken::Unavailable): this process cannot make sure that it
        // alone would write the store.
        CannotOwn,
        // The running copy answered and comes forward: this process ends at once.
        HandedOver,
        // The running copy answered that it runs on another display.
        OwnedOnAnotherDisplay,
        // A copy holds the store but neither answered nor went (it hangs).
        OwnerSilent,
        // A copy holds the store but never left where it listens (a full disk): it cannot be reached.
        OwnerOutOfReach,
    };
    struct Claim {
        Outcome outcome;
        std::unique_ptr<SoleInstance> instance{}; // only when Running
        // Only when CannotOwn: why.
        LockFailure cannotOwn{};
    };

    // Owns the store, calling `onLaterLaunch` for every later start on this display; or hands over to the copy
    // that owns it, or says that it could do neither.
    static Claim claim(const FolderItem& storeFile, std::function<void()> onLaterLaunch);

    SoleInstance(std::unique_ptr<OwnerLock> owner, QString name, std::function<void()> onLaterLaunch);
    // Leaves nothing beside the store.
    ~SoleInstance();
    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

    // Made sure of at once, before each write: the lock is made again where it was deleted. HeldElsewhere
    // from the moment a start took the store while this copy's lock was deleted: two copies then hold it, and
    // this one must write it no more, so that neither erases what the other wrote. Unavailable while the
    // lock cannot be made again: `lock()` says why.
    OwnerLock::Taken ownStoreNow();
    // For a copy that ends without writing: later starts no longer reach it, and a deleted lock is not made
    // again; the socket and the folder's watch give their descriptors back. The lock stays held.
    void windDown();
    const OwnerLock& lock() const { return *owner_; }

  private:
    // Listens under a new name, left in the lock for later starts.
    void listen();
    // The lock deleted under this copy is made again, and a socket that could not be made is tried again, so
    // that later starts still find it.
    void keepReachable();
    void takeLaunches();
    // Logs when later starts can no longer find where this copy listens, and when they can again.
    void tellWhetherReachable();

    std::unique_ptr<OwnerLock> owner_;
    // What the socket's names begin with.
    QString name_;
    std::function<void()> onLaterLaunch_;
    // Where this copy runs (its DISPLAY): a later start elsewhere is told so.
    std::string display_;
    QLocalServer server_;
    bool ownsStore_ = true;
    // Whether where this copy listens is left in its lock, as last logged.
    bool reachable_ = true;
    // Why the last try to listen failed, as logged.
    QString listenFailure_;
    // The lock's folder, watched so that a deleted lock is made again at once; the timer catches what the
    // watch cannot see (the folder itself deleted and made again).
    std::unique_ptr<QFileSystemWatcher> folder_ = std::make_unique<QFileSystemWatcher>();
    QTimer check_;
};
