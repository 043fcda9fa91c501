#include "editor/FEdition.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "store/PlateStore.h"
#include "store/RoomInTheStore.h"
#include "store/StoreQuestions.h"

#include <algorithm>

namespace {
// A field holds what a plate holds, and no more than the store has room for beside the other field.
std::size_t MostBytesBeside(const TextArea& other) {
    FPR& w = FPR::instance();
    const std::size_t room = RoomInTheStore(w, w.contenu(w.couleurencours, w.LigneFenetreEdition));
    return std::min<std::size_t>(PlateStore::kMostStringBytes, room - std::min(room, other.Text->size()));
}

// The user is told which bound cut the edit.
void TellCut(const TextArea& field) {
    TellInFront(FPR::instance(), field.MostBytes() < std::size_t{PlateStore::kMostStringBytes}
                                     ? Langues::LMSGPlusDePlace()
                                     : Langues::LMSGTexteCoupe());
}
} // namespace

std::size_t FEdition::TextArea1_MostBytes() {
    return MostBytesBeside(TextArea0());
}

void FEdition::TextArea1_EditCut() {
    TellCut(TextArea1());
}

std::size_t FEdition::TextArea0_MostBytes() {
    return MostBytesBeside(TextArea1());
}

void FEdition::TextArea0_EditCut() {
    TellCut(TextArea0());
}
