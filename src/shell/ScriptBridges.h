#pragma once
#include "framework/Platform.h"

#include <vector>

// The program acts on other applications only through three scripts of its own.

// Brings the application named by the one parameter to the front.
void ActiverApp(const std::vector<ScriptParameter>& parameters);
// Pastes the clipboard's text into the front application.
void coller(const std::vector<ScriptParameter>& parameters);
// Hides this program, so that the application in front before is active again.
void MasquerQuillobanks(const std::vector<ScriptParameter>& parameters);
