#include "editor/FEdition.h"
#include "framework/Application.h"
#include "framework/System.h"
#include "interaction/PaletteHeight.h"
#include "palette/FPR.h"
#include "shell/Pictures.h"
#include "shell/ScriptBridges.h"

void FPR::Event_Open() {
    RectangleFond().Left = -1;
    AttribuerlesControles();
    Chargercontenu();
    for (int c = 1; c <= kColours; ++c)
        CalculercouleurB(c);
    for (int n = 1; n <= kRows; ++n)
        rectangleTligne[n]->AcceptTextDrop();
    // After the load: a question asked there may have armed some of them.
    for (Timer* t : {&Timer2(), &Timer3(), &Timer4(), &Timer5(), &Timer6(), &Timer7(), &Timer8(), &Timer9(),
                     &Timer1(), &Timer10(), &Timer11()})
        t->Mode = Timer::ModeOff;
    etatedition = Idle;
    EtatHT = 1;
    ligneencours = 0;
    Changercouleur();
    Actualiseraffichagegeneral();
    CacherHT();
    desensibiliserresize = false;
    FprSensible = true;
    Refresh(true);
}

// Closing the editor first lets it commit a pending edit before the store is saved.
void FPR::Event_Close() {
    FEdition::instance().Close();
    Sauvegardercontenu();
    App<Application>().Quit();
}

bool FPR::Event_CancelClose(bool) {
    if (!msgencours) return false;
    Beep();
    ActiverApp({std::string("quillobanks")});
    return true;
}

void FPR::Event_Activate() {
    Refresh(true);
}

// During a live resize the snap waits for the last size change.
void FPR::Event_Resized() {
    CanvasminiA().Backdrop = nullptr;
    Timer8().Arm(Timer::ModeSingle, 1);
}

void FPR::Timer8_Action() {
    const int rows = RowsForHeight(Height);
    if (nombreLignes[couleurencours] != rows) Contenumodifie();
    nombreLignes[couleurencours] = rows;
    if (!desensibiliserresize) {
        Height = PaletteHeightForRows(rows);
        Refresh(true);
    }
    CanvasminiA().Backdrop = MiniB2();
}

void FPR::Timer6_Action() {
    Refresh(true);
}

void FPR::Timer11_Action() {
    msgencours = false;
}
