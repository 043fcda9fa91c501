/*
 * Pins the order in which the palette form creates its 164 controls, which is also their stacking
 * order, against a position table built by hand. Tests built on it check relative stacking and the
 * count of each control kind. eventsOf turns each control's set handlers into names, so the exact
 * set of bound events can be compared control by control.
 */
#include "PaletteFixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <typeinfo>
#include <vector>

namespace {
std::string num(const char* stem, int n) {
    return stem + std::to_string(n);
}

// The palette's creation order, position by position, as the form has always been stacked.
std::vector<std::string> expectedOrder() {
    // Slot 0 is a placeholder so positions are 1-based; it is erased before returning.
    std::vector<std::string> at(165);
    // A plate is three consecutive controls: body, label and marker.
    auto plate = [&](int n, int pos) {
        at[pos] = num("RectangleT", n);
        at[pos + 1] = num("LabelT", n);
        at[pos + 2] = num("CanvasT", n);
    };
    auto editButton = [&](int n, int pos) {
        at[pos] = num("RectangleD", n);
        at[pos + 1] = num("Canvas", n);
    };
    // A full row is its plate followed by its edit button, five positions.
    auto row = [&](int n, int pos) {
        plate(n, pos);
        // Rows 1 to 4 are built separately below, not by this helper.
        editButton(n, pos + 3);
    };
    at[1] = "Canvas26";
    at[2] = "RectangleFond";
    plate(1, 3);
    plate(2, 6);
    for (int n = 1; n <= 4; ++n)
        editButton(n, 9 + 2 * (n - 1));
    for (int n = 5; n <= 20; ++n)
        if (n < 11 || n > 13) row(n, 5 * n - 8);
    for (int i = 0; i < 3; ++i) {
        plate(11 + i, 47 + 3 * i);
        editButton(11 + i, 56 + 2 * i);
    }
    plate(4, 97);
    plate(3, 100);
    at[103] = "Timer2";
    at[104] = "Line1";
    at[105] = "Timer3";
    at[106] = "Line2";
    at[107] = "Rectangle7";
    at[108] = "CanvasC7";
    for (int n = 21; n <= 25; ++n)
        row(n, 5 * n + 4);
    at[134] = "RectangleTbidon";
    for (int k = 1; k <= 6; ++k) {
        // Tab k's rectangle and canvas sit at 135 + 2 * (k - 1) and the next position, so tab 6
        // ends at 146.
        at[135 + 2 * (k - 1)] = num("Rectangle", k);
        at[136 + 2 * (k - 1)] = num("CanvasC", k);
    }
    const std::vector<std::string> tail{
        "labelbidon",      "CanvasBidon", "Label1",        "Timer5",      "Timer6",         "Timer7",
        "RectangleAide",   "Timer8",      "CanvasCadenas", "LabelAide",   "RectangleBidon", "Timer9",
        "CanvasCorbeille", "Timer1",      "Timer10",       "CanvasminiA", "Timer4",         "Timer11"};
    for (std::size_t i = 0; i < tail.size(); ++i)
        at[147 + i] = tail[i];
    at.erase(at.begin());
    return at;
}

std::vector<std::string> namesOf(const Window& w) {
    std::vector<std::string> names;
    for (const auto& c : w.controls())
        names.push_back(c->Name());
    return names;
}

int position(const Window& w, const std::string& name) {
    const auto names = namesOf(w);
    // The result is 1-based; an absent name gives the list's size + 1.
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()) + 1;
}

// The events a control handles, by name.
std::set<std::string> eventsOf(const Control& c) {
    std::set<std::string> events;
    if (c.MouseDown) events.insert("MouseDown");
    if (c.MouseEnter) events.insert("MouseEnter");
    if (c.MouseExit) events.insert("MouseExit");
    if (c.MouseMove) events.insert("MouseMove");
    if (c.DoubleClick) events.insert("DoubleClick");
    if (c.MouseWheel) events.insert("MouseWheel");
    if (c.DragEnter) events.insert("DragEnter");
    if (c.DropObject) events.insert("DropObject");
    // Action is counted only for timers; dynamic_cast yields null for any other control.
    if (auto* t = dynamic_cast<const Timer*>(&c); t && t->Action) events.insert("Action");
    return events;
}
} // namespace

TEST_F(FormTest, CreatesTheControlsInTheirStackingOrder) {
    const auto expected = expectedOrder();
    ASSERT_EQ(expected.size(), 164u);
    // Checking the size and the distinct count guards the table itself before it is compared with
    // the form.
    ASSERT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), 164u)
        << "the table names a control twice";
    EXPECT_EQ(namesOf(form), expected);
}

TEST_F(FormTest, StacksTheDragStandInsAboveTheRowsAndTheLinesBetweenThem) {
    // Rows 3 and 4 come after row 20; Line1 lies between rows 20 and 21; Line2 below the tabs.
    EXPECT_GT(position(form, "RectangleT3"), position(form, "Canvas20"));
    EXPECT_GT(position(form, "LabelT4"), position(form, "Canvas20"));
    EXPECT_GT(position(form, "Line1"), position(form, "Canvas20"));
    EXPECT_LT(position(form, "Line1"), position(form, "RectangleT21"));
    EXPECT_LT(position(form, "Line2"), position(form, "Rectangle1"));
    for (const char* ghost : {"labelbidon", "RectangleBidon"}) {
        EXPECT_GT(position(form, ghost), position(form, "Canvas25")) << ghost;
        EXPECT_GT(position(form, ghost), position(form, "CanvasC6")) << ghost;
    }
    EXPECT_GT(position(form, "CanvasCorbeille"), position(form, "CanvasCadenas"));
    EXPECT_GT(position(form, "CanvasCorbeille"), position(form, "LabelAide"));
}

TEST_F(FormTest, HasEachKindOfControlInTheRightNumber) {
    std::map<std::string, int> counts;
    // The first matching cast wins, so the order of checks decides each control's kind. Any other
    // kind is counted under its typeid name and shows up as an extra key.
    for (const auto& c : form.controls()) {
        if (dynamic_cast<Canvas*>(c.get()))
            ++counts["Canvas"];
        else if (dynamic_cast<Rectangle*>(c.get()))
            ++counts["Rectangle"];
        else if (dynamic_cast<Label*>(c.get()))
            ++counts["Label"];
        else if (dynamic_cast<Line*>(c.get()))
            ++counts["Line"];
        else if (dynamic_cast<Timer*>(c.get()))
            ++counts["Timer"];
        else
            ++counts[typeid(*c).name()];
    }
    const std::map<std::string, int> expected{
        {"Canvas", 62}, {"Rectangle", 61}, {"Label", 28}, {"Line", 2}, {"Timer", 11}};
    EXPECT_EQ(counts, expected);
}

TEST_F(FormTest, BindsExactlyTheHandledEvents) {
    using Events = std::set<std::string>;
    const Events pointer{"MouseDown", "MouseEnter", "MouseExit"};
    // RectangleT1 alone also handles MouseMove.
    std::map<std::string, Events> expected{
        {"RectangleT1", {"MouseDown", "MouseEnter", "MouseExit", "DragEnter", "DropObject", "MouseMove"}},
        {"Canvas26", {"DoubleClick"}},
        {"CanvasCadenas", pointer},
        {"LabelAide", pointer},
        {"CanvasCorbeille", {"DragEnter", "MouseEnter", "MouseWheel"}},
        {"CanvasminiA", pointer},
    };
    for (int n = 2; n <= 25; ++n)
        expected[num("RectangleT", n)] = {"MouseDown", "MouseEnter", "MouseExit", "DragEnter", "DropObject"};
    for (int n = 1; n <= 25; ++n)
        expected[num("Canvas", n)] = pointer;
    for (int k = 1; k <= 6; ++k)
        expected[num("Rectangle", k)] = pointer;
    for (int t = 1; t <= 11; ++t)
        expected[num("Timer", t)] = {"Action"};

    int bindings = 0;
    for (const auto& c : form.controls()) {
        const Events events = eventsOf(*c);
        bindings += static_cast<int>(events.size());
        const auto wanted = expected.find(c->Name());
        // A control missing from the table must handle no event at all.
        EXPECT_EQ(events, wanted == expected.end() ? Events{} : wanted->second) << c->Name();
    }
    // 243 = 19 for the singles and RectangleT1, 24 * 5 for the other plate bodies, 25 * 3 for the
    // edit canvases, 6 * 3 for the tabs, and 11 timers.
    EXPECT_EQ(bindings, 243);
}
