/*
 * Builds a Qt menu for a window from the framework's menu bar, and maps Mac-style shortcut
 * notation to Qt key sequences. buildWindowMenu first gathers the application leaf items found
 * anywhere in the tree into a submenu named after the program, adds Quit, then mirrors the rest of
 * the tree with addItems. A chosen action hands its item to Application::menuChosen through
 * deliver, while Quit sends the quit Apple event instead. Every action is also kept in commands
 * for its shortcuts.
 */
#include "MenuBridge.h"

#include "Delivery.h"
#include "framework/Application.h"
#include "framework/Localization.h"
#include "framework/MenuBar.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QStringList>

namespace {
QString menuText(const std::string& text) {
    // A single '&' would mark a mnemonic.
    return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void choose(const MenuItem& item) {
    // The item is referred to, not copied, so it must still exist when the delivered call runs;
    // the current application is looked up at that moment, and nothing happens if there is none.
    deliver([&] {
        if (Application* app = Application::current()) app->menuChosen(item);
    });
}

void requestQuit() {
    deliver([] {
        if (Application* app = Application::current()) app->appleEvent("aevt", "quit");
    });
}

// An application item is a command of the application's menu unless it is a menu itself.
bool inApplicationMenu(const MenuItem& item) {
    return item.kind() == MenuItem::Kind::Application && item.children().empty();
}

void addItems(QMenu& menu, const MenuItem& parent, WindowMenu& built) {
    for (const auto& child : parent.children()) {
        const MenuItem& item = *child;
        // Application leaves already sit in the program's submenu, so they are skipped here; an
        // application item that has children is still built as an ordinary submenu.
        if (inApplicationMenu(item)) continue;
        if (item.separator()) {
            menu.addSeparator();
        } else if (!item.children().empty()) {
            // A submenu recurses into its own items, so the nesting follows the model's tree.
            addItems(*menu.addMenu(menuText(item.Text)), item, built);
        } else {
            QAction* action = menu.addAction(menuText(item.Text), [&item] { choose(item); });
            action->setShortcut(shortcutFor(item.KeyboardShortcut));
            built.commands.append(action);
        }
    }
}

void addApplicationItems(QMenu& menu, const MenuItem& parent, WindowMenu& built) {
    for (const auto& child : parent.children()) {
        const MenuItem& item = *child;
        if (inApplicationMenu(item)) {
            QAction* action = menu.addAction(menuText(item.Text), [&item] { choose(item); });
            action->setShortcut(shortcutFor(item.KeyboardShortcut));
            built.commands.append(action);
        }
        // The recursion enters every item, not only menus, so application leaves nested at any
        // depth are collected.
        addApplicationItems(menu, item, built);
    }
}
} // namespace

QKeySequence shortcutFor(const std::string& notation) {
    QStringList parts;
    // Empty parts from a doubled or trailing '+' are dropped and each word is trimmed; for
    // example, "Cmd+Shift+S" becomes "Ctrl+Shift+S" and "Control+Opt+X" becomes "Meta+Alt+X".
    for (const QString& part : QString::fromStdString(notation).split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        const QString word = part.trimmed();
        if (word.compare(QLatin1String("Cmd"), Qt::CaseInsensitive) == 0 ||
            word.compare(QLatin1String("Command"), Qt::CaseInsensitive) == 0)
            parts << QStringLiteral("Ctrl");
        else if (word.compare(QLatin1String("Option"), Qt::CaseInsensitive) == 0 ||
                 word.compare(QLatin1String("Opt"), Qt::CaseInsensitive) == 0)
            parts << QStringLiteral("Alt");
        else if (word.compare(QLatin1String("Ctrl"), Qt::CaseInsensitive) == 0 ||
                 word.compare(QLatin1String("Control"), Qt::CaseInsensitive) == 0)
            parts << QStringLiteral("Meta");
        else
            parts << word;
    }
    // PortableText reads the English key names, so the result does not depend on the user's
    // language.
    return QKeySequence::fromString(parts.join(QLatin1Char('+')), QKeySequence::PortableText);
}

WindowMenu buildWindowMenu(const MenuBar& bar, QWidget& owner) {
    WindowMenu built;
    // Parented to the owner widget, which deletes it along with itself.
    built.menu = new QMenu(&owner);
    QMenu* application = built.menu->addMenu(QGuiApplication::applicationDisplayName());
    addApplicationItems(*application, bar, built);
    application->addSeparator();
    QAction* quit = application->addAction(
        QString::fromStdString(GetLocalizedString("Platform.LMQuitter", "Quitter", "")),
        [] { requestQuit(); });
    // With Shift too: the program reads the live modifiers when the quit request arrives.
    quit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q)});
    built.commands.append(quit);
    // The program's menus follow the application submenu, in the order of the bar's children.
    addItems(*built.menu, bar, built);
    return built;
}
