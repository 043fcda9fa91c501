#pragma once
#include <filesystem>

// Removes a file, a link (never what it points to) or a folder with its contents, staying on the mount
// that holds the item's folder: a mount point met on the way, the item itself included, is left with
// everything on it, and so are the folders leading to it. A bind mount of the same filesystem counts as
// another mount. What cannot be removed stays; the caller looks at what is left.
void RemoveWithinItsMount(const std::filesystem::path& item);
