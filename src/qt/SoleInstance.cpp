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
// The running copy's answer to a later start: the kernel takes a connection even for a stopped process,
// so only this byte tells that the copy is alive and comes forward.
constexpr char kAnswer = '!';
// How long a later start waits for the owner to answer or to go before it tells the user.
constexpr qint64 kOwnerAnswersOrGoesWithinMs = 6000;
constexpr int kStepMs = 100;

// ":0.0" and ":0" are the same display; a name fit for a file.
QString displayPart() {
    QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    display.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.:-]")), QStringLiteral("_"));
    return display;
}

// The store's folder, short: a socket's path has little room. A folder reached by a link is the same one,
// also before the first start has made it.
QString storePart(const FolderItem& ownerFile) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::weakly_canonical(ownerFile.path().parent_path(), ec);
    if (ec) folder = ownerFile.path().parent_path();
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(folder.string()), QCryptographicHash::Sha1)
            .toHex()
            .left(12));
}

// One step of asking the running copy to come forward; true once it has answered. The request is the
// connection, made once and kept while waiting; a copy that went drops it, and the next step asks anew.
bool answered(QLocalSocket& launch, const QString& address) {
    if (launch.state() != QLocalSocket::ConnectedState) {
        launch.abort();
        launch.connectToServer(address);
        if (!launch.waitForConnected(kStepMs)) {
            QThread::msleep(kStepMs);
            return false;
        }
    }
    launch.waitForReadyRead(kStepMs);
    return launch.bytesAvailable() > 0;
}
} // namespace

QString SoleInstance::addressFor(const QString& program, const FolderItem& ownerFile) {
    QString folder = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("%1-%2-%3-%4")
                                     .arg(program)
                                     .arg(static_cast<qulonglong>(getuid()))
                                     .arg(displayPart(), storePart(ownerFile)));
}

SoleInstance::Claim SoleInstance::claim(const FolderItem& ownerFile, const QString& address,
                                        std::function<void()> onLaterLaunch) {
    auto owner = std::make_unique<OwnerLock>(ownerFile);
    QLocalSocket launch;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const OwnerLock::Taken taken = owner->Take();
        if (taken == OwnerLock::Taken::Unavailable)
            std::fprintf(stderr, "%s: cannot be locked; running without owning the store\n",
                         ownerFile.path().c_str());
        if (taken != OwnerLock::Taken::HeldElsewhere)
            return {Outcome::Running,
                    std::make_unique<SoleInstance>(std::move(owner), address, std::move(onLaterLaunch))};
        if (answered(launch, address)) return {Outcome::HandedOver, nullptr};
        if (waited.elapsed() >= kOwnerAnswersOrGoesWithinMs) return {Outcome::OwnedElsewhere, nullptr};
    }
}

SoleInstance::SoleInstance(std::unique_ptr<OwnerLock> owner, const QString& address,
                           std::function<void()> onLaterLaunch)
    : owner_(std::move(owner)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a copy that crashed: the store's owner is the only one to listen here.
    QLocalServer::removeServer(address);
    if (!server_.listen(address)) {
        std::fprintf(stderr, "%s: %s; later starts cannot bring this copy forward\n", qPrintable(address),
                     qPrintable(server_.errorString()));
        return;
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this, onLaterLaunch] {
        while (QLocalSocket* launch = server_.nextPendingConnection()) {
            launch->write(&kAnswer, 1);
            launch->flush();
            launch->disconnectFromServer();
            launch->deleteLater();
            onLaterLaunch();
        }
    });
}
