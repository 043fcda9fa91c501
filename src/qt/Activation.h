#pragma once
#include <QObject>
#include <QTimer>

// Reports the application's activation to the framework: it is active while one of its windows
// has the keyboard focus. Qt forgets a focus window that is destroyed soon after it was hidden
// without a word (and stays "active"), so when a focus window hides, the X server is asked a
// moment later where the focus went.
class Activation final : public QObject {
  public:
    Activation();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTimer recheck_;
};
