/*
 * Creates and shows a tray icon whose click or double click calls the given callback; the caller
 * owns the returned icon.
 */
#include "TrayIcon.h"

#include <QSystemTrayIcon>

std::unique_ptr<QSystemTrayIcon> showTrayIcon(const QIcon& icon, const QString& toolTip,
                                              std::function<void()> onClick) {
    // Gives null without making an icon when no tray exists, so a caller must check the pointer.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return nullptr;
    auto tray = std::make_unique<QSystemTrayIcon>(icon);
    tray->setToolTip(toolTip);
    // The icon is the connection's context object, so the connection ends when the returned
    // pointer deletes it.
    QObject::connect(tray.get(), &QSystemTrayIcon::activated, tray.get(),
                     [onClick](QSystemTrayIcon::ActivationReason reason) {
                         // Qt takes a click soon after another for the second of a double click.
                         if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                             onClick();
                     });
    tray->show();
    return tray;
}
