#include "SoleInstance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The running copy's answers to a later start, which has said its display: the kernel takes a connection
// even for a stopped process, so only an answer tells that the copy is alive.
constexpr char kComesForward = '!';
constexpr char kRunsElsewhere = '#';
// How long a later start waits for the owner to answer or to go before it tells the user.
constexpr qint64 kOwnerAnswersOrGoesWithinMs = 6000;
constexpr int kStepMs = 100;
// A request is a display's name; anything longer is no request of ours.
constexpr qint64 kLongestRequest = 256;
// A start says its display at once: a connection silent for longer, or beyond the few that starts make at
// once, is dropped, so that no number of them costs the running copy its descriptors or its time.
constexpr int kSilentLaunchDroppedAfterMs = 1000;
constexpr qsizetype kMostLaunchesAtOnce = 16;

// ":0.0" and ":0" are the same display.
QByteArray displayName() {
    QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    display.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    return display.toUtf8();
}

// Whether the process at the other end of a local socket runs as this user.
bool ofThisUser(qintptr socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

enum class Answer { None, ComesForward, RunsElsewhere };

// One step of asking the running copy; the request is made once and the connection kept while waiting. A
// copy that went drops it, and the next step asks anew. What another user listens with is no copy of ours.
Answer ask(QLocalSocket& launch, const QString& address) {
    if (launch.state() != QLocalSocket::ConnectedState && launch.bytesAvailable() == 0) {
        launch.abort();
        launch.connectToServer(address);
        if (!launch.waitForConnected(kStepMs)) return Answer::None;
        if (!ofThisUser(launch.socketDescriptor())) {
            launch.abort();
            return Answer::None;
        }
        launch.write(displayName() + '\n');
        launch.waitForBytesWritten(kStepMs);
    }
    if (launch.bytesAvailable() == 0) launch.waitForReadyRead(kStepMs);
    char answer = 0;
    if (!launch.getChar(&answer)) return Answer::None;
    if (answer == kComesForward) return Answer::ComesForward;
    return answer == kRunsElsewhere ? Answer::RunsElsewhere : Answer::None;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }
} // namespace

QString SoleInstance::addressFor(const FolderItem& storeFile) {
    const OwnerLock::Place place = OwnerLock::PlaceOf(storeFile);
    if (!place.folder) return {};
    return QFile::decodeName((place.folder.path / (place.name + ".socket")).c_str());
}

SoleInstance::Claim SoleInstance::claim(const FolderItem& storeFile, const QString& address,
                                        std::function<void()> onLaterLaunch) {
    auto owner = std::make_unique<OwnerLock>(storeFile);
    QLocalSocket launch;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        switch (ask(launch, address)) {
        case Answer::ComesForward:
            return {Outcome::HandedOver, nullptr, {}, {}};
        case Answer::RunsElsewhere:
            std::fprintf(stderr, "%s: the copy that owns it runs on another display\n", storeFile.path().c_str());
            return {Outcome::OwnedOnAnotherDisplay, nullptr, {}, {}};
        case Answer::None:
            break;
        }
        // Something of this user's listens there and has not answered yet: the owner, busy or stopped.
        const bool listened = launch.state() == QLocalSocket::ConnectedState;
        const OwnerLock::Taken taken = owner->Take();
        if (taken == OwnerLock::Taken::Owned)
            return {Outcome::Running,
                    std::make_unique<SoleInstance>(std::move(owner), address, std::move(onLaterLaunch)), {}, {}};
        if (taken == OwnerLock::Taken::Unavailable && !listened) {
            std::fprintf(stderr, "%s: its lock cannot be taken in %s: %s\n", storeFile.path().c_str(),
                         owner->folder().c_str(), owner->failure().message().c_str());
            return {Outcome::CannotOwn, nullptr, owner->failure(), owner->folder()};
        }
        if (waited.elapsed() >= kOwnerAnswersOrGoesWithinMs) {
            std::fprintf(stderr, "%s: the copy that holds it does not answer\n", storeFile.path().c_str());
            return {Outcome::OwnerSilent, nullptr, {}, {}};
        }
        if (!listened) QThread::msleep(kStepMs);
    }
}

SoleInstance::SoleInstance(std::unique_ptr<OwnerLock> owner, const QString& address,
                           std::function<void()> onLaterLaunch)
    : owner_(std::move(owner)), address_(address), onLaterLaunch_(std::move(onLaterLaunch)),
      display_(displayName()) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    listen();
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { takeLaunches(); });
    folder_.addPath(QFileInfo(address_).path());
    QObject::connect(&folder_, &QFileSystemWatcher::directoryChanged, &server_, [this] { keepReachable(); });
}

void SoleInstance::listen() {
    server_.close();
    // A socket left by a copy that crashed: the store's owner is the only one to listen here.
    QLocalServer::removeServer(address_);
    if (!server_.listen(address_)) {
        std::fprintf(stderr, "%s: %s; later starts cannot reach this copy\n", qPrintable(address_),
                     qPrintable(server_.errorString()));
        return;
    }
    lstat(QFile::encodeName(address_).constData(), &socket_);
}

void SoleInstance::keepReachable() {
    owner_->KeepHeld();
    struct stat named {};
    if (lstat(QFile::encodeName(address_).constData(), &named) != 0 || !sameFile(named, socket_)) listen();
    // A folder made again is watched anew.
    const QString folder = QFileInfo(address_).path();
    if (!folder_.directories().contains(folder)) folder_.addPath(folder);
}

void SoleInstance::takeLaunches() {
    while (QLocalSocket* launch = server_.nextPendingConnection()) {
        QObject::connect(launch, &QLocalSocket::disconnected, launch, &QObject::deleteLater);
        if (!ofThisUser(launch->socketDescriptor()) ||
            server_.findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly).size() > kMostLaunchesAtOnce) {
            launch->abort();
            launch->deleteLater();
            continue;
        }
        QTimer::singleShot(kSilentLaunchDroppedAfterMs, launch, [launch] {
            launch->abort();
            launch->deleteLater();
        });
        const auto answer = [this, launch] {
            if (launch->state() != QLocalSocket::ConnectedState) return;
            if (!launch->canReadLine() && launch->bytesAvailable() < kLongestRequest) return;
            const bool here = launch->readLine(kLongestRequest).trimmed() == display_;
            launch->write(here ? &kComesForward : &kRunsElsewhere, 1);
            launch->flush();
            launch->disconnectFromServer();
            if (here) onLaterLaunch_();
        };
        QObject::connect(launch, &QLocalSocket::readyRead, launch, answer);
        // The request may be here already.
        answer();
    }
}
