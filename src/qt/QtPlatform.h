#pragma once
#include "framework/Platform.h"

#include <memory>

// The real platform: Qt Widgets on an X11 display. It owns the QApplication, so it is made before
// anything else and destroyed last. A program's main:
//
//     auto qt = makeQtPlatform(argc, argv);
//     installPlatform(qt.get());
//
// argc must outlive the platform. Throws std::runtime_error when no X11 display can be used.
std::unique_ptr<Platform> makeQtPlatform(int& argc, char** argv);
