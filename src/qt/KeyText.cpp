/*
 * Translates a Qt key press in two ways: into the framework's key text, with control codes for
 * named keys and the bare letter for Ctrl combinations, and into what a focused text field
 * inserts.
 */
#include "KeyText.h"

#include <QKeyEvent>

std::string keyText(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return "\r";
    case Qt::Key_Escape:
        return "\x1b";
    case Qt::Key_Backspace:
        return "\b";
    case Qt::Key_Tab:
        return "\t";
    case Qt::Key_Delete:
        return "\x7f";
    case Qt::Key_Left:
        return "\x1c";
    case Qt::Key_Right:
        return "\x1d";
    case Qt::Key_Up:
        return "\x1e";
    case Qt::Key_Down:
        return "\x1f";
    default:
        break;
    }
    const int key = event.key();
    // With Ctrl, the letter is built from the key code rather than from event.text(); for example,
    // Ctrl+Shift+W gives key - Key_A = 22 and 'A' + 22 = 'W'.
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        const char letter =
            static_cast<char>((event.modifiers() & Qt::ShiftModifier ? 'A' : 'a') + (key - Qt::Key_A));
        return std::string(1, letter);
    }
    return event.text().toStdString();
}

QString keyInsertion(const QKeyEvent& event, bool multiline, bool tabs) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return multiline ? QStringLiteral("\n") : QString();
    if (event.key() == Qt::Key_Tab) return tabs ? QStringLiteral("\t") : QString();
    // As Qt's fields tell a command from typing.
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) return {};
    const QString text = event.text();
    // Only text that begins with a printable character is inserted, so keys that yield control
    // characters insert nothing.
    return !text.isEmpty() && text.front().isPrint() ? text : QString();
}
