#pragma once
#include <QString>

#include <cstddef>
#include <string>

// A program's text in a native field and back. The field shows the text with Qt's line breaks;
// when the user changes it, only the changed span is read back through that conversion, so every
// other byte comes back as it was: no-break spaces, tabs, line breaks of any form, bytes that are
// not UTF-8 (the field shows a replacement character for each).

// A line edit keeps a line break as a line feed; a text document turns every kind into one
// paragraph separator.
enum class FieldKind { SingleLine, Document };

QString fieldText(const std::string& text, FieldKind kind);

// Where `now` differs from `before`: what stands from `same` to `before.size() - sameAtEnd` in `before` stands
// from `same` to `now.size() - sameAtEnd` in `now`, and the rest is the same.
struct FieldChange {
    qsizetype same;
    qsizetype sameAtEnd;
};
FieldChange changeBetween(const QString& before, const QString& now);

// The program's text once the user changed the field that showed `held` so that it now holds `now`.
std::string editedText(const std::string& held, FieldKind kind, const QString& now);

// The bytes of `held` that the field showing it shows from position `from` to `to`.
std::size_t heldBytes(const std::string& held, FieldKind kind, qsizetype from, qsizetype to);

// The longest beginning of `typed` that takes at most `room` bytes of the program's text, never part of a
// character or of a line break.
QString fittingPart(const QString& typed, std::size_t room);
