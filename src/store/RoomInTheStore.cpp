/*
 * Measures a plate's room against the store as a save would write it, and refuses an act that
 * would overflow it with an alert in front.
 */
#include "store/RoomInTheStore.h"

#include "editor/EditedPlate.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "store/StoreQuestions.h"
#include "store/WhatAStoreHolds.h"

std::size_t RoomInTheStore(FPR& palette, int plate) {
    return RoomForPlate(StoreAsSaved(palette).store(), plate);
}

bool TheStoreHasRoom(FPR& palette, int plate, std::size_t bytes) {
    if (bytes <= RoomInTheStore(palette, plate)) return true;
    TellInFront(palette, Langues::LMSGPlusDePlace());
    return false;
}
