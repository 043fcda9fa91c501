#pragma once
#include "framework/LockFailure.h"

#include <string>

namespace cleanslate {

// The alert of a deletion refused because the store's lock cannot be taken: nothing was deleted, the lock's
// folder, and why, as the main program tells it.
std::string LockUnavailableText(const LockFailure& failure);

} // namespace cleanslate
