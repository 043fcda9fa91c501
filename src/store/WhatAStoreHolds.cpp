/*
 * Sums every plate's name and text and checks them against the read limits; a plate's room is the
 * store limit less what the others hold.
 */
#include "store/WhatAStoreHolds.h"

#include <algorithm>

std::size_t NameAndTextBytes(const PlateStore& store) {
    std::size_t bytes = 0;
    for (int i = 1; i <= PlateStore::kPlates; ++i)
        bytes += store.nom[i].size() + store.texteacopier[i].size();
    return bytes;
}

bool ReadsBack(const PlateStore& store) {
    constexpr std::size_t most = PlateStore::kMostStringBytesRead;
    // Plates are numbered from 1, as everywhere in the store.
    for (int i = 1; i <= PlateStore::kPlates; ++i)
        if (store.nom[i].size() > most || store.texteacopier[i].size() > most) return false;
    return NameAndTextBytes(store) <= PlateStore::kMostStoreBytesRead;
}

std::size_t RoomForPlate(const PlateStore& store, int plate) {
    const std::size_t others =
        NameAndTextBytes(store) - store.nom[plate].size() - store.texteacopier[plate].size();
    // The min keeps this from wrapping when the others already pass the limit: room is then 0.
    return PlateStore::kMostStoreBytesRead - std::min(others, PlateStore::kMostStoreBytesRead);
}
