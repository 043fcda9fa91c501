#pragma once
#include "framework/Color.h"

#include <QColor>
#include <QFont>

#include <string>

QColor qtColor(const Color& color);

// A control's font: the family, unless it is the framework's "System" (the default font), and a size
// in pixels, as the layouts were designed at 72 dots per inch; 0 keeps the default size.
QFont qtFont(const QFont& defaultFont, const std::string& family, int size);
