#pragma once
#include <functional>
#include <string>

// The test process's own X server and window manager, and a user's hands on them through XTest.
// The header is free of X11 so that Qt code can include it.
namespace xsession {

// Starts Xvfb and openbox, points DISPLAY at them and waits until openbox manages windows.
// Returns what went wrong, or nothing.
std::string start();
// Uses a server started by another process.
std::string join(const std::string& display);
void stop();

// Screen coordinates.
void movePointer(int x, int y);
// Button 1 is the main button, 3 the one that opens menus.
void setButton(bool down, int button = 1);
// A key by its keysym name ("Shift_L", "Alt_L", "Control_L").
void setKey(const char* name, bool down);

// A window of another application, mapped, managed and activated as a user's click does; 0 when
// that failed.
unsigned long openOtherApplication();
// Whether Ctrl+V was typed into that window within a second.
bool pasteTypedInto(unsigned long window);

// The window manager's _NET_ACTIVE_WINDOW; 0 when none.
unsigned long activeWindow();
// Writes a window (0: none) into a property of the root window, as the window manager writes its
// _NET_ACTIVE_WINDOW, for the windows of this process to be told; returns the property's atom.
unsigned long setRootWindowProperty(const char* name, unsigned long window);
// Activates another application's window as a user's click does; false when that failed.
bool activate(unsigned long window);
// A click of the main button in the middle of a window.
void clickOn(unsigned long window);
// What the window manager's minimise button does to a top-level window.
void minimise(unsigned long window);
// Whether the window manager holds the window minimised (iconic).
bool minimised(unsigned long window);
// Whether the window is mapped and shown.
bool viewable(unsigned long window);
// Resizes a top-level window from outside, as the user's drag of its frame does.
void resizeWindow(unsigned long window, int width, int height);

// Whether the window manager and this process, which owns `window`, have handled everything asked of them
// before now (x11/CaughtUp.h); `wait` lets this process's events run while it waits for a condition.
bool caughtUp(unsigned long window, const std::function<bool(const std::function<bool()>&)>& wait);

// A system tray like a desktop panel's, in the top right corner: it owns the tray selection and
// takes in the icons that ask to be docked. One for the session; a test that starts it again finds no icon
// docked until its own asks. False when it could not become the tray.
bool startSystemTray();
// The icon docked in the tray last, once one asked; 0 until then.
unsigned long dockedTrayIcon();

} // namespace xsession
