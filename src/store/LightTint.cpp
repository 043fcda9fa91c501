#include "store/LightTint.h"

static int TintComponent(int component) {
    // The third is truncated, as the plain double-to-integer conversion does.
    int q = static_cast<int>((255 - component) / 3.0);
    return 255 - q;
}

Color LightTint(Color tabColour) {
    Color c = Color::fromValue(tabColour.value());
    return RGB(TintComponent(c.Red), TintComponent(c.Green), TintComponent(c.Blue));
}
