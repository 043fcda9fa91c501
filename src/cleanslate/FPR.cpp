#include "cleanslate/FPR.h"

#include "cleanslate/Cleanslate.h"
#include "cleanslate/Listing.h"
#include "cleanslate/LockUnavailable.h"
#include "cleanslate/Module1.h"
#include "cleanslate/PreferenceItems.h"
#include "framework/OwnerLock.h"
#include "framework/System.h"

namespace cleanslate {

namespace {
const std::string kOK = "OK";
}

void FPR::Layout() {
    Title = Module1::LTITRESuppression();
    Width = 360;
    Height = 104;
    // Centred, out of the way of the palette, which floats above every window at the default place.
    Placement = 2;
    MinWidth = 64;
    MinHeight = 64;
    Frame = static_cast<int>(FrameKind::Document);
    CloseButton = false;
    Resizeable = false;
    MinimizeButton = false;
    MaximizeButton = false;
    HasBackColor = false;
    Visible = true;
}

void FPR::CreateControls() {
    PushButton& supprimer = add<PushButton>("PushButton1");
    supprimer.Place(258, 64, 82, 20);
    supprimer.LockRight = true;
    supprimer.LockBottom = true;
    supprimer.Default = true;
    supprimer.Caption = Module1::LBOUTONSupprimer();
    supprimer.Action = [this] { PushButton1_Action(); };

    Label& label = add<Label>("Label1");
    label.Place(20, 14, 320, 32);
    label.LockLeft = true;
    label.LockTop = true;
    label.LockRight = true;
    label.LockBottom = true;
    // Lines break only at the text's own line breaks: a long name must not wrap into what would read
    // as more items and push the question out of the window.
    label.Multiline = false;
    label.TextAlign = Label::AlignLeft;
    label.TextColor = Color(0, 0, 0);

    PushButton& annuler = add<PushButton>("PushButton2");
    annuler.Place(156, 64, 82, 20);
    annuler.LockRight = true;
    annuler.LockBottom = true;
    annuler.Caption = Module1::LBOUTONAnnuler();
    annuler.Action = [this] { PushButton2_Action(); };
}

void FPR::Event_Open() {
    folder.emplace(FolderItem::PreferencesFolder());
    p = MatchingItems(*folder);
    NombreFichiers = static_cast<int>(p.size());
    std::vector<std::string> names;
    for (const FolderItem& item : p)
        names.push_back(item.Name());

    // Centred by its first height, it grows about its middle.
    const int firstHeight = Height;
    Height = ListingHeight(p.size());
    Top = Top - (Height - firstHeight) / 2;
    // Without a listing the label holds only a sentence, which wraps in its two lines.
    Label1().Multiline = p.empty();
    Label1().Text = ListingText(names);
    if (p.empty()) {
        PushButton1().Caption = kOK;
        PushButton2().Visible = false;
    }
}

void FPR::PushButton1_Action() {
    if (PushButton1().Caption.get() == kOK) {
        App<Cleanslate>().Quit();
        return;
    }
    // A running Quillobanks owns its store and would write it again: nothing is deleted while it may run, and
    // the lock held here keeps one from starting during the deletion, and no longer. Where no lock can be
    // held, Quillobanks does not start.
    OwnerLock store(FolderItem::PreferencesFolder().Child(kStoreName), lockCalls);
    switch (store.Take()) {
    case OwnerLock::Taken::Owned:
        break;
    case OwnerLock::Taken::HeldElsewhere:
        Label1().Text = Module1::LLABELQuillobanksOuvert();
        return;
    case OwnerLock::Taken::Unavailable:
        if (store.NoneCanHold()) break;
        MsgBox(LockUnavailableText(store.unavailable()));
        return;
    }
    const std::vector<std::string> remaining = DeleteAll(*folder, p);
    // Its lock goes too: a later start makes it again.
    store.Discard();
    if (remaining.empty()) {
        Label1().TextAlign = Label::AlignCenter;
        Label1().Top = DoneLabelTop(p.size());
        Label1().Text = Module1::LLABELTermine();
    } else {
        // "Done" would claim these are gone: name them instead, where the list stood.
        Label1().Text = FailureText(remaining);
    }
    PushButton2().Visible = false;
    PushButton1().Caption = kOK;
}

void FPR::PushButton2_Action() {
    App<Cleanslate>().Quit();
}

void FPR::Event_Close() {
    App<Cleanslate>().Quit();
}

} // namespace cleanslate
