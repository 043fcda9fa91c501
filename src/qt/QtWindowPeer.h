#pragma once
#include "framework/Platform.h"

class MenuBar;
class WindowWidget;

// The framework's handle on a window's Qt widget. The widget is not deleted with the handle, which
// dies when the window closes, possibly inside one of the widget's own event handlers: it is
// detached, then deleted when Qt is back in its loop.
class QtWindowPeer final : public WindowPeer {
  public:
    QtWindowPeer(Window& window, const MenuBar* menuBar);
    ~QtWindowPeer() override;
    QtWindowPeer(const QtWindowPeer&) = delete;
    QtWindowPeer& operator=(const QtWindowPeer&) = delete;

    void windowChanged() override;
    void controlChanged(Control& control) override;
    void repaint(bool eraseBackground) override;
    void setCursor(Cursor cursor) override;
    void focusControl(Control& control) override;

    WindowWidget& widget() const { return *widget_; }

  private:
    WindowWidget* widget_;
};

// The widget of an open window of the Qt platform; nothing for another platform's window.
WindowWidget* widgetOf(const Window& window);
