/*
 * Tests the Qt platform's services against a real X server: message dialogs, the colour picker,
 * the clipboard, live reads of keys and pointer, quit signals, activation, and the menu bar. A
 * dialog is answered by a whenModalDialog call armed before the blocking call. Keys, buttons and
 * the pointer go through xsession to the X server, so Qt receives them as it would from a user.
 * RecordingAppleEvents logs each event, noting whether the session was ending. sampleMenuBar
 * builds one static bar that the menu tests share.
 */
#include "QtSession.h"
#include "RecordingApp.h"
#include "SampleWindows.h"
#include "XSession.h"
#include "framework/Application.h"
#include "framework/MessageDialog.h"
#include "framework/System.h"
#include "qt/WindowWidget.h"

#include <QClipboard>
#include <QColorDialog>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <csignal>

namespace {

class RecordingAppleEvents : public RecordingApp {
  public:
    bool Event_HandleAppleEvent(const AppleEvent&, const std::string& eventClass,
                                const std::string& id) override {
        // A quit sent while the session is ending is logged as "aevt quit from the session".
        log.push_back(eventClass + " " + id + (sessionEnding() ? " from the session" : ""));
        // Every event is reported as handled.
        return true;
    }
};

// Returns the first button whose text matches exactly, or null when no button matches or the match
// is not a QPushButton.
QPushButton* buttonCaptioned(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* b : box.buttons())
        if (b->text() == caption) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

class QtServices : public QtTest {};

// One dialog setup, the caption to press, and what should follow. expectedDefault is the caption
// of the box's default button, and expectedButton names the member that ShowModal should return.
struct DialogCase {
    bool cancelVisible;
    bool alternateVisible;
    bool cancelIsDefault;
    QString press;
    QString expectedDefault;
    const char* expectedButton;
};

TEST_F(QtServices, MessageDialogsAnswerWithTheButtonThatWasPressed) {
    // For example, the third case makes Cancel the default and presses "Annuler", so it expects
    // "Annuler" as the default and the cancel button back.
    const DialogCase cases[] = {
        {true, false, false, "Remplacer", "Remplacer", "action"},
        {true, false, false, "Annuler", "Remplacer", "cancel"},
        {true, false, true, "Annuler", "Annuler", "cancel"},
        {true, true, false, "Ne pas enregistrer", "Remplacer", "alternate"},
        {false, false, false, "Remplacer", "Remplacer", "action"},
    };
    for (const auto& c : cases) {
        MessageDialog dialog;
        dialog.Message = "Le plateau n'est pas vide.\rRemplacer  son texte ?";
        dialog.Explanation = "Son texte sera perdu.";
        dialog.Icon = DialogIcon::Caution;
        dialog.ActionButton.Caption = "Remplacer";
        // The values are the caption, whether the button is shown, and whether it is the default,
        // in the order the cases fill them.
        dialog.CancelButton = {"Annuler", c.cancelVisible, c.cancelIsDefault};
        dialog.AlternateActionButton = {"Ne pas enregistrer", c.alternateVisible, false};
        QStringList shown;
        // This is armed before ShowModal, which blocks; the lambda runs inside the dialog's own
        // loop.
        whenModalDialog([&](QWidget& w) {
            auto& box = static_cast<QMessageBox&>(w);
            for (QAbstractButton* b : box.buttons())
                shown << b->text();
            // Four entries follow the button captions: the text, the informative text, the default
            // button's caption, and the icon.
            shown << box.text() << box.informativeText() << box.defaultButton()->text();
            shown << (box.icon() == QMessageBox::Warning ? "warning" : "other icon");
            buttonCaptioned(box, c.press)->click();
        });
        const MessageDialogButton* pressed = dialog.ShowModal();
        // Any button other than cancel or alternate counts as the action.
        const char* which = pressed == &dialog.CancelButton            ? "cancel"
                            : pressed == &dialog.AlternateActionButton ? "alternate"
                                                                       : "action";
        EXPECT_STREQ(which, c.expectedButton) << c.press.toStdString();
        // With both optional buttons shown, this is 3 captions plus 4 entries, so 7.
        EXPECT_EQ(shown.size(), 1 + c.cancelVisible + c.alternateVisible + 4);
        // The message's "\r" is shown as "\n".
        EXPECT_TRUE(shown.contains("Le plateau n'est pas vide.\nRemplacer  son texte ?"));
        EXPECT_TRUE(shown.contains("Son texte sera perdu."));
        // The second-to-last entry is the default button's caption.
        EXPECT_EQ(shown.at(shown.size() - 2), c.expectedDefault) << "the default button";
        // A Caution icon is shown as Qt's Warning icon.
        EXPECT_EQ(shown.back(), "warning");
    }
}

TEST_F(QtServices, TheColourPickerReturnsTheChosenColourOrNothing) {
    Color colour(10, 20, 30);
    QString title;
    whenModalDialog([&](QWidget& w) {
        auto& picker = static_cast<QColorDialog&>(w);
        title = picker.windowTitle();
        // The picker opens on the colour that was passed in.
        EXPECT_EQ(picker.currentColor(), QColor(10, 20, 30));
        picker.setCurrentColor(QColor(200, 100, 50));
        picker.accept();
    });
    // Accepting returns true and writes the picked colour back.
    EXPECT_TRUE(SelectColor(colour, "Couleur du nom"));
    EXPECT_EQ(colour, Color(200, 100, 50));
    EXPECT_EQ(title, QString::fromUtf8("Sélectionner une couleur")) << "Qt's own title, in French here";

    whenModalDialog([](QWidget& w) { static_cast<QColorDialog&>(w).reject(); });
    // Rejecting returns false and leaves the colour at the earlier pick.
    EXPECT_FALSE(SelectColor(colour, "Couleur"));
    EXPECT_EQ(colour, Color(200, 100, 50));
}

TEST_F(QtServices, TheClipboardGetsLinuxLineBreaks) {
    SetClipboardText("Bonjour,\r\rCordialement");
    // Each "\r" becomes "\n", so the two in a row leave a blank line.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Bonjour,\n\nCordialement");
}

// Read from the X server: true while another application is active too (none of ours is shown). Ctrl is
// the copy key as well, since the window managers take Alt + drag; Alt still counts where it gets through.
TEST_F(QtServices, ModifiersButtonAndPointerAreReadLive) {
    // key is the X key name that is pressed. The three fields of expected are compared as shift,
    // option and command.
    struct Case {
        const char* key;
        KeyState expected;
    };
    const Case cases[] = {
        {"Shift_L", {true, false, false}},
        {"Alt_L", {false, true, false}},
        {"Control_L", {false, true, true}},
    };
    for (const auto& c : cases) {
        xsession::setKey(c.key, true);
        // The state is read while the key is held, and the key is released before any check, so a
        // failed check never leaves it pressed.
        const KeyState held = platform().keys();
        xsession::setKey(c.key, false);
        EXPECT_EQ(held.shift, c.expected.shift) << c.key;
        EXPECT_EQ(held.option, c.expected.option) << c.key;
        EXPECT_EQ(held.command, c.expected.command) << c.key;
        // After release, no modifier may still be reported.
        EXPECT_FALSE(platform().keys().shift || platform().keys().option || platform().keys().command)
            << c.key;
    }
    // The pointer moved to (123, 45) must read back as 123 and 45.
    xsession::movePointer(123, 45);
    xsession::setButton(true);
    EXPECT_TRUE(MouseButtonDown());
    xsession::setButton(false);
    EXPECT_FALSE(MouseButtonDown());
    EXPECT_EQ(SystemMouseX(), 123);
    EXPECT_EQ(SystemMouseY(), 45);
}

// Sent on the session's behalf, unlike the quit command (below).
TEST_F(QtServices, QuitSignalsArriveAsTheSessionsQuitAppleEvent) {
    RecordingAppleEvents app;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // The log is cleared so that each signal must produce exactly one entry.
        app.log.clear();
        std::raise(signal);
        // The suffix shows that sessionEnding() was true while the handler ran, and the next check
        // shows that it is false again afterwards.
        EXPECT_TRUE(waitFor([&] { return app.log == Log{"aevt quit from the session"}; })) << signal;
        EXPECT_FALSE(app.sessionEnding());
    }
}

// A signal may come between any failing call and its look at errno; the handler's own write fails too once
// the requests fill the pipe to the loop.
TEST_F(QtServices, AQuitSignalLeavesErrnoAsItFoundIt) {
    RecordingAppleEvents app;
    // This raises 1 << 17, that is 131072 signals, before one last signal sent with errno set. All
    // 131073 signals must still give a single logged quit.
    for (int unread = 0; unread < 1 << 17; ++unread) std::raise(SIGTERM);
    errno = ENOENT;
    std::raise(SIGTERM);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(waitFor([&] { return app.log == Log{"aevt quit from the session"}; }));
}

// The plate editor's life: it takes the focus, closes (its widget is destroyed), opens again.
TEST_F(QtServices, ActivationFollowsTheFocusAlsoWhenTheFocusedWindowCloses) {
    RecordingAppleEvents app;
    // The log grows by two each round: it expects 1 then 2 entries in round 0, and 3 then 4 in
    // round 1.
    for (int round = 0; round < 2; ++round) {
        SampleEditor& editor = SampleEditor::instance();
        editor.Visible = true;
        WindowWidget& widget = widgetFor(editor);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        ASSERT_TRUE(waitFor([&] { return app.log.size() == 2u * round + 1; })) << round;
        editor.Close();
        // Back in the loop, Qt deletes the widget before the window manager has moved the focus.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(waitFor([&] { return app.log.size() == 2u * round + 2; })) << round;
    }
    EXPECT_EQ(app.log, (Log{"activate", "deactivate", "activate", "deactivate"}));
}

// The program's menu bar; it lives as long as the platform that offers it.
MenuBar& sampleMenuBar() {
    // The bar is static and is built only while it has no children, so every test gets the same
    // bar.
    static MenuBar bar;
    if (bar.children().empty()) {
        MenuItem& edit = bar.Append(std::make_unique<AppleMenuItem>("EditMenu", "Edition"));
        const std::pair<const char*, const char*> editItems[] = {
            {"EditCut", "Couper"}, {"EditCopy", "Copier"}, {"EditPaste", "Coller"}, {"UntitledMenu0", "-"},
            {"EditSelectAll", "Tout Sélectionner"}};
        for (const auto& [name, text] : editItems)
            edit.Append(std::make_unique<MenuItem>(name, text));
        edit.Child("EditCut")->KeyboardShortcut = "Cmd+X";
        edit.Child("EditCopy")->KeyboardShortcut = "Cmd+C";
        edit.Child("EditPaste")->KeyboardShortcut = "Cmd+V";
        edit.Child("EditSelectAll")->KeyboardShortcut = "Cmd+A";
        MenuItem& help = bar.Append(std::make_unique<MenuItem>("HelpMenu", "Aide"));
        // Qt reads "&" in action text as a mnemonic, so this item's action text is "Aide &&
        // astuces", and that is the text searched for below.
        help.Append(std::make_unique<MenuItem>("MenuAideA", "Aide & astuces")).KeyboardShortcut = "Cmd+?";
        help.Append(std::make_unique<MenuItem>("UntitledSeparator", "-"));
        help.Append(std::make_unique<AppleMenuItem>("MenuAPropos", "A propos de Quillobanks"));
    }
    return bar;
}

// Returns the first action whose raw text matches exactly, or null when none does.
QAction* actionCalled(QWidget& widget, const QString& text) {
    for (QAction* action : widget.actions())
        if (action->text() == text) return action;
    return nullptr;
}

TEST_F(QtServices, EveryWindowOffersTheMenuBarAndItsShortcuts) {
    RecordingAppleEvents app;
    // The bar is set before start, so the windows that start shows receive it.
    app.MenuBar = &sampleMenuBar();
    app.AddMenuHandler("MenuAideA", [&](int) {
        app.log.push_back("help");
        return true;
    });
    app.AddMenuHandler("MenuAPropos", [&](int) {
        app.log.push_back("about");
        return true;
    });
    app.start([] { SampleEditor::instance().Visible = true; });
    WindowWidget& widget = widgetFor(SampleEditor::instance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.activateWindow();
    ASSERT_TRUE(waitFor([&] { return widget.isActiveWindow(); }));
    // The log is cleared so the activation entries do not count.
    app.log.clear();

    QAction* help = actionCalled(widget, "Aide && astuces");
    ASSERT_NE(help, nullptr);
    // The bar's Cmd+? becomes Ctrl+? in Qt.
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Question));
    help->trigger();
    ASSERT_NE(actionCalled(widget, "A propos de Quillobanks"), nullptr);
    actionCalled(widget, "A propos de Quillobanks")->trigger();
    // Ctrl+Q, with or without Shift, logs "aevt quit" without the session suffix that the signals
    // get.
    QTest::keyClick(&widget, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.log, (Log{"help", "about", "aevt quit", "aevt quit"}));
}

// A right click on the window, then the item reached through the menu's submenus, as a user picks it.
void chooseFromMenu(WindowWidget& widget, const QStringList& path) {
    // The point is 20 in from the right and 10 up from the bottom, away from the fields at the top
    // left. A 300 by 200 editor gives (280, 190) before mapping.
    const QPoint spot = widget.mapToGlobal(QPoint(widget.width() - 20, widget.height() - 10));
    xsession::movePointer(spot.x(), spot.y());
    // Button 3 is pressed and then released on the window.
    xsession::setButton(true, 3);
    xsession::setButton(false, 3);
    ASSERT_TRUE(waitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    for (const QString& text : path) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << text.toStdString();
        QAction* action = actionCalled(*menu, text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        ASSERT_TRUE(action->isEnabled()) << text.toStdString();
        const QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
        xsession::movePointer(at.x(), at.y());
        // A submenu opens when the pointer rests on its item, so the code waits for it; a leaf
        // item is clicked instead.
        if (action->menu()) {
            ASSERT_TRUE(waitFor([&] { return QApplication::activePopupWidget() == action->menu(); }));
        } else {
            xsession::setButton(true);
            xsession::setButton(false);
        }
    }
    // Choosing a leaf closes every popup.
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
}

TEST_F(QtServices, TheEditMenuIsAMenuWhoseCommandsActOnTheFocusedField) {
    RecordingAppleEvents app;
    app.MenuBar = &sampleMenuBar();
    app.AddMenuHandler("EditPaste", [&](int) {
        app.log.push_back("paste declined");
        // Returning false still lets the field paste, as the later check shows.
        return false;
    });
    app.start([] { SampleEditor::instance().Visible = true; });
    SampleEditor& editor = SampleEditor::instance();
    WindowWidget& widget = widgetFor(editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.activateWindow();
    ASSERT_TRUE(waitFor([&] { return widget.isActiveWindow(); }));
    editor.name->Text = "plate";
    editor.name->SetFocus();
    // This waits until a field, and not the window itself, has the focus.
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() && QApplication::focusWidget() != &widget; }));
    app.log.clear();

    // Each "Cmd" shortcut in the bar must appear as Ctrl in Qt.
    const std::pair<QString, QKeySequence> shortcuts[] = {{"Couper", QKeySequence(Qt::CTRL | Qt::Key_X)},
                                                         {"Copier", QKeySequence(Qt::CTRL | Qt::Key_C)},
                                                         {"Coller", QKeySequence(Qt::CTRL | Qt::Key_V)},
                                                         {"Tout Sélectionner", QKeySequence(Qt::CTRL | Qt::Key_A)}};
    for (const auto& [text, shortcut] : shortcuts) {
        ASSERT_NE(actionCalled(widget, text), nullptr) << text.toStdString();
        EXPECT_EQ(actionCalled(widget, text)->shortcut(), shortcut) << text.toStdString();
    }

    chooseFromMenu(widget, {"Edition", "Tout Sélectionner"});
    // After Select All, Cut empties the field and leaves "plate" on the clipboard, and Paste then
    // puts it back.
    chooseFromMenu(widget, {"Edition", "Couper"});
    EXPECT_EQ(editor.name->Text.get(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "plate");
    chooseFromMenu(widget, {"Edition", "Coller"});
    EXPECT_EQ(editor.name->Text.get(), "plate");
    EXPECT_EQ(app.log, Log{"paste declined"});
}

} // namespace
