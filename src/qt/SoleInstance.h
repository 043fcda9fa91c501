#pragma once
#include "framework/OwnerLock.h"

#include <QLocalServer>
#include <QString>

#include <functional>
#include <memory>

// The one copy of a program that runs on a store. It owns the store (an OwnerLock on a file beside it) for
// as long as it runs, and listens on a local socket of its display, where a later start on the same store
// asks it to come forward: it answers, and the later start ends. A later start that gets no answer waits a
// few seconds for the owner to go (a copy that is dying goes within that time) and then runs itself.
class SoleInstance {
  public:
    enum class Outcome {
        // This process owns the store: it is the running copy.
        Running,
        // The running copy answered and comes forward: this process ends at once.
        HandedOver,
        // The store's owner neither answered nor went: it runs on another display, or hangs.
        OwnedElsewhere,
    };
    struct Claim {
        Outcome outcome;
        std::unique_ptr<SoleInstance> instance; // only when Running
    };

    // The socket for `program` on this display and the store that `ownerFile` locks: in $XDG_RUNTIME_DIR
    // (else the temporary folder), named after the program, the user id, the display and the store's folder.
    static QString addressFor(const QString& program, const FolderItem& ownerFile);

    // Owns the store and listens at `address`, calling `onLaterLaunch` for every later start; or hands over
    // to the copy that owns it, or says that it could do neither.
    static Claim claim(const FolderItem& ownerFile, const QString& address,
                       std::function<void()> onLaterLaunch);

    SoleInstance(std::unique_ptr<OwnerLock> owner, const QString& address,
                 std::function<void()> onLaterLaunch);
    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

  private:
    std::unique_ptr<OwnerLock> owner_;
    QLocalServer server_;
};
