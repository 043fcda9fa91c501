/*
 * Example: a palette at left 500 and top 10 gives the editor (80, 60), with the top raised to its
 * floor.
 */
#include "store/EditorPlacement.h"

#include <algorithm>

Point EditorPlaceBeside(int paletteLeft, int paletteTop, int paletteWidth) {
    const int left = paletteLeft > 460 ? paletteLeft - 420 : paletteLeft + paletteWidth + 20;
    return {left, std::min(std::max(paletteTop - 20, 60), 450)};
}
