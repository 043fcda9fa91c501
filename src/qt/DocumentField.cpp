#include "DocumentField.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

DocumentField::DocumentField(QWidget* parent) : QPlainTextEdit(parent) {
    // The document tells of a change before it has its layout lay the change out.
    connect(document(), &QTextDocument::contentsChange, this, &DocumentField::follow);
}

// setPlainText lays the new text out as it puts it in, before the document tells of the change: the field
// wraps for it beforehand. The old text goes first, so as not to be laid out again in that wrapping.
void DocumentField::showText(const QString& text) {
    if (const QTextOption::WrapMode mode = FieldWrapping(text).mode(); wordWrapMode() != mode) {
        clear();
        setWordWrapMode(mode);
    }
    setPlainText(text);
}

QMimeData* DocumentField::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    return data;
}

void DocumentField::insertFromMimeData(const QMimeData* source) {
    // Read once and kept: reading another application's clipboard runs X events, among them that application's
    // going, with which Qt deletes `source`.
    const QString brought = source->text();
    QMimeData text;
    text.setText(fitting_ ? fitting_(brought) : brought);
    if (text.text().isEmpty() && !brought.isEmpty()) return;
    QPlainTextEdit::insertFromMimeData(&text);
}

// An empty field keeps its wrapping for the text that comes: the program's text picks it before Qt lays it
// out, and setPlainText empties the field first.
void DocumentField::follow(int position, int removed, int added) {
    wrapping_.change(position, removed, added, document()->characterCount() - 1,
                     [this](qsizetype from, qsizetype to) { return between(from, to); });
    if (!document()->isEmpty() && wordWrapMode() != wrapping_.mode()) setWordWrapMode(wrapping_.mode());
}

// As the document holds it, paragraph separators included.
QString DocumentField::between(qsizetype from, qsizetype to) const {
    QTextCursor span(document());
    span.setPosition(static_cast<int>(from));
    span.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
    return span.selectedText();
}
