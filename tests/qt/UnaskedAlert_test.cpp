// An alert that came unasked while the user types in one of the program's windows: nothing waits for its
// answer, so the program's timers go on while it is up; every key goes on into the field there, Space and
// Return included, none answers the alert, and the alert stays until a click on its own button. Keys and
// clicks come through the X server, as a user's do: Qt's modality acts there, not on events sent to a widget.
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

#include <algorithm>
#include <vector>

namespace {

std::vector<QPointer<QMessageBox>> shownAlerts() {
    std::vector<QPointer<QMessageBox>> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) shown.emplace_back(box);
    return shown;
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

// Answers it through a click on its button, as the user does; false when it is still up after the click. The
// server must have shown and stacked what was asked before, or the click lands elsewhere: this process and
// the window manager catch up first, as seen through one of this process's windows.
bool clickItsButton(const QPointer<QMessageBox>& alert) {
    if (!alert || !QTest::qWaitForWindowExposed(alert) ||
        !caughtUp(widgetFor(SampleEditor::instance()).winId()))
        return false;
    QAbstractButton* ok = alert->buttons().value(0);
    clickAt(ok->mapToGlobal(ok->rect().center()));
    return waitFor([&] { return !alert || !alert->isVisible(); });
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

TEST_F(UnaskedAlertOnQt, NothingWaitsForItsAnswerAndKeysGoOnIntoTheFieldUntilAClickOnItsButton) {
    SamplePalette& palette = shownSamplePalette();
    SampleEditor& editor = typingInTheEditor();
    const QPoint plateBody =
        widgetFor(palette).mapToGlobal(QPoint(palette.body->Left + 20, palette.body->Top + 10));
    // An alert that held the call until its answer is answered after a while, for the test to end.
    QTimer lateAnswer;
    lateAnswer.setSingleShot(true);
    QObject::connect(&lateAnswer, &QTimer::timeout, [] {
        for (const QPointer<QMessageBox>& alert : shownAlerts())
            alert->done(0);
    });
    lateAnswer.start(3000);
    palette.timer->Arm(Timer::ModeSingle, 100);
    editor.log.clear();

    MsgBox("La sauvegarde a \xC3\xA9"
           "chou\xC3\xA9"
           "e.",
           AlertCause::Unasked);
    const std::vector<QPointer<QMessageBox>> first = shownAlerts();
    ASSERT_EQ(first.size(), 1u) << "the call came back once the alert was answered";
    lateAnswer.stop();
    EXPECT_TRUE(waitFor([&] { return std::ranges::count(palette.log, "timer") == 1; }))
        << "the program's timer waited for the answer";

    // Return is the editor's: its default button takes it.
    for (const char* key : {"a", "space", "b", "Return", "c"})
        typeKey(key);
    EXPECT_TRUE(waitFor([&] { return editor.text->Text.get() == "a bc"; }))
        << "the field holds \"" << editor.text->Text.get() << "\"";
    EXPECT_EQ(std::ranges::count(editor.log, "ok"), 1) << "Return did not reach the editor";
    clickAt(plateBody);
    EXPECT_TRUE(waitFor([&] { return std::ranges::count(palette.log, "body down 20,10") == 1; }))
        << "the palette took no click";

    // Another one comes while the first is up, in front of it: each stays until its own button is clicked.
    MsgBox("Le syst\xC3\xA8me n'a pas pu ouvrir :", AlertCause::Unasked);
    const std::vector<QPointer<QMessageBox>> both = shownAlerts();
    ASSERT_EQ(both.size(), 2u);
    const QPointer<QMessageBox> second = both[0] == first[0] ? both[1] : both[0];
    EXPECT_TRUE(first[0] && first[0]->isVisible()) << "a key typed into the field answered the alert";
    EXPECT_TRUE(clickItsButton(second)) << "the click on its button left it up";
    EXPECT_TRUE(first[0] && first[0]->isVisible()) << "the click answered both";
    EXPECT_TRUE(clickItsButton(first[0]));
}

// Help clicked again and again with nothing to open it: one alert for the cause while it is up, and once it
// is answered the next click tells it again.
TEST_F(UnaskedAlertOnQt, TheSameTextWhileItIsUpAddsNoAlert) {
    shownSamplePalette();
    typingInTheEditor();
    const char* cannotOpen = "Le syst\xC3\xA8me n'a pas pu ouvrir :\r/usr/share/doc/aide.html";
    for (int click = 0; click < 5; ++click)
        MsgBox(cannotOpen, AlertCause::Unasked);
    const std::vector<QPointer<QMessageBox>> shown = shownAlerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(clickItsButton(shown[0]));

    MsgBox(cannotOpen, AlertCause::Unasked);
    const std::vector<QPointer<QMessageBox>> again = shownAlerts();
    ASSERT_EQ(again.size(), 1u) << "the answered alert was not told again";
    EXPECT_TRUE(clickItsButton(again[0]));
}

} // namespace
