#pragma once
#include "framework/Color.h"

// The tint of a tab colour for its rows: each component moves two thirds of the way to white.
Color LightTint(Color tabColour);
