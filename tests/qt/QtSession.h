#pragma once
#include <gtest/gtest.h>

#include <functional>

class Window;
class WindowWidget;
class SamplePalette;

// Every test of this program runs on the Qt platform of the process, on its own X server with a
// window manager (QtSession.cpp).

// Lets Qt process events until the condition holds; false when it still does not after the timeout.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
// Lets Qt process events for that long.
void settle(int ms);
// Whether the window manager and this process have handled everything asked of them before now; `window`
// is one of ours (see xsession::caughtUp).
bool caughtUp(unsigned long window);

WindowWidget& widgetFor(const Window& window);

// The sample floating window, shown and exposed by the X server.
SamplePalette& shownSamplePalette();

class QWidget;
// Once a modal dialog has been up for `afterMs`, hands it to `act`, which should close it.
void whenModalDialog(std::function<void(QWidget& dialog)> act, int afterMs = 0);

// Forgets every window and pending timer, as the program's end does.
void forgetWindows();

// Forgets every window after the test.
class QtTest : public ::testing::Test {
  protected:
    void TearDown() override;
};
