/*
 * Two windows built on the framework's Window. Layout sets each window's geometry and leaves it
 * hidden. CreateControls adds the controls and sets their handlers. Each handler appends one line
 * to log, which tests compare against the lines they expect. SingleInstance gives each class one
 * shared instance. The palette's public flags choose what its handlers return, so a test can steer
 * both outcomes.
 */
#pragma once
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Rectangle.h"
#include "framework/TextArea.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"

#include <string>
#include <vector>

// Small windows shaped like the program's, without its code. Each writes what it gets to `log`.

// A floating window like the palette: a plate body with a handler-less label over it.
class SamplePalette : public Window, public SingleInstance<SamplePalette> {
  public:
    // The class name is passed to Window by the constructor.
    static constexpr const char* ClassName = "SamplePalette";
    SamplePalette() : Window(ClassName) {}

    std::vector<std::string> log;
    // This is what Event_MouseDown returns.
    bool windowFollows = false;
    // This is what the body's DragEnter returns.
    bool refuseDrag = false;
    // This is what Event_CancelClose returns.
    bool refuseClose = false;
    Rectangle* body = nullptr;
    Label* label = nullptr;
    Timer* timer = nullptr;

    void Layout() override {
        Title = "Palette ";
        Frame = static_cast<int>(FrameKind::GlobalFloating);
        Width = 220;
        Height = 200;
        // The height starts at 200, inside the 130 to 300 range that resizing is held to.
        MinHeight = 130;
        MaxHeight = 300;
        Left = 500;
        Top = 100;
        // The window stays hidden until a test sets Visible.
        Visible = false;
    }

    void CreateControls() override {
        body = &add<Rectangle>("Body");
        body->Place(10, 40, 170, 30);
        body->MouseDown = [this](int x, int y) {
            log.push_back("body down " + std::to_string(x) + "," + std::to_string(y));
            // This always returns false, unlike the window's own handler, whose result a test
            // picks with windowFollows.
            return false;
        };
        body->DragEnter = [this](DragItem& item, int) {
            // The drag is logged as "drag " followed by the dragged text, or as "drag without
            // text" when the item carries none.
            log.push_back(item.TextAvailable() ? "drag " + item.Text() : "drag without text");
            return refuseDrag;
        };
        body->DropObject = [this](DragItem& item, int) { log.push_back("drop " + item.Text()); };
        // The body accepts dropped text.
        body->AcceptTextDrop();

        label = &add<Label>("Label");
        // The label sits inside the body and has no handlers of its own.
        label->Parent = body;
        label->Place(15, 40, 160, 30);
        label->Text = "a plate";

        timer = &add<Timer>("Timer");
        // The timer's action is set here, but nothing starts the timer.
        timer->Action = [this] { log.push_back("timer"); };
    }

    bool Event_MouseDown(int x, int y) override {
        log.push_back("window down " + std::to_string(x) + "," + std::to_string(y));
        return windowFollows;
    }
    void Event_MouseDrag(int x, int y) override {
        log.push_back("drag " + std::to_string(x) + "," + std::to_string(y));
    }
    void Event_MouseUp(int x, int y) override {
        log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    }
    // A resize to 250 logs "resized 250".
    void Event_Resized() override { log.push_back("resized " + std::to_string(Height)); }
    // Every close request is logged, whether or not refuseClose then keeps the window open.
    bool Event_CancelClose(bool) override {
        log.push_back("close asked");
        return refuseClose;
    }
};

// A document window like the plate editor: two fields with a placeholder label inside each, a
// default button and its own key handling.
class SampleEditor : public Window, public SingleInstance<SampleEditor> {
  public:
    static constexpr const char* ClassName = "SampleEditor";
    SampleEditor() : Window(ClassName) {}

    std::vector<std::string> log;
    TextArea* name = nullptr;
    TextArea* text = nullptr;
    PushButton* ok = nullptr;

    // No Frame is set here, unlike the palette, which is made floating.
    void Layout() override {
        Title = "Editor";
        Width = 300;
        Height = 200;
        Left = 60;
        Top = 80;
        Visible = false;
    }

    void CreateControls() override {
        name = &add<TextArea>("Name");
        name->Place(10, 10, 200, 24);
        // Each change logs the field's whole current text, so a field holding "plate" logs "name
        // plate".
        name->TextChange = [this] { log.push_back("name " + name->Text.get()); };

        text = &add<TextArea>("Text");
        text->Multiline = true;
        text->Place(10, 40, 280, 100);
        text->TextChange = [this] { log.push_back("text " + text->Text.get()); };

        // The placeholders are added after both fields because placeholderIn reads each field's
        // Left and Top.
        placeholderIn(*name, "NamePlaceholder", "Nom");
        placeholderIn(*text, "TextPlaceholder", "Contenu");

        ok = &add<PushButton>("OK");
        ok->Caption = "OK";
        // OK is the default button.
        ok->Default = true;
        ok->Place(200, 160, 80, 28);
        ok->Action = [this] { log.push_back("ok"); };
    }

    bool Event_KeyDown(const std::string& key) override {
        log.push_back("key " + key);
        // Only the escape key returns true, and every key is logged either way.
        return key == "\x1b";
    }

    static constexpr Color placeholderColour{0xD0, 0x20, 0x20};

  private:
    // Adds a label inside the field, 5 to the right of the field's Left and at its Top, with a
    // fixed size of 100 by 20 and placeholderColour as its text colour.
    void placeholderIn(TextArea& field, const std::string& controlName, const std::string& caption) {
        Label& label = add<Label>(controlName);
        label.Parent = &field;
        label.Place(field.Left + 5, field.Top, 100, 20);
        label.Text = caption;
        label.TextColor = placeholderColour;
    }
};
