#pragma once
#include <QPlainTextEdit>

// The native field of a multi-line text field. It copies and drags what it holds: Qt's own would turn
// no-break spaces into blanks.
class DocumentField final : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
};
