#pragma once
#include <string>

// Removes the item `name` of the open folder `folder`: a file, a link (never what it points to) or a folder
// with its contents, staying on the mount that holds `folder`: a mount point met on the way, the item itself
// included, is left with everything on it, and so are the folders leading to it. A bind mount of the same
// filesystem counts as another mount. Every removal is made relative to a folder opened on the way, so a
// folder renamed or swapped for a link meanwhile leads nowhere else. The walk keeps a bounded number of
// descriptors and no call-stack frame per level, however deep the folder. True when no item of that name is
// left in `folder`.
bool RemoveWithinItsMount(int folder, const std::string& name);
