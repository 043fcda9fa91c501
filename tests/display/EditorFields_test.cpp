// The plate editor's fields as a user meets them: their placeholders, and a plate that goes through
// them unchanged but for what the user typed.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"
#include "Screenshot.h"
#include "store/LightTint.h"

#include <X11/keysym.h>

#include <vector>

namespace display {
namespace {

constexpr int kEmptyRow = 3;

// Where the editor's name and text fields lie in its content.
struct Field {
    ContentArea area;
    bool multiline;
};
constexpr Field kNameField{{10, 10, 160, 20}, false};
constexpr Field kTextField{{10, 40, 380, 170}, true};

bool White(Color c) {
    return c.Red > 240 && c.Green > 240 && c.Blue > 240;
}

class EditorFields : public ProgramOnDisplay {
  protected:
    // The prepared store with colour 3 open, so that the fields ask nothing.
    static PlateStore OpenColourThree() {
        PlateStore store = LockedColourThree();
        store.Etatcadenas[3] = 0;
        return store;
    }

    // The editor on screen, opened by the edit button of a row of the palette.
    ::Window openEditorOn(int row) {
        const ::Window palette = waitForPalette();
        if (palette == 0) return 0;
        x11test::waitUntil([&] { return Screenshot::of(display, palette).height() == 8 * 30 + 40; });
        return ProgramOnDisplay::openEditorOn(palette, row);
    }

    bool anyIn(::Window window, Field field, const std::function<bool(Color)>& quality) const {
        const ContentArea& a = field.area;
        return Screenshot::of(display, window).anyIn(a.left, a.top, a.width, a.height, quality);
    }

    void pressKey(KeySym key, bool down) const {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), down, CurrentTime);
        XSync(display, False);
    }

    // The field's pixels as they show now.
    std::vector<Color> pixelsOf(::Window window, Field field) const {
        const Screenshot shot = Screenshot::of(display, window);
        std::vector<Color> pixels;
        if (shot.width() == 0) return pixels;
        const ContentArea& a = field.area;
        for (int y = a.top; y < a.top + a.height; ++y)
            for (int x = a.left; x < a.left + a.width; ++x)
                pixels.push_back(shot.at(x, y));
        return pixels;
    }

    // A click in a field, then the caret to its end (End, Ctrl+End in the text) and one key typed there.
    // The keys follow the click in the order the server got them, once the field has the focus: its caret
    // blinks, so the field no longer looks as it did before the click.
    void typeAtTheEnd(::Window editor, Field field, KeySym key) const {
        const std::vector<Color> before = pixelsOf(editor, field);
        clickAt(editor, field.area.left + field.area.width / 2, field.area.top + field.area.height / 2);
        EXPECT_TRUE(x11test::waitUntil([&] { return pixelsOf(editor, field) != before; })) << "no caret";
        if (field.multiline) pressKey(XK_Control_L, true);
        typeKey(XK_End);
        if (field.multiline) pressKey(XK_Control_L, false);
        typeKey(key);
    }
};

TEST_F(EditorFields, AnEmptyPlateShowsNomAndContenuUntilTextIsTyped) {
    const PlateStore store = OpenColourThree();
    ASSERT_TRUE(store.nom[kFirstRecordOfColourThree + kEmptyRow].empty());
    prepare(store);
    launch();
    const ::Window editor = openEditorOn(kEmptyRow);
    ASSERT_NE(editor, 0u) << "no editor on screen";

    // "Nom" in white on the name field's light tint, "Contenu" in the light tint on white.
    const Color tint = LightTint(store.CouleurA[3]);
    const auto tinted = [&](Color c) { return !White(c) && c.Blue > c.Red; };
    EXPECT_TRUE(x11test::waitUntil([&] { return anyIn(editor, kNameField, White); })) << "no Nom";
    EXPECT_TRUE(anyIn(editor, kTextField, tinted)) << "no Contenu";
    EXPECT_TRUE(anyIn(editor, kNameField, [&](Color c) { return c == tint; }));

    typeAtTheEnd(editor, kNameField, XK_a);
    EXPECT_TRUE(x11test::waitUntil([&] { return !anyIn(editor, kNameField, White); })) << "Nom stays";
    typeAtTheEnd(editor, kTextField, XK_b);
    EXPECT_TRUE(x11test::waitUntil([&] { return !anyIn(editor, kTextField, tinted); })) << "Contenu stays";
}

// 100 000 characters with no-break spaces, tabs, line breaks of every form and characters beyond the BMP.
std::string Mixed() {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "\xC2\xA0:\t\xF0\x9F\x98\x80\r\n\xC3\xA9\n\r\xE2\x80\xA8";
    return text;
}

TEST_F(EditorFields, APlateComesBackByteForByteButForTheTypedKeys) {
    PlateStore store = OpenColourThree();
    const int record = kFirstRecordOfColourThree + 1;
    store.nom[record] = "Prix\xC2\xA0:\t\xF0\x9D\x84\x9E \xC2\xAB\xC2\xA0oui\xC2\xA0\xC2\xBB";
    store.texteacopier[record] = Mixed();
    prepare(store);
    launch();
    const ::Window editor = openEditorOn(1);
    ASSERT_NE(editor, 0u) << "no editor on screen";

    typeAtTheEnd(editor, kTextField, XK_x);
    typeAtTheEnd(editor, kNameField, XK_y);
    typeKey(XK_Escape);
    ASSERT_TRUE(x11test::waitUntil([&] { return !desktop->viewable(editor); }, 30s)) << "the editor is still up";
    kill(program, SIGTERM);
    ASSERT_TRUE(waitForExit(30s).has_value()) << "still running after the quit request";

    PlateStore expected = store;
    expected.nom[record] += "y";
    expected.texteacopier[record] += "x";
    BinaryReader file(ReadFile(preferenceFile()));
    PlateStore saved = NewStore();
    ASSERT_EQ(DecodePreferences(file, saved), std::nullopt);
    EXPECT_TRUE(SameBytes(saved.nom[record], expected.nom[record]));
    EXPECT_TRUE(SameBytes(saved.texteacopier[record], expected.texteacopier[record]));
    EXPECT_TRUE(SameBytes(Stored(saved), Stored(expected)));
}

// Left open, the editor's fields are on disk as the plate they would make: a kill loses none of the typing.
TEST_F(EditorFields, WhatIsTypedInTheOpenEditorOutlivesAKill) {
    const PlateStore store = OpenColourThree();
    prepare(store);
    launch();
    const ::Window editor = openEditorOn(kEmptyRow);
    ASSERT_NE(editor, 0u) << "no editor on screen";
    typeAtTheEnd(editor, kNameField, XK_a);
    typeAtTheEnd(editor, kTextField, XK_b);

    PlateStore expected = store;
    expected.nom[kFirstRecordOfColourThree + kEmptyRow] = "a";
    expected.texteacopier[kFirstRecordOfColourThree + kEmptyRow] = "b";
    // Within about 2 s of the typing it is on disk.
    EXPECT_TRUE(x11test::waitUntil([&] { return ReadFile(preferenceFile()) == Stored(expected); }))
        << "the typing is not on disk";
    ASSERT_TRUE(desktop->viewable(editor)) << "the editor closed";
    kill(program, SIGKILL);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), Stored(expected)));
}

// A key past a full plate is refused where it is typed, and the user told: the text stays whole, the caret
// stays where it was, and the next keys go where it is.
TEST_F(EditorFields, AKeyPastAFullPlateChangesNothingElse) {
    PlateStore store = OpenColourThree();
    const int record = kFirstRecordOfColourThree + kEmptyRow;
    std::string full;
    for (int i = 0; full.size() < PlateStore::kMostStringBytes; ++i)
        full += "etat" + std::to_string(100000 + i).substr(1) + " gamma ";
    full.resize(PlateStore::kMostStringBytes);
    store.texteacopier[record] = full;
    prepare(store);
    launch();
    const ::Window palette = waitForPalette();
    const ::Window editor = openEditorOn(kEmptyRow);
    ASSERT_NE(editor, 0u) << "no editor on screen";
    const auto textOnDisk = [&] {
        BinaryReader file(ReadFile(preferenceFile()));
        PlateStore saved = NewStore();
        return DecodePreferences(file, saved) == std::nullopt ? saved.texteacopier[record] : std::string();
    };
    // A save of the whole plate takes a while on a busy machine.
    const auto onDisk = [&](const std::string& expected) {
        return x11test::waitUntil([&] { return textOnDisk() == expected; }, 20s);
    };
    // Refused and told; the alert answered, the editor has the keys again.
    const auto refused = [&](KeySym key) {
        typeKey(key);
        const ::Window alert = windowBeside(palette, editor);
        ASSERT_NE(alert, 0u) << "not told";
        ASSERT_TRUE(x11test::waitUntil([&] { return desktop->focusIn(alert); }))
            << "the alert has no keyboard";
        typeKey(XK_Return);
        ASSERT_TRUE(x11test::waitUntil([&] { return !desktop->viewable(alert) && desktop->focusIn(editor); }))
            << "the alert stays";
    };

    std::string expected = full.substr(0, full.size() - 1) + "x";
    typeAtTheEnd(editor, kTextField, XK_BackSpace);
    typeKey(XK_x);
    ASSERT_TRUE(onDisk(expected)) << "the keys that fit are not on disk; its end: "
                                  << textOnDisk().substr(std::max<std::size_t>(textOnDisk().size(), 20) - 20);
    refused(XK_y);
    typeKey(XK_BackSpace);
    typeKey(XK_z);
    expected.back() = 'z';
    EXPECT_TRUE(onDisk(expected)) << "the caret left the end";

    pressKey(XK_Control_L, true);
    typeKey(XK_Home);
    pressKey(XK_Control_L, false);
    for (int i = 0; i < 3; ++i)
        typeKey(XK_Right);
    refused(XK_q);
    typeKey(XK_BackSpace);
    expected.erase(2, 1);
    EXPECT_TRUE(onDisk(expected)) << "the refused key changed the text";
}

} // namespace
} // namespace display
