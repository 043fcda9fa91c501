/*
 * Converts framework colours, fonts and pictures to their Qt counterparts, each function a
 * stateless translation of one value.
 */
#include "Styling.h"

QColor qtColor(const Color& color) {
    return QColor(color.Red, color.Green, color.Blue);
}

QFont qtFont(const QFont& defaultFont, const std::string& family, int size) {
    QFont font = defaultFont;
    // An empty family keeps the default font's family, and a size of zero or below keeps its size.
    if (!family.empty() && family != "System") font.setFamily(QString::fromStdString(family));
    if (size > 0) font.setPixelSize(size);
    return font;
}

// Framework pixels are 0xAARRGGBB words, not premultiplied: Qt's ARGB32 exactly.
QImage qtImage(const Picture& picture) {
    // The stride is Width * 4 bytes, one 32-bit word per pixel with no padding between rows.
    return QImage(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.Width(), picture.Height(),
                  picture.Width() * 4, QImage::Format_ARGB32);
}
