#pragma once
#include "framework/Color.h"
#include "framework/Picture.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <string>

QColor qtColor(const Color& color);

// A control's font: the family, unless it is the framework's "System" (the default font), and a size
// in pixels, as the layouts were designed at 72 dots per inch; 0 keeps the default size.
QFont qtFont(const QFont& defaultFont, const std::string& family, int size);

// The picture's pixels as a Qt image, without a copy: valid while the picture lives.
QImage qtImage(const Picture& picture);
