#pragma once
#include "cleanslate/MenuBar1.h"
#include "framework/Application.h"

namespace cleanslate {

// The cleaner's application object: its menu bar and nothing else of its own.
class Cleanslate : public Application {
  public:
    Cleanslate() { MenuBar = &menuBar1_; }

  private:
    MenuBar1 menuBar1_;
};

} // namespace cleanslate
