#pragma once
#include "FieldWrapping.h"

#include <QPlainTextEdit>

#include <functional>

// The native field of a multi-line text field. It copies and drags what it holds: Qt's own would turn
// no-break spaces into blanks. It wraps as its text needs after every change, the user's or the program's,
// before Qt lays the change out: a long run is never laid out at word boundaries, which would take Qt a
// time that grows with the square of its length.
class DocumentField final : public QPlainTextEdit {
  public:
    explicit DocumentField(QWidget* parent);

    // A text of the program in place of the one shown, out of reach of Undo.
    void showText(const QString& text);
    // What a paste or a drop brings is `fitting`'s part of it, put in place of the selection; nothing when
    // nothing of it fits.
    void keepWithin(std::function<QString(const QString& brought)> fitting) { fitting_ = std::move(fitting); }

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void follow(int position, int removed, int added);
    QString between(qsizetype from, qsizetype to) const;

    FieldWrapping wrapping_;
    std::function<QString(const QString&)> fitting_;
};
