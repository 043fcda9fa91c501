#pragma once
#include "framework/OwnerLock.h"

#include <QLocalServer>
#include <QString>

#include <functional>
#include <memory>
#include <system_error>

// The one copy of a program that runs on a store. It owns the store (an OwnerLock) for as long as it runs,
// and listens on a local socket of the store, where every later start says which display it runs on: one on
// the same display asks the running copy to come forward, one on another display learns that the store is
// in use there; either ends. A start asks there before anything else, so a running copy that answers is
// never run beside, whatever happened to its lock. A later start that gets no answer waits a few seconds
// for the owner to go (a copy that is dying goes within that time) and then runs itself.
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
        // The store's owner runs on another display, or neither answered nor went (it hangs).
        OwnedElsewhere,
    };
    struct Claim {
        Outcome outcome;
        std::unique_ptr<SoleInstance> instance; // only when Running
        std::error_code cannotOwnBecause;       // only when CannotOwn
    };

    // The socket for `program` on the store `storeFile`, whatever display: in $XDG_RUNTIME_DIR (else the
    // temporary folder), named after the program, the user id and the file the store's links lead to.
    static QString addressFor(const QString& program, const FolderItem& storeFile);

    // Owns the store and listens at `address`, calling `onLaterLaunch` for every later start on this
    // display; or hands over to the copy that owns it, or says that it could do neither.
    static Claim claim(const FolderItem& storeFile, const QString& address, std::function<void()> onLaterLaunch);

    SoleInstance(std::unique_ptr<OwnerLock> owner, const QString& address, std::function<void()> onLaterLaunch);
    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

  private:
    std::unique_ptr<OwnerLock> owner_;
    // Where this copy runs: a later start elsewhere is told so.
    QByteArray display_;
    QLocalServer server_;
};
