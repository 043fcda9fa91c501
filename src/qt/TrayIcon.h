#pragma once
#include <QIcon>
#include <QString>

#include <functional>
#include <memory>

class QSystemTrayIcon;

// The program's icon in the desktop's system tray, where the desktop has one; a click on it calls
// `onClick`. Nothing when there is no tray.
std::unique_ptr<QSystemTrayIcon> showTrayIcon(const QIcon& icon, const QString& toolTip,
                                              std::function<void()> onClick);
