#pragma once
#include "framework/MenuBar.h"

namespace cleanslate {

// The cleaner has no menus of its own.
class MenuBar1 : public ::MenuBar {};

} // namespace cleanslate
