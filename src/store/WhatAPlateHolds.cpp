/*
 * A thin wrapper: FirstBytesOf with the plate's byte limit.
 */
#include "store/WhatAPlateHolds.h"

#include "framework/Utf8.h"
#include "store/PlateStore.h"

std::string WhatAPlateHolds(std::string text) {
    return FirstBytesOf(std::move(text), PlateStore::kMostStringBytes);
}
