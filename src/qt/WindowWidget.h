#pragma once
#include "Echoes.h"
#include "MenuBridge.h"
#include "framework/Cursor.h"
#include "framework/Dispatcher.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class Control;
class MenuBar;
class NativeField;
class QHelpEvent;
class Window;

// The Qt window of one framework window. It shows what the model says (kind, title, limits,
// geometry, visibility, controls) and turns Qt's input into the dispatcher's raw input, in content
// coordinates. It outlives its framework window a little: Qt may be inside one of its handlers when
// the window closes, so it is detached and deleted later.
class WindowWidget final : public QWidget {
  public:
    explicit WindowWidget(Window& window);

    // The framework window is gone: from now on the widget only waits to be deleted.
    void detach();
    const std::vector<NativeField*>& fields() const { return fields_; }

    // From the model.
    void applyWindow();
    void controlChanged();
    void setCursorShape(Cursor cursor);
    void focusControl(Control& control);
    void installMenu(const MenuBar* bar);

    // Input in content coordinates, also from the native fields.
    Dispatcher::Press pressAt(QPoint at, bool doubled);
    void moveTo(QPoint at, bool buttonHeld);
    void releaseAt(QPoint at);
    // Whether the window consumed the key.
    bool keyTyped(const std::string& key);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void applyKind(Window& window);
    void applyGeometry(Window& window);
    void applyVisibility(Window& window);
    void attachToParent(Window& window);
    void applySheets(Window& window);
    void sizeReported(QSize size);
    void placeReported(QPoint place);
    void dragOver(QDragMoveEvent* event);
    void showHelpTag(const QHelpEvent& event);
    NativeField* fieldOf(const Control* control) const;

    Window* window_;
    std::vector<NativeField*> fields_; // children of this widget
    WindowMenu menu_;
    std::optional<Qt::WindowFlags> appliedFlags_;
    Echoes<QSize> sizeEchoes_;
    Echoes<QPoint> placeEchoes_;
    // Geometry events that come while the model is applied are the program's own.
    int applying_ = 0;
    // While the user's resize is reported, the model's passing states are not applied back.
    bool reporting_ = false;
};
