#pragma once

// Shows again the program's windows that the window manager minimised. The calls from outside that stand
// for the Dock's icon (a later launch, the tray icon) do it: a desktop has no Dock where the user would
// find them, and a minimised floating window is in no task bar either.
void showMinimisedWindowsAgain();
