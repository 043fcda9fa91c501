#pragma once

class QPainter;
class QWidget;
class Window;

// Paints a window from its model: the background, then every shown control from the bottom of the
// stacking order to the top. Text fields are native widgets and paint themselves; push buttons and
// check boxes are drawn with `widget`'s style.
void paintWindow(QPainter& painter, Window& window, const QWidget& widget);
