#pragma once
#include <QFont>
#include <QString>

class Label;

// A label's text as it is drawn: the font, the alignment and wrapping flags, and the text.
// A multi-line label wraps its text at blanks within its width. A single-line label breaks lines only
// where its text does, and shows each line from its beginning: a line wider than the label ends with
// an ellipsis, so that no line is cut at an edge.
struct LabelText {
    QFont font;
    int flags = 0;
    QString text;
};

LabelText labelText(const Label& label, const QFont& defaultFont);
