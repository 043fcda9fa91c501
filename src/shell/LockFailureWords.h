#pragma once
#include "framework/LockFailure.h"

#include <string>

// Why the store's lock cannot be had, in Quillobanks' words (see LockFailureText).
std::string LockFailureWords(const LockFailure& failure);
