#pragma once
#include <QKeySequence>
#include <QList>

#include <string>

class MenuBar;
class QAction;
class QMenu;
class QWidget;

// The application's menu bar as a Qt menu, one per window (the palette is a tool window and has no
// menu bar of its own: every window offers the menu on a right click, and its commands' shortcuts
// work while the window has the focus).
struct WindowMenu {
    QMenu* menu = nullptr;    // owned by the window's widget
    QList<QAction*> commands; // every item that can be chosen, for their shortcuts
};

// The first submenu is named after the program and holds the commands the platform places with the
// application's own (About; a menu of that class stays a menu of its own), then Quit (Ctrl+Q, Shift+Ctrl+Q too), which sends the quit
// Apple event; the program's menus follow. A chosen item goes to Application::menuChosen.
WindowMenu buildWindowMenu(const MenuBar& bar, QWidget& owner);

// "Cmd+X" to Ctrl+X: Cmd is the command key, Ctrl on Linux; Option is Alt; the Mac's Control is Meta.
QKeySequence shortcutFor(const std::string& notation);
