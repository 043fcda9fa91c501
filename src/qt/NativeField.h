#pragma once
#include "FieldText.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

class Label;
class QWidget;
class TextArea;
class WindowWidget;

// A text field of the model shown as a native Qt field in its window's widget: QPlainTextEdit when
// the field is multi-line when the window is created, QLineEdit otherwise. Typing writes the model's
// Text (which raises TextChange); the program's writes reach the field without coming back. Mouse
// and key presses go through the window's dispatcher first, so that a control's MouseDown can keep
// a press and the window's KeyDown sees Escape and Ctrl+W. A label inside the field is the field's
// placeholder text, which the field shows whenever it is empty.
//
// The user's edits keep within the model's bound (TextArea::MostBytes) as they are made, before the field
// changes: a key that does not fit is refused, and an edit that brings more than fits (a paste, a drop, an
// input method's text) brings only what fits of it, at its place; no Undo step ever holds more.
class NativeField final : public QObject {
  public:
    NativeField(TextArea& area, WindowWidget& owner);

    // The model's field is gone: from now on nothing reaches it.
    void detach() { area_ = nullptr; }
    const TextArea* area() const { return area_; }
    QWidget* widget() const { return field_; }

    // Brings the field in line with the model.
    void sync();
    void focus();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    FieldKind kind() const;
    QString heldByField() const;
    void showText(const std::string& text);
    const Label* placeholder() const;
    void showPlaceholder(const Label* label);
    void edited();
    QString fitting(const QString& typed, const std::string& shown, qsizetype from, qsizetype to);
    QString fittingAtSelection(const QString& typed, const std::string& shown);
    bool lineEditFits(const QString& now);
    void tellCut();

    TextArea* area_;
    WindowWidget& owner_;
    QPointer<QWidget> field_;
    // The model's text as the field shows it; a user's edit changes only the span it touched.
    std::string held_;
    bool showing_ = false;
    bool pressKept_ = false;
};
