#pragma once
#include <QFont>

// The rows one line of text takes in a font, from the top of its accented capitals to the bottom of its
// descenders. Accents of capitals rise above the ascent that the font declares.
struct FullLine {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};

FullLine fullLine(const QFont& font);

// The font at its own size or, where its full line is taller than `height`, at the largest pixel size
// whose full line fits.
QFont fittedFont(const QFont& font, int height);
