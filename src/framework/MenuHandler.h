#pragma once
#include <functional>

// A menu command handler; it gets the chosen item's index and returns True when it handled the
// command, False to let the framework's standard handling go on.
using MenuHandler = std::function<bool(int index)>;
