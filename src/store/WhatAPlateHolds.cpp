#include "store/WhatAPlateHolds.h"

#include "store/PlateStore.h"

std::string FirstBytesOf(std::string text, std::size_t most) {
    std::size_t end = most;
    if (text.size() <= end) return text;
    // Never between the bytes of one character: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

std::string WhatAPlateHolds(std::string text) {
    return FirstBytesOf(std::move(text), PlateStore::kMostStringBytes);
}
