#pragma once
#include "framework/Picture.h"
#include "framework/Platform.h"

#include <memory>
#include <string>

// The real platform: Qt Widgets on an X11 display. It owns the QApplication, so it is made before
// anything else and destroyed last. A program's main:
//
//     auto qt = makeQtPlatform(argc, argv);
//     installPlatform(qt.get());
//
// argc must outlive the platform. Throws std::runtime_error when no X11 display can be used.
std::unique_ptr<Platform> makeQtPlatform(int& argc, char** argv);

// What a program the user starts from the desktop adds to the platform that `makeQtPlatform` made:
// the name shown in its menus, one running copy per user and display, and an icon in the system tray
// where the desktop has one. A later launch and a click on the tray icon activate the running copy,
// as a click on its Dock icon does. False when another copy runs already: it was asked to come
// forward, and this process should end at once.
bool settleOnDesktop(Platform& qt, const std::string& name, const std::shared_ptr<Picture>& icon);
