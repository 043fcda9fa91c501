// An alert that came unasked while the user types in one of the program's windows: every key goes on into
// the field there, Space and Return included, none answers the alert, the program's other windows take
// nothing, and a click on the alert's button answers it. Keys and clicks come through the X server, as a
// user's do: Qt's modality acts there, not on events sent to a widget.
#include "QtSession.h"
#include "SampleWindows.h"
#include "XSession.h"
#include "framework/System.h"
#include "qt/NativeField.h"
#include "qt/WindowWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

QMessageBox* shownAlert() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) return box;
    return nullptr;
}

// Once an alert is on screen, hands it to `act`, inside the alert's own loop.
void whenAlertShown(std::function<void(QMessageBox& alert)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        QMessageBox* alert = shownAlert();
        if (alert == nullptr || !QTest::qWaitForWindowExposed(alert)) return;
        poll->stop();
        poll->deleteLater();
        act(*alert);
    });
    poll->start(10);
}

void typeKey(const char* name) {
    xsession::setKey(name, true);
    xsession::setKey(name, false);
}

void clickAt(QPoint onScreen) {
    xsession::movePointer(onScreen.x(), onScreen.y());
    xsession::setButton(true);
    xsession::setButton(false);
}

class UnaskedAlertOnQt : public QtTest {
  protected:
    // The editor in front, clear of the alert in the middle of the screen, its text field with the keyboard.
    static SampleEditor& typingInTheEditor() {
        SampleEditor& editor = SampleEditor::instance();
        editor.Left = 20;
        editor.Top = 20;
        editor.Visible = true;
        WindowWidget& widget = widgetFor(editor);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        editor.text->SetFocus();
        EXPECT_TRUE(waitFor([&] { return widget.isActiveWindow() && textField(editor)->hasFocus(); }));
        return editor;
    }

    static QWidget* textField(const SampleEditor& editor) {
        for (NativeField* field : widgetFor(editor).fields())
            if (field->area() == editor.text) return field->widget();
        return nullptr;
    }
};

TEST_F(UnaskedAlertOnQt, KeysGoOnIntoTheFieldAndTheOtherWindowsWaitForTheClickThatAnswersIt) {
    SamplePalette& palette = shownSamplePalette();
    SampleEditor& editor = typingInTheEditor();
    const QPoint plateBody =
        widgetFor(palette).mapToGlobal(QPoint(palette.body->Left + 20, palette.body->Top + 10));

    bool allTyped = false, paletteClicked = false, shownUntilTheClick = false, answered = false;
    whenAlertShown([&](QMessageBox& alert) {
        const QPointer<QMessageBox> shown(&alert);
        // Return is the editor's: its default button takes it.
        for (const char* key : {"a", "space", "b", "Return", "c"})
            typeKey(key);
        allTyped = waitFor([&] { return editor.text->Text.get() == "a bc"; });
        // A key typed after the click comes after it: once it is in, the click was handled.
        clickAt(plateBody);
        typeKey("d");
        paletteClicked = waitFor([&] { return editor.text->Text.get() == "a bcd"; });
        widgetFor(palette).windowHandle()->close(); // as the window manager's close box asks
        shownUntilTheClick = shown && shown->isVisible();
        if (!shownUntilTheClick) return;
        QAbstractButton* ok = shown->buttons().value(0);
        clickAt(ok->mapToGlobal(ok->rect().center()));
        answered = waitFor([&] { return !shown || !shown->isVisible(); });
        if (!answered) shown->done(0);
    });
    editor.log.clear();
    MsgBox("La sauvegarde a \xC3\xA9"
           "chou\xC3\xA9"
           "e.",
           AlertCause::Unasked);

    EXPECT_TRUE(allTyped) << "the field holds \"" << editor.text->Text.get() << "\"";
    EXPECT_EQ(std::ranges::count(editor.log, "ok"), 1) << "Return did not reach the editor";
    EXPECT_TRUE(paletteClicked) << "no key after the click on the palette";
    EXPECT_TRUE(shownUntilTheClick) << "a key typed into the field answered the alert";
    EXPECT_EQ(palette.log, std::vector<std::string>{}) << "the palette took input while the alert was up";
    EXPECT_TRUE(widgetFor(palette).isVisible()) << "the palette closed";
    EXPECT_TRUE(answered) << "the click on its button left it up";
}

} // namespace
