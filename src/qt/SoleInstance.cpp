#include "SoleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {
// A copy that holds the lock listens a moment later; one that hangs still takes connections.
constexpr int connectAttempts = 10;
constexpr int connectWaitMs = 200;

// ":0.0" and ":0" are the same display; a name fit for a file.
QString displayPart() {
    QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    display.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.:-]")), QStringLiteral("_"));
    return display;
}

bool askToComeForward(const QString& address) {
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(address);
        // The connection is the request: the running copy needs nothing more.
        if (socket.waitForConnected(connectWaitMs)) {
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(connectWaitMs);
    }
    return false;
}
} // namespace

QString SoleInstance::addressFor(const QString& program) {
    QString folder = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::tempPath();
    return QDir(folder).filePath(
        QStringLiteral("%1-%2-%3").arg(program).arg(static_cast<qulonglong>(getuid())).arg(displayPart()));
}

SoleInstance::SoleInstance(const QString& address) : lock_(address + QStringLiteral(".lock")) {
    // Only a lock whose process has ended is stale, however old it is.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
}

std::unique_ptr<SoleInstance> SoleInstance::claim(const QString& address,
                                                  std::function<void()> onLaterLaunch) {
    auto instance = std::make_unique<SoleInstance>(address);
    if (!instance->lock_.tryLock(0)) {
        if (instance->lock_.error() == QLockFile::LockFailedError && askToComeForward(address))
            return nullptr;
        // Better two copies than none.
        std::fprintf(stderr, "%s: cannot reach the running copy; running as another one\n",
                     qPrintable(address));
        return instance;
    }
    // A socket left by a copy that crashed.
    QLocalServer::removeServer(address);
    QLocalServer& server = instance->server_;
    if (!server.listen(address)) {
        std::fprintf(stderr, "%s: %s; later launches will run copies of their own\n", qPrintable(address),
                     qPrintable(server.errorString()));
        return instance;
    }
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, onLaterLaunch] {
        while (QLocalSocket* launch = server.nextPendingConnection()) {
            launch->deleteLater();
            onLaterLaunch();
        }
    });
    return instance;
}
