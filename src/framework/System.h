#pragma once
#include "Color.h"
#include "Platform.h"

#include <string>
#include <vector>

// The runtime's system services, for the program's own code.

void Beep();
// Opens a URL with the system's default application for its scheme.
void ShowURL(const std::string& url);
// Opens a file with its default application.
void OpenDocument(const std::string& path);
// A plain alert with one text, modal.
void MsgBox(const std::string& text);
// The system colour picker, modal; True and the colour chosen, or False.
bool SelectColor(Color& color, const std::string& prompt);
void SetClipboardText(const std::string& text);
// Runs one of the program's scripts with its parameters, in order; no result.
void RunScript(int id, const std::vector<ScriptParameter>& parameters = {});

// Live state, read when asked.
bool AsyncShiftKey();
bool AsyncOptionKey();
bool AsyncCommandKey();
bool MouseButtonDown();
// The pointer in screen coordinates.
int SystemMouseX();
int SystemMouseY();
