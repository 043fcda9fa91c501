#pragma once
#include "framework/LockFailure.h"

#include <string>

// Why the store's lock cannot be had, in the user's language: what stands in its place where that is why,
// the cause, and the lock's name where the cause lies with the item there. The folder is the caller's to
// place.
std::string LockFailureWords(const LockFailure& failure);
