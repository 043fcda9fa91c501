#include "DocumentField.h"

#include "FieldWrapping.h"

#include <QMimeData>
#include <QTextCursor>

QMimeData* DocumentField::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    return data;
}

// A pasted or dropped text that needs it wraps anywhere before it is laid out; the text it replaces goes
// first, so as not to be laid out again. One edit all the same, for Undo and the model.
void DocumentField::insertFromMimeData(const QMimeData* source) {
    QTextCursor edit = textCursor();
    edit.beginEditBlock();
    if (fieldWrapping(source->text()) == QTextOption::WrapAnywhere) {
        edit.removeSelectedText();
        setWordWrapMode(QTextOption::WrapAnywhere);
    }
    QPlainTextEdit::insertFromMimeData(source);
    edit.endEditBlock();
}
