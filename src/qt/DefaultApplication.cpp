#include "DefaultApplication.h"

#include "Delivery.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

void openWithDefaultApplication(const QString& target, std::function<void()> failed) {
    auto* opener = new QProcess(qApp);
    // Never from inside the handler that asked: QProcess may report a failed start at once.
    const auto fail = [failed = std::move(failed)] {
        if (failed) QTimer::singleShot(0, qApp, [failed] { deliver(failed); });
    };
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, fail](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         // An opener ended from outside (the program quitting) says nothing about the target.
                         if (status == QProcess::NormalExit && code != 0) fail();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, fail](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        opener->deleteLater();
        fail();
    });
    // What the opener says goes where the program's own messages go.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start(QStringLiteral("xdg-open"), {target});
}
