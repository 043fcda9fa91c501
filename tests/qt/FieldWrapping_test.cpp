#include <gtest/gtest.h>

#include "ProcessorTime.h"
#include "qt/DocumentField.h"
#include "qt/FieldWrapping.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <iterator>
#include <optional>
#include <random>
#include <tuple>
#include <utility>

namespace {

constexpr auto words = QTextOption::WrapAtWordBoundaryOrAnywhere;
constexpr auto anywhere = QTextOption::WrapAnywhere;
const QString paragraph(QChar(QChar::ParagraphSeparator));

TEST(FieldWrapping, TextsWrapWhereLinesMayBreakUnlessARunIsLongerThanAnyLine) {
    const QString prose =
        QStringLiteral("Une phrase ordinaire, avec des blancs et des tirets bien-aim\u00e9s. ").repeated(500);
    const QString hash = QStringLiteral("0123456789abcdef").repeated(200);
    const std::tuple<const char*, QString, QTextOption::WrapMode> cases[] = {
        {"prose", prose, words},
        {"a URL that may break after its slashes",
         "https://example.org/" + QStringLiteral("section/").repeated(400), words},
        {"short lines without blanks", (hash.left(900) + paragraph).repeated(50), words},
        {"lines as long as the longest wrapped at breaks", (hash.left(1000) + paragraph).repeated(3), words},
        {"a hash", hash, anywhere},
        {"a hash one longer than the longest wrapped at breaks", hash.left(1001), anywhere},
        {"prose, then a hash", prose + paragraph + hash, anywhere},
        {"a hash between no-break spaces", hash.left(600) + QChar(0xA0) + hash.left(600), anywhere},
        {"nothing", QString(), words},
    };
    for (const auto& [what, text, mode] : cases)
        EXPECT_EQ(FieldWrapping(text).mode(), mode) << what;
}

// A change as a text document tells it.
struct Change {
    qsizetype position;
    qsizetype removed;
    qsizetype added;
};

// A text that a user edits, and its wrapping, told of each change.
struct EditedText {
    explicit EditedText(const QString& start) : text(start), wrapping(start) {}

    // Told as it was made unless told otherwise. Gives the processor time the wrapping took to follow.
    double replace(qsizetype position, qsizetype removed, const QString& added,
                   std::optional<Change> told = {}) {
        text.replace(position, removed, added);
        const Change change = told.value_or(Change{position, removed, added.size()});
        const double start = processorSeconds();
        wrapping.change(change.position, change.removed, change.added, text.size(),
                        [this](qsizetype from, qsizetype to) { return text.mid(from, to - from); });
        return processorSeconds() - start;
    }

    QString text;
    FieldWrapping wrapping;
};

// What users type and paste: runs of digits and letters of any length, and what stands between them.
QString pieceOfText(std::mt19937& random) {
    const QString between[] = {" ", "-", "/", ". ", QString(QChar(0xA0)), paragraph};
    if (random() % 2) return between[random() % std::size(between)];
    const qsizetype length = random() % 8 ? 1 + random() % 300 : 600 + random() % 3000;
    QString run;
    for (qsizetype i = 0; i < length; ++i)
        run += QLatin1Char("0123456789abcdefxyz"[random() % 19]);
    return run;
}

TEST(FieldWrapping, FollowsATextThroughItsChangesAsIfItLookedAtItWhole) {
    std::mt19937 random(20261214);
    EditedText edited(QString{});
    int wrappedAnywhere = 0;
    int wrappedAtWords = 0;
    for (int step = 0; step < 3000; ++step) {
        const qsizetype length = edited.text.size();
        const qsizetype position = random() % (length + 1);
        const qsizetype room = length - position;
        qsizetype removed = 0;
        QString added;
        if (const unsigned roll = random() % 10; roll < 4) { // a key or a paste
            added = pieceOfText(random);
        } else if (roll < 7) { // Backspace or Delete
            removed = std::min<qsizetype>(room, 1 + random() % 3);
        } else { // a selection replaced or cut; much of a long text
            removed = std::min<qsizetype>(room, length > 20000 ? 10000 : random() % 3000);
            if (random() % 2) added = pieceOfText(random);
        }
        // The document may count its closing paragraph separator in a change that reaches its end, or tell
        // a change as the whole of it.
        const bool atTheEnd = position + removed == length;
        const qsizetype closingRemoved = atTheEnd ? random() % 2 : 0;
        const qsizetype closingAdded = atTheEnd ? random() % 2 : 0;
        Change told{position, removed + closingRemoved, added.size() + closingAdded};
        if (random() % 10 == 0) told = {0, length + 1, length - removed + added.size() + 1};
        edited.replace(position, removed, added, told);
        const QTextOption::WrapMode whole = FieldWrapping(edited.text).mode();
        ASSERT_EQ(edited.wrapping.mode(), whole) << "step " << step;
        ++(whole == anywhere ? wrappedAnywhere : wrappedAtWords);
    }
    EXPECT_GT(wrappedAnywhere, 300) << "the text seldom held a long run";
    EXPECT_GT(wrappedAtWords, 300) << "the text seldom held no long run";
}

// Changes of every kind to a text field's document, Undo and Redo among them, as the document tells them.
TEST(DocumentField, WrapsAfterEveryChangeAsIfItLookedAtItsWholeText) {
    DocumentField field(nullptr);
    QTextDocument& document = *field.document();
    std::mt19937 random(20261215);
    const auto somewhere = [&] { return static_cast<int>(random() % document.characterCount()); };
    for (int step = 0; step < 1000; ++step) {
        QTextCursor cursor(&document);
        cursor.setPosition(somewhere());
        if (const unsigned roll = random() % 10; roll < 3) {
            cursor.insertText(pieceOfText(random));
        } else if (roll < 6) {
            cursor.setPosition(somewhere(), QTextCursor::KeepAnchor);
            cursor.insertText(random() % 2 ? pieceOfText(random) : QString());
        } else if (roll < 7) {
            QGuiApplication::clipboard()->setText(pieceOfText(random));
            field.setTextCursor(cursor);
            field.paste();
        } else if (roll < 8) {
            field.undo();
        } else if (roll < 9) {
            field.redo();
        } else {
            field.showText(random() % 4 ? pieceOfText(random) + pieceOfText(random) : QString());
        }
        if (!document.isEmpty()) {
            ASSERT_EQ(field.wordWrapMode(), FieldWrapping(document.toRawText()).mode()) << "step " << step;
        }
    }
}

// What the wrapping takes to follow a key typed and deleted in the middle of a text.
TEST(FieldWrapping, AKeyCostsAsMuchInATextOf256KiBAsInOneOf4KiB) {
    const std::pair<const char*, QString> kinds[] = {
        {"prose", QStringLiteral("Une phrase ordinaire, avec des blancs. ")},
        {"short lines", QStringLiteral("Une ligne ordinaire.") + paragraph},
        {"a hash", QStringLiteral("0123456789abcdef")},
    };
    for (const auto& [kind, unit] : kinds) {
        const auto secondsForKeys = [&](qsizetype size) {
            EditedText edited(unit.repeated(size / unit.size()));
            const qsizetype middle = edited.text.size() / 2;
            double seconds = 0;
            for (int key = 0; key < 50; ++key)
                seconds += edited.replace(middle, 0, "x") + edited.replace(middle, 1, QString());
            return seconds;
        };
        const double small = leastOfThree([&] { return secondsForKeys(4 << 10); });
        EXPECT_LT(leastOfThree([&] { return secondsForKeys(256 << 10); }), 3 * small + 0.005)
            << kind << ", in 4 KiB: " << small << " s";
    }
}

} // namespace
