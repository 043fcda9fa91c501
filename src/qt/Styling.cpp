#include "Styling.h"

QColor qtColor(const Color& color) {
    return QColor(color.Red, color.Green, color.Blue);
}

QFont qtFont(const QFont& defaultFont, const std::string& family, int size) {
    QFont font = defaultFont;
    if (!family.empty() && family != "System") font.setFamily(QString::fromStdString(family));
    if (size > 0) font.setPixelSize(size);
    return font;
}
