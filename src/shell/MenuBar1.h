#pragma once
#include "framework/MenuBar.h"

// The program's menu bar: the Edit menu "Edition", then the Help menu with the About command.
// Built once, on first use; nothing changes it afterwards.
class MenuBar1 : public MenuBar {
  public:
    static MenuBar1& instance();

  private:
    MenuBar1();
    void Untitled0();
    void Untitled1();
};
