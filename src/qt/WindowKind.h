#pragma once
#include <Qt>

class Window;

// How a framework window appears on the desktop, from its Frame and its buttons.
//  - Global floating (the palette): a tool window above every application's windows that never
//    takes the keyboard focus, so that a click on it leaves the focus where the user was typing.
//  - Sheet: a window without a frame attached to the top of its parent, above it; it takes the focus.
//  - Document: an ordinary window.
Qt::WindowFlags windowFlagsFor(const Window& window);
bool isFloating(const Window& window);
bool isSheet(const Window& window);
// Global floating windows and the sheets attached to them are on every desktop (workspace).
bool floatsOnEveryDesktop(const Window& window);
// The window a sheet is attached to, while it is open.
Window* sheetParentOf(const Window& window);
