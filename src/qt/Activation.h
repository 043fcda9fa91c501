#pragma once
#include <QObject>
#include <QTimer>

// Reports the application's activation to the framework: it is active while one of its windows
// has the keyboard focus. Qt forgets a focus window that is destroyed soon after it was hidden
// without a word (and stays "active"), so when a focus window hides, the X server is asked a
// moment later where the focus went.
//
// The user may also call the program from outside (a second launch, the tray icon): it becomes active
// as a click on its Dock icon makes it, though the palette takes no focus. It then stays active until
// it steps back (its hide script), the user activates another application's window, or one of its
// windows takes the focus and loses it.
class Activation final : public QObject {
  public:
    Activation();

    void activateFromOutside();
    // The program handed the front back to the application before it.
    void steppedBack();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watchWithoutFocus();

    QTimer recheck_;
    // While active without the focus: has the user gone to another window?
    QTimer watch_;
    unsigned long activeWhenCalled_ = 0;
};
