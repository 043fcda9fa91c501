/*
 * Defines a singleton window (through SingleInstance) that tests open by calling instance().
 * CreateControls adds its controls with add<>() and keeps pointers to them. Each handler appends a
 * fixed text to `log`, and the bool fields pick what the handlers return. Tests set those flags,
 * drive events through a harness and compare `log` as a whole sequence, so the wording of every
 * entry matters.
 */
#pragma once
#include "framework/Canvas.h"
#include "framework/Dispatcher.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Rectangle.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"

#include <string>
#include <vector>

// A small window shaped like the palette: a plate body with a handler-less label on top, a
// background canvas under a handler-less cover, a default button and a timer. Every event it
// gets is written to `log`.
class SampleWindow : public Window, public SingleInstance<SampleWindow> {
public:
    static constexpr const char* ClassName = "SampleWindow";
    SampleWindow() : Window(ClassName) {}

    std::vector<std::string> log;
    // Returned by the body's MouseDown handler.
    bool bodyKeepsPress = false;
    // Returned by Event_MouseDown.
    bool windowFollows = false;
    // Returned by the body's DragEnter handler.
    bool refuseDrag = false;
    // Returned by Event_CancelClose; when true, a close through the close box is refused and the
    // window stays open.
    bool refuseClose = false;

    // These stay null until CreateControls runs, and then point at the controls that add<>() made.
    Canvas* background = nullptr;
    Rectangle* cover = nullptr;
    Rectangle* body = nullptr;
    Label* label = nullptr;
    PushButton* ok = nullptr;
    PushButton* other = nullptr;
    Timer* timer = nullptr;

    // MinHeight 130 is the height the lock tests shrink to; the program can still set Height
    // outside these limits.
    void Layout() override {
        Width = 220;
        Height = 200;
        MinHeight = 130;
        MaxHeight = 790;
    }

    void CreateControls() override {
        background = &add<Canvas>("Background");
        // Arguments are left, top, width, height: the canvas starts 15 above the top and one left
        // of the edge, so its 215 height reaches the window's 200 bottom.
        background->Place(-1, -15, 221, 215);
        // Locked to all four edges, it grows and shrinks with the window: at a height of 130 its
        // height becomes 215 - 70 = 145.
        background->LockLeft = background->LockTop = background->LockRight = background->LockBottom = true;
        background->DoubleClick = [this](int, int) { log.push_back("background double"); };

        cover = &add<Rectangle>("Cover");
        cover->Width = 220;
        cover->Height = 200;

        body = &add<Rectangle>("Body");
        body->Place(10, 40, 170, 20);
        body->MouseDown = [this](int x, int y) {
            log.push_back("body down " + std::to_string(x) + "," + std::to_string(y));
            // A true return keeps the press for the body.
            return bodyKeepsPress;
        };
        body->MouseEnter = [this] { log.push_back("body enter"); };
        body->MouseExit = [this] { log.push_back("body exit"); };
        body->DragEnter = [this](DragItem& item, int) {
            log.push_back("body drag " + item.Text());
            return refuseDrag;
        };
        body->DropObject = [this](DragItem& item, int) { log.push_back("body drop " + item.Text()); };

        label = &add<Label>("Label");
        // The label is placed relative to the body.
        label->Parent = body;
        label->Place(15, 40, 160, 20);

        ok = &add<PushButton>("OK");
        ok->Place(10, 150, 80, 20);
        ok->Default = true;
        ok->Action = [this] { log.push_back("ok"); };
        // Locked to the bottom only, it moves with it: Top 150 becomes 80 when the window goes
        // from 200 to 130.
        ok->LockBottom = true;

        other = &add<PushButton>("Other");
        other->Left = 300; // outside the window, only there to hold the focus
        other->Top = 150;
        other->Width = 80;
        other->Height = 20;
        other->Action = [this] { log.push_back("other"); };

        timer = &add<Timer>("Timer1");
        // TimerTest counts these "timer" entries to know how often the timer fired.
        timer->Action = [this] { log.push_back("timer"); };
    }

    void Event_Open() override { log.push_back("open"); }
    bool Event_CancelClose(bool quitting) override {
        log.push_back(quitting ? "cancelclose quitting" : "cancelclose");
        return refuseClose;
    }
    void Event_Close() override { log.push_back("close"); }
    // Logs the height after the change, so a resize to 100 reads "resized 100".
    void Event_Resized() override { log.push_back("resized " + std::to_string(Height.get())); }
    bool Event_MouseDown(int x, int y) override {
        log.push_back("window down " + std::to_string(x) + "," + std::to_string(y));
        return windowFollows;
    }
    void Event_MouseDrag(int x, int y) override {
        log.push_back("window drag " + std::to_string(x) + "," + std::to_string(y));
    }
    void Event_MouseUp(int x, int y) override {
        log.push_back("window up " + std::to_string(x) + "," + std::to_string(y));
    }
    void Event_MouseCancel() override { log.push_back("window cancel"); }
    bool Event_KeyDown(const std::string& key) override {
        log.push_back("key " + key);
        // Always returns false, whatever the key.
        return false;
    }
};
