#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWindow;

// Reports the application's activation to the framework. On X11 the program is in front as its scripts
// make it: it becomes active when its front script brings it forward, when it is called from outside (a
// later launch, the tray icon) or when one of its windows takes the keyboard focus. It stops being active
// as soon as the window manager's active window becomes a window that is not ours, when the user clicks
// anywhere but on its windows while none of them has the focus, and when it hands the front back (its hide
// script). The palette takes no focus, so the focus alone cannot say it.
//
// A focused window of ours that closes with nothing to take the focus after it leaves the window manager's
// active window as it was: a moment later the X server is asked where the focus went, unless a window of
// ours that takes the focus was shown meanwhile (what a menu's item opens as the menu closes). Such a window
// keeps the program in front even when the window manager refuses it the focus: the user opened it. Once on
// screen it is made active as by the user's own act: a window manager that keeps the focus where the user
// last pressed refuses it to a window that maps right after a press on the palette (the edit button).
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
    void shown(QWindow& window);

    QTimer recheck_;
    // The window of ours last shown that takes the focus, until it is on screen.
    QPointer<QWindow> toActivate_;
    // The window manager's active window as last seen. The palette takes no focus, so the other
    // application's window stays active when the program is brought forward; and on its way from one
    // window to the next the focus passes through none: neither says that the user went elsewhere.
    unsigned long lastActive_ = 0;
};
