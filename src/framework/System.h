#pragma once
#include "Color.h"
#include "Platform.h"

#include <functional>
#include <string>
#include <vector>

// The runtime's system services, for the program's own code.

void Beep();
// Opens a URL with the system's default application for its scheme. When the system cannot, `failed`
// runs later, as an event of its own, with the reason.
void ShowURL(const std::string& url, OpeningFailed failed = {});
// Opens a file with its default application; `failed` as for ShowURL.
void OpenDocument(const std::string& path, OpeningFailed failed = {});
// A plain alert with one text: modal when the user's act brought it up; one that came unasked shows and
// returns at once, holding nothing back.
void MsgBox(const std::string& text, AlertCause cause = AlertCause::UserAct);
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
