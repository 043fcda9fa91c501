#pragma once
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/Rectangle.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"

#include <cstddef>
#include <string>

// The plate editor: one plate's name, text and name colour. The plate itself stays in the palette;
// the editor holds it only in its controls until the palette commits them.
class FEdition : public Window, public SingleInstance<FEdition> {
public:
    static constexpr const char* ClassName = "FEdition";
    FEdition() : Window(ClassName) {}

    // The user accepted, for the plate now shown, to change a plate of a locked colour.
    bool autorisation = false;

    void Layout() override;
    void CreateControls() override;

    Rectangle& RectangleFond() const { return control<Rectangle>("RectangleFond"); }
    TextArea& TextArea1() const { return control<TextArea>("TextArea1"); }
    Label& Labelnom() const { return control<Label>("Labelnom"); }
    TextArea& TextArea0() const { return control<TextArea>("TextArea0"); }
    Label& LabelContenu() const { return control<Label>("LabelContenu"); }
    Canvas& Canvas1() const { return control<Canvas>("Canvas1"); }
    Rectangle& Rectangle1() const { return control<Rectangle>("Rectangle1"); }
    TextArea& TextArea2() const { return control<TextArea>("TextArea2"); }

    bool TextArea1_MouseDown(int x, int y);
    void TextArea1_TextChange();
    std::size_t TextArea1_MostBytes();
    void TextArea1_EditCut();
    bool TextArea0_MouseDown(int x, int y);
    void TextArea0_TextChange();
    std::size_t TextArea0_MostBytes();
    void TextArea0_EditCut();
    bool Canvas1_MouseDown(int x, int y);
    bool Rectangle1_MouseDown(int x, int y);

    void Event_Open() override;
    void Event_Close() override;
    bool Event_CancelClose(bool appQuitting) override;
    bool Event_KeyDown(const std::string& key) override;

private:
    void _CreateControls0();
};
