/*
 * Converts a program's bytes into the text a Qt field shows, and maps the field's edits back onto
 * those bytes. Every conversion walks the bytes with forEachPiece, so fieldText, editedText and
 * heldBytes agree piece by piece on how many UTF-16 units each run of bytes becomes. editedText
 * compares the field against a fresh rendering of the held text, widens the difference to whole
 * pieces, and splices in only that retyped span.
 */
#include "FieldText.h"

#include "LineBreaks.h"
#include "framework/Utf8.h"

#include <algorithm>

namespace {
constexpr char32_t paragraphSeparator = 0x2029;
constexpr char32_t replacementCharacter = 0xFFFD;

// The characters a text document starts a new paragraph at (the last two mark frames).
bool breaksParagraph(char32_t code) {
    return code == '\r' || code == '\n' || code == paragraphSeparator || code == 0xFDD0 || code == 0xFDD1;
}

// Calls take(bytes, shown) for each piece of the text, in order: a line break ("\r\n" is one), a
// character, or a byte that starts no character.
template <class Take> void forEachPiece(const std::string& text, FieldKind kind, Take take) {
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Character c = DecodeUtf8(std::string_view(text).substr(at));
        char32_t code = c.code;
        std::size_t length = c.length;
        // A byte that cannot be decoded is one piece of one byte, so it survives unchanged unless
        // an edit covers its replacement character.
        if (length == 0) {
            length = 1;
            code = replacementCharacter;
        } else if (code == '\r') {
            // "\r\n" is a single two-byte piece shown as one character; a lone "\r" stays one
            // byte.
            if (at + 1 < text.size() && text[at + 1] == '\n') length = 2;
            code = kind == FieldKind::Document ? paragraphSeparator : U'\n';
        } else if (kind == FieldKind::Document && breaksParagraph(code)) {
            code = paragraphSeparator;
        }
        take(length, code);
        at += length;
    }
}

qsizetype qtLength(char32_t code) {
    return QChar::requiresSurrogates(code) ? 2 : 1;
}
} // namespace

QString fieldText(const std::string& text, FieldKind kind) {
    QString shown;
    shown.reserve(static_cast<qsizetype>(text.size()));
    forEachPiece(text, kind, [&](std::size_t, char32_t code) { shown += QString::fromUcs4(&code, 1); });
    return shown;
}

FieldChange changeBetween(const QString& before, const QString& now) {
    const qsizetype shorter = std::min(before.size(), now.size());
    qsizetype same = 0;
    while (same < shorter && before[same] == now[same])
        ++same;
    qsizetype sameAtEnd = 0;
    // The suffix scan is capped at shorter - same, so the prefix and suffix never overlap: before
    // "aa" and now "aaa" give same 2 and sameAtEnd 0.
    while (sameAtEnd < shorter - same && before[before.size() - 1 - sameAtEnd] == now[now.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    return {same, sameAtEnd};
}

std::string editedText(const std::string& held, FieldKind kind, const QString& now) {
    const QString before = fieldText(held, kind);
    const auto [same, sameAtEnd] = changeBetween(before, now);

    // The changed span, widened to whole pieces of the held text.
    std::size_t headBytes = 0, tailBytes = held.size();
    qsizetype head = 0, tail = before.size();
    std::size_t bytes = 0;
    qsizetype position = 0;
    bool tailFound = false;
    forEachPiece(held, kind, [&](std::size_t length, char32_t code) {
        // The tail is the first piece that starts at or after the unchanged suffix, so a piece the
        // change cuts into is replaced whole.
        if (!tailFound && position >= before.size() - sameAtEnd) {
            tailFound = true;
            tail = position;
            tailBytes = bytes;
        }
        bytes += length;
        position += qtLength(code);
        // The head moves only past pieces that end inside the unchanged prefix, so a surrogate
        // pair or "\r\n" that the prefix splits falls inside the replaced span.
        if (position <= same) {
            head = position;
            headBytes = bytes;
        }
    });
    // Outside the changed span, now matches before in UTF-16 units, so the typed text runs from
    // head to the point where the tail's distance from the end of before is measured back from the
    // end of now.
    const QString typed = now.mid(head, now.size() - (before.size() - tail) - head);
    return held.substr(0, headBytes) + fromQtText(typed) + held.substr(tailBytes);
}

std::size_t heldBytes(const std::string& held, FieldKind kind, qsizetype from, qsizetype to) {
    std::size_t bytes = 0;
    qsizetype position = 0;
    forEachPiece(held, kind, [&](std::size_t length, char32_t code) {
        if (position >= from && position < to) bytes += length;
        position += qtLength(code);
    });
    return bytes;
}

QString fittingPart(const QString& typed, std::size_t room) {
    if (fromQtText(typed).size() <= room) return typed;
    std::size_t bytes = 0;
    qsizetype end = 0;
    while (end < typed.size()) {
        qsizetype next = end + 1;
        if (next < typed.size() && (typed[end].isHighSurrogate() || typed.sliced(end, 2) == u"\r\n")) ++next;
        bytes += fromQtText(typed.sliced(end, next - end)).size();
        if (bytes > room) break;
        end = next;
    }
    return typed.first(end);
}
