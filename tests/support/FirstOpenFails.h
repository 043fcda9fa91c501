#pragma once
#include "framework/OwnerLock.h"

#include <cerrno>
#include <utility>

// The first open of a lock's name fails with this error, where it is not 0; the others are the system's.
inline int firstOpenFails = 0;
inline int FirstOpenFails(int folder, const char* name, int flags, mode_t mode) {
    if (const int error = std::exchange(firstOpenFails, 0)) {
        errno = error;
        return -1;
    }
    return OwnerLockCalls::System().open(folder, name, flags, mode);
}
