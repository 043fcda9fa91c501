#pragma once
#include "framework/Geometry.h"

// Where the plate editor opens beside the palette, in screen pixels: to the palette's left when the
// palette stands right of 460, else to its right; its top 20 above the palette's, kept within 60..450.
Point EditorPlaceBeside(int paletteLeft, int paletteTop, int paletteWidth);
