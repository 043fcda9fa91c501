#pragma once
#include <Qt>

class Window;

// How a framework window appears on the desktop, from its Frame and its buttons.
//  - Global floating (the palette): a tool window above every application's windows that never
//    takes the keyboard focus, so that a click on it leaves the focus where the user was typing; it has
//    no minimise button.
//  - Sheet: a window without a frame attached to the top of its parent, above it; it takes the focus.
//  - Document: an ordinary window.
Qt::WindowFlags windowFlagsFor(const Window& window);
bool isFloating(const Window& window);
bool isSheet(const Window& window);
// A program with a global floating window open keeps every window of its own, dialogs included, on every
// desktop (workspace): wherever the user goes, the palette is there and what it opened is beside it.
bool onEveryDesktop(const Window& window);
bool programOnEveryDesktop();
// The window a sheet is attached to, while it is open.
Window* sheetParentOf(const Window& window);
