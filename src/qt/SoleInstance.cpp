#include "SoleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>
#include <filesystem>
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

// ":0.0" and ":0" are the same display.
QByteArray displayName() {
    QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    display.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    return display.toUtf8();
}

// The file the store's links lead to, short: a socket's path has little room. Also before the first start
// has made it.
QString storePart(const FolderItem& storeFile) {
    const FolderItem target = storeFile.ThroughLinks().value_or(storeFile);
    std::error_code ec;
    std::filesystem::path file = std::filesystem::weakly_canonical(target.path(), ec);
    if (ec) file = target.path();
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(file.string()), QCryptographicHash::Sha1)
            .toHex()
            .left(12));
}

enum class Answer { None, ComesForward, RunsElsewhere };

// One step of asking the running copy; the request is made once and the connection kept while waiting. A
// copy that went drops it, and the next step asks anew.
Answer ask(QLocalSocket& launch, const QString& address) {
    if (launch.state() != QLocalSocket::ConnectedState && launch.bytesAvailable() == 0) {
        launch.abort();
        launch.connectToServer(address);
        if (!launch.waitForConnected(kStepMs)) return Answer::None;
        launch.write(displayName() + '\n');
        launch.waitForBytesWritten(kStepMs);
    }
    if (launch.bytesAvailable() == 0) launch.waitForReadyRead(kStepMs);
    char answer = 0;
    if (!launch.getChar(&answer)) return Answer::None;
    return answer == kComesForward ? Answer::ComesForward : Answer::RunsElsewhere;
}
} // namespace

QString SoleInstance::addressFor(const QString& program, const FolderItem& storeFile) {
    QString folder = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::tempPath();
    return QDir(folder).filePath(
        QStringLiteral("%1-%2-%3").arg(program).arg(static_cast<qulonglong>(getuid())).arg(storePart(storeFile)));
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
            return {Outcome::HandedOver, nullptr, {}};
        case Answer::RunsElsewhere:
            return {Outcome::OwnedElsewhere, nullptr, {}};
        case Answer::None:
            break;
        }
        // Something listens there and has not answered yet: the owner, busy or stopped.
        const bool listened = launch.state() == QLocalSocket::ConnectedState;
        const OwnerLock::Taken taken = owner->Take();
        if (taken == OwnerLock::Taken::Owned)
            return {Outcome::Running,
                    std::make_unique<SoleInstance>(std::move(owner), address, std::move(onLaterLaunch)), {}};
        if (taken == OwnerLock::Taken::Unavailable && !listened) {
            std::fprintf(stderr, "%s: cannot be locked: %s\n", storeFile.path().c_str(),
                         owner->failure().message().c_str());
            return {Outcome::CannotOwn, nullptr, owner->failure()};
        }
        if (waited.elapsed() >= kOwnerAnswersOrGoesWithinMs) return {Outcome::OwnedElsewhere, nullptr, {}};
        if (!listened) QThread::msleep(kStepMs);
    }
}

SoleInstance::SoleInstance(std::unique_ptr<OwnerLock> owner, const QString& address,
                           std::function<void()> onLaterLaunch)
    : owner_(std::move(owner)), display_(displayName()) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a copy that crashed: the store's owner is the only one to listen here.
    QLocalServer::removeServer(address);
    if (!server_.listen(address)) {
        std::fprintf(stderr, "%s: %s; later starts cannot reach this copy\n", qPrintable(address),
                     qPrintable(server_.errorString()));
        return;
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this, onLaterLaunch] {
        while (QLocalSocket* launch = server_.nextPendingConnection()) {
            const auto answer = [this, launch, onLaterLaunch] {
                if (launch->state() != QLocalSocket::ConnectedState) return;
                if (!launch->canReadLine() && launch->bytesAvailable() < kLongestRequest) return;
                const bool here = launch->readLine(kLongestRequest).trimmed() == display_;
                launch->write(here ? &kComesForward : &kRunsElsewhere, 1);
                launch->flush();
                launch->disconnectFromServer();
                if (here) onLaterLaunch();
            };
            QObject::connect(launch, &QLocalSocket::disconnected, launch, &QObject::deleteLater);
            QObject::connect(launch, &QLocalSocket::readyRead, launch, answer);
            // The request may be here already.
            answer();
        }
    });
}
