/*
 * Drives the sample editor's two text areas through the native Qt widgets that stand for them, the
 * name through a QLineEdit and the text through a QPlainTextEdit, each found by matching a
 * NativeField's area() to the control. Each test first shows and activates the editor. It then
 * acts as the user, with QTest keys and clicks, the clipboard or input method events, or as the
 * program, by writing Text or calling the standard edit actions. It checks the model's Text, the
 * editor's event log, focus, cursor and wrapping, pixels grabbed from the X server, and processor
 * time for 128 KiB texts.
 */
#include "ProcessorTime.h"
#include "QtSession.h"
#include "SampleWindows.h"
#include "framework/Platform.h"
#include "qt/NativeField.h"
#include "qt/WindowWidget.h"

#include <QClipboard>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <cstdlib>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Fixture whose helpers give each test the shown, active editor and the native widget behind one
// of its text areas.
class NativeFields : public QtTest {
  protected:
    // Shows the editor and waits until its widget is exposed and active. It then clears the log,
    // so that nothing written while showing is counted in a test's expected log. EXPECT is used
    // rather than ASSERT because gtest's ASSERT macros only work in functions returning void.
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
        // Searches the window widget's native fields for the one whose area is this control; the
        // result is nullptr when none matches.
        for (NativeField* field : widgetFor(editor).fields())
            if (field->area() == area) return field->widget();
        return nullptr;
    }
    static QLineEdit* nameField(const SampleEditor& editor) {
        // qobject_cast yields nullptr when the widget found is of another class.
        return qobject_cast<QLineEdit*>(fieldOf(editor, editor.name));
    }
    static QPlainTextEdit* textField(const SampleEditor& editor) {
        return qobject_cast<QPlainTextEdit*>(fieldOf(editor, editor.text));
    }
};

// A program's write shows in the field at once and logs exactly one TextChange; the field
// reporting the new text back would add a second entry.
TEST_F(NativeFields, TheProgramsTextsShowWithoutComingBack) {
    SampleEditor& editor = shownEditor();
    // The model's \r line separator shows as \n in the QPlainTextEdit.
    editor.text->Text = "one\rtwo";
    editor.name->Text = "  a  name ";
    EXPECT_EQ(textField(editor)->toPlainText(), "one\ntwo");
    EXPECT_EQ(nameField(editor)->text(), "  a  name ");
    // Lets any queued echo of the two writes arrive before the log is compared.
    settle(50);
    EXPECT_EQ(editor.log, (Log{"text one\rtwo", "name   a  name "})) << "one TextChange per write";
}

TEST_F(NativeFields, TypingWritesTheModelAndKeyDownSeesEachKeyOnce) {
    SampleEditor& editor = shownEditor();
    editor.text->SetFocus();
    QPlainTextEdit* field = textField(editor);
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
    QTest::keyClicks(field, "ab");
    // Ctrl+W inserts nothing, yet KeyDown still logs it once, as "key w".
    QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier); // the field has no use for it
    EXPECT_EQ(editor.text->Text.get(), "ab");
    // Each key logs its KeyDown before the TextChange it causes, and no key is logged twice.
    EXPECT_EQ(editor.log, (Log{"key a", "text a", "key b", "text ab", "key w"}));
}

TEST_F(NativeFields, TabMovesOnFromAFieldThatTakesNoTabs) {
    SampleEditor& editor = shownEditor();
    // The test holds only while the text area refuses tabs.
    ASSERT_FALSE(editor.text->AcceptTabs.get());
    editor.text->SetFocus();
    QPlainTextEdit* field = textField(editor);
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
    QTest::keyClicks(field, "a");
    // Tab moves the focus on and types nothing, so the text stays "a".
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(editor.text->Text.get(), "a");
    EXPECT_FALSE(field->hasFocus());
}

TEST_F(NativeFields, EscapeAndReturnBelongToTheWindowWhateverHasTheFocus) {
    SampleEditor& editor = shownEditor();
    editor.text->SetFocus();
    QPlainTextEdit* field = textField(editor);
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
    QTest::keyClick(field, Qt::Key_Escape);
    QTest::keyClick(field, Qt::Key_Return);
    // Escape reaches KeyDown as character 27; Return is logged only as the default button's "ok",
    // not as a key.
    EXPECT_EQ(editor.log, (Log{"key \x1b", "ok"}));
    EXPECT_EQ(field->toPlainText(), "") << "Return pressed the default button, it typed nothing";
}

TEST_F(NativeFields, AMouseDownThatKeepsThePressKeepsItFromTheField) {
    SampleEditor& editor = shownEditor();
    // Returning true keeps the press for the control.
    editor.name->MouseDown = [&](int x, int y) {
        editor.log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        return true;
    };
    // The focus goes to the painted OK button, so a field holding the focus afterwards can only
    // come from the click.
    editor.ok->SetFocus(); // a painted button: no field has the focus
    ASSERT_FALSE(nameField(editor)->hasFocus());
    // The press at (5, 6) in the field's own coordinates reaches MouseDown with the same numbers.
    QTest::mouseClick(nameField(editor), Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_EQ(editor.log, (Log{"down 5,6"}));
    EXPECT_FALSE(nameField(editor)->hasFocus());

    // Returning false lets the press go on to the QLineEdit, which then takes the focus.
    editor.name->MouseDown = [](int, int) { return false; };
    QTest::mouseClick(nameField(editor), Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_TRUE(nameField(editor)->hasFocus()) << "a press the control lets go of reaches the field";
}

TEST_F(NativeFields, TheStandardEditCommandsActOnTheFocusedField) {
    SampleEditor& editor = shownEditor();
    editor.name->Text = "plate";
    editor.name->SetFocus();
    ASSERT_TRUE(waitFor([&] { return nameField(editor)->hasFocus(); }));
    // Cleared after the program's write, so only the edits' TextChanges are compared.
    editor.log.clear();
    // Edit commands go through the platform rather than key events and act on whichever field has
    // the focus.
    platform().standardEditAction("EditSelectAll");
    platform().standardEditAction("EditCut");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "plate");
    EXPECT_EQ(editor.name->Text.get(), "");
    platform().standardEditAction("EditPaste");
    platform().standardEditAction("EditPaste");
    EXPECT_EQ(editor.name->Text.get(), "plateplate");
    // Cut logs the emptied text, and each paste logs once with the whole new text.
    EXPECT_EQ(editor.log, (Log{"name ", "name plate", "name plateplate"}));
}

TEST_F(NativeFields, CopyingGivesTheClipboardWhatTheFieldHolds) {
    SampleEditor& editor = shownEditor();
    for (TextArea* area : {editor.name, editor.text}) {
        SCOPED_TRACE(area->Name());
        // Guillemets with no-break spaces, a tab, and the model's \r line separator.
        area->Text = "\xC2\xAB\xC2\xA0oui\xC2\xA0\xC2\xBB\tnon\rfin";
        area->SetFocus();
        ASSERT_TRUE(waitFor([&] { return fieldOf(editor, area)->hasFocus(); }));
        platform().standardEditAction("EditSelectAll");
        platform().standardEditAction("EditCopy");
        // The clipboard gets the same characters, with \r turned into \n and the no-break spaces
        // and tab kept.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("\xC2\xAB\xC2\xA0oui\xC2\xA0\xC2\xBB\tnon\nfin"));
    }
}

// Whether the window, as the X server shows it, has the placeholders' colour inside the field.
bool placeholderShown(WindowWidget& widget, const TextArea& field) {
    // Grabs the window as the X server shows it, so the colours seen are what was actually
    // painted.
    const QImage shot = widget.screen()->grabWindow(widget.winId()).toImage();
    const QColor ink(SampleEditor::placeholderColour.Red, SampleEditor::placeholderColour.Green,
                     SampleEditor::placeholderColour.Blue);
    // Scans the field's rectangle in window coordinates; the first close enough pixel answers
    // true.
    for (int y = field.Top; y < field.Top + field.Height; ++y)
        for (int x = field.Left; x < field.Left + field.Width; ++x) {
            const QColor c = shot.pixelColor(x, y);
            // A pixel counts as placeholder ink when its red, green and blue differences add up to
            // under 60. For example, (150, 140, 135) against (130, 130, 130) gives 20 + 10 + 5 =
            // 35.
            if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                    std::abs(c.blue() - ink.blue()) < 60)
                return true;
        }
    return false;
}

TEST_F(NativeFields, AnEmptyFieldShowsTheLabelInsideItUntilItHoldsText) {
    SampleEditor& editor = shownEditor();
    WindowWidget& widget = widgetFor(editor);
    for (TextArea* area : {editor.name, editor.text}) {
        SCOPED_TRACE(area->Name());
        const auto shown = [&] { return placeholderShown(widget, *area); };
        // The placeholder must show whenever the field is empty, whether the user or the program
        // emptied it, and vanish once either puts text in.
        EXPECT_TRUE(waitFor(shown)) << "empty";
        area->SetFocus();
        QWidget* field = fieldOf(editor, area);
        ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
        QTest::keyClicks(field, "x");
        EXPECT_TRUE(waitFor([&] { return !shown(); })) << "typed";
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_TRUE(waitFor(shown)) << "emptied by the user";
        area->Text = "set";
        EXPECT_TRUE(waitFor([&] { return !shown(); })) << "set by the program";
        area->Text = "";
        EXPECT_TRUE(waitFor(shown)) << "emptied by the program";
    }
}

// 100 000 characters: accented letters, no-break spaces, characters outside the BMP and tabs.
std::string longText() {
    std::string text;
    // Each round adds four characters: é, a no-break space, U+1F600 and a tab. 25 000 rounds
    // therefore give 100 000 characters in 225 000 UTF-8 bytes (2 + 2 + 4 + 1 per round).
    for (int i = 0; i < 25000; ++i)
        text += "\xC3\xA9\xC2\xA0\xF0\x9F\x98\x80\t";
    return text;
}

// The program writes a text and the user edits it with one key at each end. The area must give
// back exactly those two keys around the original bytes, whatever its line breaks, unusual
// characters or invalid UTF-8.
TEST_F(NativeFields, AFieldGivesBackWhatItHeldWithOnlyTheUsersEdit) {
    const std::pair<const char*, std::string> texts[] = {
        {"no-break spaces", "Prix\xC2\xA0: 12\xC2\xA0\xE2\x82\xAC \xC2\xAB\xC2\xA0oui\xC2\xA0\xC2\xBB !"},
        {"tabs", "\tcol1\tcol2\t"},
        {"beyond the BMP and separators", "\xF0\x9D\x84\x9E \xF0\x9F\x98\x80 \xE2\x80\xA8 \xE2\x80\xA9 \xEF\xBF\xBE"},
        {"line breaks of every form", "mac\rwindows\r\nunix\nend\r"},
        {"bytes that are not UTF-8", "\xFF\xFE ok \xC3"},
        {"100 000 characters", longText()},
    };
    SampleEditor& editor = shownEditor();
    for (TextArea* area : {editor.name, editor.text}) {
        // A multi-line area uses a QPlainTextEdit, whose Home and End move only within a line, so
        // Ctrl is added to reach the text's start and end.
        const bool document = area->Multiline;
        area->SetFocus();
        QWidget* field = fieldOf(editor, area);
        ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
        for (const auto& [what, text] : texts) {
            SCOPED_TRACE(area->Name() + ", " + what);
            area->Text = text;
            QTest::keyClick(field, Qt::Key_End, document ? Qt::ControlModifier : Qt::NoModifier);
            QTest::keyClicks(field, "y");
            QTest::keyClick(field, Qt::Key_Home, document ? Qt::ControlModifier : Qt::NoModifier);
            QTest::keyClicks(field, "x");
            // For "tabs" this is "x\tcol1\tcol2\ty".
            const std::string expected = "x" + text + "y";
            // Compared with == inside EXPECT_TRUE, so a failure prints the message rather than
            // both texts, which reach hundreds of kilobytes.
            EXPECT_TRUE(area->Text.get() == expected) << "the text changed beyond the typed keys";
        }
    }
}

// An edit past the field's bound keeps what fits of what it brings, where it is made: the text on either side
// stays whole, the cursor follows what was kept, and the user is told. Undo takes back only what was kept,
// and Redo brings back no more.
TEST_F(NativeFields, AnEditPastTheBoundKeepsWhatFitsOfItWhereItIsMade) {
    // The three ways an edit brings text: a key event carrying it, a Ctrl+V paste from the
    // clipboard, and an input method's commit string.
    enum class How { Key, Paste, InputMethod };
    struct Case {
        const char* what;
        How how;
        QString typed;
        // The selection the edit replaces, in "abcdef"; the cursor where both are the same.
        int from, to;
        // most is the area's MostBytes bound in UTF-8 bytes for the edit; after is the text the
        // edit must leave.
        std::size_t most;
        std::string after;
    };
    const QString e = QStringLiteral("\u00e9");          // 2 bytes
    const QString smiley = QStringLiteral("\U0001F600"); // 4 bytes, 2 UTF-16 units
    // Two worked cases. In "a paste over a selection", replacing "bc" (1 to 3) leaves 4 bytes of
    // room under 8, so "XYZW" of "XYZWV" is kept, giving "aXYZWdef". In "a paste ending across a
    // character beyond the BMP", 10 − 6 leaves 4 bytes: "X" takes one, and the 4-byte smiley no
    // longer fits, so only "X" stays.
    const Case cases[] = {
        {"a key that fits", How::Key, "x", 6, 6, 7, "abcdefx"},
        {"a key at the end of a full text", How::Key, "x", 6, 6, 6, "abcdef"},
        {"a key at the start of a full text", How::Key, "x", 0, 0, 6, "abcdef"},
        {"a key in the middle of a full text", How::Key, "x", 3, 3, 6, "abcdef"},
        {"a key over a selection of a full text", How::Key, "x", 1, 3, 6, "axdef"},
        {"a key of two bytes with room for one", How::Key, e, 3, 3, 7, "abcdef"},
        {"a paste at the start", How::Paste, "XYZW", 0, 0, 8, "XYabcdef"},
        {"a paste in the middle", How::Paste, "XYZW", 3, 3, 8, "abcXYdef"},
        {"a paste at the end", How::Paste, "XYZW", 6, 6, 8, "abcdefXY"},
        {"a paste over a selection", How::Paste, "XYZWV", 1, 3, 8, "aXYZWdef"},
        {"a paste into a full text", How::Paste, "XY", 3, 3, 6, "abcdef"},
        {"a paste ending across a character of two bytes", How::Paste, "X" + e, 3, 3, 8, "abcXdef"},
        {"a paste ending across a character beyond the BMP", How::Paste, "X" + smiley, 3, 3, 10, "abcXdef"},
        {"an input method's text", How::InputMethod, "XYZW", 3, 3, 8, "abcXYdef"},
    };
    SampleEditor& editor = shownEditor();
    for (TextArea* area : {editor.name, editor.text}) {
        std::size_t most = 0;
        int cuts = 0;
        // The hooks read and count through this iteration's locals; most is changed for each case
        // below.
        area->MostBytes = [&] { return most; };
        area->EditCut = [&] { ++cuts; };
        area->SetFocus();
        QWidget* field = fieldOf(editor, area);
        ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
        auto* line = qobject_cast<QLineEdit*>(field);
        auto* document = qobject_cast<QPlainTextEdit*>(field);
        const auto cursor = [&] { return line ? line->cursorPosition() : document->textCursor().position(); };
        for (const Case& c : cases) {
            SCOPED_TRACE(area->Name() + ": " + c.what);
            area->Text = "";
            area->Text = "abcdef";
            // Set only after the program wrote "abcdef". On the first case the bound is still 0 at
            // that point, yet the case expects "abcdef" to be there, so the bound applies to the
            // user's edits.
            most = c.most;
            cuts = 0;
            if (line) {
                line->setSelection(c.from, c.to - c.from);
            } else {
                QTextCursor selection(document->document());
                selection.setPosition(c.from);
                selection.setPosition(c.to, QTextCursor::KeepAnchor);
                document->setTextCursor(selection);
            }
            if (c.how == How::Key) {
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    // Key_unknown carrying the text lets the event's text alone decide what is
                    // inserted, so é is typed as one event without any keyboard layout.
                    QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, c.typed);
                    QApplication::sendEvent(field, &key);
                }
            } else if (c.how == How::Paste) {
                // The clipboard is filled first; Ctrl+V then pastes it into the focused field.
                QGuiApplication::clipboard()->setText(c.typed);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                QInputMethodEvent input;
                // Only a commit string, with no preedit, so the text arrives as a finished input
                // method edit.
                input.setCommitString(c.typed);
                QApplication::sendEvent(field, &input);
            }
            // Lets any queued handling of the edit finish before the checks.
            settle(20);
            const bool changed = c.after != "abcdef";
            // Bytes of the typed text that were kept: what is left minus what the selection did
            // not touch. In "a key over a selection of a full text", "axdef" has 5 bytes and 6 − 2
            // = 4 were untouched, so 1 was kept. All kept texts are ASCII, so bytes and UTF-16
            // units agree in the comparisons below.
            const int kept = static_cast<int>(c.after.size()) - (6 - (c.to - c.from));
            EXPECT_EQ(area->Text.get(), c.after);
            // After a change the cursor sits just past the kept text. With nothing kept it stays
            // at the selection's end, for example 3 for a key in the middle of a full text.
            EXPECT_EQ(cursor(), changed ? c.from + kept : c.to) << "the cursor is not after what was kept";
            // EditCut runs once exactly when part of the typed text was dropped. typed.size()
            // counts UTF-16 units, so "X" + smiley is 3 against 1 kept.
            EXPECT_EQ(cuts, kept < c.typed.size() ? 1 : 0) << "told";

            // Ctrl+Z must give back "abcdef" in one step, and Ctrl+Shift+Z the cut-down result,
            // never the full typed text.
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(area->Text.get(), "abcdef") << "undone";
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(area->Text.get(), c.after) << "redone";
        }
        // Lifts the bound, so later edits of this area are not limited.
        area->MostBytes = nullptr;
    }
}

// Qt moves a text dragged inside the field in one edit that takes it away before it brings it back, and the
// field tells of the change only once both are made: a full field keeps all that it moves.
TEST_F(NativeFields, AMoveInsideAFullTextFieldKeepsAllThatItMoves) {
    SampleEditor& editor = shownEditor();
    int cuts = 0;
    // Bound at six bytes, the length the text has both before and after the move.
    editor.text->MostBytes = [] { return std::size_t{6}; };
    editor.text->EditCut = [&] { ++cuts; };
    editor.text->Text = "abcdef";
    QPlainTextEdit* field = textField(editor);
    QTextCursor move(field->document());
    // Everything until endEditBlock is one edit. "abcdef" loses "bc" and becomes "adef", then "bc"
    // goes back in at 2, giving "adbcef": six bytes, as before.
    move.beginEditBlock();
    QTextCursor dragged(field->document());
    dragged.setPosition(1);
    dragged.setPosition(3, QTextCursor::KeepAnchor);
    dragged.removeSelectedText();
    QTextCursor dropped(field->document());
    dropped.setPosition(2);
    // The paste goes to the field's own cursor, so the drop point is made its cursor.
    field->setTextCursor(dropped);
    QGuiApplication::clipboard()->setText(QStringLiteral("bc"));
    field->paste();
    move.endEditBlock();
    settle(20);
    EXPECT_EQ(editor.text->Text.get(), "adbcef");
    EXPECT_EQ(cuts, 0) << "told of a cut";
    // Clears both hooks, so later tests see a text area with no bound and no EditCut.
    editor.text->MostBytes = nullptr;
    editor.text->EditCut = nullptr;
}

// A hash's digits, one after the other; with `blanks`, every eighth is a blank instead.
std::string hexDigits(std::size_t size, bool blanks) {
    // Digit i is entry i·7 mod 16. Since 7 and 16 share no factor, any 16 digits in a row are all
    // different; indices 0, 1 and 2 give 0, 7 and e. With blanks, indices 7, 15, 23 and so on are
    // spaces, leaving runs of seven digits.
    std::string text(size, '0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = blanks && i % 8 == 7 ? ' ' : "0123456789abcdef"[i * 7 % 16];
    return text;
}

// The application that copied a text may go as soon as it has handed it over, as a clipboard tool that
// serves a few requests does: the paste keeps what it was given, and the field takes keys on.
TEST_F(NativeFields, APasteFromAnApplicationThatGoesOnceAskedKeepsWhatItGot) {
    SampleEditor& editor = shownEditor();
    editor.text->SetFocus();
    QPlainTextEdit* field = textField(editor);
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
    // A short text and one of 5000 characters, each served for one, two and three requests.
    for (const QString& copied : {QStringLiteral("a few words"), QString(5000, QLatin1Char('A'))}) {
        for (const char* requests : {"1", "2", "3"}) {
            SCOPED_TRACE(std::to_string(copied.size()) + " characters, " + requests + " requests served");
            field->clear();
            // Owning the clipboard first lets the wait below see xclip take it over.
            QGuiApplication::clipboard()->setText(QStringLiteral("ours"));
            ASSERT_TRUE(waitFor([] { return QGuiApplication::clipboard()->ownsClipboard(); }));
            QProcess copier;
            // -loops tells xclip how many selection requests to serve before it exits.
            copier.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-loops", requests});
            ASSERT_TRUE(copier.waitForStarted()) << "xclip is not installed (scripts/install-deps.sh installs it)";
            // xclip reads the text it serves from its standard input, which is then closed.
            copier.write(copied.toUtf8());
            copier.closeWriteChannel();
            copier.waitForFinished();
            // Qt no longer owns the clipboard once xclip holds the copied text.
            ASSERT_TRUE(waitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }));

            // Ctrl+V asks xclip for the text. The checks that follow need the whole of it, then
            // two more keys taken as usual.
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(field->toPlainText(), copied);
            QTest::keyClicks(field, QStringLiteral("on"));
            EXPECT_EQ(field->toPlainText(), copied + QStringLiteral("on"));
        }
    }
}

// A user's edits in the text field, and how it wraps after each: anywhere while a run without a place to
// break a line is longer than any line, at word boundaries otherwise.
TEST_F(NativeFields, TheTextFieldWrapsAsEachEditLeavesItsText) {
    SampleEditor& editor = shownEditor();
    editor.text->SetFocus();
    QPlainTextEdit* field = textField(editor);
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
    // Presses the key the given number of times, each a full press and release.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(field, key, modifiers);
    };
    // Pastes as the Paste command does, into the focused field.
    const auto paste = [](const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        platform().standardEditAction("EditPaste");
    };
    constexpr auto words = QTextOption::WrapAtWordBoundaryOrAnywhere;
    constexpr auto anywhere = QTextOption::WrapAnywhere;
    constexpr auto control = Qt::ControlModifier;
    struct Edit {
        const char* what;
        std::function<void()> act;
        QTextOption::WrapMode wrapping;
    };
    std::string prose;
    for (int i = 0; i < 30; ++i)
        prose += "Une phrase ordinaire, avec des blancs. ";
    // 1200 digits with no blank, longer than the 1000-digit run that, in the third case below,
    // still wraps at breaks.
    const std::string hash = hexDigits(1200, false);
    // Two 600-letter runs: either one alone stays within 1000, but joined they make 1200.
    const std::string letters(600, 'x');
    const std::tuple<const char*, std::string, std::vector<Edit>> cases[] = {
        {"prose, then a hash pasted after it",
         prose,
         {{"pasted",
           [&] {
               press(Qt::Key_End, control);
               paste(hash);
           },
           anywhere},
          {"undone", [&] { press(Qt::Key_Z, control); }, words},
          {"redone", [&] { press(Qt::Key_Z, control | Qt::ShiftModifier); }, anywhere},
          {"cut",
           [&] {
               press(Qt::Key_End, control);
               // From the end, Ctrl+Shift+Left selects back to the start of the pasted hash, so
               // the cut takes all of it and leaves only the prose.
               press(Qt::Key_Left, control | Qt::ShiftModifier);
               platform().standardEditAction("EditCut");
           },
           words},
          {"cut undone", [&] { press(Qt::Key_Z, control); }, anywhere}}},
        {"two runs of letters",
         letters + " " + letters,
         {{"the blank between them deleted",
           [&] {
               press(Qt::Key_End, control);
               // 600 presses of Left from the end put the cursor just after the blank, which
               // Backspace then deletes.
               press(Qt::Key_Left, Qt::NoModifier, 600);
               press(Qt::Key_Backspace);
           },
           anywhere},
          {"a blank typed there", [&] { QTest::keyClicks(field, " "); }, words}}},
        {"a run as long as the longest wrapped at its breaks",
         hexDigits(1000, false),
         {{"a digit typed at its end",
           [&] {
               // One more digit at the end of 1000 makes 1001, longer than any line wrapped at
               // breaks, so the field wraps anywhere. Deleting it brings back 1000 and wrapping at
               // word boundaries.
               press(Qt::Key_End, control);
               QTest::keyClicks(field, "f");
           },
           anywhere},
          {"the digit deleted", [&] { press(Qt::Key_Backspace); }, words}}},
        {"prose and a hash",
         prose + hash,
         {{"all of it replaced by a letter",
           [&] {
               // Selecting all and typing one letter replaces the prose and the hash in one edit,
               // leaving a single short word.
               platform().standardEditAction("EditSelectAll");
               QTest::keyClicks(field, "a");
           },
           words}}},
    };
    for (const auto& [shown, text, edits] : cases) {
        // Each case starts from the program's write; only the wrapping after each user edit is
        // checked.
        editor.text->Text = text;
        for (const Edit& edit : edits) {
            edit.act();
            EXPECT_EQ(field->wordWrapMode(), edit.wrapping) << shown << ": " << edit.what;
        }
    }
}

// 131 072 characters with a blank at every eighth place, so no run is longer than seven digits.
const std::string withBlanks = hexDigits(128 << 10, true);
// As quick as the same size with blanks, with room for a busy machine: a layout that grows with the square
// of a run's length takes several times as long.
double asQuickAs(double secondsWithBlanks) { return 2 * secondsWithBlanks + 0.3; }

// The same 131 072 characters with no blank: one single run.
const std::string unbroken = hexDigits(128 << 10, false);

// Fixture for 128 KiB texts. Members are initialised in declaration order, so editor is shown
// before field is looked up in it.
class LongTexts : public NativeFields {
  protected:
    SampleEditor& editor = shownEditor();
    QPlainTextEdit* field = textField(editor);

    // The processor time a text takes to arrive in the field and be painted there.
    double secondsToShow(const std::function<void(const std::string&)>& arrive, const std::string& text) {
        // Measures processor time, not wall time, from the text's arrival through a synchronous
        // repaint of the viewport, so layout and painting are both counted.
        const double start = processorSeconds();
        arrive(text);
        field->viewport()->repaint();
        // The text must have arrived whole, so a quick result cannot come from a text cut short.
        EXPECT_EQ(editor.text->Text.get(), text);
        return processorSeconds() - start;
    }
    void setByTheProgram(const std::string& text) { editor.text->Text = text; }
};

TEST_F(LongTexts, ATextWithoutBlanksShowsAsQuicklyAsOneWithBlanks) {
    editor.text->SetFocus();
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
    const std::pair<const char*, std::function<void(const std::string&)>> arrivals[] = {
        {"set by the program", [&](const std::string& text) { setByTheProgram(text); }},
        {"pasted by the user over the whole text",
         [&](const std::string& text) {
             QGuiApplication::clipboard()->setText(QString::fromStdString(text));
             platform().standardEditAction("EditSelectAll");
             platform().standardEditAction("EditPaste");
         }},
    };
    // What the field held before: as long, with blanks.
    const std::string before = withBlanks.substr(1) + "0";
    for (const auto& [how, arrive] : arrivals) {
        SCOPED_TRACE(how);
        const auto secondsToReplace = [&](const std::string& text) {
            arrive(before);
            // Every timed replacement starts from a field that holds before and is already laid
            // out.
            field->viewport()->repaint(); // laid out, as a field on screen is
            return secondsToShow(arrive, text);
        };
        const double blanks = leastOfThree([&] { return secondsToReplace(withBlanks); });
        // The unbroken text must arrive within twice the time of the text with blanks, plus 0.3 s;
        // for example, 0.1 s with blanks allows 0.5 s.
        EXPECT_LT(leastOfThree([&] { return secondsToReplace(unbroken); }), asQuickAs(blanks)) << "with blanks: " << blanks << " s";
        // The field ends holding the unbroken text, the last one measured. More than 100 lines in
        // its one block shows that it was wrapped rather than left on one line.
        EXPECT_GT(field->document()->firstBlock().layout()->lineCount(), 100)
            << "the text wraps within the field";
    }
}

// Undo brings a deleted text back whole, as a paste does, here after a few words.
TEST_F(LongTexts, ATextWithoutBlanksComesBackByUndoAsQuicklyAsOneWithBlanks) {
    editor.text->SetFocus();
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
    // ASCII, so its 11 bytes are also its 11 positions in the field.
    const std::string words = "Le texte : ";
    const auto undo = [&](const std::string&) { QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier); };
    const auto secondsToBringBack = [&](const std::string& text) {
        setByTheProgram(words);
        QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        platform().standardEditAction("EditPaste");
        QTextCursor pasted = field->textCursor();
        // After the paste the cursor is at the end. Moving it back to just after the words, with
        // the anchor kept, selects the pasted text, which Clear then deletes.
        pasted.setPosition(static_cast<int>(words.size()), QTextCursor::KeepAnchor);
        field->setTextCursor(pasted);
        platform().standardEditAction("EditClear");
        // Laid out without the long text, so the timed Undo has to bring all of it back.
        field->viewport()->repaint();
        return secondsToShow(undo, words + text);
    };
    const double blanks = leastOfThree([&] { return secondsToBringBack(withBlanks); });
    EXPECT_LT(leastOfThree([&] { return secondsToBringBack(unbroken); }), asQuickAs(blanks))
        << "with blanks: " << blanks << " s";
}

// The editor going from one plate to the next.
TEST_F(LongTexts, ATextWithBlanksReplacesOneWithoutAsQuicklyAsItShows) {
    const auto set = [&](const std::string& text) { setByTheProgram(text); };
    // Time to show the text with blanks in a field emptied first.
    const double blanks = leastOfThree([&] {
        set("");
        return secondsToShow(set, withBlanks);
    });
    // Time to show the same text in a field that held the unbroken one; the unbroken text's own
    // showing is not counted.
    const double afterUnbroken = leastOfThree([&] {
        secondsToShow(set, unbroken);
        return secondsToShow(set, withBlanks);
    });
    // Replacing an unbroken text may cost no more than the limit asQuickAs derives from showing
    // into an empty field.
    EXPECT_LT(afterUnbroken, asQuickAs(blanks)) << "shown first: " << blanks << " s";
}

} // namespace
