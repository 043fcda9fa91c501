#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

#include <optional>

// Reports the application's activation to the framework. On X11 the program is in front as its scripts
// make it: it becomes active when its front script brings it forward, when it is called from outside (a
// later launch, the tray icon) or when one of its windows takes the keyboard focus. It stops being active
// as soon as the window manager's active window becomes a window that is not ours, when the user clicks
// anywhere but on its windows while none of them has the focus, and when it hands the front back (its hide
// script). The palette takes no focus, so the focus alone cannot say it.
//
// A focused window of ours that closes with nothing to take the focus after it leaves the window manager's
// active window as it was: a moment later the X server is asked where the focus went.
class Activation final : public QObject, public QAbstractNativeEventFilter {
  public:
    Activation();
    ~Activation() override;

    // The front script ran, or the program was called from outside.
    void broughtForward();
    // The program handed the front back to the application before it.
    void steppedBack();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void activeWindowChanged();
    void pressedSomewhere();

    QTimer recheck_;
    // The other application's window that kept the front when the program was brought forward: the
    // palette takes no focus, so it stays the active window without meaning that the user went there.
    std::optional<unsigned long> activeWhenBrought_;
};
