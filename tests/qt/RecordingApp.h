#pragma once
#include "framework/Application.h"

#include <string>
#include <vector>

using Log = std::vector<std::string>;

// An application that writes down when it is activated and deactivated.
class RecordingApp : public Application {
  public:
    Log log;
    void Event_Activate() override { log.push_back("activate"); }
    void Event_Deactivate() override { log.push_back("deactivate"); }
};
