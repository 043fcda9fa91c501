#include "QtSession.h"
#include "SampleWindows.h"
#include "framework/Platform.h"
#include "qt/NativeField.h"
#include "qt/WindowWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using Log = std::vector<std::string>;

class NativeFields : public QtTest {
  protected:
    SampleEditor& shownEditor() {
        SampleEditor& editor = SampleEditor::instance();
        editor.Visible = true;
        WindowWidget& widget = widgetFor(editor);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        EXPECT_TRUE(waitFor([&] { return widget.isActiveWindow(); }));
        editor.log.clear();
        return editor;
    }
    static QWidget* fieldOf(const SampleEditor& editor, const TextArea* area) {
        for (NativeField* field : widgetFor(editor).fields())
            if (field->area() == area) return field->widget();
        return nullptr;
    }
    static QLineEdit* nameField(const SampleEditor& editor) {
        return qobject_cast<QLineEdit*>(fieldOf(editor, editor.name));
    }
    static QPlainTextEdit* textField(const SampleEditor& editor) {
        return qobject_cast<QPlainTextEdit*>(fieldOf(editor, editor.text));
    }
};

TEST_F(NativeFields, TheProgramsTextsShowWithoutComingBack) {
    SampleEditor& editor = shownEditor();
    editor.text->Text = "one\rtwo";
    editor.name->Text = "  a  name ";
    EXPECT_EQ(textField(editor)->toPlainText(), "one\ntwo");
    EXPECT_EQ(nameField(editor)->text(), "  a  name ");
    settle(50);
    EXPECT_EQ(editor.log, (Log{"text one\rtwo", "name   a  name "})) << "one TextChange per write";
}

TEST_F(NativeFields, TypingWritesTheModelAndKeyDownSeesEachKeyOnce) {
    SampleEditor& editor = shownEditor();
    editor.text->SetFocus();
    QPlainTextEdit* field = textField(editor);
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
    QTest::keyClicks(field, "ab");
    QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier); // the field has no use for it
    EXPECT_EQ(editor.text->Text.get(), "ab");
    EXPECT_EQ(editor.log, (Log{"key a", "text a", "key b", "text ab", "key w"}));
}

TEST_F(NativeFields, EscapeAndReturnBelongToTheWindowWhateverHasTheFocus) {
    SampleEditor& editor = shownEditor();
    editor.text->SetFocus();
    QPlainTextEdit* field = textField(editor);
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
    QTest::keyClick(field, Qt::Key_Escape);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(editor.log, (Log{"key \x1b", "ok"}));
    EXPECT_EQ(field->toPlainText(), "") << "Return pressed the default button, it typed nothing";
}

TEST_F(NativeFields, AMouseDownThatKeepsThePressKeepsItFromTheField) {
    SampleEditor& editor = shownEditor();
    editor.name->MouseDown = [&](int x, int y) {
        editor.log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        return true;
    };
    editor.ok->SetFocus(); // a painted button: no field has the focus
    ASSERT_FALSE(nameField(editor)->hasFocus());
    QTest::mouseClick(nameField(editor), Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_EQ(editor.log, (Log{"down 5,6"}));
    EXPECT_FALSE(nameField(editor)->hasFocus());

    editor.name->MouseDown = [](int, int) { return false; };
    QTest::mouseClick(nameField(editor), Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_TRUE(nameField(editor)->hasFocus()) << "a press the control lets go of reaches the field";
}

TEST_F(NativeFields, TheStandardEditCommandsActOnTheFocusedField) {
    SampleEditor& editor = shownEditor();
    editor.name->Text = "plate";
    editor.name->SetFocus();
    ASSERT_TRUE(waitFor([&] { return nameField(editor)->hasFocus(); }));
    editor.log.clear();
    platform().standardEditAction("EditSelectAll");
    platform().standardEditAction("EditCut");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "plate");
    EXPECT_EQ(editor.name->Text.get(), "");
    platform().standardEditAction("EditPaste");
    platform().standardEditAction("EditPaste");
    EXPECT_EQ(editor.name->Text.get(), "plateplate");
    EXPECT_EQ(editor.log, (Log{"name ", "name plate", "name plateplate"}));
}

} // namespace
