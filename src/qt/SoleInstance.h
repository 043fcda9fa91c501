#pragma once
#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

// The one copy of a program that runs for this user on this X display. A later launch finds it
// through a local socket and asks it to come forward. A lock beside the socket decides which of two
// launches made at the same moment runs; a crashed copy's lock and socket are taken over.
class SoleInstance {
  public:
    // The socket for `program`: in $XDG_RUNTIME_DIR (else the temporary folder), named after the
    // program, the user id and the display.
    static QString addressFor(const QString& program);

    // Becomes the running copy at `address`, which calls `onLaterLaunch` for every later launch. When
    // another copy runs there, asks it to come forward instead and returns nothing.
    static std::unique_ptr<SoleInstance> claim(const QString& address, std::function<void()> onLaterLaunch);

    explicit SoleInstance(const QString& address);
    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

  private:
    QLockFile lock_;
    QLocalServer server_;
};
