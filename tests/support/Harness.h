#pragma once
#include "framework/Control.h"
#include "framework/Window.h"
#include "framework/headless/HeadlessPlatform.h"

#include <optional>
#include <string>

// Drives the program the way a user would, on the headless platform. Time stands still
// between actions: wait() moves the virtual clock and runs what falls due, in order. After
// every action the loop takes a turn, as a real one would, so deferred steps of 0 ms run and
// timers of 1 ms need a wait(1).
class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    HeadlessPlatform& platform() { return platform_; }

    // Time
    void wait(int ms);
    void turn();

    // Pointer, in the window's content coordinates (they may lie outside it).
    void moveTo(Window& window, int x, int y);
    void moveOnto(Control& control);
    void press(Window& window, int x, int y);
    void pressOn(Control& control);
    void release();
    // The button goes up where the program does not see it: a menu or another grab held the pointer.
    void releaseUnseen();
    // The platform says that something else took the pointer from the window while the button was held.
    void pointerTaken(Window& window);
    void click(Window& window, int x, int y);
    void clickOn(Control& control);
    void doubleClick(Window& window, int x, int y);
    bool wheel(Window& window, int x, int y, int deltaY);
    void leave(Window& window);
    // A text (or a drag without text) from another application dropped at (x, y);
    // returns whether the drop was taken.
    bool dropText(Window& window, int x, int y, std::optional<std::string> text);
    // Only drags over (x, y); returns whether a drop there would be taken.
    bool dragOver(Window& window, int x, int y, std::optional<std::string> text);

    // Keyboard; keys stay held until released.
    void hold(KeyState keys);
    void releaseKeys() { hold({}); }
    bool type(Window& window, const std::string& key);

    // Window manager and system.
    bool closeBox(Window& window);
    void resize(Window& window, int width, int height);
    void activateApp();
    void deactivateApp();
    void appleEvent(const std::string& eventClass, const std::string& eventID);
    // Logout or a termination signal.
    void sessionEnds();

    // Scripted answers.
    void answer(DialogAnswer answer);
    void answer(HeadlessPlatform::DialogScript script);
    void pickColor(std::optional<Color> color);

private:
    static Point centre(const Control& control);
    Window* pressedIn_ = nullptr;
    HeadlessPlatform platform_;
};
