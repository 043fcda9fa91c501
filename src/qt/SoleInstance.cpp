#include "SoleInstance.h"

#include "DisplayName.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/random.h>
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
// How often the running copy checks that later starts can still find it.
constexpr int kReachableCheckedEveryMs = 1000;

// Whether the process at the other end of a local socket runs as this user.
bool ofThisUser(qintptr socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

// For the log, where a lock cannot be taken because of the item at its name.
std::string itemAtTheLock(const LockFailure& failure) {
    switch (failure.inPlace) {
    case LockFailure::InPlace::Nothing:
        return {};
    case LockFailure::InPlace::UsersLock:
        return " (" + failure.lock + ")";
    default:
        return " (what stands at " + failure.lock + " stays)";
    }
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
        launch.write(qgetenv("DISPLAY") + '\n');
        launch.waitForBytesWritten(kStepMs);
    }
    if (launch.bytesAvailable() == 0) launch.waitForReadyRead(kStepMs);
    char answer = 0;
    if (!launch.getChar(&answer)) return Answer::None;
    if (answer == kComesForward) return Answer::ComesForward;
    return answer == kRunsElsewhere ? Answer::RunsElsewhere : Answer::None;
}

// 128 random bits: no one guesses the name, nor makes it first. None when the system gives none: a name
// without them would be the same for every user of the machine.
std::optional<QString> randomPart() {
    std::array<char, 16> bits{};
    for (std::size_t got = 0; got < bits.size();) {
        const ssize_t read = getrandom(bits.data() + got, bits.size() - got, 0);
        if (read < 0 && errno != EINTR) return std::nullopt;
        if (read > 0) got += static_cast<std::size_t>(read);
    }
    return QString::fromLatin1(QByteArray(bits.data(), bits.size()).toHex());
}
} // namespace

SoleInstance::Claim SoleInstance::claim(const FolderItem& storeFile, std::function<void()> onLaterLaunch) {
    auto owner = std::make_unique<OwnerLock>(storeFile);
    QLocalSocket launch;
    launch.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const OwnerLock::Taken taken = owner->Take();
        if (taken == OwnerLock::Taken::Owned)
            return {.outcome = Outcome::Running,
                    .instance = std::make_unique<SoleInstance>(
                        std::move(owner), QString::fromStdString(storeFile.Name()), std::move(onLaterLaunch))};
        if (taken == OwnerLock::Taken::Unavailable) {
            const LockFailure failure = owner->unavailable();
            std::fprintf(stderr, "%s: its lock cannot be taken in %s: %s%s\n", storeFile.path().c_str(),
                         failure.folder.c_str(), failure.cause.message().c_str(), itemAtTheLock(failure).c_str());
            return {.outcome = Outcome::CannotOwn, .cannotOwn = failure};
        }
        // Held: the owner has left where it listens, unless it has only just started.
        const QString address = QString::fromStdString(owner->Recorded());
        switch (address.isEmpty() ? Answer::None : ask(launch, address)) {
        case Answer::ComesForward:
            return {.outcome = Outcome::HandedOver};
        case Answer::RunsElsewhere:
            std::fprintf(stderr, "%s: the copy that owns it runs on another display\n", storeFile.path().c_str());
            return {.outcome = Outcome::OwnedOnAnotherDisplay};
        case Answer::None:
            break;
        }
        if (waited.elapsed() >= kOwnerAnswersOrGoesWithinMs) {
            if (address.isEmpty()) {
                std::fprintf(stderr, "%s: the copy that holds it left no address to reach it at\n",
                             storeFile.path().c_str());
                return {.outcome = Outcome::OwnerOutOfReach};
            }
            std::fprintf(stderr, "%s: the copy that holds it does not answer\n", storeFile.path().c_str());
            return {.outcome = Outcome::OwnerSilent};
        }
        // Connected, the step has waited for an answer already.
        if (launch.state() != QLocalSocket::ConnectedState) QThread::msleep(kStepMs);
    }
}

SoleInstance::SoleInstance(std::unique_ptr<OwnerLock> owner, QString name, std::function<void()> onLaterLaunch)
    : owner_(std::move(owner)), name_(std::move(name)), onLaterLaunch_(std::move(onLaterLaunch)),
      display_(qgetenv("DISPLAY").toStdString()) {
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    listen();
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { takeLaunches(); });
    folder_->addPath(QFile::decodeName(owner_->folder().c_str()));
    QObject::connect(folder_.get(), &QFileSystemWatcher::directoryChanged, &server_,
                     [this] { keepReachable(); });
    QObject::connect(&check_, &QTimer::timeout, &server_, [this] { keepReachable(); });
    check_.start(kReachableCheckedEveryMs);
}

SoleInstance::~SoleInstance() {
    if (ownsStore_) owner_->Discard();
}

void SoleInstance::listen() {
    const std::optional<QString> random = randomPart();
    const QString address = name_ + QLatin1Char('-') + random.value_or(QString());
    const QString failure = !random                    ? QStringLiteral("the system gives no random bits")
                            : !server_.listen(address) ? server_.errorString()
                                                       : QString();
    // Tried again every second: told once for each cause.
    if (!failure.isEmpty() && failure != listenFailure_)
        std::fprintf(stderr, "%s: %s; later starts cannot reach this copy yet\n", qPrintable(address),
                     qPrintable(failure));
    listenFailure_ = failure;
    if (!failure.isEmpty()) return;
    owner_->Record(address.toStdString());
    tellWhetherReachable();
}

OwnerLock::Taken SoleInstance::ownStoreNow() {
    if (!ownsStore_) return OwnerLock::Taken::HeldElsewhere;
    const OwnerLock::Taken kept = owner_->KeepHeld();
    if (kept == OwnerLock::Taken::HeldElsewhere) {
        ownsStore_ = false;
        std::fprintf(stderr, "%s: another copy took the store while its lock was deleted; this one writes it "
                     "no more\n", owner_->folder().c_str());
    } else if (kept == OwnerLock::Taken::Owned) {
        tellWhetherReachable();
    }
    return kept;
}

void SoleInstance::windDown() {
    check_.stop();
    // The watch's descriptor goes only with the watcher.
    folder_.reset();
    server_.close();
}

void SoleInstance::keepReachable() {
    if (!ownsStore_) return;
    if (!server_.isListening()) listen();
    ownStoreNow();
    // A folder made again is watched anew.
    const QString folder = QFile::decodeName(owner_->folder().c_str());
    if (!folder_->directories().contains(folder)) folder_->addPath(folder);
}

void SoleInstance::tellWhetherReachable() {
    if (owner_->recorded() == reachable_) return;
    reachable_ = owner_->recorded();
    if (reachable_)
        std::fprintf(stderr, "%s: where this copy listens is in its lock again\n", owner_->folder().c_str());
    else
        std::fprintf(stderr, "%s: where this copy listens cannot be left in its lock: %s; later starts cannot "
                     "reach it until it is\n", owner_->folder().c_str(), owner_->failure().message().c_str());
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
            const bool here =
                sameXServer(launch->readLine(kLongestRequest).trimmed().toStdString(), display_);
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
