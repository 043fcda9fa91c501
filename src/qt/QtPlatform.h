#pragma once
#include "framework/FolderItem.h"
#include "framework/LockFailure.h"
#include "framework/Picture.h"
#include "framework/Platform.h"

#include <memory>
#include <string>
#include <system_error>

// The real platform: Qt Widgets on an X11 display. It owns the QApplication, so it is made before
// anything else and destroyed last. A program's main:
//
//     auto qt = makeQtPlatform(argc, argv);
//     installPlatform(qt.get());
//
// argc must outlive the platform. Throws std::runtime_error when no X11 display can be used: a program asks
// xDisplayOpens (NeededDisplay.h) first.
std::unique_ptr<Platform> makeQtPlatform(int& argc, char** argv);

struct DesktopStart {
    enum class Outcome {
        // This process owns the store and runs.
        Run,
        // The copy that owns the store runs on this display and was asked to come forward: end at once.
        HandedOver,
        // The copy that owns the store answered from another display: tell the user and end, touching
        // nothing of the store.
        StoreOwnedOnAnotherDisplay,
        // A copy holds the store but neither answered nor went (it hangs): the same.
        StoreOwnerDoesNotAnswer,
        // A copy holds the store but could not leave where it listens (a full disk): the same.
        StoreOwnerOutOfReach,
        // The store cannot be locked, so nothing makes sure that this process alone would write it: tell the
        // user why (`cannotOwn`), and end, touching nothing.
        StoreCannotBeOwned,
    };
    Outcome outcome;
    LockFailure cannotOwn{};
};

// What a program the user starts from the desktop adds to the platform that `makeQtPlatform` made:
// the name shown in its menus, one running copy per store, which owns `storeFile` for as long as it runs
// (see SoleInstance), and an icon in the system tray where the desktop has one. A later launch and a click
// on the tray icon activate the running copy, as a click on its Dock icon does, and show again the windows
// that the window manager minimised.
DesktopStart settleOnDesktop(Platform& qt, const std::string& name, const std::shared_ptr<Picture>& icon,
                             const FolderItem& storeFile);
