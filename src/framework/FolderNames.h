#pragma once
#include <string>
#include <vector>

// The names of the items of an open folder, "." and ".." aside, in the folder's own order; none when it
// cannot be read. The descriptor stays open and usable.
std::vector<std::string> ReadItemNames(int folder);
