#include "editor/FEdition.h"
#include "framework/System.h"
#include "palette/FPR.h"
#include "shell/ScriptBridges.h"

namespace {
constexpr int kHoverDelayMs = 2000;
constexpr int kAtOnceMs = 1;
constexpr int kShiftWatchMs = 5;

// The hand is shown with the program in front, so that the press that follows reaches the palette.
void ShowHand(FPR& w, std::int32_t handState) {
    ActiverApp({std::string("Quillobanks")});
    w.MouseCursor = Cursor::OpenHand;
    w.etatedition = handState;
}

// Leaving takes the hand back; the application that was in front gets the front again unless the user
// holds Shift to go on dragging, or reads the help tags.
void TakeHandBack(FPR& w, std::int32_t handState) {
    if (w.etatedition != handState) return;
    w.MouseCursor = Cursor::StandardPointer;
    if (!AsyncShiftKey() && w.EtatHT == 1) MasquerQuillobanks({});
    w.etatedition = FPR::Idle;
}

void StartWatcher(Timer& watcher) {
    watcher.Arm(Timer::ModeMultiple, kShiftWatchMs);
}
} // namespace

void FPR::SurvolrectangleT() {
    if (!FprSensible) return;
    if (etatedition == Idle) {
        Timer2().Arm(Timer::ModeSingle, AsyncOptionKey() || AsyncShiftKey() ? kAtOnceMs : kHoverDelayMs);
    }
    AttendreMajT();
}

void FPR::AttendreMajT() {
    StartWatcher(Timer1());
}

// A press already under way is a paste, not a grab.
void FPR::Timer2_Action() {
    if (etatedition == Idle && !MouseButtonDown()) ShowHand(*this, PlateHandReady);
}

void FPR::Timer1_Action() {
    if (AsyncShiftKey()) Timer2_Action();
}

void FPR::SortierectangleT() {
    Timer2().Mode = Timer::ModeOff;
    TakeHandBack(*this, PlateHandReady);
    Timer1().Mode = Timer::ModeOff;
}

// Option plays no part on the tabs.
void FPR::SurvolRectangleCouleur() {
    if (!FprSensible) return;
    if (etatedition == Idle) {
        Timer3().Arm(Timer::ModeSingle, AsyncShiftKey() ? kAtOnceMs : kHoverDelayMs);
    }
    AttendreMajC();
}

void FPR::AttendreMajC() {
    StartWatcher(Timer10());
}

void FPR::Timer3_Action() {
    if (etatedition == Idle) ShowHand(*this, ColourHandReady);
}

void FPR::Timer10_Action() {
    if (etatedition == Idle && !MouseButtonDown() && AsyncShiftKey()) ShowHand(*this, ColourHandReady);
}

void FPR::SortieRectangleCouleur() {
    Timer3().Mode = Timer::ModeOff;
    TakeHandBack(*this, ColourHandReady);
    Timer10().Mode = Timer::ModeOff;
}

void FPR::SurvolCanvas() {}

// An edit button is left for the editor or for another application; the editor keeps the program in front.
void FPR::SortieCanvas() {
    if (EtatHT == 1 && !FEdition::instance().Visible) MasquerQuillobanks({});
}
