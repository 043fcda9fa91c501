#pragma once
#include <QFont>
#include <QString>

class Label;

// A label's text as it is drawn: the font, the alignment and wrapping flags, the text, and how far below
// the label's top the text is set.
// A multi-line label wraps its text at blanks within its width. A single-line label breaks lines only
// where its text does, and shows each line from its beginning: a line wider than the label ends with
// an ellipsis, so that no line is cut at an edge.
// The first line leaves room above for the accents of capitals. A label of one line's height centres its
// line, accents and descenders included, and draws it smaller where it would not fit otherwise.
struct LabelText {
    QFont font;
    int flags = 0;
    QString text;
    int top = 0;
};

LabelText labelText(const Label& label, const QFont& defaultFont);
