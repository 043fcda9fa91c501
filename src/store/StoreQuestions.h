#pragma once
#include <string>

class FPR;
class MessageDialog;

// Shows the palette, drawn from the store as it is now, and brings the program to the front, so that what
// the store asks or tells is seen.
void BringPaletteForward(FPR& palette);

// A plain alert with the palette forward and msgencours up; the flag goes down through Timer11 once the
// handler has returned.
void TellInFront(FPR& palette, const std::string& text);

// What the program met on its own (a save in the background failed): the palette shows and the alert comes
// up in front, but the program stays in the background and the keyboard with the window the user types in,
// until the user clicks the alert. Nothing waits for its answer: msgencours stays as it is.
void TellUnasked(FPR& palette, const std::string& text);

// Shows `question` with msgencours up; the flag goes down through Timer11 once the handler has returned.
// True when the action button was pressed.
bool AskClearingSoon(FPR& palette, MessageDialog& question);

// The question before a change in a locked colour: the message says the colour is locked, `explanation`
// names the change; cancelling is the default. True when the user accepts the change.
bool AskLockQuestion(FPR& palette, const std::string& explanation, const std::string& actionCaption);

// "Replace this plate?": the message names the plate there now, the explanation what would replace it.
// msgencours is down again as soon as the answer is in. True when the user replaces.
bool AskReplaceQuestion(FPR& palette, const std::string& currentName, const std::string& newName);
